#include "compiler/blocks/TOTxAnaBar.h"

#include "objects/text/DTxAnaBar.h"

namespace td {

int32_t TOTxAnaBar::CheckAll(DTxAnaBar& object, DDataField** field)
{
    if (field)
        *field = &object.io;
    return CheckField(object.io);
}

void TOTxAnaBar::SetDefaults(DTxAnaBar&) {}

} // namespace td
