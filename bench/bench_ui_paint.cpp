// Painting the designer's drawings as a user meets them, in a window of a fixed size.
// BM_BlockManager: the Block Manager opened with its command (Ctrl+M) on projects of 200 and
// of 1,000 blocks (RealisticProject.h's menu tree), until its window has painted; beside each
// a plain tree of one row a block at the same size ("tree_ms"), and the 1,000 blocks' time
// over the 200 blocks' ("over_200": the window shows as much of either, so it stays small).
// BM_GraphicEditorPaint: a full repaint of the graphic editor's window on a block of 1,000
// objects, beside the blit of an image of the window's size ("blit_ms"); "small_ms" is the
// repaint of a square of 20 pixels in its middle.

#include "DesignerWindows.h"
#include "FileYardstick.h"

#include "core/ProjectAccessors.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "project/ProjectFile.h"
#include "ui/diagram/CViewBlockDiagram.h"
#include "ui/graphic/CViewGraph.h"
#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewOpening.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace td;
using namespace td::bench;

namespace {

constexpr uint32_t kBlockManagerCommand = 30107;
const QSize kWindow(900, 650);

// Counts the paint events of a widget.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

std::filesystem::path savedProject(const std::string& name, const std::unique_ptr<DProject>& project)
{
    const std::filesystem::path path = ProjectSurroundings().folder / (name + ".tdp");
    if (!WriteProjectFile(*project, path)) {
        std::fprintf(stderr, "the benchmark project %s cannot be saved\n", name.c_str());
        std::abort();
    }
    return path;
}

// The blocks of the open project as the rows of a list: number and name.
std::vector<QStringList> blockRows()
{
    std::vector<QStringList> rows;
    DContainer::Position at;
    DBlockContainer& blocks = *GetBlockContainer();
    for (DBase* child = blocks.GetFirst(at); child; child = blocks.GetNext(at)) {
        const auto* block = static_cast<const DBlock*>(child);
        rows.push_back({QString::number(block->GetNo()), QString::fromStdString(block->name.Get())});
    }
    return rows;
}

// Milliseconds from the Block Manager's command on the open project to its window painted
// at the benchmark's size; the window is closed again untimed.
double blockManagerMs(DesignerShell& shell)
{
    QElapsedTimer clock;
    clock.start();
    shell.Frame().OnCommand(kBlockManagerCommand);
    CKDMdiChildWnd* window = GetActiveChildFrame();
    if (!window || window->GetViewKind() != kViewBlockDiagram) {
        std::fprintf(stderr, "the Block Manager did not open\n");
        std::abort();
    }
    window->resize(kWindow);
    PaintCounter counter;
    auto* view = dynamic_cast<CViewBlockDiagram*>(GetActiveChildView());
    view->viewport()->installEventFilter(&counter);
    DesignerShell::Settle();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    view->viewport()->removeEventFilter(&counter);
    if (counter.paints == 0) {
        std::fprintf(stderr, "the Block Manager was not painted\n");
        std::abort();
    }
    window->CloseFromDocument();
    DesignerShell::Settle();
    return ms;
}

void BM_BlockManager(benchmark::State& state)
{
    DesignerShell& shell = DesignerShell::Instance();
    // Projects open on the block list, so that the Block Manager opens by its command.
    shell.Frame().GetViewSettings().blockListAsDefault = 1;
    SetDefaultViewKind(kViewBlockList);
    const int sizes[2] = {200, 1000};
    std::filesystem::path files[2];
    for (int i = 0; i < 2; ++i)
        files[i] = savedProject("menus-" + std::to_string(sizes[i]), MakeMenuTreeProject(sizes[i]));
    double ms[2] = {0, 0};
    double treeMs[2] = {0, 0};
    for (auto _ : state) {
        for (int i = 0; i < 2; ++i) {
            state.PauseTiming();
            shell.Open(files[i]);
            state.ResumeTiming();
            ms[i] += blockManagerMs(shell);
            state.PauseTiming();
            treeMs[i] += PlainTreeMs(blockRows(), kWindow);
            shell.CloseAll();
            state.ResumeTiming();
        }
    }
    const double n = double(state.iterations());
    state.counters["ms_200"] = ms[0] / n;
    state.counters["ms_1000"] = ms[1] / n;
    state.counters["tree_ms_200"] = treeMs[0] / n;
    state.counters["tree_ms_1000"] = treeMs[1] / n;
    state.counters["tree_ratio_1000"] = ms[1] / treeMs[1];
    state.counters["over_200"] = ms[1] / ms[0];
}

// Milliseconds of the best of runs blits of an image of the size onto a pixmap of the size.
double blitMs(QSize size, int runs)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::lightGray);
    QPixmap target(size);
    double best = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        {
            QPainter painter(&target);
            painter.drawImage(QPoint(0, 0), image);
        }
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        best = run == 0 ? ms : std::min(best, ms);
    }
    return best;
}

// Milliseconds to repaint the part of the view at once, as a change of it does.
double repaintMs(CViewGraph& view, const QRect& part)
{
    QElapsedTimer clock;
    clock.start();
    view.InvalidateDeviceRect(GrRect(part.left(), part.top(), part.right(), part.bottom()));
    view.repaint(part);
    return double(clock.nsecsElapsed()) / 1e6;
}

void BM_GraphicEditorPaint(benchmark::State& state)
{
    DesignerShell& shell = DesignerShell::Instance();
    shell.Open(savedProject("graphic-1000", MakeGraphicBlockProject(1000)));
    if (!OpenGraphicBlockEditor(1)) {
        std::fprintf(stderr, "the graphic editor did not open\n");
        std::abort();
    }
    GetActiveChildFrame()->resize(kWindow);
    DesignerShell::Settle();
    auto* view = dynamic_cast<CViewGraph*>(GetActiveChildView());
    if (!view) {
        std::fprintf(stderr, "the graphic editor's view is missing\n");
        std::abort();
    }
    const QRect whole = view->rect();
    const QRect small(whole.center() - QPoint(10, 10), QSize(20, 20));
    double fullMs = 0;
    double smallMs = 0;
    double blit = 0;
    for (auto _ : state) {
        fullMs += repaintMs(*view, whole);
        state.PauseTiming();
        smallMs += repaintMs(*view, small);
        blit += blitMs(whole.size(), 3);
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["full_ms"] = fullMs / n;
    state.counters["small_ms"] = smallMs / n;
    state.counters["blit_ms"] = blit / n;
    state.counters["blit_ratio"] = fullMs / blit;
    shell.CloseAll();
}

} // namespace

BENCHMARK(BM_BlockManager)->Apply(ThreeRepetitions);
BENCHMARK(BM_GraphicEditorPaint)->Apply(ThreeRepetitions);
