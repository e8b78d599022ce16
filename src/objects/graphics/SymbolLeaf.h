#pragma once
// What the three symbol objects (static, digital and multiple symbol) do alike. They name
// their symbols rather than hold them: their size is that of the named symbols unless the
// model scales symbols and both stored sizes are set; setting the rectangle stores the
// size only on an object already scaled; names are upper-cased on import where the model
// keeps symbol names in capitals and adapted to the built-in names of a new model. Self
// gives its names (SymbolNames) and the name it draws (DrawnName).

#include "core/fields/DFSymbol.h"
#include "objects/graphics/ConverterLeaf.h"
#include "objects/graphics/DGrDynResize.h"

#include <string>
#include <string_view>
#include <vector>

namespace td {

class DIOValue;
class PrintContext;

// The largest width and height of the named symbols, empty names measuring as unknown.
void MeasureSymbols(const std::vector<DFSymbol*>& names, int32_t& width, int32_t& height);
// Whether the current model scales symbols.
bool CanResizeSymbols();
// Upper-cases the names where the current model's symbol converter keeps them in capitals.
void UpperCaseSymbolNames(const std::vector<DFSymbol*>& names);
// After a real terminal change: each name in capitals where the new model keeps them so;
// else a name equal, ignoring case, to one of the model's built-in symbols takes the
// model's case for built-in names.
void AdaptSymbolNames(const std::vector<DFSymbol*>& names);
// Draws the symbol at the object's position, scaled into the stored size where that
// applies.
void DrawObjectSymbol(const DGrDynResize& object, const std::string& name);

// While a scope lives, the symbols of the one object it names are measured once: the
// position and size adaptation of a terminal change asks for the object's rectangle many
// times over while its names, the symbol library and the model stay as they are.
class SymbolMeasureScope {
public:
    explicit SymbolMeasureScope(const DGrObject& object);
    ~SymbolMeasureScope();
    SymbolMeasureScope(const SymbolMeasureScope&) = delete;
    SymbolMeasureScope& operator=(const SymbolMeasureScope&) = delete;

    // The measurement kept for object; false when no scope names it or none is kept yet.
    static bool Kept(const DGrObject& object, int32_t& width, int32_t& height);
    // Keeps the measurement of object where the innermost scope names it.
    static void Keep(const DGrObject& object, int32_t width, int32_t height);

private:
    const DGrObject& m_object;
    SymbolMeasureScope* m_outer;
    bool m_kept = false;
    int32_t m_width = 0;
    int32_t m_height = 0;
};

// The objects that show an off or an on symbol by a signal (digital symbol, OBC object):
// the name they draw, the off symbol or the on symbol when no off symbol is named...
std::string OffOnDrawnName(const DFSymbol& off, const DFSymbol& on);
// ...and their row of the table print-out: the type's name, the signal, both symbol names
// and the maneuverable mark.
bool PrintOffOnRow(const DGrObject& object, PrintContext& page, DIOValue& io, const DFSymbol& off,
                   const DFSymbol& on, bool man);

// Whether a symbol name field takes the text: the name rule of the field, then the check
// of the current model's converter of the object type.
template <class Family, class Field>
bool IsSymbolNameAccepted(int32_t typeId, const Field& field, std::string_view text, int32_t (Family::*check)(DString&))
{
    if (!field.DFSymbol::IsValidText(text))
        return false;
    Field candidate;
    candidate.SetText(text);
    return IsValueAcceptedBy<Family>(typeId, check, static_cast<DString&>(candidate));
}

template <class Self, class Family, TObject* (Terminal::*Getter)(), int32_t Type, uint32_t NameId>
class SymbolLeaf : public ConverterLeaf<Self, DGrDynResize, Family, Getter, Type, NameId> {
public:
    using ConverterLeaf<Self, DGrDynResize, Family, Getter, Type, NameId>::ConverterLeaf;

    bool SupportsSizeFunc() const override { return CurrentTerminalHas(&Terminal::GetTOSizeFunc); }

    int32_t GetXSize() const override
    {
        int32_t width = 0;
        int32_t height = 0;
        measure(width, height);
        return width;
    }
    int32_t GetYSize() const override
    {
        int32_t width = 0;
        int32_t height = 0;
        measure(width, height);
        return height;
    }
    // Both edges from one measurement: measuring looks the symbols up by name, and every
    // placement and hit test asks for the rectangle.
    void GetRect(GrRect& rect) const override
    {
        int32_t width = 0;
        int32_t height = 0;
        measure(width, height);
        rect.Set(this->GetX(), this->GetY(), this->GetX() + width - 1, this->GetY() + height - 1);
    }

    // The position from the rectangle (the static symbol keeps it on the display, the
    // others take the corner as it is); the stored size only where one is already set.
    void SetRect(const GrRect& rect) override
    {
        if constexpr (Self::kKeepsRectOnDisplay) {
            DGrObject::SetRect(rect);
        } else {
            this->SetX(rect.Left());
            this->SetY(rect.Top());
        }
        if (this->GetStoredXSize() != 0 || this->GetStoredYSize() != 0) {
            this->SetStoredXSize(rect.Right() - rect.Left() + 1);
            this->SetStoredYSize(rect.Bottom() - rect.Top() + 1);
        }
    }

    // The names in capitals where the model keeps them so, once all fields are read.
    bool ImportText(TextArchive& archive) override
    {
        const bool imported = ConverterLeaf<Self, DGrDynResize, Family, Getter, Type, NameId>::ImportText(archive);
        UpperCaseSymbolNames(self().SymbolNames());
        return imported;
    }

    void PaintBody(CViewGraph*, int32_t) override { DrawObjectSymbol(*this, self().DrawnName()); }

protected:
    // The name adaptation of a real terminal change, then the position and the fields.
    bool ChangeTerminal(bool apply)
    {
        if (apply)
            AdaptSymbolNames(self().SymbolNames());
        return symbolTerminalChange(apply);
    }
    // The graphic object's adaptation of position and size with the symbols measured once,
    // then the own fields the new model does not support reset to a fresh object's.
    bool symbolTerminalChange(bool apply)
    {
        bool changed = false;
        {
            SymbolMeasureScope once(*this);
            changed = DGrDynResize::OnTerminalChange(apply);
        }
        return TerminalChangeFields(apply, *this, &Self::EnumerateFields) || changed;
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
    const Self& self() const { return static_cast<const Self&>(*this); }

    void measure(int32_t& width, int32_t& height) const
    {
        if (CanResizeSymbols() && this->GetStoredXSize() != 0 && this->GetStoredYSize() != 0) {
            width = this->GetStoredXSize();
            height = this->GetStoredYSize();
            return;
        }
        if (SymbolMeasureScope::Kept(*this, width, height))
            return;
        MeasureSymbols(const_cast<Self&>(self()).SymbolNames(), width, height);
        SymbolMeasureScope::Keep(*this, width, height);
    }
};

} // namespace td
