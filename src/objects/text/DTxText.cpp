/*
 * Supplies what the shared field-object template needs for a text read from a signal: one ordered
 * list of its four fields, and fields that ask the current model's converter whether they exist
 * and which values they take. Copying, comparing, archiving, text export and import all walk that
 * list, so one entry serves them all. Both constructors fill in the model's defaults, and printing
 * takes either a table row or a list of labelled lines.
 */
#include "objects/text/DTxText.h"

#include "compiler/blocks/TOTxText.h"
#include "core/IOFieldWalkers.h"
#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "objects/ManText.h"
#include "objects/text/TxConverterQuestions.h"
#include "objects/text/TxFieldObjectImpl.h"
#include "platform/StringTable.h"

namespace td {

template class TxFieldObject<DTxText, TOTxText>;

namespace {

using TextQuestions = TxConverterQuestions<TOTxText, DTxText::kTypeId>;

// Print-out strings.
constexpr uint32_t kTextTitle = 15360;
constexpr uint32_t kTextSignal = 15362;
constexpr uint32_t kTextPositions = 15363;
constexpr uint32_t kTextMan = 15364;
constexpr uint32_t kTextSecurityLevel = 15365;

} // namespace

bool DTxText::IOField::IsSupported() const { return TextQuestions::Supports(&TOTxText::IsIOSupported, *this); }
bool DTxText::IOField::IsValidIO(const DIOValue& candidate) const
{
    return TextQuestions::AcceptsIO<IOField>(candidate);
}
bool DTxText::PositionField::IsSupported() const
{
    return TextQuestions::Supports(&TOTxText::IsPositionsSupported, *this);
}
bool DTxText::PositionField::IsInRange(uint32_t value) const
{
    // The general range test comes first; the converter is asked only about a value that passes
    // it.
    return DUnsigned::IsInRange(value) && TextQuestions::AcceptsValue<PositionField>(&TOTxText::CheckPositions, value);
}
bool DTxText::ManField::IsSupported() const { return TextQuestions::Supports(&TOTxText::IsManSupported, *this); }
bool DTxText::ManField::IsValidText(std::string_view text) const
{
    return TextQuestions::AcceptsText<ManField>(&TOTxText::CheckField, text);
}
bool DTxText::SecurityLevelField::IsSupported() const
{
    return TextQuestions::Supports(&TOTxText::IsSecurityLevelSupported, *this);
}

DTxText::DTxText()
{
    ApplyDefaults();
}

DTxText::DTxText(int32_t row, int32_t column) : TxFieldObject(row, column)
{
    // This has to run in this constructor's body: the base constructor runs before the four fields
    // exist, and the converter writes its defaults into them.
    ApplyDefaults();
}

// Calling with n from 0 upwards visits the fields until false comes back; here n = 4 ends the walk
// with an empty reference. The order is also the order in the binary archive, so moving or
// inserting an entry changes the stored layout.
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
        return PrintRow(page, kTextTitle, PrintedIO(page, io), {},
                        man.GetValue() ? LoadResString(kManText) : std::string());
    return PrintHeading(page, kTextTitle) && PrintIOFieldRes(page, kTextSignal, io, {})
           && page.PrintField(kTextPositions, positions) && PrintYesNo(page, kTextMan, man)
           && page.PrintField(kTextSecurityLevel, securityLevel);
}

} // namespace td
