/*
 * Asks for the addresses of an I/O change and carries the change out, as often as the user presses
 * Start. The three address rows feed m_from, m_end and m_to; Validate checks them and finally
 * gives the range to m_table, which StoreToProject fills with references and hands to
 * CDiaConfirmIOChange. A single change is treated as a range whose end equals its start, so both
 * modes share one path. m_changed remembers over several runs whether anything was written and
 * decides the result when the user leaves.
 */
#include "ui/project/CDiaIOChange.h"

#include "core/ActiveDocumentSeam.h"
#include "core/ProjectAccessors.h"
#include "core/Validation.h"
#include "driverhost/CPLCDriver.h"
#include "platform/StringTable.h"
#include "ui/dialogs/DialogButton.h"
#include "ui/project/CDiaConfirmIOChange.h"
#include "ui/project/IOChangeTexts.h"
#include "ui/settings/SettingsControls.h"
#include "ui/shell/DialogRegistry.h"
#include "ui/shell/TextCodec.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <initializer_list>

namespace td {

namespace {

// The captions follow the mode: kFromText and kToText belong to a single change, kStartText and
// kMoveToText to a range.
constexpr uint32_t kToText = 11104;
constexpr uint32_t kMoveToText = 11105;
constexpr uint32_t kFromText = 11106;
constexpr uint32_t kStartText = 11107;

// Each row is described once and used twice, by AddSignalRow in the constructor and by
// InitSignalRow in OnInitItems, so both work with the same item ids.
constexpr SignalRow kFromRow = {"&From I/O:", CDiaIOChange::kFromCaption, CDiaIOChange::kFromAddress,
                                CDiaIOChange::kFromBrowse, CDiaIOChange::kFromName, 0};
constexpr SignalRow kEndRow = {"&End I/O:", CDiaIOChange::kEndCaption, CDiaIOChange::kEndAddress,
                               CDiaIOChange::kEndBrowse, CDiaIOChange::kEndName, 0};
constexpr SignalRow kToRow = {"&To I/O:", CDiaIOChange::kToCaption, CDiaIOChange::kToAddress,
                              CDiaIOChange::kToBrowse, CDiaIOChange::kToName, 0};

} // namespace

CDiaIOChange::CDiaIOChange(QWidget* parent)
    : CDiaGeneral(parent),
      m_whole(SettingsItem(new QRadioButton("&Whole project"), kWholeProject)),
      m_selected(SettingsItem(new QRadioButton("&Selected objects"), kSelectedObjects)),
      m_single(SettingsItem(new QRadioButton("S&ingle I/O change"), kSingle)),
      m_range(SettingsItem(new QRadioButton("Move I/O &range"), kRange)),
      m_confirmEach(SettingsItem(new QCheckBox("&Confirm each change"), kConfirmEach))
{
    setWindowTitle(FromAnsi(LoadResString(kIOChangeCaption)));
    // The document is marked by the runs that change references, not by every Start.
    Flags() |= kLeavesDocument;
    auto* layout = new QVBoxLayout(this);
    auto* choices = new QHBoxLayout;
    // Scope and mode need a group each. Radio buttons under one parent exclude each other, and a
    // common group would allow only one choice out of the four.
    choices->addWidget(RadioGroup("Change I/O in", kScopeGroup, {m_whole, m_selected}));
    choices->addWidget(RadioGroup("Change", kModeGroup, {m_single, m_range}));
    layout->addLayout(choices);
    auto* grid = new QGridLayout;
    AddSignalRow(this, grid, 0, kFromRow);
    AddSignalRow(this, grid, 1, kEndRow);
    AddSignalRow(this, grid, 2, kToRow);
    layout->addLayout(grid);
    layout->addWidget(m_confirmEach);
    auto* start = DialogButton("&Start", kStart, "Change the references as set above; the dialog stays open");
    auto* exit = DialogButton("E&xit", kExit, "Close the dialog");
    start->setDefault(true);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(start, QDialogButtonBox::AcceptRole);
    buttons->addButton(exit, QDialogButtonBox::RejectRole);
    connect(start, &QPushButton::clicked, this, &CDiaIOChange::accept);
    connect(exit, &QPushButton::clicked, this, &CDiaIOChange::reject);
    layout->addWidget(buttons);
    // These defaults are set before showMode is connected, so it does not run for them;
    // OnInitItems therefore disables the End row itself.
    m_whole->setChecked(true);
    m_single->setChecked(true);
}

void CDiaIOChange::Register()
{
    RegisterDialog("CDiaIOChange", [](QWidget* parent, const std::string&) -> std::unique_ptr<QDialog> {
        return std::make_unique<CDiaIOChange>(parent);
    });
}

void CDiaIOChange::OnInitItems()
{
    InitSignalRow(this, kFromRow, m_fromEntry, m_from);
    InitSignalRow(this, kEndRow, m_endEntry, m_end);
    InitSignalRow(this, kToRow, m_toEntry, m_to);
    m_endEntry.Enable(false);
    // One connection is enough: the two mode buttons exclude each other, so m_range toggles on
    // every change of mode, in either direction.
    connect(m_range, &QRadioButton::toggled, this, &CDiaIOChange::showMode);
    // The base's edit tracking marks the dialog on a click; connected after it, these clear
    // the mark again, so that the mode choices and the check box leave the dialog unmarked.
    for (QAbstractButton* choice : std::initializer_list<QAbstractButton*>{m_single, m_range, m_confirmEach})
        connect(choice, &QAbstractButton::clicked, this, [this] { SetModifiedTitleMark(this, false); });
}

void CDiaIOChange::showMode()
{
    const bool range = m_range->isChecked();
    if (auto* caption = qobject_cast<QLabel*>(FindDialogItem(this, kFromCaption)))
        caption->setText(FromAnsi(LoadResString(range ? kStartText : kFromText)));
    if (auto* caption = qobject_cast<QLabel*>(FindDialogItem(this, kToCaption)))
        caption->setText(FromAnsi(LoadResString(range ? kMoveToText : kToText)));
    m_endEntry.Enable(range);
    SetModifiedTitleMark(this, false);
}

bool CDiaIOChange::holdsValidAddress(IOAddressEntry& entry)
{
    // Blank text, or text of spaces only, is refused before CheckAddress is called, and an address
    // that passes the check must also have left a value in the field.
    return !entry.GetAddressEdit()->text().trimmed().isEmpty() && entry.CheckAddress(false) &&
           !entry.GetField()->IsEmpty();
}

bool CDiaIOChange::refuse(const std::string& message, QWidget* focus)
{
    // The message is set before the code that refers to it is reported, and the focus moves last,
    // to the field to correct. The constant false lets Validate refuse and return in one
    // statement.
    SetValidationMessage(message);
    CheckValidationCode(kValidationOwnMessage);
    focus->setFocus(Qt::OtherFocusReason);
    return false;
}

bool CDiaIOChange::targetRangeFits() const
{
    bool known = false;
    // This is the distance from From to End, not a count of addresses. From 10, End 19 and To 100
    // give 9, so 109 must be valid for the driver of To; in a single change the distance is 0 and
    // To itself is tested.
    const int32_t length = m_end.Distance(m_from, &known);
    CPLCDriver* driver = GetPlcDriver(m_to.GetDriverIndex(true));
    std::string end;
    return known && driver && driver->AddIO(m_to.GetAddress(), length, end) && driver->ValidateIO(end);
}

bool CDiaIOChange::Validate()
{
    QWidget* from = m_fromEntry.GetAddressEdit();
    QWidget* to = m_toEntry.GetAddressEdit();
    if (!holdsValidAddress(m_fromEntry))
        return refuse("From I/O not valid", from);
    if (m_single->isChecked()) {
        // A single change is the range of one address.
        m_end.AssignFrom(m_from);
        m_endEntry.UpdateData(false);
        m_endEntry.Enable(false);
    } else if (!holdsValidAddress(m_endEntry)) {
        return refuse("End I/O not valid", m_endEntry.GetAddressEdit());
    }
    if (!holdsValidAddress(m_toEntry))
        return refuse("To I/O not valid", to);
    if (m_end.GetDatatype() != m_from.GetDatatype())
        return refuse("The From and the End I/O have different types", from);
    // Both must be analog or both digital. A From address that is neither is refused too, since
    // both conditions then fail.
    if (!(m_from.IsAnalog() && m_to.IsAnalog()) && !(m_from.IsDigital() && m_to.IsDigital()))
        return refuse("The From and the To I/O have different size", from);
    if (!targetRangeFits())
        return refuse("The new range could not be calculated", to);
    // Besides testing the order of the two addresses, this gives the table the range that
    // StoreToProject needs. It comes last, so the table only receives a range that passed the
    // other checks.
    if (!m_table.SetRange(m_from, m_end))
        return refuse(LoadResString(kStartAfterEnd), m_endEntry.GetAddressEdit());
    return true;
}

void CDiaIOChange::StoreToProject()
{
    // The user has already been told that there are no references, so nothing more is reported
    // here.
    if (!CollectReferencesToChange(m_table, m_selected->isChecked()))
        return;
    CDiaConfirmIOChange confirm(m_table, m_from, m_to, m_confirmEach->isChecked(), this);
    confirm.exec();
    // The count decides, not the result of exec(): Cancel keeps the changes made so far, and a run
    // that changed nothing can still end as accepted.
    if (confirm.GetChangedCount() > 0) {
        m_changed = true;
        SetActiveDocModified(true);
    }
}

void CDiaIOChange::OnOK()
{
    // The base's OnOK is not called, so the dialog stays open after Start and the next change can
    // be entered.
    ValidateAndStore();
}

void CDiaIOChange::OnCancel()
{
    SetModifiedTitleMark(this, false);
    // Changes already written are not undone by leaving, so the dialog reports Accepted and its
    // caller does not take the exit for a run without effect.
    if (m_changed)
        done(QDialog::Accepted);
    else
        CDiaGeneral::OnCancel();
}

} // namespace td
