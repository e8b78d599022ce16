#include "compiler/blocks/TOTxMultipleChoice.h"

#include "objects/text/DTxMultipleChoice.h"

namespace td {

int32_t TOTxMultipleChoice::CheckAll(DTxMultipleChoice& object, DDataField** field)
{
    if (field)
        *field = &object.ios[0];
    return CheckField(object.ios[0]);
}

void TOTxMultipleChoice::SetDefaults(DTxMultipleChoice&) {}

} // namespace td
