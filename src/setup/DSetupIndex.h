#pragma once
// The index registers: one PLC word signal per register, eight in all, of which a model
// has the first three or all eight. Each register field knows its register number; the
// file carries them as "IO_0" to "IO_7". Registers beyond the model's count keep their
// addresses in memory but are not written.

#include "core/fields/DIOValue.h"
#include "compiler/settings/TOSetupIndex.h"
#include "setup/SetupRecord.h"

#include <array>

namespace td {

class DSetupIndex : public SetupRecord<DSetupIndex, TOSetupIndex> {
public:
    static constexpr int32_t kTypeId = 78;
    static constexpr int32_t kRegisters = 8;

    class IOField : public DIOValueSystem {
    public:
        const char* GetKeyword() const override { return "IO"; }
        bool IsSupported() const override;
        bool IsValidIO(const DIOValue& candidate) const override;

        // 0 for index register 1 up to 7 for register 8.
        uint16_t GetRegister() const { return m_register; }
        void SetRegister(uint16_t number) { m_register = number; }

    private:
        uint16_t m_register = 0;
    };

    DSetupIndex();
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    std::array<IOField, kRegisters> registers;
};

} // namespace td
