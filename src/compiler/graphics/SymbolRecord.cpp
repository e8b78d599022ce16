/*
 * Checks the signals and symbol names of graphic objects and carries signals, resized extents and
 * names between object and record. An extent travels as its last covered coordinate, with 0
 * standing for no stored size. The field types work in steps: Read fills them, range checks may
 * spoil the reader, and Apply changes the object once the reader has accepted the record.
 */
#include "compiler/graphics/SymbolRecord.h"

#include "compiler/SharedConversions.h"
#include "compiler/TObject.h"
#include "compiler/graphics/GraphicMessages.h"
#include "compiler/graphics/GraphicSizes.h"
#include "core/DDataField.h"
#include "core/FuncContainerSeam.h"
#include "core/fields/DIOValue.h"
#include "objects/graphics/DGrDynResize.h"
#include "objects/lists/DSymbol.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

namespace td {

namespace {

constexpr int32_t kBitIORequired = 1010;
constexpr int32_t kSymbolNotFound = 1018;
// What a record's reference to the object's function container costs.
constexpr int32_t kFunctionsReference = 3;

int64_t edgeOf(int32_t position, int32_t size)
{
    // Position 10 with size 20 gives 29. The sum is formed in 64 bits, so it cannot overflow.
    return size != 0 ? int64_t(position) + size - 1 : 0;
}

void requireEdge(ShapeRecordReader& reader, int64_t edge, int64_t position)
{
    // Edge 29 at position 10 means size 20, which passes; edge 9 means size 0, which spoils the
    // record. Edge 0 means no size and is not checked.
    if (edge != 0)
        reader.Require(edge - position + 1, 1, kLargestSize);
}

int32_t sizeOf(int64_t edge, int32_t position)
{
    // Reverses edgeOf; the narrowing relies on requireEdge having bounded the difference first.
    return edge != 0 ? static_cast<int32_t>(edge - position + 1) : 0;
}

} // namespace

int32_t CheckBitIO(TObject& converter, DIOValue& io)
{
    if (const int32_t code = converter.CheckIO(io))
        return code;
    // An unset signal passes here; only one that is set must be digital.
    return converter.IsIOSet(io) && !converter.IsDigitalIO(io) ? kBitIORequired : 0;
}

int32_t CheckWordIO(TObject& converter, DIOValue& io)
{
    if (const int32_t code = converter.CheckIO(io))
        return code;
    return converter.IsIOSet(io) && !converter.IsAnalogIO(io) ? kWordIORequired : 0;
}

int32_t CheckSymbolReference(const DString& name)
{
    // An empty name means no symbol and passes without a lookup.
    return name.Get().empty() || SymbolExists(name.Get()) ? 0 : kSymbolNotFound;
}

bool WriteTypedIO(TransferMessage& message, Terminal& terminal, DIOValue& io)
{
    // Text before type code is the order TypedIOField::Read expects; a failed first write skips
    // the second.
    return message.AddString(GetTerminalIOText(io)) && message.AddShort(terminal.EncodeIOType(io));
}

bool WriteResizedExtent(TransferMessage& message, DGrDynResize& object)
{
    return message.AddShort(static_cast<int32_t>(edgeOf(object.GetX(), object.GetStoredXSize())))
           && message.AddShort(static_cast<int32_t>(edgeOf(object.GetY(), object.GetStoredYSize())));
}

int32_t FunctionsReferenceSize(Terminal& terminal, DBase& object)
{
    const bool withFunctions = object.GetFunctions() && GetFuncContainerChildCount(*object.GetFunctions()) > 0;
    return HasDynamics(terminal) && withFunctions ? kFunctionsReference : 0;
}

void TypedIOField::Read(ShapeRecordReader& reader)
{
    reader.Text(text).Short(typeCode);
    reader.RequireInteger(typeCode);
}

void TypedIOField::Apply(Terminal& terminal, DIOValue& io) const
{
    io.SetText(TranslateIOText(text));
    // The type is decoded after the text is set, and only for a typed field whose received text is
    // not empty.
    if (typed && !text.empty())
        terminal.DecodeIOType(io, static_cast<int32_t>(typeCode));
}

void ResizedExtentField::Read(ShapeRecordReader& reader)
{
    reader.Short(right).Short(bottom);
}

// Takes the position as arguments because the object does not yet hold the record's values at this
// point.
void ResizedExtentField::Require(ShapeRecordReader& reader, int64_t x, int64_t y) const
{
    requireEdge(reader, right, x);
    requireEdge(reader, bottom, y);
}

void ResizedExtentField::Apply(DGrDynResize& object) const
{
    // Sizes are measured from the object's current position, so the new position must be set
    // first: edge 29 gives 20 at position 10 but 30 at position 0.
    object.SetStoredXSize(sizeOf(right, object.GetX()));
    object.SetStoredYSize(sizeOf(bottom, object.GetY()));
}

void ReadSymbolName(ShapeRecordReader& reader, std::string& name)
{
    reader.Text(name);
    // A name that is too long spoils the record instead of being cut.
    reader.Require(static_cast<int64_t>(name.size()), 0, kLongestSymbolName);
}

} // namespace td
