#pragma once
// Error and warning boxes shown from code below the user interface, through the
// installed UserPrompt.

#include <cstdint>
#include <string>

namespace td {

void ShowErrorBox(const std::string& text, const std::string& caption);
void ShowWarningBox(const std::string& text, const std::string& caption);
// The same with text and caption taken from the string table.
void ShowErrorBoxRes(uint32_t textId, uint32_t captionId);
void ShowWarningBoxRes(uint32_t textId, uint32_t captionId);

} // namespace td
