#pragma once
// The controls of a resizable dialog and their constraints: lays them out for a client size
// from their rectangles at the first layout.

#include "CNSFlexConstraint.h"

#include <memory>
#include <vector>

class QWidget;

namespace td::catalogue {

class CNSFlexConstraintList {
public:
    explicit CNSFlexConstraintList(QWidget* ownerDialog) : ownerDialog(ownerDialog) {}
    virtual ~CNSFlexConstraintList() = default;

    void AddConstraint(unsigned controlId, const CNSFlexHorizontalConstraint& horizontal,
                       const CNSFlexVerticalConstraint& vertical);
    void SetClientBaseSize(int width, int height);
    void PositionControls(int clientWidth, int clientHeight);

private:
    bool InitConstraints();

    QWidget* ownerDialog;
    int baseWidth = 0;
    int baseHeight = 0;
    std::vector<std::unique_ptr<CNSFlexConstraint>> constraints;
    bool initialised = false;
};

} // namespace td::catalogue
