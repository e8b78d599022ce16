#pragma once
// The property sheet of the jump in a text: "General" alone. Opening and write-back share
// the library texts; the write-back leaves the positions as they are.

#include "objects/text/DTxJump.h"
#include "ui/sheets/DiaTxJumpGeneral.h"
#include "ui/sheets/DisplayObjectSheet.h"

namespace td {

class DiaTxJump : public DisplayObjectSheet<DTxJump, DiaTxJumpGeneral> {
public:
    static constexpr uint32_t kTitle = 21160;

    explicit DiaTxJump(DTxJump& object) : DisplayObjectSheet(kTitle, object, TextSharing::Always)
    {
        AddPages(new DiaTxJumpGeneral(kGeneralPageCaption), {});
    }

protected:
    // The general page shows the number of the block that holds the object.
    void PrepareCopy() override;
};

} // namespace td
