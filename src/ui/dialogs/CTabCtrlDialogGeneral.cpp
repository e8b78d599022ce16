/*
 * Watches key presses through a filter on the application object, because the focus is usually on
 * a child control, which would otherwise receive the key first. eventFilter() narrows the stream
 * to a visible page and its descendants, and handleKey() decides: true consumes the key, false
 * lets it take its normal way. The sheet and the host page are looked up through the parent chain
 * at each use and may be null, for instance before the page is hosted.
 */
#include "ui/dialogs/CTabCtrlDialogGeneral.h"

#include "ui/dialogs/CPropertyPageGeneral.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/dialogs/FocusChain.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>

namespace td {

CTabCtrlDialogGeneral::CTabCtrlDialogGeneral()
{
    qApp->installEventFilter(this);
}

CTabCtrlDialogGeneral::~CTabCtrlDialogGeneral()
{
    qApp->removeEventFilter(this);
}

CPropertySheetGeneral* CTabCtrlDialogGeneral::GetSheet() const
{
    return dynamic_cast<CPropertySheetGeneral*>(window());
}

CPropertyPageGeneral* CTabCtrlDialogGeneral::GetHostPage() const
{
    for (QWidget* widget = parentWidget(); widget; widget = widget->parentWidget())
        if (auto* page = dynamic_cast<CPropertyPageGeneral*>(widget))
            return page;
    return nullptr;
}

void CTabCtrlDialogGeneral::SetModified(bool modified)
{
    if (CPropertyPageGeneral* page = GetHostPage())
        MarkPageModified(*page, modified);
}

bool CTabCtrlDialogGeneral::UpdateData(bool)
{
    return true;
}

bool CTabCtrlDialogGeneral::Validate(PageValidationResult&)
{
    return true;
}

void CTabCtrlDialogGeneral::OnCancel()
{
    // Clicking the button instead of closing the sheet takes the same path as a user's Cancel.
    if (CPropertySheetGeneral* sheet = GetSheet())
        sheet->GetButton(QDialogButtonBox::Cancel)->click();
}

bool CTabCtrlDialogGeneral::eventFilter(QObject* watched, QEvent* event)
{
    // Each living page has its own filter on the application, so the pages of hidden tabs must
    // drop out here.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || !isVisible())
        return QWidget::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    if (widget != this && !isAncestorOf(widget))
        return QWidget::eventFilter(watched, event);
    const auto& key = static_cast<QKeyEvent&>(*event);
    return handleKey(key.key(), key.modifiers()) || QWidget::eventFilter(watched, event);
}

bool CTabCtrlDialogGeneral::handleKey(int key, Qt::KeyboardModifiers modifiers)
{
    CPropertySheetGeneral* sheet = GetSheet();
    switch (key) {
    case Qt::Key_Escape:
        OnCancel();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        OnOK();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        break;
    default:
        return false;
    }
    // Qt normally reports Shift+Tab as Key_Backtab; the modifier test also catches a Key_Tab that
    // arrives with Shift held.
    const bool backwards = key == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier);
    if (modifiers & Qt::ControlModifier) {
        if (!sheet || sheet->GetPageCount() == 0)
            return false;
        const int count = sheet->GetPageCount();
        // Going back adds count - 1 instead of subtracting 1, so the remainder never turns
        // negative. With 3 pages, back from page 0 gives (0 + 2) % 3 = 2, and forward from page 2
        // gives (2 + 1) % 3 = 0.
        sheet->SetActivePage((sheet->GetActiveIndex() + (backwards ? count - 1 : 1)) % count);
        return true;
    }
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return false;
    if (QWidget* next = NextTabStopWithin(this, focus, backwards)) {
        next->setFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        return true;
    }
    // No tab stop is left inside the page in this direction. OK serves as the way out: forwards it
    // takes the focus itself, backwards the search for the stop before the page starts from it.
    QPushButton* ok = sheet ? sheet->GetButton(QDialogButtonBox::Ok) : nullptr;
    if (!ok)
        return false;
    QWidget* target = backwards ? PreviousTabStopOutside(this, ok) : ok;
    if (target)
        target->setFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    // The key is consumed even when no target was found, so the focus then stays where it is.
    return true;
}

} // namespace td
