// The form the serial drivers share, built from its sources: the record with its one key
// "DefaultStation", the sheet with the settings page and the short about page, and the
// telegram sheet with all four fields in use.

#include "CLdDriver.h"
#include "LdProtocolTable.h"
#include "LdMessageBox.h"
#include "CSerialFormDriver.h"
#include "SerialFormSheet.h"
#include "SerialStationConfig.h"
#include "support/SheetUser.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

// The tables of the test program as a driver library of the serial form: one protocol
// without images.
namespace {
// Tests the shared serial form without a plug-in: the program itself supplies the driver tables
// and resources that a driver library would. Some tests work on a CLdDriver built over the record
// description kConfig, through its keys and transaction text. The others hand a bare LdConfigBlock
// to the settings or telegram sheet, let a lambda act as the user, and then read the block at
// fixed offsets. Messages go through a hook into one global list, which the fixture empties before
// each test.
constexpr LdPLCModelEntry kModels[] = {{"Serial", "Serial"}};
constexpr LdProtocolEntry kProtocols[] = {{"Serial", "Serial form", kModels, "Serial", "SERIAL", 1, {1, 1, 1, 1}}};
constexpr LdDriverTables kTables = {"Serial", kProtocols};
} // namespace

const LdDriverTables& LdGetDriverTables()
{
    return kTables;
}

std::span<const LdResource> LdGetResources()
{
    return {};
}

namespace {

constexpr LdConfigDescription kConfig = td::SerialStationConfig(LdDefaultPort38400);

// The rule Ok applies to the station. It is narrower than the 0 to 99 of the spin below, so the
// arrows can reach 16, which Ok then refuses.
bool upTo15(int station)
{
    return station >= 0 && station <= 15;
}

constexpr LdSpinStation kSettings = td::SerialSettings(0, 99, upTo15, "Value out of range!");

// The values 4, 6, 0 and 2 match the byte offsets at which the telegram test puts retry time,
// timeout, retries and interval. Change them together.
constexpr LdTelegramFields kTelegram = {4, 6, 0, 2, 2};

// Global because the hook is a plain function and has no access to the fixture.
std::vector<std::string> g_messages;

void catchMessage(const char* text, const char*, int)
{
    g_messages.emplace_back(text);
}

class SerialForm : public ::testing::Test {
protected:
    // The list outlives a single test, so it must be emptied here; otherwise a count of messages
    // would include those of earlier tests.
    void SetUp() override
    {
        g_messages.clear();
        LdSetMessageHook(catchMessage);
    }
    // Takes the hook out again so that it does not stay set after the test.
    void TearDown() override { LdSetMessageHook(nullptr); }

    // A missing edit is reported with its id, which tells the failing control apart when a test
    // uses several.
    static QLineEdit* Edit(QDialog* sheet, int id)
    {
        auto* edit = sheet->findChild<QLineEdit*>(QString::number(id));
        EXPECT_NE(edit, nullptr) << id;
        return edit;
    }
    static void Press(QDialog* sheet, QDialogButtonBox::StandardButton which) { td::test::PressButton(sheet, which); }

    // The sheet gets the caller's block by reference, so the test can read from it what Ok stored
    // or Cancel left. The result is that of SerialFormConfigure, 1 in the tests that check it.
    short RunSettings(LdConfigBlock& config, const std::function<void(QDialog*)>& user)
    {
        return td::test::WorkSheet([&] { return td::SerialFormConfigure(config, {{1, "RS232"}}, kSettings); }, user);
    }
};

TEST_F(SerialForm, RecordHoldsTheDefaultStationUnderItsOneKey)
{
    CLdDriver driver(&kConfig);
    const CLdDriver& record = driver;
    ASSERT_EQ(driver.SetDefaultConfiguration(), 1);
    EXPECT_EQ(driver.GetNoOfConfigurationStrings(), 1);
    char key[32], value[32];
    ASSERT_EQ(driver.GetConfigurationString(0, key, sizeof key, value, sizeof value), 1);
    EXPECT_STREQ(key, "DefaultStation");
    EXPECT_STREQ(value, "0");
    // With one key only index 0 exists. The values on both sides of it must fail and set the error
    // code.
    for (const short index : {-1, 1, 2}) {
        EXPECT_EQ(driver.GetConfigurationString(index, key, sizeof key, value, sizeof value), 0) << index;
        EXPECT_EQ(LdLastErrorCode(), LD_ERR_INDEX_OUT_OF_RANGE) << index;
    }

    // The whole 16 bits are kept.
    driver.StartConfigurationStrings();
    // 300 is 0x012C, so a single byte would keep only 44. It also lies above 15: the station rule
    // of the sheet does not apply to values set by key.
    driver.SetConfigurationString("DefaultStation", "300");
    ASSERT_EQ(driver.EndConfigurationStrings(), 1);
    EXPECT_EQ(record.Config().U16(td::kSerialStationOffset), 300);

    char text[64];
    ASSERT_EQ(driver.GetConfigurationTransactionString(text, sizeof text), 1);
    EXPECT_STREQ(text, "DefaultStation=300\n");
    ASSERT_EQ(driver.SetConfigurationTransactionString("DefaultStation=12\n"), 1);
    EXPECT_EQ(record.Config().U16(td::kSerialStationOffset), 12);
    // A transaction text without the key restores the default station.
    ASSERT_EQ(driver.SetConfigurationTransactionString("Other=5\n"), 1);
    // The station was 12 just before, so 0 proves that the default was restored and the old value
    // not simply kept.
    EXPECT_EQ(record.Config().U16(td::kSerialStationOffset), 0);
}

TEST_F(SerialForm, DefaultPortIs38400BaudEightBitsNoParity)
{
    CLdDriver driver(&kConfig);
    // All start at 0, a value none of the checks expects, so each check proves that the call
    // filled its variable.
    short kind = 0, dataBits = 0, stopBits = 0;
    int baud = 0;
    char parity = 0;
    ASSERT_EQ(driver.GetDefaultSerialCommPar(&kind, &baud, &dataBits, &stopBits, &parity), 1);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(baud, 38400);
    EXPECT_EQ(dataBits, 8);
    EXPECT_EQ(stopBits, 1);
    EXPECT_EQ(parity, 'N');
}

TEST_F(SerialForm, FunctionsOneThreeAndFourAreSupported)
{
    // Runs one past each end of the supported numbers and covers the gap at 2.
    for (short function = 0; function <= 6; ++function)
        EXPECT_EQ(td::SerialFunctionSupported(function), function == 1 || function == 3 || function == 4) << function;
}

TEST_F(SerialForm, SettingsAndShortAboutPageShowTheStationAndTheLibrary)
{
    LdConfigBlock config(kConfig.blockSize);
    // 7 differs from the default 0, so the edit must have read it from the block.
    config.SetU16(td::kSerialStationOffset, 7);
    EXPECT_EQ(RunSettings(config,
                          [](QDialog* sheet) {
                              EXPECT_EQ(sheet->windowTitle(), "Driver Configuration");
                              EXPECT_EQ(td::test::TabCaptions(sheet), (QStringList{"Settings", "About"}));
                              EXPECT_EQ(Edit(sheet, 1004)->text(), "7");
                              EXPECT_NE(sheet->findChild<QLabel*>("1006"), nullptr);
                              EXPECT_NE(sheet->findChild<QLabel*>("749"), nullptr);
                              auto* version = sheet->findChild<QLabel*>("750");
                              ASSERT_NE(version, nullptr);
                              // Only the start of the text is compared, so a new version number
                              // does not break the test.
                              EXPECT_TRUE(version->text().startsWith("Version "));
                              // The short page has neither the platform line nor the note.
                              EXPECT_EQ(sheet->findChild<QLabel*>("27024"), nullptr);
                              EXPECT_EQ(sheet->findChild<QLabel*>("27019"), nullptr);
                              Press(sheet, QDialogButtonBox::Cancel);
                          }),
              1);
}

TEST_F(SerialForm, SpinArrowsStayInsideZeroToNinetyNine)
{
    LdConfigBlock config(kConfig.blockSize);
    RunSettings(config, [](QDialog* sheet) {
        QWidget* spin = sheet->findChild<QWidget*>("1005");
        ASSERT_NE(spin, nullptr);
        auto* up = spin->findChild<QToolButton*>("up");
        auto* down = spin->findChild<QToolButton*>("down");
        QLineEdit* edit = Edit(sheet, 1004);
        // The first click reaches 99 and the second must stay there. Below, 1 goes to 0 and stays.
        // The spin stops at its ends and does not wrap.
        edit->setText("98");
        up->click();
        up->click();
        EXPECT_EQ(edit->text(), "99");
        edit->setText("1");
        down->click();
        down->click();
        EXPECT_EQ(edit->text(), "0");
        Press(sheet, QDialogButtonBox::Cancel);
    });
}

TEST_F(SerialForm, StationsAboveFifteenAreRefusedAndOkStoresSixteenBits)
{
    LdConfigBlock config(kConfig.blockSize);
    // A stored station that Ok would refuse is still shown as it is, not cut down to 15.
    config.SetU16(td::kSerialStationOffset, 300);
    EXPECT_EQ(RunSettings(config,
                          [](QDialog* sheet) {
                              EXPECT_EQ(Edit(sheet, 1004)->text(), "300");
                              // 16 is the first value past the rule, 99 is within the spin range
                              // but still refused, and the last two are no numbers at all. Each
                              // must leave the sheet open for the next.
                              for (const char* bad : {"16", "99", "300", "-1", "", "x"}) {
                                  Edit(sheet, 1004)->setText(bad);
                                  Press(sheet, QDialogButtonBox::Ok);
                                  EXPECT_TRUE(sheet->isVisible()) << bad;
                              }
                              Edit(sheet, 1004)->setText("15");
                              Press(sheet, QDialogButtonBox::Ok);
                          }),
              1);
    // One message for each of the six bad texts and none for the final 15. The count has to follow
    // the list above.
    EXPECT_EQ(g_messages, std::vector<std::string>(6, "Value out of range!"));
    // A one-byte store kept the high byte of 300 and left 271.
    EXPECT_EQ(config.U16(td::kSerialStationOffset), 15);
}

TEST_F(SerialForm, CancelStoresNothing)
{
    LdConfigBlock config(kConfig.blockSize);
    config.SetU16(td::kSerialStationOffset, 4);
    RunSettings(config, [](QDialog* sheet) {
        // 9 would pass the station rule, so only Cancel can be the reason that 4 remains.
        Edit(sheet, 1004)->setText("9");
        Press(sheet, QDialogButtonBox::Cancel);
    });
    EXPECT_EQ(config.U16(td::kSerialStationOffset), 4);
    EXPECT_TRUE(g_messages.empty());
}

TEST_F(SerialForm, TelegramSheetUsesAllFourFieldsAndStoresThemOnOk)
{
    // Four 16-bit fields fill the eight bytes, at offsets 0, 2, 4 and 6.
    LdConfigBlock config(8);
    config.SetU16(0, 3);    // retries
    config.SetU16(2, 0);    // interval
    config.SetU16(4, 5);    // retry time
    config.SetU16(6, 2000); // timeout
    // Does the same work for both buttons, including the checks of the starting values 3, 5 and
    // 2000. The run with Cancel must come first: after Ok the block holds 10, 600 and 10000, and
    // these checks would fail.
    const auto run = [&](QDialogButtonBox::StandardButton button) {
        return td::test::WorkSheet([&] { return td::SerialTelegramConfigure(config, {}, kTelegram); },
                                   [button](QDialog* sheet) {
                                       EXPECT_EQ(sheet->windowTitle(), "Driver configuration");
                                       EXPECT_EQ(td::test::TabCaptions(sheet), (QStringList{"Advanced", "About"}));
                                       for (const int id : {27000, 27002, 27023, 27005})
                                           EXPECT_TRUE(Edit(sheet, id)->isEnabled()) << id;
                                       EXPECT_EQ(Edit(sheet, 27005)->text(), "3");
                                       EXPECT_EQ(Edit(sheet, 27002)->text(), "5");
                                       EXPECT_EQ(Edit(sheet, 27023)->text(), "2000");
                                       // Four different values, so that an edit tied to the wrong
                                       // offset shows up in the checks after Ok.
                                       Edit(sheet, 27000)->setText("250");
                                       Edit(sheet, 27002)->setText("600");
                                       Edit(sheet, 27023)->setText("10000");
                                       Edit(sheet, 27005)->setText("10");
                                       Press(sheet, button);
                                   });
    };
    EXPECT_EQ(run(QDialogButtonBox::Cancel), 1);
    // The edits were changed before Cancel, so the old 0 and 3 show that the sheet writes to the
    // block only on Ok.
    EXPECT_EQ(config.U16(2), 0);
    EXPECT_EQ(config.U16(0), 3);
    EXPECT_EQ(run(QDialogButtonBox::Ok), 1);
    EXPECT_EQ(config.U16(0), 10);
    EXPECT_EQ(config.U16(2), 250);
    EXPECT_EQ(config.U16(4), 600);
    EXPECT_EQ(config.U16(6), 10000);
    EXPECT_TRUE(g_messages.empty());
}

} // namespace
