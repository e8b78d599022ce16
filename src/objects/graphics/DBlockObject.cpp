/*
 * Supplies the texts that objects standing in a block share: the signal summary, the scaling and
 * number formats, and the placed lines of the print-outs. The summary is gathered by walking the
 * object's field enumerators, so a signal shows up only if an enumerator lists it. The formatters
 * are built on each other and keep no state.
 */
#include "objects/graphics/DBlockObject.h"

#include "core/ObjectSheetSeam.h"
#include "core/PrintContext.h"
#include "core/TypeRegistry.h"
#include "core/fields/DIOValue.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"

namespace td {

namespace {

// A text field used only to put a title into upper case the way every OEM text is.
class UpperText : public DString {
public:
    using DString::DString;
    const char* GetKeyword() const override { return ""; }
};

// The upper-casing is done by a temporary text field, so the caller's string stays unchanged.
std::string upperOem(const std::string& text)
{
    UpperText upper(text);
    upper.MakeUpperOem();
    return upper.Get();
}

} // namespace

std::string DBlockObject::GetIOSummaryText() const
{
    std::string name;
    TypeDisplayNameFromId(GetTypeId(), name);
    std::string summary = OemToAnsi(name);
    std::string signals;
    DBase& self = const_cast<DBlockObject&>(*this);
    // Each level yields one enumerator and a null one ends the walk; within a level, fields are
    // asked for by rising index until the enumerator answers false.
    for (int32_t level = 0; FieldEnumerator enumerator = GetFieldEnumerator(level); ++level) {
        FieldRef ref;
        for (int n = 0; enumerator(self, n, &ref); ++n) {
            // The kind test is what makes the cast to a signal below valid.
            if (!ref.field->IsFieldKind(FieldKind::IOValue))
                continue;
            auto* io = static_cast<DIOValue*>(ref.field);
            if (io->IsEmpty())
                continue;
            if (!signals.empty())
                signals += ", ";
            signals += io->FormatDisplayText(false);
        }
    }
    return signals.empty() ? summary : summary + " IO: " + signals;
}

bool DBlockObject::PrintKeepsTogether(PrintContext&, const PrintRange&)
{
    return true;
}

// A zero part is left out: offset 0 with gain 0.5 gives "0.5*X", and both zero give an empty text.
std::string DBlockObject::FormatScaling(double offset, double gain)
{
    std::string text;
    if (offset != 0)
        text += FormatC("%G", offset) + "+";
    if (gain != 0)
        text += FormatC("%G", gain) + "*X";
    return text;
}

// Positions 5, decimals 2, limits 0 and 100, offset 10 and gain 0.5 give "5,2 0 - 100 10+0.5*X ".
// The closing space is there even when the scaling text is empty.
std::string DBlockObject::FormatNumberSummary(uint32_t positions, uint32_t decimals, const DDataField& minValue,
                                             const DDataField& maxValue, double offset, double gain)
{
    return FormatC("%u,%u %s - %s %s ", positions, decimals, minValue.GetTextValue().c_str(),
                   maxValue.GetTextValue().c_str(), FormatScaling(offset, gain).c_str());
}

// The width of 8 is a minimum: shorter texts are padded on the left, longer ones are printed whole
// and widen the column.
std::string DBlockObject::FormatOffOn(const std::string& offText, const std::string& onText)
{
    return FormatC("0[%8s] 1[%8s]", offText.c_str(), onText.c_str());
}

bool DBlockObject::PrintPlacedHeading(PrintContext& page, const std::string& title, uint32_t a, uint32_t b,
                                      int32_t mode)
{
    return page.PrintSeparator() && page.PrintLine(FormatC("%s  [%u,%u]", upperOem(title).c_str(), a, b), mode);
}

// Places are padded to three digits so that rows line up: 7 and 12 print as "[  7, 12]".
bool DBlockObject::PrintPlacedRow(PrintContext& page, const std::string& label, uint32_t a, uint32_t b,
                                  const std::string& first, const std::string& second, const std::string& third,
                                  int32_t mode)
{
    return page.PrintLine(FormatC("%s\t[%3u,%3u]\t%s\t%s\t%s", upperOem(label).c_str(), a, b, first.c_str(),
                                  second.c_str(), third.c_str()),
                          mode);
}

bool DBlockObject::EditProperties(bool creating)
{
    return RunRegisteredObjectSheet(*this, creating);
}

} // namespace td
