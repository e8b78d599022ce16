/*
 * Keeps the points of a project test in one process-wide state object and hands them to a view, a
 * printer or a caller. StartProjectTest with on opens a run and with off ends it; in between
 * AddTestPoint appends to the list and counts. ShowTestPoints drops the list once the view has its
 * points, so printing or reading by index must come before it. Points hold bare object pointers,
 * so the objects must outlive the list.
 */
#include "driverhost/ProjectTest.h"

#include "core/DBase.h"

#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "core/TabStopsScope.h"
#include "core/Validation.h"
#include "platform/StringTable.h"

namespace td {

namespace {

constexpr uint32_t kProjectTestHeading = 477;

struct ProjectTestState {
    std::unique_ptr<CTestPointArray> list;
    ProjectTestView* view = nullptr;
    bool active = false;
    size_t added = 0;
};

ProjectTestState& state()
{
    static ProjectTestState instance;
    return instance;
}

} // namespace

bool IsProjectTestActive()
{
    return state().active;
}

void AddTestPoint(const std::string& text, const DBase* object)
{
    ProjectTestState& test = state();
    if (test.list)
        test.list->push_back({text + " - " + GetValidationMessage(), object});
    // Counts even without a list, because the end of the run judges by this number and not by the
    // list.
    ++test.added;
}

ProjectTestView* SetProjectTestView(ProjectTestView* view)
{
    ProjectTestView* previous = state().view;
    state().view = view;
    return previous;
}

void StartProjectTest(bool on, bool quiet)
{
    ProjectTestState& test = state();
    test.active = on;
    // A quiet call changes only the flag; list, view and count keep what an earlier run left.
    if (quiet)
        return;
    if (on) {
        if (test.list)
            test.list->clear();
        else
            test.list = std::make_unique<CTestPointArray>();
        if (test.view)
            test.view->ClearTestPoints();
        test.added = 0;
    } else if (test.added == 0 && test.view) {
        test.view->CloseFrame();
    }
}

bool CheckAsProjectTest(DBase& object)
{
    StartProjectTest(true, false);
    // The result is kept because the run must be ended before returning. Ending it leaves the list
    // in place for ShowTestPoints or PrintTestPoints.
    const bool valid = object.Check(nullptr);
    StartProjectTest(false, false);
    return valid;
}

void ShowTestPoints()
{
    ProjectTestState& test = state();
    if (!test.view || !test.list)
        return;
    for (const CTestPoint& point : *test.list)
        test.view->AddTestPoint(point.text, point.object);
    // Dropping the list keeps a second call from adding the same points to the view again.
    ClearTestPoints();
}

void ClearTestPoints()
{
    state().list.reset();
}

void CloseProjectTest()
{
    if (ProjectTestView* view = state().view)
        view->CloseFrame();
    ClearTestPoints();
}

CTestPointArray* GetTestPointList()
{
    return state().list.get();
}

std::unique_ptr<CTestPointArray> SetTestPointList(std::unique_ptr<CTestPointArray> list)
{
    // After the swap the parameter owns the previous list; the count of added points is untouched.
    std::swap(state().list, list);
    return list;
}

bool GetTestPoint(size_t index, std::string& text, const DBase*& object)
{
    const CTestPointArray* list = state().list.get();
    if (!list || index >= list->size())
        return false;
    text = (*list)[index].text;
    object = (*list)[index].object;
    return true;
}

bool PrintTestPoints(PrintContext& page, CPageData& layout)
{
    return PrintListPart(page, layout, [](PrintContext& target) {
        const CTestPointArray* list = state().list.get();
        // Nothing to print counts as success, so no heading appears.
        if (!list || list->empty())
            return true;
        TabStopsScope columns(target, {80});
        if (!target.PrintDoubleSeparator() || !target.PrintHeading(LoadResString(kProjectTestHeading)) ||
            !target.PrintSeparatorSpace())
            return false;
        for (const CTestPoint& point : *list)
            if (!target.PrintLine(point.text, PrintContext::kLineMode))
                return false;
        return true;
    });
}

} // namespace td
