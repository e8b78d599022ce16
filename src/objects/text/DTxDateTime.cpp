/*
 * Ties the fields of a date and time display to the converter of the current model, works out how
 * many characters the display takes and prints it. The width is not stored as a field but derived
 * by UpdateWidth from the chosen parts and the format texts of the project's clock setup. It is
 * kept in m_width and does not follow later changes until UpdateWidth runs again.
 */
#include "objects/text/DTxDateTime.h"

#include "compiler/blocks/TOTxDateTime.h"
#include "core/PrintContext.h"
#include "objects/ManText.h"
#include "objects/text/TxConverterQuestions.h"
#include "objects/text/TxFieldObjectImpl.h"
#include "platform/StringTable.h"
#include "setup/DSetupClock.h"
#include "setup/SetupAccessors.h"

namespace td {

// Instantiates the base template with the converter class fully known.
template class TxFieldObject<DTxDateTime, TOTxDateTime>;

namespace {

using DateTimeQuestions = TxConverterQuestions<TOTxDateTime, DTxDateTime::kTypeId>;

// The weekday's two characters.
constexpr int32_t kWeekdayWidth = 2;

// Print-out strings.
constexpr uint32_t kDateTimeTitle = 15400;
constexpr uint32_t kDateTimeWeekday = 15401;
constexpr uint32_t kDateTimeTime = 15402;
constexpr uint32_t kDateTimeDate = 15403;
constexpr uint32_t kDateTimeMan = 15404;
constexpr uint32_t kDateTimeSecurityLevel = 15405;

} // namespace

// Weekday, time and date ask the same two converter methods; the field passed along or named as
// template argument tells them apart.
bool DTxDateTime::WeekdayField::IsSupported() const
{
    return DateTimeQuestions::Supports(&TOTxDateTime::IsFieldSupported, *this);
}
bool DTxDateTime::WeekdayField::IsValidText(std::string_view text) const
{
    return DateTimeQuestions::AcceptsText<WeekdayField>(&TOTxDateTime::CheckField, text);
}
bool DTxDateTime::TimeField::IsSupported() const
{
    return DateTimeQuestions::Supports(&TOTxDateTime::IsFieldSupported, *this);
}
bool DTxDateTime::TimeField::IsValidText(std::string_view text) const
{
    return DateTimeQuestions::AcceptsText<TimeField>(&TOTxDateTime::CheckField, text);
}
bool DTxDateTime::DateField::IsSupported() const
{
    return DateTimeQuestions::Supports(&TOTxDateTime::IsFieldSupported, *this);
}
bool DTxDateTime::DateField::IsValidText(std::string_view text) const
{
    return DateTimeQuestions::AcceptsText<DateField>(&TOTxDateTime::CheckField, text);
}
bool DTxDateTime::ManField::IsSupported() const
{
    return DateTimeQuestions::Supports(&TOTxDateTime::IsManSupported, *this);
}
// Shares the value check of the three parts, although its support question is a separate one.
bool DTxDateTime::ManField::IsValidText(std::string_view text) const
{
    return DateTimeQuestions::AcceptsText<ManField>(&TOTxDateTime::CheckField, text);
}
bool DTxDateTime::SecurityLevelField::IsSupported() const
{
    return DateTimeQuestions::Supports(&TOTxDateTime::IsSecurityLevelSupported, *this);
}

// The order matters: UpdateWidth reads the part flags that ApplyDefaults sets.
DTxDateTime::DTxDateTime()
{
    ApplyDefaults();
    UpdateWidth();
}

DTxDateTime::DTxDateTime(int32_t row, int32_t column) : TxFieldObject(row, column)
{
    ApplyDefaults();
    UpdateWidth();
}

// Indexes 0 to 4 are valid; any other clears the reference and returns false.
bool DTxDateTime::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DTxDateTime&>(object);
    DDataField* fields[] = {&self.weekday, &self.time, &self.date, &self.man, &self.securityLevel};
    *ref = FieldRef();
    if (n < 0 || n >= static_cast<int>(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

void DTxDateTime::UpdateWidth()
{
    m_width = 0;
    const DSetupClock* clock = GetSetupClock();
    // Without a clock setup the formats are unknown and the width stays 0, even if only the
    // weekday is shown.
    if (!clock)
        return;
    int32_t parts = 0;
    if (weekday.GetValue()) {
        m_width += kWeekdayWidth;
        ++parts;
    }
    if (date.GetValue()) {
        m_width += static_cast<int32_t>(clock->dateFormat.Get().size());
        ++parts;
    }
    if (time.GetValue()) {
        m_width += static_cast<int32_t>(clock->timeFormat.Get().size());
        ++parts;
    }
    // One position separates neighbouring parts. Weekday, a date format of 8 characters and a time
    // format of 5 give 2 + 8 + 5 + 2 = 17. The test keeps the width at 0, not -1, when no part is
    // chosen.
    if (parts > 0)
        m_width += parts - 1;
}

bool DTxDateTime::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    if (page.IsTableMode()) {
        std::string parts;
        // Weekday, date, time: the same order as in the listing below.
        for (const auto& [shown, label] :
             {std::pair{weekday.GetValue(), kDateTimeWeekday}, std::pair{date.GetValue(), kDateTimeDate},
              std::pair{time.GetValue(), kDateTimeTime}}) {
            // The blank separates the labels from each other and from the manual-entry text that
            // may follow.
            if (shown)
                parts += LoadResString(label) + " ";
        }
        if (man.GetValue())
            parts += LoadResString(kManText);
        // There is no signal to name here, so the list of parts takes the column where the analog
        // objects print theirs.
        return PrintRow(page, kDateTimeTitle, parts, {}, {});
    }
    // Stops at the first entry that cannot be printed. The flags go through PrintYesNo; the
    // security level is printed by value.
    return PrintHeading(page, kDateTimeTitle) && PrintYesNo(page, kDateTimeWeekday, weekday)
           && PrintYesNo(page, kDateTimeDate, date) && PrintYesNo(page, kDateTimeTime, time)
           && PrintYesNo(page, kDateTimeMan, man) && page.PrintField(kDateTimeSecurityLevel, securityLevel);
}

} // namespace td
