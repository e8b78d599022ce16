/*
 * Offers two exclusive radio buttons, preselected from the language tool's setting, and writes the
 * choice back to the tool on OK. Cancel leaves the setting untouched.
 */
#include "ui/project/CUserSystem.h"

#include "objects/lists/CLangTool.h"
#include "platform/StringTable.h"
#include "ui/shell/TextCodec.h"

#include <QDialogButtonBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace td {

CUserSystem::CUserSystem(CLangTool& tool, bool hasSystemTexts, uint32_t captionId, QWidget* parent)
    : QDialog(parent), m_tool(tool), m_userTexts(new QRadioButton("&User texts", this))
{
    setWindowTitle(FromAnsi("Choose for " + LoadResString(captionId)));
    auto* systemTexts = new QRadioButton("&System texts", this);
    // System texts are preselected only if they are available and the setting is 0; a setting of 0
    // without system texts falls back to the user texts.
    systemTexts->setEnabled(hasSystemTexts);
    (hasSystemTexts && tool.GetSetting() == 0 ? systemTexts : m_userTexts)->setChecked(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CUserSystem::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_userTexts);
    layout->addWidget(systemTexts);
    layout->addWidget(buttons);
}

void CUserSystem::accept()
{
    // Stores 1 for user texts and 0 for system texts, before the dialog closes, so a caller
    // returning from exec finds the new setting.
    m_tool.SetSetting(m_userTexts->isChecked() ? 1 : 0);
    QDialog::accept();
}

} // namespace td
