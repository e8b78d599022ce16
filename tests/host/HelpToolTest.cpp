// The help tool in the real host: its help-file search, what each request falls back to,
// its settings, and its commands.

#include "HostEnvironment.h"

#include "ConnectionPoints.h"
#include "IJQHelpTool.h"
#include "ISupportErrorInfo.h"
#include "WindowHandles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace td;
using namespace td::fixture;
using namespace td::testing;

namespace {

// Command numbers expected in the first field of a HelpRequest. CONTEXT travels with a context
// number in the third field and KEYWORD with its text in the last one; the other requests expected
// here leave the text empty.
constexpr int TOPIC = 0, TOC = 1, INDEX = 2, SEARCH = 3, KEYWORD = 13, CONTEXT = 15;

} // namespace

// Runs the help tool inside a started host and checks it by the requests it makes. A test calls
// the tool, then compares takeRequests() with a list built by searchOf(), joined() and contents().
// Taking the requests also empties the record, so each comparison covers only the calls since the
// last one. m_opened.files is separate: it names the files that were really opened on the desktop,
// and stays empty when every attempt fails.
class HelpToolTest : public HostEnvironment {
protected:
    void SetUp() override
    {
        HostEnvironment::SetUp();
        startHost();
        helpTool().As(IID_IJQHelpTool, m_help);
        // Both pointers lead to the same tool object, so a setting changed through m_settings
        // takes effect in the next call through m_help.
        m_help.As(IID_IJQHelpToolSettings, m_settings);
        ASSERT_TRUE(m_help && m_settings);
        // Only the path is handed over; the folder itself is not made here. A test that wants a
        // file in it has to create the folder first.
        const std::u16string drivers = Utf8ToWide((m_dir / "drivers/").string());
        m_settings->put_CommonFilePath(drivers.c_str());
        // Drops whatever was recorded while the host started, so that every test begins with an
        // empty list.
        takeRequests();
    }

    // The name is appended directly, so helpDir() has to end with a separator.
    std::string help(const std::string& name) const { return helpDir() + name; }
    // The doubled slash is intended: the folder set in SetUp already ends with one and the tool
    // puts another before the name. The paths are compared as text, so "drivers//abc.chm" has to
    // be spelled the same way here.
    std::string drivers(const std::string& name) const { return (m_dir / "drivers/").string() + "/" + name; }
    // The five attempts of the search for name (given as file) with command and context.
    std::vector<HelpRequest> searchOf(const std::string& file, const std::string& name, int command, long context)
    {
        // The fourth and fifth attempts keep the extension but replace the name with "help":
        // "abc.chm" gives "help.chm" in the help folder. When name is already "help.chm", the
        // second and fourth attempts are the same request, and both are still expected.
        const std::string inFolder = help("help" + std::filesystem::path(name).extension().string());
        return {{command, file, context, ""},
                {command, help(name), context, ""},
                {command, drivers(name), context, ""},
                {command, inFolder, context, ""},
                {TOPIC, inFolder, 0, ""}};
    }
    // The first list is taken by value and extended, so the caller's own list is unchanged and
    // calls can be nested.
    static std::vector<HelpRequest> joined(std::vector<HelpRequest> a, const std::vector<HelpRequest>& b)
    {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    // The search for "help.chm"'s contents that ends every failed request.
    std::vector<HelpRequest> contents() { return searchOf("help.chm", "help.chm", TOC, 0); }
    // Gives the fixture tool with its class information switched on or off, which decides whether
    // the help tool can find a help file and topics for it.
    ComPtr<IFixtureTool> described(bool describedSelf)
    {
        auto tool = fixtureTool();
        tool->SetDescribed(describedSelf);
        return tool;
    }

    ComPtr<IJQHelpTool> m_help;
    ComPtr<IJQHelpToolSettings> m_settings;
};

TEST_F(HelpToolTest, AMissingFileIsSearchedInItsFiveAttemptsThenTheContentsAreShown)
{
    const std::string missing = (m_dir / "elsewhere" / "abc.chm").string();
    EXPECT_EQ(m_help->ShowHelpFile(Utf8ToWide(missing).c_str(), 77), S_OK);
    // Ten requests in all: five for abc.chm, the first four with context 77, then five for the
    // contents of help.chm with context 0.
    EXPECT_EQ(takeRequests(), joined(searchOf(missing, "abc.chm", CONTEXT, 77), contents()));
    EXPECT_TRUE(m_opened.files.empty());
}

TEST_F(HelpToolTest, TheSearchStopsAtTheFirstFileThatExists)
{
    const std::string missing = (m_dir / "elsewhere" / "abc.chm").string();
    // One round: the only file that exists, and how many requests are made up to and including the
    // one that finds it.
    struct Case {
        std::string existing;
        size_t attempts;
    };
    std::filesystem::create_directories(m_dir / "drivers");
    // There is no round for the fifth attempt, because it names the same file as the fourth and is
    // reached only when that one is missing.
    const Case cases[] = {{help("abc.chm"), 2}, {drivers("abc.chm"), 3}, {help("help.chm"), 4}};
    for (const Case& c : cases) {
        writeFile(c.existing, "help");
        // Opened files pile up over the rounds, unlike the requests, so the list is emptied by
        // hand.
        m_opened.files.clear();
        m_help->ShowHelpFile(Utf8ToWide(missing).c_str(), 77);
        const auto expected = searchOf(missing, "abc.chm", CONTEXT, 77);
        EXPECT_EQ(takeRequests(), std::vector<HelpRequest>(expected.begin(), expected.begin() + c.attempts));
        EXPECT_EQ(m_opened.files, std::vector<std::string>{c.existing});
        // A file left behind would end the next round too early: with abc.chm still in the help
        // folder, the second round would stop after two requests instead of three.
        std::filesystem::remove(c.existing);
    }
}

TEST_F(HelpToolTest, TheDefaultFileStandsInForANullNameAndAnEmptyNameTriesNothing)
{
    m_help->ShowHelpFile(nullptr, 5);
    // Null becomes "help.chm" and keeps the context 5, so its five attempts come before the five
    // for the contents.
    EXPECT_EQ(takeRequests(), joined(searchOf("help.chm", "help.chm", CONTEXT, 5), contents()));
    m_help->ShowHelpFile(u"", 5);
    // An empty name is not replaced by the default. It yields no attempts of its own, and only the
    // closing search for the contents remains.
    EXPECT_EQ(takeRequests(), contents());
}

TEST_F(HelpToolTest, WithoutAHelpFolderTheCandidatesUnderItAreSkipped)
{
    m_settings->put_HelpDirectory(nullptr);
    m_help->ShowHelp();
    // The second, fourth and fifth attempts need the help folder, which leaves the bare name and
    // the drivers folder. A failed search for the contents is not followed by another one.
    EXPECT_EQ(takeRequests(), (std::vector<HelpRequest>{{TOC, "help.chm", 0, ""}, {TOC, drivers("help.chm"), 0, ""}}));
}

TEST_F(HelpToolTest, AnObjectWithoutClassInformationOpensTheDefaultFileAtItsContext)
{
    writeFile(help("help.chm"), "help");
    auto plain = described(false);
    m_help->ShowHelpForObject(plain.Get());
    const auto forObject = takeRequests();
    const auto expected = searchOf("help.chm", "help.chm", CONTEXT, 500000);
    // help.chm exists in the help folder, so the search ends with its second attempt.
    EXPECT_EQ(forObject, std::vector<HelpRequest>(expected.begin(), expected.begin() + 2));
    EXPECT_EQ(m_opened.files, std::vector<std::string>{help("help.chm")});

    m_help->ShowHelpForProperty(plain.Get(), -1);
    // Without class information the property number plays no part: the requests are the same as
    // for the object itself.
    EXPECT_EQ(takeRequests(), forObject);
    // A null object ends the call before any search, so not even the contents are asked for.
    m_help->ShowHelpForObject(nullptr);
    m_help->ShowHelpForProperty(nullptr, 3);
    EXPECT_TRUE(takeRequests().empty());
}

TEST_F(HelpToolTest, DescribedObjectsShowTheTopicsOfTheirClassMembersAndEvents)
{
    writeFile(help("fixture.chm"), "help");
    auto tool = described(true);
    // The file name comes from the object's class information. It is tried as it stands and then
    // found in the help folder, hence two requests for each topic.
    const auto topic = [&](long context) {
        return std::vector<HelpRequest>{{CONTEXT, "fixture.chm", context, ""}, {CONTEXT, help("fixture.chm"), context, ""}};
    };
    m_help->ShowHelpForObject(tool.Get());
    EXPECT_EQ(takeRequests(), topic(42));
    m_help->ShowHelpForProperty(tool.Get(), 3);
    EXPECT_EQ(takeRequests(), topic(3));
    // The event's number and its topic differ: event 11 has the help context 4.
    m_help->ShowHelpForEvent(tool.Get(), 11);
    EXPECT_EQ(takeRequests(), topic(4));
    m_help->ShowHelpForEvent(tool.Get(), 99);
    EXPECT_TRUE(takeRequests().empty()) << "an unknown event shows nothing";
    m_help->ShowHelpForProperty(tool.Get(), 99);
    // The contents belong to help.chm, not to fixture.chm. No help.chm was written, so all five
    // attempts appear.
    EXPECT_EQ(takeRequests(), contents()) << "an unknown property shows the contents";
}

TEST_F(HelpToolTest, ANameIsLookedUpAmongPropertiesThenEventsThenTheClass)
{
    writeFile(help("fixture.chm"), "help");
    auto tool = described(true);
    const auto topic = [&](long context) {
        return std::vector<HelpRequest>{{CONTEXT, "fixture.chm", context, ""}, {CONTEXT, help("fixture.chm"), context, ""}};
    };
    m_help->ShowHelpForNameInObject(tool.Get(), u"Colour");
    // A match does not end the lookup among the properties: Colour is both a variable with context
    // 1 and a property function with context 2, and both topics are shown in turn.
    EXPECT_EQ(takeRequests(), joined(topic(1), topic(2))) << "the variable, then the property function";
    EXPECT_EQ(m_opened.files.size(), 2u);
    m_help->ShowHelpForNameInObject(tool.Get(), u"Paint");
    // With no property or event of that name, the class's own topic 42 is the last resort. The
    // wrong case and the null name below end there too.
    EXPECT_EQ(takeRequests(), topic(42)) << "plain methods do not count";
    m_help->ShowHelpForNameInObject(tool.Get(), u"Clicked");
    EXPECT_EQ(takeRequests(), joined(topic(4), topic(5))) << "every event function counts";
    m_help->ShowHelpForNameInObject(tool.Get(), u"colour");
    EXPECT_EQ(takeRequests(), topic(42)) << "names compare with case";
    m_help->ShowHelpForNameInObject(tool.Get(), nullptr);
    EXPECT_EQ(takeRequests(), topic(42));
}

TEST_F(HelpToolTest, AScriptKeywordIsLookedUpOnlyInAFileThatOpened)
{
    m_help->ShowHelpForScript(u"script.chm", u"Loop");
    const auto requests = takeRequests();
    // The file is first opened at its index. As that fails, no KEYWORD request follows and only
    // the contents are tried.
    EXPECT_EQ(requests, joined(searchOf("script.chm", "script.chm", INDEX, 0), contents()));

    writeFile(help("script.chm"), "help");
    m_help->ShowHelpForScript(u"script.chm", u"Loop");
    // Once the index has opened, the keyword goes through the same search again, so the bare name
    // is tried once more before the file in the help folder.
    EXPECT_EQ(takeRequests(), (std::vector<HelpRequest>{{INDEX, "script.chm", 0, ""},
                                                        {INDEX, help("script.chm"), 0, ""},
                                                        {KEYWORD, "script.chm", 0, "Loop"},
                                                        {KEYWORD, help("script.chm"), 0, "Loop"}}));
}

TEST_F(HelpToolTest, PropertyPagesFallBackThroughTheirFileTheDefaultAndTheDriversFolder)
{
    // A minimal property page that reports a help file in a folder that does not exist, which
    // forces every fallback. The name is a literal, so the pointer stays valid after the call
    // returns.
    struct Page final : com::SingleInterfaceObject<IPropertyPage, IID_IPropertyPage> {
        HRESULT GetPageInfo(PROPPAGEINFO* info) override
        {
            info->helpFile = u"/nowhere/page.chm";
            info->helpContext = 9;
            return S_OK;
        }
    };
    auto page = ComPtr<IPropertyPage>::Attach(new Page());
    m_help->ShowHelpForPropertyPage(page.Get());
    // Here the folder and name are joined with a single slash, as this path is the file given to a
    // new search. The third attempt of that search still has the doubled slash from drivers().
    const std::string inDrivers = (m_dir / "drivers/").string() + "page.chm";
    auto expected = joined(searchOf("/nowhere/page.chm", "page.chm", CONTEXT, 9), searchOf("help.chm", "help.chm", CONTEXT, 9));
    // Four searches of five attempts make twenty requests. The page's context 9 is kept through
    // the first three searches and dropped for the contents.
    expected = joined(joined(expected, searchOf(inDrivers, "page.chm", CONTEXT, 9)), contents());
    EXPECT_EQ(takeRequests(), expected) << "the page's file, help.chm, the page's file in the drivers folder, the contents";
}

TEST_F(HelpToolTest, InitialisationTakesTheHelpFolderAndTheMainWindowFromTheHost)
{
    const char16_t* text = nullptr;
    m_settings->get_HelpDirectory(&text);
    ASSERT_TRUE(text);
    EXPECT_EQ(std::u16string(text), Utf8ToWide(helpDir()));
    int32_t window = 0;
    m_settings->get_hWnd(&window);
    // The setting holds the window as a 32-bit number, which WindowHandles turns back into the
    // widget for the comparison.
    EXPECT_EQ(WindowHandles::Window(window), m_window.get());
    m_settings->get_HelpFileName(&text);
    EXPECT_EQ(std::u16string(text), u"help.chm");

    // Made without a host, it keeps none of them.
    ComPtr<IJQHelpToolSettings> alone = create<IJQHelpToolSettings>(CLSID_JQHelpTool, IID_IJQHelpToolSettings);
    ComPtr<IJQTool> tool;
    alone.As(IID_IJQTool, tool);
    // Initialising succeeds without a host; the folder then stays null and the window 0.
    EXPECT_EQ(tool->InitTool(), S_OK);
    alone->get_HelpDirectory(&text);
    EXPECT_EQ(text, nullptr);
    alone->get_hWnd(&window);
    EXPECT_EQ(window, 0);
}

TEST_F(HelpToolTest, TheSharedDriversFolderComesFromTheRegistryWithASlashAdded)
{
    const std::string key = "HKEY_LOCAL_MACHINE\\Software\\Tolvanes\\Shared Files\\OPC Drivers";
    // Sets a known path before each reading, so that a reading that fails shows as "kept/" and one
    // that succeeds as the registry's value.
    const auto read = [&] {
        m_settings->put_CommonFilePath(u"kept/");
        m_settings->ReadTolvaneCommonFilePathFromRegistry();
        const char16_t* path = nullptr;
        m_settings->get_CommonFilePath(&path);
        return path ? std::u16string(path) : std::u16string(u"(null)");
    };
    // Registering the driver update tool wrote the key: without it first.
    ComponentRegistry::DeleteKey(key);
    EXPECT_EQ(read(), u"kept/") << "no key";
    ComponentRegistry::SetDefault(key, "/opt/drivers");
    EXPECT_EQ(read(), u"/opt/drivers/");
    ComponentRegistry::SetDefault(key, std::string(260, 'x'));
    EXPECT_EQ(read(), u"kept/") << "too long for the folder names of the drivers";

    ComponentRegistry::SetDefault(key, "/opt/drivers");
    // No explicit reading follows here: the getter itself goes to the registry when it finds the
    // path empty.
    m_settings->put_CommonFilePath(u"");
    const char16_t* path = nullptr;
    m_settings->get_CommonFilePath(&path);
    EXPECT_EQ(std::u16string(path), u"/opt/drivers/") << "an empty path is read again";
}

TEST_F(HelpToolTest, ControllerHelpShowsItsInfoOwnedByTheHostWindow)
{
    ComPtr<IJQCommandTarget> commands;
    m_help.As(IID_IJQCommandTarget, commands);
    bool seen = false;
    // The message box is modal, so DoCommand does not return until it is closed. The timer is
    // therefore set beforehand and fires inside the box's own event loop.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failed ASSERT leaves only this lambda, not the test. The flag checked after the
        // command shows whether the box was really found.
        ASSERT_TRUE(box);
        seen = true;
        EXPECT_EQ(box->windowTitle(), "Info");
        EXPECT_EQ(box->text(), "For Controller help, go to the Controller Properties dialog,\n"
                               "select Controller system and click Settings.\n"
                               "In the Properties dialog for the Controller system, click Help.");
        EXPECT_EQ(box->buttons().size(), 1);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        EXPECT_EQ(box->parentWidget(), m_window.get());
        // Closing the box is what lets DoCommand return.
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    EXPECT_EQ(commands->DoCommand(4406), S_OK);
    EXPECT_TRUE(seen);
}

TEST_F(HelpToolTest, MenuCommandsAskForTheirPagesOfTheDefaultFile)
{
    ComPtr<IJQCommandTarget> commands;
    m_help.As(IID_IJQCommandTarget, commands);
    writeFile(help("help.chm"), "help");
    // The command 0 is only a placeholder that each round overwrites with the kind it expects.
    const std::vector<HelpRequest> firstTwo = {{0, "help.chm", 0, ""}, {0, help("help.chm"), 0, ""}};
    for (const auto& [command, kind] : {std::pair(4401, TOC), std::pair(4402, SEARCH), std::pair(4403, INDEX)}) {
        EXPECT_EQ(commands->DoCommand(command), S_OK);
        auto expected = firstTwo;
        for (auto& request : expected)
            request.command = kind;
        EXPECT_EQ(takeRequests(), expected) << command;
    }
    EXPECT_EQ(commands->DoCommand(0), E_NOTIMPL) << "the Help row's default command";
}

TEST_F(HelpToolTest, EveryMethodAnswersSuccessWhateverHappens)
{
    // No help file is written in this test, so every search fails, and the calls must still answer
    // S_OK, with null arguments as well.
    auto plain = described(false);
    EXPECT_EQ(m_help->ShowHelp(), S_OK);
    EXPECT_EQ(m_help->ShowHelpForObject(plain.Get()), S_OK);
    EXPECT_EQ(m_help->ShowHelpForProperty(plain.Get(), 5), S_OK);
    EXPECT_EQ(m_help->ShowHelpForEvent(plain.Get(), 5), S_OK);
    EXPECT_EQ(m_help->ShowHelpForNameInObject(plain.Get(), u"x"), S_OK);
    EXPECT_EQ(m_help->CloseHelp(), S_OK);
    EXPECT_EQ(m_help->ShowHelpFile(u"/none.chm", 1), S_OK);
    EXPECT_EQ(m_help->ShowHelpForPropertyPage(nullptr), S_OK);
    EXPECT_EQ(m_help->ShowHelpForScript(nullptr, nullptr), S_OK);
    EXPECT_TRUE(m_opened.files.empty());
}

// The tool answered neither whether its interface reports errors through error information
// nor as a connection point container; it has no point to offer.
TEST_F(HelpToolTest, ItTellsWhichInterfaceReportsErrorsAndHasNoConnectionPoints)
{
    ComPtr<ISupportErrorInfo> errors;
    ASSERT_EQ(m_help.As(IID_ISupportErrorInfo, errors), S_OK);
    EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IID_IJQHelpTool), S_OK);
    // Only the tool's main interface reports errors this way; the answer is S_FALSE even for other
    // interfaces that the object does offer.
    for (const IID& other : {IID_IDispatch, IID_IJQHelpToolSettings, IID_IJQCommandTarget, IID_IUnknown})
        EXPECT_EQ(errors->InterfaceSupportsErrorInfo(other), S_FALSE);
    ComPtr<IConnectionPointContainer> points;
    ASSERT_EQ(m_help.As(IID_IConnectionPointContainer, points), S_OK);
    IConnectionPoint* point = nullptr;
    for (const IID& outgoing : {IID_IPropertyNotifySink, DIID__IJQHelpToolEvents}) {
        // Starts from a non-null value, so that the null afterwards proves the failing call
        // cleared it.
        point = reinterpret_cast<IConnectionPoint*>(&point);
        EXPECT_EQ(points->FindConnectionPoint(outgoing, &point), CONNECT_E_NOCONNECTION);
        EXPECT_EQ(point, nullptr);
    }
    EXPECT_EQ(points->FindConnectionPoint(IID_IPropertyNotifySink, nullptr), E_POINTER);
    // Both answer for the one object.
    ComPtr<IUnknown> fromErrors, fromPoints, identity;
    // COM requires every interface of an object to give the same IUnknown pointer, so equal
    // pointers mean one object.
    errors.As(IID_IUnknown, fromErrors);
    points.As(IID_IUnknown, fromPoints);
    m_help.As(IID_IUnknown, identity);
    EXPECT_EQ(fromErrors.Get(), identity.Get());
    EXPECT_EQ(fromPoints.Get(), identity.Get());
}

// The help window the tool shows its Qt Help files in; the tool library has its own copy of
// the window's class, so the window is read through its properties.
class HelpWindowTest : public HelpToolTest {
protected:
    void SetUp() override
    {
        HelpToolTest::SetUp();
        // No help.chm is written for these tests. Requests for it are answered from this help.qch,
        // which is how the window comes to show its topics.
        std::filesystem::copy_file(TD_HELP_FILE, help("help.qch"));
        m_help.As(IID_IJQCommandTarget, m_commands);
    }
    // The window outlives the test: it is closed, as the tests after it expect no other
    // window on the screen.
    void TearDown() override
    {
        m_help->CloseHelp();
        HelpToolTest::TearDown();
    }
    // Looks the window up by its object name on every call and gives null when there is none, so
    // no pointer to a closed window is kept.
    static QWidget* window()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == "td-help-window")
                return widget;
        return nullptr;
    }
    static QString page() { return window() ? window()->property("page").toUrl().fileName() : QString(); }
    // Without a window the answer is -1, which cannot be mistaken for the contents tab 0.
    static int tab() { return window() ? window()->property("tab").toInt() : -1; }
    static QString status() { return window() ? window()->property("status").toString() : QString(); }
    static bool shown() { return window() && window()->isVisible(); }
    // The window reads the contents of a help file on a thread: the contents page follows.
    static ::testing::AssertionResult pageBecomes(const QString& expected)
    {
        // qWaitFor keeps the event loop running while it waits, at most five seconds, so the
        // result of the reading thread can arrive.
        if (QTest::qWaitFor([&] { return page() == expected; }, 5000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the page is " << page().toStdString();
    }

    ComPtr<IJQCommandTarget> m_commands;
};

TEST_F(HelpWindowTest, TheMenuCommandsOpenTheWindowAtTheContentsTheSearchAndTheIndex)
{
    EXPECT_EQ(m_commands->DoCommand(4401), S_OK);
    // Has to be an ASSERT, as window() is dereferenced further down.
    ASSERT_TRUE(shown());
    EXPECT_TRUE(pageBecomes("index.html"));
    EXPECT_EQ(tab(), 0);
    EXPECT_TRUE(status().isEmpty());
    m_commands->DoCommand(4402);
    // The tabs are numbered differently from the commands: contents 0, index 1, search 2.
    EXPECT_EQ(tab(), 2);
    m_commands->DoCommand(4403);
    EXPECT_EQ(tab(), 1);
    EXPECT_TRUE(m_opened.files.empty()) << "nothing went to the desktop";
    const QSize size = window()->size();
    EXPECT_GE(size.width(), 600);
    EXPECT_GE(size.height(), 400);
}

TEST_F(HelpWindowTest, ContextNumbersAndKeywordsAreFollowedAndCloseAllClosesTheWindow)
{
    m_help->ShowHelpFile(u"help.chm", 410000);
    EXPECT_TRUE(pageBecomes("catalogue.html"));
    EXPECT_TRUE(status().isEmpty());
    m_help->ShowHelpFile(nullptr, 413001);
    // Read without waiting: the file has been loaded by the first call, and a known context number
    // is followed before the call returns.
    EXPECT_EQ(page(), "update-drivers.html");

    m_help->ShowHelpFile(u"help.chm", 123456);
    EXPECT_TRUE(pageBecomes("index.html"));
    EXPECT_EQ(tab(), 0);
    // An unknown number still opens the window, but at the contents and with an explanation in the
    // status. An unknown keyword does the same with the index.
    EXPECT_EQ(status(), "The help has no topic for the context number 123456: its contents are shown.");

    m_help->ShowHelpForScript(u"help.chm", u"Catalogue");
    EXPECT_EQ(page(), "catalogue.html");
    EXPECT_EQ(tab(), 1);
    m_help->ShowHelpForScript(u"help.chm", u"Nothing of that name");
    EXPECT_EQ(tab(), 1);
    EXPECT_EQ(status(), "The help has no topic for the keyword \"Nothing of that name\": its index is shown.");

    // An object without class information has a page of its own.
    m_help->ShowHelpForObject(described(false).Get());
    EXPECT_EQ(page(), "component-host.html");

    EXPECT_EQ(m_help->CloseHelp(), S_OK);
    // Holds whether the window has been destroyed or only hidden, as shown() covers both.
    EXPECT_FALSE(shown());
    EXPECT_TRUE(m_opened.files.empty());
}

TEST_F(HelpWindowTest, AnHtmlHelpFileOpensInTheWindowAndOtherFilesOnTheDesktop)
{
    // The content decides, not the extension: both files here end in .chm, but only the one that
    // contains HTML is shown in the window.
    writeFile(help("driver.chm"), "<!DOCTYPE html>\n<html><body><p>Driver help</p></body></html>\n");
    m_help->ShowHelpFile(u"driver.chm", 7);
    ASSERT_TRUE(shown());
    // Compares the whole address, since page() gives only the file name and would not tell which
    // folder the file came from.
    EXPECT_EQ(window()->property("page").toUrl(), QUrl::fromLocalFile(QString::fromStdString(help("driver.chm"))));
    EXPECT_TRUE(m_opened.files.empty());

    writeFile(help("other.chm"), "ITSF");
    m_help->ShowHelpFile(u"other.chm", 7);
    EXPECT_EQ(m_opened.files, std::vector<std::string>{help("other.chm")});
}
