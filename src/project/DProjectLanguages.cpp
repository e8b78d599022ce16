// The language tables of a project: the maps of its user, built-in and system language
// tables, the current language, and the operations that add and remove languages and
// texts across all language tables at once.

#include "project/DProject.h"

#include "core/ActiveDocumentSeam.h"
#include "core/Progress.h"
#include "core/ProjectAccessors.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/blocks/DKeyField.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/lists/CLangChange.h"
#include "objects/lists/DAlarm.h"
#include "objects/lists/DAlarmContainer.h"
#include "objects/graphics/DGrAlarmBanner.h"
#include "objects/graphics/DGrDigText.h"
#include "objects/graphics/DGrGroup.h"
#include "objects/graphics/DGrJump.h"
#include "objects/graphics/DGrMultipleChoice.h"
#include "objects/graphics/DGrStaticText.h"
#include "objects/graphics/DGrTouchKey.h"
#include "objects/lists/DAlarmGroup.h"
#include "objects/lists/DAlarmGroupContainer.h"
#include "objects/lists/CLangTool.h"
#include "objects/lists/DMultiLangString.h"
#include "objects/lists/DTextLibrary.h"
#include "objects/lists/DTimeChannel.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/lists/DTextLibraryText.h"
#include "objects/lists/LanguageDisplaySeam.h"
#include "objects/lists/DUnicodeCharacters.h"
#include "objects/text/DTxDigText.h"
#include "objects/text/DTxMultipleChoice.h"
#include "objects/text/DTxStaticChar.h"
#include "objects/text/DTxStaticString.h"
#include "terminal/THardware.h"
#include "terminal/Terminal.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/ProgressSink.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "setup/DSetup.h"
#include "setup/DSetupMultiLanguage.h"

#include <optional>
#include <set>
#include <typeinfo>

namespace td {

namespace {

// Applies to user languages and system languages separately, because checkLanguageName is given
// the size of one map. With 9 languages present a tenth is accepted; with 10 the next is refused.
constexpr int32_t kMaxLanguages = 10;
// This and the constants below are string table numbers handed to LoadResString: first the refusal
// messages, then the titles of the two progress windows.
constexpr uint32_t kNameTooLong = 875;
constexpr uint32_t kNameEmpty = 717;
constexpr uint32_t kTooManyLanguages = 867;
constexpr uint32_t kNothingToCopy = 21091;
constexpr uint32_t kNameUsed = 866;
constexpr uint32_t kNoUserLanguage = 35125;
constexpr uint32_t kAdjustingTexts = 893;
constexpr uint32_t kReadingTexts = 34007;

// Strips blanks and tabs at both ends and leaves those inside. A name made of nothing else comes
// back empty, which checkLanguageName then refuses as an empty name.
std::string trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    // With two leading blanks and one trailing, "  ab " has first = 2 and last = 3, so the length
    // is 3 - 2 + 1 = 2.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

void showMessage(const std::string& text)
{
    GetUserPrompt().ShowMessage(text, std::string(), UserPrompt::Icon::Warning);
}

// Looks up without inserting. A null entry left behind for an unknown index would raise the map's
// size, which languageTablesMatchLibrary compares with the library.
DTextLibraryTable* mapped(const std::map<int32_t, DTextLibraryTable*>& tables, int32_t index)
{
    auto found = tables.find(index);
    return found == tables.end() ? nullptr : found->second;
}

// Null when the table is missing, the number is negative or the entry found is of another class.
// The sign is tested before the cast, since -1 would turn into the largest uint32_t and be
// searched for as a real number.
DTextLibraryTextLang* langText(DTextLibraryTable* table, int32_t textNo)
{
    return table && textNo >= 0 ? dynamic_cast<DTextLibraryTextLang*>(table->FindText(uint32_t(textNo))) : nullptr;
}

// Hands out both forms of the wording whatever the table stores: the table's mode decides which
// field is read, and the other form is converted from it. On false the output arguments are left
// as they were.
bool readText(DTextLibraryTable* table, int32_t textNo, std::string& text, std::u16string& wtext, bool& isUnicode)
{
    DTextLibraryTextLang* entry = langText(table, textNo);
    if (!entry)
        return false;
    isUnicode = table->IsUnicode();
    if (isUnicode) {
        wtext = entry->textW.GetWideText();
        text = WideToOem(wtext);
    } else {
        text = entry->text.Get();
        wtext = OemToWide(text);
    }
    return true;
}

// Appends fields and, when owners are asked for, each field's owner at the same position.
class FieldCollector {
public:
    // The two vectors run in parallel: owners[i] belongs to fields[i]. They must therefore start
    // with equal lengths, and a field appended past this class has to be followed by a call of
    // Own. A null owners means that just the fields are wanted.
    FieldCollector(std::vector<DMultiLangString*>& fields, std::vector<DBase*>* owners)
        : m_fields(fields),
          m_owners(owners)
    {
    }
    void operator()(DMultiLangString& field, DBase& owner)
    {
        m_fields.push_back(&field);
        if (m_owners)
            m_owners->push_back(&owner);
    }
    // The fields appended from position first on, by someone else, belong to owner.
    void Own(size_t first, DBase& owner)
    {
        // Adds as many owner entries as there are new fields. If fields held 5 entries before and
        // 8 now, first is 5 and the owner is inserted 3 times.
        if (m_owners)
            m_owners->insert(m_owners->end(), m_fields.size() - first, &owner);
    }

private:
    std::vector<DMultiLangString*>& m_fields;
    std::vector<DBase*>* m_owners;
};

// A digital text's "on" text, then its "off" text.
template <class DigitalText>
void takeOnAndOffTexts(DigitalText& digital, FieldCollector& take)
{
    take(digital.textOn, digital);
    take(digital.textOff, digital);
}

// The multi-language texts of one object of a block or an alarm, in the walk's order for
// its kind; a group stands for its leaves. The kinds are told by their type numbers (each
// belongs to one class without subclasses): most objects are of none of these kinds, and
// a cast to each in turn walked every object's class chain ten times over.
void takeObjectTexts(DBase& object, FieldCollector& take)
{
    switch (object.GetTypeId()) {
    case DGrGroup::kTypeId: {
        std::vector<DGrObject*> leaves;
        // The leaves go through this same function, so they are sorted by kind just as objects
        // outside a group are.
        static_cast<DGrGroup&>(object).CollectLeaves(leaves);
        for (DGrObject* leaf : leaves)
            takeObjectTexts(*leaf, take);
        break;
    }
    case DTxStaticString::kTypeId: take(static_cast<DTxStaticString&>(object).GetTextField(), object); break;
    case DTxStaticChar::kTypeId: take(static_cast<DTxStaticChar&>(object).GetTextField(), object); break;
    case DTxDigText::kTypeId: takeOnAndOffTexts(static_cast<DTxDigText&>(object), take); break;
    case DTxMultipleChoice::kTypeId:
        for (DTxMultipleChoice::TextField& text : static_cast<DTxMultipleChoice&>(object).texts)
            take(text, object);
        break;
    case DGrAlarmBanner::kTypeId: take(static_cast<DGrAlarmBanner&>(object).groupName, object); break;
    case DGrStaticText::kTypeId: take(static_cast<DGrStaticText&>(object).text, object); break;
    case DGrJump::kTypeId: take(static_cast<DGrJump&>(object).Text(), object); break;
    case DGrDigText::kTypeId: takeOnAndOffTexts(static_cast<DGrDigText&>(object), take); break;
    case DGrTouchKey::kTypeId:
        // The key's texts are taken in index order, empty ones included, so a touch key
        // contributes kTextCount fields whatever it shows.
        for (int32_t n = 0; n < DGrTouchKey::kTextCount; ++n)
            take(static_cast<DGrTouchKey&>(object).Text(n), object);
        break;
    case DGrMultipleChoice::kTypeId:
        for (DGrMultipleChoice::TextField& text : static_cast<DGrMultipleChoice&>(object).texts)
            take(text, object);
        break;
    default: break;
    }
}

} // namespace

// Both are asked before every text look-up: the parts are known by their exact class
// (neither class has subclasses) rather than by a cast that walks the class chain. A part
// held by a plain container of the same type number is not taken for them.
DTextLibrary* DProject::GetTextLibrary() const
{
    DBase* part = GetPart(Part::TextLibrary);
    // The null test has to come first: typeid on a dereferenced null pointer throws
    // std::bad_typeid.
    return part && typeid(*part) == typeid(DTextLibrary) ? static_cast<DTextLibrary*>(part) : nullptr;
}

DSetupMultiLanguage* DProject::setupMultiLanguage() const
{
    DBase* part = GetPart(Part::Setup);
    return part && typeid(*part) == typeid(DSetup) ? static_cast<DSetup*>(part)->GetMultiLanguage() : nullptr;
}

DBase* DProject::GetSetupMultiLanguage() const
{
    return setupMultiLanguage();
}

// Checks both directions. Each language table of the library must be the one mapped under its
// number, which finds added, replaced and renumbered tables; the final count finds tables that
// have gone. The mapped pointers are compared but not followed here, so an entry whose table no
// longer exists can still be tested.
bool DProject::languageTablesMatchLibrary() const
{
    DTextLibrary* library = GetTextLibrary();
    if (!library)
        return m_userTables.empty() && m_builtInTables.empty() && m_systemTables.empty();
    // Asked before every text look-up: the library is walked in place, without a copy of
    // its list, and its tables are known by their type number (the class has no
    // subclasses) rather than by a cast.
    size_t languages = 0;
    DContainer::Position position;
    for (DBase* child = library->GetFirst(position); child; child = library->GetNext(position)) {
        if (child->GetTypeId() != DTextLibraryTable::kTypeId)
            continue;
        auto* table = static_cast<DTextLibraryTable*>(child);
        if (!table->IsLanguageTable())
            continue;
        ++languages;
        const uint32_t number = table->GetNumber();
        // The number alone tells the kind: below kBuiltInBase a user table, below
        // kSystemLanguageBase a built-in one, otherwise a system one. RebuildLanguageTables sorts
        // by the same bounds, and the two must stay alike or the maps would be rebuilt on each
        // look-up.
        const auto& tables = number < DTextLibraryTable::kBuiltInBase       ? m_userTables
                             : number < DTextLibraryTable::kSystemLanguageBase ? m_builtInTables
                                                                               : m_systemTables;
        const uint32_t base = number < DTextLibraryTable::kBuiltInBase       ? DTextLibraryTable::kUserLanguageBase
                              : number < DTextLibraryTable::kSystemLanguageBase ? DTextLibraryTable::kBuiltInBase
                                                                                : DTextLibraryTable::kSystemLanguageBase;
        // The map key is the distance from the base of the kind, so the table numbered
        // kBuiltInBase + 2 is expected under key 2 of the built-in map.
        if (mapped(tables, int32_t(number - base)) != table)
            return false;
    }
    // Without this sum a removed table would go unnoticed: with 3 tables mapped and 2 left in the
    // library, both remaining ones match, but 2 differs from 3.
    return languages == m_userTables.size() + m_builtInTables.size() + m_systemTables.size();
}

// The methods that read the maps call this first, so a library changed from elsewhere is noticed
// at the next look-up. A rebuild replaces the map entries, so table pointers and map iterators
// should not be carried across this call.
void DProject::ensureLanguageTables()
{
    // The flag is needed besides the comparison: before the first build, empty maps match a
    // library without language tables, yet the enable setting and the language list have still to
    // be brought up to date.
    if (m_tablesBuilt && languageTablesMatchLibrary())
        return;
    RebuildLanguageTables();
}

// Fills the three maps from the library's present children, chooses the current language and makes
// the multi-language setting follow the result. Without a library the maps end up empty, no
// language is current, and the setting is not touched.
void DProject::RebuildLanguageTables()
{
    // The current language stays when it still exists: a comparison, a verify or a receive
    // that rebuilds the maps leaves the user in the language chosen.
    const int32_t current = m_currentIndex;
    m_currentTable = nullptr;
    m_currentIndex = -1;
    // Forgotten here and chosen again by GetFirstSystemTable when it is next asked for.
    m_secondTable = nullptr;
    m_userTables.clear();
    m_builtInTables.clear();
    m_systemTables.clear();
    DTextLibrary* library = GetTextLibrary();
    if (!library)
        return;
    std::vector<DBase*> children;
    library->CollectChildren(children);
    for (DBase* child : children) {
        auto* table = dynamic_cast<DTextLibraryTable*>(child);
        if (!table || !table->IsLanguageTable())
            continue;
        const uint32_t number = table->GetNumber();
        if (number < DTextLibraryTable::kBuiltInBase) {
            m_userTables[int32_t(number - DTextLibraryTable::kUserLanguageBase)] = table;
            // The first user table in library order becomes current as a fallback, which need not
            // be the one with the lowest index.
            if (!m_currentTable) {
                m_currentTable = table;
                m_currentIndex = int32_t(number - DTextLibraryTable::kUserLanguageBase);
            }
        } else if (number < DTextLibraryTable::kSystemLanguageBase) {
            m_builtInTables[int32_t(number - DTextLibraryTable::kBuiltInBase)] = table;
        } else {
            m_systemTables[int32_t(number - DTextLibraryTable::kSystemLanguageBase)] = table;
        }
    }
    // Overrides the fallback with the language that was current before. If that was index 2 and
    // table 2 still exists, it stays current even when table 0 came first in the library.
    if (DTextLibraryTable* kept = mapped(m_userTables, current)) {
        m_currentTable = kept;
        m_currentIndex = current;
    }
    // The setting is on exactly when a user language exists, so a rebuild can switch it in either
    // direction.
    if (DSetupMultiLanguage* settings = setupMultiLanguage())
        settings->enable.SetValue(!m_userTables.empty());
    // Raised before the list is refreshed, so a look-up made during the refresh meets finished
    // maps.
    m_tablesBuilt = true;
    RefreshLanguageList();
}

DTextLibraryTable* DProject::GetCurrentTextTable()
{
    ensureLanguageTables();
    return m_currentTable;
}

// The look-up can also select: if no language is current, the table found becomes the current one.
DTextLibraryTable* DProject::GetTextTable(int32_t index)
{
    ensureLanguageTables();
    DTextLibraryTable* table = mapped(m_userTables, index);
    if (table && !m_currentTable) {
        m_currentTable = table;
        m_currentIndex = index;
    }
    return table;
}

// A table found here is remembered as the second table, so later calls that name no system table
// work on it. An unknown index returns null and leaves the remembered table alone.
DTextLibraryTable* DProject::GetTextTable1200(int32_t index)
{
    ensureLanguageTables();
    DTextLibraryTable* table = mapped(m_systemTables, index);
    if (table)
        m_secondTable = table;
    return table;
}

DTextLibraryTable* DProject::GetTextTable1100(int32_t index)
{
    ensureLanguageTables();
    return mapped(m_builtInTables, index);
}

// Returns the remembered system table if there is one, and otherwise remembers and returns the one
// with the lowest index. After GetTextTable1200(3) has found a table, this answers table 3 even
// though table 0 exists.
DTextLibraryTable* DProject::GetFirstSystemTable()
{
    ensureLanguageTables();
    if (!m_secondTable && !m_systemTables.empty())
        m_secondTable = m_systemTables.begin()->second;
    return m_secondTable;
}

int32_t DProject::GetTextTableCount()
{
    ensureLanguageTables();
    return int32_t(m_userTables.size());
}

int32_t DProject::GetSystemLanguageCount()
{
    ensureLanguageTables();
    return int32_t(m_systemTables.size());
}

// An unknown index changes nothing. The return value is the index that is current afterwards, so a
// caller sees a refusal by comparing it with the index asked for; -1 means that no language is
// current.
int32_t DProject::SetCurrentLanguage(int32_t index, bool adjust)
{
    ensureLanguageTables();
    if (DTextLibraryTable* table = mapped(m_userTables, index)) {
        m_currentTable = table;
        m_currentIndex = index;
        if (adjust)
            AdjustMultiLanguageTexts();
    }
    return m_currentIndex;
}

void DProject::RestoreSavedLanguage()
{
    // The maps are read as they stand here, so they must have been built before this call. A
    // negative saved index means there is nothing to restore.
    if (m_savedLanguage < 0 || !mapped(m_userTables, m_savedLanguage))
        return;
    // Switches without laying the texts out again; a caller that needs the new wording laid out
    // has to ask for it.
    SetCurrentLanguage(m_savedLanguage, false);
    RefreshLanguageList();
}

bool DProject::IsMultiLanguageOn()
{
    DSetupMultiLanguage* settings = setupMultiLanguage();
    // The table is asked for before the setting is read, because that call may rebuild the maps
    // and with them change the setting.
    return GetCurrentTextTable() && settings && settings->enable.GetValue();
}

bool DProject::IsUnicodeTextMode()
{
    DSetupMultiLanguage* settings = setupMultiLanguage();
    // Fetched ahead of the test below for its side effect too: a rebuild may switch the enable
    // setting that is read next.
    DTextLibraryTable* current = GetCurrentTextTable();
    return settings && settings->enable.GetValue() && current && current->IsUnicode() && !IsOemDisplayAsked();
}

// Tests shared by user and system languages, in the order too long, empty, too many. Each refusal
// shows its message and returns its own negative code; 0 accepts the name. The caller trims the
// name and supplies the count for its kind of language.
int32_t DProject::checkLanguageName(const std::string& name, size_t languages)
{
    // A temporary table is made just to ask its name field for the longest text it takes; a limit
    // of 0 counts as no limit.
    DTextLibraryTable probe(true);
    const size_t limit = probe.descr.GetMaxLength();
    if (limit != 0 && name.size() > limit) {
        showMessage(LoadResString(kNameTooLong));
        return -6;
    }
    if (name.empty()) {
        showMessage(LoadResString(kNameEmpty));
        return -5;
    }
    if (languages >= size_t(kMaxLanguages)) {
        showMessage(LoadResString(kTooManyLanguages));
        return -2;
    }
    return 0;
}

int32_t DProject::CheckLanguageName(const std::string& rawName, size_t languages)
{
    ensureLanguageTables();
    const std::string name = trimmed(rawName);
    if (const int32_t refused = checkLanguageName(name, languages))
        return refused;
    for (const auto& [index, table] : m_userTables) {
        // The comparison is exact, so names that differ in case count as different. Unlike the
        // refusals above, a duplicate returns -1 without a message, which leaves telling the user
        // to the caller.
        if (table->descr.Get() == name)
            return -1;
    }
    return 0;
}

// Builds a temporary table and has the library make its own from it; the pointer returned is the
// library's table, and that is the one the maps hold. The library must exist, as it is used
// without a test here: both callers check for it first.
DTextLibraryTable* DProject::addLanguageTable(const DTextLibraryTable* source, uint32_t number, const std::string& name)
{
    DTextLibrary* library = GetTextLibrary();
    DTextLibraryTable table(true);
    if (source)
        table.CopyFrom(*source);
    // Set after CopyFrom, so that the source's number and name do not stay in the new table.
    table.lang.SetValue(true);
    table.no.SetValue(number);
    table.descr.SetText(name);
    DTextLibraryTable* added = library->GetOrCreateTable(table);
    if (added) {
        library->SetModified(true);
        SetModified(true);
    }
    return added;
}

// Returns the index of the new language or a negative code: -4 without a library or when no table
// could be added, otherwise the code of CheckLanguageName. The new language becomes the current
// one.
int32_t DProject::AddLanguage(const DTextLibraryTable* copyFrom, const std::string& rawName)
{
    DTextLibrary* library = GetTextLibrary();
    if (!library)
        return -4;
    ensureLanguageTables();
    const std::string name = trimmed(rawName);
    if (const int32_t refused = CheckLanguageName(name, m_userTables.size()))
        return refused;
    // Takes the lowest free index, so gaps left by removed languages are filled: with 0, 1 and 3
    // in use the new language gets 2.
    int32_t index = 0;
    while (m_userTables.count(index))
        ++index;
    const DTextLibraryTable* source = copyFrom ? copyFrom : m_currentTable;
    // No given source and no current language means that the project has had no library wording so
    // far. Its texts then have to be moved into the new table, which ConvertToMultiLanguage does
    // below.
    const bool first = source == nullptr;
    DTextLibraryTable* added = addLanguageTable(source, DTextLibraryTable::kUserLanguageBase + uint32_t(index), name);
    if (!added)
        return -4;
    // Entered by hand to keep map and library in step; the next ensureLanguageTables then finds
    // them matching and has nothing to rebuild.
    m_userTables[index] = added;
    m_currentTable = added;
    m_currentIndex = index;
    m_langChange->SetChanged(0);
    if (first)
        ConvertToMultiLanguage();
    return index;
}

// Removes a user language from library and map and, if it was the current one, moves on to
// another. An unknown index or a missing library returns false.
bool DProject::RemoveLanguage(int32_t index)
{
    m_langChange->SetChanged(2);
    ensureLanguageTables();
    DTextLibrary* library = GetTextLibrary();
    if (!library || !mapped(m_userTables, index))
        return false;
    // The objects keep the texts of the last language when it goes.
    if (m_userTables.size() == 1)
        ReloadLanguageTexts();
    // Noted before the entry goes, since it decides whether a new current language has to be
    // chosen below.
    const bool wasCurrent = m_currentIndex == index;
    // The library removes by position, so the table number is first translated into its place in
    // the list.
    const bool removed = library->RemoveTableAt(library->GetTableIndex(DTextLibraryTable::kUserLanguageBase + uint32_t(index)));
    m_userTables.erase(index);
    if (m_userTables.empty()) {
        if (DSetupMultiLanguage* settings = setupMultiLanguage())
            settings->enable.SetValue(false);
        m_currentTable = nullptr;
        m_currentIndex = -1;
    } else if (wasCurrent) {
        // The old pointer refers to the table just taken out of the library, so it is dropped
        // before the switch. The lowest remaining index follows: removing current language 1 of 0,
        // 1 and 2 makes 0 current.
        m_currentTable = nullptr;
        SetCurrentLanguage(m_userTables.begin()->first, true);
    }
    SetModified(true);
    RefreshLanguageList();
    return removed;
}

// A system language is tied to the user language of the same name and takes over its index: if
// "German" is user language 2, its system table gets number kSystemLanguageBase + 2. It returns
// that index, or -4 for a missing source, library or table, -1 for a name in use, -3 without a
// matching user language, or a code of checkLanguageName.
int32_t DProject::AddSystemLanguage(const DTextLibraryTable* copyFrom, const std::string& rawName)
{
    if (!copyFrom) {
        showMessage(LoadResString(kNothingToCopy));
        return -4;
    }
    DTextLibrary* library = GetTextLibrary();
    if (!library)
        return -4;
    ensureLanguageTables();
    const std::string name = trimmed(rawName);
    if (const int32_t refused = checkLanguageName(name, m_systemTables.size()))
        return refused;
    // User tables are left out of this search on purpose of the pairing: the name has to occur
    // there, as the next loop requires.
    for (const auto* tables : {&m_systemTables, &m_builtInTables}) {
        for (const auto& [index, table] : *tables) {
            if (table->descr.Get() == name) {
                showMessage(LoadResString(kNameUsed));
                return -1;
            }
        }
    }
    const DTextLibraryTable* user = nullptr;
    int32_t index = -1;
    for (const auto& [userIndex, table] : m_userTables) {
        if (table->descr.Get() == name) {
            user = table;
            index = userIndex;
            break;
        }
    }
    if (!user) {
        showMessage(FormatC(LoadResString(kNoUserLanguage).c_str(), name.c_str()));
        return -3;
    }
    DTextLibraryTable* added = addLanguageTable(copyFrom, DTextLibraryTable::kSystemLanguageBase + uint32_t(index), name);
    if (!added)
        return -4;
    // The pair must store its texts in the same mode, whereas the copied source may have used the
    // other one.
    if (user->IsUnicode() != added->IsUnicode())
        added->SetUnicode(user->IsUnicode());
    m_systemTables[index] = added;
    m_secondTable = added;
    return index;
}

void DProject::RemoveSystemLanguage(int32_t index)
{
    ensureLanguageTables();
    DTextLibrary* library = GetTextLibrary();
    DTextLibraryTable* table = mapped(m_systemTables, index);
    if (!library || !table)
        return;
    // Dropped before the table leaves the library, so the remembered pointer does not outlive it;
    // GetFirstSystemTable then picks another.
    if (m_secondTable == table)
        m_secondTable = nullptr;
    library->RemoveTableAt(library->GetTableIndex(table->GetNumber()));
    m_systemTables.erase(index);
    SetModified(true);
}

// A negative tableIndex means the current language; any other index reads that user language
// without making it current.
bool DProject::GetLibraryText(int32_t textNo, std::string& text, std::u16string& wtext, bool& isUnicode,
                              int32_t tableIndex)
{
    ensureLanguageTables();
    DTextLibraryTable* table = tableIndex < 0 ? m_currentTable : mapped(m_userTables, tableIndex);
    return readText(table, textNo, text, wtext, isUnicode);
}

bool DProject::GetSystemLibraryText(int32_t textNo, std::string& text, std::u16string& wtext, bool& isUnicode,
                                    int32_t tableIndex)
{
    // A negative index uses the remembered system table. An explicit one that is found becomes the
    // remembered table, and so affects later calls with a negative index.
    DTextLibraryTable* table = tableIndex < 0 ? GetFirstSystemTable() : GetTextTable1200(tableIndex);
    return readText(table, textNo, text, wtext, isUnicode);
}

// The longest wording of one text over the user languages, in UTF-16 units for Unicode tables and
// bytes for the others. Lengths 4, 9 and 6 give 9.
int32_t DProject::GetMaxTextLength(int32_t textNo)
{
    ensureLanguageTables();
    int32_t longest = 0;
    for (const auto& [index, table] : m_userTables) {
        DTextLibraryTextLang* entry = langText(table, textNo);
        // One language without the text makes the whole result 0, not the longest found so far.
        if (!entry)
            return 0;
        const size_t length = table->IsUnicode() ? entry->textW.GetWideText().size() : entry->text.Get().size();
        longest = std::max(longest, int32_t(length));
    }
    return longest;
}

bool DProject::setLibraryText(int32_t textNo, std::string_view text, std::u16string_view wtext, int32_t tableIndex,
                              bool addMissing)
{
    ensureLanguageTables();
    return storeText(tableIndex < 0 ? m_currentTable : mapped(m_userTables, tableIndex), textNo, text, wtext,
                     addMissing);
}

// Writes both forms of a wording into one table, for user and system languages alike. addMissing
// decides whether an unknown number is refused or gets a new entry.
bool DProject::storeText(DTextLibraryTable* table, int32_t textNo, std::string_view text, std::u16string_view wtext,
                         bool addMissing)
{
    DTextLibraryTextLang* entry = langText(table, textNo);
    // The last test covers a number held by an entry of another class: langText gives null for it,
    // but the number is taken, so nothing may be added under it.
    if (!entry && (!addMissing || !table || textNo < 0 || table->FindText(uint32_t(textNo))))
        return false;
    DTextLibraryTextLang changed;
    // The change is made on a copy that starts from the stored entry, so its other fields keep
    // their values when the table is updated.
    if (entry)
        changed.CopyFrom(*entry);
    else
        changed.SetNumber(uint32_t(textNo));
    changed.text.SetText(text);
    changed.textW.SetWideText(wtext);
    changed.uniCode.SetValue(table->IsUnicode());
    if (entry)
        table->UpdateLangText(changed);
    else
        table->AddText(changed);
    // Marks the wording as changed, which AdjustMultiLanguageTexts asks about before it lays texts
    // out again.
    m_langChange->SetChanged(1);
    return true;
}

// The SetLangText pair changes existing entries and returns false for an unknown number; the
// SetLibraryText pair below adds the entry instead.
bool DProject::SetLangText(int32_t textNo, std::string_view text, int32_t tableIndex)
{
    return setLibraryText(textNo, text, OemToWide(text), tableIndex, false);
}

bool DProject::SetLangTextW(int32_t textNo, std::u16string_view text, int32_t tableIndex)
{
    return setLibraryText(textNo, WideToOem(text), text, tableIndex, false);
}

bool DProject::SetLibraryText(int32_t textNo, std::string_view text, int32_t tableIndex)
{
    return setLibraryText(textNo, text, OemToWide(text), tableIndex, true);
}

bool DProject::SetLibraryTextW(int32_t textNo, std::u16string_view text, int32_t tableIndex)
{
    return setLibraryText(textNo, WideToOem(text), text, tableIndex, true);
}

// Unlike the user language calls there is no variant that refuses unknown numbers: a missing entry
// is added.
bool DProject::SetSystemLibraryText(int32_t textNo, std::string_view text, int32_t tableIndex)
{
    return storeText(tableIndex < 0 ? GetFirstSystemTable() : GetTextTable1200(tableIndex), textNo, text,
                     OemToWide(text), true);
}

bool DProject::SetSystemLibraryTextW(int32_t textNo, std::u16string_view text, int32_t tableIndex)
{
    return storeText(tableIndex < 0 ? GetFirstSystemTable() : GetTextTable1200(tableIndex), textNo,
                     WideToOem(text), text, true);
}

// The lowest number from 1 on that the current table does not hold: with 1, 2 and 4 in use it
// gives 3. Counting starts at 1 because 0 stands for no reference in a text field. Other languages
// are not asked, so this relies on the tables using the same numbers.
int32_t DProject::nextFreeTextNumber()
{
    int32_t number = 1;
    while (m_currentTable && m_currentTable->FindText(uint32_t(number)))
        ++number;
    return number;
}

// Returns the number under which the text can be found, or 0 when there is no language to add it
// to. With reuse an equal wording in the current language is shared; otherwise the text goes into
// all user languages under one new number.
int32_t DProject::addLibraryText(std::string_view text, std::u16string_view wtext, bool reuse, bool wideSource)
{
    ensureLanguageTables();
    if (!text.empty() || !wtext.empty())
        m_langChange->SetChanged(1);
    if (!m_currentTable)
        return 0;
    if (reuse) {
        // The wide forms are compared when the caller supplied wide text and the table stores it;
        // in the other cases the comparison uses the OEM forms.
        const bool compareWide = wideSource && m_currentTable->IsUnicode();
        std::vector<DBase*> entries;
        m_currentTable->CollectChildren(entries);
        // -1 stands for no match, so an entry with number 0 still counts as one.
        int32_t found = -1;
        for (DBase* child : entries) {
            auto* entry = dynamic_cast<DTextLibraryTextLang*>(child);
            const bool same = entry && (compareWide ? entry->textW.GetWideText() == wtext : entry->text.Get() == text);
            // The entries need not come in the order of their numbers, so the lowest match is
            // kept: if 7 and then 3 match, the result is 3.
            if (same && (found < 0 || int32_t(entry->GetNumber()) < found))
                found = int32_t(entry->GetNumber());
        }
        if (found >= 0)
            return found;
    }
    const int32_t number = nextFreeTextNumber();
    m_lastTextAdded = number;
    // Every user language receives the same wording under the same number, to be translated later;
    // this keeps the numbers of the tables parallel.
    for (const auto& [index, table] : m_userTables) {
        DTextLibraryTextLang entry;
        entry.SetNumber(uint32_t(number));
        entry.text.SetText(text);
        entry.uniCode.SetValue(table->IsUnicode());
        if (table->IsUnicode())
            entry.textW.SetWideText(wtext);
        table->AddText(entry);
    }
    return number;
}

int32_t DProject::AddLibraryText(std::string_view text, bool reuse)
{
    return addLibraryText(text, OemToWide(text), reuse, false);
}

int32_t DProject::AddLibraryTextW(std::u16string_view text, bool reuse)
{
    return addLibraryText(WideToOem(text), text, reuse, true);
}

// Copies each language's own wording to a new number, so translations survive, whereas
// AddLibraryText would put one wording into all languages. Number 0 is no reference and stays 0.
int32_t DProject::CopyLibraryText(int32_t textNo)
{
    if (textNo == 0)
        return 0;
    ensureLanguageTables();
    const int32_t number = nextFreeTextNumber();
    for (const auto& [index, table] : m_userTables) {
        if (DTextLibraryTextLang* source = langText(table, textNo)) {
            DTextLibraryTextLang entry;
            entry.CopyFrom(*source);
            entry.SetNumber(uint32_t(number));
            table->AddText(entry);
        }
    }
    m_langChange->SetChanged(1);
    return number;
}

// Counts the RemoveLibraryText calls for a number. As nextFreeTextNumber can give a removed number
// out again, a changed count shows that the number may now stand for another text.
uint32_t DProject::GetTextRemovals(int32_t textNo) const
{
    const auto removals = m_textRemovals.find(textNo);
    return removals == m_textRemovals.end() ? 0 : removals->second;
}

// Takes the text out of all user languages together, so that their numbers stay parallel. System
// and built-in tables are not touched.
void DProject::RemoveLibraryText(int32_t textNo)
{
    ensureLanguageTables();
    for (const auto& [index, table] : m_userTables)
        table->RemoveText(uint32_t(textNo));
    ++m_textRemovals[textNo];
    m_langChange->SetChanged(1);
}

std::vector<DMultiLangString*> DProject::CollectMultiLangTexts() const
{
    std::vector<DMultiLangString*> texts;
    CollectMultiLangFields(texts, nullptr);
    return texts;
}

std::vector<DMultiLangString*> DProject::CollectObjectTexts(DBase& object)
{
    std::vector<DMultiLangString*> texts;
    FieldCollector take {texts, nullptr};
    takeObjectTexts(object, take);
    return texts;
}

// Walks the parts that carry multi-language texts: blocks, alarms, text library, alarm groups and
// time channels. The fields are pointers into the project's objects, so the result is valid only
// as long as those objects exist. A missing part is passed over.
void DProject::CollectMultiLangFields(std::vector<DMultiLangString*>& fields, std::vector<DBase*>* owners) const
{
    FieldCollector take {fields, owners};
    // Each block's object texts, then its key labels for the model's label keys.
    const TFKey* labelKeys = m_terminal ? m_terminal->GetKeyFieldKeys() : nullptr;
    auto* blocks = dynamic_cast<DBlockContainer*>(GetPart(Part::Blocks));
    DContainer::Position at;
    for (DBase* child = blocks ? blocks->GetFirst(at) : nullptr; child; child = blocks->GetNext(at)) {
        auto* block = dynamic_cast<DBlock*>(child);
        if (!block)
            continue;
        // The inner walk needs a position of its own; sharing the outer one would lose the place
        // among the blocks.
        DContainer::Position inBlock;
        for (DBase* object = block->GetFirst(inBlock); object; object = block->GetNext(inBlock))
            takeObjectTexts(*object, take);
        if (labelKeys) {
            // CollectLabels appends straight to fields, so the length before the call is kept for
            // Own to add the matching owners.
            const size_t first = fields.size();
            block->GetKeyField().CollectLabels(*labelKeys, fields);
            take.Own(first, block->GetKeyField());
        }
    }
    // Each alarm's group name (a name not yet in the library would be saved empty), then
    // the texts of its static strings, characters and digital texts.
    auto* alarms = dynamic_cast<DAlarmContainer*>(GetPart(Part::Alarms));
    for (DBase* child = alarms ? alarms->GetFirst(at) : nullptr; child; child = alarms->GetNext(at)) {
        auto* alarm = static_cast<DAlarm*>(child);
        take(alarm->groupName, *alarm);
        DContainer::Position inAlarm;
        for (DBase* object = alarm->GetFirst(inAlarm); object; object = alarm->GetNext(inAlarm))
            takeObjectTexts(*object, take);
    }
    // The texts of the text library's tables that are no language tables.
    if (DTextLibrary* library = GetTextLibrary()) {
        std::vector<DBase*> tables;
        library->CollectChildren(tables);
        for (DBase* child : tables) {
            auto* table = dynamic_cast<DTextLibraryTable*>(child);
            // Language tables are left out because their entries are the wordings that the
            // collected fields refer to by number, not fields themselves.
            if (!table || table->IsLanguageTable())
                continue;
            std::vector<DBase*> entries;
            table->CollectChildren(entries);
            for (DBase* entry : entries) {
                if (auto* text = dynamic_cast<DTextLibraryText*>(entry))
                    take(text->text, *text);
            }
        }
    }
    // The names of the alarm groups.
    auto* groups = dynamic_cast<DAlarmGroupContainer*>(GetPart(Part::AlarmGroups));
    for (DBase* child = groups ? groups->GetFirst(at) : nullptr; child; child = groups->GetNext(at))
        take(static_cast<DAlarmGroup*>(child)->groupName, *child);
    // The texts of the time channels.
    auto* channels = dynamic_cast<DContainer*>(GetPart(Part::TimeChannels));
    for (DBase* child = channels ? channels->GetFirst(at) : nullptr; child; child = channels->GetNext(at))
        take(static_cast<DTimeChannel*>(child)->text, *child);
}

// Moves the project's own wordings into the current language. The text blocks are first split and
// laid out, then each field's text is stored in the library and the field given its number, and
// finally the setting is switched on and the texts are laid out from the library.
void DProject::ConvertToMultiLanguage()
{
    ensureLanguageTables();
    if (!m_currentTable)
        return;
    DTextLibraryTextLang empty;
    empty.uniCode.SetValue(m_currentTable->IsUnicode());
    m_currentTable->AddText(empty);
    // While converting, the texts answer their own wording.
    m_converting = true;
    // The text blocks are laid out as in a multi-language project: one string per row
    // piece, strings kept also for single characters.
    if (DSetupMultiLanguage* settings = setupMultiLanguage()) {
        // The setting is on just for this layout pass and is put back afterwards; it is switched
        // on for good after all fields have their numbers.
        const bool enabled = settings->enable.GetValue();
        settings->enable.SetValue(true);
        {
            auto* blocks = dynamic_cast<DBlockContainer*>(GetPart(Part::Blocks));
            // The inner braces end this progress window with the pass, before
            // AdjustMultiLanguageTexts opens its own.
            ProgressWindowScope progress(LoadResString(kReadingTexts) + "...", blocks ? blocks->GetCount() : 0);
            forEachTextBlock([](DTextBlock& block) {
                // Cached references are dropped before the strings are split and sorted, and again
                // at the end, so that none made during the pass remain.
                block.ClearCachedRef(DContainer::Position());
                block.SplitAtLineBreaks();
                block.SortByPosition();
                block.AdjustAllText(true);
                block.ClearCachedRef(DContainer::Position());
                OffsetCurrentProgressPos(1);
            });
        }
        settings->enable.SetValue(enabled);
    }
    // Collected after the layout pass, because splitting can change which strings exist; a list
    // taken earlier could miss some of them.
    for (DMultiLangString* text : CollectMultiLangTexts()) {
        // Read before the index is set, while the field still answers its own wording.
        const std::string own = text->GetCurrentText();
        // Equal wordings share one entry: two fields reading "Start" receive the same number.
        text->SetLibraryIndex(uint32_t(AddLibraryText(own, true)));
    }
    // Switched off before the final layout, which is to show the library's wording.
    m_converting = false;
    // Has to precede the call below, since AdjustMultiLanguageTexts returns at once while the
    // setting is off.
    if (DSetupMultiLanguage* settings = setupMultiLanguage())
        settings->enable.SetValue(true);
    AdjustMultiLanguageTexts();
    SetModified(true);
}

// The numbers of the current language in ascending order, or an empty set without one. The other
// languages are not consulted.
std::set<uint32_t> DProject::LibraryTextNumbers()
{
    std::set<uint32_t> numbers;
    ensureLanguageTables();
    if (!m_currentTable)
        return numbers;
    std::vector<DBase*> entries;
    m_currentTable->CollectChildren(entries);
    for (DBase* child : entries) {
        if (auto* entry = dynamic_cast<DTextLibraryTextBase*>(child))
            numbers.insert(entry->GetNumber());
    }
    return numbers;
}

bool DProject::RemoveUnusedLibraryTexts(bool keepLowest)
{
    const std::set<uint32_t> numbers = LibraryTextNumbers();
    std::set<uint32_t> kept;
    // The set is sorted, so its first element is the lowest number: of 1, 4 and 6 the 1 is kept
    // even if no field uses it.
    if (keepLowest && !numbers.empty())
        kept.insert(*numbers.begin());
    return RemoveUnusedLibraryTexts(kept);
}

// Removes library texts that no field refers to, except those in kept, and tells whether any went.
// With numbers 1 to 4 in the library, 1 and 3 used and 4 kept, just 2 is removed.
bool DProject::RemoveUnusedLibraryTexts(const std::set<uint32_t>& kept)
{
    std::set<uint32_t> used;
    for (DMultiLangString* text : CollectMultiLangTexts())
        used.insert(text->GetValue().GetLibraryIndex());
    std::vector<uint32_t> unused;
    for (const uint32_t number : LibraryTextNumbers()) {
        if (!used.count(number) && !kept.count(number))
            unused.push_back(number);
    }
    for (uint32_t number : unused)
        RemoveLibraryText(int32_t(number));
    // Only a removal changes the project.
    if (!unused.empty())
        SetModified(true);
    return !unused.empty();
}

void DProject::ReloadLanguageTexts()
{
    // Rebuilt without asking whether the maps still match, so the wording comes from the library
    // as it is now.
    RebuildLanguageTables();
    if (!m_currentTable)
        return;
    // The texts take their wording from the current table again. That is no edit of the
    // project (a verify does it and must leave the project as it was); a caller that
    // changes the project through it, such as removing the last language, marks it.
    for (DMultiLangString* text : CollectMultiLangTexts()) {
        // Index 0 is no reference: the text keeps its own wording.
        const uint32_t index = text->GetValue().GetLibraryIndex();
        DTextLibraryTextLang* entry = index == 0 ? nullptr : langText(m_currentTable, int32_t(index));
        // A number the current language does not hold leaves the field's stored wording as it is.
        if (!entry)
            continue;
        // The stored text takes the OEM form, so wide wording is converted first.
        const std::string own = m_currentTable->IsUnicode() ? WideToOem(entry->textW.GetWideText()) : entry->text.Get();
        text->GetValue().SetStoredText(own);
    }
}

void DProject::AdjustMultiLanguageTexts()
{
    DSetupMultiLanguage* settings = setupMultiLanguage();
    // TestAndReset stands last on purpose of the short circuit: if an earlier condition ends the
    // call, the pending change is not consumed and a later call still finds it.
    if (IsLanguageIndexShown() || !settings || !settings->enable.GetValue() || !m_langChange->TestAndReset(1))
        return;
    // The text blocks re-lay their texts, the graphic blocks take their fonts again and the
    // alarms re-lay their lines, one step of the progress window each block and alarm. The
    // Unicode font follows the texts.
    auto* blocks = dynamic_cast<DBlockContainer*>(GetPart(Part::Blocks));
    auto* alarms = dynamic_cast<DAlarmContainer*>(GetPart(Part::Alarms));
    // The total counts all children of both containers: 12 blocks and 30 alarms make 42 steps.
    ProgressWindowScope progress(LoadResString(kAdjustingTexts) + "...",
                                 (blocks ? blocks->GetCount() : 0) + (alarms ? alarms->GetCount() : 0));
    if (blocks) {
        DContainer::Position at;
        for (DBase* child = blocks->GetFirst(at); child; child = blocks->GetNext(at)) {
            if (auto* block = dynamic_cast<DGraphicBlock*>(child))
                block->RefreshFonts();
            // Stepped for each child, graphic or not, to agree with the total above. The pass over
            // the text blocks below adds no steps, as those blocks are already counted here.
            OffsetCurrentProgressPos(1);
        }
    }
    forEachTextBlock([](DTextBlock& block) {
        block.SortByPosition();
        block.AdjustAllText(true);
        block.ClearCachedRef(DContainer::Position());
    });
    // Each alarm re-lays its line in the new wording.
    if (alarms) {
        DContainer::Position at;
        for (DBase* child = alarms->GetFirst(at); child; child = alarms->GetNext(at)) {
            auto* alarm = static_cast<DAlarm*>(child);
            // The plain text line is derived from the alarm's contents, so it has to be rendered
            // again once their wording has changed.
            alarm->text.SetText(alarm->RenderPlainText(DAlarm::GetAlarmConverterInfo()));
            OffsetCurrentProgressPos(1);
        }
    }
    m_unicodeCharacters->ComputeSize();
}

// Deletes the text blocks and empties the mail recipients of the alarms. Nothing is kept here for
// restoring them, so a caller that wants to ask the user must do so first.
void DProject::ApplyUnicodeRestrictions()
{
    // The cast also accepts subclasses of DTextBlock, the same choice that forEachTextBlock makes.
    if (auto* blocks = dynamic_cast<DBlockContainer*>(GetPart(Part::Blocks)))
        blocks->RemoveChildrenIf([](DBase& block) { return dynamic_cast<DTextBlock*>(&block) != nullptr; });
    if (auto* alarms = dynamic_cast<DAlarmContainer*>(GetPart(Part::Alarms))) {
        DContainer::Position at;
        for (DBase* child = alarms->GetFirst(at); child; child = alarms->GetNext(at))
            static_cast<DAlarm*>(child)->mailTo.SetText({});
    }
    SetModified(true);
    // The views are told last, after the blocks are gone and the alarms changed, so that they
    // redraw the final state.
    UpdateAllLanguageViews(kObjectsChangedHint);
}

// Runs step on the text blocks in container order and skips other kinds; without a blocks part
// nothing runs. The walk is still under way when step is called, so step may change the block's
// contents but should not add or remove blocks.
void DProject::forEachTextBlock(const std::function<void(DTextBlock&)>& step)
{
    auto* blocks = dynamic_cast<DBlockContainer*>(GetPart(Part::Blocks));
    DContainer::Position at;
    for (DBase* child = blocks ? blocks->GetFirst(at) : nullptr; child; child = blocks->GetNext(at)) {
        if (auto* block = dynamic_cast<DTextBlock*>(child))
            step(*block);
    }
}

} // namespace td
