/*
 * Describes an event as a condition and an action, where the action keyword decides which other
 * fields count. The two signal actions use the signal field, and the others use the text parameter
 * in its place; field listing, checking, signal references and printing all follow that choice.
 * Keyword tables translate between the stored keywords and the texts shown to the user. An event
 * that runs a macro also adds the macro's block jumps to the block diagram.
 */
#include "objects/graphics/DEvent.h"

#include "core/BlockReferenceSink.h"
#include "core/PrintContext.h"
#include "objects/lists/KeyListSeams.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"

#include <span>

namespace td {

namespace {

constexpr uint32_t kEventHeading = 534;
constexpr uint32_t kConditionCaption = 22160;
constexpr uint32_t kActionCaption = 22161;
constexpr uint32_t kParameterCaption = 22162;
constexpr int32_t kEventMustBeBit = 1010;
constexpr int32_t kEventMustBeWord = 1012;
constexpr const char* kDigitalIO = "DIGIO";
constexpr const char* kAnalogIO = "ANAIO";
constexpr const char* kRunMacro = "RUNMACRO";

struct TableRow {
    const char* keyword;
    uint32_t stringId;
};

// The stored fields hold the keywords, while the string ids give the texts shown. Conditions have
// to stay one character long, because splitting a condition looks up only its first character.
constexpr TableRow kKinds[] = {{"INPVAL", 533}};
constexpr TableRow kConditions[] = {{"=", 21105}, {"!", 21106}, {">", 21107}, {"<", 21108}};
constexpr TableRow kActions[] = {{kDigitalIO, 21110}, {kAnalogIO, 21109}, {kRunMacro, 21162}};

std::span<const TableRow> rowsOf(DEvent::Table table)
{
    switch (table) {
    case DEvent::Table::Kind: return kKinds;
    case DEvent::Table::Condition: return kConditions;
    case DEvent::Table::Action: return kActions;
    }
    // A value outside the enumeration gets an empty table, so every lookup in it fails.
    return {};
}

// The block number of the graphic block that holds the object; -1 outside any block.
int32_t blockOf(const DBase& object)
{
    // The search starts at the parent and stops at the nearest graphic block, so the object itself
    // is never taken for one.
    for (const DBase* parent = object.GetParent(); parent; parent = parent->GetParent())
        if (parent->GetTypeId() == TypeId::GraphicBlock)
            return GetBlockNo(*parent);
    return -1;
}

} // namespace

bool DEvent::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& event = static_cast<DEvent&>(object);
    // Signal and text parameter share the fourth place, so the field at index 3 changes with the
    // action. A field reference taken before the action changes may name the one no longer in use.
    DDataField* fourth = event.IsIOAction() ? static_cast<DDataField*>(&event.io) : &event.parameter;
    return PickField(ref, n, {&event.eventName, &event.conditionValue, &event.action, fourth, &event.parameter2});
}

bool DEvent::IsIOAction() const
{
    return action.Get() == kDigitalIO || action.Get() == kAnalogIO;
}

bool DEvent::IsRunMacro() const
{
    return action.Get() == kRunMacro;
}

void DEvent::SetRunMacro()
{
    action.SetText(kRunMacro);
}

// An empty signal fails under both signal actions, with the code of the kind that action needs.
// Any other action passes whatever the signal holds.
int32_t DEvent::GetCheckCode(DDataField** failing) const
{
    int32_t code = 0;
    if (action.Get() == kDigitalIO && (io.IsEmpty() || !io.IsDigital()))
        code = kEventMustBeBit;
    else if (action.Get() == kAnalogIO && (io.IsEmpty() || !io.IsAnalog()))
        code = kEventMustBeWord;
    // The signal is the one field that can fail here; on success the caller's pointer is set to
    // null.
    if (failing)
        *failing = code ? const_cast<IOField*>(&io) : nullptr;
    return code;
}

bool DEvent::GetTableText(Table table, int32_t n, std::string& text)
{
    const auto rows = rowsOf(table);
    if (n < 0 || static_cast<size_t>(n) >= rows.size())
        return false;
    text = LoadResString(rows[static_cast<size_t>(n)].stringId);
    return true;
}

// An unknown keyword is handed back as its own text with the answer false, so a caller can show it
// anyway.
bool DEvent::GetDisplayTextOfKeyword(Table table, const std::string& keyword, std::string& text)
{
    for (const TableRow& row : rowsOf(table)) {
        if (keyword == row.keyword) {
            text = LoadResString(row.stringId);
            return true;
        }
    }
    text = keyword;
    return false;
}

// The comparison is with the loaded string, so the text has to match the string table exactly.
// When nothing matches, the keyword is left as it was.
bool DEvent::GetKeywordOfDisplayText(Table table, const std::string& text, std::string& keyword)
{
    for (const TableRow& row : rowsOf(table)) {
        if (text == LoadResString(row.stringId)) {
            keyword = row.keyword;
            return true;
        }
    }
    return false;
}

// Splits off a leading operator: ">25" gives the display text of ">" and the rest "25", while "25"
// gives an empty display text and the rest "25". The display string must not be the condition
// string itself, since it is cleared before the condition is read.
void DEvent::SplitCondition(const std::string& conditionValue, std::string& display, std::string& rest)
{
    display.clear();
    rest = conditionValue;
    if (conditionValue.empty())
        return;
    std::string text;
    // The lookup fills its text even when it fails, so it goes to a local string and the display
    // text stays empty for an unknown operator.
    if (GetDisplayTextOfKeyword(Table::Condition, conditionValue.substr(0, 1), text)) {
        display = text;
        rest = conditionValue.substr(1);
    }
}

// With another action the signal may still hold an old address; it is not in use then and must not
// count as a reference.
bool DEvent::CollectIOReferences(CRefIOTable& table)
{
    return IsIOAction() && DBase::CollectIOReferences(table);
}

bool DEvent::AddDiagramReferences(BlockReferenceSink& diagram)
{
    if (!IsRunMacro())
        return false;
    // The macro number is kept as text in the second parameter; text that does not parse as a
    // number adds no references.
    const std::optional<uint32_t> macroNo = ParseUInt32Strict(parameter2.Get());
    if (!macroNo)
        return false;
    const std::vector<int32_t> targets = GetMacroBlockJumps(static_cast<int32_t>(*macroNo));
    // Only events inside a graphic block jump from somewhere.
    const int32_t from = blockOf(*this);
    if (from < 0)
        return false;
    for (const int32_t to : targets)
        diagram.AddReference(from, to, BlockReferenceSink::kEventMacro, this);
    // A macro without block jumps adds nothing and so answers false.
    return !targets.empty();
}

bool DEvent::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    std::string argument = parameter.Get();
    if (IsIOAction())
        argument = io.FormatDisplayText(false);
    if (page.IsTableMode()) {
        // The table row always carries the second parameter, also for a signal action, whose
        // section print below leaves it out.
        const std::string text = eventName.Get() + " " + conditionValue.Get() + " " +
                                 FormatC("%u", GetObjectId().GetValue()) + " - " + action.Get() + " " + argument +
                                 " " + parameter2.Get();
        return PrintRow(page, kEventHeading, text, {}, {});
    }
    if (!(PrintHeading(page, kEventHeading) && page.PrintField(kEventHeading, eventName) &&
          page.PrintField(kConditionCaption, conditionValue) && page.PrintField(536, GetObjectId()) &&
          page.PrintField(kActionCaption, action)))
        return false;
    const std::string caption = LoadResString(kParameterCaption);
    if (IsIOAction())
        return page.PrintLabelValue(caption, argument);
    return page.PrintLabelValue(caption, parameter.Get()) && page.PrintLabelValue(caption, parameter2.Get());
}

} // namespace td
