/*
 * Implements a text object with two state texts: its field list, the character count that its size
 * depends on, and its printed form. The count combines both stored texts with the texts that
 * attached functions can supply, and the converter's right-align support decides whether that
 * count is also reserved. Printing yields one table row or a series of labelled lines.
 */
#include "objects/graphics/DGrDigText.h"

#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "objects/ManText.h"
#include "platform/StringTable.h"

#include <algorithm>

namespace td {

namespace {

constexpr uint32_t kDigTextSignalLabel = 14501;
constexpr uint32_t kDigTextTextOnLabel = 14502;
constexpr uint32_t kDigTextTextOffLabel = 14503;
constexpr uint32_t kDigTextFontLabel = 14504;
constexpr uint32_t kDigTextManLabel = 14505;
constexpr uint32_t kDigTextFrameLabel = 14506;
constexpr uint32_t kDigTextAdjustLabel = 14507;
constexpr uint32_t kDigTextSecurityLevelLabel = 14508;
// The length of "DIGTX", drawn for a digital text whose two texts are empty.
constexpr int32_t kPlaceholderLength = 5;

} // namespace

bool DFMultiTextOff::IsFieldKind(int kind) const
{
    // The field answers to its own kind as well as to the kinds of its base, so code that looks
    // for a general multi-language string still finds it; TextOn does the same below.
    return kind == FieldKind::TextOff || DMultiLangString::IsFieldKind(kind);
}

bool DFMultiTextOn::IsFieldKind(int kind) const
{
    return kind == FieldKind::TextOn || DMultiLangString::IsFieldKind(kind);
}

DGrDigText::DGrDigText()
{
    ApplyConverterDefaults();
}

DGrDigText::DGrDigText(int32_t x, int32_t y) : DGrDigText()
{
    SetX(x);
    SetY(y);
}

bool DGrDigText::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DGrDigText&>(object);
    // The position in this array is the field's index, from 0 for io to 8 for securityLevel, so
    // reordering it changes what callers get for a given n.
    DDataField* fields[] = {&self.io,    &self.textOff,   &self.textOn,  &self.man,          &self.frame,
                            &self.adjust, &self.textColor, &self.bgColor, &self.securityLevel};
    *ref = FieldRef();
    // Both ends are tested before the array is indexed; ref has already been reset, so a rejected
    // index yields an empty reference.
    if (n < 0 || n >= static_cast<int>(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

int32_t DGrDigText::GetCharCount() const
{
    const int32_t dynamic = HasFunctions(*this) ? GetDynamicTextLength() : 0;
    // Without functions the property texts count as 0 and only the stored texts matter: lengths 3
    // and 7 give max(0, 3, 7) = 7, which BoundedCount then limits. Two empty texts give 0, and the
    // next line turns that into 5.
    const int32_t count = BoundedCount(std::max({dynamic, textOff.GetValue().GetLength(), textOn.GetValue().GetLength()}));
    return count > 0 ? count : kPlaceholderLength;
}

int32_t DGrDigText::GetDynamicTextLength() const
{
    return LongestPropertyText(*this, {"TEXT_OFF", "TEXT_ON"});
}

int32_t DGrDigText::GetReservedLength() const
{
    Family* family = Converter();
    // Without a converter nothing is reserved, the same as for a model that cannot align right.
    return family && family->SupportsRightAlign() ? GetCharCount() : 0;
}

bool DGrDigText::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    if (page.IsTableMode()) {
        const std::string signal = FormatIOForPrint(page, io, std::string(), page.GetPrintableWidth());
        // The row goes out as it is given, so the texts' OEM bytes are converted here; the
        // labelled lines below are converted by the page.
        const std::string states = FormatOffOn(textOff.GetAnsiText(), textOn.GetAnsiText()) + " "
                                   + (man.GetValue() ? LoadResString(kManText) : std::string());
        return PrintRow(page, GetNameStringId(), signal, states, std::string());
    }
    // The on text is printed before the off text here, while the table row puts the off text
    // first.
    return PrintHeading(page, GetNameStringId()) && PrintIOFieldRes(page, kDigTextSignalLabel, io, std::string())
           && page.PrintField(kDigTextTextOnLabel, textOn) && page.PrintField(kDigTextTextOffLabel, textOff)
           && PrintFontLine(page, kDigTextFontLabel, *this)
           && page.PrintLabelValue(LoadResString(kDigTextManLabel), FormatYesNo(man.GetValue()))
           && PrintFrameLine(page, kDigTextFrameLabel, frame) && PrintAdjustLine(page, kDigTextAdjustLabel, adjust)
           && page.PrintField(kDigTextSecurityLevelLabel, securityLevel);
}

} // namespace td
