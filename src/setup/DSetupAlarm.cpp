/*
 * Keeps the alarm settings record and leaves the judgement of its fields to the TOSetupAlarm
 * converter of the terminal model. The fields ask through the small helpers at the top, which look
 * the converter up at each call, so no answer is kept from an earlier model. The record's own
 * methods pass EnumerateFields to shared list functions, so one field order serves copying,
 * comparing, storing, text import and export, and the terminal change. Without a converter the
 * checks fail and the record counts as unsupported.
 */
#include "setup/DSetupAlarm.h"

#include "compiler/settings/TOSetupAlarm.h"
#include "core/ChildSections.h"
#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "core/ProjectAccessors.h"
#include "core/ReportCheckResult.h"
#include "core/TerminalChangeFields.h"
#include "core/TypeRegistry.h"
#include "core/VerifySeam.h"
#include "platform/StringTable.h"
#include "terminal/Terminal.h"

namespace td {

namespace {

// String table ids of the printed labels. PrintBody loads some of them itself and passes the
// others on as ids.
constexpr uint32_t kAlarmHeading = 15120;
constexpr uint32_t kActiveSignal = 15121;
constexpr uint32_t kUnackSignal = 15122;
constexpr uint32_t kAlarmSymbol = 15123;
constexpr uint32_t kListSize = 15124;
constexpr uint32_t kBacklight = 15127;
constexpr uint32_t kEnableAlarmsSignal = 21173;
constexpr uint32_t kDefaultFont = 21174;
constexpr uint32_t kSendEmail = 21175;
// The font texts by their index; an unknown text counts as index 2.
constexpr const char* kFontsByIndex[] = {"5x5", "6x8", "8x8", "8x16", "16x8", "16x16", "32x32"};
constexpr int32_t kUnknownFontIndex = 2;

// The row count given to the EnumArray and the one GetEnumCount returns in the header are written
// out by hand, so both have to follow when a row is added or removed. The same holds for the two
// tables below.
EnumEntry g_symbolRows[] = {
    {DSetupAlarm::kSymbolNone, {}, "None", 11500, 0},
    {DSetupAlarm::kSymbolUnacknowledged, {}, "Unacknowledged", 11501, 0},
    {DSetupAlarm::kSymbolActive, {}, "Active", 11502, 0},
    {DSetupAlarm::kSymbolBoth, {}, "Both", 11503, 0},
};
EnumArray g_symbols(g_symbolRows, 4);

EnumEntry g_backlightRows[] = {
    {1, {}, "On", 11504, 0},
    {2, {}, "Off", 11505, 0},
    {3, {}, "Timer", 11506, 0},
};
EnumArray g_backlights(g_backlightRows, 3);

// Active uses the same string id, 11502, as the symbol row of that name, so a change to that
// string shows in both places.
EnumEntry g_sendEmailRows[] = {
    {1, {}, "Always", 21171, 0},
    {2, {}, "Active", 11502, 0},
    {3, {}, "Inactive", 21172, 0},
    {4, {}, "Acknowledge", 14817, 0},
};
EnumArray g_sendEmails(g_sendEmailRows, 4);

// Null when the model has no alarm converter; callers have to test for it.
TOSetupAlarm* converter()
{
    return GetFamilyConverter<TOSetupAlarm>(DSetupAlarm::kTypeId);
}

// Takes the converter's question as a member pointer, so the null test is written once for all
// fields. No converter means not supported.
bool supports(bool (TOSetupAlarm::*predicate)())
{
    TOSetupAlarm* rules = converter();
    return rules && (rules->*predicate)();
}

// The converter's verdict on a copy of the field; no converter accepts nothing.
template <class Field, class Check>
bool accepts(Check check, const Field& field)
{
    // The check gets a copy, so whatever it does to its argument does not reach the field in the
    // record.
    Field candidate(field);
    return IsValueAcceptedBy<TOSetupAlarm>(DSetupAlarm::kTypeId, check, candidate);
}

// The same for the field holding text instead of its value.
template <class Field, class Check>
bool acceptsText(Check check, const Field& field, std::string_view text)
{
    // The text is tried on a copy, so a refused text leaves the real field as it was.
    Field candidate(field);
    candidate.SetText(text);
    return IsValueAcceptedBy<TOSetupAlarm>(DSetupAlarm::kTypeId, check, candidate);
}

// The same for the field holding value.
template <class Field, class Check>
bool acceptsValue(Check check, const Field& field, uint32_t value)
{
    Field candidate(field);
    candidate.SetValue(value);
    return IsValueAcceptedBy<TOSetupAlarm>(DSetupAlarm::kTypeId, check, candidate);
}

} // namespace

bool DSetupAlarm::IOActiveField::IsSupported() const { return supports(&TOSetupAlarm::IsIOActiveSupported); }
bool DSetupAlarm::IOActiveField::IsValidText(std::string_view text) const
{
    return acceptsText(&TOSetupAlarm::CheckIOActive, *this, text);
}

bool DSetupAlarm::IOUnAckField::IsSupported() const { return supports(&TOSetupAlarm::IsIOUnAckSupported); }
bool DSetupAlarm::IOUnAckField::IsValidText(std::string_view text) const
{
    return acceptsText(&TOSetupAlarm::CheckIOUnAck, *this, text);
}

EnumArray& DSetupAlarm::SymbolField::GetEnumArray() const { return g_symbols.LoadTexts(); }
bool DSetupAlarm::SymbolField::IsSupported() const { return supports(&TOSetupAlarm::IsSymbolSupported); }
// Enumerations and the boolean are judged by the value they hold now, while text fields judge a
// proposed text and numbers a proposed value before it is stored.
bool DSetupAlarm::SymbolField::IsValid() const { return accepts(&TOSetupAlarm::CheckSymbol, *this); }
// Both directions use static maps of TOSetupAlarm, so they work without a converter for the
// current model.
int32_t DSetupAlarm::SymbolField::GetTerminalCode() const { return TOSetupAlarm::SymbolToCode(GetValue()); }
void DSetupAlarm::SymbolField::SetFromTerminalCode(int32_t code) { TOSetupAlarm::SymbolFromCode(code, *this); }

// No separate question is asked for the list length: any model with a converter has it.
bool DSetupAlarm::ListLengthField::IsSupported() const { return converter() != nullptr; }
bool DSetupAlarm::ListLengthField::IsInRange(uint32_t value) const
{
    // The plain number range is tested first, and the converter is asked only about a value that
    // passes. Without a converter no value is in range.
    return DUnsigned::IsInRange(value) && acceptsValue(&TOSetupAlarm::CheckListLength, *this, value);
}

bool DSetupAlarm::IOListClearField::IsSupported() const { return supports(&TOSetupAlarm::IsIOListClearSupported); }
bool DSetupAlarm::IOListClearField::IsValidText(std::string_view text) const
{
    return acceptsText(&TOSetupAlarm::CheckIOListClear, *this, text);
}

bool DSetupAlarm::ListClearResetField::IsSupported() const
{
    return supports(&TOSetupAlarm::IsListClearResetSupported);
}
bool DSetupAlarm::ListClearResetField::IsValid() const
{
    return accepts(&TOSetupAlarm::CheckListClearReset, *this);
}

EnumArray& DSetupAlarm::BacklightField::GetEnumArray() const { return g_backlights.LoadTexts(); }
bool DSetupAlarm::BacklightField::IsSupported() const { return supports(&TOSetupAlarm::IsBacklightSupported); }
bool DSetupAlarm::BacklightField::IsValid() const { return accepts(&TOSetupAlarm::CheckBacklight, *this); }

bool DSetupAlarm::AlarmCursorColorField::IsSupported() const
{
    return supports(&TOSetupAlarm::IsAlarmCursorColorSupported);
}
bool DSetupAlarm::AlarmCursorColorField::IsInRange(uint32_t value) const
{
    return DUnsigned::IsInRange(value) && acceptsValue(&TOSetupAlarm::CheckAlarmCursorColor, *this, value);
}

bool DSetupAlarm::IOEnableAlarmsField::IsSupported() const
{
    return supports(&TOSetupAlarm::IsIOEnableAlarmsSupported);
}
bool DSetupAlarm::IOEnableAlarmsField::IsValidText(std::string_view text) const
{
    return acceptsText(&TOSetupAlarm::CheckIOEnableAlarms, *this, text);
}

bool DSetupAlarm::DefaultFontField::IsSupported() const { return supports(&TOSetupAlarm::IsDefaultFontSupported); }
bool DSetupAlarm::DefaultFontField::IsValidText(std::string_view text) const
{
    return acceptsText(&TOSetupAlarm::CheckDefaultFont, *this, text);
}

// The text has to match an entry exactly: "8x16" gives 3, but "8 x 16" gives 2. Turning such an
// unknown text into an index and back therefore replaces it with "8x8".
int32_t DSetupAlarm::DefaultFontField::GetFontIndex() const
{
    for (size_t index = 0; index < std::size(kFontsByIndex); ++index) {
        if (m_text == kFontsByIndex[index])
            return int32_t(index);
    }
    return kUnknownFontIndex;
}

// The range is tested before the table is read, so -1 and 7 both fall back to entry 2, "8x8".
void DSetupAlarm::DefaultFontField::SetFontIndex(int32_t index)
{
    const bool known = index >= 0 && index < int32_t(std::size(kFontsByIndex));
    SetText(kFontsByIndex[known ? index : kUnknownFontIndex]);
}

EnumArray& DSetupAlarm::SendEmailField::GetEnumArray() const { return g_sendEmails.LoadTexts(); }
bool DSetupAlarm::SendEmailField::IsSupported() const { return supports(&TOSetupAlarm::IsSendEmailSupported); }
bool DSetupAlarm::SendEmailField::IsValid() const { return accepts(&TOSetupAlarm::CheckSendEmail, *this); }

// SetDefaults runs last, so a value it sets replaces the font name set just before. Without a
// converter the font is "8x8" and the other fields keep the values they were built with.
DSetupAlarm::DSetupAlarm()
{
    TOSetupAlarm* rules = converter();
    defaultFont.SetText(rules ? rules->GetDefaultFontName() : "8x8");
    if (rules)
        rules->SetDefaults(*this);
}

// The place in this list is the field's number: 2 is the symbol and 4 the list clear signal, which
// differs from the declared order. SerializeFieldList works from this list, so moving an entry
// changes the binary layout. The object has to be a DSetupAlarm, as the cast does not test it.
bool DSetupAlarm::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DSetupAlarm&>(object);
    DDataField* const fields[] = {&self.ioActive,    &self.ioUnAck,        &self.symbol,           &self.listLength,
                                  &self.ioListClear, &self.listClearReset, &self.backlight,        &self.alarmCursorColor,
                                  &self.ioEnableAlarms, &self.defaultFont, &self.sendEmail};
    *ref = FieldRef();
    // The reference was emptied just before, so a caller that runs past the last field, number 10,
    // gets false and no leftover field.
    if (n < 0 || n >= int(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

// Needs no record: the text is tried in a field made for the purpose.
bool DSetupAlarm::IsValidDefaultFont(std::string_view font)
{
    TOSetupAlarm* rules = converter();
    if (!rules)
        return false;
    DefaultFontField candidate;
    candidate.SetText(font);
    return CheckValidationCode(rules->CheckDefaultFont(candidate));
}

void DSetupAlarm::Init()
{
    DSetupObject::Init();
    if (TOSetupAlarm* rules = converter())
        rules->SetDefaults(*this);
}

void DSetupAlarm::CopyFrom(const DBase& other)
{
    CopyBaseFrom(other);
    CopyFieldList(*this, other, &DSetupAlarm::EnumerateFields);
}

// The type ids are compared before the fields because EnumerateFields casts without a test. With
// validate-all the fields are compared even if IsSameType said no, but result then stays false.
bool DSetupAlarm::IsEqualTo(const DBase& other) const
{
    bool result = IsSameType(other);
    if (other.GetTypeId() == GetTypeId() && (result || IsValidateAll()))
        result = CompareFieldList(*this, other, &DSetupAlarm::EnumerateFields) && result;
    return AddVerifyPointIfFailed(*this, result, std::string());
}

void DSetupAlarm::Serialize(BinaryArchive& archive)
{
    DSetupObject::Serialize(archive);
    SerializeFieldList(archive, *this, &DSetupAlarm::EnumerateFields);
}

bool DSetupAlarm::ExportFields(TextArchive& archive) const
{
    return DSetupObject::ExportFields(archive) && ExportFieldList(archive, *this, &DSetupAlarm::EnumerateFields);
}

// The record's own fields are tried first, and only a key that none of them takes goes on to the
// base class.
bool DSetupAlarm::ImportField(TextArchive& archive)
{
    return ImportFieldList(archive, *this, &DSetupAlarm::EnumerateFields) || DSetupObject::ImportField(archive);
}

// The record answers for its own level and passes other levels to the base class lowered by one,
// so each class in the chain adds one level. Null means there is no enumerator for the level.
FieldEnumerator DSetupAlarm::GetFieldEnumerator(int32_t level) const
{
    if (IsOwnFieldLevel(level))
        return &DSetupAlarm::EnumerateFields;
    if (IsBelowFieldLevels(level))
        return nullptr;
    return DSetupObject::GetFieldEnumerator(level - 1);
}

bool DSetupAlarm::IsSupportedByTerminal() const
{
    return converter() != nullptr;
}

// DSetup::Check asks IsSupportedByTerminal first, so the false for a missing converter is seen
// only by callers that come here directly. The result is reported for the record as a whole; the
// field pointer is not read afterwards.
bool DSetupAlarm::Check(DBase*)
{
    TOSetupAlarm* rules = converter();
    if (!rules)
        return false;
    DDataField* field = nullptr;
    return ReportCheckResult(*this, CheckValidationCode(rules->CheckAll(*this, &field)));
}

// The list length is replaced only on the step from counting alarms to counting blocks. A length
// of 200 alarms would otherwise be read as 200 kilobytes. The default comes from a fresh
// DSetupAlarm, whose constructor asks the new model's converter.
bool DSetupAlarm::OnTerminalChange(bool apply)
{
    TOSetupAlarm* rules = converter();
    Terminal* previousTerminal = GetPreviousTerminal();
    auto* previous = previousTerminal ? dynamic_cast<TOSetupAlarm*>(previousTerminal->GetTOSetupAlarm()) : nullptr;
    bool changed = false;
    if (rules && previous && rules->IsListLengthInBlocks() && !previous->IsListLengthInBlocks()) {
        // A count of alarms means nothing as kilobytes: the new model's default instead.
        if (apply)
            listLength.SetValue(DSetupAlarm().listLength.GetValue());
        // Set also when apply is false, so a trial call reports the change without making it.
        changed = true;
    }
    // The call stands first so that the fields are handled even when the list length has already
    // changed.
    return TerminalChangeFields(apply, *this, &DSetupAlarm::EnumerateFields) || changed;
}

// The calls are chained with &&, so the first one that answers false ends the print-out and
// nothing after it is printed.
bool DSetupAlarm::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    return page.PrintSeparator() && page.PrintLabelValueMode(LoadResString(kAlarmHeading), std::string(), PrintContext::kLabelMode) &&
           PrintIOFieldRes(page, kActiveSignal, ioActive, std::string()) &&
           PrintIOFieldRes(page, kUnackSignal, ioUnAck, std::string()) && page.PrintField(kListSize, listLength) &&
           page.PrintLabelValue(LoadResString(kAlarmSymbol), symbol.GetTextValue()) &&
           page.PrintLabelValue(LoadResString(kBacklight), backlight.GetTextValue()) &&
           page.PrintField(kEnableAlarmsSignal, ioEnableAlarms) && page.PrintField(kDefaultFont, defaultFont) &&
           page.PrintField(kSendEmail, sendEmail);
}

// Has to run before a DSetup is constructed. Otherwise member 10 is held as an
// UnregisteredSetupMember, and ImportLegacy finds no alarm record to put the old alarm keys in.
void RegisterSetupAlarmType()
{
    TypeRegistry::SetFactory(DSetupAlarm::kTypeId, [] { return static_cast<DBase*>(new DSetupAlarm); });
}

} // namespace td
