#pragma once
// The width of a drawn line in pixels.

#include "core/DDataField.h"
#include "core/fields/RefinementKinds.h"

namespace td {

class DFLineWidth : public DUnsigned {
public:
    using DUnsigned::DUnsigned;

    const char* GetKeyword() const override { return "LineWidth"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::LineWidth || DUnsigned::IsFieldKind(kind);
    }
};

} // namespace td
