#pragma once
// Text objects drawn in a fixed-size terminal font (the command prompt). The dynamic-text
// converter measures them by its fixed-font operations.

#include "core/fields/DFFixedFont.h"
#include "objects/graphics/DGrDynamic.h"
#include "objects/graphics/OwnFieldList.h"

namespace td {

class DGrDynTextFixedFont : public OwnFieldList<DGrDynTextFixedFont, DGrDynamic> {
public:
    class FontField : public DFFixedFont {
    public:
        bool IsSupported() const override;
        bool IsValidText(std::string_view text) const override;
    };

    // The font starts as the project's font for new objects.
    DGrDynTextFixedFont();
    DGrDynTextFixedFont(int32_t x, int32_t y);

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    virtual int32_t GetCharCount() const { return 1; }
    virtual int32_t GetFrameStyle() const { return 0; }

    int32_t GetXSize() const override;
    int32_t GetYSize() const override;
    void SetRect(const GrRect& rect) override;
    void SetCorners(const GrPoint& start, const GrPoint& end) override;
    bool HasFont() const override { return true; }
    // The font the converter measures and fits the object with.
    DFFixedFont& FixedFont() { return m_font; }

protected:
    FontField m_font;
};

} // namespace td
