#pragma once
// What the multi-language texts and the text library ask of the project that holds them:
// its language tables, the texts under a number in every language and the language
// objects. The project implements it; GetCurrentLanguageProject (defined with the other
// project accessors) answers the current project, null when none is open.

#include <cstdint>
#include <string>
#include <string_view>

namespace td {

class CLangChange;
class CLangTool;
class DBase;
class DTextLibrary;
class DTextLibraryTable;

class LanguageProject {
public:
    virtual ~LanguageProject() = default;

    virtual CLangTool& GetLangTool() = 0;
    virtual CLangChange& GetLangChange() = 0;
    virtual DTextLibrary* GetTextLibrary() const = 0;
    // The settings' multi-language object; null without one.
    virtual DBase* GetSetupMultiLanguage() const = 0;

    // A current language table exists and the settings' Enable is on.
    virtual bool IsMultiLanguageOn() = 0;
    // Enable is on, the current table is a Unicode table and no OEM display is asked for.
    virtual bool IsUnicodeTextMode() = 0;
    // The project's "Reuse index" option.
    virtual bool IsReuseIndexOn() const = 0;
    // True while the project turns its object texts into its first language's texts.
    virtual bool IsConvertingToMultiLanguage() const = 0;
    // A number naming this open project, equal only for the same project within one run.
    virtual uint32_t GetLanguageIdentity() const = 0;

    virtual DTextLibraryTable* GetCurrentTextTable() = 0;
    virtual DTextLibraryTable* GetTextTable(int32_t index) = 0;
    virtual int32_t GetTextTableCount() = 0;

    // tableIndex -1: the current language table. False when the table or text is missing.
    virtual bool GetLibraryText(int32_t textNo, std::string& text, std::u16string& wtext, bool& isUnicode,
                                int32_t tableIndex = -1) = 0;
    // The same in a user-defined system language (tableIndex -1: the second current table).
    virtual bool GetSystemLibraryText(int32_t textNo, std::string& text, std::u16string& wtext, bool& isUnicode,
                                      int32_t tableIndex = -1) = 0;
    // Writes the text of an existing number into one user language table; false when the
    // table or the number is missing (a number is never made here).
    virtual bool SetLangText(int32_t textNo, std::string_view text, int32_t tableIndex = -1) = 0;
    virtual bool SetLangTextW(int32_t textNo, std::u16string_view text, int32_t tableIndex = -1) = 0;
    // Stores the text under its number in one user language table, replacing the entry there
    // or adding one; false when the table is missing.
    virtual bool SetLibraryText(int32_t textNo, std::string_view text, int32_t tableIndex = -1) = 0;
    virtual bool SetLibraryTextW(int32_t textNo, std::u16string_view text, int32_t tableIndex = -1) = 0;
    // The same in a user-defined system language table (tableIndex -1: the second current
    // table).
    virtual bool SetSystemLibraryText(int32_t textNo, std::string_view text, int32_t tableIndex = -1) = 0;
    virtual bool SetSystemLibraryTextW(int32_t textNo, std::u16string_view text, int32_t tableIndex = -1) = 0;
    virtual int32_t AddLibraryText(std::string_view text, bool reuse) = 0;
    virtual int32_t AddLibraryTextW(std::u16string_view text, bool reuse) = 0;
    virtual int32_t CopyLibraryText(int32_t textNo) = 0;
    // How often a text under this number has left the library in this run: when the count
    // changed, a text now under the number is another one.
    virtual uint32_t GetTextRemovals(int32_t textNo) const = 0;
    virtual int32_t GetMaxTextLength(int32_t textNo) = 0;

    // A new user language copying copyFrom (the current one when null), named in OEM bytes;
    // its index, or a negative code after a message.
    virtual int32_t AddLanguage(const DTextLibraryTable* copyFrom, const std::string& name) = 0;
    virtual bool RemoveLanguage(int32_t index) = 0;
    // What a project that shows Unicode texts cannot keep: its text blocks leave the block
    // list and its alarms lose their mail recipients.
    virtual void ApplyUnicodeRestrictions() = 0;

    // A new user-defined system language copying copyFrom, named like its user language;
    // its index, or a negative code after a message.
    virtual int32_t AddSystemLanguage(const DTextLibraryTable* copyFrom, const std::string& name) = 0;
    virtual void RemoveSystemLanguage(int32_t index) = 0;
};

LanguageProject* GetCurrentLanguageProject();

} // namespace td
