/*
 * Holds one search request and passes it between the controls and the form view that does the
 * searching. On showing or activation, PrepareSearch notes the active window's kind, finds its
 * view, and lets BeginSearch adapt the request before it is loaded back into the controls. Next
 * looks the view up again, reads the controls and calls SearchNext. No view pointer is stored;
 * only the window kind is kept, so a closed view is simply not found.
 */
#include "ui/project/CSearchView.h"

#include "platform/CodePage.h"
#include "ui/controls/CUniCodeEdit.h"
#include "ui/dialogs/CFormViewGeneral.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/DialogRegistry.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/ViewOpening.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace td {

CSearchView::CSearchView(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Find"));
    auto* label = new QLabel(tr("Fi&nd what:"), this);
    label->setGeometry(8, 12, 70, 20);
    m_text = DialogItem(new CUniCodeEdit(this), kIdText);
    m_text->setGeometry(80, 10, 230, 22);
    // Unicode text entry is always at hand here.
    m_text->SetUnicodeMode(true);
    label->setBuddy(m_text);
    m_wholeWord = DialogItem(new QCheckBox(tr("Match &whole word only"), this), kIdWholeWord);
    m_wholeWord->setGeometry(8, 44, 200, 20);
    m_matchCase = DialogItem(new QCheckBox(tr("Match &case"), this), kIdMatchCase);
    m_matchCase->setGeometry(8, 68, 200, 20);
    m_languageOnly = DialogItem(new QCheckBox(tr("Search current &language only"), this), kIdLanguageOnly);
    m_languageOnly->setGeometry(8, 92, 220, 20);
    auto* direction = new QGroupBox(tr("Direction"), this);
    direction->setGeometry(230, 40, 80, 72);
    m_up = DialogItem(new QRadioButton(tr("&Up"), this), kIdUp);
    m_up->setGeometry(240, 60, 60, 20);
    m_down = DialogItem(new QRadioButton(tr("&Down"), this), kIdDown);
    m_down->setGeometry(240, 84, 60, 20);
    m_down->setChecked(true);
    m_next = DialogItem(new QPushButton(style()->standardIcon(QStyle::SP_ArrowForward), tr("Next"), this), kIdNext);
    m_next->setGeometry(320, 10, 90, 24);
    m_next->setToolTip(tr("Find the next text"));
    m_next->setDefault(true);
    auto* cancel = DialogItem(new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("Cancel"), this),
                              kIdCancel);
    cancel->setGeometry(320, 40, 90, 24);
    cancel->setToolTip(tr("Hide the Find window"));
    // The controls are placed at absolute positions without a layout, so the size is fixed to fit
    // them.
    setFixedSize(418, 120);

    connect(m_up, &QRadioButton::clicked, this, [this] { m_request.Direction = -1; });
    connect(m_down, &QRadioButton::clicked, this, [this] { m_request.Direction = 1; });
    connect(m_next, &QPushButton::clicked, this, &CSearchView::OnNext);
    connect(cancel, &QPushButton::clicked, this, &CSearchView::reject);
}

void CSearchView::Register()
{
    RegisterDialog("CSearchView", [](QWidget* parent, const std::string&) -> std::unique_ptr<QDialog> {
        return std::make_unique<CSearchView>(parent);
    });
}

// The base class handles the event first, so the binding works on a dialog that is already shown
// or active. Opening the dialog can deliver both events, and PrepareSearch may then run twice in a
// row.
bool CSearchView::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    // Shown by Find or activated again: the dialog binds to the active window's view.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        PrepareSearch();
    return handled;
}

// Hides the dialog instead of finishing it, so request and controls keep their state. Escape ends
// up here too, as QDialog maps it to reject.
void CSearchView::reject()
{
    hide();
}

// Gives null when no view of the kind is found, when it is not a form view, or when it does not
// support searching, so callers need just one test.
CFormViewGeneral* CSearchView::findTargetView() const
{
    auto* view = dynamic_cast<CFormViewGeneral*>(FindViewOfKind(m_viewKind));
    return view && view->SupportsSearch() ? view : nullptr;
}

// Each option follows the flag the view set in the request, while text and Next follow the
// argument. Disabling clears the flags as well: with only the match case flag set, true enables
// that box, the text and Next, and false disables them all.
void CSearchView::enableControls(bool enabled)
{
    if (!enabled)
        m_request.OptionEnabled.fill(false);
    m_wholeWord->setEnabled(m_request.OptionEnabled[SearchRequest::kWholeWordOption]);
    m_languageOnly->setEnabled(m_request.OptionEnabled[SearchRequest::kLanguageOnlyOption]);
    m_matchCase->setEnabled(m_request.OptionEnabled[SearchRequest::kMatchCaseOption]);
    m_up->setEnabled(m_request.OptionEnabled[SearchRequest::kUpOption]);
    m_down->setEnabled(m_request.OptionEnabled[SearchRequest::kDownOption]);
    m_text->setEnabled(enabled);
    m_next->setEnabled(enabled);
}

// The box delivers wide text, and the OEM form is derived from it, so both forms agree before the
// request goes to the view.
void CSearchView::readControls()
{
    m_request.MatchCase = m_matchCase->isChecked();
    m_request.WholeWord = m_wholeWord->isChecked();
    m_request.LanguageOnly = m_languageOnly->isChecked();
    // The direction is always the one the radio buttons show.
    m_request.Direction = m_up->isChecked() ? -1 : 1;
    m_text->GetText(m_request.TextW);
    m_request.Text = WideToOem(m_request.TextW);
}

// IsWide tells which form the view filled in; the other is converted from it. TextW is therefore
// valid in both cases when it is put into the box.
void CSearchView::loadControls()
{
    m_matchCase->setChecked(m_request.MatchCase);
    m_wholeWord->setChecked(m_request.WholeWord);
    m_languageOnly->setChecked(m_request.LanguageOnly);
    // The box shows the text the view gave in whichever form it gave it.
    if (m_request.IsWide)
        m_request.Text = WideToOem(m_request.TextW);
    else
        m_request.TextW = OemToWide(m_request.Text);
    m_text->SetText(m_request.TextW);
}

void CSearchView::PrepareSearch()
{
    CMainFrame* frame = GetMainFrame();
    // Without an active child window the previous kind is kept, and the view lookup below decides
    // whether it can still be searched.
    if (CKDMdiChildWnd* child = frame ? frame->GetActiveChildFrame() : nullptr)
        m_viewKind = child->GetViewKind();
    CFormViewGeneral* target = findTargetView();
    if (!target) {
        enableControls(false);
        return;
    }
    // The request takes over the current controls before the view sees it, so whatever the view
    // leaves alone comes back unchanged from loadControls.
    readControls();
    if (!target->BeginSearch(m_request)) {
        enableControls(false);
        return;
    }
    loadControls();
    // Must follow BeginSearch, which is given the request holding the option flags, and must come
    // before the focus is set, since a disabled edit cannot take it.
    enableControls(true);
    m_text->setFocus(Qt::OtherFocusReason);
    m_text->selectAll();
}

// The view is looked up again because it may have gone since the dialog was activated; in that
// case the controls are disabled before the beep is reached.
void CSearchView::OnNext()
{
    CFormViewGeneral* target = findTargetView();
    if (!target) {
        enableControls(false);
        return;
    }
    readControls();
    // An empty text skips the view altogether and goes straight to the beep, as does a search that
    // finds nothing.
    if (!m_request.Text.empty() && target->SearchNext(m_request))
        return;
    QApplication::beep();
}

} // namespace td
