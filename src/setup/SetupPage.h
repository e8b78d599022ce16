#pragma once
// The lines of the settings pages of the documentation print-out.

#include <cstdint>
#include <string>

namespace td {

class PrintContext;

// A separator line, then the page's caption (string captionId) with an empty value.
bool PrintSetupCaption(PrintContext& page, uint32_t captionId);
// A tab, the caption of string captionId, a tab, ": " and the value.
bool PrintSetupLine(PrintContext& page, uint32_t captionId, const std::string& value);
// The caption of string captionId as the label of a labelled line holding the value.
bool PrintSetupLabelValue(PrintContext& page, uint32_t captionId, const std::string& value);

} // namespace td
