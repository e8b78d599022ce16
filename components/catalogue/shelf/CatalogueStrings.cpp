/*
 * Hands the three shelf texts to the resource tables once, on the first lookup and even with
 * concurrent callers, before LoadStringResource is asked for the number.
 */
#include "CatalogueStrings.h"

#include "Resources.h"

namespace td::catalogue {

namespace {

constexpr StringResource kShelfStrings[] = {
    {IDS_NEW_CATALOGUE, "New Catalogue"},
    {IDS_CATALOGUE_EXTENSION, "cat"},
    {IDS_ALL_FILES_FILTER, "All Files (*.*)"},
};

} // namespace

QString CatalogueString(uint32_t id)
{
    static const bool registered = [] {
        AddResourceTables({}, kShelfStrings);
        return true;
    }();
    (void)registered;
    return LoadStringResource(id);
}

} // namespace td::catalogue
