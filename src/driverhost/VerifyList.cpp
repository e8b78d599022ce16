/*
 * Collects the differences of a comparison in a process-wide list and reports the outcome in a
 * dialog or a message box. StartVerifyList must come first, then AddVerifyPoint fills the list and
 * ShowVerifyResult presents it. Showing does not clear the list, so GetVerifyPoint can read it
 * until ClearVerifyList or the next start.
 */
#include "driverhost/VerifyList.h"

#include "platform/StringTable.h"
#include "platform/UserPrompt.h"

#include <memory>

namespace td {

namespace {

constexpr uint32_t kVerifyStopped = 474;
constexpr uint32_t kTooManyErrors = 475;
constexpr uint32_t kDifferenceFound = 476;
constexpr uint32_t kVerifyErrorCaption = 14160;
constexpr uint32_t kVerifyOkCaption = 14161;
constexpr uint32_t kNoDifferences = 14162;

struct VerifyState {
    std::unique_ptr<CVerifyPointArray> list;
    VerifyErrorsDialog* dialog = nullptr;
    // When set, the block comparisons go on after a difference where they can; starting or
    // clearing the list does not reset it.
    bool validateAll = false;
};

VerifyState& verifyState()
{
    static VerifyState instance;
    return instance;
}

} // namespace

bool IsValidateAll()
{
    return verifyState().validateAll;
}

void SetValidateAll(bool on)
{
    verifyState().validateAll = on;
}

void AddVerifyPoint(const std::string& text, const std::string& typeName, const DBase* object)
{
    CVerifyPointArray* list = verifyState().list.get();
    // Without a list the point is dropped, so comparisons can also run when nobody collects their
    // differences.
    if (!list)
        return;
    if (list->size() >= kMaxVerifyPoints) {
        // With 1000 points the next call appends the notice as point 1001; from then on the sizes
        // differ and further points are dropped.
        if (list->size() == kMaxVerifyPoints)
            list->push_back({LoadResString(kVerifyStopped), LoadResString(kTooManyErrors), nullptr});
        return;
    }
    if (!text.empty())
        list->push_back({typeName, text, object});
    else if (list->empty() || list->back().object != object)
        list->push_back({typeName, LoadResString(kDifferenceFound), object});
}

VerifyErrorsDialog* SetVerifyErrorsDialog(VerifyErrorsDialog* dialog)
{
    VerifyErrorsDialog* previous = verifyState().dialog;
    verifyState().dialog = dialog;
    return previous;
}

void StartVerifyList()
{
    verifyState().list = std::make_unique<CVerifyPointArray>();
}

void ClearVerifyList()
{
    verifyState().list.reset();
}

bool GetVerifyPoint(size_t index, std::string& typeName, std::string& message, const DBase*& object)
{
    const CVerifyPointArray* list = verifyState().list.get();
    if (!list || index >= list->size())
        return false;
    const CVerifyPoint& point = (*list)[index];
    typeName = point.typeName;
    message = point.message;
    object = point.object;
    return true;
}

bool ShowVerifyResult(bool differences)
{
    VerifyState& verify = verifyState();
    // The caller's flag decides, not the list, so the dialog opens even over an empty list.
    if (differences && verify.list && verify.dialog) {
        verify.dialog->ShowModal(*verify.list);
    } else if (differences) {
        // Without the list (or a dialog to show it) the differences are still reported
        // as differences, never as a clean verify.
        GetUserPrompt().ShowMessage(LoadResString(kDifferenceFound), LoadResString(kVerifyErrorCaption),
                                    UserPrompt::Icon::Warning);
    } else {
        GetUserPrompt().ShowMessage(LoadResString(kNoDifferences), LoadResString(kVerifyOkCaption),
                                    UserPrompt::Icon::None);
    }
    return !differences;
}

} // namespace td
