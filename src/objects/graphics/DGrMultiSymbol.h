#pragma once
// A multiple symbol (type 52): one of sixteen symbols, chosen by the value of a word
// signal; two further word signals may move it. The object always keeps sixteen names;
// how many of them a model uses is its converter's matter.

#include "compiler/graphics/TOGrMultiSymbol.h"
#include "core/fields/DIOValue.h"
#include "objects/graphics/SymbolLeaf.h"

#include <array>

namespace td {

class DGrMultiSymbol
    : public SymbolLeaf<DGrMultiSymbol, TOGrMultiSymbol, &Terminal::GetTOGrMultiSymbol, 52, 14800> {
public:
    static constexpr bool kKeepsRectOnDisplay = false;
    static constexpr int32_t kSymbolCount = 16;

    // The fields exist where the model has the converter of the type.
    class IOField : public DIOValueSystem {
    public:
        bool IsSupported() const override { return Converter() != nullptr; }
        bool IsValidIO(const DIOValue& candidate) const override;
    };
    class IOMoveField : public DIOValueSystem {
    public:
        const char* GetKeyword() const override { return "IOMove"; }
        bool IsSupported() const override { return Converter() != nullptr; }
        bool IsValidIO(const DIOValue& candidate) const override;
    };
    class IOMoveYField : public DIOValueSystem {
    public:
        const char* GetKeyword() const override { return "IOMoveY"; }
        bool IsSupported() const override;
        bool IsValidIO(const DIOValue& candidate) const override;
    };
    class SymbolField : public DFSymbol {
    public:
        bool IsSupported() const override { return Converter() != nullptr; }
        bool IsValidText(std::string_view text) const override;
    };

    DGrMultiSymbol();
    DGrMultiSymbol(int32_t x, int32_t y);

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    bool Check(DBase* context) override;
    // The name adaptation, the graphic object's adaptation, the move signals turned into
    // a move function where the new model has move functions, then the field reset.
    bool OnTerminalChange(bool apply) override;
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    std::vector<DFSymbol*> SymbolNames();
    // The first name that is set, else the empty name.
    std::string DrawnName() const;

    IOField& IO() { return m_io; }
    IOMoveField& IOMove() { return m_ioMove; }
    IOMoveYField& IOMoveY() { return m_ioMoveY; }
    SymbolField& Symbol(int32_t index) { return m_symbols[size_t(index)]; }

private:
    // Turns "IOMove" and "IOMoveY" into one move function; true when either is set.
    bool MoveSignalsToFunction(bool apply);
    bool PrintRowBody(PrintContext& page);
    bool PrintSection(PrintContext& page);

    IOField m_io;
    IOMoveField m_ioMove;
    IOMoveYField m_ioMoveY;
    std::array<SymbolField, kSymbolCount> m_symbols;
};

} // namespace td
