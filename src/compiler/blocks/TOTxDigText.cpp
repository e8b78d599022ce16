#include "compiler/blocks/TOTxDigText.h"

#include "objects/text/DTxDigText.h"

namespace td {

int32_t TOTxDigText::CheckAll(DTxDigText& object, DDataField** field)
{
    if (field)
        *field = &object.io;
    return CheckField(object.io);
}

void TOTxDigText::SetDefaults(DTxDigText&) {}

} // namespace td
