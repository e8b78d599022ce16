#include "ui/panels/CDiaSelectFKeyGlobal.h"

#include "objects/lists/DKeyContainer.h"
#include "project/DProject.h"
#include "terminal/Terminal.h"
#include "ui/panels/PanelDialogItems.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPushButton>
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
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    PanelItem(buttons->button(QDialogButtonBox::Ok), 1)->setDefault(true);
    PanelItem(buttons->button(QDialogButtonBox::Cancel), 2);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void CDiaSelectFKeyGlobal::OnInitItems()
{
    auto* keys = dynamic_cast<DKeyContainer*>(m_project.GetPart(DProject::Part::FunctionKeys));
    const KeySelectionChoices choices = MarkFreeKeys(m_terminal.GetFunctionKeys(), keys, nullptr);
    ShowKeyChoices(m_radios, choices, choices.lowestFree);
    FindDialogItem(this, 1)->setEnabled(choices.lowestFree != 0);
}

void CDiaSelectFKeyGlobal::StoreToProject()
{
    if (const int32_t key = GetCheckedKey(m_radios))
        m_chosenKey = key;
}

} // namespace td
