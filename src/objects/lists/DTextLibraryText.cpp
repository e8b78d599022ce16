/*
 * Implements the two kinds of library text on a common base that holds the number. A message text
 * has a single text field, while a language text has an 8-bit and a UTF-16 form and a flag that
 * says which is in use. Each class handles its own fields and calls its base for the rest, so
 * copying, comparing and saving run through the whole chain. In text files an 8-bit text is cut
 * into escaped "Text" lines on export, and import joins them again in the order they are read.
 * Both kinds take their limits, defaults and checks from one converter.
 */
#include "objects/lists/DTextLibraryText.h"

#include "compiler/blocks/TOTextLibraryText.h"
#include "core/PrintContext.h"
#include "core/TextArchive.h"
#include "core/Validation.h"
#include "platform/Numbers.h"

namespace td {

namespace {

// Pieces of an 8-bit text per "Text" line.
constexpr size_t kTextLinePiece = 49;

// Language texts use this converter too, although it is looked up by the message text's type id.
// It can be null, and callers test for that.
TOTextLibraryText* textConverter()
{
    return GetFamilyConverter<TOTextLibraryText>(DTextLibraryText::kTypeId);
}

size_t converterTextLimit()
{
    TOTextLibraryText* converter = textConverter();
    return converter ? size_t(converter->GetMaxTextLength()) : 0;
}

} // namespace

// The text is cut before it is escaped, so an escape pair is never split between lines, and a line
// can grow to 98 characters. A text of 120 bytes gives pieces of 49, 49 and 22. An empty text
// writes no line at all.
bool ExportTextLines(TextArchive& archive, const std::string& text)
{
    for (size_t start = 0; start < text.size(); start += kTextLinePiece) {
        std::string line;
        for (char c : std::string_view(text).substr(start, kTextLinePiece)) {
            switch (c) {
            case '\r': line += "\\r"; break;
            // Raw, a line feed would end the key line and lose the rest of the text.
            case '\n': line += "\\n"; break;
            // Quotes and backslashes get a backslash in front, which UnescapeTextLine takes off
            // again.
            case '"': line += "\\\""; break;
            case '\\': line += "\\\\"; break;
            default: line += c;
            }
        }
        if (!archive.WritePair("Text", line))
            return false;
    }
    return true;
}

// Undoes the escaping of one line. A backslash followed by r or n becomes the control character;
// followed by anything else, it yields that character itself, which covers the quote and the
// backslash.
std::string UnescapeTextLine(std::string_view value)
{
    std::string text;
    for (size_t n = 0; n < value.size(); ++n) {
        if (value[n] != '\\') {
            text += value[n];
            continue;
        }
        // Steps over the backslash to the character it escapes. A backslash at the very end has
        // none and is dropped.
        if (++n == value.size())
            break;
        text += value[n] == 'r' ? '\r' : value[n] == 'n' ? '\n' : value[n];
    }
    return text;
}

// --- DTextLibraryTextBase ---------------------------------------------------------------

bool DTextLibraryTextBase::NoField::IsValid() const
{
    return GetValue() < 65536;
}

// Offers the number alone; the derived classes list their text fields in enumerators of their own.
bool DTextLibraryTextBase::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    *ref = FieldRef();
    if (n != 0)
        return false;
    ref->field = &static_cast<DTextLibraryTextBase&>(object).no;
    return true;
}

void DTextLibraryTextBase::CopyFrom(const DBase& other)
{
    CopyBaseFrom(other);
    CopyFieldList(*this, other, &DTextLibraryTextBase::EnumerateFields);
}

bool DTextLibraryTextBase::IsEqualTo(const DBase& other) const
{
    return IsSameType(other) && CompareFieldList(*this, other, &DTextLibraryTextBase::EnumerateFields);
}

void DTextLibraryTextBase::Serialize(BinaryArchive& archive)
{
    DBase::Serialize(archive);
    SerializeFieldList(archive, *this, &DTextLibraryTextBase::EnumerateFields);
}

bool DTextLibraryTextBase::ExportFields(TextArchive& archive) const
{
    return DBase::ExportFields(archive) && ExportFieldList(archive, *this, &DTextLibraryTextBase::EnumerateFields);
}

bool DTextLibraryTextBase::ImportField(TextArchive& archive)
{
    // This class's own key is tried first, and only a key it does not know goes on to the base.
    return ImportFieldList(archive, *this, &DTextLibraryTextBase::EnumerateFields) || DBase::ImportField(archive);
}

FieldEnumerator DTextLibraryTextBase::GetFieldEnumerator(int32_t level) const
{
    if (IsOwnFieldLevel(level))
        return &DTextLibraryTextBase::EnumerateFields;
    if (IsBelowFieldLevels(level))
        return nullptr;
    return DBase::GetFieldEnumerator(level - 1);
}

bool DTextLibraryTextBase::IsSupportedByTerminal() const
{
    return textConverter() != nullptr;
}

// Chooses the converter's check by the actual kind of the text, as each kind has its own. With no
// converter there is nothing to check against and the text passes.
bool DTextLibraryTextBase::Check(DBase*)
{
    TOTextLibraryText* converter = textConverter();
    if (!converter)
        return true;
    DDataField* field = nullptr;
    int32_t code = 0;
    if (auto* lang = dynamic_cast<DTextLibraryTextLang*>(this))
        code = converter->CheckAllLang(*lang, &field);
    else if (auto* text = dynamic_cast<DTextLibraryText*>(this))
        code = converter->CheckAll(*text, &field);
    // The converter's checks report their own failures.
    return code == 0;
}

void DTextLibraryTextBase::GetTypeDisplayName(std::string& name) const
{
    DBase::GetTypeDisplayName(name);
    name += std::to_string(GetNumber());
}

bool DTextLibraryTextBase::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    return page.PrintLabelValueMode(FormatC("\tText %3d", int(GetNumber())), getPrintedText(), 0);
}

// --- DTextLibraryText --------------------------------------------------------------------

size_t DTextLibraryText::TextField::GetMaxLength() const
{
    return converterTextLimit();
}

DTextLibraryText::DTextLibraryText()
{
    if (TOTextLibraryText* converter = textConverter())
        converter->SetDefaults(*this);
}

// Lists only what this class adds; the number is reached through the base class's enumerator.
bool DTextLibraryText::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    *ref = FieldRef();
    if (n != 0)
        return false;
    ref->field = &static_cast<DTextLibraryText&>(object).text;
    return true;
}

// How the text is copied depends on the assign mode in force. DTextLibraryTable sets share mode
// around this call, so that the copy refers to the same library text.
void DTextLibraryText::CopyFrom(const DBase& other)
{
    DTextLibraryTextBase::CopyFrom(other);
    CopyFieldList(*this, other, &DTextLibraryText::EnumerateFields);
}

bool DTextLibraryText::IsEqualTo(const DBase& other) const
{
    return DTextLibraryTextBase::IsEqualTo(other) && CompareFieldList(*this, other, &DTextLibraryText::EnumerateFields);
}

void DTextLibraryText::Serialize(BinaryArchive& archive)
{
    DTextLibraryTextBase::Serialize(archive);
    SerializeFieldList(archive, *this, &DTextLibraryText::EnumerateFields);
}

bool DTextLibraryText::ExportFields(TextArchive& archive) const
{
    // The text goes through ExportTextLines instead of the field list, because it may need several
    // lines.
    return DTextLibraryTextBase::ExportFields(archive) && ExportTextLines(archive, text.GetStoredText());
}

bool DTextLibraryText::ImportField(TextArchive& archive)
{
    if (archive.IsKey("Text")) {
        std::string value;
        archive.ReadString(value);
        // Each "Text" line is appended to what was read before, so lines of 49, 49 and 22
        // characters give 120 again. The object must start with an empty text, or the old one
        // would stay in front.
        text.SetStoredText(text.GetValue().GetOwnText() + UnescapeTextLine(value));
        return true;
    }
    return DTextLibraryTextBase::ImportField(archive);
}

FieldEnumerator DTextLibraryText::GetFieldEnumerator(int32_t level) const
{
    if (IsOwnFieldLevel(level))
        return &DTextLibraryText::EnumerateFields;
    if (IsBelowFieldLevels(level))
        return nullptr;
    return DTextLibraryTextBase::GetFieldEnumerator(level - 1);
}

// --- DTextLibraryTextLang ------------------------------------------------------------------

size_t DTextLibraryTextLang::TextField::GetMaxLength() const
{
    return converterTextLimit();
}

bool DTextLibraryTextLang::TextWField::IsSupported() const
{
    return textConverter() != nullptr;
}

size_t DTextLibraryTextLang::TextWField::GetMaxLength() const
{
    return converterTextLimit();
}

DTextLibraryTextLang::DTextLibraryTextLang()
{
    // Language texts have defaults of their own, apart from those of message texts.
    if (TOTextLibraryText* converter = textConverter())
        converter->SetLangDefaults(*this);
}

// The flag comes before the text, because it decides which form index 1 stands for. A walk that
// fills the object, such as reading an archive, has therefore set the flag before it asks for the
// text.
bool DTextLibraryTextLang::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DTextLibraryTextLang&>(object);
    *ref = FieldRef();
    if (n == 0)
        ref->field = &self.uniCode;
    else if (n == 1)
        ref->field = self.IsUnicode() ? static_cast<DDataField*>(&self.textW) : &self.text;
    else
        return false;
    return true;
}

void DTextLibraryTextLang::CopyFrom(const DBase& other)
{
    DTextLibraryTextBase::CopyFrom(other);
    // Only the form in use is copied; the target's other form stays as it was.
    CopyFieldList(*this, other, &DTextLibraryTextLang::EnumerateFields);
}

bool DTextLibraryTextLang::IsEqualTo(const DBase& other) const
{
    // The form not in use plays no part, so two texts can be equal while their idle forms differ.
    return DTextLibraryTextBase::IsEqualTo(other) &&
           CompareFieldList(*this, other, &DTextLibraryTextLang::EnumerateFields);
}

void DTextLibraryTextLang::Serialize(BinaryArchive& archive)
{
    // The number goes first, then the flag, then the form in use.
    DTextLibraryTextBase::Serialize(archive);
    SerializeFieldList(archive, *this, &DTextLibraryTextLang::EnumerateFields);
}

bool DTextLibraryTextLang::ExportFields(TextArchive& archive) const
{
    // The flag must be written before the text, since ImportField looks at it to decide how to
    // read a "Text" line.
    if (!DTextLibraryTextBase::ExportFields(archive) || !uniCode.Export(archive, -1))
        return false;
    return IsUnicode() ? textW.Export(archive, -1) : ExportTextLines(archive, text.Get());
}

bool DTextLibraryTextLang::ImportField(TextArchive& archive)
{
    // Tested before the field list, because the pieces of an 8-bit text have to be unescaped and
    // joined. A Unicode text is left to the field list, which then offers the wide form.
    if (!IsUnicode() && archive.IsKey("Text")) {
        std::string value;
        archive.ReadString(value);
        text.SetText(text.Get() + UnescapeTextLine(value));
        return true;
    }
    return ImportFieldList(archive, *this, &DTextLibraryTextLang::EnumerateFields) ||
           DTextLibraryTextBase::ImportField(archive);
}

FieldEnumerator DTextLibraryTextLang::GetFieldEnumerator(int32_t level) const
{
    if (IsOwnFieldLevel(level))
        return &DTextLibraryTextLang::EnumerateFields;
    if (IsBelowFieldLevels(level))
        return nullptr;
    return DTextLibraryTextBase::GetFieldEnumerator(level - 1);
}

// The size is the one the terminal's converter computes for the compiled text, not the bytes held
// here; without a converter it is 0. The cast is needed because the converter takes a non-const
// text.
int32_t DTextLibraryTextLang::GetSize() const
{
    TOTextLibraryText* converter = textConverter();
    return converter ? converter->GetCompiledSize(const_cast<DTextLibraryTextLang&>(*this)) : 0;
}

} // namespace td
