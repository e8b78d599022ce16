// Fuzz target: a "Catalogue Object" from the clipboard. The input is read as one archive
// object of class CCatalogueOb. What loads offers its data and icon, and stored again it
// reads back the same.

#include "FuzzEnvironment.h"
#include "FuzzTarget.h"

#include "CCatalogueOb.h"
#include "ObjectArchive.h"
#include "platform/BinaryArchive.h"
#include "platform/Exceptions.h"

#include <QImage>
#include <QMimeData>
#include <QPainter>

#include <memory>

using namespace td;
using namespace td::catalogue;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::PrepareEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::PrepareEnvironment();
    std::unique_ptr<CCatalogueOb> item;
    try {
        BinaryArchive bytes(std::string(reinterpret_cast<const char*>(data), size));
        ObjectArchive archive(bytes);
        CCatalogueOb* read = nullptr;
        archive >> read;
        item.reset(read);
    } catch (const ArchiveException&) {
        return 0;
    }
    QMimeData offered;
    item->RestoreData(offered);
    item->CacheSelf(offered);
    item->GetIcon();
    QImage target(8, 8, QImage::Format_RGB32);
    {
        QPainter painter(&target);
        item->Paint(painter, QPoint(0, 0), 8);
    }

    const QByteArray stored = offered.data(kCatalogueObjectFormat);
    BinaryArchive bytes(std::string(stored.constData(), size_t(stored.size())));
    ObjectArchive archive(bytes);
    CCatalogueOb* again = nullptr;
    archive >> again;
    const std::unique_ptr<CCatalogueOb> owner(again);
    fuzz::Require(again->GetLabel() == item->GetLabel() && again->GetDataCount() == item->GetDataCount());
    for (size_t i = 0; i < item->GetDataCount(); ++i)
        fuzz::Require(again->GetDataBytes(i) == item->GetDataBytes(i) && again->GetDataName(i) == item->GetDataName(i));
    return 0;
}
