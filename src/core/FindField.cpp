/*
 * Searches an object's fields level by level through its enumerators and gives the first match.
 * One template does the walk; the public functions supply the test.
 */
#include "core/FindField.h"

#include "core/DBase.h"
#include "core/DDataField.h"

#include <cstring>

namespace td {

namespace {

template <class Match>
DDataField* findFirst(DBase& object, const Match& match)
{
    // The levels end at the first one without an enumerator.
    for (int32_t level = 0; FieldEnumerator enumerate = object.GetFieldEnumerator(level); ++level) {
        FieldRef ref;
        for (int n = 0; enumerate(object, n, &ref); ++n) {
            if (ref.field && match(*ref.field))
                return ref.field;
        }
    }
    return nullptr;
}

} // namespace

DDataField* FindField(DBase& object, const char* keyword)
{
    return findFirst(object, [keyword](const DDataField& field) { return std::strcmp(field.GetKeyword(), keyword) == 0; });
}

DDataField* FindFieldOfKind(DBase& object, int kind)
{
    return findFirst(object, [kind](const DDataField& field) { return field.IsFieldKind(kind); });
}

DBoolean* FindBooleanField(DBase& object, const char* keyword)
{
    // Only the first field with the keyword is cast; a later flag of that keyword is not tried.
    return dynamic_cast<DBoolean*>(FindField(object, keyword));
}

} // namespace td
