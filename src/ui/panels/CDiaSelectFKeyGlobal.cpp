/*
 * Lets the user pick one of the terminal's function keys that the project's key list leaves free.
 * The choice is only remembered for the caller; the project is not changed here.
 */
#include "ui/panels/CDiaSelectFKeyGlobal.h"

#include "objects/lists/DKeyContainer.h"
#include "project/DProject.h"
#include "terminal/Terminal.h"
#include "ui/panels/PanelDialogItems.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace td {

CDiaSelectFKeyGlobal::CDiaSelectFKeyGlobal(DProject& project, DBlock* /*targetBlock*/, Terminal& terminal,
                                           QWidget* parent)
    : CDiaGeneral(parent), m_project(project), m_terminal(terminal)
{
    setWindowTitle("Select global function key");
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    m_radios = AddKeyRadios(this, *grid);
    layout->addLayout(grid);
    AddOkCancel(*this, *layout);
}

void CDiaSelectFKeyGlobal::OnInitItems()
{
    auto* keys = dynamic_cast<DKeyContainer*>(m_project.GetPart(DProject::Part::FunctionKeys));
    const KeySelectionChoices choices = MarkFreeKeys(m_terminal.GetFunctionKeys(), keys, nullptr);
    ShowKeyChoices(m_radios, choices, choices.lowestFree);
    // lowestFree is 0 when no key is free; OK is then disabled, as there is nothing to choose.
    FindDialogItem(this, 1)->setEnabled(choices.lowestFree != 0);
}

void CDiaSelectFKeyGlobal::StoreToProject()
{
    // A result of 0 means no radio is checked and leaves the earlier number in place.
    if (const int32_t key = GetCheckedKey(m_radios))
        m_chosenKey = key;
}

} // namespace td
