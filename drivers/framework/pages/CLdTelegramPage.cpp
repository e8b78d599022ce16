/*
 * Lays out four number boxes in two groups and holds their accepted values in one Values object.
 * The constructor fills the boxes from the given values, and OnKillActive replaces the whole
 * object once every box has passed. EnableInterval and DisableRetries change only whether the user
 * can edit a row; its value is still read and checked. Writing the values to a record is left to
 * derived classes through Taken().
 */
#include "CLdTelegramPage.h"

#include "CLdSpinButton.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The widgets made for one row, returned so that the page can enable or disable them together. The
// unit is null for a row without one.
struct Row {
    QLabel* label;
    CLdSpinButton* spin;
    QLabel* unit;
};

// One row of label, edit box, spin arrows and unit, each named after its control number.
Row addRow(QGridLayout* grid, int row, const QString& text, int labelId, QLineEdit* edit, int spinId, int min,
           int max, const QString& unit, int unitId)
{
    auto* label = new QLabel(text);
    label->setObjectName(QString::number(labelId));
    label->setBuddy(edit);
    auto* spin = new CLdSpinButton(edit);
    spin->setObjectName(QString::number(spinId));
    spin->SetRange(min, max);
    QLabel* unitLabel = nullptr;
    // The widgets are created without a parent; adding them to the grid hands them to the group
    // box on which the grid is installed. The edit box moves there from the page in the same way.
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(spin, row, 2);
    if (!unit.isEmpty()) {
        unitLabel = new QLabel(unit);
        unitLabel->setObjectName(QString::number(unitId));
        grid->addWidget(unitLabel, row, 3);
    }
    return {label, spin, unitLabel};
}

} // namespace

CLdTelegramPage::CLdTelegramPage(const Values& values, QWidget* parent)
    : CLdPropertyPage(QStringLiteral("Advanced"), 0x20008, parent), m_values(values),
      m_interval(NewNumberEdit(27000, values.interval)), m_retryTime(NewNumberEdit(27002, values.retryTime)),
      m_timeout(NewNumberEdit(27023, values.timeout)), m_retries(NewNumberEdit(27005, values.retries))
{
    auto* telegram = new QGroupBox(QStringLiteral("Telegram"), this);
    telegram->setObjectName("27015");
    auto* telegramGrid = new QGridLayout(telegram);
    const Row interval = addRow(telegramGrid, 0, QStringLiteral("Interval:"), 27007, m_interval, 27001, 0, 1000,
                                QStringLiteral("ms"), 27011);
    addRow(telegramGrid, 1, QStringLiteral("Timeout:"), 27009, m_timeout, 27004, 0, 10000, QStringLiteral("ms"),
           27013);
    // The empty unit makes addRow skip the unit label, so its id of 0 is never used.
    const Row retries = addRow(telegramGrid, 2, QStringLiteral("Retries:"), 27010, m_retries, 27006, 1, 10, {}, 0);

    auto* offline = new QGroupBox(QStringLiteral("Offline station"), this);
    offline->setObjectName("27014");
    auto* offlineGrid = new QGridLayout(offline);
    addRow(offlineGrid, 0, QStringLiteral("Retry time:"), 27008, m_retryTime, 27003, 0, 600, QStringLiteral("s"),
           27012);

    m_intervalControls = {interval.label, m_interval, interval.spin, interval.unit};
    // Only three entries, as this row's unit is null and the enabling loops call every pointer
    // unchecked.
    m_retriesControls = {retries.label, m_retries, retries.spin};
    for (QWidget* control : m_intervalControls)
        control->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(telegram);
    layout->addWidget(offline);
    layout->addStretch();
}

bool CLdTelegramPage::OnKillActive()
{
    // Work happens on a copy, so a refusal in any box leaves all accepted values as they were. The
    // checks stop at the first refusal, so the user gets one message at a time.
    Values read = m_values;
    // Disabled boxes are checked too, so a value the user cannot edit must already lie in its
    // range. These limits repeat those given to the arrows in the constructor and have to change
    // together with them.
    if (!ReadRangedValue(m_interval, 0, 1000, read.interval) || !ReadRangedValue(m_retryTime, 0, 600, read.retryTime) ||
        !ReadRangedValue(m_timeout, 0, 10000, read.timeout) || !ReadRangedValue(m_retries, 1, 10, read.retries))
        return false;
    m_values = read;
    return true;
}

void CLdTelegramPage::EnableInterval()
{
    for (QWidget* control : m_intervalControls)
        control->setEnabled(true);
}

void CLdTelegramPage::DisableRetries()
{
    for (QWidget* control : m_retriesControls)
        control->setEnabled(false);
}
