#pragma once
// The TOAlarm converter family: one alarm of the project's alarm list as the record of
// the AO message, its field checks, defaults, text limit and compiled size. The root and
// one version class per terminal generation or firmware that changed the record or what
// it holds, each deriving from the version it continues.
//
// Records: format A (the oldest text terminals) writes booleans as "Y"/"N" and the flat
// text; format B writes them as numbers and the text padded to the model's length; C adds
// the block number; D the remote acknowledge signal and the falling edge; E both and,
// where supported, the e-mail recipients, the repeat flag and the analog condition. From
// TOAlarm_Q700 on, an alarm's embedded objects follow its record as tagged records in a
// group, over as many messages as they need.

#include "compiler/TObject.h"

#include <string>

namespace td {

class DAlarm;
class DBoolean;
class DDataField;
class DEnumerated;
class DIOValue;
class DMultiLangString;
class DString;
class DUnsigned;

class TOAlarm : public TObject {
public:
    using TObject::TObject;

    // An alarm is never an embedded, tagged record.
    const char* GetTypeCode() override { return ""; }

    virtual bool IsConditionValueSupported() { return false; }
    virtual bool IsConditionSupported() { return false; }
    virtual bool IsRepeatSupported() { return false; }
    virtual bool IsMailToSupported() { return false; }
    virtual bool IsAlarmOnFallingSupported() { return false; }
    virtual bool IsIORemoteAckSupported() { return false; }
    // Whether an object of the type may stand in an alarm's text besides static text.
    virtual bool CanEmbedType(int32_t typeId);
    virtual bool IsBlockNoSupported() { return false; }
    virtual bool IsGroupNameSupported() { return false; }
    virtual int32_t CheckConditionValue(DString& value, DIOValue& ioActive);
    virtual int32_t CheckCondition(DEnumerated& condition, DIOValue& ioActive);
    virtual int32_t CheckMailTo(DString& mailTo);
    virtual int32_t CheckIORemoteAck(DIOValue& io);
    virtual int32_t CheckBlockNo(DUnsigned& blockNo);
    virtual int32_t CheckIOAck(DIOValue& io);
    virtual int32_t CheckAckIOReset(DBoolean& flag);
    virtual int32_t CheckHistory(DBoolean& flag);
    virtual int32_t CheckAcknowledge(DBoolean& flag);
    virtual int32_t CheckPrinter(DBoolean& flag);
    virtual int32_t CheckText(DString& text);
    virtual int32_t CheckIOActive(DIOValue& io);
    virtual int32_t GetMaxTextLength() { return 18; }
    // Non-zero: every model keeps a tag number with its alarms (no record carries it).
    virtual int32_t IsTagIDSupported() { return 3; }
    // Whether analog numeric and digital text objects may stand in the text.
    virtual bool EmbedsObjects() { return false; }
    // The text limit of a digits-only entry of the alarm views.
    virtual int32_t GetDigitLimit() { return 3; }
    // The model's questions on a whole alarm (the alarm model's side).
    // The first failing code of the alarm's check and its field (null when it passes).
    virtual int32_t CheckAll(DAlarm& alarm, DDataField** failing);
    // 1001 without groups; else an empty name, or the name of a group of the project.
    virtual int32_t CheckGroupName(DMultiLangString& name);
    virtual void SetDefaults(DAlarm& alarm);

protected:
    bool IsRecordBuilt() const override { return true; }

    // A signal that must be a bit: the generic check, then digital when set.
    int32_t CheckBitIO(DIOValue& io);
    // The watched signal of the analog alarms: the generic check, then digital or analog.
    int32_t CheckBitOrAnalogIO(DIOValue& io);
};

// Format A with 27 characters.
class TOAlarm_90 : public TOAlarm {
public:
    using TOAlarm::TOAlarm;
    int32_t GetMaxTextLength() override { return 27; }
};

// Format B: numbers for the booleans, embedded objects, alarm groups.
class TOAlarm_Q700 : public TOAlarm_90 {
public:
    using TOAlarm_90::TOAlarm_90;
    int32_t GetMaxTextLength() override { return 38; }
    bool IsGroupNameSupported() override { return true; }
    int32_t CheckGroupName(DMultiLangString& name) override;
    bool CanEmbedType(int32_t typeId) override;
    bool EmbedsObjects() override { return true; }
};

// Format B on the small text terminals: the display's width, no groups, no objects.
class TOAlarm_Q200 : public TOAlarm_Q700 {
public:
    using TOAlarm_Q700::TOAlarm_Q700;
    int32_t GetMaxTextLength() override;
    bool IsGroupNameSupported() override { return false; }
    bool EmbedsObjects() override { return false; }
};

// Format C: format B and the block number.
class TOAlarm_Q700_200 : public TOAlarm_Q700 {
public:
    using TOAlarm_Q700::TOAlarm_Q700;
    bool IsBlockNoSupported() override { return true; }
    int32_t CheckBlockNo(DUnsigned& blockNo) override;
};

// Format E: the falling edge, the remote acknowledge signal and, per firmware, mail,
// repeat and condition.
class TOAlarm_Q700_400 : public TOAlarm_Q700_200 {
public:
    using TOAlarm_Q700_200::TOAlarm_Q700_200;
    bool IsAlarmOnFallingSupported() override { return true; }
    bool IsIORemoteAckSupported() override { return true; }
};

class TOAlarm_Q900 : public TOAlarm_Q700_200 {
public:
    using TOAlarm_Q700_200::TOAlarm_Q700_200;
    int32_t GetMaxTextLength() override { return 78; }
};

// Format D: format B with the edge and the remote acknowledge signal after the text.
class TOAlarm_TAVIRO20 : public TOAlarm_Q200 {
public:
    using TOAlarm_Q200::TOAlarm_Q200;
    bool IsIORemoteAckSupported() override { return true; }
};

class TOAlarm_Q200_400 : public TOAlarm_TAVIRO20 {
public:
    using TOAlarm_TAVIRO20::TOAlarm_TAVIRO20;
    bool IsAlarmOnFallingSupported() override { return true; }
};

class TOAlarm_Q700_500 : public TOAlarm_Q700_400 {
public:
    using TOAlarm_Q700_400::TOAlarm_Q700_400;
    bool IsMailToSupported() override { return true; }
};

class TOAlarm_Q900_400 : public TOAlarm_Q700_400 {
public:
    using TOAlarm_Q700_400::TOAlarm_Q700_400;
    int32_t GetMaxTextLength() override { return 78; }
};

// Analog alarms: a compared value and its condition.
class TOAlarm_Q700_600 : public TOAlarm_Q700_500 {
public:
    using TOAlarm_Q700_500::TOAlarm_Q700_500;
    bool IsRepeatSupported() override { return true; }
    bool IsConditionSupported() override { return true; }
    bool IsConditionValueSupported() override { return true; }
    int32_t CheckIOActive(DIOValue& io) override;
};

class TOAlarm_Q900_500 : public TOAlarm_Q900_400 {
public:
    using TOAlarm_Q900_400::TOAlarm_Q900_400;
    bool IsMailToSupported() override { return true; }
};

class TOAlarm_Q900_600 : public TOAlarm_Q900_500 {
public:
    using TOAlarm_Q900_500::TOAlarm_Q900_500;
    bool IsRepeatSupported() override { return true; }
    bool IsConditionSupported() override { return true; }
    bool IsConditionValueSupported() override { return true; }
    int32_t CheckIOActive(DIOValue& io) override;
};

} // namespace td
