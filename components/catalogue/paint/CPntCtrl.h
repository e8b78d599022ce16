#pragma once
// The paint control: one image, magnified on a workspace-coloured canvas with scroll bars,
// a pixel grid at high magnification and a selection frame with sizing handles that the
// select tool drags. Image pixels, logical pixels (the whole magnified canvas) and device
// pixels (the viewport) are converted both ways. The control reports image, magnification,
// colour-sample and tool changes to its owner through Notify, with codes registered by name.
//
// Rectangles are taken by their edges: right and bottom lie one past the last pixel, so a
// QRect's width and height are the edge differences and x() + width() its right edge.

#include "CPntRectTracker.h"
#include "CPntTextFmtBar.h"
#include "Notify.h"

#include "CDIBSection.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QFont>

#include <memory>
#include <optional>
#include <random>
#include <vector>

class QCursor;
class QPainter;
class QPrinter;

namespace td {
class CDib;
}

namespace td::catalogue {

class CCmdUI;

// One number per name, the same on every call, from 0xC000 up.
int RegisterNotifyCode(const char* name);

class CPntCtrl : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum ToolMode {
        ToolNone,
        ToolSelect,
        ToolMoveSelection,
        ToolMagnify,
        ToolFloodFill,
        ToolPen,
        ToolEraser,
        ToolColourPick,
        ToolLine,
        ToolText,
        ToolAirBrush,
        ToolRectangle,
        ToolRoundRect,
        ToolEllipse,
        ToolFilledRect,
        ToolFilledRoundRect,
        ToolFilledEllipse,
    };

    // The edit commands of the framework's standard identifiers.
    static constexpr uint32_t ID_EDIT_UNDO = 0xE12B;
    static constexpr uint32_t ID_EDIT_REDO = 0xE12C;
    static constexpr uint32_t ID_EDIT_COPY = 0xE122;
    static constexpr uint32_t ID_EDIT_CUT = 0xE123;
    static constexpr uint32_t ID_EDIT_PASTE = 0xE125;

    static constexpr uint32_t kDefaultTextFormat = DT_WORDBREAK | DT_NOPREFIX;
    static const int kMagnificationLevels[8];
    // The clear colour without a transparency colour: palette-relative white.
    static constexpr COLORREF kPaletteWhite = 0x02FFFFFF;
    static constexpr int kMaxUndoSnapshots = 5;
    static constexpr const char* kPasteQuestion =
        "Clipboard image is larger than the\nSelection area. Crop to selection area?";

    // The sixteen colours the transparency colour is chosen from.
    struct StandardColour {
        COLORREF colour;
        const char* name;
    };
    static const StandardColour kStandardColours[16];

    // The tools' cursors, made once from the component's cursor bitmaps.
    static void LoadCursors();
    static void DestroyCursors();
    // The cursor of a mode of the table; null for the modes that choose by position.
    static const QCursor* ToolCursor(int mode);

    static int ImageChangedCode();
    static int MagnificationChangedCode();
    static int ColourSamplerCode();
    static int ModeChangedCode();

    explicit CPntCtrl(QWidget* parent = nullptr, uintptr_t id = 0);
    ~CPntCtrl() override;

    uintptr_t GetDlgCtrlID() const { return controlId; }

    // Image.
    bool SetBitmap(const BITMAPINFOHEADER& header, const RGBQUAD* colors, const uint8_t* bits);
    bool SetBitmap(const QImage& bitmap);
    // A bitmap of the component's resources by number.
    bool SetBitmap(uint32_t resourceId);
    bool SetBitmapFromCDib(const CDib& dib);
    bool CreateBitmap(int width, int height, int planes, int bitsPerPixel, const uint8_t* bits = nullptr,
                      const PALETTEINFO* palette = nullptr);
    bool Load(const QString& path);
    bool Save(const QString& path);
    void Reset();
    CDIBSection& GetDIBsection() { return image; }
    // The image as a picture of its own depth, still owned by the control's image.
    QImage GetBitmap() const;
    const DIBINFO& GetBitmapInfo() const { return image.GetBitmapInfo(); }
    const uint8_t* GetDIBits() const { return image.GetDIBits(); }
    void SetImageChanged(bool changed);
    bool GetImageChanged() const { return imageChanged; }

    // View.
    void SetMagnification(int percent);
    int GetMagnification() const { return int(magnification * 100); }
    double GetMagnificationFactor() const { return magnification; }
    int GetNextMagLevel(int percent, bool up) const;
    int SetMagnificationToFillWindow();
    void CentreImage(bool on);
    void SetOrigin(int x, int y);
    void SetShowGrid(bool show, unsigned minMagnification);
    QSize ImageDisplaySize() const;
    QPoint GetBorderOffset() const { return borderOffset; }
    int GetHorzScrollRange() const { return horzScrollRange; }
    int GetVertScrollRange() const { return vertScrollRange; }

    QPoint IPtoLP(QPoint point) const;
    QSize IPtoLP(QSize size) const;
    QRect IPtoLP(const QRect& rect) const;
    QPoint LPtoIP(QPoint point) const;
    QSize LPtoIP(QSize size) const;
    QRect LPtoIP(const QRect& rect) const;
    QPoint LPtoDP(QPoint point) const;
    QSize LPtoDP(QSize size) const;
    QRect LPtoDP(const QRect& rect) const;
    QPoint DPtoLP(QPoint point) const;
    QSize DPtoLP(QSize size) const;
    QRect DPtoLP(const QRect& rect) const;

    // Drawing state.
    void SetDrawColor(COLORREF color);
    // The selection when a tool acts on it: the tools, the undo history, the clipboard and
    // the transparency mask.
    COLORREF GetDrawColor() const { return drawColor; }
    void SetFillColor(COLORREF color) { fillColor = color; }
    COLORREF GetFillColor() const { return fillColor; }
    void SetTransparent(bool on);
    bool GetTransparent() const { return transparent; }
    void SetTransparentColor(COLORREF color);
    COLORREF GetTransparentColor() const { return transparentColor; }
    void SetPenWidth(int width) { penWidth = width; }
    int GetPenWidth() const { return penWidth; }
    void SetEraserWidth(int width) { eraserWidth = width; }
    int GetEraserWidth() const { return eraserWidth; }
    void SetToolMode(int mode);
    int GetToolMode() const { return toolMode; }
    int GetPreviousToolMode() const { return previousToolMode; }
    void SetShowSelectionRect(bool on);
    bool GetShowSelectionRect() const { return showSelectionRect; }
    void SetSelectionRect(const QRect& rect, bool notify);
    QRect GetSelectionRect() const { return selectionRect; }
    void ResetSelectionRect();
    void SetUserText(const QString& text);
    QString GetUserText() const { return userText; }
    void SetTextFormat(uint32_t format);
    uint32_t GetTextFormat() const { return textFormat; }
    void SetTextFont(const QFont& font);
    QFont GetTextFont() const { return textFont; }
    CPntTextFmtBar& GetTextBar() { return textBar; }

    // The edit commands for a host's routing: true when the control took the update or ran
    // the command.
    bool OnUpdateCommand(CCmdUI& update);
    bool OnCommand(uint32_t id);

    // Undo history: full copies of the image before each change.
    virtual void PreImageChange();
    int UndoImageChange();
    int Undo();
    int Redo();
    int CanUndo() const;
    int CanRedo() const;
    void ClearUndoList();
    int GetUndoCount() const { return int(undoList.size()); }

    // Clipboard and clearing. Cut and Copy are offered with an image in the text tool, and
    // in the others on a selection that is shown (the select tool shows it) and not empty.
    bool CanCutOrCopy() const;
    int Cut();
    int Copy();
    int Paste();
    int IsDataAvailable() const;
    // A null rect means the selection.
    int ClearRect(const QRect* rect, bool undoable);
    int Clear();

    // Transparency mask: 1 bits (white) transparent, 0 bits opaque.
    int SetTransparencyFromMask(const QImage& mask);
    int SetTransparencyFromCDib(const CDib* dib);
    // The mask of the image, owned by the control until the next call; null without image.
    QImage GetMask();
    int GetCDibMask(CDib* dib);
    int GetCDibFromBitmap(CDib* dib);
    static int DrawImageTransparentlyOnImage(QPainter& painter, const CDIBSection& section, QPoint point,
                                             COLORREF colour, const QSize* size = nullptr);

    // Image size and printing.
    int Resize();
    int PromptNewBitmap(int width, int height, int bitsPerPixel);
    int Print();
    void PrintTo(QPrinter& printer);

    // One step of the airbrush's timer: sprays at the cursor's position.
    void AirBrushTick();
    bool IsAirBrushRunning() const { return airBrushTimer.isActive(); }
    // The engine the airbrush draws its random numbers from, seeded once with kSprayingSeed.
    static constexpr unsigned kSprayingSeed = 1;
    std::minstd_rand& GetRandomEngine() { return random; }

    // The selection frame's feedback while a tracker runs: the outlines drawn inverted
    // over the picture; eraseLast replaces the previous one instead of adding to it.
    void SetTrackerFeedback(const QRect& deviceRect, int thickness, bool eraseLast);
    void ClearTrackerFeedback();

    // Sends the notification to whoever connected to Notify, at once.
    void SendMessageToOwner(int code);

signals:
    void Notify(NMHDR& header, LRESULT* result);

protected:
    // The virtual slots, in this order.
    virtual QString GetStatusMessage(int mode) const;
    virtual void OnStartSelection() {}
    virtual void OnSelectionChanged() {}
    virtual void OnEndSelection() {}
    virtual void OnRightMouseButton(QPoint) {}
    virtual void OnSetStatusMessage(const QString& text);
    virtual void ClearStatusMessage();
    virtual void OnBeginPaint(QPainter&) {}
    virtual void OnEndPaint(QPainter& painter);
    virtual void OnImageChanged();
    virtual void OnMagnificationChanged();
    virtual void OnColourSampleChanged();

    void OnDraw(QPainter& painter);
    void DrawGrid(QPainter& painter);
    void ResetScrollBars();

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void onScroll(Qt::Orientation orientation, int action);
    // Image pixel (0, 0) and (width, height) in device pixels.
    QPoint imageTopLeft() const { return LPtoDP(IPtoLP(QPoint(0, 0))); }
    QPoint imageBottomRight() const { return LPtoDP(IPtoLP(QPoint(image.GetWidth(), image.GetHeight()))); }
    QRect imageDeviceRect() const;
    QPoint devicePointToImage(QPoint point) const { return LPtoIP(DPtoLP(point)); }
    void drawFeedback(QPainter& painter) const;
    void finishTracking(bool ok);
    COLORREF clearColour() const { return transparentColor != kNoColor ? transparentColor : kPaletteWhite; }
    bool isRubberBandTool() const;
    void updateCursor(QPoint devicePoint);
    void takeBackImageChange();

    // The tools' steps.
    void DoDrawShape(QPoint from, QPoint to);
    void SprayAirBrush(QPoint point, int radius);
    bool SaveState();
    int RestoreState(bool discard);
    void DragSelectImage(QPoint devicePoint);
    void EndDragSelectImage(bool ok);
    bool PrepareDragImage(const QRect& rect);
    void DrawDragImage(const QRect& rect);
    void DoChangeSelectionRect(const QRect& rect);
    void DragEditText(QPoint devicePoint);
    void EndDragEditText(bool ok);
    void DoModifyText(const QString& text);
    void magnifyStep(bool up);
    void cancelDrag();

    uintptr_t controlId;
    CDIBSection image;
    int vertScrollRange = 0;
    int horzScrollRange = 0;
    int toolMode = ToolNone;
    int previousToolMode = ToolNone;
    COLORREF drawColor = 0;
    COLORREF fillColor = 0;
    COLORREF transparentColor = kNoColor;
    bool transparent = false;
    int penWidth = 1;
    int eraserWidth = 4;
    bool showSelectionRect = false;
    bool savedShowSelectionRect = false;
    QPoint origin;
    QPoint borderOffset{CPntRectTracker::HandleDrawSize, CPntRectTracker::HandleDrawSize};
    double magnification = 1.0;
    bool centreImage = false;
    bool showGrid = true;
    unsigned gridMinMagnification = 600;
    bool active = false;
    QString userText;
    uint32_t textFormat = kDefaultTextFormat;
    QFont textFont;
    CPntTextFmtBar textBar;
    bool imageChanged = false;
    QRect selectionRect;

    // A drag of the drawing tools, from the button-down to the button-up or Esc.
    bool buttonDown = false;
    bool cancelled = false;
    QPoint startPoint;
    QPoint lastPoint;
    QBasicTimer airBrushTimer;
    std::minstd_rand random{kSprayingSeed};
    std::unique_ptr<CDIBSection> savedState;
    // The piece a move or a paste places, and where.
    std::unique_ptr<CDIBSection> floatingImage;
    QRect floatingRect;
    bool cutOnMove = false;
    // The selection when the select or text tool's drag began.
    QRect dragStartSelection;

    std::vector<std::unique_ptr<CDIBSection>> undoList;
    // The entry the image shows after undo or redo; -1 for the newest state.
    int undoPosition = -1;
    QImage mask;

    // The select tool's drag, from the button-down to the button-up or Esc.
    std::optional<CPntRectTracker> tracker;
    struct Feedback {
        QRect rect;
        int thickness;
    };
    std::vector<Feedback> feedback;
};

} // namespace td::catalogue
