#pragma once
// The TOAlarm converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues. Besides the record it answers which alarm fields a model supports,
// checks them, gives a new alarm its defaults and says which text objects an alarm
// line may embed.

#include "compiler/TObject.h"

namespace td {

class DAlarm;
class DDataField;
class DEnumerated;
class DFGroupName;
class DString;
class DUnsigned;

class TOAlarm : public TObject {
public:
    using TObject::TObject;

    // Field predicates: 0 or 1.
    virtual int32_t IsConditionValueSupported(DDataField& field);
    virtual int32_t IsConditionSupported(DDataField& field);
    virtual int32_t IsRepeatSupported(DDataField& field);
    virtual int32_t IsMailToSupported(DDataField& field);
    virtual int32_t IsAlarmOnFallingSupported(DDataField& field);
    virtual int32_t IsIORemoteAckSupported(DDataField& field);
    // Types 62 and 65 on the versions that embed objects.
    virtual bool CanEmbedType(int32_t typeId);
    virtual int32_t IsBlockNoSupported(DDataField& field);
    virtual int32_t IsGroupNameSupported(DDataField& field);
    // The first failing code of the alarm's check and its field (null when it passes).
    virtual int32_t CheckAll(DAlarm& alarm, DDataField** failing);
    virtual int32_t CheckConditionValue(DString& value, DIOValue& active);
    virtual int32_t CheckCondition(DEnumerated& condition, DIOValue& active);
    virtual int32_t CheckMailTo(DString& mailTo);
    virtual int32_t CheckIORemoteAck(DIOValue& io);
    virtual int32_t CheckBlockNo(DUnsigned& blockNo);
    virtual int32_t CheckGroupName(DFGroupName& name);
    virtual int32_t CheckIOAck(DIOValue& io);
    virtual int32_t CheckAckIOReset(DBoolean& value);
    virtual int32_t CheckHistory(DBoolean& value);
    virtual int32_t CheckAcknowledge(DBoolean& value);
    virtual int32_t CheckPrinter(DBoolean& value);
    virtual int32_t CheckText(DString& text);
    virtual int32_t CheckIOActive(DIOValue& io);
    virtual void SetDefaults(DAlarm& alarm);
    // Columns an alarm line may hold.
    virtual int32_t GetMaxTextLength();
    virtual int32_t IsTagIDSupported(DDataField& field);
    virtual bool EmbedsObjects();
    // Digits of a digits-only entry of the alarm view.
    virtual int32_t GetDigitLimit();
};

class TOAlarm_90 : public TOAlarm {
public:
    using TOAlarm::TOAlarm;
    int32_t GetMaxTextLength() override;
};

class TOAlarm_Q700 : public TOAlarm_90 {
public:
    using TOAlarm_90::TOAlarm_90;
    int32_t IsGroupNameSupported(DDataField& field) override;
    int32_t CheckGroupName(DFGroupName& name) override;
    bool CanEmbedType(int32_t typeId) override;
    bool EmbedsObjects() override;
    int32_t GetMaxTextLength() override;
};

class TOAlarm_Q200 : public TOAlarm_Q700 {
public:
    using TOAlarm_Q700::TOAlarm_Q700;
    int32_t GetMaxTextLength() override;
    int32_t IsGroupNameSupported(DDataField& field) override;
    bool EmbedsObjects() override;
};

class TOAlarm_Q700_200 : public TOAlarm_Q700 {
public:
    using TOAlarm_Q700::TOAlarm_Q700;
    int32_t IsBlockNoSupported(DDataField& field) override;
    int32_t CheckBlockNo(DUnsigned& blockNo) override;
};

class TOAlarm_Q700_400 : public TOAlarm_Q700_200 {
public:
    using TOAlarm_Q700_200::TOAlarm_Q700_200;
    int32_t IsAlarmOnFallingSupported(DDataField& field) override;
    int32_t IsIORemoteAckSupported(DDataField& field) override;
};

class TOAlarm_Q900 : public TOAlarm_Q700_200 {
public:
    using TOAlarm_Q700_200::TOAlarm_Q700_200;
    int32_t GetMaxTextLength() override;
};

class TOAlarm_TAVIRO20 : public TOAlarm_Q200 {
public:
    using TOAlarm_Q200::TOAlarm_Q200;
    int32_t IsIORemoteAckSupported(DDataField& field) override;
};

class TOAlarm_Q200_400 : public TOAlarm_TAVIRO20 {
public:
    using TOAlarm_TAVIRO20::TOAlarm_TAVIRO20;
    int32_t IsAlarmOnFallingSupported(DDataField& field) override;
};

class TOAlarm_Q700_500 : public TOAlarm_Q700_400 {
public:
    using TOAlarm_Q700_400::TOAlarm_Q700_400;
    int32_t IsMailToSupported(DDataField& field) override;
};

class TOAlarm_Q900_400 : public TOAlarm_Q700_400 {
public:
    using TOAlarm_Q700_400::TOAlarm_Q700_400;
    int32_t GetMaxTextLength() override;
};

class TOAlarm_Q700_600 : public TOAlarm_Q700_500 {
public:
    using TOAlarm_Q700_500::TOAlarm_Q700_500;
    int32_t IsRepeatSupported(DDataField& field) override;
    int32_t IsConditionSupported(DDataField& field) override;
    int32_t IsConditionValueSupported(DDataField& field) override;
    int32_t CheckIOActive(DIOValue& io) override;
};

class TOAlarm_Q900_500 : public TOAlarm_Q900_400 {
public:
    using TOAlarm_Q900_400::TOAlarm_Q900_400;
    int32_t IsMailToSupported(DDataField& field) override;
};

class TOAlarm_Q900_600 : public TOAlarm_Q900_500 {
public:
    using TOAlarm_Q900_500::TOAlarm_Q900_500;
    int32_t IsRepeatSupported(DDataField& field) override;
    int32_t IsConditionSupported(DDataField& field) override;
    int32_t IsConditionValueSupported(DDataField& field) override;
    int32_t CheckIOActive(DIOValue& io) override;
};

} // namespace td
