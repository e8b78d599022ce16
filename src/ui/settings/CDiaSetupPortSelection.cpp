/*
 * Runs the port-selection dialog from one table that ties each function's field in DPortSel to its
 * label and list. The constructor copies the project's selection into m_copy, and OnInitItems
 * fills the lists from it. After that the lists hold the user's choices, and readLists brings them
 * back into the copy before conflicts are resolved, rules are checked or the project is written.
 * Row numbers are shared by the table, m_labels and m_lists.
 */
#include "ui/settings/CDiaSetupPortSelection.h"

#include "core/Validation.h"
#include "setup/SetupAccessors.h"
#include "terminal/EditionTables.h"
#include "ui/dialogs/ComboChoices.h"
#include "ui/settings/SettingsControls.h"
#include "ui/shell/TextCodec.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr int32_t kToolsLabel = 11;
constexpr int32_t kPadnetLabel = 23;
// Index of plcPort in kRowTable; it has to follow if the rows are reordered.
constexpr int32_t kControllerRow = 3;

struct Row {
    DPortSel::PortField DPortSel::*field;
    int32_t labelId;
    const char* label;
    int32_t listId;
};

// The order in which the dialog shows and visits the functions.
constexpr Row kRowTable[CDiaSetupPortSelection::kRows] = {
    {&DPortSel::printerPort, 985, "P&rinter:", 986},
    {&DPortSel::noProtPort, 987, "&No protocol mode:", 988},
    {&DPortSel::hmiToolsPort, 993, "&HMI Tools:", 994},
    {&DPortSel::plcPort, 989, "Controller &1:", 990},
    {&DPortSel::plc2Port, 1003, "Controller &2:", 1004},
    {&DPortSel::transpModePort, 991, "&Transparent mode:", 992},
    {&DPortSel::netPort, 995, "Net&work:", 996},
    {&DPortSel::tcpipConn1Port, 997, "TCP/IP Connection &1:", 998},
    {&DPortSel::tcpipConn2Port, 999, "TCP/IP Connection &2:", 1000},
    {&DPortSel::modemPort, 1001, "&Modem:", 1002},
    {&DPortSel::padnetPort, 1005, "&Padnet:", 1006},
};

} // namespace

CDiaSetupPortSelection::CDiaSetupPortSelection(QWidget* parent) : CDiaGeneral(parent)
{
    setWindowTitle("Port selections");
    if (DPortSel* project = GetSetupPortSel())
        m_copy.CopyFrom(*project);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    for (int32_t row = 0; row < kRows; ++row) {
        m_labels[row] = SettingsItem(new QLabel(kRowTable[row].label), kRowTable[row].labelId);
        m_lists[row] = SettingsItem(new QComboBox, kRowTable[row].listId);
        m_labels[row]->setBuddy(m_lists[row]);
        grid->addWidget(m_labels[row], row, 0);
        grid->addWidget(m_lists[row], row, 1);
        // Qt emits activated only for a user's choice, so the reselecting done in ApplyChoice does
        // not call it again.
        connect(m_lists[row], &QComboBox::activated, this, [this, row] { ApplyChoice(row); });
    }
    layout->addLayout(grid);
    AddOkCancel(this, layout);
}

DPortSel::PortField& CDiaSetupPortSelection::field(int32_t row)
{
    return m_copy.*kRowTable[row].field;
}

void CDiaSetupPortSelection::OnInitItems()
{
    // Rows 2 (hmiToolsPort) and kRows - 1 (padnetPort) take their captions from the edition's
    // strings, so both indexes depend on the table order.
    m_labels[2]->setText(FromAnsi(GetEditionString(kToolsLabel)));
    m_labels[kRows - 1]->setText(FromAnsi(GetEditionString(kPadnetLabel)));
    for (int32_t row = 0; row < kRows; ++row) {
        if (field(row).IsSupported()) {
            FillComboAndSelect(field(row), *m_lists[row]);
        } else {
            m_lists[row]->setEnabled(false);
            m_labels[row]->setEnabled(false);
        }
    }
}

// Unsupported rows are skipped because OnInitItems never filled their lists.
void CDiaSetupPortSelection::readLists()
{
    for (int32_t row = 0; row < kRows; ++row) {
        if (field(row).IsSupported())
            field(row).SetAndGetText(ToAnsi(m_lists[row]->currentText()));
    }
}

void CDiaSetupPortSelection::ApplyChoice(int32_t row)
{
    DPortSel::PortField& chosen = field(row);
    // A scratch field with the same keyword and function id turns the chosen text into a port
    // number without touching the copy.
    DPortSel::PortField probe(nullptr, chosen.GetKeyword(), chosen.GetFunctionId());
    probe.SetText(ToAnsi(m_lists[row]->currentText()));
    readLists();
    // The copy must already hold every list's choice here, so that conflicts are resolved against
    // what the dialog shows. Other functions may move, hence the refresh of all supported lists
    // below.
    m_copy.ResolvePortConflicts(&chosen, probe.GetPort());
    for (int32_t n = 0; n < kRows; ++n) {
        if (field(n).IsSupported())
            SelectFieldTextInCombo(field(n), *m_lists[n]);
    }
}

bool CDiaSetupPortSelection::Validate()
{
    // Each text is checked before readLists, so a bad one stops here with the copy not yet
    // updated.
    for (int32_t row = 0; row < kRows; ++row) {
        if (field(row).IsSupported() && !FocusUnless(field(row).IsValidText(ToAnsi(m_lists[row]->currentText())),
                                                     m_lists[row]))
            return false;
    }
    readLists();
    TOPortSel* rules = DPortSel::Converter();
    DDataField* failing = nullptr;
    if (rules && CheckValidationCode(rules->CheckAll(m_copy, &failing)))
        return true;
    // Whichever field the rules report, the focus goes to the Controller 1 list.
    if (failing)
        m_lists[kControllerRow]->setFocus(Qt::OtherFocusReason);
    return false;
}

void CDiaSetupPortSelection::StoreToProject()
{
    readLists();
    DPortSel* project = GetSetupPortSel();
    if (!project)
        return;
    // The old selection has to be saved before CopyFrom overwrites it, since
    // ApplyTCPIPSerialDefaults needs it to tell what changed.
    DPortSel previous;
    previous.CopyFrom(*project);
    project->CopyFrom(m_copy);
    project->ApplyTCPIPSerialDefaults(previous);
    project->UpdateTranspModeService();
}

} // namespace td
