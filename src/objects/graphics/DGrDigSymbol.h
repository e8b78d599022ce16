#pragma once
// A digital symbol (type 42): one of two symbols, chosen by a bit signal of the
// controller.

#include "compiler/graphics/TOGrDigSymbol.h"
#include "core/fields/DFMan.h"
#include "core/fields/DFSecurityLevel.h"
#include "core/fields/DIOValue.h"
#include "objects/graphics/SymbolLeaf.h"

namespace td {

class DGrDigSymbol : public SymbolLeaf<DGrDigSymbol, TOGrDigSymbol, &Terminal::GetTOGrDigSymbol, 42, 14780> {
public:
    static constexpr bool kKeepsRectOnDisplay = false;

    // The fields exist where the model has the converter of the type.
    class IOField : public DIOValue {
    public:
        bool IsSupported() const override { return Converter() != nullptr; }
        bool IsValidIO(const DIOValue& candidate) const override;
    };
    class SymbolOffField : public DFSymbolOff {
    public:
        bool IsSupported() const override { return Converter() != nullptr; }
        bool IsValidText(std::string_view text) const override;
    };
    class SymbolOnField : public DFSymbolOn {
    public:
        bool IsSupported() const override { return Converter() != nullptr; }
        bool IsValidText(std::string_view text) const override;
    };

    DGrDigSymbol();
    DGrDigSymbol(int32_t x, int32_t y);

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    bool SupportsEvents() const override { return CurrentTerminalHas(&Terminal::GetTOEvent); }
    bool Check(DBase* context) override;
    bool OnTerminalChange(bool apply) override { return ChangeTerminal(apply); }
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    std::vector<DFSymbol*> SymbolNames() { return {&m_symbolOff, &m_symbolOn}; }
    // The off symbol, or the on symbol when no off symbol is named.
    std::string DrawnName() const;

    IOField& IO() { return m_io; }
    SymbolOffField& SymbolOff() { return m_symbolOff; }
    SymbolOnField& SymbolOn() { return m_symbolOn; }
    DFMan& Man() { return m_man; }
    DFSecurityLevel& SecurityLevel() { return m_securityLevel; }

private:
    IOField m_io;
    SymbolOffField m_symbolOff;
    SymbolOnField m_symbolOn;
    DFMan m_man;
    DFSecurityLevel m_securityLevel;
};

} // namespace td
