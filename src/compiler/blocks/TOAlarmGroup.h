#pragma once
// The TOAlarmGroup converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues. Besides the record it answers the group's colour fields, checks a
// group, gives a new group its defaults and says how many groups a model keeps.

#include "compiler/TObject.h"

namespace td {

class DAlarmGroup;
class DDataField;
class DFGroupName;

class TOAlarmGroup : public TObject {
public:
    using TObject::TObject;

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
    virtual int32_t GetMaxNameLength();
    // The number of groups the model keeps.
    virtual int32_t GetMaxGroups();
    // The check of the three signals: a valid address of a bit signal.
    virtual int32_t CheckGroupIO(DIOValue& io);
};

class TOAlarmGroup_Q300 : public TOAlarmGroup {
public:
    using TOAlarmGroup::TOAlarmGroup;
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
