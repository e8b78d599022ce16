#pragma once
// The name of a project object (blocks, groups, trends, loggers, symbols...).

#include "core/DDataField.h"
#include "core/fields/RefinementKinds.h"

namespace td {

class DFName : public DString {
public:
    using DString::DString;

    const char* GetKeyword() const override { return "Name"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::Name || DString::IsFieldKind(kind);
    }
};

} // namespace td
