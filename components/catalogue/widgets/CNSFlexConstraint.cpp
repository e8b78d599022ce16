/*
 * Ties one dialog control to the rules by which its edges follow the dialog's growth. The
 * constraint holds its own copies of the two rules, and Init records the control's rectangle, from
 * which later positions are worked out.
 */
#include "CNSFlexConstraint.h"

#include "widgets/DialogItem.h"

#include <QWidget>

namespace td::catalogue {

// When the dialog grows by 100 pixels, flexMoveX shifts both edges by 100, while flexStretchX
// shifts only the right one and so widens the control.
const CNSFlexHorizontalConstraint flexFixedX(0, 0);
const CNSFlexHorizontalConstraint flexMoveX(1, 1);
const CNSFlexHorizontalConstraint flexStretchX(0, 1);
const CNSFlexVerticalConstraint flexFixedY(0, 0);
const CNSFlexVerticalConstraint flexMoveY(1, 1);
const CNSFlexVerticalConstraint flexStretchY(0, 1);

// A derived constraint has to override this, or its copy is cut down to the base class and loses
// its own Init.
std::unique_ptr<CNSFlexHorizontalConstraint> CNSFlexHorizontalConstraint::CopyMe() const
{
    return std::make_unique<CNSFlexHorizontalConstraint>(*this);
}

void CNSFlexHorizontalConstraint::Init(QWidget*, int) {}

std::unique_ptr<CNSFlexVerticalConstraint> CNSFlexVerticalConstraint::CopyMe() const
{
    return std::make_unique<CNSFlexVerticalConstraint>(*this);
}

void CNSFlexVerticalConstraint::Init(QWidget*, int) {}

CNSFlexConstraint::CNSFlexConstraint(unsigned controlId, const CNSFlexHorizontalConstraint& horizontal,
                                     const CNSFlexVerticalConstraint& vertical)
    : controlId(controlId), horizontal(horizontal.CopyMe()), vertical(vertical.CopyMe())
{
}

void CNSFlexConstraint::SetBasePosition(int left, int top, int right, int bottom)
{
    baseLeft = left;
    baseTop = top;
    baseRight = right;
    baseBottom = bottom;
}

bool CNSFlexConstraint::Init(QWidget* owner, int baseWidth, int baseHeight)
{
    QWidget* control = FindDialogItem(owner, int32_t(controlId));
    if (!control)
        return false;
    // A combo box counts with its own height: its list is a popup of its own.
    const QPoint topLeft = control->mapTo(owner, QPoint(0, 0));
    // Right and bottom lie one past the last pixel, so right minus left is the width.
    SetBasePosition(topLeft.x(), topLeft.y(), topLeft.x() + control->width(), topLeft.y() + control->height());
    horizontal->Init(owner, baseWidth);
    vertical->Init(owner, baseHeight);
    return true;
}

} // namespace td::catalogue
