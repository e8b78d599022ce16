/*
 * Checks digital symbols, gives their compiled size and moves them to and from transfer messages,
 * for the root and the Q700 version. Put and Get confirm the object's class and then call the
 * virtual Write or Read, so the version class in use decides the record. Both versions share the
 * leading fields through writeCommonFields and CommonFields, whose field orders must stay equal. A
 * read collects into locals and changes the object after the reader has accepted the record, so a
 * refused record leaves the object as it was.
 */
#include "compiler/graphics/TOGrDigSymbol.h"

#include "compiler/graphics/FunctionRecords.h"
#include "compiler/graphics/GraphicMessages.h"
#include "compiler/graphics/SymbolRecord.h"
#include "objects/graphics/DGrDigSymbol.h"
#include "terminal/TFSecurityLevel.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

namespace td {

namespace {

constexpr int32_t kDigSymbolRootSize = 24;
constexpr int32_t kLaterFixedPart = 6;

// The cast is unchecked: Put and Get test the class first, but callers of the other methods must
// pass a digital symbol themselves.
DGrDigSymbol& symbolOf(DBase& object)
{
    return static_cast<DGrDigSymbol&>(object);
}

// The fields both generations carry, in record order, before the later generation's own.
struct CommonFields {
    int64_t x = 0;
    int64_t y = 0;
    TypedIOField io;
    std::string symbolOff;
    std::string symbolOn;
    int64_t man = 0;

    void Read(ShapeRecordReader& reader)
    {
        reader.Short(x).Short(y);
        io.Read(reader);
        ReadSymbolName(reader, symbolOff);
        ReadSymbolName(reader, symbolOn);
        reader.Short(man);
        reader.RequireInteger(x);
        reader.RequireInteger(y);
    }

    void Apply(Terminal& terminal, DGrDigSymbol& symbol) const
    {
        symbol.SetX(static_cast<int32_t>(x));
        symbol.SetY(static_cast<int32_t>(y));
        io.Apply(terminal, symbol.IO());
        symbol.SymbolOff().SetText(symbolOff);
        symbol.SymbolOn().SetText(symbolOn);
        // Any non-zero number counts as set, though writeCommonFields sends just 0 or 1.
        symbol.Man().SetValue(man != 0);
    }
};

// The chain stops at the first field that cannot be added and returns false; the fields before it
// have been added by then. The off name goes before the on name, as CommonFields::Read expects.
bool writeCommonFields(TransferMessage& message, Terminal& terminal, DGrDigSymbol& symbol)
{
    return message.AddShort(symbol.GetX()) && message.AddShort(symbol.GetY())
           && WriteTypedIO(message, terminal, symbol.IO()) && message.AddString(symbol.SymbolOff().Get())
           && message.AddString(symbol.SymbolOn().Get()) && message.AddShort(symbol.Man().GetValue() ? 1 : 0);
}

} // namespace

int32_t TOGrDigSymbol::Put(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrDigSymbol*>(&object) ? Write(message, object) : 0;
}

int32_t TOGrDigSymbol::Get(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrDigSymbol*>(&object) ? Read(message, object) : 0;
}

// The root's size is fixed, whatever the length of the symbol names.
int32_t TOGrDigSymbol::GetCompiledSize(DBase&)
{
    return kDigSymbolRootSize;
}

// Checks run in the order signal, off name, on name, and the first failure ends them.
int32_t TOGrDigSymbol::CheckAll(DBase& object, DDataField*& failing)
{
    DGrDigSymbol& symbol = symbolOf(object);
    int32_t code = CheckDigIO(symbol.IO());
    if (FailsWith(code, symbol.IO(), failing))
        return code;
    if (FailsWith(code = CheckSymbolOff(symbol.SymbolOff()), symbol.SymbolOff(), failing))
        return code;
    if (FailsWith(code = CheckSymbolOn(symbol.SymbolOn()), symbol.SymbolOn(), failing))
        return code;
    // One missing name is allowed, so the blank check looks at both together: an off name "" with
    // an on name "A" passes, while two empty names give kFieldBlank, reported on the off name.
    const bool noSymbol = symbol.SymbolOff().Get().empty() && symbol.SymbolOn().Get().empty();
    return noSymbol && FailsWith(kFieldBlank, symbol.SymbolOff(), failing) ? kFieldBlank : 0;
}

int32_t TOGrDigSymbol::CheckSymbolOn(DString& name)
{
    return CheckSymbolReference(name);
}

int32_t TOGrDigSymbol::CheckSymbolOff(DString& name)
{
    return CheckSymbolReference(name);
}

int32_t TOGrDigSymbol::CheckDigIO(DIOValue& io)
{
    return CheckBitIO(*this, io);
}

// The position is left alone here; the Q700 version resets it as well.
void TOGrDigSymbol::SetDefaults(DBase& object)
{
    DGrDigSymbol& symbol = symbolOf(object);
    symbol.IO().SetText("");
    symbol.SymbolOff().SetText("");
    symbol.SymbolOn().SetText("");
    symbol.Man().SetValue(false);
    symbol.SecurityLevel().SetValue(0);
}

int32_t TOGrDigSymbol::Write(TransferMessage& message, DBase& object)
{
    return writeCommonFields(message, *GetTerminal(), symbolOf(object)) ? 1 : 0;
}

int32_t TOGrDigSymbol::Read(TransferMessage& message, DBase& object)
{
    ShapeRecordReader reader(message, false);
    CommonFields fields;
    fields.Read(reader);
    if (!reader.Accept())
        return 0;
    fields.Apply(*GetTerminal(), symbolOf(object));
    return 1;
}

// ---- Q700 -----------------------------------------------------------------------------

int32_t TOGrDigSymbol_Q700::GetCompiledSize(DBase& object)
{
    DGrDigSymbol& symbol = symbolOf(object);
    Terminal& terminal = *GetTerminal();
    // Room for two values, x and y; with an extra size of 2 this is 4. The resizable case below
    // adds the same amount again.
    const int32_t coordinates = 2 * terminal.GetGraphicExtraSize();
    // Names count with their plain length: "ON" and "OFF" add 5, on top of the I/O reference, the
    // coordinates, the fixed 6 and the function end.
    int32_t size = terminal.GetIOReferenceSize() + coordinates
                   + static_cast<int32_t>(symbol.SymbolOn().Get().size() + symbol.SymbolOff().Get().size())
                   + kLaterFixedPart + FunctionSizeEnd(terminal, 0);
    if (terminal.GetSecurityLevelField())
        size += 2;
    if (terminal.SupportsResizableFonts())
        size += coordinates + 5;
    return HasDynamics(terminal) ? size + 2 : size;
}

int32_t TOGrDigSymbol_Q700::CheckAll(DBase& object, DDataField*& failing)
{
    if (const int32_t code = TOGrDigSymbol::CheckAll(object, failing))
        return code;
    DGrDigSymbol& symbol = symbolOf(object);
    const TFSecurityLevel* level = GetTerminal()->GetSecurityLevelField();
    // Without a security level field on the terminal the code stays 0, and the object passes.
    const int32_t code = level ? level->Check(symbol.SecurityLevel()) : 0;
    return FailsWith(code, symbol.SecurityLevel(), failing) ? code : 0;
}

void TOGrDigSymbol_Q700::SetDefaults(DBase& object)
{
    TOGrDigSymbol::SetDefaults(object);
    symbolOf(object).SetX(0);
    symbolOf(object).SetY(0);
}

int32_t TOGrDigSymbol_Q700::Write(TransferMessage& message, DBase& object)
{
    DGrDigSymbol& symbol = symbolOf(object);
    // The security level goes into the record on every terminal, while GetCompiledSize counts it
    // just where the terminal has the field.
    if (!writeCommonFields(message, *GetTerminal(), symbol) || !message.AddWord(symbol.SecurityLevel().GetValue()))
        return 0;
    // The extent of the later generation is followed by a field the terminal keeps at 0.
    if (GetTerminal()->SupportsSymbolScaling() && !(WriteResizedExtent(message, symbol) && message.AddShort(0)))
        return 0;
    return message.AddWord(symbol.GetObjectId().GetValue()) ? 1 : 0;
}

int32_t TOGrDigSymbol_Q700::Read(TransferMessage& message, DBase& object)
{
    DGrDigSymbol& symbol = symbolOf(object);
    ShapeRecordReader reader(message, true);
    CommonFields fields;
    int64_t securityLevel = 0;
    // Declared outside the scaling branch because Require and Apply below run for terminals
    // without scaling too.
    ResizedExtentField extent;
    // Read so that the object id after it is taken from the right place; the value is dropped.
    int64_t unused = 0;
    int64_t objectId = symbol.GetObjectId().GetValue();
    fields.Read(reader);
    reader.Word(securityLevel);
    if (GetTerminal()->SupportsSymbolScaling()) {
        extent.Read(reader);
        reader.Short(unused);
    }
    reader.Word(objectId);
    reader.RequireUnsigned(securityLevel);
    reader.RequireUnsigned(objectId);
    // Needs the position already read, so it must follow fields.Read.
    extent.Require(reader, fields.x, fields.y);
    if (!reader.Accept())
        return 0;
    // Must come after Accept, so that a refused record changes nothing, and before the Apply
    // calls, whose values it would otherwise wipe out.
    SetDefaults(symbol);
    fields.Apply(*GetTerminal(), symbol);
    symbol.SecurityLevel().SetValue(static_cast<uint32_t>(securityLevel));
    extent.Apply(symbol);
    symbol.GetObjectId().SetValue(static_cast<uint32_t>(objectId));
    return 1;
}

} // namespace td
