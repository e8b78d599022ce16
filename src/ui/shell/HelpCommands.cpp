/*
 * Connects the help commands, the F1 keys and a point-and-click help mode to one help window. The
 * constructor registers the command handlers and an application-wide event filter, which therefore
 * also sees keys and clicks in dialogs outside the main frame. F1 and the click in context mode
 * lead to ShowHelpFor, which climbs from a widget through its parents until one has a page. The
 * context flag and the override cursor change together, so each start needs exactly one end.
 */
#include "ui/shell/HelpCommands.h"

#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CKDWinApp.h"
#include "ui/shell/CMainFrame.h"
#include "widgets/HelpWindow.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace td {

namespace {

// The class name without its namespaces.
QString bareClassName(QString name) { return name.mid(name.lastIndexOf(QLatin1String("::")) + 1).remove(':'); }

QString demangledName(const std::type_info& type)
{
    int status = 0;
    // The demangler allocates the name with malloc, so it is released with free; when it fails,
    // the raw type name serves.
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 && name ? QString::fromLatin1(name.get()) : QString::fromLatin1(type.name());
}

// The help context a dialog names for its current use; 0 for none.
uint32_t helpContextOf(const QWidget& dialog) { return dialog.property("helpId").toUInt(); }

} // namespace

HelpCommands::HelpCommands(CMainFrame& frame, const CKDWinApp& app) : QObject(&frame), m_frame(frame), m_app(app)
{
    frame.SetCommandHandler(kHelpIndex, [this] { onContents(); });
    frame.SetCommandHandler(kDefaultHelp, [this] { onContents(); });
    frame.SetCommandHandler(kHelpUsing, [this] { onUsingHelp(); });
    frame.SetCommandHandler(kHelp, [this] { onHelp(); });
    frame.SetCommandHandler(kContextHelp, [this] { startContextHelp(); });
    // The keys go through the frame's OnCommand with the command ids, so they reach the handlers
    // registered above.
    for (const auto& [key, id] : {std::pair(QKeySequence(Qt::Key_F1), kHelp),
                                  std::pair(QKeySequence(Qt::SHIFT | Qt::Key_F1), kContextHelp)}) {
        auto* action = new QAction(&frame);
        action->setShortcut(key);
        connect(action, &QAction::triggered, &frame, [&frame, id = id] { frame.OnCommand(id); });
        frame.addAction(action);
    }
    // Driver plug-ins show their help in the same window.
    HelpWindow::PublishForPlugins();
    qApp->installEventFilter(this);
}

HelpCommands::~HelpCommands()
{
    // The override cursor belongs to the application and would outlast this object.
    if (m_contextMode)
        QApplication::restoreOverrideCursor();
}

QString HelpCommands::HelpFile() const
{
    const QFileInfo help(QString::fromStdString(m_app.GetHelpFilePath().string()));
    // A help file "guide.hlp" leads to "guide.qch" in the same directory; an empty base name would
    // leave just ".qch", hence the test below.
    const QFileInfo qtHelp(help.dir(), help.completeBaseName() + QStringLiteral(".qch"));
    if (!help.completeBaseName().isEmpty() && qtHelp.isFile())
        return qtHelp.filePath();
    const QFileInfo program(QString::fromStdString(m_app.GetProgramFile().string()));
    return program.dir().filePath(QStringLiteral("help/help.qch"));
}

bool HelpCommands::reportMissing(bool shown)
{
    if (!shown)
        m_frame.SetMessageText(tr("The help file %1 could not be opened.").arg(HelpFile()));
    return !shown;
}

void HelpCommands::onContents() { reportMissing(HelpWindow::Instance().ShowContents(HelpFile())); }

void HelpCommands::onUsingHelp() { reportMissing(HelpWindow::Instance().ShowKeyword(HelpFile(), tr("Using help"))); }

void HelpCommands::onHelp()
{
    // A focus in another top-level window is not used: the active project window stands in, and
    // without one ShowHelpFor falls back to the contents.
    QWidget* focus = QApplication::focusWidget();
    ShowHelpFor(focus && focus->window() == &m_frame ? focus : m_frame.GetActiveChildFrame());
}

QStringList HelpCommands::ClassNamesOf(const QWidget& dialog)
{
    // The run-time type comes first because a class without a Q_OBJECT of its own reports its
    // base's name through the meta object. The loop then adds the bases and skips a name already
    // listed.
    QStringList names{bareClassName(demangledName(typeid(dialog)))};
    for (const QMetaObject* meta = dialog.metaObject(); meta; meta = meta->superClass())
        if (const QString name = bareClassName(QString::fromLatin1(meta->className())); !names.contains(name))
            names << name;
    return names;
}

bool HelpCommands::hasPageOfItsOwn(const QWidget& w) const
{
    if (!qobject_cast<const QDialog*>(&w))
        return false;
    HelpWindow& help = HelpWindow::Instance();
    const QString file = HelpFile();
    return help.HasClass(file, ClassNamesOf(w)) ||
           (helpContextOf(w) != 0 && help.HasContext(file, helpContextOf(w)));
}

void HelpCommands::ShowHelpFor(QWidget* widget)
{
    HelpWindow& help = HelpWindow::Instance();
    const QString file = HelpFile();
    // The innermost dialog with a page of its own, or the project window's page.
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (hasPageOfItsOwn(*w)) {
            // The class is tried before the context id, as in hasPageOfItsOwn, so a dialog with
            // both opens its class page.
            if (help.HasClass(file, ClassNamesOf(*w)))
                help.ShowClass(file, ClassNamesOf(*w));
            else
                help.ShowContext(file, helpContextOf(*w));
            return;
        }
        if (auto* frame = qobject_cast<CKDMdiChildWnd*>(w)) {
            reportMissing(help.ShowContext(file, frame->GetFrameHelpId()));
            return;
        }
    }
    if (widget && qobject_cast<QDialog*>(widget->window()))
        reportMissing(help.ShowClass(file, ClassNamesOf(*widget->window())));
    else
        onContents();
}

void HelpCommands::startContextHelp()
{
    // A second start would push another cursor, which the single restore in endContextHelp would
    // leave behind.
    if (m_contextMode)
        return;
    m_contextMode = true;
    QApplication::setOverrideCursor(Qt::WhatsThisCursor);
}

void HelpCommands::endContextHelp()
{
    m_contextMode = false;
    QApplication::restoreOverrideCursor();
}

// Returning false lets the event go on to its receiver. In context mode this holds for everything
// but a mouse press and Escape, so moving and painting continue.
bool HelpCommands::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (m_contextMode) {
        if (event->type() == QEvent::MouseButtonPress) {
            // The mode ends before the page opens, so later clicks act normally again; returning
            // true keeps this click from the widget it hit.
            endContextHelp();
            ShowHelpFor(widget);
            return true;
        }
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            endContextHelp();
            return true;
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1 ||
        static_cast<QKeyEvent*>(event)->modifiers() != Qt::NoModifier)
        return false;
    // A key its first receiver leaves travels on to the receiver's parents, and the filter
    // sees it again at each: only the first receiver counts.
    QWidget* first = QApplication::focusWidget();
    // Without a focus widget the window itself counts as the first receiver.
    if (widget != (first ? first : widget->window()))
        return false;
    // A dialog without a page of ours (a driver's configuration sheet shows its own help)
    // keeps the key.
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (hasPageOfItsOwn(*w)) {
            ShowHelpFor(widget);
            return true;
        }
    }
    return false;
}

} // namespace td
