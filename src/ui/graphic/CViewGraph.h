#pragma once
// The editor window of a graphic block: the terminal's display enlarged by the zoom,
// inside the terminal's front panel or a grey frame, the block's objects painted as the
// terminal paints them, the grid dots and the selection's handles. Everything is drawn
// on a backing image of the window that keeps what was drawn between repaints, so the
// editing feedback (handles, rubber bands, outlines) inverts pixels on it as a screen
// would. The window owns the drawing context and the editing controller, routes the
// mouse, the keys and the commands to the controller and answers the document's hints.

#include "core/ProjectAccessors.h"
#include "render/TerminalDrawContext.h"
#include "render/TerminalWindow.h"
#include "ui/graphic/GraphBlockEditor.h"
#include "ui/graphic/GraphEditorHost.h"
#include "ui/shell/CViewBlockEditor.h"
#include "ui/shell/PaletteEditorView.h"

#include <QImage>
#include <QRegion>

#include <memory>

class QComboBox;
class QScrollBar;

namespace td {

class DGraphicBlock;
class TerminalPainter;

class CViewGraph : public CViewBlockEditor,
                   public TerminalWindow,
                   public GraphEditorHost,
                   public PaletteEditorView {
    Q_OBJECT
public:
    // The commands of the window beyond the tools and the layout commands.
    enum Command : uint32_t {
        kEditUndo = 57643, kEditCopy = 57634, kEditCut = 57635, kEditPaste = 57637, kEditClear = 57632,
        kSelectAll = 30151, kZoomIn = 30061, kZoomOut = 30062, kToolbox = 30068, kAlignToolbox = 30106,
        kShowBackgroundBlock = 30147, kGridSettings = 30072, kGrid = 30074, kStyles = 30050, kLibrary = 30150,
        kToolPointer = 30027, kToolBlockSelect = 30028, kToolCreateSymbol = 30029, kToolLine = 30030,
        kToolPolyLine = 30124, kToolRectangle = 30032, kToolRectWizard = 30052, kToolStaticText = 30035,
    };
    // The style bar's controls.
    enum StyleControl : uint32_t {
        kPatternCombo = 20012, kLineWidthCombo = 20013, kFontCombo = 20014, kBlockColour = 20020,
        kForegroundColour = 20021, kBackgroundColour = 20022,
    };
    // Hints the window answers beyond the base's.
    static constexpr int32_t kHintBlockCreated = 1;
    static constexpr int32_t kHintSymbolChanged = 6;
    static constexpr int32_t kHintSymbolDeleted = 7;
    static constexpr int32_t kHintSymbolsChanged = 8;
    static constexpr int32_t kHintSymbolRenamed = 9;
    static constexpr int32_t kHintObjectsReplaced = 10;
    static constexpr int32_t kHintShowObject = 12;
    static constexpr int32_t kHintReloaded = 14;
    static constexpr int32_t kHintEmptySelection = 29;
    static constexpr int32_t kHintRepaint30 = 30;
    static constexpr int32_t kMaxZoom = 16;
    static constexpr int32_t kDefaultZoom = 2;
    // The room round the display without a front, device pixels.
    static constexpr int32_t kMargin = 10;
    // The colour a style that differs among the selection shows.
    static constexpr uint32_t kNoColour = 0xFFFF;

    // The block comes from the pending-open number of the graphic editor's view kind.
    explicit CViewGraph(CKDWinDoc& document, QWidget* parent = nullptr);
    ~CViewGraph() override;

    // Makes the editor the view of every new window of the graphic editor's kind.
    static void Register();

    GraphBlockEditor& GetEditor() { return *m_editor; }
    TerminalDrawContext& GetContext() { return m_context; }
    DGraphicBlock* GetGraphicBlock() const { return m_block; }
    int32_t GetZoom() const { return static_cast<int32_t>(m_context.GetZoomX()); }
    // Zoom within 1 .. 16, keeping the selection or the middle of the view in sight.
    void SetZoom(int32_t zoom);
    void ZoomIn();
    void ZoomOut();
    // Puts the project window to the display's size at the zoom, within the main frame's
    // window area; with stepDown the zoom goes down until the display fits.
    void FitFrameToDisplay(bool stepDown);
    // Whether the terminal's front panel is drawn round the display.
    bool IsFrontShown() const;
    bool IsShowingBackgroundBlock() const { return m_showBackground; }
    // What the window shows now, as a picture (pending repaints done first).
    QImage GrabWindow();
    // The device point of a terminal point's top-left device pixel.
    QPoint ToDevice(const GrPoint& terminal) const;
    // The text of the position pane for the pointer at the device point.
    QString CursorPositionText(const QPoint& device) const;

    // CViewBlockEditor.
    std::string GetTitle() override;
    void SetBlock(DBlock* block) override;
    DBlock* GetBlock() const override;
    bool GetToolTipText(const QPoint& point, std::string& text, const DBase*& object) override;
    bool ApplyToSelection(CRefIOTable& table) override;
    bool WantsAlignPalette() const override;
    void CollectSelection(std::vector<DBase*>& list) override;
    void ClearUndo() override;
    void OnInitialUpdate() override;
    void OnUpdate(CKDView* sender, int32_t hint, DBase* object) override;
    void OnFrameActivate() override;
    bool HandlesCommand(uint32_t id, bool& enabled) const override;
    bool IsCommandChecked(uint32_t id) const override;
    // Also hides the rectangle wizard palette of the active editor once another tool is
    // chosen.
    void OnIdleUpdate() override;
    void OnCommand(uint32_t id) override;

    // PaletteEditorView.
    void OnPaletteCommand(uint32_t controlId, int value, const std::string& text) override;

    // TerminalWindow.
    bool BeginPainting() override;
    void EndPainting() override;
    void StretchScreen(const DibBytes& screen, const GrRect& source, const GrRect& device) override;
    bool ShowsBackgroundBlock() const override { return m_showBackground; }

    // GraphEditorHost.
    void InvalidateDeviceRect(const GrRect& rect) override;
    void ScrollWindow(int32_t dx, int32_t dy) override;
    void UpdateScrollBars(const ScrollBar& horizontal, const ScrollBar& vertical) override;
    void HideCaret() override { CViewBlockEditor::HideCaret(); }
    void ShowCaret() override { CViewBlockEditor::ShowCaret(); }
    void InvertHandleSquare(const GrRect& square, bool filled, bool grey) override;
    bool ShowsBackgroundBlock() override { return m_showBackground; }
    bool IsReferenceViewOpen() override { return HasReferenceViewOpen(); }
    void SendHint(int32_t hint, DBase* object) override { SendHintToViews(hint, object); }
    void UpdateStyleBar() override;
    bool RunSeriesDialog(SeriesChoice& choice) override;
    void PrepareDragBackground(int32_t dragMode) override;
    void DragUpdate(const GrPoint& anchor, const GrPoint& point) override;
    void ReleaseDragBackground() override;
    void InvertFrame(const GrRect& rect, bool grey) override;
    void InvertLine(const GrPoint& from, const GrPoint& to, bool grey) override;
    void UpdateWindow() override;
    void PlaceCaret(const GrRect& rect) override;
    bool WriteClipboardBlock(DGraphicBlock& block) override;
    std::unique_ptr<DGraphicBlock> ReadClipboardBlock() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // Runs the work between the drawing context's Begin and End.
    template <class Work>
    void withContext(Work work);
    TerminalPainter* frontPainter() const;
    void applyMargins();
    // Paints what is stale of the region into the backing image.
    void updateBacking(const QRegion& region);
    void paintRect(const QRect& clip);
    void drawDisplayFrame(QPainter& painter);
    void drawFront(QPainter& painter, const QRect& clip);
    // Inverts the dot of every grid crossing inside the device rectangle.
    void invertGridDots(const QRect& clip);
    void invertRect(const QRect& rect, bool grey);
    void drawDraggedObjects(const GrPoint& anchor, const GrPoint& point, GrRect& drawn);
    void repaintAll();
    QRect displayDeviceRect() const;
    // The point on the front panel of a device point.
    QPoint frontPoint(const QPoint& device) const;
    bool frontHitAt(const QPoint& device) const;
    void updateCursorShape(const QPoint& device);
    void showCursorPosition(const QPoint& device);
    // Moves the pointer by terminal pixels, or to a terminal point, and runs a move there.
    void movePointerBy(int32_t dx, int32_t dy);
    void movePointerTo(const GrPoint& terminal);
    void movePointerToDevice(const QPoint& device);
    void pressAt(const QPoint& device);
    void releaseAt(const QPoint& device);
    void typeCharacters(const QString& text);
    uint32_t modifiersOf(Qt::KeyboardModifiers modifiers) const;
    void copyToClipboard(bool cut);
    void paste();
    void pasteImage(const QImage& image);
    void selectAll();
    void runGroupTemplates();
    void undo();
    void runGridSettings();
    void toggleGrid();
    void toggleBackgroundBlock();
    void setBlockColour(int value);
    bool isEditable() const;
    int32_t colourCount() const;
    void afterAction();

    TerminalDrawContext m_context;
    std::unique_ptr<GraphBlockEditor> m_editor;
    // The block painted without the dragged objects, and with them, while a drag runs.
    HDIB m_dragBackground;
    HDIB m_dragSaved;
    GrRect m_dragRect;
    GrRect m_lastDrawn;
    bool m_lastDrawnValid = false;
    QPoint m_pressPoint;
    bool m_buttonPressed = false;
    bool m_showBackground = true;
    DGraphicBlock* m_block = nullptr;
    QImage m_backing;
    QRegion m_stale;
    // The part of the backing a paint draws in; handles and dots are clipped to it.
    QRect m_paintClip;
    QScrollBar* m_horizontal = nullptr;
    QScrollBar* m_vertical = nullptr;
    int32_t m_sizeDepth = 0;
};

template <class Work>
void CViewGraph::withContext(Work work)
{
    CurrentProjectScope current(GetProject());
    int32_t token = 0;
    const bool begun = m_context.Begin(token, false);
    work();
    if (begun)
        m_context.End(token, false);
}

} // namespace td
