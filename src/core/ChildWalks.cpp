/*
 * Holds the steps of the container walks that need no template: the opening of a comparison and
 * the loading of one archived child. The first answers through its return value and result, the
 * second through exceptions.
 */
#include "core/ChildWalks.h"

#include "platform/BinaryArchive.h"
#include "core/ChildSections.h"
#include "core/TypeRegistrySeam.h"
#include "core/VerifySeam.h"
#include "platform/Exceptions.h"
#include "platform/StringTable.h"

namespace td {

namespace {

constexpr uint32_t kDifferentNumberOfObjects = 516;

} // namespace

// The return value says whether to go on, result what was found so far: 3 children against 4 go on
// with result false while every difference is recorded, and stop otherwise. When the kinds differ,
// result is not written.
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

std::unique_ptr<DBase> LoadArchivedChild(BinaryArchive& archive, const std::function<bool(int32_t)>& canContain)
{
    // Lives until the return, so the nesting also counts while the child's Serialize runs.
    const BinaryArchive::NestingScope deeper(archive);
    const int32_t typeId = archive.ReadInt32();
    if (!canContain(typeId))
        throw ArchiveException(ArchiveException::BadClass,
                               "the archive holds an object its container cannot hold");
    std::unique_ptr<DBase> child(CreateObjectOfType(typeId));
    if (!child)
        throw ArchiveException(ArchiveException::BadClass,
                               "the archive holds an object of an unknown type");
    child->Serialize(archive);
    return child;
}

} // namespace td
