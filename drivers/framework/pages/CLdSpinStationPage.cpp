/*
 * Edits the default station at its common offset in the record, following a rule supplied by the
 * driver. The constructor loads the station, OnKillActive accepts or refuses the typed one, and
 * Store writes the last accepted value. The rule also fixes whether the record holds the station
 * in one byte or two.
 */
#include "CLdSpinStationPage.h"

#include "CLdSpinButton.h"
#include "LdConfigBlock.h"
#include "LdMessageBox.h"
#include "platform/Numbers.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// Members are initialised in their declared order, and m_edit is filled from m_station, so the
// station must stay declared before the edit box.
CLdSpinStationPage::CLdSpinStationPage(const LdConfigBlock& config, const LdSpinStation& rule, QWidget* parent)
    : CLdPropertyPage(QString::fromLatin1(rule.caption), 0x20001, parent), m_rule(rule),
      m_station(rule.bytes == 2 ? config.U16(kLdDefaultStationOffset) : config.U8(kLdDefaultStationOffset)), m_edit(NewNumberEdit(1004, m_station))
{
    auto* spin = new CLdSpinButton(m_edit, this);
    spin->setObjectName(QStringLiteral("1005"));
    // This range binds the arrows only; typed stations are judged by rule.allowed in OnKillActive.
    spin->SetRange(rule.spinLow, rule.spinHigh);
    auto* label = new QLabel(QStringLiteral("&Default Station:"), this);
    label->setObjectName(QStringLiteral("1006"));
    label->setBuddy(m_edit);
    auto* grid = new QGridLayout;
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_edit, 0, 1);
    grid->addWidget(spin, 0, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
}

bool CLdSpinStationPage::OnKillActive()
{
    // ReadRangedValue is not used here because the permitted stations come from a predicate, which
    // need not be one continuous range, and the refusal shows the driver's own message. m_station
    // changes only after acceptance.
    const auto station = td::ParseInt32Strict(m_edit->text().toStdString());
    if (!station || !m_rule.allowed(*station)) {
        LdMessageBox(m_rule.message, LdMessageIcon::Exclamation);
        m_edit->setFocus();
        m_edit->selectAll();
        return false;
    }
    m_station = *station;
    return true;
}

void CLdSpinStationPage::Store(LdConfigBlock& config) const
{
    // The same width choice as in the constructor, so a one-byte station leaves the byte after it
    // alone.
    if (m_rule.bytes == 2)
        config.SetU16(kLdDefaultStationOffset, static_cast<std::uint16_t>(m_station));
    else
        config.SetU8(kLdDefaultStationOffset, static_cast<std::uint8_t>(m_station));
}
