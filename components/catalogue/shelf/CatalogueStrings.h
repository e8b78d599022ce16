#pragma once
// The catalogue's texts from the component's string table: the title of a catalogue
// without file and what its file dialogs offer.

#include <QString>

#include <cstdint>

namespace td::catalogue {

inline constexpr uint32_t IDS_NEW_CATALOGUE = 28591;
inline constexpr uint32_t IDS_CATALOGUE_EXTENSION = 28594;
inline constexpr uint32_t IDS_ALL_FILES_FILTER = 61442;

// The text of the number; empty for a number the table does not hold.
QString CatalogueString(uint32_t id);

} // namespace td::catalogue
