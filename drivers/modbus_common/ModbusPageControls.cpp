#include "ModbusPageControls.h"

#include "LdMessageBox.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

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
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
    return false;
}

RadioPair::RadioPair(QWidget* parent, const QString& first, int firstId, const QString& second, int secondId,
                     bool value)
    : m_first(new QRadioButton(first, parent)), m_second(new QRadioButton(second, parent))
{
    auto* group = new QButtonGroup(parent);
    m_first->setObjectName(QString::number(firstId));
    m_second->setObjectName(QString::number(secondId));
    group->addButton(m_first);
    group->addButton(m_second);
    (value ? m_second : m_first)->setChecked(true);
}

bool RadioPair::Value() const
{
    return m_second->isChecked();
}

} // namespace td
