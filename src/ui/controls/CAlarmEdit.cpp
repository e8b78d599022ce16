/*
 * Edits an alarm as one line of text over a working copy whose objects, static texts and fields,
 * hold the real state. Keys, mouse and clipboard act on the alarm; render() then writes its line
 * into the edit and remembers it, and showAlarmState() places the caret or selection. Typed
 * characters take the other way: the edit changes first, and synchronize() rebuilds the static
 * texts from what it shows. Cutting, pasting and inserting fields call synchronize() before they
 * touch the objects, so that they never work on an outdated line. Texts loaded from the library
 * are detached at the start and go back only on request.
 */
#include "ui/controls/CAlarmEdit.h"

#include "core/ProjectAccessors.h"
#include "core/ProjectLimits.h"
#include "objects/lists/CLangTool.h"
#include "objects/lists/DAlarm.h"
#include "objects/lists/LanguageDisplaySeam.h"
#include "objects/lists/OwnTextsScope.h"
#include "objects/text/DTxStaticString.h"
#include "objects/text/TextModes.h"
#include "platform/CodePage.h"
#include "project/DProject.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "ui/controls/OemText.h"
#include "ui/dialogs/FieldBinding.h"
#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ObjectClipboard.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewKind.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>

#include <vector>

namespace td {

namespace {

// The edit control's longest line and the longest piece of pasted text handed over at once.
constexpr int32_t kLongestLine = 80;
constexpr int kPastePiece = 79;

// A converter that reports no usable length (0 or less) leaves the line at 80 columns.
int32_t lineColumns()
{
    const int32_t maxLength = DAlarm::GetAlarmConverterInfo();
    return maxLength > 0 ? maxLength : kLongestLine;
}

// False as well while there is no current terminal or it has no display; pasteText() then replaces
// "#".
bool isGraphicDisplay()
{
    Terminal* terminal = GetCurrentTerminal();
    TDisplay* display = terminal ? terminal->GetDisplay() : nullptr;
    return display && display->GetDisplayKind() == TDisplay::kGraphicDisplay;
}

} // namespace

CAlarmEdit::CAlarmEdit(QWidget* parent) : CUniCodeEdit(parent), m_alarm(std::make_unique<DAlarm>()) {}

// Defaulted here and not in the header, where DAlarm is only declared: the unique_ptr needs the
// complete type to delete it.
CAlarmEdit::~CAlarmEdit() = default;

// The library numbers are noted per following field before the texts are detached, because
// detaching sets each index to 0 and StoreTextsInLibrary() could no longer find them. There is no
// synchronize() here: the edit still shows the line it had before, which must not be read into the
// new alarm.
void CAlarmEdit::LoadAlarm(const DAlarm& alarm)
{
    m_alarm->CopyFrom(alarm);
    DProject* project = GetCurrentProject();
    m_language = project ? project->GetCurrentLanguageIndex() : -1;
    m_libraryNumbers.clear();
    for (const auto& [string, field] : stringsBeforeFields()) {
        DMultiLangString& text = string->GetTextField();
        m_libraryNumbers[field].push_back(text.GetValue().GetLibraryIndex());
        // The wording in the current language, read while the text still refers to it.
        const bool unicode = IsUnicodeTextOn();
        const std::u16string wide = unicode ? text.GetWideText() : OemToWide(text.GetCurrentText());
        const std::string oem = unicode ? WideToOem(wide) : text.GetCurrentText();
        // Opened only after the wording was read, since from here on the text stands on its own
        // and no longer on its library entry.
        OwnTextsScope own;
        text.SetLibraryIndex(0);
        text.SetTextString(oem, false);
        text.SetWideText(wide, false);
    }
    OwnTextsScope own;
    m_alarm->RecomputeLength();
    // Cleared after the texts were replaced, so that loading alone does not count as a change for
    // reportChange().
    m_alarm->SetModified(false);
    m_alarm->SetActive(true);
    m_alarm->ClearSelectionFlags();
    render();
    showAlarmState();
}

// Strings are collected with a null field, and the next field found fills in all that are still
// waiting. For string A, string B, field F, string C the result is (A, F), (B, F), (C, null).
std::vector<std::pair<DTxStaticString*, const DTxObject*>> CAlarmEdit::stringsBeforeFields()
{
    std::vector<std::pair<DTxStaticString*, const DTxObject*>> strings;
    size_t waiting = 0;
    DContainer::Position at;
    for (DBase* object = m_alarm->GetFirst(at); object; object = m_alarm->GetNext(at)) {
        auto* child = static_cast<DTxObject*>(object);
        if (auto* string = dynamic_cast<DTxStaticString*>(child)) {
            strings.emplace_back(string, nullptr);
        } else if (!child->IsStaticText()) {
            for (; waiting < strings.size(); ++waiting)
                strings[waiting].second = child;
        }
    }
    return strings;
}

void CAlarmEdit::StoreTextsInLibrary()
{
    DProject* project = GetCurrentProject();
    if (!project || !project->GetLangTool().IsMultiLanguageActive())
        return;
    // Counts per field how many of its numbers are used up. With the numbers 12 and 15 noted
    // before a field and three strings there now, the strings get 12, 15 and 0, the last becoming
    // a new text. A field inserted since loading has no numbers, so all strings before it get 0.
    std::map<const DTxObject*, size_t> taken;
    for (const auto& [string, field] : stringsBeforeFields()) {
        const std::vector<uint32_t>& numbers = m_libraryNumbers[field];
        const size_t next = taken[field]++;
        string->GetTextField().StoreEditedText(next < numbers.size() ? numbers[next] : 0, m_language);
    }
}

void CAlarmEdit::SelectAll()
{
    m_alarm->SetActive(true);
    // Home without extending drops any old selection; End with extending then selects from the
    // first column on.
    m_alarm->Home(false);
    m_alarm->End(true);
    showAlarmState();
}

// ---- rendering and reading back ----------------------------------------------------------------

void CAlarmEdit::render()
{
    OwnTextsScope own;
    const int32_t columns = lineColumns();
    m_alarm->text.SetText(m_alarm->RenderPlainText(columns));
    // While the main frame shows library indexes, each text shows its library reference; the
    // alarm's text keeps its wording, so that looking changes nothing.
    const std::string line = IsLanguageIndexShown() ? m_alarm->RenderText(columns) : m_alarm->text.Get();
    if (IsUnicodeMode())
        SetText(m_alarm->GetWideText(columns));
    else
        setText(ControlNeedsOemConversion(this) ? FromAnsi(OemToAnsi(line)) : FromOemCodes(line));
    // Read back from the edit and not taken from the line, so that whatever the control itself
    // does to the text is not mistaken for typing by synchronize().
    m_rendered = text();
}

void CAlarmEdit::synchronize()
{
    // Without this exit, each call would rebuild the objects and mark an untouched alarm as
    // modified. It also keeps a line that shows library references from being read back as
    // wording.
    if (text() == m_rendered)
        return;
    OwnTextsScope own;
    // The static texts are made again from the edit's text; the fields stay and take the
    // columns of the "#" marks in order.
    std::vector<DTxObject*> fields;
    DContainer::Position at;
    for (DBase* object = m_alarm->GetFirst(at); object;) {
        DContainer::Position here = at;
        // The next object is fetched before the current one may be removed, as the removal would
        // invalidate the step.
        DBase* next = m_alarm->GetNext(at);
        auto* child = static_cast<DTxObject*>(object);
        if (child->IsStaticText()) {
            m_alarm->RemoveAt(here);
        } else {
            fields.push_back(child);
        }
        object = next;
    }
    std::u16string wide;
    std::string oem;
    if (IsUnicodeMode()) {
        GetText(wide);
    } else {
        oem = CZEVEditOem::GetText();
        // One unit per byte, so that an index in wide is the same index in oem. Here wide serves
        // only to find the marks; the pieces are cut from oem.
        wide.assign(oem.begin(), oem.end());
    }
    size_t from = 0;
    for (DTxObject* field : fields) {
        const size_t mark = wide.find(u'#', from);
        // The fields pair with the marks from left to right. Once a search fails, "from" stays
        // where it is, so all later fields fail too and are removed.
        if (mark == std::u16string::npos) {
            DContainer::Position position = m_alarm->Find(field);
            m_alarm->RemoveAt(position);
            continue;
        }
        field->SetColumn(static_cast<int32_t>(mark));
        from = mark + 1;
    }
    // Cuts the line into the stretches between fields. "Temp #--- C" puts the field at column 5
    // and gives "Temp " at column 0 and " C" at column 9: the "-" signs right after a mark are the
    // field's width and not text. Two fields side by side leave an empty stretch, for which no
    // string is made.
    for (size_t start = 0; start < wide.size();) {
        const size_t mark = wide.find(u'#', start);
        const size_t end = mark == std::u16string::npos ? wide.size() : mark;
        if (end > start) {
            auto string = std::make_unique<DTxStaticString>();
            string->SetColumn(static_cast<int32_t>(start));
            if (IsUnicodeMode())
                string->SetText(std::u16string_view(wide).substr(start, end - start));
            else
                string->SetText(std::string_view(oem).substr(start, end - start));
            // The alarm owns the string only when it accepts it; otherwise the unique_ptr deletes
            // it.
            if (m_alarm->InsertChildByColumn(string.get()))
                string.release();
        }
        if (mark == std::u16string::npos)
            break;
        start = wide.find_first_not_of(u'-', mark + 1);
        if (start == std::u16string::npos)
            break;
    }
    m_alarm->RecomputeLength();
    m_alarm->SetModified(true);
}

// Goes last in an operation, after render(), because setting the edit's text moves its caret.
void CAlarmEdit::showAlarmState()
{
    if (m_alarm->HasSelection()) {
        int32_t first = 0;
        int32_t last = 0;
        m_alarm->GetSelection(first, last);
        m_alarm->NormalizeSelection(first, last);
        SetSel(first, last);
    } else {
        setCursorPosition(m_alarm->GetCursor());
    }
    updatePalette();
}

void CAlarmEdit::updatePalette()
{
    CMainFrame* frame = GetMainFrame();
    const CKDMdiChildWnd* child = GetActiveChildFrame();
    if (frame)
        frame->ShowTextBlockPalette(child && child->GetViewKind() == kViewAlarms);
}

// The modified flag is cleared only by LoadAlarm() here, so after a first change the signal comes
// again with later operations, even a mere caret move. Receivers must accept repeats.
void CAlarmEdit::reportChange()
{
    if (m_alarm->IsModified())
        emit Modified();
}

// ---- keys ----------------------------------------------------------------------------------------

void CAlarmEdit::typed(QKeyEvent* event)
{
    OwnTextsScope own;
    if (m_alarm->HasSelection())
        m_alarm->DeleteSelection();
    // The selection goes from the alarm and from the edit alike, so that both stand at the same
    // text before the edit handles the key.
    DeleteSelection();
    CUniCodeEdit::keyPressEvent(event);
    const bool backspace = event->key() == Qt::Key_Backspace;
    // A character over a field's fill, or past the end of a full line, is not taken: the
    // next rendering shows the line as it was.
    const bool taken = m_alarm->MoveCursorBy(backspace ? -1 : 1);
    // With 80 columns, an 81st character makes the size 81: the objects stay as they are and
    // render() puts the old line back.
    if (taken && static_cast<int32_t>(text().size()) <= lineColumns())
        synchronize();
    render();
    showAlarmState();
    reportChange();
}

void CAlarmEdit::keyPressEvent(QKeyEvent* event)
{
    const bool control = event->modifiers() & Qt::ControlModifier;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    // With Ctrl held, the key goes to the base edit instead and the result is false, which skips
    // the rendering at the end. Home and End do not pass through here and act on the alarm with
    // Ctrl as well.
    const auto plain = [&](auto operation) {
        if (control) {
            CUniCodeEdit::keyPressEvent(event);
            return false;
        }
        operation();
        return true;
    };
    bool handled = true;
    switch (event->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control: return;
    case Qt::Key_End: m_alarm->End(shift); break;
    case Qt::Key_Home: m_alarm->Home(shift); break;
    case Qt::Key_Left: handled = plain([&] { m_alarm->CursorLeft(shift); }); break;
    case Qt::Key_Right: handled = plain([&] { m_alarm->CursorRight(shift); }); break;
    case Qt::Key_Insert: handled = plain([&] { m_alarm->ToggleOverwrite(); }); break;
    case Qt::Key_Delete:
        handled = plain([&] {
            synchronize();
            OwnTextsScope own;
            m_alarm->Delete();
        });
        break;
    case Qt::Key_F4:
        handled = plain([&] {
            synchronize();
            int32_t first = 0;
            int32_t last = 0;
            m_alarm->GetSelection(first, last);
            // The object at the caret comes first; if there is none to edit, the one at the start
            // of the selection is tried.
            if (!m_alarm->EditChildAt(m_alarm->GetCursor()))
                m_alarm->EditChildAt(first);
        });
        break;
    case Qt::Key_Backspace: typed(event); return;
    default:
        if (!control && !event->text().isEmpty() && event->text().at(0).isPrint()) {
            typed(event);
            return;
        }
        CUniCodeEdit::keyPressEvent(event);
        return;
    }
    if (!handled)
        return;
    render();
    showAlarmState();
    reportChange();
}

void CAlarmEdit::keyReleaseEvent(QKeyEvent* event)
{
    CUniCodeEdit::keyReleaseEvent(event);
    // The base edit may have changed its own selection with the key, so the alarm's is put back.
    if (m_alarm->HasSelection())
        showAlarmState();
}

void CAlarmEdit::focusInEvent(QFocusEvent* event)
{
    m_alarm->SetActive(true);
    CUniCodeEdit::focusInEvent(event);
}

void CAlarmEdit::focusOutEvent(QFocusEvent* event)
{
    m_alarm->SetActive(false);
    CUniCodeEdit::focusOutEvent(event);
}

// ---- mouse -----------------------------------------------------------------------------------------

void CAlarmEdit::mousePressEvent(QMouseEvent* event)
{
    // The base edit goes first: it moves the caret to the click, and GetSel() then reads the
    // column for the alarm.
    CUniCodeEdit::mousePressEvent(event);
    m_alarm->SetActive(true);
    int32_t start = 0;
    int32_t end = 0;
    GetSel(start, end);
    m_alarm->MouseDown(start, event->buttons() & Qt::LeftButton);
}

void CAlarmEdit::mouseMoveEvent(QMouseEvent* event)
{
    CUniCodeEdit::mouseMoveEvent(event);
    m_alarm->SetActive(true);
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // The alarm extends its selection to the caret's column, and showAlarmState() replaces the
    // edit's own dragged selection by the alarm's.
    m_alarm->MouseMove(cursorPosition(), true);
    showAlarmState();
}

void CAlarmEdit::mouseReleaseEvent(QMouseEvent* event)
{
    CUniCodeEdit::mouseReleaseEvent(event);
    m_alarm->SetActive(true);
    m_alarm->MouseUp(cursorPosition());
    showAlarmState();
}

// The base handler is not called, so its word selection cannot replace the alarm's; the column
// therefore has to be worked out from the mouse position.
void CAlarmEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_alarm->SetActive(true);
    if (m_alarm->DoubleClick(cursorPositionAt(event->position().toPoint()))) {
        synchronize();
        render();
        reportChange();
    }
    showAlarmState();
}

// ---- clipboard -------------------------------------------------------------------------------------

void CAlarmEdit::Copy()
{
    OwnTextsScope own;
    int32_t first = 0;
    int32_t last = 0;
    m_alarm->GetSelection(first, last);
    m_alarm->NormalizeSelection(first, last);
    if (!m_alarm->HasSelection() || !m_alarm->Copy())
        return;
    // The normalized bounds make the length last - first: columns 3 to 8 give five characters. The
    // text has to be set before the objects, as setText() replaces the clipboard's whole content.
    QApplication::clipboard()->setText(text().mid(first, last - first));
    // The objects beside the text: fields paste as fields, as often as pasted and into
    // any alarm of any open project.
    CopyObjectsToClipboard(*m_alarm->GetClipboard(), false);
}

void CAlarmEdit::Cut()
{
    OwnTextsScope own;
    synchronize();
    Copy();
    // Unlike Clear(), which calls Delete() in any case, nothing is removed without a selection,
    // since nothing was copied then.
    if (m_alarm->HasSelection() && m_alarm->Delete()) {
        render();
        reportChange();
    }
    showAlarmState();
}

void CAlarmEdit::Clear()
{
    OwnTextsScope own;
    synchronize();
    if (m_alarm->Delete()) {
        render();
        reportChange();
    }
    showAlarmState();
}

void CAlarmEdit::Paste()
{
    OwnTextsScope own;
    synchronize();
    // Objects win over text: when the clipboard holds an alarm, its plain text is not tried, even
    // if the objects cannot be pasted.
    if (ClipboardHasObjectsOfType(DAlarm::kTypeId)) {
        std::unique_ptr<DBase> read = PasteObjectsFromClipboard(DAlarm::kTypeId);
        if (auto* part = dynamic_cast<DAlarm*>(read.get())) {
            // Ownership moves by way of the raw pointer to the alarm's clipboard; if the cast
            // fails, "read" still deletes the object. Children this alarm cannot contain are
            // dropped before pasting.
            read.release();
            part->RemoveChildrenIf([this](const DBase& child) { return !m_alarm->CanContain(child.GetTypeId()); });
            m_alarm->SetClipboard(std::unique_ptr<DAlarm>(part));
            if (m_alarm->PasteClipboard())
                render();
        }
    } else if (const QString clipboard = QApplication::clipboard()->text(); !clipboard.isEmpty()) {
        pasteText(clipboard);
    }
    showAlarmState();
    reportChange();
}

void CAlarmEdit::pasteText(const QString& pasted)
{
    if (m_alarm->HasSelection())
        m_alarm->DeleteSelection();
    QString text = pasted;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Four bytes for every character that is not a blank.
    const auto bytes = static_cast<int32_t>(4 * (text.size() - text.count(QChar(' '))));
    if (!CheckProjectMemory(GetCurrentProject(), bytes))
        return;
    std::string oem = ControlNeedsOemConversion(this) ? AnsiToOem(ToAnsi(text)) : ToOemCodes(text);
    const bool hashAllowed = isGraphicDisplay();
    // Characters are replaced and not dropped, so the length of the pasted text stays the same.
    for (char& c : oem)
        if (!DAlarm::IsAllowedChar(c) || (c == '#' && !hashAllowed))
            c = '?';
    // 200 bytes go in as pieces of 79, 79 and 42. The first piece refused ends the loop; those
    // before it stay in the line.
    for (size_t start = 0; start < oem.size(); start += kPastePiece)
        if (!m_alarm->InsertString(std::string_view(oem).substr(start, kPastePiece)))
            break;
    render();
}

void CAlarmEdit::prepareFieldInsertion()
{
    synchronize();
    // The scope ends with this method, so the insertion that the caller starts next runs outside
    // it.
    OwnTextsScope own;
    if (m_alarm->HasSelection())
        m_alarm->DeleteSelection();
    m_alarm->SplitAtCursor();
}

void CAlarmEdit::InsertNumeric()
{
    prepareFieldInsertion();
    if (m_alarm->InsertAnaNumeric())
        render();
    showAlarmState();
    reportChange();
}

void CAlarmEdit::InsertDigitalText()
{
    prepareFieldInsertion();
    if (m_alarm->InsertDigText())
        render();
    showAlarmState();
    reportChange();
}

} // namespace td
