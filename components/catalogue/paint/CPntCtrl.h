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
#include <QFont>

#include <optional>
#include <vector>

class QPainter;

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
    void SetUserText(const QString& text) { userText = text; }
    QString GetUserText() const { return userText; }
    void SetTextFormat(uint32_t format) { textFormat = format; }
    uint32_t GetTextFormat() const { return textFormat; }
    void SetTextFont(const QFont& font) { textFont = font; }
    QFont GetTextFont() const { return textFont; }
    CPntTextFmtBar& GetTextBar() { return textBar; }

    // The edit commands for a host's routing: true when the control took the update.
    bool OnUpdateCommand(CCmdUI& update);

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
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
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

    // The select tool's drag, from the button-down to the button-up or Esc.
    std::optional<CPntRectTracker> tracker;
    struct Feedback {
        QRect rect;
        int thickness;
    };
    std::vector<Feedback> feedback;
};

} // namespace td::catalogue
