#pragma once
// The TOAlarmGroup converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues. Besides the record it answers the group's colour fields, checks a
// group, gives a new group its defaults and says how many groups a model keeps.
//
// Record (message AG): the three signals, on colour displays the eight colours, and the
// name. On download each group is followed by the alarms that name it.

#include "compiler/TObject.h"

namespace td {

class DAlarmGroup;
class DDataField;
class DFGroupName;

class TOAlarmGroup : public TObject {
public:
    using TObject::TObject;

    // Sends the group, keeping its name in the message as the current group, then every
    // alarm of the project's list that names it, in list order.
    int32_t Put(TransferMessage& message, DBase& object) override;
    // Reads a group (status 16) and keeps its name in the message as the current group;
    // a group with a colour beyond a word answers 0 and is counted as skipped.
    int32_t Get(TransferMessage& message, DBase& object) override;
    int32_t GetCompiledSize(DBase& object) override;
    const char* GetTypeCode() override { return "AG"; }

    // The colour predicates: whether the display shows colours.
    virtual int32_t IsNormalFgColorSupported(DDataField& field);
    virtual int32_t IsNormalBgColorSupported(DDataField& field);
    virtual int32_t IsInactiveFgColorSupported(DDataField& field);
    virtual int32_t IsInactiveBgColorSupported(DDataField& field);
    virtual int32_t IsAckFgColorSupported(DDataField& field);
    virtual int32_t IsAckBgColorSupported(DDataField& field);
    virtual int32_t IsActiveFgColorSupported(DDataField& field);
    virtual int32_t IsActiveBgColorSupported(DDataField& field);
    // The first failing code of the group's check and its field (null when it passes).
    virtual int32_t CheckAll(DAlarmGroup& group, DDataField** failing);
    virtual int32_t CheckGroupName(DFGroupName& name);
    virtual int32_t CheckNormalFgColor(DDataField& color);
    virtual int32_t CheckNormalBgColor(DDataField& color);
    virtual int32_t CheckInactiveFgColor(DDataField& color);
    virtual int32_t CheckInactiveBgColor(DDataField& color);
    virtual int32_t CheckAckFgColor(DDataField& color);
    virtual int32_t CheckAckBgColor(DDataField& color);
    virtual int32_t CheckActiveFgColor(DDataField& color);
    virtual int32_t CheckActiveBgColor(DDataField& color);
    virtual int32_t CheckIOGrpAck(DIOValue& io);
    virtual int32_t CheckIOUnAck(DIOValue& io);
    virtual int32_t CheckIOActive(DIOValue& io);
    virtual void SetDefaults(DAlarmGroup& group);
    // One record into the message, and back; 0 when a field does not fit or cannot be
    // read (a colour of more than 16 bits included).
    virtual int32_t Write(TransferMessage& message, DAlarmGroup& group);
    virtual int32_t Read(TransferMessage& message, DAlarmGroup& group);
    virtual int32_t GetMaxNameLength();
    // The number of groups the model keeps.
    virtual int32_t GetMaxGroups();
    // The check of the three signals: a valid address of a bit signal.
    virtual int32_t CheckGroupIO(DIOValue& io);

protected:
    bool IsRecordBuilt() const override { return true; }
};

class TOAlarmGroup_Q300 : public TOAlarmGroup {
public:
    using TOAlarmGroup::TOAlarmGroup;
    // Fixed: the scale factor times 32, plus 44.
    int32_t GetCompiledSize(DBase& object) override;
    int32_t GetMaxGroups() override;
};

class TOAlarmGroup_Q710 : public TOAlarmGroup {
public:
    using TOAlarmGroup::TOAlarmGroup;
    int32_t GetMaxGroups() override;
};

class TOAlarmGroup_Q910 : public TOAlarmGroup {
public:
    using TOAlarmGroup::TOAlarmGroup;
    int32_t GetMaxGroups() override;
};

class TOAlarmGroup_TAVIRO41_420 : public TOAlarmGroup_Q710 {
public:
    using TOAlarmGroup_Q710::TOAlarmGroup_Q710;
    void SetDefaults(DAlarmGroup& group) override;
};

} // namespace td
