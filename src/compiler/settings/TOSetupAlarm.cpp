/*
 * Holds the rules for the alarm settings: which values are valid, the defaults of a model, the
 * memory the alarm list takes and the record codes of the alarm symbol. CheckAll hands the single
 * field checks, each with its support question, to CheckFields in a fixed order. Later versions
 * narrow the list length, accept another font or compute the size differently. The field writer
 * and reader here move no data; they only confirm that the object is of the right type.
 */
#include "compiler/settings/TOSetupAlarm.h"

#include "core/DDataField.h"
#include "setup/DSetupAlarm.h"
#include "terminal/Terminal.h"

#include <algorithm>
#include <limits>
#include <string>

namespace td {

namespace {

constexpr const char* kFontSizes[] = {"5x5", "6x8", "8x8", "8x16", "16x16"};
// The three enumerated values the alarm symbol has a record code for, code 1 first.
constexpr int32_t kCodedSymbols[] = {DSetupAlarm::kSymbolUnacknowledged, DSetupAlarm::kSymbolActive,
                                     DSetupAlarm::kSymbolBoth};

DSetupAlarm* alarmSettings(DBase& object)
{
    // Null for an object of another type; the size, write and read methods turn that into 0.
    return dynamic_cast<DSetupAlarm*>(&object);
}

// A size in bytes; a list length no terminal holds saturates instead of wrapping.
int32_t byteCount(int64_t bytes)
{
    // Callers must multiply in 64 bits for this to work: 8 bytes times 300000000 entries is
    // 2400000000, which is cut to 2147483647 here but would already have overflowed in int32_t.
    return int32_t(std::min<int64_t>(bytes, std::numeric_limits<int32_t>::max()));
}

} // namespace

int32_t TOSetupAlarm::GetCompiledSize(DBase&)
{
    return 0;
}

int32_t TOSetupAlarm::WriteFields(TransferMessage&, DBase& object)
{
    // Appends nothing to the message, so 1 means only that the object holds alarm settings.
    return alarmSettings(object) ? 1 : 0;
}

int32_t TOSetupAlarm::ReadFields(TransferMessage&, DBase& object)
{
    return alarmSettings(object) ? 1 : 0;
}

int32_t TOSetupAlarm::CheckSendEmail(DEnumerated& sendEmail)
{
    return CheckChoice(sendEmail, 1, 4);
}

int32_t TOSetupAlarm::CheckDefaultFont(DDataField& font)
{
    const std::string text = font.GetTextValue();
    for (const char* size : kFontSizes) {
        // The text must match exactly; "8X8" or a size with a space in it is refused.
        if (text == size)
            return 0;
    }
    return kSetupEntryNotValid;
}

int32_t TOSetupAlarm::CheckAlarmCursorColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

int32_t TOSetupAlarm::CheckSymbol(DEnumerated& symbol)
{
    return CheckChoice(symbol, 1, 4);
}

void TOSetupAlarm::SetDefaults(DSetupAlarm& settings)
{
    settings.ioActive.SetText("");
    settings.ioUnAck.SetText("");
    settings.ioListClear.SetText("");
    settings.symbol.SetValue(DSetupAlarm::kSymbolBoth);
    settings.listLength.SetValue(32);
    settings.listClearReset.SetValue(false);
    settings.backlight.SetValue(1);
    settings.alarmCursorColor.SetValue(0);
}

int32_t TOSetupAlarm::SymbolToCode(int32_t symbol)
{
    // The code is the position in kCodedSymbols plus one, so kSymbolActive, at index 1, gives 2.
    // Reordering that array would change the record. A symbol outside it, such as kSymbolNone,
    // gives 0.
    for (size_t code = 0; code < std::size(kCodedSymbols); ++code) {
        if (kCodedSymbols[code] == symbol)
            return int32_t(code) + 1;
    }
    return 0;
}

int32_t TOSetupAlarm::SymbolFromCode(int32_t code, DEnumerated& symbol)
{
    // The range is tested before the array is indexed, as the code may come from a received
    // record. Code 2 selects index 1; 0, a negative code or one above 3 sets kSymbolNone.
    const bool coded = code >= 1 && code <= int32_t(std::size(kCodedSymbols));
    symbol.SetValue(coded ? kCodedSymbols[code - 1] : DSetupAlarm::kSymbolNone);
    // Answers the symbol now stored, not the code that came in.
    return symbol.GetValue();
}

int32_t TOSetupAlarm::CheckAll(DSetupAlarm& settings, DDataField** field)
{
    DSetupAlarm& s = settings;
    // The support questions are answered while this list is built, but the checks wait inside
    // lambdas until CheckFields calls them. The lambdas capture by reference and must not outlive
    // this call.
    return CheckFields(
        {
            {&s.ioActive, IsIOActiveSupported(), [&] { return CheckIOActive(s.ioActive); }},
            {&s.ioUnAck, IsIOUnAckSupported(), [&] { return CheckIOUnAck(s.ioUnAck); }},
            {&s.listLength, IsFieldSupported(s.listLength), [&] { return CheckListLength(s.listLength); }},
            {&s.ioListClear, IsIOListClearSupported(), [&] { return CheckIOListClear(s.ioListClear); }},
            {&s.listClearReset, IsListClearResetSupported(), [&] { return CheckListClearReset(s.listClearReset); }},
            {&s.symbol, IsSymbolSupported(), [&] { return CheckSymbol(s.symbol); }},
            {&s.backlight, IsBacklightSupported(), [&] { return CheckBacklight(s.backlight); }},
        },
        field);
}

int32_t TOSetupAlarm_90_11::GetCompiledSize(DBase& object)
{
    DSetupAlarm* settings = alarmSettings(object);
    // Eight bytes for each list entry: the default length of 32 takes 256 bytes.
    return settings ? byteCount(8 * int64_t(settings->listLength.GetValue())) : 0;
}

void TOSetupAlarm_90_11::SetDefaults(DSetupAlarm& settings)
{
    // Sets four fields only; the list clear signal, its reset, the backlight and the cursor color
    // keep the values they had.
    settings.ioActive.SetText("");
    settings.ioUnAck.SetText("");
    settings.symbol.SetValue(DSetupAlarm::kSymbolUnacknowledged);
    settings.listLength.SetValue(32);
}

int32_t TOSetupAlarm_Q200::CheckListLength(DUnsigned& length)
{
    return CheckLimits(int32_t(length.GetValue()), 1, 100);
}

int32_t TOSetupAlarm_Q700::GetCompiledSize(DBase& object)
{
    DSetupAlarm* settings = alarmSettings(object);
    if (!settings)
        return 0;
    Terminal& terminal = *GetTerminal();
    const int32_t fixed = terminal.GetRecordSizePartC() + terminal.GetRecordSizePartB() + terminal.GetRecordSizePartA();
    // Here one unit of list length stands for 1024 bytes on top of the fixed part, and the sum is
    // doubled. With a fixed part of 500 and length 1 that is 2 * (500 + 1024) = 3048.
    return byteCount(2 * (fixed + 1024 * int64_t(settings->listLength.GetValue())));
}

void TOSetupAlarm_Q700::SetDefaults(DSetupAlarm& settings)
{
    TOSetupAlarm_90_11::SetDefaults(settings);
    // Has to follow the inherited defaults, which set 32; with this version's size formula that
    // length would take 65536 bytes beside the fixed part, against 2048 for length 1.
    settings.listLength.SetValue(1);
}

int32_t TOSetupAlarm_Q300::CheckListLength(DUnsigned& length)
{
    // The default of 32 from TOSetupAlarm_90_11 would lie outside this range, while the 1 set by
    // TOSetupAlarm_Q700 fits.
    return CheckLimits(int32_t(length.GetValue()), 1, 30);
}

int32_t TOSetupAlarm_Q700_200::CheckBacklight(DEnumerated& backlight)
{
    return CheckChoice(backlight, 1, 3);
}

int32_t TOSetupAlarm_Q900_600::CheckDefaultFont(DDataField& font)
{
    // Adds one size to those accepted before; every other text is left to the inherited check and
    // its error code.
    return font.GetTextValue() == "32x32" ? 0 : TOSetupAlarm_Q700_600::CheckDefaultFont(font);
}

} // namespace td
