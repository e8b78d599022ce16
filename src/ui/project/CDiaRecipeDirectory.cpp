/*
 * Keeps a recipe directory name as Qt text in one edit field while callers hand it in and take it
 * out as OEM codes, so both conversions sit in SetName and GetName. Each change of the text runs
 * the check that sets the OK button.
 */
#include "ui/project/CDiaRecipeDirectory.h"

#include "setup/RecipeDirectoryNames.h"
#include "ui/controls/OemText.h"
#include "ui/project/CRecipeEdit.h"
#include "ui/settings/SettingsControls.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace td {

CDiaRecipeDirectory::CDiaRecipeDirectory(QWidget* parent)
    : QDialog(parent), m_name(SettingsItem(new CRecipeEdit(this), kNameId)), m_ok(nullptr)
{
    setWindowTitle("Recipe directory");
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel("Directory:", this);
    label->setBuddy(m_name);
    row->addWidget(label);
    m_name->setMaxLength(static_cast<int>(kRecipeDirectoryNameLength));
    row->addWidget(m_name);
    layout->addLayout(row);
    AddOkCancel(this, layout);
    // The button box is looked up as a child of the dialog, so AddOkCancel has to run first, and
    // updateOk needs m_ok set.
    m_ok = findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    connect(m_name, &QLineEdit::textChanged, this, &CDiaRecipeDirectory::updateOk);
    // The connection reports later changes only; this call sets OK for the text the field starts
    // with.
    updateOk();
}

void CDiaRecipeDirectory::SetName(const std::string& name)
{
    m_name->setText(FromOemCodes(name));
}

std::string CDiaRecipeDirectory::GetName() const
{
    return ToOemCodes(m_name->text());
}

void CDiaRecipeDirectory::updateOk()
{
    m_ok->setEnabled(!m_name->text().isEmpty());
}

} // namespace td
