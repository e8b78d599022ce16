/*
 * Prepares a settings file and registry for one test, then builds the host window from them on
 * request. Settings go in before startHost, because the window is made from the file they are
 * written to. Help requests arrive as log messages: a Qt message handler parses them into a list
 * shared by the process, which takeRequests hands over and empties. Files to open take another
 * way, through a URL handler into m_opened. TearDown takes both handlers out again, so SetUp and
 * TearDown must come in pairs.
 */
#include "HostEnvironment.h"

#include "IJQHelpTool.h"

#include <QAction>
#include <QPixmap>
#include <QRegularExpression>

namespace td::testing {

namespace {

std::vector<HelpRequest> logged;
QtMessageHandler previousHandler = nullptr;

// A td.help message stops here even when it does not fit the pattern; other categories go on to
// the handler that was there before.
void recordHelp(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // For example "HtmlHelp command=15 file=help.chm data=413001 keyword= caller=-1" becomes {15,
    // "help.chm", 413001, ""}. The caller must be there to match but is not kept.
    static const QRegularExpression pattern(
        QStringLiteral("^HtmlHelp command=(\\d+) file=(.*) data=(\\d+) keyword=(.*) caller=(-?\\d+)$"));
    if (context.category && std::string(context.category) == "td.help") {
        if (const auto match = pattern.match(message); match.hasMatch())
            logged.push_back({match.captured(1).toInt(), match.captured(2).toStdString(), match.captured(3).toLong(),
                              match.captured(4).toStdString()});
        return;
    }
    previousHandler(type, context, message);
}

} // namespace

std::ostream& operator<<(std::ostream& out, const HelpRequest& request)
{
    return out << "{" << request.command << ", " << request.file << ", " << request.context << ", " << request.keyword
               << "}";
}

void HostEnvironment::SetUp()
{
    SatchelEnvironment::SetUp();
    std::filesystem::create_directories(m_dir / "help");
    setHostValue("Tools", "docs_viewer_addin.JQHelpTool, tool_fixtures.FixtureTool");
    // The tests of the host's own behaviour start without its default controls.
    setHostValue("Controls", "");
    setHostValue("HelpDir", helpDir());
    setHostValue("LibrariesDir", (m_dir / "Libraries/").string());
    // Registering the driver update tool named the build's driver folder as the shared
    // drivers folder: the tool stages into a folder of the test's own instead.
    ComponentRegistry::SetDefault("HKEY_LOCAL_MACHINE\\Software\\Tolvanes\\Shared Files\\OPC Drivers",
                                  (m_dir / "shared").string());
    // The list outlives a test, so requests left by the last one would be counted in this one.
    logged.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("td.help.debug=true"));
    previousHandler = qInstallMessageHandler(recordHelp);
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_opened, "open");
}

void HostEnvironment::TearDown()
{
    // The window goes while both handlers still stand, so what it logs or opens on its way out is
    // still caught.
    m_window.reset();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    qInstallMessageHandler(previousHandler);
    QLoggingCategory::setFilterRules(QString());
    SatchelEnvironment::TearDown();
}

void HostEnvironment::setHostValue(const std::string& name, const std::string& value)
{
    SettingsStore(m_dir / "component_host.ini").WriteProfileString(host::HostSettings::kSection, name, value);
}

void HostEnvironment::startHost()
{
    // On a second call the new window is built before the assignment destroys the old one; Start
    // runs when the old one is gone.
    m_window = std::make_unique<host::HostWindow>(m_dir / "component_host.ini");
    m_window->Start();
}

ComPtr<fixture::IFixtureTool> HostEnvironment::fixtureTool()
{
    return hostedObject<fixture::IFixtureTool>(fixture::IID_IFixtureTool);
}

ComPtr<IUnknown> HostEnvironment::helpTool() { return hostedObject<IUnknown>(IID_IJQHelpTool); }

QMenu* HostEnvironment::menu(const QString& title) const
{
    // Titles are compared with their ampersand: "&Help" is found, "Help" is not.
    for (QAction* action : m_window->menuBar()->actions())
        if (action->menu() && action->text() == title)
            return action->menu();
    return nullptr;
}

QStringList HostEnvironment::texts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

QImage HostEnvironment::picture(const QAction* action) { return picture(action->icon()); }

QImage HostEnvironment::picture(const QIcon& icon)
{
    // The fixed format lets tests compare the result with a resource image converted the same way.
    return icon.isNull() ? QImage() : icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

std::vector<HelpRequest> HostEnvironment::takeRequests() { return std::exchange(logged, {}); }

} // namespace td::testing
