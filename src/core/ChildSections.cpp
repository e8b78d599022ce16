#include "core/ChildSections.h"

#include "core/DBase.h"
#include "core/TextArchive.h"
#include "core/TypeRegistry.h"
#include "core/TypeRegistrySeam.h"
#include "core/VerifySeam.h"

#include <memory>

namespace td {

bool ExportChildSections(TextArchive& archive, std::span<DBase* const> children)
{
    for (const DBase* child : children) {
        if (child->GetTypeId() == 0)
            continue;
        archive.WriteBlankLine();
        archive.EnterLevel();
        const bool written = child->ExportText(archive);
        archive.LeaveLevel();
        if (!written)
            return false;
    }
    return true;
}

bool ImportChildSections(TextArchive& archive, const std::function<bool(int32_t)>& canContain,
                         const std::function<bool(DBase*)>& insert)
{
    while (!archive.IsEof() && (!archive.IsSectionLine() || archive.IsDeeperSection())) {
        if (!archive.IsSectionLine()) {
            archive.NextLine();
            continue;
        }
        const int32_t typeId = TypeIdFromKeyword(archive.GetSectionKeyword());
        std::unique_ptr<DBase> child(typeId != 0 && canContain(typeId) ? CreateObjectOfType(typeId)
                                                                       : nullptr);
        if (!child) {
            // The section and everything nested in it.
            archive.SkipSection();
            continue;
        }
        archive.NextLine();
        archive.EnterLevel();
        const bool imported = child->ImportText(archive);
        archive.LeaveLevel();
        // A child that failed to import is deleted here, never left without an owner.
        if (!imported)
            return false;
        child->ComputeSize();
        if (!insert(child.release()))
            return false;
    }
    return true;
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
