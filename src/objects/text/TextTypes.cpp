#include "objects/text/TextTypes.h"

#include "core/TypeRegistry.h"
#include "objects/text/DTxEndOfBlock.h"
#include "objects/text/DTxStaticChar.h"
#include "objects/text/DTxStaticString.h"

namespace td {

void RegisterTextTypes()
{
    TypeRegistry::SetFactory(DTxEndOfBlock::kTypeId, [] { return static_cast<DBase*>(new DTxEndOfBlock); });
    TypeRegistry::SetFactory(DTxStaticChar::kTypeId, [] { return static_cast<DBase*>(new DTxStaticChar); });
    TypeRegistry::SetFactory(DTxStaticString::kTypeId, [] { return static_cast<DBase*>(new DTxStaticString); });
}

} // namespace td
