/*
 * Controls when a page may be left and when the dialog may close. Tab changes arrive in
 * PageChanged after the tab widget has already switched, so m_shownIndex remembers the page that
 * was in front and a refusal switches back to it. OK runs the same check over all pages, while
 * Cancel closes without asking them. The Help button and F1 both end in ShowHelp, which uses the
 * virtual HelpContext.
 */
#include "CLdPropertySheet.h"

#include "CLdPropertyPage.h"
#include "LdHelp.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

CLdPropertySheet::CLdPropertySheet(const QString& caption, QWidget* parent)
    : QDialog(parent), m_tabs(new QTabWidget(this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this))
{
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(m_buttons);
    // accept is virtual, so OK reaches the override below and its page checks.
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_buttons, &QDialogButtonBox::helpRequested, this, [this] { ShowHelp(); });
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) { PageChanged(index); });
}

void CLdPropertySheet::AddPage(CLdPropertyPage* page)
{
    m_tabs->addTab(page, page->Caption());
    // The first tab added becomes current by itself; from then on there is a page to ask before it
    // is left.
    if (m_shownIndex < 0)
        m_shownIndex = m_tabs->currentIndex();
}

int CLdPropertySheet::PageCount() const
{
    return m_tabs->count();
}

CLdPropertyPage* CLdPropertySheet::Page(int index) const
{
    // The cast holds because only AddPage puts widgets into the tabs. An index without a tab, such
    // as -1 on an empty sheet, gives null.
    return static_cast<CLdPropertyPage*>(m_tabs->widget(index));
}

CLdPropertyPage* CLdPropertySheet::ActivePage() const
{
    return Page(m_tabs->currentIndex());
}

int CLdPropertySheet::ActiveIndex() const
{
    return m_tabs->currentIndex();
}

int CLdPropertySheet::HelpContext() const
{
    const int index = ActiveIndex();
    // The last page is tested before its position counts: with three pages, index 0 gives 0x20001
    // and index 2 gives 0, and a single page also gives 0.
    if (index < 0 || index == PageCount() - 1)
        return 0;
    const int position = index + 1;
    if (position <= 6)
        return 0x20000 + position;
    if (position == 7)
        return 0x20008;
    if (position == 8)
        return 0x20007;
    return 0;
}

void CLdPropertySheet::ShowHelp()
{
    LdShowHelp(HelpContext());
}

void CLdPropertySheet::PageChanged(int index)
{
    // The page being left must accept its values first; otherwise it stays in front.
    const bool leaving = m_shownIndex >= 0 && m_shownIndex != index && m_shownIndex < PageCount();
    if (leaving && !Page(m_shownIndex)->OnKillActive()) {
        // Without the blocker, switching back would emit currentChanged and enter this method
        // again.
        const QSignalBlocker blocker(m_tabs);
        m_tabs->setCurrentIndex(m_shownIndex);
        return;
    }
    m_shownIndex = index;
}

void CLdPropertySheet::accept()
{
    // The page in front first, then the others in order: nothing is taken until every
    // page accepts its values.
    const int active = ActiveIndex();
    if (active >= 0 && !Page(active)->OnKillActive())
        return;
    for (int i = 0; i < PageCount(); ++i) {
        if (i != active && !Page(i)->OnKillActive()) {
            const QSignalBlocker blocker(m_tabs);
            // The refusing page is brought to the front so the user sees the refused field. As
            // signals are blocked, PageChanged does not run and m_shownIndex must be set by hand.
            m_tabs->setCurrentIndex(i);
            m_shownIndex = i;
            return;
        }
    }
    QDialog::accept();
}

void CLdPropertySheet::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        ShowHelp();
        return;
    }
    QDialog::keyPressEvent(event);
}
