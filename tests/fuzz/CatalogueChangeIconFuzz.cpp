// Fuzz target: a file chosen for a catalogue item's "Change icon" (an icon file, a bitmap or
// anything else), read as the catalogue reads it. A file either gives an icon of exactly the
// catalogue's icon size or is refused with a reason, leaving the icon as it was.

#include "FuzzEnvironment.h"
#include "FuzzTarget.h"

#include "CCatalogue.h"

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
    const QString path = QString::fromStdString(fuzz::WriteInput("icon.ico", data, size).string());
    for (const int side : {16, 32}) {
        CCatalogueOb item;
        QString reason;
        if (CCatalogue::SetItemIconFromFile(path, side, item, &reason)) {
            fuzz::Require(item.GetIcon().size() == QSize(side, side));
        } else {
            fuzz::Require(!reason.isEmpty());
            fuzz::Require(item.GetIcon().isNull());
        }
    }
    return 0;
}
