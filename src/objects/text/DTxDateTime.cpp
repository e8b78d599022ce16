#include "objects/text/DTxDateTime.h"

#include "compiler/blocks/TOTxDateTime.h"
#include "core/PrintContext.h"
#include "objects/text/TxConverterQuestions.h"
#include "objects/text/TxFieldObjectImpl.h"
#include "platform/StringTable.h"
#include "setup/DSetupClock.h"
#include "setup/SetupAccessors.h"

namespace td {

template class TxFieldObject<DTxDateTime, TOTxDateTime>;

namespace {

using Ask = TxConverterQuestions<TOTxDateTime, DTxDateTime::kTypeId>;
using Self = DTxDateTime;

// The weekday's two characters.
constexpr int32_t kWeekdayWidth = 2;

// Print-out strings.
constexpr uint32_t kTitle = 15400;
constexpr uint32_t kWeekday = 15401;
constexpr uint32_t kTime = 15402;
constexpr uint32_t kDate = 15403;
constexpr uint32_t kMan = 15404;
constexpr uint32_t kSecurityLevel = 15405;
constexpr uint32_t kManText = 14428;

} // namespace

bool Self::WeekdayField::IsSupported() const { return Ask::Supports(&TOTxDateTime::IsFieldSupported, *this); }
bool Self::WeekdayField::IsValidText(std::string_view text) const
{
    return Ask::AcceptsText<WeekdayField>(&TOTxDateTime::CheckField, text);
}
bool Self::TimeField::IsSupported() const { return Ask::Supports(&TOTxDateTime::IsFieldSupported, *this); }
bool Self::TimeField::IsValidText(std::string_view text) const
{
    return Ask::AcceptsText<TimeField>(&TOTxDateTime::CheckField, text);
}
bool Self::DateField::IsSupported() const { return Ask::Supports(&TOTxDateTime::IsFieldSupported, *this); }
bool Self::DateField::IsValidText(std::string_view text) const
{
    return Ask::AcceptsText<DateField>(&TOTxDateTime::CheckField, text);
}
bool Self::ManField::IsSupported() const { return Ask::Supports(&TOTxDateTime::IsManSupported, *this); }
bool Self::ManField::IsValidText(std::string_view text) const
{
    return Ask::AcceptsText<ManField>(&TOTxDateTime::CheckField, text);
}
bool Self::SecurityLevelField::IsSupported() const
{
    return Ask::Supports(&TOTxDateTime::IsSecurityLevelSupported, *this);
}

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
    if (parts > 0)
        m_width += parts - 1;
}

bool DTxDateTime::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    if (page.IsTableMode()) {
        std::string parts;
        for (const auto& [shown, label] : {std::pair{weekday.GetValue(), kWeekday}, std::pair{date.GetValue(), kDate},
                                           std::pair{time.GetValue(), kTime}}) {
            if (shown)
                parts += LoadResString(label) + " ";
        }
        if (man.GetValue())
            parts += LoadResString(kManText);
        return PrintRow(page, kTitle, parts, {}, {});
    }
    return PrintHeading(page, kTitle) && PrintYesNo(page, kWeekday, weekday) && PrintYesNo(page, kDate, date)
           && PrintYesNo(page, kTime, time) && PrintYesNo(page, kMan, man)
           && page.PrintField(kSecurityLevel, securityLevel);
}

} // namespace td
