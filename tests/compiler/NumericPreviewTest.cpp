// The previews of analog numerics on real projects of every renderer generation: the
// object's Draw in a paint shows its frame and its offset formatted in its format.

#include "compiler/graphics/TextRecord.h"
#include "objects/graphics/DGrAnaNumeric.h"
#include "render/LegacyRasterRenderer.h"
#include "render/RasterPaintScope.h"
#include "render/RasterQ300.h"
#include "render/RasterQ700.h"
#include "render/RenderText.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/models/Taviro30.h"
#include "terminal/models/Taviro70.h"
#include "terminal/models/ZevModels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace td {
namespace {

using test::ProjectWithTerminal;

// Draws a numeric through its own Draw and, separately, the same frame and text through the
// renderer's drawing calls, then compares the two results as text pictures. paintedOn opens a
// paint scope, runs a drawing callback and passes the scope's screen to pictureOf, which turns at
// most the top left 96 x 48 pixels into characters, so nothing beyond them is compared.
// setUpNumber configures the object for both tests, and the expected drawings repeat its values by
// hand. Each test also compares with an empty paint, since two blank pictures would match too.
std::string pictureOf(const ColorScreen& screen)
{
    std::string picture;
    for (int32_t y = 0; y < std::min(screen.GetHeight(), 48); ++y) {
        for (int32_t x = 0; x < std::min(screen.GetWidth(), 96); ++x) {
            const uint32_t pixel = screen.GetPixel(uint32_t(x), uint32_t(y));
            // The background test comes first: on background 3 a pixel of 3 gives '.', 4 gives '4'
            // and 200 gives '#'. The test against 15 keeps the index inside the 16 digits.
            picture += pixel == screen.GetBackground() ? '.' : pixel > 15 ? '#' : "0123456789ABCDEF"[pixel];
        }
        picture += '\n';
    }
    return picture;
}

std::string paintedOn(int32_t background, const std::function<void()>& draw)
{
    RasterPaintScope scope(background);
    draw();
    return pictureOf(scope.Screen());
}

// A framed numeric of 6 positions and 2 decimals at (10, 12) in the model's font 1.
void setUpNumber(Terminal& terminal, DGrAnaNumeric& number, double offset, bool zeroFill)
{
    number.positions.SetValue(6);
    number.decimals.SetValue(2);
    number.offset.SetValue(offset);
    number.zeroFill.SetValue(zeroFill);
    number.frame.SetValue(1);
    number.bgColor.SetValue(2);
    number.textColor.SetValue(4);
    SetAlignmentFromCode(2, number.adjust);
    SetFontOfIndex(terminal, number, 1);
}

// At 2 decimals 2.5 is "2.50", 4 characters, so 2 fill characters bring it to 6 positions; "-1.50"
// has 5, so one zero goes in after the sign.
struct Case {
    double offset;
    bool zeroFill;
    const char* text;
};

// The colour set fills with '-'; leading zeros put the sign first.
constexpr Case kSetCases[] = {{2.5, false, "--2.50"}, {-1.5, true, "-01.50"}};

TEST(NumericPreview, EachDrawingSetShowsTheOffsetFormatted)
{
    for (const bool colour : {true, false}) {
        // Both branches are cast because unique_ptrs to two different models have no common type
        // for the conditional.
        ProjectWithTerminal project(colour ? std::unique_ptr<Terminal>(std::make_unique<TAVIRO70_420>())
                                           : std::unique_ptr<Terminal>(std::make_unique<TAVIRO30_420>()));
        Terminal& terminal = *project.GetTerminal();
        TextFieldSet& set = colour ? RasterQ700::FieldSet() : RasterQ300::FieldSet();
        const int32_t background = colour ? 3 : 1;
        for (const Case& c : kSetCases) {
            SCOPED_TRACE(testing::Message() << (colour ? "colour " : "two-colour ") << c.text);
            DGrAnaNumeric number(10, 12);
            setUpNumber(terminal, number, c.offset, c.zeroFill);
            // Read only after setUpNumber: the edges and style come from the configured object, so
            // the comparison does not test them.
            const TextField field {.x1 = 10, .y1 = 12, .font = 1, .length = 6, .alignment = 0, .frame = 1,
                                   .x2 = number.GetRight(), .y2 = number.GetBottom(),
                                   .style = uint8_t(FontStyleOf(number)), .background = 2, .textColour = 4};
            const std::string got = paintedOn(background, [&] { number.Draw(nullptr, 0); });
            // Frame and text go onto one screen in two passes, each on its own copy, so
            // frameDrawing stays out of the text pass.
            EXPECT_EQ(got, paintedOn(background, [&] {
                          TextField frame = field;
                          frame.frameDrawing = true;
                          DrawTextField(set, frame, nullptr);
                          TextField inside = field;
                          const RenderText text = OemToText(c.text);
                          DrawTextField(set, inside, &text);
                      }));
            EXPECT_NE(got, paintedOn(background, [] {}));
        }
    }
}

TEST(NumericPreview, TheOldestGenerationShowsTheOffsetInItsFramedField)
{
    ProjectWithTerminal project(std::make_unique<ZEV90_100>());
    Terminal& terminal = *project.GetTerminal();
    // The renderer is used through static calls, so settings could carry over between tests; hence
    // a reset here and at the end.
    LegacyRasterRenderer::ResetForTest();
    LegacyRasterRenderer::SetCodePage(437);
    SetRasterPattern(0);
    DGrAnaNumeric number(10, 12);
    setUpNumber(terminal, number, 2.5, false);
    int32_t w = 0;
    int32_t h = 0;
    int32_t gw = 0;
    int32_t gh = 0;
    const auto kind = uint32_t(FontIndexOf(terminal, number));
    LegacyRasterRenderer::GetFontCell(kind, w, h);
    LegacyRasterRenderer::GetFontGap(kind, gw, gh);
    // The frame 11 pixels beyond the 6 cells less the gap, the text 6 pixels in, filled
    // with '_'.
    RasterPaintScope scope(1);
    number.Draw(nullptr, 0);
    // Kept as a string because paintedOn opens further scopes while this one is still alive.
    const std::string got = pictureOf(scope.Screen());
    EXPECT_EQ(got, paintedOn(1, [&] {
                  // With a cell 8 wide and a gap of 1, the right edge would be 10 + 48 - 1 + 11 =
                  // 68.
                  LegacyRasterRenderer::DrawFrameBox(10, 12, 10 + 6 * w - gw + 11, 12 + h - gh + 11);
                  LegacyRasterRenderer::DrawString(16, 18, "__2.50", kind);
              }));
    EXPECT_NE(got, paintedOn(1, [] {}));
    LegacyRasterRenderer::ResetForTest();
}

} // namespace
} // namespace td
