/*
 * Edits ten signal addresses and a command string in m_copy. Each signal has an IOAddressEntry,
 * which InitSignalRow ties to its controls and to its field in the copy; the command string
 * travels through m_commands instead. Validate and StoreToProject both call storeIntoCopy first,
 * and only StoreToProject touches the project.
 */
#include "ui/settings/CDiaSetupSystemSignals.h"

#include "core/ProjectAccessors.h"
#include "setup/SetupAccessors.h"
#include "terminal/Terminal.h"
#include "ui/dialogs/DialogItems.h"
#include "ui/settings/SettingsControls.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewOpening.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr int32_t kSystemSignalsSettingsChangedHint = 19;
constexpr size_t kReverse = 4;

// Row n goes with entry n of the array in field() and with m_entries[n]. Reordering the rows means
// changing field(), kReverse and kCheckOrder too.
constexpr SignalRow kRows[CDiaSetupSystemSignals::kSignals] = {
    {"&Current display reg:", 150, 159, 162, 141, 1059}, {"&New display reg:", 151, 131, 132, 142, 1349},
    {"Bu&zzer reg:", 153, 161, 136, 144, 1350},           {"&Backlight signal:", 164, 147, 165, 166, 0},
    {"&Reverse signal:", 156, 140, 148, 149, 0},          {"Cursor. c&trl. block:", 167, 168, 169, 170, 1352},
    {"Cursor. mo&ve reg:", 180, 181, 182, 183, 0},        {"&Printer status reg:", 184, 185, 186, 187, 0},
    {"&Library index reg:", 177, 178, 179, 678, 1355},    {"&Dim backlight reg:", 188, 189, 190, 679, 0},
};
// The rows in the order their addresses are checked.
constexpr size_t kCheckOrder[CDiaSetupSystemSignals::kSignals] = {1, 0, 2, 3, 4, 5, 6, 8, 7, 9};

} // namespace

CDiaSetupSystemSignals::CDiaSetupSystemSignals(QWidget* parent)
    : CDiaGeneral(parent), m_commandsEdit(SettingsItem(new QLineEdit, 157))
{
    setWindowTitle("System Signals");
    if (DSetupSystemSignals* project = GetSetupSystemSignals())
        m_copy.CopyFrom(*project);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    for (size_t n = 0; n < kSignals; ++n)
        AddSignalRow(this, grid, static_cast<int>(n), kRows[n]);
    // The signals fill rows 0 to 9, so kSignals is the first free row; the edit spans the three
    // columns beside its caption.
    grid->addWidget(SettingsItem(new QLabel("C&ommands:"), 158), static_cast<int>(kSignals), 0);
    grid->addWidget(m_commandsEdit, static_cast<int>(kSignals), 1, 1, 3);
    layout->addLayout(grid);
    AddOkCancel(this, layout);
}

// Returns a reference into m_copy, so writing through it changes the copy. n must be below
// kSignals, as it is not checked.
DIOValue& CDiaSetupSystemSignals::field(size_t n)
{
    DIOValue* fields[kSignals] = {&m_copy.ioDisplay,      &m_copy.ioNewDisplay,    &m_copy.ioBeep,
                                  &m_copy.ioBacklight,    &m_copy.ioReverse,       &m_copy.ioCursorCtrl,
                                  &m_copy.ioCursorMove,   &m_copy.ioPrinterStatus, &m_copy.ioLibraryIndex,
                                  &m_copy.ioDimBackLight};
    return *fields[n];
}

void CDiaSetupSystemSignals::PreInitDialog()
{
    if (m_copy.commands.IsSupported())
        m_commands = m_copy.commands.Get();
}

// Moves the command string only between the edit and m_commands; storeIntoCopy takes it on to the
// copy. Validate reads m_commands, so text just typed counts only after an exchange with save set.
bool CDiaSetupSystemSignals::DoDataExchange(bool save)
{
    if (save)
        m_commands = ToAnsi(m_commandsEdit->text());
    else
        m_commandsEdit->setText(FromAnsi(m_commands));
    return true;
}

void CDiaSetupSystemSignals::OnInitItems()
{
    if (!m_copy.commands.IsSupported()) {
        m_commandsEdit->setEnabled(false);
        FindDialogItem(this, 158)->setEnabled(false);
    }
    for (size_t n = 0; n < kSignals; ++n)
        InitSignalRow(this, kRows[n], m_entries[n], field(n));
    // The limit comes from the field itself, so the edit accepts no more characters than the
    // field's own maximum.
    SetControlTextLimit(m_commandsEdit, static_cast<int32_t>(m_copy.commands.GetMaxLength()));
}

void CDiaSetupSystemSignals::storeIntoCopy()
{
    if (m_copy.commands.IsSupported())
        m_copy.commands.SetText(m_commands);
    for (IOAddressEntry& entry : m_entries)
        entry.UpdateData(true);
}

bool CDiaSetupSystemSignals::Validate()
{
    // The copy takes the entries even if a check below fails; the project is untouched until
    // StoreToProject.
    storeIntoCopy();
    if (m_copy.commands.IsSupported() && !m_copy.commands.IsValidText(m_commands)) {
        m_commandsEdit->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // The reverse signal is checked only on the models of the other line.
    Terminal* terminal = GetCurrentTerminal();
    // With no current terminal this is false, and the reverse signal goes unchecked.
    const bool checkReverse = terminal && terminal->IsBrandZev();
    // The loop stops at the first address that fails, so kCheckOrder decides which one is
    // reported: the new display (1) comes before the current display (0), and the library index
    // (8) before the printer status (7).
    for (size_t n : kCheckOrder) {
        if (!field(n).IsSupported() || (n == kReverse && !checkReverse))
            continue;
        if (!m_entries[n].CheckAddress(true))
            return false;
    }
    return true;
}

void CDiaSetupSystemSignals::StoreToProject()
{
    storeIntoCopy();
    if (DSetupSystemSignals* project = GetSetupSystemSignals())
        project->CopyFrom(m_copy);
}

void CDiaSetupSystemSignals::RefreshDependentViews()
{
    UpdateAllViewsOfActiveDoc(nullptr, kSystemSignalsSettingsChangedHint, GetSetupSystemSignals());
}

} // namespace td
