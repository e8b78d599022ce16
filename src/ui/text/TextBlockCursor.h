#pragma once
// The editing engine of one text block: the current cell, the selection and the scroll
// position, and every edit the text editor makes (typing, deleting, creating and editing
// objects, copying and pasting). It checks the terminal's limits and the block's memory
// budget before the block grows, and tells its window (TextEditorHost) which cells to
// repaint or scroll and where the caret goes. Rows and columns count from 0. The state of
// Shift comes from the window with each call as the extend flag.

#include "objects/blocks/DTextBlock.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace td {

class DBase;
class DProject;
class DTxObject;
class TextEditorHost;
class TOTextBlock;

class TextBlockCursor {
public:
    using Cell = DTextBlock::Cell;
    // How a scroll bar asks to move.
    enum class ScrollAction { LineBack, LineForward, PageBack, PageForward, ToStart, ToEnd, Thumb };

    static constexpr int32_t kHintObjectDeleted = 18;
    static constexpr int32_t kHintObjectDrawn = 19;
    // The widest free-width row and the step of the top and bottom scroll commands.
    static constexpr int32_t kFreeRowColumns = 2048;
    static constexpr int32_t kScrollToEndStep = 65535;

    explicit TextBlockCursor(TextEditorHost& host);

    void SetBlock(DTextBlock* block);
    DTextBlock* GetBlock() const { return m_block; }

    int32_t GetRow() const { return m_row; }
    int32_t GetColumn() const { return m_column; }
    int32_t GetFirstRow() const { return m_firstRow; }
    int32_t GetFirstColumn() const { return m_firstColumn; }
    int32_t GetVisibleRows() const { return m_visibleRows; }
    int32_t GetVisibleColumns() const { return m_visibleColumns; }
    bool IsOverwrite() const { return m_overwrite; }
    bool IsDragging() const { return m_dragging; }
    // The selection, ordered, end exclusive; HasSelection is false when there is none.
    bool HasSelection() const { return m_selecting; }
    Cell GetSelectionStart() const;
    Cell GetSelectionEnd() const;
    // The cell of the block's end-of-block mark, or the cell after its last object when it
    // holds no mark; (0, 0) for an empty block.
    Cell GetEndOfBlock() const;

    // Limits of the current terminal for the block.
    int32_t GetMaxColumns() const;
    int32_t GetMaxRow() const;
    int32_t GetMaxDynamicObjects() const;
    int32_t GetMaxBlockSize() const;

    // Movement; extend widens the selection from the cursor (Shift held).
    void MoveTo(int32_t row, int32_t column, bool extend);
    void MoveLeft(bool extend);
    void MoveRight(bool extend);
    void MoveUp(bool extend);
    void MoveDown(bool extend);
    void PageUp(bool extend);
    void PageDown(bool extend);
    void Home(bool extend);
    void End(bool extend);
    void Top(bool extend);
    void EndOfBlock(bool extend);
    void ToggleOverwrite();

    // Editing. In a multi-language project the static texts that an edit makes stay texts
    // of their own until the edit is complete; they then become library texts with their
    // whole text in every language, and stay so while the language they were typed in is
    // current. A text typed into a text that was there before changes that language only.
    void TypeChar(char c);
    void DeleteAtCursor();
    void Backspace();
    bool CanInsertHere();
    void CreateObject(int32_t typeId);
    // Called back by an object's property sheet on Apply: places the object being created
    // (once), then takes the change of the object's length into its row.
    void PlaceObject(int32_t oldLength, DTxObject& object);
    void EditObjectAt(int32_t row, int32_t column);

    // Clipboard. CopySelection gives the widened selection as a block of its own (null
    // without a selection), Copy stores it in the object format; true when stored.
    std::unique_ptr<DTextBlock> CopySelection();
    bool Copy();
    void Cut();
    void PasteObjects();
    void InsertBlock(DTextBlock& container);
    // Deletes the selection (widened to whole objects) and puts the cursor on its start.
    void DeleteSelection();
    // Whether the block may grow by bytes: the project's memory question, then the block
    // size question unless the size warnings are off.
    bool CheckBlockMemory(int32_t bytes);

    // Mouse, in cells.
    void OnMouseDown(int32_t row, int32_t column, bool extend);
    void OnMouseMove(int32_t row, int32_t column);
    void OnMouseUp(int32_t row, int32_t column);

    // Scrolling.
    void ScrollUp(int32_t count);
    void ScrollDown(int32_t count);
    void ScrollLeft(int32_t count);
    void ScrollRight(int32_t count);
    void ScrollTo(int32_t firstRow, int32_t firstColumn);
    void OnScrollBar(bool vertical, ScrollAction action, int32_t thumb = 0);
    void SetAreaSize(int32_t visibleRows, int32_t visibleColumns);
    void UpdateScrollBars();

    // Draws the cells (top, left) to (bottom, right) through the host.
    void PaintCells(int32_t top, int32_t left, int32_t bottom, int32_t right);

private:
    TOTextBlock* converter() const;
    bool isFixedWidth() const { return m_block && m_block->GetWidth() > 0; }
    int32_t rowLength(int32_t row) const;
    void scrollIntoView();
    void clearSelection();
    void extendSelection();
    void invalidateRows(int32_t top, int32_t bottom);
    void invalidateVisible();
    void invalidateFromRow(int32_t row);
    // Start and end widened to whole dynamic objects, the end capped at the end of the block.
    void widenedSelection(Cell& start, Cell& end) const;
    bool isSelected(int32_t row, int32_t column, const Cell& start, const Cell& end) const;
    int32_t overwriteGrowth(char c) const;
    // A selection that begins with a whole static text is typed over as an edit of that
    // text: the selection after the text's first character goes, and the cursor stands on
    // that character for the typed one to replace it. The text keeps its library text, so
    // only the current language changes. False, and nothing changed, for any other selection.
    bool keepSelectedText();
    void typeChar(char c);
    void deleteAtCursor();
    // After an edit: the static texts of their own become library texts, the editor's new
    // texts take their whole text into every language, and the numbers of new texts that
    // the edit merged into others leave the library.
    void storeNewTexts();
    // Puts the object being created on the insertion cell after the memory check (it stays
    // pending when the check refuses); the block owns it from then on, and has deleted it
    // when it refused it.
    bool placePending();
    void takeLengthChange(const DTxObject& object, int32_t oldLength);
    bool tooManyDynamicObjects(int32_t adding) const;
    void markModified(DBase& object);

    TextEditorHost& m_host;
    DTextBlock* m_block = nullptr;
    DProject* m_project;
    int32_t m_lastLength = 0;
    int32_t m_row = 0;
    int32_t m_column = 0;
    int32_t m_firstRow = 0;
    int32_t m_firstColumn = 0;
    int32_t m_visibleRows = 1;
    int32_t m_visibleColumns = 1;
    bool m_overwrite = false;
    bool m_dragging = false;
    bool m_selecting = false;
    Cell m_anchor;
    Cell m_end;
    bool m_inHScroll = false;
    bool m_inVScroll = false;
    bool m_placedEarly = false;
    bool m_creating = false;
    std::unique_ptr<DBase> m_pending;
    Cell m_insert;
    // The library numbers of the texts this editor made, by the language they were typed
    // in.
    std::map<uint32_t, int32_t> m_newTexts;
};

} // namespace td
