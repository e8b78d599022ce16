#pragma once
// What the tests of the graphic objects' converters share: an object's rectangle and its
// check, and a table of field changes whose check code and failing field the converter's
// check must give.

#include "core/DDataField.h"
#include "core/GrRect.h"
#include "objects/graphics/DGrObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace td::test {

inline GrRect rectOf(const DGrObject& object)
{
    GrRect rect;
    object.GetRect(rect);
    return rect;
}

inline void expectRect(const GrRect& rect, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    EXPECT_EQ(rect.Left(), left);
    EXPECT_EQ(rect.Top(), top);
    EXPECT_EQ(rect.Right(), right);
    EXPECT_EQ(rect.Bottom(), bottom);
}

inline void expectRect(const DGrObject& object, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    expectRect(rectOf(object), left, top, right, bottom);
}

// One change of a new object with signal D8192, the code its check gives and the field it
// names (none where the field function is empty).
template <class Object>
struct CheckCase {
    const char* name;
    std::function<void(Object&)> change;
    int32_t code;
    std::function<DDataField*(Object&)> field;
};

template <class Object, class Family>
void expectChecks(Family& family, const std::vector<CheckCase<Object>>& cases)
{
    for (const CheckCase<Object>& c : cases) {
        SCOPED_TRACE(c.name);
        Object object;
        object.io.SetText("D8192");
        c.change(object);
        DDataField* failing = nullptr;
        EXPECT_EQ(family.CheckAll(object, failing), c.code);
        EXPECT_EQ(failing, c.field ? c.field(object) : nullptr);
    }
}

} // namespace td::test
