// The renderer sets' angle arithmetic on the firmware's sine table and the two-colour
// set's line patterns.

#include "render/RasterPaintScope.h"
#include "render/RasterQ300.h"
#include "render/RasterQ700.h"
#include "render/SmallDisplay.h"

#include <gtest/gtest.h>

namespace td {
namespace {

TEST(RasterAngles, SineOfBothSetsFollowsTheQuarterWaveTable)
{
    // Angles count three units to a degree: 270 is a right angle and 1080 a full turn. Sines are
    // scaled so that 32767 stands for 1.
    struct Case {
        int32_t angle, sine;
    };
    // Angle 1 gives the table's 189, where an exact sine would round to 191, so a computed sine
    // cannot replace the table. Negative angles wrap: -270 equals 810.
    for (const Case& c : {Case {0, 0}, Case {270, 32767}, Case {540, 0}, Case {810, -32767}, Case {1080, 0},
                          Case {1, 189}, Case {-270, -32767}}) {
        EXPECT_EQ(RasterQ300::Sine(c.angle), c.sine) << c.angle;
        EXPECT_EQ(RasterQ700::Sine(int16_t(c.angle)), c.sine) << c.angle;
    }
    EXPECT_EQ(RasterQ300::Sine(-1), RasterQ300::Sine(1079));
    EXPECT_EQ(RasterQ300::Sine(1081), RasterQ300::Sine(1));
    EXPECT_EQ(RasterQ700::Sine(-1), RasterQ700::Sine(1079));
    EXPECT_EQ(RasterQ700::Sine(1081), RasterQ700::Sine(1));
}

TEST(RasterAngles, ScaledOperationsTruncateTowardZero)
{
    EXPECT_EQ(RasterQ300::Cos(100, 810), 0);
    // The product is divided by 32767, so a full sine gives exactly -100. Dividing by 32768 would
    // leave -99.997 and truncate to -99.
    EXPECT_EQ(RasterQ300::Sin(100, 810), -100);
    // 100 x 189 / 32767 is about 0.58 and truncates to 0.
    EXPECT_EQ(RasterQ300::Sin(100, 1), 0);
    EXPECT_EQ(RasterQ700::Cos(100, 810), 0);
    EXPECT_EQ(RasterQ700::Sin(100, 810), -100);
    EXPECT_EQ(RasterQ700::Sin(100, 1), 0);
    EXPECT_EQ(RasterQ300::SinDeg(50, 90), 50);
    EXPECT_EQ(RasterQ300::CosDeg(50, 180), -50);
    EXPECT_EQ(RasterQ700::CosDeg(50, 180), -50);
    EXPECT_EQ(RasterQ700::SinDegUnit(270), -32767);
    EXPECT_EQ(RasterQ300::CosDegUnit(0), 32767);
    // The colour set's degrees are 16 bits wide: 3 x 12000 wraps.
    EXPECT_EQ(RasterQ700::SinDegUnit(12000), RasterQ700::Sine(int16_t(36000 - 65536)));
}

TEST(RasterPatterns, AlternatingPatternsDrawEveryOtherPixelOfARun)
{
    test::ColorModel model;
    struct Case {
        uint8_t pattern;
        uint8_t byte;
        const char* run;
    };
    // The byte is read from its top bit: 0xAA starts with a drawn pixel, 0x55 with a gap.
    for (const Case& c : {Case {0, 0xFF, "11111111"}, Case {1, 0xAA, "1.1.1.1."}, Case {2, 0x55, ".1.1.1.1"}}) {
        EXPECT_EQ(RasterQ300::SetPattern(c.pattern), c.byte);
        EXPECT_EQ(RasterQ300::GetPattern(), c.pattern);
        std::string flags;
        for (int32_t k = 0; k < 8; ++k)
            flags += RasterQ300::GetPatternFlag(k) ? '1' : '.';
        EXPECT_EQ(flags, c.run);
        // A slanted line of 8 steps draws the same run.
        RasterPaintScope scope(0);
        // Pattern 0 is selected first, so the gaps in the line can only come from the pattern
        // passed to the call.
        RasterQ300::SetPattern(0);
        RasterQ300::DrawLine(0, 0, 7, 7, c.pattern);
        std::string drawn;
        for (uint32_t k = 0; k < 8; ++k)
            drawn += scope.Screen().GetPixel(k, k) == 1 ? '1' : '.';
        EXPECT_EQ(drawn, c.run);
    }
    // After a reset the set is back to solid lines, one pixel wide, whatever the last case
    // selected.
    RasterQ300::ResetForTest();
    EXPECT_EQ(RasterQ300::GetPatternByte(), 0xFF);
    EXPECT_EQ(RasterQ300::GetLineWidth(), 1);
}

} // namespace
} // namespace td
