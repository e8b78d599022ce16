/*
 * Holds a text field that shows one of eight texts according to a signal, and works out how many
 * characters it must leave room for. The length comes from the stored texts and, on models that
 * align right, from texts supplied by attached functions; the converter's limit then bounds it.
 * Printing has a compact table form and a detailed form, both walking the texts and their flags in
 * parallel by the same index.
 */
#include "objects/graphics/DGrMultipleChoice.h"

#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "objects/ManText.h"
#include "platform/StringTable.h"

#include <algorithm>

namespace td {

namespace {

constexpr uint32_t kChoiceSignalLabel = 14701;
constexpr uint32_t kChoiceAdjustLabel = 14702;
constexpr uint32_t kChoiceFrameLabel = 14703;
constexpr uint32_t kChoiceTextLabel = 14704;
constexpr uint32_t kChoiceManLabel = 14705;
constexpr uint32_t kChoiceFontLabel = 14706;
constexpr uint32_t kChoiceSecurityLevelLabel = 14707;
// The own fields before the eight pairs of text and flag.
constexpr int kLeadingFields = 6;
// The length of "MULTX", drawn for a choice whose texts are all empty.
constexpr int32_t kPlaceholderLength = 5;

} // namespace

DGrMultipleChoice::DGrMultipleChoice()
{
    ApplyConverterDefaults();
}

// Defaults are applied by the delegated constructor before the position is set, so the given
// coordinates are kept.
DGrMultipleChoice::DGrMultipleChoice(int32_t x, int32_t y) : DGrMultipleChoice()
{
    SetX(x);
    SetY(y);
}

bool DGrMultipleChoice::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DGrMultipleChoice&>(object);
    DDataField* leading[kLeadingFields] = {&self.io,        &self.adjust,  &self.frame,
                                           &self.textColor, &self.bgColor, &self.securityLevel};
    *ref = FieldRef();
    // Six leading fields plus eight pairs make 22 entries, so n = 21 is the last valid number.
    // Outside 0 to 21 the reference stays reset.
    if (n < 0 || n >= kLeadingFields + 2 * static_cast<int>(kChoices))
        return false;
    if (n < kLeadingFields) {
        ref->field = leading[n];
        return true;
    }
    // Text and flag alternate after the leading fields: n = 6 is text 0, n = 7 is flag 0, and n =
    // 21 gives (21 - 6) / 2 = 7 with an odd remainder, so flag 7. Both halves of a pair carry the
    // same index.
    const auto choice = static_cast<size_t>((n - kLeadingFields) / 2);
    const bool isText = (n - kLeadingFields) % 2 == 0;
    ref->field = isText ? static_cast<DDataField*>(&self.texts[choice]) : &self.mans[choice];
    ref->index = static_cast<int32_t>(choice);
    return true;
}

int32_t DGrMultipleChoice::GetCharCount() const
{
    Family* family = Converter();
    // Property texts count only if the model aligns right and the object has functions; in other
    // cases the search starts from 0 and the stored texts alone decide.
    int32_t longest = family && family->SupportsRightAlign() && HasFunctions(*this) ? GetDynamicTextLength() : 0;
    for (const TextField& text : texts)
        longest = std::max(longest, text.GetValue().GetLength());
    const int32_t count = BoundedCount(longest);
    // Never returns 0, so an object with eight empty texts still has a width, that of the
    // five-character placeholder.
    return count > 0 ? count : kPlaceholderLength;
}

int32_t DGrMultipleChoice::GetDynamicTextLength() const
{
    return LongestPropertyText(*this, {"TEXT0", "TEXT1", "TEXT2", "TEXT3", "TEXT4", "TEXT5", "TEXT6", "TEXT7"});
}

int32_t DGrMultipleChoice::GetReservedLength() const
{
    Family* family = Converter();
    // Because the character count is at least 1, a result of 0 here can only mean that the model
    // does not align right or has no converter.
    return family && family->SupportsRightAlign() ? GetCharCount() : 0;
}

bool DGrMultipleChoice::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    const std::string man = LoadResString(kManText);
    if (page.IsTableMode()) {
        const std::string signal = FormatIOForPrint(page, io, std::string(), page.GetPrintableWidth());
        if (!PrintRow(page, GetNameStringId(), signal, std::string(), std::string()))
            return false;
        for (size_t n = 0; n < kChoices; ++n) {
            // An unset flag prints as an empty string between the same tabs, so the columns after
            // it keep their place.
            const std::string choice = "\t" + std::to_string(n) + "\t" + texts[n].GetAnsiText() + "\t"
                                       + (mans[n].GetValue() ? man : std::string()) + "\t\t\t";
            if (!PrintColumns(page, std::string(), std::string(), std::string(), choice))
                return false;
        }
        return true;
    }
    if (!PrintHeading(page, GetNameStringId()) || !PrintIOFieldRes(page, kChoiceSignalLabel, io, std::string()))
        return false;
    const std::string textLabel = LoadResString(kChoiceTextLabel);
    const std::string manLabel = LoadResString(kChoiceManLabel);
    // Unlike the symbol list of a multiple symbol, empty texts are printed too, so there are eight
    // lines here whatever the texts hold.
    for (size_t n = 0; n < kChoices; ++n) {
        const std::string value = texts[n].GetCurrentText() + (mans[n].GetValue() ? "\t\t" + manLabel : std::string());
        if (!page.PrintLabelValue(textLabel + " " + std::to_string(n), value))
            return false;
    }
    // Evaluated left to right: the lines appear in this order, and the first failure ends the
    // print-out and is returned.
    return PrintFontLine(page, kChoiceFontLabel, *this) && PrintFrameLine(page, kChoiceFrameLabel, frame)
           && PrintAdjustLine(page, kChoiceAdjustLabel, adjust)
           && page.PrintField(kChoiceSecurityLevelLabel, securityLevel);
}

} // namespace td
