#include "ui/dialogs/CTabCtrlGeneral.h"

#include "platform/StringTable.h"
#include "ui/dialogs/FocusChain.h"
#include "ui/shell/TextCodec.h"

#include <QKeyEvent>
#include <QTabBar>

namespace td {

CTabCtrlGeneral::CTabCtrlGeneral(QWidget* parent) : QTabWidget(parent)
{
    // A tab chosen by the user takes the keyboard focus to the tab bar.
    connect(this, &QTabWidget::tabBarClicked, this, [this] { tabBar()->setFocus(Qt::MouseFocusReason); });
    tabBar()->installEventFilter(this);
}

int CTabCtrlGeneral::AddPage(QWidget* page, uint32_t titleId)
{
    return addTab(page, FromAnsi(LoadResString(titleId)));
}

bool CTabCtrlGeneral::SelectPage(int index)
{
    // The tab bar's change is what brings the tab's page to the front: it is not blocked.
    setCurrentIndex(index);
    return true;
}

void CTabCtrlGeneral::DeleteAllPages()
{
    while (count() > 0) {
        QWidget* page = widget(0);
        removeTab(0);
        // The stack no longer shows it; its owner decides what becomes of it.
        page->setParent(nullptr);
    }
}

QWidget* CTabCtrlGeneral::firstTabStopOfPage() const
{
    QWidget* page = currentWidget();
    return page ? TabStopWithin(page, false) : nullptr;
}

bool CTabCtrlGeneral::eventFilter(QObject* watched, QEvent* event)
{
    const bool shortcut = event->type() == QEvent::ShortcutOverride;
    if ((!shortcut && event->type() != QEvent::KeyPress) || watched != tabBar())
        return QTabWidget::eventFilter(watched, event);
    auto& key = static_cast<QKeyEvent&>(*event);
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    const bool plainTab = key.key() == Qt::Key_Tab && !(modifiers & (Qt::ShiftModifier | Qt::ControlModifier));
    const bool alt = (modifiers & Qt::AltModifier) != 0;
    if (!plainTab && !alt)
        return QTabWidget::eventFilter(watched, event);
    // The tab bar claims the key, so that no mnemonic of a page acts on it.
    if (shortcut) {
        key.accept();
        return true;
    }
    QWidget* first = firstTabStopOfPage();
    if (first)
        first->setFocus(Qt::TabFocusReason);
    // With Alt the key is dropped even where the page has nothing to focus.
    return first || alt;
}

} // namespace td
