/*
 * Moves and resizes the registered controls of a window as it grows. OnSize works out the growth
 * against the first rectangle, not against the previous size, so rounding does not add up over
 * many resizes. Because each control's rectangle is taken at registration, controls belong in the
 * manager while the owner still has that first size. The controls are placed before the tabbed
 * list managers are told.
 */
#include "ui/dialogs/UIRubberBandDlgMgr.h"

#include "ui/dialogs/FieldBinding.h"

namespace td {

UIRubberBandCtrl::UIRubberBandCtrl(QWidget* control, const QRect& rect, double moveRight, double growWider,
                                   double moveDown, double growTaller)
    : m_control(control), m_rect(rect), m_moveRight(moveRight), m_growWider(growWider), m_moveDown(moveDown),
      m_growTaller(growTaller)
{
}

void UIRubberBandCtrl::Place(QWidget* owner, int dx, int dy) const
{
    // The QPointer turns null when the control is destroyed; its entry then does nothing.
    if (!m_control)
        return;
    int left = m_rect.left();
    int top = m_rect.top();
    // This edge lies one past the last pixel, unlike QRect::right(), so right - left below is the
    // exact width.
    int right = left + m_rect.width();
    int bottom = top + m_rect.height();
    // Only growth counts; the fractions are cut towards zero.
    if (dx > 0) {
        if (m_moveRight > 0) {
            // Both edges move by the same amount, so the width stays. With dx 25, a move factor of
            // 0.5 and a grow factor of 0.5, left gains 12 and right 24: the control is 12 wider.
            left += static_cast<int>(dx * m_moveRight);
            right += static_cast<int>(dx * m_moveRight);
        }
        if (m_growWider > 0)
            right += static_cast<int>(dx * m_growWider);
    }
    if (dy > 0) {
        if (m_moveDown > 0) {
            top += static_cast<int>(dy * m_moveDown);
            bottom += static_cast<int>(dy * m_moveDown);
        }
        if (m_growTaller > 0)
            bottom += static_cast<int>(dy * m_growTaller);
    }
    QWidget* parent = m_control->parentWidget();
    // The kept rectangle is in the owner's coordinates, but setGeometry() takes the parent's, so a
    // control nested deeper needs the mapping.
    const QPoint origin = parent == owner ? QPoint(left, top) : parent->mapFrom(owner, QPoint(left, top));
    const QRect placed(origin, QSize(right - left, bottom - top));
    if (placed != m_control->geometry())
        m_control->setGeometry(placed);
}

UIRubberBandDlgMgr::UIRubberBandDlgMgr(QWidget* owner, const QRect& initialRect)
    : m_owner(owner), m_initialRect(initialRect)
{
}

void UIRubberBandDlgMgr::AddControl(QWidget* control, double moveRight, double growWider, double moveDown,
                                    double growTaller)
{
    // mapTo() below needs the owner to be an ancestor; a control that is null or outside the owner
    // is left out without a message.
    if (!control || !m_owner->isAncestorOf(control))
        return;
    const QRect rect(control->mapTo(m_owner, QPoint(0, 0)), control->size());
    m_controls.push_back(
        std::make_unique<UIRubberBandCtrl>(control, rect, moveRight, growWider, moveDown, growTaller));
}

void UIRubberBandDlgMgr::AddControl(int32_t itemId, double moveRight, double growWider, double moveDown,
                                    double growTaller)
{
    AddControl(FindDialogItem(m_owner, itemId), moveRight, growWider, moveDown, growTaller);
}

void UIRubberBandDlgMgr::AddTabbedListBoxMgr(std::unique_ptr<UITabbedListBoxMgr> manager)
{
    m_tabbedLists.push_back(std::move(manager));
}

void UIRubberBandDlgMgr::OnSize(int cx, int cy)
{
    const int dx = cx - m_initialRect.width();
    const int dy = cy - m_initialRect.height();
    for (const auto& control : m_controls)
        control->Place(m_owner, dx, dy);
    // The lists come last because their headers are compared with geometries that the loop above
    // may just have changed.
    for (const auto& list : m_tabbedLists)
        list->OnSize();
}

} // namespace td
