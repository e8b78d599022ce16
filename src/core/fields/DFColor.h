#pragma once
// A colour index of the terminal's palette. Colour schemes set these fields and a
// terminal change resets them; dialogs offer the indexes up to GetMaxColor.

#include "core/DDataField.h"
#include "core/fields/RefinementKinds.h"

namespace td {

class DFColor : public DUnsigned {
public:
    using DUnsigned::DUnsigned;

    const char* GetKeyword() const override { return "Color"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::Color || DUnsigned::IsFieldKind(kind);
    }
    // A plain colour field with the same index.
    std::unique_ptr<DDataField> Clone() const override;

    // The current terminal's highest colour index.
    virtual uint32_t GetMaxColor() const;
};

} // namespace td
