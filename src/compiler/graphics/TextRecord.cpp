/*
 * Converts the fields that graphic text objects have in common between object and record, checks
 * them against the model and counts their compiled size. Writing takes the values straight from
 * the object. Reading goes in three steps: Read collects the values in 64-bit members, Require
 * spoils the record for values out of range, and only Apply changes the object. Members start with
 * existing values, so an empty field keeps them. Writer and reader must agree on field order and
 * on the conditions under which a field is present. The check functions return 0 for a pass and an
 * error number otherwise.
 */
#include "compiler/graphics/TextRecord.h"

#include "compiler/SharedConversions.h"
#include "compiler/blocks/TOTxObject.h"
#include "compiler/graphics/AdjustCodes.h"
#include "compiler/graphics/SymbolRecord.h"
#include "core/ProjectAccessors.h"
#include "core/fields/DFTextAdjust.h"
#include "driverhost/CPLCDriver.h"
#include "core/fields/DIOValue.h"
#include "objects/graphics/DGrDynText.h"
#include "objects/lists/DMultiLangString.h"
#include "objects/text/TextModes.h"
#include "terminal/TDisplay.h"
#include "terminal/TFSecurityLevel.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <algorithm>

namespace td {

namespace {

// The result when a field is not of the type that its check expects.
constexpr int32_t kTextRecordNotApplicable = 1001;
constexpr int32_t kTooSmall = 1003;
constexpr int32_t kTextRecordTooLarge = 1004;
// Despite its name, this is used here for an alignment that the model does not accept.
constexpr int32_t kNegativeValue = 1020;
constexpr int32_t kMostColumns = 20;
// The byte of the font's style.
constexpr int64_t kLargestStyle = 255;

// The font comes back as a copy. Changing it has no effect on the object until it is handed back
// with SetFontKeepSize.
DFFont fontOf(const DGrDynText& object)
{
    DFFont font;
    object.GetFont(font);
    return font;
}

// The display's character columns, at most 20.
int64_t columnLimit(Terminal& terminal)
{
    // A display of 40 columns gives 20 and one of 16 gives 16. Without a display the limit is 0,
    // so any decimals or positions above 0 are too many.
    const TDisplay* display = terminal.GetDisplay();
    return std::min(display ? display->GetCharacterColumns() : 0, kMostColumns);
}

} // namespace

int32_t FontIndexOf(Terminal& terminal, const DGrDynText& object)
{
    DFFont font = fontOf(object);
    return terminal.GetFontIndex(&font);
}

void SetFontOfIndex(Terminal& terminal, DGrDynText& object, int64_t index)
{
    // Starting from the object's own font means that whatever GetFontName does not set carries
    // over from it.
    DFFont font = fontOf(object);
    terminal.GetFontName(static_cast<int32_t>(index), font);
    object.SetFontKeepSize(font);
}

// Works on a copy and leaves the object alone, so Require can ask about the font of a record
// before anything is applied.
bool IsResizableFontIndex(Terminal& terminal, const DGrDynText& object, int64_t index)
{
    DFFont font = fontOf(object);
    terminal.GetFontName(static_cast<int32_t>(index), font);
    return font.IsResizable();
}

void SetDefaultFont(Terminal& terminal, DGrDynText& object)
{
    SetFontOfIndex(terminal, object, 1);
}

int32_t FontStyleOf(const DGrDynText& object)
{
    return fontOf(object).PackStyle();
}

RenderText PreviewText(const DMultiLangString& text, size_t most, const char16_t* placeholder)
{
    // The text holds OEM bytes already: converting them again as ANSI text turned every
    // character beyond ASCII into another one or a '?'.
    RenderText shown = IsUnicodeTextOn() ? text.GetWideText() : OemToText(text.GetCurrentText());
    // The minimum keeps resize from lengthening a short text. With a limit of 101, a text of 150
    // characters is cut to 101 and one of 30 stays at 30.
    shown.resize(std::min(TextLength(shown), most));
    // The placeholder is put in after the cut, so the limit does not apply to it.
    if (shown.empty() && placeholder)
        shown = placeholder;
    return shown;
}

int32_t AlignmentCode(const DFTextAdjust& adjust)
{
    return TextAdjustToCode(adjust.GetValue(), true);
}

void SetAlignmentFromCode(int64_t code, DFTextAdjust& adjust)
{
    // The code is compared at its full 64 bits before it is narrowed. Otherwise 4294967297 would
    // become 1 and pass for centred; here it becomes 0, as does a code of 3.
    TextAdjustFromCode(code == 1 || code == 2 ? static_cast<int32_t>(code) : 0, adjust, true);
}

int32_t CheckTextLength(DDataField& text, int32_t max)
{
    return TOTxObject::CheckTextOf(text, max);
}

int32_t CheckAlignment(DDataField& adjust, bool rightAllowed)
{
    auto* choice = dynamic_cast<DEnumerated*>(&adjust);
    // A field that is not an enumeration is judged as if its value were 0.
    const int32_t value = choice ? choice->GetValue() : 0;
    if (value == kAdjustLeft || value == kAdjustCenter || (value == kAdjustRight && rightAllowed))
        return 0;
    return kNegativeValue;
}

int32_t CheckDecimalsField(Terminal& terminal, DDataField& decimals)
{
    // The comparison runs in 64 bits, so a large unsigned value cannot wrap to a negative one and
    // pass. With a limit of 20, 20 decimals pass and 21 do not; 0 is allowed, unlike for
    // positions.
    return UnsignedOf(decimals) > columnLimit(terminal) ? kTextRecordTooLarge : 0;
}

int32_t CheckPositionsField(Terminal& terminal, DDataField& positions)
{
    const uint32_t value = UnsignedOf(positions);
    // Zero is tested first because it has its own error number. With a limit of 16, the values 1
    // to 16 pass and 17 is too large.
    if (value == 0)
        return kTooSmall;
    return value > columnLimit(terminal) ? kTextRecordTooLarge : 0;
}

int32_t CheckFrameField(Terminal& terminal, DDataField& frame)
{
    auto* choice = dynamic_cast<DEnumerated*>(&frame);
    return choice ? terminal.CheckFrameType(*choice) : kTextRecordNotApplicable;
}

int32_t CheckBitIOField(TObject& converter, DDataField& io)
{
    auto* signal = dynamic_cast<DIOValue*>(&io);
    return signal ? CheckBitIO(converter, *signal) : kTextRecordNotApplicable;
}

int32_t CheckWordIOField(TObject& converter, DDataField& io)
{
    auto* signal = dynamic_cast<DIOValue*>(&io);
    return signal ? CheckWordIO(converter, *signal) : kTextRecordNotApplicable;
}

int32_t CheckEndIO(TObject& converter, const DIOValue& start, int32_t words)
{
    constexpr int32_t kEndBeyondRange = 1068;
    // An unset start has no end to check, so it passes before any driver is looked up.
    if (start.IsEmpty())
        return 0;
    CPLCDriver* driver = GetPlcDriver(start.GetDriverIndex(true));
    std::string last;
    // The driver works out the end address, since address notation is its own matter. A missing
    // driver counts the same as an address it cannot form.
    if (!driver || !driver->AddIO(start.GetAddress(), words, last))
        return kEndBeyondRange;
    // The end is a copy of the start with only its text replaced, so the rest of the signal
    // carries over and the caller's start stays unchanged.
    DIOValue end(start);
    end.SetText(last);
    // Whatever error the converter reports for the end signal, the caller sees only the range
    // error.
    return converter.CheckIO(end) != 0 ? kEndBeyondRange : 0;
}

bool IsWordTypeForDriver(Terminal& terminal, const DIOValue& io)
{
    constexpr short kWordKind = 3;
    CPLCDriver* driver = GetPlcDriver(io.GetDriverIndex(true));
    if (!terminal.SupportsLoadableDrivers() || !driver)
        return true;
    short kind = 0;
    short isSigned = 0;
    // Only the kind is evaluated below; the other variables are there because the driver call
    // needs somewhere to put its results.
    double numbers[6] = {};
    short width = 0;
    short decimals = 0;
    const bool described = driver->GetDatatypeInfo(static_cast<int32_t>(io.GetDatatype()), kind, isSigned, numbers[0],
                                                   numbers[1], numbers[2], numbers[3], numbers[4], numbers[5], width,
                                                   decimals) != 0;
    // A type described with kind 3 gives true and one with kind 2 gives false. A call that returns
    // 0 gives true, so an unknown type is not rejected.
    return !described || kind == kWordKind;
}

void SetDefaultColors(Terminal& terminal, DUnsigned& textColor, DUnsigned& bgColor)
{
    textColor.SetValue(static_cast<uint32_t>(terminal.GetDefaultTextColor()));
    bgColor.SetValue(static_cast<uint32_t>(terminal.GetDefaultBgColor()));
}

int32_t CheckSecurityLevelOf(Terminal& terminal, DDataField& level)
{
    const TFSecurityLevel* levels = terminal.GetSecurityLevelField();
    return levels ? levels->Check(level) : 0;
}

bool WriteFontBlock(TransferMessage& message, DGrDynText& object, bool withZeroField)
{
    // The edges are inclusive, hence the minus 1: an object at x 10 with a width of 100 has its
    // right edge at 109.
    const int32_t right = object.GetX() + object.GetXSize() - 1;
    const int32_t bottom = object.GetY() + object.GetYSize() - 1;
    // FontBlockField::Read expects this same order and the same withZeroField. The chain stops at
    // the first value that does not fit, and the values before it have already been added.
    return message.AddShort(right) && message.AddShort(bottom) && (!withZeroField || message.AddShort(0))
           && message.AddWord(fontOf(object).PackStyle());
}

void FontBlockField::Read(ShapeRecordReader& reader, bool withZeroField)
{
    int64_t unused = 0;
    reader.Short(right).Short(bottom);
    // The value is dropped, but the field must still be consumed, or the style would be read from
    // the wrong place.
    if (withZeroField)
        reader.Short(unused);
    reader.Word(style);
}

void FontBlockField::Require(ShapeRecordReader& reader, int64_t x, int64_t y, bool resizableFont) const
{
    reader.Require(style, 0, kLargestStyle);
    reader.RequireInteger(right);
    reader.RequireInteger(bottom);
    // An edge of 0 means that the record gives no rectangle, so no range is tied to the position.
    // Otherwise the width and height must lie between 1 and 32767: at x 10 the right edge may run
    // from 10 to 32776.
    if (right != 0 && bottom != 0 && resizableFont) {
        reader.Require(right, x, x + 32766);
        reader.Require(bottom, y, y + 32766);
    }
}

// The position and font must already be set on the object, because the rectangle starts at its
// present position and the test asks its present font.
void FontBlockField::Apply(DGrDynText& object) const
{
    DFFont font = fontOf(object);
    if (right != 0 && bottom != 0 && font.IsResizable())
        object.SetRect(GrRect(object.GetX(), object.GetY(), static_cast<int32_t>(right), static_cast<int32_t>(bottom)));
    // The font is fetched again after SetRect, so that storing it below does not bring back a copy
    // taken before the rectangle changed.
    font = fontOf(object);
    font.UnpackStyle(static_cast<uint8_t>(style));
    object.SetFontKeepSize(font);
}

// Read must follow this sequence field by field, under the same layout and terminal. A layout with
// a security level but no level given still writes a 0, which keeps the later fields in their
// places.
bool TrailingFields::Write(TransferMessage& message, Terminal& terminal, const Layout& layout, DGrDynText& object,
                           const DUnsigned& bgColor, const DUnsigned& textColor, const DUnsigned* securityLevel)
{
    if (layout.colors && !(message.AddWord(bgColor.GetValue()) && message.AddWord(textColor.GetValue())))
        return false;
    if (layout.securityLevel && !message.AddWord(securityLevel ? securityLevel->GetValue() : 0))
        return false;
    if (terminal.SupportsResizableFonts() && !WriteFontBlock(message, object, false))
        return false;
    return message.AddWord(object.GetObjectId().GetValue())
           && (!layout.reservedLength || message.AddShort(*layout.reservedLength));
}

// The edges in the font block start at 0, so a record that leaves them empty does not resize the
// object. A missing security level starts at 0.
TrailingFields::TrailingFields(const Layout& layout, const DGrDynText& object, const DUnsigned& bgColor,
                               const DUnsigned& textColor, const DUnsigned* securityLevel)
    : m_layout(layout), m_bgColor(bgColor.GetValue()), m_textColor(textColor.GetValue()),
      m_securityLevel(securityLevel ? securityLevel->GetValue() : 0), m_fontBlock(object),
      m_objectId(object.GetObjectId().GetValue())
{
}

void TrailingFields::Read(ShapeRecordReader& reader, Terminal& terminal)
{
    int64_t reserved = 0;
    if (m_layout.colors)
        reader.Word(m_bgColor).Word(m_textColor);
    if (m_layout.securityLevel)
        reader.Word(m_securityLevel);
    if (terminal.SupportsResizableFonts())
        m_fontBlock.Read(reader, false);
    // The object id is read regardless of layout and model, between the optional font block and
    // the optional reserved length.
    reader.Word(m_objectId);
    if (m_layout.reservedLength)
        reader.Short(reserved);
}

void TrailingFields::Require(ShapeRecordReader& reader, Terminal& terminal, const DGrDynText& object, int64_t x,
                             int64_t y, int64_t fontIndex) const
{
    // Values that the layout does not carry are checked too; they still hold what the constructor
    // took from the object's fields.
    reader.RequireUnsigned(m_bgColor);
    reader.RequireUnsigned(m_textColor);
    reader.RequireUnsigned(m_securityLevel);
    reader.RequireUnsigned(m_objectId);
    // The font is looked up by the record's index and not taken from the object, which may still
    // have its old font at this stage.
    if (terminal.SupportsResizableFonts())
        m_fontBlock.Require(reader, x, y, IsResizableFontIndex(terminal, object, fontIndex));
}

// Call this after Require has passed, since the casts would cut larger values to 32 bits. Colours
// that the layout leaves out are set as well, to the values given to the constructor. The font
// block goes last and relies on the position and font set by the caller.
void TrailingFields::Apply(Terminal& terminal, DGrDynText& object, DUnsigned& bgColor, DUnsigned& textColor,
                           DUnsigned* securityLevel) const
{
    bgColor.SetValue(static_cast<uint32_t>(m_bgColor));
    textColor.SetValue(static_cast<uint32_t>(m_textColor));
    if (securityLevel)
        securityLevel->SetValue(static_cast<uint32_t>(m_securityLevel));
    object.GetObjectId().SetValue(static_cast<uint32_t>(m_objectId));
    if (terminal.SupportsResizableFonts())
        m_fontBlock.Apply(object);
}

void ReadRecordText(ShapeRecordReader& reader, std::string& text)
{
    reader.Text(text);
    // The size is counted in bytes: 255 still pass, 256 spoil the record.
    reader.Require(static_cast<int64_t>(text.size()), 0, kLongestRecordText);
}

// Both objects are kept by reference and read again in Total, so they must outlive this counter.
TextObjectSize::TextObjectSize(Terminal& terminal, const DGrDynText& object, const DGrDynText& defaults)
    : m_terminal(terminal), m_object(object), m_defaults(defaults)
{
    // With an extra size of 1, each differing coordinate adds 2. If x and y both differ, the count
    // goes from its initial 1 to 5.
    const int32_t coordinate = terminal.GetGraphicExtraSize() + 1;
    Add(object.GetX() != defaults.GetX(), coordinate);
    Add(object.GetY() != defaults.GetY(), coordinate);
    // Name and size share one entry, so a difference in both still adds 2 only once.
    Add(fontOf(object).GetName() != fontOf(defaults).GetName() || fontOf(object).GetSizeText() != fontOf(defaults).GetSizeText(), 2);
}

void TextObjectSize::IO(const DDataField& io, const DDataField& defaults)
{
    Add(!io.IsEqual(defaults), m_terminal.GetIOReferenceSize() + 1);
}

void TextObjectSize::Text(const DMultiLangString& text, const DMultiLangString& defaults)
{
    // A differing text of 5 transfer bytes adds 8; an equal one adds nothing, whatever its length.
    Add(!text.IsEqual(defaults), static_cast<int32_t>(text.GetTransferText().size()) + 3);
}

void TextObjectSize::Field(const DDataField& field, const DDataField& defaults, int32_t increment)
{
    Add(!field.IsEqual(defaults), increment);
}

// Call this once, after all fields have been counted: the additions go into the running size, and
// a second call would count them again.
int32_t TextObjectSize::Total(int32_t reservedLength)
{
    if (m_terminal.SupportsResizableFonts()) {
        const int32_t coordinate = m_terminal.GetGraphicExtraSize() + 1;
        Add(m_object.GetXSize() != m_defaults.GetXSize(), coordinate);
        Add(m_object.GetYSize() != m_defaults.GetYSize(), coordinate);
        Add(fontOf(m_object).PackStyle() != fontOf(m_defaults).PackStyle(), 2);
        Add(reservedLength != 0, 2);
    }
    // The cast is needed because the object is held as const while FunctionsReferenceSize takes a
    // mutable reference.
    return m_size + FunctionsReferenceSize(m_terminal, const_cast<DGrDynText&>(m_object))
           + m_terminal.GetRecordSizePartD() + m_terminal.GetRecordSizePartE() + 1;
}

} // namespace td
