#pragma once
// The transparent-mode configuration of the terminal: whether a second device reaches the
// controller transparently or passes through, which controller it reaches and the
// time-out in seconds. The fields exist only on models with two controllers. A new record
// holds Mode 1, Controller 1 and TimeOut 5 also on a model without the converter.

#include "compiler/settings/TOSetupTranspCfg.h"
#include "setup/SetupRecord.h"

namespace td {

class DSetupTranspCfg : public SetupRecord<DSetupTranspCfg, TOSetupTranspCfg> {
public:
    static constexpr int32_t kTypeId = 87;
    static constexpr uint32_t kDefaultTimeOut = 5;

    // 1 "Transparent", 2 "Passthrough".
    class ModeField : public DEnumerated {
    public:
        const char* GetKeyword() const override { return "Mode"; }
        bool IsSupported() const override;
        int32_t& GetValueStorage() override { return m_value; }
        EnumArray& GetEnumArray() const override;
        int GetEnumCount() const override { return 2; }
        bool IsValueAllowed(int32_t value) const override;

    private:
        int32_t m_value = 0;
    };
    // 1 "Controller1", 2 "Controller2".
    class ControllerField : public DEnumerated {
    public:
        const char* GetKeyword() const override { return "Controller"; }
        bool IsSupported() const override;
        int32_t& GetValueStorage() override { return m_value; }
        EnumArray& GetEnumArray() const override;
        int GetEnumCount() const override { return 2; }
        bool IsValueAllowed(int32_t value) const override;

    private:
        int32_t m_value = 0;
    };
    // Seconds, 1 to 65535.
    class TimeOutField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "TimeOut"; }
        bool IsSupported() const override;
        bool IsInRange(uint32_t value) const override;
    };

    DSetupTranspCfg();
    // Mode, controller, time-out.
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // The time-out back to 5 seconds, then the model's defaults (the controller stays).
    void ApplyDefaults();
    // A separator and the heading, then mode, controller and time-out where supported.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    ModeField mode;
    ControllerField controller;
    TimeOutField timeOut;
};

} // namespace td
