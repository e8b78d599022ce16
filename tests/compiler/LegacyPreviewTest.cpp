// The oldest generation's previews of its input field, alarm banner and clocks on a real
// project of that generation (the model that has all four): each object's Draw in a paint lands where its drawing rules
// put it, in the model's font, with the frame the object asks for.

#include "compiler/graphics/TextRecord.h"
#include "objects/graphics/DGrAlarmBanner.h"
#include "objects/graphics/DGrAscii.h"
#include "objects/graphics/DGrClockAnalog.h"
#include "objects/graphics/DGrClockDigital.h"
#include "render/ClockText.h"
#include "render/LegacyInstruments.h"
#include "render/LegacyRasterRenderer.h"
#include "render/RasterPaintScope.h"
#include "setup/DSetupClock.h"
#include "setup/SetupAccessors.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/models/ZevModels.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace td {
namespace {

namespace Legacy = LegacyRasterRenderer;

std::string paintedPicture(const std::function<void()>& draw)
{
    RasterPaintScope scope(1);
    draw();
    std::string picture;
    for (int32_t y = 0; y < scope.Screen().GetHeight(); ++y) {
        for (int32_t x = 0; x < scope.Screen().GetWidth(); ++x)
            picture += scope.Screen().GetPixel(uint32_t(x), uint32_t(y)) == scope.Screen().GetBackground() ? '.' : '1';
        picture += '\n';
    }
    return picture;
}

class LegacyPreview : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_project.Project().CreateParts(0));
        DSetupClock* clock = GetSetupClock();
        ASSERT_NE(clock, nullptr);
        clock->timeFormat.SetText("HH:MM:SS");
        Legacy::ResetForTest();
        Legacy::SetCodePage(437);
        SetRasterPattern(0);
    }
    void TearDown() override
    {
        SetClockReading(std::nullopt);
        Legacy::ResetForTest();
    }

    Terminal& terminal() { return *m_project.GetTerminal(); }

    void expectPreview(DGrObject& object, const std::function<void()>& expected)
    {
        const std::string got = paintedPicture([&] { object.Draw(nullptr, 0); });
        EXPECT_EQ(got, paintedPicture(expected));
        EXPECT_NE(got, paintedPicture([] {}));
    }

    test::ProjectWithTerminal m_project {std::make_unique<ZEV90_110>()};
};

TEST_F(LegacyPreview, FieldsShowTheirLettersInTheModelsFont)
{
    DGrAscii ascii(10, 12);
    ascii.positions.SetValue(4);
    ascii.frame.SetValue(1);
    SetFontOfIndex(terminal(), ascii, 1);
    // Kind 1: the frame 11 pixels beyond 4 cells less the gap, the letters 6 pixels in.
    expectPreview(ascii, [] {
        Legacy::DrawFrameBox(10, 12, 10 + 32 - 1 + 11, 12 + 8 - 1 + 11);
        Legacy::DrawString(16, 18, "AAAA", 1);
    });

    DGrAlarmBanner banner(4, 2);
    banner.positions.SetValue(3);
    SetFontOfIndex(terminal(), banner, 1);
    expectPreview(banner, [] { Legacy::DrawString(4, 2, "AAA", 1); });
}

TEST_F(LegacyPreview, ClocksShowTheirDialAndTheirText)
{
    DGrClockAnalog dial(10, 10);
    dial.SetRect(GrRect(10, 10, 50, 50));
    dial.frame.SetValue(1);
    // The radius half the square's side, about its centre.
    expectPreview(dial, [] { Legacy::DrawAnalogClock(30, 30, 20, true); });

    ClockReading reading;
    reading.dateTime = {2023, 11, 14, 13, 5, 9};
    reading.weekday = 2;
    SetClockReading(reading);
    DGrClockDigital clock(10, 12);
    clock.weekday.SetValue(true);
    clock.date.SetValue(false);
    clock.time.SetValue(true);
    clock.frame.SetValue(0);
    SetFontOfIndex(terminal(), clock, 1);
    expectPreview(clock, [] { Legacy::DrawString(10, 12, "Tu 13:05:09", 1); });
}

} // namespace
} // namespace td
