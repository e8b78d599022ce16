/*
 * Carries out the language commands of a project: character set, system language, font size and
 * Unicode use, and builds the lists and menus that offer them. Commands are a base number plus a
 * position in the allowed values, so builders and handlers must derive positions from the same
 * lists. A null table means the current language, and a project without languages falls back to
 * the country settings for character set and system language. Successful setters end in changed(),
 * which marks the document and refreshes menu and views. The m_unicodeState cache tells whether a
 * language uses Unicode.
 */
#include "objects/lists/CLangTool.h"

#include "core/ActiveDocumentSeam.h"
#include "core/ProjectAccessors.h"
#include "core/fields/DFFont.h"
#include "objects/lists/CLangChange.h"
#include "objects/lists/DTextLibrary.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/lists/LanguageDisplaySeam.h"
#include "objects/lists/LanguageProject.h"
#include "platform/CodePage.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "setup/DSetupCountry.h"
#include "setup/DSetupMultiLanguage.h"
#include "setup/SetupAccessors.h"
#include "terminal/Terminal.h"

#include <cstring>
#include <iterator>
#include <utility>

namespace td {

namespace {

constexpr uint32_t kFirstUnicodeGroupName = 953;
constexpr uint32_t kUserDefined = 943;
constexpr uint32_t kBuiltIn = 944;
constexpr uint32_t kLanguageNumbered = 946;
constexpr uint32_t kFirstFontSizeCommand = 30276;
// The order fixes the commands: entry n answers kFirstFontSizeCommand + n, so 16x8 at n = 3 is
// 30279. Inserting a size in the middle would shift the commands after it.
constexpr const char* kFontSizes[] = {"8x8", "8x16", "12x16", "16x8", "16x16"};
constexpr const char* kUnicode = "Unicode";
// System language values from 10 on name the user-defined system language value - 10.
constexpr uint32_t kUserDefinedSystemLanguage = 10;

constexpr const char* kSpecialHardware = "This choice requires special hardware";
constexpr const char* kFromUnicode = "Current language will be converted from  Unicode. Characters outside the ANSI "
                                     "standard will be converted to '?'.";
constexpr const char* kToUnicode =
    "Current language will be converted to Unicode.\nText blocks are not supported when using Unicode. All text "
    "blocks will be deleted! \nAlarm notification via e-mail are not supported when using Unicode.\nThe alarm mail "
    "recipients will be cleared.\nContinue?";

// Only Ok counts as consent. The preselected answer lets questions about losing data start on
// Cancel.
bool agreed(const char* question, UserPrompt::Answer preselected)
{
    return GetUserPrompt().Ask(question, {}, UserPrompt::Buttons::OkCancel, UserPrompt::Icon::Question, preselected) ==
           UserPrompt::Answer::Ok;
}

std::string characterSetKeyword(int32_t value)
{
    // A temporary field does the translation from value to keyword, so no setting is touched.
    CharacterSetField field;
    field.SetValue(value);
    return field.GetKeywordText();
}

std::string displayText(DEnumerated&& field, int32_t value)
{
    // Callers pass a temporary of the concrete field type, whose table then supplies the display
    // text for the value.
    field.SetValue(value);
    return field.GetTextValue();
}

// The values of the field's table that the field allows, in table order.
std::vector<int32_t> allowedValues(const DEnumerated& field)
{
    std::vector<int32_t> values;
    // Field values count from 1, so the upper bound is inclusive. The position in the result can
    // differ from the value: if 1 and 3 are allowed, value 3 stands at position 1.
    for (int32_t value = 1; value <= field.GetEnumCount(); ++value) {
        if (field.IsValueAllowed(value))
            values.push_back(value);
    }
    return values;
}

LanguageMenuItem entry(std::string text, uint32_t command, bool checked, bool enabled = true)
{
    LanguageMenuItem item;
    item.text = std::move(text);
    item.command = command;
    item.checked = checked;
    item.enabled = enabled;
    return item;
}

} // namespace

bool CLangTool::isProjectOpen() const
{
    Terminal* terminal = GetCurrentTerminal();
    // The project must be the current one, because the terminal asked here is the current terminal
    // and not one taken from m_project.
    return GetCurrentLanguageProject() == &m_project && terminal && terminal->GetTOSetupMultiLanguage();
}

bool CLangTool::IsMultiLanguageActive() const
{
    return isProjectOpen() && !m_project.IsConvertingToMultiLanguage() && m_project.IsMultiLanguageOn();
}

bool CLangTool::CanStoreEditedTexts(int32_t tableIndex) const
{
    // A negative index names no particular table and passes. A real index needs its table only
    // while multi-language operation is active.
    return tableIndex < 0 || !IsMultiLanguageActive() || m_project.GetTextTable(tableIndex) != nullptr;
}

bool CLangTool::IsIndexDisplayOn() const
{
    return isProjectOpen() && IsLanguageIndexShown() && m_project.IsMultiLanguageOn();
}

bool CLangTool::IsReuseOn() const
{
    // A displayed index is enough here, whether or not multi-language operation is on, unlike in
    // IsIndexDisplayOn.
    return m_project.IsReuseIndexOn() || IsLanguageIndexShown();
}

bool CLangTool::GetText(int32_t textNo, std::string& text, std::u16string& wtext, bool& isUnicode, int32_t tableIndex)
{
    // Kind 1 reads the project's text library; every other kind reads the system library.
    if (m_textKind == 1)
        return m_project.GetLibraryText(textNo, text, wtext, isUnicode, tableIndex);
    return m_project.GetSystemLibraryText(textNo, text, wtext, isUnicode, tableIndex);
}

bool CLangTool::HasUnicodeLanguage()
{
    // State 0 means Unicode is in use, 1 that it is not, 2 that it is unknown. Only the unknown
    // state scans the tables, and without any table it stays unknown, so the answer is false now
    // and the scan is made once languages exist.
    if (m_unicodeState == 2 && m_project.GetTextTableCount() > 0) {
        m_unicodeState = 1;
        for (int32_t index = 0; index < 10; ++index) {
            if (DTextLibraryTable* table = m_project.GetTextTable(index); table && table->IsUnicode())
                m_unicodeState = 0;
        }
    }
    return m_unicodeState == 0;
}

void CLangTool::SetUnicodeInUse(bool inUse)
{
    if (inUse) {
        // The restrictions are applied only on entering the state, so repeated calls with true do
        // not run them again.
        if (m_unicodeState != 0) {
            m_unicodeState = 0;
            m_project.ApplyUnicodeRestrictions();
        }
    } else if (m_unicodeState == 0) {
        // Another language may still be Unicode, so the state becomes unknown rather than 1 and
        // the next HasUnicodeLanguage call scans the tables.
        m_unicodeState = 2;
    }
}

DSetupMultiLanguage* CLangTool::multiLanguageSettings() const
{
    // The result is null when the settings are absent or of another type, so each caller has to
    // test it.
    return dynamic_cast<DSetupMultiLanguage*>(m_project.GetSetupMultiLanguage());
}

DTextLibraryTable* CLangTool::tableOr(DTextLibraryTable* table)
{
    // The result can still be null, when no table is given and the project has no current
    // language.
    return table ? table : m_project.GetCurrentTextTable();
}

std::vector<int32_t> CLangTool::characterSets()
{
    // The order of this list defines the character set commands: position p belongs to
    // kFirstCharSetCommand + p. Without country settings the list is empty.
    const DSetupCountry* country = GetSetupCountry();
    return country ? allowedValues(country->characterSet) : std::vector<int32_t>();
}

std::vector<int32_t> CLangTool::countryLanguages()
{
    const DSetupCountry* country = GetSetupCountry();
    return country ? allowedValues(country->language) : std::vector<int32_t>();
}

void CLangTool::changed(int32_t viewHint, bool languagesChanged)
{
    // The menu is rebuilt before the views are told. A change of the languages themselves takes
    // the full refresh and ignores viewHint; otherwise hint 0 leaves the views alone.
    SetActiveDocModified(true);
    RebuildMultiLanguageMenu();
    if (languagesChanged)
        FollowLanguageChange();
    else if (viewHint != 0)
        UpdateAllLanguageViews(viewHint);
}

bool CLangTool::SetSystemLanguageByCommand(uint32_t command, DTextLibraryTable* table)
{
    if (command < kFirstSystemLanguageCommand || command >= kFirstUserSystemLanguageCommand)
        return false;
    // The range test above keeps this unsigned subtraction from wrapping. The third language
    // offered arrives as position 2.
    const uint32_t position = command - kFirstSystemLanguageCommand;
    DTextLibraryTable* target = tableOr(table);
    DSetupMultiLanguage* settings = multiLanguageSettings();
    // With languages in the project the choice belongs to the target language; without them it
    // goes into the country settings.
    if (m_project.GetTextTableCount() > 0 && target) {
        if (!settings || !settings->SetSystemLanguage(target, position))
            return false;
    } else {
        // The list is empty when there are no country settings, so the position test also guards
        // the dereference below.
        const std::vector<int32_t> languages = countryLanguages();
        if (position >= languages.size())
            return false;
        GetSetupCountry()->language.SetValue(languages[position]);
    }
    changed(0);
    return true;
}

bool CLangTool::SelectOwnSystemLanguage(DTextLibraryTable* table)
{
    DTextLibraryTable* target = tableOr(table);
    DSetupMultiLanguage* settings = multiLanguageSettings();
    const int32_t index = DSetupMultiLanguage::GetLanguageIndex(target);
    // The offset tells a user-defined language from a built-in position: the language with index 2
    // is stored as 12. The index is tested first, since a negative one would become a huge
    // unsigned number.
    if (!settings || index < 0 ||
        !settings->SetSystemLanguage(target, uint32_t(index) + kUserDefinedSystemLanguage))
        return false;
    changed(0);
    return true;
}

void CLangTool::convert(DTextLibraryTable& table, bool toUnicode)
{
    // The language's own texts are converted first. A system language belonging to another index
    // is left as it is, even when this language uses it.
    table.SetUnicode(toUnicode);
    // A user-defined system language of the language's own index shows with it.
    DSetupMultiLanguage* settings = multiLanguageSettings();
    const int32_t index = DSetupMultiLanguage::GetLanguageIndex(&table);
    bool builtIn = true;
    DTextLibrary* library = m_project.GetTextLibrary();
    if (settings && library && settings->GetSystemLanguage(&table, builtIn) == index && !builtIn) {
        if (DTextLibraryTable* system = library->FindTable(DTextLibraryTable::kSystemLanguageBase + uint32_t(index)))
            system->SetUnicode(toUnicode);
    }
}

bool CLangTool::switchProject(bool toUnicode)
{
    if (!toUnicode) {
        // The objects keep the language's texts in 8 bits: the same loss as a conversion,
        // so the same question.
        const int32_t index = DSetupMultiLanguage::GetLanguageIndex(m_project.GetCurrentTextTable());
        // The steps run from left to right: nothing is asked without a current language, and
        // nothing is removed unless the user agrees.
        return index >= 0 && agreed(kFromUnicode, UserPrompt::Answer::Cancel) && m_project.RemoveLanguage(index);
    }
    if (!agreed(kToUnicode, UserPrompt::Answer::Cancel))
        return false;
    // Consent has been given at this point, so the Unicode restrictions are applied before a
    // language is added or converted.
    SetUnicodeInUse(true);
    // Unicode needs a language table to live in. A project without one gets a first language,
    // named from the resource text with its %d replaced by 1; a text without %d is used unchanged.
    if (m_project.GetTextTableCount() == 0) {
        std::string name = LoadResString(kLanguageNumbered);
        if (const size_t number = name.find("%d"); number != std::string::npos)
            name.replace(number, 2, "1");
        // Language descriptions are held in the OEM code page, which is why the list and menu
        // builders convert them back with OemToAnsi.
        if (m_project.AddLanguage(nullptr, AnsiToOem(name)) < 0)
            return false;
    }
    // Read only now, because the current language may have been created just above.
    DTextLibraryTable* current = m_project.GetCurrentTextTable();
    DSetupMultiLanguage* settings = multiLanguageSettings();
    if (!current || !settings)
        return false;
    convert(*current, true);
    settings->SetCharSetText(current, kUnicode);
    m_project.GetLangChange().SetChanged(0);
    return true;
}

bool CLangTool::SetCharacterSet(const std::string& name, DTextLibraryTable* table)
{
    // A longer name than "Unicode" is one of its language groups, the first when it names
    // none of them.
    const std::string unicodePrefix = std::string(kUnicode) + " ";
    // Only names longer than the bare word come here. The bare word must pass on, because
    // SelectUnicodeLanguage calls this method with it and would otherwise recurse without end.
    if (name.size() > std::strlen(kUnicode) && std::string_view(name).starts_with(kUnicode)) {
        uint32_t command = kFirstUnicodeCommand;
        for (int32_t group = 0; group < kUnicodeGroups; ++group) {
            if (name == unicodePrefix + GetUnicodeGroupName(group))
                command = kFirstUnicodeCommand + uint32_t(group);
        }
        return SetCharacterSetByCommand(command, table);
    }
    // The question comes before any change, so refusing leaves the project untouched.
    if (name == "Hebrew" && !agreed(kSpecialHardware, UserPrompt::Answer::Ok))
        return false;
    const bool toUnicode = name == kUnicode;
    // The project switched removes, adds or converts its language: the views then show
    // the project's languages anew, not only their fonts.
    bool switched = false;
    if (!table) {
        const DTextLibraryTable* current = m_project.GetCurrentTextTable();
        // No current language counts as not Unicode, so asking for an 8-bit set in a project
        // without languages switches nothing and goes on to the country settings.
        if (toUnicode != (current && current->IsUnicode())) {
            if (!switchProject(toUnicode))
                return false;
            switched = true;
        }
        // Read again after the switch, which may have added the first language or removed the
        // current one.
        table = m_project.GetCurrentTextTable();
        if (!table) {
            // Without any language the country settings hold the character set.
            DSetupCountry* country = GetSetupCountry();
            const bool set = country && country->characterSet.SetFromKeyword(name);
            // A switch has already altered the project, so the refresh is due even when the
            // keyword is not accepted; the return value still reports only the keyword.
            if (set || switched)
                changed(kTextFontsChangedHint, switched);
            return set;
        }
    }
    DSetupMultiLanguage* settings = multiLanguageSettings();
    if (!settings)
        return false;
    // After a switch to Unicode the table already matches, so the user is not asked a second time.
    // This branch mainly serves a table passed by the caller.
    if (table->IsUnicode() != toUnicode) {
        if (!agreed(toUnicode ? kToUnicode : kFromUnicode, UserPrompt::Answer::Cancel))
            return false;
        // For Unicode this applies the restrictions before the conversion; for 8 bits it makes the
        // state unknown, to be settled by a later scan.
        SetUnicodeInUse(toUnicode);
        convert(*table, toUnicode);
    }
    // Kind 0 is the structure flag, so whoever tests it next lays the languages out anew.
    m_project.GetLangChange().SetChanged(0);
    settings->SetCharSetText(table, name);
    changed(kTextFontsChangedHint, switched);
    return true;
}

bool CLangTool::SetCharacterSetByCommand(uint32_t command, DTextLibraryTable* table)
{
    // Unicode groups have their own command range and are sorted out first; the remaining commands
    // are positions in the character set list.
    if (command >= kFirstUnicodeCommand && command <= kLastUnicodeCommand)
        return SelectUnicodeLanguage(command, table);
    const std::vector<int32_t> sets = characterSets();
    // The lower bound is tested first, because a smaller command would wrap in the unsigned
    // subtraction. An empty list rejects every command.
    if (command < kFirstCharSetCommand || command - kFirstCharSetCommand >= sets.size())
        return false;
    return SetCharacterSet(characterSetKeyword(sets[command - kFirstCharSetCommand]), table);
}

bool CLangTool::SelectUnicodeLanguage(uint32_t command, DTextLibraryTable* table)
{
    // The command is checked before SetCharacterSet runs, so an invalid one neither asks the user
    // nor changes anything.
    if (command < kFirstUnicodeCommand || command >= kFirstUnicodeCommand + uint32_t(kUnicodeGroups) ||
        !SetCharacterSet(kUnicode, table))
        return false;
    SetUnicodeInUse(true);
    // The target is looked up only after the character set is in place, since that step may have
    // created the current language. The group is stored as the offset from the first Unicode
    // command.
    if (DSetupMultiLanguage* settings = multiLanguageSettings())
        settings->SetUnicodeLanguage(tableOr(table), command - kFirstUnicodeCommand);
    changed(kTextFontsChangedHint);
    return true;
}

bool CLangTool::SetFontSizeByCommand(uint32_t command, DTextLibraryTable* table)
{
    DSetupMultiLanguage* settings = multiLanguageSettings();
    DSetupMultiLanguage::FontField* font = settings ? settings->GetFontField(tableOr(table)) : nullptr;
    // A missing font field and a command outside the size table are both refused before anything
    // is written.
    if (!font || command < kFirstFontSizeCommand || command >= kFirstFontSizeCommand + std::size(kFontSizes))
        return false;
    // The field receives the whole command number, not the position in kFontSizes.
    font->SetFromCommand(int32_t(command));
    changed(0);
    return true;
}

std::string CLangTool::GetCharSetText()
{
    DSetupMultiLanguage* settings = multiLanguageSettings();
    // The current language's own setting wins; the country settings answer only without a language
    // or multi-language settings.
    if (DTextLibraryTable* current = m_project.GetCurrentTextTable(); current && settings)
        return settings->GetCharSetText(current);
    DSetupCountry* country = GetSetupCountry();
    return country ? country->characterSet.GetKeywordText() : std::string();
}

std::string CLangTool::GetCharSetDisplayText(const DTextLibraryTable* table)
{
    DSetupMultiLanguage* settings = multiLanguageSettings();
    const int32_t index = DSetupMultiLanguage::GetLanguageIndex(table);
    if (!settings || index < 0)
        return {};
    const std::string keyword = settings->GetCharSetText(table);
    // Only the bare Unicode keyword is extended by its group name; other keywords are returned as
    // they are.
    if (keyword != kUnicode)
        return keyword;
    return keyword + " " + GetUnicodeGroupName(int32_t(settings->unicodeLang[size_t(index)].GetValue()));
}

int32_t CLangTool::GetEditCharSet(int32_t& unicodeFont)
{
    // Set on every path, so the caller gets -1 here when the current language is not Unicode,
    // whatever character set is returned.
    unicodeFont = GetLanguageFont();
    DSetupMultiLanguage* settings = multiLanguageSettings();
    DTextLibraryTable* current = m_project.GetCurrentTextTable();
    if (!current || !settings) {
        DSetupCountry* country = GetSetupCountry();
        return country ? country->characterSet.GetValue() : 0;
    }
    return settings->GetCharSet(current);
}

int32_t CLangTool::GetLanguageFont()
{
    DSetupMultiLanguage* settings = multiLanguageSettings();
    DTextLibraryTable* current = m_project.GetCurrentTextTable();
    Terminal* terminal = GetCurrentTerminal();
    // A font number exists only for a Unicode language on a known terminal; -1 stands for none.
    if (!settings || !current || !current->IsUnicode() || !terminal)
        return -1;
    const DSetupMultiLanguage::FontField* font = settings->GetFontField(current);
    return font ? font->GetFontNumber(*terminal) : -1;
}

std::string CLangTool::GetUnicodeGroupName(int32_t group)
{
    // Group names lie in consecutive string resources, so group 2 loads kFirstUnicodeGroupName +
    // 2. A group out of range gives an empty text.
    return group >= 0 && group < kUnicodeGroups ? LoadResString(kFirstUnicodeGroupName + uint32_t(group)) : std::string();
}

std::vector<LanguageListItem> CLangTool::GetLanguageList()
{
    std::vector<LanguageListItem> languages;
    for (int32_t index = 0; index < DSetupMultiLanguage::kLanguages; ++index) {
        // Unused indexes are skipped, and each item carries its real index: with languages 0 and 2
        // the second row holds 2, so a row number must not be used as an index.
        if (const DTextLibraryTable* table = m_project.GetTextTable(index))
            languages.push_back({OemToAnsi(table->descr.Get()), index});
    }
    return languages;
}

std::vector<LanguageListItem> CLangTool::GetCharSetList()
{
    std::vector<LanguageListItem> items;
    const std::vector<int32_t> sets = characterSets();
    for (size_t position = 0; position < sets.size(); ++position) {
        // The command comes from the position in the full set list. The Unicode entry is replaced
        // by one item per group, yet sets after it keep their numbers: with Unicode at position 3
        // the next set is still kFirstCharSetCommand + 4.
        if (sets[position] != CharacterSetField::kUnicode) {
            items.push_back({characterSetKeyword(sets[position]), int32_t(kFirstCharSetCommand + position)});
            continue;
        }
        for (int32_t group = 0; group < kUnicodeGroups; ++group)
            items.push_back({std::string(kUnicode) + " " + GetUnicodeGroupName(group),
                             int32_t(kFirstUnicodeCommand) + group});
    }
    return items;
}

std::vector<LanguageListItem> CLangTool::GetBuiltInSystemLanguageList()
{
    std::vector<LanguageListItem> items;
    const std::vector<int32_t> languages = countryLanguages();
    // The commands match SetSystemLanguageByCommand, which looks the position up in the same list.
    for (size_t position = 0; position < languages.size(); ++position)
        items.push_back({displayText(DSetupCountry::LanguageField(), languages[position]),
                         int32_t(kFirstSystemLanguageCommand + position)});
    return items;
}

uint32_t CLangTool::GetSystemLanguageCommand(const DTextLibraryTable* table, bool& builtIn)
{
    DSetupMultiLanguage* settings = multiLanguageSettings();
    builtIn = true;
    if (!table) {
        // The country settings' language.
        const std::vector<int32_t> languages = countryLanguages();
        const DSetupCountry* country = GetSetupCountry();
        // The stored value is translated back into its position, because commands count positions.
        // A language no longer allowed matches nothing and gives 0.
        for (size_t position = 0; country && position < languages.size(); ++position) {
            if (languages[position] == country->language.GetValue())
                return kFirstSystemLanguageCommand + uint32_t(position);
        }
        return 0;
    }
    const int32_t language = settings ? settings->GetSystemLanguage(table, builtIn) : -1;
    if (language < 0) {
        // Reset because the lookup may have written the flag; a caller then sees 0 together with
        // built-in.
        builtIn = true;
        return 0;
    }
    // A built-in language answers with its position, while every user-defined one shares a single
    // command, whichever index it has.
    return builtIn ? kFirstSystemLanguageCommand + uint32_t(language) : kOwnSystemLanguageCommand;
}

std::vector<LanguageListItem> CLangTool::GetCopyableSystemLanguages()
{
    std::vector<LanguageListItem> languages;
    DTextLibrary* library = m_project.GetTextLibrary();
    if (!library)
        return languages;
    // Each kind pairs the base of its table numbers with the label put before the description.
    const std::pair<uint32_t, uint32_t> kinds[] = {{DTextLibraryTable::kBuiltInBase, kBuiltIn},
                                                    {DTextLibraryTable::kSystemLanguageBase, kUserDefined}};
    // Going by index first puts the built-in and the user-defined table of one language next to
    // each other. The items carry library table numbers, not menu commands.
    for (uint32_t index = 0; index < uint32_t(DSetupMultiLanguage::kLanguages); ++index) {
        for (const auto& [base, kind] : kinds) {
            if (const DTextLibraryTable* table = library->FindTable(base + index))
                languages.push_back({LoadResString(kind) + " " + OemToAnsi(table->descr.Get()), int32_t(base + index)});
        }
    }
    return languages;
}

DTextLibraryTable* CLangTool::GetUserSystemTable(const DTextLibraryTable* table)
{
    const DTextLibraryTable* language = table ? table : m_project.GetCurrentTextTable();
    DSetupMultiLanguage* settings = multiLanguageSettings();
    DTextLibrary* library = m_project.GetTextLibrary();
    bool builtIn = true;
    // The flag starts as built-in and the number as -1, so missing settings or a missing language
    // end in the null return below.
    const int32_t system = settings && language ? settings->GetSystemLanguage(language, builtIn) : -1;
    if (!library || system < 0 || builtIn)
        return nullptr;
    return library->FindTable(DTextLibraryTable::kSystemLanguageBase + uint32_t(system));
}

std::vector<LanguageMenuItem> CLangTool::BuildCharSetMenu(DTextLibraryTable* table)
{
    const DTextLibraryTable* target = tableOr(table);
    DSetupMultiLanguage* settings = multiLanguageSettings();
    const int32_t index = DSetupMultiLanguage::GetLanguageIndex(target);
    // Without a target or settings the check mark follows GetCharSetText, which may take the
    // country's character set.
    const std::string current = target && settings ? settings->GetCharSetText(target) : GetCharSetText();
    const int32_t group = settings && index >= 0 ? int32_t(settings->unicodeLang[size_t(index)].GetValue()) : -1;
    std::vector<LanguageMenuItem> items;
    const std::vector<int32_t> sets = characterSets();
    for (size_t position = 0; position < sets.size(); ++position) {
        const std::string keyword = characterSetKeyword(sets[position]);
        LanguageMenuItem item = entry(displayText(CharacterSetField(), sets[position]),
                                      kFirstCharSetCommand + uint32_t(position), keyword == current);
        if (sets[position] == CharacterSetField::kUnicode) {
            // The Unicode entry only holds its groups and has no command of its own. A group is
            // checked only while Unicode is the set in force, because a stored group can remain
            // from earlier use.
            item.command = 0;
            for (int32_t n = 0; n < kUnicodeGroups; ++n)
                item.items.push_back(
                    entry(GetUnicodeGroupName(n), kFirstUnicodeCommand + uint32_t(n), item.checked && n == group));
        }
        items.push_back(std::move(item));
    }
    return items;
}

std::vector<LanguageMenuItem> CLangTool::BuildSystemLanguageMenu(DTextLibraryTable* table)
{
    // Without languages the target stays null: the country's language is marked and the
    // user-defined entry is disabled.
    const DTextLibraryTable* target = m_project.GetTextTableCount() > 0 ? tableOr(table) : nullptr;
    DSetupMultiLanguage* settings = multiLanguageSettings();
    const std::vector<int32_t> languages = countryLanguages();
    bool builtIn = true;
    int32_t current = -1;
    if (target && settings) {
        // The number's meaning depends on the flag: a position among the built-in languages when
        // it is true, the index of a user-defined one when it is false.
        current = settings->GetSystemLanguage(target, builtIn);
    } else if (DSetupCountry* country = GetSetupCountry()) {
        for (size_t position = 0; position < languages.size(); ++position) {
            if (languages[position] == country->language.GetValue())
                current = int32_t(position);
        }
    }
    std::vector<LanguageMenuItem> items;
    for (size_t position = 0; position < languages.size(); ++position)
        items.push_back(entry(displayText(DSetupCountry::LanguageField(), languages[position]),
                              kFirstSystemLanguageCommand + uint32_t(position), builtIn && current == int32_t(position)));
    // An item with default values stands between the built-in languages and the user-defined
    // entry.
    items.push_back(LanguageMenuItem());
    const int32_t index = DSetupMultiLanguage::GetLanguageIndex(target);
    // The user-defined entry is checked only when the language uses the system language of its own
    // index.
    const bool own = !builtIn && current == index;
    items.push_back(entry(LoadResString(kUserDefined), kOwnSystemLanguageCommand, own, target != nullptr));
    // The user-defined system language of another language, which this menu cannot choose.
    DTextLibrary* library = m_project.GetTextLibrary();
    if (!builtIn && !own && library) {
        // The existing tables up to the one in use are listed, disabled, with only the last
        // checked: for current = 3 these are those of 0 to 3 that the library has.
        for (int32_t n = 0; n <= current; ++n) {
            if (const DTextLibraryTable* system = library->FindTable(DTextLibraryTable::kSystemLanguageBase + uint32_t(n)))
                items.push_back(entry(OemToAnsi(system->descr.Get()), kFirstUserSystemLanguageCommand + uint32_t(n),
                                      n == current, false));
        }
    }
    return items;
}

std::vector<LanguageMenuItem> CLangTool::BuildFontSizeMenu(DTextLibraryTable* table)
{
    DSetupMultiLanguage* settings = multiLanguageSettings();
    const DSetupMultiLanguage::FontField* font = settings ? settings->GetFontField(tableOr(table)) : nullptr;
    Terminal* terminal = GetCurrentTerminal();
    std::vector<LanguageMenuItem> items;
    for (size_t n = 0; terminal && n < std::size(kFontSizes); ++n) {
        DFFont probe;
        probe.SetSizeText(kFontSizes[n]);
        // Only sizes the terminal accepts are offered, a result of 0 meaning accepted. The command
        // uses n, not the row, so leaving out 12x16 keeps 16x8 at 30279.
        if (terminal->CheckFont(probe) == 0)
            items.push_back(entry(kFontSizes[n], kFirstFontSizeCommand + uint32_t(n), font && font->Get() == kFontSizes[n]));
    }
    return items;
}

AssignModeScope::AssignModeScope(int32_t mode) : AssignModeScope(GetCurrentLanguageProject(), mode) {}

AssignModeScope::AssignModeScope(LanguageProject* project, int32_t mode)
{
    // A null project makes the scope do nothing. The tool belongs to the project, which therefore
    // has to outlive the scope.
    m_tool = project ? &project->GetLangTool() : nullptr;
    if (m_tool) {
        // The old mode is saved before the new one is set, so nested scopes return step by step to
        // the outer mode.
        m_previous = m_tool->GetAssignMode();
        m_tool->SetAssignMode(mode);
    }
}

AssignModeScope::~AssignModeScope()
{
    if (m_tool)
        m_tool->SetAssignMode(m_previous);
}

} // namespace td
