#pragma once
// The settings of the XBC 128E expansion keyboard card: the first signal of its keys, the
// number of keys and whether all the terminal's keys sit on the card (only where the
// model's converter offers it).

#include "compiler/settings/TOSetupCardXBC128E.h"
#include "core/fields/DIOValue.h"
#include "setup/SetupRecord.h"

namespace td {

class DSetupCardXBC128E : public SetupRecord<DSetupCardXBC128E, TOSetupCardXBC128E> {
public:
    static constexpr int32_t kTypeId = 91;

    class StartIOField : public DIOValue {
    public:
        const char* GetKeyword() const override { return "StartIO"; }
        bool IsValidIO(const DIOValue& candidate) const override;
    };
    class NumberOfKeysField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "NumberOfKeys"; }
    };
    class AllKeysOnExpField : public DBoolean {
    public:
        const char* GetKeyword() const override { return "AllKeysOnExp"; }
        bool IsSupported() const override;
    };

    DSetupCardXBC128E();
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // The base initialisation only: the card keeps its settings.
    void Init() override { DSetupObject::Init(); }
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    StartIOField startIO;
    NumberOfKeysField numberOfKeys;
    AllKeysOnExpField allKeysOnExp;
};

} // namespace td
