#pragma once
// The texts of a project file's language tables, by table number and text number, as the
// file holds them: for comparing the languages of a saved project with those before; and
// the numbers of the file's language texts that no text of the project uses.

#include "core/ProjectAccessors.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/lists/DTextLibraryText.h"
#include "project/DProject.h"
#include "project/ProjectFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace td::test {

using LanguageTables = std::map<uint32_t, std::map<uint32_t, std::string>>;

// The texts of the project's language tables as they are now.
inline LanguageTables LanguageTablesOf(DProject& project)
{
    LanguageTables tables;
    CurrentProjectScope current(&project);
    for (int32_t index = 0; index < 10; ++index) {
        DTextLibraryTable* table = project.GetTextTable(index);
        if (!table)
            continue;
        std::vector<DBase*> entries;
        table->CollectChildren(entries);
        for (DBase* child : entries) {
            auto* entry = static_cast<DTextLibraryTextLang*>(child);
            tables[table->GetNumber()][entry->GetNumber()] = entry->text.Get();
        }
    }
    return tables;
}

inline LanguageTables ReadLanguageTables(const std::filesystem::path& file)
{
    std::unique_ptr<DProject> project = OpenProjectFile(file);
    EXPECT_NE(project, nullptr) << file;
    return project ? LanguageTablesOf(*project) : LanguageTables();
}

// The numbers of the language texts of the project in the file that no multi-language
// text of the project refers to.
inline std::set<uint32_t> UnusedLanguageTexts(const std::filesystem::path& file)
{
    std::set<uint32_t> unused;
    std::unique_ptr<DProject> project = OpenProjectFile(file);
    EXPECT_NE(project, nullptr) << file;
    if (!project)
        return unused;
    CurrentProjectScope current(project.get());
    unused = project->LibraryTextNumbers();
    for (DMultiLangString* text : project->CollectMultiLangTexts())
        unused.erase(text->GetValue().GetLibraryIndex());
    return unused;
}

} // namespace td::test
