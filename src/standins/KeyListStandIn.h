#pragma once
// Stand-in for the parts the key and LED lists use before they are built (see
// objects/lists/KeyListSeams.h): a scope puts the answers in place; without one the model
// has no expansion keyboards and recipe directories are off.
// Delete this file and KeyListStandIn.cpp when the expansion keyboards and the recipe
// settings define the functions of the seam.

#include "objects/lists/KeyListSeams.h"

namespace td {

struct StandInKeyListAnswers {
    QkeyKeyRange qkeyKeys;
    int32_t qkeyLEDCount = 0;
    int32_t qkeyStation = 0;
    bool recipeDirectories = false;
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
