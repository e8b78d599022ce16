/*
 * Stores an alignment as one of the numbers 1 to 3 and hands out that storage by reference.
 */
#pragma once
// How a text is aligned in its field.

#include "core/DDataField.h"
#include "core/fields/RefinementKinds.h"

namespace td {

class DFTextAdjust : public DEnumerated {
public:
    DFTextAdjust() = default;

    const char* GetKeyword() const override { return "Adjust"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::TextAdjust || DEnumerated::IsFieldKind(kind);
    }
    int32_t& GetValueStorage() override { return m_value; }
    EnumArray& GetEnumArray() const override;
    int GetEnumCount() const override { return 3; }

private:
    // 2 is the "Left" row of the table, so a new field starts left-aligned.
    int32_t m_value = 2;
};

} // namespace td
