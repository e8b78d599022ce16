#pragma once
// What differs between the editions of the program and the brands of the terminals:
// brand texts that follow the current terminal (file extensions, the header line of the
// project file, version formats), texts that follow the edition (card names, the
// settings key, the driver download address), edition features, the expansion card
// types the edition allows and the catalogue of models offered for new projects.

#include <cstdint>
#include <string>
#include <string_view>

namespace td {

struct CatalogueEntry {
    int32_t modelId = 0;
    std::string text;  // shown in the model lists
};

// A text of the current terminal's brand; empty without a current terminal and for an id
// the brand has no text for.
std::string GetEditionString(int32_t id);
// A text of this edition; empty for an id the edition has no text for.
std::string GetEditionBrandString(int32_t id);
bool IsEditionFeatureEnabled(int32_t feature);
// Whether this edition allows an expansion card type (the value of a slot's card field).
bool IsEditionCardTypeAllowed(int32_t cardType);

// The catalogue entry at index (from 0); false past the end.
bool GetCatalogueModel(int32_t index, CatalogueEntry& entry);
// True and the entry when the catalogue offers the model.
bool IsModelInCatalogue(int32_t modelId, CatalogueEntry& entry);
// True and the entry when an entry's text equals text exactly.
bool IsModelNameInCatalogue(std::string_view text, CatalogueEntry& entry);

} // namespace td
