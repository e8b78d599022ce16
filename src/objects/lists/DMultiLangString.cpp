#include "objects/lists/DMultiLangString.h"

#include "core/TextArchive.h"
#include "core/Validation.h"
#include "platform/CodePage.h"

namespace td {

DMultiLangString& DMultiLangString::operator=(const DMultiLangString& other)
{
    m_value.CopyFrom(other.m_value);
    return *this;
}

std::string DMultiLangString::operator=(std::string_view text)
{
    m_value.SetText(text, true);
    return m_value.GetText();
}

bool DMultiLangString::IsEqual(const DDataField& other) const
{
    // Two texts are the same when their wordings are, under whatever library numbers:
    // a comparison with the languages switched off reads the wording each text holds
    // (the project comparison reloads it from each project's own language table first).
    const auto* theirs = dynamic_cast<const DMultiLangString*>(&other);
    return theirs && m_value.GetText() == theirs->m_value.GetText();
}

void DMultiLangString::CopyFrom(const DDataField& other)
{
    if (const auto* theirs = dynamic_cast<const DMultiLangString*>(&other))
        m_value.CopyFrom(theirs->m_value);
}

bool DMultiLangString::IsValidText(std::string_view text) const
{
    const size_t limit = GetMaxLength();
    if (limit == 0 || text.size() <= limit)
        return true;
    CheckValidationCode(kValidationTextTooLong);
    return false;
}

bool DMultiLangString::Export(TextArchive& archive, int32_t index) const
{
    CMultiLangText::StoredRoom room;
    return archive.WritePair(GetKeyword(), m_value.GetStoredText(room), index);
}

bool DMultiLangString::Import(TextArchive& archive, int32_t index)
{
    if (!IsOwnKey(archive, index))
        return false;
    std::string text;
    archive.ReadString(text);
    m_value.SetStoredText(text);
    return true;
}

bool DMultiLangString::IsFieldKind(int kind) const
{
    return kind == FieldKind::MultiLangText || DDataField::IsFieldKind(kind);
}

std::string DMultiLangString::GetOemText() const
{
    return AnsiToOem(m_value.GetText());
}

std::string DMultiLangString::GetAnsiText() const
{
    return OemToAnsi(m_value.GetText());
}

} // namespace td
