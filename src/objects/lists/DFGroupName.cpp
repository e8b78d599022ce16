/*
 * Compares alarm group names by wording and brings them to upper case through the OEM code page,
 * so that objects holding separate texts still match by name.
 */
#include "objects/lists/DFGroupName.h"

#include "core/DDataField.h"
#include "objects/text/TextModes.h"
#include "platform/CodePage.h"

namespace td {

bool DFGroupName::IsEqual(const DDataField& other) const
{
    const auto* theirs = dynamic_cast<const DMultiLangString*>(&other);
    // Any field that is not a multi-language string gives a null pointer here and compares
    // unequal.
    return theirs && IsSameName(*theirs);
}

bool DFGroupName::IsSameName(const DMultiLangString& other) const
{
    if (IsUnicodeTextOn())
        return GetWideText() == other.GetWideText();
    return GetCurrentText() == other.GetCurrentText();
}

void DFGroupName::MakeUpperOem()
{
    // A reference to a library text keeps the library's wording.
    if (GetValue().GetLibraryIndex() != 0)
        return;
    const std::string current = GetCurrentText();
    const std::string upper = UpperOemText(current);
    if (upper != current)
        SetTextString(upper, true);
}

bool DFGroupName::IsSameNameIgnoringCase(std::string_view a, std::string_view b)
{
    // Names of different length are unequal whatever their letters, so neither is converted then.
    return a.size() == b.size() && UpperOemText(a) == UpperOemText(b);
}

std::u16string WideTextOf(const DMultiLangString& text)
{
    std::u16string wide = text.GetWideText();
    return wide.empty() ? OemToWide(text.GetCurrentText()) : wide;
}

} // namespace td
