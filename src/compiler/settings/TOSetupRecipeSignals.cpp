/*
 * Checks, defaults, transfers and sizes the recipe directory settings. CheckAll goes through three
 * system signals first and reaches the directory switch and the first name only when those pass.
 * Writer, reader and size calculation limit themselves to the same directory count, so on a model
 * that keeps 8 directories entries 9 to 32 are neither sent, read nor counted. Writer and reader
 * must keep the same order, the switch and then the names by position, because no index travels
 * with a name.
 */
#include "compiler/settings/TOSetupRecipeSignals.h"

#include "setup/DSetupRecipeSignals.h"
#include "setup/DSetupSystemSignals.h"
#include "setup/SetupAccessors.h"
#include "transfer/TransferMessage.h"

#include <algorithm>

namespace td {

namespace {

constexpr size_t kNameLimit = 8;
// The exchange counters of both pairs (2 and 2 in every model) and the end byte.
constexpr int32_t kFrameBytes = 2 + 2 + 1;
constexpr int32_t kNamedDirectoryBytes = 10;

// Plain ASCII ranges keep the answer independent of the locale; a space, a hyphen or a byte of an
// accented UTF-8 letter fails.
bool isNameCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

} // namespace

int32_t TOSetupRecipeSignals::CheckAll(DSetupRecipeSignals& recipes, DDataField** field)
{
    // These three rows are passed with a fixed true instead of a question to the version. Without
    // system signals the whole step is skipped.
    if (DSetupSystemSignals* signals = GetSetupSystemSignals()) {
        const int32_t code = CheckFields(
            {
                {&signals->ioRecipeCtrl, true, [&] { return CheckIO(signals->ioRecipeCtrl); }},
                {&signals->ioCurrentRecipe, true, [&] { return CheckIO(signals->ioCurrentRecipe); }},
                {&signals->ioCurrentRecipeDirectory, true, [&] { return CheckIO(signals->ioCurrentRecipeDirectory); }},
            },
            field);
        if (code != 0)
            return code;
    }
    DDataField& first = recipes.directory[0];
    return CheckFields(
        {
            {&recipes.enableDirectories, IsEnableDirectoriesSupported(recipes.enableDirectories),
             [&] { return CheckEnableDirectories(recipes.enableDirectories); }},
            {&first, IsDirectorySupported(first), [&] { return CheckDirectory(recipes.directory[0]); }},
        },
        field);
}

int32_t TOSetupRecipeSignals::CheckDirectory(DString& directory)
{
    const std::string& name = directory.Get();
    // Length is tested first, so a nine-character name with a space in it reports the length code.
    // For an empty name all_of is true.
    if (name.size() > kNameLimit)
        return kSetupStringTooLong;
    return std::all_of(name.begin(), name.end(), isNameCharacter) ? 0 : kSetupInvalidCharacter;
}

void TOSetupRecipeSignals::SetDefaults(DSetupRecipeSignals& recipes)
{
    recipes.enableDirectories.SetValue(false);
    for (auto& directory : recipes.directory)
        directory.SetText(std::string());
    // Has to follow the loop, which blanks this entry too.
    recipes.directory[0].SetText("DEFAULT");
}

int32_t TOSetupRecipeSignals::WriteFields(TransferMessage& message, DBase& object)
{
    return ForwardRecord<DSetupRecipeSignals>(*this, &TOSetupRecipeSignals::WriteFields, message, object);
}

int32_t TOSetupRecipeSignals::ReadFields(TransferMessage& message, DBase& object)
{
    return ForwardRecord<DSetupRecipeSignals>(*this, &TOSetupRecipeSignals::ReadFields, message, object);
}

int32_t TOSetupRecipeSignals::WriteFields(TransferMessage& message, DSetupRecipeSignals& recipes)
{
    bool fitted = message.AddShort(recipes.enableDirectories.GetValue() ? 1 : 0);
    // The clamp to 0 comes before the cast because a negative count would turn into a huge size_t,
    // and min would then choose the whole array.
    const size_t count = std::min(size_t(std::max(GetDirectoryCount(), 0)), recipes.directory.size());
    for (size_t n = 0; fitted && n < count; ++n)
        fitted = message.AddString(recipes.directory[n].Get());
    // A cut record would leave the terminal with directories it was never given.
    return fitted ? 1 : message.FailCutRecord(kRecordName);
}

int32_t TOSetupRecipeSignals::ReadFields(TransferMessage& message, DSetupRecipeSignals& recipes)
{
    uint32_t enabled = 0;
    if (message.ReadUnsignedLong(enabled))
        recipes.enableDirectories.SetValue(enabled != 0);
    const size_t count = std::min(size_t(std::max(GetDirectoryCount(), 0)), recipes.directory.size());
    std::string name;
    // Stops at the first name that cannot be read; that entry and the later ones keep their text.
    for (size_t n = 0; n < count && message.ReadString(name); ++n)
        recipes.directory[n].SetText(name);
    return 1;
}

int32_t TOSetupRecipeSignals::GetCompiledSize(DBase& object)
{
    int32_t bytes = 1;
    if (auto* recipes = dynamic_cast<DSetupRecipeSignals*>(&object)) {
        DSetupRecipeSignals defaults;
        SetDefaults(defaults);
        // With the defaults the sum is 5 + 1 + 10 = 16, since "DEFAULT" counts as a named
        // directory; turning directories on makes it 18.
        if (recipes->enableDirectories.GetValue() != defaults.enableDirectories.GetValue())
            bytes = 3;
        const size_t count = std::min(size_t(std::max(GetDirectoryCount(), 0)), recipes->directory.size());
        for (size_t n = 0; n < count; ++n) {
            if (!recipes->directory[n].Get().empty())
                bytes += kNamedDirectoryBytes;
        }
    }
    return kFrameBytes + bytes;
}

} // namespace td
