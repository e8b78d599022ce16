#pragma once
// The editing state of one graphic block and the services the graphic editor builds on:
// the selection and its handles, hit tests, grid snapping, the undo snapshots, the block
// memory check, scrolling and the painting of the block's objects for the drawing
// context; and the layout, order, grouping and series operations on the selection. It
// owns no window: the view is reached through GraphEditorHost. Object positions are
// terminal pixels; mouse and handle positions device pixels of the view, converted by
// the view's drawing context. The block's child list runs from the front (head, painted
// last) to the back (tail).

#include "core/GrRect.h"
#include "core/fields/DFColor.h"
#include "core/fields/DFFont.h"
#include "core/fields/DFFrame.h"
#include "objects/lists/Dib.h"
#include "render/RegionPainter.h"
#include "ui/graphic/CKDObjectIterator.h"

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

namespace td {

class CRefIOTable;
class DBase;
class DGraphicBlock;
class DGrObject;
class DGrStaticText;
class DSymbol;
class GraphEditorHost;
class TerminalDrawContext;
class UndoInfo;

class GraphBlockEditor : public RegionPainter {
public:
    enum Tool : int32_t { kToolPointer = 1, kToolBlockSelect = 2, kToolCreateSymbol = 3, kToolCreateObject = 4 };
    enum DragMode : int32_t {
        kDragNone = 0, kDragMove = 1, kDragResize = 2, kDragDraw = 3, kDragRubberBand = 4, kDragTextEntry = 5,
    };
    enum class ScrollAction { LineBack, LineForward, PageBack, PageForward, ToStart, ToEnd, Thumb };
    // The commands of the layout and object menus.
    enum Command : int32_t {
        kAlignLeft = 30088, kAlignRight = 30089, kAlignTop = 30090, kAlignBottom = 30091,
        kAlignVerticalCenter = 30092, kAlignHorizontalCenter = 30093,
        kSameWidth = 30095, kSameHeight = 30096, kSameSize = 30097,
        kSpaceEvenlyVertical = 30098, kSpaceEvenlyHorizontal = 30099,
        kMoveToFront = 30100, kMoveToBackground = 30101, kTileVertical = 30102, kTileHorizontal = 30103,
        kGroup = 30104, kUngroup = 30105, kCreateSeries = 30123,
    };
    enum SeriesMode : int32_t { kSeriesRows = 0, kSeriesColumns = 1 };
    // Which objects a painting pass paints: all, the static ones or the others.
    enum class Pass { All, Static, Dynamic };
    // Modifier keys held with a mouse action, combined.
    enum Modifier : uint32_t { kNoModifier = 0, kShift = 1, kControl = 2 };
    // The styles of the selection for the style bar, each with whether the selected
    // objects having it disagree. Pattern and line width as the fields store them.
    struct SelectionStyle {
        DFFont font;
        int32_t pattern = 0;
        int32_t lineWidth = 0;
        DFColor bgColor;
        DFColor fgColor;
        bool fontDiffers = false;
        bool patternDiffers = false;
        bool lineWidthDiffers = false;
        bool bgColorDiffers = false;
        bool fgColorDiffers = false;
    };

    static constexpr int32_t kHintRepaint = 4;
    static constexpr int32_t kHintObjectRemoved = 18;
    static constexpr int32_t kHintObjectChanged = 19;
    static constexpr int32_t kHintObjectAdded = 20;
    static constexpr int32_t kHintBlockChanged = 22;
    static constexpr int32_t kMaxSnapshots = 10;
    // Side of a handle square in device pixels.
    static constexpr int32_t kHandleSize = 7;

    GraphBlockEditor(GraphEditorHost& host, TerminalDrawContext& context);
    // Empties the selection and deletes every snapshot.
    ~GraphBlockEditor() override;
    GraphBlockEditor(const GraphBlockEditor&) = delete;
    GraphBlockEditor& operator=(const GraphBlockEditor&) = delete;

    void SetBlock(DGraphicBlock* block);
    DGraphicBlock* GetBlock() const { return m_block; }

    // Tool state. SetTool ends a text entry and any drag and both poly-line flags.
    void SetTool(int32_t tool, int32_t createType);
    int32_t GetTool() const { return m_tool; }
    int32_t GetCreateType() const { return m_createType; }
    void SetFill(int32_t fill) { m_fill = fill; }
    int32_t GetFill() const { return m_fill; }
    void SetFrameStyle(int32_t frame);
    int32_t GetFrameStyle() const;
    int GetDragMode() const override { return m_dragMode; }
    void SetDragMode(int mode) override { m_dragMode = mode; }
    // The handle being dragged while resizing.
    void SetHitHandle(int32_t code) { m_hitHandle = code; }
    int32_t GetHitHandle() const { return m_hitHandle; }
    void SetActiveObject(DGrObject* object) { m_activeObject = object; }
    DGrObject* GetActiveObject() const { return m_activeObject; }

    // Selection, in selection order; its last object is the reference object.
    // Appends the object unless it is selected already; it becomes the last added.
    void Select(DGrObject* object);
    void Deselect(DGrObject* object);
    void ClearSelection();
    bool IsSelected(const DGrObject* object) const;
    int32_t GetSelectionCount() const { return static_cast<int32_t>(m_selection.size()); }
    DGrObject* GetFirstSelected() const { return m_selection.empty() ? nullptr : m_selection.front(); }
    const std::list<DGrObject*>& GetSelection() const { return m_selection; }
    DGrObject* GetLastAdded() const { return m_lastAdded; }
    // The union of the selected objects' rectangles; false for an empty selection.
    bool GetSelectionRect(GrRect& rect) const;
    // Every object of the block that is no group member, front to back.
    void SelectAll();
    // A click at a terminal point: repeated clicks where objects overlap step from the
    // back toward the front; a click on the only object there toggles it. False when no
    // object is at the point.
    bool ClickSelect(const GrPoint& point, bool shift);
    // Adds every object lying wholly inside the rectangle; the last added object stays
    // the reference. True when any lies inside.
    bool SelectInRect(const GrRect& rect);
    // Collects the selected objects' IO references; false at the first failure.
    bool ApplyToSelection(CRefIOTable& table);

    // Hit tests and handles.
    // The first selected object containing the terminal point; null for none.
    DGrObject* FindSelectedAt(const GrPoint& point) const;
    // The code of the object's first handle whose square holds the device point; 0 for none.
    int32_t HitHandle(const DGrObject& object, const GrPoint& device) const;
    // The first selected object with a handle at the device point, and the handle's code.
    DGrObject* HitSelectedHandle(const GrPoint& device, int32_t& code) const;
    // The device square (inclusive) of a handle of the code at the terminal point.
    GrRect GetHandleRect(int32_t code, const GrPoint& terminal) const;
    // Draws the selection's handles inverted; drawing them twice takes them away.
    void ToggleHandles();

    // Grid snapping of terminal coordinates; false (nothing changed) while the grid is
    // off or Shift is held.
    bool SnapPoint(GrPoint& point, bool shift) const;
    bool SnapX(int32_t& x, bool shift) const;
    bool SnapY(int32_t& y, bool shift) const;

    // Undo.
    void TakeSnapshot();
    void DropSnapshot();
    void ClearUndo();
    bool CanUndo() const { return !m_undo.empty(); }
    int32_t GetUndoCount() const { return static_cast<int32_t>(m_undo.size()); }
    // Takes back the newest step; true when that changed the library's texts, which other
    // views then show.
    bool Undo();

    // Whether the block may grow by bytes: the project memory question, then the
    // graphic block size question unless size warnings are off.
    bool CheckBlockMemory(int32_t bytes);
    // Whether the project may take that many more trends: a model that keeps a limited
    // number refuses one beyond it with "Too many trends in project".
    bool CheckTrendRoom(int32_t trends);

    // Scrolling, in terminal pixels.
    void SetViewSize(int32_t width, int32_t height);
    int32_t GetViewWidth() const { return m_viewWidth; }
    int32_t GetViewHeight() const { return m_viewHeight; }
    int32_t GetScrollX() const { return m_scrollX; }
    int32_t GetScrollY() const { return m_scrollY; }
    // The margins round the display in device pixels at origin 0; the drawing context
    // gets them shifted by the scroll origin.
    void SetMargins(int32_t left, int32_t top, int32_t right, int32_t bottom);
    // The largest origin: the display and its margins against the view.
    int32_t GetMaxScrollX() const;
    int32_t GetMaxScrollY() const;
    void ScrollTo(int32_t x, int32_t y);
    void OnScrollBar(bool vertical, ScrollAction action, int32_t thumb = 0);
    void EnsureVisible(int32_t x, int32_t y);
    // Shows or hides the scroll bars as deferred while a scroll message was handled.
    void UpdateDeferredScrollBars();

    // Painting.
    void PaintObjects(const GrRect& rect, bool selectedOnly) override;
    // The pass over the background block's objects meeting the rectangle, while the block
    // has a background block the window shows.
    void PaintBackgroundBlock(const GrRect& rect, Pass pass);
    // The terminal rectangle grown by 10 device pixels on every side.
    void InvalidateTerminalRect(const GrRect& rect);
    void InvalidateAll();

    // Change bookkeeping: the object (may be null), the block and the document modified;
    // the newest undo step notes how it leaves the block's texts.
    void MarkModified(DBase* object);
    // Tells the open IO cross-reference or test view of the object, a group member by member.
    virtual void Notify(DGrObject* object, int32_t hint);

    // Layout operations on the selection, aligned to the reference object.
    bool IsLayoutCommandEnabled(int32_t command) const;
    void AlignLeft();
    void AlignRight();
    void AlignTop();
    void AlignBottom();
    void AlignVerticalCenter();
    void AlignHorizontalCenter();
    void MakeSameWidth();
    void MakeSameHeight();
    void MakeSameSize();
    void SpaceEvenlyVertical();
    void SpaceEvenlyHorizontal();
    void TileVertical();
    void TileHorizontal();
    void BringToFront();
    void SendToBack();
    void Group();
    void Ungroup();

    // Series of sample pairs.
    void CreateSeries();
    // Splits the selection into pairs (first and second sample in turn) and the objects
    // without a partner.
    void PairSeriesObjects(int32_t mode, std::vector<DGrObject*>& pairs, std::vector<DGrObject*>& unpaired) const;
    void BuildSeries(int32_t mode, int32_t direction, int32_t count, const std::vector<DGrObject*>& pairs);

    // Mouse and keyboard editing. Points are device pixels of the view.
    void OnLButtonDown(const GrPoint& device, uint32_t modifiers);
    void OnMouseMove(const GrPoint& device, uint32_t modifiers);
    void OnLButtonUp(const GrPoint& device, uint32_t modifiers);
    void OnLButtonDblClk(const GrPoint& device);
    bool IsButtonDown() const { return m_buttonDown != 0; }
    // Enter: finishes a poly line or a text entry, else opens the first selected object's sheet.
    void OnEnter();
    // Delete: the selection, or in text entry the character at the caret.
    void OnDelete();
    // The feedback of the running drag for the terminal point; moving replaces the point
    // by the one the objects are shown at.
    void DrawDragFeedback(GrPoint& point);

    // Clipboard; non-zero on success.
    int32_t Copy();
    int32_t Cut();
    int32_t Paste();
    // Puts the objects of the pasted block into the edited block, selected, its symbols
    // into the project.
    void PasteBlock(DGraphicBlock& pasted);
    // A property sheet's Apply for an object this controller edits; previous is the
    // object's rectangle before the change. The block's size total is counted afresh with
    // the change. 0 when a new object waiting for its sheet was refused.
    int32_t ApplyFromSheet(GrRect& previous, DGrObject& object);

    // Text entry on static texts (drag mode 5).
    void BeginTextEdit(const GrPoint& terminal, bool search);
    // One character already in the OEM code page.
    void TypeChar(char character);
    void OnBackspace();
    void CaretLeft();
    void CaretRight();
    void CaretHome();
    void CaretEnd();
    void ToggleOverwrite();
    void EndTextEdit();
    bool IsEnteringText() const { return m_dragMode == kDragTextEntry; }
    int32_t GetCaret() const { return m_caret; }
    bool IsOverwrite() const { return m_overwrite != 0; }

    // Poly lines.
    void StartPolyLine();
    // Fixes the current segment at the device point, on the grid unless Shift is held; the
    // terminal end point.
    GrPoint EndPolyLineSegment(const GrPoint& device, bool shift);
    bool IsPolyLineArmed() const { return m_polyLineArmed != 0; }
    bool IsPolyLineActive() const { return m_polyLineActive != 0; }

    // Styles of the selection from the style bar.
    SelectionStyle GetSelectionStyle() const;
    void SetSelectionPattern(const DEnumerated& pattern);
    void SetSelectionFont(const DFFont& font);
    void SetSelectionLineWidth(const DUnsigned& width);
    void SetSelectionBgColor(const DFColor& color);
    void SetSelectionFgColor(const DFColor& color);
    // The selected objects with every group replaced by its members, recursively.
    void CollectStyleTargets(std::vector<DGrObject*>& targets) const;

    // Symbols from a terminal rectangle of the block or from a bitmap; the new symbol,
    // owned by the project, or null.
    void MakeSymbolFromRect(const GrRect& rect);
    DSymbol* MakeSymbolFromDib(const DibBytes& dib);

    // The object to edit at a terminal point, asking which one where several overlap.
    DGrObject* PickObjectAt(const GrPoint& terminal);
    DGrObject* ChooseObject(const std::vector<DGrObject*>& candidates);

    // The object's rectangle with its corners in order.
    static GrRect NormalizedRect(const DGrObject& object);
    // Sets the object to its own corners again, which re-validates its rectangle.
    static void PlaceOnOwnCorners(DGrObject& object);
    // A member whose size or place changed: its group takes the members' union as its
    // frame and records every member's corners afresh, and so on up through enclosing
    // groups, so that a later resize of the group scales the members from where they are.
    static void RebuildGroupOf(const DGrObject& member);

private:
    // Gives a new object the project's defaults for new objects: colours, line width,
    // pattern and font (keeping its size on click creation), then the colour scheme.
    void applyNewObjectDefaults(DGrObject& object, bool keepSize) const;
    // The height of a static text in the project's font, the font new objects take.
    static int32_t newTextHeight();
    // Text entry: removes the character at the caret.
    void deleteAtCaret();
    // Ends the poly line, its last segment fixed at the device point, its segments grouped.
    void finishPolyLine(const GrPoint& device);
    // Text entry: places the caret at the caret index of the entered text.
    void placeCaret();
    // In a project with several languages a static text is edited in its property sheet
    // only; false (nothing opened) otherwise.
    bool editTextInSheet(DGrStaticText& text);
    // The end of a style setter: hint 22 when an object changed, the style bar updated.
    void finishStyle(bool changed);

    using Placement = GrRect (*)(const GrRect& reference, const GrRect& object, int32_t width, int32_t height);

    bool isDragged(const DGrObject& object) const;
    void paintPass(DGraphicBlock& block, const GrRect& rect, Pass pass);
    DGraphicBlock* backgroundBlock() const;
    void applyMargins();
    void updateScrollBars();
    int32_t snapValue(int32_t value, uint32_t spacing) const;
    bool resizingToEdge() const;
    // The common frame of the layout operations: each object but the reference placed
    // relative to it.
    void placeRelativeToReference(Placement placement);
    void spaceEvenly(bool vertical);
    void moveSelectionToEnd(bool front);
    void recomputeBlockSize();
    // MarkModified's bookkeeping without the undo step's note.
    void markChanged(DBase* object);
    void sendChangeHints(DGrObject& object);

    // Mouse and keyboard editing and the clipboard.
    GrPoint toTerminal(const GrPoint& device) const;
    GrPoint clampedToDisplay(const GrPoint& point) const;
    // The press of the object tool for an object made by a click, through its sheet.
    void createByClick(const GrPoint& point);
    // The first move of a press: drawing a new primitive, or moving (or copying) objects.
    // False when the press ended at once.
    bool startDrag(const GrPoint& device, uint32_t modifiers);
    void startDrawing();
    // A copy of the object at the head of the block; null when it could not be made.
    DGrObject* copyToHead(const DGrObject& object);
    void invertBand(const GrPoint& to);
    void finishResize(const GrPoint& point, bool shift);
    void finishDrawing(GrPoint point, bool shift);
    void finishMove(const GrPoint& point, bool shift);
    void endDrag();
    // The object's sheet from a double click at the point, or from Enter (null).
    void editProperties(DGrObject& object, const GrPoint* point);
    void deleteSelection();
    std::unique_ptr<DGraphicBlock> copySelectionToBlock() const;
    void offsetPasted(DGraphicBlock& pasted) const;
    void insertObjectsFrom(DGraphicBlock& pasted);

    GraphEditorHost& m_host;
    DGrObject* m_lastAdded = nullptr;
    int32_t m_scrollX = 0;
    int32_t m_viewWidth = 1;
    int32_t m_scrollY = 0;
    int32_t m_viewHeight = 1;
    int32_t m_tool = kToolPointer;
    int m_dragMode = kDragNone;
    int32_t m_fill = 0;
    DFFrame m_frameStyle;
    int32_t m_caret = 0;
    int32_t m_createType = 32;
    DGraphicBlock* m_block = nullptr;
    TerminalDrawContext& m_context;
    DGrObject* m_activeObject = nullptr;
    GrPoint m_anchor;
    GrPoint m_lastPoint;
    int32_t m_hitHandle = 0;
    int32_t m_buttonDown = 0;
    int32_t m_moved = 0;
    int32_t m_overwrite = 0;
    int32_t m_hScrollDepth = 0;
    int32_t m_hScrollPending = 0;
    int32_t m_vScrollDepth = 0;
    int32_t m_vScrollPending = 0;
    std::list<DGrObject*> m_selection;
    std::list<std::unique_ptr<UndoInfo>> m_undo;
    int32_t m_createdInBlock = 0;
    int32_t m_pendingCreate = 0;
    DGrObject* m_pendingObject = nullptr;
    DGrObject* m_lastEdited = nullptr;
    int32_t m_polyLineArmed = 0;
    int32_t m_polyLineActive = 0;
    CKDObjectIterator m_iterator;
    // The margins round the display at origin 0, device pixels.
    int32_t m_marginLeft = 0;
    int32_t m_marginTop = 0;
    int32_t m_marginRight = 0;
    int32_t m_marginBottom = 0;
    // The modifier keys of the mouse action in progress.
    uint32_t m_modifiers = kNoModifier;
};

} // namespace td
