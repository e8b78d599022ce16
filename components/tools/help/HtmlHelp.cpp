/*
 * Answers a help request by first settling on a file and then on a viewer for it. HtmlHelp logs
 * the request, deals with the close command at once, resolves the name through helpFileFor and
 * sends the result, by its kind, to the shared help window or to the desktop. Only a Qt Help file
 * makes use of the command and its data, in showQtHelp; other files are opened whole. The help
 * window is destroyed by the destructor of a static object.
 */
#include "HtmlHelp.h"

#include "widgets/HelpWindow.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QUrl>

namespace td::help {

namespace {

Q_LOGGING_CATEGORY(helpRequests, "td.help", QtInfoMsg)

// The file that answers for file: itself, else its Qt Help form beside it; empty when
// neither is a regular file.
QString helpFileFor(const char* file)
{
    if (!file || !*file)
        return {};
    const QFileInfo given(QString::fromUtf8(file));
    if (given.isFile())
        return given.filePath();
    // Only the last suffix is exchanged: "tools.v2.chm" leads to "tools.v2.qch" in the same
    // folder.
    const QFileInfo qtHelp(given.dir(), given.completeBaseName() + QStringLiteral(".qch"));
    return qtHelp.isFile() ? qtHelp.filePath() : QString();
}

bool showQtHelp(const QString& file, uint32_t command, uintptr_t data)
{
    HelpWindow& window = HelpWindow::Instance();
    switch (command) {
    case HH_DISPLAY_INDEX: return window.ShowIndex(file);
    case HH_DISPLAY_SEARCH: return window.ShowSearch(file);
    case HH_HELP_CONTEXT: return window.ShowContext(file, uint32_t(data));
    // The keywords are in the local 8-bit encoding, unlike the UTF-8 file name. Without a record
    // or keywords the index opens instead.
    case HH_KEYWORD_LOOKUP: {
        const auto* link = reinterpret_cast<const HH_AKLINK*>(data);
        if (link && link->pszKeywords)
            return window.ShowKeyword(file, QString::fromLocal8Bit(link->pszKeywords));
        return window.ShowIndex(file);
    }
    // Takes in HH_DISPLAY_TOPIC, HH_DISPLAY_TOC and any command not listed above.
    default: return window.ShowContents(file);
    }
}

// Deletes the help window before the library that made it goes.
struct HelpWindowOwner {
    ~HelpWindowOwner() { HelpWindow::Destroy(); }
} g_helpWindowOwner;

} // namespace

int32_t HtmlHelp(int32_t caller, const char* file, uint32_t command, uintptr_t data)
{
    // The data of the commands that take a number, the keywords of a keyword lookup.
    const bool numbered = command == HH_HELP_CONTEXT || command == HH_DISPLAY_TOPIC || command == HH_DISPLAY_TOC ||
                          command == HH_DISPLAY_INDEX;
    // For other commands data may be a plain number, so it is read as a keyword record only here.
    const char* keyword = command == HH_KEYWORD_LOOKUP && data ? reinterpret_cast<const HH_AKLINK*>(data)->pszKeywords
                                                               : nullptr;
    qCDebug(helpRequests).noquote().nospace()
        << "HtmlHelp command=" << command << " file=" << (file ? file : "") << " data=" << (numbered ? data : 0)
        << " keyword=" << (keyword ? keyword : "") << " caller=" << caller;
    if (command == HH_CLOSE_ALL) {
        // Existing is asked rather than Instance, so that closing does not bring a window into
        // being.
        if (HelpWindow* window = HelpWindow::Existing())
            window->CloseAll();
        return kHelpShown;
    }
    const QString help = helpFileFor(file);
    // Windows and desktop services need a GUI application; under a bare QCoreApplication, or none,
    // the answer is 0.
    if (help.isEmpty() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 0;
    switch (HelpWindow::KindOf(help)) {
    case HelpWindow::FileKind::QtHelp: return showQtHelp(help, command, data) ? kHelpShown : 0;
    case HelpWindow::FileKind::Html: return HelpWindow::Instance().ShowPage(help) ? kHelpShown : 0;
    case HelpWindow::FileKind::Other: break;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(help)) ? kHelpShown : 0;
}

} // namespace td::help
