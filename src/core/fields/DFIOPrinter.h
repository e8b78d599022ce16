#pragma once
// The IO signal a block sends its print-out on.

#include "core/fields/DIOValue.h"

namespace td {

class DFIOPrinter : public DIOValue {
public:
    const char* GetKeyword() const override { return "IOPrinter"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::IOPrinter || DIOValue::IsFieldKind(kind);
    }
};

} // namespace td
