#pragma once
// A line (type 50): "x" and "y" hold the start point and the signed sizes reach the end
// point, so a line may run left or up. Its rectangle is its two end points, unnormalised;
// it has two handles, one at each end, and hits only near the line itself.

#include "compiler/graphics/TOGrLine.h"
#include "objects/graphics/DGrPrimitive.h"
#include "objects/graphics/PrimitiveLeaf.h"

#include <string>

namespace td {

class DGrLine : public PrimitiveLeaf<DGrLine, DGrPrimitive, TOGrLine, &Terminal::GetTOGrLine, 50, 14900> {
public:
    // The converter's defaults, then the project's line width and pattern again.
    DGrLine();

    // No fields of its own.
    static bool EnumerateFields(DBase&, int, FieldRef* ref);

    void CopyFrom(const DBase& other) override;
    // Files of the older editions wrote negative sizes 2 pixels short (see
    // ReadsShortNegativeSizes).
    bool ImportField(TextArchive& archive) override;
    bool OnTerminalChange(bool apply) override;
    bool SupportsSizeFunc() const override { return CurrentTerminalHas(&Terminal::GetTOSizeFunc); }
    bool IsLine() const override { return true; }

    // The smaller coordinate of the two end points, and the sizes' magnitudes.
    int32_t GetX() const override;
    int32_t GetY() const override;
    int32_t GetXSize() const override;
    int32_t GetYSize() const override;
    // Start and end point as the two corners.
    void GetRect(GrRect& rect) const override;
    void GetCorners(GrPoint& start, GrPoint& end) const override;
    // Keeps the line with its width on the screen, then stores start and sizes.
    void SetCorners(const GrPoint& start, const GrPoint& end) override;
    // Stores the start point and the sizes that reach the end point, as they are.
    void SetEnds(const GrPoint& start, const GrPoint& end);
    // The signed size from a start to an end coordinate: |end - start| + 1 pixels, signed
    // by the direction; 0 when they are equal.
    static int64_t SizeBetween(int64_t start, int64_t end);
    // The normalised corners widened across the line by its width.
    void GetExtent(GrRect& extent) const override;
    bool ContainsPoint(const GrPoint& point) const override;
    // Index 0 is the start point (kind 1), index 1 the end point (kind 2).
    bool GetHandle(int32_t index, int32_t& kind, GrPoint& position) const override;
    bool ResizeByHandle(int32_t kind, const GrPoint& position) override;

    // Whether a project file of an edition and program version holds negative line sizes 2
    // pixels short: the line editions up to version "3.12" (compared as text).
    static bool ReadsShortNegativeSizes(bool lineEdition, const std::string& productVersion);
    // Lengthens each negative size by 2 pixels.
    void LengthenNegativeSizes();
};

} // namespace td
