/*
 * Implements one time channel: a signal, a text and a row of weekly intervals, each with two days
 * and two times. EnumerateFields gives the order in which copying, comparing, storing, export and
 * import walk the fields. An interval is one field to that walk and passes the work on to its four
 * parts. What a terminal allows (support, text length, defaults, checks) comes from the converter
 * of the current terminal family, which may be null. Time texts are normalised when set and
 * range-checked separately, so a field can hold an invalid time until it is checked.
 */
#include "objects/lists/DTimeChannel.h"

#include "compiler/blocks/TOTimeChannel.h"
#include "platform/BinaryArchive.h"
#include "core/ChildSections.h"
#include "core/IOFieldWalkers.h"
#include "core/ImportLineReader.h"
#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "core/ReportCheckResult.h"
#include "core/TerminalChangeFields.h"
#include "core/TextArchive.h"
#include "core/VerifySeam.h"
#include "objects/lists/DTimeChContainer.h"
#include "objects/lists/OwnTextsScope.h"
#include "platform/Numbers.h"
#include "platform/TextCompare.h"
#include "setup/CKeywordTable.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <iterator>
#include <vector>

namespace td {

namespace {

constexpr int32_t kEntryNotValid = 1005;

// Value 0 has an empty text and stands for no day; 1 to 7 run from Monday to Sunday. The legacy
// import relies on this when it adds 1 to its day numbers.
EnumEntry g_dayRows[] = {
    {0, {}, "", 0, 0},         {1, {}, "MO", 11800, 0}, {2, {}, "TU", 11801, 0}, {3, {}, "WE", 11802, 0},
    {4, {}, "TH", 11803, 0}, {5, {}, "FR", 11804, 0}, {6, {}, "SA", 11805, 0}, {7, {}, "SU", 11806, 0},
};
EnumArray g_dayTable(g_dayRows, static_cast<int>(std::size(g_dayRows)));

// The keys of the older format's "TimeChannel" section: 4 + 4 (k - 1) + part for the
// parts of interval k (start day, stop day, start time, stop time).
const CKeywordRow kLegacyRows[] = {
    {"TimeChannel", 0}, {"No", 1},          {"IO", 2},          {"Text", 3},
    {"StartDay1", 4},   {"StopDay1", 5},    {"StartTime1", 6},  {"StopTime1", 7},
    {"StartDay2", 8},   {"StopDay2", 9},    {"StartTime2", 10}, {"StopTime2", 11},
    {"StartDay3", 12},  {"StopDay3", 13},   {"StartTime3", 14}, {"StopTime3", 15},
    {"StartDay4", 16},  {"StopDay4", 17},   {"StartTime4", 18}, {"StopTime4", 19},
    {"Dummy", 20},
};
CKeywordTable g_legacyKeys(kLegacyRows);

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// One number of "%2d": blanks skipped, an optional sign and at most two characters in all.
bool scanTwoDigits(std::string_view text, size_t& at, int32_t& value)
{
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    const size_t start = at;
    // A sign uses up one of the two characters: "-12" gives -1 and leaves "2" for the next number.
    const size_t end = std::min(text.size(), start + 2);
    size_t digitsFrom = start;
    if (digitsFrom < end && (text[digitsFrom] == '-' || text[digitsFrom] == '+'))
        ++digitsFrom;
    size_t stop = digitsFrom;
    while (stop < end && std::isdigit(static_cast<unsigned char>(text[stop])))
        ++stop;
    // Without a digit the value stays as the caller set it, though blanks already skipped stay
    // skipped.
    if (stop == digitsFrom)
        return false;
    int32_t number = 0;
    std::from_chars(text.data() + digitsFrom, text.data() + stop, number);
    value = text[start] == '-' ? -number : number;
    at = stop;
    return true;
}

// The hours and minutes "%2d%2d" reads from a time text; false when it reads no number
// from a text that is not blank (a blank text reads as 0 and 0).
bool scanTime(std::string_view text, int32_t& hours, int32_t& minutes)
{
    hours = 0;
    minutes = 0;
    size_t at = 0;
    if (std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); }))
        return true;
    if (!scanTwoDigits(text, at, hours))
        return false;
    // The result is ignored on purpose of the format: missing minutes stay 0. "12" reads as 12 and
    // 0, "7 30" as 7 and 30, but "730" as 73 and 0, which the range check in IsValidText rejects.
    scanTwoDigits(text, at, minutes);
    return true;
}

std::vector<std::string_view> splitParts(std::string_view text)
{
    // The parts are views into the caller's text and must not outlive it. At most three commas
    // split, so a further comma stays in the fourth part: "1,5,0800,1700,x" ends with "1700,x".
    std::vector<std::string_view> parts;
    while (parts.size() < 3) {
        const size_t comma = text.find(',');
        if (comma == std::string_view::npos)
            break;
        parts.push_back(text.substr(0, comma));
        text.remove_prefix(comma + 1);
    }
    parts.push_back(text);
    // Missing parts become empty: "MO,FR" gives two days and two empty times. Callers index parts
    // 0 to 3 without a test, so kIntervals, used here as the number of parts, must not drop below
    // 4.
    parts.resize(DTimeChannel::kIntervals);
    return parts;
}

bool isDayName(std::string_view text)
{
    // Compares with the display texts, ignoring case, because those are the names a language file
    // can lengthen.
    const EnumArray& days = DTimeChannel::GetDayTable();
    for (int n = 0; n < days.GetCount(); ++n)
        if (EqualsNoCase(days.GetEntry(n)->displayText, text))
            return true;
    return false;
}

// Each part holds at most 11 characters; a day may also be any day's name, which a
// language file can make longer.
bool partsFit(const std::vector<std::string_view>& parts)
{
    // Parts 0 and 1 are the start and stop day; the times at 2 and 3 get no exception from the
    // length limit.
    for (size_t n = 0; n < parts.size(); ++n)
        if (parts[n].size() > DTimeChannel::kMaxPartLength && !(n < 2 && isDayName(parts[n])))
            return false;
    return true;
}

TOTimeChannel* timeChannelConverter() { return GetTOTimeChannelForCurrentTerminal(); }

} // namespace

TOTimeChannel* GetTOTimeChannelForCurrentTerminal()
{
    // Null when the current terminal has no converter for time channels; callers have to test for
    // it.
    return GetFamilyConverter<TOTimeChannel>(DTimeChannel::kTypeId);
}

// Goes through LoadTexts on each call, so code that reads the names should use this function and
// not the table itself.
EnumArray& DTimeChannel::GetDayTable() { return g_dayTable.LoadTexts(); }

// ---- fields --------------------------------------------------------------------------------

bool DTimeChannel::IOField::IsSupported() const
{
    TOTimeChannel* timeChannels = timeChannelConverter();
    return timeChannels && timeChannels->IsFieldSupported(const_cast<IOField&>(*this));
}
bool DTimeChannel::IOField::IsValidText(std::string_view text) const
{
    // The text is tried in a scratch field, so testing an entry leaves this field's value alone.
    IOField candidate;
    candidate.SetCandidateText(*this, text);
    return IsValueAcceptedBy<TOTimeChannel>(kTypeId, &TOTimeChannel::CheckIOField, candidate);
}
bool DTimeChannel::TextField::IsSupported() const
{
    TOTimeChannel* timeChannels = timeChannelConverter();
    return timeChannels && timeChannels->IsFieldSupported(const_cast<TextField&>(*this));
}
bool DTimeChannel::TextField::IsValidText(std::string_view text) const
{
    // The candidate holds the text as its own: testing a text makes no library text.
    const OwnTextsScope own;
    TextField candidate;
    candidate.SetText(text);
    return IsValueAcceptedBy<TOTimeChannel>(kTypeId, &TOTimeChannel::CheckText, candidate);
}
size_t DTimeChannel::TextField::GetMaxLength() const
{
    TOTimeChannel* timeChannels = timeChannelConverter();
    // Without a converter the length is 0, in line with the field then being unsupported.
    return timeChannels ? static_cast<size_t>(timeChannels->GetMaxTextLength()) : 0;
}

EnumArray& DTimeChannel::DayField::GetEnumArray() const { return GetDayTable(); }
int DTimeChannel::DayField::GetEnumCount() const { return g_dayTable.GetCount(); }

void DTimeChannel::DayField::SetText(std::string_view text)
{
    // An empty text clears the day.
    if (text.empty()) {
        SetValue(0);
        return;
    }
    int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Counts as a number only when the whole text was consumed; "1x" goes on to the lookup by
    // name. A number that is not allowed leaves the day unchanged and is not tried as a name.
    if (error == std::errc() && end == text.data() + text.size()) {
        if (IsValueAllowed(number))
            SetValue(number);
        return;
    }
    DEnumerated::SetText(text);
}

void DTimeChannel::TimeField::SetText(std::string_view text)
{
    int32_t hours = 0;
    int32_t minutes = 0;
    // Stores a readable time as two-digit hours and minutes: "7 30" becomes "0730", "12" becomes
    // "1200", and a text of blanks "0000". An empty text stays empty, meaning no time. An
    // unreadable text is kept as typed, so that IsValidText can reject it later. The range is not
    // tested here.
    if (!text.empty() && scanTime(text, hours, minutes))
        m_text = FormatC("%02d%02d", hours, minutes);
    else
        m_text = text;
}

bool DTimeChannel::TimeField::IsValidText(std::string_view text) const
{
    if (text.empty())
        return true;
    int32_t hours = 0;
    int32_t minutes = 0;
    // Rules out signs and trailing letters, which scanTime alone would let through: it reads
    // "12ab" as 12 and 0.
    const bool digitsAndBlanks = std::all_of(text.begin(), text.end(), [](char c) {
        return isBlank(c) || std::isdigit(static_cast<unsigned char>(c));
    });
    // 24 is accepted with 0 minutes alone, as the end of a day: "2400" passes, "2401" and "2360"
    // do not.
    const bool valid = text.size() <= kMaxPartLength && digitsAndBlanks && scanTime(text, hours, minutes) &&
                       ((hours >= 0 && hours <= 23 && minutes >= 0 && minutes <= 59) || (hours == 24 && minutes == 0));
    return valid || CheckValidationCode(kEntryNotValid);
}

bool DTimeChannel::IntervalField::IsEqual(const DDataField& other) const
{
    // Compares the joined texts of all four parts, so whatever GetText leaves out would not count
    // as a difference.
    return GetTextValue() == other.GetTextValue();
}

void DTimeChannel::IntervalField::CopyFrom(const DDataField& other)
{
    // Copies part by part instead of through the joined text, so the length test in SetText does
    // not apply. A field of another type is ignored.
    if (const auto* interval = dynamic_cast<const IntervalField*>(&other)) {
        startDay.CopyFrom(interval->startDay);
        endDay.CopyFrom(interval->endDay);
        startTime.CopyFrom(interval->startTime);
        endTime.CopyFrom(interval->endTime);
    }
}

void DTimeChannel::IntervalField::GetText(std::string& text) const
{
    // The order and the three commas must match what splitParts and SetText expect.
    text = startDay.GetTextValue() + "," + endDay.GetTextValue() + "," + startTime.Get() + "," + endTime.Get();
}

void DTimeChannel::IntervalField::SetText(std::string_view text)
{
    const std::vector<std::string_view> parts = splitParts(text);
    // Tested before the first part is set: one part that is too long leaves the whole interval as
    // it was, not half changed.
    if (!partsFit(parts))
        return;
    startDay.SetText(parts[0]);
    endDay.SetText(parts[1]);
    startTime.SetText(parts[2]);
    endTime.SetText(parts[3]);
}

void DTimeChannel::IntervalField::Serialize(BinaryArchive& archive)
{
    // This order is the binary layout, the same for reading and writing; changing it would make
    // stored channels unreadable.
    startDay.Serialize(archive);
    endDay.Serialize(archive);
    startTime.Serialize(archive);
    endTime.Serialize(archive);
}

bool DTimeChannel::IntervalField::IsValidText(std::string_view text) const
{
    const std::vector<std::string_view> parts = splitParts(text);
    if (!partsFit(parts))
        return CheckValidationCode(kEntryNotValid);
    // Stops at the first bad time, so one entry raises at most one message about its times.
    return startTime.IsValidText(parts[2]) && endTime.IsValidText(parts[3]);
}

bool DTimeChannel::IntervalField::IsValid() const
{
    return startTime.IsValidText(startTime.Get()) && endTime.IsValidText(endTime.Get());
}

bool DTimeChannel::IntervalField::Export(TextArchive& archive, int32_t index) const
{
    // Writes the parts in order and stops at the first failure.
    return startDay.Export(archive, index) && endDay.Export(archive, index) && startTime.Export(archive, index) &&
           endTime.Export(archive, index);
}

bool DTimeChannel::IntervalField::Import(TextArchive& archive, int32_t index)
{
    // One call takes one line: the parts are offered it in turn until one accepts. False tells the
    // caller that the line belongs to some other field.
    return startDay.Import(archive, index) || endDay.Import(archive, index) || startTime.Import(archive, index) ||
           endTime.Import(archive, index);
}

bool DTimeChannel::IntervalField::IsUnused() const
{
    // All four parts must be empty; a lone day or a lone time already makes the interval used.
    return startDay.GetValue() == 0 && endDay.GetValue() == 0 && startTime.Get().empty() && endTime.Get().empty();
}

// ---- the channel ---------------------------------------------------------------------------

DTimeChannel::DTimeChannel()
{
    applyConverterDefaults();
}

DTimeChannel::DTimeChannel(const DTimeChannel& other) : DBase(other)
{
    applyConverterDefaults();
    // Follows the defaults, because in the other order they would overwrite the copied values.
    Assign(other);
}

void DTimeChannel::applyConverterDefaults()
{
    // Without a converter the fields keep the values they already have.
    if (TOTimeChannel* timeChannels = timeChannelConverter())
        timeChannels->SetDefaults(*this);
}

bool DTimeChannel::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    *ref = FieldRef();
    auto& channel = static_cast<DTimeChannel&>(object);
    if (n == 0) {
        ref->field = &channel.io;
    } else if (n == 1) {
        ref->field = &channel.text;
    } else if (n >= 2 && n < 2 + kIntervals) {
        // The intervals follow the two single fields: n = 3 gives intervals[1] with index 1. The
        // index travels with the field so that export and import can pass it to the parts.
        ref->field = &channel.intervals[static_cast<size_t>(n - 2)];
        ref->index = n - 2;
    }
    // An n outside the list leaves the field null, and the false returned ends the walk.
    return ref->field != nullptr;
}

void DTimeChannel::Assign(const DTimeChannel& other)
{
    CopyBaseFrom(other);
    CopyFieldList(*this, other, &DTimeChannel::EnumerateFields);
    // Comes last, when the new field values are in place.
    ComputeSize();
}

bool DTimeChannel::ImportLegacySection(ImportLineReader& reader)
{
    return ReadKeywordSection(reader, g_legacyKeys, [this](int32_t id, const std::string& value) {
        if (id == 2) {
            io.SetText(value);
        } else if (id == 3) {
            text.SetText(value);
        } else if (id >= 4 && id < 4 + 4 * kIntervals) {
            // Undoes the numbering of the key table: id 13 gives interval (13 - 4) / 4 = 2 and
            // part 9 % 4 = 1, the stop day of the third interval. Ids not handled here, such as
            // "No" and "Dummy", are read and dropped.
            IntervalField& interval = intervals[static_cast<size_t>((id - 4) / 4)];
            const int32_t part = (id - 4) % 4;
            if (part < 2) {
                // Days count from 0 (Monday) in this format; a number beyond Sunday is no day
                // and leaves the field.
                if (const auto day = ImportLineReader::NumberFromFirstDigit(value, 6))
                    (part == 0 ? interval.startDay : interval.endDay).SetValue(static_cast<int32_t>(*day) + 1);
            } else {
                (part == 2 ? interval.startTime : interval.endTime).SetText(value);
            }
        }
    });
}

void DTimeChannel::Init()
{
    DBase::Init();
    // Runs after the base reset, so the converter has the last word on the starting values.
    applyConverterDefaults();
}

void DTimeChannel::CopyFrom(const DBase& other)
{
    if (const auto* channel = dynamic_cast<const DTimeChannel*>(&other))
        Assign(*channel);
}

void DTimeChannel::Serialize(BinaryArchive& archive)
{
    DBase::Serialize(archive);
    SerializeFieldList(archive, *this, &DTimeChannel::EnumerateFields);
}

bool DTimeChannel::ExportFields(TextArchive& archive) const
{
    // The base fields are written first; a failure there skips the channel's own.
    return DBase::ExportFields(archive) && ExportFieldList(archive, *this, &DTimeChannel::EnumerateFields);
}

bool DTimeChannel::ImportField(TextArchive& archive)
{
    // Own fields are tried first, and the base gets a line only when none of them takes it.
    return ImportFieldList(archive, *this, &DTimeChannel::EnumerateFields) || DBase::ImportField(archive);
}

FieldEnumerator DTimeChannel::GetFieldEnumerator(int32_t level) const
{
    if (IsOwnFieldLevel(level))
        return &DTimeChannel::EnumerateFields;
    if (IsBelowFieldLevels(level))
        return nullptr;
    // The channel uses up one level itself, so the base class is asked with the level reduced by
    // one.
    return DBase::GetFieldEnumerator(level - 1);
}

bool DTimeChannel::OnTerminalChange(bool apply)
{
    return TerminalChangeFields(apply, *this, &DTimeChannel::EnumerateFields);
}

bool DTimeChannel::IsSupportedByTerminal() const
{
    return timeChannelConverter() != nullptr;
}

bool DTimeChannel::Check(DBase*)
{
    TOTimeChannel* timeChannels = timeChannelConverter();
    // A missing converter makes the check fail without calling CheckAll.
    const bool checked = timeChannels && CheckValidationCode(timeChannels->CheckAll(*this, nullptr));
    // The test for an empty signal is reached only when the reported result is true.
    return ReportCheckResult(*this, checked) && CheckIONotEmpty(*this, io);
}

bool DTimeChannel::IsEqualTo(const DBase& other) const
{
    bool result = IsSameType(other);
    // In validate-all mode the fields are compared even after a mismatch, so that differences in
    // them are found too; the earlier failure still counts in the result. The type ids must agree
    // first, because EnumerateFields casts the object without a test.
    if (other.GetTypeId() == GetTypeId() && (result || IsValidateAll()))
        result = CompareFieldList(*this, other, &DTimeChannel::EnumerateFields) && result;
    return AddVerifyPointIfFailed(*this, result, std::string());
}

void DTimeChannel::GetTypeDisplayName(std::string& name) const
{
    DBase::GetTypeDisplayName(name);
    name += " " + text.GetCurrentText();
}

bool DTimeChannel::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    int32_t n = 0;
    if (auto* list = dynamic_cast<DContainer*>(GetParent())) {
        DContainer::Position at;
        // Counts from 1 for the reader; a channel outside a list prints as 0.
        n = list->IndexOf(this, at) + 1;
    }
    bool result = false;
    // Table mode puts number, text and signal on one line; otherwise text and signal get a
    // labelled line each.
    if (page.IsTableMode()) {
        result = page.PrintLabelValueMode(FormatC("%4d %30s", n, text.GetCurrentText().c_str()) + "\t" +
                                              FormatIOForPrint(page, io, std::string(), page.GetPrintableWidth()),
                                          std::string(), PrintContext::kLineMode);
    } else {
        result = page.PrintLabelValue("Text" + FormatC(" %d", n), text.GetCurrentText()) &&
                 PrintIOLine(page, "Signal", io, std::string());
    }
    if (!result)
        return false;
    const IntervalField& first = intervals[0];
    // Day names are cut to three characters to keep the column narrow; days and times are
    // separated by a tab.
    const std::string value = first.startDay.GetTextValue().substr(0, 3) + " - " +
                              first.endDay.GetTextValue().substr(0, 3) + "\t" + first.startTime.Get() + " - " +
                              first.endTime.Get();
    // The separators alone make 3 + 1 + 3 = 7 characters, so 7 means that all four parts are empty
    // and no line is printed. Days MO and FR with 0800 and 1700 give 19.
    if (value.size() <= 7)
        return true;
    return page.PrintLabelValue("Interval" + FormatC(" %d", 0), value);
}

} // namespace td
