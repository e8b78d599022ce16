#include "setup/DSetupObject.h"

#include "core/PrintWalker.h"
#include "platform/StringTable.h"

namespace td {

bool DSetupObject::PrintKeepsTogether(PrintContext&, const PrintRange&)
{
    return true;
}

bool DSetupObject::PrintLineRes(PrintContext& page, uint32_t captionId, bool value)
{
    return PrintYesNoLine(page, LoadResString(captionId), value);
}

} // namespace td
