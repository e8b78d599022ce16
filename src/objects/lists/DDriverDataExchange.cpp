/*
 * Describes one data exchange channel between two controllers: its triggers, intervals, areas and
 * size. The limits and defaults are not kept here but come from the TODDX converter of the current
 * terminal model, which the constructor, Init, the support tests and Check look up each time they
 * run. Without a converter the defaults are skipped and Check accepts the channel. Copying,
 * comparing, saving, text export and import and terminal changes all walk the fields through
 * EnumerateFields.
 */
#include "objects/lists/DDriverDataExchange.h"

#include "compiler/blocks/TODDX.h"
#include "core/ChildSections.h"
#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "core/ReportCheckResult.h"
#include "core/TerminalChangeFields.h"
#include "core/VerifySeam.h"
#include "platform/StringTable.h"

namespace td {

namespace {

// Captions of the print-out.
constexpr uint32_t kChannelCaption = 21207;
// PrintBody prints one of these two as the channel's kind, depending on digitalChannel.
constexpr uint32_t kDigitalCaption = 21199;
constexpr uint32_t kAnalogCaption = 21200;
constexpr uint32_t kTrigger1To2Caption = 21201;
constexpr uint32_t kTrigger2To1Caption = 21202;
constexpr uint32_t kInterval1To2Caption = 21203;
constexpr uint32_t kInterval2To1Caption = 21204;
constexpr uint32_t kArea1Caption = 21205;
constexpr uint32_t kArea2Caption = 21206;
constexpr uint32_t kSizeCaption = 588;

bool supportedByConverter(const DDataField& field)
{
    // The const_cast is there because the support test takes a field that is not const, while the
    // IsSupported methods that call this are const.
    return IsFieldSupportedBy<TODDX>(DDriverDataExchange::kTypeId, &TObject::IsFieldSupported,
                                     const_cast<DDataField&>(field));
}

} // namespace

// A null result is how the channel and its list learn that the current model has no data exchange,
// so every caller has to test for it.
TODDX* GetTODDXForCurrentTerminal()
{
    return GetFamilyConverter<TODDX>(DDriverDataExchange::kTypeId);
}

// ---- fields --------------------------------------------------------------------------------

bool DDriverDataExchange::NumberField::IsSupported() const { return supportedByConverter(*this); }
bool DDriverDataExchange::DigitalField::IsSupported() const { return supportedByConverter(*this); }
bool DDriverDataExchange::IOField::IsSupported() const { return supportedByConverter(*this); }

bool DDriverDataExchange::IOField::IsValidText(std::string_view text) const
{
    // The text is tried on a separate field with the same keyword and check, so this field keeps
    // its value whether the text is accepted or not.
    IOField candidate(m_keyword, m_check);
    candidate.SetCandidateText(*this, text);
    return IsValueAcceptedBy<TODDX>(kTypeId, m_check, candidate);
}

// ---- the channel ---------------------------------------------------------------------------

DDriverDataExchange::DDriverDataExchange()
    : trigg1_2("Trigg1_2", &TODDX::CheckTrigg1_2),
      trigg2_1("Trigg2_1", &TODDX::CheckTrigg2_1),
      area1("Area1", &TODDX::CheckArea1),
      area2("Area2", &TODDX::CheckArea2)
{
    // Set before the converter's defaults, so that a size given by the converter wins and 1
    // remains on a model without one.
    size.SetValue(1);
    applyConverterDefaults();
}

// Delegating to the default constructor gives the four address fields their keywords and checks,
// which the field list does not carry over; Assign then replaces the default values with those of
// other.
DDriverDataExchange::DDriverDataExchange(const DDriverDataExchange& other) : DDriverDataExchange()
{
    Assign(other);
}

void DDriverDataExchange::applyConverterDefaults()
{
    if (TODDX* converter = GetTODDXForCurrentTerminal())
        converter->SetDefaults(*this);
}

bool DDriverDataExchange::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    *ref = FieldRef();
    auto& channel = static_cast<DDriverDataExchange&>(object);
    // The order is part of the saved form, since Serialize walks this table: a field put in the
    // middle would move all those after it. The channel number is in the table too, so it is
    // copied and compared like the settings.
    DDataField* const fields[] = {&channel.channelNumber, &channel.digitalChannel, &channel.trigg1_2,
                                  &channel.trigg2_1,      &channel.interval1_2,    &channel.interval2_1,
                                  &channel.area1,         &channel.area2,          &channel.size};
    // Nine fields make 0 to 8 valid; n = 9 returns false with an empty reference, which ends a
    // walk.
    if (n < 0 || n >= static_cast<int>(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

// The shared copy step of the copy constructor, CopyFrom and the list's CopyInto.
void DDriverDataExchange::Assign(const DDriverDataExchange& other)
{
    CopyBaseFrom(other);
    CopyFieldList(*this, other, &DDriverDataExchange::EnumerateFields);
    // Comes last, so that the size is worked out from the copied fields and not from the old ones.
    ComputeSize();
}

void DDriverDataExchange::Init()
{
    DBase::Init();
    applyConverterDefaults();
}

void DDriverDataExchange::CopyFrom(const DBase& other)
{
    // An object of another type leaves the channel as it is.
    if (const auto* channel = dynamic_cast<const DDriverDataExchange*>(&other))
        Assign(*channel);
}

void DDriverDataExchange::Serialize(BinaryArchive& archive)
{
    DBase::Serialize(archive);
    SerializeFieldList(archive, *this, &DDriverDataExchange::EnumerateFields);
}

bool DDriverDataExchange::ExportFields(TextArchive& archive) const
{
    return DBase::ExportFields(archive) && ExportFieldList(archive, *this, &DDriverDataExchange::EnumerateFields);
}

bool DDriverDataExchange::ImportField(TextArchive& archive)
{
    // Own fields come first, and the base class is asked only about a field that none of them
    // takes.
    return ImportFieldList(archive, *this, &DDriverDataExchange::EnumerateFields) || DBase::ImportField(archive);
}

FieldEnumerator DDriverDataExchange::GetFieldEnumerator(int32_t level) const
{
    // A level above the channel's own is handed to the base class lowered by one, and a level
    // below it yields null.
    if (IsOwnFieldLevel(level))
        return &DDriverDataExchange::EnumerateFields;
    if (IsBelowFieldLevels(level))
        return nullptr;
    return DBase::GetFieldEnumerator(level - 1);
}

bool DDriverDataExchange::OnTerminalChange(bool apply)
{
    // The return value and the meaning of apply are those of TerminalChangeFields; the channel
    // only supplies its field table.
    return TerminalChangeFields(apply, *this, &DDriverDataExchange::EnumerateFields);
}

bool DDriverDataExchange::Check(DBase*)
{
    TODDX* converter = GetTODDXForCurrentTerminal();
    if (!converter)
        return true;
    // The converter checks the channel as a whole, and its code is turned into a result that is
    // then reported against this channel.
    return ReportCheckResult(*this, CheckValidationCode(converter->CheckAll(*this, nullptr)));
}

bool DDriverDataExchange::IsEqualTo(const DBase& other) const
{
    bool result = IsSameType(other);
    // Validate-all mode goes on to the fields even when IsSameType has failed, and && result then
    // keeps that failure. Objects with another type id never reach the comparison, because the
    // field table casts without a check.
    if (other.GetTypeId() == GetTypeId() && (result || IsValidateAll()))
        result = CompareFieldList(*this, other, &DDriverDataExchange::EnumerateFields) && result;
    return AddVerifyPointIfFailed(*this, result, std::string());
}

bool DDriverDataExchange::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    // Any value other than zero counts as digital. The lines below give each direction's trigger
    // followed by its interval, then both areas and the size; the first line that fails to print
    // ends the chain and returns false.
    const uint32_t kind = digitalChannel.GetValue() ? kDigitalCaption : kAnalogCaption;
    return page.PrintDoubleSeparator() && page.PrintSeparatorSpace() &&
           page.PrintLine("\t" + LoadResString(kChannelCaption) + "\t: " + LoadResString(kind),
                          PrintContext::kLineMode) &&
           PrintIOFieldRes(page, kTrigger1To2Caption, trigg1_2, std::string()) &&
           page.PrintField(kInterval1To2Caption, interval1_2) &&
           PrintIOFieldRes(page, kTrigger2To1Caption, trigg2_1, std::string()) &&
           page.PrintField(kInterval2To1Caption, interval2_1) &&
           PrintIOFieldRes(page, kArea1Caption, area1, std::string()) &&
           PrintIOFieldRes(page, kArea2Caption, area2, std::string()) && page.PrintField(kSizeCaption, size);
}

} // namespace td
