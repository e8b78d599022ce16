#pragma once
// The clock settings: which clock the terminal uses, whether and how often it writes its
// clock into a register of controller 1 or 2, the date and time formats it shows, and the
// daylight-saving rule (start and end as weekday, week in month, month, hour and
// adjustment). The model's clock converter decides which fields exist and what they may
// hold; the date and time objects size themselves by the format lengths.

#include "compiler/settings/TOSetupClock.h"
#include "core/fields/DIOValue.h"
#include "setup/SetupRecord.h"

namespace td {

// The field types of the daylight-saving rule. The enumerated ones are written to the
// project file as the keyword of their row and read back by exact keyword.
class DFWDay : public DEnumerated {
public:
    int32_t& GetValueStorage() override { return m_value; }
    EnumArray& GetEnumArray() const override;
    int GetEnumCount() const override { return 7; }

private:
    int32_t m_value = 0;
};
class DFOrderWDay : public DEnumerated {
public:
    int32_t& GetValueStorage() override { return m_value; }
    EnumArray& GetEnumArray() const override;
    int GetEnumCount() const override { return 5; }

private:
    int32_t m_value = 0;
};
// Row 0, no month, has an empty keyword and prints as a blank.
class DFMonth : public DEnumerated {
public:
    int32_t& GetValueStorage() override { return m_value; }
    EnumArray& GetEnumArray() const override;
    int GetEnumCount() const override { return 13; }

private:
    int32_t m_value = 0;
};
class DFHour : public DUnsigned {};
class DFAdjust : public DDouble {};

class DSetupClock : public SetupRecord<DSetupClock, TOSetupClock> {
public:
    static constexpr int32_t kTypeId = 74;

    // Each field asks the clock converter whether the model offers it; the value checks
    // are the converter's checks of a field of the same class holding the value.
#define TD_CLOCK_FIELD(Name, Base, Keyword, Extra)                                                \
    class Name : public Base {                                                                     \
    public:                                                                                        \
        const char* GetKeyword() const override { return Keyword; }                                \
        bool IsSupported() const override;                                                         \
        Extra                                                                                      \
    };
#define TD_CLOCK_ALLOWED bool IsValueAllowed(int32_t value) const override;
#define TD_CLOCK_RANGE(Type) bool IsInRange(Type value) const override;
#define TD_CLOCK_IO                                                                                \
    bool IsValidIO(const DIOValue& candidate) const override;                                      \
    /* The register keeps its address when the PLC driver changes. */                              \
    bool ConvertToNewDriver() override { return true; }
#define TD_CLOCK_FORMAT                                                                            \
    bool IsValidText(std::string_view text) const override;                                        \
    size_t GetMaxLength() const override;
    TD_CLOCK_FIELD(UseTermClockField, DUnsigned, "UseTermClock", )
    TD_CLOCK_FIELD(DumpToDeviceField, DBoolean, "DumpToDevice", )
    TD_CLOCK_FIELD(IODumpField, DIOValue, "IODump", TD_CLOCK_IO)
    TD_CLOCK_FIELD(IntervalField, DInteger, "Interval", TD_CLOCK_RANGE(int32_t))
    TD_CLOCK_FIELD(DateFormatField, DString, "DateFormat", TD_CLOCK_FORMAT)
    TD_CLOCK_FIELD(TimeFormatField, DString, "TimeFormat", TD_CLOCK_FORMAT)
    TD_CLOCK_FIELD(StartWDayField, DFWDay, "StartWDay", TD_CLOCK_ALLOWED)
    TD_CLOCK_FIELD(StartOrderWDayField, DFOrderWDay, "StartOrderWDay", TD_CLOCK_ALLOWED)
    TD_CLOCK_FIELD(StartMonthField, DFMonth, "StartMonth", TD_CLOCK_ALLOWED)
    TD_CLOCK_FIELD(StartHourField, DFHour, "StartHour", TD_CLOCK_RANGE(uint32_t))
    TD_CLOCK_FIELD(StartAdjustField, DFAdjust, "StartAdjust", TD_CLOCK_RANGE(double))
    TD_CLOCK_FIELD(EndWDayField, DFWDay, "EndWDay", TD_CLOCK_ALLOWED)
    TD_CLOCK_FIELD(EndOrderWDayField, DFOrderWDay, "EndOrderWDay", TD_CLOCK_ALLOWED)
    TD_CLOCK_FIELD(EndMonthField, DFMonth, "EndMonth", TD_CLOCK_ALLOWED)
    TD_CLOCK_FIELD(EndHourField, DFHour, "EndHour", TD_CLOCK_RANGE(uint32_t))
    TD_CLOCK_FIELD(EndAdjustField, DFAdjust, "EndAdjust", TD_CLOCK_RANGE(double))
    TD_CLOCK_FIELD(DumpToDevice2Field, DBoolean, "DumpToDevice2", )
    TD_CLOCK_FIELD(IODump2Field, DIOValue, "IODump2", TD_CLOCK_IO)
    TD_CLOCK_FIELD(Interval2Field, DInteger, "Interval2", TD_CLOCK_RANGE(int32_t))
#undef TD_CLOCK_FORMAT
#undef TD_CLOCK_IO
#undef TD_CLOCK_RANGE
#undef TD_CLOCK_ALLOWED
#undef TD_CLOCK_FIELD

    DSetupClock();
    // The 19 fields in the order of the file; the controller-2 fields come last.
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    UseTermClockField useTermClock;
    DumpToDeviceField dumpToDevice;
    IODumpField ioDump;
    IntervalField interval;
    DateFormatField dateFormat;
    TimeFormatField timeFormat;
    StartWDayField startWDay;
    StartOrderWDayField startOrderWDay;
    StartMonthField startMonth;
    StartHourField startHour;
    StartAdjustField startAdjust;
    EndWDayField endWDay;
    EndOrderWDayField endOrderWDay;
    EndMonthField endMonth;
    EndHourField endHour;
    EndAdjustField endAdjust;
    DumpToDevice2Field dumpToDevice2;
    IODump2Field ioDump2;
    Interval2Field interval2;
};

} // namespace td
