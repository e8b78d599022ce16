#include "core/ChildWalks.h"

#include "core/ChildSections.h"
#include "core/VerifySeam.h"
#include "platform/StringTable.h"

namespace td {

namespace {

constexpr uint32_t kDifferentNumberOfObjects = 516;

} // namespace

bool CompareChildCounts(const DBase& object, bool sameKind, int32_t count, int32_t otherCount, bool& result)
{
    if (!sameKind)
        return AddVerifyPointIfFailed(object, false, std::string());
    result = true;
    if (count != otherCount) {
        AddVerifyPointIfFailed(object, false, LoadResString(kDifferentNumberOfObjects));
        result = false;
        if (!IsValidateAll())
            return AddVerifyPointIfFailed(object, false, std::string());
    }
    return true;
}

} // namespace td
