// The hit-test walks of a graphic block: from a list position, the next object that
// contains a point, meets a rectangle or lies inside one. Each leaves the position on the
// object it answers (or invalid when there is none), so that the Next (Prev) walk goes on
// from it. The First and Next walks go from the head of the list, the Last and Prev walks
// from its tail.

#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DGrObject.h"

namespace td {

template <class Test>
DGrObject* DGraphicBlock::findFrom(Position& at, DBase* child, Test test, bool towardHead)
{
    for (; child; child = towardHead ? GetPrev(at) : GetNext(at)) {
        auto* object = dynamic_cast<DGrObject*>(child);
        if (object && test(*object))
            return object;
    }
    return nullptr;
}

namespace {

auto containsPoint(const GrPoint& point)
{
    return [point](const DGrObject& object) { return object.ContainsPoint(point); };
}

auto intersects(const GrRect& rect)
{
    return [rect](const DGrObject& object) { return object.IntersectsRect(rect); };
}

auto liesInside(const GrRect& rect)
{
    return [rect](const DGrObject& object) {
        return object.IsInside(rect.Left(), rect.Top(), rect.Right(), rect.Bottom());
    };
}

} // namespace

DGrObject* DGraphicBlock::FindFirstAt(Position& at, const GrPoint& point)
{
    return findFrom(at, GetFirst(at), containsPoint(point), false);
}

DGrObject* DGraphicBlock::FindNextAt(Position& at, const GrPoint& point)
{
    return findFrom(at, GetNext(at), containsPoint(point), false);
}

DGrObject* DGraphicBlock::FindFirstIntersecting(Position& at, const GrRect& rect)
{
    return findFrom(at, GetFirst(at), intersects(rect), false);
}

DGrObject* DGraphicBlock::FindNextIntersecting(Position& at, const GrRect& rect)
{
    return findFrom(at, GetNext(at), intersects(rect), false);
}

DGrObject* DGraphicBlock::FindFirstInside(Position& at, const GrRect& rect)
{
    return findFrom(at, GetFirst(at), liesInside(rect), false);
}

DGrObject* DGraphicBlock::FindNextInside(Position& at, const GrRect& rect)
{
    return findFrom(at, GetNext(at), liesInside(rect), false);
}

DGrObject* DGraphicBlock::FindLastAt(Position& at, const GrPoint& point)
{
    return findFrom(at, GetLast(at), containsPoint(point), true);
}

DGrObject* DGraphicBlock::FindPrevAt(Position& at, const GrPoint& point)
{
    return findFrom(at, GetPrev(at), containsPoint(point), true);
}

DGrObject* DGraphicBlock::FindLastIntersecting(Position& at, const GrRect& rect)
{
    return findFrom(at, GetLast(at), intersects(rect), true);
}

DGrObject* DGraphicBlock::FindPrevIntersecting(Position& at, const GrRect& rect)
{
    return findFrom(at, GetPrev(at), intersects(rect), true);
}

DGrObject* DGraphicBlock::FindLastInside(Position& at, const GrRect& rect)
{
    return findFrom(at, GetLast(at), liesInside(rect), true);
}

DGrObject* DGraphicBlock::FindPrevInside(Position& at, const GrRect& rect)
{
    return findFrom(at, GetPrev(at), liesInside(rect), true);
}

} // namespace td
