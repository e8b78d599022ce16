#include "core/ChildSections.h"

#include "core/DBase.h"
#include "core/SizeTracking.h"
#include "core/TextArchive.h"
#include "core/TypeRegistry.h"
#include "core/TypeRegistrySeam.h"
#include "core/VerifySeam.h"

#include <memory>
#include <optional>

namespace td {

bool ExportChildSection(TextArchive& archive, const DBase& child)
{
    if (child.GetTypeId() == 0)
        return true;
    archive.WriteBlankLine();
    archive.EnterLevel();
    const bool written = child.ExportText(archive);
    archive.LeaveLevel();
    return written;
}

namespace {

// Walks the subsections below the current level: read gets the type id of each and reads
// it from the line after its section line, one level deeper; it answers null to have the
// section skipped with everything nested in it, or false to end the walk with false.
template <typename Read>
bool forEachSubsection(TextArchive& archive, Read read)
{
    while (!archive.IsEof() && (!archive.IsSectionLine() || archive.IsDeeperSection())) {
        if (!archive.IsSectionLine()) {
            archive.NextLine();
            continue;
        }
        const std::optional<bool> result = read(TypeIdFromKeyword(archive.GetSectionKeyword()));
        if (!result)
            archive.SkipSection();
        else if (!*result)
            return false;
    }
    return true;
}

// Reads the section of the current section line into object, one level deeper.
bool importSection(TextArchive& archive, DBase& object)
{
    archive.NextLine();
    archive.EnterLevel();
    const bool imported = object.ImportText(archive);
    archive.LeaveLevel();
    return imported;
}

} // namespace

bool ImportChildSections(TextArchive& archive, const std::function<bool(int32_t)>& canContain,
                         const std::function<bool(DBase*)>& insert)
{
    return forEachSubsection(archive, [&](int32_t typeId) -> std::optional<bool> {
        std::unique_ptr<DBase> child(typeId != 0 && canContain(typeId) ? CreateObjectOfType(typeId) : nullptr);
        if (!child)
            return std::nullopt;
        // A child that failed to import is deleted here, never left without an owner.
        if (!importSection(archive, *child))
            return false;
        // While sizes are not kept, as while a project file is read, the reader computes
        // them all once at the end.
        if (IsSizeTracking())
            child->ComputeSize();
        return insert(child.release());
    });
}

void ImportMemberSections(TextArchive& archive, const std::function<DBase*(int32_t typeId)>& member)
{
    forEachSubsection(archive, [&](int32_t typeId) -> std::optional<bool> {
        DBase* object = typeId != 0 ? member(typeId) : nullptr;
        if (!object)
            return std::nullopt;
        importSection(archive, *object);
        return true;
    });
}

bool AddVerifyPointIfFailed(const DBase& object, bool result, const std::string& text)
{
    if (!result && IsValidateAll()) {
        std::string typeName;
        object.GetTypeDisplayName(typeName);
        AddVerifyPoint(text, typeName, &object);
    }
    return result;
}

} // namespace td
