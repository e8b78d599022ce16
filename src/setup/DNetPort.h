#pragma once
// The network port of older terminal models: the common port and line and the terminal's
// role on the network (none, the master or one of seven slaves). Models that load their
// controller drivers into the terminal have no network port.

#include "compiler/settings/TONetPort.h"
#include "setup/DCommPort.h"
#include "setup/SetupRecord.h"

namespace td {

class DNetPort : public SetupRecord<DNetPort, TONetPort, DCommPort> {
public:
    static constexpr int32_t kTypeId = 99;

    enum StationValue : int32_t { StationNone = 1, StationMaster = 2, StationSlave1 = 3, StationSlave7 = 9 };

    class StationField : public DEnumerated {
    public:
        const char* GetKeyword() const override { return "Station"; }
        int32_t& GetValueStorage() override { return m_value; }
        EnumArray& GetEnumArray() const override;
        int GetEnumCount() const override { return 9; }
        bool IsSupported() const override;
        bool IsValueAllowed(int32_t value) const override;

    private:
        int32_t m_value = StationNone;
    };

    DNetPort();
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // Station "None", then the model's defaults.
    void ApplyDefaults();

    bool IsSupportedByTerminal() const override;
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    StationField station;
};

void RegisterNetPortType();

} // namespace td
