/*
 * Keeps an object square by routing either size through one setter that writes both.
 */
#include "objects/graphics/DGrSquareSize.h"

#include "objects/graphics/ScreenPlacement.h"

namespace td {

void DGrSquareSize::SetXSize(int32_t size)
{
    m_xSize.SetValue(size);
    m_ySize.SetValue(size);
}

void DGrSquareSize::SetYSize(int32_t size)
{
    SetXSize(size);
}

void DGrSquareSize::SetRect(const GrRect& rect)
{
    SetX(rect.Left());
    SetY(rect.Top());
    SetXSize(rect.Width());
    // The last size wins: a 40 by 30 rectangle gives 40 by 40 first, then 30 by 30 here, before
    // the move onto the screen.
    SetYSize(rect.Height());
    MoveOntoScreen(*this);
}

} // namespace td
