#include "LdMessageBox.h"

#include "LdLibrary.h"

#include <cstdio>

namespace {

LdMessageHook messageHook = nullptr;
const LdUserInterface* userInterface = nullptr;

} // namespace

void LdMessageBox(const std::string& text, LdMessageIcon icon, const std::string& caption)
{
    const std::string title = caption.empty() ? LdApplicationName() : caption;
    if (messageHook) {
        messageHook(text.c_str(), title.c_str(), static_cast<int>(icon));
        return;
    }
    if (userInterface && userInterface->showMessage) {
        userInterface->showMessage(text, title, icon);
        return;
    }
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
}

void LdSetUserInterface(const LdUserInterface* ui)
{
    userInterface = ui;
}

const LdUserInterface* LdGetUserInterface()
{
    return userInterface;
}

void LdSetMessageHook(LdMessageHook hook)
{
    messageHook = hook;
}
