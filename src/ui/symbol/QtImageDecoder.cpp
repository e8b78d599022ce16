#include "ui/symbol/QtImageDecoder.h"

#include "widgets/DibPainting.h"

#include <QImage>
#include <QImageReader>

namespace td {

HDIB QtImageDecoder::Decode(const std::string& path)
{
    QImageReader reader(QString::fromStdString(path));
    const QImage image = reader.read();
    return image.isNull() ? nullptr : ImageToDib(image);
}

void InstallQtImageDecoder()
{
    static QtImageDecoder decoder;
    SetImageDecoder(&decoder);
}

} // namespace td
