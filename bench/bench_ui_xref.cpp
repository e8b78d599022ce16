// Two whole-project windows of the designer on the 10k and the 100k project (see
// RealisticProject.h), each size opened as the program's document:
// - the IO cross reference, timed from the OK of its range dialog (open ends: every
//   address) until the view is filled and painted, beside a plain QTreeWidget filled with
//   the lines the view holds (its address lines and their object lines);
// - the project test through the main window's command until the program has said that
//   the project passed, beside the open of the same project file (OpenProjectFile).
// Each iteration times both sizes, so that the growth exponent between them comes from the
// same run. Opening and closing the documents are not timed.

#include "DesignerWindows.h"
#include "FileYardstick.h"
#include "ProjectFileOfSize.h"

#include "platform/UserPrompt.h"
#include "project/ProjectFile.h"
#include "ui/project/CDiaIOXReference.h"
#include "ui/project/CViewIOXReference.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewOpening.h"
#include "widgets/DialogItem.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace td;
using namespace td::bench;

namespace {

constexpr std::array<int, 2> kSizes = {10000, 100000};
constexpr uint32_t kProjectTestCommand = 30064;

// Both project files, made once; the smaller stays on disk when the larger is made.
const std::array<std::filesystem::path, 2>& projectPaths()
{
    static const std::array<std::filesystem::path, 2> paths = {ProjectFile(kSizes[0]).path,
                                                               ProjectFile(kSizes[1]).path};
    return paths;
}

// "10k", "100k": the counters' names of a size.
std::string sizeTag(size_t size)
{
    return std::to_string(kSizes[size] / 1000) + "k";
}

// Opens the cross reference of the current document with timing paused; its range dialog
// is answered with OK on open ends as soon as it shows. Timing runs from that click until
// the view is filled and painted; the seconds of that span.
double crossReferenceSeconds(benchmark::State& state)
{
    Clock::time_point clicked;
    QTimer answer;
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* range = qobject_cast<CDiaIOXReference*>(QApplication::activeModalWidget());
        auto* ok = range ? qobject_cast<QPushButton*>(FindDialogItem(range, 1)) : nullptr;
        if (!ok)
            return;
        answer.stop();
        state.ResumeTiming();
        clicked = Clock::now();
        ok->click();
    });
    answer.start();
    if (!OpenIOXReferenceView())
        std::abort();
    DesignerShell::Settle();
    const double seconds = SecondsSince(clicked);
    state.PauseTiming();
    return seconds;
}

// Every line of the view's tree as a row of its own, in the tree's order.
std::vector<QStringList> treeLines(const QTreeWidget& tree)
{
    std::vector<QStringList> rows;
    for (int row = 0; row < tree.topLevelItemCount(); ++row) {
        const QTreeWidgetItem* address = tree.topLevelItem(row);
        rows.push_back({address->text(0)});
        for (int child = 0; child < address->childCount(); ++child)
            rows.push_back({address->child(child)->text(0)});
    }
    return rows;
}

void BM_IOCrossReference(benchmark::State& state)
{
    DesignerShell& shell = DesignerShell::Instance();
    const auto& paths = projectPaths();
    std::array<double, 2> viewSeconds {};
    std::array<double, 2> treeMs {};
    std::array<size_t, 2> lines {};
    for (auto _ : state) {
        state.PauseTiming();
        for (size_t size = 0; size < kSizes.size(); ++size) {
            shell.Open(paths[size]);
            viewSeconds[size] += crossReferenceSeconds(state);
            auto* view = dynamic_cast<CViewIOXReference*>(FindViewOfKind(kViewIOXReference));
            if (!view)
                std::abort();
            // The yardstick of each size once: the lines stay the same.
            if (treeMs[size] == 0) {
                const std::vector<QStringList> rows = treeLines(*view->GetTree());
                lines[size] = rows.size();
                treeMs[size] = PlainTreeMs(rows, view->GetTree()->size());
            }
            shell.CloseAll();
        }
        state.ResumeTiming();
    }
    for (size_t size = 0; size < kSizes.size(); ++size) {
        const double ms = viewSeconds[size] * 1e3 / double(state.iterations());
        state.counters["view_" + sizeTag(size) + "_ms"] = ms;
        state.counters["tree_" + sizeTag(size) + "_ms"] = treeMs[size];
        state.counters["over_tree_" + sizeTag(size)] = ms / treeMs[size];
        state.counters["lines_" + sizeTag(size)] = double(lines[size]);
    }
    state.counters["growth_exponent"] = GrowthExponent(kSizes[0], viewSeconds[0], kSizes[1], viewSeconds[1]);
}

// The project test of the current document through the main window's command, timed; the
// project passes, and the program says so through the prompt.
double projectTestSeconds(benchmark::State& state, ScriptedUserPrompt& prompt)
{
    prompt.ClearAsked();
    state.ResumeTiming();
    const Clock::time_point start = Clock::now();
    DesignerShell::Instance().Frame().OnCommand(kProjectTestCommand);
    DesignerShell::Settle();
    const double seconds = SecondsSince(start);
    state.PauseTiming();
    if (prompt.Asked().size() != 1) {
        std::fprintf(stderr, "the project test did not pass the benchmark's project\n");
        std::abort();
    }
    return seconds;
}

void BM_ProjectTest(benchmark::State& state)
{
    DesignerShell& shell = DesignerShell::Instance();
    const auto& paths = projectPaths();
    ScriptedUserPrompt prompt;
    const UserPromptScope answering(prompt);
    std::array<double, 2> testSeconds {};
    std::array<double, 2> openSeconds {};
    for (auto _ : state) {
        state.PauseTiming();
        for (size_t size = 0; size < kSizes.size(); ++size) {
            shell.Open(paths[size]);
            testSeconds[size] += projectTestSeconds(state, prompt);
            shell.CloseAll();
            const Clock::time_point start = Clock::now();
            if (!OpenProjectFile(paths[size]))
                std::abort();
            openSeconds[size] += SecondsSince(start);
        }
        state.ResumeTiming();
    }
    for (size_t size = 0; size < kSizes.size(); ++size) {
        state.counters["test_" + sizeTag(size) + "_ms"] = testSeconds[size] * 1e3 / double(state.iterations());
        state.counters["open_" + sizeTag(size) + "_ms"] = openSeconds[size] * 1e3 / double(state.iterations());
        state.counters["over_open_" + sizeTag(size)] = testSeconds[size] / openSeconds[size];
    }
    state.counters["growth_exponent"] = GrowthExponent(kSizes[0], testSeconds[0], kSizes[1], testSeconds[1]);
}

} // namespace

BENCHMARK(BM_IOCrossReference)->Apply(ThreeRepetitions);
BENCHMARK(BM_ProjectTest)->Apply(ThreeRepetitions);
