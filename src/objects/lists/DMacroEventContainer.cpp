/*
 * Combines a macro's steps, held as children, with its name and number, held as fields, for
 * copying, storing, comparing, checking and printing. EnumerateFields lists both fields for
 * copying and storing, while the comparison uses an enumerator of the number alone. Printing has
 * two layouts, chosen by the page's table mode, and the full one builds its lines in fullStepLine.
 */
#include "objects/lists/DMacroEventContainer.h"

#include "core/PrintContext.h"
#include "core/ReportCheckResult.h"
#include "core/Validation.h"
#include "core/VerifySeam.h"
#include "objects/lists/KeySteps.h"
#include "objects/lists/ListPositions.h"
#include "objects/lists/MacroEventText.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"

namespace td {

namespace {

constexpr uint32_t kTooManySteps = 22170;
constexpr uint32_t kEvent = 534;
constexpr uint32_t kMacro = 21159;
constexpr uint32_t kFunction = 22173;
constexpr uint32_t kIO = 581;
constexpr uint32_t kValue = 22171;
constexpr uint32_t kName = 22172;

// The number alone, for the comparison.
bool enumerateNumber(DBase& object, int n, FieldRef* ref)
{
    *ref = FieldRef();
    if (n == 0)
        ref->field = &static_cast<DMacroEventContainer&>(object).no;
    return ref->field != nullptr;
}

} // namespace

// Index 0 is the name and 1 the number; any other index leaves ref empty and returns false, which
// marks the end of the list.
bool DMacroEventContainer::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    *ref = FieldRef();
    auto& macro = static_cast<DMacroEventContainer&>(object);
    if (n == 0)
        ref->field = &macro.name;
    else if (n == 1)
        ref->field = &macro.no;
    return ref->field != nullptr;
}

DMacroKey* DMacroEventContainer::ChildOf(int32_t index)
{
    return ChildAt<DMacroKey>(*this, index);
}

DMacroKey* DMacroEventContainer::AddStep(const DMacroKey& step)
{
    return InsertCopyAt(*this, -1, step);
}

DMacroKey* DMacroEventContainer::InsertStepAt(int32_t index, const DMacroKey& step)
{
    return InsertCopyAt(*this, index, step);
}

bool DMacroEventContainer::CopyIntoStepAt(int32_t index, const DMacroKey& step)
{
    return CopyIntoAt(*this, index, step);
}

bool DMacroEventContainer::RemoveStepAt(int32_t index)
{
    return RemoveChildAt(*this, index);
}

void DMacroEventContainer::CopyFrom(const DBase& other)
{
    const auto* macro = dynamic_cast<const DMacroEventContainer*>(&other);
    // Copying a macro onto itself stops here, because the steps would be replaced from the very
    // list being changed.
    if (!macro || macro == this)
        return;
    CopyContentsFrom(other);
    CopyFieldList(*this, other, &DMacroEventContainer::EnumerateFields);
}

bool DMacroEventContainer::IsEqualTo(const DBase& other) const
{
    // Keys and events run a macro by its number: one that came back under another number is
    // another macro, though its steps are the same.
    const bool sameNumber = IsSameType(other) && CompareFieldList(*this, other, &enumerateNumber);
    // A different type or number ends the comparison with a verify point. In validate-all mode the
    // steps are compared all the same, and sameNumber in the last line keeps the result false.
    if (!sameNumber && !IsValidateAll())
        return AddVerifyPointIfFailed(*this, false, std::string());
    return CompareContents(other) && sameNumber;
}

void DMacroEventContainer::Serialize(BinaryArchive& archive)
{
    // The container part goes before the name and number; exchanging the two calls would change
    // the stored layout.
    DContainer::Serialize(archive);
    SerializeFieldList(archive, *this, &DMacroEventContainer::EnumerateFields);
}

bool DMacroEventContainer::ExportFields(TextArchive& archive) const
{
    return DContainer::ExportFields(archive) &&
           ExportFieldList(archive, *this, &DMacroEventContainer::EnumerateFields);
}

bool DMacroEventContainer::ImportField(TextArchive& archive)
{
    // The macro's own fields are tried first; the container is asked only when none of them took
    // the entry.
    return ImportFieldList(archive, *this, &DMacroEventContainer::EnumerateFields) ||
           DContainer::ImportField(archive);
}

FieldEnumerator DMacroEventContainer::GetFieldEnumerator(int32_t level) const
{
    if (IsOwnFieldLevel(level))
        return &DMacroEventContainer::EnumerateFields;
    if (IsBelowFieldLevels(level))
        return nullptr;
    return DContainer::GetFieldEnumerator(level - 1);
}

bool DMacroEventContainer::Check(DBase* context)
{
    // Eight steps pass and nine fail. The count is tested before the steps, so an overlong macro
    // is reported as a whole and its steps are not checked one by one.
    if (GetCount() > kMaxSteps) {
        // Only a file can hold more steps than the terminal takes; they would be cut off.
        SetValidationMessage(LoadResString(kTooManySteps));
        return ReportCheckResult(*this, CheckValidationCode(kValidationOwnMessage));
    }
    return DContainer::Check(context);
}

// Builds the tab-separated columns number, function, address, value and name; a column that does
// not apply stays empty but keeps its tab, so the later ones do not shift. Step 3 jumping to block
// 12 gives number 3, no address, value 12 and the block's name.
std::string DMacroEventContainer::fullStepLine(DMacroKey& step) const
{
    const int32_t action = step.type.GetValue();
    std::string function = step.type.GetKeywordText();
    if (action == KeyFunction::IO)
        function += " " + step.ioEventType.GetKeywordText();
    std::string address, value, name;
    const int32_t event = step.ioEventType.GetValue();
    if (action == KeyFunction::IO) {
        address = step.io.GetAddress();
        name = step.io.GetName();
        // The same range of events for which DMacroKey::EnumerateFields lists EventValue; it
        // relies on the order of the event constants, so both places must change together.
        if (event >= KeyIOEvent::Grouped && event <= KeyIOEvent::DecAnalog)
            value = step.eventValue.Get();
    } else if (action == KeyFunction::BlockJump) {
        const auto block = static_cast<int32_t>(step.blockNo.GetValue());
        value = FormatC("%d", block);
        // A jump to a block that does not exist is still printed, with a substitute text in place
        // of the name.
        name = BlockExists(block) ? GetBlockName(block) : LoadResString(kMissingBlockText);
    } else if (IsStepFunction(action) && step.value.IsSupported()) {
        value = FormatC("%u", step.value.GetValue());
    }
    return FormatC("\t%u\t:", step.no.GetValue()) + function + "\t" + address + "\t" + value + "\t" + OemToAnsi(name);
}

bool DMacroEventContainer::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    std::vector<DBase*> steps;
    CollectChildren(steps);
    // Table mode prints label and value pairs and returns before the column layout. In both
    // layouts the first failed print call ends the macro with false.
    if (page.IsTableMode()) {
        if (!page.PrintSeparator() || !page.PrintLabelValueMode(OemToAnsi(name.Get()), {}, PrintContext::kLabelMode))
            return false;
        for (DBase* child : steps) {
            auto& step = static_cast<DMacroKey&>(*child);
            if (!page.PrintLabelValue(LoadResString(kEvent) + FormatC(" %u", step.no.GetValue()), GetEventText(step)))
                return false;
        }
        return true;
    }
    if (!page.PrintSeparator() ||
        !page.PrintLine(LoadResString(kMacro) + ":   " + OemToAnsi(name.Get()), PrintContext::kLineMode))
        return false;
    // The order of these titles must match the columns that fullStepLine writes.
    const std::string heading = "\t" + LoadResString(kEvent) + "\t" + LoadResString(kFunction) + "\t" +
                                LoadResString(kIO) + "\t" + LoadResString(kValue) + "\t" + LoadResString(kName);
    if (!page.PrintLine(heading, PrintContext::kLineMode))
        return false;
    for (DBase* child : steps)
        if (!page.PrintLine(fullStepLine(static_cast<DMacroKey&>(*child)), PrintContext::kLineMode))
            return false;
    return true;
}

} // namespace td
