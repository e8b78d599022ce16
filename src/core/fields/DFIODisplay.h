#pragma once
// The IO signal a block shows its display output on.

#include "core/fields/DIOValue.h"

namespace td {

class DFIODisplay : public DIOValue {
public:
    const char* GetKeyword() const override { return "IODisplay"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::IODisplay || DIOValue::IsFieldKind(kind);
    }
};

} // namespace td
