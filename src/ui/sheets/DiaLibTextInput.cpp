/*
 * Builds the controls for a range of text numbers and a security level, and supplies the rows that
 * tie them to a message's fields. The row functions are templates over the object type, so graphic
 * and text messages share one body and differ in the table that instantiates it. A row reads the
 * widget pointers from the page, and these stay null until CreateControls has run. OnPageInit then
 * sets up the items and pairs the level combo with the name combo.
 */
#include "ui/sheets/DiaLibTextInput.h"

#include "core/CharFilters.h"
#include "objects/graphics/DGrLibText.h"
#include "objects/text/DTxLibText.h"
#include "ui/controls/CZEVComboBox.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/dialogs/ComboChoices.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/sheets/PageControls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace td {

template <class Object>
void DiaLibTextInput::levelRow(FieldBinding& record, DiaLibTextInput& page, Object& copy)
{
    // One row serves both combos: the name combo is handed over beside the level combo and has no
    // row of its own.
    BindSecurityLevel(record, &page, copy.securityLevel, page.levelText, page.m_level, page.m_levelLabel, page.m_name);
}

template <class Object>
void DiaLibTextInput::startRow(FieldBinding& record, DiaLibTextInput& page, Object& copy)
{
    page.bindIndex(record, copy.startIndex, page.startIndex, page.m_start, page.m_startLabel);
}

template <class Object>
void DiaLibTextInput::endRow(FieldBinding& record, DiaLibTextInput& page, Object& copy)
{
    page.bindIndex(record, copy.endIndex, page.endIndex, page.m_end, page.m_endLabel);
}

// Both tables keep the order level, start, end, so an index means the same field for either object
// type.
const std::array<BindingRow<DiaLibTextInput, DGrLibText>, 3> DiaLibTextInput::kGraphicRows = {
    &levelRow<DGrLibText>, &startRow<DGrLibText>, &endRow<DGrLibText>};
const std::array<BindingRow<DiaLibTextInput, DTxLibText>, 3> DiaLibTextInput::kTextRows = {
    &levelRow<DTxLibText>, &startRow<DTxLibText>, &endRow<DTxLibText>};

DiaLibTextInput::DiaLibTextInput(uint32_t captionId) : CPropertyPageGeneral(captionId) {}

QComboBox* DiaLibTextInput::NameCombo() const
{
    // Defined here because converting to QComboBox needs the complete CZEVComboBox, which the
    // header merely forward-declares.
    return m_name;
}

void DiaLibTextInput::CreateControls()
{
    auto* grid = new QGridLayout(this);
    CreateLabelledEdit(this, *grid, 0, "&Input range:", kStartLabelId, kStartEditId, m_startLabel, m_start);
    m_endLabel = DialogItem(new QLabel("to:", this), kEndLabelId);
    m_end = DialogItem(new QLineEdit(this), kEndEditId);
    m_endLabel->setBuddy(m_end);
    grid->addWidget(m_endLabel, 0, 2);
    grid->addWidget(m_end, 0, 3);
    m_levelLabel = DialogItem(new QLabel("Security Level:", this), kLevelLabelId);
    m_level = DialogItem(new QComboBox(this), kLevelComboId);
    m_levelLabel->setBuddy(m_level);
    m_name = DialogItem(new CZEVComboBox(this), kNameComboId);
    grid->addWidget(m_levelLabel, 1, 0);
    grid->addWidget(m_level, 1, 1);
    grid->addWidget(m_name, 1, 2, 1, 2);
    grid->setRowStretch(2, 1);
}

void DiaLibTextInput::OnPageInit()
{
    SetupItemControls();
    SetupSecurityLevelPair(*m_level, *m_name, GetSheet() ? GetSheet()->GetEditedObject() : nullptr);
}

void DiaLibTextInput::bindIndex(FieldBinding& record, DUnsigned& field, uint32_t& value, QLineEdit* edit,
                                QLabel* label)
{
    BindScaledNumber(record, this, field, value, edit, label);
    // Set on the record after BindScaledNumber has been given it. With five characters of digits
    // or spaces the largest entry is 99999, well within uint32_t.
    record.SetCharFilter(IsDigitOrSpace);
    record.SetTextLimit(kIndexDigits);
}

} // namespace td
