/*
 * Defines one LED as a number and a signal, and leaves the question of what is allowed to the
 * TOLED converter of the current terminal. EnumerateFields is the single list of the two fields,
 * and copying, archives, comparison and terminal changes all walk it. Defaults, validation and
 * message records go through the converter instead, which is looked up at each use because it
 * depends on the terminal. A missing converter makes Check fail but lets Compile and CheckCompile
 * succeed without doing anything.
 */
#include "objects/lists/DLED.h"

#include "compiler/blocks/TOLED.h"
#include "compiler/blocks/TOQkey.h"
#include "core/ChildSections.h"
#include "core/ImportLineReader.h"
#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "core/ReportCheckResult.h"
#include "core/TerminalChangeFields.h"
#include "core/VerifySeam.h"
#include "platform/Numbers.h"
#include "setup/CKeywordTable.h"

namespace td {

namespace {

// The ids of "No" and "IO" are the ones ImportLegacySection tests for, so the table and that
// method must be changed together.
const CKeywordRow kLEDLegacyRows[] = {{"LED", 0}, {"No", 1}, {"IO", 2}};
CKeywordTable g_ledLegacyKeys(kLEDLegacyRows);

} // namespace

TOLED* GetTOLEDForCurrentTerminal()
{
    if (TOLED* own = GetFamilyConverter<TOLED>(DLED::kTypeId))
        return own;
    // A model without LEDs of its own lends its expansion keyboards' LED converter.
    TOQkey* keyboards = GetTOQkeyForCurrentTerminal();
    return keyboards ? keyboards->GetTOLEDForCurrentTerminal() : nullptr;
}

bool DLED::NoField::IsSupported() const { return GetTOLEDForCurrentTerminal() != nullptr; }
// The value is tried on a separate field, so asking about a number does not alter this one. The
// general limits of DUnsigned are tested first and the converter is asked only for values that
// pass.
bool DLED::NoField::IsInRange(uint32_t value) const
{
    NoField candidate;
    candidate.SetValue(value);
    return DUnsigned::IsInRange(value) && IsValueAcceptedBy<TOLED>(kTypeId, &TOLED::CheckNo, candidate);
}
bool DLED::IOField::IsSupported() const { return GetTOLEDForCurrentTerminal() != nullptr; }
bool DLED::IOField::IsValidText(std::string_view text) const
{
    IOField candidate;
    // The candidate receives this field along with the text, so the text is judged without being
    // stored here.
    candidate.SetCandidateText(*this, text);
    return IsValueAcceptedBy<TOLED>(kTypeId, &TOLED::CheckIOField, candidate);
}

// Without a converter the members keep the state of their own constructors.
DLED::DLED()
{
    if (TOLED* converter = GetTOLEDForCurrentTerminal())
        converter->SetDefaults(*this);
}

// Delegating first matters: the model defaults are set before the number, so they cannot overwrite
// it.
DLED::DLED(int32_t ledNo) : DLED()
{
    no.SetValue(static_cast<uint32_t>(ledNo));
}

DLED::DLED(const DLED& other) : DBase(other)
{
    CopyFieldList(*this, other, &DLED::EnumerateFields);
}

// Index 0 gives the number, 1 the signal, and any other index a null field and false, which tells
// the caller that the list has ended. A new field has to be added here, or it would be missing
// from copies, archives and comparisons.
bool DLED::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    *ref = FieldRef();
    auto& led = static_cast<DLED&>(object);
    if (n == 0)
        ref->field = &led.no;
    else if (n == 1)
        ref->field = &led.io;
    return ref->field != nullptr;
}

void DLED::Assign(const DLED& other)
{
    CopyBaseFrom(other);
    CopyFieldList(*this, other, &DLED::EnumerateFields);
    // The size is computed last because it has to reflect the fields just copied.
    ComputeSize();
}

bool DLED::ImportLegacySection(ImportLineReader& reader)
{
    return ReadKeywordSection(reader, g_ledLegacyKeys, [this](int32_t id, const std::string& text) {
        // The number is taken from the first digit on, so leading letters do no harm; a text that
        // yields no number gives 0.
        if (id == 1)
            no.SetValue(ImportLineReader::NumberFromFirstDigit(text, no.GetMax()).value_or(0));
        else if (id == 2)
            io.SetText(text);
    });
}

void DLED::Init()
{
    DBase::Init();
    if (TOLED* converter = GetTOLEDForCurrentTerminal())
        converter->SetDefaults(*this);
}

void DLED::CopyFrom(const DBase& other)
{
    // An object of another type fails the cast and leaves this LED unchanged.
    if (const auto* led = dynamic_cast<const DLED*>(&other))
        Assign(*led);
}

void DLED::Serialize(BinaryArchive& archive)
{
    DBase::Serialize(archive);
    SerializeFieldList(archive, *this, &DLED::EnumerateFields);
}

bool DLED::ExportFields(TextArchive& archive) const
{
    return DBase::ExportFields(archive) && ExportFieldList(archive, *this, &DLED::EnumerateFields);
}

bool DLED::ImportField(TextArchive& archive)
{
    // The LED's own fields are tried first, and only a line they do not take goes to the base
    // class.
    return ImportFieldList(archive, *this, &DLED::EnumerateFields) || DBase::ImportField(archive);
}

FieldEnumerator DLED::GetFieldEnumerator(int32_t level) const
{
    if (IsOwnFieldLevel(level))
        return &DLED::EnumerateFields;
    if (IsBelowFieldLevels(level))
        return nullptr;
    // Each class uses up one level, so the base class is asked with the level reduced by one.
    return DBase::GetFieldEnumerator(level - 1);
}

bool DLED::OnTerminalChange(bool apply)
{
    return TerminalChangeFields(apply, *this, &DLED::EnumerateFields);
}

bool DLED::IsSupportedByTerminal() const
{
    return GetTOLEDForCurrentTerminal() != nullptr;
}

bool DLED::Check(DBase*)
{
    TOLED* converter = GetTOLEDForCurrentTerminal();
    if (!converter)
        return false;
    return ReportCheckResult(*this, CheckValidationCode(converter->CheckAll(*this, nullptr)));
}

bool DLED::IsEqualTo(const DBase& other) const
{
    bool result = IsSameType(other);
    // The type test protects the field comparison, which casts the other object to DLED. When
    // everything is to be validated the fields are compared even after an earlier mismatch, and
    // the trailing result keeps that mismatch from being lost.
    if (other.GetTypeId() == GetTypeId() && (result || IsValidateAll()))
        result = CompareFieldList(*this, other, &DLED::EnumerateFields) && result;
    return AddVerifyPointIfFailed(*this, result, std::string());
}

bool DLED::Compile(TransferMessage& message)
{
    TOLED* converter = GetTOLEDForCurrentTerminal();
    return !converter || converter->Put(message, *this) != 0;
}

bool DLED::CheckCompile(TransferMessage& message)
{
    TOLED* converter = GetTOLEDForCurrentTerminal();
    // A zero from Get becomes false, which DLEDContainer::CheckCompile takes as the end of the
    // records.
    return !converter || converter->Get(message, *this) != 0;
}

void DLED::GetTypeDisplayName(std::string& name) const
{
    DBase::GetTypeDisplayName(name);
    name += FormatC(" L%u", no.GetValue());
}


// ---- print-out -----------------------------------------------------------------------------

bool DLED::PrintKeepsTogether(PrintContext&, const PrintRange&)
{
    return true;
}

bool DLED::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    if (IsEmpty())
        return true;
    const std::string line = FormatC("\t\tL%u\t", no.GetValue());
    // The signal text gets the width left over after the tabbed number: if the page offers 80
    // units and the number part takes 15, 65 remain.
    return page.PrintLine(line + FormatIOForPrint(page, io, std::string(), page.GetPrintableWidth() - page.GetTabbedTextWidth(line)),
                          PrintContext::kLineMode);
}

} // namespace td
