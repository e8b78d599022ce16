/*
 * Ties a logger to the converter of the current model. The converter judges the signal, name,
 * count and interval texts, sets the defaults, checks the whole logger and writes and reads its
 * record. Copying, storing, import, export, comparison and terminal changes all walk the one field
 * table in EnumerateFields. Without a converter those texts are rejected, while Check, Compile and
 * CheckCompile report success.
 */
#include "objects/lists/DLogger.h"

#include "compiler/blocks/TOLogger.h"
#include "core/PrintWalker.h"
#include "core/ReportCheckResult.h"
#include "core/TerminalChangeFields.h"
#include "core/ChildSections.h"
#include "core/VerifySeam.h"
#include "core/Validation.h"
#include "transfer/TransferMessage.h"

namespace td {

namespace {

TOLogger* converter()
{
    return GetFamilyConverter<TOLogger>(DLogger::kTypeId);
}

} // namespace

bool DLogger::SignalField::IsSupported() const
{
    return converter() != nullptr;
}

bool DLogger::SignalField::IsValidText(std::string_view text) const
{
    TOLogger* family = converter();
    if (!family)
        return false;
    // The text is tried on a temporary field with the same keyword, so a rejected text leaves the
    // stored signal unchanged.
    SignalField candidate(m_keyword);
    candidate.SetCandidateText(*this, text);
    // The keyword selects the check: the entries of io keep the default "IO" and are checked as
    // logged signals, while SampleNowIO, EraseIO, EnableIO and SampleFullIO take the digital
    // check.
    const bool logged = std::string_view(m_keyword) == "IO";
    return CheckValidationCode(logged ? family->CheckLogIO(candidate) : family->CheckDigitalIO(candidate));
}

bool DLogger::NameField::IsValidText(std::string_view text) const
{
    TOLogger* family = converter();
    // The base field's own rule runs first, so the converter judges only texts that the plain
    // field type accepts.
    if (!family || !DFName::IsValidText(text))
        return false;
    NameField candidate;
    candidate.SetText(text);
    return CheckValidationCode(family->CheckName(candidate));
}

bool DLogger::SampleCountField::IsValidText(std::string_view text) const
{
    TOLogger* family = converter();
    if (!family || !DUnsigned::IsValidText(text))
        return false;
    SampleCountField candidate;
    candidate.SetText(text);
    return CheckValidationCode(family->CheckSampleCount(candidate));
}

bool DLogger::SampleIntField::IsValidText(std::string_view text) const
{
    TOLogger* family = converter();
    if (!family || !DFTimeHMS::IsValidText(text))
        return false;
    SampleIntField candidate;
    candidate.SetText(text);
    return CheckValidationCode(family->CheckSampleInt(candidate));
}

DLogger::DLogger()
{
    if (TOLogger* family = converter())
        family->SetDefaults(*this);
}

// Delegates to the default constructor, so the converter's defaults are set first and the other
// logger's fields then replace them.
DLogger::DLogger(const DLogger& other) : DLogger()
{
    CopyFrom(other);
}

// Numbers 0 to 15 are the logged signals, which share a keyword and are told apart by ref->index.
// Numbers 16 (the name) to 24 (SampleFullIO) are the fields listed below; 25 and negative numbers
// give false with an empty ref.
bool DLogger::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& logger = static_cast<DLogger&>(object);
    *ref = FieldRef();
    if (n < 0)
        return false;
    if (n < kLoggedSignals) {
        ref->field = &logger.io[static_cast<size_t>(n)];
        ref->index = n;
        return true;
    }
    DDataField* const fields[] = {&logger.name,    &logger.sampleCount,     &logger.sampleInt,
                                  &logger.sampleNowIO, &logger.eraseIO,     &logger.enableIO,
                                  &logger.storeAll, &logger.sampleFullLimit, &logger.sampleFullIO};
    if (n - kLoggedSignals >= static_cast<int>(std::size(fields)))
        return false;
    ref->field = fields[n - kLoggedSignals];
    return true;
}

void DLogger::GetTypeDisplayName(std::string& text) const
{
    DBase::GetTypeDisplayName(text);
    text += " " + name.Get();
}

void DLogger::CopyFrom(const DBase& other)
{
    if (!dynamic_cast<const DLogger*>(&other))
        return;
    CopyBaseFrom(other);
    CopyFieldList(*this, other, &DLogger::EnumerateFields);
    ComputeSize();
}

void DLogger::Serialize(BinaryArchive& archive)
{
    DBase::Serialize(archive);
    SerializeFieldList(archive, *this, &DLogger::EnumerateFields);
}

bool DLogger::ExportFields(TextArchive& archive) const
{
    return DBase::ExportFields(archive) && ExportFieldList(archive, *this, &DLogger::EnumerateFields);
}

bool DLogger::ImportField(TextArchive& archive)
{
    return ImportFieldList(archive, *this, &DLogger::EnumerateFields) || DBase::ImportField(archive);
}

FieldEnumerator DLogger::GetFieldEnumerator(int32_t level) const
{
    if (IsOwnFieldLevel(level))
        return &DLogger::EnumerateFields;
    if (IsBelowFieldLevels(level))
        return nullptr;
    return DBase::GetFieldEnumerator(level - 1);
}

bool DLogger::IsEqualTo(const DBase& other) const
{
    bool result = IsSameType(other);
    // The type id is tested because the field walk casts without a check. After a failed base
    // comparison the fields are compared only in validate-all mode, and "&& result" keeps that
    // earlier failure.
    if (other.GetTypeId() == GetTypeId() && (result || IsValidateAll()))
        result = CompareFieldList(*this, other, &DLogger::EnumerateFields) && result;
    return AddVerifyPointIfFailed(*this, result, std::string());
}

bool DLogger::IsSupportedByTerminal() const
{
    return converter() != nullptr;
}

bool DLogger::OnTerminalChange(bool apply)
{
    return TerminalChangeFields(apply, *this, &DLogger::EnumerateFields);
}

bool DLogger::Check(DBase*)
{
    TOLogger* family = converter();
    if (!family)
        return true;
    DDataField* failing = nullptr;
    return ReportCheckResult(*this, CheckValidationCode(family->CheckAll(*this, failing)));
}

bool DLogger::Compile(TransferMessage& message)
{
    TOLogger* family = converter();
    // Put returns 0 when the record could not be written; Get below reports a failed read the same
    // way.
    return !family || family->Put(message, *this) != 0;
}

bool DLogger::CheckCompile(TransferMessage& message)
{
    TOLogger* family = converter();
    return !family || family->Get(message, *this) != 0;
}

bool DLogger::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    return PrintFieldList(*this, page);
}

} // namespace td
