#pragma once
// Whether a scale runs linear or logarithmic. The owner names the field and sets its
// default.

#include "core/DDataField.h"
#include "core/fields/RefinementKinds.h"

namespace td {

class DFValueForm : public DEnumerated {
public:
    enum : int32_t { Linear = 1, Logarithmic = 2 };

    explicit DFValueForm(int32_t value = Linear) : m_value(value) {}

    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::ValueForm || DEnumerated::IsFieldKind(kind);
    }
    int32_t& GetValueStorage() override { return m_value; }
    EnumArray& GetEnumArray() const override;
    int GetEnumCount() const override { return 2; }

private:
    int32_t m_value;
};

} // namespace td
