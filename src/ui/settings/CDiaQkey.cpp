/*
 * Shows the front of one expansion keyboard and turns the panel's tipChanged signals into a
 * bubble. The constructor fixes the dialog to the panel's size and connects the signal; OnTip then
 * decides whether to show, keep or hide the bubble, with m_shownText remembering which text it was
 * last given.
 */
#include "ui/settings/CDiaQkey.h"

#include "objects/lists/DQkey.h"
#include "ui/controls/CBubble.h"
#include "ui/panels/FrontPainters.h"
#include "ui/panels/FrontPanelWidget.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/TextCodec.h"

#include <QApplication>
#include <QVBoxLayout>

namespace td {

namespace {

// The bubble sits half a cursor height below the hot spot.
constexpr int kHalfCursorHeight = 16;

} // namespace

CDiaQkey::CDiaQkey(DQkey& keyboard, QWidget* parent) : QDialog(parent), m_bubble(std::make_unique<CBubble>(this))
{
    std::string name;
    keyboard.GetTypeDisplayName(name);
    setWindowTitle(FromAnsi(name));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Without a painter m_panel stays null and the dialog is left empty and resizable.
    if (TerminalPainter* painter = GetFrontPainter(&keyboard)) {
        m_panel = new FrontPanelWidget(*painter, nullptr, this);
        // Switched off because the bubble names the elements instead.
        m_panel->SetOwnToolTips(false);
        layout->addWidget(m_panel);
        // The client area is the picture: nothing of the keyboard is cut off.
        setFixedSize(m_panel->sizeHint());
        connect(m_panel, &FrontPanelWidget::tipChanged, this, &CDiaQkey::OnTip);
    }
}

CDiaQkey::~CDiaQkey()
{
    m_bubble->Hide();
}

void CDiaQkey::OnTip(const QString& text, const QPoint& globalPosition)
{
    CMainFrame* frame = GetMainFrame();
    if (!frame || !frame->GetShowToolTips())
        return;
    QWidget* active = QApplication::activeWindow();
    if (active != this && !(active && active->isAncestorOf(this)))
        return;
    // The same element again leaves the bubble where it is.
    if (text == m_shownText)
        return;
    // An active timer counts too, so a bubble still waiting to appear is cancelled.
    if (m_bubble->IsShown() || m_bubble->GetTimer().isActive())
        m_bubble->Hide();
    // Forgotten even when no new text follows, so returning to the same element shows its bubble
    // again.
    m_shownText.clear();
    if (text.isEmpty())
        return;
    m_bubble->Show(globalPosition.x(), globalPosition.y() + kHalfCursorHeight, text, 0);
    m_shownText = text;
}

} // namespace td
