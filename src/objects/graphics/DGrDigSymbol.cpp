/*
 * Gives a two-state symbol object its validation, field list, check and printing. Validators pass
 * a candidate value to the matching check of the type's converter and leave the object's own
 * fields alone. Construction takes the converter's defaults first and only then sets a position.
 * Printing has two forms, a table row or a heading with labelled lines, chosen by the page.
 */
#include "objects/graphics/DGrDigSymbol.h"

#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "platform/StringTable.h"

namespace td {

namespace {

constexpr uint32_t kDigSymbolSignalLabel = 14781;
constexpr uint32_t kDigSymbolSymbolOffLabel = 14782;
constexpr uint32_t kDigSymbolSymbolOnLabel = 14783;
constexpr uint32_t kDigSymbolManLabel = 14784;
constexpr uint32_t kDigSymbolSecurityLevelLabel = 14785;

} // namespace

bool DGrDigSymbol::IOField::IsValidIO(const DIOValue& candidate) const
{
    // The candidate arrives const and as a plain DIOValue, so it is copied into a local IOField;
    // the converter check then works on that copy and not on the caller's value.
    IOField probe;
    probe.AssignFrom(candidate);
    return IsValueAcceptedBy<TOGrDigSymbol>(kTypeId, &TOGrDigSymbol::CheckDigIO, static_cast<DIOValue&>(probe));
}

bool DGrDigSymbol::SymbolOffField::IsValidText(std::string_view text) const
{
    return IsSymbolNameAccepted(kTypeId, *this, text, &TOGrDigSymbol::CheckSymbolOff);
}

bool DGrDigSymbol::SymbolOnField::IsValidText(std::string_view text) const
{
    return IsSymbolNameAccepted(kTypeId, *this, text, &TOGrDigSymbol::CheckSymbolOn);
}

DGrDigSymbol::DGrDigSymbol()
{
    ApplyConverterDefaults();
}

DGrDigSymbol::DGrDigSymbol(int32_t x, int32_t y) : DGrDigSymbol()
{
    SetX(x);
    SetY(y);
}

bool DGrDigSymbol::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    // The cast is unchecked, so object must really be a DGrDigSymbol. An index outside 0 to 4
    // leaves ref as an empty FieldRef.
    auto& self = static_cast<DGrDigSymbol&>(object);
    *ref = FieldRef();
    switch (n) {
    case 0: ref->field = &self.m_io; return true;
    case 1: ref->field = &self.m_symbolOff; return true;
    case 2: ref->field = &self.m_symbolOn; return true;
    case 3: ref->field = &self.m_man; return true;
    case 4: ref->field = &self.m_securityLevel; return true;
    default: return false;
    }
}

bool DGrDigSymbol::Check(DBase*)
{
    return CheckThroughConverter(&m_io);
}

std::string DGrDigSymbol::DrawnName() const
{
    return OffOnDrawnName(m_symbolOff, m_symbolOn);
}

bool DGrDigSymbol::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    if (page.IsTableMode())
        return PrintOffOnRow(*this, page, m_io, m_symbolOff, m_symbolOn, m_man.GetValue());
    // The chain stops at the first line that fails, and that failure becomes the result.
    return PrintHeading(page, GetNameStringId()) && PrintIOFieldRes(page, kDigSymbolSignalLabel, m_io, std::string())
           && page.PrintField(kDigSymbolSymbolOffLabel, m_symbolOff)
           && page.PrintField(kDigSymbolSymbolOnLabel, m_symbolOn)
           && page.PrintLabelValue(LoadResString(kDigSymbolManLabel), FormatYesNo(m_man.GetValue()))
           && page.PrintField(kDigSymbolSecurityLevelLabel, m_securityLevel);
}

} // namespace td
