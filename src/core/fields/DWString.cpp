/*
 * Moves a UTF-16 text between fields, the ANSI and byte forms, the binary archive and the text
 * archive. Comparing, copying, converting, Import and Export go through the virtual GetWideText
 * and SetWideText, so overriding those two changes them all, while Serialize works on m_text
 * directly. Setting a text does not check its length; IsValidWideText is a separate step.
 */
#include "core/fields/DWString.h"

#include "platform/BinaryArchive.h"
#include "core/TextArchive.h"
#include "core/Validation.h"
#include "core/fields/RefinementKinds.h"
#include "platform/CodePage.h"

namespace td {

bool DWString::IsEqual(const DDataField& other) const
{
    const auto* wide = dynamic_cast<const DWString*>(&other);
    return wide && wide->GetWideText() == GetWideText();
}

void DWString::CopyFrom(const DDataField& other)
{
    // A field of another type leaves this text unchanged and reports nothing.
    if (const auto* wide = dynamic_cast<const DWString*>(&other))
        SetWideText(wide->GetWideText());
}

void DWString::GetText(std::string& text) const
{
    text = WideToAnsi(GetWideText());
}

void DWString::SetText(std::string_view text)
{
    std::u16string wide;
    wide.reserve(text.size());
    // The cast through unsigned char prevents sign extension: byte 0xE4 becomes 0x00E4, not
    // 0xFFE4.
    for (char c : text)
        wide.push_back(char16_t(static_cast<unsigned char>(c)));
    SetWideText(wide);
}

void DWString::Serialize(BinaryArchive& archive)
{
    if (archive.IsStoring()) {
        archive.WriteUInt32(static_cast<uint32_t>(m_text.size()));
        for (auto unit = m_text.rbegin(); unit != m_text.rend(); ++unit)
            archive.WriteUInt16(*unit);
        return;
    }
    const uint32_t count = archive.ReadUInt32();
    // Read unit by unit before sizing, so a count larger than the data throws before
    // any memory is claimed for it.
    std::u16string text;
    for (uint32_t n = 0; n < count; ++n)
        text.push_back(char16_t(archive.ReadUInt16()));
    // Undoes the stored order: "AB" is read as "BA" and turned here. A read that throws earlier
    // leaves m_text as it was.
    m_text.assign(text.rbegin(), text.rend());
}

bool DWString::IsValidWideText(std::u16string_view text) const
{
    const size_t maximum = GetMaxLength();
    if (maximum == 0 || text.size() <= maximum)
        return true;
    CheckValidationCode(kValidationTextTooLong);
    return false;
}

bool DWString::Export(TextArchive& archive, int32_t index) const
{
    return archive.WriteWideString(GetKeyword(), GetWideText(), index);
}

bool DWString::Import(TextArchive& archive, int32_t index)
{
    // A foreign key is refused before its value is read.
    if (!IsOwnKey(archive, index))
        return false;
    std::u16string text;
    archive.ReadWideString(text);
    SetWideText(text);
    return true;
}

bool DWString::IsFieldKind(int kind) const
{
    return kind == FieldKind::WString;
}

} // namespace td
