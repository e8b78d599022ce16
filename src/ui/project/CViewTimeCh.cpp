/*
 * Lists the project's time channels and edits one at a time: its text, its signal address and a
 * fixed number of day and time intervals. The selected channel is copied into a working copy, and
 * the bound items and the address entry move values between that copy and the controls. Append,
 * Insert and Update validate the panel, store it into the working copy and pass a copy to the
 * container. Channels have no number of their own, so a list row is the container index, and both
 * must change together. Other views hear of additions, changes and removals through update hints,
 * sent while an object tracking view is open.
 */
#include "ui/project/CViewTimeCh.h"

#include "compiler/blocks/TOTimeChannel.h"
#include "core/ActiveDocumentSeam.h"
#include "core/ProjectAccessors.h"
#include "core/ProjectLimits.h"
#include "core/Validation.h"
#include "objects/lists/CLangTool.h"
#include "objects/lists/DTimeChContainer.h"
#include "objects/lists/OwnTextsScope.h"
#include "platform/CodePage.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "project/DProject.h"
#include "ui/controls/CJQListCtrlUni.h"
#include "ui/controls/CUniCodeEdit.h"
#include "ui/dialogs/CIOButton.h"
#include "ui/dialogs/CIOEdit.h"
#include "ui/dialogs/ComboChoices.h"
#include "ui/dialogs/ControlFilters.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/dialogs/ObjectSheet.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewOpening.h"
#include "ui/shell/ViewRegistry.h"
#include "ui/shell/ViewSelections.h"
#include "ui/shell/WaitCursor.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace td {

namespace {

constexpr uint32_t kTimeChannelTitle = 10067;
constexpr uint32_t kTimeChannelDeleteQuestion = 10068;
constexpr uint32_t kTimeChannelDeleteCaption = 11010;
// Hints sent to the document's other views. A removal is announced before the channel is deleted,
// an addition or change after it is stored.
constexpr int32_t kHintRemovedFromViews = 18;
constexpr int32_t kHintChangedInViews = 19;
constexpr int32_t kHintAddedToViews = 20;
// Two days and two times. DescribeItem, itemOf and Validate all count the parts in this order, so
// they have to change together.
constexpr int32_t kItemsPerInterval = 4;
constexpr int32_t kTimeLength = 4;
const QSize kTimeChannelFormSize(548, 436);
constexpr int kTimeChannelRowHeight = 23;
constexpr int kTimeChannelButtonLeft = 450;

// The bound item of an interval's part: 0 from day, 1 to day, 2 from time, 3 to time.
int itemOf(int interval, int part)
{
    // Item 0 is the channel's text, hence the 1 in front. The from time of the third interval is 1
    // + 2 * 4 + 2 = item 11.
    return 1 + interval * kItemsPerInterval + part;
}

} // namespace

// The base class gets the shared time channel selection itself, the same variable
// AfterInitialUpdate reads to find the channel to show.
CViewTimeCh::CViewTimeCh()
    : CListPanelView(kTemplate, kTimeChannelFormSize, kIdList, DTimeChContainer::kTypeId,
                     GetViewSelections().TimeChannelViewSelection)
{
    buildControls();
}

void CViewTimeCh::buildControls()
{
    QWidget* form = GetForm();
    const auto label = [form](const char* text, int32_t id, const QRect& place) {
        auto* made = new QLabel(tr(text), form);
        // An id of 0 marks a label that gets no dialog id, as for the interval numbers below.
        if (id != 0)
            DialogItem(made, id);
        made->setGeometry(place);
        return made;
    };
    QLabel* textLabel = label("&Interval text:", 173, {8, 10, 90, kTimeChannelRowHeight});
    m_textEdit = DialogItem(new CUniCodeEdit(form), kIdText);
    m_textEdit->setGeometry(100, 10, 340, kTimeChannelRowHeight);
    textLabel->setBuddy(m_textEdit);
    QLabel* signalLabel = label("&Signal:", kIdSignalLabel, {8, 40, 90, kTimeChannelRowHeight});
    m_address = DialogItem(new CIOEdit(form), kIdAddress);
    signalLabel->setBuddy(m_address);
    m_browse = DialogItem(new CIOButton(form), kIdBrowse);
    m_signalName = DialogItem(new QLineEdit(form), kIdSignalName);
    // The address edit, browse button and signal name share one row and are placed together. The
    // name is made read-only because it is shown for the address and not typed.
    IOAddressEntry::PlaceRow(*m_address, *m_browse, *m_signalName, QRect(100, 40, 120, kTimeChannelRowHeight), 440);
    m_signalName->setReadOnly(true);

    auto* box = DialogItem(new QGroupBox(tr("Interval"), form), kIdIntervalBox);
    box->setGeometry(8, 70, 432, 150);
    label("No", 473, {16, 88, 26, kTimeChannelRowHeight});
    label("From Day", 474, {44, 88, 100, kTimeChannelRowHeight});
    label("To Day", 476, {150, 88, 100, kTimeChannelRowHeight});
    label("From Time", 477, {256, 88, 84, kTimeChannelRowHeight});
    label("To Time", 475, {346, 88, 84, kTimeChannelRowHeight});
    for (int i = 0; i < DTimeChannel::kIntervals; ++i) {
        const int y = 112 + i * 26;
        QLabel* number = label("", 0, {16, y, 26, kTimeChannelRowHeight});
        // The ampersand makes the digit a shortcut: with the buddy set below, Alt+2 goes to the
        // from day of the second interval.
        number->setText(QString("&%1").arg(i + 1));
        for (int end = 0; end < 2; ++end) {
            // Days and times are flat arrays with two entries per interval, start at the even
            // index and end at the odd one. The to day of the second interval is 2 * 1 + 1 = 3.
            // The reference makes the new control land in the array.
            QComboBox*& day = m_days[static_cast<size_t>(2 * i + end)];
            day = DialogItem(new QComboBox(form), (end ? kIdToDay : kIdFromDay)[static_cast<size_t>(i)]);
            day->setGeometry(44 + end * 106, y, 100, kTimeChannelRowHeight);
            QLineEdit*& time = m_times[static_cast<size_t>(2 * i + end)];
            time = DialogItem(new QLineEdit(form), (end ? kIdToTime : kIdFromTime)[static_cast<size_t>(i)]);
            time->setGeometry(256 + end * 90, y, 84, kTimeChannelRowHeight);
            time->setMaxLength(kTimeLength);
            // A time is four digits, as the edit shows it: "22:00" typed reads 2200.
            SubclassEditFilter(time, IsDigitOrSpace);
        }
        number->setBuddy(m_days[static_cast<size_t>(2 * i)]);
    }

    m_list->setGeometry(8, 228, 432, 200);
    m_list->setColumnCount(3);
    m_list->setHeaderLabels({FromAnsi(LoadResString(574)), FromAnsi(LoadResString(581)),
                             FromAnsi(LoadResString(580))});
    const int widths[] = {30, 50, 250};
    for (int column = 0; column < 3; ++column)
        m_list->header()->resizeSection(column, widths[column]);

    MakeButtons("&Append", kTimeChannelButtonLeft, 10, 405);
    connect(m_update, &QPushButton::clicked, this, &CViewTimeCh::OnUpdateCommand);
    connect(m_append, &QPushButton::clicked, this, &CViewTimeCh::OnAppend);
    connect(m_insert, &QPushButton::clicked, this, &CViewTimeCh::OnInsert);
    // Update becomes the default button again even when the deletion question was declined.
    connect(m_delete, &QPushButton::clicked, this, [this] {
        DeleteSelected(true);
        m_update->setDefault(true);
    });
}

void CViewTimeCh::Register()
{
    RegisterViewFactory(kViewTimeChannels, [](CKDWinDoc& document) -> QWidget* {
        // The document's project is current while the view is constructed.
        CurrentProjectScope current(document.GetProject());
        return new CViewTimeCh;
    });
}

std::string CViewTimeCh::GetViewTitle() const
{
    return LoadResString(kTimeChannelTitle);
}

DTimeChContainer* CViewTimeCh::channels() const
{
    DProject* project = GetProject();
    // Gives null without a project or when the part is of another type. The commands test for this
    // before they touch the container.
    return project ? dynamic_cast<DTimeChContainer*>(project->GetPart(DProject::Part::TimeChannels)) : nullptr;
}

DContainer* CViewTimeCh::Objects() const
{
    return channels();
}

QTreeView* CViewTimeCh::GetListCtrl() const
{
    return m_list;
}

QWidget* CViewTimeCh::FocusEdit() const
{
    return m_textEdit;
}

void CViewTimeCh::SetupResizeLayout()
{
    UIRubberBandDlgMgr& resize = GetResizeManager();
    for (const int32_t id : {kIdUpdate, kIdAppend, kIdInsert, kIdDelete, kIdExit})
        resize.AddControl(id, 1, 0, 0, 0);
    resize.AddControl(m_list, 0, 1, 0, 1);
    resize.AddControl(m_textEdit, 0, 1, 0, 0);
    resize.AddControl(m_signalName, 0, 1, 0, 0);
    resize.AddControl(kIdIntervalBox, 0, 1, 0, 0);
}

// Maps an item number to its field, buffer and control. Item 0 is the text, the items after it are
// the interval parts in the order of itemOf, and a number beyond them gives false.
bool CViewTimeCh::DescribeItem(int n, FieldBinding& record)
{
    record.Clear();
    record.SetDialog(GetForm());
    if (n == 0) {
        record.BindFieldKind11(m_edited.text);
        if (UnicodeMode())
            record.BindVariable(m_wideText);
        else
            record.BindVariable(m_text);
        record.SetControl(m_textEdit);
        record.SetTextLimit(static_cast<int32_t>(m_edited.text.GetMaxLength()));
        return true;
    }
    if (n < 1 || n > DTimeChannel::kIntervals * kItemsPerInterval)
        return false;
    // The reverse of itemOf. For item 7, (7 - 1) / 4 = 1 and (7 - 1) % 4 = 2, the from time of the
    // second interval, which is control m_times[2] and buffer m_parts[6].
    const size_t interval = static_cast<size_t>((n - 1) / kItemsPerInterval);
    const int part = (n - 1) % kItemsPerInterval;
    DTimeChannel::IntervalField& field = m_edited.intervals[interval];
    if (part == 0 || part == 1) {
        record.BindFieldKind1(part == 0 ? field.startDay : field.endDay);
        record.SetControl(m_days[2 * interval + static_cast<size_t>(part)]);
    } else {
        record.BindFieldKind6(part == 2 ? field.startTime : field.endTime);
        record.SetControl(m_times[2 * interval + static_cast<size_t>(part - 2)]);
        record.SetTextLimit(kTimeLength);
    }
    record.BindVariable(m_parts[static_cast<size_t>(n - 1)]);
    return true;
}

void CViewTimeCh::AfterInitialUpdate()
{
    CurrentProjectScope current(GetProject());
    FillList();
    // The address entry is tied to the working copy's io field, not to a channel. The working copy
    // is therefore overwritten in place for each selection, and this pointer stays valid.
    m_io.Init(FindDialogItem(GetForm(), kIdSignalLabel), m_address, m_browse, nullptr,
              nullptr, m_signalName, &m_edited.io);
    m_list->SelectSingle(0);
    // The choices must be in the combo boxes before ShowSelection, since LoadPanel picks an entry
    // from them and does not add any.
    for (size_t i = 0; i < m_days.size(); ++i) {
        DTimeChannel::IntervalField& field = m_edited.intervals[i / 2];
        FillComboFromChoices(i % 2 == 0 ? static_cast<DDataField&>(field.startDay) : field.endDay, *m_days[i]);
    }
    SetupItemControls();
    // Remembers whether the browse button was usable after its setup, so that LoadPanel does not
    // enable a button that was disabled from the start.
    m_browseEnabled = m_browse->isEnabled();
    SetModified(false);
    ShowSelection();
    m_textEdit->setFocus(Qt::OtherFocusReason);
    m_append->setDefault(true);
    // A channel held in the shared selection is selected last and so wins over the first row. This
    // needs the filled list.
    if (DBase* channel = GetViewSelections().TimeChannelViewSelection)
        SelectObject(channel);
}

void CViewTimeCh::InsertRow(int row, DBase& object)
{
    auto& channel = static_cast<DTimeChannel&>(object);
    // The shown number is the row plus one and is written once. A row put in the middle leaves the
    // numbers below it unchanged, which is why OnInsert refills the whole list.
    m_list->InsertItemW(row, std::to_string(row + 1));
    QTreeWidgetItem* item = m_list->topLevelItem(row);
    std::string address;
    channel.io.GetText(address);
    item->setText(1, FromAnsi(OemToAnsi(address)));
    if (UnicodeMode())
        m_list->SetCellTextW(row, 2, channel.text.GetWideText());
    else
        item->setText(2, FromAnsi(OemToAnsi(channel.text.GetTextValue())));
}

void CViewTimeCh::TakeIntoWorkingCopy(DBase* object)
{
    // The working copy shares the channel's library text: looking at a channel adds none.
    if (auto* channel = dynamic_cast<DTimeChannel*>(object)) {
        CopyObjectSharingTexts(m_edited, *channel, true);
        return;
    }
    // A new channel's text stays out of the text library until a command adds it.
    OwnTextsScope own;
    // With null or an object of another type the panel shows the values of a newly constructed
    // channel.
    const DTimeChannel blank;
    m_edited.CopyFrom(blank);
}

void CViewTimeCh::LoadPanel(bool enabled)
{
    // The working copy must already hold the channel. Its fields go to the buffers, the address
    // entry fills its own controls, and the buffers then go to the edits; the day boxes are set
    // from the fields in the loop.
    LoadItems();
    m_io.UpdateData(false);
    UpdateData(false);
    for (size_t i = 0; i < m_days.size(); ++i) {
        DTimeChannel::IntervalField& field = m_edited.intervals[i / 2];
        SelectFieldTextInCombo(i % 2 == 0 ? static_cast<DDataField&>(field.startDay) : field.endDay, *m_days[i]);
        m_days[i]->setEnabled(enabled);
        m_times[i]->setEnabled(enabled);
    }
    m_textEdit->setEnabled(enabled);
    m_address->setEnabled(enabled);
    // Both conditions are needed: the panel must be enabled and the button must have been usable
    // at the start.
    m_browse->setEnabled(enabled && m_browseEnabled);
}

void CViewTimeCh::SetUnicodeMode(bool on)
{
    if (on)
        m_list->SetColumnUnicode(1);
    m_textEdit->SetUnicodeMode(on);
}

void CViewTimeCh::RefreshFonts()
{
    m_textEdit->RefreshFont();
    m_list->viewport()->update();
}

void CViewTimeCh::StoreToWorkingCopy()
{
    // The address is not one of the bound items, so it needs its own transfer; without it a typed
    // address would not reach the working copy.
    StoreItemsIntoWorkingCopy();
    m_io.UpdateData(true);
}

QWidget* CViewTimeCh::FocusForInvalid(QWidget* control) const
{
    // A time belongs to its interval, which is checked as a whole: the focus goes to the
    // interval's start.
    for (size_t i = 0; i < m_times.size(); ++i) {
        if (control == m_times[i])
            return m_days[i - i % 2];
    }
    return control;
}

// Tests the single items first, then the address, then each interval as a whole, and last the
// stored channel. Each stage that fails returns false at once, and the intervals are tested on the
// buffers before anything is stored.
bool CViewTimeCh::Validate()
{
    if (!AreItemsValidFocusing())
        return false;
    if (!m_io.CheckAddress(true))
        return false;
    // Each interval as a whole: its days must be choices and its times valid together.
    for (int i = 0; i < DTimeChannel::kIntervals; ++i) {
        std::string text;
        // Joins the parts with commas as from day, to day, from time, to time. For the second
        // interval these are items 5 to 8, read from m_parts[4] to m_parts[7].
        for (int part = 0; part < kItemsPerInterval; ++part)
            text += (part ? "," : "") + m_parts[static_cast<size_t>(itemOf(i, part) - 1)];
        if (!m_edited.intervals[static_cast<size_t>(i)].IsValidText(text)) {
            m_days[static_cast<size_t>(2 * i)]->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    // The tests below read the working copy and not the controls, so the panel has to be stored
    // first.
    StoreToWorkingCopy();
    // The terminal's test; an interval it refuses puts the focus on the interval's start.
    if (TOTimeChannel* converter = GetTOTimeChannelForCurrentTerminal()) {
        DDataField* failing = nullptr;
        if (!CheckValidationCode(converter->CheckAll(m_edited, &failing))) {
            for (size_t i = 0; i < m_edited.intervals.size(); ++i) {
                // The converter may report the interval itself instead of one of its parts. No
                // control is bound to a whole interval, so it is found by its address and the
                // focus is set by hand.
                if (failing == &m_edited.intervals[i])
                    m_days[2 * i]->setFocus(Qt::OtherFocusReason);
            }
            FocusFieldControl(failing);
            return false;
        }
    }
    return m_edited.Check(nullptr);
}

void CViewTimeCh::announceAdded(DTimeChannel* channel)
{
    // Null is accepted, so callers can pass on the result of a failed insertion without testing
    // it.
    if (channel && ObjectTrackingViewOpen())
        UpdateAllViewsOfActiveDoc(nullptr, kHintAddedToViews, channel);
}

void CViewTimeCh::OnAppend()
{
    CurrentProjectScope current(GetProject());
    DTimeChContainer* list = channels();
    if (list && ValidateAndStore() && CheckProjectMemoryForObject(GetProject(), m_edited)) {
        DTimeChannel* added = nullptr;
        {
            // The mode is in force just while the container copies the channel, so that the
            // appended channel gets a new text. The list and the views are updated after it has
            // ended.
            AssignModeScope mode(CLangTool::kNewText);
            added = list->AppendCopy(m_edited);
        }
        // If the container refuses the copy, the list, the panel and the modified flag stay as
        // they are.
        if (added) {
            const int row = m_list->CountItems();
            InsertRow(row, *added);
            SelectRow(row);
            SetModified(false);
            ShowSelection();
            FocusEditWithText();
            SetActiveDocModified(true);
            announceAdded(added);
        }
    }
    m_append->setDefault(true);
}

void CViewTimeCh::OnInsert()
{
    CurrentProjectScope current(GetProject());
    const int row = m_list->GetSingleSelection();
    DTimeChContainer* list = channels();
    // Inserting needs exactly one place, so without a single selected row nothing happens.
    // ValidateAndStore comes before the memory check because that check reads the working copy.
    if (row < 0 || !list || !ValidateAndStore() || !CheckProjectMemoryForObject(GetProject(), m_edited))
        return;
    // The new channel takes the selected row's index and the old one moves down by one. The same
    // index is therefore selected again after the refill.
    DTimeChannel* added = list->InsertCopyAt(row, m_edited);
    if (added)
        GiveTypedTextsToEveryLanguage(m_edited, *added);
    FillList();
    SelectRow(row);
    SetModified(false);
    ShowSelection();
    FocusEditWithText();
    SetActiveDocModified(true);
    announceAdded(added);
}

void CViewTimeCh::OnUpdateCommand()
{
    CurrentProjectScope current(GetProject());
    const int row = m_list->GetSingleSelection();
    DTimeChContainer* list = channels();
    // Tested before the panel is validated or stored, so a refused edit changes neither the
    // working copy nor the channel.
    if (RefuseEditOfDeletedLanguage())
        return;
    if (row >= 0 && list && ValidateAndStore()) {
        // The channel keeps its library text: an edit changes the current language only.
        StoreEditedTextsInLibrary();
        DTimeChannel* stored = nullptr;
        {
            AssignModeScope mode(CLangTool::kShareIndex);
            stored = list->SetAt(row, m_edited);
        }
        if (stored) {
            // The row is built again from the channel that SetAt returned. Its index does not
            // change, so the numbers of the other rows stay right.
            m_list->DeleteItem(row);
            InsertRow(row, *stored);
        }
        // Moves on to the next channel, but the last row stays selected. With three rows, updating
        // row 0 selects row 1 and updating row 2 selects row 2 again.
        SelectRow(row + 1 < m_list->CountItems() ? row + 1 : row);
        SetModified(false);
        ShowSelection();
        SetActiveDocModified(true);
        FocusEditWithText();
        if (stored && ObjectTrackingViewOpen())
            UpdateAllViewsOfActiveDoc(nullptr, kHintChangedInViews, stored);
    }
    m_update->setDefault(true);
}

void CViewTimeCh::DeleteSelected(bool ask)
{
    CurrentProjectScope current(GetProject());
    const std::vector<int> rows = SelectedRows();
    DTimeChContainer* list = channels();
    if (rows.empty() || !list)
        return;
    WaitCursor wait;
    if (ask && GetUserPrompt().Ask(LoadResString(kTimeChannelDeleteQuestion), LoadResString(kTimeChannelDeleteCaption),
                                   UserPrompt::Buttons::YesNo, UserPrompt::Icon::Warning,
                                   UserPrompt::Answer::No) != UserPrompt::Answer::Yes)
        return;
    const bool tell = ObjectTrackingViewOpen();
    // Runs from the last selected row to the first, so that a deletion does not shift rows still
    // to come. With rows 1 and 3 selected, deleting 1 first would move the channel at 3 to index
    // 2.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        // Views are told while the channel still exists, because they receive its pointer.
        if (DTimeChannel* channel = list->GetAt(*row); channel && tell)
            UpdateAllViewsOfActiveDoc(nullptr, kHintRemovedFromViews, channel);
        list->DeleteAt(*row);
    }
    FillList();
    SetModified(false);
    // The first deleted index now holds the channel that followed, if there is one. After deleting
    // rows 1 and 2 of five, row 1 is selected, which was row 3.
    if (rows.front() < m_list->CountItems())
        SelectRow(rows.front());
    ShowSelection();
    FocusEditWithText();
    SetActiveDocModified(true);
}

DBase* CViewTimeCh::PasteObject(DBase& pasted, int32_t* at)
{
    auto* channel = dynamic_cast<DTimeChannel*>(&pasted);
    DTimeChContainer* list = channels();
    if (!channel || !list)
        return nullptr;
    // The position moves on with each pasted channel, which keeps their order: starting at 2, the
    // first goes to 2 and the next to 3. Without a position the channel goes to the end.
    DTimeChannel* added = at ? list->InsertCopyAt((*at)++, *channel) : list->AppendCopy(*channel);
    announceAdded(added);
    return added;
}

} // namespace td
