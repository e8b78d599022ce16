#pragma once
// The standard message box of the tools, owned by the window of a handle number.

#include <cstdint>

namespace td {

inline constexpr uint32_t MB_OK = 0;
inline constexpr uint32_t MB_OKCANCEL = 1;
inline constexpr uint32_t MB_ABORTRETRYIGNORE = 2;
inline constexpr uint32_t MB_YESNOCANCEL = 3;
inline constexpr uint32_t MB_YESNO = 4;
inline constexpr uint32_t MB_RETRYCANCEL = 5;
inline constexpr uint32_t MB_ICONERROR = 0x10;
inline constexpr uint32_t MB_ICONQUESTION = 0x20;
inline constexpr uint32_t MB_ICONWARNING = 0x30;
inline constexpr uint32_t MB_ICONINFORMATION = 0x40;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Shows the box modally and answers the id of the button pressed (IDCANCEL when it was
// closed otherwise); 0 without a widget application. owner 0 or unknown: no owner.
int ShowToolMessageBox(int32_t owner, const char* text, const char* caption, uint32_t type);

} // namespace td
