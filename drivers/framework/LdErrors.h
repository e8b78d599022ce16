#pragma once
// The last error of a driver library: one code and one text for the whole library, shared
// by every driver object it holds, and the copy rule for output texts.

#include <string>

// Sets the code with its standard text; returns 0 so that an operation can fail in one
// statement.
short LdSetError(int code);
// Sets the code with a text of the caller's choice; returns 0.
short LdSetErrorText(int code, const std::string& text);

int LdLastErrorCode();
// Empty until the first error was set.
const std::string& LdLastErrorText();
// The standard text of a code ("Unknown error code" for codes without one).
const char* LdErrorTextOf(int code);

// Copies source with its terminator when it fits the capacity whole (length + 1 <=
// capacity); otherwise copies nothing and fails with -3.
short LdCopyString(char* destination, int capacity, const std::string& source);
