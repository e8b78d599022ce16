/*
 * Builds the page where the four device counts are edited and shows beside each the addresses it
 * spans. Edits flow one way: a changed text refreshes the range labels through UpdateRanges, while
 * m_areas keeps the counts the page was opened with. Only OnKillActive moves the typed counts into
 * m_areas, after all four have passed their range check. The caller reads them through Areas once
 * the sheet has been accepted.
 */
#include "CInternSettingsPage.h"

#include "CLdSpinButton.h"
#include "InternAddress.h"
#include "platform/Numbers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The control number becomes the object name, by which the widget can be found among its parent's
// children.
QLabel* newStatic(int controlId, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::number(controlId));
    return label;
}

// One count with its spin arrows and the range text beside it.
void addCount(QGridLayout* grid, int row, const QString& text, QLineEdit* edit, int spinId, QLabel* range)
{
    // The label and the edit need no parent here: the grid is already installed on its group box,
    // and adding a widget to it makes that box the parent.
    auto* label = new QLabel(text);
    label->setBuddy(edit);
    auto* spin = new CLdSpinButton(edit);
    spin->setObjectName(QString::number(spinId));
    // The upper limit is the one OnKillActive checks. At 4096 devices the volatile area ends at
    // 4095, just below the backed area, which in turn ends at 8191, just below the system area. A
    // higher limit would let the areas overlap.
    spin->SetRange(0, kInternMaxDevices);
    // Held down, the arrows step by 1, after 3 s by 5 and after 5 s by 20.
    spin->SetAccelerations({{0, 1}, {3, 5}, {5, 20}});
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(spin, row, 2);
    grid->addWidget(range, row, 3);
}

// For device M, first 4096 and a count of 10 the label reads "M4096 - M4105"; for a count of 0 it
// reads " - ".
void setRange(QLabel* label, char device, int first, const QLineEdit* count)
{
    const int devices = td::ParseLong32(count->text().toStdString());
    label->setText(QString::fromStdString(InternRangeText(device, first, devices)));
}

} // namespace

CInternSettingsPage::CInternSettingsPage(const InternAreas& areas, QWidget* parent)
    : CLdPropertyPage(QStringLiteral("&Settings"), 0x20001, parent), m_areas(areas),
      m_mDevices(NewNumberEdit(1004, areas.mDevices)), m_dDevices(NewNumberEdit(1007, areas.dDevices)),
      m_bupMDevices(NewNumberEdit(1006, areas.bupMDevices)), m_bupDDevices(NewNumberEdit(1010, areas.bupDDevices)),
      m_mRange(newStatic(1031, this)), m_dRange(newStatic(1032, this)), m_bupMRange(newStatic(1035, this)),
      m_bupDRange(newStatic(1036, this))
{
    auto* volatileGroup = new QGroupBox(QStringLiteral("Volatile"), this);
    auto* volatileGrid = new QGridLayout(volatileGroup);
    addCount(volatileGrid, 0, QStringLiteral("Bits:"), m_mDevices, 1005, m_mRange);
    addCount(volatileGrid, 1, QStringLiteral("Words:"), m_dDevices, 1008, m_dRange);

    auto* backedGroup = new QGroupBox(QStringLiteral("Nonvolatile"), this);
    auto* backedGrid = new QGridLayout(backedGroup);
    addCount(backedGrid, 0, QStringLiteral("Bits:"), m_bupMDevices, 1009, m_bupMRange);
    addCount(backedGrid, 1, QStringLiteral("Words:"), m_bupDDevices, 1011, m_bupDRange);

    auto* systemGroup = new QGroupBox(QStringLiteral("System"), this);
    auto* systemLayout = new QVBoxLayout(systemGroup);
    // The system area does not depend on the counts, so its labels are written once, as "M8192 -
    // M8199" and "D8192 - D8199", and UpdateRanges leaves them alone.
    for (const auto& [controlId, device] : {std::pair(1033, 'M'), std::pair(1034, 'D')}) {
        QLabel* label = newStatic(controlId, systemGroup);
        label->setText(QString::fromStdString(InternRangeText(device, kInternSystemStart, kInternSystemDevices)));
        systemLayout->addWidget(label);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(volatileGroup);
    layout->addWidget(backedGroup);
    layout->addWidget(systemGroup);
    layout->addStretch();

    for (QLineEdit* edit : {m_mDevices, m_dDevices, m_bupMDevices, m_bupDDevices}) {
        // An emptied field is usually about to be retyped, so the ranges stay as they were until
        // it holds text again.
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (!text.isEmpty())
                UpdateRanges();
        });
    }
    // The edits got their first texts before the signals were connected, so the labels must be
    // filled once by hand.
    UpdateRanges();
}

void CInternSettingsPage::UpdateRanges()
{
    setRange(m_mRange, 'M', 0, m_mDevices);
    setRange(m_dRange, 'D', 0, m_dDevices);
    setRange(m_bupMRange, 'M', kInternBackedStart, m_bupMDevices);
    setRange(m_bupDRange, 'D', kInternBackedStart, m_bupDDevices);
}

bool CInternSettingsPage::OnKillActive()
{
    // The counts are read into locals first. The first one refused ends the check, and m_areas
    // then keeps all its old values rather than a mix of old and new.
    int mDevices = 0, dDevices = 0, bupMDevices = 0, bupDDevices = 0;
    if (!ReadRangedValue(m_mDevices, 0, kInternMaxDevices, mDevices) ||
        !ReadRangedValue(m_dDevices, 0, kInternMaxDevices, dDevices) ||
        !ReadRangedValue(m_bupMDevices, 0, kInternMaxDevices, bupMDevices) ||
        !ReadRangedValue(m_bupDDevices, 0, kInternMaxDevices, bupDDevices))
        return false;
    // The casts lose nothing, since a checked count is at most 4096 and 16 signed bits reach
    // 32767.
    m_areas = {static_cast<std::int16_t>(mDevices), static_cast<std::int16_t>(dDevices),
               static_cast<std::int16_t>(bupMDevices), static_cast<std::int16_t>(bupDDevices)};
    return true;
}
