#pragma once
// How a control of a resizable dialog follows the dialog's growth: its left and right edges
// by fractions of the width growth, its top and bottom edges by fractions of the height
// growth; and one registered control with its rectangle at the first layout.

#include <memory>

class QWidget;

namespace td::catalogue {

class CNSFlexHorizontalConstraint {
public:
    CNSFlexHorizontalConstraint(float leftFactor, float rightFactor) : leftFactor(leftFactor), rightFactor(rightFactor) {}
    virtual std::unique_ptr<CNSFlexHorizontalConstraint> CopyMe() const;
    virtual ~CNSFlexHorizontalConstraint() = default;
    // Called once per control when the layout is first computed; a derived constraint may
    // take its factors from the window there.
    virtual void Init(QWidget* owner, int baseWidth);

    float leftFactor;
    float rightFactor;

protected:
    void SetLeft(float factor) { leftFactor = factor; }
    void SetRight(float factor) { rightFactor = factor; }
};

class CNSFlexVerticalConstraint {
public:
    CNSFlexVerticalConstraint(float topFactor, float bottomFactor) : topFactor(topFactor), bottomFactor(bottomFactor) {}
    virtual std::unique_ptr<CNSFlexVerticalConstraint> CopyMe() const;
    virtual ~CNSFlexVerticalConstraint() = default;
    virtual void Init(QWidget* owner, int baseHeight);

    float topFactor;
    float bottomFactor;

protected:
    void SetTop(float factor) { topFactor = factor; }
    void SetBottom(float factor) { bottomFactor = factor; }
};

extern const CNSFlexHorizontalConstraint flexFixedX;   // keeps position and width
extern const CNSFlexHorizontalConstraint flexMoveX;    // moves with the right edge
extern const CNSFlexHorizontalConstraint flexStretchX; // keeps its left edge, grows
extern const CNSFlexVerticalConstraint flexFixedY;
extern const CNSFlexVerticalConstraint flexMoveY;
extern const CNSFlexVerticalConstraint flexStretchY;

class CNSFlexConstraint {
public:
    CNSFlexConstraint(unsigned controlId, const CNSFlexHorizontalConstraint& horizontal,
                      const CNSFlexVerticalConstraint& vertical);

    void SetBasePosition(int left, int top, int right, int bottom);
    // Captures the control's rectangle in the owner's coordinates; false when the owner has
    // no control with the id.
    bool Init(QWidget* owner, int baseWidth, int baseHeight);

    unsigned controlId;
    int baseLeft = 0;
    int baseTop = 0;
    int baseRight = 0;
    int baseBottom = 0;
    std::unique_ptr<CNSFlexHorizontalConstraint> horizontal;
    std::unique_ptr<CNSFlexVerticalConstraint> vertical;
};

} // namespace td::catalogue
