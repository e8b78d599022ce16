#include "objects/text/DTxText.h"

#include "compiler/blocks/TOTxText.h"
#include "core/IOFieldWalkers.h"
#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "objects/text/TxConverterQuestions.h"
#include "objects/text/TxFieldObjectImpl.h"
#include "platform/StringTable.h"

namespace td {

template class TxFieldObject<DTxText, TOTxText>;

namespace {

using Ask = TxConverterQuestions<TOTxText, DTxText::kTypeId>;
using Self = DTxText;

// Print-out strings.
constexpr uint32_t kTitle = 15360;
constexpr uint32_t kSignal = 15362;
constexpr uint32_t kPositions = 15363;
constexpr uint32_t kMan = 15364;
constexpr uint32_t kSecurityLevel = 15365;
constexpr uint32_t kManText = 14428;

} // namespace

bool Self::IOField::IsSupported() const { return Ask::Supports(&TOTxText::IsIOSupported, *this); }
bool Self::IOField::IsValidIO(const DIOValue& candidate) const { return Ask::AcceptsIO<IOField>(candidate); }
bool Self::PositionField::IsSupported() const { return Ask::Supports(&TOTxText::IsPositionsSupported, *this); }
bool Self::PositionField::IsInRange(uint32_t value) const
{
    return DUnsigned::IsInRange(value) && Ask::AcceptsValue<PositionField>(&TOTxText::CheckPositions, value);
}
bool Self::ManField::IsSupported() const { return Ask::Supports(&TOTxText::IsManSupported, *this); }
bool Self::ManField::IsValidText(std::string_view text) const
{
    return Ask::AcceptsText<ManField>(&TOTxText::CheckField, text);
}
bool Self::SecurityLevelField::IsSupported() const { return Ask::Supports(&TOTxText::IsSecurityLevelSupported, *this); }

DTxText::DTxText()
{
    ApplyDefaults();
}

DTxText::DTxText(int32_t row, int32_t column) : TxFieldObject(row, column)
{
    ApplyDefaults();
}

bool DTxText::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DTxText&>(object);
    DDataField* fields[] = {&self.io, &self.positions, &self.man, &self.securityLevel};
    *ref = FieldRef();
    if (n < 0 || n >= static_cast<int>(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

bool DTxText::CheckSignal() { return CheckIONotEmpty(*this, io); }

bool DTxText::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    if (page.IsTableMode())
        return PrintRow(page, kTitle, PrintedIO(page, io), {}, man.GetValue() ? LoadResString(kManText) : std::string());
    return PrintHeading(page, kTitle) && PrintIOFieldRes(page, kSignal, io, {})
           && page.PrintField(kPositions, positions) && PrintYesNo(page, kMan, man)
           && page.PrintField(kSecurityLevel, securityLevel);
}

} // namespace td
