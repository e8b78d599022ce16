// The main of the benchmarks of the designer's windows: one offscreen Qt application for
// every benchmark, as the program has one.
#include <QApplication>
#include <QString>

#include <benchmark/benchmark.h>

namespace {

// The offscreen platform's notes that it ignores what windows ask of a window system
// (size hints, raising) are left out of the benchmark's output; every other message is
// Qt's default.
QtMessageHandler g_defaultHandler = nullptr;

void leaveOutWindowSystemNotes(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.startsWith(QLatin1String("This plugin does not support")))
        return;
    g_defaultHandler(type, context, text);
}

} // namespace

int main(int argc, char** argv)
{
    g_defaultHandler = qInstallMessageHandler(leaveOutWindowSystemNotes);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
