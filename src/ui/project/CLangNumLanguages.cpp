/*
 * Asks for the number of new languages and passes it to the sheet when the page is left. Validate
 * reads the spin box into m_value, and Apply hands m_value on, so a refused number keeps the page
 * active and the sheet unchanged.
 */
#include "ui/project/CLangNumLanguages.h"

#include "platform/Numbers.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/dialogs/NumberRange.h"
#include "ui/project/MultiLangSheet.h"

#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace td {

CLangNumLanguages::CLangNumLanguages(MultiLangSheet& sheet)
    : CWizPage(sheet, "Multi Languages wizard: Number of languages"), m_count(DialogItem(new QSpinBox, kCount))
{
    auto* label = new QLabel("Number of new &languages:");
    label->setBuddy(m_count);
    // With 3 languages in the project the upper limit is kMaxLanguages - 3.
    m_count->setRange(1, MultiLangSheet::kMaxLanguages - sheet.GetExistingLanguageCount());
    m_count->setValue(m_value);
    Body()->addWidget(label);
    Body()->addWidget(m_count);
    Body()->addStretch(1);
}

bool CLangNumLanguages::OnKillActive()
{
    if (!Validate())
        return false;
    Apply();
    return true;
}

bool CLangNumLanguages::Validate()
{
    // A page that was not shown has no input to check, and m_value keeps its last value, at first
    // 1.
    if (!WasShown())
        return true;
    const std::optional<int32_t> value = ParseInt32Strict(m_count->cleanText().trimmed().toStdString());
    // A text that is no number is out of the range as well (0 is below it).
    if (!CheckNumberRange(m_count, value.value_or(0), m_count->minimum(), m_count->maximum()))
        return false;
    // An unparsed text counts as 0 and has failed the range check above, so value holds a number
    // here.
    m_value = *value;
    return true;
}

void CLangNumLanguages::Apply()
{
    GetSheet().SetNewLanguageCount(m_value);
}

} // namespace td
