/*
 * Implements the field types that hold an object's values: text, numbers, a flag and a choice from
 * a fixed table. Each one converts its value between display text, a binary archive and a keyword
 * line of a text file. Setting a value does not check its range; the validity methods are asked
 * separately, so a field can hold a value that fails them. On text import a field answers true
 * only when it took the current key line, so one line can be offered to field after field.
 * Comparing and copying go through a runtime type test, because callers hold fields by their base
 * class. Choice fields share one table per class, whose display texts are reloaded when the
 * resource module changes.
 */
#include "core/DDataField.h"

#include "platform/BinaryArchive.h"
#include "core/TextArchive.h"
#include "core/Validation.h"
#include "core/fields/DFMultiLineText.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "platform/TextCompare.h"

#include <algorithm>

namespace td {

namespace {

// A text holding a line feed or carriage return is written under its keyword with this
// mark in front, its line ends and backslashes escaped as in multi-line texts. Texts
// without line ends are written as they are held, under the plain keyword, as older files
// hold every text: those read back as written, backslashes included.
constexpr char kEscapedTextMark = '\\';

// The mark becomes part of the key itself: keyword Comment is written as \Comment. The plain
// keyword test therefore does not take an escaped line for a raw one.
std::string escapedKeyword(const char* keyword)
{
    return kEscapedTextMark + std::string(keyword);
}

// The current key is the escaped form of the field's keyword (or alternative) with index.
bool isEscapedKeyOf(TextArchive& archive, const DDataField& field, int32_t index)
{
    // Nearly every key line offered here is some other field's: the mark is looked at
    // before any key is formed.
    if (!archive.KeyStartsWith(std::string_view(&kEscapedTextMark, 1)))
        return false;
    // The index must match as well, so an escaped line of another element in an indexed series is
    // not taken.
    if (archive.IsKey(escapedKeyword(field.GetKeyword()), index))
        return true;
    const char* alternative = field.GetAltKeyword();
    return alternative && archive.IsKey(escapedKeyword(alternative), index);
}

// Upper and lower case in the ANSI code page 1252, independent of the process locale.
char upperAnsi(char c)
{
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z')
        return char(u - 0x20);
    // The accented lower-case letters lie 0x20 above their capitals, as the 7-bit letters do. 0xF7
    // is the division sign inside that range and has no case.
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7)
        return char(u - 0x20);
    // These letters lie outside the regular blocks and need their own pairs; 0xFF, for example,
    // has its capital at 0x9F.
    switch (u) {
    case 0x9A: return char(0x8A);
    case 0x9C: return char(0x8C);
    case 0x9E: return char(0x8E);
    case 0xFF: return char(0x9F);
    default: return c;
    }
}

// The mirror of upperAnsi; a pair added to one has to be added to the other.
char lowerAnsi(char c)
{
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'A' && u <= 'Z')
        return char(u + 0x20);
    // 0xD7, the multiplication sign, is left alone here as 0xF7 is above. 0xDF lies outside both
    // ranges and keeps its value in either direction.
    if (u >= 0xC0 && u <= 0xDE && u != 0xD7)
        return char(u + 0x20);
    switch (u) {
    case 0x8A: return char(0x9A);
    case 0x8C: return char(0x9C);
    case 0x8E: return char(0x9E);
    case 0x9F: return char(0xFF);
    default: return c;
    }
}

std::string withoutLeadingBlanks(std::string text)
{
    // For a text of blanks alone the search returns npos, and erasing that many characters leaves
    // an empty string.
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

// Null when other is not a Field. Classes derived from Field pass too, so two fields with
// different keywords still compare and copy by value. Unrelated types do not mix: a DUnsigned and
// a DUnsignedLong holding the same number count as different.
template <typename Field>
const Field* sameType(const DDataField& other)
{
    return dynamic_cast<const Field*>(&other);
}

} // namespace

// ---- DDataField -------------------------------------------------------------------

bool DDataField::IsEqual(const DDataField&) const
{
    // A type that does not override this counts as equal to any other field, so it cannot make a
    // comparison of objects fail.
    return true;
}

// The counterpart of the default IsEqual: a type without its own override has nothing copied, and
// the caller is not told.
void DDataField::CopyFrom(const DDataField&) {}

bool DDataField::IsValidText(std::string_view) const
{
    return true;
}

const char* DDataField::GetChoiceText(int) const
{
    return nullptr;
}

bool DDataField::IsFieldKind(int) const
{
    return false;
}

std::string DDataField::GetTextValue() const
{
    std::string text;
    GetText(text);
    return text;
}

// Returns the text as the field now holds it, which may differ from what was passed in. A DBoolean
// given "on" answers its true text, and a DEnumerated given an unknown text answers the text of
// its old value.
std::string DDataField::SetAndGetText(std::string_view text)
{
    SetText(text);
    return GetTextValue();
}

// Copies through the virtual CopyFrom. The plain assignment operator on two base references would
// copy no value, since the base class holds none.
DDataField& DDataField::Assign(const DDataField& other)
{
    CopyFrom(other);
    return *this;
}

// Compares with the formatted text, exactly and with case. A DDouble holding 1.5 equals "1.5" but
// not "1.50".
bool DDataField::TextEquals(std::string_view text) const
{
    return GetTextValue() == text;
}

bool DDataField::IsOwnKey(TextArchive& archive, int32_t index) const
{
    if (archive.IsKey(GetKeyword(), index))
        return true;
    const char* alternative = GetAltKeyword();
    // The alternative keyword may be null and must be tested before it is passed on as a key.
    return alternative && archive.IsKey(alternative, index);
}

// ---- DString ----------------------------------------------------------------------

bool DString::IsEqual(const DDataField& other) const
{
    const DString* string = sameType<DString>(other);
    return string && string->m_text == m_text;
}

void DString::CopyFrom(const DDataField& other)
{
    if (const DString* string = sameType<DString>(other))
        m_text = string->m_text;
}

void DString::Serialize(BinaryArchive& archive)
{
    if (archive.IsStoring())
        archive.WriteString(m_text);
    else
        m_text = archive.ReadString();
}

bool DString::IsValidText(std::string_view text) const
{
    const size_t maxLength = GetMaxLength();
    // The length is counted in bytes of the held text, and a text exactly at the limit passes.
    if (maxLength == 0 || text.size() <= maxLength)
        return true;
    // A refusal also sets the validation code. IsValid runs through here too, so merely asking
    // about a stored text has the same side effect.
    CheckValidationCode(kValidationTextTooLong);
    return false;
}

bool DString::Export(TextArchive& archive, int32_t index) const
{
    // Only line ends call for the escaped form. A text with backslashes alone goes out raw, and
    // Import reads it back raw under the plain keyword.
    if (m_text.find_first_of("\r\n") == std::string::npos)
        return archive.WriteString(GetKeyword(), m_text, index);
    // Raw, a line end would end the key line and lose the rest of the text.
    return archive.WriteString(escapedKeyword(GetKeyword()), DFMultiLineText::Escape(m_text), index);
}

bool DString::Import(TextArchive& archive, int32_t index)
{
    if (IsOwnKey(archive, index)) {
        archive.ReadString(m_text);
        return true;
    }
    // The plain key was ruled out above. What remains is the escaped form, whose text must be
    // unescaped, or a line of another field, which leaves m_text untouched.
    if (!isEscapedKeyOf(archive, *this, index))
        return false;
    std::string_view escaped;
    archive.ReadString(escaped);
    m_text = DFMultiLineText::Unescape(escaped);
    return true;
}

bool DString::IsFieldKind(int kind) const
{
    return kind == FieldKind::String;
}

// Takes m_text to be ANSI and leaves it unchanged; ToOem does the same conversion in place.
std::string DString::GetOemText() const
{
    return AnsiToOem(m_text);
}

std::string DString::GetAnsiText() const
{
    return OemToAnsi(m_text);
}

// The case tables are laid out for code page 1252, so the text has to be converted there before
// the mapping and back afterwards.
std::string UpperOemText(std::string_view oem)
{
    std::string ansi = OemToAnsi(oem);
    std::transform(ansi.begin(), ansi.end(), ansi.begin(), upperAnsi);
    return AnsiToOem(ansi);
}

void DString::MakeUpperOem()
{
    // Both code pages hold the 7-bit characters as they are, so a name of those alone
    // (as most are) is upper-cased in place, without the round trip through the
    // Windows code page.
    if (std::all_of(m_text.begin(), m_text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        std::transform(m_text.begin(), m_text.end(), m_text.begin(), upperAnsi);
        return;
    }
    // At least one byte is 0x80 or above. The two code pages place such letters differently, so
    // upperAnsi cannot be applied to the OEM bytes directly.
    m_text = UpperOemText(m_text);
}

void DString::MakeLowerOem()
{
    std::string ansi = OemToAnsi(m_text);
    std::transform(ansi.begin(), ansi.end(), ansi.begin(), lowerAnsi);
    m_text = AnsiToOem(ansi);
}

// The field does not record which code page its text is in. The caller must know that it is ANSI
// now; a second call would convert bytes that are already OEM.
void DString::ToOem()
{
    m_text = AnsiToOem(m_text);
}

void DString::ToAnsi()
{
    m_text = OemToAnsi(m_text);
}

void DString::SetNumberText(std::string_view text, int32_t dataType)
{
    // An empty text stays empty instead of becoming "0".
    if (text.empty()) {
        m_text.clear();
        return;
    }
    // Both readings are made up front and the case picks the one it needs. A text that ParseDouble
    // cannot read counts as 0.0.
    const double real = ParseDouble(text).value_or(0.0);
    const int32_t whole = ParseLong32(text);
    switch (dataType) {
    case 128:
    case 16384:
        // Fixed notation with six decimals: "2.5" is stored as "2.500000".
        m_text = withoutLeadingBlanks(FormatC("%5f", real));
        break;
    case 256:
        m_text = withoutLeadingBlanks(FormatC("%5g", real));
        // General notation with up to six significant digits. The width of 5 pads short results,
        // so 2.5 comes out with two blanks in front, which are then removed.
        break;
    case 4096:
    case 8192: {
        unsigned hex = 0;
        // Here the text is read as hexadecimal digits, not decimal: "1F" gives 31 and is written
        // back as "1F". A text that does not start with a hexadecimal number becomes "0".
        if (ScanC(std::string(text).c_str(), "%X", &hex) != 1)
            hex = 0;
        // Only type 4096 is limited to 16 bits. "12345" is 74565 and becomes "FFFF" there, while
        // type 8192 keeps "12345".
        if (dataType == 4096 && hex > 65535)
            hex = 65535;
        m_text = FormatC("%X", hex);
        break;
    }
    case 2:
    case 4:
        // Values outside the signed 16-bit range stop at its ends: 40000 becomes "32767".
        m_text = std::to_string(std::clamp(whole, -32768, 32767));
        break;
    case 8:
    case 1024:
        // Unsigned 16-bit range: -5 becomes "0" and 70000 becomes "65535".
        m_text = std::to_string(std::clamp(whole, 0, 65535));
        break;
    case 64:
    case 2048:
        // The cast keeps the 32 bits and reads them as unsigned, so -1 is written as "4294967295".
        m_text = std::to_string(uint32_t(whole));
        break;
    default:
        m_text = std::to_string(whole);
        break;
    }
}

// ---- DUnsigned --------------------------------------------------------------------

bool DUnsigned::IsEqual(const DDataField& other) const
{
    const DUnsigned* number = sameType<DUnsigned>(other);
    return number && number->m_value == m_value;
}

void DUnsigned::CopyFrom(const DDataField& other)
{
    if (const DUnsigned* number = sameType<DUnsigned>(other))
        m_value = number->m_value;
}

void DUnsigned::GetText(std::string& text) const
{
    text = std::to_string(m_value);
}

// Stores the number without a range check; IsValid reports one outside GetMin to GetMax.
void DUnsigned::SetText(std::string_view text)
{
    m_value = uint32_t(ParseLong32(text));
}

// Only 16 bits travel in the binary form, so a value above 65535 does not survive it: 70000 comes
// back as 4464. Text export passes on the full value.
void DUnsigned::Serialize(BinaryArchive& archive)
{
    if (archive.IsStoring())
        archive.WriteUInt16(uint16_t(m_value));
    else
        m_value = archive.ReadUInt16();
}

bool DUnsigned::IsValidText(std::string_view text) const
{
    // A negative number wraps to a large unsigned one: -1 becomes 4294967295, which the default
    // maximum of 65535 refuses.
    if (const int32_t number = ParseLong32(text); number != 0)
        return IsInRange(uint32_t(number));
    // A result of 0 does not settle the matter, so the text is parsed again by a function that can
    // report failure. "0" is then judged by the range, and a text that gives no number is refused.
    const std::optional<uint32_t> parsed = ParseULong32(text);
    return parsed && IsInRange(*parsed);
}

bool DUnsigned::Export(TextArchive& archive, int32_t index) const
{
    return archive.WriteUInt(GetKeyword(), m_value, index);
}

bool DUnsigned::Import(TextArchive& archive, int32_t index)
{
    if (!IsOwnKey(archive, index))
        return false;
    archive.ReadBool(m_value);
    return true;
}

bool DUnsigned::IsFieldKind(int kind) const
{
    return kind == FieldKind::Unsigned;
}

bool DUnsigned::IsInRange(uint32_t value) const
{
    return GetMin() <= value && value <= GetMax();
}

// ---- DUnsignedLong ----------------------------------------------------------------

bool DUnsignedLong::IsEqual(const DDataField& other) const
{
    const DUnsignedLong* number = sameType<DUnsignedLong>(other);
    return number && number->m_value == m_value;
}

void DUnsignedLong::CopyFrom(const DDataField& other)
{
    if (const DUnsignedLong* number = sameType<DUnsignedLong>(other))
        m_value = number->m_value;
}

void DUnsignedLong::GetText(std::string& text) const
{
    text = std::to_string(m_value);
}

void DUnsignedLong::SetText(std::string_view text)
{
    m_value = uint32_t(ParseLong32(text));
}

void DUnsignedLong::Serialize(BinaryArchive& archive)
{
    if (archive.IsStoring())
        archive.WriteUInt32(m_value);
    else
        m_value = archive.ReadUInt32();
}

bool DUnsignedLong::IsValidText(std::string_view text) const
{
    // As in DUnsigned, a nonzero result is judged at once and a 0 is confirmed by the second
    // parse.
    if (const int32_t number = ParseLong32(text); number != 0)
        return IsInRange(uint32_t(number));
    const std::optional<uint32_t> parsed = ParseULong32(text);
    return parsed && IsInRange(*parsed);
}

bool DUnsignedLong::Export(TextArchive& archive, int32_t index) const
{
    return archive.WriteULong(GetKeyword(), m_value, index);
}

bool DUnsignedLong::Import(TextArchive& archive, int32_t index)
{
    // A true answer means that the line belonged to this field, not that its value was a usable
    // number.
    if (!IsOwnKey(archive, index))
        return false;
    archive.ReadULong(m_value);  // keeps the value when the text is not a number
    return true;
}

bool DUnsignedLong::IsFieldKind(int kind) const
{
    return kind == FieldKind::UnsignedLong;
}

bool DUnsignedLong::IsInRange(uint32_t value) const
{
    return GetMin() <= value && value <= GetMax();
}

// ---- DInteger ---------------------------------------------------------------------

bool DInteger::IsEqual(const DDataField& other) const
{
    const DInteger* number = sameType<DInteger>(other);
    return number && number->m_value == m_value;
}

void DInteger::CopyFrom(const DDataField& other)
{
    if (const DInteger* number = sameType<DInteger>(other))
        m_value = number->m_value;
}

void DInteger::GetText(std::string& text) const
{
    text = std::to_string(m_value);
}

void DInteger::SetText(std::string_view text)
{
    m_value = ParseLong32(text);
}

// All 32 bits are stored, so a value outside the field's 16-bit range survives and can still be
// reported by validation.
void DInteger::Serialize(BinaryArchive& archive)
{
    if (archive.IsStoring())
        archive.WriteInt32(m_value);
    else
        m_value = archive.ReadInt32();
}

bool DInteger::IsValidText(std::string_view text) const
{
    return IsInRange(ParseLong32(text));
}

bool DInteger::Export(TextArchive& archive, int32_t index) const
{
    return archive.WriteInt(GetKeyword(), m_value, index);
}

bool DInteger::Import(TextArchive& archive, int32_t index)
{
    if (!IsOwnKey(archive, index))
        return false;
    archive.ReadInt(m_value);
    return true;
}

bool DInteger::IsFieldKind(int kind) const
{
    return kind == FieldKind::Integer;
}

// The limits are inclusive and come from virtual methods, so a derived field narrows its range by
// overriding GetMin and GetMax alone.
bool DInteger::IsInRange(int32_t value) const
{
    return GetMin() <= value && value <= GetMax();
}

// ---- DBoolean ---------------------------------------------------------------------

bool DBoolean::IsEqual(const DDataField& other) const
{
    const DBoolean* flag = sameType<DBoolean>(other);
    return flag && flag->m_value == m_value;
}

void DBoolean::CopyFrom(const DDataField& other)
{
    if (const DBoolean* flag = sameType<DBoolean>(other))
        m_value = flag->m_value;
}

void DBoolean::GetText(std::string& text) const
{
    text = m_value ? GetTrueText() : GetFalseText();
}

void DBoolean::SetText(std::string_view text)
{
    // A derived class may show other words through GetTrueText, but "true" must stay accepted
    // because Export writes TRUE whatever the display text is. Any other text, an empty one
    // included, gives false.
    m_value = (EqualsNoCase(text, GetTrueText()) || EqualsNoCase(text, "On") || text == "1" ||
               EqualsNoCase(text, "true"))
                  ? 1
                  : 0;
}

// Any nonzero word read counts as 1. IsEqual compares the stored bytes, so every setter here keeps
// to 0 or 1.
void DBoolean::Serialize(BinaryArchive& archive)
{
    if (archive.IsStoring())
        archive.WriteUInt16(m_value);
    else
        m_value = archive.ReadUInt16() != 0 ? 1 : 0;
}

bool DBoolean::Export(TextArchive& archive, int32_t index) const
{
    return archive.WriteString(GetKeyword(), m_value ? "TRUE" : "FALSE", index);
}

bool DBoolean::Import(TextArchive& archive, int32_t index)
{
    if (!IsOwnKey(archive, index))
        return false;
    std::string_view text;
    archive.ReadString(text);
    SetText(text);
    return true;
}

bool DBoolean::IsFieldKind(int kind) const
{
    return kind == FieldKind::Boolean;
}

// Returns the value just set, not a sign of success.
bool DBoolean::SetValue(bool value)
{
    m_value = value ? 1 : 0;
    return value;
}

// ---- DDouble ----------------------------------------------------------------------

bool DDouble::IsEqual(const DDataField& other) const
{
    // An exact comparison without tolerance; by the floating-point rules a NaN is not even equal
    // to itself.
    const DDouble* number = sameType<DDouble>(other);
    return number && number->m_value == m_value;
}

void DDouble::CopyFrom(const DDataField& other)
{
    if (const DDouble* number = sameType<DDouble>(other))
        m_value = number->m_value;
}

void DDouble::GetText(std::string& text) const
{
    // Rounds for display: 1234567 becomes "1.23457E+06". Passing this text back to SetText would
    // lose digits, whereas Export hands over the number itself.
    text = FormatC("%G", m_value);
}

void DDouble::SetText(std::string_view text)
{
    double value = 0.0;
    // The copy gives the scan a terminated string, which a string_view does not promise. The value
    // is assigned only after the scan reports one number read.
    m_value = ScanC(std::string(text).c_str(), "%lf", &value) == 1 ? value : 0.0;
}

void DDouble::Serialize(BinaryArchive& archive)
{
    if (archive.IsStoring())
        archive.WriteDouble(m_value);
    else
        m_value = archive.ReadDouble();
}

bool DDouble::IsValidText(std::string_view text) const
{
    double value = 0.0;
    return ScanC(std::string(text).c_str(), "%lf", &value) == 1 && IsInRange(value);
}

bool DDouble::Export(TextArchive& archive, int32_t index) const
{
    return archive.WriteDouble(GetKeyword(), m_value, index);
}

bool DDouble::Import(TextArchive& archive, int32_t index)
{
    if (!IsOwnKey(archive, index))
        return false;
    archive.ReadDouble(m_value);
    return true;
}

bool DDouble::IsFieldKind(int kind) const
{
    return kind == FieldKind::Double;
}

bool DDouble::IsInRange(double value) const
{
    // A NaN fails both comparisons and is therefore out of range, and with the default limits so
    // is an infinity.
    return GetMin() <= value && value <= GetMax();
}

// ---- EnumArray --------------------------------------------------------------------

const EnumEntry* EnumArray::GetEntry(int n) const
{
    // Out-of-range rows give null. A table built without entries has a count of 0, so its null
    // pointer is not followed.
    return (n >= 0 && n < m_count) ? &m_entries[n] : nullptr;
}

EnumArray& EnumArray::LoadTexts()
{
    // Fields ask for their table on every export and import: the texts are loaded again
    // only after the resource module changed. A text is replaced only when it changed:
    // choice texts handed out before (pointers into the table) stay valid while the
    // language stays the same. Texts are compared first through a buffer on the stack; a
    // new string is made only for a changed text.
    const uint64_t generation = GetResourceModuleGeneration();
    if (m_textsGeneration == generation)
        return *this;
    m_textsGeneration = generation;
    char buffer[128];
    for (int n = 0; n < m_count; ++n) {
        EnumEntry& entry = m_entries[n];
        // A row without a string id keeps whatever display text it was defined with.
        if (entry.resourceId == 0)
            continue;
        const size_t length = LoadResText(entry.resourceId, buffer, sizeof buffer);
        // A length of 127 fills the 128-byte buffer up to its terminator, so the text may have
        // been cut. Only lengths up to 126 are trusted for this comparison; longer texts are
        // loaded whole below.
        if (length + 1 < sizeof buffer && entry.displayText == std::string_view(buffer, length))
            continue;
        std::string text = LoadResString(entry.resourceId);
        // Assigning only on a difference keeps pointers from GetChoiceText valid for unchanged
        // rows; those of a changed row must be fetched again.
        if (text != entry.displayText)
            entry.displayText = std::move(text);
    }
    return *this;
}

bool EnumArray::IsEntrySelected(int n, int32_t value) const
{
    const EnumEntry* entry = GetEntry(n);
    return entry && entry->value == value;
}

// 0 stands both for a row whose flag is 0 and for a row that does not exist.
int32_t EnumArray::GetEntryFlag(int n) const
{
    const EnumEntry* entry = GetEntry(n);
    return entry ? entry->flag : 0;
}

// ---- DEnumerated ------------------------------------------------------------------

bool DEnumerated::IsEqual(const DDataField& other) const
{
    const DEnumerated* choice = sameType<DEnumerated>(other);
    // Only the numbers are compared, not the tables: two different choice classes holding the same
    // value are equal.
    return choice && choice->GetValue() == GetValue();
}

void DEnumerated::CopyFrom(const DDataField& other)
{
    // Goes through the virtual SetValue, so a derived class that overrides it also sees copied
    // values.
    if (const DEnumerated* choice = sameType<DEnumerated>(other))
        SetValue(choice->GetValue());
}

bool DEnumerated::Holds(int64_t value) const
{
    // The range test must come before the narrowing cast. Otherwise 4294967297 would shrink to 1
    // and could match a row it does not equal.
    return value >= INT32_MIN && value <= INT32_MAX && findValue(static_cast<int32_t>(value)) != nullptr;
}

// When several rows share a value the first one wins, and its text and keyword stand for that
// value.
const EnumEntry* DEnumerated::findValue(int32_t value) const
{
    const EnumArray& table = GetEnumArray();
    for (int n = 0; n < table.GetCount(); ++n)
        if (table.GetEntry(n)->value == value)
            return table.GetEntry(n);
    return nullptr;
}

void DEnumerated::GetText(std::string& text) const
{
    const EnumEntry* entry = findValue(GetValue());
    text = entry ? entry->displayText : std::string();
}

void DEnumerated::SetText(std::string_view text)
{
    const EnumArray& table = GetEnumArray();
    for (int n = 0; n < table.GetCount(); ++n)
        if (EqualsNoCase(table.GetEntry(n)->displayText, text)) {
            // Sets the value without asking IsValueAllowed; IsValidText is the place where an
            // excluded choice is refused.
            SetValue(table.GetEntry(n)->value);
            return;
        }
}

// The value read is not looked up in the table, so it may have no row. GetText then gives an empty
// text and Export writes no line.
void DEnumerated::Serialize(BinaryArchive& archive)
{
    if (archive.IsStoring())
        archive.WriteUInt16(uint16_t(GetValue()));
    else
        SetValue(archive.ReadUInt16());
}

bool DEnumerated::IsValidText(std::string_view text) const
{
    const EnumArray& table = GetEnumArray();
    for (int n = 0; n < table.GetCount(); ++n) {
        const EnumEntry* entry = table.GetEntry(n);
        // Both conditions must hold for the same row, and the search goes on after a match that is
        // not allowed. With the default excluded value, a text found only on the row for 0 is
        // refused.
        if (EqualsNoCase(entry->displayText, text) && IsValueAllowed(entry->value))
            return true;
    }
    return false;
}

bool DEnumerated::Export(TextArchive& archive, int32_t index) const
{
    const EnumEntry* entry = findValue(GetValue());
    // No line is written, but true is returned so that the caller does not take the omission for a
    // write error.
    if (!entry || !entry->keyword)
        return true;
    return archive.WriteString(GetKeyword(), entry->keyword, index);
}

bool DEnumerated::Import(TextArchive& archive, int32_t index)
{
    if (!IsOwnKey(archive, index))
        return false;
    std::string_view text;
    archive.ReadString(text);
    // Unlike the number fields, this can answer false for the field's own line: an unknown keyword
    // leaves the value as it was.
    return SetFromKeyword(text);
}

// The pointer refers to the table's own string and stays valid until LoadTexts replaces that row's
// text. Null marks a row past the end.
const char* DEnumerated::GetChoiceText(int n) const
{
    const EnumEntry* entry = GetEnumArray().GetEntry(n);
    return entry ? entry->displayText.c_str() : nullptr;
}

int DEnumerated::GetChoiceCount() const
{
    return GetEnumArray().GetCount();
}

bool DEnumerated::IsFieldKind(int kind) const
{
    return kind == FieldKind::Enumerated;
}

void DEnumerated::SetValue(int32_t value)
{
    GetValueStorage() = value;
}

int32_t DEnumerated::GetValue() const
{
    // Derived classes supply their storage through a single non-const accessor. The cast lets
    // const methods use it, and the value is only read here.
    return const_cast<DEnumerated*>(this)->GetValueStorage();
}

std::string DEnumerated::GetKeywordText() const
{
    const EnumEntry* entry = findValue(GetValue());
    return entry && entry->keyword ? entry->keyword : std::string();
}

std::string DEnumerated::GetOemText() const
{
    return AnsiToOem(GetTextValue());
}

bool DEnumerated::SetFromKeyword(std::string_view keyword)
{
    const EnumArray& table = GetEnumArray();
    for (int n = 0; n < table.GetCount(); ++n) {
        const EnumEntry* entry = table.GetEntry(n);
        // Rows may have a null keyword, which must be ruled out before the comparison reads it as
        // a string.
        if (entry->keyword && keyword == entry->keyword) {
            SetValue(entry->value);
            return true;
        }
    }
    return false;
}

} // namespace td
