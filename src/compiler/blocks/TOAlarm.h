#pragma once
// The TOAlarm converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues. Besides the record it answers which alarm fields a model supports,
// checks them, gives a new alarm its defaults and says which text objects an alarm
// line may embed.
//
// Records (message AO): format A (TOAlarm, TOAlarm_90) writes booleans as "Y"/"N" and
// the flat text; format B (TOAlarm_Q700, TOAlarm_Q200) writes them as numbers and the
// text as the terminal shows it; C adds the block number; D (TOAlarm_TAVIRO20 and on)
// marks the signals with the falling edge and the acknowledge reset and adds the remote
// acknowledge signal; E (TOAlarm_Q700_400 and on) has both and, where the firmware has
// them, the e-mail recipients, the repeat flag and the analog condition. The versions
// that embed objects follow the record with the objects' tagged records in a group, over
// as many messages as they need.

#include "compiler/TObject.h"

#include <memory>
#include <string>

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

    // One alarm is one message; 0 with status 38 when its record does not fit one.
    int32_t Put(TransferMessage& message, DBase& object) override;
    // Reads the alarm and rebuilds its text objects from the received text. An alarm that
    // cannot be read answers 0 and is counted as skipped; the upload goes on.
    int32_t Get(TransferMessage& message, DBase& object) override;
    int32_t GetCompiledSize(DBase& object) override;
    // An alarm is never an embedded, tagged record.
    const char* GetTypeCode() override { return ""; }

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
    // One record of the version into the message, and back. Write answers 0 when a field
    // does not fit; Read answers 0 for a number its field cannot hold, and keeps the
    // defaults of fields that are empty or missing.
    virtual int32_t Write(TransferMessage& message, DAlarm& alarm);
    virtual int32_t Read(TransferMessage& message, DAlarm& alarm);
    // Columns an alarm line may hold.
    virtual int32_t GetMaxTextLength();
    virtual int32_t IsTagIDSupported(DDataField& field);
    virtual bool EmbedsObjects();
    // Digits of a digits-only entry of the alarm view.
    virtual int32_t GetDigitLimit();

protected:
    bool IsRecordBuilt() const override { return true; }

    // The text as the terminal shows it: rendered and padded to the model's length when
    // the version embeds objects or the model has languages (long translations whole),
    // else the stored flat text.
    std::string TerminalText(DAlarm& alarm);
    // The parts of formats B to E up to the text. Marked: the signals carry the falling
    // edge and the acknowledge reset (formats D and E).
    int32_t WriteSignalsAndText(TransferMessage& message, DAlarm& alarm, bool marked);
    // A record that ends early leaves the fields after its end as they were; false for a
    // flag sent as a number beyond 32 bits.
    bool ReadSignalsAndText(TransferMessage& message, DAlarm& alarm, bool marked);
    // The group name the message keeps from the group read last, where supported; false
    // when that group was left out, so the alarm is left out too rather than shown without
    // the group it belongs to.
    bool TakeGroupName(TransferMessage& message, DAlarm& alarm);
    // The alarm's text objects rebuilt from its received flat text: static strings, '#'
    // and its '-' as the placeholder of an embedded object, and on models with languages
    // a library reference from each '@'.
    void RebuildTextObjects(DAlarm& alarm);
    // The embedded objects' records in a group after the alarm's record, continued in
    // fresh messages as they need; 0 when a send fails or a record fits no message.
    int32_t PutObjects(TransferMessage& message, DAlarm& alarm);
    // Reads received objects up to the group end, each into the first placeholder left;
    // 0 with status 41 for an object code the terminal knows but cannot create.
    int32_t ReadObjects(TransferMessage& message, DAlarm& alarm);
    // Fails the transfer with status 38 naming the alarm whose record does not fit.
    static int32_t FailCutAlarm(TransferMessage& message, DAlarm& alarm);

private:
    bool placeObject(DAlarm& alarm, std::unique_ptr<DBase> object, TransferMessage& message);
};

class TOAlarm_90 : public TOAlarm {
public:
    using TOAlarm::TOAlarm;
    int32_t GetCompiledSize(DBase& object) override;
    int32_t GetMaxTextLength() override;
};

// Format B; the alarm and its embedded objects over one or more messages.
class TOAlarm_Q700 : public TOAlarm_90 {
public:
    using TOAlarm_90::TOAlarm_90;
    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    int32_t GetCompiledSize(DBase& object) override;
    int32_t Write(TransferMessage& message, DAlarm& alarm) override;
    int32_t Read(TransferMessage& message, DAlarm& alarm) override;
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

// Format C.
class TOAlarm_Q700_200 : public TOAlarm_Q700 {
public:
    using TOAlarm_Q700::TOAlarm_Q700;
    int32_t Write(TransferMessage& message, DAlarm& alarm) override;
    int32_t Read(TransferMessage& message, DAlarm& alarm) override;
    int32_t IsBlockNoSupported(DDataField& field) override;
    int32_t CheckBlockNo(DUnsigned& blockNo) override;
};

// Format E.
class TOAlarm_Q700_400 : public TOAlarm_Q700_200 {
public:
    using TOAlarm_Q700_200::TOAlarm_Q700_200;
    int32_t Write(TransferMessage& message, DAlarm& alarm) override;
    int32_t Read(TransferMessage& message, DAlarm& alarm) override;
    int32_t IsAlarmOnFallingSupported(DDataField& field) override;
    int32_t IsIORemoteAckSupported(DDataField& field) override;
};

class TOAlarm_Q900 : public TOAlarm_Q700_200 {
public:
    using TOAlarm_Q700_200::TOAlarm_Q700_200;
    int32_t GetMaxTextLength() override;
};

// Format D.
class TOAlarm_TAVIRO20 : public TOAlarm_Q200 {
public:
    using TOAlarm_Q200::TOAlarm_Q200;
    int32_t Write(TransferMessage& message, DAlarm& alarm) override;
    int32_t Read(TransferMessage& message, DAlarm& alarm) override;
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
