// The paint control's tools: mouse, keys and the airbrush's timer turned into drawing, the
// rubber-band shapes, moving the selected piece and the live text block.
#include "CPntCtrl.h"

#include "PntHandleSize.h"
#include "Resources.h"

#include <QBitmap>
#include <QCursor>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTextEdit>
#include <QTimerEvent>

#include <array>
#include <cmath>

namespace td::catalogue {

namespace {

// The cursor bitmaps of the component (black, white and transparent pixels) with their hot
// spots, and the tool of each.
struct CursorResource {
    uint32_t id;
    QPoint hotSpot;
    // The tool the cursor belongs to, or -1 for the one entry that the rubber-band tools share;
    // ToolCursor matches that entry by a test of its own.
    int mode;
};

constexpr CursorResource kCursorResources[] = {
    {28145, {16, 16}, -1}, // cross-hair: the rubber-band tools
    {28146, {8, 23}, CPntCtrl::ToolColourPick},
    {28147, {13, 24}, CPntCtrl::ToolPen},
    {28148, {14, 13}, CPntCtrl::ToolMagnify},
    {28149, {7, 22}, CPntCtrl::ToolAirBrush},
    {28150, {8, 22}, CPntCtrl::ToolFloodFill},
    {28151, {8, 19}, CPntCtrl::ToolEraser},
};

// One slot for each entry of kCursorResources, at the same index. A slot stays empty while its
// cursor isn't loaded, when its picture couldn't be read, and after DestroyCursors.
std::array<std::optional<QCursor>, std::size(kCursorResources)>& cursors()
{
    static std::array<std::optional<QCursor>, std::size(kCursorResources)> loaded;
    return loaded;
}

// A monochrome cursor from a picture: black pixels draw black, white ones white, the rest is
// transparent.
QCursor cursorFromPicture(const QImage& picture, QPoint hotSpot)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    QImage bits(argb.size(), QImage::Format_Mono);
    QImage opaque(argb.size(), QImage::Format_Mono);
    // Index 1 is black and index 0 white, so a set bit below means "black" in the one bitmap and
    // "opaque" in the other, as QCursor expects of bitmap and mask.
    bits.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    opaque.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = argb.pixel(x, y);
            const bool shown = qAlpha(pixel) >= 128;
            opaque.setPixel(x, y, shown ? 1 : 0);
            // The test for shown keeps transparent pixels at 0 in both bitmaps; a 1 here over a 0
            // in the mask is not a plain transparent pixel to QCursor. An opaque pixel of grey 200
            // gives mask 1 and bit 0, which is white; one with alpha 100 gives 0 and 0.
            bits.setPixel(x, y, shown && qGray(pixel) < 128 ? 1 : 0);
        }
    }
    return QCursor(QBitmap::fromImage(bits), QBitmap::fromImage(opaque), hotSpot.x(), hotSpot.y());
}

} // namespace

void CPntCtrl::LoadCursors()
{
    auto& loaded = cursors();
    // The first slot stands for the whole set: once it is filled, the call from ToolCursor costs
    // one test.
    if (loaded[0])
        return;
    for (size_t i = 0; i < std::size(kCursorResources); ++i) {
        const QImage picture = LoadBitmapResource(kCursorResources[i].id);
        if (!picture.isNull())
            loaded[i] = cursorFromPicture(picture, kCursorResources[i].hotSpot);
    }
    // Cursors live no longer than the application that made them.
    qAddPostRoutine(DestroyCursors);
}

// Empties the slots but leaves the static array in place. Pointers handed out by ToolCursor are
// invalid from here on.
void CPntCtrl::DestroyCursors()
{
    for (std::optional<QCursor>& cursor : cursors())
        cursor.reset();
}

// Returns a pointer into the static slots, which the caller must not delete. Null means that the
// tool has no entry or that its picture didn't load; updateCursor then falls back to the default
// cursor.
const QCursor* CPntCtrl::ToolCursor(int mode)
{
    LoadCursors();
    const bool rubberBand = mode == ToolLine || (mode >= ToolRectangle && mode <= ToolFilledEllipse);
    for (size_t i = 0; i < std::size(kCursorResources); ++i) {
        if (kCursorResources[i].mode == mode || (rubberBand && kCursorResources[i].mode == -1))
            return cursors()[i] ? &*cursors()[i] : nullptr;
    }
    return nullptr;
}

// Relies on the shape tools being numbered without a gap from ToolRectangle to ToolFilledEllipse.
// ToolCursor makes the same test for a mode passed to it, so a new shape tool has to fit both.
bool CPntCtrl::isRubberBandTool() const
{
    return toolMode == ToolLine || (toolMode >= ToolRectangle && toolMode <= ToolFilledEllipse);
}

void CPntCtrl::SetToolMode(int mode)
{
    // With active off, DoModifyText returns at once. An open text block is thus closed as it
    // stands: its text is forgotten here, but what was drawn of it stays in the image.
    active = false;
    userText.clear();
    textBar.Clear();
    ResetSelectionRect();
    // The visibility from before the old tool is put back before the new tool saves it. Going from
    // select to text with the frame normally hidden, this restores false, false is saved again
    // below, and only then is the frame turned on; in another order true would be saved and the
    // frame would stay on for good.
    if (toolMode == ToolSelect || toolMode == ToolText)
        showSelectionRect = savedShowSelectionRect;
    // The colour picker returns to this tool once a colour is taken.
    previousToolMode = toolMode;
    toolMode = mode;
    OnSetStatusMessage(GetStatusMessage(mode));
    if (mode == ToolSelect || mode == ToolText) {
        savedShowSelectionRect = showSelectionRect;
        showSelectionRect = true;
    }
    viewport()->update();
    SendMessageToOwner(ModeChangedCode());
    if (mode == ToolText) {
        textBar.Show(this);
        active = true;
    } else {
        textBar.Hide();
    }
}

// Stores the rectangle normalized. With notify set, the moving piece or the open text is also
// redrawn at the new place; callers that do their own drawing pass false so that it isn't drawn
// twice.
void CPntCtrl::SetSelectionRect(const QRect& rect, bool notify)
{
    if (showSelectionRect)
        viewport()->update();
    selectionRect = NormalizedRect(rect);
    if (notify)
        DoChangeSelectionRect(rect);
}

// Redraws what belongs to the frame at its new place. Each redraw starts from the saved image, so
// earlier positions leave no trace, and RestoreState(false) keeps that copy for the next one.
void CPntCtrl::DoChangeSelectionRect(const QRect& rect)
{
    if (toolMode == ToolMoveSelection) {
        RestoreState(false);
        // The saved image still holds the piece at its old place, so the gap has to be cut again
        // after each restore.
        if (cutOnMove)
            image.ClearRect(&floatingRect, clearColour());
        DrawDragImage(rect);
    } else if (toolMode == ToolText && !userText.isEmpty()) {
        RestoreState(false);
        image.DrawTextA(userText, NormalizedRect(rect), textFormat, drawColor, &textFont);
        viewport()->update();
    }
    OnSelectionChanged();
}

// An open text block is redrawn in the new colour at once; with another tool or no open block,
// DoModifyText does nothing and the colour counts from the next drawing on. Format and font work
// the same way.
void CPntCtrl::SetDrawColor(COLORREF color)
{
    drawColor = color;
    DoModifyText(userText);
}

void CPntCtrl::SetUserText(const QString& text)
{
    DoModifyText(text);
}

void CPntCtrl::SetTextFormat(uint32_t format)
{
    textFormat = format;
    DoModifyText(userText);
}

void CPntCtrl::SetTextFont(const QFont& font)
{
    textFont = font;
    DoModifyText(userText);
}

// Replaces the text of the open block by taking back the last drawing and drawing anew. Typing "a"
// and then "ab" draws "a", undoes it and draws "ab", so the block remains a single change to the
// image however long the typing goes on.
void CPntCtrl::DoModifyText(const QString& text)
{
    if (toolMode != ToolText || !active)
        return;
    // The text drawn before goes, and the block stays open.
    if (!userText.isEmpty()) {
        takeBackImageChange();
        active = true;
    }
    userText = text;
    // An emptied block ends here, after its old drawing was taken back and before PreImageChange,
    // so it leaves neither text nor a change behind.
    if (userText.isEmpty())
        return;
    PreImageChange();
    image.DrawTextA(userText, selectionRect, textFormat, drawColor, &textFont);
    SetImageChanged(true);
    viewport()->update();
}

// Undoes the last change to the image but keeps the frame where it is, whatever the undo does to
// selectionRect. Callers must be sure that the last change is their own text or piece.
void CPntCtrl::takeBackImageChange()
{
    const QRect kept = selectionRect;
    UndoImageChange();
    SetSelectionRect(kept, false);
}

// Draws straight into the image with the current tool and neither records a change nor repaints.
// Callers first call PreImageChange, or SaveState for a preview. The flood fill uses only the
// first point.
void CPntCtrl::DoDrawShape(QPoint from, QPoint to)
{
    if (!image.IsValid())
        return;
    switch (toolMode) {
    case ToolFloodFill:
        image.FloodFill(from, fillColor);
        break;
    case ToolPen:
    case ToolLine:
    case ToolEraser: {
        const int width = toolMode == ToolEraser ? eraserWidth : penWidth;
        const COLORREF colour = toolMode == ToolEraser ? clearColour() : drawColor;
        // A click leaves a dot of the width: a line without length draws none.
        if (from == to)
            image.DrawPoint(from, width, colour);
        else
            image.DrawLine(from, to, width, colour);
        break;
    }
    case ToolRectangle:
    case ToolRoundRect:
    case ToolFilledRect:
    case ToolFilledRoundRect:
        // Within these four cases the comparison picks out the filled shapes; it needs
        // ToolRectangle and ToolRoundRect to be numbered below ToolFilledRect.
        image.DrawRectangle(from, to, penWidth, drawColor, toolMode >= ToolFilledRect,
                            toolMode == ToolRoundRect || toolMode == ToolFilledRoundRect);
        break;
    case ToolEllipse:
    case ToolFilledEllipse:
        image.DrawEllipse(from, to, penWidth, drawColor, toolMode == ToolFilledEllipse);
        break;
    default:
        break;
    }
}

void CPntCtrl::SprayAirBrush(QPoint point, int radius)
{
    if (!image.IsValid())
        return;
    for (int dot = 0; dot < 10; ++dot) {
        const double angle = double(unsigned(random()) % 360) * 0.017453292519494328;
        // Without a radius (a pen width of 0) every dot lands on the point itself.
        const unsigned draw = unsigned(random());
        // The remainder keeps the distance between 0 and radius - 1. With a radius of 8, a draw of
        // 21 gives 21 % 8 = 5, and at angle 0 the dot lands 5 pixels to the right. Distances are
        // drawn evenly, so dots crowd towards the centre.
        const double distance = radius >= 1 ? double(draw % unsigned(radius)) : 0.0;
        const QPoint at(point.x() + int(std::cos(angle) * distance), point.y() + int(std::sin(angle) * distance));
        image.DrawPoint(at, 1, drawColor);
    }
}

// There is a single saved image, and a new call replaces it. It serves the previews of a drag and
// is separate from the changes recorded by PreImageChange.
bool CPntCtrl::SaveState()
{
    savedState = std::make_unique<CDIBSection>();
    return savedState->Copy(image);
}

// Returns 0 when nothing was saved or the copy failed. With discard the saved image is dropped in
// either case; without it, it stays for the next step of the drag.
int CPntCtrl::RestoreState(bool discard)
{
    if (!savedState)
        return 0;
    const bool copied = image.Copy(*savedState);
    if (discard)
        savedState.reset();
    return copied ? 1 : 0;
}

// Copies the pixels under the rectangle into floatingImage, in the image's own depth and colours.
// floatingRect is set even on failure, while floatingImage is then null, so callers have to look
// at both.
bool CPntCtrl::PrepareDragImage(const QRect& rect)
{
    floatingImage.reset();
    floatingRect = rect;
    if (rect.isEmpty() || !image.IsValid())
        return false;
    auto piece = std::make_unique<CDIBSection>();
    const std::optional<PALETTEINFO> palette = image.GetLogPalette();
    if (!piece->CreateBitmap(rect.width(), rect.height(), image.GetPlanes(), image.GetBitCount(), nullptr,
                             palette ? &*palette : nullptr))
        return false;
    piece->SetColorTable(image.GetColorTableSize(), image.GetColorTable());
    piece->CreatePalette();
    const bool dither = image.GetDither();
    // Dithering is off for the copy, so that the piece takes the pixels as they are, and then goes
    // back to its former setting.
    image.SetDither(false);
    if (QPainter* painter = piece->GetMemoryDC()) {
        const QPoint origin = rect.topLeft();
        const QSize size = rect.size();
        image.Draw(*painter, QPoint(0, 0), &origin, &size);
        piece->ReleaseMemoryDC();
    }
    image.SetDither(dither);
    floatingImage = std::move(piece);
    return true;
}

void CPntCtrl::DrawDragImage(const QRect& rect)
{
    if (!floatingImage || !floatingImage->IsValid())
        return;
    // A piece pushed over the left or top edge keeps its far edge on the rectangle's.
    QPoint at = rect.topLeft();
    // With a frame at x 0 cut down to a width of 17 and a piece 20 wide, the piece goes to 0 + 17
    // - 20 = -3 and its right edge stays on the frame's. With equal widths the sum is just
    // rect.x().
    if (rect.x() < 1)
        at.setX(rect.x() + rect.width() - floatingImage->GetWidth());
    if (rect.y() < 1)
        at.setY(rect.y() + rect.height() - floatingImage->GetHeight());
    if (QPainter* painter = image.GetMemoryDC()) {
        if (transparent && transparentColor != kNoColor)
            floatingImage->DrawTransparent(*painter, at, transparentColor);
        else
            floatingImage->Draw(*painter, at);
        image.ReleaseMemoryDC();
    }
    viewport()->update();
}

// Begins a drag in the select tool. A press inside the frame moves the piece; a press on a handle
// resizes the frame, and one elsewhere draws a new frame. EndDragSelectImage finishes all of
// these.
void CPntCtrl::DragSelectImage(QPoint devicePoint)
{
    tracker.emplace(this, devicePoint);
    dragStartSelection = selectionRect;
    const bool inside = tracker->GetHitTest() == CPntRectTracker::hitMiddle;
    // Leaving the piece makes its last placement final: the next move takes its pixels from the
    // image instead of undoing that placement.
    if (!inside)
        active = false;
    showSelectionRect = false;
    viewport()->update();
    if (!inside) {
        OnStartSelection();
        if (tracker->GetHitTest() == CPntRectTracker::hitNothing)
            tracker->TrackRubberBand(true);
        else
            tracker->Track(true);
        return;
    }
    // After a move from A to B, a drag on to C first undoes the placement at B. floatingRect still
    // names A and cutOnMove keeps its value, so A is cut again and the piece is drawn at C, all as
    // one change.
    if (active) {
        // The piece placed by the last move or paste moves on without leaving a copy.
        takeBackImageChange();
    } else {
        // Holding Ctrl at the start of the drag copies the piece instead of cutting it out.
        cutOnMove = !(QGuiApplication::keyboardModifiers() & Qt::ControlModifier);
        // A selection made other than by this tool has no piece yet.
        if (!floatingImage || floatingRect != selectionRect)
            PrepareDragImage(selectionRect);
    }
    // This mode lasts only for the drag. It tells DoChangeSelectionRect to redraw the piece and
    // EndDragSelectImage to place it.
    toolMode = ToolMoveSelection;
    // Saved after the old placement was undone and before the gap is cut, so the copy holds the
    // image without any trace of the move.
    SaveState();
    if (cutOnMove)
        image.ClearRect(&floatingRect, clearColour());
    DrawDragImage(selectionRect);
    OnStartSelection();
    tracker->Track(true);
}

void CPntCtrl::EndDragSelectImage(bool ok)
{
    bool success = tracker->Finish(ok);
    OnEndSelection();
    QRect rect = tracker->rect();
    if (toolMode == ToolMoveSelection) {
        // A move that went nowhere leaves the piece where it was.
        if (!success) {
            // The frame at the start of this drag, not floatingRect: after an earlier move the
            // piece lies away from where it was cut.
            rect = dragStartSelection;
            success = true;
        }
        // The preview has to go before PreImageChange, or an undo would bring back the half-moved
        // piece.
        success = RestoreState(true) != 0 && success;
        if (success) {
            PreImageChange();
            if (cutOnMove)
                image.ClearRect(&floatingRect, clearColour());
            DrawDragImage(rect);
            SetImageChanged(true);
        }
        toolMode = ToolSelect;
        // Lets the next drag inside the frame go on with this piece, by way of
        // takeBackImageChange.
        active = true;
    } else if (success) {
        PrepareDragImage(rect);
    }
    showSelectionRect = true;
    // If no frame came out of the drag, the whole image is selected.
    SetSelectionRect(success ? rect : QRect(0, 0, image.GetWidth(), image.GetHeight()), false);
}

// Begins a drag in the text tool. A press off the frame closes the open block and leaves its text
// in the image; a press on a block with text lifts that text out so that it can follow the frame.
void CPntCtrl::DragEditText(QPoint devicePoint)
{
    tracker.emplace(this, devicePoint);
    dragStartSelection = selectionRect;
    const int hit = tracker->GetHitTest();
    if (hit == CPntRectTracker::hitNothing)
        active = false;
    if (active && !userText.isEmpty()) {
        // A click on the open block: its drawing goes while the frame is dragged.
        takeBackImageChange();
        active = true;
    } else {
        active = false;
        userText.clear();
        textBar.Clear();
        textBar.Show(this);
    }
    if (!userText.isEmpty()) {
        // Only a lifted block still has text here. The image is saved without it, then the text is
        // drawn as a preview that DoChangeSelectionRect can repeat.
        SaveState();
        image.DrawTextA(userText, selectionRect, textFormat, drawColor, &textFont);
    }
    showSelectionRect = false;
    viewport()->update();
    OnStartSelection();
    if (hit == CPntRectTracker::hitNothing)
        tracker->TrackRubberBand(true);
    else
        tracker->Track(userText.isEmpty());
}

void CPntCtrl::EndDragEditText(bool ok)
{
    const bool tracked = tracker->Finish(ok);
    OnEndSelection();
    const QRect whole(0, 0, image.GetWidth(), image.GetHeight());
    QRect rect = tracked ? tracker->rect() : whole;
    // A click that neither drew nor moved a frame starts the block where it was, reaching to
    // the image's far corner.
    if (!tracked && ok && userText.isEmpty()) {
        // In an image of 100 by 80, a click at (30, 20) gives a frame from there to (99, 79), 70
        // wide and 60 high. A click at x -2, in the handle margin, is cut to start at 0.
        const QRect fromClick = QRect(startPoint, whole.bottomRight()) & whole;
        if (!fromClick.isEmpty())
            rect = fromClick;
    }
    if (!userText.isEmpty()) {
        // The text goes back in, at the new frame or, when the frame stayed, where it was.
        if (!tracked)
            rect = dragStartSelection;
        // As with a moved piece, the preview is removed before the change is recorded.
        if (RestoreState(true)) {
            PreImageChange();
            image.DrawTextA(userText, rect, textFormat, drawColor, &textFont);
            SetImageChanged(true);
        }
    }
    showSelectionRect = true;
    // From here DoModifyText accepts text for the frame.
    active = true;
    SetSelectionRect(rect, false);
    viewport()->update();
}

void CPntCtrl::finishTracking(bool ok)
{
    if (toolMode == ToolText)
        EndDragEditText(ok);
    else
        EndDragSelectImage(ok);
    // The tracker goes last, since both functions above read its result; while it exists,
    // mousePressEvent takes no new press.
    tracker.reset();
    viewport()->update();
}

void CPntCtrl::magnifyStep(bool up)
{
    const int level = GetNextMagLevel(-1, up);
    if (level < 0)
        return;
    // Levels are percentages: 200 becomes a factor of 2.0. A negative level means there is no
    // further step.
    magnification = level * 0.01;
    ResetScrollBars();
    OnMagnificationChanged();
    viewport()->update();
}

void CPntCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || magnification <= 0 || tracker || !image.IsValid())
        return;
    // The magnifier and the colour picker act when the button is released.
    if (toolMode == ToolNone || toolMode == ToolMagnify || toolMode == ToolColourPick)
        return;
    const QPoint device = event->position().toPoint();
    cancelled = false;
    startPoint = lastPoint = devicePointToImage(device);
    if (toolMode == ToolSelect || toolMode == ToolMoveSelection || toolMode == ToolText) {
        // The handles lie partly outside the image, so a press may miss it by up to kHandleSize
        // and still count.
        const QRect reach = QRect(0, 0, image.GetWidth(), image.GetHeight())
                                .adjusted(-kHandleSize, -kHandleSize, kHandleSize, kHandleSize);
        if (!showSelectionRect || !reach.contains(startPoint))
            return;
        if (toolMode == ToolText)
            DragEditText(device);
        else
            DragSelectImage(device);
        return;
    }
    buttonDown = true;
    if (toolMode == ToolFloodFill || toolMode == ToolPen || toolMode == ToolEraser) {
        // Called once per stroke, at the press, so that one undo takes back the whole stroke with
        // all its segments.
        PreImageChange();
        DoDrawShape(startPoint, startPoint);
        SetImageChanged(true);
    } else if (toolMode == ToolAirBrush) {
        PreImageChange();
        airBrushTimer.start(1, this);
    } else if (isRubberBandTool()) {
        // A shape is only a preview until the release, so the image is saved here and the change
        // is recorded there.
        if (!SaveState())
            return;
        DoDrawShape(startPoint, startPoint);
    }
    viewport()->update();
}

void CPntCtrl::mouseMoveEvent(QMouseEvent* event)
{
    // Moving over the control takes the keyboard focus to it, or in the text tool to the
    // field the text is typed in.
    if (toolMode == ToolText && textBar.IsVisible()) {
        if (!textBar.isActiveWindow())
            textBar.SetFocusOnEdit();
    } else if (!hasFocus()) {
        setFocus(Qt::MouseFocusReason);
    }
    const QPoint device = event->position().toPoint();
    updateCursor(device);
    if (tracker) {
        tracker->MouseMove(device);
        return;
    }
    // After Escape the button may still be down; moves are ignored until its release clears
    // cancelled.
    if (!buttonDown || cancelled || magnification <= 0)
        return;
    const QPoint point = devicePointToImage(device);
    if (isRubberBandTool()) {
        if (!RestoreState(false))
            return;
        DoDrawShape(startPoint, point);
    } else if (toolMode == ToolPen || toolMode == ToolEraser) {
        // Joins the last two mouse positions, so a fast stroke has no gaps.
        DoDrawShape(lastPoint, point);
        SetImageChanged(true);
    } else if (toolMode == ToolAirBrush) {
        SprayAirBrush(point, 4 * penWidth);
        SetImageChanged(true);
    } else {
        return;
    }
    lastPoint = point;
    viewport()->update();
}

void CPntCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        if (toolMode == ToolMagnify)
            magnifyStep(false);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (tracker) {
        finishTracking(true);
        return;
    }
    buttonDown = false;
    const QPoint point = devicePointToImage(event->position().toPoint());
    if (toolMode == ToolMagnify) {
        magnifyStep(!(event->modifiers() & Qt::AltModifier));
    } else if (toolMode == ToolAirBrush) {
        // Stopped even when the stroke was cancelled, so that the timer can't outlive the button.
        airBrushTimer.stop();
    } else if (magnification > 0 && !cancelled) {
        if (toolMode == ToolColourPick) {
            const COLORREF colour = image.GetPixel(point);
            SetDrawColor(colour);
            SetFillColor(colour);
            OnColourSampleChanged();
            // SetToolMode overwrites previousToolMode, but takes its argument by value and so
            // still gets the old tool.
            SetToolMode(previousToolMode);
        } else if (isRubberBandTool() && RestoreState(true)) {
            PreImageChange();
            DoDrawShape(startPoint, point);
            SetImageChanged(true);
            viewport()->update();
        }
    }
    cancelled = false;
}

// Gives up the current drawing. Shapes go back to the saved image because no change was recorded
// for them yet; a pen, eraser or airbrush stroke was recorded at the press and is undone. A second
// Escape before the release does nothing.
void CPntCtrl::cancelDrag()
{
    if (cancelled)
        return;
    const bool dragging = buttonDown;
    if (dragging)
        cancelled = true;
    if (isRubberBandTool() || toolMode == ToolColourPick) {
        RestoreState(true);
        viewport()->update();
    } else if (toolMode == ToolAirBrush) {
        airBrushTimer.stop();
        if (dragging)
            Undo();
    } else {
        Undo();
    }
}

void CPntCtrl::keyPressEvent(QKeyEvent* event)
{
    // With a tracker the drag is ended as failed, which puts a moved piece or text back at its
    // starting frame.
    if (event->key() == Qt::Key_Escape) {
        if (tracker)
            finishTracking(false);
        else
            cancelDrag();
        return;
    }
    // In the text tool Delete falls through to the text window and removes a character there.
    if (event->key() == Qt::Key_Delete && toolMode != ToolText) {
        ClearRect(nullptr, true);
        ResetSelectionRect();
        return;
    }
    // The Ctrl key itself, pressed before the key it goes with, is no combination yet.
    if (event->key() == Qt::Key_Control) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    // Commands wait until a drag is over, since they would change the image under its preview.
    if ((event->modifiers() & Qt::ControlModifier) && !buttonDown && !tracker) {
        // The clipboard keys are the edit commands, each where it is offered (in the text
        // tool on its text); in the text tool every Ctrl key combination also empties the
        // text window.
        switch (event->key()) {
        case Qt::Key_X:
            if (CanCutOrCopy())
                Cut();
            break;
        case Qt::Key_C:
            if (CanCutOrCopy())
                Copy();
            break;
        case Qt::Key_V:
            if (IsDataAvailable())
                Paste();
            break;
        case Qt::Key_Z: Undo(); break;
        case Qt::Key_Y: Redo(); break;
        default: break;
        }
        if (toolMode == ToolText)
            textBar.Clear();
        return;
    }
    // Every other key of the text tool, with a character or without (arrows, Home, End),
    // is the text window's.
    if (toolMode == ToolText && active && textBar.IsVisible()) {
        textBar.SetFocusOnEdit();
        if (QTextEdit* edit = textBar.GetEditControl(textBar.GetAlignment()))
            QCoreApplication::sendEvent(edit, event);
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void CPntCtrl::timerEvent(QTimerEvent* event)
{
    // Other timers belong to the base class and have to be passed on.
    if (event->timerId() == airBrushTimer.timerId())
        AirBrushTick();
    else
        QAbstractScrollArea::timerEvent(event);
}

// Records no change of its own: mousePressEvent called PreImageChange before it started the timer,
// so all dots of the stroke are undone together.
void CPntCtrl::AirBrushTick()
{
    // Where the mouse last was: the timer sprays while it stands still.
    SprayAirBrush(lastPoint, 4 * penWidth);
    viewport()->update();
    SetImageChanged(true);
}

void CPntCtrl::updateCursor(QPoint devicePoint)
{
    if (cancelled)
        return;
    if (toolMode == ToolSelect || toolMode == ToolMoveSelection || toolMode == ToolText) {
        const QRect reach = imageDeviceRect().adjusted(-kHandleSize, -kHandleSize, kHandleSize, kHandleSize);
        if (!showSelectionRect || !image.IsValid() || !reach.contains(devicePoint)) {
            viewport()->unsetCursor();
            return;
        }
        static const Qt::CursorShape kShapes[] = {Qt::SizeFDiagCursor, Qt::SizeBDiagCursor, Qt::SizeFDiagCursor,
                                                  Qt::SizeBDiagCursor, Qt::SizeVerCursor,   Qt::SizeHorCursor,
                                                  Qt::SizeVerCursor,   Qt::SizeHorCursor,   Qt::SizeAllCursor};
        // A temporary tracker answers what lies under the mouse, without touching the member that
        // marks a running drag.
        const int hit = CPntRectTracker(this, devicePoint).GetHitTest();
        // The hit code is the index into kShapes: four corners, four edges, then the middle.
        // hitNothing has no entry and must be tested first.
        viewport()->setCursor(hit == CPntRectTracker::hitNothing ? Qt::CrossCursor : kShapes[hit]);
        return;
    }
    if (const QCursor* cursor = ToolCursor(toolMode))
        viewport()->setCursor(*cursor);
    else
        viewport()->unsetCursor();
}

} // namespace td::catalogue
