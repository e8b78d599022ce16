#pragma once
// The project's language tool: answers the questions every multi-language text asks (is
// multi-language mode active, are library indexes shown in place of texts, which
// assignment mode applies to copies), keeps the project's Unicode state and carries out
// the commands of the multi-language menus: character set, Unicode language group, system
// language and font size of a language (of the country settings while the project has no
// language). The menus and lists it gives are data; the user interface shows them.

#include <cstdint>
#include <string>
#include <vector>

namespace td {

class DSetupMultiLanguage;
class DTextLibraryTable;
class LanguageProject;

// An entry of a language popup: a command (with its check mark), a separator (empty text,
// command 0) or a sub-popup (its items). Texts are ANSI.
struct LanguageMenuItem {
    std::string text;
    uint32_t command = 0;
    bool checked = false;
    bool enabled = true;
    std::vector<LanguageMenuItem> items;
};

// An entry of a language list: its ANSI text and what it stands for.
struct LanguageListItem {
    std::string text;
    int32_t data = 0;
};

class CLangTool {
public:
    // Assignment modes of CMultiLangText::CopyFrom.
    static constexpr int32_t kShareIndex = 0;
    static constexpr int32_t kNewText = 1;
    static constexpr int32_t kStandingMode = 2;

    // The commands of the language popups.
    static constexpr uint32_t kFirstCharSetCommand = 30213;
    static constexpr uint32_t kFirstSystemLanguageCommand = 30228;
    static constexpr uint32_t kFirstUserSystemLanguageCommand = 30238;
    static constexpr uint32_t kOwnSystemLanguageCommand = 30248;
    static constexpr uint32_t kFirstUnicodeCommand = 30256;
    static constexpr uint32_t kLastUnicodeCommand = 30275;
    static constexpr int32_t kUnicodeGroups = 13;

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
    // Texts edited in the language of that index (-1: the current one) can be stored in it:
    // multi-language is not active, or that language still exists.
    bool CanStoreEditedTexts(int32_t tableIndex) const;
    // The same without the conversion test, and the main window shows indexes.
    bool IsIndexDisplayOn() const;
    // The "Reuse index" option is on or the main window shows indexes.
    bool IsReuseOn() const;
    // A number of a user language (kind 1) or user-defined system language (kind 0);
    // tableIndex -1 is the current table. False when the table or the number is missing.
    bool GetText(int32_t textNo, std::string& text, std::u16string& wtext, bool& isUnicode, int32_t tableIndex);

    // True when a user language table is Unicode (found once, then remembered).
    bool HasUnicodeLanguage();
    // True marks a Unicode language as in use and, when none was before, applies the
    // restrictions of Unicode projects; false forgets the state.
    void SetUnicodeInUse(bool inUse);

    // The commands. table null: the current language table. Each marks the document
    // modified and rebuilds the multi-language menu when it changed something; false when
    // nothing changed (a bad command, a refused question).
    // Built-in system language command - 30228 (30228-30237); without any language the
    // country settings' language at that position of their list.
    bool SetSystemLanguageByCommand(uint32_t command, DTextLibraryTable* table = nullptr);
    // The language's own user-defined system language ("User defined", 30248).
    bool SelectOwnSystemLanguage(DTextLibraryTable* table = nullptr);
    // A character set by keyword, or "Unicode" + blank + a Unicode language group. A
    // change between 8-bit and Unicode converts the language after the user agreed.
    bool SetCharacterSet(const std::string& name, DTextLibraryTable* table = nullptr);
    // 30256-30275 a Unicode language group; else the character set at position command
    // - 30213 of the character set list.
    bool SetCharacterSetByCommand(uint32_t command, DTextLibraryTable* table = nullptr);
    // The language becomes Unicode with the group command - 30256.
    bool SelectUnicodeLanguage(uint32_t command, DTextLibraryTable* table = nullptr);
    // 30276-30280.
    bool SetFontSizeByCommand(uint32_t command, DTextLibraryTable* table = nullptr);

    // The current language's character set keyword; the country settings' without any
    // language.
    std::string GetCharSetText();
    // The table's character set keyword; "Unicode" + blank + group for a Unicode language.
    std::string GetCharSetDisplayText(const DTextLibraryTable* table);
    // The character set texts are edited in; unicodeFont gets the terminal's font number of
    // the current language's font size for a Unicode language, else -1.
    int32_t GetEditCharSet(int32_t& unicodeFont);
    // The terminal's font number of the current language's font size when that language
    // is a Unicode language (which the terminal shows in a font of its own); -1 otherwise.
    int32_t GetLanguageFont();
    // Group 0-12 ("Arabic" to "Others").
    static std::string GetUnicodeGroupName(int32_t group);

    // The user languages by name, data the language index.
    std::vector<LanguageListItem> GetLanguageList();
    // The character sets a language can take, by the texts GetCharSetDisplayText answers,
    // data the command that sets each (30213 + position; 30256 + group for the Unicode
    // language groups).
    std::vector<LanguageListItem> GetCharSetList();
    // The terminal's built-in system languages by name, data the command that selects each
    // (30228 + position).
    std::vector<LanguageListItem> GetBuiltInSystemLanguageList();
    // The table's system language as the command that selects it: 30228 + the built-in
    // language's position (builtIn true), or 30248 for a user-defined one; 0 for a table
    // that is no user language. Table null: the country settings' language.
    uint32_t GetSystemLanguageCommand(const DTextLibraryTable* table, bool& builtIn);
    // The system languages a user-defined one can copy, by language index: "Built in" and
    // the name of a language received from the terminal, then "User defined" and the name
    // of a user-defined one; data the table's number.
    std::vector<LanguageListItem> GetCopyableSystemLanguages();
    // The user-defined system language table the language shows the terminal's messages
    // in (table null: the current language); null when it uses a built-in one or has none.
    DTextLibraryTable* GetUserSystemTable(const DTextLibraryTable* table = nullptr);
    // The popups of the character sets, the system languages and the font sizes of the
    // language (table null: the current one, the country settings without any).
    std::vector<LanguageMenuItem> BuildCharSetMenu(DTextLibraryTable* table = nullptr);
    std::vector<LanguageMenuItem> BuildSystemLanguageMenu(DTextLibraryTable* table = nullptr);
    std::vector<LanguageMenuItem> BuildFontSizeMenu(DTextLibraryTable* table = nullptr);

private:
    bool isProjectOpen() const;
    DSetupMultiLanguage* multiLanguageSettings() const;
    DTextLibraryTable* tableOr(DTextLibraryTable* table);
    // The character sets the country settings allow, by value, and the country's language
    // names by value.
    static std::vector<int32_t> characterSets();
    static std::vector<int32_t> countryLanguages();
    // Converts the table and its own user-defined system language.
    void convert(DTextLibraryTable& table, bool toUnicode);
    // The project without a language changes between 8-bit and Unicode.
    bool switchProject(bool toUnicode);
    // The project is modified and the menu rebuilt; the views hear the hint, or, when the
    // project's languages changed, every hint of a language change.
    void changed(int32_t viewHint, bool languagesChanged = false);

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
    // The same for the language tool of the given project.
    AssignModeScope(LanguageProject* project, int32_t mode);
    ~AssignModeScope();
    AssignModeScope(const AssignModeScope&) = delete;
    AssignModeScope& operator=(const AssignModeScope&) = delete;

private:
    CLangTool* m_tool;
    int32_t m_previous = CLangTool::kStandingMode;
};

} // namespace td
