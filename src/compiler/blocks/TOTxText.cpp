#include "compiler/blocks/TOTxText.h"

#include "objects/text/DTxText.h"

namespace td {

int32_t TOTxText::CheckAll(DTxText& object, DDataField** field)
{
    if (field)
        *field = &object.io;
    return CheckField(object.io);
}

void TOTxText::SetDefaults(DTxText&) {}

} // namespace td
