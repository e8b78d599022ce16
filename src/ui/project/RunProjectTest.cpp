/*
 * Wraps the check of an object in the main window's state and decides where the outcome goes: a
 * message box, the test view or nowhere. The check runs first and collects its failures; the view
 * has to be there before the points are shown, and the points are cleared last.
 */
#include "ui/project/RunProjectTest.h"

#include "driverhost/ProjectTest.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewOpening.h"
#include "ui/shell/ViewRegistry.h"

#include <optional>

namespace td {

namespace {

constexpr uint32_t kProjectValid = 14351;
constexpr uint32_t kTestResult = 14353;

} // namespace

bool RunProjectTest(DBase& object, bool showResult)
{
    CMainFrame* frame = GetMainFrame();
    const bool indexShown = frame && frame->GetShowLanguageIndex();
    // The option can only be toggled, so its state is remembered first and both toggles depend on
    // it; an option that was off is left alone.
    if (indexShown)
        frame->ToggleShowLanguageIndex();
    const bool valid = CheckAsProjectTest(object);
    if (indexShown)
        frame->ToggleShowLanguageIndex();

    if (!showResult) {
        CloseProjectTest();
    } else if (valid) {
        GetUserPrompt().ShowMessage(LoadResString(kProjectValid), LoadResString(kTestResult), UserPrompt::Icon::None);
    } else {
        // A test view that is already open is used again; a new one is made only when there is
        // none to activate and a main window exists.
        if (!ActivateViewOfKind(kViewTest, std::nullopt, true) && frame)
            frame->CreateViewFrame(kViewTest, FindViewFactory(kViewTest));
        ShowTestPoints();
        // Without a view to take them the points are not kept for a later one.
        ClearTestPoints();
    }
    return valid;
}

} // namespace td
