#pragma once
// Text objects sized by their font, character count, rows and frame. The dynamic-text
// converter of the current model measures them and picks the font that fits a rectangle;
// without it they measure 0 by 0 and keep their place.

#include "core/fields/DFFont.h"
#include "objects/graphics/DGrDynamic.h"
#include "objects/graphics/OwnFieldList.h"

namespace td {

class DGrDynText : public OwnFieldList<DGrDynText, DGrDynamic> {
public:
    class FontField : public DFFont {
    public:
        bool IsSupported() const override;
        // The text as a size ("8x16") in a candidate font that the converter accepts.
        bool IsValidText(std::string_view text) const override;
    };

    // The font starts as the project's font for new objects.
    DGrDynText();
    DGrDynText(int32_t x, int32_t y);

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    virtual int32_t GetCharCount() const { return 1; }
    virtual int32_t GetRowCount() const { return 1; }
    virtual int32_t GetFrameStyle() const { return 0; }

    int32_t GetXSize() const override;
    int32_t GetYSize() const override;
    // The converter chooses font and position.
    void SetRect(const GrRect& rect) override;
    void SetCorners(const GrPoint& start, const GrPoint& end) override;
    bool HasFont() const override { return true; }
    bool GetFont(DFFont& font) const override;
    bool SetFont(const DFFont& font) override;
    bool SetFontKeepSize(const DFFont& font) override;
    bool RefitToFont() override;

    // Where the first character lies inside the object (caret of in-place editing).
    int32_t GetTextOffsetX() const;
    int32_t GetTextOffsetY() const;

protected:
    FontField m_font;
};

} // namespace td
