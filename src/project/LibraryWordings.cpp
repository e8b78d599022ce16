/*
 * Takes a snapshot of library texts in the user languages and later puts it back, wholly or only
 * where a given step changed it. Record collects the text numbers from the fields and
 * recordNumbers reads one Wording per number and language; Reread takes a second snapshot of the
 * same numbers. TakeBack weighs both snapshots against the present state of the library. Record
 * has to run before the step and Reread right after it, as each reads the project that is current
 * at the call.
 */
#include "project/LibraryWordings.h"

#include "objects/lists/DMultiLangString.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/lists/LanguageProject.h"

namespace td {

namespace {

// The indexes of the project's user language tables, which need not follow each other.
std::vector<int32_t> userTableIndexes(LanguageProject& project)
{
    // The scan stops once as many tables are found as the project counts: with a count of 2 and
    // tables at 0 and 3 it returns {0, 3} and never asks for 4.
    std::vector<int32_t> indexes;
    const auto count = static_cast<size_t>(project.GetTextTableCount());
    constexpr auto kIndexes = int32_t(DTextLibraryTable::kBuiltInBase - DTextLibraryTable::kUserLanguageBase);
    for (int32_t index = 0; index < kIndexes && indexes.size() < count; ++index) {
        if (project.GetTextTable(index))
            indexes.push_back(index);
    }
    return indexes;
}

} // namespace

// A text that is gone fails the lookup and so counts as reading otherwise, as does the lack of a
// current project.
bool LibraryWordings::Wording::IsReadNow() const
{
    LanguageProject* project = GetCurrentLanguageProject();
    std::string nowText;
    std::u16string nowWide;
    bool nowUnicode = false;
    return project && project->GetLibraryText(number, nowText, nowWide, nowUnicode, table) && nowText == text &&
           nowWide == wide;
}

// textNo can differ from number: TakeBack passes a new number when another text holds the old one.
void LibraryWordings::Wording::WriteTo(int32_t textNo) const
{
    LanguageProject* project = GetCurrentLanguageProject();
    if (!project)
        return;
    if (unicode)
        project->SetLibraryTextW(textNo, wide, table);
    else
        project->SetLibraryText(textNo, text, table);
}

void LibraryWordings::Record(const std::vector<DMultiLangString*>& fields)
{
    std::set<int32_t> numbers;
    for (const DMultiLangString* field : fields) {
        if (const auto number = static_cast<int32_t>(field->GetValue().GetLibraryIndex()); number != 0)
            numbers.insert(number);
    }
    recordNumbers(numbers);
}

LibraryWordings LibraryWordings::Reread() const
{
    // The numbers come from m_removals because a number has an entry there even when no language
    // held a wording for it.
    std::set<int32_t> numbers;
    for (const auto& [number, removals] : m_removals)
        numbers.insert(number);
    LibraryWordings now;
    now.recordNumbers(numbers);
    return now;
}

void LibraryWordings::recordNumbers(const std::set<int32_t>& numbers)
{
    m_wordings.clear();
    m_removals.clear();
    LanguageProject* project = GetCurrentLanguageProject();
    if (!project)
        return;
    const std::vector<int32_t> tables = userTableIndexes(*project);
    for (const int32_t number : numbers) {
        m_removals[number] = project->GetTextRemovals(number);
        for (const int32_t table : tables) {
            Wording wording;
            wording.number = number;
            wording.table = table;
            // A language without the text gets no entry, so find returns null for it later.
            if (project->GetLibraryText(number, wording.text, wording.wide, wording.unicode, table))
                m_wordings.push_back(std::move(wording));
        }
    }
}

const LibraryWordings::Wording* LibraryWordings::find(int32_t number, int32_t table) const
{
    for (const Wording& wording : m_wordings) {
        if (wording.number == number && wording.table == table)
            return &wording;
    }
    return nullptr;
}

bool LibraryWordings::Changed() const
{
    for (const Wording& wording : m_wordings) {
        if (!wording.IsReadNow())
            return true;
    }
    return false;
}

void LibraryWordings::Restore() const
{
    for (const Wording& wording : m_wordings) {
        if (!wording.IsReadNow())
            wording.WriteTo(wording.number);
    }
}

bool LibraryWordings::TakeBack(const LibraryWordings& after, const std::vector<DMultiLangString*>& fields) const
{
    LanguageProject* project = GetCurrentLanguageProject();
    if (!project)
        return false;
    // A text removed since comes back under its own number while no other text holds it;
    // the clean-up of unused texts frees numbers and a new text takes the lowest free one.
    std::map<int32_t, int32_t> returning;
    std::vector<int32_t> displaced;
    std::set<int32_t> removed;
    for (const auto& [number, removals] : m_removals) {
        // The removal count tells a removed text from one that merely reads differently. Finding a
        // text under the number proves nothing, since the number may have been given to another
        // text.
        if (project->GetTextRemovals(number) == removals)
            continue;
        removed.insert(number);
        std::string text;
        std::u16string wide;
        bool unicode = false;
        if (project->GetLibraryText(number, text, wide, unicode))
            displaced.push_back(number);
        else
            returning[number] = number;
    }
    // The free numbers are taken first, so that no displaced text gets one of them.
    const auto writeReturning = [this, &returning](int32_t number) {
        // The number needs its entry in returning before this runs; operator[] would otherwise
        // insert 0 as the target.
        for (const Wording& wording : m_wordings) {
            if (wording.number == number)
                wording.WriteTo(returning[number]);
        }
    };
    for (const auto& [number, target] : returning)
        writeReturning(number);
    for (const int32_t number : displaced) {
        if (const int32_t target = project->AddLibraryText("", false); target != 0) {
            returning[number] = target;
            writeReturning(number);
        }
    }
    bool changed = !returning.empty();
    for (const Wording& wording : m_wordings) {
        // A language the step left as it was, or that reads otherwise since the step,
        // keeps the wording it has now.
        const Wording* left = after.find(wording.number, wording.table);
        // With "A" recorded and "B" left by the step, a text still reading "B" goes back to "A",
        // while one edited to "C" since then stays. Removed numbers were dealt with above.
        if (removed.count(wording.number) != 0 || !left || left->ReadsAs(wording) || !left->IsReadNow())
            continue;
        wording.WriteTo(wording.number);
        changed = true;
    }
    // A text back under its own number maps to itself; one moved from 5 to 9 takes the fields that
    // refer to 5 along to 9.
    for (DMultiLangString* field : fields) {
        const auto back = returning.find(static_cast<int32_t>(field->GetValue().GetLibraryIndex()));
        if (back != returning.end())
            field->SetLibraryIndex(static_cast<uint32_t>(back->second));
    }
    return changed;
}

} // namespace td
