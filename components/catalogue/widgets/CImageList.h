#pragma once
// A list of equal images cut from one bitmap strip, the pixels of the mask colour made
// transparent.

#include <QColor>
#include <QImage>
#include <QSize>

#include <vector>

class QPainter;

namespace td::catalogue {

class CImageList {
public:
    // Cuts the bitmap into images cx pixels wide (a last partial image is dropped); false
    // for a null bitmap or a width that gives no image.
    bool Create(const QImage& bitmap, int cx, QColor mask);
    void Add(const QImage& image) { images.push_back(image); }
    void DeleteImageList() { images.clear(); }

    int GetImageCount() const { return int(images.size()); }
    QSize GetImageSize() const { return images.empty() ? QSize() : images.front().size(); }
    const QImage& GetImage(int index) const { return images.at(size_t(index)); }
    QColor GetBkColor() const { return background; }
    void SetBkColor(QColor colour) { background = colour; }
    // Draws the image with its transparent pixels left out.
    void Draw(QPainter& painter, int index, QPoint at) const;

private:
    std::vector<QImage> images;
    QColor background;
};

} // namespace td::catalogue
