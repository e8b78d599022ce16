#include "project/GenericProjectPart.h"

#include "core/TypeRegistry.h"
#include "setup/DSetupMultiLanguage.h"

namespace td {

GenericSetupPart::GenericSetupPart() : GenericProjectPart(kTypeId)
{
    ensureMultiLanguage();
}

bool GenericSetupPart::CanContain(int32_t typeId) const
{
    return typeId == DSetupMultiLanguage::kTypeId;
}

void GenericSetupPart::ensureMultiLanguage()
{
    Position where;
    for (DBase* child = GetFirst(where); child; child = GetNext(where)) {
        if (child->GetTypeId() == DSetupMultiLanguage::kTypeId)
            return;
    }
    AddTail(new DSetupMultiLanguage);
}

bool GenericSetupPart::ImportText(TextArchive& archive)
{
    const bool imported = GenericProjectPart::ImportText(archive);
    ensureMultiLanguage();
    return imported;
}

void GenericSetupPart::Serialize(BinaryArchive& archive)
{
    GenericProjectPart::Serialize(archive);
    ensureMultiLanguage();
}

bool GenericSetupPart::OnTerminalChange(bool apply)
{
    bool changed = false;
    Position where;
    for (DBase* child = GetFirst(where); child; child = GetNext(where))
        changed = child->OnTerminalChange(apply) || changed;
    return changed;
}

std::unique_ptr<DBase> CreateProjectPart(int32_t typeId)
{
    if (const ObjectFactory factory = TypeRegistry::GetFactory(typeId))
        return std::unique_ptr<DBase>(factory());
    if (typeId == GenericSetupPart::kTypeId)
        return std::make_unique<GenericSetupPart>();
    return std::make_unique<GenericProjectPart>(typeId);
}

} // namespace td
