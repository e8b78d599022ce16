#pragma once
// What the text editing engine asks of the window that shows its block: drawing cells,
// repainting and scrolling cell ranges, the caret, the scroll bars, the clipboard's object
// format and the hints to the document's other views. All positions are cells (row,
// column); the window turns them into pixels.

#include <cstdint>
#include <string>

namespace td {

class DBase;

class TextEditorHost {
public:
    // One scroll bar: the range 0 to max, the position and whether it is shown.
    struct ScrollBar {
        int32_t max = 1;
        int32_t position = 0;
        bool visible = false;
    };

    virtual ~TextEditorHost() = default;

    // Draws text from (row, column) on, one character a cell, inverted when selected.
    virtual void DrawText(int32_t row, int32_t column, const std::string& text, bool selected) = 0;
    // Marks the cells (top, left) to (bottom, right), inclusive, for repainting.
    virtual void InvalidateCells(int32_t top, int32_t left, int32_t bottom, int32_t right) = 0;
    // Moves the picture of the cells (top, left) to (bottom, right) by rows and columns and
    // repaints what was uncovered.
    virtual void ScrollCells(int32_t top, int32_t left, int32_t bottom, int32_t right, int32_t rows,
                             int32_t columns) = 0;
    // Repaints what is marked now.
    virtual void UpdateWindow() = 0;
    // The caret: hidden and shown in nested pairs, placed on a cell, made again in the
    // shape of the mode.
    virtual void HideCaret() = 0;
    virtual void ShowCaret() = 0;
    virtual void PlaceCaret(int32_t row, int32_t column) = 0;
    virtual void RebuildCaret(bool overwrite) = 0;
    // The guide lines drawn over the cells; drawing them twice takes them away.
    virtual void DrawGuideLines() = 0;
    virtual void UpdateScrollBars(const ScrollBar& horizontal, const ScrollBar& vertical) = 0;
    // True while the terminal's front is drawn round the cells (painting is then clipped
    // to the visible cells).
    virtual bool IsFrontShown() = 0;
    // The clipboard's object format: stores a stream (true when stored) and reads it
    // back (empty when the clipboard holds none).
    virtual bool StoreClipboardObjects(const std::string& bytes) = 0;
    virtual std::string GetClipboardObjects() = 0;
    // True while an IO cross-reference or a project test view of the document is open;
    // they hear of every dynamic object drawn and deleted through SendHint.
    virtual bool IsReferenceViewOpen() = 0;
    virtual void SendHint(int32_t hint, DBase* object) = 0;
};

} // namespace td
