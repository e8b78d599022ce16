// The settings page and port rules of the motion controller driver, built from its sources:
// the plug-in shows the page and serves the Ethernet port only for a protocol index other
// than 0, which only a configuration value gives it.

#include "CLdIpAddressCtrl.h"
#include "DmcConfig.h"
#include "DmcPorts.h"
#include "DmcSettingsPage.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

LdConfigBlock defaults()
{
    LdConfigBlock config(td::kDmcConfig.blockSize);
    td::kDmcConfig.setDefaults(config);
    return config;
}

QString shownAddress(const td::CDmcSettingsPage& page)
{
    auto* ip = page.findChild<CLdIpAddressCtrl*>(QStringLiteral("1032"));
    EXPECT_NE(ip, nullptr);
    return ip ? QString::fromStdString(ip->Text()) : QString();
}

TEST(DmcSettingsPage, ShowsTheServoAndTheAddressAndStoresTheAddress)
{
    LdConfigBlock config = defaults();
    td::CDmcSettingsPage page(config);
    EXPECT_EQ(page.Caption(), "&Settings");
    auto* servo = page.findChild<QComboBox*>(QStringLiteral("1033"));
    ASSERT_NE(servo, nullptr);
    EXPECT_EQ(servo->count(), 1);
    EXPECT_EQ(servo->currentText(), "Servo nbr 0");
    EXPECT_EQ(shownAddress(page), "192.168.98.10");

    auto* ip = page.findChild<CLdIpAddressCtrl*>(QStringLiteral("1032"));
    ip->Field(0)->setText("10");
    ip->Field(3)->setText("7");
    page.Store(config);
    EXPECT_EQ(config.Text(td::kDmcIpOffset, td::kDmcIpLength + 1), "10.168.98.7");
    // The fields without a key stay as they were.
    EXPECT_EQ(config.U16(td::kDmcPortNumberOffset), 502);
    EXPECT_EQ(config.U16(td::kDmcSecondFieldOffset), 0);
}

TEST(DmcSettingsPage, AddressFieldsTakeZeroToTwoHundredFiftyFive)
{
    LdConfigBlock config = defaults();
    config.SetText(td::kDmcIpOffset, td::kDmcIpLength + 1, "300.1.2.3");
    td::CDmcSettingsPage page(config);
    EXPECT_EQ(shownAddress(page), "0.0.0.0");
    auto* field = page.findChild<CLdIpAddressCtrl*>(QStringLiteral("1032"))->Field(1);
    int position = 0;
    QString text = "256";
    EXPECT_NE(field->validator()->validate(text, position), QValidator::Acceptable);
    text = "255";
    EXPECT_EQ(field->validator()->validate(text, position), QValidator::Acceptable);
}

TEST(DmcPorts, ProtocolIndexDecidesThePorts)
{
    struct Case {
        short protocol;
        short port;
        bool serves;
    };
    const Case cases[] = {{0, 1, true}, {0, 2, true}, {0, 11, false}, {1, 1, false}, {1, 2, false}, {1, 11, true},
                          {3, 11, true}};
    for (const Case& c : cases)
        EXPECT_EQ(td::DmcPortServes(c.protocol, c.port), c.serves) << c.protocol << " " << c.port;
    EXPECT_EQ(td::DmcDefaultPortKind(0), 1);
    EXPECT_EQ(td::DmcDefaultPortKind(1), 11);
}

} // namespace
