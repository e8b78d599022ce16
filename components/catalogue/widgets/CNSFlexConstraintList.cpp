#include "CNSFlexConstraintList.h"

#include "widgets/DialogItem.h"

#include <QWidget>

#include <algorithm>

namespace td::catalogue {

void CNSFlexConstraintList::AddConstraint(unsigned controlId, const CNSFlexHorizontalConstraint& horizontal,
                                          const CNSFlexVerticalConstraint& vertical)
{
    constraints.push_back(std::make_unique<CNSFlexConstraint>(controlId, horizontal, vertical));
}

void CNSFlexConstraintList::SetClientBaseSize(int width, int height)
{
    baseWidth = width;
    baseHeight = height;
}

bool CNSFlexConstraintList::InitConstraints()
{
    // A control that does not exist yet leaves the list uninitialised: the next layout
    // tries the capture again.
    for (const auto& constraint : constraints) {
        if (!constraint->Init(ownerDialog, baseWidth, baseHeight))
            return false;
    }
    initialised = true;
    return true;
}

void CNSFlexConstraintList::PositionControls(int clientWidth, int clientHeight)
{
    if (constraints.empty() || (!initialised && !InitConstraints()))
        return;
    // The layout never goes below the base size, and always starts from the base
    // rectangles, so one size always gives the same positions.
    const int dx = std::max(0, clientWidth - baseWidth);
    const int dy = std::max(0, clientHeight - baseHeight);
    const bool updates = ownerDialog->updatesEnabled();
    ownerDialog->setUpdatesEnabled(false);
    for (const auto& constraint : constraints) {
        QWidget* control = FindDialogItem(ownerDialog, int32_t(constraint->controlId));
        if (!control)
            continue;
        const int left = constraint->baseLeft + int(float(dx) * constraint->horizontal->leftFactor);
        const int right = constraint->baseRight + int(float(dx) * constraint->horizontal->rightFactor);
        const int top = constraint->baseTop + int(float(dy) * constraint->vertical->topFactor);
        const int bottom = constraint->baseBottom + int(float(dy) * constraint->vertical->bottomFactor);
        QPoint topLeft(left, top);
        if (control->parentWidget() && control->parentWidget() != ownerDialog)
            topLeft = control->parentWidget()->mapFrom(ownerDialog, topLeft);
        control->setGeometry(topLeft.x(), topLeft.y(), right - left, bottom - top);
    }
    ownerDialog->setUpdatesEnabled(updates);
}

} // namespace td::catalogue
