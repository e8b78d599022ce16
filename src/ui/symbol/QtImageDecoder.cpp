#include "ui/symbol/QtImageDecoder.h"

#include "objects/lists/DibImage.h"
#include "pictures/LegacyPictures.h"
#include "widgets/DibPainting.h"

#include <QFile>
#include <QImage>
#include <QImageReader>

namespace td {

namespace {

// The format the file's first bytes show, of those Qt's readers lack.
LegacyPictureFormat legacyFormatOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return LegacyPictureFormat::None;
    const QByteArray head = file.read(qint64(kLegacyPictureHeadBytes));
    return LegacyPictureFormatOf(std::string_view(head.constData(), size_t(head.size())));
}

} // namespace

HDIB QtImageDecoder::Decode(const std::string& path)
{
    const QString file = QString::fromStdString(path);
    // The reader's allocation limit bounds every decoder alike (megabytes; 0: none).
    const uint64_t limit = uint64_t(QImageReader::allocationLimit()) << 20;
    if (legacyFormatOf(file) != LegacyPictureFormat::None)
        return ReadLegacyPicture(path, limit);
    QImageReader reader(file);
    // The size from the header, where the format gives one, before anything is decoded.
    const QSize size = reader.size();
    if (size.isValid() && !DibPictureSizeAllowed(size.width(), size.height()))
        return nullptr;
    const QImage image = reader.read();
    if (image.isNull() || !DibPictureSizeAllowed(image.width(), image.height()))
        return nullptr;
    return ImageToDib(image);
}

void InstallQtImageDecoder()
{
    static QtImageDecoder decoder;
    SetImageDecoder(&decoder);
}

} // namespace td
