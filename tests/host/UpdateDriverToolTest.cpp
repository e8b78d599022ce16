// The driver update tool in the real host: its menu and settings, the staged install at
// creation, and its list dialog driven as a user does, against a loopback HTTP server and
// cabinets made with gcab.

#include "HostEnvironment.h"

#include "IJQUpdateDriverTool.h"
#include "support/Cabinet.h"
#include "support/LoopbackHttpServer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <deque>
#include <functional>

using namespace td;
using namespace td::testing;

QT_BEGIN_NAMESPACE
// Message texts in failures.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

constexpr const char* kSharedDriversKey = "HKEY_LOCAL_MACHINE\\Software\\Tolvanes\\Shared Files\\OPC Drivers";

// Runs each step on the first visible top-level window whose title it names, in order,
// as the modal loops of the tool show them. A message box step records its text.
class UiScript : public QObject {
public:
    using Action = std::function<void(QWidget*)>;
    struct Step {
        QString title;
        Action action;
    };

    explicit UiScript(std::deque<Step> steps) : m_steps(std::move(steps))
    {
        connect(&m_timer, &QTimer::timeout, this, &UiScript::poll);
        m_timer.start(20);
        m_clock.start();
    }
    void Append(Step step) { m_steps.push_back(std::move(step)); }
    bool Done() const { return m_steps.empty(); }
    std::vector<QString> messages;

private:
    void poll()
    {
        if (m_steps.empty())
            return;
        // A step that never comes fails the test instead of leaving it in a modal loop.
        if (m_clock.elapsed() > 30000) {
            ADD_FAILURE() << "no window " << m_steps.front().title.toStdString();
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
            return;
        }
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || window->windowTitle() != m_steps.front().title)
                continue;
            if (auto* box = qobject_cast<QMessageBox*>(window))
                messages.push_back(box->windowTitle() + ": " + box->text());
            const Action action = m_steps.front().action;
            m_steps.pop_front();
            action(window);
            return;
        }
    }

    std::deque<Step> m_steps;
    QTimer m_timer;
    QElapsedTimer m_clock;
};

void click(QWidget* window, const char* name)
{
    auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_TRUE(button) << name;
    button->click();
}

void acceptBox(QWidget* window) { static_cast<QMessageBox*>(window)->accept(); }

QTreeWidget* listOf(QWidget* window) { return window->findChild<QTreeWidget*>(QStringLiteral("1000")); }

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
    // A target that cannot be replaced keeps its file staged.
    std::filesystem::create_directories(shared() / "d.chm");
    startHost();

    EXPECT_TRUE(std::filesystem::exists(shared() / "a.so"));
    EXPECT_EQ(fileText(shared() / "b.SO"), "upper");
    EXPECT_EQ(fileText(shared() / "c.chm"), "help");
    EXPECT_FALSE(std::filesystem::exists(staging() / "a.so"));
    EXPECT_FALSE(std::filesystem::exists(staging() / "b.SO"));
    EXPECT_FALSE(std::filesystem::exists(staging() / "c.chm"));
    EXPECT_TRUE(std::filesystem::exists(staging() / "d.chm"));
    EXPECT_TRUE(std::filesystem::exists(staging() / "e.txt"));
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
    serveCabinet("/drivers/DrvA.cab", {{"DrvA.so", "lib"}, {"DrvA.chm", "help"}, {"DrvA.pdf", "manual"},
                                       {"demo.zip", "demo"}});
    startHost();
    std::filesystem::create_directories(staging());
    writeFile(staging() / "DrvB.so", "staged");

    UiScript script({
        {"Connect to Internet",
         [](QWidget* window) {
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
             window->grab().save(QString::fromStdString((m_dir / "list.png").string()));
             download->click();
             EXPECT_EQ(list->topLevelItem(0)->text(3), "Downloaded");
             click(window, "2");
         }},
        {"Information", acceptBox},
    });
    runInternet(script);

    EXPECT_EQ(script.messages, (std::vector<QString>{"Information: Restart the application to receive the changes.  "}));
    EXPECT_EQ(fileText(staging() / "DrvA.so"), "lib");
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

TEST_F(UpdateDriverToolTest, FailedDownloadsAndPackagesTellTheUserAndTheNextRowStillRuns)
{
    // No application path: a package with a manual cannot be unpacked.
    m_server.Set("/drivers/drivers.kdd",
                 {test::LoopbackHttpServer::Kind::Answer, 200,
                  "A\ta\t1.0.0\tmissing.cab\nB\tb\t1.0.0\tcut.cab\nC\tc\t1.0.0\tmanual.cab\n"
                  "D\td\t1.0.0\thttp://example.com/drivers/D.cab\n"});
    m_server.Set("/drivers/cut.cab", {test::LoopbackHttpServer::Kind::Cut, 200, QByteArray(2000, 'x')});
    serveCabinet("/drivers/manual.cab", {{"C.so", "lib"}, {"C.pdf", "manual"}});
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
    // The boxes come while the rows run, in row order.
    for (const char* title : {"pkg_download_addin", "Failed to download driver", "pkg_download_addin",
                              "Failed to download driver", "pkg_download_addin", "pkg_download_addin",
                              "Failed to download driver"})
        script.Append({title, acceptBox});
    runInternet(script);

    ASSERT_EQ(script.messages.size(), 7u);
    EXPECT_EQ(script.messages[0], "pkg_download_addin: InternetOpenUrl, ErrorCode: 404");
    EXPECT_TRUE(script.messages[2].startsWith("pkg_download_addin: InternetReadFileErrorCode: ")) << script.messages[2].toStdString();
    EXPECT_TRUE(script.messages[4].startsWith("pkg_download_addin: Failed to extract drivers.\n"))
        << script.messages[4].toStdString();
    EXPECT_EQ(script.messages[5].left(44), "pkg_download_addin: InternetOpenUrl, ErrorCo");
    EXPECT_FALSE(std::filesystem::exists(staging() / "C.pdf"));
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
