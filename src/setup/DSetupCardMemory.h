#pragma once
// The settings of the memory card: what the card is used for, its maker and its size.
// The project memory of a model grows by the card's size while the card is fitted and
// used as memory expansion.

#include "compiler/settings/TOSetupCardMemory.h"
#include "setup/SetupRecord.h"

namespace td {

class DSetupCardMemory : public SetupRecord<DSetupCardMemory, TOSetupCardMemory> {
public:
    static constexpr int32_t kTypeId = 94;

    enum Value : int32_t { UseMemExp = 1, UseBackup = 2, MakerAMD = 1, Size4MB = 1, Size8MB = 2 };

    // Each choice with its own table, written by its keyword.
#define TD_MEMORY_FIELD(Name, Keyword, Count)                                                      \
    class Name : public DEnumerated {                                                              \
    public:                                                                                        \
        const char* GetKeyword() const override { return Keyword; }                                \
        int32_t& GetValueStorage() override { return m_value; }                                    \
        EnumArray& GetEnumArray() const override;                                                  \
        int GetEnumCount() const override { return Count; }                                        \
                                                                                                   \
    private:                                                                                       \
        int32_t m_value = 0;                                                                       \
    };
    TD_MEMORY_FIELD(UseField, "Use", 2)
    TD_MEMORY_FIELD(ManufacturerField, "Manufacturer", 1)
    TD_MEMORY_FIELD(SizeField, "Size", 2)
#undef TD_MEMORY_FIELD

    DSetupCardMemory();
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // 4194304 for 4 MB, 8388608 for 8 MB, 0 for any other size value.
    uint32_t GetSizeBytes() const;

    // The base initialisation only: the card keeps its settings.
    void Init() override { DSetupObject::Init(); }
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    UseField use;
    ManufacturerField manufacturer;
    SizeField size;
};

} // namespace td
