/*
 * Keeps the one prompt in use for the whole process and implements the answers given without a
 * user interface: the default answer, a scripted answer, or the default answer after a line on
 * standard error.
 */
#include "platform/UserPrompt.h"

#include <algorithm>
#include <cstdio>

namespace td {

namespace {

class DefaultAnswerPrompt : public UserPrompt {
public:
    Answer Ask(const std::string&, const std::string&, Buttons, Icon, Answer defaultAnswer) override
    {
        return defaultAnswer;
    }
};

DefaultAnswerPrompt g_defaultPrompt;
// Not owned; null stands for g_defaultPrompt, and SetUserPrompt hands that null back as such, so
// restoring it brings the default back.
UserPrompt* g_prompt = nullptr;

} // namespace

UserPrompt& GetUserPrompt()
{
    return g_prompt ? *g_prompt : g_defaultPrompt;
}

UserPrompt* SetUserPrompt(UserPrompt* prompt)
{
    UserPrompt* previous = g_prompt;
    g_prompt = prompt;
    return previous;
}

UserPrompt::Answer ScriptedUserPrompt::Ask(const std::string& text, const std::string& caption,
                                           Buttons buttons, Icon icon, Answer defaultAnswer)
{
    // Recorded before the script is consulted, so questions asked after it has run out still
    // appear in Asked().
    m_asked.push_back({text, caption, buttons, icon});
    if (m_answers.empty())
        return defaultAnswer;
    const Answer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

UserPrompt::Answer StandardErrorPrompt::Ask(const std::string& text, const std::string&, Buttons, Icon,
                                            Answer defaultAnswer)
{
    // The lines of a message make one line, so that each message is one line of the log.
    std::string line = text;
    std::replace(line.begin(), line.end(), '\n', ' ');
    std::fprintf(stderr, "%s: %s\n", m_programName.c_str(), line.c_str());
    std::fflush(stderr);
    return defaultAnswer;
}

} // namespace td
