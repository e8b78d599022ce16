/*
 * Both look-ups start at findTable, which gives null without a library or without the table, so
 * they report null or 0 instead of failing.
 */
#include "compiler/graphics/LibraryTextLookups.h"

#include "core/ProjectAccessors.h"
#include "objects/lists/DTextLibrary.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/lists/DTextLibraryText.h"

namespace td {

namespace {

DTextLibraryTable* findTable(uint32_t tableNo)
{
    DTextLibrary* library = GetTextLibrary();
    return library ? library->FindTable(tableNo) : nullptr;
}

} // namespace

// The returned pointer points into text, so it holds only until text is changed or destroyed.
const char* GetLibraryText(std::string& text, uint32_t tableNo, uint32_t textNo)
{
    text.clear();
    DTextLibraryTable* table = findTable(tableNo);
    DBase* entry = table ? table->FindText(textNo) : nullptr;
    // An entry of neither class counts as not found.
    if (auto* message = dynamic_cast<DTextLibraryText*>(entry))
        text = message->text.GetCurrentText();
    else if (auto* language = dynamic_cast<DTextLibraryTextLang*>(entry))
        text = language->text.Get();
    else
        return nullptr;
    return text.c_str();
}

int32_t GetLibraryTableTextLength(uint32_t tableNo)
{
    DTextLibraryTable* table = findTable(tableNo);
    return table ? table->GetMaxTextLength() : 0;
}

} // namespace td
