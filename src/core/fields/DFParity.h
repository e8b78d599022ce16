/*
 * Keeps a parity choice as a number and hands the enumerated base its storage and table.
 */
#pragma once
// The parity of a serial line.

#include "core/DDataField.h"
#include "core/fields/RefinementKinds.h"

namespace td {

class DFParity : public DEnumerated {
public:
    DFParity() = default;

    const char* GetKeyword() const override { return "Parity"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::Parity || DEnumerated::IsFieldKind(kind);
    }
    int32_t& GetValueStorage() override { return m_value; }
    EnumArray& GetEnumArray() const override;
    int GetEnumCount() const override { return 3; }

private:
    // The table's rows start at 1, so 0 would match none of them.
    int32_t m_value = 1;
};

} // namespace td
