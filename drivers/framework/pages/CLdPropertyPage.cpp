/*
 * Gives derived pages their number boxes and the shared range check. NewNumberEdit creates a box
 * owned by the page, and ReadRangedValue later parses it, either delivering the number or
 * reporting the refusal to the user.
 */
#include "CLdPropertyPage.h"

#include "LdCharFilter.h"
#include "LdMessageBox.h"
#include "platform/Numbers.h"

#include <QLineEdit>

#include <cstdio>

CLdPropertyPage::CLdPropertyPage(const QString& caption, int helpContext, QWidget* parent)
    : QWidget(parent), m_caption(caption), m_helpContext(helpContext)
{
}

QLineEdit* CLdPropertyPage::NewNumberEdit(int controlId, int value)
{
    auto* edit = new QLineEdit(QString::number(value), this);
    edit->setObjectName(QString::number(controlId));
    LdInstallEditFilter(edit, LdCharTest::ValidUnsignedChar);
    return edit;
}

bool CLdPropertyPage::ReadRangedValue(QLineEdit* edit, int min, int max, int& value)
{
    const auto number = td::ParseInt32Strict(edit->text().toStdString());
    // Both limits are inclusive. The output is assigned only here, so a caller may pass its live
    // member and keep the old value on refusal.
    if (number && *number >= min && *number <= max) {
        value = *number;
        return true;
    }
    LdMessageBox(LdRangeMessage(min, max).toStdString(), LdMessageIcon::Exclamation);
    edit->setFocus();
    edit->selectAll();
    return false;
}

QString LdRangeMessage(int min, int max)
{
    // Two 11-character numbers make the longest text 60 characters, which fits the buffer.
    char text[80];
    std::snprintf(text, sizeof text, "Please enter an integer between %d and %d.", min, max);
    return QString::fromLatin1(text);
}
