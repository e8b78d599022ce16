#pragma once
// The help viewer of the help tool. There is no HTML Help here: a help file is any document
// the desktop opens, and every request opens the file whole (context numbers, keywords and
// the index or search page are not followed). Each request is logged under the category
// "td.help" at debug level ("HtmlHelp command=15 file=/x/help.chm data=500000 keyword=
// caller=1"), which is how one sees which files were tried.

#include <cstdint>

namespace td::help {

inline constexpr uint32_t HH_DISPLAY_TOPIC = 0;
inline constexpr uint32_t HH_DISPLAY_TOC = 1;
inline constexpr uint32_t HH_DISPLAY_INDEX = 2;
inline constexpr uint32_t HH_DISPLAY_SEARCH = 3;
inline constexpr uint32_t HH_KEYWORD_LOOKUP = 13;
inline constexpr uint32_t HH_HELP_CONTEXT = 15;
inline constexpr uint32_t HH_CLOSE_ALL = 18;

// The data of HH_KEYWORD_LOOKUP.
struct HH_AKLINK {
    int32_t cbStruct = 32;
    bool fReserved = false;
    const char* pszKeywords = nullptr;
    const char* pszUrl = nullptr;
    const char* pszMsgText = nullptr;
    const char* pszMsgTitle = nullptr;
    const char* pszWindow = nullptr;
    bool fIndexOnFail = true;
};

// The data of HH_DISPLAY_SEARCH.
struct HH_FTS_QUERY {
    int32_t cbStruct = 32;
    bool fUniCodeStrings = false;
    const char* pszSearchQuery = "";
    int32_t iProximity = -1;
    bool fStemmedSearch = false;
    bool fTitleOnly = false;
    bool fExecute = false;
    const char* pszWindow = nullptr;
};

// The viewer's "window" when the desktop took a file: a request answers it, or 0 when
// nothing opened.
inline constexpr int32_t kDesktopViewer = 1;

// caller is the number of the asking window; file is UTF-8; data is the command's record
// or number. HH_CLOSE_ALL closes nothing (the desktop's viewer owns its windows) and
// answers kDesktopViewer; any other command opens file when it is a regular file and the
// desktop takes it.
int32_t HtmlHelp(int32_t caller, const char* file, uint32_t command, uintptr_t data);

} // namespace td::help
