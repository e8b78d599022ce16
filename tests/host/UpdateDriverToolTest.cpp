// The driver update tool in the real host: its menu and settings, the staged install at
// creation, and its list dialog driven as a user does, against a loopback HTTP server and
// cabinets made with gcab.

#include "HostEnvironment.h"

#include "IJQUpdateDriverTool.h"
#include "IOpcDriverInfo.h"
#include "OpcDriverFixtures.h"
#include "support/Cabinet.h"
#include "support/FileSizeLimit.h"
#include "support/LoopbackHttpServer.h"
#include "support/SmallDisk.h"
#include "support/UiScript.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <QWindow>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iterator>
#include <cstring>
#include <memory>
#include <optional>

using namespace td;
using namespace td::testing;
using td::test::UiScript;

QT_BEGIN_NAMESPACE
// Message texts in failures.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

constexpr const char* kSharedDriversKey = "HKEY_LOCAL_MACHINE\\Software\\Tolvanes\\Shared Files\\OPC Drivers";

void click(QWidget* window, const char* name)
{
    auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_TRUE(button) << name;
    button->click();
}

UiScript::Action press(const char* name)
{
    return [name](QWidget* window) { click(window, name); };
}

void acceptBox(QWidget* window) { static_cast<QMessageBox*>(window)->accept(); }

// Where a picture of a window goes for a person to look at: the folder the tests run in.
QString pngPath(const char* name) { return QString::fromStdString((std::filesystem::current_path() / name).string()); }

QTreeWidget* listOf(QWidget* window) { return window->findChild<QTreeWidget*>(QStringLiteral("1000")); }

// The title the tool's message boxes carry.
constexpr const char* kToolTitle = "Update drivers";

// A driver library of this build, as a package entry holds it.
std::string driverLibrary()
{
    std::ifstream in(TD_OPC_DRIVER_FIXTURES, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Text that is no library, long enough that the loader reads its header.
const std::string kNoLibrary(200, 'x');

// The names in a folder, sorted (a private folder of an unpack would show).
std::vector<std::string> namesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        names.push_back(entry->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Whether a window of the title was shown while the watch lived (it is closed at once).
class WindowWatch {
public:
    explicit WindowWatch(const QString& title)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, title] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->isVisible() && window->windowTitle() == title) {
                    seen = true;
                    window->close();
                }
        });
        m_timer.start(20);
    }
    bool seen = false;

private:
    QTimer m_timer;
};

// Chooses the list file in "From disk"'s file dialog whenever one comes up, while the
// timer lives.
std::unique_ptr<QTimer> chooseListFile(const std::filesystem::path& file)
{
    auto poll = std::make_unique<QTimer>();
    QObject::connect(poll.get(), &QTimer::timeout, [file] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            EXPECT_EQ(dialog->nameFilters(), QStringList{"Driver File (*.kdd)"});
            // Typed as a user does: a second dialog of the process did not take the file
            // by selectFile while its folder's listing was still being read.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(QString::fromStdString(file.string()));
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        }
    });
    poll->start(20);
    return poll;
}
QStringList row(QTreeWidget* list, int index)
{
    QStringList cells;
    for (int column = 0; column < 5; ++column)
        cells << list->topLevelItem(index)->text(column);
    return cells;
}

} // namespace

class UpdateDriverToolTest : public HostEnvironment {
protected:
    void SetUp() override
    {
        HostEnvironment::SetUp();
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        m_oldTemp = qgetenv("TMPDIR");
        qputenv("XDG_CONFIG_HOME", (m_dir / "config").string().c_str());
        qputenv("TMPDIR", (m_dir / "tmp").string().c_str());
        std::filesystem::create_directories(m_dir / "tmp");
        std::filesystem::create_directories(shared());
        ComponentRegistry::SetDefault(kSharedDriversKey, shared().string());
        setHostValue("Tools", "docs_viewer_addin.JQHelpTool, pkg_download_addin.JQUpdateDriverTool");
        setHostValue("ProductName", "drivers");
        std::filesystem::create_directories(m_dir / "config");
        SettingsStore(profile()).WriteProfileString("Settings", "DriverDownloadUrl",
                                                    m_server.Url("/drivers/").toStdString());
    }
    void TearDown() override
    {
        restore("XDG_CONFIG_HOME", m_oldConfig);
        restore("TMPDIR", m_oldTemp);
        HostEnvironment::TearDown();
    }

    static void restore(const char* name, const QByteArray& value)
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

    std::filesystem::path shared() const { return m_dir / "shared"; }
    std::filesystem::path staging() const { return shared() / "UpdateDrivers"; }
    std::filesystem::path profile() const { return m_dir / "config" / "terminal-designer" / "pkg_download_addin.ini"; }
    void registerApplicationPath()
    {
        const std::string program = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
        ComponentRegistry::SetValue(
            "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\" + program, "Path",
            (m_dir / "app").string());
    }
    void serveCabinet(const QByteArray& path, const test::CabinetEntries& entries)
    {
        const auto file = m_dir / "served.cab";
        ASSERT_TRUE(test::MakeCabinet(file, entries));
        m_server.Set(path, {test::LoopbackHttpServer::Kind::Answer, 200, QByteArray::fromStdString(fileText(file))});
    }
    // Each fixture OPC driver class in the drivers' category, served by a copy of the
    // fixture library named after the driver it stands for.
    void registerOpcDrivers()
    {
        const std::pair<CLSID, const char*> drivers[] = {{fixture::CLSID_OpcDriverVersioned, "DrvVersioned"},
                                                         {fixture::CLSID_OpcDriverPresenceOnly, "DrvPresence"},
                                                         {fixture::CLSID_OpcDriverNoVersion, "DrvBare"}};
        for (const auto& [clsid, name] : drivers) {
            const auto library = shared() / (std::string(name) + ".so");
            std::filesystem::copy_file(TD_OPC_DRIVER_FIXTURES, library);
            ASSERT_TRUE(ComponentRegistry::RegisterClass(
                {clsid, name, std::string("Fixture.") + name + ".1", std::string("Fixture.") + name, GUID_NULL,
                 {CATID_OpcDrivers}},
                library));
        }
    }
    ComPtr<IJQUpdateDriverTool> tool() { return hostedObject<IJQUpdateDriverTool>(IID_IJQUpdateDriverTool); }
    // Runs the internet command with the script; the script must have run to its end.
    void runInternet(UiScript& script)
    {
        tool()->UpdateDriversFromInternet();
        EXPECT_TRUE(script.Done());
    }
    bool tempFilesLeft() const
    {
        return std::filesystem::directory_iterator(m_dir / "tmp") != std::filesystem::directory_iterator();
    }

    test::LoopbackHttpServer m_server;
    QByteArray m_oldConfig;
    QByteArray m_oldTemp;
};

TEST_F(UpdateDriverToolTest, TheFileMenuOffersBothCommandsAndTheToolAnswersItsSettings)
{
    startHost();
    QMenu* file = menu("&File");
    ASSERT_TRUE(file);
    const QStringList rows = texts(file);
    ASSERT_TRUE(rows.contains("&Update drivers")) << rows.join('|').toStdString();
    EXPECT_TRUE(rows.contains("-"));
    for (const QAction* action : file->actions())
        if (action->text() == "&Update drivers") {
            ASSERT_TRUE(action->menu());
            EXPECT_EQ(texts(action->menu()), (QStringList{"&From internet", "&From disk"}));
        }

    ComPtr<IJQUpdateDriverTool> updater = tool();
    ASSERT_TRUE(updater);
    ComPtr<IJQTool> asTool;
    ASSERT_EQ(updater.As(IID_IJQTool, asTool), S_OK);
    JQToolType type{};
    asTool->GetToolType(&type);
    EXPECT_EQ(type, JQToolType4);
    std::u16string title;
    asTool->GetTitle(&title);
    EXPECT_EQ(title, u"UpdateDriverTool");
    const char16_t* text = nullptr;
    updater->get_ConfigurationFile(&text);
    EXPECT_EQ(std::u16string(text), u"drivers.kdd");
    updater->get_Name(&text);
    EXPECT_EQ(std::u16string(text), u"UpdateDriverTool");
    EXPECT_EQ(updater->get_Name(nullptr), E_POINTER);
    updater->put_ConfigurationFile(u"other.kdd");
    updater->get_ConfigurationFile(&text);
    EXPECT_EQ(std::u16string(text), u"other.kdd");
}

TEST_F(UpdateDriverToolTest, TheProductNameNamesTheListFile)
{
    setHostValue("ProductName", "Panel Studio");
    startHost();
    const char16_t* text = nullptr;
    tool()->get_ConfigurationFile(&text);
    EXPECT_EQ(std::u16string(text), u"Panel Studio.kdd");
}

TEST_F(UpdateDriverToolTest, StagedFilesAreInstalledAtCreationAndOnlyLowerCaseLibrariesRegistered)
{
    std::filesystem::create_directories(staging());
    const std::string fixtures = TD_COMPONENT_FIXTURES;
    const std::string fixtureLibrary = fixtures.substr(0, fixtures.find(':'));
    std::filesystem::copy_file(fixtureLibrary, staging() / "a.so");
    writeFile(staging() / "b.SO", "upper");
    writeFile(staging() / "c.chm", "help");
    writeFile(staging() / "d.chm", "blocked");
    writeFile(staging() / "e.txt", "other");
    // A target that cannot be replaced keeps its file staged, and the user hears why.
    std::filesystem::create_directories(shared() / "d.chm");
    UiScript script({{kToolTitle, acceptBox}});
    startHost();
    EXPECT_TRUE(QTest::qWaitFor([&] { return script.Done(); }, 30000));
    EXPECT_EQ(script.messages, (std::vector<QString>{QString::fromStdString(
                                   std::string(kToolTitle) + ": " + (shared() / "d.chm").string() +
                                   " was not installed: " + std::make_error_code(std::errc::is_a_directory).message())}));

    EXPECT_TRUE(std::filesystem::exists(shared() / "a.so"));
    EXPECT_EQ(fileText(shared() / "b.SO"), "upper");
    EXPECT_EQ(fileText(shared() / "c.chm"), "help");
    EXPECT_FALSE(std::filesystem::exists(staging() / "a.so"));
    EXPECT_FALSE(std::filesystem::exists(staging() / "b.SO"));
    EXPECT_FALSE(std::filesystem::exists(staging() / "c.chm"));
    EXPECT_TRUE(std::filesystem::exists(staging() / "d.chm"));
    EXPECT_TRUE(std::filesystem::exists(staging() / "e.txt"));
    // Nothing of the installs' own is left beside the drivers.
    EXPECT_EQ(namesIn(shared()), (std::vector<std::string>{"UpdateDrivers", "a.so", "b.SO", "c.chm", "d.chm"}));
    // The registration program runs on its own: a.so's class moves to the installed copy.
    // A sanitized registration run on a busy machine takes seconds: the wait is generous.
    const std::string classKey = "CLSID\\" + StringFromCLSID(fixture::CLSID_FixtureTool) + "\\InprocServer32";
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return ComponentRegistry::GetValue(classKey).value_or("").ends_with("shared/a.so"); }, 60000))
        << ComponentRegistry::GetValue(classKey).value_or("");

    std::filesystem::remove(shared() / "d.chm");
    ComPtr<IUnknown> again;
    ASSERT_EQ(CoCreateInstance(CLSID_JQUpdateDriverTool, nullptr, CLSCTX_ALL, IID_IUnknown, again.PutVoid()), S_OK);
    EXPECT_EQ(fileText(shared() / "d.chm"), "blocked");
    EXPECT_FALSE(std::filesystem::exists(staging() / "d.chm"));
}

TEST_F(UpdateDriverToolTest, FromInternetListsTheDriversAndDownloadsAndUnpacksTheChosenOne)
{
    registerApplicationPath();
    m_server.Set("/drivers/drivers.kdd", {test::LoopbackHttpServer::Kind::Answer, 200,
                                          "DrvB\tDriver B\t1.2.255\tDrvB.cab\r\nDrvA\tDriver A\t1.2.3\tDrvA.cab\r\n"});
    serveCabinet("/drivers/DrvA.cab", {{"DrvA.so", driverLibrary()}, {"DrvA.chm", "help"}, {"DrvA.pdf", "manual"},
                                       {"demo.zip", "demo"}});
    startHost();
    std::filesystem::create_directories(staging());
    writeFile(staging() / "DrvB.so", "staged");

    UiScript script({
        {"Connect to Internet",
         [](QWidget* window) {
             EXPECT_TRUE(window->grab().save(pngPath("td-update-connect-internet.png")));
             auto* check = window->findChild<QCheckBox*>(QStringLiteral("1005"));
             EXPECT_FALSE(check->isChecked());
             check->setChecked(true);
             click(window, "1");
         }},
        {"Download drivers from Internet",
         [&](QWidget* window) {
             QTreeWidget* list = listOf(window);
             ASSERT_EQ(list->topLevelItemCount(), 2);
             EXPECT_EQ(row(list, 0), (QStringList{"DrvA", "Driver A", "1.2.3", "Not installed", "DrvA.cab"}));
             EXPECT_EQ(row(list, 1), (QStringList{"DrvB", "Driver B", "1.2.255", "Downloaded", "DrvB.cab"}));
             QStringList headers;
             for (int column = 0; column < 5; ++column)
                 headers << list->headerItem()->text(column);
             EXPECT_EQ(headers,
                       (QStringList{"Driver name", "Description", "Version", "Installed version", "Location"}));
             const int w = (list->width() - 20) / 6;
             EXPECT_EQ(list->columnWidth(0), w);
             EXPECT_EQ(list->columnWidth(1), 2 * w);
             EXPECT_EQ(list->columnWidth(4), 3 * w);
             auto* download = window->findChild<QPushButton*>(QStringLiteral("1001"));
             EXPECT_FALSE(download->isEnabled());
             click(window, "1002");
             EXPECT_TRUE(list->topLevelItem(0)->isSelected());
             EXPECT_TRUE(download->isEnabled());
             list->topLevelItem(1)->setSelected(false);
             EXPECT_TRUE(window->grab().save(pngPath("td-update-driver-list.png")));
             download->click();
             EXPECT_EQ(list->topLevelItem(0)->text(3), "Downloaded");
             click(window, "2");
         }},
        {"Information", acceptBox},
    });
    runInternet(script);

    EXPECT_EQ(script.messages, (std::vector<QString>{"Information: Restart the application to receive the changes.  "}));
    EXPECT_EQ(fileText(staging() / "DrvA.so"), driverLibrary());
    EXPECT_EQ(fileText(staging() / "DrvA.chm"), "help");
    EXPECT_EQ(fileText(m_dir / "app" / "manual" / "DrvA.pdf"), "manual");
    EXPECT_EQ(fileText(m_dir / "app" / "demo" / "demo.zip"), "demo");
    EXPECT_EQ(SettingsStore(profile()).GetProfileString("Settings", "UseDirectInternetConnection", ""), "Yes");
    ASSERT_EQ(m_server.Requests().size(), 2u);
    EXPECT_EQ(m_server.Requests()[0].path, "/drivers/drivers.kdd");
    EXPECT_EQ(m_server.Requests()[1].path, "/drivers/DrvA.cab");
    EXPECT_EQ(m_server.Requests()[1].userAgent, "TestApp");
    EXPECT_FALSE(tempFilesLeft());
}

TEST_F(UpdateDriverToolTest, InstalledVersionsComeFromTheDriverComponentsAnsweringBothInterfaces)
{
    registerOpcDrivers();
    m_server.Set("/drivers/drivers.kdd", {test::LoopbackHttpServer::Kind::Answer, 200,
                                          "DrvVersioned\tv\t1.2.10\tV.cab\nDrvPresence\tp\t1.0.0\tP.cab\n"
                                          "DrvBare\tb\t0.0.0\tB.cab\nDrvOld\to\t1.2.3\tO.cab\n"});
    startHost();
    UiScript script({
        {"Connect to Internet", press("1")},
        {"Download drivers from Internet",
         [](QWidget* window) {
             QTreeWidget* list = listOf(window);
             ASSERT_EQ(list->topLevelItemCount(), 4);
             EXPECT_EQ(row(list, 0), (QStringList{"DrvBare", "b", "0.0.0", "", "B.cab"}));
             EXPECT_EQ(row(list, 2)[3], "Not installed");
             EXPECT_EQ(row(list, 3), (QStringList{"DrvVersioned", "v", "1.2.10", "1.2.3", "V.cab"}));
             click(window, "1002");
             QStringList marked;
             for (int index = 0; index < list->topLevelItemCount(); ++index)
                 if (list->topLevelItem(index)->isSelected())
                     marked << list->topLevelItem(index)->text(0);
             // 1.2.3 against 1.2.10 is older; a driver without a version text counts as 0.0.0.
             EXPECT_EQ(marked, (QStringList{"DrvOld", "DrvPresence", "DrvVersioned"}));
             click(window, "2");
         }},
    });
    runInternet(script);
}

TEST_F(UpdateDriverToolTest, FailedDownloadsAndPackagesTellTheUserAndTheNextRowStillRuns)
{
    // No application path: a package with a manual cannot be unpacked.
    m_server.Set("/drivers/drivers.kdd",
                 {test::LoopbackHttpServer::Kind::Answer, 200,
                  "A\ta\t1.0.0\tmissing.cab\nB\tb\t1.0.0\tcut.cab\nC\tc\t1.0.0\tmanual.cab\n"
                  "D\td\t1.0.0\thttp://example.com/drivers/D.cab\n"});
    m_server.Set("/drivers/cut.cab", {test::LoopbackHttpServer::Kind::Cut, 200, QByteArray(2000, 'x')});
    serveCabinet("/drivers/manual.cab", {{"C.so", driverLibrary()}, {"C.pdf", "manual"}});
    SettingsStore(profile()).WriteProfileString("Settings", "UseDirectInternetConnection", "Yes");
    startHost();

    UiScript script({
        {"Connect to Internet",
         [](QWidget* window) {
             EXPECT_TRUE(window->findChild<QCheckBox*>(QStringLiteral("1005"))->isChecked());
             click(window, "1");
         }},
        {"Download drivers from Internet",
         [&](QWidget* window) {
             click(window, "1002");
             // The boxes come from inside the click: it runs outside the script's timer,
             // which Qt does not re-enter.
             QTimer::singleShot(0, window, [window] {
                 click(window, "1001");
                 click(window, "2");
             });
         }},
    });
    // One box after the last row lists every package that did not come in.
    script.Append({kToolTitle, acceptBox});
    runInternet(script);

    ASSERT_EQ(script.messages.size(), 1u);
    const QStringList lines = script.messages[0].split('\n');
    ASSERT_EQ(lines.size(), 4) << script.messages[0].toStdString();
    // Each says in words what failed and names the file, the code kept for support.
    // Without the mend each failed download gave two boxes, each bad package its own.
    const QString host = QUrl(m_server.Url("/")).host();
    EXPECT_EQ(lines[0], QString(kToolTitle) + ": Failed to download driver A: The file missing.cab is not on the server " +
                           host + ". (Error code 404.)");
    EXPECT_TRUE(lines[1].startsWith("Failed to download driver B: The download of cut.cab from " + host + " broke off: "))
        << lines[1].toStdString();
    EXPECT_EQ(lines[2], "Failed to extract drivers from " + m_server.Url("/drivers/manual.cab") +
                            ": no application path is registered for the program, so C.pdf has no folder.");
    EXPECT_EQ(lines[3], "Failed to download driver D: http://example.com/drivers/D.cab is no https address; only https "
                        "addresses are downloaded. (Error code 0.)");
    EXPECT_FALSE(std::filesystem::exists(staging() / "C.pdf"));
    // Nothing of the package that failed is installed: without the mend its library stayed.
    EXPECT_FALSE(std::filesystem::exists(staging() / "C.so"));
    EXPECT_EQ(namesIn(staging()), std::vector<std::string>{});
    // The outside plain-http address was never asked for.
    EXPECT_EQ(m_server.Requests().size(), 4u);
    EXPECT_FALSE(tempFilesLeft());
}

TEST_F(UpdateDriverToolTest, ClosingConnectToInternetLeavesTheListEmpty)
{
    startHost();
    UiScript script({
        {"Connect to Internet", [](QWidget* window) { window->close(); }},
        {"Failed to connect to Internet", acceptBox},
        {"Download drivers from Internet",
         [](QWidget* window) {
             EXPECT_EQ(listOf(window)->topLevelItemCount(), 0);
             click(window, "2");
         }},
    });
    runInternet(script);
    EXPECT_TRUE(m_server.Requests().empty());
    EXPECT_EQ(SettingsStore(profile()).GetProfileString("Settings", "UseDirectInternetConnection", "none"), "none");
}

TEST_F(UpdateDriverToolTest, CancelWhileTheServerIsSilentEndsWithoutAMessageOrTemporaryFile)
{
    m_server.Set("/drivers/drivers.kdd", {test::LoopbackHttpServer::Kind::Hold, 200, {}});
    startHost();
    UiScript script({
        {"Connect to Internet", press("1")},
        // The caption comes before the request goes out: Cancel is pressed once the server
        // holds the request, from a timer of the window's own while the wait runs.
        {"Downloading list of drivers",
         [&](QWidget* window) {
             auto* wait = new QTimer(window);
             QObject::connect(wait, &QTimer::timeout, window, [this, window, wait] {
                 if (m_server.Requests().empty())
                     return;
                 wait->stop();
                 EXPECT_TRUE(window->grab().save(pngPath("td-update-driver-progress.png")));
                 QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("2")), Qt::LeftButton);
             });
             wait->start(20);
         }},
        {"Download drivers from Internet",
         [](QWidget* window) {
             EXPECT_EQ(listOf(window)->topLevelItemCount(), 0);
             click(window, "2");
         }},
    });
    runInternet(script);
    EXPECT_TRUE(script.messages.empty());
    EXPECT_FALSE(tempFilesLeft());
}

TEST_F(UpdateDriverToolTest, FromDiskTakesBareLocationsBesideTheListFileAndOthersAsPathsOfTheirOwn)
{
    registerApplicationPath();
    std::filesystem::create_directories(m_dir / "disk" / "other");
    ASSERT_TRUE(test::MakeCabinet(m_dir / "disk" / "A.cab", {{"A.so", driverLibrary()}}));
    ASSERT_TRUE(test::MakeCabinet(m_dir / "disk" / "other" / "B.cab", {{"B.chm", "b"}}));
    ASSERT_TRUE(test::MakeCabinet(m_dir / "disk" / "other" / "C.cab", {{"C.chm", "c"}}));
    const std::string other = (m_dir / "disk" / "other" / "B.cab").string();
    // Written with backslashes, as the lists are: the path was taken for one file name
    // beside the list file and never found.
    std::string backslashed = (m_dir / "disk" / "other" / "C.cab").string();
    std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
    writeFile(m_dir / "disk" / "list.kdd",
              "A\ta\t1.0.0\tA.cab\nB\tb\t2.0.0\t" + other + "\nC\tc\t3.0.0\t" + backslashed + "\n");
    startHost();

    std::vector<QStringList> rows;
    const auto fileDialog = chooseListFile(m_dir / "disk" / "list.kdd");
    UiScript disk({
        {"UpdateDrivers from disk",
         [&](QWidget* window) {
             QTreeWidget* list = listOf(window);
             for (int index = 0; index < list->topLevelItemCount(); ++index)
                 rows.push_back(row(list, index));
             EXPECT_EQ(window->findChild<QPushButton*>(QStringLiteral("1001"))->text(), "&Install");
             list->setFocus();
             QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
             click(window, "1001");
             click(window, "2");
         }},
        {"Information", acceptBox},
    });
    tool()->UpdateDriversFromFile();
    EXPECT_TRUE(disk.Done());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][4].toStdString(), (m_dir / "disk" / "A.cab").string());
    EXPECT_EQ(rows[1][4].toStdString(), other);
    EXPECT_EQ(rows[2][4].toStdString(), backslashed);
    EXPECT_EQ(fileText(staging() / "A.so"), driverLibrary());
    EXPECT_EQ(fileText(staging() / "B.chm"), "b");
    EXPECT_EQ(fileText(staging() / "C.chm"), "c");
}

TEST_F(UpdateDriverToolTest, F1InTheListAsksTheHelpToolForItsTopic)
{
    startHost();
    takeRequests();
    UiScript script({
        {"Connect to Internet", [](QWidget* window) { window->close(); }},
        {"Failed to connect to Internet", acceptBox},
        {"Download drivers from Internet",
         [&](QWidget* window) {
             QApplication::setActiveWindow(window);
             listOf(window)->setFocus();
             QTest::keyClick(listOf(window), Qt::Key_F1);
             click(window, "2");
         }},
    });
    runInternet(script);
    const auto requests = takeRequests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.front(), (HelpRequest{15, "help.chm", 413001, ""}));
}

TEST_F(UpdateDriverToolTest, F1InTheListShowsTheHelpAboveTheListAndOnTheScreen)
{
    std::filesystem::copy_file(TD_HELP_FILE, m_dir / "help" / "help.qch");
    startHost();
    const auto helpWindow = [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == "td-help-window")
                return widget;
        return static_cast<QWidget*>(nullptr);
    };
    QWindow* transientParent = nullptr;
    QWindow* listWindow = nullptr;
    QRect room;
    QRect shown;
    QRect shownAgain;
    UiScript script({
        {"Connect to Internet", [](QWidget* window) { window->close(); }},
        {"Failed to connect to Internet", acceptBox},
        {"Download drivers from Internet",
         [&](QWidget* window) {
             listWindow = window->windowHandle();
             QApplication::setActiveWindow(window);
             listOf(window)->setFocus();
             QTest::keyClick(listOf(window), Qt::Key_F1);
             QWidget* help = helpWindow();
             if (help && help->isVisible()) {
                 transientParent = help->windowHandle()->transientParent();
                 room = help->screen()->availableGeometry();
                 shown = help->frameGeometry();
                 // Left partly off the screen, it comes back onto it at the next F1.
                 help->move(room.right() - 100, room.bottom() - 100);
                 QApplication::setActiveWindow(window);
                 listOf(window)->setFocus();
                 QTest::keyClick(listOf(window), Qt::Key_F1);
                 shownAgain = help->frameGeometry();
             }
             click(window, "2");
         }},
    });
    runInternet(script);
    ASSERT_NE(listWindow, nullptr);
    // The help window opened behind the host's window, blocked by the modal list.
    EXPECT_EQ(transientParent, listWindow);
    EXPECT_TRUE(room.contains(shown)) << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
    EXPECT_TRUE(room.contains(shownAgain)) << shownAgain.x() << "," << shownAgain.y();
    if (QWidget* help = helpWindow())
        help->close();
}

TEST_F(UpdateDriverToolTest, RegistrationWritesTheSharedDriversFolderWhichASettingOverrides)
{
    DynamicLibrary library(std::string(TD_COMPONENT_DIR) + "/libpkg_download_addin.so");
    const auto registerServer = reinterpret_cast<DllRegisterServerFunction>(library.Symbol(kDllRegisterServerName));
    ASSERT_TRUE(registerServer);
    ComponentRegistry::DeleteKey(kSharedDriversKey);
    // Without the mend the key was never written: every package failed for want of it.
    ASSERT_EQ(registerServer(), S_OK);
    const auto designerDrivers = std::filesystem::path(TD_COMPONENT_DIR).parent_path() / "drivers";
    EXPECT_EQ(std::filesystem::path(ComponentRegistry::GetValue(kSharedDriversKey).value_or("")).lexically_normal(),
              designerDrivers.lexically_normal());
    // The designer's own driver folder setting.
    SettingsStore(m_dir / "config" / "terminal-designer" / "settings.ini")
        .WriteProfileString("HMI Drivers", "Dir", (m_dir / "designer-drivers").string());
    ASSERT_EQ(registerServer(), S_OK);
    EXPECT_EQ(ComponentRegistry::GetValue(kSharedDriversKey), (m_dir / "designer-drivers").string());
    // The tool's own setting wins.
    SettingsStore(profile()).WriteProfileString("Settings", "SharedDriversDir", shared().string());
    ASSERT_EQ(registerServer(), S_OK);
    EXPECT_EQ(ComponentRegistry::GetValue(kSharedDriversKey), shared().string());
}

TEST_F(UpdateDriverToolTest, InstalledVersionsComeFromTheDriverLibrariesInTheSharedFolder)
{
    // A library of this build with its version record (2.0.0.176) stands in for a driver.
    std::filesystem::copy_file(kSatchelLibrary, shared() / "DrvSat.so");
    m_server.Set("/drivers/drivers.kdd", {test::LoopbackHttpServer::Kind::Answer, 200, "DrvSat\ts\t2.0.1\tS.cab\n"});
    startHost();
    UiScript script({
        {"Connect to Internet", press("1")},
        {"Download drivers from Internet",
         [](QWidget* window) {
             QTreeWidget* list = listOf(window);
             ASSERT_EQ(list->topLevelItemCount(), 1);
             // Without the mend only components of the drivers' category counted: "Not installed".
             // The designer's form of the version: without the mend "2.0.0" here.
             EXPECT_EQ(row(list, 0)[3], "2.00.00 ");
             click(window, "1002");
             EXPECT_TRUE(list->topLevelItem(0)->isSelected());
             click(window, "2");
         }},
    });
    runInternet(script);
}

TEST_F(UpdateDriverToolTest, AStagedFileThatIsNoLibraryReplacesNoDriverAndIsToldOnce)
{
    std::filesystem::create_directories(staging());
    std::filesystem::copy_file(TD_OPC_DRIVER_FIXTURES, shared() / "broken.so");
    writeFile(staging() / "broken.so", kNoLibrary);
    UiScript script({{kToolTitle, acceptBox}});
    startHost();
    EXPECT_TRUE(QTest::qWaitFor([&] { return script.Done(); }, 30000));
    // Without the mend the text replaced the driver, and the host said at every start that
    // it was installed but not registered.
    ASSERT_EQ(script.messages.size(), 1u);
    const QString library = QString::fromStdString((shared() / "broken.so").string());
    EXPECT_EQ(script.messages[0], QString(kToolTitle) + ": " + library +
                                      " was not installed: it is no library this machine can load (invalid ELF header)");
    EXPECT_EQ(fileText(shared() / "broken.so"), driverLibrary());
    EXPECT_EQ(namesIn(shared()), (std::vector<std::string>{"UpdateDrivers", "broken.so"}));
    EXPECT_EQ(namesIn(staging()), std::vector<std::string>{});

    // The next start has nothing to tell: the tool tells its failures in a modal box while
    // the host starts.
    m_window.reset();
    UiScript quiet({{kToolTitle, acceptBox}});
    startHost();
    EXPECT_FALSE(quiet.Done());
}

TEST_F(UpdateDriverToolTest, FromDiskSaysWhatFailedForEachPackageAndInstallsIntoTheSetFolder)
{
    // No key: the tool's setting names the shared folder.
    ComponentRegistry::DeleteKey(kSharedDriversKey);
    SettingsStore(profile()).WriteProfileString("Settings", "SharedDriversDir", shared().string());
    std::filesystem::create_directories(m_dir / "disk");
    ASSERT_TRUE(test::MakeCabinet(m_dir / "disk" / "A.cab", {{"A.so", driverLibrary()}}));
    writeFile(m_dir / "disk" / "B.cab", "a text, no package");
    writeFile(m_dir / "disk" / "list.kdd", "A\ta\t1.0.0\tA.cab\nB\tb\t1.0.0\tB.cab\nC\tc\t1.0.0\tC.cab\n");
    startHost();
    const auto fileDialog = chooseListFile(m_dir / "disk" / "list.kdd");
    UiScript disk({
        {"UpdateDrivers from disk",
         [&](QWidget* window) {
             QTreeWidget* list = listOf(window);
             list->setFocus();
             QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
             QTimer::singleShot(0, window, [window] {
                 click(window, "1001");
                 click(window, "2");
             });
         }},
        {kToolTitle, acceptBox},
        {"Information", acceptBox},
    });
    tool()->UpdateDriversFromFile();
    EXPECT_TRUE(disk.Done());
    ASSERT_EQ(disk.messages.size(), 2u);
    // Without the mend both said only "Failed to extract drivers", in a box each.
    const std::string folder = (m_dir / "disk").string();
    EXPECT_EQ(disk.messages[0].toStdString(),
              std::string(kToolTitle) + ": Failed to extract drivers from " + folder +
                  "/B.cab: the file is not a driver package (a cabinet file).\nFailed to extract drivers from " + folder +
                  "/C.cab: the file does not exist.");
    EXPECT_EQ(fileText(staging() / "A.so"), driverLibrary());
}

// Every line of the list is a row, also one without a name or a package, with a version of
// another form, with a control character or of a server's page; the good rows install and
// each row that names no package to fetch says why when it is chosen. Without the mend one
// such line refused the whole list.
TEST_F(UpdateDriverToolTest, EveryLineOfTheListIsARowAndABadRowSaysWhyWhenChosen)
{
    m_server.Set("/drivers/drivers.kdd", {test::LoopbackHttpServer::Kind::Answer, 200,
                                          "DrvA\tDriver A\t1.0.0\tDrvA.cab\r\n"
                                          "Short\tshort version\t2.1\tShort.cab\r\n"
                                          "\tno name\t1.0.0\r\n"
                                          "NoPkg\tno package\t1.0.0\r\n"
                                          "Ctl\tcontrol\t1.0.0\tC\x01.cab\r\n"
                                          "<html><body>Moved</body></html>\r\n"});
    serveCabinet("/drivers/DrvA.cab", {{"DrvA.so", driverLibrary()}});
    serveCabinet("/drivers/Short.cab", {{"Short.so", driverLibrary()}});
    startHost();
    UiScript script({
        {"Connect to Internet", press("1")},
        {"Download drivers from Internet",
         [](QWidget* window) {
             QTreeWidget* list = listOf(window);
             ASSERT_EQ(list->topLevelItemCount(), 6);
             EXPECT_EQ(row(list, 0), (QStringList{"", "no name", "1.0.0", "Not installed", ""}));
             EXPECT_EQ(row(list, 1),
                       (QStringList{"<html><body>Moved</body></html>", "", "", "Not installed", ""}));
             EXPECT_EQ(row(list, 2), (QStringList{"Ctl", "control", "1.0.0", "Not installed", "C\x01.cab"}));
             EXPECT_EQ(row(list, 3), (QStringList{"DrvA", "Driver A", "1.0.0", "Not installed", "DrvA.cab"}));
             EXPECT_EQ(row(list, 4), (QStringList{"NoPkg", "no package", "1.0.0", "Not installed", ""}));
             EXPECT_EQ(row(list, 5), (QStringList{"Short", "short version", "2.1", "Not installed", "Short.cab"}));
             list->setFocus();
             QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
             QTimer::singleShot(0, window, [window] {
                 click(window, "1001");
                 EXPECT_EQ(listOf(window)->topLevelItem(3)->text(3), "Downloaded");
                 EXPECT_EQ(listOf(window)->topLevelItem(5)->text(3), "Downloaded");
                 click(window, "2");
             });
         }},
        {kToolTitle, acceptBox},
        {"Information", acceptBox},
    });
    runInternet(script);

    ASSERT_EQ(script.messages.size(), 2u);
    EXPECT_EQ(script.messages[0],
              QString(kToolTitle) +
                  ": The driver \"\" cannot be installed: the list gives no package for it.\n"
                  "The driver \"<html><body>Moved</body></html>\" cannot be installed: the list gives no package for "
                  "it.\n"
                  "The driver \"Ctl\" cannot be installed: its package location holds characters that are no text.\n"
                  "The driver \"NoPkg\" cannot be installed: the list gives no package for it.");
    EXPECT_EQ(fileText(staging() / "DrvA.so"), driverLibrary());
    EXPECT_EQ(fileText(staging() / "Short.so"), driverLibrary());
    // The rows without a package to fetch never asked the server.
    ASSERT_EQ(m_server.Requests().size(), 3u);
    EXPECT_EQ(m_server.Requests()[1].path, "/drivers/DrvA.cab");
    EXPECT_EQ(m_server.Requests()[2].path, "/drivers/Short.cab");
    EXPECT_FALSE(tempFilesLeft());
}

TEST_F(UpdateDriverToolTest, NoConnectionIsSaidInWordsAndNeverAsACompletedRequest)
{
    // A loopback port nobody listens on.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    SettingsStore(profile()).WriteProfileString("Settings", "DriverDownloadUrl",
                                                "http://127.0.0.1:" + std::to_string(port) + "/drivers/");
    startHost();
    QString status;
    UiScript script({
        {"Connect to Internet", press("1")},
        {kToolTitle,
         [&](QWidget* box) {
             for (QWidget* window : QApplication::topLevelWidgets())
                 if (window->objectName() == "progress")
                     if (auto* text = window->findChild<QLabel*>(QStringLiteral("1003")))
                         status = text->text();
             acceptBox(box);
         }},
    });
    // Without the mend a second box said "Failed to download driver list", and an empty
    // list followed.
    WindowWatch list("Download drivers from Internet");
    runInternet(script);
    EXPECT_FALSE(list.seen);
    // Without the mend: "InternetOpenUrl, ErrorCode: 1" over "Successfully completed the
    // asynchronous operation.".
    EXPECT_EQ(script.messages, (std::vector<QString>{QString(kToolTitle) +
                                                     ": Failed to download driver list: No connection to 127.0.0.1: the "
                                                     "server refused it. (Error code 1.)"}));
    EXPECT_NE(status, "Successfully completed the asynchronous operation.");
}

TEST_F(UpdateDriverToolTest, WhatTheToolsTellAtStartComesOverTheHostWindowWithTheFocus)
{
    std::filesystem::create_directories(staging());
    writeFile(staging() / "broken.so", "no library");
    bool windowShown = false;
    bool overTheWindow = false;
    bool focused = false;
    int waited = 0;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        windowShown = m_window && m_window->isVisible();
        overTheWindow = m_window && box->parentWidget() && box->parentWidget()->window() == m_window.get();
        // The focus follows the activation: given a moment.
        focused = QApplication::focusWidget() && box->isAncestorOf(QApplication::focusWidget());
        if (focused || ++waited > 100)
            box->accept();
    });
    poll.start();
    startHost();
    poll.stop();
    // The box came before the host's window, belonging to no window and without the focus.
    EXPECT_TRUE(windowShown);
    EXPECT_TRUE(overTheWindow);
    EXPECT_TRUE(focused);
}

// Installs every row of the list file from disk as a user does (install presses Install),
// answering the boxes of the steps given after the list's own.
class UpdateFromDisk {
public:
    using Install = std::function<void(QWidget* list)>;
    explicit UpdateFromDisk(const std::filesystem::path& listFile, Install install = press("1001"))
        : m_fileDialog(chooseListFile(listFile)),
          m_script({{"UpdateDrivers from disk",
                     [install](QWidget* window) {
                         QTreeWidget* list = listOf(window);
                         list->setFocus();
                         QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
                         QTimer::singleShot(0, window, [window, install] {
                             install(window);
                             click(window, "2");
                         });
                     }}})
    {
    }
    UiScript& Script() { return m_script; }

private:
    std::unique_ptr<QTimer> m_fileDialog;
    UiScript m_script;
};

TEST_F(UpdateDriverToolTest, WithTheComponentsInAFolderOfTheirOwnAPackageStillInstalls)
{
    // The tool's library in a folder of its own, as an installation may place it, registered
    // there through its own registration entry; the host keeps the registration program.
    const auto own = m_dir / "lib" / "components" / "libpkg_download_addin.so";
    std::filesystem::create_directories(own.parent_path());
    std::filesystem::copy_file(std::string(TD_COMPONENT_DIR) + "/libpkg_download_addin.so", own);
    DynamicLibrary library(own.string());
    const auto registerServer = reinterpret_cast<DllRegisterServerFunction>(library.Symbol(kDllRegisterServerName));
    ASSERT_TRUE(registerServer);
    ASSERT_EQ(registerServer(), S_OK);
    ComponentRegistry::SetDefault(kSharedDriversKey, shared().string());
    std::filesystem::create_directories(m_dir / "disk");
    ASSERT_TRUE(test::MakeCabinet(m_dir / "disk" / "Good.cab", {{"Good.so", driverLibrary()}}));
    writeFile(m_dir / "disk" / "list.kdd", "Good\tg\t1.0.0\tGood.cab\n");
    startHost();
    UpdateFromDisk disk(m_dir / "disk" / "list.kdd");
    disk.Script().Append({"Information", acceptBox});
    tool()->UpdateDriversFromFile();
    EXPECT_TRUE(disk.Script().Done());
    // Without the mend the tool looked for the registration program in the folder above its
    // own, found none there and refused every library.
    ASSERT_EQ(disk.Script().messages.size(), 1u);
    EXPECT_TRUE(disk.Script().messages[0].startsWith("Information: ")) << disk.Script().messages[0].toStdString();
    EXPECT_EQ(fileText(staging() / "Good.so"), driverLibrary());
}

TEST_F(UpdateDriverToolTest, APackageWhoseLibraryDoesNotLoadLeavesNothingBehind)
{
    registerApplicationPath();
    std::filesystem::create_directories(m_dir / "disk");
    ASSERT_TRUE(test::MakeCabinet(m_dir / "disk" / "Good.cab", {{"Good.so", driverLibrary()}, {"Good.chm", "help"}}));
    ASSERT_TRUE(test::MakeCabinet(m_dir / "disk" / "Bad.cab",
                                  {{"Bad.chm", "help"}, {"Bad.pdf", "manual"}, {"Bad.so", kNoLibrary}, {"Bad.zip", "demo"}}));
    writeFile(m_dir / "disk" / "list.kdd", "Bad\tb\t1.0.0\tBad.cab\nGood\tg\t1.0.0\tGood.cab\n");
    // The driver installed before.
    std::filesystem::copy_file(TD_OPC_DRIVER_FIXTURES, shared() / "Bad.so");
    startHost();
    UpdateFromDisk disk(m_dir / "disk" / "list.kdd");
    disk.Script().Append({kToolTitle, acceptBox});
    disk.Script().Append({"Information", acceptBox});
    tool()->UpdateDriversFromFile();
    EXPECT_TRUE(disk.Script().Done());

    ASSERT_FALSE(disk.Script().messages.empty());
    EXPECT_EQ(disk.Script().messages[0].toStdString(),
              std::string(kToolTitle) + ": Failed to extract drivers from " + (m_dir / "disk" / "Bad.cab").string() +
                  ": Bad.so was not installed: it is no library this machine can load (invalid ELF header).");
    // Without the mend the text was staged to replace the driver at the next start, and
    // the package's help file, manual and demonstration were installed beside it.
    EXPECT_EQ(namesIn(staging()), (std::vector<std::string>{"Good.chm", "Good.so"}));
    EXPECT_EQ(fileText(staging() / "Good.so"), driverLibrary());
    EXPECT_EQ(namesIn(m_dir / "app" / "manual"), std::vector<std::string>{});
    EXPECT_EQ(namesIn(m_dir / "app" / "demo"), std::vector<std::string>{});
    EXPECT_EQ(fileText(shared() / "Bad.so"), driverLibrary());
}

TEST_F(UpdateDriverToolTest, AFullDiskWhileInstallingIsToldWithTheSystemsTextAndTheFile)
{
    registerApplicationPath();
    std::filesystem::create_directories(m_dir / "disk");
    ASSERT_TRUE(test::MakeCabinet(m_dir / "disk" / "Big.cab", {{"Big.chm", "first"}, {"Big.pdf", std::string(64 * 1024, 'm')}}));
    writeFile(m_dir / "disk" / "list.kdd", "Big\tb\t1.0.0\tBig.cab\n");
    startHost();
    // A file size limit stands in for a full disk: writes past it fail with EFBIG.
    UpdateFromDisk disk(m_dir / "disk" / "list.kdd", [](QWidget* window) {
        const test::FileSizeLimit limit(16 * 1024);
        click(window, "1001");
    });
    disk.Script().Append({kToolTitle, acceptBox});
    tool()->UpdateDriversFromFile();
    EXPECT_TRUE(disk.Script().Done());

    // Without the mend the text named no reason.
    const std::string manual = (m_dir / "app" / "manual" / "Big.pdf").string();
    EXPECT_EQ(disk.Script().messages, (std::vector<QString>{QString::fromStdString(
                                          std::string(kToolTitle) + ": Failed to extract drivers from " +
                                          (m_dir / "disk" / "Big.cab").string() + ": Big.pdf could not be written to " +
                                          manual + ": " + std::strerror(EFBIG) + ".")}));
    EXPECT_EQ(namesIn(staging()), std::vector<std::string>{});
    EXPECT_EQ(namesIn(m_dir / "app" / "manual"), std::vector<std::string>{});
}

TEST_F(UpdateDriverToolTest, AStagedDriverThatMeetsAFullDiskSaysSoAndStaysStaged)
{
    test::SmallDisk disk(shared(), 256);
    if (!disk.Mounted())
        GTEST_SKIP() << "no file system of its own can be mounted here";
    // The staged file takes most of the disk: its copy fills it part-way.
    std::filesystem::create_directories(staging());
    const std::string help(160 * 1024, 'h');
    writeFile(staging() / "Big.chm", help);
    UiScript script({{kToolTitle, acceptBox}});
    startHost();
    EXPECT_TRUE(QTest::qWaitFor([&] { return script.Done(); }, 30000));
    // The standard library's copy told it as "Input/output error".
    EXPECT_EQ(script.messages, (std::vector<QString>{QString::fromStdString(
                                   std::string(kToolTitle) + ": " + (shared() / "Big.chm").string() +
                                   " was not installed: " + std::strerror(ENOSPC))}));
    EXPECT_EQ(fileText(staging() / "Big.chm"), help);
    EXPECT_EQ(namesIn(shared()), std::vector<std::string>{"UpdateDrivers"});
}

TEST_F(UpdateDriverToolTest, AReadOnlyDriversFolderIsToldWithTheSystemsReason)
{
    test::SmallDisk disk(shared(), 256);
    if (!disk.Mounted())
        GTEST_SKIP() << "no file system of its own can be mounted here";
    ASSERT_TRUE(disk.SetReadOnly(true));
    std::filesystem::create_directories(m_dir / "disk");
    ASSERT_TRUE(test::MakeCabinet(m_dir / "disk" / "Good.cab", {{"Good.chm", "help"}}));
    writeFile(m_dir / "disk" / "list.kdd", "Good\tg\t1.0.0\tGood.cab\n");
    startHost();
    UpdateFromDisk fromDisk(m_dir / "disk" / "list.kdd");
    fromDisk.Script().Append({kToolTitle, acceptBox});
    tool()->UpdateDriversFromFile();
    EXPECT_TRUE(fromDisk.Script().Done());
    // It said only that the folder "cannot be made".
    ASSERT_EQ(fromDisk.Script().messages.size(), 1u);
    EXPECT_TRUE(fromDisk.Script().messages[0].contains(QString::fromStdString(staging().string())))
        << fromDisk.Script().messages[0].toStdString();
    EXPECT_TRUE(fromDisk.Script().messages[0].contains(QString::fromLocal8Bit(std::strerror(EROFS))))
        << fromDisk.Script().messages[0].toStdString();
}

TEST_F(UpdateDriverToolTest, ASettingsFileThatDoesNotReadIsToldAndKept)
{
    // What stands where the tool's settings file should be cannot be read.
    std::filesystem::remove(profile());
    std::filesystem::create_directories(profile());
    UiScript script({{kToolTitle, acceptBox}});
    startHost();
    // Without the mend it read as no settings without a word.
    EXPECT_TRUE(QTest::qWaitFor([&] { return script.Done(); }, 30000));
    ASSERT_EQ(script.messages.size(), 1u);
    EXPECT_TRUE(script.messages[0].contains(QString::fromStdString(profile().string()))) << script.messages[0].toStdString();
    EXPECT_TRUE(script.messages[0].contains(QString::fromLocal8Bit(std::strerror(EISDIR))))
        << script.messages[0].toStdString();
    EXPECT_TRUE(std::filesystem::is_directory(profile()));
}

TEST_F(UpdateDriverToolTest, TheBuildsRegistrationGivesTheHostItsApplicationPathForManualsAndDemos)
{
    // The build's registration run on the tool in an installation of its own: the program
    // td_regsvr on the library in its components folder, into a registry of that run.
    const auto installation = m_dir / "installation";
    std::filesystem::create_directories(installation / "components");
    std::filesystem::copy_file(std::string(TD_COMPONENT_DIR) + "/libpkg_download_addin.so",
                               installation / "components" / "libpkg_download_addin.so");
    const auto registry = m_dir / "installation-registry.ini";
    QProcess registration;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(ComponentRegistry::kEnvironmentName, QString::fromStdString(registry.string()));
    registration.setProcessEnvironment(environment);
    registration.start(QString::fromStdString((std::filesystem::path(TD_COMPONENT_DIR).parent_path() / "td_regsvr").string()),
                       {"-s", QString::fromStdString((installation / "components" / "libpkg_download_addin.so").string())});
    ASSERT_TRUE(registration.waitForFinished(60000));
    ASSERT_EQ(registration.exitCode(), 0) << registration.readAllStandardError().toStdString();
    // The host program the build makes beside the components is the one named.
    const std::string host = "td_component_host";
    ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(TD_COMPONENT_DIR).parent_path() / host));
    const std::string appPaths = "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\";
    std::optional<std::string> registered;
    {
        ComponentRegistry::Scope scope(registry);
        registered = ComponentRegistry::GetValue(appPaths + host, "Path");
    }
    // Without the mend no application path was registered: every package with a manual or
    // a demonstration failed.
    ASSERT_TRUE(registered);
    EXPECT_EQ(std::filesystem::path(*registered), installation);

    // This test program stands in for the host: a package with a library, a manual and a
    // demonstration installs under the path registered.
    const std::string program = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
    ComponentRegistry::SetValue(appPaths + program, "Path", *registered);
    std::filesystem::create_directories(m_dir / "disk");
    ASSERT_TRUE(test::MakeCabinet(m_dir / "disk" / "din.cab",
                                  {{"din.so", driverLibrary()}, {"din.pdf", "manual"}, {"din.zip", "demo"}}));
    writeFile(m_dir / "disk" / "list.kdd", "din\td\t1.0.0\tdin.cab\n");
    startHost();
    UpdateFromDisk disk(m_dir / "disk" / "list.kdd");
    disk.Script().Append({"Information", acceptBox});
    tool()->UpdateDriversFromFile();
    EXPECT_TRUE(disk.Script().Done());
    EXPECT_EQ(disk.Script().messages, (std::vector<QString>{"Information: Restart the application to receive the changes.  "}));
    EXPECT_EQ(fileText(staging() / "din.so"), driverLibrary());
    EXPECT_EQ(fileText(installation / "manual" / "din.pdf"), "manual");
    EXPECT_EQ(fileText(installation / "demo" / "din.zip"), "demo");
}
