#include "compiler/blocks/TOTxLibText.h"

#include "objects/text/DTxLibText.h"

namespace td {

int32_t TOTxLibText::CheckAll(DTxLibText& object, DDataField** field)
{
    if (field)
        *field = &object.io;
    return CheckField(object.io);
}

void TOTxLibText::SetDefaults(DTxLibText&) {}

} // namespace td
