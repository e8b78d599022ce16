#include "ui/project/CDiaNamefileSeparator.h"

#include "platform/StringTable.h"
#include "ui/shell/TextCodec.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace td {

namespace {

// The list's entries in order: their text and character.
constexpr std::pair<uint32_t, char> kSeparators[] = {{21311, '\t'}, {21310, ';'}, {21309, ','}, {21319, ' '}};

} // namespace

CDiaNamefileSeparator::CDiaNamefileSeparator(QWidget* parent) : QDialog(parent), m_separator(new QComboBox(this))
{
    setWindowTitle("Separator");
    for (const auto& [text, separator] : kSeparators)
        m_separator->addItem(FromAnsi(LoadResString(text)), int(separator));
    auto* group = new QGroupBox("Separator", this);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_separator);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
}

char CDiaNamefileSeparator::GetSeparator() const
{
    return char(m_separator->currentData().toInt());
}

} // namespace td
