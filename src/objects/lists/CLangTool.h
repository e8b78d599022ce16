#pragma once
// The project's language tool: answers the questions every multi-language text asks (is
// multi-language mode active, are library indexes shown in place of texts, which
// assignment mode applies to copies) and keeps the project's Unicode state.

#include <cstdint>
#include <string>

namespace td {

class LanguageProject;

class CLangTool {
public:
    // Assignment modes of CMultiLangText::CopyFrom.
    static constexpr int32_t kShareIndex = 0;
    static constexpr int32_t kNewText = 1;
    static constexpr int32_t kStandingMode = 2;

    explicit CLangTool(LanguageProject& project) : m_project(project) {}
    virtual ~CLangTool() = default;
    CLangTool(const CLangTool&) = delete;
    CLangTool& operator=(const CLangTool&) = delete;

    // 1: the user language tables; 0: the user-defined system language tables.
    int32_t GetSetting() const { return m_textKind; }
    void SetSetting(int32_t kind) { m_textKind = kind; }
    int32_t GetAssignMode() const { return m_assignMode; }
    void SetAssignMode(int32_t mode) { m_assignMode = mode; }

    // The project is open, not converting its texts into its first language, its
    // terminal has multi-language settings and the project's multi-language is on.
    bool IsMultiLanguageActive() const;
    // The same without the conversion test, and the main window shows indexes.
    bool IsIndexDisplayOn() const;
    // The "Reuse index" option is on or the main window shows indexes.
    bool IsReuseOn() const;
    // A number of a user language (kind 1) or user-defined system language (kind 0);
    // tableIndex -1 is the current table. False when the table or the number is missing.
    bool GetText(int32_t textNo, std::string& text, std::u16string& wtext, bool& isUnicode, int32_t tableIndex);

    // True when a user language table is Unicode (found once, then remembered).
    bool HasUnicodeLanguage();
    void SetUnicodeInUse(bool inUse);

private:
    bool isProjectOpen() const;

    LanguageProject& m_project;
    int32_t m_textKind = 1;
    int32_t m_assignMode = kStandingMode;
    // 2: not yet known; 1: no language table is Unicode; 0: a Unicode language is in use.
    int32_t m_unicodeState = 2;
};

// Sets the assignment mode of the current project's language tool for the life of a
// scope (structural copies inside the text library share their references) and puts
// the previous mode back on every way out. Without a project it does nothing.
class AssignModeScope {
public:
    explicit AssignModeScope(int32_t mode);
    ~AssignModeScope();
    AssignModeScope(const AssignModeScope&) = delete;
    AssignModeScope& operator=(const AssignModeScope&) = delete;

private:
    CLangTool* m_tool;
    int32_t m_previous = CLangTool::kStandingMode;
};

} // namespace td
