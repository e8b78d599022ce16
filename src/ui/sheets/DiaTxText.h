#pragma once
// The property sheet of the text from a signal in a text: "General" with its signal and
// "Access". Opening and write-back share the library texts.

#include "objects/text/DTxText.h"
#include "ui/sheets/DiaTxTextGeneral.h"
#include "ui/sheets/DisplayObjectSheet.h"

namespace td {

class DiaTxText : public DisplayObjectSheet<DTxText, DiaTxTextGeneral> {
public:
    static constexpr uint32_t kTitle = 15360;

    explicit DiaTxText(DTxText& object) : DisplayObjectSheet(kTitle, object, TextSharing::Always)
    {
        AddPages(new DiaTxTextGeneral(kGeneralPageCaption, Binder()), {.access = true});
    }

protected:
    bool DescribeAccessItem(int& n, FieldBinding& record) override
    {
        return DescribeAccessRows(n, record, AccessPage(), Copy().man, Copy().securityLevel);
    }
};

} // namespace td
