#pragma once
// A key box (type 49): a column of equal key positions (touch areas) on a graphic block,
// stacked from the top. The model fixes the height of a position, so the box's height
// follows from its number of positions. On a model with touch keys and no key boxes the
// box turns into one touch key per position.

#include "compiler/graphics/TOGrKeyBox.h"
#include "core/fields/DFBgColor.h"
#include "core/fields/DFPosition.h"
#include "objects/graphics/ConverterLeaf.h"
#include "objects/graphics/DGrDynFreeSize.h"

namespace td {

class DGrKeyBox : public ConverterLeaf<DGrKeyBox, DGrDynFreeSize, TOGrKeyBox, &Terminal::GetTOGrKeyBox, 49, 11152> {
public:
    class BgColorField : public DFBgColor {
    public:
        // On colour displays of a model with key boxes.
        bool IsSupported() const override;
        bool IsInRange(uint32_t value) const override;
    };
    class PositionsField : public RangeCheckedImport<DFPosition> {
    public:
        bool IsSupported() const override { return Converter() != nullptr; }
        bool IsInRange(uint32_t value) const override;
    };

    // The converter's defaults where the model has key boxes.
    DGrKeyBox();

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    bool Check(DBase* context) override;
    // On a model with touch keys and no key boxes the box becomes touch keys; without a
    // parent on a model without key boxes nothing changes; else the common change.
    bool OnTerminalChange(bool apply) override;
    bool PrintBody(PrintContext&, CPageData&, const PrintRange&) override { return true; }
    bool IsBackgroundObject() const override { return true; }

    // With the converter, Positions times the position height; else the stored height.
    int32_t GetYSize() const override;
    void GetRect(GrRect& rect) const override;
    // The converter snaps the height to whole positions.
    void SetRect(const GrRect& rect) override;
    bool GetBgColor(DFColor& color) const override;
    bool SetBgColor(const DFColor& color) override;

    // The centre of position n (from 0), where the system blocks place their symbols.
    void GetPositionCenter(int32_t n, int32_t& x, int32_t& y) const;

    BgColorField& BgColor() { return m_bgColor; }
    PositionsField& Positions() { return m_positions; }

private:
    // One touch key per position in the box's place; false (nothing changed) where the
    // touch key cannot be made.
    bool ReplaceByTouchKeys();

    BgColorField m_bgColor;
    PositionsField m_positions;
};

// Whether the object is a key box or a touch key that the terminal does not take while it
// takes the other kind: on a change to that terminal the object turns into the other kind
// (its own OnTerminalChange) instead of being dropped.
bool TurnsIntoOtherKeyKind(const DBase& object, Terminal& terminal);

} // namespace td
