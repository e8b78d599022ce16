/*
 * Converts a DGrOPC object to and from its transfer record, checks its fields and adds up its
 * compiled size. Write compares the object with a fresh one put through SetDefaults and sends
 * matching fields empty, apart from the object id. Read does not reset the object: an empty field
 * keeps what the object already holds, so a caller who wants defaults has to run SetDefaults
 * first. The mask is four hexadecimal digits in the object but a number in the record, and
 * maskText and maskValue translate between the two.
 */
#include "compiler/graphics/TOGrOPC.h"

#include "compiler/SharedConversions.h"
#include "compiler/graphics/DefaultEmptyFields.h"
#include "compiler/graphics/FunctionRecords.h"
#include "compiler/graphics/GraphicMessages.h"
#include "compiler/graphics/SymbolRecord.h"
#include "compiler/graphics/TextRecord.h"
#include "core/DigitText.h"
#include "objects/graphics/DGrOPC.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <cctype>
#include <memory>

namespace td {

namespace {

constexpr int32_t kStringTooShort = 1016;
constexpr int32_t kInvalidCharacter = 1043;
constexpr size_t kMaskDigits = 4;

DGrOPC& opcOf(DBase& object)
{
    return static_cast<DGrOPC&>(object);
}

// The buffer has no room for a terminating zero, so the string is built with an explicit length.
// 4660 gives "1234".
std::string maskText(uint32_t value)
{
    char digits[kMaskDigits] = {};
    UIntToHexDigits(value, digits, static_cast<int>(kMaskDigits));
    return std::string(digits, kMaskDigits);
}

// The reverse of maskText, "1234" giving 4660. Four digits are always asked for, so the text must
// have the length CheckMask demands.
uint32_t maskValue(const DString& mask)
{
    return HexDigitsToUInt(mask.Get(), kMaskDigits);
}

} // namespace

int32_t TOGrOPC::Put(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrOPC*>(&object) ? Write(message, object) : 0;
}

int32_t TOGrOPC::Get(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrOPC*>(&object) ? Read(message, object) : 0;
}

// Adds a size for each field that differs from a fresh object. An object of another type is
// replaced by the fresh one, so no field adds anything and the base of 1 and the function sizes
// remain.
int32_t TOGrOPC::GetCompiledSize(DBase& object)
{
    Terminal& terminal = *GetTerminal();
    DGrOPC fresh;
    auto* opc = dynamic_cast<DGrOPC*>(&object);
    if (!opc)
        opc = &fresh;
    const int32_t coordinate = terminal.GetGraphicExtraSize() + 1;
    const int32_t ioReference = terminal.GetIOReferenceSize() + 1;
    int32_t size = 1;
    size += (opc->GetX() != fresh.GetX() ? coordinate : 0) + (opc->GetY() != fresh.GetY() ? coordinate : 0);
    size += opc->IO().IsEqual(fresh.IO()) ? 0 : ioReference;
    // A symbol name costs its length plus 3, so "PUMP" adds 7 and an empty name nothing.
    for (DFSymbol* name : {static_cast<DFSymbol*>(&opc->SymbolOff()), static_cast<DFSymbol*>(&opc->SymbolOn())})
        size += name->Get().empty() ? 0 : static_cast<int32_t>(name->Get().size()) + 3;
    size += opc->Man().GetValue() != fresh.Man().GetValue() ? 2 : 0;
    if (terminal.GetSecurityLevelField())
        size += opc->SecurityLevel().GetValue() != fresh.SecurityLevel().GetValue() ? 3 : 0;
    size += opc->Mask().Get() != fresh.Mask().Get() ? 3 : 0;
    size += opc->CommandIO().IsEqual(fresh.CommandIO()) ? 0 : ioReference;
    size += opc->CodeOff().GetValue() != fresh.CodeOff().GetValue() ? 3 : 0;
    size += opc->CodeOn().GetValue() != fresh.CodeOn().GetValue() ? 3 : 0;
    if (terminal.SupportsResizableFonts()) {
        size += opc->GetXSize() != fresh.GetXSize() ? coordinate : 0;
        size += opc->GetYSize() != fresh.GetYSize() ? coordinate : 0;
    }
    return size + FunctionsReferenceSize(terminal, *opc) + FunctionSizeEnd(terminal);
}

int32_t TOGrOPC::CheckAll(DBase& object, DDataField*& failing)
{
    DGrOPC& opc = opcOf(object);
    Terminal& terminal = *GetTerminal();
    int32_t code = 0;
    if (FailsWith(code = CheckOPCIO(opc.IO()), opc.IO(), failing)
        || FailsWith(code = CheckCommandIO(opc.CommandIO()), opc.CommandIO(), failing)
        || FailsWith(code = CheckSymbolOff(opc.SymbolOff()), opc.SymbolOff(), failing)
        || FailsWith(code = CheckSymbolOn(opc.SymbolOn()), opc.SymbolOn(), failing))
        return code;
    if (terminal.GetSecurityLevelField()
        && FailsWith(code = CheckSecurityLevelOf(terminal, opc.SecurityLevel()), opc.SecurityLevel(), failing))
        return code;
    // One symbol is enough; with both empty the code is reported on SymbolOff. This comes after
    // the single checks, so a bad signal is reported before a missing symbol.
    const bool noSymbol = opc.SymbolOff().Get().empty() && opc.SymbolOn().Get().empty();
    return noSymbol && FailsWith(kFieldBlank, opc.SymbolOff(), failing) ? kFieldBlank : 0;
}

// The length is settled before the characters: "0F3" is too short, "00FF0" too long, and "00G0"
// fails on its G. CheckAll does not call this, so the mask has to be checked on its own.
int32_t TOGrOPC::CheckMask(DString& mask)
{
    const std::string& text = mask.Get();
    if (text.size() < kMaskDigits)
        return kStringTooShort;
    if (text.size() > kMaskDigits)
        return kStringTooLong;
    for (const char c : text) {
        // The cast is needed because isxdigit is undefined for negative values, which a plain char
        // above 127 can have.
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return kInvalidCharacter;
    }
    return 0;
}

int32_t TOGrOPC::CheckSymbolOn(DString& name)
{
    return CheckSymbolReference(name);
}

int32_t TOGrOPC::CheckSymbolOff(DString& name)
{
    return CheckSymbolReference(name);
}

int32_t TOGrOPC::CheckCommandIO(DIOValue& io)
{
    return CheckWordIO(*this, io);
}

int32_t TOGrOPC::CheckOPCIO(DIOValue& io)
{
    return CheckWordIO(*this, io);
}

// Also sets the baseline for Write, so a default changed here changes which values travel as empty
// fields. Position, extent and object id are left alone.
void TOGrOPC::SetDefaults(DBase& object)
{
    DGrOPC& opc = opcOf(object);
    opc.IO().SetText("");
    opc.CommandIO().SetText("");
    opc.Mask().SetText(maskText(0));
    opc.SymbolOff().SetText("");
    opc.SymbolOn().SetText("");
    opc.SecurityLevel().SetValue(0);
    opc.CodeOff().SetValue(0);
    opc.CodeOn().SetValue(0);
    opc.Man().SetValue(false);
}

int32_t TOGrOPC::Write(TransferMessage& message, DBase& object)
{
    DGrOPC& opc = opcOf(object);
    Terminal& terminal = *GetTerminal();
    // The comparison object comes from the object's own CreateNew, and SetDefaults then fixes its
    // values. Its position is whatever CreateNew gives, since SetDefaults does not set one.
    std::unique_ptr<DBase> made = opc.CreateNew();
    DGrOPC& fresh = opcOf(*made);
    SetDefaults(fresh);
    // The status signal: its address and type code, or two empty fields.
    const auto writeIO = [&] {
        // Both branches must fill two fields, or everything after the signal would move by one.
        return opc.IO().IsEqual(fresh.IO()) ? message.AddSeparator() && message.AddSeparator()
                                            : WriteTypedIO(message, terminal, opc.IO());
    };
    const bool written =
        AddShortOrEmpty(message, opc.GetX(), fresh.GetX()) && AddShortOrEmpty(message, opc.GetY(), fresh.GetY())
        && writeIO() && AddStringOrEmpty(message, opc.SymbolOff().Get(), fresh.SymbolOff().Get())
        && AddStringOrEmpty(message, opc.SymbolOn().Get(), fresh.SymbolOn().Get())
        && AddShortOrEmpty(message, opc.Man().GetValue() ? 1 : 0, fresh.Man().GetValue() ? 1 : 0)
        && AddWordOrEmpty(message, opc.SecurityLevel().GetValue(), fresh.SecurityLevel().GetValue())
        && (opc.Mask().Get() == fresh.Mask().Get() ? message.AddSeparator() : message.AddWord(maskValue(opc.Mask())))
        && AddStringOrEmpty(message, GetTerminalIOText(opc.CommandIO()), GetTerminalIOText(fresh.CommandIO()))
        && AddWordOrEmpty(message, opc.CodeOff().GetValue(), fresh.CodeOff().GetValue())
        && AddWordOrEmpty(message, opc.CodeOn().GetValue(), fresh.CodeOn().GetValue())
        && (!terminal.SupportsSymbolScaling() || WriteResizedExtent(message, opc))
        && message.AddShort(static_cast<int32_t>(opc.GetObjectId().GetValue()));
    return written ? 1 : 0;
}

int32_t TOGrOPC::Read(TransferMessage& message, DBase& object)
{
    DGrOPC& opc = opcOf(object);
    Terminal& terminal = *GetTerminal();
    int64_t x = opc.GetX();
    int64_t y = opc.GetY();
    TypedIOField io;
    std::string symbolOff = opc.SymbolOff().Get();
    std::string symbolOn = opc.SymbolOn().Get();
    int64_t man = opc.Man().GetValue() ? 1 : 0;
    int64_t level = opc.SecurityLevel().GetValue();
    // -1 marks a mask field that was empty, which 0 could not do because 0 is a valid mask. The
    // range check below therefore runs from -1 to 65535, the largest number four hexadecimal
    // digits hold.
    int64_t mask = -1;
    std::string command;
    int64_t codeOff = opc.CodeOff().GetValue();
    int64_t codeOn = opc.CodeOn().GetValue();
    ResizedExtentField extent;
    int64_t objectId = opc.GetObjectId().GetValue();
    ShapeRecordReader reader(message, true);
    reader.Short(x).Short(y);
    io.Read(reader);
    ReadSymbolName(reader, symbolOff);
    ReadSymbolName(reader, symbolOn);
    reader.Short(man).Word(level).Word(mask).Text(command).Word(codeOff).Word(codeOn);
    // The object needs its first twelve fields; the extent and the object id may be missing.
    reader.RequireFieldsSoFar();
    const bool scaling = terminal.SupportsSymbolScaling();
    if (scaling)
        extent.Read(reader);
    // Written as a signed short, read as the other readers read it: an id of the upper half
    // of its word, which the writer sends as it is, comes back.
    reader.Word(objectId);
    reader.RequireInteger(x);
    reader.RequireInteger(y);
    reader.RequireUnsigned(level);
    reader.Require(mask, -1, 65535);
    reader.RequireUnsigned(codeOff);
    reader.RequireUnsigned(codeOn);
    reader.RequireUnsigned(objectId);
    extent.Require(reader, x, y);
    // Nothing has been stored in the object up to here, so a refused record leaves it unchanged.
    if (!reader.Accept())
        return 0;
    opc.SetX(static_cast<int32_t>(x));
    opc.SetY(static_cast<int32_t>(y));
    // The signal was not seeded from the object, so an empty text means the field was left out and
    // the present signal has to stay. The command signal is guarded in the same way below.
    if (!io.text.empty())
        io.Apply(terminal, opc.IO());
    opc.SymbolOff().SetText(symbolOff);
    opc.SymbolOn().SetText(symbolOn);
    opc.Man().SetValue(man != 0);
    opc.SecurityLevel().SetValue(static_cast<uint32_t>(level));
    if (mask >= 0)
        opc.Mask().SetText(maskText(static_cast<uint32_t>(mask)));
    if (!command.empty())
        opc.CommandIO().SetText(TranslateIOText(command));
    opc.CodeOff().SetValue(static_cast<uint32_t>(codeOff));
    opc.CodeOn().SetValue(static_cast<uint32_t>(codeOn));
    if (scaling)
        extent.Apply(opc);
    opc.GetObjectId().SetValue(static_cast<uint32_t>(objectId));
    return 1;
}

} // namespace td
