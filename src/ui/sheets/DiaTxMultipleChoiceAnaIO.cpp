/*
 * Builds the multiple choice sheet, and lets its launcher ask the current terminal first whether
 * the sheet may open at all.
 */
#include "ui/sheets/DiaTxMultipleChoiceAnaIO.h"

#include "compiler/blocks/TOTxMultipleChoice.h"
#include "core/ProjectAccessors.h"
#include "terminal/Terminal.h"

#include <vector>

namespace td {

DiaTxMultipleChoiceAnaIO::DiaTxMultipleChoiceAnaIO(DTxMultipleChoice& object)
    : DisplayObjectSheet(kTitle, object, TextSharing::Always)
{
    AddPages(new DiaTxMultipleChoiceAnaIOGeneral(kGeneralPageCaption, Binder()),
             {.access = Copy().securityLevel.IsSupported()});
}

bool RunTxMultipleChoiceSheet(DBase& object, bool creating)
{
    // The length of the converter's choice texts measures the choices it offers: 7 on the
    // older terminals.
    Terminal* terminal = GetCurrentTerminal();
    auto* converter = terminal ? dynamic_cast<TOTxMultipleChoice*>(terminal->GetTOTxMultipleChoice()) : nullptr;
    // The cast also gives null for a converter of another class. A length of 7 fails against
    // kLeastChoices, 20, so the launcher answers false before a sheet is constructed.
    if (!converter || converter->GetMaxTextLength() < DiaTxMultipleChoiceAnaIO::kLeastChoices)
        return false;
    return RunObjectSheet<DiaTxMultipleChoiceAnaIO>(object, creating);
}

} // namespace td
