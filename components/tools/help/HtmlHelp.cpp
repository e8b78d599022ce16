#include "HtmlHelp.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QUrl>

#include <filesystem>

namespace td::help {

namespace {

Q_LOGGING_CATEGORY(helpRequests, "td.help", QtInfoMsg)

} // namespace

int32_t HtmlHelp(int32_t caller, const char* file, uint32_t command, uintptr_t data)
{
    // The data of the commands that take a number, the keywords of a keyword lookup.
    const bool numbered = command == HH_HELP_CONTEXT || command == HH_DISPLAY_TOPIC || command == HH_DISPLAY_TOC ||
                          command == HH_DISPLAY_INDEX;
    const char* keyword = command == HH_KEYWORD_LOOKUP && data ? reinterpret_cast<const HH_AKLINK*>(data)->pszKeywords
                                                               : nullptr;
    qCDebug(helpRequests).noquote().nospace()
        << "HtmlHelp command=" << command << " file=" << (file ? file : "") << " data=" << (numbered ? data : 0)
        << " keyword=" << (keyword ? keyword : "") << " caller=" << caller;
    if (command == HH_CLOSE_ALL)
        return kDesktopViewer;
    std::error_code error;
    if (!file || !*file || !std::filesystem::is_regular_file(file, error))
        return 0;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 0;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromUtf8(file))) ? kDesktopViewer : 0;
}

} // namespace td::help
