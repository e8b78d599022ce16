#pragma once
// Free-size objects whose width and height are always equal (the analog clock).

#include "objects/graphics/DGrDynFreeSize.h"

namespace td {

class DGrSquareSize : public DGrDynFreeSize {
public:
    using DGrDynFreeSize::DGrDynFreeSize;

    // Either size sets both.
    void SetXSize(int32_t size) override;
    void SetYSize(int32_t size) override;
    // Both sizes end equal to the rectangle's height; the object is moved onto the screen,
    // never shrunk.
    void SetRect(const GrRect& rect) override;
};

} // namespace td
