/*
 * Scales an item's colour image and mask to one square size, has them edited in a modal dialog and
 * gives the result back to the item. Each early return, a cancelled dialog included, leaves the
 * item untouched and gives false, so the window's change stops before saving.
 */
#include "CCatPntManager.h"

#include "CCatalogue.h"
#include "CCatalogueOb.h"
#include "CPntIconEditDlg.h"

#include "CDib.h"

#include <QPainter>

namespace td::catalogue {

namespace {

// A CDib stretched to size by size pixels.
QImage stretched(const CDib& dib, int size)
{
    QImage picture(size, size, QImage::Format_RGB32);
    // White shows wherever the stretched image paints nothing.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    dib.Stretch(painter, QPoint(0, 0), QSize(size, size));
    return picture;
}

} // namespace

bool CCatPntManager::EditIcon(CCatalogue& catalogue, int index, int size)
{
    if (index < 0 || index >= catalogue.GetSize())
        return false;
    CCatalogueOb* item = catalogue.GetAt(index);
    if (!item || !item->GetColourImage() || size <= 0)
        return false;
    const QImage colour = stretched(*item->GetColourImage(), size);
    QImage mask(size, size, QImage::Format_Mono);
    mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    // Without a mask image, each pixel keeps index 0, black.
    mask.fill(0);
    if (const CDib* maskImage = item->GetMaskImage()) {
        const QImage picture = stretched(*maskImage, size);
        for (int y = 0; y < size; ++y) {
            // Grey above 127 becomes index 1, white: 128 is white, 127 black.
            for (int x = 0; x < size; ++x)
                mask.setPixel(x, y, qGray(picture.pixel(x, y)) > 127 ? 1 : 0);
        }
    }
    CPntIconEditDlg dialog(this);
    if (dialog.SetIcon(colour, mask) <= 0)
        return false;
    CPntCtrl& paint = *dialog.GetPaintCtrl();
    // Off during editing and on again before the mask is read.
    paint.SetTransparent(false);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The mask as the transparency display would show it: pixels of the transparency colour
    // stay transparent.
    paint.SetTransparent(true);
    const QImage editedMask = paint.GetMask();
    item->SetIcon(paint.GetBitmap(), &editedMask);
    return true;
}

} // namespace td::catalogue
