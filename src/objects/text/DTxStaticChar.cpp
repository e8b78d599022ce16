/*
 * Holds one character that stands in a cell of its own or, as '\r', ends a row. The character
 * lives in a multi-language text field, and GetChar reads its first character back. Setting,
 * loading, copying and importing finish with ComputeSize, so that the size follows the text. The
 * end-cell overrides let a line break move to the next row where rows are free.
 */
#include "objects/text/DTxStaticChar.h"

#include "platform/BinaryArchive.h"
#include "core/ChildSections.h"
#include "core/ObjectConverter.h"
#include "core/TextArchive.h"

namespace td {

namespace {

constexpr size_t kImportValueMax = 10;

} // namespace

DTxStaticChar::DTxStaticChar()
{
    ComputeSize();
}

DTxStaticChar::DTxStaticChar(char c)
{
    SetChar(c);
}

DTxStaticChar::DTxStaticChar(int32_t row, int32_t column) : DTxStaticText(row, column)
{
    ComputeSize();
}

DTxStaticChar::DTxStaticChar(char c, int32_t row, int32_t column) : DTxStaticText(row, column)
{
    SetChar(c);
}

void DTxStaticChar::Serialize(BinaryArchive& archive)
{
    DTxStaticText::Serialize(archive);
    m_text.Serialize(archive);
    // Storing leaves the text as it was; just loading can change the size.
    if (!archive.IsStoring())
        ComputeSize();
}

void DTxStaticChar::CopyFrom(const DBase& other)
{
    CopyTxObjectFrom(other);
    // Another kind of text object passes on its place, while this object's character stays.
    if (const auto* character = dynamic_cast<const DTxStaticChar*>(&other))
        m_text.CopyFrom(character->m_text);
    ComputeSize();
}

bool DTxStaticChar::IsSupportedByTerminal() const
{
    return GetConverterForType(kTypeId) != nullptr;
}

bool DTxStaticChar::Check(DBase*)
{
    const char c = GetChar();
    if (IsValidTextChar(c))
        return true;
    return FailInvalidChar(c, GetRow(), GetColumn());
}

bool DTxStaticChar::IsEqualTo(const DBase& other) const
{
    const auto* character = dynamic_cast<const DTxStaticChar*>(&other);
    if (!character || !IsSameType(other))
        return AddVerifyPointIfFailed(*this, false, {});
    const bool samePlace = IsEqualTxObject(other);
    const bool sameText = m_text.IsEqualText(character->m_text.GetCurrentText());
    return AddVerifyPointIfFailed(*this, samePlace && sameText, {});
}

bool DTxStaticChar::ExportFields(TextArchive& archive) const
{
    if (!DTxStaticText::ExportFields(archive))
        return false;
    const std::string stored = m_text.GetStoredText();
    // A library reference is written in its stored form, since GetChar would reduce it to one
    // character.
    if (!stored.empty() && stored[0] == '@')
        return archive.WritePair("Char", stored);
    const char c = GetChar();
    if (c == '\r')
        return archive.WritePair("Char", "\\r");
    if (c == '"' || c == '\\')
        return archive.WritePair("Char", std::string("\\") + c);
    return archive.WritePair("Char", std::string(1, c));
}

bool DTxStaticChar::ImportField(TextArchive& archive)
{
    if (!archive.IsKey("Char")) {
        const bool taken = DTxStaticText::ImportField(archive);
        ComputeSize();
        return taken;
    }
    char value[kImportValueMax + 1] = {};
    archive.ReadValue(value, sizeof value);
    if (value[0] == '@')
        m_text.SetStoredText(value);
    else if (value[0] == '\\') {
        // After a backslash, 'r' gives a carriage return and another character stands for itself;
        // a lone backslash leaves the text unchanged. The key still counts as taken.
        if (value[1])
            m_text.SetChar(value[1] == 'r' ? '\r' : value[1], true);
    } else if (value[0])
        m_text.SetChar(value[0], true);
    ComputeSize();
    return true;
}

int32_t DTxStaticChar::EndRowFor(int32_t width) const
{
    // In free rows a line break ends at column 0 of the next row. In fixed rows it takes one cell
    // like other characters: from column 19 of 20 the end is column 0 of the next row.
    if (width == 0)
        return IsLineBreak() ? GetRow() + 1 : GetRow();
    return GetRow() + (GetColumn() + 1) / width;
}

int32_t DTxStaticChar::EndColumnFor(int32_t width) const
{
    if (width == 0)
        return IsLineBreak() ? 0 : GetColumn() + 1;
    return (GetColumn() + 1) % width;
}

int32_t DTxStaticChar::RenderRow(std::string& buffer, int32_t row, int32_t c1, int32_t c2) const
{
    const int32_t c = GetColumn();
    // Past this test c is at least c1, so the index below cannot be negative.
    if (IsLineBreak() || GetRow() != row || c < c1 || c > c2)
        return 0;
    const auto at = static_cast<size_t>(c - c1);
    // Blanks fill the gap up to the character: with c1 = 5, column 8 is index 3, so a shorter
    // buffer grows to 4.
    if (buffer.size() <= at)
        buffer.resize(at + 1, ' ');
    buffer[at] = GetChar();
    return 1;
}

std::string DTxStaticChar::GetCellText(size_t max) const
{
    return max == 0 ? std::string() : std::string(1, GetChar());
}

char DTxStaticChar::GetChar() const
{
    const std::string text = m_text.GetCurrentText();
    return text.empty() ? '\0' : text[0];
}

void DTxStaticChar::SetChar(char c)
{
    m_text.SetChar(c, true);
    ComputeSize();
}

} // namespace td
