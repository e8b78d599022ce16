#pragma once
// Controls that move and grow with their window. Each registered control keeps the
// rectangle it had at registration (in the owner's coordinates) and four factors: how
// much of the owner's growth beyond its first size moves it right, widens it, moves it
// down and makes it taller. A window smaller than its first size leaves every control at
// its registered place. The manager also keeps the header managers of the window's tabbed
// lists, which it tells after every move.

#include "ui/dialogs/UITabbedListBoxMgr.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

namespace td {

class UIRubberBandCtrl {
public:
    UIRubberBandCtrl(QWidget* control, const QRect& rect, double moveRight, double growWider, double moveDown,
                     double growTaller);

    // Places the control for an owner dx wider and dy taller than at first.
    void Place(QWidget* owner, int dx, int dy) const;
    const QRect& GetRect() const { return m_rect; }

private:
    QPointer<QWidget> m_control;
    QRect m_rect;
    double m_moveRight;
    double m_growWider;
    double m_moveDown;
    double m_growTaller;
};

class UIRubberBandDlgMgr {
public:
    // initialRect: the owner's rectangle when the manager is made.
    UIRubberBandDlgMgr(QWidget* owner, const QRect& initialRect);

    // Registers a child (or deeper descendant) of the owner at its present place.
    void AddControl(QWidget* control, double moveRight, double growWider, double moveDown, double growTaller);
    // The same for the owner's dialog item with the id.
    void AddControl(int32_t itemId, double moveRight, double growWider, double moveDown, double growTaller);
    // Takes over the header manager of a tabbed list.
    void AddTabbedListBoxMgr(std::unique_ptr<UITabbedListBoxMgr> manager);
    const QRect& GetInitialRect() const { return m_initialRect; }
    // The owner's new size: every control moves and grows by its factors.
    void OnSize(int cx, int cy);

private:
    QWidget* m_owner;
    QRect m_initialRect;
    std::vector<std::unique_ptr<UIRubberBandCtrl>> m_controls;
    std::vector<std::unique_ptr<UITabbedListBoxMgr>> m_tabbedLists;
};

} // namespace td
