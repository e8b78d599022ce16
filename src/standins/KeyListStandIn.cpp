#include "standins/KeyListStandIn.h"

#include <utility>

namespace td {

namespace {

StandInKeyListAnswers g_answers;

} // namespace

// std::exchange installs the new answers and returns the old ones, which the destructor puts back.
KeyListAnswersScope::KeyListAnswersScope(const StandInKeyListAnswers& answers)
    : m_previous(std::exchange(g_answers, answers))
{
}

KeyListAnswersScope::~KeyListAnswersScope()
{
    g_answers = std::move(m_previous);
}

bool IsRecipeDirectoriesEnabled() { return g_answers.recipeDirectories; }

} // namespace td
