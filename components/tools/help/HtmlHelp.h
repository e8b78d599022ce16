#pragma once
// The help viewer of the help tool: the program's help window (src/widgets/HelpWindow).
// A help file is taken in its Qt Help form when it has one: "help.chm" is answered by
// "help.qch" beside it. A Qt Help file opens in the help window at its contents, index,
// search, context number or keyword; an HTML page opens there as it is; any other file the
// desktop opens whole. Each request is logged under the category "td.help" at debug level
// ("HtmlHelp command=15 file=/x/help.chm data=500000 keyword= caller=1"), which is how one
// sees which files were tried.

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

// What a request answers when the help window or the desktop showed the file; 0 when
// nothing opened.
inline constexpr int32_t kHelpShown = 1;

// caller is the number of the asking window; file is UTF-8; data is the command's record
// or number. HH_CLOSE_ALL closes the help window (the desktop's viewers are not ours) and
// answers kHelpShown; any other command shows file when it, or its Qt Help form, is a
// regular file.
int32_t HtmlHelp(int32_t caller, const char* file, uint32_t command, uintptr_t data);

} // namespace td::help
