/*
 * Carries the recipe settings through import, checking, transfer and printing. The directories
 * share one keyword, so an import tells them apart by counting lines, and the counter has to be
 * reset before each run. Check rests on FindInvalidField, which also looks at the recipe signals
 * held by the system signals record. Compile and CheckCompile are the two directions of one
 * message, written by the converter's Put and read by its Get. Two free functions tell other code
 * whether recipe directories exist on the model and are switched on.
 */
#include "setup/DSetupRecipeSignals.h"

#include "core/PrintContext.h"
#include "core/ProjectAccessors.h"
#include "core/TextArchive.h"
#include "objects/lists/KeyListSeams.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "setup/DSetupSystemSignals.h"
#include "setup/SetupAccessors.h"
#include "transfer/TransferMessage.h"

#include <algorithm>

namespace td {

namespace {

// The transfer step and the message of the recipe settings ("RS").
constexpr int32_t kRecipeStep = 28;
constexpr int32_t kRecipeMessage = 43;
// "Recipes", "Enable directories", "Directory %d".
constexpr uint32_t kRecipesHeading = 879;
constexpr uint32_t kEnableDirectoriesCaption = 21468;
constexpr uint32_t kDirectoryCaption = 21469;

bool supportedByRecipeSignals(bool (TOSetupRecipeSignals::*predicate)(DDataField&), const DDataField& field)
{
    return IsFieldSupportedBy<TOSetupRecipeSignals>(DSetupRecipeSignals::kTypeId, predicate,
                                                    const_cast<DDataField&>(field));
}

} // namespace

bool DSetupRecipeSignals::EnableDirectoriesField::IsSupported() const
{
    return supportedByRecipeSignals(&TOSetupRecipeSignals::IsEnableDirectoriesSupported, *this);
}

bool DSetupRecipeSignals::DirectoryField::IsSupported() const
{
    return supportedByRecipeSignals(&TOSetupRecipeSignals::IsDirectorySupported, *this);
}

// The converter checks a temporary field holding the text, so the stored name stays as it is when
// the candidate is refused.
bool DSetupRecipeSignals::DirectoryField::IsValidText(std::string_view text) const
{
    DirectoryField probe;
    probe.SetText(text);
    return IsValueAcceptedBy<TOSetupRecipeSignals>(kTypeId, &TOSetupRecipeSignals::CheckDirectory,
                                                   static_cast<DString&>(probe));
}

DSetupRecipeSignals::DSetupRecipeSignals()
{
    ApplyDefaults();
}

// Number 0 is the switch and 1 to 32 are the directories, shifted by one: n = 32 gives
// directory[31], and n = 33 ends the walk.
bool DSetupRecipeSignals::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DSetupRecipeSignals&>(object);
    *ref = FieldRef();
    if (n == 0) {
        ref->field = &self.enableDirectories;
        return true;
    }
    if (n < 1 || n > int(kDirectoryCount))
        return false;
    ref->field = &self.directory[size_t(n - 1)];
    return true;
}

// The 0 returned without a converter lets PrintBody use the result as a loop limit with no test of
// its own.
int32_t DSetupRecipeSignals::GetTerminalDirectoryCount()
{
    TOSetupRecipeSignals* rules = Converter();
    return rules ? rules->GetDirectoryCount() : 0;
}

bool DSetupRecipeSignals::ImportText(TextArchive& archive)
{
    // The count outlives an import. Without this reset a second import into the same record would
    // go on after the last slot filled, and after 32 lines it would store no names.
    m_directoriesRead = 0;
    return SetupRecord::ImportText(archive);
}

bool DSetupRecipeSignals::ImportField(TextArchive& archive)
{
    // The first directory's keyword stands for all of them; other keys take the generic route.
    if (!archive.IsKey(directory[0].GetKeyword()))
        return SetupRecord::ImportField(archive);
    // The count picks the slot: the first line fills directory[0], the 32nd directory[31]. A 33rd
    // finds the count at 32, stores nothing and is still reported as handled.
    if (m_directoriesRead < kDirectoryCount)
        directory[m_directoriesRead++].Import(archive, -1);
    return true;
}

// The field returned may belong to the system signals record and not to this one, so a caller must
// not assume that it is a member here.
DDataField* DSetupRecipeSignals::FindInvalidField()
{
    if (DSetupSystemSignals* signals = GetSetupSystemSignals()) {
        DDataField* const recipeSignals[] = {&signals->ioRecipeCtrl, &signals->ioCurrentRecipe,
                                             &signals->ioCurrentRecipeDirectory};
        for (DDataField* field : recipeSignals)
            if (field->IsSupported() && !field->IsValid())
                return field;
    }
    TOSetupRecipeSignals* rules = Converter();
    // The switch class has no check of its own, so the converter is asked directly; a supported
    // switch without a converter counts as invalid.
    if (enableDirectories.IsSupported() &&
        !(rules && CheckValidationCode(rules->CheckEnableDirectories(enableDirectories))))
        return &enableDirectories;
    if (directory[0].IsSupported() && !directory[0].IsValid())
        return &directory[0];
    return nullptr;
}

bool DSetupRecipeSignals::Check(DBase*)
{
    // Stays false without a converter, and that result is reported too.
    bool result = false;
    if (Converter()) {
        result = !FindInvalidField();
        // Whatever test failed, the entry is reported as not valid.
        CheckValidationCode(result ? 0 : kSetupEntryNotValid);
    }
    return ReportCheckResult(*this, result);
}

bool DSetupRecipeSignals::Compile(TransferMessage& message)
{
    TOSetupRecipeSignals* rules = Converter();
    if (!rules)
        return false;
    message.status = kRecipeStep;
    message.Reset(kRecipeMessage);
    // A record cut short is not sent.
    if (!rules->Put(message, *this)) {
        message.FailCutRecord(TOSetupRecipeSignals::kRecordName);
        return false;
    }
    return message.Send(0, false);
}

bool DSetupRecipeSignals::CheckCompile(TransferMessage& message)
{
    TOSetupRecipeSignals* rules = Converter();
    if (!rules)
        return false;
    message.status = kRecipeStep;
    // Step and message number must match those in Compile, because Get reads what Put writes.
    message.Reset(kRecipeMessage);
    rules->Get(message, *this);
    return true;
}

bool DSetupRecipeSignals::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    // Having nothing to print is a success; false is kept for a print call that failed.
    if (!Converter())
        return true;
    if (!page.PrintDoubleSeparator() || !page.PrintHeading(LoadResString(kRecipesHeading)) || !page.PrintSeparator())
        return false;
    if (enableDirectories.IsSupported() && !PrintLineRes(page, kEnableDirectoriesCaption, enableDirectories.GetValue()))
        return false;
    // The directories the terminal keeps that have a name.
    const size_t count = std::min(kDirectoryCount, static_cast<size_t>(GetTerminalDirectoryCount()));
    // With 8 directories kept, n runs from 0 to 7. Empty names are passed over without
    // renumbering, so names in slots 0 and 2 print as directories 1 and 3. The limit of 32 in the
    // count keeps the index inside the array.
    for (size_t n = 0; n < count; ++n) {
        const DirectoryField& name = directory[n];
        if (!name.IsSupported() || name.Get().empty())
            continue;
        // The cast matches the %d of the caption, which takes an int. Names are held in the OEM
        // code page and converted for the page.
        if (!page.PrintLabelValue(FormatC(LoadResString(kDirectoryCaption).c_str(), static_cast<int>(n + 1)),
                                  OemToAnsi(name.Get())))
            return false;
    }
    return true;
}

bool AreRecipeDirectoriesSupported()
{
    DSetupRecipeSignals* recipes = GetSetupRecipeSignals();
    return recipes && recipes->enableDirectories.IsSupported();
}

// The key lists ask whether the project's recipe directories are on. A model without the
// switch has them off whatever the field holds.
bool IsRecipeDirectoriesEnabled()
{
    DSetupRecipeSignals* recipes = GetSetupRecipeSignals();
    // The order matters: the first call also tests the record for null, so the pointer is used
    // only once it is known to be valid.
    return AreRecipeDirectoriesSupported() && recipes->enableDirectories.GetValue();
}

} // namespace td
