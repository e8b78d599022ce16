/*
 * A progress window for work that runs on the GUI thread: the worker calls the static methods,
 * which act on the window created last, and learns of a cancel by asking IsCancelled. Texts are
 * only stored until PumpMessages shows them and lets pending events run, so the worker must pump
 * regularly for Cancel to respond.
 */
#include "CDriverProgressDlg.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace td::update {

namespace {

CDriverProgressDlg* current = nullptr;

} // namespace

CDriverProgressDlg::CDriverProgressDlg(const QString& caption, QWidget* owner)
    : QDialog(owner), m_text(new QLabel(this)), m_owner(owner), m_ownerWasEnabled(owner && owner->isEnabled())
{
    setObjectName(QStringLiteral("progress"));
    setWindowTitle(caption);
    m_text->setObjectName(QStringLiteral("1003"));
    m_text->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_text->setWordWrap(true);
    m_text->setMinimumSize(330, 105);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* cancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("2"));
    cancel->setToolTip(tr("Stop the operation in progress"));
    connect(cancel, &QPushButton::clicked, this, &CDriverProgressDlg::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(cancel, 0, Qt::AlignHCenter);
    // The owner takes no input while events are pumped, so its buttons cannot start a second
    // operation. One that was already disabled is left alone, here and in the destructor.
    if (m_ownerWasEnabled)
        m_owner->setEnabled(false);
    current = this;
    show();
    PumpMessages();
}

CDriverProgressDlg::~CDriverProgressDlg()
{
    if (m_ownerWasEnabled) {
        m_owner->setEnabled(true);
        if (isActiveWindow())
            m_owner->activateWindow();
    }
    // A window created later may have taken over as current and must stay so.
    if (current == this)
        current = nullptr;
}

// Only marks and hides the window; its creator still owns it and ends the work on seeing the flag.
void CDriverProgressDlg::reject()
{
    m_cancelled = true;
    hide();
}

bool CDriverProgressDlg::IsCancelled() { return !current || current->m_cancelled; }

void CDriverProgressDlg::SetProgressText(const QString& text)
{
    if (current)
        current->m_pending = text;
}

void CDriverProgressDlg::SetProgressCaption(const QString& caption)
{
    if (!current)
        return;
    current->setWindowTitle(caption);
    PumpMessages();
}

void CDriverProgressDlg::PumpMessages()
{
    CDriverProgressDlg* window = current;
    // An event handler run by processEvents may call back into here; the flag stops that from
    // nesting.
    if (!window || window->m_pumping)
        return;
    window->m_pumping = true;
    if (window->m_pending != window->m_text->text())
        window->m_text->setText(window->m_pending);
    QApplication::processEvents();
    // The window may have gone while events ran.
    if (current == window)
        window->m_pumping = false;
}

QString CDriverProgressDlg::StatusText() const { return m_text->text(); }

} // namespace td::update
