#pragma once
// The UTF-16 wording of a text.

#include "core/fields/DWString.h"
#include "core/fields/RefinementKinds.h"

namespace td {

class DFTextW : public DWString {
public:
    using DWString::DWString;

    const char* GetKeyword() const override { return "TextW"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::TextW || DWString::IsFieldKind(kind);
    }
};

} // namespace td
