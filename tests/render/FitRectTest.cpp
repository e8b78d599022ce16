// Fitting a picture into the preview box: proportions kept, never enlarged, centred.

#include "render/FitRect.h"

#include <gtest/gtest.h>

namespace td::test {
namespace {

TEST(PreviewFit, ScalesDownKeepingProportionsCentredAndNeverEnlarges)
{
    struct Case {
        int32_t w, h, W, H;
        GrRect expected;
    } const cases[] = {
        {299, 99, 98, 98, {0, 33, 98, 65}},   // 300 x 100 picture
        {99, 299, 98, 98, {33, 0, 65, 98}},   // 100 x 300 picture
        {40, 20, 98, 98, {29, 39, 69, 59}},   // small: not enlarged
        {98, 98, 98, 98, {0, 0, 98, 98}},
        {499, 499, 98, 98, {0, 0, 98, 98}},
        // A picture one pixel wide or high: no division by zero.
        {0, 99, 98, 98, {0, 0, 0, 0}},
        {99, 0, 98, 98, {0, 0, 0, 0}},
        {0, 0, 98, 98, {0, 0, 0, 0}},
    };
    for (const Case& test : cases) {
        const GrRect fitted = FitRect(test.w, test.h, test.W, test.H);
        EXPECT_EQ(fitted.topLeft.x, test.expected.topLeft.x) << test.w << "x" << test.h;
        EXPECT_EQ(fitted.topLeft.y, test.expected.topLeft.y) << test.w << "x" << test.h;
        EXPECT_EQ(fitted.bottomRight.x, test.expected.bottomRight.x) << test.w << "x" << test.h;
        EXPECT_EQ(fitted.bottomRight.y, test.expected.bottomRight.y) << test.w << "x" << test.h;
    }
}

} // namespace
} // namespace td::test
