// The designer: the Qt application, the application object's start-up, the event loop and
// shut-down. SIGTERM and SIGINT close the main frame as its close box does, without asking
// anything, so that the program ends cleanly when it is told to from outside.
#include "platform/UserPrompt.h"
#include "ui/shell/CKDWinApp.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/MessageBoxPrompt.h"

#include <QApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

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

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    td::MessageBoxPrompt prompt;
    td::UserPromptScope promptScope(prompt);

    td::CKDWinApp app;
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    if (!app.InitInstance(arguments))
        return app.ExitInstance();

    if (!installTerminationHandlers())
        return app.ExitInstance();
    QSocketNotifier notifier(g_signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [&app] {
        char byte = 0;
        while (::read(g_signalPipe[0], &byte, 1) > 0) {
        }
        if (td::CMainFrame* frame = app.GetMainFrame())
            frame->CloseWithoutQuestions();
        QCoreApplication::quit();
    });
    const int status = application.exec();
    const int exitStatus = app.ExitInstance();
    return status != 0 ? status : exitStatus;
}
