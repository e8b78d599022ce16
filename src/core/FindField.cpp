#include "core/FindField.h"

#include "core/DBase.h"
#include "core/DDataField.h"

#include <cstring>

namespace td {

DDataField* FindField(DBase& object, const char* keyword)
{
    for (int32_t level = 0; FieldEnumerator enumerate = object.GetFieldEnumerator(level); ++level) {
        FieldRef ref;
        for (int n = 0; enumerate(object, n, &ref); ++n) {
            if (ref.field && std::strcmp(ref.field->GetKeyword(), keyword) == 0)
                return ref.field;
        }
    }
    return nullptr;
}

DBoolean* FindBooleanField(DBase& object, const char* keyword)
{
    return dynamic_cast<DBoolean*>(FindField(object, keyword));
}

} // namespace td
