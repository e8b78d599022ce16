// The driver download dialog driven as a user drives it: a list file on disk or served by a
// loopback HTTP server, packages made with gcab, installed into a driver folder and a
// program folder of the test's own, with real driver plug-ins giving installed versions.

#include "platform/Files.h"
#include "platform/VersionLibrary.h"
#include "ui/dialogs/CDiaProgressText.h"
#include "ui/settings/CDiaDriverDownloadWEB.h"
#include "ui/settings/SettingsDialogs.h"
#include "ui/shell/DialogRegistry.h"
#include "widgets/DriverDownload.h"

#include "support/Cabinet.h"
#include "support/DriverFolderTest.h"
#include "support/LoopbackHttpServer.h"
#include "support/ProgramFolder.h"
#include "support/UiScript.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

using namespace td;
using td::test::LoopbackHttpServer;
using td::test::UiScript;

namespace {

// A file that cannot be opened gives an empty string and no error, so comparing with a non-empty
// expected text also proves that the file exists.
std::string fileText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The dialogs' controls are found by object name, and the names are numbers written as text. The
// result is null when there is no such button, and the callers use it without a check, so a
// renamed control crashes the test instead of failing an expectation.
QPushButton* button(QWidget* window, const char* id) { return window->findChild<QPushButton*>(id); }

QTreeWidget* listOf(QWidget* window) { return window->findChild<QTreeWidget*>("712"); }

// Reads the cells from top to bottom as the list holds them, so a comparison with an expected
// column checks the sort order together with the texts.
QStringList column(QTreeWidget* list, int index)
{
    QStringList cells;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        cells << list->topLevelItem(row)->text(index);
    return cells;
}

// Walks the rows instead of asking for the selected items, so the names come in list order however
// the selection was made.
QStringList selectedNames(QTreeWidget* list)
{
    QStringList names;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        if (list->topLevelItem(row)->isSelected())
            names << list->topLevelItem(row)->text(CDiaDriverDownloadWEB::kName);
    return names;
}

// Takes every row by keyboard, whatever its version, unlike button "26", which leaves out rows
// that are not newer than the installed driver.
void selectAll(QTreeWidget* list)
{
    list->setFocus();
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
}

// The path of a picture for a person to look at: the folder the tests run in.
QString pngPath(const char* name) { return QString::fromStdString((std::filesystem::current_path() / name).string()); }

} // namespace

// Gives each test one installed driver, Intern.so, a program folder with the registration program
// in it, and a loopback server as the download address. The temporary folder is redirected into
// the test's own folder, so that files a download leaves behind can be noticed.
class DriverDownloadDialog : public test::DriverFolderTest {
protected:
    // The base class is set up first, as the steps here put files and settings on top of what it
    // prepares. TMPDIR has to be saved before it is overwritten, and its new folder has to exist
    // before a download opens a file in it.
    void SetUp() override
    {
        DriverFolderTest::SetUp();
        m_oldTemp = qgetenv("TMPDIR");
        std::filesystem::create_directories(m_tmp);
        qputenv("TMPDIR", m_tmp.string().c_str());
        // This copy is what the Installed version column shows as "1.00.00 ". It is also the
        // working driver that a failing package must leave untouched.
        std::filesystem::copy_file(std::filesystem::path(TD_DRIVER_DIR) / "Intern.so", m_folder / "Intern.so");
        // The registration program beside the program loads each library before it is installed.
        std::filesystem::create_symlink(TD_REGISTRATION_PROGRAM, m_program.Path() / "td_regsvr");
        // The address ends in a slash, so names are added to it directly: drivers.kdd is requested
        // as /drivers/drivers.kdd and a bare Pkg.cab as /drivers/Pkg.cab.
        SettingsStore::Instance().WriteProfileString("General", "DriverDownloadAddress",
                                                     m_server.Url("/drivers/").toStdString());
    }
    void TearDown() override
    {
        // A null value means the variable was not set at all, which differs from set but empty, so
        // it is removed and not restored as an empty string. TMPDIR belongs to the whole process
        // and would otherwise reach the tests that follow.
        if (m_oldTemp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_oldTemp);
        DriverFolderTest::TearDown();
    }

    static std::string samplePlc() { return fileText(std::string(TD_PROJECT_PLUGIN_DIR) + "/drv_sample_plc.so"); }
    static std::string intern() { return fileText(std::filesystem::path(TD_DRIVER_DIR) / "Intern.so"); }
    // Packs the entries and hands the server the bytes, not the file, so served.cab can be
    // overwritten by the next call. A failed assertion leaves only this helper; the calling test
    // goes on.
    void serve(const QByteArray& path, const test::CabinetEntries& entries)
    {
        const auto file = m_temp / "served.cab";
        ASSERT_TRUE(test::MakeCabinet(file, entries));
        m_server.Set(path, {LoopbackHttpServer::Kind::Answer, 200, QByteArray::fromStdString(fileText(file))});
    }
    // An iterator over an empty folder equals the end iterator at once. The folder itself has to
    // exist, or the construction throws.
    bool temporaryFilesLeft() const
    {
        return std::filesystem::directory_iterator(m_tmp) != std::filesystem::directory_iterator();
    }
    // The paths in the order the server recorded them, the list file's request included. Tests use
    // this to prove both the order of downloads and that something was never asked for.
    std::vector<QByteArray> requestedPaths() const
    {
        std::vector<QByteArray> paths;
        for (const auto& request : m_server.Requests())
            paths.push_back(request.path);
        return paths;
    }
    // "Connect to Internet" answered with OK and the box set to direct.
    static UiScript::Step connectDirect(bool direct)
    {
        return {"Connect to Internet", [direct](QWidget* window) {
                    auto* box = window->findChild<QCheckBox*>("1392");
                    ASSERT_TRUE(box);
                    // A click toggles the box, so it is made only when the present state differs
                    // from the wanted one. The point lies 4 pixels from the left edge, on the box
                    // itself, because the middle of a wide check box may lie outside the part that
                    // reacts.
                    if (box->isChecked() != direct)
                        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
                    QTest::mouseClick(button(window, "1"), Qt::LeftButton);
                }};
    }

public:
    // Public like m_tmp, because a test hands itself to its case functions as a
    // DriverDownloadDialog&, and protected members cannot be reached through a reference to the
    // base from there.
    void serveList(const QByteArray& text)
    {
        m_server.Set("/drivers/drivers.kdd", {LoopbackHttpServer::Kind::Answer, 200, text});
    }
    // Initialised from the base class's m_temp, which is already constructed at this point; the
    // folder itself is made in SetUp.
    std::filesystem::path m_tmp = m_temp / "tmp";

protected:
    test::ProgramFolder m_program;
    LoopbackHttpServer m_server;
    // The TMPDIR from before the test, null if there was none.
    QByteArray m_oldTemp;
};

// Every line of the list is a row, also one without a package, with a version of another
// form or with a control character; such a row says why it is not installed when it is
// chosen. Without the mend one such line emptied the whole list.
TEST_F(DriverDownloadDialog, DiskModeListsSortedRowsMarksTheNewerAndInstallsTheirPackages)
{
    std::filesystem::create_directories(m_temp / "disk" / "other");
    // One entry for each way a file is sorted: libraries go to the driver folder, the PDF to
    // "manual" whatever the case of its extension, the rest to "demo". The folder part of sub/x.so
    // is dropped, so it lands as x.so.
    ASSERT_TRUE(test::MakeCabinet(m_temp / "disk" / "sample.cab", {{"drv_sample_plc.so", samplePlc()},
                                                                   {"Manual.PDF", "manual"},
                                                                   {"readme.txt", "demo"},
                                                                   {"plant.hna", "project"},
                                                                   {"sub/x.so", intern()}}));
    ASSERT_TRUE(test::MakeCabinet(m_temp / "disk" / "damaged.cab", {{"b.so", std::string(20000, 'b')}}));
    const std::string damaged = fileText(m_temp / "disk" / "damaged.cab");
    // Half of the file is cut off. Enough remains for the package to be recognised and b.so to be
    // named in the message, but its contents cannot be unpacked.
    std::ofstream(m_temp / "disk" / "damaged.cab", std::ios::binary) << damaged.substr(0, damaged.size() / 2);
    const std::string withFolder = (m_temp / "disk" / "other" / "intern.cab").string();
    // Fields are separated by tabs, and lines end in CRLF or LF within the same file. The empty
    // line becomes a row with an empty name, and NoPkg stops after its third field, so it has no
    // location.
    std::ofstream(m_temp / "disk" / "list.kdd")
        << "drv_sample_plc\tSample PLC\t2.1.4\tsample.cab\r\n"
           "Intern\tInternal\t1.0.0\t" << withFolder << "\r\n"
           "\n"
           "Damaged\tdamaged package\t1.0.0\tdamaged.cab\n"
           "Missing\tmissing package\t1.0.0\tmissing.cab\n"
           "NoPkg\tno package\t3.0\n"
           "Ctl\tcontrol\t1.0.0\tC\x01.cab\n";

    // Giving the path of a list file selects disk mode; the constructor without one selects
    // Internet mode.
    CDiaDriverDownloadWEB dialog((m_temp / "disk" / "list.kdd").string());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Update drivers from disk");
    EXPECT_EQ(button(&dialog, "1085")->text(), "&Install");
    QTreeWidget* list = listOf(&dialog);
    ASSERT_TRUE(list);
    const QString disk = QString::fromStdString((m_temp / "disk").string());
    // The order is case-sensitive: the empty name comes first, and drv_sample_plc stands after
    // NoPkg because capitals sort before small letters. That makes it row 6, which is read again
    // after the installation.
    EXPECT_EQ(column(list, CDiaDriverDownloadWEB::kName),
              (QStringList{"", "Ctl", "Damaged", "Intern", "Missing", "NoPkg", "drv_sample_plc"}));
    EXPECT_EQ(column(list, CDiaDriverDownloadWEB::kDescription),
              (QStringList{"", "control", "damaged package", "Internal", "missing package", "no package", "Sample PLC"}));
    EXPECT_EQ(column(list, CDiaDriverDownloadWEB::kVersion),
              (QStringList{"", "1.0.0", "1.0.0", "1.0.0", "1.0.0", "3.0", "2.1.4"}));
    EXPECT_EQ(column(list, CDiaDriverDownloadWEB::kInstalled),
              (QStringList{"Not installed", "Not installed", "Not installed", "1.00.00 ", "Not installed",
                           "Not installed", "Not installed"}));
    // A bare package name is joined to the folder of the list file, while the full path of
    // intern.cab stays as written. A row without a package keeps an empty cell and does not show
    // the folder alone.
    EXPECT_EQ(column(list, CDiaDriverDownloadWEB::kLocation),
              (QStringList{"", disk + "/C\x01.cab", disk + "/damaged.cab", QString::fromStdString(withFolder),
                           disk + "/missing.cab", "", disk + "/sample.cab"}));
    QStringList headings;
    for (int index = 0; index < CDiaDriverDownloadWEB::kColumns; ++index)
        headings << list->headerItem()->text(index);
    EXPECT_EQ(headings, (QStringList{"Driver name", "Description", "Version", "Installed version", "Location"}));
    // The units add up to 9 while the width is divided by 6, so the columns together are wider
    // than the list. At a width of 620, w is 100 and the columns are 100, 200, 100, 200 and 300,
    // in all 900.
    const int w = (list->width() - 20) / 6;
    const int units[CDiaDriverDownloadWEB::kColumns] = {1, 2, 1, 2, 3};
    for (int index = 0; index < CDiaDriverDownloadWEB::kColumns; ++index)
        EXPECT_EQ(list->columnWidth(index), w * units[index]) << index;
    EXPECT_FALSE(button(&dialog, "1085")->isEnabled());

    // Selects the rows that are newer than what is installed. Intern is left out because 1.0.0
    // equals the installed 1.00.00, and a driver that is not installed counts as older. The row
    // from the empty line is not taken either.
    QTest::mouseClick(button(&dialog, "26"), Qt::LeftButton);
    EXPECT_EQ(selectedNames(list), (QStringList{"Ctl", "Damaged", "Missing", "NoPkg", "drv_sample_plc"}));
    ASSERT_TRUE(button(&dialog, "1085")->isEnabled());
    EXPECT_TRUE(dialog.grab().save(pngPath("td-driver-download-disk.png")));

    QTest::mouseClick(button(&dialog, "1085"), Qt::LeftButton);
    // Each says why, in list order; the rows without a package name their driver.
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{
                  "The driver \"Ctl\" cannot be installed: its package location holds characters that are no text.",
                  "Failed to extract driver.\nthe package is damaged: b.so does not unpack",
                  "Failed to extract driver.\nthe file does not exist",
                  "The driver \"NoPkg\" cannot be installed: the list gives no package for it."}));
    // Compared inside EXPECT_TRUE, so that a difference does not print two whole libraries into
    // the test log.
    EXPECT_TRUE(fileText(m_folder / "drv_sample_plc.so") == samplePlc());
    EXPECT_TRUE(fileText(m_folder / "x.so") == intern());
    EXPECT_EQ(fileText(m_program.Path() / "manual" / "Manual.PDF"), "manual");
    EXPECT_EQ(fileText(m_program.Path() / "demo" / "readme.txt"), "demo");
    EXPECT_EQ(fileText(m_program.Path() / "demo" / "plant.hna"), "project");
    // Nothing of the damaged package, not even a part of a file.
    std::vector<std::string> drivers;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder))
        drivers.push_back(entry.path().filename().string());
    // A directory iterator gives its entries in no defined order, so they are sorted before the
    // comparison.
    std::sort(drivers.begin(), drivers.end());
    EXPECT_EQ(drivers, (std::vector<std::string>{"Intern.so", "drv_sample_plc.so", "x.so"}));
    // The cell is refreshed after the installation from the library itself: the list promised
    // 2.1.4, but the installed file reports 2.01.03 Beta.
    EXPECT_EQ(list->topLevelItem(6)->text(CDiaDriverDownloadWEB::kInstalled), "2.01.03 Beta");
    EXPECT_TRUE(dialog.isVisible());
}

// A location with a folder part, written with backslashes as the lists are, was taken for
// one file name beside the list file and never found; one with a drive was joined too.
TEST_F(DriverDownloadDialog, DiskModeTakesALocationWithAFolderOrDriveAsAPathOfItsOwn)
{
    const auto lists = m_temp / "lists";
    const auto work = m_temp / "work";
    std::filesystem::create_directories(lists / "pkg");
    std::filesystem::create_directories(work / "pkg");
    std::filesystem::create_directories(m_temp / "abs");
    // The two packages named rel.cab hold the same file name with different contents, so the text
    // found after the installation tells which of them was opened.
    ASSERT_TRUE(test::MakeCabinet(work / "pkg" / "rel.cab", {{"rel.txt", "from the working folder"}}));
    // Where the relative location would lead if it were joined to the list's folder.
    ASSERT_TRUE(test::MakeCabinet(lists / "pkg" / "rel.cab", {{"rel.txt", "beside the list"}}));
    ASSERT_TRUE(test::MakeCabinet(m_temp / "abs" / "abs.cab", {{"abs.txt", "absolute"}}));
    ASSERT_TRUE(test::MakeCabinet(lists / "bare.cab", {{"bare.txt", "bare"}}));
    std::string absolute = (m_temp / "abs" / "abs.cab").string();
    // Turns a path such as /a/abs.cab into \a\abs.cab. It must still be recognised as absolute and
    // lead to the same file.
    std::replace(absolute.begin(), absolute.end(), '/', '\\');
    std::ofstream(lists / "list.kdd") << "Rel\trelative\t1.0.0\tpkg\\rel.cab\r\n"
                                         "Abs\tabsolute\t1.0.0\t" << absolute << "\r\n"
                                         "Bare\tbare\t1.0.0\tbare.cab\r\n"
                                         "Drive\tdrive\t1.0.0\tC:\\drivers\\d.cab\r\n";
    // A relative path is taken from the working folder, as any path the program is given.
    struct WorkingFolder {
        // The member initialiser of previous runs before this body, so the old folder is recorded
        // before it is changed.
        explicit WorkingFolder(const std::filesystem::path& folder) { std::filesystem::current_path(folder); }
        // The working folder belongs to the whole process. Restoring it in a destructor also
        // covers an assertion that leaves the test early.
        ~WorkingFolder() { std::filesystem::current_path(previous); }
        std::filesystem::path previous = std::filesystem::current_path();
    } workingFolder(work);

    CDiaDriverDownloadWEB dialog((lists / "list.kdd").string());
    dialog.show();
    QTreeWidget* list = listOf(&dialog);
    ASSERT_TRUE(list);
    EXPECT_EQ(column(list, CDiaDriverDownloadWEB::kName), (QStringList{"Abs", "Bare", "Drive", "Rel"}));
    // Only the bare name is joined to the list's folder. The others are shown exactly as the list
    // spells them, backslashes included, even where the path is converted to open the file.
    EXPECT_EQ(column(list, CDiaDriverDownloadWEB::kLocation),
              (QStringList{QString::fromStdString(absolute), QString::fromStdString((lists / "bare.cab").string()),
                           "C:\\drivers\\d.cab", "pkg\\rel.cab"}));
    selectAll(list);
    QTest::mouseClick(button(&dialog, "1085"), Qt::LeftButton);

    // One message for four rows: only the location on drive C: leads to no file, and its failure
    // does not keep the row after it, Rel, from being installed.
    EXPECT_EQ(Messages(), std::vector<std::string>{"Failed to extract driver.\nthe file does not exist"});
    EXPECT_EQ(fileText(m_program.Path() / "demo" / "rel.txt"), "from the working folder");
    EXPECT_EQ(fileText(m_program.Path() / "demo" / "abs.txt"), "absolute");
    EXPECT_EQ(fileText(m_program.Path() / "demo" / "bare.txt"), "bare");
}

// A package is installed whole or not at all: a file named like a library that is none
// never replaces a working driver (which the designer would then fail to load at every
// start), and a package that fails half-way leaves none of its files behind.
TEST_F(DriverDownloadDialog, APackageThatFailsAnywhereInstallsNothingAndKeepsTheWorkingDriver)
{
    // One way for a package to fail: its contents, a change made to the program folder beforehand,
    // and the reason expected after the line "Failed to extract driver.".
    struct Case {
        const char* name;
        test::CabinetEntries entries;
        std::function<void(const std::filesystem::path& program)> arrange;
        std::string reason;
    };
    const std::string program = m_program.Path().string();
    // The cases share one program folder and their changes add up. "demo" stays a plain file after
    // the second case, so the third package holds only a library and does not need that folder. In
    // the first two, good files stand before the failing one, which shows that they are not kept
    // either.
    const Case cases[] = {
        {"no library over a working driver",
         {{"Sample.so", samplePlc()}, {"readme.txt", "demo"}, {"Intern.so", std::string(200, 'x')}},
         [](const std::filesystem::path&) {}, "Intern.so is no library this machine can load (invalid ELF header)"},
        {"a folder that cannot be made half-way",
         {{"Intern.so", samplePlc()}, {"Sample.so", samplePlc()}, {"readme.txt", "demo"}},
         [](const std::filesystem::path& folder) {
             // A plain file under the name of the folder makes creating the folder fail, after the
             // libraries in the package have had their turn.
             std::filesystem::remove_all(folder / "demo");
             std::ofstream(folder / "demo") << "a file";
         },
         "the folder " + program + "/demo cannot be made"},
        {"no registration program to load the library", {{"Intern.so", samplePlc()}},
         [](const std::filesystem::path& folder) { std::filesystem::remove(folder / "td_regsvr"); },
         "Intern.so was not installed: the registration program " + program +
             "/td_regsvr could not be started: No such file or directory"},
    };
    const auto package = m_temp / "disk" / "pkg.cab";
    std::filesystem::create_directories(package.parent_path());
    // Version 2.0.0 is above the installed 1.00.00, so button "26" selects the row. It does so
    // again in each case only because the failed installation before it left the old driver in
    // place.
    std::ofstream(m_temp / "disk" / "list.kdd") << "Intern\tInternal\t2.0.0\tpkg.cab\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, Messages() would still hold the texts of the case before.
        m_prompt.ClearAsked();
        ASSERT_TRUE(test::MakeCabinet(package, c.entries));
        c.arrange(m_program.Path());
        CDiaDriverDownloadWEB dialog((m_temp / "disk" / "list.kdd").string());
        dialog.show();
        QTest::mouseClick(button(&dialog, "26"), Qt::LeftButton);
        ASSERT_EQ(selectedNames(listOf(&dialog)), QStringList{"Intern"});
        QTest::mouseClick(button(&dialog, "1085"), Qt::LeftButton);

        EXPECT_EQ(Messages(), std::vector<std::string>{"Failed to extract driver.\n" + c.reason});
        std::vector<std::string> drivers;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder))
            drivers.push_back(entry.path().filename().string());
        EXPECT_EQ(drivers, std::vector<std::string>{"Intern.so"});
        EXPECT_TRUE(fileText(m_folder / "Intern.so") == intern());
        // Also holds while "demo" is a plain file: a path that leads through a file counts as not
        // existing and does not throw.
        EXPECT_FALSE(std::filesystem::exists(m_program.Path() / "demo" / "readme.txt"));
        // The cell must still show the old version, so the failed attempt has not been taken over
        // from the list's 2.0.0.
        EXPECT_EQ(listOf(&dialog)->topLevelItem(0)->text(CDiaDriverDownloadWEB::kInstalled), "1.00.00 ");
    }
}

// Covers the four kinds of location in one run: a bare name, a name the server does not have, a
// full address outside the download folder and a plain http address that is refused.
TEST_F(DriverDownloadDialog, InternetModeListsTheServersDriversAndInstallsTheChosenPackages)
{
    serveList("Pkg\tPackage\t1.0.0\tPkg.cab\r\nGone\tgone\t1.0.0\tGone.cab\r\n"
              "Full\tfull address\t1.0.0\t" + m_server.Url("/other/Full.cab").toUtf8() + "\r\n"
              "Plain\tplain http\t1.0.0\thttp://example.com/drivers/Plain.cab\r\n");
    serve("/drivers/Pkg.cab", {{"Pkg.so", samplePlc()}, {"guide.pdf", "guide"}});
    serve("/other/Full.cab", {{"full.zip", "zip"}});

    CDiaDriverDownloadWEB dialog;
    // The script has to stand ready before show(), because "Connect to Internet" opens during that
    // call and waits for its answer there. When show() returns, the script is done and the list is
    // filled.
    UiScript script({connectDirect(true)});
    dialog.show();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(SettingsStore::Instance().GetProfileString("Settings", "UseDirectInternetConnection", ""), "Yes");
    EXPECT_EQ(dialog.windowTitle(), "Download drivers from Internet");
    QTreeWidget* list = listOf(&dialog);
    EXPECT_EQ(column(list, CDiaDriverDownloadWEB::kName), (QStringList{"Full", "Gone", "Pkg", "Plain"}));
    // In Internet mode the cell keeps the name as the list gives it; the download address is added
    // only for the request.
    EXPECT_EQ(column(list, CDiaDriverDownloadWEB::kLocation).at(2), "Pkg.cab");

    selectAll(list);
    ASSERT_TRUE(button(&dialog, "1085")->isEnabled());
    QTest::mouseClick(button(&dialog, "1085"), Qt::LeftButton);

    // The 404 and the refused plain-http address, each with the request's error first.
    ASSERT_EQ(m_prompt.Asked().size(), 4u);
    // A failed row gives two messages, first the request's error and then "Failed to download
    // driver". Gone comes before Plain because the rows are worked through in sorted order, not in
    // the order of the list file.
    EXPECT_EQ(m_prompt.Asked()[0].text, "InternetOpenUrl, error code: 404\nThe file Gone.cab is not on the server 127.0.0.1.");
    EXPECT_EQ(m_prompt.Asked()[1].caption, "Failed to download driver");
    EXPECT_EQ(m_prompt.Asked()[1].text, "Not Found");
    EXPECT_EQ(m_prompt.Asked()[2].text,
              "http://example.com/drivers/Plain.cab is no https address; only https addresses are downloaded.");
    EXPECT_EQ(m_prompt.Asked()[3].caption, "Failed to download driver");
    EXPECT_TRUE(fileText(m_folder / "Pkg.so") == samplePlc());
    EXPECT_EQ(fileText(m_program.Path() / "manual" / "guide.pdf"), "guide");
    EXPECT_EQ(fileText(m_program.Path() / "demo" / "full.zip"), "zip");
    // The requests follow the sorted rows as well: Full, Gone, Pkg. Plain is missing because its
    // address is refused before anything is sent.
    EXPECT_EQ(requestedPaths(),
              (std::vector<QByteArray>{"/drivers/drivers.kdd", "/other/Full.cab", "/drivers/Gone.cab", "/drivers/Pkg.cab"}));
    EXPECT_FALSE(temporaryFilesLeft());
}

// The server never answers for A.cab, so the download can end only through the Cancel button.
// B.cab could be served and would be installed if the run went on to the next row.
TEST_F(DriverDownloadDialog, CancelWhileTheServerHoldsAPackageStopsAfterThatRowWithoutMessages)
{
    serveList("A\ta\t1.0.0\tA.cab\nB\tb\t1.0.0\tB.cab\n");
    m_server.Set("/drivers/A.cab", {LoopbackHttpServer::Kind::Hold, 200, {}});
    serve("/drivers/B.cab", {{"B.so", samplePlc()}});
    CDiaDriverDownloadWEB dialog;
    UiScript script({connectDirect(false)});
    dialog.show();
    ASSERT_TRUE(script.Done());
    selectAll(listOf(&dialog));

    // The click on Install returns only when the run has ended, so Cancel has to be pressed from a
    // timer that fires in the event loop while the download waits.
    QTimer cancel;
    QObject::connect(&cancel, &QTimer::timeout, [&] {
        CDiaProgressText* progress = GetCurrentProgressText();
        // The first request is the list, the second A.cab. Waiting for both and for the progress
        // window makes sure that the cancel meets a download under way.
        if (m_server.Requests().size() < 2 || !progress)
            return;
        // Stopped before the window is touched, so that a later tick cannot press Cancel a second
        // time.
        cancel.stop();
        EXPECT_EQ(progress->windowTitle(), "Downloading driver A");
        EXPECT_TRUE(progress->grab().save(pngPath("td-driver-download-progress.png")));
        QTest::mouseClick(progress->GetCancelButton(), Qt::LeftButton);
    });
    cancel.start(20);
    QTest::mouseClick(button(&dialog, "1085"), Qt::LeftButton);

    EXPECT_TRUE(Messages().empty());
    // B.cab was never requested, which shows that the cancel ends the whole run and not just the
    // row being downloaded.
    EXPECT_EQ(requestedPaths(), (std::vector<QByteArray>{"/drivers/drivers.kdd", "/drivers/A.cab"}));
    EXPECT_FALSE(std::filesystem::exists(m_folder / "B.so"));
    EXPECT_FALSE(temporaryFilesLeft());
    EXPECT_EQ(SettingsStore::Instance().GetProfileString("Settings", "UseDirectInternetConnection", ""), "No");
}

// Each case breaks a different step on the way to the list: the connection, the request, the
// temporary file. The dialog must stay visible with no rows, so the failure does not close it.
TEST_F(DriverDownloadDialog, FailuresBeforeTheListLeaveTheDialogOpenAndEmpty)
{
    struct Case {
        const char* name;
        std::function<void(DriverDownloadDialog&)> arrange;
        UiScript::Step connect;
        std::vector<std::string> messages;
    };
    // Closes the window instead of pressing OK, which the dialog has to treat as no connection.
    const auto closeConnect = UiScript::Step{"Connect to Internet", [](QWidget* window) {
                                                  EXPECT_TRUE(window->grab().save(pngPath("td-connect-to-internet.png")));
                                                  window->close();
                                              }};
    // The order matters, since the changes stay: "no list" depends on the server having nothing at
    // the list's path yet, and the last case is the one that sets it.
    const Case cases[] = {
        // The caption says what failed; the text is the last response information, none yet.
        {"connect closed", [](DriverDownloadDialog&) {}, closeConnect, {""}},
        {"no list", [](DriverDownloadDialog&) {}, connectDirect(true),
         {"InternetOpenUrl, error code: 404\nThe file drivers.kdd is not on the server 127.0.0.1.",
          "Failed to download drivers list"}},
        {"no temporary folder",
         [](DriverDownloadDialog& test) {
             // The list is served here so that the missing temporary folder is the only thing left
             // to fail.
             test.serveList("A\ta\t1.0.0\tA.cab\n");
             // Names a folder that does not exist below the test's own. TearDown puts the former
             // value back.
             qputenv("TMPDIR", (test.m_tmp / "missing").string().c_str());
         },
         connectDirect(true),
         {"Couldn't open temporary file: There is no temporary folder.", "Failed to download drivers list"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_prompt.ClearAsked();
        c.arrange(*this);
        CDiaDriverDownloadWEB dialog;
        UiScript script({c.connect});
        dialog.show();
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(listOf(&dialog)->topLevelItemCount(), 0);
        EXPECT_EQ(Messages(), c.messages);
        // The message text is empty in this case, so the caption is the only thing that tells the
        // user what happened and is checked as well.
        if (std::string_view(c.name) == "connect closed") {
            ASSERT_FALSE(m_prompt.Asked().empty());
            EXPECT_EQ(m_prompt.Asked()[0].caption, "Failed to connect to Internet");
        }
    }
}

// Every stage of a request is told in order, a stage the network layer gives no signal of
// when a later one shows it was passed; a host given by its address is not looked up, and a
// refused file never reads as completed.
TEST_F(DriverDownloadDialog, ADownloadTellsEachStageInOrder)
{
    using Stage = DriverDownload::Stage;
    serveList("A\ta\t1.0.0\tA.cab\n");
    // Runs a single fetch with a new DriverDownload, so each recording begins with HandleCreated.
    // The stages come back in the order they were reported, with repeated ones kept, so a stage
    // told twice fails the comparison.
    const auto stagesOf = [](const QUrl& url, DriverDownload::Result expected) {
        std::vector<Stage> stages;
        DriverDownload download(true);
        DriverDownload::Callbacks callbacks;
        callbacks.status = [&stages](Stage stage) { stages.push_back(stage); };
        QString file;
        EXPECT_EQ(download.Fetch(url, callbacks, &file), expected) << url.toString().toStdString();
        // After a successful fetch the file is the caller's to remove. Left in place, it would
        // make the check for temporary files at the end fail.
        if (!file.isEmpty())
            QFile::remove(file);
        return stages;
    };
    // The stages common to every request that reaches the server, whether it finds the file or
    // not. What differs is put before them, the name lookup, or after them, Completed.
    const std::vector<Stage> connected = {Stage::Connecting, Stage::Connected, Stage::SendingRequest,
                                          Stage::RequestSent, Stage::ReceivingResponse, Stage::ResponseReceived,
                                          Stage::ClosingConnection, Stage::ConnectionClosed, Stage::HandleClosed};
    std::vector<Stage> byAddress = {Stage::HandleCreated};
    byAddress.insert(byAddress.end(), connected.begin(), connected.end());
    std::vector<Stage> byName = {Stage::HandleCreated, Stage::ResolvingName, Stage::NameResolved};
    byName.insert(byName.end(), connected.begin(), connected.end());

    const QUrl list(m_server.Url("/drivers/drivers.kdd"));
    QUrl listByName = list;
    // The same server under a name instead of an address, which adds ResolvingName and
    // NameResolved: 13 stages in all against 11 by address.
    listByName.setHost("localhost");
    byAddress.push_back(Stage::Completed);
    byName.push_back(Stage::Completed);
    EXPECT_EQ(stagesOf(listByName, DriverDownload::Result::Done), byName);
    EXPECT_EQ(stagesOf(list, DriverDownload::Result::Done), byAddress);
    // A 404 goes through the same stages up to HandleClosed and lacks only the last, so Completed
    // is taken off the expected list again.
    byAddress.pop_back();
    EXPECT_EQ(stagesOf(QUrl(m_server.Url("/drivers/missing.cab")), DriverDownload::Result::OpenFailed), byAddress);
    EXPECT_FALSE(temporaryFilesLeft());
}

// An empty address has to be noticed before a request is made. The user gets the name of the
// setting, its section and the settings file, and the server sees no request.
TEST_F(DriverDownloadDialog, WithoutADownloadAddressItSaysWhereToSetOne)
{
    // Replaces the loopback address that SetUp wrote.
    SettingsStore::Instance().WriteProfileString("General", "DriverDownloadAddress", "");
    CDiaDriverDownloadWEB dialog;
    UiScript script({connectDirect(true)});
    dialog.show();
    EXPECT_TRUE(script.Done());
    // Without the mend: "InternetOpenUrl, error code: 0".
    EXPECT_EQ(Messages(), (std::vector<std::string>{"No download address is set: set DriverDownloadAddress in the "
                                                    "section General of " +
                                                        SettingsStore::Instance().File().string() + ".",
                                                    "Failed to download drivers list"}));
    EXPECT_TRUE(requestedPaths().empty());
}

// Creates the dialog by its registered name, as the commands do. The extra text argument decides
// the mode: with a list file it is disk mode, without one Internet mode.
TEST_F(DriverDownloadDialog, TheCommandsRunTheRegisteredDialogInEitherMode)
{
    // The name can be looked up only after the settings dialogs have been registered.
    RegisterSettingsDialogs();
    std::ofstream(m_temp / "list.kdd") << "A\ta\t1.0.0\tA.cab\n";
    const auto disk = CreateRegisteredDialog("CDiaDriverDownloadWEB", nullptr, (m_temp / "list.kdd").string());
    ASSERT_TRUE(disk);
    disk->show();
    EXPECT_EQ(disk->windowTitle(), "Update drivers from disk");
    // The row is listed although there is no A.cab on the disk; a package is looked for only when
    // it is installed.
    EXPECT_EQ(listOf(disk.get())->topLevelItemCount(), 1);
    // This dialog is never shown, so "Connect to Internet" does not open and no script is needed.
    // Its title is already set by then.
    const auto internet = CreateRegisteredDialog("CDiaDriverDownloadWEB", nullptr);
    ASSERT_TRUE(internet);
    EXPECT_EQ(internet->windowTitle(), "Download drivers from Internet");
}
