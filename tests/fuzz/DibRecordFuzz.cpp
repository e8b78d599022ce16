// Fuzz target: the catalogue's pictures from outside. The input is read as an object
// archive holding a CDib record, as a bitmap or icon file read into a CDib, and as a
// bitmap file loaded into a CDIBSection. What loads is whole: its pixels lie inside its
// bytes, it paints, and what a CDIBSection saves loads again the same.

#include "FuzzEnvironment.h"
#include "FuzzTarget.h"

#include "CDIBSection.h"
#include "CDib.h"
#include "ObjectArchive.h"

#include "platform/Exceptions.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include <cstring>
#include <memory>

using namespace td;

namespace {

// A loaded CDib paints without reading beyond its block.
void checkDib(const CDib& dib)
{
    if (dib.GetLength() == 0) {
        fuzz::Require(dib.GetBits() == nullptr);
        return;
    }
    fuzz::Require(dib.GetBits() != nullptr);
    CDib copy;
    copy.Init(dib.MakeCFDIBHandle());
    QImage target(8, 8, QImage::Format_RGB32);
    QPainter painter(&target);
    dib.Display(painter, QPoint(0, 0));
    dib.StretchTransparent(painter, QPoint(0, 0), QSize(8, 8), 0);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::PrepareEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::PrepareEnvironment();
    try {
        BinaryArchive bytes(std::string(reinterpret_cast<const char*>(data), size));
        ObjectArchive archive(bytes);
        CDib* read = nullptr;
        archive >> read;
        const std::unique_ptr<CDib> owner(read);
        if (read)
            checkDib(*read);
    } catch (const ArchiveException&) {
    }

    const std::filesystem::path path = fuzz::WriteInput("picture.bmp", data, size);
    QFile file(QString::fromStdString(path.string()));
    fuzz::Require(file.open(QIODevice::ReadOnly));
    CDib dib;
    COLORREF transparent = 0;
    if (dib.Read(file, &transparent, 0))
        checkDib(dib);

    CDIBSection section;
    if (section.Load(file.fileName())) {
        fuzz::Require(section.IsValid() && section.GetWidth() > 0 && section.GetHeight() > 0);
        const QString saved = QString::fromStdString((fuzz::WorkFolder() / "saved.bmp").string());
        fuzz::Require(section.Save(saved));
        CDIBSection again;
        fuzz::Require(again.Load(saved));
        fuzz::Require(again.GetSize() == section.GetSize() && again.GetBitCount() == section.GetBitCount());
        fuzz::Require(std::memcmp(again.GetDIBits(), section.GetDIBits(), section.GetBitmapInfoHeader().biSizeImage) == 0);
    }
    return 0;
}
