#pragma once
// The editor window of a text block: the block's character cells drawn in the terminal's
// own raster font and colours, on a backing image that keeps what was drawn between
// repaints. Mouse positions map to cells, keys and characters become edits, and every
// change of the block goes through the editing engine (TextBlockCursor), which tells this
// window which cells to draw, repaint or scroll and where the caret goes.

#include "ui/shell/CViewBlockEditor.h"
#include "ui/shell/PaletteEditorView.h"
#include "ui/text/TextBlockCursor.h"
#include "ui/text/TextEditorHost.h"

#include <QImage>
#include <QRegion>

#include <memory>
#include <optional>

class QScrollBar;

namespace td {

class CTextFont;
class DTextBlock;
class TerminalPainter;

class CViewText : public CViewBlockEditor, public TextEditorHost, public PaletteEditorView {
    Q_OBJECT
public:
    // The commands of the editor.
    enum Command : uint32_t {
        kCreateNumeric = 30021, kCreateBarGraph = 30022, kCreateJump = 30023, kCreateMultipleChoice = 30024,
        kCreateDateTime = 30025, kCreateText = 30026, kCreateDigitalText = 30067, kCreateMessage = 30111,
        kEditPaste = 57637, kEditCopy = 57634, kEditCut = 57635, kEditClear = 57632, kZoomIn = 30061,
        kZoomOut = 30062, kToolbox = 30068, kForegroundColour = 20023, kBackgroundColour = 20024,
        kToolboxChar = 20018
    };
    // Hints the editor answers beyond the base's.
    static constexpr int32_t kHintToolbox = 10;
    static constexpr int32_t kHintEditObject = 12;
    static constexpr int32_t kHintRefit = 14;
    static constexpr int32_t kHintFontChanged = 30;
    static constexpr int32_t kLeftMargin = 8;
    static constexpr int32_t kMaxZoom = 8;
    // The columns a copied row holds as text.
    static constexpr int32_t kCopiedColumns = 399;

    // The block comes from the pending-open number of the text editor's view kind.
    explicit CViewText(CKDWinDoc& document, QWidget* parent = nullptr);
    ~CViewText() override;

    // Makes the editor the view of every new window of the text editor's kind.
    static void Register();

    TextBlockCursor& GetCursor() { return *m_cursor; }
    DTextBlock* GetTextBlock() const { return m_block; }
    int32_t GetZoom() const { return m_zoom; }
    // The terminal font the cells are drawn in; null without one.
    const CTextFont* GetTextFont() const { return m_font; }
    // The cell size in device pixels.
    int32_t CellWidth() const;
    int32_t CellHeight() const;
    // Cell and window coordinates.
    int32_t ColumnToX(int32_t column) const;
    int32_t RowToY(int32_t row) const;
    int32_t XToColumn(int32_t x) const;
    int32_t YToRow(int32_t y) const;
    QRect GetTextArea() const;
    bool IsFrontShownAround() const;
    // What the window shows now, as a picture.
    QImage GrabCells();
    // Puts the block to the size of its window, as the editor does when it opens.
    void FitFrame();
    // The text that a copy of the selection stores beside the objects; empty without a
    // selection.
    QString SelectionText();

    // CViewBlockEditor.
    std::string GetTitle() override;
    void SetBlock(DBlock* block) override;
    DBlock* GetBlock() const override;
    bool GetToolTipText(const QPoint& point, std::string& text, const DBase*& object) override;
    bool ApplyToSelection(CRefIOTable& table) override;
    void OnInitialUpdate() override;
    void OnUpdate(CKDView* sender, int32_t hint, DBase* object) override;
    void OnFrameActivate() override;
    bool HandlesCommand(uint32_t id, bool& enabled) const override;
    bool IsCommandChecked(uint32_t id) const override;
    void OnCommand(uint32_t id) override;

    // PaletteEditorView.
    void OnPaletteCommand(uint32_t controlId, int value, const std::string& text) override;
    const CTextFont* GetPaletteTextFont() const override { return m_font; }

    // TextEditorHost.
    void DrawText(int32_t row, int32_t column, const std::string& text, bool selected) override;
    void InvalidateCells(int32_t top, int32_t left, int32_t bottom, int32_t right) override;
    void ScrollCells(int32_t top, int32_t left, int32_t bottom, int32_t right, int32_t rows,
                     int32_t columns) override;
    void UpdateWindow() override;
    void HideCaret() override { CViewBlockEditor::HideCaret(); }
    void ShowCaret() override { CViewBlockEditor::ShowCaret(); }
    void PlaceCaret(int32_t row, int32_t column) override;
    void RebuildCaret(bool overwrite) override;
    void DrawGuideLines() override;
    void UpdateScrollBars(const ScrollBar& horizontal, const ScrollBar& vertical) override;
    bool IsFrontShown() override { return IsFrontShownAround(); }
    bool StoreClipboardObjects(const std::string& bytes) override;
    std::string GetClipboardObjects() override;
    bool IsReferenceViewOpen() override { return HasReferenceViewOpen(); }
    void SendHint(int32_t hint, DBase* object) override { SendHintToViews(hint, object); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void loadFontMetrics();
    void setZoom(int32_t zoom);
    bool canInsert() const;
    // The cell range of a window rectangle, as painting takes it.
    void paintRect(const QRect& rect);
    // Places the scroll bars and tells the engine how many cells the window holds.
    void relayout();
    void drawMargins(QPainter& painter);
    void typeCharacter(char c);
    void copy(bool cut);
    void paste();
    void pasteText(const std::string& oem);
    void createObject(int32_t typeId);
    void setBlockColour(bool foreground, int value);
    void updateCaretRect();
    // The caret's row and column (from 1) in the message pane, and whether typing overwrites.
    void showCaretPosition();
    void repaintAll();
    // Around an edit: the document is marked modified when the edit changed the block.
    void beginEdit();
    void afterEdit();
    QRect cellRect(int32_t top, int32_t left, int32_t bottom, int32_t right) const;
    int32_t displayKind() const;
    QRect clientRect() const;

    DTextBlock* m_block = nullptr;
    std::unique_ptr<TextBlockCursor> m_cursor;
    const CTextFont* m_font = nullptr;
    int32_t m_zoom = 1;
    QImage m_backing;
    // Backing areas whose cells must be drawn again before they are shown.
    QRegion m_stale;
    QRect m_guideClip;
    bool m_overwriteCaret = false;
    int32_t m_caretRow = 0;
    int32_t m_caretColumn = 0;
    QScrollBar* m_horizontal = nullptr;
    QScrollBar* m_vertical = nullptr;
    // The text a copy stores beside the objects, set for the length of the copy.
    std::optional<QString> m_copyText;
};

} // namespace td
