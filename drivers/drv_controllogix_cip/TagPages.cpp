/*
 * Shows the configuration sheet of the tag driver and moves its values between the controls and
 * the configuration record. TagConfigure fills the pages from the record, runs the sheet and
 * writes back only when the user accepts. Addresses and telegram timing sit on separate pages, and
 * the timing page may be left out.
 */
#include "TagPages.h"

#include "CLdConfigSheet.h"
#include "CLdTelegramPage.h"
#include "CLdVersionsDlg.h"
#include "LdProtocolTable.h"
#include "TagConfig.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <array>

namespace td {

namespace {

// The controllers' IP addresses, taken as typed.
class CTagSettingsPage : public CLdPropertyPage {
public:
    explicit CTagSettingsPage(const LdConfigBlock& config) : CLdPropertyPage(QStringLiteral("&Settings"), 0x20001)
    {
        auto* group = new QGroupBox(QStringLiteral("Controller IP-address"), this);
        auto* grid = new QGridLayout(group);
        const char* labels[] = {"Station &0 (Default)", "Station &1", "Station &2"};
        for (int station = 0; station < kTagStationCount; ++station) {
            auto* edit = new QLineEdit(
                QString::fromLatin1(config.Text(TagIpOffset(station), kTagIpLength + 1).c_str()), group);
            // The edits are named "2012" to "2014" by station, so they can be found by object
            // name.
            edit->setObjectName(QString::number(2012 + station));
            // The limit of 15 characters leaves room for the end byte in the 16-byte field.
            edit->setMaxLength(static_cast<int>(kTagIpLength));
            auto* label = new QLabel(QString::fromLatin1(labels[station]), group);
            // The buddy makes the label's "&" shortcut move the focus to this edit.
            label->setBuddy(edit);
            grid->addWidget(label, station, 0);
            grid->addWidget(edit, station, 1);
            m_edits[station] = edit;
        }
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(group);
        for (const char* note : {"Default station MUST be used !!", "Some terminals does NOT support this driver !!",
                                 "see manual.", "This driver does NOT support JDTP-network !!",
                                 "CPU must be in slot 0 !!"})
            layout->addWidget(new QLabel(QString::fromLatin1(note), this));
        layout->addStretch();
    }

    void Store(LdConfigBlock& config) const
    {
        // No check of the address form is made here; whatever was typed goes into the record.
        for (int station = 0; station < kTagStationCount; ++station)
            config.SetText(TagIpOffset(station), kTagIpLength + 1, m_edits[station]->text().toLatin1().toStdString());
    }

private:
    std::array<QLineEdit*, kTagStationCount> m_edits{};
};

// The framework's telegram page with its interval in use: this driver polls at it.
CLdTelegramPage* newTelegramPage(const LdConfigBlock& config)
{
    CLdTelegramPage::Values values;
    values.interval = config.U16(kTagPollIntervalOffset);
    // The page's retry time is the record's "Low=" field; TagConfigure writes it back to the same
    // place, so both sides must change together.
    values.retryTime = config.U16(kTagLowPollOffset);
    values.timeout = config.U16(kTagTimeoutOffset);
    values.retries = config.U8(kTagRetriesOffset);
    auto* page = new CLdTelegramPage(values);
    for (const char* control : {"27000", "27001", "27007", "27011"}) {
        // A control the page does not have is passed over.
        if (auto* widget = page->findChild<QWidget*>(control))
            widget->setEnabled(true);
    }
    return page;
}

} // namespace

short TagConfigure(LdConfigBlock& config, const std::vector<LdPort>& ports)
{
    QWidget* parent = nullptr;
    // Without a parent window result no sheet is shown, the record stays untouched and the result
    // is 0.
    if (!CLdConfigSheet::ParentWindow(parent))
        return 0;
    CLdConfigSheet sheet(ports, parent);
    auto* settings = new CTagSettingsPage(config);
    sheet.AddPage(settings);
    CLdTelegramPage* telegram = LdTelegramPageHidden() ? nullptr : newTelegramPage(config);
    if (telegram)
        sheet.AddPage(telegram);
    sheet.AddPage(new CLdVersionsDlg);
    // Cancelling also returns 1, so the result does not tell the caller whether anything changed.
    if (sheet.exec() != QDialog::Accepted)
        return 1;
    settings->Store(config);
    // When the telegram page is hidden, the timing fields keep the values they had.
    if (telegram) {
        const CLdTelegramPage::Values& values = telegram->Taken();
        config.SetU16(kTagPollIntervalOffset, static_cast<std::uint16_t>(values.interval));
        config.SetU16(kTagLowPollOffset, static_cast<std::uint16_t>(values.retryTime));
        config.SetU16(kTagTimeoutOffset, static_cast<std::uint16_t>(values.timeout));
        config.SetU8(kTagRetriesOffset, static_cast<std::uint8_t>(values.retries));
    }
    return 1;
}

} // namespace td
