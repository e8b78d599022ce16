/*
 * Lets the user assign a controller register to each index register, one table row apiece. Row n
 * of the table, entry n and register n of the copy belong together, and the methods walk them by
 * that index. Addresses are collected from the entries into the copy, checked there, and copied to
 * the project on OK.
 */
#include "ui/settings/CDiaSetupIndex.h"

#include "setup/SetupAccessors.h"
#include "ui/dialogs/FieldBinding.h"
#include "ui/settings/SettingsControls.h"
#include "ui/shell/ViewOpening.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr int32_t kIndexSettingsChangedHint = 19;

// The order fixes which register a row edits: the row labelled 1 is index 0 and works on
// registers[0]. Rows must not be reordered without the registers.
constexpr SignalRow kIndexRegisterRows[DSetupIndex::kRegisters] = {
    {"Index reg &1:", 131, 129, 130, 139, 354},  {"Index reg &2:", 132, 136, 140, 138, 360},
    {"Index reg &3:", 133, 135, 141, 137, 366},  {"Index reg &4:", 161, 162, 163, 164, 1062},
    {"Index reg &5:", 134, 142, 143, 150, 1064}, {"Index reg &6:", 144, 145, 146, 151, 1065},
    {"Index reg &7:", 147, 148, 149, 152, 1061}, {"Index reg &8:", 165, 166, 167, 168, 1350},
};

} // namespace

CDiaSetupIndex::CDiaSetupIndex(QWidget* parent) : CDiaGeneral(parent)
{
    setWindowTitle("Index Registers");
    // Taken before the entries are bound in OnInitItems, so they start from the project's
    // addresses.
    if (DSetupIndex* index = GetSetupIndex())
        m_copy.CopyFrom(*index);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    for (size_t n = 0; n < m_entries.size(); ++n)
        AddSignalRow(this, grid, static_cast<int>(n), kIndexRegisterRows[n]);
    layout->addLayout(grid);
    AddOkCancel(this, layout);
}

void CDiaSetupIndex::OnInitItems()
{
    for (size_t n = 0; n < m_entries.size(); ++n) {
        InitSignalRow(this, kIndexRegisterRows[n], m_entries[n], m_copy.registers[n]);
        // The names only show what the addresses are called.
        FindDialogItem(this, kIndexRegisterRows[n].nameId)->setEnabled(false);
    }
}

bool CDiaSetupIndex::Validate()
{
    // All typed addresses are collected before the first check, so a refusal in one row does not
    // leave later rows uncollected.
    for (IOAddressEntry& entry : m_entries)
        entry.UpdateData(true);
    for (size_t n = 0; n < m_entries.size(); ++n) {
        // Registers the model lacks are passed over; the first bad address ends the check.
        if (m_copy.registers[n].IsSupported() && !m_entries[n].CheckAddress(true))
            return false;
    }
    return true;
}

void CDiaSetupIndex::StoreToProject()
{
    // The entries have to be read before the copy goes to the project.
    for (IOAddressEntry& entry : m_entries)
        entry.UpdateData(true);
    if (DSetupIndex* index = GetSetupIndex())
        index->CopyFrom(m_copy);
}

void CDiaSetupIndex::RefreshDependentViews()
{
    UpdateAllViewsOfActiveDoc(nullptr, kIndexSettingsChangedHint, GetSetupIndex());
}

} // namespace td
