/*
 * Creates an alarm for each commented signal between a start and an end address of a controller's
 * signal list, with shared settings taken from the dialog. The signal entries write into the
 * fields of m_template and m_end, while the other settings stay in the controls until alarmOf
 * reads them. OnImport runs checkRange first, then saves the acknowledge entries, then walks the
 * list from start to end and adds a copy of each alarm to the project. m_imported remembers across
 * calls that an alarm was made, which decides how OnExit closes.
 */
#include "ui/project/CDiaAlarmImport.h"

#include "core/ActiveDocumentSeam.h"
#include "core/ProjectAccessors.h"
#include "driverhost/IONamingDrvInt.h"
#include "objects/lists/CLangTool.h"
#include "objects/lists/DAlarmContainer.h"
#include "objects/lists/DAlarmGroup.h"
#include "objects/lists/DAlarmGroupContainer.h"
#include "objects/text/DTxStaticString.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "project/DProject.h"
#include "ui/controls/CUniComboBox.h"
#include "ui/controls/CZEVComboBox.h"
#include "ui/controls/EditableCombo.h"
#include "ui/dialogs/CIOButton.h"
#include "ui/dialogs/CIOEdit.h"
#include "ui/dialogs/ComboChoices.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/project/AlarmControls.h"
#include "ui/project/CChooseEmail.h"
#include "ui/project/CEmailListBox.h"
#include "ui/project/IOChangeTexts.h"
#include "ui/project/IOSignalRow.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewOpening.h"
#include "ui/shell/WaitCursor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace td {

namespace {

constexpr uint32_t kCaption = 729;
constexpr uint32_t kExitQuestion = 723;
constexpr uint32_t kExitCaption = 722;
constexpr uint32_t kNotInList = 724;
constexpr uint32_t kNoEnd = 725;
constexpr uint32_t kNoStart = 726;
constexpr uint32_t kNoGroup = 727;
constexpr uint32_t kImported = 937;
constexpr uint32_t kMissingComments = 938;
constexpr uint32_t kNotBit = 17408;
constexpr uint32_t kNotWord = 17409;
constexpr uint32_t kMustNotBeBlank = 17428;
constexpr uint32_t kDigitalWithAnalog = 21336;
constexpr uint32_t kAnalogWithDigital = 21337;
constexpr int32_t kHintRebuilt = 4;

template <typename Widget>
Widget* item(const QWidget& owner, int32_t id)
{
    // The cast is not checked at run time, so the id must belong to a control of type Widget in
    // this dialog.
    return static_cast<Widget*>(FindDialogItem(&owner, id));
}

// Unchecks both buttons of an exclusive group.
void uncheckBoth(QRadioButton& first, QRadioButton& second)
{
    QButtonGroup* group = first.group();
    // An exclusive group does not let its checked button be unchecked, so exclusiveness is lifted
    // for the two calls. Both buttons must belong to the group of first.
    group->setExclusive(false);
    first.setChecked(false);
    second.setChecked(false);
    group->setExclusive(true);
}

} // namespace

CDiaAlarmImport::CDiaAlarmImport(QWidget* parent) : QDialog(parent)
{
    // The controls have to exist before anything below, as the entries look several of them up by
    // id.
    buildControls();
    CurrentProjectScope current(GetCurrentProject());
    m_startEntry.Init(nullptr, m_start, item<CIOButton>(*this, kIdStartButton), nullptr, nullptr,
                      item<QLineEdit>(*this, kIdStartName), &m_template.ioActive);
    // The end address gets a field of its own, so that start and end can be held and compared at
    // the same time.
    m_endEntry.Init(nullptr, m_endEdit, item<CIOButton>(*this, kIdEndButton), nullptr, nullptr,
                    item<QLineEdit>(*this, kIdEndName), &m_end.ioActive);
    m_ackEntry.Init(nullptr, m_ack, item<CIOButton>(*this, 302), nullptr, nullptr,
                    item<QLineEdit>(*this, 327), &m_template.ioAck);
    m_remoteAckEntry.Init(nullptr, m_remoteAck, item<CIOButton>(*this, 996), nullptr, nullptr,
                          item<QLineEdit>(*this, 997), &m_template.ioRemoteAck);
    if (m_template.groupName.IsSupported()) {
        DAlarmGroupContainer* groups = GetAlarmGroupContainer();
        // An empty project gets its default group here, so the combo has something to offer.
        if (groups && groups->GetCount() == 0)
            groups->CreateDefaultGroup();
        DProject* project = GetCurrentProject();
        FillAlarmGroupCombo(*m_group, project && project->IsUnicodeTextMode());
    } else {
        m_group->setEnabled(false);
    }
    FillComboFromChoices(m_template.condition, *m_condition);
    // No condition is chosen until the user chooses one.
    m_condition->setCurrentIndex(-1);
    // Digital is the starting kind, and setChecked sends no clicked signal. OnSignalTypeChanged
    // therefore does not run here, and the analog controls are disabled by hand.
    m_condition->setEnabled(false);
    m_conditionValue->setEnabled(false);
    m_digital->setChecked(true);
    m_analog->setEnabled(m_template.conditionValue.IsSupported());
    m_on->setChecked(true);
    FillInfoBlockCombos(*m_infoBlock, *m_infoBlockName);
    m_ackRequired->setChecked(true);
    m_history->setChecked(true);
    // Without a mail client there are no addresses to choose from, so the button and label are
    // disabled and the list is hidden.
    if (!FindMailClient()) {
        m_mailChoose->setEnabled(false);
        FindDialogItem(this, kIdMailLabel)->setEnabled(false);
        m_mailList->setVisible(false);
    }
    // Settings that the template's fields do not support for this project stay visible but cannot
    // be changed.
    m_repeat->setEnabled(m_template.repeat.IsSupported());
    m_remoteAck->setEnabled(m_template.ioRemoteAck.IsSupported());
}

void CDiaAlarmImport::buildControls()
{
    setWindowTitle(tr("Alarm Import"));
    auto* grid = new QGridLayout(this);
    m_start = AddIOSignalRow(grid, 0, tr("Start I/O:"), {701, kIdStart, kIdStartButton, kIdStartName}, 2).edit;
    m_endEdit = AddIOSignalRow(grid, 1, tr("End I/O:"), {1502, kIdEnd, kIdEndButton, kIdEndName}, 2).edit;
    // The settings every imported alarm takes, framed by their box.
    auto* settingsBox = DialogItem(new QGroupBox(tr("Alarm settings")), 679);
    auto* settings = new QGridLayout(settingsBox);
    grid->addWidget(settingsBox, 2, 0, 1, 6);
    // row is the next free line of the settings grid; the last widget of a line advances it.
    int row = 0;
    auto* when = DialogItem(new QGroupBox(tr("Alarm when")), 1487);
    auto* whenGrid = new QGridLayout(when);
    m_digital = DialogItem(new QRadioButton(tr("Digital signal is:")), kIdDigital);
    m_on = DialogItem(new QRadioButton(tr("On")), kIdOn);
    m_off = DialogItem(new QRadioButton(tr("Off")), kIdOff);
    m_analog = DialogItem(new QRadioButton(tr("Analog signal is:")), kIdAnalog);
    m_condition = DialogItem(new QComboBox, kIdCondition);
    m_conditionValue = DialogItem(new QLineEdit, kIdConditionValue);
    whenGrid->addWidget(m_digital, 0, 0);
    whenGrid->addWidget(m_on, 0, 1);
    whenGrid->addWidget(m_off, 0, 2);
    whenGrid->addWidget(m_analog, 1, 0);
    whenGrid->addWidget(m_condition, 1, 1);
    whenGrid->addWidget(m_conditionValue, 1, 2);
    // The four radios share one parent, where Qt would make them exclude each other. Two groups
    // keep digital or analog apart from on or off, so that Digital and On can be checked together.
    auto* kind = new QButtonGroup(this);
    kind->addButton(m_digital);
    kind->addButton(m_analog);
    auto* edge = new QButtonGroup(this);
    edge->addButton(m_on);
    edge->addButton(m_off);
    settings->addWidget(when, row++, 0, 1, 5);

    m_ack = AddIOSignalRow(settings, row++, tr("Ac&knowledge notify:"), {306, kIdAck, 302, 327}, 2).edit;
    m_reset = DialogItem(new QCheckBox(tr("R&eset")), kIdReset);
    // The row counter has already moved past the acknowledge line, so row - 1 puts the check box
    // beside it: the line is 1 and row is 2 by now.
    settings->addWidget(m_reset, row - 1, 5);
    m_remoteAck = AddIOSignalRow(settings, row++, tr("&Remote acknowledge:"), {994, kIdRemoteAck, 996, 997}, 2).edit;

    settings->addWidget(DialogItem(new QLabel(tr("Alarm group:")), 307), row, 0);
    m_group = DialogItem(new CUniComboBox, kIdGroup);
    settings->addWidget(m_group, row++, 1, 1, 2);
    auto* infoLabel = DialogItem(new QLabel(tr("&Info block:")), 343);
    m_infoBlock = DialogItem(new QComboBox, kIdInfoBlock);
    MakeEditable(*m_infoBlock);
    m_infoBlockName = DialogItem(new CZEVComboBox, kIdInfoBlockName);
    infoLabel->setBuddy(m_infoBlock);
    settings->addWidget(infoLabel, row, 0);
    settings->addWidget(m_infoBlock, row, 1);
    settings->addWidget(m_infoBlockName, row++, 2, 1, 3);

    auto* mailLabel = DialogItem(new QLabel(tr("&Mail to address:")), kIdMailLabel);
    m_mailList = DialogItem(new CEmailListBox, kIdMailList);
    m_mailList->setMaximumHeight(60);
    mailLabel->setBuddy(m_mailList);
    m_mailChoose = DialogItem(new QPushButton(style()->standardIcon(QStyle::SP_FileDialogContentsView), "..."),
                              kIdMailChoose);
    m_mailChoose->setToolTip(tr("Choose the e-mail recipients"));
    m_mailChoose->setAutoDefault(false);
    settings->addWidget(mailLabel, row, 0);
    settings->addWidget(m_mailList, row, 1, 1, 3);
    settings->addWidget(m_mailChoose, row++, 4);

    m_ackRequired = DialogItem(new QCheckBox(tr("Ack. re&quired")), kIdAckRequired);
    m_history = DialogItem(new QCheckBox(tr("&History")), kIdHistory);
    m_printer = DialogItem(new QCheckBox(tr("&To printer")), kIdPrinter);
    m_repeat = DialogItem(new QCheckBox(tr("Repeat &count")), kIdRepeat);
    settings->addWidget(m_ackRequired, row, 0);
    settings->addWidget(m_history, row, 1);
    settings->addWidget(m_printer, row, 2);
    settings->addWidget(m_repeat, row++, 3);

    auto* import = DialogItem(new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("Import")), kIdImport);
    import->setToolTip(tr("Create an alarm for every commented signal of the range"));
    import->setDefault(true);
    auto* exit = DialogItem(new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), tr("Exit")), kIdExit);
    exit->setToolTip(tr("Close the window"));
    exit->setAutoDefault(false);
    grid->addWidget(import, 3, 3);
    grid->addWidget(exit, 3, 4);

    connect(import, &QPushButton::clicked, this, &CDiaAlarmImport::OnImport);
    connect(exit, &QPushButton::clicked, this, &CDiaAlarmImport::OnExit);
    connect(m_digital, &QRadioButton::clicked, this, &CDiaAlarmImport::OnSignalTypeChanged);
    connect(m_analog, &QRadioButton::clicked, this, &CDiaAlarmImport::OnSignalTypeChanged);
    connect(m_mailChoose, &QPushButton::clicked, this, &CDiaAlarmImport::OnChooseMailTo);
    // Typing a number updates the name, and choosing a name updates the number. The second
    // connection uses activated, which only a user's choice sends, so a name set by code does not
    // come back as a choice.
    connect(m_infoBlock, &QComboBox::editTextChanged, this, [this] { MatchInfoBlockName(*m_infoBlock, *m_infoBlockName); });
    connect(m_infoBlockName, &QComboBox::activated, this, [this] { TakeInfoBlockOfName(*m_infoBlock, *m_infoBlockName); });
}

// Runs on a click on either kind and enables only the controls that belong to it, clearing those
// of the other kind so no leftover value is imported.
void CDiaAlarmImport::OnSignalTypeChanged()
{
    const bool analog = m_analog->isChecked();
    m_on->setEnabled(!analog);
    m_off->setEnabled(!analog);
    m_condition->setEnabled(analog);
    m_conditionValue->setEnabled(analog);
    if (analog) {
        uncheckBoth(*m_on, *m_off);
        return;
    }
    // After a visit to analog neither button is checked, so returning to digital selects Off, even
    // if On was checked before.
    if (!m_on->isChecked() && !m_off->isChecked())
        m_off->setChecked(true);
    m_condition->setCurrentIndex(-1);
    m_condition->setEditText(QString());
    m_conditionValue->clear();
}

void CDiaAlarmImport::OnChooseMailTo()
{
    // The dialog edits m_mailTo in place and leaves it alone on Cancel, so refilling the list is
    // right in both cases.
    CChooseEmail dialog(m_mailTo, this);
    dialog.exec();
    m_mailList->Fill(m_mailTo);
}

// The result is null every time, which lets checkRange report a problem and give up in a single
// return statement. A null focus shows the message only.
IONamingDrvInt* CDiaAlarmImport::refuse(uint32_t message, QLineEdit* focus)
{
    GetUserPrompt().ShowMessage(LoadResString(message), LoadResString(kCaption), UserPrompt::Icon::Warning);
    if (focus) {
        focus->setFocus(Qt::OtherFocusReason);
        focus->selectAll();
    }
    return nullptr;
}

bool CDiaAlarmImport::existsInList(IONamingDrvInt& naming, const std::string& address)
{
    std::string found;
    std::string name;
    // IOFindGE can succeed with an entry other than the one asked for, so the hit counts only if
    // its address is the same text.
    return naming.IOFindGE(address, found, name) && found == address;
}

// Checks the range and the settings and stops at the first problem, with a message and the focus
// on a control. A non-null result is the signal list of the start address's driver, and both ends
// are known to be in it.
IONamingDrvInt* CDiaAlarmImport::checkRange()
{
    // A text the entry cannot take leaves the address of an earlier import behind: it is
    // no start or end of its own.
    const bool startTaken = m_startEntry.UpdateData(true);
    // Both entries are read before the first check, so the fields hold the latest input that could
    // be taken, whichever check fails.
    const bool endTaken = m_endEntry.UpdateData(true);
    const std::string start = m_template.ioActive.GetAddress();
    const std::string end = m_end.ioActive.GetAddress();
    if (!startTaken || start.empty() || !m_template.ioActive.IsValid())
        return refuse(kNoStart, m_start);
    DProject* project = GetCurrentProject();
    // The end address is looked up in this same list, so a range cannot reach into the signals of
    // another controller.
    IONamingDrvInt* naming = project ? project->GetControllerIONaming(m_template.ioActive.GetDriverIndex(true)) : nullptr;
    if (!naming || !existsInList(*naming, start))
        return refuse(kNotInList, m_start);
    if (!endTaken || end.empty() || !m_end.ioActive.IsValid())
        return refuse(kNoEnd, m_endEdit);
    if (!existsInList(*naming, end))
        return refuse(kNotInList, m_endEdit);
    if (m_template.ioActive.IsDigital() && !m_end.ioActive.IsDigital())
        return refuse(kNotBit, m_endEdit);
    if (m_template.ioActive.IsAnalog() && !m_end.ioActive.IsAnalog())
        return refuse(kNotWord, m_endEdit);
    if (m_group->isEnabled() && m_template.groupName.IsSupported() && m_group->currentIndex() < 0)
        return refuse(kNoGroup, m_endEdit);
    // The end must come at or after the start in the list's order.
    bool startSeen = false;
    bool endAfterStart = false;
    std::string address;
    std::string name;
    // Order means position in the list, not a comparison of the texts. In a list A, B, C a start B
    // with end C succeeds at C, while start B with end A passes A before B is seen and runs out
    // without success.
    for (bool more = naming->IOFindFirst(address, name); more && !endAfterStart; more = naming->IOFindNext(address, name)) {
        // Start is tested before end within a pass, so a range of a single signal is accepted at
        // its own entry.
        startSeen = startSeen || address == start;
        endAfterStart = startSeen && address == end;
    }
    if (!endAfterStart && start != end)
        return refuse(kStartAfterEnd, m_endEdit);
    // A second form of refusal for controls that are not line edits: it shows no caption and
    // selects no text.
    const auto plain = [](uint32_t message, QWidget* focus) -> IONamingDrvInt* {
        GetUserPrompt().ShowMessage(LoadResString(message), {}, UserPrompt::Icon::Warning);
        focus->setFocus(Qt::OtherFocusReason);
        return nullptr;
    };
    // Only the start is compared with the chosen kind, because the end was already required to
    // match a digital or analog start.
    if (m_digital->isChecked() && !m_template.ioActive.IsDigital())
        return plain(kDigitalWithAnalog, m_digital);
    if (m_analog->isChecked() && !m_template.ioActive.IsAnalog())
        return plain(kAnalogWithDigital, m_analog);
    if (m_analog->isChecked() && m_condition->currentIndex() < 0)
        return plain(kMustNotBeBlank, m_condition);
    if (m_analog->isChecked() && m_conditionValue->text().isEmpty())
        return plain(kMustNotBeBlank, m_conditionValue);
    return naming;
}

// Builds one alarm from the current controls and the template's signal fields. The acknowledge
// addresses are copied from m_template, so OnImport must have saved their entries before the first
// call.
std::unique_ptr<DAlarm> CDiaAlarmImport::alarmOf(const std::string& address, const std::string& comment)
{
    auto alarm = std::make_unique<DAlarm>();
    alarm->ioActive.SetText(address);
    alarm->ioActive.SetDriverIndex(m_template.ioActive.GetDriverIndex(false));
    // For an analog signal both On and Off are unchecked, so the field is set to true there as
    // well.
    alarm->alarmOnFalling.SetValue(!m_on->isChecked());
    alarm->ioAck.CopyFrom(m_template.ioAck);
    alarm->ackIOReset.SetValue(m_reset->isChecked());
    alarm->ioRemoteAck.CopyFrom(m_template.ioRemoteAck);
    StoreAlarmGroup(*m_group, *alarm);
    // An empty info block text means no info block.
    const std::optional<uint32_t> block = ParseUInt32Strict(ToAnsi(m_infoBlock->currentText()));
    // Text that does not parse as an unsigned number is stored as 0 too.
    alarm->blockNo.SetValue(block.value_or(0));
    alarm->mailTo.SetText(m_mailTo);
    alarm->acknowledge.SetValue(m_ackRequired->isChecked());
    alarm->history.SetValue(m_history->isChecked());
    alarm->printer.SetValue(m_printer->isChecked());
    alarm->repeat.SetValue(m_repeat->isChecked());
    alarm->text.SetText(comment);
    // A digital alarm keeps the condition and value that a new DAlarm starts with.
    if (m_analog->isChecked()) {
        alarm->condition.SetText(ToAnsi(m_condition->currentText()));
        alarm->conditionValue.SetText(ToAnsi(m_conditionValue->text()));
    }
    // The signal's comment becomes the alarm's text twice: as the plain text field above and as a
    // static string element here. The length is recomputed afterwards, so that it takes the new
    // element into account.
    alarm->AddTail(new DTxStaticString(std::string_view(comment), 0, 0));
    alarm->RecomputeLength();
    return alarm;
}

void CDiaAlarmImport::OnImport()
{
    // Keeps the project current for the whole import, since the checks and the container lookup
    // depend on it.
    CurrentProjectScope current(GetCurrentProject());
    // checkRange has already told the user what is wrong, so a null result ends the import without
    // another message.
    IONamingDrvInt* naming = checkRange();
    DAlarmContainer* alarms = GetAlarmContainer();
    if (!naming || !alarms)
        return;
    // Every alarm made takes these two addresses: one the driver refuses stops the import.
    if (!m_ackEntry.SaveWithMessage() || !m_remoteAckEntry.SaveWithMessage())
        return;
    WaitCursor wait;
    const std::string end = m_end.ioActive.GetAddress();
    // A maximum of 0 means that comments are not cut.
    const size_t maxLength = m_template.text.GetMaxLength();
    int created = 0;
    int missing = 0;
    std::string address;
    std::string name;
    // Starts at the start address and follows the list's own order. checkRange has made sure that
    // the end comes later or is the same entry, so the loop normally stops there and not at the
    // end of the list.
    for (bool more = naming->IOFindGE(m_template.ioActive.GetAddress(), address, name); more;
         more = naming->IOFindNext(address, name)) {
        // A throwaway field tests whether the address is valid for the start signal's driver.
        // Entries that are not are passed over and appear in neither count.
        DAlarm::IOActiveField signal;
        signal.SetText(address);
        signal.SetDriverIndex(m_template.ioActive.GetDriverIndex(false));
        if (signal.IsValid()) {
            std::string comment;
            // A signal without a comment gets no alarm, as the alarm's text would be empty; it is
            // only counted for the report.
            if (naming->GetIOCommentLength(address) == 0 || !naming->IOToComment(address, comment) || comment.empty()) {
                ++missing;
            } else {
                // With a maximum of 60 a comment of 75 bytes is cut to its first 60.
                if (maxLength != 0 && comment.size() > maxLength)
                    comment.resize(maxLength);
                std::unique_ptr<DAlarm> alarm = alarmOf(address, comment);
                m_imported = true;
                // The mode holds until the end of this block and so covers both the copy and the
                // group name stored into it.
                AssignModeScope mode(CLangTool::kNewText);
                // The container makes its own copy, so the local alarm is freed at the end of each
                // pass and later changes must go to added.
                DAlarm* added = alarms->AddAlarmCopy(*alarm);
                // A refused alarm ends the import, but those added before remain and are still
                // reported.
                if (!added)
                    break;
                // The copy's texts are new library texts; its group name stays the
                // group's own text, which names the group in every language.
                StoreAlarmGroup(*m_group, *added);
                ++created;
            }
        }
        // Tested after the alarm was made, so the end signal itself is included.
        if (address == end)
            break;
    }
    if (created > 0)
        SetActiveDocModified(true);
    // The report comes even when nothing was created, and the line on missing comments is added
    // only if there were any.
    std::string report = FormatC(LoadResString(kImported).c_str(), created);
    if (missing > 0)
        report += "\n" + FormatC(LoadResString(kMissingComments).c_str(), missing);
    GetUserPrompt().ShowMessage(report, LoadResString(kCaption), UserPrompt::Icon::Information);
    UpdateAllViewsOfActiveDoc(nullptr, kHintRebuilt, nullptr);
}

void CDiaAlarmImport::OnExit()
{
    // The question is asked only if both ends of a range are filled in and no import has made an
    // alarm yet. Answering Ok returns to the open window; the other answer closes it.
    if (!m_start->text().isEmpty() && !m_endEdit->text().isEmpty() && !m_imported &&
        GetUserPrompt().Ask(LoadResString(kExitQuestion), LoadResString(kExitCaption), UserPrompt::Buttons::OkCancel,
                            UserPrompt::Icon::Question, UserPrompt::Answer::Ok) == UserPrompt::Answer::Ok)
        return;
    // The dialog's result tells the caller whether an import got as far as making an alarm: 1 if
    // so, 0 if not.
    done(m_imported ? 1 : 0);
}

} // namespace td
