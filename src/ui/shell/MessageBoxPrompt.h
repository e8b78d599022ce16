#pragma once
// The user prompt of the running program: every message and question of the code below
// the user interface is a message box over the active window.

#include "platform/UserPrompt.h"

namespace td {

class MessageBoxPrompt : public UserPrompt {
public:
    Answer Ask(const std::string& text, const std::string& caption, Buttons buttons, Icon icon,
               Answer defaultAnswer) override;
};

} // namespace td
