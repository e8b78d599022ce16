#pragma once
// Questions and messages that code below the user interface must put to the user. The
// user interface installs an implementation on message boxes; tests and runs without a
// user install a ScriptedUserPrompt.

#include <deque>
#include <string>
#include <vector>

namespace td {

class UserPrompt {
public:
    enum class Icon { None, Information, Warning, Error, Question };
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore, YesAllNo };
    enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore, All };

    virtual ~UserPrompt() = default;
    // Shows text with caption; defaultAnswer is the button that has the focus.
    virtual Answer Ask(const std::string& text, const std::string& caption, Buttons buttons,
                       Icon icon, Answer defaultAnswer) = 0;

    void ShowMessage(const std::string& text, const std::string& caption, Icon icon)
    {
        Ask(text, caption, Buttons::Ok, icon, Answer::Ok);
    }
};

// The prompt in use; never null. Without an installed prompt, every question takes its
// default answer.
UserPrompt& GetUserPrompt();
// Installs a prompt (not owned); null restores the default one. Returns the previous one.
UserPrompt* SetUserPrompt(UserPrompt* prompt);

// Answers questions from a script, in order, and records what was asked. When the script
// runs out, the default answer is given.
class ScriptedUserPrompt : public UserPrompt {
public:
    struct Question {
        std::string text;
        std::string caption;
        Buttons buttons;
        Icon icon;
    };

    void Script(Answer answer) { m_answers.push_back(answer); }
    const std::vector<Question>& Asked() const { return m_asked; }
    void ClearAsked() { m_asked.clear(); }

    Answer Ask(const std::string& text, const std::string& caption, Buttons buttons, Icon icon,
               Answer defaultAnswer) override;

private:
    std::deque<Answer> m_answers;
    std::vector<Question> m_asked;
};

// The prompt of a run that no one watches (the command-line forms that end by
// themselves): every message goes to standard error as a line of its own after the
// program's name, and every question takes its default answer.
class StandardErrorPrompt : public UserPrompt {
public:
    explicit StandardErrorPrompt(std::string programName) : m_programName(std::move(programName)) {}
    Answer Ask(const std::string& text, const std::string& caption, Buttons buttons, Icon icon,
               Answer defaultAnswer) override;

private:
    std::string m_programName;
};

// Installs a prompt for the life of a scope and restores the previous one on every way out.
class UserPromptScope {
public:
    explicit UserPromptScope(UserPrompt& prompt) : m_previous(SetUserPrompt(&prompt)) {}
    ~UserPromptScope() { SetUserPrompt(m_previous); }
    UserPromptScope(const UserPromptScope&) = delete;
    UserPromptScope& operator=(const UserPromptScope&) = delete;

private:
    UserPrompt* m_previous;
};

} // namespace td
