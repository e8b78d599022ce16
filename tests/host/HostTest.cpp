// The component host with the real help tool and the fixture tool: the menu bar the tools
// fill, their sites and services, and the controls with their state.

#include "HostEnvironment.h"
#include "UserAnswers.h"

#include "IJQHelpTool.h"
#include "WindowHandles.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

#include <cerrno>
#include <cstring>

using namespace td;
using namespace td::fixture;
using namespace td::testing;

class HostTest : public HostEnvironment {};

// The Tools setting names the help tool first, yet "&Fixture" stands before "&Help": the order in
// the bar does not follow the order of that setting.
TEST_F(HostTest, ToolsFillTheMenuBarInMenuAndPositionOrderWithTheirPictures)
{
    startHost();
    QStringList titles;
    for (QAction* action : m_window->menuBar()->actions())
        titles << action->text();
    EXPECT_EQ(titles, (QStringList{"&File", "&Fixture", "&Help"}));

    QMenu* help = menu("&Help");
    ASSERT_TRUE(help);
    EXPECT_EQ(texts(help), (QStringList{"&Contents...", "&Search...", "&Index..."}));
    const auto actions = help->actions();
    EXPECT_EQ(picture(actions[0]), QImage(":/docs_viewer_addin/204").convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(picture(actions[1]), QImage(":/docs_viewer_addin/203").convertToFormat(QImage::Format_ARGB32));
    EXPECT_TRUE(actions[2]->icon().isNull());
    // picture() asks for 16 by 16 pixels, so the comparisons above need a resource of that very
    // size; a scaled one would differ.
    EXPECT_EQ(QImage(":/docs_viewer_addin/204").size(), QSize(16, 16));

    QMenu* fixtureMenu = menu("&Fixture");
    ASSERT_TRUE(fixtureMenu);
    EXPECT_EQ(texts(fixtureMenu), (QStringList{"First", "Second", "Pictured", "-", "Sub"}));
    const auto rows = fixtureMenu->actions();
    EXPECT_TRUE(rows[0]->icon().isNull());
    EXPECT_EQ(picture(rows[1]), picture(host::HostMainMenu::Image(5))) << "host image 5 for -5";
    EXPECT_EQ(picture(rows[2]), QImage(":/tool_fixtures/300").convertToFormat(QImage::Format_ARGB32));
    ASSERT_TRUE(rows[4]->menu());
    EXPECT_EQ(texts(rows[4]->menu()), QStringList{"Inner"});
    EXPECT_TRUE(fixtureMenu->menuAction()->icon().isNull()) << "a top-level menu takes no bitmap";
    EXPECT_EQ(texts(menu("&File")), QStringList{"E&xit"});
}

TEST_F(HostTest, TheHostRefusesControllerHelpWhichLeadsToADialogItDoesNotHave)
{
    startHost();
    // The Help menu offered "Controller help", whose box sent the user to the Controller
    // Properties dialog of the designer: the host has none.
    EXPECT_FALSE(texts(menu("&Help")).contains("Controller help"));
    ComPtr<IJQMenuItem> item;
    // A second main menu on the same bar lets the test call AddMenuItem itself and see its result;
    // held takes over the reference and keeps bar valid to the end.
    auto* bar = new host::HostMainMenu(m_window->menuBar(), {});
    const ComPtr<host::HostMainMenu> held = ComPtr<host::HostMainMenu>::Attach(bar);
    EXPECT_EQ(bar->AddMenuItem(kHelpMenu, 14, 0, u"Controller help", 4406, nullptr, item.Put(), nullptr), E_NOTIMPL);
    EXPECT_FALSE(item);
    // The same menu takes 4407, so the refusal above is about that one item and not about the menu
    // or this way of calling.
    EXPECT_EQ(bar->AddMenuItem(kHelpMenu, 15, 0, u"Other", 4406 + 1, nullptr, item.Put(), nullptr), S_OK);
    EXPECT_TRUE(item);
}

TEST_F(HostTest, ChoosingAnItemRunsItsToolsCommand)
{
    startHost();
    auto tool = fixtureTool();
    ASSERT_TRUE(tool);
    // Starting the host already recorded calls such as OnInitTool; without clearing they would
    // stand before the commands.
    tool->Calls().clear();
    QMenu* fixtureMenu = menu("&Fixture");
    fixtureMenu->actions()[0]->trigger();
    fixtureMenu->actions()[1]->trigger();
    fixtureMenu->actions()[4]->menu()->actions()[0]->trigger();
    // The rows titled First and Second both record "Second", and the submenu's row adds "Inner":
    // what is recorded belongs to the command, not to the row's title.
    EXPECT_EQ(tool->Calls(), (std::vector<std::string>{"Second", "Second", "Inner"}));
}

// Goes through three changes of the help tool's site: the same one again, none, and a new one. The
// menus are looked at after each, the fixture's too once the help tool has no site.
TEST_F(HostTest, ASiteChangeMovesExactlyThatToolsRows)
{
    startHost();
    ComPtr<IOleObject> help;
    ASSERT_EQ(helpTool().As(IID_IOleObject, help), S_OK);
    ComPtr<IOleClientSite> site;
    help->GetClientSite(site.Put());
    ASSERT_TRUE(site);

    // The actions are compared as pointers, so rows that were removed and made again would be
    // noticed even under the same titles.
    const auto before = m_window->menuBar()->actions();
    EXPECT_EQ(help->SetClientSite(site.Get()), S_OK);
    EXPECT_EQ(m_window->menuBar()->actions(), before) << "the same site again changes nothing";

    EXPECT_EQ(help->SetClientSite(nullptr), S_OK);
    EXPECT_FALSE(menu("&Help"));
    ASSERT_TRUE(menu("&Fixture"));
    EXPECT_EQ(texts(menu("&Fixture")).size(), 5);
    ComPtr<IJQCommandTarget> commands;
    help.As(IID_IJQCommandTarget, commands);
    // The rows went with the site, so there is nothing left to remove and the answer is S_FALSE,
    // not an error.
    EXPECT_EQ(commands->RemoveMenuItems(), S_FALSE);

    EXPECT_EQ(help->SetClientSite(m_window->Host().NewSite().Get()), S_OK);
    ASSERT_TRUE(menu("&Help"));
    EXPECT_EQ(texts(menu("&Help")).size(), 3);
}

TEST_F(HostTest, ToolsReachTheHostsServicesThroughTheirSite)
{
    startHost();
    auto tool = fixtureTool();
    ASSERT_TRUE(tool);
    // Runs the fixture's ten numbered calls, 0 to 9. Number 4 is asked for the selections
    // interface, the others for the help tool's.
    for (int index = 0; index <= 9; ++index) {
        ComPtr<IUnknown> service;
        const Guid iid = index == 4 ? IID_ISelections : IID_IJQHelpTool;
        EXPECT_EQ(tool->IdeCall(index, iid, service.Put()), S_OK) << index;
        EXPECT_TRUE(service) << index;
    }
    ComPtr<IUnknown> found;
    ASSERT_EQ(tool->IdeCall(6, IID_IJQHelpTool, found.Put()), S_OK);
    // COM promises one fixed pointer per object for IUnknown alone. Both sides are therefore asked
    // for it before comparing; pointers to other interfaces of one object may differ.
    ComPtr<IUnknown> foundIdentity, helpIdentity;
    found.As(IID_IUnknown, foundIdentity);
    helpTool().As(IID_IUnknown, helpIdentity);
    EXPECT_EQ(foundIdentity.Get(), helpIdentity.Get());
    // found still holds the help tool here, so the next check also shows that a failed call leaves
    // no old pointer behind.
    EXPECT_TRUE(FAILED(tool->IdeCall(6, IID_IPersistPropertyBag, found.Put())));
    EXPECT_FALSE(found);

    int32_t window = 0;
    EXPECT_EQ(m_window->Host().GetMainWindow(&window), S_OK);
    // The handle is a 32-bit number and no pointer, so it has to be looked up to get the widget
    // back.
    EXPECT_EQ(WindowHandles::Window(window), m_window.get());

    VARIANT value;
    EXPECT_EQ(m_window->Host().GetSetting(u"HelpDir", &value), S_OK);
    EXPECT_EQ(value.text, Utf8ToWide(helpDir()));
    // SetUp writes no product name, so this is the host's own; asking in lower case works too.
    EXPECT_EQ(m_window->Host().GetSetting(u"productname", &value), S_OK);
    EXPECT_EQ(value.text, u"Component Host");
    EXPECT_EQ(m_window->Host().GetSetting(u"Nothing", &value), E_INVALIDARG);
    // SetUp wrote this path into the settings but made only the help folder.
    EXPECT_TRUE(std::filesystem::is_directory(m_dir / "Libraries")) << "made at start";
}

TEST_F(HostTest, AFirstStartShowsTheHelpToolAndReportsWhatCouldNotBeMade)
{
    // SetUp wrote this value, so it is deleted to leave the file as on a first start. The Help
    // menu then comes from the host's own choice of tools.
    SettingsStore(m_dir / "component_host.ini").DeleteValue(host::HostSettings::kSection, "Tools");
    setHostValue("Controls", "no.such.Control");
    startHost();
    EXPECT_TRUE(menu("&Help"));
    EXPECT_FALSE(menu("&Fixture"));
    const auto labels = m_window->statusBar()->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 1);
    EXPECT_TRUE(labels[0]->text().startsWith("no.such.Control: could not be created")) << labels[0]->text().toStdString();
    EXPECT_EQ(m_window->windowTitle(), "Component Host");
}

TEST_F(HostTest, ControlsSitInTheWindowAndKeepTheirStateInAFileOfTheirOwn)
{
    setHostValue("Tools", "");
    // The fixture runs as a control here, so fixtureTool() finds the control and its recorded
    // calls.
    setHostValue("Controls", "tool_fixtures.FixtureTool");
    startHost();
    ASSERT_EQ(m_window->Controls()->count(), 1);
    EXPECT_EQ(m_window->Controls()->tabText(0), "Fixture Tool");
    auto control = fixtureTool();
    ASSERT_TRUE(control);
    // No state file exists yet, hence InitNew; the second start below finds one and records Load
    // in its place.
    EXPECT_EQ(control->Calls(), (std::vector<std::string>{"OnInitTool", "InitNew"}));
    control->State() = "kept";
    m_window->close();
    EXPECT_EQ(m_window->Controls()->count(), 0);
    // close() took the controls away but left the window object, so its settings can still be
    // asked for the path.
    const auto file = m_window->Settings().StateFile(u"tool_fixtures.FixtureTool");
    EXPECT_EQ(fileText(file), "state:kept");

    startHost();
    control = fixtureTool();
    ASSERT_TRUE(control);
    EXPECT_EQ(control->State(), "kept");
    // control held the first object until it was assigned again. A list without "InitNew" shows
    // that the second start made a new object.
    EXPECT_EQ(control->Calls(), (std::vector<std::string>{"OnInitTool", "Load"}));
    EXPECT_EQ(qobject_cast<QLabel*>(m_window->Controls()->widget(0))->text(), "kept");
}

TEST_F(HostTest, AnUnreadableStateIsKeptAsItIs)
{
    setHostValue("Tools", "");
    setHostValue("Controls", "tool_fixtures.FixtureTool");
    startHost();
    const auto file = m_window->Settings().StateFile(u"tool_fixtures.FixtureTool");
    // The window must be gone before the file is written, or a save on its way out could replace
    // the text.
    m_window.reset();
    writeFile(file, "not a state");
    // The host says so once, naming the file.
    UserAnswers answers;
    // The box comes up during the start itself, so the start has to run inside the helper that
    // answers it.
    answers.run([&] { startHost(); });
    const QStringList& boxes = answers.boxes;
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QString::fromStdString(file.string()))) << boxes[0].toStdString();
    auto control = fixtureTool();
    ASSERT_TRUE(control);
    // Load is tried and fails, then InitNew gives the control a fresh state, so it stays usable.
    EXPECT_EQ(control->Calls(), (std::vector<std::string>{"OnInitTool", "Load", "InitNew"}));
    control->State() = "new";
    // The state is "new" by now; the file must keep its old text all the same, since the host
    // could not read it.
    m_window.reset();
    EXPECT_EQ(fileText(file), "not a state");
}

TEST_F(HostTest, AStateThatTheSystemCannotReadSaysWhy)
{
    setHostValue("Tools", "");
    setHostValue("Controls", "tool_fixtures.FixtureTool");
    startHost();
    const auto file = m_window->Settings().StateFile(u"tool_fixtures.FixtureTool");
    m_window.reset();
    // A folder where the state file should be: it opens, and reading it fails.
    std::filesystem::remove(file);
    std::filesystem::create_directories(file);
    UserAnswers answers;
    answers.run([&] { startHost(); });
    ASSERT_EQ(answers.boxes.size(), 1);
    // The box said only "error 0x80004005".
    EXPECT_TRUE(answers.boxes[0].contains(QString::fromLocal8Bit(std::strerror(EISDIR)))) << answers.boxes[0].toStdString();
    EXPECT_TRUE(answers.boxes[0].contains(QString::fromStdString(file.string())));
    // The code 0x80004005 begins with "0x8", so this fails if the bare number comes back into the
    // text.
    EXPECT_FALSE(answers.boxes[0].contains("0x8")) << answers.boxes[0].toStdString();
    // Taking the window down must not put a state file in the folder's place.
    m_window.reset();
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

TEST_F(HostTest, AStateThatCannotBeSavedIsToldOnceAndTheFileKeepsTheLastOne)
{
    setHostValue("Tools", "");
    setHostValue("Controls", "tool_fixtures.FixtureTool");
    startHost();
    fixtureTool()->State() = "kept";
    // This first close succeeds and leaves "state:kept", the content that the failed save later
    // must not touch.
    m_window->close();
    const auto file = m_window->Settings().StateFile(u"tool_fixtures.FixtureTool");
    startHost();
    m_window->show();
    // File and folder stay as they were; the state's text is what differs from the close that
    // succeeded.
    fixtureTool()->State() = "unsaved";
    UserAnswers answers;
    answers.run([&] { m_window->close(); });
    const QStringList& boxes = answers.boxes;
    // Without the mend the failure went to standard error only.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("The state of tool_fixtures.FixtureTool could not be saved in " +
                                    QString::fromStdString(file.string())))
        << boxes[0].toStdString();
    EXPECT_EQ(fileText(file), "state:kept");
    // Lists the whole state folder, so a partly written file under another name would show.
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{file.filename().string()}) << "no temporary file is left";
}

TEST_F(HostTest, StateFilesAreNamedSafelyAfterTheirProgId)
{
    startHost();
    // The two slashes become underscores and the dots stay, so "../x/y.Control" is one file name
    // and no path out of the folder.
    EXPECT_EQ(m_window->Settings().StateFile(u"../x/y.Control").filename(), ".._x_y.Control.state");
    // The folder is named after the settings file without its extension: component_host.ini gives
    // component_host.
    EXPECT_EQ(m_window->Settings().StateFile(u"../x/y.Control").parent_path(), m_dir / "component_host");
}

// For a person to look at: the host window with the help tool's menu open.
TEST_F(HostTest, PictureOfTheHostWithItsHelpMenuOpen)
{
    startHost();
    m_window->show();
    QMenu* help = menu("&Help");
    ASSERT_TRUE(help);
    const QPoint below = m_window->menuBar()->actionGeometry(help->menuAction()).bottomLeft();
    help->popup(m_window->mapToGlobal(below));
    // Lets the window and the menu be laid out and painted before they are grabbed.
    QApplication::processEvents();
    QImage picture = m_window->grab().toImage();
    QPainter painter(&picture);
    // An open menu is a window of its own and is missing from the grab of the host, so it is
    // painted in at the same corner.
    painter.drawPixmap(below, help->grab());
    painter.end();
    help->hide();
    // The name is fixed, so a later run replaces the picture.
    EXPECT_TRUE(picture.save(QString::fromStdString((std::filesystem::temp_directory_path() / "td-component-host.png").string())));
}
