#pragma once
// Building a graphic block object by object in the preview tests: an object added at its
// rectangle, and the scale of a scaled object; and the objects a block holds.

#include "objects/blocks/DGraphicBlock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace td::test {

template <class Object>
Object& AddObject(DGraphicBlock& block, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    auto object = std::make_unique<Object>();
    object->DGrObject::SetRect(GrRect(x1, y1, x2, y2));
    Object& added = *object;
    EXPECT_TRUE(block.AddTail(object.release()));
    return added;
}

// A scale from 0 to maximum with its tick and division steps, and the object's frame.
template <class Object>
void SetScale(Object& object, double maximum, double tic, double division, int32_t frame)
{
    object.minValue.SetValue(0);
    object.maxValue.SetValue(maximum);
    object.scaleTic.SetValue(tic);
    object.scaleDiv.SetValue(division);
    object.frame.SetValue(frame);
}

// The block's graphic objects from the front to the back.
inline std::vector<DGrObject*> ObjectsOf(DGraphicBlock& block)
{
    std::vector<DGrObject*> objects;
    DContainer::Position at;
    for (DBase* child = block.GetFirst(at); child; child = block.GetNext(at))
        if (auto* object = dynamic_cast<DGrObject*>(child))
            objects.push_back(object);
    return objects;
}

} // namespace td::test
