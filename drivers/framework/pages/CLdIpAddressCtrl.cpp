/*
 * Builds a row of four edit boxes and converts between them and dotted text. SetText parses the
 * whole address into a local array first and fills the boxes only at the end, while Text joins
 * whatever the boxes hold.
 */
#include "CLdIpAddressCtrl.h"

#include "LdAddressText.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

CLdIpAddressCtrl::CLdIpAddressCtrl(int controlId, QWidget* parent) : QWidget(parent)
{
    setObjectName(QString::number(controlId));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            layout->addWidget(new QLabel(QStringLiteral("."), this));
        auto* field = new QLineEdit(QStringLiteral("0"), this);
        field->setObjectName(QString::number(i));
        field->setMaxLength(3);
        field->setValidator(new QIntValidator(0, 255, field));
        layout->addWidget(field);
        m_fields[i] = field;
    }
}

bool CLdIpAddressCtrl::SetText(const std::string& text)
{
    std::array<std::uint32_t, 4> parts{};
    std::string_view rest = text;
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            if (rest.empty() || rest[0] != '.')
                return false;
            rest.remove_prefix(1);
        }
        std::size_t length = 0;
        const auto part = LdLeadingNumber(rest, 255, &length);
        if (!part)
            return false;
        parts[i] = *part;
        rest.remove_prefix(length);
    }
    for (int i = 0; i < 4; ++i)
        m_fields[i]->setText(QString::number(parts[i]));
    return true;
}

std::string CLdIpAddressCtrl::Text() const
{
    std::string text;
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            text += '.';
        // toUInt gives 0 for an empty box and drops leading zeros, so "007" comes out as 7.
        text += std::to_string(m_fields[i]->text().toUInt());
    }
    return text;
}
