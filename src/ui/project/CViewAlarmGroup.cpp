#include "ui/project/CViewAlarmGroup.h"

#include "compiler/blocks/TOAlarmGroup.h"
#include "core/ActiveDocumentSeam.h"
#include "core/CharFilters.h"
#include "core/ProjectAccessors.h"
#include "core/ProjectLimits.h"
#include "objects/lists/CLangTool.h"
#include "objects/lists/DAlarmGroupContainer.h"
#include "objects/lists/OwnTextsScope.h"
#include "platform/CodePage.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "project/DProject.h"
#include "terminal/Terminal.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/controls/CJQListCtrlUni.h"
#include "ui/controls/CUniCodeEdit.h"
#include "ui/dialogs/CIOButton.h"
#include "ui/dialogs/CIOEdit.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/dialogs/ObjectSheet.h"
#include "ui/project/CDiaLrmGrpDeletion.h"
#include "ui/project/ViewHints.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/ClipboardLibraryTexts.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewOpening.h"
#include "ui/shell/ViewRegistry.h"
#include "ui/shell/ViewSelections.h"
#include "ui/shell/WaitCursor.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace td {

namespace {

constexpr uint32_t kAlarmGroupTitle = 10102;
constexpr uint32_t kNameTaken = 10009;
constexpr uint32_t kWarningCaption = 10101;
constexpr uint32_t kAlarmGroup = 613;
// These hint numbers travel to other views through UpdateAllViewsOfActiveDoc, so they have to
// agree with the numbers used there. For example, 18 and 20 are also the object-deleted and
// object-added hints in CViewBlockList.cpp.
constexpr int32_t kHintSettings = 14;
constexpr int32_t kHintAlarmGroups = 13;
constexpr int32_t kHintRemovedFromViews = 18;
constexpr int32_t kHintChangedInViews = 19;
constexpr int32_t kHintAddedToViews = 20;
const QSize kAlarmGroupFormSize(548, 468);
constexpr int kAlarmGroupRowHeight = 23;
constexpr int kAlarmGroupButtonLeft = 450;

// The colour fields of the bound items 1 to 8.
DFColor& colorField(DAlarmGroup& group, size_t n)
{
    // The order here is shared with kColorLabels, kIdColors and m_colors, and rowItems in
    // buildControls points into it. Moving one entry means moving it in each of them.
    DFColor* fields[] = {&group.ackBgColor,      &group.normalFgColor,   &group.normalBgColor, &group.inactiveFgColor,
                         &group.inactiveBgColor, &group.activeFgColor,   &group.activeBgColor, &group.ackFgColor};
    // The index is not checked: callers pass 0 to 7, which is the bound item's number less one.
    return *fields[n];
}

// The row label a colour item's button depends on; 0 for none.
constexpr std::array<int32_t, 8> kColorLabels{0, 594, 0, 593, 0, 591, 0, 592};

} // namespace

CViewAlarmGroup::CViewAlarmGroup()
    : CListPanelView(kTemplate, kAlarmGroupFormSize, kIdList, DAlarmGroupContainer::kTypeId,
                     GetViewSelections().AlarmGroupViewSelection)
{
    buildControls();
}

// Creates the panel's controls under their fixed ids. Later code finds some of them by id and
// others through the member arrays, so both the ids and the array positions matter.
void CViewAlarmGroup::buildControls()
{
    QWidget* form = GetForm();
    // DialogItem attaches the id, which lets setupControls and AfterInitialUpdate find these
    // labels again with FindDialogItem.
    const auto label = [form](const char* text, int32_t id, const QRect& place) {
        auto* made = DialogItem(new QLabel(tr(text), form), id);
        made->setGeometry(place);
        return made;
    };
    QLabel* nameLabel = label("&Group name:", 596, {8, 10, 140, kAlarmGroupRowHeight});
    m_nameEdit = DialogItem(new CUniCodeEdit(form), kIdName);
    m_nameEdit->setGeometry(150, 10, 160, kAlarmGroupRowHeight);
    nameLabel->setBuddy(m_nameEdit);
    QLabel* summary = label("S&ummary notify:", 597, {8, 40, 200, kAlarmGroupRowHeight});
    // The position in this array is the signal's index throughout the class: 0 active, 1
    // unacknowledged, 2 remote acknowledge. AfterInitialUpdate repeats the same order when it ties
    // the entries to the fields of m_edited.
    const std::array<const std::array<int32_t, 4>*, 3> rows{&kIdActive, &kIdUnAck, &kIdRemoteAck};
    const char* captions[] = {"Active:", "Unack.:", "&Remote acknowledge:"};
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::array<int32_t, 4>& ids = *rows[i];
        const int y = 64 + static_cast<int>(i) * 28;
        QLabel* caption = label(captions[i], ids[0], {8, y, 140, kAlarmGroupRowHeight});
        m_addresses[i] = DialogItem(new CIOEdit(form), ids[1]);
        caption->setBuddy(m_addresses[i]);
        m_browses[i] = DialogItem(new CIOButton(form), ids[2]);
        m_signalNames[i] = DialogItem(new QLineEdit(form), ids[3]);
        IOAddressEntry::PlaceRow(*m_addresses[i], *m_browses[i], *m_signalNames[i],
                                 QRect(150, y, 100, kAlarmGroupRowHeight), 440);
        m_signalNames[i]->setReadOnly(true);
    }
    // Set only now because the address edits did not exist when the summary label was made. Its
    // mnemonic leads to the first of them.
    summary->setBuddy(m_addresses[0]);

    label("Colors", kIdColorsLabel, {8, 152, 100, kAlarmGroupRowHeight});
    label("BG", kIdBgLabel, {150, 152, 50, kAlarmGroupRowHeight});
    label("FG", kIdFgLabel, {206, 152, 50, kAlarmGroupRowHeight});
    const char* rowLabels[] = {"&Active:", "Ac&knowledge:", "&Inactive:", "&Normal:"};
    // Per row: the background and foreground items.
    const int rowItems[4][2] = {{6, 5}, {0, 7}, {4, 3}, {2, 1}};
    // Row 0 traced: rowItems gives 6 and 5, which colorField maps to activeBgColor and
    // activeFgColor, and whose buttons get the ids 590 and 598. The item number, not the row, is
    // the index into m_colorButtons.
    for (int row = 0; row < 4; ++row) {
        const int y = 176 + row * 26;
        // The ids run from 591 to 594 and have to match kColorLabels. Row 3, the normal colours,
        // gets 594, the label listed there for item 1, normalFgColor.
        QLabel* rowLabel = label(rowLabels[row], 591 + row, {8, y, 140, kAlarmGroupRowHeight});
        for (int side = 0; side < 2; ++side) {
            const size_t item = static_cast<size_t>(rowItems[row][side]);
            auto* button = DialogItem(new CColorSelectButton(form), kIdColors[item]);
            button->setGeometry(150 + side * 56, y, 50, kAlarmGroupRowHeight);
            button->setToolTip(side == 0 ? tr("Background colour") : tr("Foreground colour"));
            m_colorButtons[item] = button;
        }
        rowLabel->setBuddy(m_colorButtons[static_cast<size_t>(rowItems[row][0])]);
    }

    m_list->setGeometry(8, 284, 432, 176);
    m_list->setColumnCount(2);
    m_list->setHeaderLabels({FromAnsi(LoadResString(574)), FromAnsi(LoadResString(15292))});
    m_list->header()->resizeSection(0, 30);
    m_list->header()->resizeSection(1, 100);

    MakeButtons("A&ppend", kAlarmGroupButtonLeft, 10, 437);
    connect(m_update, &QPushButton::clicked, this, &CViewAlarmGroup::OnUpdateCommand);
    connect(m_append, &QPushButton::clicked, this, &CViewAlarmGroup::OnAppend);
    connect(m_insert, &QPushButton::clicked, this, &CViewAlarmGroup::OnInsert);
    // DeleteSelected does not touch the default button, so the handler returns it to Append
    // afterwards, as the other commands do for themselves.
    connect(m_delete, &QPushButton::clicked, this, [this] {
        DeleteSelected(true);
        m_append->setDefault(true);
    });
}

void CViewAlarmGroup::Register()
{
    // The document's project is made current for the time the constructor runs, because a view can
    // be opened for a document before anything else has selected its project.
    RegisterViewFactory(kViewAlarmGroups, [](CKDWinDoc& document) -> QWidget* {
        CurrentProjectScope current(document.GetProject());
        return new CViewAlarmGroup;
    });
}

std::string CViewAlarmGroup::GetViewTitle() const
{
    return LoadResString(kAlarmGroupTitle);
}

// Null when there is no project or its part is not an alarm group container. Most commands test
// for this and do nothing, while removeDefaultGroup relies on its callers having a container.
DAlarmGroupContainer* CViewAlarmGroup::groups() const
{
    DProject* project = GetProject();
    return project ? dynamic_cast<DAlarmGroupContainer*>(project->GetPart(DProject::Part::AlarmGroups)) : nullptr;
}

DContainer* CViewAlarmGroup::Objects() const
{
    return groups();
}

QTreeView* CViewAlarmGroup::GetListCtrl() const
{
    return m_list;
}

QWidget* CViewAlarmGroup::FocusEdit() const
{
    return m_nameEdit;
}

void CViewAlarmGroup::SetupResizeLayout()
{
    UIRubberBandDlgMgr& resize = GetResizeManager();
    for (const int32_t id : {kIdUpdate, kIdAppend, kIdInsert, kIdDelete, kIdExit})
        resize.AddControl(id, 1, 0, 0, 0);
    resize.AddControl(m_list, 0, 1, 0, 1);
    for (QLineEdit* name : m_signalNames)
        resize.AddControl(name, 0, 1, 0, 0);
}

// Item 0 is the name and items 1 to 8 are the colours; another number gives false. Each binding
// joins a field of m_edited, a transfer variable and a control, so loading and storing the panel
// need no code per field.
bool CViewAlarmGroup::DescribeItem(int n, FieldBinding& record)
{
    // The record may still hold the binding of an earlier item, for instance its dependent label,
    // so it is emptied before being filled.
    record.Clear();
    record.SetDialog(GetForm());
    if (n == 0) {
        record.BindFieldKind11(m_edited.groupName);
        // Only one of the two transfer variables is bound, depending on the text mode. The other
        // keeps whatever it held and must not be read as the current name.
        if (UnicodeMode())
            record.BindVariable(m_wideName);
        else
            record.BindVariable(m_name);
        record.SetControl(m_nameEdit);
        record.SetCharFilter(IsUpperNameChar);
        record.SetTextLimit(static_cast<int32_t>(m_edited.groupName.GetMaxLength()));
        return true;
    }
    if (n < 1 || n > static_cast<int>(m_colors.size()))
        return false;
    // Item 8 becomes index 7: ackFgColor, with the button of id 600 and the dependent label 592.
    const size_t item = static_cast<size_t>(n - 1);
    record.BindFieldKind9(colorField(m_edited, item));
    record.BindVariable(m_colors[item]);
    record.SetControl(m_colorButtons[item]);
    // Only the foreground item of each row names the row label, so a label depends on one item and
    // not on two.
    if (kColorLabels[item] != 0)
        record.AddDependentItem(kColorLabels[item]);
    return true;
}

void CViewAlarmGroup::setupControls()
{
    SetupItemControls();
    // Without a current terminal the display counts as having no colours, and the headings are
    // disabled.
    Terminal* terminal = GetCurrentTerminal();
    const bool color = terminal && terminal->IsColorDisplay();
    // Only the three headings are handled here. The colour buttons follow the individual fields in
    // UpdateButtons.
    for (const int32_t id : {kIdColorsLabel, kIdBgLabel, kIdFgLabel})
        FindDialogItem(GetForm(), id)->setEnabled(color);
}

// Fills the list, ties the signal entries to the working copy, makes sure a group exists and then
// selects one. The entries have to be initialised before the first ShowSelection, since LoadPanel
// updates them.
void CViewAlarmGroup::AfterInitialUpdate()
{
    CurrentProjectScope current(GetProject());
    FillList();
    setupControls();
    // Same order as rows and m_addresses. A swap here would store one signal's address in the
    // field of another.
    const std::array<DIOValue*, 3> fields{&m_edited.ioActive, &m_edited.ioUnAck, &m_edited.ioGrpAck};
    const std::array<const std::array<int32_t, 4>*, 3> rows{&kIdActive, &kIdUnAck, &kIdRemoteAck};
    for (size_t i = 0; i < m_io.size(); ++i)
        m_io[i].Init(FindDialogItem(GetForm(), (*rows[i])[0]), m_addresses[i], m_browses[i], nullptr, nullptr,
                     m_signalNames[i], fields[i]);
    SetModified(false);
    DAlarmGroupContainer* list = groups();
    if (list && !list->GetGroupAt(0)) {
        list->CreateDefaultGroup();
        FillList();
    }
    SelectRow(0);
    tellViews(kHintAlarmGroups, nullptr);
    ShowSelection();
    m_nameEdit->setFocus(Qt::OtherFocusReason);
    m_append->setDefault(true);
    // A group remembered from before takes precedence over the first row, so it is selected last.
    if (DBase* group = GetViewSelections().AlarmGroupViewSelection)
        SelectObject(group);
}

// The object has to be an alarm group, as the cast is unchecked. The shown number is the row index
// plus one, so row 0 reads "1"; rows further down are not renumbered, which is why OnInsert
// refills the whole list while OnAppend can add a single row.
void CViewAlarmGroup::InsertRow(int row, DBase& object)
{
    auto& group = static_cast<DAlarmGroup&>(object);
    m_list->InsertItemW(row, std::to_string(row + 1));
    if (UnicodeMode())
        m_list->SetCellTextW(row, 1, WideTextOf(group.groupName));
    else
        m_list->topLevelItem(row)->setText(1, FromAnsi(OemToAnsi(group.groupName.GetCurrentText())));
}

// With a group selected, m_edited becomes a copy that shares its library text. With null it
// becomes a blank group for the user to fill in.
void CViewAlarmGroup::TakeIntoWorkingCopy(DBase* object)
{
    // The working copy shares the group's library text: looking at a group adds none.
    if (auto* group = dynamic_cast<DAlarmGroup*>(object)) {
        CopyObjectSharingTexts(m_edited, *group, true);
        return;
    }
    // The group a new one would be, in the project's colour scheme; its name stays out of
    // the text library until a command adds the group.
    OwnTextsScope own;
    // The blank group is built after the scope has begun, because its constructor already sets a
    // name. The scope lasts to the end of the function and so covers the copy into m_edited too.
    DAlarmGroup blank;
    blank.ApplyColorScheme();
    m_edited.CopyFrom(blank);
}

// Brings m_edited onto the screen, the reverse of StoreToWorkingCopy: false runs from the data to
// the controls, true the other way. The colour buttons do not follow the enabled flag but the
// fields, in UpdateButtons.
void CViewAlarmGroup::LoadPanel(bool enabled)
{
    LoadItems();
    for (IOAddressEntry& entry : m_io)
        entry.UpdateData(false);
    m_nameEdit->setEnabled(enabled);
    for (CIOEdit* address : m_addresses)
        address->setEnabled(enabled);
    UpdateData(false);
}

// Without a converter for the current terminal the limit is 0. Append and Insert then stay
// disabled and PasteObject accepts no group.
int32_t CViewAlarmGroup::maxGroups()
{
    TOAlarmGroup* converter = GetTOAlarmGroupForCurrentTerminal();
    return converter ? converter->GetMaxGroups() : 0;
}

void CViewAlarmGroup::UpdateButtons()
{
    const size_t n = SelectedRows().size();
    const int count = m_list->CountItems();
    // Whether a colour can be edited is a property of the field in the working copy, so the
    // buttons can change with the group shown.
    for (size_t i = 0; i < m_colorButtons.size(); ++i)
        m_colorButtons[i]->setEnabled(colorField(m_edited, i).IsSupported());
    m_update->setEnabled(count > 0 && n == 1);
    // Insert and Update need exactly one selected row, since that row is their target. With a
    // limit of 8 and 8 rows, Insert and Append are off while Update and Delete remain available.
    m_insert->setEnabled(count > 0 && n == 1 && count < maxGroups());
    m_delete->setEnabled(count > 0 && n > 0);
    // Append needs no target row, so it also works with nothing selected. Several selected rows
    // disable it.
    m_append->setEnabled(n <= 1 && count < maxGroups());
}

void CViewAlarmGroup::SetUnicodeMode(bool on)
{
    if (on)
        m_list->SetColumnUnicode(0);
    m_nameEdit->SetUnicodeMode(on);
}

void CViewAlarmGroup::RefreshFonts()
{
    m_nameEdit->RefreshFont();
    m_list->viewport()->update();
}

void CViewAlarmGroup::RefreshIONaming()
{
    for (IOAddressEntry& entry : m_io)
        entry.EnableLikeAddress();
}

// This view's own group hint is skipped because the command that sent it has already brought the
// list up to date. A settings hint may mean another display, so the colour headings are set again.
void CViewAlarmGroup::OnOtherHint(CKDView* sender, int32_t hint, DBase*)
{
    if (hint == kHintAlarmGroups && sender != this)
        RefillKeepingSelection();
    else if (hint == kHintSettings)
        setupControls();
    else if (hint == kHintSignalsConverted)
        FillList();
}

void CViewAlarmGroup::StoreToWorkingCopy()
{
    StoreItemsIntoWorkingCopy();
    for (IOAddressEntry& entry : m_io)
        entry.UpdateData(true);
}

// The checks on the controls come before StoreToWorkingCopy, and the check of the group as a whole
// comes after it, because that one reads m_edited.
bool CViewAlarmGroup::Validate()
{
    if (!AreItemsValidFocusing())
        return false;
    // Unacknowledged, remote acknowledge, active.
    for (const size_t i : {1u, 2u, 0u}) {
        // The loop stops at the first address that fails, so the sequence 1, 2, 0 decides which of
        // several wrong addresses is reported.
        if (!m_io[i].CheckAddress(true))
            return false;
    }
    StoreToWorkingCopy();
    return m_edited.Check(nullptr);
}

// Reads the name from a newly constructed group, so the constructor stays the one place that
// defines it. The scope encloses the temporary group, which keeps its name out of the text
// library.
std::string CViewAlarmGroup::newGroupName()
{
    OwnTextsScope own;
    const DAlarmGroup fresh;
    return fresh.groupName.GetCurrentText();
}

// Names this view as the sender, which lets OnOtherHint recognise its own message. Calls that pass
// null instead address the hint to all views alike.
void CViewAlarmGroup::tellViews(int32_t hint, DBase* object)
{
    UpdateAllViewsOfActiveDoc(this, hint, object);
}

bool CViewAlarmGroup::refuseTakenName()
{
    const std::string name = m_edited.groupName.GetCurrentText();
    DAlarmGroupContainer* list = groups();
    if (!(list && list->FindGroup(name)) && name != newGroupName())
        return false;
    GetUserPrompt().ShowMessage(LoadResString(kNameTaken), LoadResString(kWarningCaption), UserPrompt::Icon::Warning);
    return true;
}

// Returns the dialog itself, not just a yes or no, because OnAppend still needs the user's choice
// after the new group exists.
std::unique_ptr<CDiaLrmGrpDeletion> CViewAlarmGroup::askAboutAlarms(const DMultiLangString& oldName,
                                                                    const DMultiLangString* newName, bool adding)
{
    std::unique_ptr<CDiaLrmGrpDeletion> dialog;
    if (UnicodeMode())
        dialog = std::make_unique<CDiaLrmGrpDeletion>(WideTextOf(oldName),
                                                      newName ? WideTextOf(*newName) : std::u16string(), this);
    else
        dialog = std::make_unique<CDiaLrmGrpDeletion>(oldName.GetCurrentText(),
                                                      newName ? newName->GetCurrentText() : std::string(), this);
    // Has to be set before exec, as the dialog is over when that returns.
    if (adding)
        dialog->SetNewNameAdded();
    // Each result other than done counts as a cancel. The callers only test for null.
    if (dialog->exec() != CDiaLrmGrpDeletion::kResultDone)
        dialog.reset();
    return dialog;
}

int32_t CViewAlarmGroup::removeDefaultGroup()
{
    DAlarmGroupContainer* list = groups();
    DAlarmGroup* group = list->FindGroup(newGroupName());
    // The views are told while the group is still alive, because the hint carries the object
    // itself.
    if (group && ObjectTrackingViewOpen())
        UpdateAllViewsOfActiveDoc(nullptr, kHintRemovedFromViews, group);
    // "DEFAULT" only stood in for the user's own groups: its name's text goes with it.
    const uint32_t name = group ? group->groupName.GetValue().GetLibraryIndex() : 0;
    // The library index was read beforehand, since the group may not be used after this call. The
    // text is dropped only if a group really went.
    const int32_t removed = list->RemoveDefaultGroup();
    if (removed >= 0)
        RemoveLibraryTextIfUnused(GetProject(), name);
    return removed;
}

void CViewAlarmGroup::OnAppend()
{
    CurrentProjectScope current(GetProject());
    DAlarmGroupContainer* list = groups();
    // Taken before anything is added, so it is the row index the new group will get at the end of
    // the list.
    const int count = m_list->CountItems();
    // The order counts: ValidateAndStore fills m_edited, and the memory check and the name check
    // read it.
    if (!list || !ValidateAndStore() || !CheckProjectMemoryForObject(GetProject(), m_edited) || refuseTakenName()) {
        m_append->setDefault(true);
        return;
    }
    // The alarms of "DEFAULT" go somewhere before the user's first own group replaces it.
    // Those moved into the new group share its name once it is added, with the typed name
    // in every language.
    std::unique_ptr<CDiaLrmGrpDeletion> moved;
    if (DAlarmGroup* standIn = list->FindGroup(newGroupName()); standIn && IsGroupUsedByAlarms(standIn->groupName)) {
        moved = askAboutAlarms(standIn->groupName, &m_edited.groupName, true);
        // Cancelling ends the command before the project has been changed.
        if (!moved)
            return;
    }
    DAlarmGroup* added = nullptr;
    {
        // m_edited may share its library text with the selected group. In this mode the added copy
        // gets a text of its own, so renaming one of the two later leaves the other alone.
        AssignModeScope mode(CLangTool::kNewText);
        added = list->AddGroupCopy(m_edited);
    }
    if (added && moved && moved->MovesIntoAddedGroup())
        moved->MoveReferencesInto(*added);
    SetActiveDocModified(true);
    if (removeDefaultGroup() >= 0) {
        FillList();
        SelectRow(count - 1);
    } else {
        if (added)
            InsertRow(count, *added);
        SelectRow(count);
    }
    SetModified(false);
    ShowSelection();
    FocusEditWithText();
    tellViews(kHintAlarmGroups, nullptr);
    if (added && ObjectTrackingViewOpen())
        UpdateAllViewsOfActiveDoc(nullptr, kHintAddedToViews, added);
    m_append->setDefault(true);
}

void CViewAlarmGroup::OnInsert()
{
    CurrentProjectScope current(GetProject());
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) {
        OnAppend();
        return;
    }
    DAlarmGroupContainer* list = groups();
    // With several rows selected there is no single place to insert at, so nothing is added. The
    // checks run in the same order as in OnAppend.
    if (rows.size() == 1 && list && ValidateAndStore() && CheckProjectMemoryForObject(GetProject(), m_edited) &&
        !refuseTakenName()) {
        int32_t at = rows.front();
        // The new group takes the selected row's index and pushes that group down by one.
        DAlarmGroup* added = list->InsertGroupCopyAt(at, m_edited);
        if (added)
            GiveTypedTextsToEveryLanguage(m_edited, *added);
        const int32_t removed = removeDefaultGroup();
        if (removed >= 0 && removed < at)
            --at;
        FillList();
        SelectRow(at);
        SetModified(false);
        ShowSelection();
        FocusEditWithText();
        SetActiveDocModified(true);
        tellViews(kHintAlarmGroups, nullptr);
        if (added && ObjectTrackingViewOpen())
            UpdateAllViewsOfActiveDoc(nullptr, kHintAddedToViews, added);
    }
    m_append->setDefault(true);
}

void CViewAlarmGroup::OnUpdateCommand()
{
    CurrentProjectScope current(GetProject());
    const int row = m_list->GetSingleSelection();
    DAlarmGroupContainer* list = groups();
    if (RefuseEditOfDeletedLanguage())
        return;
    if (row < 0 || !list || !ValidateAndStore()) {
        m_append->setDefault(true);
        return;
    }
    if (m_edited.groupName.IsEqualText(newGroupName()) && list->GetCount() > 1) {
        GetUserPrompt().ShowMessage(LoadResString(kNameTaken), LoadResString(kWarningCaption),
                                    UserPrompt::Icon::Warning);
        m_append->setDefault(true);
        return;
    }
    // A group used by alarms is changed only after the question was confirmed; null means cancel,
    // and nothing has been stored by then.
    if (DAlarmGroup* stored = list->GetGroupAt(row);
        stored && IsGroupUsedByAlarms(stored->groupName) && !askAboutAlarms(stored->groupName, &m_edited.groupName))
        return;
    // The group keeps its library text: an edited name changes the current language only.
    // The alarms and banners of the old name follow in that language.
    DAlarmGroup* stored = list->GetGroupAt(row);
    // The old name is copied now because the stored group shares its text with m_edited. Once
    // StoreEditedTextsInLibrary has run, reading it from the group would give the new name.
    const std::string oldName = stored ? stored->groupName.GetCurrentText() : std::string();
    StoreEditedTextsInLibrary();
    if (stored)
        list->RenameGroupUsers(oldName, m_edited.groupName);
    {
        // The opposite mode to OnAppend: the replacement keeps the library text of the group it
        // replaces, so the names in other languages survive.
        AssignModeScope mode(CLangTool::kShareIndex);
        // From here on stored is the group now in the list. The earlier pointer must not be used
        // after the replacement.
        stored = list->ReplaceGroupAt(row, m_edited);
    }
    if (stored) {
        m_list->DeleteItem(row);
        InsertRow(row, *stored);
    }
    // Moves on to the next row, or stays on the last one. With three rows, updating row 1 selects
    // row 2, and updating row 2 keeps it.
    SelectRow(row + 1 < m_list->CountItems() ? row + 1 : row);
    ShowSelection();
    SetActiveDocModified(true);
    FocusEditWithText();
    SetModified(false);
    tellViews(kHintAlarmGroups, nullptr);
    if (stored && ObjectTrackingViewOpen())
        UpdateAllViewsOfActiveDoc(nullptr, kHintChangedInViews, stored);
    m_append->setDefault(true);
}

void CViewAlarmGroup::DeleteSelected(bool ask)
{
    CurrentProjectScope current(GetProject());
    DAlarmGroupContainer* list = groups();
    if (!list)
        return;
    const std::vector<int> rows = SelectedRows();
    if (!rows.empty()) {
        WaitCursor wait;
        const std::string standIn = newGroupName();
        // Runs from the last selected row to the first, so that a removal does not shift the rows
        // still to come. With rows 1 and 3 selected, 3 goes first and 1 keeps its index.
        for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
            DAlarmGroup* group = list->GetGroupAt(*row);
            if (!group)
                continue;
            bool goes = false;
            if (IsGroupUsedByAlarms(group->groupName)) {
                // The last group's alarms are offered "DEFAULT", which comes back at once.
                std::unique_ptr<DAlarmGroup> fresh;
                {
                    OwnTextsScope own;
                    fresh = std::make_unique<DAlarmGroup>();
                }
                goes = askAboutAlarms(group->groupName, list->GetCount() > 1 ? nullptr : &fresh->groupName) != nullptr;
            } else if (group->groupName.IsEqualText(standIn)) {
                goes = false;
            } else {
                const std::string name = group->groupName.GetCurrentText();
                // Without ask the group goes unprompted. This covers only groups that no alarm
                // uses; the question about alarms is put in either case.
                goes = !ask || GetUserPrompt().Ask(OemToAnsi(LoadResString(kAlarmGroup) + " " + name + " will be deleted."),
                                                   LoadResString(kAlarmGroup), UserPrompt::Buttons::OkCancel,
                                                   UserPrompt::Icon::Warning,
                                                   UserPrompt::Answer::Ok) == UserPrompt::Answer::Ok;
            }
            if (goes) {
                // Sent before RemoveGroupAt because the views receive the group itself and have to
                // let go of it first.
                UpdateAllViewsOfActiveDoc(nullptr, kHintRemovedFromViews, group);
                list->RemoveGroupAt(*row);
            }
        }
        tellViews(kHintAlarmGroups, nullptr);
        FillList();
        SetModified(false);
        // Selects what moved into the place of the first deleted row. Deleting rows 1 and 3 of
        // five selects row 1; deleting only the last, row 4, selects row 3.
        SelectRow(rows.front() < m_list->CountItems() ? rows.front() : rows.front() - 1);
        ShowSelection();
        FocusEditWithText();
        SetActiveDocModified(true);
    }
    if (list->GetCount() == 0) {
        list->CreateDefaultGroup();
        FillList();
        SelectRow(0);
        ShowSelection();
        m_nameEdit->setFocus(Qt::OtherFocusReason);
        tellViews(kHintAlarmGroups, nullptr);
        if (DAlarmGroup* standIn = list->FindGroup(newGroupName()); standIn && ObjectTrackingViewOpen())
            UpdateAllViewsOfActiveDoc(nullptr, kHintAddedToViews, standIn);
    }
}

// Adds one pasted group and returns it, or null if it was refused for its type, its name or the
// limit. A name already in the list is refused without a message.
DBase* CViewAlarmGroup::PasteObject(DBase& pasted, int32_t* at)
{
    auto* group = dynamic_cast<DAlarmGroup*>(&pasted);
    DAlarmGroupContainer* list = groups();
    // The caller's index moves on with each group, so several pasted groups land one below the
    // other. Without an index they go to the end.
    const int32_t place = at ? (*at)++ : -1;
    if (!group || !list || list->FindGroup(group->groupName.GetCurrentText()))
        return nullptr;
    // "DEFAULT" goes after the paste: it does not count against the model's limit.
    const int32_t standIn = list->FindGroup(newGroupName()) ? 1 : 0;
    if (list->GetCount() - standIn >= maxGroups())
        return nullptr;
    DAlarmGroup* added = place >= 0 ? list->InsertGroupCopyAt(place, *group) : list->AddGroupCopy(*group);
    if (added)
        UpdateAllViewsOfActiveDoc(nullptr, kHintAddedToViews, added);
    return added;
}

void CViewAlarmGroup::AfterPaste()
{
    // "DEFAULT" stays as the list's only group.
    if (groups()->GetCount() > 1)
        removeDefaultGroup();
}

} // namespace td
