/*
 * Joins an object's field texts by asking the enumerator for field 0, 1, 2 and so on until it
 * answers false.
 */
#include "objects/graphics/FuncChecks.h"

namespace td {

std::string JoinFieldTexts(DBase& object, FieldEnumerator enumerator)
{
    std::string joined;
    FieldRef ref;
    for (int n = 0; enumerator(object, n, &ref); ++n) {
        std::string text;
        if (auto* choice = dynamic_cast<DEnumerated*>(ref.field))
            text = choice->GetKeywordText();
        else
            ref.field->GetText(text);
        // The texts "5" and "7" become "5 ,7".
        joined += (n == 0 ? "" : " ,") + text;
    }
    return joined;
}

} // namespace td
