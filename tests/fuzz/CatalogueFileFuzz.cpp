// Fuzz target: catalogue files from outside. The input is read as a catalogue file (the
// current format or the older whole-archive one). What loads is whole: written in full and
// read again it holds as many items, and the same ones unless an ordinary item carries the
// property entry (the first item that does is read as the property item).

#include "FuzzEnvironment.h"
#include "FuzzTarget.h"

#include "CCatalogue.h"
#include "platform/BinaryArchive.h"
#include "platform/Exceptions.h"

#include <QFile>

using namespace td;
using namespace td::catalogue;

namespace {

bool sameItem(const CCatalogueOb& a, const CCatalogueOb& b)
{
    if (a.GetLabel() != b.GetLabel() || a.GetDataCount() != b.GetDataCount())
        return false;
    for (size_t i = 0; i < a.GetDataCount(); ++i) {
        if (a.GetDataName(i) != b.GetDataName(i) || a.GetDataBytes(i) != b.GetDataBytes(i))
            return false;
    }
    return true;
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
    CCatalogue catalogue;
    try {
        BinaryArchive bytes(std::string(reinterpret_cast<const char*>(data), size));
        catalogue.Load(bytes);
    } catch (const ArchiveException&) {
        return 0;
    }

    QFile file(QString::fromStdString((fuzz::WorkFolder() / "catalogue.cat").string()));
    fuzz::Require(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
    for (int i = 0; i < catalogue.GetSize(); ++i)
        catalogue.GetAt(i)->SetDirty();
    catalogue.GetPropertyItem().SetDirty();
    catalogue.Store(file, true);
    file.close();
    fuzz::Require(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    CCatalogue again;
    BinaryArchive bytes(std::string(written.constData(), size_t(written.size())));
    again.Load(bytes);
    fuzz::Require(again.GetSize() == catalogue.GetSize());
    bool propertyEntryInItems = false;
    for (int i = 0; i < catalogue.GetSize(); ++i)
        propertyEntryInItems = propertyEntryInItems || catalogue.GetAt(i)->IsPropOb();
    for (int i = 0; i < catalogue.GetSize() && !propertyEntryInItems; ++i)
        fuzz::Require(sameItem(*again.GetAt(i), *catalogue.GetAt(i)));
    return 0;
}
