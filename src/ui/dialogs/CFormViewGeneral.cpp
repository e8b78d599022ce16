#include "ui/dialogs/CFormViewGeneral.h"

#include "core/ActiveDocumentSeam.h"
#include "core/ProjectAccessors.h"
#include "objects/lists/CLangTool.h"
#include "objects/lists/LanguageDisplaySeam.h"
#include "platform/Numbers.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "project/DProject.h"
#include "ui/dialogs/CKDPreviewView.h"
#include "ui/dialogs/EditTracking.h"
#include "ui/dialogs/ViewPrinting.h"
#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/FramePlacement.h"
#include "ui/shell/ShellAccessors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextEdit>
#include <QTreeView>

#include <algorithm>
#include <cctype>

namespace td {

namespace {

constexpr uint32_t kUndefinedTitle = 17504;
constexpr uint32_t kDiscardQuestion = 14000;
constexpr uint32_t kDiscardCaption = 10103;
constexpr uint32_t kEditOfDeletedLanguage = 29129;

// The check state of the button that last got the focus in any form view.
int16_t g_formViewCheckState = 0;

// The numbers of a text, each after any blanks and commas; reading stops at the end of
// the text or at anything else.
std::vector<int> readNumbers(const std::string& text)
{
    std::vector<int> numbers;
    size_t i = 0;
    while (true) {
        while (i < text.size() && (text[i] == ' ' || text[i] == ','))
            ++i;
        const size_t start = i;
        if (i < text.size() && text[i] == '-')
            ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
            ++i;
        if (i == start || (i == start + 1 && text[start] == '-'))
            return numbers;
        numbers.push_back(ParseLong32(std::string_view(text).substr(start, i - start)));
    }
}

// The settings entry of a window title. The settings file cannot hold a name with '=' or
// a line break, nor one that begins like a section or a comment: such characters read as
// '_' (titles that then agree share an entry).
std::string positionKey(const QString& title)
{
    std::string key = title.toStdString();
    for (size_t i = 0; i < key.size(); ++i) {
        const char c = key[i];
        if (c == '=' || c == '\n' || c == '\r' || (i == 0 && (c == '[' || c == ';')))
            key[i] = '_';
    }
    return key;
}

// The letter of an Alt key press (Shift may be held); a null character for any other key.
QChar altLetterOf(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (!(modifiers & Qt::AltModifier) || (modifiers & ~(Qt::AltModifier | Qt::ShiftModifier)))
        return {};
    const int code = key.key();
    if ((code >= Qt::Key_A && code <= Qt::Key_Z) || (code >= Qt::Key_0 && code <= Qt::Key_9))
        return QChar(code);
    return {};
}

// The letter after the single "&" of a text ("&&" shows one "&"), upper case.
QChar mnemonicLetterOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] != '&')
            return text[i + 1].toUpper();
        ++i;
    }
    return {};
}

bool takesMnemonic(const QWidget* widget)
{
    return widget && widget->isVisible() && widget->isEnabled();
}

// What a form's widget stands for under the letter: the button to press, or the control a
// label names, which only takes the focus.
struct MnemonicTarget {
    QWidget* control = nullptr;
    QAbstractButton* pressed = nullptr;
};

MnemonicTarget mnemonicTargetOf(QWidget* widget, QChar letter)
{
    if (auto* button = qobject_cast<QAbstractButton*>(widget);
        takesMnemonic(button) && mnemonicLetterOf(button->text()) == letter)
        return {button, button};
    if (auto* label = qobject_cast<QLabel*>(widget);
        takesMnemonic(label) && takesMnemonic(label->buddy()) && mnemonicLetterOf(label->text()) == letter)
        return {label->buddy(), nullptr};
    return {};
}

// The first control with the letter, walking the form's widgets in tab order from the one
// after the focused control round to it.
MnemonicTarget findMnemonicTarget(QWidget& form, QChar letter)
{
    if (letter.isNull())
        return {};
    QWidget* focused = QApplication::focusWidget();
    QWidget* start = focused && form.isAncestorOf(focused) ? focused : &form;
    for (QWidget* next = start->nextInFocusChain(); next && next != start; next = next->nextInFocusChain()) {
        if (!form.isAncestorOf(next))
            continue;
        if (const MnemonicTarget target = mnemonicTargetOf(next, letter); target.control)
            return target;
    }
    return start != &form ? mnemonicTargetOf(start, letter) : MnemonicTarget();
}

// True when the key is Alt and a letter or digit that a shown, enabled control of form
// holds as its mnemonic.
bool isFormMnemonic(QWidget& form, const QKeyEvent& key)
{
    return findMnemonicTarget(form, altLetterOf(key)).control != nullptr;
}

// Acts on the control the key names: a push button is pressed, a check box or radio button
// is clicked, a label gives the focus to its control. The search starts after the focused
// control, so that a letter two controls share reaches them in turn. False when the form
// has no such control.
bool activateFormMnemonic(QWidget& form, const QKeyEvent& key)
{
    const MnemonicTarget target = findMnemonicTarget(form, altLetterOf(key));
    if (!target.control)
        return false;
    if (target.control->focusPolicy() != Qt::NoFocus)
        target.control->setFocus(Qt::ShortcutFocusReason);
    if (target.pressed)
        target.pressed->click();
    return true;
}

} // namespace

CFormViewGeneral::CFormViewGeneral(uint32_t templateId, const QSize& formSize)
    : m_form(new QWidget), m_resize(m_form, QRect(QPoint(0, 0), formSize)), m_project(GetCurrentProject()),
      m_tracking(new EditTracking(m_form, g_formViewCheckState, [this] {
          if (m_flags & kTrackEdits)
              SetModified(true);
      }))
{
    setProperty("helpId", templateId);
    setFrameShape(QFrame::NoFrame);
    // The form fills a larger window and keeps its size in a smaller one, which scrolls.
    m_form->resize(formSize);
    m_form->setMinimumSize(formSize);
    m_form->installEventFilter(this);
    qApp->installEventFilter(this);
    setWidget(m_form);
    setWidgetResizable(true);
}

CFormViewGeneral::~CFormViewGeneral() = default;

QSize CFormViewGeneral::sizeHint() const
{
    return m_resize.GetInitialRect().size() + QSize(2 * frameWidth(), 2 * frameWidth());
}

QWidget* CFormViewGeneral::GetLastFocus() const
{
    return m_tracking->GetLastFocus();
}

QWidget* CFormViewGeneral::GetPreviousFocus() const
{
    return m_tracking->GetPreviousFocus();
}

DialogItems CFormViewGeneral::items()
{
    return DialogItems([this](int n, FieldBinding& record) { return DescribeItem(n, record); });
}

bool CFormViewGeneral::DescribeItem(int, FieldBinding&)
{
    return false;
}

bool CFormViewGeneral::FindItemByControl(const QWidget* control, FieldBinding& record)
{
    return items().FindByControl(control, record);
}

bool CFormViewGeneral::FindItemByVariable(const void* variable, FieldBinding& record)
{
    return items().FindByVariable(variable, record);
}

bool CFormViewGeneral::FindItemByField(const DDataField* field, FieldBinding& record)
{
    return items().FindByField(field, record);
}

bool CFormViewGeneral::AreItemsValid(FieldBinding& record)
{
    return items().AreItemsValid(record);
}

void CFormViewGeneral::SetupItemControls()
{
    items().SetupItemControls();
}

void CFormViewGeneral::StoreItems()
{
    items().StoreItems();
}

void CFormViewGeneral::LoadItems()
{
    items().LoadItems();
}

bool CFormViewGeneral::UpdateData(bool save)
{
    return items().ExchangeControls(save) && DoDataExchange(save);
}

CKDMdiChildWnd* CFormViewGeneral::GetFrame() const
{
    for (QWidget* parent = parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto* frame = qobject_cast<CKDMdiChildWnd*>(parent))
            return frame;
    }
    return nullptr;
}

CKDWinDoc* CFormViewGeneral::GetViewDocument() const
{
    CKDMdiChildWnd* frame = GetFrame();
    return frame ? frame->GetDocument() : nullptr;
}

std::string CFormViewGeneral::GetViewTitle() const
{
    return LoadResString(kUndefinedTitle);
}

void CFormViewGeneral::OnInitialUpdate()
{
    BeforeInitialUpdate();
    CKDMdiChildWnd* frame = GetFrame();
    const uint32_t helpId = property("helpId").toUInt();
    if (frame && helpId != 0)
        frame->SetFrameHelpId(helpId);
    SetModified(false);
    AfterInitialUpdate();
    connectCommandButtons();
    m_tracking->TrackControls();
    SetupResizeLayout();
    SetModified(false);
    if (!frame)
        return;
    frame->OnUpdateFrameTitle();
    m_key = positionKey(frame->windowTitle());
    frame->installEventFilter(this);
    restorePlacement(*frame);
    restoreColumnWidths();
}

void CFormViewGeneral::connectCommandButtons()
{
    if (auto* ok = qobject_cast<QAbstractButton*>(FindDialogItem(m_form, kIdOk)))
        connect(ok, &QAbstractButton::clicked, this, [this] { OnOKCommand(); });
    if (auto* cancel = qobject_cast<QAbstractButton*>(FindDialogItem(m_form, kIdCancel)))
        connect(cancel, &QAbstractButton::clicked, this, [this] { OnCancelCommand(); });
}

void CFormViewGeneral::restorePlacement(CKDMdiChildWnd& frame)
{
    const std::string entry = SettingsStore::Instance().GetProfileString(kPositionSection, m_key);
    if (entry.empty() && frame.isMaximized())
        return;
    if (entry.empty()) {
        // The frame keeps its place and takes the size that shows the whole form; the view
        // has no border, so without scroll bars the form fills it.
        if (QLayout* layout = frame.layout())
            layout->activate();
        frame.resize(frame.size() + (m_resize.GetInitialRect().size() - size()));
        keepInsideWorkArea(frame);
        m_normalGeometry = frame.geometry();
        return;
    }
    ApplyFramePlacement(frame, entry, m_normalGeometry, CKDMdiChildWnd::GetUsableMinimum());
    // A place kept from a larger work area would leave the window partly outside this one.
    if (!frame.isMaximized() && !frame.isMinimized()) {
        keepInsideWorkArea(frame);
        m_normalGeometry = frame.geometry();
    }
}

void CFormViewGeneral::keepInsideWorkArea(CKDMdiChildWnd& frame)
{
    // A form taller or wider than the work area scrolls rather than hiding its buttons
    // below the area's edge.
    const QMdiArea* area = frame.mdiArea();
    if (!area || !area->isVisible())
        return;
    const QSize room = area->viewport()->size();
    QRect placed(frame.pos(), frame.size().boundedTo(room));
    placed.moveLeft(std::clamp(placed.left(), 0, room.width() - placed.width()));
    placed.moveTop(std::clamp(placed.top(), 0, room.height() - placed.height()));
    frame.setGeometry(placed);
}

void CFormViewGeneral::restoreColumnWidths()
{
    QTreeView* list = GetListCtrl();
    if (!list)
        return;
    const std::string entry = SettingsStore::Instance().GetProfileString(kPositionSection, m_key + "_ListCtrl");
    const std::vector<int> widths = readNumbers(entry);
    QHeaderView* header = list->header();
    for (int column = 0; column < header->count() && column < static_cast<int>(widths.size()); ++column)
        header->resizeSection(
            column, std::clamp(widths[column], header->minimumSectionSize(), header->maximumSectionSize()));
}

void CFormViewGeneral::OnDestroy()
{
    if (m_destroyed)
        return;
    m_destroyed = true;
    if (CKDMdiChildWnd* frame = GetFrame())
        m_key = positionKey(frame->windowTitle());
    savePlacement();
}

void CFormViewGeneral::savePlacement()
{
    CKDMdiChildWnd* frame = GetFrame();
    if (!frame || m_key.empty())
        return;
    SettingsStore& settings = SettingsStore::Instance();
    const QRect normal = m_normalGeometry.isValid() ? m_normalGeometry : frame->geometry();
    settings.WriteProfileString(kPositionSection, m_key, FormatFramePlacement(*frame, normal));
    if (QTreeView* list = GetListCtrl()) {
        std::string widths;
        QHeaderView* header = list->header();
        for (int column = 0; column < header->count(); ++column)
            widths += (column ? "," : "") + std::to_string(header->sectionSize(column));
        settings.WriteProfileString(kPositionSection, m_key + "_ListCtrl", widths);
    }
}

bool CFormViewGeneral::eventFilter(QObject* watched, QEvent* event)
{
    // Alt and a letter in the form reach its control before the focused control or a menu
    // title sees them: claimed when offered as a shortcut, acted on as the key press that
    // follows.
    const bool shortcut = event->type() == QEvent::ShortcutOverride;
    if ((shortcut || event->type() == QEvent::KeyPress) && watched->isWidgetType() &&
        m_form->isAncestorOf(static_cast<QWidget*>(watched))) {
        auto& key = static_cast<QKeyEvent&>(*event);
        if (shortcut ? isFormMnemonic(*m_form, key) : activateFormMnemonic(*m_form, key)) {
            event->accept();
            return true;
        }
    }
    if (watched == m_form && event->type() == QEvent::Resize) {
        const QSize size = static_cast<QResizeEvent*>(event)->size();
        m_resize.OnSize(size.width(), size.height());
    } else if (watched == GetFrame() && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        auto* frame = static_cast<QWidget*>(watched);
        if (!(frame->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
            m_normalGeometry = frame->geometry();
    }
    return QScrollArea::eventFilter(watched, event);
}

void CFormViewGeneral::resizeEvent(QResizeEvent* event)
{
    // A scrolled form goes back to its top left corner before it is laid out anew.
    if (horizontalScrollBar()->value() != 0 || verticalScrollBar()->value() != 0) {
        horizontalScrollBar()->setValue(0);
        verticalScrollBar()->setValue(0);
    }
    QScrollArea::resizeEvent(event);
}

void CFormViewGeneral::SetModified(bool on)
{
    if (on == IsModified())
        return;
    if (on)
        m_flags |= kModified;
    else
        m_flags &= ~kModified;
    if (CKDMdiChildWnd* frame = GetFrame())
        frame->OnUpdateFrameTitle();
}

void CFormViewGeneral::closeFrame()
{
    if (CKDMdiChildWnd* frame = GetFrame())
        QMetaObject::invokeMethod(frame, &QWidget::close, Qt::QueuedConnection);
}

void CFormViewGeneral::OnOKCommand()
{
    if (CKDPreviewView::IsShowing())
        return;
    if (ValidateAndStore())
        closeFrame();
}

void CFormViewGeneral::OnCancelCommand()
{
    if (CKDPreviewView::IsShowing())
        return;
    closeFrame();
}

void CFormViewGeneral::CloseIfDiscarded()
{
    if (QueryDiscard())
        closeFrame();
}

bool CFormViewGeneral::ValidateAndStore()
{
    if (!UpdateData(true))
        return false;
    if (Validate()) {
        StoreToProject();
        SetModified(false);
        SetActiveDocModified(true);
        return true;
    }
    QWidget* focus = QApplication::focusWidget();
    ShowValidationError();
    FocusWithSelection(focus);
    return false;
}

bool CFormViewGeneral::QueryDiscard()
{
    if (!IsModified())
        return true;
    // The edits the user kept at a language change stay through the rest of its hints
    // without a second question.
    const uint32_t change = LanguageChangeBeingTold();
    if (change != 0 && change == m_editsKeptAtChange)
        return false;
    // The control that had the focus before the one that gave the command.
    const QPointer<QWidget> focus = GetPreviousFocus();
    const auto answer = GetUserPrompt().Ask(LoadResString(kDiscardQuestion), LoadResString(kDiscardCaption),
                                            UserPrompt::Buttons::YesNo, UserPrompt::Icon::Warning,
                                            UserPrompt::Answer::Yes);
    if (answer == UserPrompt::Answer::No) {
        m_editsKeptAtChange = change;
        if (focus)
            focus->setFocus();
        return false;
    }
    SetModified(false);
    return true;
}

bool CFormViewGeneral::DropEditOfDeletedLanguage(int32_t language)
{
    if (!m_project || m_project->GetLangTool().CanStoreEditedTexts(language))
        return false;
    GetUserPrompt().ShowMessage(LoadResString(kEditOfDeletedLanguage), {}, UserPrompt::Icon::Warning);
    SetModified(false);
    return true;
}

bool CFormViewGeneral::CanEditCommand() const
{
    QWidget* focus = QApplication::focusWidget();
    return focus && m_form->isAncestorOf(focus) &&
           (qobject_cast<QLineEdit*>(focus) || qobject_cast<QTextEdit*>(focus) ||
            qobject_cast<QPlainTextEdit*>(focus));
}

namespace {

template <typename Action>
void onFocusedEdit(Action action)
{
    QWidget* focus = QApplication::focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(focus))
        action(*line);
    else if (auto* text = qobject_cast<QTextEdit*>(focus))
        action(*text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(focus))
        action(*plain);
}

} // namespace

void CFormViewGeneral::OnEditCut()
{
    if (CanEditCommand())
        onFocusedEdit([](auto& edit) { edit.cut(); });
}

void CFormViewGeneral::OnEditCopy()
{
    if (CanEditCommand())
        onFocusedEdit([](auto& edit) { edit.copy(); });
}

void CFormViewGeneral::OnEditPaste()
{
    if (CanEditCommand())
        onFocusedEdit([](auto& edit) { edit.paste(); });
}

bool CFormViewGeneral::HandlesCommand(uint32_t id, bool& enabled) const
{
    switch (id) {
    case kEditCut:
    case kEditCopy:
    case kEditPaste: enabled = CanEditCommand(); return true;
    case kFilePrint:
    case kFilePrintDirect:
    case kFilePrintPreview: enabled = true; return true;
    default: return false;
    }
}

void CFormViewGeneral::OnCommand(uint32_t id)
{
    switch (id) {
    case kEditCut: OnEditCut(); break;
    case kEditCopy: OnEditCopy(); break;
    case kEditPaste: OnEditPaste(); break;
    case kFilePrint: OnFilePrint(); break;
    case kFilePrintDirect: OnFilePrintDirect(); break;
    case kFilePrintPreview: OnFilePrintPreview(); break;
    default: break;
    }
}

void CFormViewGeneral::OnFilePrint()
{
    PrintProjectWithDialog(*this, m_project, GetFrame());
}

void CFormViewGeneral::OnFilePrintDirect()
{
    PrintProjectDirect(*this, m_project, GetFrame());
}

void CFormViewGeneral::OnFilePrintPreview()
{
    PreviewProjectPrint(*this, m_project, GetFrame());
}

bool CFormViewGeneral::PrintTo(QPrinter& printer)
{
    return PrintProjectTo(*this, m_project, GetFrame(), printer);
}

} // namespace td
