// The paint control's work on the image as a whole: the undo history, the clipboard,
// clearing, the transparency colour and mask, new sizes and printing.
#include "CPntCtrl.h"

#include "CDib.h"
#include "CPntBitmapResizeDlg.h"

#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <array>

namespace td::catalogue {

namespace {

// Whether a pixel of a monochrome mask is white (transparent).
bool maskBit(const QImage& mask, int x, int y)
{
    // A mask with a full colour table is read by the brightness of its colours, so it works
    // whichever index is white; without one, index 1 counts as white.
    return mask.colorCount() >= 2 ? qGray(mask.pixel(x, y)) > 127 : mask.pixelIndex(x, y) == 1;
}

// Makes a one-bit mask with index 0 black and index 1 white, filled with 0, so every pixel starts
// opaque. An empty size gives a null image, which callers have to test for.
QImage newMask(QSize size)
{
    QImage mask(size, QImage::Format_Mono);
    if (mask.isNull())
        return mask;
    mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    mask.fill(0);
    return mask;
}

} // namespace

// The order matters: SetTransparencyFromMask searches from the end, so later entries are
// preferred. Its counters are indexed like this table and must keep the same length.
const CPntCtrl::StandardColour CPntCtrl::kStandardColours[16] = {
    {MakeColorRef(0, 0, 0), "Black"},           {MakeColorRef(255, 255, 255), "White"},
    {MakeColorRef(0, 0, 255), "Blue"},          {MakeColorRef(0, 255, 0), "Bright green"},
    {MakeColorRef(0, 255, 255), "Cyan"},        {MakeColorRef(255, 0, 0), "Red"},
    {MakeColorRef(255, 0, 255), "Magenta"},     {MakeColorRef(255, 255, 0), "Yellow"},
    {MakeColorRef(0, 0, 128), "Dark Blue"},     {MakeColorRef(0, 128, 0), "Dark Green"},
    {MakeColorRef(0, 128, 128), "Dark Cyan"},   {MakeColorRef(128, 0, 0), "Dark red"},
    {MakeColorRef(128, 0, 128), "Dark Magenta"}, {MakeColorRef(128, 128, 0), "Dark yellow"},
    {MakeColorRef(128, 128, 128), "Grey - 50%"}, {MakeColorRef(192, 192, 192), "Light grey"},
};

QImage CPntCtrl::GetBitmap() const
{
    return image.IsValid() ? image.ToImage() : QImage();
}

// --- Undo history ---------------------------------------------------------------------------

void CPntCtrl::PreImageChange()
{
    // A change after undo drops what could have been redone.
    if (undoPosition >= 0) {
        // The entry at undoPosition goes too, because it equals the image now shown and is pushed
        // again below. With A, B, C, D and position 1, B to D are erased and a new copy of B
        // follows A.
        undoList.erase(undoList.begin() + undoPosition, undoList.end());
        undoPosition = -1;
    }
    auto copy = std::make_unique<CDIBSection>();
    if (!copy->Copy(image))
        return;
    // At the limit the oldest snapshot makes room, so the earliest state can no longer be reached
    // by undo.
    if (int(undoList.size()) >= kMaxUndoSnapshots)
        undoList.erase(undoList.begin());
    undoList.push_back(std::move(copy));
}

// Steps back one entry in undoList and copies it into the image. After one change from A to B the
// list is just A with position -1; undo appends B, sets the position to 1, steps to 0 and shows A.
// Returns 0 when there is nothing older.
int CPntCtrl::UndoImageChange()
{
    if (undoList.empty())
        return 0;
    active = false;
    if (undoPosition < 0) {
        // The newest state, so that redo can come back to it.
        auto copy = std::make_unique<CDIBSection>();
        if (!copy->Copy(image))
            return 0;
        // This bypasses the limit in PreImageChange: five snapshots plus the newest state make six
        // entries, which keeps all five steps available.
        undoList.push_back(std::move(copy));
        undoPosition = int(undoList.size()) - 1;
    }
    if (undoPosition == 0)
        return 0;
    --undoPosition;
    if (!image.Copy(*undoList[size_t(undoPosition)]))
        return 0;
    OnImageChanged();
    // The restored image is selected whole: a selection made on the image that was undone
    // need not fit, nor mean anything on, the one restored.
    ResetSelectionRect();
    viewport()->update();
    return 1;
}

int CPntCtrl::Undo()
{
    if (toolMode == ToolText) {
        // The open block closes first, so that emptying its fields takes nothing back.
        active = false;
        // Both the stored text and the bar's fields are emptied, so the text of the block doesn't
        // outlive the undo.
        userText.clear();
        textBar.Clear();
    }
    return UndoImageChange();
}

// Moves forward through the entries UndoImageChange left in place. On reaching the last one,
// undoPosition stays at that index instead of returning to -1, so a following undo doesn't append
// the newest state a second time.
int CPntCtrl::Redo()
{
    if (undoPosition < 0 || undoPosition >= int(undoList.size()) - 1)
        return 0;
    ++undoPosition;
    if (!image.Copy(*undoList[size_t(undoPosition)]))
        return 0;
    OnImageChanged();
    viewport()->update();
    return 1;
}

int CPntCtrl::CanUndo() const
{
    // Position -1 passes, since the first undo can then still step back; position 0 is the oldest
    // entry and has nothing before it.
    return !undoList.empty() && undoPosition != 0 ? 1 : 0;
}

int CPntCtrl::CanRedo() const
{
    return undoPosition >= 0 && undoPosition != int(undoList.size()) - 1 ? 1 : 0;
}

void CPntCtrl::ClearUndoList()
{
    undoList.clear();
    undoPosition = -1;
}

// --- Clipboard and clearing -----------------------------------------------------------------

bool CPntCtrl::CanCutOrCopy() const
{
    return image.IsValid() && (toolMode == ToolText || toolMode == ToolSelect || showSelectionRect) &&
           !selectionRect.isEmpty();
}

int CPntCtrl::Copy()
{
    if (toolMode == ToolText) {
        textBar.Copy();
        return 1;
    }
    return image.CopyToClipboard(&selectionRect) ? 1 : 0;
}

int CPntCtrl::Cut()
{
    if (toolMode == ToolText) {
        textBar.Cut();
        return 1;
    }
    // The copy has to succeed before anything is cleared, otherwise a clipboard failure would lose
    // the selected pixels.
    if (!image.CopyToClipboard(&selectionRect))
        return 0;
    return ClearRect(nullptr, true);
}

int CPntCtrl::IsDataAvailable() const
{
    if (toolMode == ToolText)
        return CPntTextFmtBar::IsDataAvailable() ? 1 : 0;
    return CDIBSection::IsDataAvailable() ? 1 : 0;
}

// Outside the text tool, settles the target rectangle first, then reads the clipboard into a
// separate piece, and changes the image only once that piece is complete. It needs a non-empty
// selection, a clipboard image and an image to paste into.
int CPntCtrl::Paste()
{
    if (toolMode == ToolText) {
        textBar.Paste();
        return 1;
    }
    QRect s = selectionRect;
    const QSize c = CDIBSection::ClipboardImageSize();
    const QRect i(0, 0, image.GetWidth(), image.GetHeight());
    if (s.isEmpty() || c.width() <= 0 || c.height() <= 0 || i.isEmpty())
        return 0;
    // One dimension is enough: a clipboard image of 20 x 4 counts as larger than a selection of 10
    // x 10.
    const bool larger = s.width() < c.width() || s.height() < c.height();
    const bool whole = s == i || !showSelectionRect;
    // The selection serves only as the top left corner here. A selection that covers the whole
    // image or isn't shown was not chosen as a limit, so no question is asked even for a larger
    // clipboard image.
    if (!larger || whole) {
        s.setSize(c);
    } else {
        const auto answer = QMessageBox(QMessageBox::Question, QApplication::applicationDisplayName(),
                                        kPasteQuestion, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                        this)
                                .exec();
        if (answer == QMessageBox::Cancel)
            return 0;
        if (answer == QMessageBox::No) {
            s.setSize(c);
            // No keeps the clipboard's size but stops at the image's edges. In a 32 x 32 image, a
            // 16 x 16 clipboard image at (20, 20) would end at 36, so the edges become 32 and the
            // rectangle 12 x 12.
            s = RectFromEdges(s.x(), s.y(), std::min(s.x() + s.width(), i.width()),
                              std::min(s.y() + s.height(), i.height()));
        } else {
            // Yes crops each dimension on its own: a 20 x 4 clipboard image on a 10 x 10 selection
            // gives 10 x 4.
            s.setSize(QSize(std::min(s.width(), c.width()), std::min(s.height(), c.height())));
        }
    }
    SetSelectionRect(s, false);
    floatingImage.reset();
    auto piece = std::make_unique<CDIBSection>();
    const std::optional<PALETTEINFO> palette = image.GetLogPalette();
    // The piece gets the image's planes, depth, palette and colour table, so that its pixels are
    // in the same format as the image it is placed on.
    if (!piece->CreateBitmap(s.width(), s.height(), image.GetPlanes(), image.GetBitCount(), nullptr,
                             palette ? &*palette : nullptr))
        return 0;
    piece->SetColorTable(image.GetColorTableSize(), image.GetColorTable());
    piece->CreatePalette();
    floatingRect = s;
    const bool read = transparent && transparentColor != kNoColor
                          ? piece->GetTransparentClipboardData(nullptr, transparentColor, true)
                          : piece->GetClipboardData(nullptr, true);
    if (!read)
        return 0;
    floatingImage = std::move(piece);
    // The snapshot comes after the last step that can fail and before the piece is drawn, so a
    // paste that fails adds no undo entry and a completed one can be taken back.
    PreImageChange();
    DrawDragImage(floatingRect);
    SetImageChanged(true);
    cutOnMove = false;
    active = true;
    return 1;
}

// Clears the given rectangle, or the selection for null, in the clear colour. With undoable set,
// it takes a snapshot first, goes back to it if clearing fails, and marks the image changed on
// success; without it, history and changed mark are left to the caller.
int CPntCtrl::ClearRect(const QRect* rect, bool undoable)
{
    if (undoable)
        PreImageChange();
    const QRect area = rect ? *rect : selectionRect;
    if (!image.ClearRect(&area, clearColour())) {
        if (undoable)
            UndoImageChange();
        return 0;
    }
    if (undoable)
        SetImageChanged(true);
    viewport()->update();
    return 1;
}

int CPntCtrl::Clear()
{
    // The whole image is passed explicitly because a null rectangle would clear just the
    // selection.
    const QRect all(0, 0, image.GetWidth(), image.GetHeight());
    return ClearRect(&all, true);
}

// --- Transparency -----------------------------------------------------------------------------

int CPntCtrl::SetTransparencyFromMask(const QImage& newMask)
{
    // Only images with a colour table are accepted. The parameter hides the helper function
    // newMask within this method.
    if (newMask.isNull() || image.GetColorTableSize() == 0)
        return 0;
    if (newMask.depth() != 1 || newMask.width() != image.GetWidth() || newMask.height() != image.GetHeight())
        return 0;
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    // Counts how many opaque pixels have each standard colour; colours outside the table are not
    // counted.
    std::array<int, 16> counts{};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (maskBit(newMask, x, y))
                continue;
            const COLORREF colour = image.GetPixel(x, y);
            for (size_t i = 0; i < counts.size(); ++i) {
                if (kStandardColours[i].colour == colour)
                    ++counts[i];
            }
        }
    }
    // The last colour no opaque pixel has, else the least used one, ties to the later.
    int limit = width * height;
    int choice = -1;
    for (int i = 15; i >= 0; --i) {
        // The comparison is strict, so an earlier colour wins only with a lower count. In a 10 x
        // 10 image with 3 opaque light grey pixels and no 50% grey ones, entry 15 is taken with
        // limit 3, then entry 14 with 0, which ends the search.
        if (counts[size_t(i)] < limit) {
            choice = i;
            limit = counts[size_t(i)];
        }
        if (counts[size_t(i)] == 0)
            break;
    }
    if (choice < 0)
        return 0;
    const COLORREF colour = kStandardColours[choice].colour;
    // If the chosen colour also occurs in opaque pixels, those can't be told apart afterwards, as
    // GetMask compares by colour alone.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (maskBit(newMask, x, y))
                image.SetPixel(x, y, colour);
        }
    }
    SetTransparentColor(colour);
    return 1;
}

// Returns 0 without a dib or when the mask is refused, and -1 when no mask image could be made, so
// a plain test for non-zero doesn't prove success.
int CPntCtrl::SetTransparencyFromCDib(const CDib* dib)
{
    if (!dib)
        return 0;
    const QImage picture = dib->MakeMaskBitmap();
    QImage bits = newMask(picture.size());
    if (bits.isNull())
        return -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            bits.setPixel(x, y, qGray(picture.pixel(x, y)) > 127 ? 1 : 0);
    }
    return SetTransparencyFromMask(bits);
}

QImage CPntCtrl::GetMask()
{
    // Kept in a member and rebuilt on each call. Without transparency, a valid image still yields
    // a mask, with every pixel opaque.
    mask = image.IsValid() ? newMask(image.GetSize()) : QImage();
    if (mask.isNull() || !transparent || transparentColor == kNoColor)
        return mask;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            if (image.GetPixel(x, y) == transparentColor)
                mask.setPixel(x, y, 1);
        }
    }
    return mask;
}

int CPntCtrl::GetCDibMask(CDib* dib)
{
    if (!dib)
        return 0;
    const QImage bits = GetMask();
    return !bits.isNull() && dib->Init(bits, 1, true) ? 1 : 0;
}

int CPntCtrl::GetCDibFromBitmap(CDib* dib)
{
    if (!dib)
        return 0;
    const QImage picture = GetBitmap();
    return !picture.isNull() && dib->Init(picture, image.GetBitCount(), false) ? 1 : 0;
}

int CPntCtrl::DrawImageTransparentlyOnImage(QPainter& painter, const CDIBSection& section, QPoint point,
                                            COLORREF colour, const QSize* size)
{
    const QSize part = size ? *size : section.GetSize();
    section.DrawTransparent(painter, point, colour, nullptr, &part);
    return 1;
}

// --- Sizes and printing -------------------------------------------------------------------------

int CPntCtrl::Resize()
{
    if (!image.IsValid())
        return PromptNewBitmap(-1, -1, -1);
    CPntBitmapResizeDlg dialog(this);
    dialog.SetAttributes(image.GetWidth(), image.GetHeight(), image.GetBitCount());
    const QRect whole(0, 0, image.GetWidth(), image.GetHeight());
    // Cropping is offered only where it would change something: the selection must be shown and
    // differ from the whole image.
    dialog.EnableCropButton(showSelectionRect && selectionRect != whole);
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    // Taken after the dialog is accepted, so cancelling leaves the history alone, and before the
    // resize, which replaces the old pixels.
    PreImageChange();
    const bool crop = dialog.CropToSelection();
    // A crop takes size and offset from the selection, while the depth comes from the dialog
    // either way. A 16 x 16 selection at (4, 4) gives a 16 x 16 image with offset (4, 4).
    const QSize size = crop ? selectionRect.size() : QSize(dialog.GetWidth(), dialog.GetHeight());
    const QPoint offset = crop ? selectionRect.topLeft() : QPoint(0, 0);
    const bool resized = image.Resize(size.width(), size.height(), 1, dialog.GetBitsPerPixel(), &offset);
    SetImageChanged(true);
    // Scroll ranges and selection still describe the old size, so both are reset before the
    // repaint.
    ResetScrollBars();
    ResetSelectionRect();
    viewport()->update();
    return resized ? 1 : 0;
}

int CPntCtrl::PromptNewBitmap(int width, int height, int bitsPerPixel)
{
    CPntBitmapResizeDlg dialog(this);
    // Negative arguments stand for defaults: 32 x 32 pixels at 8 bits, which is what Resize gets
    // when there is no image.
    dialog.SetAttributes(width < 0 ? 32 : width, height < 0 ? 32 : height, bitsPerPixel < 0 ? 8 : bitsPerPixel);
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    return CreateBitmap(dialog.GetWidth(), dialog.GetHeight(), 1, dialog.GetBitsPerPixel()) ? 1 : 0;
}

int CPntCtrl::Print()
{
    QPrinter printer;
    printer.setDocName(QApplication::applicationDisplayName());
    QPrintDialog dialog(&printer, this);
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    PrintTo(printer);
    return 1;
}

void CPntCtrl::PrintTo(QPrinter& printer)
{
    // Print has already set the name; this covers callers that bring their own printer, whose
    // existing name is kept.
    if (printer.docName().isEmpty())
        printer.setDocName(QApplication::applicationDisplayName());
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    // The image as on screen, at the current magnification.
    OnDraw(painter);
    painter.end();
}

} // namespace td::catalogue
