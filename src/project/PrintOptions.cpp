/*
 * Moves the print choices between PrintOptions and a settings store by way of one table, kKeys.
 * ReadProfile and WriteProfile walk the same rows, so a choice added there is both loaded and
 * saved. Members without a row, such as fixedChoices and viewDiagram, are touched by neither.
 */
#include "project/PrintOptions.h"

#include "platform/SettingsStore.h"

namespace td {

namespace {

struct OptionKey {
    // A pointer to member names the field without an object; this->* applies it to the options at
    // hand. Only int32_t members fit.
    int32_t PrintOptions::*member;
    const char* key;
    // Used for reading only. It can differ from the member's initialiser: toBlock starts at 0 but
    // becomes 999 when the store has no "PrintTo".
    int32_t defaultValue;
};

constexpr const char* kSection = "Settings";

// Stored values are found by these key texts, so renaming one leaves the user's earlier choice
// unread.
constexpr OptionKey kKeys[] = {
    {&PrintOptions::printAll, "PrintAll", 0},
    {&PrintOptions::fromBlock, "PrintFrom", 0},
    {&PrintOptions::toBlock, "PrintTo", 999},
    {&PrintOptions::blockList, "PrintBlockList", 1},
    {&PrintOptions::alarms, "PrintAlarms", 1},
    {&PrintOptions::timeChannels, "PrintTimeChannels", 1},
    {&PrintOptions::functionKeys, "PrintFunctionKeys", 1},
    {&PrintOptions::leds, "PrintLeds", 1},
    {&PrintOptions::symbols, "PrintSymbol", 1},
    {&PrintOptions::setup, "PrintSetup", 1},
    {&PrintOptions::textLibrary, "PrintTextLibrary", 1},
    {&PrintOptions::blockDiagram, "PrintBlockDiagram", 1},
    {&PrintOptions::blockDiagramScale, "BlockDiagramScale", 0},
    {&PrintOptions::textStrips, "PrintTextStrips", 1},
    {&PrintOptions::xref, "PrintXRef", 1},
    {&PrintOptions::xrefAsView, "PrintXRefAsView", 0},
    {&PrintOptions::blockDiagramAsView, "PrintBDiaAsView", 0},
    {&PrintOptions::ioNameList, "PrintIONameList", 1},
    {&PrintOptions::ioNameList2, "PrintIONameList2", 1},
    {&PrintOptions::ioNameListIntern, "PrintIONameListIntern", 1},
    {&PrintOptions::passwords, "PrintPasswords", 1},
    {&PrintOptions::contents, "PrintContents", 1},
    {&PrintOptions::flyLeaf, "PrintFlyLeaf", 1},
    {&PrintOptions::documentationTexts, "PrintDoc", 1},
    {&PrintOptions::dates, "PrintDates", 1},
    {&PrintOptions::testList, "PrintTestList", 1},
    {&PrintOptions::fillTextStripPage, "FillTextstripPage", 0},
    {&PrintOptions::drawTerminal, "DrawTerminal", 0},
    {&PrintOptions::compact, "PrintCompact", 0},
    {&PrintOptions::macros, "Macros", 0},
    {&PrintOptions::dataExchange, "DDX", 0},
    {&PrintOptions::loggers, "Loggers", 0},
};

} // namespace

void PrintOptions::ReadProfile(const SettingsStore& store)
{
    for (const OptionKey& option : kKeys)
        this->*option.member = store.GetProfileInt(kSection, option.key, option.defaultValue);
}

bool PrintOptions::WriteProfile(SettingsStore& store) const
{
    bool saved = true;
    // The write stands left of && so that it runs even after an earlier one failed; one failure
    // still makes the result false.
    for (const OptionKey& option : kKeys)
        saved = store.WriteProfileInt(kSection, option.key, this->*option.member) && saved;
    return saved;
}

} // namespace td
