/*
 * Converts control texts to and from Latin-1 strings, binds labels to their controls, and reports
 * a refused value.
 */
#include "ModbusPageControls.h"

#include "LdMessageBox.h"

#include <QLabel>
#include <QLineEdit>

namespace td {

QString latin1(const std::string& text)
{
    return QString::fromLatin1(text.c_str());
}

std::string fromEdit(const QLineEdit* edit)
{
    return edit->text().toLatin1().toStdString();
}

QLabel* labelFor(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

bool refuse(const char* message, QWidget* control)
{
    LdMessageBox(message, LdMessageIcon::Exclamation);
    control->setFocus();
    // The cast gives null for controls other than edit boxes, such as a type list, which only get
    // the focus.
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
    return false;
}

} // namespace td
