/*
 * Runs the window in which a project's alarms are listed, edited, added, deleted and moved through
 * the clipboard. One edited alarm, held by the text control, is the working copy: selecting a row
 * loads it through ShowSelectedAlarm, and Add or Update validates it and copies it into the
 * project's alarm container. List rows carry the container position of their alarm, so sorting the
 * rows leaves the container as it is. While m_showing is set, programmatic filling of the controls
 * neither reloads the editor nor enables Update. AfterInitialUpdate has to run before any editing,
 * because it fills the list and ties the address entries to the edited alarm's fields.
 */
#include "ui/project/CViewAlarm.h"

#include "compiler/blocks/TOAlarm.h"
#include "core/ActiveDocumentSeam.h"
#include "core/ProjectAccessors.h"
#include "core/ProjectLimits.h"
#include "core/Validation.h"
#include "driverhost/CPLCDriver.h"
#include "driverhost/TagbridgeSeam.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/lists/CLangTool.h"
#include "objects/lists/DAlarmContainer.h"
#include "objects/lists/DAlarmGroup.h"
#include "objects/lists/DAlarmGroupContainer.h"
#include "objects/lists/OwnTextsScope.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "project/DProject.h"
#include "ui/controls/CAlarmEdit.h"
#include "ui/controls/CJQListCtrlUni.h"
#include "ui/controls/CUniComboBox.h"
#include "ui/controls/CZEVComboBox.h"
#include "ui/controls/EditableCombo.h"
#include "ui/dialogs/CIOButton.h"
#include "ui/dialogs/CIOEdit.h"
#include "ui/dialogs/ComboChoices.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/project/AlarmClipboardList.h"
#include "ui/project/AlarmControls.h"
#include "ui/project/CChooseEmail.h"
#include "ui/project/CDiaAlarmImport.h"
#include "ui/project/CEmailListBox.h"
#include "ui/project/ViewHints.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/IsAlarmSyncAvailable.h"
#include "ui/shell/ClipboardLibraryTexts.h"
#include "ui/shell/ObjectClipboard.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewOpening.h"
#include "ui/shell/ViewRegistry.h"
#include "ui/shell/ViewSelections.h"
#include "ui/shell/WaitCursor.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyle>

#include <algorithm>

namespace td {

namespace {

constexpr uint32_t kAlarmTitle = 10057;
constexpr uint32_t kAlarmDeleteQuestion = 10058;
constexpr uint32_t kDeleteCaption = 11010;
constexpr uint32_t kDigitalWithAnalog = 21336;
constexpr uint32_t kAnalogWithDigital = 21337;
constexpr uint32_t kMustNotBeBlank = 17428;
constexpr int32_t kHintBlockHeaderChanged = 2;
constexpr int32_t kHintProjectRebuilt = 4;
constexpr int32_t kHintGroups = 13;
constexpr int32_t kHintAlarms = 17;
constexpr int32_t kHintRemoved = 18;
constexpr int32_t kHintChanged = 19;
constexpr int32_t kHintAdded = 20;
// Children of this type are left out when the removal of an alarm is announced in
// NotifyAlarmViews.
constexpr int32_t kStaticTextType = 61;
constexpr int32_t kColumns = 4;
constexpr int kRowHeight = 23;
constexpr int kButtonLeft = 512;
constexpr int kAlarmButtonWidth = 90;
// The list is short enough for the form to fit the work area of a small screen; it grows
// with the window.
const QSize kAlarmFormSize(612, 496);
// The keywords of the value conditions, by condition value.
constexpr const char* kConditionKeywords[] = {"", "=", "!", "<", ">"};

// The sort order belongs to the module and not to one window, so it outlives a closed view and
// applies again when the next one fills its list. Direction 1 is ascending, -1 descending and 0
// unsorted.
int32_t g_sortColumn = 0;
int32_t g_sortDirection = 0;

void showMessage(uint32_t id)
{
    GetUserPrompt().ShowMessage(LoadResString(id), {}, UserPrompt::Icon::Warning);
}

// Objects are announced one by one only while a view of one of these two kinds is open;
// NotifyAlarmViews does nothing otherwise.
bool viewTracksObjects()
{
    return FindViewOfKind(kViewIOXReference) || FindViewOfKind(kViewTest);
}

} // namespace

// Construction makes the controls and their connections and leaves them empty. Texts, combo
// entries and rows come in AfterInitialUpdate, which needs the current project.
CViewAlarm::CViewAlarm() : CFormViewGeneral(kTemplate, kAlarmFormSize)
{
    buildControls();
}

int32_t CViewAlarm::GetSortColumn()
{
    return g_sortColumn;
}

int32_t CViewAlarm::GetSortDirection()
{
    return g_sortDirection;
}

// Rows already on display keep their order. The container's order shows again at the next
// FillList, since sortRows returns at once for direction 0.
void CViewAlarm::ResetSort()
{
    g_sortColumn = 0;
    g_sortDirection = 0;
}

// Creates the controls at fixed places and gives them their dialog ids. The ids matter beyond this
// method: the resize layout, the item bindings and the lookups of the captions 305, 306 and 994
// find controls by them.
void CViewAlarm::buildControls()
{
    QWidget* form = GetForm();
    const auto place = [](QWidget* widget, int x, int y, int width, int height = kRowHeight) {
        widget->setGeometry(x, y, width, height);
        return widget;
    };
    const auto label = [form, &place](const char* text, int32_t id, int x, int y, int width) {
        auto* made = DialogItem(new QLabel(tr(text), form), id);
        place(made, x, y, width);
        return made;
    };
    // The captions left of the fields are as wide as the widest of them asks, at least 120;
    // the fields start after them and keep their right edges.
    int captionWidth = 120;
    // The measuring labels are temporaries with the form as parent, so they are measured in the
    // form's font and vanish at once.
    for (const char* text : {"A&larm text:", "&Signal:", "Ac&knowledge notify:", "&Remote acknowledge:",
                             "Alarm group:", "&Mail to address:"})
        captionWidth = std::max(captionWidth, QLabel(tr(text), form).sizeHint().width());
    // Fields move right by the shift and lose the same width. With a widest caption of 150 the
    // shift is 30: the text field starts at 160 instead of 130 and is 340 wide instead of 370, so
    // it still ends at 500.
    const int shift = captionWidth - 120;
    // Builds one address row of caption, edit, button and signal name, and hands the three
    // controls back through the reference parameters. The members passed in are therefore unset
    // until the call returns.
    const auto signalRow = [&](const char* text, int32_t labelId, int32_t editId, int32_t buttonId, int32_t nameId,
                               int y, CIOEdit*& edit, CIOButton*& button, QLineEdit*& name) {
        QLabel* caption = label(text, labelId, 8, y, captionWidth);
        edit = DialogItem(new CIOEdit(form), editId);
        caption->setBuddy(edit);
        button = DialogItem(new CIOButton(form), buttonId);
        button->setToolTip(tr("Choose the signal in the IO browser"));
        name = DialogItem(new QLineEdit(form), nameId);
        IOAddressEntry::PlaceRow(*edit, *button, *name, QRect(130 + shift, y, 110, kRowHeight), 428);
        name->setReadOnly(true);
    };

    QLabel* textLabel = label("A&larm text:", 304, 8, 10, captionWidth);
    m_textEdit = DialogItem(new CAlarmEdit(form), kIdText);
    place(m_textEdit, 130 + shift, 10, 370 - shift);
    textLabel->setBuddy(m_textEdit);
    signalRow("&Signal:", 305, kIdSignal, kIdSignalButton, kIdSignalName, 40, m_signal, m_signalButton, m_signalName);

    auto* when = DialogItem(new QGroupBox(tr("Alarm when"), form), kIdAlarmWhen);
    place(when, 8, 68, 492, 78);
    m_digital = DialogItem(new QRadioButton(tr("Digital signal is:"), form), kIdDigital);
    place(m_digital, 16, 88, 130);
    m_on = DialogItem(new QRadioButton(tr("On"), form), kIdOn);
    place(m_on, 150, 88, 60);
    m_off = DialogItem(new QRadioButton(tr("Off"), form), kIdOff);
    place(m_off, 214, 88, 60);
    m_analog = DialogItem(new QRadioButton(tr("Analog signal is:"), form), kIdAnalog);
    place(m_analog, 16, 116, 130);
    m_conditionCombo = DialogItem(new QComboBox(form), kIdCondition);
    place(m_conditionCombo, 150, 116, 130);
    m_conditionEdit = DialogItem(new QLineEdit(form), kIdConditionValue);
    place(m_conditionEdit, 286, 116, 100);
    // All four radio buttons have the same parent, and Qt would treat them as one exclusive set.
    // Two groups let a choice of digital or analog stand beside a choice of On or Off.
    auto* kind = new QButtonGroup(this);
    kind->addButton(m_digital);
    kind->addButton(m_analog);
    auto* edge = new QButtonGroup(this);
    edge->addButton(m_on);
    edge->addButton(m_off);

    signalRow("Ac&knowledge notify:", 306, kIdAck, kIdAckButton, kIdAckName, 154, m_ack, m_ackButton, m_ackName);
    m_reset = DialogItem(new QCheckBox(tr("R&eset"), form), kIdReset);
    place(m_reset, 434, 154, 66);
    signalRow("&Remote acknowledge:", 994, kIdRemoteAck, kIdRemoteAckButton, kIdRemoteAckName, 184, m_remoteAck,
              m_remoteAckButton, m_remoteAckName);

    QLabel* groupLabel = label("Alarm group:", kIdGroupLabel, 8, 214, captionWidth);
    m_group = DialogItem(new CUniComboBox(form), kIdGroup);
    // The width shrinks by the shift, so the combo ends at 260 and stays clear of the info block
    // caption at 270.
    place(m_group, 130 + shift, 214, 130 - shift);
    groupLabel->setBuddy(m_group);
    QLabel* infoLabel = label("&Info block:", kIdInfoBlockLabel, 270, 214, 70);
    m_infoBlock = DialogItem(new QComboBox(form), kIdInfoBlock);
    MakeEditable(*m_infoBlock);
    place(m_infoBlock, 340, 214, 60);
    infoLabel->setBuddy(m_infoBlock);
    m_infoBlockName = DialogItem(new CZEVComboBox(form), kIdInfoBlockName);
    place(m_infoBlockName, 404, 214, 96);

    m_mailLabel = label("&Mail to address:", kIdMailLabel, 8, 244, captionWidth);
    m_mailList = DialogItem(new CEmailListBox(form), kIdMailList);
    place(m_mailList, 130 + shift, 244, 330 - shift, 48);
    m_mailLabel->setBuddy(m_mailList);
    m_mailChoose = DialogItem(new QPushButton("...", form), kIdMailChoose);
    place(m_mailChoose, 464, 244, 36);
    m_mailChoose->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    m_mailChoose->setToolTip(tr("Choose the e-mail recipients"));

    const auto check = [form, &place](const char* text, int32_t id, int x, int width) {
        auto* made = DialogItem(new QCheckBox(tr(text), form), id);
        place(made, x, 298, width);
        return made;
    };
    m_ackRequired = check("Ack. re&quired", kIdAckRequired, 8, 120);
    m_history = check("&History", kIdHistory, 130, 90);
    m_printer = check("&To printer", kIdPrinter, 224, 100);
    m_repeatCheck = check("Repeat &count", kIdRepeat, 328, 120);

    m_list = DialogItem(new CJQListCtrlUni(form), kIdList);
    place(m_list, 8, 328, 492, 126);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The filter catches the Delete key in the list before the list handles it; see eventFilter.
    m_list->installEventFilter(this);
    m_list->header()->setSectionsClickable(true);

    m_tagbridgeLabel = label("Tagbridge", kIdTagbridgeLabel, 8, 464, 70);
    const auto button = [this, form, &place](const char* text, int32_t id, int x, int y, QStyle::StandardPixmap picture,
                                             const char* tip) {
        auto* made = DialogItem(new QPushButton(style()->standardIcon(picture), tr(text), form), id);
        place(made, x, y, kAlarmButtonWidth);
        made->setToolTip(tr(tip));
        return made;
    };
    m_synchronise = button("S&ynchronise", kIdSynchronise, 80, 462, QStyle::SP_BrowserReload,
                           "Exchange the tagged alarms with the tag server");
    m_tagImport = button("Imp&ort...", kIdTagImport, 176, 462, QStyle::SP_ArrowDown,
                         "Import the alarms of other projects through the tag server");
    m_update = button("&Update", kIdUpdate, kButtonLeft, 10, QStyle::SP_DialogApplyButton,
                      "Store the edited alarm into the selected row");
    m_add = button("&Add", kIdAdd, kButtonLeft, 40, QStyle::SP_FileDialogNewFolder,
                   "Add the edited alarm at the end of the list");
    m_delete = button("&Delete", kIdDelete, kButtonLeft, 70, QStyle::SP_TrashIcon, "Delete the selected alarms");
    QPushButton* import = button("Im&port", kIdImport, kButtonLeft, 100, QStyle::SP_DialogOpenButton,
                                 "Create alarms from a range of the IO name list");
    button("E&xit", kIdExit, kButtonLeft, 462, QStyle::SP_DialogCloseButton, "Close the window");

    connect(m_add, &QPushButton::clicked, this, &CViewAlarm::OnAdd);
    connect(m_update, &QPushButton::clicked, this, &CViewAlarm::OnUpdateButton);
    connect(m_delete, &QPushButton::clicked, this, &CViewAlarm::OnDelete);
    connect(import, &QPushButton::clicked, this, &CViewAlarm::OnImport);
    // Both tag buttons run the same routine; the flag alone separates the import from the
    // exchange.
    connect(m_tagImport, &QPushButton::clicked, this, [this] { synchroniseTags(true); });
    connect(m_synchronise, &QPushButton::clicked, this, [this] { synchroniseTags(false); });
    connect(m_mailChoose, &QPushButton::clicked, this, &CViewAlarm::OnChooseMailTo);
    // The signal is clicked and not toggled, so a setChecked from the loading code does not come
    // here. ShowSelectedAlarm calls the same handler itself after it has set the buttons.
    connect(m_digital, &QRadioButton::clicked, this, &CViewAlarm::onSignalTypeChanged);
    connect(m_analog, &QRadioButton::clicked, this, &CViewAlarm::onSignalTypeChanged);
    connect(m_ackRequired, &QCheckBox::clicked, this, &CViewAlarm::onAckRequiredClicked);
    // The history box also decides whether a repeat count is possible, so its state is worked out
    // again after a click.
    connect(m_history, &QCheckBox::clicked, this, [this] {
        enableUpdate();
        updateRepeatCountState();
    });
    for (QCheckBox* box : {m_printer, m_reset})
        connect(box, &QCheckBox::clicked, this, &CViewAlarm::enableUpdate);
    connect(m_textEdit, &CAlarmEdit::Modified, this, &CViewAlarm::enableUpdate);
    // textEdited reports typing and not setText, so an address written by the loading code does
    // not count as an edit.
    connect(m_signal, &QLineEdit::textEdited, this, &CViewAlarm::enableUpdate);
    connect(m_remoteAck, &QLineEdit::textEdited, this, &CViewAlarm::enableUpdate);
    // Unlike the other two address fields this one listens to textChanged, which also reports
    // changes made by code. The Reset box thus follows when the field is cleared or loaded.
    connect(m_ack, &QLineEdit::textChanged, this, &CViewAlarm::onAckTextChanged);
    // Leaving the field brings the typed address into the edited alarm, where the checks and the
    // next address proposal read it.
    connect(m_signal, &QLineEdit::editingFinished, this, [this] { m_signalEntry.UpdateData(true); });
    connect(m_group, &QComboBox::activated, this, [this] {
        StoreGroup();
        enableUpdate();
    });
    // This signal also comes when code sets the number. The name box has to follow in that case
    // too, while the edit is counted only outside loading.
    connect(m_infoBlock, &QComboBox::editTextChanged, this, [this] {
        MatchInfoBlockName(*m_infoBlock, *m_infoBlockName);
        if (!m_showing)
            enableUpdate();
    });
    // activated comes from a choice of the user alone, so taking the block number from the name
    // cannot be started by the matching done in the other direction.
    connect(m_infoBlockName, &QComboBox::activated, this, [this] {
        TakeInfoBlockOfName(*m_infoBlock, *m_infoBlockName);
        enableUpdate();
    });
    // The question about unsaved edits is put before the selection moves. Setting the flag makes
    // the list keep its present selection, so a refusal leaves row and editor together.
    connect(m_list, &CJQListCtrl::selectionChanging, this, [this](bool* refuse) { *refuse = !QueryDiscard(); });
    connect(m_list, &CJQListCtrl::selectionChanged, this, &CViewAlarm::ShowSelectedAlarm);
    connect(m_list->header(), &QHeaderView::sectionClicked, this, &CViewAlarm::SortByColumn);
}

// The factory makes the document's project current for the time the view is constructed; the scope
// ends with the return.
void CViewAlarm::Register()
{
    RegisterViewFactory(kViewAlarms, [](CKDWinDoc& document) -> QWidget* {
        CurrentProjectScope current(document.GetProject());
        return new CViewAlarm;
    });
}

std::string CViewAlarm::GetViewTitle() const
{
    return LoadResString(kAlarmTitle);
}

// The edited alarm lives inside the text control. The bindings and address entries refer to its
// fields, so other alarms are loaded into it and it is never exchanged for another object.
DAlarm& CViewAlarm::GetEditedAlarm() const
{
    return m_textEdit->GetAlarm();
}

// The result is null without a project or when the project's part is no alarm container. Callers
// test it before use.
DAlarmContainer* CViewAlarm::alarms() const
{
    DProject* project = GetProject();
    return project ? dynamic_cast<DAlarmContainer*>(project->GetPart(DProject::Part::Alarms)) : nullptr;
}

QTreeView* CViewAlarm::GetListCtrl() const
{
    return m_list;
}

void CViewAlarm::SetupResizeLayout()
{
    UIRubberBandDlgMgr& resize = GetResizeManager();
    for (const int32_t id : {kIdUpdate, kIdAdd, kIdDelete, kIdImport, kIdExit, kIdReset})
        resize.AddControl(id, 1, 0, 0, 0);
    // Exit stands in the right-hand column and in the bottom row, so it is entered a second time
    // with the settings of the bottom row.
    resize.AddControl(kIdExit, 0, 0, 1, 0);
    for (const int32_t id : {kIdTagImport, kIdSynchronise, kIdTagbridgeLabel})
        resize.AddControl(id, 0, 0, 1, 0);
    resize.AddControl(m_list, 0, 1, 0, 1);
    for (const int32_t id : {kIdText, kIdSignalName, kIdAckName, kIdRemoteAckName, kIdConditionValue, kIdAlarmWhen})
        resize.AddControl(id, 0, 1, 0, 0);
}

// Describes the items by number from 0 to 8 without a gap and answers false past the last one.
// Each description ties a field of the edited alarm, a member variable and a control together.
// Text, signals, group and mail addresses are not among them and are moved by their own code in
// loadEditor and StoreEditsToAlarm.
bool CViewAlarm::DescribeItem(int n, FieldBinding& record)
{
    record.Clear();
    record.SetDialog(GetForm());
    DAlarm& alarm = GetEditedAlarm();
    switch (n) {
    case 0:
    case 1:
    case 2:
    case 3: {
        // The two arrays and m_checks share one index, so their order must agree: 0 is the
        // printer, 1 the history, 2 the reset and 3 the required acknowledge. ShowSelectedAlarm
        // relies on entry 3.
        DBoolean* fields[] = {&alarm.printer, &alarm.history, &alarm.ackIOReset, &alarm.acknowledge};
        QCheckBox* boxes[] = {m_printer, m_history, m_reset, m_ackRequired};
        record.BindFieldKind4(*fields[n]);
        record.BindVariable(m_checks[static_cast<size_t>(n)]);
        record.SetControl(boxes[n]);
        return true;
    }
    case 4:
        // The number is held as text because an empty box is allowed; Validate turns the empty
        // text into "0" before the item is checked.
        record.BindFieldKind3(alarm.blockNo);
        record.BindVariable(m_blockNo);
        record.SetControl(m_infoBlock);
        record.SetTextLimit(DAlarm::GetConverterDigitLimit());
        record.AddDependentControl(FindDialogItem(GetForm(), kIdInfoBlockLabel));
        record.AddDependentControl(m_infoBlockName);
        return true;
    case 5:
        record.BindFieldKind4(alarm.alarmOnFalling);
        record.BindVariable(m_onFalling);
        record.SetControl(m_on);
        record.AddDependentControl(m_off);
        return true;
    case 6:
        record.BindFieldKind4(alarm.repeat);
        record.BindVariable(m_repeat);
        record.SetControl(m_repeatCheck);
        return true;
    case 7:
        record.BindFieldKind1(alarm.condition);
        record.BindVariable(m_condition);
        record.SetControl(m_conditionCombo);
        return true;
    case 8:
        record.BindFieldKind6(alarm.conditionValue);
        record.BindVariable(m_conditionValue);
        record.SetControl(m_conditionEdit);
        return true;
    default: return false;
    }
}

// --- loading --------------------------------------------------------------------------

void CViewAlarm::AfterInitialUpdate()
{
    // Fills the window once after it was created. The order counts: the list and combos are filled
    // under m_showing, the address entries are tied to the edited alarm, and only then is the
    // first row selected and loaded.
    CurrentProjectScope current(GetProject());
    // FillList calls ShowSelectedAlarm, which has to return at once here because the address
    // entries are not initialised yet.
    m_showing = true;
    FillComboAndSelect(GetEditedAlarm().condition, *m_conditionCombo);
    const char* headers[kColumns] = {"No:", "Signal", "Alarm when", "Alarm Text"};
    const uint32_t headerIds[kColumns] = {574, 573, 21208, 572};
    const int widths[kColumns] = {30, 50, 20, 100};
    m_list->setColumnCount(kColumns);
    QStringList labels;
    for (int column = 0; column < kColumns; ++column) {
        const std::string text = LoadResString(headerIds[column]);
        // A caption missing from the string table falls back to the built-in one.
        labels << (text.empty() ? tr(headers[column]) : FromAnsi(text));
    }
    m_list->setHeaderLabels(labels);
    for (int column = 0; column < kColumns; ++column)
        m_list->header()->resizeSection(column, widths[column]);
    SetupItemControls();
    m_reset->setEnabled(false);
    FillList();
    // The view opens with no column narrower than its title and texts need.
    m_list->WidenColumnsToTexts();
    // The limit is kept at 1 or more, so a converter that reports no length does not leave a field
    // that takes no text.
    m_textEdit->setMaxLength(std::max(1, DAlarm::GetAlarmConverterInfo()));
    DAlarm& edited = GetEditedAlarm();
    // The entries receive the addresses of fields in the edited alarm. Later loads therefore
    // change the contents of these fields and leave the alarm object in place.
    m_signalEntry.Init(FindDialogItem(GetForm(), 305), m_signal, m_signalButton, nullptr, nullptr, m_signalName,
                       &edited.ioActive);
    m_ackEntry.Init(FindDialogItem(GetForm(), 306), m_ack, m_ackButton, nullptr, nullptr, m_ackName, &edited.ioAck);
    m_remoteAckEntry.Init(FindDialogItem(GetForm(), 994), m_remoteAck, m_remoteAckButton, nullptr, nullptr,
                          m_remoteAckName, &edited.ioRemoteAck);
    // The default group is asked for before the combo is filled, so that the combo can list it.
    if (DAlarmGroupContainer* groups = GetAlarmGroupContainer())
        groups->CreateDefaultGroup();
    FillAlarmGroupCombo(*m_group, m_unicode);
    // Without a group converter for the current terminal the group cannot be chosen, and the combo
    // and its caption are greyed.
    if (!GetTOAlarmGroupForCurrentTerminal()) {
        m_group->setEnabled(false);
        FindDialogItem(GetForm(), kIdGroupLabel)->setEnabled(false);
    }
    // The state the signal button has after Init is kept as the permission for all IO buttons and
    // the mail chooser. It must be read before ShowSelectedAlarm, which switches the button
    // itself.
    m_ioButtonsAvailable = m_signalButton->isEnabled();
    FillInfoBlockCombos(*m_infoBlock, *m_infoBlockName);
    m_add->setDefault(true);
    m_conditionCombo->setEnabled(false);
    m_conditionEdit->setEnabled(false);
    m_digital->setChecked(true);
    m_analog->setEnabled(edited.conditionValue.IsSupported());
    showTagbridgeControls();
    m_showing = false;
    // Loading is allowed from here on. The explicit call that follows also covers an empty list,
    // where no selection change would load the blank alarm.
    m_list->SelectSingle(0);
    ShowSelectedAlarm();
    SetModified(false);
    // A selection may have been requested before this view existed. It is carried out last, over
    // the first row chosen above, and SelectAlarm clears the request.
    if (DBase* pending = GetViewSelections().AlarmViewSelection)
        SelectAlarm(pending);
}

void CViewAlarm::showTagbridgeControls()
{
    const bool available = IsAlarmSyncAvailable();
    for (QWidget* control : std::initializer_list<QWidget*>{m_tagbridgeLabel, m_synchronise, m_tagImport})
        control->setVisible(available);
}

void CViewAlarm::StoreGroup()
{
    StoreAlarmGroup(*m_group, GetEditedAlarm());
}

// --- the list ---------------------------------------------------------------------------

void CViewAlarm::FillList()
{
    // Builds all rows anew from the container, in its order, and sorts them afterwards. The old
    // selection is lost, so callers that want to keep it note the container positions before and
    // select again after.
    CurrentProjectScope current(GetProject());
    DProject* project = GetProject();
    // The text mode is read afresh on each fill, because the text control, the rows and the sort
    // all depend on it.
    m_unicode = project && project->IsUnicodeTextMode();
    m_list->DeleteAllItems();
    if (m_unicode)
        m_list->SetColumnUnicode(2);
    m_textEdit->SetUnicodeMode(m_unicode);
    if (DAlarmContainer* list = alarms()) {
        // The text column renders each line without storing it. The rows are made whole
        // before the list takes them all at once.
        QList<QTreeWidgetItem*> rows;
        std::vector<std::u16string> wideTexts;
        DContainer::Position at;
        int32_t n = 0;
        // The count n is the alarm's place in the container. It is stored as item data from 0,
        // while the first column shows it from 1, and it remains the link to the alarm once the
        // rows are sorted.
        for (DBase* child = list->GetFirst(at); child; child = list->GetNext(at), ++n) {
            auto* alarm = static_cast<DAlarm*>(child);
            // No acknowledge signal, nothing to reset: the listed alarm drops a reset it is
            // neither sent nor printed with. The project keeps its modified state, as after a
            // look.
            alarm->ackIOReset.SetValue(alarm->ResetsAckSignal());
            auto* item = new QTreeWidgetItem(QStringList{FromAnsi(std::to_string(n + 1))});
            item->setData(0, Qt::UserRole, n);
            // Wide texts can be set only for rows the list already holds, so they are collected
            // here in step with the rows.
            wideTexts.push_back(setItemTexts(*item, *alarm));
            rows.append(item);
        }
        m_list->AppendItemsW(rows);
        // The rows are not sorted yet, so row and text still share their index. Sorting has to
        // follow, as it reads these cells.
        for (int row = 0; m_unicode && row < n; ++row)
            m_list->SetCellTextW(row, 3, wideTexts[static_cast<size_t>(row)]);
    }
    sortRows();
    ShowSelectedAlarm();
    // The focus goes to the text only when it is already somewhere in this view. A refill caused
    // from another window does not take the focus away from there.
    if (isAncestorOf(QApplication::focusWidget()))
        m_textEdit->setFocus(Qt::OtherFocusReason);
}

void CViewAlarm::setRowTexts(int row, DAlarm& alarm)
{
    const std::u16string wide = setItemTexts(*m_list->topLevelItem(row), alarm);
    if (m_unicode)
        m_list->SetCellTextW(row, 3, wide);
}

// Fills the signal, condition and text columns of an item that may not be in a list yet. In
// Unicode mode the text column is left alone and its wide text returned for the caller to set;
// otherwise the result is empty.
std::u16string CViewAlarm::setItemTexts(QTreeWidgetItem& item, DAlarm& alarm) const
{
    item.setText(1, FromAnsi(OemToAnsi(alarm.ioActive.FormatDisplayText(false))));
    std::string when;
    // A value condition shows as keyword and value: condition 4 with the value 50 gives ">50". A
    // digital alarm shows the state that raises it, "0" when it alarms on the falling signal and
    // "1" otherwise. The condition value indexes a table of five entries, so it has to stay
    // between 0 and 4.
    if (alarm.condition.IsSupported() && alarm.condition.IsValueCondition())
        when = std::string(kConditionKeywords[alarm.condition.GetValue()]) + alarm.conditionValue.Get();
    else
        when = alarm.alarmOnFalling.GetValue() ? "0" : "1";
    item.setText(2, FromAnsi(when));
    if (m_unicode)
        return alarm.GetWideText(DAlarm::GetAlarmConverterInfo());
    item.setText(3, FromAnsi(OemToAnsi(alarm.RenderPlainText(DAlarm::GetAlarmConverterInfo()))));
    return {};
}

// Turns a row into a container position. A negative row and a row past the end both give -1, which
// the other lookups take for no alarm.
int32_t CViewAlarm::positionOfRow(int row) const
{
    const QTreeWidgetItem* item = row >= 0 ? m_list->topLevelItem(row) : nullptr;
    return item ? item->data(0, Qt::UserRole).toInt() : -1;
}

// The position is only as current as the last fill; after a change of the container the list must
// be filled again before rows are looked up.
DAlarm* CViewAlarm::alarmOfRow(int row) const
{
    DAlarmContainer* list = alarms();
    const int32_t position = positionOfRow(row);
    return list && position >= 0 ? list->GetAlarmAt(position) : nullptr;
}

// The rows may be sorted, so the position is searched row by row. For several positions
// rowsOfPositions does this in one pass.
int CViewAlarm::rowOfPosition(int32_t position) const
{
    for (int row = 0; row < m_list->CountItems(); ++row) {
        if (positionOfRow(row) == position)
            return row;
    }
    return -1;
}

// Walks the container once and then picks by position, instead of searching it anew for each row.
// The result has one entry per row asked for, in the same order, with null where no alarm belongs
// to the row.
std::vector<DAlarm*> CViewAlarm::alarmsOfRows(const std::vector<int>& rows) const
{
    std::vector<DAlarm*> byPosition;
    if (DAlarmContainer* list = alarms()) {
        DContainer::Position at;
        for (DBase* child = list->GetFirst(at); child; child = list->GetNext(at))
            byPosition.push_back(static_cast<DAlarm*>(child));
    }
    std::vector<DAlarm*> found;
    for (const int row : rows) {
        const int32_t position = positionOfRow(row);
        found.push_back(position >= 0 && size_t(position) < byPosition.size() ? byPosition[size_t(position)] : nullptr);
    }
    return found;
}

// Inverts the row to position mapping in one pass. If three rows hold the positions 2, 0 and 1,
// the table reads 1, 2, 0, and asking for the positions 0 and 2 gives the rows 1 and 0. A position
// without a row gives -1.
std::vector<int> CViewAlarm::rowsOfPositions(const std::vector<int32_t>& positions) const
{
    std::vector<int> rowOf;
    for (int row = 0; row < m_list->CountItems(); ++row) {
        const int32_t position = positionOfRow(row);
        if (position < 0)
            continue;
        if (rowOf.size() <= size_t(position))
            rowOf.resize(size_t(position) + 1, -1);
        // The first row holding a position is its row.
        if (rowOf[size_t(position)] < 0)
            rowOf[size_t(position)] = row;
    }
    std::vector<int> rows;
    for (const int32_t position : positions)
        rows.push_back(position >= 0 && size_t(position) < rowOf.size() ? rowOf[size_t(position)] : -1);
    return rows;
}

std::vector<int> CViewAlarm::selectedRows() const
{
    return m_list->GetSelectedItems(m_list->CountItems());
}

void CViewAlarm::selectRow(int row)
{
    m_list->SelectSingle(row);
    if (QTreeWidgetItem* item = m_list->topLevelItem(row))
        m_list->scrollToItem(item);
}

// Reorders the displayed rows by the shared sort column and direction; the container is not
// touched. Rows are rebuilt when the order changes, which loses the selection, so SortByColumn
// selects the rows again afterwards.
void CViewAlarm::sortRows()
{
    // Direction 0 keeps the container's order.
    if (g_sortDirection == 0)
        return;
    const int count = m_list->CountItems();
    const auto rows = static_cast<size_t>(count);
    // Each row's key is made once: a comparison then reads no cell and parses no address.
    const bool byWideText = m_unicode && g_sortColumn == 3;
    // Of the four key vectors only the one for the sorted column gets a size; the others stay
    // empty and are not read.
    std::vector<int> numbers(g_sortColumn == 0 ? rows : 0);
    std::vector<DAlarm::IOActiveField> addresses(g_sortColumn == 1 ? rows : 0);
    std::vector<std::string> texts(g_sortColumn > 1 && !byWideText ? rows : 0);
    std::vector<std::u16string> wideTexts(byWideText ? rows : 0);
    for (int row = 0; row < count; ++row) {
        const QTreeWidgetItem* item = m_list->topLevelItem(row);
        const auto at = static_cast<size_t>(row);
        if (g_sortColumn == 0)
            numbers[at] = item->text(0).toInt();
        else if (g_sortColumn == 1)
            addresses[at].SetText(ToAnsi(item->text(1)));
        else if (byWideText)
            wideTexts[at] = m_list->GetCellTextW(row, 3);
        else
            texts[at] = ToAnsi(item->text(g_sortColumn));
    }
    const auto compare = [&](size_t a, size_t b) {
        int result = 0;
        if (g_sortColumn == 0)
            result = numbers[a] - numbers[b];
        else if (g_sortColumn == 1)
            result = addresses[a].Compare(addresses[b]);
        else if (byWideText)
            result = wideTexts[a] < wideTexts[b] ? -1 : (wideTexts[b] < wideTexts[a] ? 1 : 0);
        else
            result = texts[a].compare(texts[b]);
        // The result is cut down to -1, 0 or 1, so that multiplying it with the direction cannot
        // overflow.
        return (result > 0) - (result < 0);
    };
    std::vector<int> order(rows);
    for (int i = 0; i < count; ++i)
        order[static_cast<size_t>(i)] = i;
    // The direction turns the comparison round: a result of 1 times -1 is below zero, so the
    // greater row comes first. Equal rows give 0 in both directions and keep their previous order
    // through the stable sort.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return compare(static_cast<size_t>(a), static_cast<size_t>(b)) * g_sortDirection < 0;
    });
    // When nothing moves, the rows are left standing and with them the selection.
    if (std::is_sorted(order.begin(), order.end()))
        return;
    // The rows again in the new order, each with its texts and item data.
    std::vector<std::u16string> wide;
    // The wide texts have to be read before the list is emptied, since they are taken from the
    // list's cells and not from the item copies.
    for (const int row : order)
        wide.push_back(m_unicode ? m_list->GetCellTextW(row, 3) : std::u16string());
    std::vector<QTreeWidgetItem*> items;
    // Clearing the list takes the original items with it. The clones belong to this method and are
    // deleted one by one after their contents have been copied.
    for (const int row : order)
        items.push_back(m_list->topLevelItem(row)->clone());
    m_list->DeleteAllItems();
    if (m_unicode)
        m_list->SetColumnUnicode(2);
    for (size_t i = 0; i < items.size(); ++i) {
        const int row = static_cast<int>(i);
        m_list->InsertItemW(row, ToAnsi(items[i]->text(0)));
        QTreeWidgetItem* item = m_list->topLevelItem(row);
        for (int column = 1; column < kColumns; ++column)
            item->setText(column, items[i]->text(column));
        // The container position travels with the row; without it the row could no longer be
        // traced to its alarm.
        item->setData(0, Qt::UserRole, items[i]->data(0, Qt::UserRole));
        if (m_unicode)
            m_list->SetCellTextW(row, 3, wide[i]);
        delete items[i];
    }
}

// A click on a new column sorts ascending, and a further click on the same column turns the
// direction. The number column is refused here.
void CViewAlarm::SortByColumn(int column)
{
    if (column < 1 || column >= kColumns)
        return;
    g_sortDirection = column == g_sortColumn ? -g_sortDirection : 1;
    if (g_sortDirection == 0)
        g_sortDirection = 1;
    g_sortColumn = column;
    // Row numbers mean nothing after the sort, so the selection is remembered by container
    // positions and turned back into rows afterwards.
    const std::vector<int32_t> positions = [this] {
        std::vector<int32_t> selected;
        for (const int row : selectedRows())
            selected.push_back(positionOfRow(row));
        return selected;
    }();
    // The same alarms are selected before and after, so the editor must not be reloaded while the
    // rows are rebuilt.
    m_showing = true;
    sortRows();
    m_list->SelectItems(rowsOfPositions(positions));
    m_showing = false;
    m_list->SetCurrentColumn(column);
}

// --- the editor -------------------------------------------------------------------------

bool CViewAlarm::mailControlsWanted() const
{
    DProject* project = GetProject();
    // Mail addresses are offered when the alarm supports them and no language of the project is a
    // Unicode one.
    return GetEditedAlarm().mailTo.IsSupported() && !(project && project->GetLangTool().HasUnicodeLanguage());
}

void CViewAlarm::showMailControls(bool shown, bool enabled)
{
    m_mailList->setVisible(shown);
    m_mailList->setEnabled(enabled);
    m_mailLabel->setVisible(shown);
    m_mailLabel->setEnabled(enabled);
    m_mailChoose->setVisible(shown);
    // The chooser also needs the permission kept at opening, the same one that governs the IO
    // buttons.
    m_mailChoose->setEnabled(enabled && m_ioButtonsAvailable);
}

// Moves the edited alarm to the screen: LoadItems takes the fields into the bound variables, then
// UpdateData puts those into the controls. StoreEditsToAlarm goes the opposite way, so an addition
// to one of them usually needs its counterpart in the other.
void CViewAlarm::loadEditor()
{
    LoadItems();
    UpdateData(false);
    m_signalEntry.UpdateData(false);
    m_ackEntry.UpdateData(false);
    m_remoteAckEntry.UpdateData(false);
    // A block number below 1 means no info block and is shown as an empty box, not as 0.
    if (GetEditedAlarm().blockNo.GetValue() < 1)
        m_infoBlock->setEditText(QString());
}

// Sets what can be edited. The flag single is also true with no row selected, because a new alarm
// may then be typed in; the count of selected rows decides about Delete. Update starts disabled
// and is enabled by the first edit.
void CViewAlarm::enableEditor(bool single, size_t selected)
{
    const bool remote = GetEditedAlarm().ioRemoteAck.IsSupported();
    m_signal->setEnabled(single);
    m_ack->setEnabled(single);
    m_textEdit->setEnabled(single);
    m_remoteAck->setEnabled(single && remote);
    m_signalButton->setEnabled(single && m_ioButtonsAvailable);
    m_ackButton->setEnabled(single && m_ioButtonsAvailable);
    m_remoteAckButton->setEnabled(single && m_ioButtonsAvailable && remote);
    m_delete->setEnabled(selected > 0);
    m_update->setEnabled(false);
}

void CViewAlarm::enableSeveralRows(size_t selected)
{
    enableEditor(false, selected);
    m_mailList->setVisible(false);
    m_mailLabel->setEnabled(false);
    m_mailChoose->setEnabled(false);
}

// Brings the editor in line with the selection. No row loads a blank alarm for adding, one row
// loads its alarm, and several rows show a blank editor that is mostly disabled. If the user keeps
// pending edits, the controls are left as they are and the old selection is restored where
// possible.
void CViewAlarm::ShowSelectedAlarm()
{
    if (m_showing)
        return;
    CurrentProjectScope current(GetProject());
    // Loading changes many controls and may change the selection. The flag keeps the resulting
    // signals from entering this method again or from counting as edits.
    m_showing = true;
    const std::vector<int> rows = selectedRows();
    DAlarm& edited = GetEditedAlarm();
    bool refused = false;
    if (rows.empty() && !QueryDiscard()) {
        // The edits the user kept stay in the editor; with no alarm of theirs listed they
        // can only be added.
        refused = true;
        enableEditor(true, 0);
    } else if (rows.empty()) {
        m_shownAlarm = nullptr;
        {
            // The scope covers both the making of the blank alarm and its loading, so the texts of
            // both are made under it.
            OwnTextsScope own;
            const DAlarm blank;
            m_textEdit->LoadAlarm(blank);
        }
        m_mailTo.clear();
        loadEditor();
        enableEditor(true, 0);
        showMailControls(mailControlsWanted(), mailControlsWanted());
        m_mailList->Fill(m_mailTo);
    } else if (!QueryDiscard()) {
        refused = true;
        // The editor still holds the alarm of the previous row, so the selection returns to that
        // row. Without a previous row the new selection stands beside the kept edits.
        if (rows.size() == 1 && m_previousRow >= 0) {
            m_list->SelectItem(-1, false);
            m_list->SelectItem(m_previousRow, true);
        } else if (rows.size() > 1) {
            // The edits the user kept stay in the editor, which is that of several rows.
            enableSeveralRows(rows.size());
        }
    } else if (rows.size() == 1) {
        m_shownAlarm = alarmOfRow(rows.front());
        if (m_shownAlarm) {
            // The working copy shares the library texts of the listed alarm, so merely looking at
            // an alarm adds no texts to the project.
            AssignModeScope mode(CLangTool::kShareIndex);
            m_textEdit->LoadAlarm(*m_shownAlarm);
        }
        loadEditor();
        if (edited.groupName.IsSupported())
            SelectAlarmGroup(*m_group, edited, m_unicode);
        enableEditor(true, 1);
        m_checks[3] = m_ackRequired->isChecked() ? 1 : 0;
        // Setting the box by code sends no clicked signal, so the handler is called here. It
        // clears and disables the acknowledge field when none is required and settles the Reset
        // and repeat boxes.
        onAckRequiredClicked();
        m_update->setEnabled(false);
        m_mailTo = edited.mailTo.Get();
        showMailControls(mailControlsWanted(), mailControlsWanted());
        m_mailList->Fill(m_mailTo);
        if (edited.conditionValue.IsSupported()) {
            (edited.condition.IsValueCondition() ? m_analog : m_digital)->setChecked(true);
            onSignalTypeChanged();
        }
        m_lastSelectedRow = rows.front();
    } else {
        m_shownAlarm = nullptr;
        {
            OwnTextsScope own;
            const DAlarm blank;
            m_textEdit->LoadAlarm(blank);
        }
        // Both flags are cleared before loadEditor, so that the boxes show them unchecked for a
        // selection of several rows.
        edited.acknowledge.SetValue(false);
        edited.history.SetValue(false);
        loadEditor();
        m_group->setCurrentIndex(-1);
        enableSeveralRows(rows.size());
    }
    m_textEdit->update();
    MatchInfoBlockName(*m_infoBlock, *m_infoBlockName);
    onAckTextChanged();
    // Showing an alarm is no edit: the mark is cleared after the controls were loaded. A
    // refused change keeps the edits and their mark.
    if (!refused) {
        // This is the row to return to when the next change is refused. It is negative unless one
        // row is selected, which leaves nothing to return to.
        m_previousRow = m_list->GetSingleSelection();
        SetModified(false);
    }
    m_update->setEnabled(false);
    m_add->setDefault(true);
    m_textEdit->SelectAll();
    m_showing = false;
    // Kept edits can still be stored.
    if (refused)
        enableUpdate();
}

// Update needs exactly one selected row as its target. With no row or several the edits can at
// most be added as a new alarm.
void CViewAlarm::enableUpdate()
{
    if (m_showing)
        return;
    m_update->setEnabled(m_list->CountItems() > 0 && m_list->CountSelected() == 1);
}

// Enables the controls of the chosen signal kind and fills them from the edited alarm, not from
// what was shown last. Changing to the other kind and back thus restores the stored edge or
// condition.
void CViewAlarm::onSignalTypeChanged()
{
    DAlarm& edited = GetEditedAlarm();
    const bool analog = m_analog->isChecked();
    m_on->setEnabled(!analog);
    m_off->setEnabled(!analog);
    m_conditionCombo->setEnabled(analog);
    m_conditionEdit->setEnabled(analog);
    if (!analog) {
        (edited.alarmOnFalling.GetValue() ? m_off : m_on)->setChecked(true);
        m_conditionCombo->setCurrentIndex(-1);
        m_conditionEdit->clear();
    } else {
        m_on->setChecked(true);
        SelectFieldTextInCombo(edited.condition, *m_conditionCombo);
        m_conditionEdit->setText(FromAnsi(edited.conditionValue.Get()));
    }
    enableUpdate();
}

// Without a required acknowledge the signal is cleared and locked. The text field's enabled state
// serves as the sign that one alarm is being edited, so a click cannot unlock the signal while
// several rows are selected.
void CViewAlarm::onAckRequiredClicked()
{
    enableUpdate();
    const bool required = m_ackRequired->isChecked();
    if (!required) {
        m_ack->clear();
        m_ackName->clear();
    }
    m_ack->setEnabled(required && m_textEdit->isEnabled());
    m_ackButton->setEnabled(required && m_ioButtonsAvailable && m_textEdit->isEnabled());
    // Reset is first switched off and then decided by onAckTextChanged from the text of the
    // acknowledge field.
    m_reset->setEnabled(false);
    updateRepeatCountState();
    onAckTextChanged();
}

// A reset needs a signal to act on. An empty acknowledge field therefore removes the check mark as
// well as the access to it.
void CViewAlarm::onAckTextChanged()
{
    enableUpdate();
    const bool given = !m_ack->text().isEmpty();
    if (!given)
        m_reset->setChecked(false);
    m_reset->setEnabled(given);
}

// A repeat count needs a required acknowledge or a history entry, and a model that supports it. If
// neither box is checked any longer, the repeat mark is removed too.
void CViewAlarm::updateRepeatCountState()
{
    const bool on = (m_ackRequired->isChecked() || m_history->isChecked()) && GetEditedAlarm().repeat.IsSupported();
    if (!on)
        m_repeatCheck->setChecked(false);
    m_repeatCheck->setEnabled(on);
}

void CViewAlarm::focusTextWithSelection()
{
    m_textEdit->setFocus(Qt::OtherFocusReason);
    m_textEdit->SelectAll();
}

// --- storing ----------------------------------------------------------------------------

void CViewAlarm::StoreEditsToAlarm()
{
    // Collects the controls into the edited alarm and leaves the container alone. The bound items
    // come first; the steps after them write what the bindings do not cover or what must override
    // them.
    DAlarm& edited = GetEditedAlarm();
    UpdateData(true);
    StoreItems();
    // The empty box is stored as block 0. This must follow StoreItems, which writes the same
    // field.
    if (m_infoBlock->currentText().isEmpty())
        edited.blockNo.SetValue(0);
    m_signalEntry.UpdateData(true);
    m_ackEntry.UpdateData(true);
    m_remoteAckEntry.UpdateData(true);
    edited.mailTo.SetText(m_mailTo);
    StoreGroup();
}

// Checks in stages and stops at the first refusal: the bound items, the three addresses, the
// terminal's rules and finally the alarm's own check. The later stages read the edited alarm and
// not the controls, so it is filled in between and keeps the new values even when one of them
// refuses.
bool CViewAlarm::Validate()
{
    // An empty info block means none.
    if (m_blockNo.empty())
        m_blockNo = "0";
    FieldBinding record;
    if (!AreItemsValid(record)) {
        if (QWidget* control = record.GetControl())
            control->setFocus(Qt::OtherFocusReason);
        return false;
    }
    for (IOAddressEntry* entry : {&m_signalEntry, &m_ackEntry, &m_remoteAckEntry}) {
        if (!entry->CheckAddress(true))
            return false;
    }
    StoreEditsToAlarm();
    DAlarm& edited = GetEditedAlarm();
    if (m_unicode) {
        std::u16string wide;
        m_textEdit->GetText(wide);
        // The field gets a filler with as many letters as the wide text has units, so a text of
        // five units is checked as "WWWWW" and an empty one as empty. The checks see the length in
        // this way, while the real text stays in the control.
        edited.text.SetText(std::string(wide.size(), 'W'));
    }
    // The terminal's test; the focus goes to the control of the field it refuses.
    if (TOAlarm* converter = GetTOAlarmForCurrentTerminal()) {
        // The converter reports which field it refused; this pointer is what controlOfField turns
        // into a control.
        DDataField* failing = nullptr;
        if (!CheckValidationCode(converter->CheckAll(edited, &failing))) {
            if (QWidget* control = controlOfField(failing))
                control->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return edited.Check(nullptr);
}

// Finds the control that shows a field of the edited alarm by comparing addresses, so it works for
// fields of that object alone. A null or unbound field gives null, and the focus then stays where
// it is.
QWidget* CViewAlarm::controlOfField(const DDataField* field)
{
    // The text and the signals are edited outside the bound items.
    const DAlarm& edited = GetEditedAlarm();
    if (field == &edited.text)
        return m_textEdit;
    if (field == &edited.ioActive)
        return m_signal;
    if (field == &edited.ioAck)
        return m_ack;
    if (field == &edited.ioRemoteAck)
        return m_remoteAck;
    FieldBinding bound;
    return field && FindItemByField(field, bound) ? bound.GetControl() : nullptr;
}

// Ends at the edited alarm. Copying it into the container is left to OnAdd and OnUpdateButton,
// which know whether a new alarm or a replacement is wanted.
void CViewAlarm::StoreToProject()
{
    StoreEditsToAlarm();
    SetModified(false);
}

// Compares the chosen kind with the address in the edited alarm. Both callers bring the typed
// address there first, as otherwise the previous address would be judged.
bool CViewAlarm::checkSignalType()
{
    const DAlarm& edited = GetEditedAlarm();
    if (m_digital->isChecked() && !edited.ioActive.IsDigital()) {
        showMessage(kDigitalWithAnalog);
        m_digital->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (m_analog->isChecked() && !edited.ioActive.IsAnalog()) {
        showMessage(kAnalogWithDigital);
        m_analog->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

// Tells the other views about one alarm. A null alarm is ignored, so callers can pass on the
// result of an add that failed. For a removal it has to be called while the alarm still exists.
void CViewAlarm::NotifyAlarmViews(DAlarm* alarm, int32_t hint)
{
    if (!alarm || !viewTracksObjects())
        return;
    if (hint == kHintRemoved) {
        DContainer::Position position;
        // Views may refer to objects inside the alarm, so these are announced as removed before
        // the alarm itself.
        for (DBase* child = alarm->GetFirst(position); child; child = alarm->GetNext(position)) {
            if (child->GetTypeId() != kStaticTextType)
                UpdateAllViewsOfActiveDoc(nullptr, kHintRemoved, child);
        }
    }
    UpdateAllViewsOfActiveDoc(nullptr, hint, alarm);
}

// Adds a copy of the edited alarm at the end of the container. Kind and condition are checked
// first, then a missing group is chosen, then the whole alarm is validated; the project's list
// grows only after all of this was accepted.
void CViewAlarm::OnAdd()
{
    CurrentProjectScope current(GetProject());
    // The copy's group name becomes a text of its own before it shares the group's.
    const ClipboardLibraryTexts texts(GetProject(), ClipboardLibraryTexts::Copies::OwnTexts);
    // A refused Add is no edit: what its checks, and the group it chose and took back, put
    // into the controls leaves the view marked as the user's own edits left it.
    const bool wasModified = IsModified();
    // Covers the early returns below. It is dismissed near the end, where the mark is set
    // according to the outcome.
    auto keepMark = qScopeGuard([this, wasModified] { SetModified(wasModified); });
    DAlarm& edited = GetEditedAlarm();
    m_signalEntry.UpdateData(true);
    if (!checkSignalType())
        return;
    if (m_analog->isChecked() && m_conditionCombo->currentIndex() < 0) {
        showMessage(kMustNotBeBlank);
        m_conditionCombo->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (m_analog->isChecked() && m_conditionEdit->text().isEmpty()) {
        showMessage(kMustNotBeBlank);
        m_conditionEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    // An alarm without a chosen group goes to "DEFAULT", or to the first group. The group is
    // chosen in the combo before the check, which refuses an alarm without a group on a
    // model with groups; the edited alarm takes it as from the user's choice, so the
    // project's texts stay untouched. On an empty list a stand-in "DEFAULT" outside the
    // library is checked against; "DEFAULT" itself is made only for an accepted alarm.
    DAlarmGroupContainer* groups = GetAlarmGroupContainer();
    const bool chooseGroup = edited.groupName.IsSupported() && m_group->currentIndex() < 0 && groups;
    DAlarmGroup* standIn = chooseGroup ? chooseDefaultGroup(*groups) : nullptr;
    DAlarmContainer* list = alarms();
    // The order matters: ValidateAndStore brings the controls into the edited alarm, and the
    // memory check then measures that alarm. Without a container neither is run.
    const bool accepted = list && ValidateAndStore() && CheckProjectMemoryForObject(GetProject(), edited);
    // The temporary group goes in either case. After an accepted check a real default group takes
    // its place, and as it is the sole one it has index 0 in the refilled combo. After a refusal
    // the list of groups is empty again.
    if (standIn) {
        DContainer::Position at;
        groups->RemoveGroupAt(groups->IndexOf(standIn, at));
        if (accepted)
            groups->CreateDefaultGroup();
        FillAlarmGroupCombo(*m_group, m_unicode);
        if (accepted) {
            m_group->setCurrentIndex(0);
            StoreGroup();
        }
    }
    DAlarm* added = nullptr;
    if (accepted) {
        {
            // The copy gets texts of its own, so editing it later leaves the alarm it was made
            // from unchanged.
            AssignModeScope mode(CLangTool::kNewText);
            added = list->AddAlarmCopy(edited);
        }
        // The copy's texts are new library texts; its group name stays the group's own
        // text, which names the group in every language.
        if (added)
            StoreAlarmGroup(*m_group, *added);
        if (added) {
            NotifyAlarmViews(added, kHintAdded);
            SetActiveDocModified(true);
            // The new row goes to the bottom even in a sorted list and finds its sorted place at
            // the next sort or fill. Its item data is the last container position.
            const int row = m_list->CountItems();
            m_list->InsertItemW(row, std::to_string(row + 1));
            m_list->topLevelItem(row)->setData(0, Qt::UserRole, list->GetCount() - 1);
            setRowTexts(row, *added);
            selectRow(row);
            // The editor now shows the added alarm, so it can serve as the pattern for the next
            // one.
            ShowSelectedAlarm();
            focusTextWithSelection();
            SetModified(false);
        }
    }
    // A refused Add takes the choice back: the project stays as it was.
    if (chooseGroup && !added) {
        m_group->setCurrentIndex(-1);
        StoreGroup();
    }
    keepMark.dismiss();
    if (!added)
        SetModified(wasModified);
    advanceSignal();
    m_add->setDefault(true);
}

// Selects the group for an alarm that has none. The result is non-null only when a temporary group
// was put into an empty list, and the caller must take that one out again.
DAlarmGroup* CViewAlarm::chooseDefaultGroup(DAlarmGroupContainer& groups)
{
    DAlarmGroup* standIn = nullptr;
    if (groups.GetCount() == 0) {
        // Under this scope the name of the temporary group stays out of the project's text
        // library.
        OwnTextsScope own;
        groups.CreateDefaultGroup();
        standIn = groups.GetGroupAt(0);
        if (standIn)
            FillAlarmGroupCombo(*m_group, m_unicode);
    }
    DAlarmGroup* group = groups.FindGroup(DAlarmGroupContainer::kDefaultGroupName);
    if (!group)
        group = groups.GetGroupAt(0);
    if (group) {
        // The combo lists the groups in the list's order.
        DContainer::Position at;
        m_group->setCurrentIndex(groups.IndexOf(group, at));
        StoreGroup();
    }
    return standIn;
}

// Proposes the next address by repeating the last step. If 10 was remembered and 12 has just been
// used, the distance is 2 and 14 is proposed. The first time nothing is remembered yet, so the
// address is noted and no proposal made; a change of controller has the same effect.
void CViewAlarm::advanceSignal()
{
    DAlarm& edited = GetEditedAlarm();
    // The signal the user added is remembered; the next Add then proposes the address as
    // far beyond it as it was beyond the one before, where the driver can tell.
    const bool sameController = m_rememberedSignal.GetDriverIndex(true) == edited.ioActive.GetDriverIndex(true);
    CPLCDriver* driver = GetPlcDriver(edited.ioActive.GetDriverIndex(true));
    int32_t distance = 0;
    const bool measured = sameController && driver && !m_rememberedSignal.IsEmpty() &&
                          driver->SubtractIO(edited.ioActive.GetAddress(), m_rememberedSignal.GetAddress(), distance);
    // The remembered signal is replaced after the distance was measured and before any return, so
    // the next call has a starting point even if this one proposes nothing.
    m_rememberedSignal.CopyFrom(edited.ioActive);
    std::string next;
    if (!measured || !driver->AddIO(edited.ioActive.GetAddress(), distance, next))
        return;
    // The proposal is built in a separate field and tested there. An address that is not valid
    // thus never reaches the edited alarm.
    DAlarm::IOActiveField advanced;
    advanced.SetText(next);
    advanced.SetDriverIndex(edited.ioActive.GetDriverIndex(false));
    if (!advanced.IsValid())
        return;
    edited.ioActive.CopyFrom(advanced);
    m_signalEntry.UpdateData(false);
    // The proposed address was not typed by the user and must not cause a question about unsaved
    // edits.
    SetModified(false);
}

// Replaces the alarm of the selected row by the edited one and moves on to the next row, so that a
// list can be worked through in sequence.
void CViewAlarm::OnUpdateButton()
{
    CurrentProjectScope current(GetProject());
    const int row = m_list->GetSingleSelection();
    DAlarmContainer* list = alarms();
    if (row < 0 || !list)
        return;
    // If the edit belonged to a language that has been deleted it is dropped, and the editor is
    // loaded again from the project.
    if (DropEditOfDeletedLanguage(m_textEdit->GetLanguage())) {
        ShowSelectedAlarm();
        return;
    }
    m_signalEntry.UpdateData(true);
    if (!checkSignalType() || !ValidateAndStore())
        return;
    m_update->setEnabled(false);
    // The texts must be in the library before the replacement, because the stored alarm shares the
    // library entries of the edited one.
    m_textEdit->StoreTextsInLibrary();
    DAlarm* stored = nullptr;
    {
        AssignModeScope mode(CLangTool::kShareIndex);
        // The row is translated into a container position, since the two differ in a sorted list.
        stored = list->ReplaceAlarmAt(positionOfRow(row), GetEditedAlarm());
    }
    NotifyAlarmViews(stored, kHintChanged);
    if (stored)
        setRowTexts(row, *stored);
    // After the last row the selection starts again at the top: with three rows, an update of row
    // 2 selects row 0.
    selectRow(row + 1 < m_list->CountItems() ? row + 1 : 0);
    ShowSelectedAlarm();
    SetActiveDocModified(true);
    focusTextWithSelection();
    SetModified(false);
    m_add->setDefault(true);
}

// Removes the alarms of the selected rows. Cutting, and pasting over several rows, pass false to
// skip the question.
void CViewAlarm::DeleteSelected(bool ask)
{
    CurrentProjectScope current(GetProject());
    const std::vector<int> rows = selectedRows();
    DAlarmContainer* list = alarms();
    if (rows.empty() || !list)
        return;
    // No is the preset answer, and anything other than Yes leaves the list as it is.
    if (ask && GetUserPrompt().Ask(LoadResString(kAlarmDeleteQuestion), LoadResString(kDeleteCaption),
                                   UserPrompt::Buttons::YesNo, UserPrompt::Icon::Warning,
                                   UserPrompt::Answer::No) != UserPrompt::Answer::Yes)
        return;
    WaitCursor wait;
    // The row is noted before the refill clears the selection, so that the alarm moving up into
    // its place can be selected afterwards.
    const int single = m_list->GetSingleSelection();
    std::vector<int32_t> positions;
    for (const int row : rows)
        positions.push_back(positionOfRow(row));
    std::sort(positions.begin(), positions.end());
    // The places of the alarms in one walk; they go from the last one up.
    std::vector<DContainer::Position> places;
    DContainer::Position at;
    auto wanted = positions.begin();
    int32_t index = 0;
    // Both sequences ascend, so one walk finds all places: for the positions 1 and 3 the places
    // met at index 1 and 3 are kept. The inner loop passes over positions already handled as well
    // as -1 from rows without an alarm.
    for (DBase* child = list->GetFirst(at); child && wanted != positions.end(); child = list->GetNext(at), ++index) {
        while (wanted != positions.end() && *wanted < index)
            ++wanted;
        if (wanted != positions.end() && *wanted == index)
            places.push_back(at);
    }
    // Working from the back keeps the places still to be handled untouched by the removals before
    // them. The views are told first, while the alarm can still be read.
    for (auto place = places.rbegin(); place != places.rend(); ++place) {
        NotifyAlarmViews(static_cast<DAlarm*>(list->GetAt(*place)), kHintRemoved);
        list->RemoveAlarm(*place);
    }
    m_showing = true;
    FillList();
    m_showing = false;
    // Pending edits belonged to a deleted selection. Clearing the mark before the next row is
    // selected avoids a question about them.
    SetModified(false);
    // With several rows deleted, or the last one gone, the first row is selected instead.
    selectRow(single >= 0 && single < m_list->CountItems() ? single : 0);
    ShowSelectedAlarm();
    m_textEdit->SelectAll();
    SetActiveDocModified(true);
    m_textEdit->setFocus(Qt::OtherFocusReason);
}

void CViewAlarm::OnImport()
{
    CurrentProjectScope current(GetProject());
    CDiaAlarmImport dialog(this);
    dialog.exec();
}

void CViewAlarm::synchroniseTags(bool import)
{
    CurrentProjectScope current(GetProject());
    SynchroniseAlarmTags(import, true);
}

void CViewAlarm::OnChooseMailTo()
{
    // The chosen recipients are kept in m_mailTo and reach the edited alarm when the edits are
    // stored.
    CChooseEmail dialog(m_mailTo, this);
    dialog.exec();
    if (dialog.IsChanged()) {
        SetModified(true);
        enableUpdate();
    }
    m_mailList->Fill(m_mailTo);
}

// Selects the row of a given alarm. An alarm that is null or not in the container leaves the
// selection unchanged.
void CViewAlarm::SelectAlarm(DBase* alarm)
{
    ViewSelections& selections = GetViewSelections();
    // The request is cleared before the search, so one that cannot be fulfilled is not tried
    // again.
    if (alarm == selections.AlarmViewSelection)
        selections.AlarmViewSelection = nullptr;
    DAlarmContainer* list = alarms();
    DContainer::Position position;
    const int32_t index = list && alarm ? list->IndexOf(alarm, position) : -1;
    const int row = index < 0 ? -1 : rowOfPosition(index);
    if (row < 0)
        return;
    m_list->SelectSingle(row);
    ShowSelectedAlarm();
    if (QTreeWidgetItem* item = m_list->topLevelItem(row))
        m_list->scrollToItem(item);
}

// --- the clipboard ------------------------------------------------------------------------

void CViewAlarm::OnEditCopy()
{
    // Puts copies of the selected alarms on the clipboard, in row order, followed by the groups
    // they name.
    CurrentProjectScope current(GetProject());
    const std::vector<int> rows = selectedRows();
    if (rows.empty())
        return;
    WaitCursor wait;
    AlarmClipboardList copies;
    // The copies share the library texts: copying adds none to the project.
    AssignModeScope mode(CLangTool::kShareIndex);
    const std::vector<DAlarm*> copied = alarmsOfRows(rows);
    for (DAlarm* alarm : copied) {
        // A row without an alarm yields null and is skipped. release hands each copy over to the
        // clipboard list.
        if (alarm)
            copies.AddTail(std::make_unique<DAlarm>(*alarm).release());
    }
    // Behind the alarms, each of their groups once, so that a paste can create it whole.
    DAlarmGroupContainer* groups = GetAlarmGroupContainer();
    std::vector<const DAlarmGroup*> groupsCopied;
    for (DAlarm* alarm : copied) {
        if (!alarm || !groups || alarm->groupName.GetCurrentText().empty())
            continue;
        const DAlarmGroup* group = groups->FindGroup(alarm->groupName.GetCurrentText());
        // Several alarms may name the same group; the list of groups already copied keeps it from
        // being added twice.
        if (!group || std::find(groupsCopied.begin(), groupsCopied.end(), group) != groupsCopied.end())
            continue;
        groupsCopied.push_back(group);
        copies.AddTail(std::make_unique<DAlarmGroup>(*group).release());
    }
    CopyObjectsToClipboard(copies, true);
    SetActiveDocModified(true);
}

void CViewAlarm::OnEditPaste()
{
    // Pastes in three steps: missing groups first, so that the alarms find them, then the removal
    // of a multiple selection, and last the alarms themselves. Memory is checked once for the
    // whole clipboard content before anything changes.
    CurrentProjectScope current(GetProject());
    if (!ClipboardHasObjectsOfType(DAlarmContainer::kTypeId))
        return;
    WaitCursor wait;
    const ClipboardLibraryTexts texts(GetProject(), ClipboardLibraryTexts::Copies::OwnTexts);
    AlarmClipboardList pasted;
    AlarmClipboardList* objects = PasteObjectsFromClipboard(pasted) ? &pasted : nullptr;
    DAlarmContainer* list = alarms();
    if (!objects || !list || !CheckProjectMemoryForObject(GetProject(), *objects))
        return;
    // The copied groups the project lacks are added whole; the first one added takes the
    // place of "DEFAULT".
    DAlarmGroupContainer* groups = GetAlarmGroupContainer();
    bool groupAdded = false;
    DContainer::Position position;
    if (groups && GetTOAlarmGroupForCurrentTerminal()) {
        for (DBase* object = objects->GetFirst(position); object; object = objects->GetNext(position)) {
            auto* group = dynamic_cast<DAlarmGroup*>(object);
            if (!group)
                continue;
            // Group names are compared in the form the project uses, wide in Unicode mode and in
            // the current language otherwise.
            const bool missing = m_unicode ? !groups->FindGroupWide(group->groupName.GetWideText())
                                           : !groups->FindGroup(group->groupName.GetCurrentText());
            if (!missing)
                continue;
            if (!groupAdded)
                groups->RemoveDefaultGroup();
            groupAdded = groups->AddGroupCopy(*group) != nullptr || groupAdded;
        }
    }
    if (groupAdded) {
        UpdateAllViewsOfActiveDoc(nullptr, kHintGroups, nullptr);
        OnUpdate(nullptr, kHintGroups, nullptr);
    }
    const std::vector<int> rows = selectedRows();
    // -1 stands for appending, which applies when nothing is selected.
    int32_t at = -1;
    if (!rows.empty()) {
        // Several selected rows are replaced by the pasted alarms, while a single one stays and
        // the copies go in front of it.
        if (rows.size() > 1)
            DeleteSelected(false);
        // The place is that of the row where the first selected row stood; when the
        // deletion took that row away the alarms go to the end.
        at = positionOfRow(rows.front());
    }
    int32_t next = at;
    // The copies go before the alarm at that place, one after the other.
    DContainer::Position before;
    // The place keeps pointing at the same alarm while copies are put before it, so the copies end
    // up in clipboard order.
    list->GetAlarmAtPos(at, before);
    for (DBase* object = objects->GetFirst(position); object; object = objects->GetNext(position)) {
        // The clipboard also carries the groups; these were dealt with above and are passed over
        // here.
        auto* alarm = dynamic_cast<DAlarm*>(object);
        if (!alarm)
            continue;
        DAlarm* added = nullptr;
        if (next >= 0) {
            added = list->InsertAlarmCopyBefore(before, *alarm);
            // Counts the alarm at the insertion place onwards: pasting three copies at position 2
            // moves it to 5, and that alarm is selected after the refill.
            ++next;
        } else {
            added = list->AddAlarmCopy(*alarm);
        }
        NotifyAlarmViews(added, kHintAdded);
    }
    FillList();
    if (at >= 0) {
        const int row = rowOfPosition(next);
        selectRow(row >= 0 ? row : m_list->CountItems() - 1);
        ShowSelectedAlarm();
    }
    SetActiveDocModified(true);
}

// --- shell --------------------------------------------------------------------------------

bool CViewAlarm::listHasFocus() const
{
    return QApplication::focusWidget() == m_list;
}

bool CViewAlarm::textHasFocus() const
{
    return QApplication::focusWidget() == m_textEdit;
}

// Answers for the commands this view knows, depending on where the focus is. True means that
// enabled has been decided here; the rest goes to the base class. OnCommand splits by focus in the
// same way, so the two have to be changed together.
bool CViewAlarm::HandlesCommand(uint32_t id, bool& enabled) const
{
    if (textHasFocus()) {
        switch (id) {
        case kEditPaste: enabled = true; return true;
        case kEditCopy:
        case kEditCut:
        case kEditClear: enabled = m_textEdit->GetAlarm().HasSelection(); return true;
        case kInsertNumeric:
        case kInsertDigitalText: {
            DAlarm& alarm = m_textEdit->GetAlarm();
            // Inserting needs both an alarm that can contain such an object and a cursor at a
            // place where one may stand.
            enabled = alarm.CanContain(62) && alarm.CanInsertAt(alarm.GetCursor());
            return true;
        }
        default: break;
        }
    } else if (listHasFocus()) {
        switch (id) {
        case kEditCopy:
        case kEditCut:
        case kEditClear: enabled = m_list->CountSelected() > 0; return true;
        case kEditPaste: enabled = ClipboardHasObjectsOfType(DAlarmContainer::kTypeId); return true;
        default: break;
        }
    } else if (id == kEditClear || id == kInsertNumeric || id == kInsertDigitalText) {
        // With the focus on another control these three commands have no target here, so they are
        // reported as disabled and not passed on.
        enabled = false;
        return true;
    }
    return CFormViewGeneral::HandlesCommand(id, enabled);
}

// Carries out the command for the control that has the focus: the text acts on its own selection,
// the list on whole alarms. What neither handles goes to the base class.
void CViewAlarm::OnCommand(uint32_t id)
{
    CurrentProjectScope current(GetProject());
    if (textHasFocus()) {
        switch (id) {
        case kEditPaste: m_textEdit->Paste(); return;
        case kEditCopy: m_textEdit->Copy(); return;
        case kEditCut: m_textEdit->Cut(); return;
        case kEditClear: m_textEdit->Clear(); return;
        case kInsertNumeric: m_textEdit->InsertNumeric(); return;
        case kInsertDigitalText: m_textEdit->InsertDigitalText(); return;
        default: break;
        }
    } else if (listHasFocus()) {
        switch (id) {
        case kEditCopy: OnEditCopy(); return;
        // The alarms are copied first, since the deletion destroys them, and they are deleted
        // without a question because they can be pasted back.
        case kEditCut:
            OnEditCopy();
            DeleteSelected(false);
            return;
        case kEditPaste: OnEditPaste(); return;
        case kEditClear: OnDelete(); return;
        default: break;
        }
    }
    CFormViewGeneral::OnCommand(id);
}

bool CViewAlarm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        OnDelete();
        // Returning true keeps the key from reaching the list as well.
        return true;
    }
    return CFormViewGeneral::eventFilter(watched, event);
}

void CViewAlarm::OnUpdate(CKDView*, int32_t hint, DBase* object)
{
    CurrentProjectScope current(GetProject());
    // Controls refilled for a change of the project are no edit of the user's: a view
    // without pending edits stays so.
    const bool modified = IsModified();
    updateForHint(hint, object);
    // The mark is only ever cleared here; edits that were pending before the update keep theirs.
    if (!modified)
        SetModified(false);
}

// Refills the list and selects the alarm being edited again, even if it has moved to another
// position. ShowSelectedAlarm then asks about pending edits in the usual way; if the alarm is
// gone, it runs with no row selected.
void CViewAlarm::refillKeepingEdit()
{
    // The alarm the editor was loaded from is looked for by its address alone: it may be
    // gone with its group.
    DAlarmContainer* list = alarms();
    DContainer::Position at;
    const int32_t position = list && m_shownAlarm ? list->IndexOf(m_shownAlarm, at) : -1;
    m_showing = true;
    FillList();
    const int row = position < 0 ? -1 : rowOfPosition(position);
    if (row >= 0)
        m_list->SelectSingle(row);
    // The row is noted before ShowSelectedAlarm runs, so that a user who keeps the edits is taken
    // back to the alarm's new row and not to the old number.
    m_previousRow = row;
    m_showing = false;
    ShowSelectedAlarm();
}

void CViewAlarm::refillInfoBlocks()
{
    // The number shown stays; the names are those the blocks have now. Refilled, the boxes
    // hold no edit of the user's.
    const QString number = m_infoBlock->currentText();
    // The earlier value is restored at the end and not simply set to false, so the method can also
    // run inside a loading that is still in progress.
    const bool showing = m_showing;
    const bool modified = IsModified();
    m_showing = true;
    FillInfoBlockCombos(*m_infoBlock, *m_infoBlockName);
    m_infoBlock->setEditText(number);
    MatchInfoBlockName(*m_infoBlock, *m_infoBlockName);
    m_showing = showing;
    SetModified(modified);
}

void CViewAlarm::updateForHint(int32_t hint, DBase* object)
{
    switch (hint) {
    case kHintBlockHeaderChanged: refillInfoBlocks(); break;
    case kHintProjectRebuilt: {
        refillInfoBlocks();
        // The rows are about to be rebuilt, so the selection is carried over by container
        // positions.
        std::vector<int32_t> positions;
        for (const int row : selectedRows())
            positions.push_back(positionOfRow(row));
        m_showing = true;
        FillList();
        // A position no row holds any longer selects nothing.
        m_list->SelectItems(rowsOfPositions(positions));
        m_showing = false;
        ShowSelectedAlarm();
        break;
    }
    case kHintIONaming:
        m_signalEntry.EnableLikeAddress();
        m_ackEntry.EnableLikeAddress();
        m_remoteAckEntry.EnableLikeAddress();
        showTagbridgeControls();
        break;
    case kHintSelect: SelectAlarm(object); break;
    case kHintGroups: {
        // A group chosen for an edit in progress stays chosen (by its library text). The
        // edit is judged before the refill, which the view takes for the user's choice.
        const bool edited = IsModified();
        const QVariant chosen = m_group->currentData();
        FillAlarmGroupCombo(*m_group, m_unicode);
        // For a pending edit the group is found again by its data, because its index may have
        // changed; a group that no longer exists leaves the combo without a choice. Without an
        // edit the combo shows the group of the selected alarm.
        if (edited)
            m_group->setCurrentIndex(chosen.isValid() ? m_group->findData(chosen) : -1);
        else if (m_list->GetSingleSelection() >= 0)
            SelectAlarmGroup(*m_group, GetEditedAlarm(), m_unicode);
        break;
    }
    case kHintSignalsConverted:
    case kHintAlarms: refillKeepingEdit(); break;
    case kHintUnicodeFont:
        m_textEdit->RefreshFont();
        m_infoBlockName->RefreshFont();
        m_group->RefreshFont();
        m_list->viewport()->update();
        break;
    default: break;
    }
}

// Collects the IO references of the selected alarms into the table. The first alarm that fails
// ends the walk with false, and what was collected up to then stays in the table. An empty
// selection counts as success.
bool CViewAlarm::ApplyToSelection(CRefIOTable& table)
{
    for (DAlarm* alarm : alarmsOfRows(selectedRows())) {
        if (alarm && !alarm->CollectIOReferences(table))
            return false;
    }
    return true;
}

} // namespace td
