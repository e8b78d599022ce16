#include "compiler/blocks/TOTxObject.h"

#include "compiler/blocks/TextObjectPlaceSeam.h"

namespace td {

int32_t TOTxObject::Put(TransferMessage& message, DBase& object)
{
    int32_t row = 0;
    int32_t column = 0;
    if (!GetTextObjectPlace(object, row, column))
        return 0;
    return PutAt(message, object, row, column);
}

int32_t TOTxObject::Get(TransferMessage& message, DBase& object)
{
    int32_t row = 0;
    int32_t column = 0;
    const int32_t result = GetAt(message, object, row, column);
    if (result)
        SetTextObjectPlace(object, row, column);
    return result;
}

int32_t TOTxObject::PutAt(TransferMessage&, DBase&, int32_t, int32_t) { return 0; }
int32_t TOTxObject::GetAt(TransferMessage&, DBase&, int32_t&, int32_t&) { return 0; }

} // namespace td
