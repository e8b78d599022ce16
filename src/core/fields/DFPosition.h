#pragma once
// The number of character positions a value is shown with.

#include "core/DDataField.h"
#include "core/fields/RefinementKinds.h"

namespace td {

class DFPosition : public DUnsigned {
public:
    using DUnsigned::DUnsigned;

    const char* GetKeyword() const override { return "Positions"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::Position || DUnsigned::IsFieldKind(kind);
    }
};

} // namespace td
