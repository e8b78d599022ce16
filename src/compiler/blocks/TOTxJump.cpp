#include "compiler/blocks/TOTxJump.h"

#include "objects/text/DTxJump.h"

namespace td {

int32_t TOTxJump::CheckAll(DTxJump& object, DDataField** field)
{
    if (field)
        *field = &object.blockNo;
    return CheckField(object.blockNo);
}

void TOTxJump::SetDefaults(DTxJump&) {}

} // namespace td
