#pragma once
// Messages a driver library shows to the user on its own (the beta warning, a driver
// without a valid default port, a refused value on a configuration page, a help file that
// cannot be opened), and the way they reach the screen.

#include "LdInterface.h"

#include <string>

enum class LdMessageIcon { Stop = 0, Exclamation = 1 };

// Shows the message with an OK button. Without a caption the library's application name
// (LdApplicationName) is the caption. It goes to the installed message hook, else to the installed user interface,
// else to the standard error stream.
void LdMessageBox(const std::string& text, LdMessageIcon icon, const std::string& caption = {});

// The toolkit side of a driver library: its message boxes and its help viewer. The
// framework itself uses no toolkit; a library with configuration pages installs these.
struct LdUserInterface {
    void (*showMessage)(const std::string& text, const std::string& caption, LdMessageIcon icon);
    // Opens the help file at the context (0: its contents); false when it cannot.
    bool (*openHelp)(const std::string& file, int context);
};

// Installs the user interface (not owned; null removes it).
void LdSetUserInterface(const LdUserInterface* ui);
const LdUserInterface* LdGetUserInterface();

// Lets the program, or a test, answer the library's messages itself: the hook gets text,
// caption and icon (0 stop, 1 exclamation) instead of a message box. Null removes it.
typedef void (*LdMessageHook)(const char* text, const char* caption, int icon);
LD_EXPORT void LdSetMessageHook(LdMessageHook hook);
