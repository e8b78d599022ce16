/*
 * Converts a size function between its object and the terminal record, and gives its compiled
 * size. Put and Get answer 0 for an object of another type and otherwise hand over to Write or
 * Read. The record holds the signals, the id and eight numbers, then the origin as a code that
 * OriginToCode and OriginFromCode translate.
 */
#include "compiler/graphics/TOSizeFunc.h"

#include "compiler/SharedConversions.h"
#include "compiler/graphics/FunctionRecords.h"
#include "objects/graphics/DSizeFunc.h"
#include "terminal/Terminal.h"

namespace td {

int32_t TOSizeFunc::Put(TransferMessage& message, DBase& object)
{
    auto* size = dynamic_cast<DSizeFunc*>(&object);
    return size ? Write(message, *size) : 0;
}

int32_t TOSizeFunc::Get(TransferMessage& message, DBase& object)
{
    auto* size = dynamic_cast<DSizeFunc*>(&object);
    return size ? Read(message, *size) : 0;
}

int32_t TOSizeFunc::GetCompiledSize(DBase& object)
{
    auto* size = dynamic_cast<DSizeFunc*>(&object);
    if (!size)
        return 0;
    // An origin other than LowerLeft adds 2 to the size; LowerLeft adds nothing, although Write
    // still sends its code 0.
    return GeometryFunctionSize(*GetTerminal(), size->ioX, size->ioY,
                                {&size->GetObjectId(), &size->minX, &size->minY, &size->maxX, &size->maxY,
                                 &size->valLowX, &size->valLowY, &size->valHighX, &size->valHighY}) +
           (size->origin.GetValue() != DSizeFunc::LowerLeft ? 2 : 0);
}

// LowerLeft and any unlisted value share code 0.
int32_t TOSizeFunc::OriginToCode(int32_t origin) const
{
    switch (origin) {
    case DSizeFunc::UpperLeft: return 1;
    case DSizeFunc::UpperRight: return 2;
    case DSizeFunc::LowerRight: return 3;
    default: return 0;
    }
}

// Inverse of OriginToCode: 2 gives UpperRight, while 0 or an unknown code such as 7 gives
// LowerLeft. Stores the value in the field and also returns it.
int32_t TOSizeFunc::OriginFromCode(int32_t code, DEnumerated& origin) const
{
    const int32_t value = code == 1   ? DSizeFunc::UpperLeft
                          : code == 2 ? DSizeFunc::UpperRight
                          : code == 3 ? DSizeFunc::LowerRight
                                      : DSizeFunc::LowerLeft;
    origin.SetValue(value);
    return value;
}

int32_t TOSizeFunc::Write(TransferMessage& message, DSizeFunc& size)
{
    return BeginFunctionRecord(message, GetTypeCode()) &&
                   WriteGeometryNumbers(message, size.ioX, size.ioY, size.GetObjectId(),
                                        {&size.minX, &size.minY, &size.maxX, &size.maxY, &size.valLowX,
                                         &size.valLowY, &size.valHighX, &size.valHighY}) &&
                   message.AddShort(OriginToCode(size.origin.GetValue()))
               ? 1
               : 0;
}

int32_t TOSizeFunc::Read(TransferMessage& message, DSizeFunc& size)
{
    FunctionRecordReader reader(message);
    reader.IO(size.ioX).IO(size.ioY).Number(size.GetObjectId());
    reader.Numbers({&size.minX, &size.minY, &size.maxX, &size.maxY, &size.valLowX, &size.valLowY, &size.valHighX,
                    &size.valHighY});
    // The origin is replaced only if the reader has not ended and reports no failure after the
    // code is read; otherwise it keeps its earlier value, so the initial 0 is not mistaken for
    // LowerLeft.
    int32_t code = 0;
    reader.Code(code);
    if (!reader.HasEnded() && reader.Result())
        OriginFromCode(code, size.origin);
    return reader.Result();
}

} // namespace td
