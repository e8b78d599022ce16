/*
 * Asks for a macro name in a single edit whose text is set and read through SetName and GetName;
 * checking the name is left to the caller.
 */
#include "ui/project/CDiaNewMacro.h"

#include "objects/lists/DMacroEventContainer.h"
#include "ui/controls/CZEVEdit.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/panels/PanelDialogItems.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace td {

CDiaNewMacro::CDiaNewMacro(QWidget* parent) : QDialog(parent), m_name(DialogItem(new CZEVEditOem, kName))
{
    setWindowTitle("Macro name");
    // The limit is taken from the macro's own name field, so the two lengths cannot drift apart.
    m_name->setMaxLength(static_cast<int>(DMacroEventContainer::NameField().GetMaxLength()));
    auto* layout = new QVBoxLayout(this);
    auto* line = new QHBoxLayout;
    auto* label = new QLabel("Name:");
    label->setBuddy(m_name);
    line->addWidget(label);
    line->addWidget(m_name, 1);
    layout->addLayout(line);
    AddOkCancel(*this, *layout);
}

void CDiaNewMacro::SetName(const std::string& name)
{
    m_name->SetText(name);
}

std::string CDiaNewMacro::GetName() const
{
    return m_name->GetText();
}

} // namespace td
