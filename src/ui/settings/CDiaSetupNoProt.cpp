/*
 * Edits two signal addresses, each through a row of controls and an entry object bound to one
 * field of m_copy. The constructor fills the copy, OnInitItems binds the entries to it, and
 * StoreToProject brings it up to date and hands it to the project as a whole.
 */
#include "ui/settings/CDiaSetupNoProt.h"

#include "setup/DSetupNoProt.h"
#include "setup/SetupAccessors.h"
#include "ui/settings/SettingsControls.h"
#include "ui/shell/ViewOpening.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr int32_t kSettingsChangedHint = 19;
constexpr SignalRow kControlRow = {"No prot. c&trl. reg:", 155, 139, 163, 146, 0};
constexpr SignalRow kOnRow = {"No protocol on signal:", 990, 991, 992, 993, 0};

} // namespace

CDiaSetupNoProt::CDiaSetupNoProt(QWidget* parent) : CDiaGeneral(parent)
{
    setWindowTitle("No protocol mode");
    // Without such settings in the project the dialog shows the copy's own initial values, and
    // StoreToProject changes nothing in the project.
    if (DSetupNoProt* settings = GetSetupNoProt())
        m_copy.CopyFrom(*settings);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    AddSignalRow(this, grid, 0, kControlRow);
    AddSignalRow(this, grid, 1, kOnRow);
    layout->addLayout(grid);
    AddOkCancel(this, layout);
}

void CDiaSetupNoProt::OnInitItems()
{
    InitSignalRow(this, kControlRow, m_controlEntry, m_copy.noProtCtrl);
    InitSignalRow(this, kOnRow, m_onEntry, m_copy.noProtOn);
}

// The entries read what was typed into the copy only: a refused OK leaves the project alone.
bool CDiaSetupNoProt::Validate()
{
    // The second address is checked only once the first is accepted.
    return m_controlEntry.CheckAddress(true) && m_onEntry.CheckAddress(true);
}

void CDiaSetupNoProt::StoreToProject()
{
    m_controlEntry.UpdateData(true);
    m_onEntry.UpdateData(true);
    if (DSetupNoProt* settings = GetSetupNoProt())
        settings->CopyFrom(m_copy);
}

void CDiaSetupNoProt::RefreshDependentViews()
{
    if (DSetupNoProt* settings = GetSetupNoProt())
        UpdateAllViewsOfActiveDoc(nullptr, kSettingsChangedHint, settings);
}

} // namespace td
