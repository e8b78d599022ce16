/*
 * Converts a move function between its object and the terminal record, and gives its compiled
 * size. Put and Get cast the object and answer 0 for any other type, otherwise passing it to Write
 * or Read. Both go through the same fields in the same order, so a change to one needs the other
 * changed too.
 */
#include "compiler/graphics/TOMoveFunc.h"

#include "compiler/SharedConversions.h"
#include "compiler/graphics/FunctionRecords.h"
#include "objects/graphics/DMoveFunc.h"
#include "terminal/Terminal.h"

namespace td {

int32_t TOMoveFunc::Put(TransferMessage& message, DBase& object)
{
    auto* move = dynamic_cast<DMoveFunc*>(&object);
    return move ? Write(message, *move) : 0;
}

int32_t TOMoveFunc::Get(TransferMessage& message, DBase& object)
{
    auto* move = dynamic_cast<DMoveFunc*>(&object);
    return move ? Read(message, *move) : 0;
}

int32_t TOMoveFunc::GetCompiledSize(DBase& object)
{
    auto* move = dynamic_cast<DMoveFunc*>(&object);
    if (!move)
        return 0;
    // The object id is counted with the eight coordinates and limits, while the two signals go in
    // separately.
    return GeometryFunctionSize(*GetTerminal(), move->ioX, move->ioY,
                                {&move->GetObjectId(), &move->x1, &move->y1, &move->x2, &move->y2, &move->valLowX,
                                 &move->valLowY, &move->valHighX, &move->valHighY});
}

int32_t TOMoveFunc::Write(TransferMessage& message, DMoveFunc& move)
{
    // The && chain skips the numbers when the record cannot be begun, and either failure answers
    // 0.
    return BeginFunctionRecord(message, GetTypeCode()) &&
                   WriteGeometryNumbers(message, move.ioX, move.ioY, move.GetObjectId(),
                                        {&move.x1, &move.y1, &move.x2, &move.y2, &move.valLowX, &move.valLowY,
                                         &move.valHighX, &move.valHighY})
               ? 1
               : 0;
}

int32_t TOMoveFunc::Read(TransferMessage& message, DMoveFunc& move)
{
    FunctionRecordReader reader(message);
    reader.IO(move.ioX).IO(move.ioY).Number(move.GetObjectId());
    // Must keep the order of the list in Write, or values land in the wrong fields.
    reader.Numbers({&move.x1, &move.y1, &move.x2, &move.y2, &move.valLowX, &move.valLowY, &move.valHighX,
                    &move.valHighY});
    return reader.Result();
}

} // namespace td
