#pragma once
// A static symbol (type 56): one fixed symbol, or on models that take dynamic bitmaps the
// name of a picture file ("PUMP.BMP") that the terminal loads itself. It is drawn with
// the block's static objects.

#include "compiler/graphics/TOGrStaticSymbol.h"
#include "objects/graphics/SymbolLeaf.h"

namespace td {

class DGrStaticSymbol
    : public SymbolLeaf<DGrStaticSymbol, TOGrStaticSymbol, &Terminal::GetTOGrStaticSymbol, 56, 14760> {
public:
    static constexpr bool kKeepsRectOnDisplay = true;

    class SymbolField : public DFSymbol {
    public:
        // Where the model has the converter of the type.
        bool IsSupported() const override { return Converter() != nullptr; }
        bool IsValidText(std::string_view text) const override;
    };

    DGrStaticSymbol();
    DGrStaticSymbol(int32_t x, int32_t y);

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    bool Check(DBase* context) override;
    // The name adaptation; a key-field symbol becomes a key box where the new model has
    // them; otherwise the common terminal change.
    bool OnTerminalChange(bool apply) override;
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;
    bool IsBackgroundObject() const override { return true; }

    std::vector<DFSymbol*> SymbolNames() { return {&m_symbol}; }
    // Whether the object shows a placeholder box for its picture file: the name ends in
    // ".BMP" on a model that scales symbols.
    bool ShowsBitmapPlaceholder() const;
    // Nothing for a dynamic bitmap placeholder.
    std::string DrawnName() const;
    // The converter draws the placeholder box; otherwise the named symbol.
    void PaintBody(CViewGraph* view, int32_t arg) override;

    SymbolField& Symbol() { return m_symbol; }

private:
    // Replaces the symbol in its holder by a key box of the new model; false when the name
    // asks for none, the model has no key boxes or no key box can be made.
    bool ReplaceByKeyBox();

    SymbolField m_symbol;
};

} // namespace td
