#pragma once
// The controller port of older terminal models: the common port and line, the "Use AJ71"
// option, the station and the terminal's own node number. Its defaults come from the
// controller-port converter and controller 1's driver.

#include "compiler/settings/TOPLCPort.h"
#include "setup/DCommPort.h"
#include "setup/SetupRecord.h"

namespace td {

class DPLCPort : public SetupRecord<DPLCPort, TOPLCPort, DCommPort> {
public:
    static constexpr int32_t kTypeId = 100;

    class UseAJ71Field : public DBoolean {
    public:
        const char* GetKeyword() const override { return "UseAJ71"; }
        bool IsSupported() const override;
    };
    class StationField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "Station"; }
        bool IsSupported() const override;
        bool IsInRange(uint32_t value) const override;
    };
    class ThisNodeField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "ThisNode"; }
        bool IsSupported() const override;
        bool IsInRange(uint32_t value) const override;
    };

    DPLCPort();
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // The converter's driver defaults again, keeping "Use AJ71".
    void ReapplyDefaults();

    // "Use AJ71" off, then the converter's driver defaults.
    void ApplyDefaults();

    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    UseAJ71Field useAJ71;
    StationField station;
    ThisNodeField thisNode;
};

void RegisterPLCPortType();

} // namespace td
