/*
 * Builds the controls of one signal in a grid, attaches them to an I/O address entry, and checks
 * the signal groups of a page. Create leaves the pointer of a control it does not make null, and
 * Attach passes the pointers on as they stand, so Create has to run first.
 */
#include "ui/sheets/SignalGroupControls.h"

#include "core/ProjectAccessors.h"
#include "terminal/Terminal.h"
#include "ui/dialogs/CIOButton.h"
#include "ui/dialogs/CIOEdit.h"
#include "ui/dialogs/CPropertyPageGeneral.h"
#include "ui/dialogs/IOAddressEntry.h"
#include "ui/dialogs/PageValidationResult.h"
#include "ui/panels/PanelDialogItems.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace td {

void SignalGroupControls::Create(QWidget* page, QGridLayout& grid, int row, const SignalGroupIds& ids,
                                 const char* caption)
{
    m_address = PanelItem(new CIOEdit(page), ids.address);
    if (ids.caption) {
        m_caption = PanelItem(new QLabel(caption, page), ids.caption);
        m_caption->setBuddy(m_address);
        grid.addWidget(m_caption, row, 0);
    }
    grid.addWidget(m_address, row, 1);
    m_browse = PanelItem(new CIOButton(page), ids.browse);
    m_browse->setText("I/O");
    grid.addWidget(m_browse, row, 2);
    if (ids.index) {
        m_index = PanelItem(new QComboBox(page), ids.index);
        grid.addWidget(m_index, row, 3);
    }
    Terminal* terminal = GetCurrentTerminal();
    // With datatypeOnEveryModel set the terminal is not consulted; otherwise a missing current
    // terminal means no data type combo.
    if (ids.datatype && (ids.datatypeOnEveryModel || (terminal && terminal->SupportsLoadableDrivers()))) {
        m_datatype = PanelItem(new QComboBox(page), ids.datatype);
        grid.addWidget(m_datatype, row, 4);
    }
    if (ids.name) {
        m_name = PanelItem(new QLineEdit(page), ids.name);
        // The name spans columns 1 to 4, under the address, button and combos, so the next free
        // row after a group with a name is row + 2.
        grid.addWidget(m_name, row + 1, 1, 1, 4);
    }
}

void SignalGroupControls::Attach(IOAddressEntry& entry, DIOValue* field) const
{
    entry.Init(m_caption, m_address, m_browse, m_index, m_datatype, m_name, field);
}

bool CheckSignalGroups(const CPropertyPageGeneral& page, std::span<const SignalCheck> groups, bool withMessages,
                       PageValidationResult& result)
{
    // All groups are stored before the first test, because the second loop returns at the first
    // refusal and would leave later groups unstored.
    for (const SignalCheck& group : groups) {
        if (!page.HasControls())
            group.entry->Attach(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, group.field);
        group.entry->UpdateData(true);
    }
    for (const SignalCheck& group : groups) {
        if (!group.tested || group.entry->CheckAddress(withMessages))
            continue;
        group.entry->UpdateData(true);
        result.SetFailingControl(group.entry->GetAddressControl());
        return false;
    }
    return true;
}

} // namespace td
