/*
 * Converts fill points, each a position with a word signal, to and from transfer records, and
 * checks and sizes them. Put and Get confirm the object's type before calling the virtual Write
 * and Read, which handle x, y and the signal in the same order. Read stores nothing until the
 * whole record is accepted.
 */
#include "compiler/graphics/TOGrAnaFill.h"

#include "compiler/graphics/SymbolRecord.h"
#include "compiler/graphics/TextRecord.h"
#include "objects/graphics/DGrAnaFill.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

namespace td {

namespace {

// What the model's dynamics add to a fill point's size, whether it has functions or not.
constexpr int32_t kDynamicsReference = 2;

DGrAnaFill& fillOf(DBase& object)
{
    return static_cast<DGrAnaFill&>(object);
}

} // namespace

int32_t TOGrAnaFill::Put(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrAnaFill*>(&object) ? Write(message, object) : 0;
}

int32_t TOGrAnaFill::Get(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrAnaFill*>(&object) ? Read(message, object) : 0;
}

int32_t TOGrAnaFill::GetCompiledSize(DBase& object)
{
    Terminal& terminal = *GetTerminal();
    int32_t size = 1;
    // A fill point's size replaces the starting 1 and is not added to it; another object keeps the
    // 1. Both then get the two terminal parts.
    if (dynamic_cast<DGrAnaFill*>(&object))
        size = 2 * terminal.GetGraphicExtraSize() + terminal.GetIOReferenceSize() + 1
               + (HasDynamics(terminal) ? kDynamicsReference : 0);
    return size + terminal.GetRecordSizePartD() + terminal.GetRecordSizePartE();
}

int32_t TOGrAnaFill::CheckAll(DBase& object, DDataField*& failing)
{
    DGrAnaFill& fill = fillOf(object);
    const int32_t code = CheckIOField(fill.io);
    return FailsWith(code, fill.io, failing) ? code : 0;
}

int32_t TOGrAnaFill::CheckIOField(DDataField& io)
{
    return CheckWordIOField(*this, io);
}

void TOGrAnaFill::SetDefaults(DBase& object)
{
    DGrAnaFill& fill = fillOf(object);
    fill.io.SetText("");
    fill.SetX(0);
    fill.SetY(0);
}

int32_t TOGrAnaFill::Write(TransferMessage& message, DBase& object)
{
    DGrAnaFill& fill = fillOf(object);
    return message.AddShort(fill.GetX()) && message.AddShort(fill.GetY())
                   && WriteTypedIO(message, *GetTerminal(), fill.io)
               ? 1
               : 0;
}

int32_t TOGrAnaFill::Read(TransferMessage& message, DBase& object)
{
    DGrAnaFill& fill = fillOf(object);
    ShapeRecordReader reader(message, true);
    int64_t x = 0;
    int64_t y = 0;
    TypedIOField io;
    reader.Short(x).Short(y);
    io.Read(reader);
    reader.RequireInteger(x);
    reader.RequireInteger(y);
    if (!reader.Accept())
        return 0;
    // Defaults go in first and the record's values over them; in the other order position and
    // signal would be wiped.
    SetDefaults(fill);
    fill.SetX(static_cast<int32_t>(x));
    fill.SetY(static_cast<int32_t>(y));
    io.Apply(*GetTerminal(), fill.io);
    return 1;
}

void TOGrAnaFill::GetOuterRect(DBase& object, GrRect& rect)
{
    const DGrAnaFill& fill = fillOf(object);
    // The object holds only its centre, so the square extends kReach to each side: x = 50 gives
    // edges at 50 - kReach and 50 + kReach.
    rect = GrRect(fill.GetX() - DGrAnaFill::kReach, fill.GetY() - DGrAnaFill::kReach, fill.GetX() + DGrAnaFill::kReach,
                  fill.GetY() + DGrAnaFill::kReach);
}

} // namespace td
