// Fuzz target: a translator's text file imported into the languages of a project, in each
// encoding and separator, every question answered Yes. A language the import updates keeps
// the text numbers it had: rows only ever change the texts of their numbers.

#include "FuzzEnvironment.h"
#include "FuzzTarget.h"

#include "core/ProjectAccessors.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/lists/DTextLibraryText.h"
#include "project/DProject.h"
#include "project/LanguageTextFiles.h"

#include <fstream>
#include <memory>
#include <set>
#include <vector>

using namespace td;

namespace {

std::vector<std::set<uint32_t>> numbersOfLanguages(DProject& project)
{
    std::vector<std::set<uint32_t>> languages;
    for (int32_t index = 0; index < project.GetTextTableCount(); ++index) {
        std::set<uint32_t>& numbers = languages.emplace_back();
        DTextLibraryTable* table = project.GetTextTable(index);
        for (DBase* child = table ? table->GetFirst() : nullptr; child; child = table->GetNext())
            numbers.insert(static_cast<DTextLibraryTextLang*>(child)->GetNumber());
    }
    return languages;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::PrepareEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::PrepareEnvironment();
    const std::filesystem::path path = fuzz::WriteInput("texts.txt", data, size);
    for (const LanguageTextEncoding encoding :
         {LanguageTextEncoding::Oem, LanguageTextEncoding::Ansi, LanguageTextEncoding::Unicode}) {
        for (const char separator : {'\t', ';', ','}) {
            // A fresh project each time: languages the import creates stay out of the next run.
            DProject project(117, nullptr);
            CurrentProjectScope current(&project);
            fuzz::Require(project.CreateParts(0));
            fuzz::Require(project.AddLanguage(nullptr, "English") == 0);
            fuzz::Require(project.AddLanguage(nullptr, "Fran\x87" "ais") == 1);
            const std::vector<std::set<uint32_t>> before = numbersOfLanguages(project);
            ImportLanguageTexts(project, {1, path.string(), encoding, separator});
            const std::vector<std::set<uint32_t>> after = numbersOfLanguages(project);
            fuzz::Require(after.size() >= before.size() && after.size() <= 10);
            for (size_t n = 0; n < before.size(); ++n)
                fuzz::Require(after[n] == before[n]);
        }
    }
    return 0;
}
