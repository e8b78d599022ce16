/*
 * Walks the object's enumerators level by level until one is null, and each enumerator's fields
 * until it answers false. Fields the scheme does not name keep their colour.
 */
#include "core/ColorSchemeWalker.h"

#include "core/ColorSchemeSeam.h"
#include "core/DBase.h"
#include "core/ProjectAccessors.h"
#include "platform/Numbers.h"
#include "terminal/Terminal.h"

#include <algorithm>

namespace td {

bool ApplyColorSchemeFields(DBase& object)
{
    Terminal* terminal = GetCurrentTerminal();
    DProject* project = GetCurrentProject();
    if (!terminal || !terminal->IsColorDisplay() || !project || !HasColorScheme(*project))
        return false;
    bool set = false;
    for (int32_t level = 0; FieldEnumerator enumerator = object.GetFieldEnumerator(level); ++level) {
        FieldRef ref;
        for (int n = 0; enumerator(object, n, &ref); ++n) {
            if (!ref.field->IsFieldKind(FieldKind::Color))
                continue;
            // A negative index is looked up as element 0.
            const std::optional<uint32_t> color =
                GetSchemeColor(*project, object.GetTypeId(), ref.field->GetKeyword(), std::max(ref.index, 0));
            if (!color)
                continue;
            // The colour goes in as unsigned decimal text, so 0xFF is set as "255".
            ref.field->SetText(FormatC("%u", *color));
            set = true;
        }
    }
    return set;
}

} // namespace td
