/*
 * Keeps the watched fields, so that Record can take their wording anew after each Apply.
 */
#include "ui/sheets/LibraryTextGuard.h"

#include <utility>

namespace td {

void LibraryTextGuard::Watch(std::vector<DMultiLangString*> fields)
{
    m_fields = std::move(fields);
    Record();
}

void LibraryTextGuard::Record()
{
    m_wordings.Record(m_fields);
}

} // namespace td
