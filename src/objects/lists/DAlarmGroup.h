#pragma once
// One alarm group: its name, by which alarms and alarm banners refer to it, three summary
// signals (active, unacknowledged, group acknowledge) and the colours of its alarms in
// their four states. What a model allows is its alarm group converter's matter
// (compiler/blocks/TOAlarmGroup.h).

#include "core/DBase.h"
#include "core/fields/DFColor.h"
#include "core/fields/DIOValue.h"
#include "objects/lists/DFGroupName.h"

namespace td {

class TOAlarmGroup;

class DAlarmGroup : public DBase {
public:
    static constexpr int32_t kTypeId = 7;

    class GroupNameField : public DFGroupName {
    public:
        using DFGroupName::operator=;
        size_t GetMaxLength() const override;
        // A candidate text is checked without entering it in the language tables.
        bool IsValidText(std::string_view text) const override;
        bool IsValid() const override;
    };
    class IOActiveField : public DIOValue {
    public:
        const char* GetKeyword() const override { return "IOActive"; }
        bool IsValidText(std::string_view text) const override;
    };
    class IOUnAckField : public DIOValue {
    public:
        const char* GetKeyword() const override { return "IOUnAck"; }
        bool IsValidText(std::string_view text) const override;
    };
    class IOGrpAckField : public DIOValue {
    public:
        const char* GetKeyword() const override { return "IOGrpAck"; }
        bool IsValidText(std::string_view text) const override;
    };
    // A colour of the group's alarms; supported on colour displays.
    class GroupColorField : public DFColor {
    public:
        bool IsSupported() const override;
        bool IsInRange(uint32_t value) const override;
    };
#define TD_ALARM_GROUP_COLOR(Name)                                                                                     \
    class Name##Field : public GroupColorField {                                                                       \
    public:                                                                                                            \
        const char* GetKeyword() const override { return #Name; }                                                      \
    };
    TD_ALARM_GROUP_COLOR(ActiveBgColor)
    TD_ALARM_GROUP_COLOR(ActiveFgColor)
    TD_ALARM_GROUP_COLOR(AckBgColor)
    TD_ALARM_GROUP_COLOR(AckFgColor)
    TD_ALARM_GROUP_COLOR(InactiveBgColor)
    TD_ALARM_GROUP_COLOR(InactiveFgColor)
    TD_ALARM_GROUP_COLOR(NormalBgColor)
    TD_ALARM_GROUP_COLOR(NormalFgColor)
#undef TD_ALARM_GROUP_COLOR

    DAlarmGroup();
    DAlarmGroup(const DAlarmGroup& other);
    DAlarmGroup& operator=(const DAlarmGroup&) = delete;

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // Object protocol.
    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DAlarmGroup>(); }
    void Init() override;
    bool IsSupportedByTerminal() const override;
    void CopyFrom(const DBase& other) override;
    bool IsEqualTo(const DBase& other) const override;
    void Serialize(BinaryArchive& archive) override;
    bool ExportFields(TextArchive& archive) const override;
    // The group's fields or the base's; the name is then kept in upper case.
    bool ImportField(TextArchive& archive) override;
    FieldEnumerator GetFieldEnumerator(int32_t level) const override;
    bool Check(DBase* context) override;
    // "Alarm Group<name>".
    void GetTypeDisplayName(std::string& name) const override;
    bool OnTerminalChange(bool apply) override;
    bool PrintKeepsTogether(PrintContext& page, const PrintRange& range) override;
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    GroupNameField groupName;
    IOActiveField ioActive;
    IOUnAckField ioUnAck;
    IOGrpAckField ioGrpAck;
    ActiveBgColorField activeBgColor;
    ActiveFgColorField activeFgColor;
    AckBgColorField ackBgColor;
    AckFgColorField ackFgColor;
    InactiveBgColorField inactiveBgColor;
    InactiveFgColorField inactiveFgColor;
    NormalBgColorField normalBgColor;
    NormalFgColorField normalFgColor;
};

// The alarm group converter of the current terminal; null when the model has no groups.
TOAlarmGroup* GetTOAlarmGroupForCurrentTerminal();

} // namespace td
