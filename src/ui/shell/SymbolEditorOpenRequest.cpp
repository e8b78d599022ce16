/*
 * Holds one pending request for the next symbol editor; taking it leaves an empty one behind, so a
 * request serves once.
 */
#include "ui/shell/SymbolEditorOpenRequest.h"

#include <utility>

namespace td {

namespace {

SymbolEditorOpenRequest g_request;

} // namespace

void SetSymbolEditorOpenRequest(DSymbol* symbol, bool modified)
{
    g_request = {symbol, modified};
}

SymbolEditorOpenRequest TakeSymbolEditorOpenRequest()
{
    return std::exchange(g_request, {});
}

int& SymbolEditorCount()
{
    static int count = 0;
    return count;
}

} // namespace td
