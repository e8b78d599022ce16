/*
 * Makes a part through the factory registered for its type, or a generic container when there is
 * none.
 */
#include "project/GenericProjectPart.h"

#include "core/TypeRegistry.h"

namespace td {

std::unique_ptr<DBase> CreateProjectPart(int32_t typeId)
{
    if (const ObjectFactory factory = TypeRegistry::GetFactory(typeId))
        return std::unique_ptr<DBase>(factory());
    return std::make_unique<GenericProjectPart>(typeId);
}

} // namespace td
