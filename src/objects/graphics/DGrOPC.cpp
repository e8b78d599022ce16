/*
 * Validates, enumerates and prints the fields of an object that shows one of two symbols.
 * Candidate signals, masks and symbol names are put to the converter TOGrOPC by const methods, so
 * a refused input leaves the object as it was. The field list gives the generic field code access
 * to the members by row number, and PrintBody writes them out as a table row or as a block of
 * lines.
 */
#include "objects/graphics/DGrOPC.h"

#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "core/TextArchive.h"
#include "platform/StringTable.h"

namespace td {

namespace {

constexpr uint32_t kOPCSignalLabel = 14625;
constexpr uint32_t kOPCMaskLabel = 14626;
constexpr uint32_t kOPCSymbolOffLabel = 14627;
constexpr uint32_t kOPCSymbolOnLabel = 14628;
constexpr uint32_t kOPCSecurityLevelLabel = 14629;
constexpr uint32_t kOPCManLabel = 14630;
constexpr uint32_t kOPCCommandLabel = 14631;
constexpr uint32_t kOPCCodeOffLabel = 14632;
constexpr uint32_t kOPCCodeOnLabel = 14633;

} // namespace

bool DGrOPC::IOField::IsValidIO(const DIOValue& candidate) const
{
    // The candidate is copied into an IOField so that the converter judges it as a field of this
    // class, while the stored signal stays untouched.
    IOField probe;
    probe.AssignFrom(candidate);
    return IsValueAcceptedBy<TOGrOPC>(kTypeId, &TOGrOPC::CheckOPCIO, static_cast<DIOValue&>(probe));
}

bool DGrOPC::MaskField::IsValidText(std::string_view text) const
{
    MaskField candidate;
    candidate.SetText(text);
    return IsValueAcceptedBy<TOGrOPC>(kTypeId, &TOGrOPC::CheckMask, static_cast<DString&>(candidate));
}

bool DGrOPC::MaskField::Import(TextArchive& archive, int32_t index)
{
    // False leaves the line for another field to claim. Once the key matches, the answer is true
    // even for a refused text, and the mask keeps its former value, such as the initial "0000".
    if (!IsOwnKey(archive, index))
        return false;
    std::string text;
    archive.ReadString(text);
    if (IsValidText(text))
        SetText(text);
    return true;
}

bool DGrOPC::SymbolOffField::IsValidText(std::string_view text) const
{
    return IsSymbolNameAccepted(kTypeId, *this, text, &TOGrOPC::CheckSymbolOff);
}

bool DGrOPC::SymbolOnField::IsValidText(std::string_view text) const
{
    return IsSymbolNameAccepted(kTypeId, *this, text, &TOGrOPC::CheckSymbolOn);
}

DGrOPC::DGrOPC()
{
    ApplyConverterDefaults();
}

bool DGrOPC::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DGrOPC&>(object);
    DDataField* fields[] = {&self.m_io,  &self.m_mask,          &self.m_symbolOff, &self.m_symbolOn, &self.m_man,
                            &self.m_securityLevel, &self.m_commandIO, &self.m_codeOff,   &self.m_codeOn};
    *ref = FieldRef();
    // Rows run from 0 to 8 without a gap; outside them the caller gets the empty reference set
    // above.
    if (n < 0 || n >= static_cast<int>(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

bool DGrOPC::Check(DBase*)
{
    return CheckThroughConverter(&m_io, SignalTest::WhenPassed);
}

std::string DGrOPC::DrawnName() const
{
    return OffOnDrawnName(m_symbolOff, m_symbolOn);
}

bool DGrOPC::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    if (page.IsTableMode())
        return PrintOffOnRow(*this, page, m_io, m_symbolOff, m_symbolOn, m_man.GetValue());
    // The chain ends at the first line the page refuses; later lines are then not tried.
    return PrintHeading(page, GetNameStringId()) && PrintIOFieldRes(page, kOPCSignalLabel, m_io, std::string())
           && page.PrintField(kOPCMaskLabel, m_mask) && page.PrintField(kOPCSymbolOffLabel, m_symbolOff)
           && page.PrintField(kOPCSymbolOnLabel, m_symbolOn) && page.PrintField(kOPCSecurityLevelLabel, m_securityLevel)
           && page.PrintLabelValue(LoadResString(kOPCManLabel), FormatYesNo(m_man.GetValue()))
           && PrintIOFieldRes(page, kOPCCommandLabel, m_commandIO, std::string())
           && page.PrintField(kOPCCodeOffLabel, m_codeOff) && page.PrintField(kOPCCodeOnLabel, m_codeOn);
}

} // namespace td
