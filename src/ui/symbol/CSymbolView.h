#pragma once
// The symbol editor (view kind 15): one symbol's picture magnified, drawn pixel by pixel
// with the tools of the symbol palette, with an undo list of eight pictures, rectangles
// exchanged with the clipboard, the five picture transforms, and the picture written back
// into the project's symbol on "Update" or when the window closes.
//
// The working picture is a 32-bit image holding only colours of the terminal's palette:
// every tool draws without smoothing, so saving maps each pixel back onto its index.

#include "core/fields/DFColor.h"
#include "core/fields/DFLOGFONT.h"
#include "objects/lists/DSymbol.h"
#include "ui/shell/CKDView.h"
#include "ui/shell/PaletteEditorView.h"
#include "ui/shell/SymbolEditorOpenRequest.h"

#include <QAbstractScrollArea>
#include <QImage>

#include <cstdint>
#include <deque>

class QTimer;

namespace td {

class CKDMdiChildWnd;
class DProject;

enum class SymbolTool : int32_t {
    None = 0,
    Dropper = 1,
    Pointer = 2,
    Pen = 3,
    Brush = 4,
    Select = 5,
    Line = 6,
    PolyLine = 7,
    Rectangle = 8,
    FilledRectangle = 9,
    Ellipse = 10,
    FilledEllipse = 11,
    Arc = 12,
    Fill = 13,
    Text = 14
};

// One picture of the undo list.
struct CUndoInfo {
    QImage snapshot;
};

class CSymbolView : public QAbstractScrollArea, public CKDView, public PaletteEditorView, public SymbolEditorView {
    Q_OBJECT
public:
    // Commands of the view.
    static constexpr uint32_t kMirror = 30136;
    static constexpr uint32_t kFlip = 30137;
    static constexpr uint32_t kRotate = 30138;
    static constexpr uint32_t kInvert = 30139;
    static constexpr uint32_t kResize = 30140;
    static constexpr uint32_t kZoomIn = 30061;
    static constexpr uint32_t kZoomOut = 30062;
    static constexpr uint32_t kToolbox = 30068;
    static constexpr uint32_t kUndo = 57643;
    static constexpr uint32_t kCut = 57635;
    static constexpr uint32_t kCopy = 57634;
    static constexpr uint32_t kPaste = 57637;
    static constexpr uint32_t kForeground = 20033;
    static constexpr uint32_t kBackground = 20034;
    static constexpr uint32_t kPenWidthCombo = 20032;
    static constexpr uint32_t kUpdate = 20035;
    static constexpr int32_t kMaxZoom = 10;
    static constexpr size_t kMaxUndo = 8;
    // The picture's top left corner in the scrolled view.
    static constexpr int kMargin = 10;

    CSymbolView();
    ~CSymbolView() override;

    // Makes this view the view of every new window of the symbol editor's kind.
    static void Register();
    // The number of symbol editors alive.
    static int GetLivingCount();

    // The tool's command; 0 for none.
    static uint32_t ToolCommand(SymbolTool tool);

    const QImage& GetPicture() const { return m_picture; }
    const QImage& GetSelectionImage() const { return m_selectionImage; }
    const DSymbol& GetCopy() const { return m_copy; }
    SymbolTool GetTool() const { return m_tool; }
    int32_t GetZoom() const { return m_zoom; }
    int32_t GetPenWidth() const { return m_penWidth; }
    uint32_t GetForeground() const { return m_foreground.GetValue(); }
    uint32_t GetBackground() const { return m_background.GetValue(); }
    bool IsModified() const { return m_modified; }
    size_t GetUndoCount() const { return m_undo.size(); }
    bool HasSelection() const { return m_selectionExists; }
    bool IsSelectionFloating() const { return m_selectionFloating; }
    // Left, top, right and bottom, right and bottom exclusive.
    QRect GetSelection() const { return QRect(QPoint(m_selLeft, m_selTop), QPoint(m_selRight - 1, m_selBottom - 1)); }
    // The client point of the centre of a picture pixel at the current scroll position.
    QPoint PictureToClient(int x, int y) const;
    QPoint ClientToPicture(const QPoint& client) const;
    bool IsInPicture(const QPoint& client) const;
    // The palette index nearest to the colour; of equally near entries the lowest.
    static uint32_t NearestPaletteIndex(QRgb colour);

    void SaveToProject();
    bool QuerySaveOnClose();
    void PushUndo();
    void Undo();
    void CommitSelection();
    void ReadPenWidth(const std::string& text);
    void SyncSymbolPalette();

    // Shell.
    void OnInitialUpdate() override;
    void OnUpdate(CKDView* sender, int32_t hint, DBase* object) override;
    bool CanClose() override { return QuerySaveOnClose(); }
    std::string GetViewTitle() const override;
    const DSymbol* GetEditedSymbol() const override { return m_symbol; }
    bool HandlesCommand(uint32_t id, bool& enabled) const override;
    void OnCommand(uint32_t id) override;
    bool IsCommandChecked(uint32_t id) const override;
    void OnFrameActivate() override { SyncSymbolPalette(); }
    void OnPaletteCommand(uint32_t controlId, int value, const std::string& text) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void leftDown(const QPoint& client, bool control);
    void leftUp(const QPoint& client);
    void rightDown(const QPoint& client);
    void rightUp();
    void moveTo(const QPoint& client);
    // The screen area of the picture pixels between the corners, widened by the pen (one
    // pixel for the pen tool), is repainted; the two-rectangle form repaints both areas,
    // each widened by the pen width.
    void invalidatePictureRect(const QPoint& a, const QPoint& b);
    void invalidateTwoRects(const QPoint& a1, const QPoint& b1, const QPoint& a2, const QPoint& b2);
    QRect pictureRectOnScreen(const QPoint& a, const QPoint& b, int margin) const;
    // The selection (the rubber band while dragged) spans the anchor and the current point.
    void spanSelection();
    // A drag past the window's edge scrolls by one picture pixel and answers the point on
    // the edge (the pointer is put back there); any other point is answered unchanged.
    QPoint autoScroll(const QPoint& client);
    // The dropper: the nearest palette entry to the pixel at the anchor into the colour.
    void pickColour(DFColor& into);
    // The first dot of a pen or brush stroke, after a snapshot.
    void startStroke(const QColor& stroke);
    void doubleClick(const QPoint& client);
    void setTool(SymbolTool tool);
    void loadPicture();
    void fitFrameToDisplay();
    void updateScrollSizes();
    void setZoom(int32_t zoom);
    void showColours();
    QColor colour(uint32_t index) const;
    QColor rightColour() const;
    // Drawing on a picture without smoothing; a width of 0 or 1 is one pixel.
    void drawLine(QImage& target, const QPoint& from, const QPoint& to, const QColor& colour, int width);
    void drawDot(QImage& target, const QPoint& at, const QColor& colour, int width);
    void drawShape(QImage& target, SymbolTool tool, const QPoint& from, const QPoint& to);
    void floodFill(const QPoint& seed, QRgb colour);
    void drawText();
    void whiten(const QRect& area);
    void liftSelection();
    // The transforms.
    void transform(uint32_t id);
    void resizePicture(int width, int height);
    // The clipboard.
    void copySelection();
    void cutSelection();
    void paste();
    bool canPaste() const;
    void deleteSelection();
    void moveCursorBy(int dx, int dy);
    CKDMdiChildWnd* frame() const;
    QSize displaySize() const;

    DSymbol* m_symbol = nullptr;
    DSymbol m_copy;
    DProject* m_project = nullptr;
    QImage m_picture;
    QImage m_selectionImage;
    std::deque<CUndoInfo> m_undo;
    bool m_leftDrag = false;
    bool m_rightDrag = false;
    bool m_polyInProgress = false;
    bool m_modified = false;
    QPoint m_anchor;
    QPoint m_current;
    QPoint m_previous;
    bool m_selectionExists = false;
    bool m_selectionFloating = false;
    bool m_spaceDown = false;
    bool m_rubberBand = false;
    bool m_firstMove = false;
    QPoint m_grab;
    int32_t m_penWidth = 1;
    DFColor m_foreground;
    DFColor m_background;
    QColor m_strokeColour;
    int32_t m_zoom = 1;
    // The text tool's font, as the text dialog gave it last.
    LogFont m_font;
    int32_t m_selLeft = 0;
    int32_t m_selTop = 0;
    int32_t m_selRight = 0;
    int32_t m_selBottom = 0;
    SymbolTool m_tool = SymbolTool::None;
    // Where the keyboard puts the pointer, in client coordinates.
    QPoint m_cursor;
};

} // namespace td
