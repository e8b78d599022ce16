#pragma once
// The settings of a fieldbus (PBDP) card in an expansion slot: the size of its
// input/output area and whether eight bit devices are packed per byte. The expansion-port
// settings own one per slot.

#include "compiler/settings/TOSetupCardPBDP.h"
#include "setup/SetupRecord.h"

namespace td {

class DSetupCardPBDP : public SetupRecord<DSetupCardPBDP, TOSetupCardPBDP> {
public:
    static constexpr int32_t kTypeId = 90;

    class IOAreaSizeField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "IOAreaSize"; }
        bool IsInRange(uint32_t value) const override;
    };
    class EightBitDevsPerByteField : public DBoolean {
    public:
        const char* GetKeyword() const override { return "EightBitDevsPerByte"; }
    };

    DSetupCardPBDP();
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // The area size and the bit devices per byte ("8" or "1").
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    IOAreaSizeField ioAreaSize;
    EightBitDevsPerByteField eightBitDevsPerByte;
};

} // namespace td
