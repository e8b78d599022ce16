/*
 * Joins the key function of a macro step, the IO event where the current terminal has macro keys
 * to offer, and the target of the step into one line. Block names and signals are converted from
 * OEM to ANSI as they are appended.
 */
#include "objects/lists/MacroEventText.h"

#include "objects/lists/DMacroKey.h"
#include "objects/lists/KeyListSeams.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"

namespace td {

namespace {

constexpr uint32_t kMacroMissingBlock = 19000;

} // namespace

std::string GetEventText(DMacroKey& step)
{
    const int32_t action = step.type.GetValue();
    const int32_t event = step.ioEventType.GetValue();
    std::string text;
    step.type.GetText(text);
    if (action == KeyFunction::IO && GetTOMacroKeyForCurrentTerminal()) {
        std::string eventText;
        step.ioEventType.GetText(eventText);
        text += " " + eventText;
        // Events 5 to 8 carry a value, 7 included although it has no named constant.
        if (event >= KeyIOEvent::Grouped && event <= KeyIOEvent::DecAnalog)
            text += ": " + step.eventValue.Get();
    }
    // Added even when no target follows, so a page-up step ends in a blank.
    text += " ";
    if (action == KeyFunction::BlockJump) {
        const auto block = static_cast<int32_t>(step.blockNo.GetValue());
        text += FormatC("%d ", block) +
                OemToAnsi(BlockExists(block) ? GetBlockName(block) : LoadResString(kMacroMissingBlock));
    } else if (IsStepFunction(action) && step.value.IsSupported()) {
        text += FormatC("%u", step.value.GetValue());
    } else if (action == KeyFunction::IO && !step.io.IsEmpty()) {
        std::string base;
        // A signal that cannot be split adds nothing to the line.
        if (step.io.SplitIO(base, nullptr, nullptr, nullptr))
            text += OemToAnsi(base + step.io.GetName());
    }
    return text;
}

} // namespace td
