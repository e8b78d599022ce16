/*
 * Runs an object's property sheet from opening to closing and moves the edited working copy into
 * the project on OK and Apply. Tab changes go through pageChanged, which makes a page's controls
 * on its first showing and lets the page in front refuse to be left; m_shownIndex records the page
 * that really holds the front. OK and Apply share one order: leave the active page, ValidateAll,
 * clear the modified states, commitPages, StoreObject. m_countedSize and m_appliedSize carry the
 * compiled size through these steps, so that growth already counted is not added again.
 */
#include "ui/dialogs/CPropertySheetGeneral.h"

#include "core/ActiveDocumentSeam.h"
#include "core/ChildWalks.h"
#include "core/Validation.h"
#include "objects/graphics/DGrObject.h"
#include "objects/text/DTxObject.h"
#include "platform/StringTable.h"
#include "ui/dialogs/CDiaGeneral.h"
#include "ui/dialogs/CPropertyPageGeneral.h"
#include "ui/dialogs/FocusChain.h"
#include "ui/dialogs/IOAddressEntry.h"
#include "ui/dialogs/ObjectEditorSeam.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewOpening.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>

namespace td {

namespace {

constexpr uint32_t kOkText = 21188;
constexpr uint32_t kCancelText = 21189;
constexpr uint32_t kApplyText = 21190;
constexpr uint32_t kHelpText = 21191;

// The object's compiled size computed afresh, without the computation reporting to the
// container.
int32_t compiledSizeOf(DBase& object)
{
    // An object with a container is measured through that container, as a list of one child; only
    // an object without a parent computes its own size and is then asked for it.
    if (DBase* container = object.GetParent())
        return ComputeChildSizes(std::array {&object}, *container);
    object.ComputeSize();
    return object.GetSize();
}

// Accepts the tab bar as well as the tab control, because keyboard focus in a QTabWidget normally
// sits on its bar. Any other widget gives null.
QTabWidget* asTabControl(QWidget* widget)
{
    if (auto* tabs = qobject_cast<QTabWidget*>(widget))
        return tabs;
    if (qobject_cast<QTabBar*>(widget))
        return qobject_cast<QTabWidget*>(widget->parentWidget());
    return nullptr;
}

} // namespace

CPropertySheetGeneral::CPropertySheetGeneral() : QDialog(nullptr)
{
    build({});
}

CPropertySheetGeneral::CPropertySheetGeneral(uint32_t captionId, QWidget* parent, int firstPage)
    : QDialog(parent), m_firstPage(firstPage)
{
    build(FromAnsi(LoadResString(captionId)));
}

CPropertySheetGeneral::CPropertySheetGeneral(const QString& caption, QWidget* parent, int firstPage)
    : QDialog(parent), m_firstPage(firstPage)
{
    build(caption);
}

CPropertySheetGeneral::~CPropertySheetGeneral()
{
    // The flag is set only when OnInitDialog found a main frame, so a sheet that was never shown
    // resumes nothing.
    if (m_palettesSuspended)
        if (CMainFrame* frame = GetMainFrame())
            frame->ResumeToolPalettes();
    // Deleting a page removes its tab and can change the current one; while connected, that would
    // run pageChanged on pages that are being destroyed.
    disconnect(m_tabs, nullptr, this, nullptr);
    while (!m_pages.empty()) {
        delete m_pages.back();
        m_pages.pop_back();
    }
}

void CPropertySheetGeneral::build(const QString& caption)
{
    setWindowTitle(caption);
    m_tabs = new QTabWidget(this);
    m_buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply | QDialogButtonBox::Help, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(m_buttons);
    // Needs m_buttons, so it comes after the button box is made. Apply stays off until a page
    // reports a change or OnInitDialog finds a new object.
    EnableApply(false);
    connect(GetButton(QDialogButtonBox::Ok), &QPushButton::clicked, this, [this] { OnOKButton(); });
    connect(GetButton(QDialogButtonBox::Cancel), &QPushButton::clicked, this, [this] { reject(); });
    connect(GetButton(QDialogButtonBox::Apply), &QPushButton::clicked, this, [this] { OnApplyButton(); });
    // Help shows the help page of this sheet, as F1 does.
    connect(m_buttons, &QDialogButtonBox::helpRequested, this, [this] {
        if (CMainFrame* frame = GetMainFrame())
            frame->ShowHelpFor(this);
    });
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) { pageChanged(index); });
}

void CPropertySheetGeneral::AddPage(CPropertyPageGeneral* page)
{
    page->m_sheet = this;
    m_pages.push_back(page);
    // The first tab added to a QTabWidget becomes current and emits currentChanged; the blocker
    // keeps adding a page from counting as showing it.
    const QSignalBlocker blocker(m_tabs);
    m_tabs->addTab(page, page->Caption());
}

CPropertyPageGeneral* CPropertySheetGeneral::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<size_t>(index)] : nullptr;
}

CPropertyPageGeneral* CPropertySheetGeneral::GetActivePage() const
{
    return GetPage(GetActiveIndex());
}

int CPropertySheetGeneral::GetActiveIndex() const
{
    // Answers m_shownIndex, not the tab control's index: while a change is being decided the tab
    // control has already moved, but the page being left is still the active one. Before the sheet
    // is initialised there is none (-1).
    return m_initialised ? m_shownIndex : -1;
}

bool CPropertySheetGeneral::SetActivePage(int index)
{
    if (!GetPage(index))
        return false;
    // setCurrentIndex runs pageChanged before it returns. If the page in front refuses,
    // m_shownIndex keeps its old value and the comparison below gives false.
    if (m_tabs->currentIndex() != index)
        m_tabs->setCurrentIndex(index);
    return m_shownIndex == index;
}

bool CPropertySheetGeneral::SetActivePage(CPropertyPageGeneral* page)
{
    for (int i = 0; i < GetPageCount(); ++i)
        if (GetPage(i) == page)
            return SetActivePage(i);
    return false;
}

QPushButton* CPropertySheetGeneral::GetButton(int which) const
{
    return m_buttons->button(static_cast<QDialogButtonBox::StandardButton>(which));
}

void CPropertySheetGeneral::EnableApply(bool on)
{
    GetButton(QDialogButtonBox::Apply)->setEnabled(on);
}

void CPropertySheetGeneral::OnPageModified()
{
    // Apply depends on all pages together: one page going back to unmodified leaves it enabled
    // while another is still modified.
    bool any = false;
    for (CPropertyPageGeneral* page : m_pages)
        any = any || page->IsModified();
    EnableApply(any);
}

void CPropertySheetGeneral::setVisible(bool visible)
{
    // Only the first showing initialises; hiding the sheet and showing it again keeps its pages
    // and sizes. Initialising comes before QDialog::setVisible, so the front page has its controls
    // when the window appears.
    const bool opening = visible && !m_initialised;
    if (opening)
        OnInitDialog();
    QDialog::setVisible(visible);
    // The sheet opens with the first field of its front page focused, so that typing goes there.
    if (opening && GetActivePage())
        FocusFirstTabStop(GetActivePage());
}

bool CPropertySheetGeneral::OnInitDialog()
{
    // Set first, because pageChanged does nothing and GetActiveIndex answers -1 until it is true.
    m_initialised = true;
    if (DBase* copy = GetEditedObject()) {
        if (auto* graphic = dynamic_cast<DGrObject*>(copy))
            graphic->GetRect(m_savedRect);
        else if (auto* text = dynamic_cast<DTxObject*>(copy))
            m_savedTextLength = text->GetWidth();
        // Both sizes start at the size the object has on opening, before PrepareCopy runs, so a
        // change in size from there on counts as growth.
        m_countedSize = compiledSizeOf(*copy);
        m_appliedSize = m_countedSize;
    }
    if (CMainFrame* frame = GetMainFrame()) {
        frame->SuspendToolPalettes();
        m_palettesSuspended = true;
    }
    PrepareCopy();
    // The sheet's keys are filtered before the first page makes its controls: the function
    // pages a page makes install their own filters, which must see their keys first.
    qApp->installEventFilter(this);
    // The framework's part: the first page comes to the front and makes its controls.
    if (CPropertyPageGeneral* first = GetPage(m_firstPage) ? GetPage(m_firstPage) : GetPage(0)) {
        {
            // The tab may already be current, in which case no signal would come. The signal is
            // therefore blocked and pageChanged called directly, so the first page is set up
            // exactly once either way.
            const QSignalBlocker blocker(m_tabs);
            m_tabs->setCurrentWidget(first);
        }
        pageChanged(m_tabs->currentIndex());
    }
    InitBinder();
    // Filling the controls may have marked pages as modified, so the marks are cleared after the
    // first page and the binder are set up.
    SetSheetModifiedMark(*this, false);
    clearPageModifiedStates();
    GetButton(QDialogButtonBox::Ok)->setText(FromAnsi(LoadResString(kOkText)));
    GetButton(QDialogButtonBox::Cancel)->setText(FromAnsi(LoadResString(kCancelText)));
    GetButton(QDialogButtonBox::Apply)->setText(FromAnsi(LoadResString(kApplyText)));
    GetButton(QDialogButtonBox::Help)->setText(FromAnsi(LoadResString(kHelpText)));
    // A new object can be applied without any edit. This must follow the clearing above, which
    // would otherwise take the mark away again.
    if (m_newObject) {
        SetSheetModifiedMark(*this, true);
        EnableApply(true);
    }
    return true;
}

void CPropertySheetGeneral::pageChanged(int index)
{
    if (!m_initialised)
        return;
    // The page being left must accept its values first; otherwise it stays in front.
    CPropertyPageGeneral* leaving = index != m_shownIndex ? GetPage(m_shownIndex) : nullptr;
    if (leaving && !leaving->OnKillActive()) {
        // Without the blocker, putting the old tab back would enter pageChanged again and activate
        // a page that never left.
        const QSignalBlocker blocker(m_tabs);
        m_tabs->setCurrentIndex(m_shownIndex);
        return;
    }
    // Moved before the page is set up, so that GetActivePage already answers the new page while
    // its controls are made.
    m_shownIndex = index;
    CPropertyPageGeneral* page = GetPage(index);
    if (!page)
        return;
    if (!page->HasControls())
        page->OnInitDialog();
    page->OnSetActive();
}

void CPropertySheetGeneral::clearPageModifiedStates()
{
    for (CPropertyPageGeneral* page : m_pages)
        if (page->HasControls())
            page->SetModified(false);
}

void CPropertySheetGeneral::commitPages(bool closing)
{
    // Pages never shown are skipped: they have no controls, so there are no edits of theirs to
    // commit.
    for (CPropertyPageGeneral* page : m_pages)
        if (page->HasControls())
            page->OnSheetCommit(closing);
}

int32_t CPropertySheetGeneral::editedObjectSize()
{
    DBase* copy = GetEditedObject();
    return copy ? compiledSizeOf(*copy) : 0;
}

DialogItems CPropertySheetGeneral::items()
{
    // DescribeItem supplies the records and the second function filters them: a record without an
    // owner window is not on a page and is passed over.
    return DialogItems([this](int n, FieldBinding& record) { return DescribeItem(n, record); },
                       [](const FieldBinding& record) { return record.GetDialog() != nullptr; });
}

bool CPropertySheetGeneral::DescribeItem(int, FieldBinding&)
{
    return false;
}

bool CPropertySheetGeneral::CheckEditedObject(DDataField*& failing)
{
    failing = nullptr;
    DBase* copy = GetEditedObject();
    // Without a working copy there is nothing to check, and the answer is true.
    return !copy || copy->CheckSelf();
}

void CPropertySheetGeneral::ShowValidationError()
{
    // Remembered before the message appears, since a message window takes the focus. The td::
    // below selects the free function; without it this method would call itself.
    QWidget* focus = QApplication::focusWidget();
    td::ShowValidationError();
    FocusWithSelection(focus);
}

void CPropertySheetGeneral::reportFailure(CPropertyPageGeneral* page, const std::function<QWidget*()>& control)
{
    // Showing the page can run other checks that replace the code, so it is kept here and put in
    // force again before the message.
    const int32_t code = GetLastValidationCode();
    SetActivePage(page ? page : GetPage(0));
    // The control is asked for only now, because a page shown for the first time has just made its
    // controls. The focus must be set before ShowValidationError, which returns it to the control
    // that had it.
    if (QWidget* shown = control ? control() : nullptr)
        shown->setFocus(Qt::OtherFocusReason);
    CheckValidationCode(code);
    ShowValidationError();
}

bool CPropertySheetGeneral::ValidateAll()
{
    // The checks run from the narrowest to the widest: single items, the binder, each page, the
    // copy as a whole, then project memory. The first failure shows its page and ends the run, so
    // the user gets one message at a time.
    if (!GetEditedObject())
        return true;
    // Items on pages never shown have no controls and are left to the checks below.
    FieldBinding record;
    if (!items().AreEnabledItemsValid(record)) {
        reportFailure(dynamic_cast<CPropertyPageGeneral*>(record.GetDialog()), [&] { return record.GetControl(); });
        return false;
    }
    if (IOAddressEntry* binder = GetBinder()) {
        binder->UpdateData(true);
        if (!binder->Validate()) {
            binder->UpdateData(true);
            reportFailure(nullptr, [binder] { return binder->GetAddressControl(); });
            return false;
        }
    }
    PageValidationResult result;
    for (CPropertyPageGeneral* page : m_pages) {
        // One result serves all pages; resetting it keeps a page from inheriting what an earlier
        // one filled in.
        result.Reset();
        if (page->ValidatePage(*this, result))
            continue;
        // Saved because bringing the page to the front may change the message. It is restored only
        // if the page has not already reported the failure itself.
        const std::string message = GetValidationMessage();
        SetActivePage(page);
        if (!result.IsReported()) {
            SetValidationMessage(message);
            ShowValidationError();
        }
        page->FocusItemControl(result);
        return false;
    }
    DDataField* failing = nullptr;
    // FitsProjectMemory is reached only when everything before it has passed, and its answer is
    // then the answer of the whole check.
    if (CheckEditedObject(failing))
        return FitsProjectMemory();
    // The field's page may get its controls only when it is shown: the item is found again
    // then.
    if (failing && items().FindByField(failing, record))
        reportFailure(dynamic_cast<CPropertyPageGeneral*>(record.GetDialog()), [&] {
            return items().FindByField(failing, record) ? record.GetControl() : nullptr;
        });
    else
        reportFailure(nullptr, {});
    return false;
}

bool CPropertySheetGeneral::OnApplyButton()
{
    CPropertyPageGeneral* page = GetActivePage();
    // The order matters: the controls are read first, then the page stores its items into the
    // copy, and only then is the copy checked. Unlike OK, Apply does nothing without an active
    // page.
    if (!page || !page->OnApply() || !page->OnKillActive() || !ValidateAll())
        return false;
    clearPageModifiedStates();
    commitPages(false);
    return ApplyNow();
}

bool CPropertySheetGeneral::ApplyNow()
{
    // On failure the sheet keeps its modified mark and the sizes are not moved on.
    if (!StoreObject(false))
        return false;
    SetSheetModifiedMark(*this, false);
    DBase* copy = GetEditedObject();
    if (!copy)
        return true;
    m_appliedSize = editedObjectSize();
    // Only the growth since the last count is added, and the count moves with it.
    DBase* container = copy->GetParent();
    // With 100 counted and a size of 130 now, 30 is added and 130 becomes the count; a next Apply
    // at 150 adds 20. If the editor has already counted the change, StoreObject has set the count
    // to 130 and 0 is added. An object still marked new is left out, and its growth stays for
    // GetSizeToAdd.
    if (container && !m_newObject) {
        container->AddSize(m_appliedSize - m_countedSize);
        m_countedSize = m_appliedSize;
    }
    return true;
}

void CPropertySheetGeneral::OnOKButton()
{
    // A refusal by the active page, or a failed check below, leaves the sheet open with the copy
    // not yet written.
    if (CPropertyPageGeneral* page = GetActivePage())
        if (!page->OnOK() || !page->OnKillActive())
            return;
    if (!ValidateAll())
        return;
    clearPageModifiedStates();
    commitPages(true);
    StoreObject(true);
    // Measured after the write-back: with 130 counted by an earlier Apply and 145 now, the opener
    // gets 15. QDialog::accept is named in full because this class's accept leads back here.
    m_sizeToAdd = editedObjectSize() - m_countedSize;
    QDialog::accept();
}

void CPropertySheetGeneral::reject()
{
    if (CPropertyPageGeneral* page = GetActivePage()) {
        // Asked before anything is undone, so a refusal leaves the sheet as it was.
        if (!page->OnQueryCancel())
            return;
        page->OnCancel();
    }
    for (CPropertyPageGeneral* shown : m_pages)
        if (shown->HasControls())
            shown->OnSheetCancel();
    CancelObject();
    // What Apply wrote into the project stays; its growth not counted yet is the opener's.
    m_sizeToAdd = m_appliedSize - m_countedSize;
    QDialog::reject();
}

bool CPropertySheetGeneral::StoreObject(bool final)
{
    // Cleared for each run, because ApplyToObject may set it through NoteObjectUnchanged. An
    // unchanged object still counts as success.
    m_objectUnchanged = false;
    ApplyToObject();
    if (m_objectUnchanged)
        return true;
    SetActiveDocModified(true);
    if (FindViewOfKind(kViewIOXReference) || FindViewOfKind(kViewTest))
        RefreshDependentViews();
    // On OK the editor is not told from here; the steps below belong to Apply, where the sheet
    // stays open.
    if (final)
        return true;
    DBase* copy = GetEditedObject();
    if (auto* graphic = dynamic_cast<DGrObject*>(copy); graphic && graphic->GetEditor()) {
        // The editor gets the rectangle from before the change together with the changed object.
        // The saved rectangle moves on only after success, so a failed Apply leaves the old one
        // for the next try.
        if (!NotifyGraphicObjectChanged(*graphic->GetEditor(), m_savedRect, *graphic))
            return false;
        graphic->GetRect(m_savedRect);
        m_newObject = false;
        // The graphic editor has counted its block afresh with the change: nothing is left
        // for the sheet to add.
        m_countedSize = editedObjectSize();
        return true;
    }
    if (auto* text = dynamic_cast<DTxObject*>(copy); text && text->GetEditor()) {
        if (!NotifyTextObjectChanged(*text->GetEditor(), m_savedTextLength, *text))
            return false;
        m_savedTextLength = text->GetWidth();
        // The text editor counts a new object at its present size when it places it.
        if (m_newObject)
            m_countedSize = editedObjectSize();
        m_newObject = false;
        return true;
    }
    return true;
}

bool CPropertySheetGeneral::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sits on the application and sees the events of every window, so only key presses
    // for widgets inside this sheet are taken. The widget test must come before the cast.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this && isVisible())
        return preTranslateKey(static_cast<QKeyEvent&>(*event));
    return QDialog::eventFilter(watched, event);
}

bool CPropertySheetGeneral::preTranslateKey(QKeyEvent& key)
{
    // Enter runs OK whichever control has the focus, and the key goes no further even if a check
    // keeps the sheet open.
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        OnOKButton();
        return true;
    }
    // Qt usually reports Shift+Tab as Key_Backtab; Tab with the Shift modifier is accepted as
    // well.
    const bool backTab = key.key() == Qt::Key_Backtab ||
                         (key.key() == Qt::Key_Tab && (key.modifiers() & Qt::ShiftModifier));
    if (!backTab || QApplication::focusWidget() != GetButton(QDialogButtonBox::Ok))
        return false;
    // From OK backwards into the inner page of a tab control that opens the active page.
    CPropertyPageGeneral* page = GetActivePage();
    // Each step yields null if the one before found nothing, so a page that does not begin with a
    // tab control leaves the key to the normal focus order.
    QWidget* first = page ? TabStopWithin(page, false) : nullptr;
    QTabWidget* tabs = first ? asTabControl(first) : nullptr;
    QWidget* inner = tabs ? tabs->currentWidget() : nullptr;
    QWidget* last = inner ? TabStopWithin(inner, true) : nullptr;
    if (!last)
        return false;
    last->setFocus(Qt::BacktabFocusReason);
    return true;
}

void SetSheetModifiedMark(CPropertySheetGeneral& sheet, bool on)
{
    SetModifiedTitleMark(&sheet, sheet.m_flags, CPropertySheetGeneral::kModified, on);
}

void MarkPageModified(CPropertyPageGeneral& page, bool on)
{
    // A page not yet added to a sheet only records its own state.
    if (CPropertySheetGeneral* sheet = page.GetSheet())
        SetSheetModifiedMark(*sheet, on);
    page.SetModified(on);
}

} // namespace td
