#include "standins/KeyListStandIn.h"

#include <utility>

namespace td {

namespace {

StandInKeyListAnswers g_answers;

} // namespace

KeyListAnswersScope::KeyListAnswersScope(const StandInKeyListAnswers& answers)
    : m_previous(std::exchange(g_answers, answers))
{
}

KeyListAnswersScope::~KeyListAnswersScope()
{
    g_answers = std::move(m_previous);
}

QkeyKeyRange GetQkeyKeyRange() { return g_answers.qkeyKeys; }
int32_t GetQkeyLEDCount() { return g_answers.qkeyLEDCount; }
int32_t GetQkeyStation(const DBase&) { return g_answers.qkeyStation; }
bool IsRecipeDirectoriesEnabled() { return g_answers.recipeDirectories; }

} // namespace td
