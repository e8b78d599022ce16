#pragma once
// The settings of the XBC 64E card: the first signal of its keys and of its LEDs. No
// terminal model has its converter, so the record is never supported; its fields keep
// their values.

#include "compiler/settings/TOSetupCardXBC64E.h"
#include "core/fields/DIOValue.h"
#include "setup/SetupRecord.h"

namespace td {

class DSetupCardXBC64E : public SetupRecord<DSetupCardXBC64E, TOSetupCardXBC64E> {
public:
    static constexpr int32_t kTypeId = 92;

    class StartIOField : public DIOValue {
    public:
        const char* GetKeyword() const override { return "StartIO"; }
    };
    class StartIOLedField : public DIOValue {
    public:
        const char* GetKeyword() const override { return "StartIOLed"; }
    };

    DSetupCardXBC64E();
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // The base initialisation only: the card keeps its settings.
    void Init() override { DSetupObject::Init(); }
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    StartIOField startIO;
    StartIOLedField startIOLed;
};

} // namespace td
