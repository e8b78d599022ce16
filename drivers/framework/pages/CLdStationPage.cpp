/*
 * Shows one edit box for the default station and checks it against the highest station given at
 * construction. Store is not overridden here, so the page itself writes nothing to the record; the
 * accepted number is available through DefaultStation().
 */
#include "CLdStationPage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CLdStationPage::CLdStationPage(int defaultStation, int highestStation, QWidget* parent)
    : CLdPropertyPage(QStringLiteral("&Settings"), 0x20001, parent), m_defaultStation(defaultStation),
      m_highestStation(highestStation), m_edit(NewNumberEdit(191, defaultStation))
{
    auto* group = new QGroupBox(QStringLiteral("Station selection"), this);
    auto* grid = new QGridLayout(group);
    auto* label = new QLabel(QStringLiteral("&Default station:"), group);
    label->setObjectName("202");
    label->setBuddy(m_edit);
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_edit, 0, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addStretch();
}

bool CLdStationPage::OnKillActive()
{
    // The member can be passed directly, since a refused entry leaves it unchanged. With the
    // default limit, 127 is taken and 128 is refused.
    return ReadRangedValue(m_edit, 0, m_highestStation, m_defaultStation);
}
