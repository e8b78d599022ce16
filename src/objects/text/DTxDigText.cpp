/*
 * Implements a text field that shows one of two strings, picked by a digital signal. Whether a
 * field exists on the current model, which values it takes and how long the texts may be is asked
 * of the model's converter through DigTextQuestions. The rest works on the field values
 * themselves: they are listed by index, give the width, put objects in order and are printed
 * either as one table row or as labelled lines.
 */
#include "objects/text/DTxDigText.h"

#include "compiler/blocks/TOTxDigText.h"
#include "core/IOFieldWalkers.h"
#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "objects/ManText.h"
#include "objects/text/TxConverterQuestions.h"
#include "objects/text/TxFieldObjectImpl.h"
#include "platform/StringTable.h"

#include <algorithm>
#include <tuple>

namespace td {

// The header only declares TOTxDigText, so the template's members are instantiated here, where the
// converter's full type and the template's implementation header are both included.
template class TxFieldObject<DTxDigText, TOTxDigText>;

namespace {

using DigTextQuestions = TxConverterQuestions<TOTxDigText, DTxDigText::kTypeId>;

// Print-out strings.
constexpr uint32_t kDigTextTitle = 15300;
constexpr uint32_t kDigTextSignal = 15301;
constexpr uint32_t kDigTextTextOff = 15302;
constexpr uint32_t kDigTextTextOn = 15303;
constexpr uint32_t kDigTextMan = 15304;
constexpr uint32_t kDigTextSecurityLevel = 15305;

// The limit shared by both texts. A negative answer is raised to 0 before the cast, because -1
// would otherwise turn into a huge size_t; without a converter the limit is 0 as well.
size_t maxTextLength()
{
    TOTxDigText* converter = DigTextQuestions::Converter();
    return converter ? static_cast<size_t>(std::max(converter->GetMaxTextLength(), 0)) : 0;
}

} // namespace

bool DTxDigText::IOField::IsSupported() const { return DigTextQuestions::Supports(&TOTxDigText::IsIOSupported, *this); }
bool DTxDigText::IOField::IsValidIO(const DIOValue& candidate) const
{
    return DigTextQuestions::AcceptsIO<IOField>(candidate);
}
// Answers to its own kind and to the kinds of the base class, so a search for multi-language
// strings finds this field too.
bool DTxDigText::TextOnField::IsFieldKind(int kind) const
{
    return kind == FieldKind::TextOn || DMultiLangString::IsFieldKind(kind);
}
bool DTxDigText::TextOnField::IsSupported() const
{
    return DigTextQuestions::Supports(&TOTxDigText::IsTextOnSupported, *this);
}
bool DTxDigText::TextOnField::IsValidText(std::string_view text) const
{
    return DigTextQuestions::AcceptsText<TextOnField>(&TOTxDigText::CheckTextOn, text);
}
size_t DTxDigText::TextOnField::GetMaxLength() const { return maxTextLength(); }
bool DTxDigText::TextOffField::IsFieldKind(int kind) const
{
    return kind == FieldKind::TextOff || DMultiLangString::IsFieldKind(kind);
}
bool DTxDigText::TextOffField::IsSupported() const
{
    return DigTextQuestions::Supports(&TOTxDigText::IsTextOffSupported, *this);
}
bool DTxDigText::TextOffField::IsValidText(std::string_view text) const
{
    return DigTextQuestions::AcceptsText<TextOffField>(&TOTxDigText::CheckTextOff, text);
}
size_t DTxDigText::TextOffField::GetMaxLength() const { return maxTextLength(); }
bool DTxDigText::ManField::IsSupported() const
{
    return DigTextQuestions::Supports(&TOTxDigText::IsManSupported, *this);
}
bool DTxDigText::ManField::IsValidText(std::string_view text) const
{
    return DigTextQuestions::AcceptsText<ManField>(&TOTxDigText::CheckMan, text);
}
bool DTxDigText::SecurityLevelField::IsSupported() const
{
    return DigTextQuestions::Supports(&TOTxDigText::IsSecurityLevelSupported, *this);
}

DTxDigText::DTxDigText()
{
    // The fields are members of this class and are built after the base, so a call that works on
    // them can stand no earlier than this body.
    ApplyDefaults();
}

DTxDigText::DTxDigText(int32_t row, int32_t column) : TxFieldObject(row, column)
{
    ApplyDefaults();
}

// Valid indexes run from 0 to 4, the position in the array. The reference is cleared before the
// range test, so a bad index returns false with an empty reference. The cast is unchecked: the
// object must be a DTxDigText.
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

// Counts the bytes of the current texts: "OFF" and "START" give 5, two empty texts give 1, so the
// field keeps a cell on the screen.
int32_t DTxDigText::GetWidth() const
{
    const size_t longest = std::max(textOn.GetCurrentText().size(), textOff.GetCurrentText().size());
    return std::max(static_cast<int32_t>(longest), 1);
}

bool DTxDigText::CheckSignal() { return CheckIONotEmpty(*this, io); }

namespace {

// The part of the order that applies after the signal. Tuples compare element by element, so "Man"
// decides only between objects whose two texts are both the same.
auto digTextOrderKey(const DTxDigText& object)
{
    return std::make_tuple(object.textOn.GetCurrentText(), object.textOff.GetCurrentText(), object.man.GetValue());
}

} // namespace

bool DTxDigText::IsLess(const DTxDigText& other) const
{
    // The signals are compared by their own Compare and kept out of the key; the key is built only
    // when they are equal.
    const int byIO = io.Compare(other.io);
    if (byIO != 0)
        return byIO < 0;
    return digTextOrderKey(*this) < digTextOrderKey(other);
}

bool DTxDigText::IsGreater(const DTxDigText& other) const
{
    // Equality here needs the same signal and the same key, the same parts IsLess looks at. If one
    // function gains a part, the other needs it too, or two objects could be neither less, equal
    // nor greater.
    return !IsLess(other) && !(io.Compare(other.io) == 0 && digTextOrderKey(*this) == digTextOrderKey(other));
}

bool DTxDigText::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    // The texts hold OEM bytes: the row prints them converted to ANSI, the labelled lines
    // pass them as they are to the page, which converts its values itself.
    if (page.IsTableMode()) {
        std::string summary = FormatOffOn(textOff.GetAnsiText(), textOn.GetAnsiText());
        if (man.GetValue())
            summary += " 1" + LoadResString(kManText);
        return PrintRow(page, kDigTextTitle, PrintedIO(page, io), {}, summary);
    }
    // The chain stops at the first line the page refuses and returns false.
    return PrintHeading(page, kDigTextTitle) && PrintIOFieldRes(page, kDigTextSignal, io, {})
           && page.PrintLabelValue(LoadResString(kDigTextTextOff), textOff.GetCurrentText())
           && page.PrintLabelValue(LoadResString(kDigTextTextOn), textOn.GetCurrentText())
           && PrintYesNo(page, kDigTextMan, man) && page.PrintField(kDigTextSecurityLevel, securityLevel);
}

} // namespace td
