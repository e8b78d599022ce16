#include "objects/text/DTxDigText.h"

#include "compiler/blocks/TOTxDigText.h"
#include "core/IOFieldWalkers.h"
#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "objects/text/TxConverterQuestions.h"
#include "objects/text/TxFieldObjectImpl.h"
#include "platform/StringTable.h"

#include <algorithm>
#include <tuple>

namespace td {

template class TxFieldObject<DTxDigText, TOTxDigText>;

namespace {

using Ask = TxConverterQuestions<TOTxDigText, DTxDigText::kTypeId>;
using Self = DTxDigText;

// Print-out strings.
constexpr uint32_t kTitle = 15300;
constexpr uint32_t kSignal = 15301;
constexpr uint32_t kTextOff = 15302;
constexpr uint32_t kTextOn = 15303;
constexpr uint32_t kMan = 15304;
constexpr uint32_t kSecurityLevel = 15305;
constexpr uint32_t kManText = 14428;

size_t maxTextLength()
{
    TOTxDigText* converter = Ask::Converter();
    return converter ? static_cast<size_t>(std::max(converter->GetMaxTextLength(), 0)) : 0;
}

} // namespace

bool Self::IOField::IsSupported() const { return Ask::Supports(&TOTxDigText::IsIOSupported, *this); }
bool Self::IOField::IsValidIO(const DIOValue& candidate) const { return Ask::AcceptsIO<IOField>(candidate); }
bool Self::TextOnField::IsFieldKind(int kind) const
{
    return kind == FieldKind::TextOn || DMultiLangString::IsFieldKind(kind);
}
bool Self::TextOnField::IsSupported() const { return Ask::Supports(&TOTxDigText::IsTextOnSupported, *this); }
bool Self::TextOnField::IsValidText(std::string_view text) const
{
    return Ask::AcceptsText<TextOnField>(&TOTxDigText::CheckTextOn, text);
}
size_t Self::TextOnField::GetMaxLength() const { return maxTextLength(); }
bool Self::TextOffField::IsFieldKind(int kind) const
{
    return kind == FieldKind::TextOff || DMultiLangString::IsFieldKind(kind);
}
bool Self::TextOffField::IsSupported() const { return Ask::Supports(&TOTxDigText::IsTextOffSupported, *this); }
bool Self::TextOffField::IsValidText(std::string_view text) const
{
    return Ask::AcceptsText<TextOffField>(&TOTxDigText::CheckTextOff, text);
}
size_t Self::TextOffField::GetMaxLength() const { return maxTextLength(); }
bool Self::ManField::IsSupported() const { return Ask::Supports(&TOTxDigText::IsManSupported, *this); }
bool Self::ManField::IsValidText(std::string_view text) const
{
    return Ask::AcceptsText<ManField>(&TOTxDigText::CheckMan, text);
}
bool Self::SecurityLevelField::IsSupported() const
{
    return Ask::Supports(&TOTxDigText::IsSecurityLevelSupported, *this);
}

DTxDigText::DTxDigText()
{
    ApplyDefaults();
}

DTxDigText::DTxDigText(int32_t row, int32_t column) : TxFieldObject(row, column)
{
    ApplyDefaults();
}

bool DTxDigText::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DTxDigText&>(object);
    DDataField* fields[] = {&self.io, &self.textOn, &self.textOff, &self.man, &self.securityLevel};
    *ref = FieldRef();
    if (n < 0 || n >= static_cast<int>(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

int32_t DTxDigText::GetWidth() const
{
    const size_t longest = std::max(textOn.GetCurrentText().size(), textOff.GetCurrentText().size());
    return std::max(static_cast<int32_t>(longest), 1);
}

bool DTxDigText::CheckSignal() { return CheckIONotEmpty(*this, io); }

namespace {

auto orderKey(const DTxDigText& object)
{
    return std::make_tuple(object.textOn.GetCurrentText(), object.textOff.GetCurrentText(), object.man.GetValue());
}

} // namespace

bool DTxDigText::IsLess(const DTxDigText& other) const
{
    const int byIO = io.Compare(other.io);
    if (byIO != 0)
        return byIO < 0;
    return orderKey(*this) < orderKey(other);
}

bool DTxDigText::IsGreater(const DTxDigText& other) const
{
    return !IsLess(other) && !(io.Compare(other.io) == 0 && orderKey(*this) == orderKey(other));
}

bool DTxDigText::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    if (page.IsTableMode()) {
        std::string summary = FormatOffOn(textOff.GetOemText(), textOn.GetOemText());
        if (man.GetValue())
            summary += " 1" + LoadResString(kManText);
        return PrintRow(page, kTitle, PrintedIO(page, io), {}, summary);
    }
    return PrintHeading(page, kTitle) && PrintIOFieldRes(page, kSignal, io, {})
           && page.PrintLabelValue(LoadResString(kTextOff), textOff.GetOemText())
           && page.PrintLabelValue(LoadResString(kTextOn), textOn.GetOemText()) && PrintYesNo(page, kMan, man)
           && page.PrintField(kSecurityLevel, securityLevel);
}

} // namespace td
