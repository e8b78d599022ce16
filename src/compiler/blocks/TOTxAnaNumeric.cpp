#include "compiler/blocks/TOTxAnaNumeric.h"

#include "objects/text/DTxAnaNumeric.h"

namespace td {

int32_t TOTxAnaNumeric::CheckAll(DTxAnaNumeric& object, DDataField** field)
{
    if (field)
        *field = &object.io;
    return CheckField(object.io);
}

void TOTxAnaNumeric::SetDefaults(DTxAnaNumeric&) {}

} // namespace td
