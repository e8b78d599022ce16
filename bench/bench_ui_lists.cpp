// The alarm list and the IO name list of the designer, each opened through its command on a
// project of 1,000 and of 10,000 alarms or names until the list is filled and painted. The
// yardstick of each size is a plain QTreeWidget filled with the rows the view shows, at the
// size of the view's list, timed in the same run; "over_tree" is the view's time over it at
// the larger size and "growth" the exponent of the view's time between the two sizes (1 when
// it grows as the rows do, 2 when it grows with their square).

#include "DesignerWindows.h"
#include "FileYardstick.h"

#include "project/ProjectFile.h"
#include "ui/controls/CJQListCtrlUni.h"
#include "ui/project/CViewAlarm.h"
#include "ui/project/CViewNameList.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewOpening.h"
#include "widgets/CJQListCtrl.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QObject>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace td;
using namespace td::bench;

namespace {

constexpr uint32_t kAlarmCommand = 30015;
constexpr uint32_t kNameListCommand = 30157;
constexpr int kSmall = 1000;
constexpr int kLarge = 10000;

// The realistic project of about 1,000 objects with the alarms and the names of controller
// 1's IO name list given, in one language (a language table does not hold 10,000 alarm
// texts), written to the surroundings' folder.
std::filesystem::path listProject(int alarms, int names)
{
    ProjectShape shape(1000);
    shape.alarms = alarms;
    shape.ioNames = names;
    shape.languages = false;
    const std::filesystem::path path = ProjectSurroundings().folder /
                                       ("lists-" + std::to_string(alarms) + "-" + std::to_string(names) + ".tdp");
    if (!WriteProjectFile(*MakeRealisticProject(shape), path)) {
        std::fprintf(stderr, "the benchmark project %s was not written\n", path.c_str());
        std::abort();
    }
    return path;
}

// Counts the paints of the widget it watches.
class PaintCount : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

struct ListFill {
    double ms = 0;
    std::vector<QStringList> rows;
    QSize size;
};

// The project opened as a document, then the view opened through its command until its list
// is filled and painted (timed); the rows the list shows and its size; every document closed.
template <class View>
ListFill openList(const std::filesystem::path& file, uint32_t command, int32_t kind, int expectedRows)
{
    DesignerShell& shell = DesignerShell::Instance();
    shell.Open(file);
    ListFill fill;
    PaintCount counter;
    QElapsedTimer clock;
    clock.start();
    shell.Frame().OnCommand(command);
    auto* view = dynamic_cast<View*>(FindViewOfKind(kind));
    if (!view) {
        std::fprintf(stderr, "the command %u opened no view of kind %d\n", command, kind);
        std::abort();
    }
    QTreeWidget* list = view->GetList();
    list->viewport()->installEventFilter(&counter);
    DesignerShell::Settle();
    fill.ms = double(clock.nsecsElapsed()) / 1e6;
    list->viewport()->removeEventFilter(&counter);
    if (counter.paints == 0 || list->topLevelItemCount() != expectedRows) {
        std::fprintf(stderr, "the list shows %d rows of %d, painted %d times\n", list->topLevelItemCount(),
                     expectedRows, counter.paints);
        std::abort();
    }
    fill.size = list->size();
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = list->topLevelItem(row);
        QStringList cells;
        for (int column = 0; column < list->columnCount(); ++column)
            cells << item->text(column);
        fill.rows.push_back(cells);
    }
    shell.CloseAll();
    return fill;
}

// Both sizes of one list in every iteration, the yardsticks after them.
template <class View>
void timeListFill(benchmark::State& state, uint32_t command, int32_t kind, const std::filesystem::path& small,
                  const std::filesystem::path& large)
{
    double smallMs = 0;
    double largeMs = 0;
    ListFill smallFill;
    ListFill largeFill;
    for (auto _ : state) {
        smallFill = openList<View>(small, command, kind, kSmall);
        largeFill = openList<View>(large, command, kind, kLarge);
        smallMs += smallFill.ms;
        largeMs += largeFill.ms;
    }
    const double iterations = double(state.iterations());
    const double treeSmall = PlainTreeMs(smallFill.rows, smallFill.size);
    const double treeLarge = PlainTreeMs(largeFill.rows, largeFill.size);
    state.counters["1k_ms"] = smallMs / iterations;
    state.counters["10k_ms"] = largeMs / iterations;
    state.counters["tree_1k_ms"] = treeSmall;
    state.counters["tree_10k_ms"] = treeLarge;
    state.counters["over_tree"] = largeMs / iterations / treeLarge;
    state.counters["growth"] = GrowthExponent(kSmall, smallMs, kLarge, largeMs);
}

void BM_AlarmListFill(benchmark::State& state)
{
    static const std::filesystem::path small = listProject(kSmall, 0);
    static const std::filesystem::path large = listProject(kLarge, 0);
    timeListFill<CViewAlarm>(state, kAlarmCommand, kViewAlarms, small, large);
}

void BM_NameListFill(benchmark::State& state)
{
    static const std::filesystem::path small = listProject(2, kSmall);
    static const std::filesystem::path large = listProject(2, kLarge);
    timeListFill<CViewNameList>(state, kNameListCommand, kViewNameList, small, large);
}

} // namespace

BENCHMARK(BM_AlarmListFill)->Apply(ThreeRepetitions);
BENCHMARK(BM_NameListFill)->Apply(ThreeRepetitions);
