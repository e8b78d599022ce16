#pragma once
// What the converters of the text objects of graphic blocks (static, digital, multiple
// choice and the other text and number families) share: the font as its index in the
// model's font list, the alignment code, the resizable-font block both ways, the text
// check, and the compiled size counted against a freshly made object of the same class.

#include "compiler/graphics/ShapeRecord.h"
#include "render/RenderText.h"

#include <cstdint>
#include <optional>
#include <string>

namespace td {

class DBase;
class DDataField;
class DFFont;
class DFTextAdjust;
class DGrDynText;
class DIOValue;
class DMultiLangString;
class DUnsigned;
class TObject;
class Terminal;
class TransferMessage;

// The longest text a record carries; anything longer spoils it.
inline constexpr size_t kLongestRecordText = 255;

// The font's position in the model's font list.
int32_t FontIndexOf(Terminal& terminal, const DGrDynText& object);
// Sets the object's font to the model's font of the index, keeping its place.
void SetFontOfIndex(Terminal& terminal, DGrDynText& object, int64_t index);
// Whether the model's font of the index is the resizable font.
bool IsResizableFontIndex(Terminal& terminal, const DGrDynText& object, int64_t index);
// The model's font of index 1, the font of a new object of the later generations.
void SetDefaultFont(Terminal& terminal, DGrDynText& object);

// The font's style byte: italic in bit 7, underline in bit 6, the effect in bits 0 to 5.
int32_t FontStyleOf(const DGrDynText& object);

// The text as the previews draw it: the wide text in Unicode text mode, else the text's
// own OEM bytes as the terminal receives them, at most most characters; the placeholder
// when it is empty and one is given.
RenderText PreviewText(const DMultiLangString& text, size_t most, const char16_t* placeholder = nullptr);

// Left 0, Center 1, Right 2; back, 1 is Center, 2 Right and every other code Left.
int32_t AlignmentCode(const DFTextAdjust& adjust);
void SetAlignmentFromCode(int64_t code, DFTextAdjust& adjust);

// The text checks of the families: longer than max gives 1015, a character below a
// blank 1043; an empty text passes here.
int32_t CheckTextLength(DDataField& text, int32_t max);
// The alignment check: Left and Center pass, Right only where the model aligns right;
// everything else gives 1020.
int32_t CheckAlignment(DDataField& adjust, bool rightAllowed);
// The digit checks of the numeric families against the display's character columns, at
// most 20: more decimals give 1004; no positions give 1003, more positions 1004.
int32_t CheckDecimalsField(Terminal& terminal, DDataField& decimals);
int32_t CheckPositionsField(Terminal& terminal, DDataField& positions);

// The terminal's frame check (1036) of a frame field, the bit (1010) and word (1012)
// checks after the driver's (1009) of a signal field; 1001 for any other field.
int32_t CheckFrameField(Terminal& terminal, DDataField& frame);
int32_t CheckBitIOField(TObject& converter, DDataField& io);
int32_t CheckWordIOField(TObject& converter, DDataField& io);
// 1068 when the signal words registers after a set start signal cannot be formed by its
// driver or fails the converter's IO check; 0 for an empty start.
int32_t CheckEndIO(TObject& converter, const DIOValue& start, int32_t words);
// On models with loadable drivers, whether the signal's driver describes its data type as a
// word (type class 3); true elsewhere, and where the driver says nothing of the type.
bool IsWordTypeForDriver(Terminal& terminal, const DIOValue& io);
// The model's default text and background colours of a new object.
void SetDefaultColors(Terminal& terminal, DUnsigned& textColor, DUnsigned& bgColor);
// The terminal's check of a security level; 0 where the model has no levels.
int32_t CheckSecurityLevelOf(Terminal& terminal, DDataField& level);

// The resizable-font block: right and bottom edge of the object, the static text's
// field kept at 0, then the font's style byte.
bool WriteFontBlock(TransferMessage& message, DGrDynText& object, bool withZeroField);

// The resizable-font block as a record carries it; applied once the record has been read.
struct FontBlockField {
    int64_t right = 0;
    int64_t bottom = 0;
    int64_t style = 0;

    // An empty field keeps the object's style.
    explicit FontBlockField(const DGrDynText& object) : style(FontStyleOf(object)) {}

    void Read(ShapeRecordReader& reader, bool withZeroField);
    // Spoils the record for a style beyond a byte or edges beyond 16 bits, and, where the
    // edges will size the object (both set, the resizable font), for an edge before the
    // position.
    void Require(ShapeRecordReader& reader, int64_t x, int64_t y, bool resizableFont) const;
    // With both edges set and the resizable font, the rectangle from the position and
    // the edges; then the style byte into the font.
    void Apply(DGrDynText& object) const;
};

// What the later generations' records carry after the fields of their family: the colours
// where the version sends them, the security level where the family has one, the
// resizable-font block on models with resizable fonts, the object id and, where the family
// sends it, the reserved text length (which a reader drops).
class TrailingFields {
public:
    struct Layout {
        bool colors = true;
        bool securityLevel = true;
        // The reserved text length the family sends; none where it sends no such field.
        std::optional<int32_t> reservedLength;
    };

    static bool Write(TransferMessage& message, Terminal& terminal, const Layout& layout, DGrDynText& object,
                      const DUnsigned& bgColor, const DUnsigned& textColor, const DUnsigned* securityLevel);

    // Starts from these values, so that an empty field keeps them: the object's own, or a
    // new object's for a reader with defaults.
    TrailingFields(const Layout& layout, const DGrDynText& object, const DUnsigned& bgColor,
                   const DUnsigned& textColor, const DUnsigned* securityLevel);

    void Read(ShapeRecordReader& reader, Terminal& terminal);
    // Spoils the record for values their fields cannot hold; x, y and the font index are
    // those the record gives.
    void Require(ShapeRecordReader& reader, Terminal& terminal, const DGrDynText& object, int64_t x, int64_t y,
                 int64_t fontIndex) const;
    void Apply(Terminal& terminal, DGrDynText& object, DUnsigned& bgColor, DUnsigned& textColor,
               DUnsigned* securityLevel) const;

private:
    Layout m_layout;
    int64_t m_bgColor;
    int64_t m_textColor;
    int64_t m_securityLevel;
    FontBlockField m_fontBlock;
    int64_t m_objectId;
};

// Reads a text of a record; one longer than a record carries spoils it.
void ReadRecordText(ShapeRecordReader& reader, std::string& text);

// The compiled size of a text object on the later generations: 1, what each field that
// differs from a new object of the class adds, the font's rectangle and style where the
// model resizes fonts, the reference to the object's functions and the object overhead.
class TextObjectSize {
public:
    // Counts the position and the font name against the defaults.
    TextObjectSize(Terminal& terminal, const DGrDynText& object, const DGrDynText& defaults);

    void Add(bool differs, int32_t increment)
    {
        if (differs)
            m_size += increment;
    }
    // The IO reference when it differs.
    void IO(const DDataField& io, const DDataField& defaults);
    // A text field: its transfer text's length and 3 when it differs.
    void Text(const DMultiLangString& text, const DMultiLangString& defaults);
    // A field that differs adds its increment.
    void Field(const DDataField& field, const DDataField& defaults, int32_t increment);
    int32_t Total(int32_t reservedLength);

private:
    Terminal& m_terminal;
    const DGrDynText& m_object;
    const DGrDynText& m_defaults;
    int32_t m_size = 1;
};

} // namespace td
