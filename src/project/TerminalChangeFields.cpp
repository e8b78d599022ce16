#include "core/TerminalChangeFields.h"

#include "core/ProjectAccessors.h"
#include "core/TypeRegistrySeam.h"
#include "project/DProject.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"

#include <memory>

namespace td {

namespace {

// Key boxes and touch keys keep fields the previous terminal lacked.
constexpr int32_t kGrKeyBox = 49;
constexpr int32_t kGrTouchKey = 58;

// Makes the previous terminal the project's terminal for the life of the scope, without
// taking it over; the current one is installed again on every way out.
class PreviousTerminalInstalled {
public:
    PreviousTerminalInstalled(DProject& project, Terminal* previous)
        : m_project(project), m_current(project.SetTerminal(std::unique_ptr<Terminal>(previous)))
    {
    }
    ~PreviousTerminalInstalled() { (void)m_project.SetTerminal(std::move(m_current)).release(); }
    PreviousTerminalInstalled(const PreviousTerminalInstalled&) = delete;
    PreviousTerminalInstalled& operator=(const PreviousTerminalInstalled&) = delete;

private:
    DProject& m_project;
    std::unique_ptr<Terminal> m_current;
};

bool wasSupportedByPreviousTerminal(DProject& project, Terminal* previous, const DBase& object,
                                    const DDataField& field)
{
    PreviousTerminalInstalled installed(project, previous);
    return object.IsSupportedByTerminal() && field.IsSupported();
}

} // namespace

bool TerminalChangeFields(bool apply, DBase& object, FieldEnumerator enumerator)
{
    Terminal* previous = GetPreviousTerminal();
    DProject* project = GetCurrentProject();
    if (!previous || !project || !enumerator)
        return false;
    const int32_t type = object.GetTypeId();
    // The fresh object is made at the first field that needs its default: on most objects
    // every field is supported on both terminals and none does. A field the fresh object
    // lacks ends the walk, as it would when both were walked from the start (an enumerator
    // gives fields 0 to its count - 1, so asking for field n alone tells).
    std::unique_ptr<DBase> fresh;
    FieldRef freshRef;
    auto freshField = [&](int n) -> DDataField* {
        if (!fresh)
            fresh.reset(CreateObjectOfType(type));
        return fresh && enumerator(*fresh, n, &freshRef) ? freshRef.field : nullptr;
    };

    const bool keepsUnsupported = type == kGrKeyBox || type == kGrTouchKey;
    Terminal* current = project->GetTerminal();
    const TDisplay* display = current ? current->GetDisplay() : nullptr;
    const bool resetColors = apply && display && display->HasGreyDither();

    bool changed = false;
    FieldRef ref;
    for (int n = 0; enumerator(object, n, &ref); ++n) {
        const bool supportedNow = ref.field->IsSupported();
        const bool supportedBefore = wasSupportedByPreviousTerminal(*project, previous, object, *ref.field);
        const bool resets = ref.inCompare && (!supportedNow || (!supportedBefore && !keepsUnsupported));
        const bool colorResets = resetColors && ref.field->IsFieldKind(FieldKind::Color);
        if (!resets && !colorResets)
            continue;
        DDataField* defaults = freshField(n);
        if (!defaults)
            break;
        if (resets && !ref.field->IsEqual(*defaults)) {
            changed = true;
            if (apply)
                ref.field->CopyFrom(*defaults);
        }
        if (colorResets)
            ref.field->CopyFrom(*defaults);
    }
    return changed;
}

} // namespace td
