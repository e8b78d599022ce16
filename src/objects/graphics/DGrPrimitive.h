#pragma once
// The static drawing primitives (lines, arcs, ellipses, rectangles): a start point with a
// signed size, a line width, a line pattern and a foreground colour. A negative size runs
// left (up) from the start point. The primitive converter of the current model says
// whether the pattern and the colour exist and which values they take.

#include "core/fields/DFFgColor.h"
#include "core/fields/DFLineWidth.h"
#include "core/fields/DFPattern.h"
#include "objects/graphics/DGrObject.h"
#include "objects/graphics/OwnFieldList.h"

namespace td {

class DGrPrimitive : public OwnFieldList<DGrPrimitive, DGrObject> {
public:
    static constexpr int32_t kSolid = 1;
    static constexpr int32_t kDashed = 2;

    class LineWidthField : public RangeCheckedImport<DFLineWidth> {
    public:
        using RangeCheckedImport::RangeCheckedImport;
    };
    class PatternField : public DFPattern {
    public:
        bool IsSupported() const override;
        bool IsValueAllowed(int32_t value) const override;
    };
    class FgColorField : public DFFgColor {
    public:
        using DFFgColor::DFFgColor;
        bool IsSupported() const override;
        bool IsInRange(uint32_t value) const override;
    };

    // Line width and pattern start as the project's settings for new objects.
    DGrPrimitive();
    DGrPrimitive(int32_t x, int32_t y, int32_t xSize, int32_t ySize);

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    virtual bool IsShape() const { return false; }
    virtual bool IsLine() const { return false; }

    // A primitive running left (up) keeps its start point at its right (bottom) end.
    void SetX(int32_t x) override;
    void SetY(int32_t y) override;
    void SetXSize(int32_t size) override { m_xSize.SetValue(size); }
    int32_t GetXSize() const override { return m_xSize.GetValue(); }
    void SetYSize(int32_t size) override { m_ySize.SetValue(size); }
    int32_t GetYSize() const override { return m_ySize.GetValue(); }
    bool IsPrimitive() const override { return true; }
    bool IsBackgroundObject() const override { return true; }
    bool GetPattern(DEnumerated& pattern) const override;
    bool GetLineWidth(DUnsigned& lineWidth) const override;
    bool GetFgColor(DFColor& color) const override;
    // A dashed line is one pixel wide: these two setters keep that, the fields do not.
    bool SetPattern(const DEnumerated& pattern) override;
    bool SetLineWidth(const DUnsigned& lineWidth) override;
    bool SetFgColor(const DFColor& color) override;

    // The stored fields, for the converters.
    XSizeField& XSize() { return m_xSize; }
    YSizeField& YSize() { return m_ySize; }
    LineWidthField& LineWidth() { return m_lineWidth; }
    PatternField& Pattern() { return m_pattern; }
    FgColorField& FgColor() { return m_fgColor; }
    XPosField& XPos() { return m_x; }
    YPosField& YPos() { return m_y; }

protected:
    // The project's line width and pattern for new objects.
    void TakeNewObjectStyle();

    XSizeField m_xSize;
    YSizeField m_ySize;
    LineWidthField m_lineWidth;
    PatternField m_pattern;
    FgColorField m_fgColor;
};

} // namespace td
