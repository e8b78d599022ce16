#pragma once
// What the graphic block editor's controller asks of the window that shows its block:
// repainting and scrolling device rectangles, the scroll bars, the caret of the text
// entry, the selection handles, whether the background block is shown, the hints to the
// document's views (the window itself is their sender) and the series dialog. Positions
// are device pixels of the window.

#include "core/GrRect.h"

#include <cstdint>
#include <memory>

namespace td {

class DBase;
class DGraphicBlock;

class GraphEditorHost {
public:
    // One scroll bar: the origin runs from 0 to max, page is the visible part.
    struct ScrollBar {
        int32_t max = 0;
        int32_t page = 0;
        int32_t position = 0;
        bool visible = false;
    };
    // What the series dialog asks: 0 rows or 1 columns, direction 0 (down, right) or 1
    // (up, left), and the number of new rows or columns.
    struct SeriesChoice {
        int32_t mode = -1;
        int32_t direction = -1;
        int32_t count = 0;
    };

    virtual ~GraphEditorHost() = default;

    // Marks the device rectangle (inclusive) for repainting.
    virtual void InvalidateDeviceRect(const GrRect& rect) = 0;
    // Moves the window's picture by dx, dy device pixels and repaints what was uncovered.
    virtual void ScrollWindow(int32_t dx, int32_t dy) = 0;
    virtual void UpdateScrollBars(const ScrollBar& horizontal, const ScrollBar& vertical) = 0;
    // The text entry's caret, hidden and shown in nested pairs.
    virtual void HideCaret() = 0;
    virtual void ShowCaret() = 0;
    // Inverts a handle square (inclusive device rectangle): its outline, and its inside
    // too when filled; grey on displays that dither, else black. Twice takes it away.
    virtual void InvertHandleSquare(const GrRect& square, bool filled, bool grey) = 0;
    // Whether the window shows the block's background block.
    virtual bool ShowsBackgroundBlock() = 0;
    // Whether an IO cross-reference or a project test view of the document is open.
    virtual bool IsReferenceViewOpen() = 0;
    // Sends the hint with the object (may be null) to the document's views.
    virtual void SendHint(int32_t hint, DBase* object) = 0;
    // Shows the selection's styles in the style bar.
    virtual void UpdateStyleBar() = 0;
    // Runs the series dialog; true after OK with the choice filled in.
    virtual bool RunSeriesDialog(SeriesChoice& choice) = 0;

    // Dragging. At the start of a move (1), resize (2) or draw (3) the window keeps the
    // block painted without the dragged objects; DragUpdate shows the dragged objects for
    // the terminal point against it; the release frees what was kept.
    virtual void PrepareDragBackground(int32_t dragMode) = 0;
    virtual void DragUpdate(const GrPoint& anchor, const GrPoint& point) = 0;
    virtual void ReleaseDragBackground() = 0;
    // Inverts the outline of a device rectangle (inclusive) or a device line; grey on
    // displays that dither. Twice takes it away.
    virtual void InvertFrame(const GrRect& rect, bool grey) = 0;
    virtual void InvertLine(const GrPoint& from, const GrPoint& to, bool grey) = 0;
    // Paints what is marked for repainting now.
    virtual void UpdateWindow() = 0;
    // Places the text entry's caret on the device rectangle (inclusive).
    virtual void PlaceCaret(const GrRect& rect) = 0;
    // The clipboard, which the window opens: the block of copied objects is written to it;
    // a block of objects is read from it (null when it holds none or they cannot be read).
    virtual bool WriteClipboardBlock(DGraphicBlock& block) = 0;
    virtual std::unique_ptr<DGraphicBlock> ReadClipboardBlock() = 0;
};

} // namespace td
