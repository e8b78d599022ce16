// The designer: the Qt application, the application object's start-up, the event loop and
// shut-down. SIGTERM and SIGINT close the main frame as its close box does, without asking
// anything, so that the program ends cleanly when it is told to from outside; during the
// start-up they close the open message box and end the program once the start-up is over.
// The forms of the command line that end by themselves report on standard error instead
// of message boxes that no one would answer, and run offscreen when there is no display. With TD_REPORT_FIRST_IDLE set in the
// environment the program writes one line, "<program>: first idle", to standard error
// once its main window is up and idle, so that a benchmark can time the start-up.
#include "platform/LargePageHeapScope.h"
#include "platform/UserPrompt.h"
#include "ui/diagram/CViewBlockDiagram.h"
#include "ui/graphic/CViewGraph.h"
#include "ui/shell/CKDWinApp.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/CommandLineInfo.h"
#include "ui/shell/MessageBoxPrompt.h"
#include "ui/sheets/ObjectSheets.h"
#include "ui/symbol/CSymbolManager.h"
#include "ui/symbol/CSymbolView.h"
#include "ui/text/CViewText.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <unistd.h>

namespace {

constexpr int kBadArguments = 2;
constexpr size_t kStartUpHeapBytes = size_t(16) << 20;

int g_signalPipe[2] = {-1, -1};

void onTerminationSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[1], &byte, 1);
}

// The signal only wakes the event loop; the main frame closes from there.
bool installTerminationHandlers()
{
    if (::pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGTERM, &action, nullptr) == 0 && ::sigaction(SIGINT, &action, nullptr) == 0;
}

bool wantsHelp(int argc, char** argv)
{
    for (int n = 1; n < argc; ++n) {
        if (std::string_view(argv[n]) == "--help")
            return true;
    }
    return false;
}

// Whether Qt has a display to connect to: an X or Wayland display, or a platform named in
// the environment or on the command line (such as offscreen).
bool hasDisplay(int argc, char** argv)
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (const char* value = std::getenv(name); value && *value)
            return true;
    }
    for (int n = 1; n < argc; ++n) {
        if (std::string_view(argv[n]) == "-platform")
            return true;
    }
    return false;
}

void explainMissingDisplay(const char* program)
{
    std::fprintf(stderr,
                 "%s: the designer needs a display, and there is none (DISPLAY and WAYLAND_DISPLAY are not set).\n"
                 "Without a display, run it offscreen, for example with a settings folder of its own and no\n"
                 "splash window or start-up tip:\n"
                 "\n"
                 "  mkdir -p /tmp/td-config/terminal-designer\n"
                 "  printf '[Settings]\\nNoSplash=Yes\\n[Tip]\\nStartUp=1\\n' > "
                 "/tmp/td-config/terminal-designer/settings.ini\n"
                 "  XDG_CONFIG_HOME=/tmp/td-config QT_QPA_PLATFORM=offscreen %s plant.hna &\n"
                 "  kill -TERM $!   # ends it cleanly\n",
                 program, program);
}

// Closes the message boxes that are open, the innermost first. A progress window stays:
// its task ends as it would have.
void closeMessageBoxes()
{
    QMessageBox* closed = nullptr;
    while (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        if (box == closed)
            break;
        closed = box;
        box->reject();
    }
}

// Writes the line of TD_REPORT_FIRST_IDLE when the event loop is next about to wait for
// events after it has run what the start-up left queued: a zero timer in the running loop
// fires only once the posted events are done.
void reportFirstIdle(const char* program)
{
    QTimer::singleShot(0, [program] {
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        QObject::connect(
            dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher,
            [program] { std::fprintf(stderr, "%s: first idle\n", program); }, Qt::SingleShotConnection);
    });
}

} // namespace

int main(int argc, char** argv)
{
    if (wantsHelp(argc, argv)) {
        std::fputs(td::CommandLineInfo::HelpText(), stdout);
        return 0;
    }
    if (!hasDisplay(argc, argv)) {
        // A print request or a batch save shows no window: it runs without a display.
        QStringList given;
        for (int n = 1; n < argc; ++n)
            given.push_back(QString::fromLocal8Bit(argv[n]));
        if (!td::CommandLineInfo::RunsUnattended(given)) {
            explainMissingDisplay(argv[0]);
            return 1;
        }
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Qt, the main frame and its windows take some megabytes of memory the process has not
    // touched yet: until the start-up is over the heap grows by them at once, in large pages.
    std::optional<td::LargePageHeapScope> startUpHeap(std::in_place, kStartUpHeapBytes);
    QApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    if (const QString unknown = td::CommandLineInfo::FindUnknownSwitch(arguments); !unknown.isEmpty()) {
        std::fprintf(stderr, "%s: unknown switch %s (--help lists the command line)\n", argv[0],
                     unknown.toLocal8Bit().constData());
        return kBadArguments;
    }
    td::MessageBoxPrompt messageBoxes;
    td::StandardErrorPrompt standardError(argv[0]);
    td::UserPromptScope promptScope(td::CommandLineInfo::RunsUnattended(arguments)
                                        ? static_cast<td::UserPrompt&>(standardError)
                                        : messageBoxes);
    if (!installTerminationHandlers())
        return 1;

    td::CKDWinApp app;
    bool ending = false;
    bool running = false;
    QSocketNotifier notifier(g_signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [&] {
        char byte = 0;
        while (::read(g_signalPipe[0], &byte, 1) > 0) {
        }
        ending = true;
        // What the rest of the start-up would still ask takes its default answer.
        td::SetUserPrompt(nullptr);
        closeMessageBoxes();
        if (!running)
            return;
        if (td::CMainFrame* frame = app.GetMainFrame())
            frame->CloseWithoutQuestions();
        QCoreApplication::quit();
    });
    td::RegisterObjectSheets();
    td::CViewText::Register();
    td::CViewGraph::Register();
    td::CViewBlockDiagram::Register();
    td::CSymbolManager::Register();
    td::CSymbolView::Register();
    const bool started = app.InitInstance(arguments);
    startUpHeap.reset();
    if (!started)
        return app.ExitInstance();
    if (ending) {
        if (td::CMainFrame* frame = app.GetMainFrame())
            frame->CloseWithoutQuestions();
        return app.ExitInstance();
    }
    running = true;
    if (const char* report = std::getenv("TD_REPORT_FIRST_IDLE"); report && *report)
        reportFirstIdle(argv[0]);
    const int status = application.exec();
    const int exitStatus = app.ExitInstance();
    return status != 0 ? status : exitStatus;
}
