/*
 * Passes error and warning texts to the prompt that GetUserPrompt returns, the two kinds differing
 * only in the icon; the variants taking ids load both strings first and then use the plain
 * functions.
 */
#include "core/MessageBoxes.h"

#include "platform/StringTable.h"
#include "platform/UserPrompt.h"

namespace td {

void ShowErrorBox(const std::string& text, const std::string& caption)
{
    GetUserPrompt().ShowMessage(text, caption, UserPrompt::Icon::Error);
}

void ShowWarningBox(const std::string& text, const std::string& caption)
{
    GetUserPrompt().ShowMessage(text, caption, UserPrompt::Icon::Warning);
}

void ShowErrorBoxRes(uint32_t textId, uint32_t captionId)
{
    ShowErrorBox(LoadResString(textId), LoadResString(captionId));
}

void ShowWarningBoxRes(uint32_t textId, uint32_t captionId)
{
    ShowWarningBox(LoadResString(textId), LoadResString(captionId));
}

} // namespace td
