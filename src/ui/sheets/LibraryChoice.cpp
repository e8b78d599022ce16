#include "ui/sheets/LibraryChoice.h"

#include "core/ProjectAccessors.h"
#include "objects/lists/DTextLibrary.h"
#include "objects/lists/DTextLibraryTable.h"

namespace td {

void WalkMessageLibraries(const NumberedNameVisitor& visit)
{
    DTextLibrary* library = GetTextLibrary();
    for (int32_t i = 0; library && i < library->GetCount(); ++i) {
        DTextLibraryTable* table = library->GetTableAt(i);
        // The tables from the first language table on hold the application's languages.
        if (table && table->GetNumber() < DTextLibraryTable::kUserLanguageBase &&
            !visit(table->GetNumber(), table->descr.Get()))
            return;
    }
}

} // namespace td
