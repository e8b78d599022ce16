/*
 * Converts touch keys to and from their transfer record, checks them against the terminal model,
 * and works out their record size and smallest rectangle. Put and Get turn away other objects,
 * then Write and Read handle the same fields in the same order, so a change to one side needs its
 * match on the other. Both measure against a key filled by SetDefaults, which makes those defaults
 * part of the record format. The static mappings translate field values to record codes and back.
 * The version classes at the end widen what the checks accept, each asking the class it continues
 * for whatever it does not decide itself.
 */
#include "compiler/graphics/TOGrTouchKey.h"

#include "compiler/SharedConversions.h"
#include "compiler/graphics/DefaultEmptyFields.h"
#include "compiler/graphics/FunctionRecords.h"
#include "compiler/graphics/GraphicMessages.h"
#include "compiler/graphics/GraphicSizes.h"
#include "compiler/graphics/SymbolRecord.h"
#include "compiler/graphics/TextRecord.h"
#include "objects/graphics/DGrTouchKey.h"
#include "objects/graphics/SymbolLeaf.h"
#include "objects/lists/KeyListSeams.h"
#include "platform/Numbers.h"
#include "platform/SettingsStore.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace td {

namespace {

constexpr int32_t kNotValid = 1005;
constexpr int32_t kSymbolTooBig = 1019;
constexpr int32_t kNotConnected = 1031;
constexpr int32_t kTooSmallAbsolute = 1041;
constexpr int32_t kTooLargeAbsolute = 1042;
constexpr int32_t kBadBlockNo = 1048;
constexpr int32_t kAnalogEventDigitalIO = 1076;
constexpr int32_t kDigitalEventAnalogIO = 1077;
// Right and bottom of a new key whose corner is (0, 0). Edges are inclusive, as Read's right - x +
// 1 shows, so the default key covers 41 by 41 pixels.
constexpr int32_t kDefaultEdge = 40;
// The frame around a key's symbol and, on a rectangular key, around its texts.
constexpr int32_t kMargin = 12;
// Pixels a character and a line take with a resizable font or stretched texts.
constexpr int32_t kScaledCell = 5;

// The record's action keywords of functions 2 to 35; 11 and 32 take their number.
const char* const kActionKeywords[] = {
    "RET",    "PGUP",    "PGDN",    "ALMACK",   "ALMLIST", "INFO",       "MAIN",    "INC",   "DEC",   "BL",
    "LOGIN",  "LOGOUT",  "LOGSET",  "RECRD",    "RECWR",   "RECDEL",     "ZOOMUP",  "ZOOMDN", "ENTER", "DIAG",
    "ALMINFO", "RECTOC", "RECFRC",  "RECDELC",  "PROJTOC", "PROJFRC",    "PROJDELC", "CONNECT", "DISCONNECT",
    "RECAPND", "MACRO",  "RECCD",   "RECMD",    "RECDD",
};
// Function of the table's first entry: entry n belongs to function n + 2, so "BL" at index 9 is 11
// and "MACRO" at index 30 is 32. Inserting or reordering entries would change the meaning of
// records.
constexpr int32_t kFirstKeyword = 2;

// The cast is unchecked: the caller must already know that the object is a touch key. Put and Get
// find that out with dynamic_cast before they call Write and Read.
DGrTouchKey& keyOf(DBase& object)
{
    return static_cast<DGrTouchKey&>(object);
}

// Unchecked as well: the field handed in must be a DEnumerated.
int32_t enumValue(DDataField& field)
{
    return static_cast<DEnumerated&>(field).GetValue();
}

// A range test, which relies on the analog events having consecutive values from SetAnalog to
// InpAnalog.
bool isAnalogEvent(int32_t event)
{
    return event >= TouchKeyEvent::SetAnalog && event <= TouchKeyEvent::InpAnalog;
}

// The number after a keyword's prefix, read as an unsigned long: blanks and a sign, then the
// digits up to the first character that is none; no digits give 0.
int64_t numberAfter(const std::string& text, size_t prefix)
{
    // The prefix must not be longer than the text, or substr throws. Read meets this by calling
    // only after KeywordToAction has matched that prefix; a bare "BL" leaves an empty rest and
    // gives 0.
    return ParseULong32(std::string_view(text).substr(prefix)).value_or(0);
}

// A symbol's size as the key shows it: the model's built-in symbol, else the project's,
// else 10 by 10.
void symbolSize(DGrTouchKey& key, int32_t& width, int32_t& height)
{
    MeasureSymbols({&key.Symbol()}, width, height);
}

// The record's text of the function.
std::string actionText(DGrTouchKey& key)
{
    // Read takes this text apart again through KeywordToAction. A jump to block 12 becomes "BL12"
    // and macro 7 becomes "MACRO7"; an IO key sends its signal's text, and the other functions
    // send their bare keyword.
    switch (key.Type().GetValue()) {
    case TouchKeyFunction::IO: return GetTerminalIOText(key.IO());
    case TouchKeyFunction::BlockJump: return "BL" + std::to_string(key.BlockNo().GetValue());
    case TouchKeyFunction::Macro: return "MACRO" + std::to_string(key.Value().GetValue());
    default: return TOGrTouchKey::ActionToKeyword(key.Type().GetValue());
    }
}

} // namespace

int32_t TOGrTouchKey::Put(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrTouchKey*>(&object) ? Write(message, object) : 0;
}

int32_t TOGrTouchKey::Get(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrTouchKey*>(&object) ? Read(message, object) : 0;
}

// ---- checks --------------------------------------------------------------------------------

bool TOGrTouchKey::AcceptsAction(int32_t action)
{
    // The gaps are deliberate limits of this table of ranges: 9 and 10 ("INC", "DEC") are refused
    // here and in the version classes below, although KeywordToAction still recognises their
    // keywords, while 14 is added by a later version.
    return (action >= 1 && action <= 8) || (action >= 11 && action <= 13) || (action >= 15 && action <= 21);
}

int32_t TOGrTouchKey::CheckType(DDataField& type)
{
    return AcceptsAction(enumValue(type)) ? 0 : kNotValid;
}

int32_t TOGrTouchKey::CheckIOEventType(DDataField& event)
{
    const int32_t value = enumValue(event);
    // The upper bound is virtual, so a version that offers more events raises GetLastEvent and
    // leaves this check alone.
    return value >= 1 && value <= GetLastEvent() ? 0 : kNotValid;
}

int32_t TOGrTouchKey::CheckKeyIO(DIOValue& io)
{
    return CheckBitIO(*this, io);
}

int32_t TOGrTouchKey::CheckButtonType(DDataField& button)
{
    const int32_t value = enumValue(button);
    return value >= 1 && value <= 3 ? 0 : kNotValid;
}

int32_t TOGrTouchKey::CheckBgColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

int32_t TOGrTouchKey::CheckBlockNo(DDataField& blockNo)
{
    Terminal& terminal = *GetTerminal();
    const uint32_t value = static_cast<DUnsigned&>(blockNo).GetValue();
    // Larger numbers must be turned away before the cast below, which would make them negative.
    if (value > INT32_MAX)
        return kBadBlockNo;
    const auto number = static_cast<int32_t>(value);
    const bool user = number >= terminal.GetFirstBlockNo() && number <= terminal.GetLastUserBlockNo();
    return user || terminal.IsSystemBlockNo(number) ? 0 : kBadBlockNo;
}

int32_t TOGrTouchKey::CheckGain(DDataField& gain)
{
    // Zero needs its own test here because CheckReal lets it pass.
    return static_cast<DDouble&>(gain).GetValue() == 0.0 ? kValueTooSmall : CheckReal(gain);
}

int32_t TOGrTouchKey::CheckReal(DDataField& real)
{
    // Works on the magnitude, so -1e39 fails just as 1e39 does. Zero has to be passed first, since
    // it would otherwise fall under the lower bound. Both bounds lie just inside the normal range
    // of an IEEE single-precision number.
    const double magnitude = std::fabs(static_cast<DDouble&>(real).GetValue());
    if (magnitude == 0.0)
        return 0;
    if (magnitude < 1e-37)
        return kTooSmallAbsolute;
    return magnitude > 3.4e38 ? kTooLargeAbsolute : 0;
}

int32_t TOGrTouchKey::CheckSymbol(DDataField& symbol)
{
    return CheckSymbolReference(static_cast<DString&>(symbol));
}

int32_t TOGrTouchKey::CheckAll(DBase& object, DDataField*& failing)
{
    DGrTouchKey& key = keyOf(object);
    Terminal& terminal = *GetTerminal();
    int32_t code = 0;
    // Here and below, the check's code is assigned inside the call, so the value handed to
    // FailsWith is also the one returned.
    if (FailsWith(code = CheckType(key.Type()), key.Type(), failing))
        return code;
    if (IsTextSupported() && FailsWith(code = CheckSymbol(key.Symbol()), key.Symbol(), failing))
        return code;
    if (FailsWith(code = CheckButtonType(key.ButtonType()), key.ButtonType(), failing))
        return code;
    // The security level is examined only on terminals that have a field for it.
    if (terminal.GetSecurityLevelField()
        && FailsWith(code = CheckSecurityLevelOf(terminal, key.SecurityLevel()), key.SecurityLevel(), failing))
        return code;
    if (FailsWith(code = CheckBgColor(key.BgColor()), key.BgColor(), failing))
        return code;
    const int32_t action = key.Type().GetValue();
    // A block jump needs nothing but its block number, so its event and signal are not looked at.
    // Every other function has its event checked, and only an IO key its signal too.
    if (action == TouchKeyFunction::BlockJump) {
        if (FailsWith(code = CheckBlockNo(key.BlockNo()), key.BlockNo(), failing))
            return code;
    } else {
        if (FailsWith(code = CheckIOEventType(key.IOEventType()), key.IOEventType(), failing))
            return code;
        if (action == TouchKeyFunction::IO) {
            DIOValue& io = key.IO();
            // An empty signal is reported as not connected before its address is checked, so the
            // user gets 1031 and not an address error.
            if (io.IsEmpty() && FailsWith(kNotConnected, io, failing))
                return kNotConnected;
            if (FailsWith(code = CheckKeyIO(io), io, failing))
                return code;
            // Event and signal must be of the same kind. An analog event demands an analog signal
            // (1076). A digital event objects only to a signal that is set and not digital (1077),
            // so one that IsIOSet does not count as set passes.
            const bool analogEvent = isAnalogEvent(key.IOEventType().GetValue());
            if (analogEvent && !IsAnalogIO(io) && FailsWith(kAnalogEventDigitalIO, key.IOEventType(), failing))
                return kAnalogEventDigitalIO;
            if (!analogEvent && IsIOSet(io) && !IsDigitalIO(io)
                && FailsWith(kDigitalEventAnalogIO, key.IOEventType(), failing))
                return kDigitalEventAnalogIO;
        }
    }
    // Symbols in the fill position skip the size test; FitRect likewise ignores their real size.
    if (IsTextSupported() && key.SymbolPosition().GetValue() != DGrTouchKey::kFill) {
        int32_t width = 0;
        int32_t height = 0;
        symbolSize(key, width, height);
        TDisplay* display = terminal.GetDisplay();
        // The frame of 12 counts in both directions: on a display of 320 by 240 a symbol may be at
        // most 308 by 228. A terminal without a display fails the test too, with the same code
        // 1019.
        const bool fits = display && width + kMargin <= display->GetWidth() && height + kMargin <= display->GetHeight();
        if (!fits && FailsWith(kSymbolTooBig, key.Symbol(), failing))
            return kSymbolTooBig;
    }
    return 0;
}

// ---- defaults, size ------------------------------------------------------------------------

void TOGrTouchKey::SetDefaults(DBase& object)
{
    // Sets only the fields named here. The texts, the symbol, the font and the positions keep what
    // the object already holds, which matters when Read applies this to an existing key.
    DGrTouchKey& key = keyOf(object);
    key.Type().SetValue(TouchKeyFunction::IO);
    key.BlockNo().SetValue(0);
    key.SetX(0);
    key.SetY(0);
    key.SetRight(kDefaultEdge);
    key.SetBottom(kDefaultEdge);
    // Virtual, so the background that Write leaves out as a default depends on the version: 7 at
    // the root, 15 where it is overridden.
    key.BgColor().SetValue(GetDefaultBgColor());
    key.ButtonType().SetValue(2);
    key.IO().SetText("");
    key.IOEventType().SetValue(TouchKeyEvent::Momentary);
    key.SecurityLevel().SetValue(0);
    key.EventValue().SetText("0");
    // The default limits are the range of a signed 16-bit integer.
    key.MinValue().SetValue(-32768.0);
    key.MaxValue().SetValue(32767.0);
    key.Offset().SetValue(0.0);
    key.Gain().SetValue(1.0);
}

int32_t TOGrTouchKey::GetCompiledSize(DBase& object)
{
    Terminal& terminal = *GetTerminal();
    auto* key = dynamic_cast<DGrTouchKey*>(&object);
    // Serves as the yardstick for the comparisons below, and as the key itself when the object is
    // no touch key, so that the differences then add nothing. It comes straight from the
    // constructor, without SetDefaults.
    DGrTouchKey fresh;
    if (!key)
        key = &fresh;
    // Cost of one coordinate that differs from the fresh key's. With an extra size of 2, for
    // example, moving only the left and top edges adds 2 * 3 = 6 bytes.
    const int32_t coordinate = terminal.GetGraphicExtraSize() + 1;
    int32_t size = 1;
    size += (key->GetX() != fresh.GetX() ? coordinate : 0) + (key->GetY() != fresh.GetY() ? coordinate : 0);
    size += (key->GetRight() != fresh.GetRight() ? coordinate : 0) + (key->GetBottom() != fresh.GetBottom() ? coordinate : 0);
    size += key->BgColor().GetValue() != fresh.BgColor().GetValue() ? 2 : 0;
    size += key->Type().GetValue() != fresh.Type().GetValue() ? 2 : 0;
    size += key->IO().GetAddress().empty() ? 0 : terminal.GetIOReferenceSize() + 1;
    size += key->SecurityLevel().GetValue() != fresh.SecurityLevel().GetValue() ? 3 : 0;
    // The event counts whenever it has a text, whether or not it equals the fresh key's.
    std::string event;
    key->IOEventType().GetText(event);
    size += event.empty() ? 0 : 2;
    // A flat 5 bytes, whatever the length of the value.
    size += key->EventValue().Get() != fresh.EventValue().Get() ? 5 : 0;
    size += FunctionsReferenceSize(terminal, *key);
    if (IsTextSupported()) {
        const std::string& symbol = key->Symbol().Get();
        // The only field here that is charged by its length: a changed name of four characters
        // adds 5 bytes. Each changed text below adds a flat 2.
        size += symbol != fresh.Symbol().Get() ? static_cast<int32_t>(symbol.size()) + 1 : 0;
        size += key->SymbolPosition().GetValue() != fresh.SymbolPosition().GetValue() ? 2 : 0;
        for (int32_t n = 0; n < DGrTouchKey::kTextCount; ++n)
            size += key->Text(n).IsEqual(fresh.Text(n)) ? 0 : 2;
        size += key->TextColor().GetValue() != fresh.TextColor().GetValue() ? 2 : 0;
        size += key->Font().GetName() != fresh.Font().GetName() ? 2 : 0;
        size += key->TextPosition().GetValue() != fresh.TextPosition().GetValue() ? 2 : 0;
        size += key->Adjust().GetValue() != fresh.Adjust().GetValue() ? 2 : 0;
        size += key->Font().GetSizeText() != fresh.Font().GetSizeText() ? 2 : 0;
    }
    return size + FunctionSizeEnd(terminal);
}

void TOGrTouchKey::FitRect(DBase& object, const GrRect& rect)
{
    DGrTouchKey& key = keyOf(object);
    int32_t width = kMargin;
    int32_t height = kMargin;
    const int32_t length = key.GetMaxTextLength();
    // With text, the size computed here replaces the starting 12 by 12. Button type 2 adds 12 both
    // ways. Ten characters on two lines need 12 + 5 * 10 = 62 by 5 * 2 + 12 = 22 when scaled, but
    // 12 + 80 = 92 by 2 * 18 + 12 = 48 in a fixed font of 8 by 16.
    if (length >= 1) {
        const int32_t extra = key.ButtonType().GetValue() == 2 ? kMargin : 0;
        const int32_t lines = key.GetTextLineCount();
        if (key.TextPosition().GetValue() == DGrTouchKey::kFill || key.Font().IsResizable()) {
            width = extra + kScaledCell * length;
            height = kScaledCell * lines;
        } else {
            width = extra + static_cast<int32_t>(key.Font().GetWidth()) * length;
            height = lines * (static_cast<int32_t>(key.Font().GetHeight()) + 2);
        }
        height += extra;
    }
    // Symbol and texts do not add up: the larger need wins in each direction. A symbol in the fill
    // position counts as 2 by 2, which makes 14 by 14 the minimum.
    if (!key.Symbol().Get().empty()) {
        int32_t symbolWidth = 2;
        int32_t symbolHeight = 2;
        if (key.SymbolPosition().GetValue() != DGrTouchKey::kFill)
            symbolSize(key, symbolWidth, symbolHeight);
        width = std::max(width, symbolWidth + kMargin);
        height = std::max(height, symbolHeight + kMargin);
    }
    // The rectangle only ever grows: a side already larger than the minimum keeps its length.
    GrRect fitted = rect;
    fitted.SetWidth(std::max(rect.Width(), width));
    fitted.SetHeight(std::max(rect.Height(), height));
    // The qualified name calls the DGrObject version directly, without virtual dispatch to an
    // override in the key's class.
    key.DGrObject::SetRect(fitted);
}

// ---- value mappings ------------------------------------------------------------------------

std::string TOGrTouchKey::ActionToKeyword(int32_t action)
{
    // Function 29 gives index 27, "CONNECT"; function 1 gives -1 and so an empty text. Macro is
    // excluded although the table has its keyword, because that keyword is incomplete without the
    // number actionText appends.
    const int32_t n = action - kFirstKeyword;
    if (action == TouchKeyFunction::Macro || n < 0 || n >= static_cast<int32_t>(std::size(kActionKeywords)))
        return std::string();
    return kActionKeywords[n];
}

bool TOGrTouchKey::KeywordToAction(const std::string& text, DEnumerated& type)
{
    // IO doubles as the "nothing matched" mark. Whole keywords are tried first; only a text still
    // unmatched is tested for the two prefixes, so "BL12" becomes a block jump, and what fits
    // neither stays an address.
    int32_t action = TouchKeyFunction::IO;
    for (int32_t n = 0; n < static_cast<int32_t>(std::size(kActionKeywords)); ++n) {
        if (text == kActionKeywords[n]) {
            action = n + kFirstKeyword;
            break;
        }
    }
    if (action == TouchKeyFunction::IO && text.compare(0, 2, "BL") == 0)
        action = TouchKeyFunction::BlockJump;
    else if (action == TouchKeyFunction::IO && text.compare(0, 5, "MACRO") == 0)
        action = TouchKeyFunction::Macro;
    type.SetValue(action);
    return true;
}

int32_t TOGrTouchKey::ButtonTypeToCode(const DEnumerated& button)
{
    const int32_t value = button.GetValue();
    return value == 1 ? 2 : value == 2 ? 1 : 0;
}

bool TOGrTouchKey::ButtonTypeFromCode(int64_t code, DEnumerated& button)
{
    if (code < 0 || code > 2)
        return false;
    // Subtracting from 3 undoes ButtonTypeToCode for all three valid types. For an unknown code
    // the field is left untouched, which lets Read keep the default.
    button.SetValue(static_cast<int32_t>(3 - code));
    return true;
}

int32_t TOGrTouchKey::EventTypeToCode(const DEnumerated& event)
{
    const int32_t value = event.GetValue();
    return value >= 2 && value <= 9 ? value - 1 : 0;
}

int64_t TOGrTouchKey::EventTypeFromCode(int64_t code)
{
    // An unknown code is passed through and not replaced: 12 stays 12, which lies above the last
    // event of every version here.
    return code >= 0 && code <= 8 ? code + 1 : code;
}

int32_t TOGrTouchKey::EventTypeFromCode7(int64_t code, DEnumerated& event)
{
    // Unlike EventTypeFromCode, this always ends on a known event: code 8 gives 1 here, but 9
    // there.
    event.SetValue(code >= 1 && code <= 7 ? static_cast<int32_t>(code) + 1 : 1);
    return event.GetValue();
}

int32_t TOGrTouchKey::PositionToCode(const DEnumerated& position)
{
    const int32_t value = position.GetValue();
    // Read takes a negative position code as "none given" and keeps the field's value.
    return value >= 1 && value <= 10 ? value - 1 : -1;
}

bool TOGrTouchKey::PositionFromCode(int64_t code, DEnumerated& position)
{
    if (code < 0 || code > 9)
        return false;
    position.SetValue(static_cast<int32_t>(code) + 1);
    return true;
}

// ---- record --------------------------------------------------------------------------------

int32_t TOGrTouchKey::Write(TransferMessage& message, DBase& object)
{
    DGrTouchKey& key = keyOf(object);
    Terminal& terminal = *GetTerminal();
    // The reference key is made by the object itself and then given this version's defaults.
    // Fields equal to it go out empty, and Read fills them from the same defaults.
    std::unique_ptr<DBase> made = key.CreateNew();
    DGrTouchKey& fresh = keyOf(*made);
    SetDefaults(fresh);
    // The && chain fixes the field order and stops at the first field that cannot be added; the
    // result is then 0, with the earlier fields already in the message. The action text and the
    // object id are written even when they equal the defaults. The event value is present only
    // where the terminal has a macro event container; Read tests the same condition, or all later
    // fields would shift by one.
    bool written = AddShortOrEmpty(message, key.GetX(), fresh.GetX()) && AddShortOrEmpty(message, key.GetY(), fresh.GetY())
                   && AddShortOrEmpty(message, key.GetRight(), fresh.GetRight())
                   && AddShortOrEmpty(message, key.GetBottom(), fresh.GetBottom())
                   && AddWordOrEmpty(message, key.BgColor().GetValue(), fresh.BgColor().GetValue())
                   && AddShortOrEmpty(message, ButtonTypeToCode(key.ButtonType()), ButtonTypeToCode(fresh.ButtonType()))
                   && message.AddString(actionText(key))
                   && AddWordOrEmpty(message, key.SecurityLevel().GetValue(), fresh.SecurityLevel().GetValue())
                   && AddShortOrEmpty(message, EventTypeToCode(key.IOEventType()), EventTypeToCode(fresh.IOEventType()))
                   && (!terminal.GetTOMacroEventContainer() || message.AddString(key.EventValue().Get()))
                   && message.AddWord(key.GetObjectId().GetValue());
    // This part has no empty-for-default shortcut: its values are written as they are.
    if (written && IsTextSupported()) {
        written = message.AddString(key.Symbol().Get()) && message.AddShort(PositionToCode(key.SymbolPosition()));
        for (int32_t n = 0; written && n < DGrTouchKey::kTextCount; ++n)
            written = message.AddString(key.Text(n).GetTransferText());
        written = written && message.AddShort(static_cast<int32_t>(key.TextColor().GetValue()))
                  && message.AddShort(terminal.GetFontIndex(&key.Font()))
                  && message.AddShort(PositionToCode(key.TextPosition())) && message.AddShort(AlignmentCode(key.Adjust()))
                  && message.AddWord(key.Font().PackStyle()) && message.AddShort(key.GetMaxTextLength())
                  && message.AddReal(key.MinValue().GetValue()) && message.AddReal(key.MaxValue().GetValue())
                  && message.AddReal(key.Offset().GetValue()) && message.AddReal(key.Gain().GetValue());
    }
    return written ? 1 : 0;
}

int32_t TOGrTouchKey::Read(TransferMessage& message, DBase& object)
{
    // Works in three stages: read everything into locals, validate, then store. A record that is
    // refused therefore leaves the key unchanged.
    DGrTouchKey& key = keyOf(object);
    Terminal& terminal = *GetTerminal();
    std::unique_ptr<DBase> made = key.CreateNew();
    DGrTouchKey& fresh = keyOf(*made);
    SetDefaults(fresh);
    // The locals start with the values to keep when a field is empty or missing. Where a code
    // needs converting, -1 stands for "not given" and the storing stage skips it. The object id,
    // the symbol and the text colour start from the key's own values.
    int64_t x = fresh.GetX();
    int64_t y = fresh.GetY();
    int64_t right = fresh.GetRight();
    int64_t bottom = fresh.GetBottom();
    int64_t color = fresh.BgColor().GetValue();
    int64_t button = -1;
    std::string action;
    int64_t level = fresh.SecurityLevel().GetValue();
    int64_t event = -1;
    std::string eventValue = fresh.EventValue().Get();
    int64_t objectId = key.GetObjectId().GetValue();
    ShapeRecordReader reader(message, true);
    reader.Short(x).Short(y).Short(right).Short(bottom).Word(color).Short(button).Text(action).Word(level).Short(event);
    if (terminal.GetTOMacroEventContainer())
        reader.Text(eventValue);
    // The key needs the fields up to its event; the rest may be missing.
    reader.RequireFieldsSoFar();
    reader.Word(objectId);
    std::string symbol = key.Symbol().Get();
    int64_t symbolPosition = -1;
    std::string texts[DGrTouchKey::kTextCount];
    int64_t textColor = key.TextColor().GetValue();
    int64_t fontIndex = -1;
    int64_t textPosition = -1;
    int64_t adjust = -1;
    int64_t style = -1;
    int64_t length = 0;
    double reals[4] = {fresh.MinValue().GetValue(), fresh.MaxValue().GetValue(), fresh.Offset().GetValue(),
                       fresh.Gain().GetValue()};
    if (IsTextSupported()) {
        ReadSymbolName(reader, symbol);
        reader.Short(symbolPosition);
        for (std::string& text : texts)
            reader.Text(text);
        // The length is read only to stay in step with the record, since the four reals follow it;
        // it is not stored.
        reader.Short(textColor).Short(fontIndex).Short(textPosition).Short(adjust).Word(style).Short(length);
        for (double& real : reals)
            reader.Real(real);
    }
    // Every value must fit its field; a button or position code the conversions do not
    // know keeps the default.
    reader.RequireInteger(x);
    reader.RequireInteger(y);
    // Checks the size and not the edge: right equal to x is a width of 1 and passes, while right
    // below x gives 0 or less and is refused.
    reader.Require(right - x + 1, 1, kLargestSize);
    reader.Require(bottom - y + 1, 1, kLargestSize);
    reader.RequireUnsigned(color);
    reader.RequireUnsigned(level);
    reader.RequireInteger(event);
    reader.RequireUnsigned(objectId);
    reader.RequireUnsigned(textColor);
    // The style is later cast to uint8_t, hence the limit of 255; -1 means it was absent.
    reader.Require(style, -1, 255);
    // The action is decoded into a local field so that its number can be validated before the key
    // is touched.
    DGrTouchKey::TypeField type;
    int64_t number = 0;
    if (!action.empty()) {
        KeywordToAction(action, type);
        if (type.GetValue() == TouchKeyFunction::BlockJump)
            number = numberAfter(action, 2);
        else if (type.GetValue() == TouchKeyFunction::Macro)
            number = numberAfter(action, 5);
        // The block and macro numbers are 16-bit fields.
        reader.RequireUnsigned(number);
    }
    // The last point where the record can be refused; from here on the key is overwritten.
    if (!reader.Accept())
        return 0;

    SetDefaults(key);
    key.SetX(static_cast<int32_t>(x));
    key.SetY(static_cast<int32_t>(y));
    key.SetRight(static_cast<int32_t>(right));
    key.SetBottom(static_cast<int32_t>(bottom));
    key.BgColor().SetValue(static_cast<uint32_t>(color));
    if (button >= 0)
        ButtonTypeFromCode(button, key.ButtonType());
    if (!action.empty()) {
        key.Type().SetValue(type.GetValue());
        // Only an IO key takes the text as its signal. For other functions the signal is cleared,
        // so that a keyword such as "PGUP" does not end up as an address.
        key.IO().SetText(type.GetValue() == TouchKeyFunction::IO ? TranslateIOText(action) : std::string());
        // The number goes to a different field for each function: "BL12" sets BlockNo to 12,
        // "MACRO7" sets Value to 7.
        if (type.GetValue() == TouchKeyFunction::BlockJump)
            key.BlockNo().SetValue(static_cast<uint32_t>(number));
        else if (type.GetValue() == TouchKeyFunction::Macro)
            key.Value().SetValue(static_cast<uint32_t>(number));
    }
    key.SecurityLevel().SetValue(static_cast<uint32_t>(level));
    if (event >= 0)
        key.IOEventType().SetValue(static_cast<int32_t>(EventTypeFromCode(event)));
    key.EventValue().SetText(eventValue);
    key.GetObjectId().SetValue(static_cast<uint32_t>(objectId));
    if (IsTextSupported()) {
        key.Symbol().SetText(symbol);
        if (symbolPosition >= 0)
            PositionFromCode(symbolPosition, key.SymbolPosition());
        for (int32_t n = 0; n < DGrTouchKey::kTextCount; ++n) {
            // An empty text in the record does not erase the one the key already has.
            if (!texts[n].empty())
                key.Text(n).SetTransferText(texts[n]);
        }
        key.TextColor().SetValue(static_cast<uint32_t>(textColor));
        if (fontIndex >= 0)
            terminal.GetFontName(static_cast<int32_t>(fontIndex), key.Font());
        if (textPosition >= 0)
            PositionFromCode(textPosition, key.TextPosition());
        if (adjust >= 0)
            SetAlignmentFromCode(adjust, key.Adjust());
        if (style >= 0)
            key.Font().UnpackStyle(static_cast<uint8_t>(style));
        key.MinValue().SetValue(reals[0]);
        key.MaxValue().SetValue(reals[1]);
        key.Offset().SetValue(reals[2]);
        key.Gain().SetValue(reals[3]);
    }
    return 1;
}

// ---- versions ------------------------------------------------------------------------------

bool TOGrTouchKey_Q710_200::AcceptsAction(int32_t action)
{
    // Adds "ALMINFO" to "PROJDELC".
    return (action >= 22 && action <= 28) || TOGrTouchKey::AcceptsAction(action);
}

bool TOGrTouchKey_Q710_400::AcceptsAction(int32_t action)
{
    return action == 14 || TOGrTouchKey_Q710_200::AcceptsAction(action);
}

bool TOGrTouchKey_Q910_500::AcceptsAction(int32_t action)
{
    // The setting is looked up at each call, so a change takes effect with the next check.
    if (action == 31)
        return SettingsStore::Instance().GetProfileString("General", "AppendRecipe") == "Yes";
    return action == 29 || action == 30 || TOGrTouchKey_Q710_400::AcceptsAction(action);
}

bool TOGrTouchKey_Q910_600::AcceptsAction(int32_t action)
{
    // Decided before the inherited test, so the "AppendRecipe" setting no longer has a say.
    if (action == 31 || action == TouchKeyFunction::Macro)
        return true;
    if (action >= 33 && action <= 35)
        return IsRecipeDirectoriesEnabled();
    return TOGrTouchKey_Q910_500::AcceptsAction(action);
}

int32_t TOGrTouchKey_Q910_600::CheckKeyIO(DIOValue& io)
{
    // Replaces the root's bit-only check, so analog signals get through to the event comparison in
    // CheckAll.
    return CheckIO(io);
}

} // namespace td
