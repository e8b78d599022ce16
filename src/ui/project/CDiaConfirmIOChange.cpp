/*
 * Steps through a table of I/O references and rewrites the matching ones, either after a question
 * for each or in one run. m_record and m_current are the position in the table, and m_newValue is
 * the value computed for that position; findFromCurrent returns true only when all three belong
 * together. From there ShowCurrent displays the change, onYes writes it and moves on as onNo does,
 * and finish() ends the run. The table has to be filled beforehand, by CollectReferencesToChange
 * for example, since exec() only walks what it holds.
 */
#include "ui/project/CDiaConfirmIOChange.h"

#include "core/DBase.h"
#include "core/ProjectAccessors.h"
#include "driverhost/CPLCDriver.h"
#include "platform/CodePage.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "project/DProject.h"
#include "project/JDTPStation.h"
#include "ui/dialogs/DialogButton.h"
#include "ui/project/IOChangeTexts.h"
#include "ui/shell/TextCodec.h"
#include "widgets/DialogItem.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <charconv>

namespace td {

namespace {

constexpr uint32_t kNoReferences = 11108;
constexpr uint32_t kDone = 11112;
constexpr int kFieldWidth = 150;

// The field is created without a parent. It passes to the dialog when build() adds the grid to the
// dialog's layout.
QLineEdit* readOnlyField(int32_t id)
{
    auto* field = DialogItem(new QLineEdit, id);
    field->setReadOnly(true);
    field->setMinimumWidth(kFieldWidth);
    return field;
}

} // namespace

bool CollectReferencesToChange(CRefIOTable& table, bool selectedObjects)
{
    // References collected by an earlier run must not be offered again, so the table starts empty.
    table.RemoveAll();
    DProject* project = GetCurrentProject();
    // A selection is collected by routing the table to the active view, the whole project by
    // asking it directly. A missing project, a failed collection and an empty result all end in
    // the same message.
    const bool collected =
        project && (selectedObjects ? project->RouteToActiveView(table) != 0 : project->CollectIOReferences(table));
    if (collected && table.GetReferenceCount() > 0)
        return true;
    GetUserPrompt().ShowMessage(LoadResString(kNoReferences), LoadResString(kIOChangeCaption),
                                UserPrompt::Icon::Information);
    return false;
}

CDiaConfirmIOChange::CDiaConfirmIOChange(CRefIOTable& table, const DIOValue& from, const DIOValue& to,
                                         bool confirmEach, QWidget* parent)
    : QDialog(parent), m_table(table), m_stationMode(false), m_from(from), m_to(to), m_confirmEach(confirmEach)
{
    build();
}

CDiaConfirmIOChange::CDiaConfirmIOChange(CRefIOTable& table, int32_t oldStation, int32_t newStation,
                                         bool confirmEach, QWidget* parent)
    : QDialog(parent), m_table(table), m_stationMode(true), m_oldStation(oldStation), m_newStation(newStation),
      m_confirmEach(confirmEach)
{
    build();
}

void CDiaConfirmIOChange::build()
{
    setWindowTitle("Confirm I/O change");
    m_in = readOnlyField(kIn);
    // Side 0 is "Change from" and side 1 "Change to". ShowCurrent fills the fields in the same
    // order, so both places must agree.
    const int32_t ids[2][4] = {{kAddressFrom, kIndexFrom, kDatatypeFrom, kNameFrom},
                               {kAddressTo, kIndexTo, kDatatypeTo, kNameTo}};
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("In:"), 0, 0);
    grid->addWidget(m_in, 0, 1, 1, 2);
    grid->addWidget(new QLabel("Change from:"), 1, 1);
    grid->addWidget(new QLabel("Change to:"), 1, 2);
    const char* rows[] = {"Address:", "Index:", "Data type:", "Name:"};
    for (int row = 0; row < 4; ++row)
        grid->addWidget(new QLabel(rows[row]), row + 2, 0);
    for (size_t side = 0; side < 2; ++side) {
        const int column = static_cast<int>(side) + 1;
        grid->addWidget(m_address[side] = readOnlyField(ids[side][0]), 2, column);
        grid->addWidget(m_index[side] = readOnlyField(ids[side][1]), 3, column);
        grid->addWidget(m_datatype[side] = readOnlyField(ids[side][2]), 4, column);
        grid->addWidget(m_name[side] = readOnlyField(ids[side][3]), 5, column);
    }
    auto* yes = DialogButton("&Yes", kYes, "Change this reference and show the next one");
    auto* all = DialogButton("Yes to &all", kYesToAll, "Change this and every further reference without asking");
    auto* no = DialogButton("&No", kNo, "Leave this reference and show the next one");
    auto* cancel = DialogButton("Cancel", kCancel, "Stop; the references changed so far stay changed");
    yes->setDefault(true);
    auto* buttons = new QDialogButtonBox;
    for (QPushButton* button : {yes, all, no})
        buttons->addButton(button, QDialogButtonBox::ActionRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    connect(yes, &QPushButton::clicked, this, &CDiaConfirmIOChange::onYes);
    connect(all, &QPushButton::clicked, this, &CDiaConfirmIOChange::onYesToAll);
    connect(no, &QPushButton::clicked, this, &CDiaConfirmIOChange::onNo);
    // Cancel goes straight to reject(), past finish(), so the "Done." message does not appear.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
}

int CDiaConfirmIOChange::exec()
{
    // Forgetting the fields offered before lets another exec() on the same dialog consider them
    // again.
    m_offered.clear();
    m_record = m_table.FirstObject();
    m_current = m_record ? m_record->GetFirst() : nullptr;
    // With nothing to change the dialog is never shown: finish() sets the result through done(),
    // and that result is returned.
    if (!findFromCurrent()) {
        finish();
        return result();
    }
    if (!m_confirmEach) {
        onYesToAll();
        return result();
    }
    ShowCurrent();
    if (!m_current)
        return result();
    return QDialog::exec();
}

int32_t CDiaConfirmIOChange::StationOf(const std::string& address)
{
    std::string station;
    if (!SplitAtGreaterThan(address, nullptr, &station))
        return kNoStation;
    // The digits at the start, as the C library reads a number; none reads as 0.
    int32_t number = 0;
    // "12>M5" gives 12. from_chars leaves its target alone when it fails, so a prefix without
    // leading digits, or with a number too large for int32_t, gives the 0 set above.
    std::from_chars(station.data(), station.data() + station.size(), number);
    return number;
}

bool CDiaConfirmIOChange::matches(const DIOValue& field) const
{
    // In address mode each listed reference matches, because the table was already limited to the
    // range. In station mode with station 3, "3>M10" matches and "4>M10" does not; kNoStation
    // selects the addresses without a prefix.
    return !m_stationMode || StationOf(field.GetAddress()) == m_oldStation;
}

bool CDiaConfirmIOChange::findFromCurrent()
{
    // The search begins with m_current itself, so exec() can use it for the first field and
    // Advance() after stepping on. When a record has no more fields, the next record starts at its
    // first.
    while (m_record) {
        for (; m_current; m_current = m_record->GetNext()) {
            if (m_offered.contains(m_current) || !matches(*m_current))
                continue;
            // The field is noted before its value is computed, so one that cannot be computed is
            // not tried again when the table lists it a second time.
            m_offered.insert(m_current);
            if (ComputeNewValue())
                return true;
        }
        m_record = m_table.NextObject();
        m_current = m_record ? m_record->GetFirst() : nullptr;
    }
    return false;
}

bool CDiaConfirmIOChange::Advance()
{
    m_current = m_record ? m_record->GetNext() : nullptr;
    return findFromCurrent();
}

bool CDiaConfirmIOChange::ComputeNewValue()
{
    // Starts from a copy of the reference, so that whatever is not set below, such as the driver
    // index in station mode, stays as it was.
    m_newValue.AssignFrom(*m_current);
    if (m_stationMode) {
        std::string address;
        SplitAtGreaterThan(m_current->GetAddress(), &address, nullptr);
        // From station 3 to 5, "3>M10" becomes "5>M10"; with kNoStation as the new station only
        // "M10" remains.
        m_newValue.SetText(m_newStation == kNoStation ? address : std::to_string(m_newStation) + ">" + address);
        return true;
    }
    // The reference keeps its own data type and second number at its new place.
    std::string base;
    int16_t second = 0;
    uint32_t datatype = 0;
    // A false result makes findFromCurrent pass over the reference, which then stays unchanged and
    // is not shown.
    if (!m_current->SplitIO(base, &second, &datatype, nullptr))
        return false;
    bool known = false;
    int32_t distance = m_current->Distance(m_from, &known);
    if (!known)
        return false;
    // A driver whose distance rounds down (counting in units larger than its addresses
    // step) puts From moved on by it short of the reference: the reference lies one
    // unit further.
    if (m_from.Add(distance).Compare(*m_current) != 0)
        ++distance;
    // The driver of To does the arithmetic, since the new address must follow its rules. With From
    // at 10, To at 50 and a reference at 13, the distance 3 leads to 53, which is then split and
    // rebuilt with the reference's own data type and second number.
    CPLCDriver* driver = GetPlcDriver(m_to.GetDriverIndex(true));
    std::string moved, movedBase, built;
    int32_t movedType = 0;
    short movedSecond = 0;
    if (!driver || !driver->AddIO(m_to.GetAddress(), distance, moved) ||
        !driver->SplitIO(moved, movedBase, movedType, movedSecond) ||
        !driver->BuildIO(movedBase, static_cast<int32_t>(datatype), second, built))
        return false;
    // A reference moved onto another controller's addresses belongs to that controller.
    if (m_to.GetDriverIndex(true) != m_current->GetDriverIndex(true))
        m_newValue.SetDriverIndex(m_to.GetDriverIndex(true));
    m_newValue.SetText(built);
    return true;
}

void CDiaConfirmIOChange::ShowCurrent()
{
    if (!m_current || !m_record) {
        reject();
        return;
    }
    std::string owner;
    if (const DBase* object = m_record->GetOwner())
        object->GetTypeDisplayName(owner);
    m_in->setText(FromAnsi(owner));
    const DIOValue* values[2] = {m_current, &m_newValue};
    for (size_t side = 0; side < 2; ++side) {
        const DIOValue& value = *values[side];
        // An address the driver cannot split is shown as it stands.
        std::string base, name;
        // The zeros matter when the driver cannot split the address: the index and data type
        // fields then stay blank.
        int16_t second = 0;
        uint32_t datatype = 0;
        value.SplitIO(base, &second, &datatype, &name);
        m_address[side]->setText(
            FromAnsi(OemToAnsi(base)) + QStringLiteral("@%1").arg(value.GetDriverIndex(true)));
        // The second number is shown unsigned, so a stored -1 reads I65535.
        m_index[side]->setText(second != 0 ? QStringLiteral("I%1").arg(static_cast<uint16_t>(second)) : QString());
        m_datatype[side]->setText(datatype != 0 ? FromAnsi(value.GetDatatypeText()) : QString());
        m_name[side]->setText(FromAnsi(OemToAnsi(name)));
    }
}

void CDiaConfirmIOChange::write()
{
    // m_newValue must have been computed for this very field, which holds only after
    // findFromCurrent returned true.
    m_current->AssignFrom(m_newValue);
    ++m_changed;
}

void CDiaConfirmIOChange::onYes()
{
    write();
    // Moving on is the same for both answers, so Yes writes and then continues as No.
    onNo();
}

void CDiaConfirmIOChange::onNo()
{
    if (Advance())
        ShowCurrent();
    else
        finish();
}

void CDiaConfirmIOChange::onYesToAll()
{
    m_confirmEach = false;
    // The current reference already has its new value, both from exec() and from the button, so it
    // is written before the first step forward.
    do
        write();
    while (Advance());
    finish();
}

void CDiaConfirmIOChange::finish()
{
    m_current = nullptr;
    GetUserPrompt().ShowMessage(LoadResString(kDone), {}, UserPrompt::Icon::Information);
    // The result is Accepted even if no reference was changed. A caller that needs to know has to
    // ask GetChangedCount().
    done(QDialog::Accepted);
}

} // namespace td
