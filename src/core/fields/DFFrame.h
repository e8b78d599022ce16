#pragma once
// The frame drawn around an object. The value 0 ("FALSE", no frame) is the default
// and reads and writes normally, but as the excluded value it is never offered as a choice.

#include "core/DDataField.h"
#include "core/fields/RefinementKinds.h"

namespace td {

class DFFrame : public DEnumerated {
public:
    explicit DFFrame(int32_t value = 0) : m_value(value) {}

    const char* GetKeyword() const override { return "Frame"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::Frame || DEnumerated::IsFieldKind(kind);
    }
    int32_t& GetValueStorage() override { return m_value; }
    EnumArray& GetEnumArray() const override;
    int GetEnumCount() const override { return 3; }

private:
    int32_t m_value;
};

} // namespace td
