#pragma once
// The name of a symbol: one of the terminal's built-in symbols or of the project's library.

#include "core/DDataField.h"
#include "core/fields/RefinementKinds.h"

namespace td {

class DFSymbol : public DString {
public:
    using DString::DString;

    const char* GetKeyword() const override { return "Symbol"; }
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::Symbol || DString::IsFieldKind(kind);
    }
};

// The symbol shown while a bit signal is 0.
class DFSymbolOff : public DFSymbol {
public:
    using DFSymbol::DFSymbol;

    const char* GetKeyword() const override { return "SymbolOff"; }
};

// The symbol shown while a bit signal is 1.
class DFSymbolOn : public DFSymbol {
public:
    using DFSymbol::DFSymbol;

    const char* GetKeyword() const override { return "SymbolOn"; }
};

} // namespace td
