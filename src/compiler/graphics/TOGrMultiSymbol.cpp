/*
 * Moves a multiple symbol object into and out of a terminal's transfer record, checks its fields
 * and works out its compiled size. Put and Get test the object's class, then call the virtual
 * Write and Read, whose field orders must mirror each other. A read gathers its values in
 * MultiSymbolFields and changes the object after the reader has accepted the record. The Q700
 * version adds a vertical move signal and an optional resized extent, and asks small virtual
 * methods about the layout. The Q300 version changes the answers of those methods and reuses the
 * rest.
 */
#include "compiler/graphics/TOGrMultiSymbol.h"

#include "compiler/SharedConversions.h"
#include "compiler/graphics/FunctionRecords.h"
#include "compiler/graphics/GraphicMessages.h"
#include "compiler/graphics/SymbolRecord.h"
#include "objects/graphics/DGrMultiSymbol.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <array>
#include <memory>

namespace td {

namespace {

// The root version reports this figure whatever the object holds; the Q700 version counts field by
// field instead.
constexpr int32_t kMultiSymbolRootSize = 75;
// The names every object keeps, whatever the model uses.
constexpr int32_t kNames = 16;
// What a differing name costs besides its characters.
constexpr int32_t kNameOverhead = 3;

// The cast is unchecked, so the object must already be known to be a DGrMultiSymbol. Put and Get
// establish that with dynamic_cast; direct callers of the other methods must do so themselves.
DGrMultiSymbol& multiSymbolOf(DBase& object)
{
    return static_cast<DGrMultiSymbol&>(object);
}

// Takes the names from first up to but not including end, so an empty range succeeds without
// writing. With the Q700 counts 8 and 0 the trailing call covers 8 to 8; with the 8 and 8 of
// Q700_620 it covers 8 to 16.
bool writeNames(TransferMessage& message, DGrMultiSymbol& symbol, int32_t first, int32_t end)
{
    for (int32_t n = first; n < end; ++n)
        if (!message.AddString(symbol.Symbol(n).Get()))
            return false;
    return true;
}

// The fields of a record as it is read, applied once the whole record has been taken.
struct MultiSymbolFields {
    // Numbers are held in 64 bits and narrowed to the object's 32 bits in Apply, after the Require
    // calls and Accept.
    int64_t x = 0;
    int64_t y = 0;
    TypedIOField io;
    TypedIOField ioMove;
    TypedIOField ioMoveY;
    std::array<std::string, kNames> names;
    ResizedExtentField extent;

    void ReadNames(ShapeRecordReader& reader, int32_t first, int32_t end)
    {
        for (int32_t n = first; n < end; ++n)
            ReadSymbolName(reader, names[static_cast<size_t>(n)]);
    }

    // Runs after the last field is read and before Accept. The extent is passed on even where the
    // version read none; it then still has its initial state.
    void Require(ShapeRecordReader& reader) const
    {
        reader.RequireInteger(x);
        reader.RequireInteger(y);
        extent.Require(reader, x, y);
    }

    // Sets what the versions share; the vertical signal, the extent and the object id are left to
    // the calling Read. Names from end on are not touched: the root passes 8, so names 8 to 15
    // stay as the object had them.
    void Apply(Terminal& terminal, DGrMultiSymbol& symbol, int32_t end) const
    {
        symbol.SetX(static_cast<int32_t>(x));
        symbol.SetY(static_cast<int32_t>(y));
        io.Apply(terminal, symbol.IO());
        ioMove.Apply(terminal, symbol.IOMove());
        for (int32_t n = 0; n < end; ++n)
            symbol.Symbol(n).SetText(names[static_cast<size_t>(n)]);
    }
};

} // namespace

int32_t TOGrMultiSymbol::Put(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrMultiSymbol*>(&object) ? Write(message, object) : 0;
}

int32_t TOGrMultiSymbol::Get(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrMultiSymbol*>(&object) ? Read(message, object) : 0;
}

int32_t TOGrMultiSymbol::GetCompiledSize(DBase&)
{
    return kMultiSymbolRootSize;
}

// Stops at the first failure, so the order of the checks decides which field is reported when
// several are wrong.
int32_t TOGrMultiSymbol::CheckAll(DBase& object, DDataField*& failing)
{
    DGrMultiSymbol& symbol = multiSymbolOf(object);
    int32_t code = CheckMainIO(symbol.IO());
    if (FailsWith(code, symbol.IO(), failing))
        return code;
    if (FailsWith(code = CheckIOMove(symbol.IOMove()), symbol.IOMove(), failing))
        return code;
    bool allEmpty = true;
    // Covers the sixteen kept names, not just the GetMaxSymbolCount the model uses.
    for (int32_t n = 0; n < kNames; ++n) {
        if (FailsWith(code = CheckSymbolName(symbol.Symbol(n)), symbol.Symbol(n), failing))
            return code;
        allEmpty = allEmpty && symbol.Symbol(n).Get().empty();
    }
    // Blank names are an error only when none of the sixteen is filled. It is reported on the
    // first name, since no single field is at fault.
    return allEmpty && FailsWith(kFieldBlank, symbol.Symbol(0), failing) ? kFieldBlank : 0;
}

int32_t TOGrMultiSymbol::CheckSymbolName(DString& name)
{
    return CheckSymbolReference(name);
}

int32_t TOGrMultiSymbol::CheckIOMove(DIOValue& io)
{
    return CheckMultiIO(io);
}

int32_t TOGrMultiSymbol::CheckMainIO(DIOValue& io)
{
    return CheckMultiIO(io);
}

// The main, horizontal and vertical signal checks all end here, so an override changes the three
// together.
int32_t TOGrMultiSymbol::CheckMultiIO(DIOValue& io)
{
    return CheckWordIO(*this, io);
}

// Position and object id are left alone. The Q700 Read relies on the names being cleared here
// beyond those its record carries.
void TOGrMultiSymbol::SetDefaults(DBase& object)
{
    DGrMultiSymbol& symbol = multiSymbolOf(object);
    symbol.IO().SetText("");
    symbol.IOMove().SetText("");
    for (int32_t n = 0; n < kNames; ++n)
        symbol.Symbol(n).SetText("");
}

int32_t TOGrMultiSymbol::Write(TransferMessage& message, DBase& object)
{
    DGrMultiSymbol& symbol = multiSymbolOf(object);
    Terminal& terminal = *GetTerminal();
    // The two zeros stand for fields the object has nothing for.
    return message.AddShort(symbol.GetX()) && message.AddShort(symbol.GetY())
                   && WriteTypedIO(message, terminal, symbol.IO()) && WriteTypedIO(message, terminal, symbol.IOMove())
                   && writeNames(message, symbol, 0, GetSymbolCount()) && message.AddShort(0) && message.AddShort(0)
                   && message.AddWord(symbol.GetObjectId().GetValue())
               ? 1
               : 0;
}

// Takes the fields in the order Write adds them; a change to one needs the same change in the
// other.
int32_t TOGrMultiSymbol::Read(TransferMessage& message, DBase& object)
{
    DGrMultiSymbol& symbol = multiSymbolOf(object);
    ShapeRecordReader reader(message, false);
    MultiSymbolFields fields;
    int64_t unused = 0;
    // Starts as the object's own id, so if KeptWord leaves the variable alone, the SetValue below
    // puts the same id back.
    int64_t objectId = symbol.GetObjectId().GetValue();
    reader.Short(fields.x).Short(fields.y);
    fields.io.Read(reader);
    fields.ioMove.Read(reader);
    fields.ReadNames(reader, 0, GetSymbolCount());
    // The two shorts that Write fills with zeros must be consumed to reach the id; their values
    // are dropped.
    reader.Short(unused).Short(unused).KeptWord(objectId);
    fields.Require(reader);
    reader.RequireUnsigned(objectId);
    // The object has not been changed up to here, so a rejected record leaves it as it was.
    if (!reader.Accept())
        return 0;
    fields.Apply(*GetTerminal(), symbol, GetSymbolCount());
    symbol.GetObjectId().SetValue(static_cast<uint32_t>(objectId));
    return 1;
}

// ---- Q700 -----------------------------------------------------------------------------

int32_t TOGrMultiSymbol_Q700::GetCompiledSize(DBase& object)
{
    DGrMultiSymbol& symbol = multiSymbolOf(object);
    Terminal& terminal = *GetTerminal();
    // The new object supplies the default values to compare with. It is owned by made, so fresh is
    // valid only within this method.
    std::unique_ptr<DBase> made = symbol.CreateNew();
    DGrMultiSymbol& fresh = multiSymbolOf(*made);
    const int32_t coordinate = terminal.GetGraphicExtraSize() + 1;
    const int32_t signal = terminal.GetIOReferenceSize() + 1;
    const auto cost = [](bool differs, int32_t size) { return differs ? size : 0; };
    // A field equal to its default costs nothing. If the extra size were 2, a coordinate would
    // cost 3, and an object differing only in X and Y would come to 1 + 3 + 3 = 7 before the
    // function parts.
    int32_t size = 1 + cost(symbol.GetX() != fresh.GetX(), coordinate) + cost(symbol.GetY() != fresh.GetY(), coordinate)
                   + cost(!symbol.IO().IsEqual(fresh.IO()), signal) + cost(!symbol.IOMove().IsEqual(fresh.IOMove()), signal)
                   + cost(!symbol.IOMoveY().IsEqual(fresh.IOMoveY()), signal);
    // A differing name costs its length plus 3: "PUMP" over an empty default adds 4 + 3 = 7. The
    // loop ends at 8 names, or 16 in Q700_620.
    for (int32_t n = 0; n < GetMaxSymbolCount(); ++n) {
        const std::string& name = symbol.Symbol(n).Get();
        size += cost(name != fresh.Symbol(n).Get(), static_cast<int32_t>(name.size()) + kNameOverhead);
    }
    if (terminal.SupportsResizableFonts())
        size += cost(symbol.GetStoredXSize() != fresh.GetStoredXSize(), coordinate)
                + cost(symbol.GetStoredYSize() != fresh.GetStoredYSize(), coordinate);
    return size + FunctionsReferenceSize(terminal, symbol) + FunctionSizeEnd(terminal);
}

int32_t TOGrMultiSymbol_Q700::CheckAll(DBase& object, DDataField*& failing)
{
    // The root checks come first, so sixteen blank names are reported ahead of a bad vertical
    // signal.
    if (const int32_t code = TOGrMultiSymbol::CheckAll(object, failing))
        return code;
    DGrMultiSymbol& symbol = multiSymbolOf(object);
    const int32_t code = CheckIOMoveY(symbol.IOMoveY());
    return FailsWith(code, symbol.IOMoveY(), failing) ? code : 0;
}

int32_t TOGrMultiSymbol_Q700::CheckIOMoveY(DIOValue& io)
{
    return CheckMultiIO(io);
}

void TOGrMultiSymbol_Q700::SetDefaults(DBase& object)
{
    TOGrMultiSymbol::SetDefaults(object);
    multiSymbolOf(object).IOMoveY().SetText("");
}

bool TOGrMultiSymbol_Q700::HasResizedExtent()
{
    return GetTerminal()->SupportsSymbolScaling();
}

int32_t TOGrMultiSymbol_Q700::Write(TransferMessage& message, DBase& object)
{
    DGrMultiSymbol& symbol = multiSymbolOf(object);
    Terminal& terminal = *GetTerminal();
    bool fitted = message.AddShort(symbol.GetX()) && message.AddShort(symbol.GetY())
                  && WriteTypedIO(message, terminal, symbol.IO()) && message.AddString(GetTerminalIOText(symbol.IOMove()));
    // With a typed vertical signal the order is horizontal text, horizontal type, then the
    // vertical signal with its own type. Otherwise both texts come first and the horizontal type
    // follows them. Read branches on the same method.
    if (HasTypedIOMoveY())
        fitted = fitted && message.AddShort(terminal.EncodeIOType(symbol.IOMove()))
                 && WriteTypedIO(message, terminal, symbol.IOMoveY());
    else
        fitted = fitted && message.AddString(GetTerminalIOText(symbol.IOMoveY()))
                 && message.AddShort(terminal.EncodeIOType(symbol.IOMove()));
    // The object id sits between the main names and the extra ones, so the names cannot be written
    // in one run.
    fitted = fitted && writeNames(message, symbol, 0, GetSymbolCount())
             && (!HasResizedExtent() || WriteResizedExtent(message, symbol))
             && message.AddWord(symbol.GetObjectId().GetValue())
             && writeNames(message, symbol, GetSymbolCount(), GetSymbolCount() + GetExtraSymbolCount());
    return fitted ? 1 : 0;
}

int32_t TOGrMultiSymbol_Q700::Read(TransferMessage& message, DBase& object)
{
    DGrMultiSymbol& symbol = multiSymbolOf(object);
    ShapeRecordReader reader(message, true);
    MultiSymbolFields fields;
    // The untyped layout has no type code for the vertical signal; the flag tells the field so
    // before it is read or applied.
    fields.ioMoveY.typed = HasTypedIOMoveY();
    int64_t objectId = symbol.GetObjectId().GetValue();
    reader.Short(fields.x).Short(fields.y);
    fields.io.Read(reader);
    reader.Text(fields.ioMove.text);
    if (HasTypedIOMoveY()) {
        reader.Short(fields.ioMove.typeCode);
        fields.ioMoveY.Read(reader);
    } else {
        reader.Text(fields.ioMoveY.text).Short(fields.ioMove.typeCode);
    }
    // The horizontal signal is read in pieces here rather than through its own Read, so its type
    // code is required separately.
    reader.RequireInteger(fields.ioMove.typeCode);
    fields.ReadNames(reader, 0, GetSymbolCount());
    if (HasResizedExtent())
        fields.extent.Read(reader);
    reader.Word(objectId);
    fields.ReadNames(reader, GetSymbolCount(), GetSymbolCount() + GetExtraSymbolCount());
    fields.Require(reader);
    reader.RequireUnsigned(objectId);
    if (!reader.Accept())
        return 0;
    // Waits for Accept, so a rejected record does not clear the object. It must precede Apply, or
    // it would wipe the values just read; names the record does not carry end up empty.
    SetDefaults(symbol);
    fields.Apply(*GetTerminal(), symbol, GetSymbolCount() + GetExtraSymbolCount());
    fields.ioMoveY.Apply(*GetTerminal(), symbol.IOMoveY());
    fields.extent.Apply(symbol);
    symbol.GetObjectId().SetValue(static_cast<uint32_t>(objectId));
    return 1;
}

// ---- Q300 -----------------------------------------------------------------------------

bool TOGrMultiSymbol_Q300::HasResizedExtent()
{
    // Write and Read both ask this method, so the extent enters or leaves the two layouts
    // together.
    return GetTerminal()->SupportsResizableFonts();
}

} // namespace td
