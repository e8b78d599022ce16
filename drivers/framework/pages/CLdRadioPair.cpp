/*
 * Creates two radio buttons owned by the parent widget and reads the option from the second one.
 */
#include "CLdRadioPair.h"

#include <QButtonGroup>
#include <QRadioButton>

CLdRadioPair::CLdRadioPair(QWidget* parent, const QString& first, int firstId, const QString& second, int secondId,
                           bool value)
    : m_first(new QRadioButton(first, parent)), m_second(new QRadioButton(second, parent))
{
    // The pair gets its own exclusive group; otherwise Qt would treat all radio buttons under the
    // same parent as one set, and two pairs on a page would uncheck each other.
    auto* group = new QButtonGroup(parent);
    m_first->setObjectName(QString::number(firstId));
    m_second->setObjectName(QString::number(secondId));
    group->addButton(m_first);
    group->addButton(m_second);
    (value ? m_second : m_first)->setChecked(true);
}

bool CLdRadioPair::Value() const
{
    return m_second->isChecked();
}
