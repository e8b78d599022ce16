#pragma once
// Stand-in for the recipe settings the key lists use before they are built (see
// objects/lists/KeyListSeams.h): a scope puts the answer in place; without one recipe
// directories are off.
// Delete this file and KeyListStandIn.cpp when the recipe settings define the function of
// the seam.

#include "objects/lists/KeyListSeams.h"

namespace td {

struct StandInKeyListAnswers {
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
