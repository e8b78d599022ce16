#pragma once
// Stand-in for the parts the key and LED lists use before they are built (see
// objects/lists/KeyListSeams.h): a scope puts the answers in place; without one the model
// has no expansion keyboards, recipe directories are off and no macro exists.
// Delete this file and KeyListStandIn.cpp when the expansion keyboards, the recipe
// settings and the macros define the functions of the seam.

#include "objects/lists/KeyListSeams.h"

#include <map>
#include <vector>

namespace td {

struct StandInKeyListAnswers {
    QkeyKeyRange qkeyKeys;
    int32_t qkeyLEDCount = 0;
    int32_t qkeyStation = 0;
    bool recipeDirectories = false;
    // Macro number to the targets of its block jump steps.
    std::map<int32_t, std::vector<int32_t>> macroJumps;
};

// Puts answers in place for its lifetime and restores the previous ones on every way out.
class KeyListAnswersScope {
public:
    explicit KeyListAnswersScope(const StandInKeyListAnswers& answers);
    ~KeyListAnswersScope();
    KeyListAnswersScope(const KeyListAnswersScope&) = delete;
    KeyListAnswersScope& operator=(const KeyListAnswersScope&) = delete;

private:
    StandInKeyListAnswers m_previous;
};

} // namespace td
