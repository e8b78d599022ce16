/*
 * Turns a table of field descriptions into labelled edit boxes and keeps one row per field,
 * holding the description, the box and the last accepted value. The constructor fills the rows
 * from the record, OnKillActive moves checked input from the boxes into the rows, and Store writes
 * the rows back to the same offsets. Store never looks at the boxes, so OnKillActive has to
 * succeed first for edits to reach the record.
 */
#include "CLdNumberFieldsPage.h"

#include "CLdSpinButton.h"
#include "LdConfigBlock.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

int readField(const LdConfigBlock& config, const LdNumberField& field)
{
    return field.bytes == 2 ? config.U16(field.offset) : config.U8(field.offset);
}

} // namespace

CLdNumberFieldsPage::CLdNumberFieldsPage(const QString& caption, int helpContext, const LdConfigBlock& config,
                                         std::span<const LdNumberField> fields, QWidget* parent)
    : CLdPropertyPage(caption, helpContext, parent), m_layout(new QVBoxLayout(this))
{
    // Neighbouring fields without a group share this grid. A grouped field resets it, so a later
    // ungrouped field gets a new grid below the group box and the page keeps the table's order.
    QGridLayout* loose = nullptr;
    for (const LdNumberField& field : fields) {
        const int value = readField(config, field);
        QLineEdit* edit = NewNumberEdit(field.controlId, value);
        QWidget* owner = this;
        QGridLayout* grid = nullptr;
        if (field.group) {
            auto* group = new QGroupBox(QString::fromLatin1(field.group), this);
            grid = new QGridLayout(group);
            m_layout->addWidget(group);
            owner = group;
            loose = nullptr;
        } else {
            if (!loose) {
                loose = new QGridLayout;
                m_layout->addLayout(loose);
            }
            grid = loose;
        }
        // An empty QGridLayout already reports one row, so the first field lands in row 1. If it
        // has a note in row 2, the next field goes to row 3.
        const int row = grid->rowCount();
        auto* label = new QLabel(QString::fromLatin1(field.label), owner);
        label->setBuddy(edit);
        if (field.labelId)
            label->setObjectName(QString::number(field.labelId));
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        // Arrows and unit both use column 2, so a field with a spin control shows no unit.
        if (field.spinId) {
            auto* spin = new CLdSpinButton(edit, owner);
            spin->setObjectName(QString::number(field.spinId));
            spin->SetRange(field.spinLow, field.spinHigh);
            grid->addWidget(spin, row, 2);
        } else if (field.unit) {
            grid->addWidget(new QLabel(QString::fromLatin1(field.unit), owner), row, 2);
        }
        if (field.note) {
            auto* note = new QLabel(QString::fromLatin1(field.note), owner);
            note->setWordWrap(true);
            grid->addWidget(note, row + 1, 0, 1, 3);
        }
        // The row copies the description, so the caller's span is not needed after construction.
        m_rows.push_back({field, edit, value});
    }
    m_layout->addStretch();
}

bool CLdNumberFieldsPage::OnKillActive()
{
    // Values are collected first and assigned only when all have passed; a refusal in the third
    // field leaves the first two rows unchanged as well.
    std::vector<int> values;
    for (const Row& row : m_rows) {
        int value = 0;
        if (!ReadRangedValue(row.edit, row.field.min, row.field.max, value))
            return false;
        values.push_back(value);
    }
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i].value = values[i];
    return true;
}

void CLdNumberFieldsPage::Store(LdConfigBlock& config) const
{
    // The cast keeps only the low bits, so a field's min and max must fit its width: 300 in a
    // one-byte field would be stored as 44.
    for (const Row& row : m_rows) {
        if (row.field.bytes == 2)
            config.SetU16(row.field.offset, static_cast<std::uint16_t>(row.value));
        else
            config.SetU8(row.field.offset, static_cast<std::uint8_t>(row.value));
    }
}
