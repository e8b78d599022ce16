#include "compiler/blocks/TOTxDateTime.h"

#include "objects/text/DTxDateTime.h"

namespace td {

int32_t TOTxDateTime::CheckAll(DTxDateTime& object, DDataField** field)
{
    if (field)
        *field = &object.weekday;
    return CheckField(object.weekday);
}

void TOTxDateTime::SetDefaults(DTxDateTime&) {}

} // namespace td
