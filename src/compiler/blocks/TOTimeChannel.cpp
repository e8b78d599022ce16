#include "compiler/blocks/TOTimeChannel.h"

#include "compiler/SharedConversions.h"
#include "compiler/ValidationCodes.h"
#include "compiler/blocks/CheckRun.h"
#include "core/TypeRegistrySeam.h"
#include "platform/Numbers.h"
#include "terminal/TFunction.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <algorithm>
#include <charconv>

namespace td {

namespace {

constexpr int32_t kIntervalNotValid = 1047;
// The status of the time channel step of a transfer.
constexpr int32_t kTimeChannelStatus = 9;
constexpr uint32_t kLatestStartTime = 2399;
constexpr uint32_t kLastMinute = 59;
// Day codes on the line: Sunday 0, Monday to Saturday 1-6.
constexpr int32_t kLastDayCode = 6;

// A time text as hours times 100 plus minutes: the unsigned number at its start, leading
// blanks skipped.
uint32_t timeNumber(const std::string& text)
{
    size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    uint32_t number = 0;
    std::from_chars(text.data() + at, text.data() + text.size(), number);
    return number;
}

// The hours (part 0) or minutes (part 1) of a time text: its first or next two characters
// as a number.
uint32_t timePart(const std::string& text, size_t part)
{
    const size_t from = part * 2;
    if (from >= text.size())
        return 0;
    const std::string digits = text.substr(from, 2);
    uint32_t number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

bool putDay(TransferMessage& message, const DEnumerated& day)
{
    return day.GetValue() == 0 ? message.AddString("") : message.AddShort(TOTimeChannel::GetDayCode(day.GetValue()));
}

// A received day: empty is no day; any other text is read as a number, 0 as Sunday and 1-6
// as they are. A missing field leaves the day. False for any other number, which names no
// day: read as Sunday, the channel would switch on a day it was never sent with.
bool getDay(TransferMessage& message, DEnumerated& day)
{
    int32_t code = 0;
    if (!message.ReadInt(code))
        return true;
    if (message.WasFieldEmpty()) {
        day.SetValue(0);
        return true;
    }
    if (message.WasNumberBeyond() || code < 0 || code > kLastDayCode)
        return false;
    day.SetValue(TOTimeChannel::DayFromCode(code));
    return true;
}

// One received hour or minute, read as a number; -1 when the field is empty or missing.
// False for a number beyond two digits, which no time text can hold.
bool getTimePart(TransferMessage& message, int32_t& part)
{
    part = -1;
    std::string text;
    if (!message.ReadString(text) || text.empty())
        return true;
    const int32_t number = ParseLong32(text);
    if (number < 0 || number > 99)
        return false;
    part = number;
    return true;
}

// A received time from its hour and minute: empty when both are, else each of two digits.
void setTime(DString& time, int32_t hours, int32_t minutes)
{
    time.SetText(hours < 0 && minutes < 0 ? std::string()
                                          : FormatC("%02d%02d", std::max(hours, 0), std::max(minutes, 0)));
}

} // namespace

int32_t TOTimeChannel::GetDayCode(int32_t day)
{
    return day == 7 ? 0 : day;
}

int32_t TOTimeChannel::DayFromCode(int32_t code)
{
    return code >= 1 && code <= 6 ? code : 7;
}

int32_t TOTimeChannel::intervalCount() const
{
    TTimeChFunction* function = GetTerminal()->GetTimeChFunction();
    return function ? std::clamp(function->GetCount(), 0, DTimeChannel::kIntervals) : 0;
}

// ---- transfer ------------------------------------------------------------------------------

int32_t TOTimeChannel::Put(TransferMessage& message, DBase& object)
{
    auto* channel = dynamic_cast<DTimeChannel*>(&object);
    if (!channel)
        return 0;
    message.Reset(MessageType::TimeChannel);
    // A cut record would give the terminal a channel it never had: nothing is sent.
    if (!Write(message, *channel)) {
        std::string name;
        channel->GetTypeDisplayName(name);
        return message.FailCutRecord(name);
    }
    return message.Send(static_cast<uint32_t>(GetCompiledSize(object)), false) ? 1 : 0;
}

int32_t TOTimeChannel::Get(TransferMessage& message, DBase& object)
{
    auto* channel = dynamic_cast<DTimeChannel*>(&object);
    if (!channel)
        return 0;
    message.status = kTimeChannelStatus;
    // Read into a copy, so that a broken record leaves the channel as it was.
    DTimeChannel received(*channel);
    if (!Read(message, received)) {
        // A channel that cannot be read is left out; the upload goes on.
        message.LeaveOut(td::GetTypeDisplayName(DTimeChannel::kTypeId), message.GetCurrentItemNumber());
        return 0;
    }
    channel->Assign(received);
    message.progressBytes += static_cast<uint32_t>(GetCompiledSize(object));
    return 1;
}

int32_t TOTimeChannel::GetCompiledSize(DBase&) { return 67; }
int32_t TOTimeChannel_10::GetCompiledSize(DBase&) { return 63; }
int32_t TOTimeChannel_90::GetCompiledSize(DBase&) { return 75; }

int32_t TOTimeChannel_Q700::GetCompiledSize(DBase& object)
{
    auto* channel = dynamic_cast<DTimeChannel*>(&object);
    if (!channel)
        return 0;
    const DTimeChannel fresh;
    int32_t size = channel->text.IsEqual(fresh.text) ? 1 : 83;
    if (!channel->io.IsEqual(fresh.io))
        size += GetTerminal()->GetIOReferenceSize() + 1;
    auto anyDiffers = [&](auto differs) {
        for (size_t n = 0; n < channel->intervals.size(); ++n)
            if (differs(channel->intervals[n], fresh.intervals[n]))
                return true;
        return false;
    };
    using Interval = DTimeChannel::IntervalField;
    if (anyDiffers([](const Interval& a, const Interval& b) { return a.startDay.GetValue() != b.startDay.GetValue(); }))
        size += 5;
    if (anyDiffers([](const Interval& a, const Interval& b) { return a.endDay.GetValue() != b.endDay.GetValue(); }))
        size += 5;
    // Start hour, start minute, end hour, end minute.
    for (size_t part = 0; part < 4; ++part) {
        const bool differs = anyDiffers([part](const Interval& a, const Interval& b) {
            const DString& mine = part < 2 ? a.startTime : a.endTime;
            const DString& theirs = part < 2 ? b.startTime : b.endTime;
            return mine.Get().substr(std::min(mine.Get().size(), part % 2 * 2), 2) !=
                   theirs.Get().substr(std::min(theirs.Get().size(), part % 2 * 2), 2);
        });
        if (differs)
            size += 9;
    }
    return size + GetTerminal()->GetRecordSizePartD() + GetTerminal()->GetRecordSizePartE() + 1;
}

int32_t TOTimeChannel::Write(TransferMessage& message, DTimeChannel& channel)
{
    if (!message.AddString(GetTerminalIOText(channel.io)) || !message.AddString(channel.text.GetTransferText()))
        return 0;
    for (int32_t n = 0; n < intervalCount(); ++n) {
        const DTimeChannel::IntervalField& interval = channel.intervals[static_cast<size_t>(n)];
        if (!putDay(message, interval.startDay) || !putDay(message, interval.endDay))
            return 0;
        if (interval.startDay.GetValue() == 0) {
            for (int part = 0; part < 4; ++part)
                if (!message.AddString(""))
                    return 0;
            continue;
        }
        const std::string& start = interval.startTime.Get();
        const std::string& end = interval.endTime.Get();
        if (!message.AddWord(timePart(start, 0)) || !message.AddWord(timePart(end, 0)) ||
            !message.AddWord(timePart(start, 1)) || !message.AddWord(timePart(end, 1)))
            return 0;
    }
    return 1;
}

int32_t TOTimeChannel::Read(TransferMessage& message, DTimeChannel& channel)
{
    // A record that ends early keeps the fields after its end as they were: every read
    // after the end finds no field.
    std::string text;
    if (message.ReadString(text) && !message.WasFieldEmpty())
        channel.io.SetText(TranslateIOText(text));
    if (message.ReadString(text))
        channel.text.SetTransferText(text);
    for (int32_t n = 0; n < intervalCount(); ++n) {
        DTimeChannel::IntervalField& interval = channel.intervals[static_cast<size_t>(n)];
        if (!getDay(message, interval.startDay) || !getDay(message, interval.endDay))
            return 0;
        int32_t startHours = -1, endHours = -1, startMinutes = -1, endMinutes = -1;
        if (!getTimePart(message, startHours) || !getTimePart(message, endHours) ||
            !getTimePart(message, startMinutes) || !getTimePart(message, endMinutes))
            return 0;
        setTime(interval.startTime, startHours, startMinutes);
        setTime(interval.endTime, endHours, endMinutes);
    }
    return 1;
}

// ---- checks and defaults -------------------------------------------------------------------

int32_t TOTimeChannel::CheckText(DMultiLangString& text)
{
    const std::string value = text.GetCurrentText();
    if (value.size() > static_cast<size_t>(GetMaxTextLength()))
        return kValidationTooLong;
    if (value.empty())
        return kValidationMustNotBeBlank;
    if (TestsCharacters() &&
        std::any_of(value.begin(), value.end(), [](char c) { return static_cast<unsigned char>(c) < 32; }))
        return kValidationInvalidCharacter;
    return 0;
}

int32_t TOTimeChannel::CheckIOField(DIOValue& io)
{
    if (const int32_t code = CheckIO(io))
        return code;
    return IsIOSet(io) && !IsDigitalIO(io) ? kValidationMustBeBit : 0;
}

int32_t TOTimeChannel::CheckInterval(DTimeChannel::IntervalField& interval)
{
    if (interval.IsUnused())
        return 0;
    const std::string& start = interval.startTime.Get();
    const std::string& end = interval.endTime.Get();
    if (interval.startDay.GetValue() == 0 || start.empty() || end.empty())
        return kIntervalNotValid;
    // The last two digits are the minutes: 60 to 99 name no time and would be sent as such.
    const uint32_t from = timeNumber(start);
    const uint32_t to = timeNumber(end);
    if (from > kLatestStartTime || to > GetLatestEndTime() || from % 100 > kLastMinute || to % 100 > kLastMinute)
        return kIntervalNotValid;
    return 0;
}

int32_t TOTimeChannel::CheckAll(DTimeChannel& channel, DDataField** failing)
{
    auto fails = [&](int32_t code, DDataField& field) {
        if (!EndsCheckWalk(code))
            return false;
        if (failing)
            *failing = &field;
        return true;
    };
    if (failing)
        *failing = nullptr;
    int32_t code = 0;
    if (fails(code = CheckText(channel.text), channel.text) || fails(code = CheckIOField(channel.io), channel.io))
        return code;
    for (DTimeChannel::IntervalField& interval : channel.intervals)
        if (fails(code = CheckInterval(interval), interval))
            return code;
    return 0;
}

void TOTimeChannel::SetDefaults(DTimeChannel& channel)
{
    channel.io.SetRawText("");
    channel.text.SetText("");
    for (DTimeChannel::IntervalField& interval : channel.intervals)
        interval.SetText("");
}

} // namespace td
