// The configuration sheets of the real plug-ins, shown by ld_Configure inside this offscreen
// application and worked as a user would: type into the fields, switch pages, press OK,
// Cancel or Help. The libraries' messages are caught by their message hook.
#include "support/PluginLibrary.h"
#include "support/SheetUser.h"
#include "support/TempDir.h"
#include "widgets/HelpWindow.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

using td::test::DriverPath;
using td::test::DriverSession;
using td::test::PluginLibrary;
using td::test::PressButton;
using td::test::SheetTabs;
using td::test::ShownMessages;
using td::test::TabCaptions;

namespace {

// Finds an edit field by its object name, which is the control number in decimal. A missing field
// is reported as a test failure, but null is still returned, so callers that use the result
// directly rely on the number being present on the sheet.
QLineEdit* field(QDialog* sheet, const char* controlId)
{
    auto* edit = sheet->findChild<QLineEdit*>(controlId);
    EXPECT_NE(edit, nullptr) << controlId;
    return edit;
}

// Replaces the whole text in one step with setText, without key events. That lets the tests put in
// values such as an empty text or one out of range and see what the sheet itself makes of them.
void enter(QDialog* sheet, const char* controlId, const QString& text)
{
    if (QLineEdit* edit = field(sheet, controlId))
        edit->setText(text);
}

// Reduces the recorded messages to their texts. Comparing the whole list checks the number and
// order of the messages as well as their wording.
std::vector<std::string> messageTexts()
{
    std::vector<std::string> texts;
    for (const auto& message : ShownMessages())
        texts.push_back(message.text);
    return texts;
}

} // namespace

// Loads the two driver libraries once for all tests of the suite; a test gets its own state by
// opening its own DriverSession on one of them.
class ConfigSheet : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_servo = std::make_unique<PluginLibrary>(DriverPath("drv_kollmorgen_drive"));
        s_intern = std::make_unique<PluginLibrary>(DriverPath("Intern"));
    }
    // Releases the libraries while the test program is still running, instead of leaving it to the
    // destruction of static objects after main.
    static void TearDownTestSuite()
    {
        s_servo.reset();
        s_intern.reset();
    }

    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, so no test works with a
        // library that did not load.
        ASSERT_TRUE(s_servo->Loaded()) << s_servo->Error();
        ASSERT_TRUE(s_intern->Loaded()) << s_intern->Error();
        td::test::HookMessages(*s_servo);
        td::test::HookMessages(*s_intern);
    }

    // Runs ld_Configure of the driver with the host's three ports; user acts on the sheet
    // once it is shown and must close it. A sheet left open fails the test.
    short Configure(const DriverSession& driver, const std::function<void(QDialog*)>& user)
    {
        // The two arrays run in parallel and their length must match the 3 passed to ld_Configure.
        // They are captured by reference, so they have to live until WorkSheet returns.
        short ids[] = {0, 1, 2};
        const char* names[] = {"None", "RS232", "RS422"};
        return td::test::WorkSheet(
            [&] { return LD_OF(driver.Library(), ld_Configure)(driver.Handle(), 3, ids, names); }, user);
    }

    static std::unique_ptr<PluginLibrary> s_servo;
    static std::unique_ptr<PluginLibrary> s_intern;
};

// Static members that are not inline need this one definition outside the class.
std::unique_ptr<PluginLibrary> ConfigSheet::s_servo;
std::unique_ptr<PluginLibrary> ConfigSheet::s_intern;

// The fields start with 0, 10, 2000 and 3, the same values the untouched driver reports in its
// transaction text. The ampersand in a tab caption marks the shortcut letter and is part of the
// text compared.
TEST_F(ConfigSheet, ServoSheetShowsTheThreeStandardPages)
{
    DriverSession driver(*s_servo);
    EXPECT_EQ(Configure(driver,
                        [](QDialog* sheet) {
                            EXPECT_EQ(sheet->windowTitle(), "Driver configuration");
                            EXPECT_EQ(TabCaptions(sheet), QStringList({"&Settings", "Advanced", "About"}));
                            EXPECT_EQ(field(sheet, "191")->text(), "0");
                            EXPECT_EQ(field(sheet, "27002")->text(), "10");
                            EXPECT_EQ(field(sheet, "27023")->text(), "2000");
                            EXPECT_EQ(field(sheet, "27005")->text(), "3");
                            // The interval is never loaded and cannot be edited.
                            EXPECT_EQ(field(sheet, "27000")->text(), "0");
                            EXPECT_FALSE(field(sheet, "27000")->isEnabled());
                            // Configure gives 1 after Cancel just as after OK, so its result does
                            // not tell whether anything was stored; the other tests read the
                            // transaction text for that.
                            PressButton(sheet, QDialogButtonBox::Cancel);
                        }),
              1);
}

// Stores the highest accepted value of the four fields first and the lowest afterwards, so both
// ends of the ranges are covered.
TEST_F(ConfigSheet, OkStoresExactlyWhatWasEntered)
{
    DriverSession driver(*s_servo);
    EXPECT_EQ(Configure(driver,
                        [](QDialog* sheet) {
                            enter(sheet, "191", "127");
                            enter(sheet, "27002", "600");
                            enter(sheet, "27023", "10000");
                            enter(sheet, "27005", "10");
                            // setText works on a disabled field too. The 999 must not turn up in
                            // the transaction, which holds just the four settings.
                            enter(sheet, "27000", "999");
                            PressButton(sheet, QDialogButtonBox::Ok);
                        }),
              1);
    EXPECT_TRUE(ShownMessages().empty());
    EXPECT_EQ(driver.Transaction(), "DefaultStation=127\nLowPoll=600\nTimeout=10000\nRetries=10\n");

    // The second round runs on the same driver, which now holds the upper limits. Zeros must
    // overwrite them and not be taken for fields left blank.
    EXPECT_EQ(Configure(driver,
                        [](QDialog* sheet) {
                            enter(sheet, "191", "0");
                            enter(sheet, "27002", "0");
                            enter(sheet, "27023", "0");
                            enter(sheet, "27005", "1");
                            PressButton(sheet, QDialogButtonBox::Ok);
                        }),
              1);
    EXPECT_EQ(driver.Transaction(), "DefaultStation=0\nLowPoll=0\nTimeout=0\nRetries=1\n");
}

TEST_F(ConfigSheet, CancelChangesNothing)
{
    DriverSession driver(*s_servo);
    EXPECT_EQ(Configure(driver,
                        [](QDialog* sheet) {
                            enter(sheet, "191", "12");
                            enter(sheet, "27023", "500");
                            PressButton(sheet, QDialogButtonBox::Cancel);
                        }),
              1);
    EXPECT_EQ(driver.Transaction(), "DefaultStation=0\nLowPoll=10\nTimeout=2000\nRetries=3\n");
}

// Most rows lie one step outside a limit, such as 128 for 0 to 127 or 0 for 1 to 10. The others
// are an empty text and a number too large for 32 bits; both get the same range message as an
// ordinary wrong value.
TEST_F(ConfigSheet, OutOfRangeValuesAreRefusedWithTheRangeMessage)
{
    const struct {
        const char* controlId;
        const char* text;
        const char* message;
    } cases[] = {
        {"191", "128", "Please enter an integer between 0 and 127."},
        {"191", "", "Please enter an integer between 0 and 127."},
        {"27002", "601", "Please enter an integer between 0 and 600."},
        {"27023", "10001", "Please enter an integer between 0 and 10000."},
        {"27005", "0", "Please enter an integer between 1 and 10."},
        {"27005", "11", "Please enter an integer between 1 and 10."},
        {"27023", "99999999999", "Please enter an integer between 0 and 10000."},
    };
    // One session serves all rows. This works because every row ends with Cancel and the
    // configuration is checked to be unchanged afterwards.
    DriverSession driver(*s_servo);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.controlId) + "=" + c.text);
        // The message list is compared as a whole, so a message from the row before must be gone.
        ShownMessages().clear();
        EXPECT_EQ(Configure(driver,
                            [&](QDialog* sheet) {
                                enter(sheet, c.controlId, c.text);
                                PressButton(sheet, QDialogButtonBox::Ok);
                                // A refused OK leaves the sheet open, which is why the row still
                                // has to close it with Cancel.
                                EXPECT_TRUE(sheet->isVisible());
                                EXPECT_EQ(messageTexts(), std::vector<std::string>{c.message});
                                // The refused field should get the focus back. No focus at all is
                                // accepted as well, since Qt reports no focus widget while none of
                                // the application's windows has the focus.
                                EXPECT_TRUE(field(sheet, c.controlId)->hasFocus() ||
                                            QApplication::focusWidget() == nullptr);
                                PressButton(sheet, QDialogButtonBox::Cancel);
                            }),
                  1);
        EXPECT_EQ(driver.Transaction(), "DefaultStation=0\nLowPoll=10\nTimeout=2000\nRetries=3\n");
    }
}

// Field 27005 is on page 1 and field 191 on page 0. Leaving a page checks its values, and a
// refused value brings the sheet back to the page that holds it.
TEST_F(ConfigSheet, PageWithARefusedValueStaysInFront)
{
    DriverSession driver(*s_servo);
    Configure(driver, [](QDialog* sheet) {
        SheetTabs(sheet)->setCurrentIndex(1);
        enter(sheet, "27005", "20");
        // The switch to page 2 is attempted with 20 in a field that takes 1 to 10, so the sheet
        // must be on page 1 again by the next line.
        SheetTabs(sheet)->setCurrentIndex(2);
        EXPECT_EQ(SheetTabs(sheet)->currentIndex(), 1);
        EXPECT_EQ(messageTexts(), std::vector<std::string>{"Please enter an integer between 1 and 10."});
        enter(sheet, "27005", "5");
        SheetTabs(sheet)->setCurrentIndex(2);
        EXPECT_EQ(SheetTabs(sheet)->currentIndex(), 2);
        // OK checks every page, not only the one in front.
        enter(sheet, "191", "200");
        // OK is pressed with page 2 in front, yet the refused 200 is on page 0; the sheet has to
        // bring that page forward.
        PressButton(sheet, QDialogButtonBox::Ok);
        EXPECT_TRUE(sheet->isVisible());
        EXPECT_EQ(SheetTabs(sheet)->currentIndex(), 0);
        PressButton(sheet, QDialogButtonBox::Cancel);
    });
    // The 5 passed the check when page 1 was left, but Retries is still 3: passing a page's check
    // stores nothing in the driver if the sheet is cancelled later.
    EXPECT_EQ(driver.Transaction(), "DefaultStation=0\nLowPoll=10\nTimeout=2000\nRetries=3\n");
}

// The Help button and F1 of a driver's sheet did nothing a user could use: no driver
// shipped a help file, so both only said the help system could not start.
TEST_F(ConfigSheet, HelpAndF1ShowTheDriversPageAndKeepTheSheetOpen)
{
    // The help window has to be published before the sheet asks for help, because the test expects
    // the driver's page in the program's own window.
    td::HelpWindow::PublishForPlugins();
    // The expected page is the library's path with its extension replaced by chm, that is, a file
    // of the same name beside the library.
    const QUrl page = QUrl::fromLocalFile(
        QString::fromStdString(std::filesystem::path(DriverPath("drv_kollmorgen_drive")).replace_extension("chm")));
    DriverSession driver(*s_servo);
    Configure(driver, [&page](QDialog* sheet) {
        PressButton(sheet, QDialogButtonBox::Help);
        // A failed ASSERT inside the lambda leaves just the lambda. The sheet then stays open,
        // which WorkSheet reports as a further failure.
        ASSERT_TRUE(td::HelpWindow::Existing());
        EXPECT_TRUE(td::HelpWindow::Existing()->isVisible());
        EXPECT_EQ(td::HelpWindow::Existing()->CurrentPage(), page);
        // Closing the window here makes the next visibility check meaningful: it can be visible
        // again only because F1 showed it.
        td::HelpWindow::Existing()->close();
        QTest::keyClick(sheet, Qt::Key_F1);
        EXPECT_TRUE(td::HelpWindow::Existing()->isVisible());
        EXPECT_EQ(td::HelpWindow::Existing()->CurrentPage(), page);
        EXPECT_TRUE(sheet->isVisible());
        EXPECT_TRUE(messageTexts().empty());
        PressButton(sheet, QDialogButtonBox::Cancel);
    });
    // Removes the window so that the next test starts without one.
    td::HelpWindow::Destroy();
}

TEST_F(ConfigSheet, AboutPageShowsTheLibraryAndItsProtocols)
{
    DriverSession driver(*s_servo);
    Configure(driver, [](QDialog* sheet) {
        EXPECT_EQ(sheet->findChild<QLabel*>("27018")->text(), "drv_kollmorgen_drive - Dualdriver");
        // Checks the prefix alone, so a new version number does not break the test.
        EXPECT_TRUE(sheet->findChild<QLabel*>("27019")->text().startsWith("Version "));
        EXPECT_EQ(sheet->findChild<QLabel*>("27020")->text(), "");
        EXPECT_EQ(sheet->findChild<QLabel*>("27024")->text(), "Driver platform 2");
        auto* list = sheet->findChild<QTreeWidget*>("1004");
        ASSERT_NE(list, nullptr);
        // The count is asserted before the rows are read, because topLevelItem returns null for a
        // row that does not exist.
        ASSERT_EQ(list->topLevelItemCount(), 1);
        EXPECT_EQ(list->topLevelItem(0)->text(0), "drv_kollmorgen_drive");
        EXPECT_EQ(list->topLevelItem(0)->text(1), "drv_kollmorgen_drive");
        EXPECT_EQ(list->topLevelItem(0)->text(2), "1.00");
        PressButton(sheet, QDialogButtonBox::Cancel);
    });
}

// The window is shown, activated and waited for before the sheet opens, since activation may take
// effect later than the call. Without the wait the sheet could find no active window to take as
// its parent.
TEST_F(ConfigSheet, SheetBelongsToTheActiveWindow)
{
    QWidget window;
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    DriverSession driver(*s_servo);
    Configure(driver, [&](QDialog* sheet) {
        EXPECT_EQ(sheet->parentWidget(), &window);
        PressButton(sheet, QDialogButtonBox::Cancel);
    });
}

// With no devices counted, the four range labels show a bare dash. The two ranges from 8192 are
// filled in all the same and cover eight addresses each.
TEST_F(ConfigSheet, InternSheetHasTheSettingsAndAboutPages)
{
    DriverSession driver(*s_intern);
    Configure(driver, [](QDialog* sheet) {
        EXPECT_EQ(TabCaptions(sheet), QStringList({"&Settings", "About"}));
        for (const char* id : {"1031", "1032", "1035", "1036"})
            EXPECT_EQ(sheet->findChild<QLabel*>(id)->text(), " - ") << id;
        EXPECT_EQ(sheet->findChild<QLabel*>("1033")->text(), "M8192 - M8199");
        EXPECT_EQ(sheet->findChild<QLabel*>("1034")->text(), "D8192 - D8199");
        EXPECT_EQ(sheet->findChild<QLabel*>("27018")->text(), "Intern - Dualdriver");
        // Intern carries no terminal image: its protocol row has no driver and version.
        auto* list = sheet->findChild<QTreeWidget*>("1004");
        // The number 1004 occurs twice on this sheet, for this list and for an edit field of the
        // settings page. The type given to findChild decides which of the two is found.
        ASSERT_EQ(list->topLevelItemCount(), 1);
        EXPECT_EQ(list->topLevelItem(0)->text(0), "Intern");
        EXPECT_EQ(list->topLevelItem(0)->text(1), "");
        PressButton(sheet, QDialogButtonBox::Cancel);
    });
}

// A range ends at its start plus the count minus one. The fields 1004 and 1007 count M and D from
// 0, the fields 1006 and 1010 count them from 4096: a count of 2 gives M4096 - M4097, and 4096
// gives D4096 - D8191.
TEST_F(ConfigSheet, InternRangesFollowTheCounts)
{
    DriverSession driver(*s_intern);
    Configure(driver, [](QDialog* sheet) {
        // This field is emptied and typed into with real keys, to show that the range follows
        // typing; the other fields are set in one step.
        field(sheet, "1004")->clear();
        QTest::keyClicks(field(sheet, "1004"), "10");
        EXPECT_EQ(sheet->findChild<QLabel*>("1031")->text(), "M0 - M9");
        enter(sheet, "1007", "1");
        EXPECT_EQ(sheet->findChild<QLabel*>("1032")->text(), "D0 - D0");
        enter(sheet, "1006", "2");
        EXPECT_EQ(sheet->findChild<QLabel*>("1035")->text(), "M4096 - M4097");
        enter(sheet, "1010", "4096");
        EXPECT_EQ(sheet->findChild<QLabel*>("1036")->text(), "D4096 - D8191");
        // An emptied field leaves the last range standing.
        enter(sheet, "1010", "");
        EXPECT_EQ(sheet->findChild<QLabel*>("1036")->text(), "D4096 - D8191");
        PressButton(sheet, QDialogButtonBox::Cancel);
    });
}

// A value one above the limit is refused first and then corrected in the same open sheet, so the
// second OK must store all four counts despite the earlier refusal.
TEST_F(ConfigSheet, InternOkStoresTheCountsAndTheAddressesFollow)
{
    DriverSession driver(*s_intern);
    EXPECT_EQ(Configure(driver,
                        [](QDialog* sheet) {
                            enter(sheet, "1004", "4097");
                            PressButton(sheet, QDialogButtonBox::Ok);
                            EXPECT_EQ(messageTexts(),
                                      std::vector<std::string>{"Please enter an integer between 0 and 4096."});
                            EXPECT_TRUE(sheet->isVisible());
                            enter(sheet, "1004", "10");
                            enter(sheet, "1007", "4096");
                            enter(sheet, "1006", "2");
                            enter(sheet, "1010", "0");
                            PressButton(sheet, QDialogButtonBox::Ok);
                        }),
              1);
    EXPECT_EQ(driver.Transaction(),
              "InternalMDevices=10\nInternalDDevices=4096\nInternalBupMDevices=2\nInternalBupDDevices=0\n");
    // Ten M devices from 0 make M9 the last valid address and M10 invalid; two from 4096 make
    // M4097 valid. The driver accepts addresses by the new counts without being opened again.
    EXPECT_TRUE(driver.Valid("M9"));
    EXPECT_FALSE(driver.Valid("M10"));
    EXPECT_TRUE(driver.Valid("M4097"));

    // The reopened sheet must show the stored 10, not the starting value. Its 0 is then cancelled,
    // so M9 stays valid.
    EXPECT_EQ(Configure(driver,
                        [](QDialog* sheet) {
                            EXPECT_EQ(field(sheet, "1004")->text(), "10");
                            enter(sheet, "1004", "0");
                            PressButton(sheet, QDialogButtonBox::Cancel);
                        }),
              1);
    EXPECT_TRUE(driver.Valid("M9"));
}

// The arrows of control 1005 change field 1004. Down at 0 and up at 4096 must leave the value
// alone, neither passing the limit nor wrapping round to the other end.
TEST_F(ConfigSheet, InternSpinArrowsStayInsideTheRange)
{
    DriverSession driver(*s_intern);
    Configure(driver, [](QDialog* sheet) {
        auto* spin = sheet->findChild<QWidget*>("1005");
        ASSERT_NE(spin, nullptr);
        auto* up = spin->findChild<QAbstractButton*>("up");
        auto* down = spin->findChild<QAbstractButton*>("down");
        down->click();
        EXPECT_EQ(field(sheet, "1004")->text(), "0");
        up->click();
        up->click();
        EXPECT_EQ(field(sheet, "1004")->text(), "2");
        // Sets the upper limit directly, as clicking up to it would take thousands of steps.
        enter(sheet, "1004", "4096");
        up->click();
        EXPECT_EQ(field(sheet, "1004")->text(), "4096");
        PressButton(sheet, QDialogButtonBox::Cancel);
    });
}

// The program publishes its help window to the plug-ins; a driver's help file that is Qt Help
// or HTML opens there, a Qt Help file at the context asked for.
TEST(DriverHelpWindow, QtHelpAndHtmlHelpFilesOpenInTheProgramsHelpWindow)
{
    td::HelpWindow::PublishForPlugins();
    td::test::TempDir folder;
    // The library is copied into a folder of its own so that the test can put different help files
    // beside it without touching the real driver folder.
    std::filesystem::copy_file(DriverPath("drv_kollmorgen_drive"), folder / "drv_kollmorgen_drive.so");
    std::filesystem::copy_file(TD_HELP_FILE, folder / "drv_kollmorgen_drive.chm");
    {
        // The inner block ends the library's life before the help window is destroyed and before
        // the temporary folder goes away.
        PluginLibrary library((folder / "drv_kollmorgen_drive.so").string());
        ASSERT_TRUE(library.Loaded()) << library.Error();
        td::test::HookMessages(library);
        ShownMessages().clear();
        EXPECT_EQ(LD_OF(library, ld_ShowHelp)(0, 410000), 1);
        ASSERT_TRUE(td::HelpWindow::Existing());
        EXPECT_TRUE(td::HelpWindow::Existing()->isVisible());
        EXPECT_EQ(td::HelpWindow::Existing()->CurrentPage().fileName(), "catalogue.html");

        // The HTML page takes the same name with the chm extension, so the kind of help file
        // cannot be told from its name; the same loaded library has to cope with both.
        std::filesystem::remove(folder / "drv_kollmorgen_drive.chm");
        // The stream is a temporary that closes at the end of this statement, so the page is
        // completely written before the help is asked for.
        std::ofstream(folder / "drv_kollmorgen_drive.chm") << "<html><body><p>Servo help</p></body></html>\n";
        EXPECT_EQ(LD_OF(library, ld_ShowHelp)(0, 0x20001), 1);
        // An HTML file is itself the page shown, so its whole address is compared, whereas the Qt
        // Help file above opens a topic inside it.
        EXPECT_EQ(td::HelpWindow::Existing()->CurrentPage(),
                  QUrl::fromLocalFile(QString::fromStdString((folder / "drv_kollmorgen_drive.chm").string())));
        EXPECT_TRUE(ShownMessages().empty());
    }
    td::HelpWindow::Destroy();
}

// Help on the serial PiC driver's about page asked for the context of the framework's about
// page, which the help does not have; the page asks for the contents. The settings page
// still asks for its context.
TEST(DriverHelpWindow, AboutPageOfTheSerialPicDriverOpensTheContents)
{
    td::HelpWindow::PublishForPlugins();
    td::test::TempDir folder;
    std::filesystem::copy_file(DriverPath("drv_pic_serial"), folder / "drv_pic_serial.so");
    std::filesystem::copy_file(TD_HELP_FILE, folder / "drv_pic_serial.chm");
    {
        PluginLibrary library((folder / "drv_pic_serial.so").string());
        ASSERT_TRUE(library.Loaded()) << library.Error();
        td::test::HookMessages(library);
        ShownMessages().clear();
        // Declared after the library, so the session ends first, while the library is still
        // loaded.
        DriverSession driver(library);
        short ids[] = {0, 1, 2};
        const char* names[] = {"None", "RS232", "RS422"};
        td::test::WorkSheet([&] { return LD_OF(library, ld_Configure)(driver.Handle(), 3, ids, names); },
                            [](QDialog* sheet) {
                                ASSERT_EQ(TabCaptions(sheet), QStringList({"Setup", "About"}));
                                SheetTabs(sheet)->setCurrentIndex(1);
                                PressButton(sheet, QDialogButtonBox::Help);
                                td::HelpWindow* help = td::HelpWindow::Existing();
                                ASSERT_TRUE(help);
                                // The window reads the contents of the help file on a thread.
                                EXPECT_TRUE(QTest::qWaitFor(
                                    [help] { return help->CurrentPage().fileName() == "index.html"; }, 30000));
                                // Asking for the contents and falling back to them both end at
                                // index.html. The empty status text is what shows that the about
                                // page asked for the contents itself.
                                EXPECT_EQ(help->StatusText(), "");
                                SheetTabs(sheet)->setCurrentIndex(0);
                                PressButton(sheet, QDialogButtonBox::Help);
                                // Waits for the status text, not the page: index.html is already
                                // in front from the step before, so a wait for the page would end
                                // at once.
                                EXPECT_TRUE(QTest::qWaitFor([help] { return !help->StatusText().isEmpty(); }, 30000));
                                // 131073 is 0x20001 in decimal. The message proves that the
                                // settings page passed on its context, even though this help file
                                // has no topic for it.
                                EXPECT_EQ(help->StatusText(), "The help has no topic for the context number 131073: "
                                                              "its contents are shown.");
                                EXPECT_EQ(help->CurrentPage().fileName(), "index.html");
                                PressButton(sheet, QDialogButtonBox::Cancel);
                            });
        EXPECT_TRUE(ShownMessages().empty());
    }
    td::HelpWindow::Destroy();
}
