/*
 * Checks, sizes, previews, writes and reads an object that shows a symbol by name. Where the
 * terminal has the scaling option, a name with the bitmap suffix counts as a picture file and
 * follows other rules for length and existence. Put and Get test the object's class and pass on to
 * Write and Read. The root and Q700 reads share ReadRecord and differ in whether defaults are
 * kept. The record they take must match what Write adds, with the resized extent present under the
 * same terminal condition.
 */
#include "compiler/graphics/TOGrStaticSymbol.h"

#include "compiler/blocks/TOSymbol.h"
#include "compiler/graphics/FunctionRecords.h"
#include "compiler/graphics/GraphicMessages.h"
#include "compiler/graphics/SymbolRecord.h"
#include "core/CharFilters.h"
#include "core/fields/DFSymbol.h"
#include "objects/graphics/DGrStaticSymbol.h"
#include "objects/lists/DSymbol.h"
#include "render/RasterPrimitives.h"
#include "render/RasterQ700.h"
#include "render/StringPlacement.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <algorithm>
#include <cctype>

namespace td {

namespace {

constexpr int32_t kStaticSymbolRootSize = 12;
constexpr int32_t kSymbolNotFound = 1018;
constexpr int32_t kStaticSymbolInvalidCharacter = 1043;
constexpr std::string_view kBitmapSuffix = ".BMP";
// The longest picture file name a model takes.
constexpr size_t kLongestBitmapName = 12;

DGrStaticSymbol& symbolOf(DBase& object)
{
    return static_cast<DGrStaticSymbol&>(object);
}

bool endsInBitmapSuffix(std::string_view name)
{
    // The suffix alone is no file name: ".BMP" is refused here, while "A.BMP" passes.
    if (name.size() <= kBitmapSuffix.size())
        return false;
    const std::string_view suffix = name.substr(name.size() - kBitmapSuffix.size());
    // Only the name's side is raised to capitals, so the suffix constant must stay in upper case.
    // The cast keeps toupper defined for characters above 127 where char is signed.
    return std::equal(suffix.begin(), suffix.end(), kBitmapSuffix.begin(),
                      [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == b; });
}

} // namespace

void TOGrStaticSymbol::Paint(DBase& object)
{
    // The box in the palette's grey, the file name in its first colour and the 8 by 8 font.
    constexpr uint32_t kBoxColour = 7;
    constexpr uint32_t kNameColour = 0;
    constexpr uint32_t kNameFont = 2;
    auto* symbol = dynamic_cast<DGrStaticSymbol*>(&object);
    if (!symbol)
        return;
    const int32_t x = symbol->GetX();
    const int32_t y = symbol->GetY();
    // The far edges are inclusive: x 10 with a width of 32 ends at 41. The sum is made in 64 bits
    // so that it cannot overflow before ClampedX gets it.
    RasterQ700::DrawRect(x, y, ClampedX(int64_t(x) + symbol->GetStoredXSize() - 1),
                         ClampedX(int64_t(y) + symbol->GetStoredYSize() - 1), kBoxColour);
    RasterQ700::DrawString8(x + 2, y + 2, symbol->Symbol().Get(), kNameFont, kTransparentColor, kNameColour);
}

int32_t TOGrStaticSymbol::Put(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrStaticSymbol*>(&object) ? Write(message, object) : 0;
}

int32_t TOGrStaticSymbol::Get(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrStaticSymbol*>(&object) ? Read(message, object) : 0;
}

int32_t TOGrStaticSymbol::GetCompiledSize(DBase&)
{
    return kStaticSymbolRootSize;
}

int32_t TOGrStaticSymbol::CheckAll(DBase& object, DDataField*& failing)
{
    DGrStaticSymbol& symbol = symbolOf(object);
    const int32_t code = CheckSymbolName(symbol.Symbol());
    // Codes that FailsWith does not count as a failure come back as 0.
    return FailsWith(code, symbol.Symbol(), failing) ? code : 0;
}

bool TOGrStaticSymbol::IsBitmapFileName(std::string_view name)
{
    return GetTerminal()->HasScalingOption() && endsInBitmapSuffix(name);
}

int32_t TOGrStaticSymbol::CheckSymbolName(DString& name)
{
    const std::string& text = name.Get();
    if (text.empty())
        return kFieldBlank;
    const bool bitmap = IsBitmapFileName(text);
    if (bitmap) {
        // A picture file's name with a bad character is refused as too long when it is
        // longer than 12 characters.
        if (!AllCharsMatch(std::string_view(text).substr(0, text.size() - kBitmapSuffix.size()), IsSymbolNameChar))
            return text.size() > kLongestBitmapName ? kStringTooLong : kStaticSymbolInvalidCharacter;
        // Twelve characters include the suffix, which leaves 8 for the name itself: "PICTURE1.BMP"
        // fits, "PICTURE12.BMP" is too long.
        if (text.size() > kLongestBitmapName)
            return kStringTooLong;
    } else {
        // The characters are tested on a capitalised copy, so the field keeps its own spelling;
        // the length test and the lookup below use the original text.
        DFSymbol capitals;
        capitals.SetText(text);
        capitals.MakeUpperOem();
        if (!AllCharsMatch(capitals.Get(), IsSymbolNameChar))
            return kStaticSymbolInvalidCharacter;
    }
    // A terminal whose converter is no TOSymbol, or that has none, sets no limit here; a picture
    // name has already met the limit of 12.
    if (auto* symbols = dynamic_cast<TOSymbol*>(GetTerminal()->GetTOSymbol())) {
        if (static_cast<int64_t>(text.size()) > symbols->GetMaxNameLength(bitmap))
            return kStringTooLong;
    }
    // A picture file is accepted without a lookup; any other name must exist as a symbol.
    return bitmap || SymbolExists(text) ? 0 : kSymbolNotFound;
}

void TOGrStaticSymbol::SetDefaults(DBase& object)
{
    symbolOf(object).Symbol().SetText("");
}

// Write and ReadRecord both ask this, so the extent is written and expected under one condition.
// If they differed, the object id would be read from the wrong place.
bool TOGrStaticSymbol::HasResizedExtent()
{
    return GetTerminal()->SupportsSymbolScaling();
}

int32_t TOGrStaticSymbol::Write(TransferMessage& message, DBase& object)
{
    DGrStaticSymbol& symbol = symbolOf(object);
    if (!message.AddShort(symbol.GetX()) || !message.AddShort(symbol.GetY())
        || !message.AddString(symbol.Symbol().Get()))
        return 0;
    if (HasResizedExtent() && !WriteResizedExtent(message, symbol))
        return 0;
    return message.AddWord(symbol.GetObjectId().GetValue()) ? 1 : 0;
}

int32_t TOGrStaticSymbol::Read(TransferMessage& message, DBase& object)
{
    return ReadRecord(message, object, false);
}

int32_t TOGrStaticSymbol::ReadRecord(TransferMessage& message, DBase& object, bool keepDefaults)
{
    DGrStaticSymbol& symbol = symbolOf(object);
    ShapeRecordReader reader(message, keepDefaults);
    int64_t x = 0;
    int64_t y = 0;
    std::string name;
    ResizedExtentField extent;
    // Starts as the symbol's own id, so the id survives if the reader leaves it untouched.
    int64_t objectId = symbol.GetObjectId().GetValue();
    reader.Short(x).Short(y);
    ReadSymbolName(reader, name);
    if (HasResizedExtent())
        extent.Read(reader);
    reader.KeptWord(objectId);
    reader.RequireInteger(x);
    reader.RequireInteger(y);
    reader.RequireUnsigned(objectId);
    extent.Require(reader, x, y);
    // The symbol is still unchanged at this point, so a refused record does not leave it half
    // read.
    if (!reader.Accept())
        return 0;
    // Has to precede the setters, since it would clear a name already stored.
    if (keepDefaults)
        SetDefaults(symbol);
    symbol.SetX(static_cast<int32_t>(x));
    symbol.SetY(static_cast<int32_t>(y));
    symbol.Symbol().SetText(name);
    extent.Apply(symbol);
    symbol.GetObjectId().SetValue(static_cast<uint32_t>(objectId));
    return 1;
}

// ---- Q700 -----------------------------------------------------------------------------

int32_t TOGrStaticSymbol_Q700::GetCompiledSize(DBase& object)
{
    Terminal& terminal = *GetTerminal();
    const int32_t coordinates = 2 * terminal.GetGraphicExtraSize();
    // With a graphic extra size of 2 and a name of 5 bytes this is 4 + 1 + 5 = 10, plus the
    // function part; resizable fonts add the 4 again.
    int32_t size = coordinates + 1 + static_cast<int32_t>(symbolOf(object).Symbol().Get().size())
                   + FunctionSizeEnd(terminal, 2);
    if (terminal.SupportsResizableFonts())
        size += coordinates;
    return HasDynamics(terminal) ? size : size - 2;
}

int32_t TOGrStaticSymbol_Q700::Read(TransferMessage& message, DBase& object)
{
    return ReadRecord(message, object, true);
}

} // namespace td
