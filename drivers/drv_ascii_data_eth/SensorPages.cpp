/*
 * Shows the sensor driver's configuration sheet and writes the result back into the record.
 * SensorConfigure fills the pages from the record, runs the sheet modally, and copies the values
 * back only when the user accepts, so cancelling changes nothing. The telegram page may be hidden;
 * its pointer then stays null, and the timing values in the record are left alone.
 */
#include "SensorPages.h"

#include "CLdConfigSheet.h"
#include "CLdTelegramPage.h"
#include "CLdVersionsDlg.h"
#include "LdProtocolTable.h"
#include "SensorConfig.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <array>

namespace td {

namespace {

// Control ids by sensor slot; they skip from 1014 to 1017, so they are listed and not computed.
constexpr std::array<int, kSensorIpCount> kIpControls = {1012, 1013, 1014, 1017, 1018, 1019};

// The sensors' IP addresses, taken as typed.
class CSensorSettingsPage : public CLdPropertyPage {
public:
    explicit CSensorSettingsPage(const LdConfigBlock& config) : CLdPropertyPage(QStringLiteral("&Settings"), 0x20001)
    {
        auto* group = new QGroupBox(QStringLiteral("Ethernet Configuration"), this);
        auto* grid = new QGridLayout(group);
        for (int sensor = 0; sensor < kSensorIpCount; ++sensor) {
            auto* edit = new QLineEdit(
                QString::fromLatin1(config.Text(SensorIpOffset(sensor), kSensorIpLength + 1).c_str()), group);
            edit->setObjectName(QString::number(kIpControls[sensor]));
            edit->setMaxLength(static_cast<int>(kSensorIpLength));
            // The label counts from 1, and the "&" before the digit makes it the shortcut: slot 0
            // is reached with Alt+1.
            auto* label = new QLabel(QStringLiteral("IP Address &%1:").arg(sensor + 1), group);
            label->setBuddy(edit);
            grid->addWidget(label, sensor, 0);
            grid->addWidget(edit, sensor, 1);
            m_edits[sensor] = edit;
        }
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(group);
        layout->addStretch();
    }

    // Writes the text of each edit without checking that it is an IP address; an empty edit stores
    // an empty text.
    void Store(LdConfigBlock& config) const
    {
        for (int sensor = 0; sensor < kSensorIpCount; ++sensor)
            config.SetText(SensorIpOffset(sensor), kSensorIpLength + 1, m_edits[sensor]->text().toLatin1().toStdString());
    }

private:
    std::array<QLineEdit*, kSensorIpCount> m_edits{};
};

// The framework's about page without the platform line, with a line under the version.
CLdVersionsDlg* newAboutPage()
{
    auto* page = new CLdVersionsDlg;
    // Deleting a child widget also takes it out of its parent and layout; if the label is not
    // found, the pointer is null and delete does nothing.
    delete page->findChild<QLabel*>(QStringLiteral("27024"));
    auto* layout = qobject_cast<QVBoxLayout*>(page->layout());
    QLabel* version = page->findChild<QLabel*>(QStringLiteral("27019"));
    // The line needs both a vertical layout and the version label; without either, the page is
    // returned without it.
    if (layout && version) {
        auto* line = new QFrame(page);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        layout->insertWidget(layout->indexOf(version) + 1, line);
    }
    return page;
}

} // namespace

short SensorConfigure(LdConfigBlock& config, const std::vector<LdPort>& ports)
{
    QWidget* parent = nullptr;
    // With no parent window to be had, the result is 0 and the record is untouched.
    if (!CLdConfigSheet::ParentWindow(parent))
        return 0;
    CLdConfigSheet sheet(ports, parent);
    auto* settings = new CSensorSettingsPage(config);
    sheet.AddPage(settings);
    CLdTelegramPage* telegram = nullptr;
    if (!LdTelegramPageHidden()) {
        CLdTelegramPage::Values values;
        values.retryTime = config.U16(kSensorLowPollOffset);
        values.timeout = config.U16(kSensorTimeoutOffset);
        values.retries = config.U8(kSensorRetriesOffset);
        telegram = new CLdTelegramPage(values);
        sheet.AddPage(telegram);
    }
    sheet.AddPage(newAboutPage());
    // Cancelling is not a failure: it returns 1 just as accepting does.
    if (sheet.exec() != QDialog::Accepted)
        return 1;
    // The pages were handed to the sheet, so they are read here while it is still in scope.
    settings->Store(config);
    if (telegram) {
        // The casts narrow the page's values to the widths of the record: 16 bits for the two
        // times, 8 bits for the retries.
        const CLdTelegramPage::Values& values = telegram->Taken();
        config.SetU16(kSensorLowPollOffset, static_cast<std::uint16_t>(values.retryTime));
        config.SetU16(kSensorTimeoutOffset, static_cast<std::uint16_t>(values.timeout));
        config.SetU8(kSensorRetriesOffset, static_cast<std::uint8_t>(values.retries));
    }
    return 1;
}

} // namespace td
