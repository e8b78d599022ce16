#pragma once
// Messages a driver library shows to the user on its own (the beta warning, a driver
// without a valid default port).

enum class LdMessageIcon { Stop, Exclamation };

// Stand-in until the driver libraries get their own dialogs: the text goes to the standard
// error stream, prefixed with the icon's meaning.
void LdMessageBox(const char* text, LdMessageIcon icon);
