// The picture cache of the terminals' built-in symbols: holders counted per picture, one
// load per row and terminal, loads on a size query but never on a picture query, missing
// pictures tried again, pictures cut to the display, and one picture per model look.

#include "ListFixture.h"

#include "core/ProjectAccessors.h"
#include "objects/graphics/BuiltInSymbolRef.h"
#include "objects/lists/Dib.h"
#include "terminal/BuiltInSymbol.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "terminal/models/Taviro30.h"
#include "terminal/models/Taviro70.h"

#include <gtest/gtest.h>

#include <memory>

namespace td::test {
namespace {

constexpr int32_t kMissingId = 4711;

class BuiltInSymbolCache : public ListTest {
protected:
    void SetUp() override
    {
        ListTest::SetUp();
        UseModel(std::make_unique<TAVIRO70_420>());
        m_previous = SetBuiltInPictureSource([this](const BuiltInSymbol& row) -> HDIB {
            ++loads;
            if (row.bitmapId == kMissingId)
                return nullptr;
            HDIB dib = DibCreate(width, height, 8);
            DibSetColorTable(*dib, {0x000000, 0xFFFFFF, 0xFF0000});
            DibSetPixel(*dib, 0, 0, 2);
            return dib;
        });
    }
    void TearDown() override
    {
        SetBuiltInPictureSource(std::move(m_previous));
        ListTest::TearDown();
    }

    int loads = 0;
    int32_t width = 12;
    int32_t height = 9;

private:
    BuiltInPictureSource m_previous;
};

TEST_F(BuiltInSymbolCache, HoldersAreCountedAndThePictureIsLoadedOnce)
{
    static const BuiltInSymbol row{"COUNTED", 9001, 3};
    BuiltInSymbolRef picture(row);
    EXPECT_EQ(picture.GetName(), "COUNTED");
    EXPECT_EQ(picture.GetTransparentColor(), 3);
    // A fresh row: no picture, and asking for it loads nothing.
    EXPECT_EQ(picture.GetDib(), nullptr);
    EXPECT_FALSE(picture.Release());
    EXPECT_EQ(loads, 0);

    ASSERT_TRUE(picture.Acquire());
    const DibBytes* dib = picture.GetDib();
    ASSERT_NE(dib, nullptr);
    EXPECT_EQ(picture.GetRefCount(), 1);
    ASSERT_TRUE(picture.Acquire());
    EXPECT_EQ(picture.GetRefCount(), 2);
    EXPECT_TRUE(picture.Release());
    EXPECT_EQ(picture.GetRefCount(), 1);
    EXPECT_TRUE(picture.Release());
    EXPECT_EQ(picture.GetRefCount(), 0);
    // The picture stays without holders; the count never goes below 0.
    EXPECT_FALSE(picture.Release());
    EXPECT_EQ(picture.GetRefCount(), 0);
    EXPECT_EQ(picture.GetDib(), dib);
    ASSERT_TRUE(picture.Acquire());
    EXPECT_EQ(picture.GetRefCount(), 1);
    EXPECT_EQ(picture.GetDib(), dib);
    EXPECT_EQ(loads, 1);
    // Fitted as a library symbol: 8 bits in the terminal's colours.
    EXPECT_EQ(std::pair(picture.GetWidth(), picture.GetHeight()), std::pair(12u, 9u));
    EXPECT_EQ(DibBitCount(*dib), 8);
    const std::vector<uint32_t>& colors = GetCurrentTerminal()->GetDisplay()->GetColorTable();
    EXPECT_EQ(DibGetColor(*dib, DibGetPixel(*dib, 0, 0)), 0xFF0000u);
    EXPECT_EQ(DibGetColor(*dib, 1), colors.at(1));
    picture.Release();
}

TEST_F(BuiltInSymbolCache, ASizeQueryLoadsWithoutKeepingAHolder)
{
    static const BuiltInSymbol row{"MEASURED", 9002, -1};
    BuiltInSymbolRef picture(row);
    EXPECT_EQ(picture.GetWidth(), 12u);
    EXPECT_EQ(picture.GetRefCount(), 0);
    EXPECT_NE(picture.GetDib(), nullptr);
    EXPECT_EQ(picture.GetHeight(), 9u);
    EXPECT_EQ(loads, 1);
}

TEST_F(BuiltInSymbolCache, AMissingPictureIsTriedAgainEachTime)
{
    static const BuiltInSymbol row{"MISSING", kMissingId, 0};
    BuiltInSymbolRef picture(row);
    EXPECT_FALSE(picture.Acquire());
    EXPECT_EQ(picture.GetRefCount(), 0);
    EXPECT_FALSE(picture.Release());
    EXPECT_EQ(picture.GetWidth(), 0u);
    EXPECT_EQ(picture.GetHeight(), 0u);
    EXPECT_EQ(picture.GetDib(), nullptr);
    EXPECT_EQ(loads, 3);
}

TEST_F(BuiltInSymbolCache, APictureLargerThanTheDisplayIsCut)
{
    static const BuiltInSymbol row{"HUGE", 9003, -1};
    width = GetDisplayWidth() + 40;
    height = GetDisplayHeight() + 7;
    BuiltInSymbolRef picture(row);
    EXPECT_EQ(picture.GetWidth(), uint32_t(GetDisplayWidth()));
    EXPECT_EQ(picture.GetHeight(), uint32_t(GetDisplayHeight()));
    ASSERT_NE(picture.GetDib(), nullptr);
    EXPECT_EQ(DibWidth(*picture.GetDib()), GetDisplayWidth());
}

// Two models sharing a row but not their look each get their own picture; the first
// model's picture is still there when it comes back.
TEST_F(BuiltInSymbolCache, EachModelLookHasItsOwnPicture)
{
    static const BuiltInSymbol row{"SHARED", 9004, 1};
    BuiltInSymbolRef picture(row);
    ASSERT_TRUE(picture.Acquire());
    const DibBytes* first = picture.GetDib();
    const std::vector<uint32_t> firstColors = DibCreatePalette(first);
    picture.Release();

    UseModel(std::make_unique<TAVIRO30_410>());
    const TDisplay& display = *GetCurrentTerminal()->GetDisplay();
    ASSERT_NE(std::vector<uint32_t>(display.GetColorTable().begin(),
                                    display.GetColorTable().begin() + display.GetColorCount()),
              firstColors);
    EXPECT_EQ(picture.GetDib(), nullptr);
    ASSERT_TRUE(picture.Acquire());
    const DibBytes* second = picture.GetDib();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(DibGetColor(*second, 1), display.GetColorTable().at(1));
    picture.Release();
    EXPECT_EQ(loads, 2);

    UseModel(std::make_unique<TAVIRO70_420>());
    EXPECT_EQ(picture.GetDib(), first);
    EXPECT_EQ(loads, 2);
}

} // namespace
} // namespace td::test
