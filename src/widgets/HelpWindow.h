#pragma once
// The program's help window: a Qt Help file (.qch) shown page by page beside its contents,
// its index and a full-text search, or a plain HTML page. The designer and the component
// host's help tool share it, and a process has one: every request shows the same window.
//
// Context numbers and names reach a page through the keywords of the help file: a keyword
// whose identifier is "context-<number>" (decimal) answers that context number, and one
// whose identifier is "class-<name>" the window or dialog class of that name. A request a
// file cannot answer shows its contents (or, for a keyword, its index at that keyword)
// and says so in the window's status bar.

#include <QMainWindow>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdint>
#include <optional>

class QHelpEngine;
class QLineEdit;
class QTabWidget;

namespace td {

class HelpBrowser;

class HelpWindow final : public QMainWindow {
    Q_OBJECT
    // What the window shows, readable also where this class is not linked (every library
    // that links the window has a copy of its own): find the window by its object name.
    Q_PROPERTY(QUrl page READ CurrentPage)
    Q_PROPERTY(int tab READ CurrentTab)
    Q_PROPERTY(QString status READ StatusText)
public:
    static constexpr const char* kObjectName = "td-help-window";

    enum class FileKind { QtHelp, Html, Other };
    enum Tab { kContentsTab = 0, kIndexTab = 1, kSearchTab = 2 };

    // The window of the process, made on first use.
    static HelpWindow& Instance();
    // The window when it has been made, else null.
    static HelpWindow* Existing();
    // Deletes the window (a library that made it does so before it is unloaded).
    static void Destroy();

    // What a help file holds, from its first bytes: a Qt Help file, an HTML page or
    // anything else (a file that cannot be read is anything else).
    static FileKind KindOf(const QString& file);

    // Each shows the window with a page of the Qt Help file; false when file is not one.
    bool ShowContents(const QString& file);
    bool ShowIndex(const QString& file, const QString& keyword = {});
    bool ShowSearch(const QString& file);
    bool ShowContext(const QString& file, uint32_t context);
    // The page of the first of the class names (a class, then the classes it derives from)
    // that has one.
    bool ShowClass(const QString& file, const QStringList& classNames);
    // Whether the Qt Help file has a page for one of the class names.
    bool HasClass(const QString& file, const QStringList& classNames);
    // Whether the Qt Help file has a page for the context number.
    bool HasContext(const QString& file, uint32_t context);
    bool ShowKeyword(const QString& file, const QString& keyword);
    // Shows a page of HTML (a local file) in the window.
    bool ShowPage(const QString& htmlFile);
    // A help file named by a driver plug-in, at a context: a Qt Help file or an HTML page in
    // this window, anything else with the desktop's viewer. Whether something opened.
    static bool OpenHelpFile(const QString& file, uint32_t context);
    // Makes OpenHelpFile reachable for the plug-ins the program loads, which do not link
    // this window: they find it as the application's property "td.helpViewer".
    static void PublishForPlugins();
    // Closes the window.
    void CloseAll();

    // What the window shows: the page, the tab beside it and the status bar's message.
    QUrl CurrentPage() const;
    int CurrentTab() const;
    QString StatusText() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    HelpWindow();
    ~HelpWindow() override;

    // Registers the file in the window's collection; its namespace, empty when it is no
    // readable Qt Help file.
    QString load(const QString& file);
    // The first page that answers id in the file's namespace; empty when none does.
    QUrl pageFor(const QString& nameSpace, const QString& id) const;
    QUrl pageForContext(const QString& nameSpace, uint32_t context) const;
    QUrl pageForClass(const QString& nameSpace, const QStringList& classNames) const;
    QUrl pageForKeyword(const QString& nameSpace, const QString& keyword) const;
    // Shows the contents of the namespace, with the status message (empty: none).
    void showContentsOf(const QString& nameSpace, const QString& status);
    void showUrl(const QUrl& url, int tab, const QString& status = {});
    // Shows the index from the keyword on, once the index has been read.
    void filterIndex(const QString& keyword);
    void present();
    // Sizes the window on its first showing and moves it wholly into the screen's free area.
    void keepOnScreen();

    QTemporaryDir m_collectionDir;
    QHelpEngine* m_engine = nullptr;
    QTabWidget* m_tabs = nullptr;
    // The word the index is shown from.
    QLineEdit* m_indexFilter = nullptr;
    HelpBrowser* m_browser = nullptr;
    // Set while the contents, or the index, of a newly registered file are being read.
    bool m_contentsStale = false;
    bool m_indexStale = false;
    // The namespace whose contents wait for the contents to be read, and the message then.
    QString m_pendingContents;
    QString m_pendingStatus;
    std::optional<QString> m_pendingIndexFilter;
};

} // namespace td
