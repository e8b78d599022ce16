/*
 * Checks the clock settings, chiefly the date and time formats, and fills in their defaults. Both
 * format checks share one scanner, IsInvalidTimeFormat, and differ in the letters they allow and
 * the code they return. CheckAll asks the support queries before checking a clock register or the
 * second interval, so a model without a second controller is not held to the second pair.
 */
#include "compiler/settings/TOSetupClock.h"

#include "setup/DSetupClock.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"

#include <array>
#include <cctype>

namespace td {

namespace {

constexpr int32_t kInvalidDateFormat = 1024;
constexpr int32_t kInvalidTimeFormat = 1025;

bool isGroupLetter(char c)
{
    return c == 'D' || c == 'H' || c == 'M' || c == 'S' || c == 'Y';
}

} // namespace

int32_t TOSetupClock::WriteClock(TransferMessage&, DBase& object)
{
    // The cast is made on a pointer, so another type gives null and hence 0 instead of an
    // exception.
    return dynamic_cast<DSetupClock*>(&object) ? 1 : 0;
}

int32_t TOSetupClock::ReadClock(TransferMessage&, DBase& object)
{
    return dynamic_cast<DSetupClock*>(&object) ? 1 : 0;
}

bool TOSetupClock::IsIODump2Supported()
{
    return GetTerminal()->SupportsTwoControllers();
}

// Walks the text once, counting the current run of equal letters. "YY-MM-DD" passes, as does
// "YYMMDD", since a change of letter also ends a group. "Y-MM-DD" fails at the dash with a run of
// 1, and "HH:MM:HH" fails at the second H group.
bool TOSetupClock::IsInvalidTimeFormat(std::string_view text, std::string_view allowed)
{
    if (text.empty())
        return true;
    std::array<bool, 26> seen{};
    char previous = 0;
    int run = 0;
    // A group ends with no letters (after a separator), two, or four of the year.
    auto groupEndsWell = [&] { return run == 0 || run == 2 || (run == 4 && previous == 'Y'); };
    for (const char raw : text) {
        const char c = char(std::toupper(static_cast<unsigned char>(raw)));
        if (std::isdigit(static_cast<unsigned char>(c)))
            return true;
        if (std::isalpha(static_cast<unsigned char>(c)) && allowed.find(c) == std::string_view::npos)
            return true;
        // The ended group is judged while previous still holds its letter, which the four-letter
        // year rule needs; that is why previous is updated last.
        if (c != previous) {
            if (!groupEndsWell())
                return true;
            run = 0;
        }
        if (isGroupLetter(c)) {
            // The group letters give indexes 3 to 24, within the 26 entries.
            bool& letter = seen[size_t(c - 'A')];
            // A run of 0 means a new group starts here, so a letter already seen is standing in a
            // second group.
            if (letter && run == 0)
                return true;
            ++run;
            letter = true;
        }
        previous = c;
    }
    // No character follows the last group, so it is judged here: "HH:M" ends with a run of 1 and
    // is invalid.
    return !groupEndsWell();
}

int32_t TOSetupClock::CheckTimeFormat(DDataField& format)
{
    return IsInvalidTimeFormat(format.GetTextValue(), "HMS ") ? kInvalidTimeFormat : 0;
}

int32_t TOSetupClock::CheckDateFormat(DDataField& format)
{
    return IsInvalidTimeFormat(format.GetTextValue(), "YMD ") ? kInvalidDateFormat : 0;
}

int32_t TOSetupClock::CheckInterval2(DInteger& interval)
{
    // 0 is accepted; only negative values are refused.
    return interval.GetValue() < 0 ? kSetupTooSmall : 0;
}

int32_t TOSetupClock::CheckInterval(DInteger& interval)
{
    return interval.GetValue() < 0 ? kSetupTooSmall : 0;
}

int32_t TOSetupClock::CheckAll(DSetupClock& clock, DDataField** field)
{
    return CheckFields(
        {
            {&clock.ioDump, IsIODumpSupported(), [&] { return CheckIODump(clock.ioDump); }},
            {&clock.interval, true, [&] { return CheckInterval(clock.interval); }},
            {&clock.dateFormat, true, [&] { return CheckDateFormat(clock.dateFormat); }},
            {&clock.timeFormat, true, [&] { return CheckTimeFormat(clock.timeFormat); }},
            {&clock.ioDump2, IsIODump2Supported(), [&] { return CheckIODump2(clock.ioDump2); }},
            {&clock.interval2, IsInterval2Supported(), [&] { return CheckInterval2(clock.interval2); }},
        },
        field);
}

void TOSetupClock::SetDefaults(DSetupClock& clock)
{
    // Every field set here gets its value whether or not the model offers it.
    clock.useTermClock.SetValue(0);
    clock.dumpToDevice.SetValue(false);
    clock.dumpToDevice2.SetValue(false);
    clock.ioDump.SetText(std::string());
    clock.ioDump2.SetText(std::string());
    clock.interval.SetValue(60);
    clock.interval2.SetValue(60);
    clock.dateFormat.SetText("YY-MM-DD");
    clock.timeFormat.SetText("HH:MM:SS");
    clock.startWDay.SetValue(0);
    clock.startOrderWDay.SetValue(4);
    clock.startMonth.SetValue(3);
    clock.startHour.SetValue(2);
    // The start and end adjustments are opposite, 1.0 and -1.0, so together they cancel out.
    clock.startAdjust.SetValue(1.0);
    clock.endWDay.SetValue(0);
    clock.endOrderWDay.SetValue(4);
    clock.endMonth.SetValue(10);
    clock.endHour.SetValue(3);
    clock.endAdjust.SetValue(-1.0);
}

int32_t TOSetupClock::GetDisplayColumns()
{
    const TDisplay* display = GetTerminal()->GetDisplay();
    // A model without a display gives 0 columns.
    return display ? display->GetTextColumns() : 0;
}

} // namespace td
