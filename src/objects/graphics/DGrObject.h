#pragma once
// The base of every object on a graphic block. It keeps the object's position in screen
// pixels and answers the geometry protocol the editors, property pages and converters use:
// size, rectangle, extent, resize handles and hit tests, and access to the style
// attributes that only some objects have (each getter and setter answers false where the
// object has no such attribute). It also holds the common terminal change, series
// creation and the lines of the print-outs.

#include "core/GrRect.h"
#include "objects/graphics/DBlockObject.h"
#include "objects/graphics/RangeCheckedImport.h"

#include <memory>
#include <string>

namespace td {

class CViewGraph;
class DEnumerated;
class DFColor;
class DFFont;
class DFFrame;
class DUnsigned;
class GraphBlockEditor;

class DGrObject : public DBlockObject {
public:
    class XPosField : public RangeCheckedImport<DInteger> {
    public:
        using RangeCheckedImport::RangeCheckedImport;
        const char* GetKeyword() const override { return "x"; }
    };
    class YPosField : public RangeCheckedImport<DInteger> {
    public:
        using RangeCheckedImport::RangeCheckedImport;
        const char* GetKeyword() const override { return "y"; }
    };
    // Declared here, held only by the bases that store a size.
    class XSizeField : public RangeCheckedImport<DInteger> {
    public:
        using RangeCheckedImport::RangeCheckedImport;
        const char* GetKeyword() const override { return "xSize"; }
    };
    class YSizeField : public RangeCheckedImport<DInteger> {
    public:
        using RangeCheckedImport::RangeCheckedImport;
        const char* GetKeyword() const override { return "ySize"; }
    };

    // Handle kinds of ResizeByHandle: the two end points of a line, then the edges and
    // the corners of a rectangle.
    enum HandleKind {
        kHandleStart = 1,
        kHandleEnd = 2,
        kHandleTop = 3,
        kHandleBottom = 4,
        kHandleRight = 5,
        kHandleLeft = 6,
        kHandleTopLeft = 7,
        kHandleTopRight = 8,
        kHandleBottomLeft = 9,
        kHandleBottomRight = 10,
    };

    DGrObject() = default;
    DGrObject(int32_t x, int32_t y);

    // DBase protocol.
    void Serialize(BinaryArchive& archive) override;
    void CopyFrom(const DBase& other) override;
    bool IsEqualTo(const DBase& other) const override;
    bool ExportFields(TextArchive& archive) const override;
    bool ImportField(TextArchive& archive) override;
    // "Block <n>: <type name>, [x,y]" with -1 for an object in no block.
    void GetTypeDisplayName(std::string& name) const override;
    bool OnTerminalChange(bool apply) override;
    FieldEnumerator GetFieldEnumerator(int32_t level) const override;
    bool AllowsEditing() const override { return IsEditable(); }
    // As the graphic block that holds it: false in the model's system-monitor block.
    bool AllowsChange() const override;

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // Position and size.
    virtual void SetX(int32_t x);
    virtual int32_t GetX() const;
    virtual void SetY(int32_t y);
    virtual int32_t GetY() const;
    virtual void SetXSize(int32_t) {}
    virtual int32_t GetXSize() const { return 1; }
    virtual void SetYSize(int32_t) {}
    virtual int32_t GetYSize() const { return 1; }
    // Sets the size so that the right (bottom) edge is r (b); returns the edge reached.
    virtual int32_t SetRight(int32_t r);
    virtual int32_t GetRight() const;
    virtual int32_t SetBottom(int32_t b);
    virtual int32_t GetBottom() const;
    virtual void GetBottomRight(GrPoint& point) const;
    virtual void GetRect(GrRect& rect) const;
    // Places the object on the rectangle, shrinking it in steps of 2 pixels while its
    // painted extent is wider or higher than the screen and moving it onto the screen.
    virtual void SetRect(const GrRect& rect);
    virtual void SetCorners(const GrPoint& tl, const GrPoint& br);
    virtual void GetCorners(GrPoint& tl, GrPoint& br) const;
    // Hit tests against the painted extent.
    virtual bool IntersectsRect(const GrRect& rect) const;
    virtual bool IntersectsLTRB(int32_t l, int32_t t, int32_t r, int32_t b) const;
    virtual bool ContainsPoint(const GrPoint& point) const;
    virtual bool ContainsXY(int32_t x, int32_t y) const;

    // Draw paints the body onto the current screen; the passes decide which objects draw
    // when.
    virtual void Draw(CViewGraph* view, int32_t arg);
    virtual void DrawBackgroundPass(CViewGraph* view, int32_t arg);
    virtual void DrawForegroundPass(CViewGraph* view, int32_t arg);
    // The current converter's preview while a drawing context is current; nothing without.
    virtual void PaintBody(CViewGraph* view, int32_t arg);
    virtual bool EditPropertiesDefault() { return DBase::EditProperties(); }
    // Opens the property sheet for the terminal point the user chose the object at; true
    // after OK. Base: the object's own sheet.
    virtual bool EditPropertiesAt(const GrPoint& point);

    // Handle index 0 to 7 gives the handle's kind and position; false for any other.
    virtual bool GetHandle(int32_t index, int32_t& kind, GrPoint& position) const;
    // The handles of a rectangle: the corners and edge middles, clockwise from top left
    // in rows; false for an index outside 0 to 7.
    static bool HandleOnRect(const GrRect& rect, int32_t index, int32_t& kind, GrPoint& position);
    virtual bool ResizeByHandle(int32_t kind, const GrPoint& position);

    virtual bool IsFreeSize() const { return false; }
    virtual bool HasFixedSize() const { return false; }
    virtual bool HasFont() const { return false; }
    virtual bool IsPrimitive() const { return false; }
    virtual bool IsBackgroundObject() const { return false; }

    // Style attributes: true when the object has the attribute and it was read or stored.
    virtual bool GetPattern(DEnumerated&) const { return false; }
    virtual bool GetLineWidth(DUnsigned&) const { return false; }
    virtual bool GetFont(DFFont&) const { return false; }
    virtual bool GetBgColor(DFColor&) const { return false; }
    virtual bool GetFgColor(DFColor&) const { return false; }
    virtual bool SetPattern(const DEnumerated&) { return false; }
    virtual bool SetLineWidth(const DUnsigned&) { return false; }
    // Sets the font and fits the object to it.
    virtual bool SetFont(const DFFont&) { return false; }
    virtual bool SetFontKeepSize(const DFFont&) { return false; }
    virtual bool RefitToFont() { return false; }
    virtual bool SetBgColor(const DFColor&) { return false; }
    virtual bool SetFgColor(const DFColor&) { return false; }

    // The painted area; the rectangle unless frames or line ends reach beyond it.
    virtual void GetExtent(GrRect& extent) const { GetRect(extent); }
    // String id of the kind's name: 11168 "Undefined object" here.
    virtual uint32_t GetNameStringId() const;
    virtual bool IsGroup() const { return false; }
    // The third object of a series from two examples, placed as far from cur as cur is
    // from prev and with its signals stepped likewise; clamped tells that the screen edge
    // moved it. Null when an example is missing, the user refuses the memory or the
    // object cannot be made.
    virtual std::unique_ptr<DGrObject> CreateSeriesObject(const DGrObject* prev, const DGrObject* cur,
                                                          int32_t& emptyIO, int32_t& clamped) const;
    // False for an object in no graphic block or in the model's special system block.
    virtual bool IsEditable() const;

    // Copies the block object's part, x, y and the editor pointer (not the group).
    void CopyGrObjectFrom(const DGrObject& other);
    bool IsEqualGrObject(const DGrObject& other) const;
    // The first ancestor that is a graphic block; null when there is none.
    DBase* GetGraphicBlock() const;
    // Whether all four corners of the rectangle lie within (l, t) to (r, b), inclusive.
    bool IsInside(int32_t l, int32_t t, int32_t r, int32_t b) const;
    // Orders by y, then x, then type id: -1, 0 or 1.
    static int ComparePosition(const DGrObject& a, const DGrObject& b);

    GraphBlockEditor* GetEditor() const { return m_editor; }
    void SetEditor(GraphBlockEditor* editor) { m_editor = editor; }
    DBase* GetGroup() const { return m_group; }
    void SetGroup(DBase* group) { m_group = group; }

    // Lines of the print-outs; false when the page does not take the line. The heading is
    // a thin rule and the title with the place.
    bool PrintHeading(PrintContext& page, const std::string& title) const;
    bool PrintHeading(PrintContext& page, uint32_t titleId) const;
    bool PrintRow(PrintContext& page, const std::string& label, const std::string& a,
                  const std::string& b, const std::string& c) const;
    bool PrintRow(PrintContext& page, uint32_t labelId, const std::string& a, const std::string& b,
                  const std::string& c) const;
    static bool PrintColumns(PrintContext& page, const std::string& a, const std::string& b,
                             const std::string& c, const std::string& d);
    // Prints nothing (and answers true) when a is empty.
    static bool PrintValueLine(PrintContext& page, const std::string& label, const std::string& a,
                               const std::string& b, const std::string& c);
    static bool PrintValueLine(PrintContext& page, uint32_t labelId, uint32_t aId, uint32_t bId,
                               uint32_t cId);
    // A tab, the label, a tab, ": " and "None", "Raised" or "Inset"; nothing (true) when the
    // terminal has no such frame.
    static bool PrintFrameLine(PrintContext& page, const std::string& label, const DFFrame& frame);
    static bool PrintFrameLine(PrintContext& page, uint32_t labelId, const DFFrame& frame);

protected:
    // Enumerator rows 0 and 1 of the classes that store a size.
    static bool EnumerateSizeFields(XSizeField& xSize, YSizeField& ySize, int n, FieldRef* ref);
    // The number of the graphic block that holds the object; -1 for none.
    int32_t GetBlockNumber() const;

    XPosField m_x;
    YPosField m_y;

private:
    GraphBlockEditor* m_editor = nullptr;
    DBase* m_group = nullptr;
};

} // namespace td
