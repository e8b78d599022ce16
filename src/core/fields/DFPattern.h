/*
 * Keeps a line pattern as a number and hands the enumerated base its storage and table.
 */
#pragma once
// The pattern a line is drawn with.

#include "core/DDataField.h"
#include "core/fields/RefinementKinds.h"

namespace td {

class DFPattern : public DEnumerated {
public:
    DFPattern() = default;

    const char* GetKeyword() const override { return "Pattern"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::Pattern || DEnumerated::IsFieldKind(kind);
    }
    int32_t& GetValueStorage() override { return m_value; }
    EnumArray& GetEnumArray() const override;
    int GetEnumCount() const override { return 2; }

private:
    // Solid, the table's first row; no row has the value 0.
    int32_t m_value = 1;
};

} // namespace td
