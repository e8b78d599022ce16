/*
 * Shows help files in one window shared by the whole application: contents, index and search on
 * the left, the page on the right. Each request first passes load, which registers the file in the
 * window's own collection and has contents and index read again in the background. Pages are then
 * looked up by identifier or keyword and shown by showUrl, while requests that need the contents
 * or index wait in the pending members until the models report that they are ready. OpenHelpFile
 * is the entry for a file of unknown kind: it tells Qt help, HTML and other files apart by their
 * first bytes and sends each its way.
 */
#include "widgets/HelpWindow.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLineEdit>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace td {

namespace {

// Set by Instance and cleared by the destructor, so it does not dangle however the window is
// deleted.
HelpWindow* g_helpWindow = nullptr;

// A plain function, as qAddPostRoutine takes no member or capturing lambda.
void destroyHelpWindow() { HelpWindow::Destroy(); }

// The part of a help file that shows what it is.
QByteArray headOf(const QString& file)
{
    QFile in(file);
    // A file that cannot be opened gives no bytes and so counts as FileKind::Other.
    return in.open(QIODevice::ReadOnly) ? in.read(512) : QByteArray();
}

// Looks for an opening tag after an optional UTF-8 byte order mark and white space, in either
// case. A file that begins otherwise, with a comment or an XML declaration for instance, is not
// taken for HTML.
bool looksLikeHtml(QByteArray head)
{
    if (head.startsWith("\xEF\xBB\xBF"))
        head.remove(0, 3);
    head = head.trimmed().toLower();
    return head.startsWith("<!doctype html") || head.startsWith("<html") || head.startsWith("<head") ||
           head.startsWith("<body");
}

// Hands the plug-ins' requests to the help window; the application owns it.
class HelpFileOpener final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Invokable by name, so a caller needs only the QObject and not this class. A negative context
    // becomes a large unsigned number, not 0.
    Q_INVOKABLE bool OpenHelpFile(const QString& file, int context)
    {
        return HelpWindow::OpenHelpFile(file, uint32_t(context));
    }
};

} // namespace

// Shows the pages of the help files, which live inside the collection, and local files.
class HelpBrowser final : public QTextBrowser {
public:
    HelpBrowser(QHelpEngine& engine, QWidget* parent) : QTextBrowser(parent), m_engine(engine)
    {
        setOpenExternalLinks(true);
    }

    // QTextBrowser asks here for pages and for the images and style sheets in them, so all of
    // these come out of the registered help files.
    QVariant loadResource(int type, const QUrl& url) override
    {
        if (url.scheme() == QLatin1String("qthelp"))
            return m_engine.fileData(url);
        return QTextBrowser::loadResource(type, url);
    }

private:
    QHelpEngine& m_engine;
};

HelpWindow& HelpWindow::Instance()
{
    if (!g_helpWindow) {
        g_helpWindow = new HelpWindow();
        // Widgets must go before the application does.
        qAddPostRoutine(&destroyHelpWindow);
    }
    return *g_helpWindow;
}

// Null while there is no window; unlike Instance it makes none.
HelpWindow* HelpWindow::Existing() { return g_helpWindow; }

// Does nothing without a window, and the destructor clears the pointer, so repeated calls are
// harmless.
void HelpWindow::Destroy() { delete g_helpWindow; }

HelpWindow::HelpWindow()
{
    setObjectName(QString::fromLatin1(kObjectName));
    setWindowTitle(tr("Help"));
    // The collection is the window's own: what it registers lasts as long as the window.
    m_engine = new QHelpEngine(m_collectionDir.filePath(QStringLiteral("help.qhc")), this);
    // Registering help files writes to the collection, which a read-only engine refuses.
    m_engine->setReadOnly(false);
    m_engine->setUsesFilterEngine(true);
    m_engine->setupData();

    m_tabs = new QTabWidget;
    m_tabs->addTab(m_engine->contentWidget(), tr("Contents"));
    auto* index = new QWidget;
    auto* indexLayout = new QVBoxLayout(index);
    indexLayout->setContentsMargins(0, 0, 0, 0);
    m_indexFilter = new QLineEdit;
    m_indexFilter->setPlaceholderText(tr("Type the word to look for"));
    indexLayout->addWidget(m_indexFilter);
    indexLayout->addWidget(m_engine->indexWidget(), 1);
    m_tabs->addTab(index, tr("Index"));
    auto* search = new QWidget;
    auto* searchLayout = new QVBoxLayout(search);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    searchLayout->addWidget(m_engine->searchEngine()->queryWidget());
    searchLayout->addWidget(m_engine->searchEngine()->resultWidget(), 1);
    m_tabs->addTab(search, tr("Search"));

    m_browser = new HelpBrowser(*m_engine, this);
    auto* splitter = new QSplitter;
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_browser);
    // Extra width goes to the page, not to the tabs.
    splitter->setStretchFactor(1, 1);
    setCentralWidget(splitter);
    // The first call creates the status bar, so it is there before the first message.
    statusBar();

    connect(m_engine->contentWidget(), &QHelpContentWidget::linkActivated, this,
            [this](const QUrl& url) { showUrl(url, kContentsTab); });
    connect(m_engine->indexWidget(), &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink& link) { showUrl(link.url, kIndexTab); });
    // A keyword with several pages opens the first of them; no choice is offered.
    connect(m_engine->indexWidget(), &QHelpIndexWidget::documentsActivated, this,
            [this](const QList<QHelpLink>& links) {
                if (!links.isEmpty())
                    showUrl(links.first().url, kIndexTab);
            });
    // textEdited comes from typing alone, so the setText inside filterIndex does not lead back
    // here.
    connect(m_indexFilter, &QLineEdit::textEdited, this, &HelpWindow::filterIndex);
    connect(m_indexFilter, &QLineEdit::returnPressed, m_engine->indexWidget(), &QHelpIndexWidget::activateCurrentItem);
    QHelpSearchEngine* searchEngine = m_engine->searchEngine();
    connect(searchEngine->queryWidget(), &QHelpSearchQueryWidget::search, this,
            [searchEngine] { searchEngine->search(searchEngine->queryWidget()->searchInput()); });
    connect(searchEngine->resultWidget(), &QHelpSearchResultWidget::requestShowLink, this,
            [this](const QUrl& url) { showUrl(url, kSearchTab); });
    // The stale flag falls first, or showContentsOf would only put the request off again. The
    // pending members are emptied before the call, so it can store the request anew if another
    // reading has begun.
    connect(m_engine->contentModel(), &QHelpContentModel::contentsCreated, this, [this] {
        m_contentsStale = false;
        if (!m_pendingContents.isEmpty())
            showContentsOf(std::exchange(m_pendingContents, {}), std::exchange(m_pendingStatus, {}));
    });
    // A filter is an optional, not just a text, because an empty keyword is a valid request: it
    // lists the whole index.
    connect(m_engine->indexModel(), &QHelpIndexModel::indexCreated, this, [this] {
        m_indexStale = false;
        if (m_pendingIndexFilter)
            m_engine->indexWidget()->filterIndices(*std::exchange(m_pendingIndexFilter, std::nullopt));
    });
}

HelpWindow::~HelpWindow()
{
    // Takes back what Instance added; a window made later adds the routine again, and it is never
    // listed twice.
    qRemovePostRoutine(&destroyHelpWindow);
    g_helpWindow = nullptr;
}

// An SQLite file counts as Qt help only if it also names a help namespace; any other database ends
// as Other.
HelpWindow::FileKind HelpWindow::KindOf(const QString& file)
{
    const QByteArray head = headOf(file);
    if (head.startsWith(QByteArrayLiteral("SQLite format 3")) && !QHelpEngineCore::namespaceName(file).isEmpty())
        return FileKind::QtHelp;
    if (looksLikeHtml(head))
        return FileKind::Html;
    return FileKind::Other;
}

// Returns the file's namespace, or an empty text if it is no Qt help file or cannot be registered.
// Callers treat empty as failure.
QString HelpWindow::load(const QString& file)
{
    if (KindOf(file) != FileKind::QtHelp)
        return {};
    // Registered names are compared as absolute paths, so the same file under a relative path is
    // not registered and read a second time.
    const QString path = QFileInfo(file).absoluteFilePath();
    const QString nameSpace = QHelpEngineCore::namespaceName(path);
    const QString registered = m_engine->documentationFileName(nameSpace);
    if (registered == path)
        return nameSpace;
    // Another file of the same namespace (an updated help file) takes the old one's place.
    if (!registered.isEmpty())
        m_engine->unregisterDocumentation(nameSpace);
    if (!m_engine->registerDocumentation(path))
        return {};
    // The contents and the index are read again, on a thread of their own.
    m_contentsStale = m_indexStale = true;
    // The flags are set before this call, so that a request made right after it waits for the new
    // contents instead of using the old ones.
    m_engine->setupData();
    return nameSpace;
}

QUrl HelpWindow::pageFor(const QString& nameSpace, const QString& id) const
{
    // Several registered files may use the same identifier, so the link's host, which is the
    // namespace, has to match. Case is ignored because QUrl lowers the host: "Org.Demo" comes back
    // as "org.demo".
    for (const QHelpLink& link : m_engine->documentsForIdentifier(id))
        if (link.url.host().compare(nameSpace, Qt::CaseInsensitive) == 0)
            return link.url;
    return {};
}

QUrl HelpWindow::pageForContext(const QString& nameSpace, uint32_t context) const
{
    // Context 12 is looked up as the identifier "context-12".
    return pageFor(nameSpace, QStringLiteral("context-%1").arg(context));
}

QUrl HelpWindow::pageForClass(const QString& nameSpace, const QStringList& classNames) const
{
    // The order of the names is the order of preference: the first one that has a page wins.
    for (const QString& name : classNames)
        if (const QUrl page = pageFor(nameSpace, QStringLiteral("class-") + name); page.isValid())
            return page;
    return {};
}

QUrl HelpWindow::pageForKeyword(const QString& nameSpace, const QString& keyword) const
{
    for (const QHelpLink& link : m_engine->documentsForKeyword(keyword))
        if (link.url.host().compare(nameSpace, Qt::CaseInsensitive) == 0)
            return link.url;
    return {};
}

void HelpWindow::showContentsOf(const QString& nameSpace, const QString& status)
{
    m_tabs->setCurrentIndex(kContentsTab);
    present();
    QHelpContentModel* model = m_engine->contentModel();
    // The window is already up, but its tree is still being read: the request is kept, a later one
    // replacing it, and contentsCreated calls this method again.
    if (m_contentsStale || model->isCreatingContents()) {
        m_pendingContents = nameSpace;
        m_pendingStatus = status;
        return;
    }
    // Each help file has a top-level entry, recognised by the namespace in its link.
    for (int row = 0; row < model->rowCount(); ++row) {
        QHelpContentItem* item = model->contentItemAt(model->index(row, 0));
        if (item && item->url().host().compare(nameSpace, Qt::CaseInsensitive) == 0) {
            showUrl(item->url(), kContentsTab, status);
            m_engine->contentWidget()->setCurrentIndex(model->index(row, 0));
            m_engine->contentWidget()->expand(model->index(row, 0));
            return;
        }
    }
    // Without an entry for the file the page stays as it was, and only the message is shown.
    statusBar()->showMessage(status);
}

void HelpWindow::showUrl(const QUrl& url, int tab, const QString& status)
{
    m_tabs->setCurrentIndex(tab);
    m_browser->setSource(url);
    // Removes the message of an earlier request, which would not fit this page.
    if (status.isEmpty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(status);
    present();
}

// Help asked for from a modal dialog (its F1 or Help button) would open behind it, blocked
// as every window outside the dialog: the window is made the dialog's transient, which the
// window manager keeps above the dialog and which takes input while the dialog is open.
// Wherever the window was left, it comes up inside the screen's free area.
void HelpWindow::present()
{
    QWidget* modal = QApplication::activeModalWidget();
    // Shown first because windowHandle() is null until the native window exists.
    show();
    // Without a modal dialog the transient parent is set back to null, which ends the tie to an
    // earlier dialog.
    if (QWindow* handle = windowHandle())
        handle->setTransientParent(modal && modal != this ? modal->window()->windowHandle() : nullptr);
    keepOnScreen();
    raise();
    activateWindow();
}

void HelpWindow::showEvent(QShowEvent* event)
{
    // Done before the base class, so the window has its size and place as it appears.
    keepOnScreen();
    QMainWindow::showEvent(event);
}

void HelpWindow::keepOnScreen()
{
    // The window and its frame open inside the screen's free area, clear of its panels.
    const QScreen* screen = this->screen();
    const QRect room = screen ? screen->availableGeometry() : QRect();
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    // The thickness of the window frame on each side: a frame top at 100 and an inner top at 130
    // give 30. All four are 0 while there is no frame.
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    // The first showing takes a size that shows the contents beside a readable page.
    if (!property("sized").toBool()) {
        // Marked once, so a size the user chose later is kept.
        setProperty("sized", true);
        QSize size(900, 620);
        if (screen)
            size = size.boundedTo(room.marginsRemoved(frame).size());
        resize(size);
    }
    if (screen) {
        QRect placed = frameGeometry();
        // On a screen ending at x = 1919, a frame 900 wide at left 1500 ends at 2399 and moves to
        // left 1020. Left and top are corrected last, so a window larger than the area keeps its
        // title bar in reach and runs over at the right and bottom.
        placed.moveRight(std::min(placed.right(), room.right()));
        placed.moveBottom(std::min(placed.bottom(), room.bottom()));
        placed.moveLeft(std::max(placed.left(), room.left()));
        placed.moveTop(std::max(placed.top(), room.top()));
        if (placed.topLeft() != frameGeometry().topLeft())
            move(placed.topLeft());
    }
}

bool HelpWindow::ShowContents(const QString& file)
{
    const QString nameSpace = load(file);
    // A file that fails to load returns false before anything is shown, so the caller can try
    // another way.
    if (nameSpace.isEmpty())
        return false;
    showContentsOf(nameSpace, {});
    return true;
}

bool HelpWindow::ShowIndex(const QString& file, const QString& keyword)
{
    if (load(file).isEmpty())
        return false;
    m_tabs->setCurrentIndex(kIndexTab);
    // If the index is still being read, the window opens now and the filter follows later.
    filterIndex(keyword);
    present();
    return true;
}

void HelpWindow::filterIndex(const QString& keyword)
{
    // Text typed into the field is already there; setting it again would move the cursor to the
    // end.
    if (m_indexFilter->text() != keyword)
        m_indexFilter->setText(keyword);
    // Only the latest keyword is kept while the index is read, so fast typing leads to one
    // filtering.
    if (m_indexStale || m_engine->indexModel()->isCreatingIndex())
        m_pendingIndexFilter = keyword;
    else
        m_engine->indexWidget()->filterIndices(keyword);
}

bool HelpWindow::ShowSearch(const QString& file)
{
    if (load(file).isEmpty())
        return false;
    m_tabs->setCurrentIndex(kSearchTab);
    present();
    return true;
}

bool HelpWindow::ShowContext(const QString& file, uint32_t context)
{
    const QString nameSpace = load(file);
    if (nameSpace.isEmpty())
        return false;
    const QUrl page = pageForContext(nameSpace, context);
    // A missing topic still counts as success: the help is open, and the status bar says why the
    // contents are shown.
    if (page.isValid())
        showUrl(page, kContentsTab);
    else
        showContentsOf(nameSpace, tr("The help has no topic for the context number %1: its contents are shown.")
                                      .arg(context));
    return true;
}

bool HelpWindow::ShowClass(const QString& file, const QStringList& classNames)
{
    const QString nameSpace = load(file);
    if (nameSpace.isEmpty())
        return false;
    const QUrl page = pageForClass(nameSpace, classNames);
    if (page.isValid())
        showUrl(page, kContentsTab);
    else
        showContentsOf(nameSpace, tr("The help has no topic for this window (%1): its contents are shown.")
                                      .arg(classNames.value(0)));
    return true;
}

bool HelpWindow::HasClass(const QString& file, const QStringList& classNames)
{
    // Asking also registers the file, but shows nothing, so a later ShowClass finds it loaded.
    const QString nameSpace = load(file);
    return !nameSpace.isEmpty() && pageForClass(nameSpace, classNames).isValid();
}

bool HelpWindow::HasContext(const QString& file, uint32_t context)
{
    const QString nameSpace = load(file);
    return !nameSpace.isEmpty() && pageForContext(nameSpace, context).isValid();
}

bool HelpWindow::ShowKeyword(const QString& file, const QString& keyword)
{
    const QString nameSpace = load(file);
    if (nameSpace.isEmpty())
        return false;
    const QUrl page = pageForKeyword(nameSpace, keyword);
    if (page.isValid()) {
        // The page comes first and the filter after it, so the index beside the page is narrowed
        // to the same keyword.
        showUrl(page, kIndexTab);
        filterIndex(keyword);
        return true;
    }
    // Loads the file again, which returns at once because it is registered. It leaves the status
    // bar alone, so the message can follow.
    ShowIndex(file, keyword);
    statusBar()->showMessage(tr("The help has no topic for the keyword \"%1\": its index is shown.").arg(keyword));
    return true;
}

bool HelpWindow::ShowPage(const QString& htmlFile)
{
    if (KindOf(htmlFile) != FileKind::Html)
        return false;
    // The page is not part of the collection and has no entry in a tab, so the current tab stays.
    showUrl(QUrl::fromLocalFile(QFileInfo(htmlFile).absoluteFilePath()), m_tabs->currentIndex());
    return true;
}

bool HelpWindow::OpenHelpFile(const QString& file, uint32_t context)
{
    // The kind is found before Instance is called, so a file for another viewer does not create
    // the help window. Context 0 stands for the help as a whole.
    switch (KindOf(file)) {
    case FileKind::QtHelp:
        return context == 0 ? Instance().ShowContents(file) : Instance().ShowContext(file, context);
    case FileKind::Html: return Instance().ShowPage(file);
    case FileKind::Other: break;
    }
    // The desktop's viewer opens the file as a whole: it knows no context numbers.
    return QFileInfo(file).isFile() && QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

void HelpWindow::PublishForPlugins()
{
    // A second call finds the property set and makes no second opener. Being a child of qApp, the
    // opener is deleted with it.
    if (!qApp->property("td.helpViewer").value<QObject*>())
        qApp->setProperty("td.helpViewer", QVariant::fromValue<QObject*>(new HelpFileOpener(qApp)));
}

// Closing only hides the window; its collection and page remain for the next request.
void HelpWindow::CloseAll() { close(); }

QUrl HelpWindow::CurrentPage() const { return m_browser->source(); }

int HelpWindow::CurrentTab() const { return m_tabs->currentIndex(); }

QString HelpWindow::StatusText() const { return statusBar()->currentMessage(); }

} // namespace td

#include "HelpWindow.moc"
