#pragma once
// The project test list: the messages of a project check ("test points"), each with the
// object that caused it, shown in the test view and printed. The list and the flags are
// process-wide and used from the user-interface thread only. The list exists from
// StartProjectTest with on set until ClearTestPoints; IsProjectTestActive and
// AddTestPoint are declared in core (ProjectTestSeam.h, TestPointSeam.h).

#include "core/ProjectTestSeam.h"
#include "core/TestPointSeam.h"

#include <memory>
#include <string>
#include <vector>

namespace td {

class CPageData;
class DBase;
class PrintContext;

// One message of the test and the object it belongs to (not owned).
struct CTestPoint {
    std::string text;
    const DBase* object = nullptr;
};
using CTestPointArray = std::vector<CTestPoint>;

// The test view as the project test sees it. The test view installs itself while it is
// open (SetProjectTestView).
class ProjectTestView {
public:
    virtual ~ProjectTestView() = default;
    // Appends a test point to the view's list.
    virtual void AddTestPoint(const std::string& text, const DBase* object) = 0;
    // Empties the view's list.
    virtual void ClearTestPoints() = 0;
    // Closes the frame window the view lives in.
    virtual void CloseFrame() = 0;
};

// Installs the open test view (not owned; null when none is open); returns the previous.
ProjectTestView* SetProjectTestView(ProjectTestView* view);

// Sets the project-test-active flag; unless quiet: with on, a fresh empty list (the view's
// list emptied too) and no point counted yet; with off, an open test view closes when the
// test added no point.
void StartProjectTest(bool on, bool quiet);
// The object's check as the project test: a fresh list takes a point for every failure,
// and an open test view closes when there is none. True when the object is valid.
bool CheckAsProjectTest(DBase& object);
// Hands every point in order to the open test view, then clears the list; nothing
// without a view or a list.
void ShowTestPoints();
// Deletes every test point and the list.
void ClearTestPoints();
// Closes an open test view's frame, then ClearTestPoints.
void CloseProjectTest();
// The list (null when none); setting installs another one (it may be null) and hands back
// the previous, so that a caller can collect test points into a list of its own.
CTestPointArray* GetTestPointList();
std::unique_ptr<CTestPointArray> SetTestPointList(std::unique_ptr<CTestPointArray> list);
// Text and object of the index-th test point; false beyond the end and without a list.
bool GetTestPoint(size_t index, std::string& text, const DBase*& object);
// The print-out of the test list through the page protocol of the print engine: a
// heading and one line per point; nothing when the list is empty or missing. False when a
// line was refused or printing is not to go on.
bool PrintTestPoints(PrintContext& page, CPageData& layout);

} // namespace td
