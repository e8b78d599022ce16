/*
 * Answers the questions the clock fields ask about themselves: which choices they have, whether
 * the model offers them, which values they may hold and how long a format may be. Choices come
 * from static tables shared by all fields of a type; the other answers come from the clock
 * converter. A candidate value is put into a temporary field of the same class and that field is
 * given to the converter, so the stored settings stay as they were. Printing uses the same support
 * answers to leave lines out.
 */
#include "setup/DSetupClock.h"

#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "platform/StringTable.h"
#include "setup/SetupPage.h"

#include <algorithm>

namespace td {

namespace {

// Each row's value equals its position, with Sunday as 0. The last numbers do not follow the
// values (Sunday has 11278, Monday 11272), so they cannot be calculated from the weekday.
EnumEntry g_weekdays[] = {
    {0, {}, "Sunday", 11278, 0},   {1, {}, "Monday", 11272, 0}, {2, {}, "Tuesday", 11273, 0},
    {3, {}, "Wednesday", 11274, 0}, {4, {}, "Thursday", 11275, 0}, {5, {}, "Friday", 11276, 0},
    {6, {}, "Saturday", 11277, 0},
};
EnumArray g_weekdayTable(g_weekdays, 7);
// The values start at 0, so "Second" is stored as 1. Value 4 means the last such weekday, not a
// fifth one.
EnumEntry g_orders[] = {
    {0, {}, "First", 11291, 0}, {1, {}, "Second", 11292, 0}, {2, {}, "Third", 11293, 0},
    {3, {}, "Fourth", 11294, 0}, {4, {}, "Last", 11295, 0},
};
EnumArray g_orderTable(g_orders, 5);
// Row 0 moves the real months to their calendar numbers: January is 1 and December 12, which makes
// 13 rows.
EnumEntry g_months[] = {
    {0, {}, "", 11296, 0},          {1, {}, "January", 11279, 0}, {2, {}, "February", 11280, 0},
    {3, {}, "March", 11281, 0},     {4, {}, "April", 11282, 0},   {5, {}, "May", 11283, 0},
    {6, {}, "June", 11284, 0},      {7, {}, "July", 11285, 0},    {8, {}, "August", 11286, 0},
    {9, {}, "September", 11287, 0}, {10, {}, "October", 11288, 0}, {11, {}, "November", 11289, 0},
    {12, {}, "December", 11290, 0},
};
EnumArray g_monthTable(g_months, 13);

constexpr uint32_t kCaption = 15000;

// Without a converter nothing is supported, so the null test has to come before the call through
// the member pointer.
bool supported(bool (TOSetupClock::*predicate)())
{
    TOSetupClock* rules = DSetupClock::Converter();
    return rules && (rules->*predicate)();
}

// The converter's check of a field of class Field that holds the value.
template <class Field, class Value, class Check>
bool accepted(const Value& value, Check check)
{
    // Field must be the concrete field class and not its base, so that the converter is given the
    // same kind of field as the one being asked.
    Field probe;
    probe.SetValue(value);
    return IsValueAcceptedBy<TOSetupClock>(DSetupClock::kTypeId, check, probe);
}

// The register version of the check: the candidate is copied into the probe with AssignFrom, and
// the cast to DIOValue& matches the parameter type of the check.
template <class Field>
bool acceptedIO(const DIOValue& candidate, int32_t (TOSetupClock::*check)(DIOValue&))
{
    Field probe;
    probe.AssignFrom(candidate);
    return IsValueAcceptedBy<TOSetupClock>(DSetupClock::kTypeId, check, static_cast<DIOValue&>(probe));
}

template <class Field>
bool acceptedText(const Field& field, std::string_view text, int32_t (TOSetupClock::*check)(DDataField&))
{
    // The call names DString explicitly to reach the base test. An ordinary virtual call would
    // return to the override that called this function and recurse without end. Text that fails
    // the base test never reaches the converter.
    if (!field.DString::IsValidText(text))
        return false;
    Field probe;
    probe.SetText(text);
    return IsValueAcceptedBy<TOSetupClock>(DSetupClock::kTypeId, check, static_cast<DDataField&>(probe));
}

size_t formatLength(int32_t (TOSetupClock::*columns)())
{
    TOSetupClock* rules = DSetupClock::Converter();
    // A negative column count is raised to 0 before the conversion, since -1 as a size_t would
    // become a huge length. With no converter the length is 0 as well.
    return rules ? size_t(std::max((rules->*columns)(), 0)) : 0;
}

} // namespace

EnumArray& DFWDay::GetEnumArray() const
{
    return g_weekdayTable.LoadTexts();
}

EnumArray& DFOrderWDay::GetEnumArray() const
{
    return g_orderTable.LoadTexts();
}

EnumArray& DFMonth::GetEnumArray() const
{
    return g_monthTable.LoadTexts();
}

// Builds the method names from the field name: IODump2 defines IODump2Field::IsSupported, which
// asks IsIODump2Supported. A field added to the header needs a line in this list, and the
// converter needs a predicate with the matching name.
#define TD_CLOCK_SUPPORT(Name)                                                                     \
    bool DSetupClock::Name##Field::IsSupported() const { return supported(&TOSetupClock::Is##Name##Supported); }
TD_CLOCK_SUPPORT(UseTermClock)
TD_CLOCK_SUPPORT(DumpToDevice)
TD_CLOCK_SUPPORT(IODump)
TD_CLOCK_SUPPORT(Interval)
TD_CLOCK_SUPPORT(DateFormat)
TD_CLOCK_SUPPORT(TimeFormat)
TD_CLOCK_SUPPORT(StartWDay)
TD_CLOCK_SUPPORT(StartOrderWDay)
TD_CLOCK_SUPPORT(StartMonth)
TD_CLOCK_SUPPORT(StartHour)
TD_CLOCK_SUPPORT(StartAdjust)
TD_CLOCK_SUPPORT(EndWDay)
TD_CLOCK_SUPPORT(EndOrderWDay)
TD_CLOCK_SUPPORT(EndMonth)
TD_CLOCK_SUPPORT(EndHour)
TD_CLOCK_SUPPORT(EndAdjust)
TD_CLOCK_SUPPORT(DumpToDevice2)
TD_CLOCK_SUPPORT(IODump2)
TD_CLOCK_SUPPORT(Interval2)
#undef TD_CLOCK_SUPPORT

// The daylight-saving fields: the converter's plain field check.
#define TD_CLOCK_FIELD_CHECK(Name, Method, Type)                                                   \
    bool DSetupClock::Name##Field::Method(Type value) const                                        \
    {                                                                                              \
        return accepted<Name##Field>(value, &TObject::CheckField);                                 \
    }
TD_CLOCK_FIELD_CHECK(StartWDay, IsValueAllowed, int32_t)
TD_CLOCK_FIELD_CHECK(StartOrderWDay, IsValueAllowed, int32_t)
TD_CLOCK_FIELD_CHECK(StartMonth, IsValueAllowed, int32_t)
TD_CLOCK_FIELD_CHECK(StartHour, IsInRange, uint32_t)
TD_CLOCK_FIELD_CHECK(StartAdjust, IsInRange, double)
TD_CLOCK_FIELD_CHECK(EndWDay, IsValueAllowed, int32_t)
TD_CLOCK_FIELD_CHECK(EndOrderWDay, IsValueAllowed, int32_t)
TD_CLOCK_FIELD_CHECK(EndMonth, IsValueAllowed, int32_t)
TD_CLOCK_FIELD_CHECK(EndHour, IsInRange, uint32_t)
TD_CLOCK_FIELD_CHECK(EndAdjust, IsInRange, double)
#undef TD_CLOCK_FIELD_CHECK

bool DSetupClock::IODumpField::IsValidIO(const DIOValue& candidate) const
{
    return acceptedIO<IODumpField>(candidate, &TOSetupClock::CheckIODump);
}

bool DSetupClock::IODump2Field::IsValidIO(const DIOValue& candidate) const
{
    return acceptedIO<IODump2Field>(candidate, &TOSetupClock::CheckIODump2);
}

bool DSetupClock::IntervalField::IsInRange(int32_t value) const
{
    // The cast fixes the signature that takes a DInteger&. The helper deduces the type of its
    // check argument and could not choose between overloads by itself.
    return accepted<IntervalField>(value, static_cast<int32_t (TOSetupClock::*)(DInteger&)>(&TOSetupClock::CheckInterval));
}

bool DSetupClock::Interval2Field::IsInRange(int32_t value) const
{
    return accepted<Interval2Field>(value,
                                    static_cast<int32_t (TOSetupClock::*)(DInteger&)>(&TOSetupClock::CheckInterval2));
}

bool DSetupClock::DateFormatField::IsValidText(std::string_view text) const
{
    return acceptedText(*this, text, &TOSetupClock::CheckDateFormat);
}

size_t DSetupClock::DateFormatField::GetMaxLength() const
{
    // The limit is asked from the converter on each call and not stored. The time format uses a
    // separate column count.
    return formatLength(&TOSetupClock::GetDisplayColumns);
}

bool DSetupClock::TimeFormatField::IsValidText(std::string_view text) const
{
    return acceptedText(*this, text, &TOSetupClock::CheckTimeFormat);
}

size_t DSetupClock::TimeFormatField::GetMaxLength() const
{
    return formatLength(&TOSetupClock::GetDisplayColumns2);
}

DSetupClock::DSetupClock()
{
    ApplyDefaults();
}

bool DSetupClock::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DSetupClock&>(object);
    // The position in this array is the index callers pass, so moving an entry changes the order
    // in which fields are visited. Valid indexes run from 0 to 18.
    DDataField* const fields[] = {&self.useTermClock, &self.dumpToDevice,   &self.ioDump,     &self.interval,
                                  &self.dateFormat,   &self.timeFormat,     &self.startWDay,  &self.startOrderWDay,
                                  &self.startMonth,   &self.startHour,      &self.startAdjust, &self.endWDay,
                                  &self.endOrderWDay, &self.endMonth,       &self.endHour,    &self.endAdjust,
                                  &self.dumpToDevice2, &self.ioDump2,       &self.interval2};
    *ref = FieldRef();
    // Index 19 is the first past the end and returns false, which lets a caller count upwards
    // until it fails.
    if (n < 0 || n >= int(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

bool DSetupClock::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    auto field = [&](uint32_t caption, const DDataField& value) {
        // A field the model lacks gives true without printing, so the chain below goes on to the
        // next line.
        return !value.IsSupported() || PrintSetupLine(page, caption, value.GetTextValue());
    };
    auto always = [&](uint32_t caption, const DDataField& value) {
        return PrintSetupLine(page, caption, value.GetTextValue());
    };
    // The switch, the register and the interval of one controller.
    auto dump = [&](const DBoolean& on, DIOValue& io, const DDataField& every) {
        // Support for the switch decides about all three lines. Once it is supported, the register
        // is printed without a question of its own, while the interval is still tested by itself.
        return !on.IsSupported() ||
               (PrintLineRes(page, 15004, on.GetValue()) && PrintIOLine(page, LoadResString(15005), io, std::string()) &&
                field(15006, every));
    };
    // The lines appear in the order of this chain, which differs from the field order: the formats
    // come before the clock choice. The first line that fails stops all later ones.
    return PrintSetupCaption(page, kCaption) && field(15007, dateFormat) && field(15008, timeFormat) &&
           field(15001, useTermClock) && dump(dumpToDevice, ioDump, interval) &&
           dump(dumpToDevice2, ioDump2, interval2) &&
           (!startWDay.IsSupported() || page.PrintLabelValueMode(LoadResString(15009), std::string(), PrintContext::kLabelMode)) &&
           always(15010, startWDay) && always(15011, startOrderWDay) && always(15012, startMonth) &&
           field(15013, startHour) && field(15014, startAdjust) && always(15015, endWDay) &&
           always(15016, endOrderWDay) && always(15017, endMonth) && field(15018, endHour) && field(15019, endAdjust);
}

} // namespace td
