#pragma once
// The printer/transparent/no-protocol port of older terminal models: the common port and
// line and a station number. Its defaults take the other serial port than the controller
// port's, with the controller port's line settings.

#include "compiler/settings/TOPTNPort.h"
#include "setup/DCommPort.h"
#include "setup/SetupRecord.h"

namespace td {

class DPTNPort : public SetupRecord<DPTNPort, TOPTNPort, DCommPort> {
public:
    static constexpr int32_t kTypeId = 101;

    class StationField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "Station"; }
        bool IsSupported() const override;
        bool IsInRange(uint32_t value) const override;
    };

    DPTNPort();
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    StationField station;
};

void RegisterPTNPortType();

} // namespace td
