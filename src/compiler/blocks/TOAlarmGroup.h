#pragma once
// The TOAlarmGroup converter family: one alarm group as the record of the AG message,
// followed on download by the alarms that name it; the group's field checks, defaults,
// name limit, the number of groups a model keeps and the compiled size. The root and one
// version class per terminal generation, each deriving from the version it continues.

#include "compiler/TObject.h"

namespace td {

class DAlarmGroup;
class DDataField;
class DFColor;
class DIOValue;
class DMultiLangString;

class TOAlarmGroup : public TObject {
public:
    using TObject::TObject;

    const char* GetTypeCode() override { return "AG"; }

    // The colours exist on colour displays only.
    virtual bool IsNormalFgColorSupported();
    virtual bool IsNormalBgColorSupported();
    virtual bool IsInactiveFgColorSupported();
    virtual bool IsInactiveBgColorSupported();
    virtual bool IsAckFgColorSupported();
    virtual bool IsAckBgColorSupported();
    virtual bool IsActiveFgColorSupported();
    virtual bool IsActiveBgColorSupported();
    virtual int32_t CheckGroupName(DMultiLangString& name);
    virtual int32_t CheckNormalFgColor(DFColor& color);
    virtual int32_t CheckNormalBgColor(DFColor& color);
    virtual int32_t CheckInactiveFgColor(DFColor& color);
    virtual int32_t CheckInactiveBgColor(DFColor& color);
    virtual int32_t CheckAckFgColor(DFColor& color);
    virtual int32_t CheckAckBgColor(DFColor& color);
    virtual int32_t CheckActiveFgColor(DFColor& color);
    virtual int32_t CheckActiveBgColor(DFColor& color);
    virtual int32_t CheckIOGrpAck(DIOValue& io);
    virtual int32_t CheckIOUnAck(DIOValue& io);
    virtual int32_t CheckIOActive(DIOValue& io);
    // The limit of the group name field.
    virtual int32_t GetMaxNameLength() { return 8; }
    // The number of groups the model keeps.
    virtual int32_t GetMaxGroups() { return 16; }
    // The group's signals: the generic check, then a bit when set.
    virtual int32_t CheckGroupIO(DIOValue& io);
    // The model's questions on a whole group (the alarm model's side).
    // The first failing code of the group's check and its field (null when it passes).
    virtual int32_t CheckAll(DAlarmGroup& group, DDataField** failing);
    virtual void SetDefaults(DAlarmGroup& group);

protected:
    bool IsRecordBuilt() const override { return true; }
};

class TOAlarmGroup_Q300 : public TOAlarmGroup {
public:
    using TOAlarmGroup::TOAlarmGroup;
    int32_t GetMaxGroups() override { return 4; }
};

class TOAlarmGroup_Q710 : public TOAlarmGroup {
public:
    using TOAlarmGroup::TOAlarmGroup;
    int32_t GetMaxGroups() override;
};

class TOAlarmGroup_Q910 : public TOAlarmGroup {
public:
    using TOAlarmGroup::TOAlarmGroup;
    int32_t GetMaxGroups() override { return 11; }
};

class TOAlarmGroup_TAVIRO41_420 : public TOAlarmGroup_Q710 {
public:
    using TOAlarmGroup_Q710::TOAlarmGroup_Q710;
    void SetDefaults(DAlarmGroup& group) override;
};

} // namespace td
