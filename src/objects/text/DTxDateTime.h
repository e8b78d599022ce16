#pragma once
// The date and time of the terminal's clock in a text: the day of the week, the date and
// the time, each where its flag is set. Its width follows the clock settings' formats.

#include "core/fields/DFMan.h"
#include "core/fields/DFSecurityLevel.h"
#include "core/fields/SharedFields.h"
#include "objects/text/TxFieldObject.h"

namespace td {

class TOTxDateTime;

class DTxDateTime : public TxFieldObject<DTxDateTime, TOTxDateTime> {
public:
    static constexpr int32_t kTypeId = 64;

    // Each field asks the date/time converter of the current model whether the model has
    // it and whether it takes a value.
    class WeekdayField : public SharedWeekdayField {
    public:
        bool IsSupported() const override;
        bool IsValidText(std::string_view text) const override;
    };
    class TimeField : public SharedTimeField {
    public:
        bool IsSupported() const override;
        bool IsValidText(std::string_view text) const override;
    };
    class DateField : public SharedDateField {
    public:
        bool IsSupported() const override;
        bool IsValidText(std::string_view text) const override;
    };
    class ManField : public DFMan {
    public:
        bool IsSupported() const override;
        bool IsValidText(std::string_view text) const override;
    };
    class SecurityLevelField : public DFSecurityLevel {
    public:
        bool IsSupported() const override;
    };

    DTxDateTime();
    DTxDateTime(int32_t row, int32_t column);

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    int32_t GetWidth() const override { return m_width; }
    void Refresh() override { UpdateWidth(); }
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    // 2 for the weekday, the length of the clock settings' date and time formats for the
    // date and the time, and one blank between two shown parts; 0 without clock settings.
    void UpdateWidth();

    WeekdayField weekday;
    TimeField time;
    DateField date;
    ManField man;
    SecurityLevelField securityLevel;

private:
    int32_t m_width = 0;
};

} // namespace td
