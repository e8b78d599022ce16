#pragma once
// What function keys and macro steps share: the tables of key functions and IO events,
// the comparison of what a step does, its line in a list's print-out, and the reading of
// an older-format "Key" section. A step class has the fields no, type, securityLevel,
// ioEventType, io, value and blockNo.

#include "core/DDataField.h"
#include "core/ImportLineReader.h"
#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "objects/lists/KeyListSeams.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "setup/CKeywordTable.h"

#include <string>

namespace td {

// The printed name of a step's block that the project no longer has.
inline constexpr uint32_t kMissingBlockText = 19000;

namespace KeyFunction {
inline constexpr int32_t IO = 1;
inline constexpr int32_t Return = 2;
inline constexpr int32_t PageUp = 3;
inline constexpr int32_t PageDown = 4;
inline constexpr int32_t AlarmList = 6;
inline constexpr int32_t Main = 8;
inline constexpr int32_t Increment = 9;
inline constexpr int32_t Decrement = 10;
inline constexpr int32_t BlockJump = 11;
inline constexpr int32_t SetMomentarily = 12;
inline constexpr int32_t Set = 24;
inline constexpr int32_t Macro = 35;
} // namespace KeyFunction

namespace KeyIOEvent {
inline constexpr int32_t Momentary = 1;
inline constexpr int32_t Grouped = 5;
inline constexpr int32_t SetAnalog = 6;
inline constexpr int32_t DecAnalog = 8;
} // namespace KeyIOEvent

// The key functions and the IO events, in the order of their choices.
EnumArray& GetKeyFunctionTable();
EnumArray& GetKeyIOEventTable();
// The section and keys of a key in the older sectioned format.
CKeywordTable& GetLegacyKeyKeywords();

// Whether the key function steps a value (increment, decrement, set).
inline bool IsStepFunction(int32_t action)
{
    return action == KeyFunction::Increment || action == KeyFunction::Decrement || action == KeyFunction::Set;
}

// Two steps do the same: equal key functions and, for block jumps, the block; for I/O and
// step keys the signal and the security level; for any other the security level.
template <class Step>
bool KeyStepsEqual(const Step& a, const Step& b)
{
    if (!a.type.IsEqual(b.type))
        return false;
    const int32_t action = a.type.GetValue();
    if (action == KeyFunction::BlockJump)
        return a.blockNo.IsEqual(b.blockNo);
    if (action == KeyFunction::IO || action == KeyFunction::Increment || action == KeyFunction::Decrement)
        return a.io.IsEqual(b.io) && a.securityLevel.IsEqual(b.securityLevel);
    return a.securityLevel.IsEqual(b.securityLevel);
}

// One line of a list's print-out: tab, "F" and the number, tab, the key function, the
// value of a step function, then ": " (targetColon) or two blanks and what the key acts
// on: the printed signal or the block number and title. A key of any other function, one
// that runs a macro among them, prints its key function alone.
template <class Step>
std::string FormatKeyStepLine(const PrintContext& page, Step& step, bool targetColon)
{
    const int32_t action = step.type.GetValue();
    std::string line = FormatC("\tF%u\t", step.no.GetValue()) + step.type.GetTextValue();
    if (IsStepFunction(action) && step.value.IsSupported())
        line += FormatC(": %u", step.value.GetValue());
    const bool target = action == KeyFunction::IO || action == KeyFunction::BlockJump;
    line += targetColon && target ? ": " : "  ";
    if (action == KeyFunction::IO) {
        line += FormatIOForPrint(page, step.io, std::string(), page.GetPrintableWidth() - page.GetTabbedTextWidth(line));
    } else if (action == KeyFunction::BlockJump) {
        const auto block = static_cast<int32_t>(step.blockNo.GetValue());
        line += FormatC("%d", block) + " - " +
                (BlockExists(block) ? OemToAnsi(GetBlockName(block)) : LoadResString(kMissingBlockText));
    }
    return line;
}

// Reads a "Key" section: "KeyName" gives the number (the first run of digits; one its
// field cannot hold reads as none), "IO" the key function ("PGUP", "PGDN", "RET", else
// I/O with the value as the signal). True when the reader stopped at a further line.
template <class Step>
bool ReadLegacyKeySection(ImportLineReader& reader, Step& step)
{
    return ReadKeywordSection(reader, GetLegacyKeyKeywords(), [&step](int32_t id, const std::string& text) {
        if (id == 1) {
            step.no.SetValue(ImportLineReader::NumberFromFirstDigit(text, step.no.GetMax()).value_or(0));
        } else if (id == 2) {
            const int32_t action = text == "PGUP"   ? KeyFunction::PageUp
                                   : text == "PGDN" ? KeyFunction::PageDown
                                   : text == "RET"  ? KeyFunction::Return
                                                    : KeyFunction::IO;
            step.type.SetValue(action);
            if (action == KeyFunction::IO)
                step.io.SetText(text);
        }
    });
}

} // namespace td
