/*
 * Turns an icon file into an opaque picture of fixed size in which one colour stands for
 * transparency. ReadIconFromFile decodes the icon through Qt and splits it into colours and a
 * mask. icon_FindUnused picks the background from these, and the opaque pixels are then drawn over
 * it.
 */
#include "IconFile.h"

#include <QFile>
#include <QImageReader>

namespace td {

namespace {

constexpr int kIconSide = 32;

} // namespace

int icon_FindUnused(const RGBTRIPLE* pixels, const uint8_t* mask, int count)
{
    int uses[16] = {};
    bool anyTransparent = false;
    for (int i = 0; i < count; ++i) {
        if (mask[i] != 0) {
            anyTransparent = true;
            continue;
        }
        const COLORREF color = MakeColorRef(pixels[i].rgbtRed, pixels[i].rgbtGreen, pixels[i].rgbtBlue);
        for (int c = 0; c < 16; ++c)
            if (kIconCandidateColors[c] == color)
                ++uses[c];
    }
    if (!anyTransparent)
        return -1;
    // Black only starts the least-used comparison and is not returned for being unused: with
    // neither black nor white among the opaque pixels the result is 1, white.
    int chosen = 0;
    for (int c = 1; c < 16; ++c) {
        if (uses[c] == 0)
            return c;
        if (uses[c] < uses[chosen])
            chosen = c;
    }
    return chosen;
}

QImage ReadIconFromFile(QFile& file, COLORREF* transparent, uint32_t /*extra*/)
{
    if (!file.seek(0))
        return {};
    QImage icon;
    {
        QImageReader reader(&file, "ico");
        const int count = reader.imageCount();
        // jumpToImage must come before size(), which answers for the image the reader stands on.
        for (int i = 0; i < count && icon.isNull(); ++i)
            if (reader.jumpToImage(i) && reader.size() == QSize(kIconSide, kIconSide))
                icon = reader.read();
        if (icon.isNull() && count > 0 && reader.jumpToImage(0))
            icon = reader.read();
    }
    file.seek(0);
    if (icon.isNull())
        return {};
    // This format is not premultiplied, so a pixel of alpha 200 gives its stored colour and is
    // drawn solid, not blended.
    icon = icon.convertToFormat(QImage::Format_ARGB32);

    // What the icon puts on each pixel of the picture: beyond the icon's own size the
    // picture counts as opaque black.
    RGBTRIPLE pixels[kIconSide * kIconSide] = {};
    uint8_t mask[kIconSide * kIconSide] = {};
    for (int y = 0; y < kIconSide && y < icon.height(); ++y)
        for (int x = 0; x < kIconSide && x < icon.width(); ++x) {
            const QRgb pixel = icon.pixel(x, y);
            pixels[y * kIconSide + x] = {uint8_t(qBlue(pixel)), uint8_t(qGreen(pixel)), uint8_t(qRed(pixel))};
            mask[y * kIconSide + x] = qAlpha(pixel) < 128 ? 1 : 0;
        }
    const int chosen = icon_FindUnused(pixels, mask, kIconSide * kIconSide);
    const COLORREF background = chosen >= 0 ? kIconCandidateColors[chosen] : 0;
    if (chosen >= 0 && transparent)
        *transparent = background;

    QImage picture(kIconSide, kIconSide, QImage::Format_RGB888);
    picture.fill(ColorRefToRgb(background));
    // Only the icon's own area is drawn; cells beyond a smaller icon keep the background.
    for (int y = 0; y < kIconSide && y < icon.height(); ++y)
        for (int x = 0; x < kIconSide && x < icon.width(); ++x)
            if (mask[y * kIconSide + x] == 0)
                picture.setPixel(x, y, icon.pixel(x, y) | 0xFF000000);
    return picture;
}

} // namespace td
