#include "project/LibraryWordings.h"

#include "objects/lists/DMultiLangString.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/lists/LanguageProject.h"

#include <set>

namespace td {

namespace {

// The indexes of the project's user language tables, which need not follow each other.
std::vector<int32_t> userTableIndexes(LanguageProject& project)
{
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

bool LibraryWordings::Wording::IsReadNow() const
{
    LanguageProject* project = GetCurrentLanguageProject();
    std::string nowText;
    std::u16string nowWide;
    bool nowUnicode = false;
    return project && project->GetLibraryText(number, nowText, nowWide, nowUnicode, table) && nowText == text &&
           nowWide == wide;
}

void LibraryWordings::Record(const std::vector<DMultiLangString*>& fields)
{
    m_wordings.clear();
    LanguageProject* project = GetCurrentLanguageProject();
    if (!project)
        return;
    std::set<int32_t> numbers;
    for (const DMultiLangString* field : fields) {
        if (const auto number = static_cast<int32_t>(field->GetValue().GetLibraryIndex()); number != 0)
            numbers.insert(number);
    }
    const std::vector<int32_t> tables = userTableIndexes(*project);
    for (const int32_t number : numbers) {
        for (const int32_t table : tables) {
            Wording wording;
            wording.number = number;
            wording.table = table;
            if (project->GetLibraryText(number, wording.text, wording.wide, wording.unicode, table))
                m_wordings.push_back(std::move(wording));
        }
    }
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
    LanguageProject* project = GetCurrentLanguageProject();
    if (!project)
        return;
    for (const Wording& wording : m_wordings) {
        if (wording.IsReadNow())
            continue;
        if (wording.unicode)
            project->SetLibraryTextW(wording.number, wording.wide, wording.table);
        else
            project->SetLibraryText(wording.number, wording.text, wording.table);
    }
}

} // namespace td
