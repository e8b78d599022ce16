#pragma once
// A direction (of a bar, a slide, a text...). Each owner supplies the table of
// directions it offers, the storage of the value and the number of rows.

#include "core/DDataField.h"
#include "core/fields/RefinementKinds.h"

namespace td {

class DFDirection : public DEnumerated {
public:
    const char* GetKeyword() const override { return "Direction"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::Direction || DEnumerated::IsFieldKind(kind);
    }
};

} // namespace td
