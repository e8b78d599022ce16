#pragma once
// The TOSetupClock converter family: which clock settings a terminal model offers, the
// checks of the clock registers, intervals and date and time formats, and the defaults.
// The family sends nothing itself: the settings record writers write the clock values.

#include "compiler/settings/TOSetupObject.h"

#include <string_view>

namespace td {

class DDataField;
class DInteger;
class DSetupClock;

class TOSetupClock : public TOSetupObject {
public:
    using TOSetupObject::TOSetupObject;

    // The daylight-saving fields: not offered by this version.
    virtual bool IsEndAdjustSupported() { return false; }
    virtual bool IsEndHourSupported() { return false; }
    virtual bool IsEndMonthSupported() { return false; }
    virtual bool IsEndOrderWDaySupported() { return false; }
    virtual bool IsEndWDaySupported() { return false; }
    virtual bool IsStartAdjustSupported() { return false; }
    virtual bool IsStartHourSupported() { return false; }
    virtual bool IsStartMonthSupported() { return false; }
    virtual bool IsStartOrderWDaySupported() { return false; }
    virtual bool IsStartWDaySupported() { return false; }
    virtual bool IsDumpToDevice2Supported() { return IsIODump2Supported(); }
    virtual bool IsDumpToDeviceSupported() { return IsIODumpSupported(); }
    virtual bool IsUseTermClockSupported() { return IsIODumpSupported(); }
    virtual bool IsTimeFormatSupported() { return true; }
    virtual bool IsDateFormatSupported() { return true; }
    virtual bool IsInterval2Supported() { return IsIODump2Supported(); }
    // The second clock register needs a second controller.
    virtual bool IsIODump2Supported();
    virtual bool IsIntervalSupported() { return true; }
    virtual bool IsIODumpSupported() { return true; }
    // The first register (when supported), the interval, the date and time formats, then
    // the second register and interval (when supported): the first failing code with its
    // field.
    virtual int32_t CheckAll(DSetupClock& clock, DDataField** field);
    // 1025 for an invalid time format.
    virtual int32_t CheckTimeFormat(DDataField& format);
    // 1024 for an invalid date format.
    virtual int32_t CheckDateFormat(DDataField& format);
    // 1003 below 0.
    virtual int32_t CheckInterval2(DInteger& interval);
    // Empty, or a word signal the driver accepts.
    virtual int32_t CheckIODump2(DIOValue& io) { return CheckWordSignal(io); }
    virtual int32_t CheckInterval(DInteger& interval);
    virtual int32_t CheckIODump(DIOValue& io) { return CheckWordSignal(io); }
    virtual void SetDefaults(DSetupClock& clock);
    // The settings record writers write the clock values: nothing to write or read here,
    // 1 for clock settings and 0 for any other object.
    int32_t WriteFields(TransferMessage& message, DBase& object) override { return WriteClock(message, object); }
    int32_t ReadFields(TransferMessage& message, DBase& object) override { return ReadClock(message, object); }
    virtual int32_t WriteClock(TransferMessage& message, DBase& object);
    virtual int32_t ReadClock(TransferMessage& message, DBase& object);
    // The text columns of the model's display: the longest date and time formats.
    virtual int32_t GetDisplayColumns();
    virtual int32_t GetDisplayColumns2() { return GetDisplayColumns(); }

    // Whether a format is invalid: each of its letters, in any case, from allowed, stands
    // in one group only, every group is two letters long (the year also four), no digits;
    // any other character separates groups. An empty text is invalid.
    static bool IsInvalidTimeFormat(std::string_view text, std::string_view allowed);

protected:
    bool IsRecordBuilt() const override { return true; }
};

// The daylight-saving rule is offered.
class TOSetupClock_Q700 : public TOSetupClock {
public:
    using TOSetupClock::TOSetupClock;
    bool IsEndAdjustSupported() override { return true; }
    bool IsEndHourSupported() override { return true; }
    bool IsEndMonthSupported() override { return true; }
    bool IsEndOrderWDaySupported() override { return true; }
    bool IsEndWDaySupported() override { return true; }
    bool IsStartAdjustSupported() override { return true; }
    bool IsStartHourSupported() override { return true; }
    bool IsStartMonthSupported() override { return true; }
    bool IsStartOrderWDaySupported() override { return true; }
    bool IsStartWDaySupported() override { return true; }
};

// A version no model selects: no clock register, and with it no interval, dump switch or
// clock choice.
class TOSetupClock_40 : public TOSetupClock {
public:
    using TOSetupClock::TOSetupClock;
    bool IsIntervalSupported() override { return false; }
    bool IsIODumpSupported() override { return false; }
};

} // namespace td
