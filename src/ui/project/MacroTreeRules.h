#pragma once
// The rules of the macro dialog's tree without any widget: macro numbers, step numbers on
// insert, drop, paste and delete, which buttons are enabled, where a step may be dropped
// or pasted, which macros may be pasted and the name a pasted macro takes.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace td {

class DMacroEventContainer;

// What the rules need of one macro of the tree.
struct MacroShape {
    int32_t steps = 0;
    // One of its steps is a block jump.
    bool hasJump = false;
};

// The lowest number >= 0 that no macro uses.
int32_t LowestFreeMacroNumber(const std::vector<int32_t>& used);

// The number of a step inserted at the step numbered target (0: the macro itself); the
// steps from target on move one up. A jump goes after all steps and moves none.
int32_t NumberInsertedAt(std::vector<int32_t>& numbers, int32_t target, bool jump);
// The number of a step put right after the step numbered target (0: first); the steps
// after target move one up. A jump goes after all steps and moves none.
int32_t NumberInsertedAfter(std::vector<int32_t>& numbers, int32_t target, bool jump);
// The steps after the deleted one move one down.
void RenumberAfterDelete(std::vector<int32_t>& numbers, int32_t deleted);

struct MacroButtonStates {
    bool insert = false;
    bool append = false;
    bool edit = false;
};
// selected: an item is selected; macro: its macro.
MacroButtonStates GetMacroButtonStates(bool selected, const MacroShape& macro);

// Whether a dragged step may land on the target item: the target's macro has room (a move
// inside a full macro keeps its count), the target is no jump, and a jump joins no macro
// that has one.
bool CanDropStepOn(const MacroShape& target, bool targetIsJump, bool draggedIsJump, bool sameMacro);
// Whether a step from the clipboard may be pasted on the target item.
bool CanPasteStepOn(const MacroShape& target, bool targetIsJump, bool pastedIsJump);
// Whether a macro from the clipboard keeps the tree's rules: at most eight steps, at most
// one jump and that one last.
bool KeepsMacroRules(DMacroEventContainer& macro);

// The name of a pasted macro: the name followed by " (1)", " (2)" ... the first that
// taken refuses, the name cut so that name and suffix fit maxLength.
std::string PastedMacroName(const std::string& name, size_t maxLength,
                            const std::function<bool(const std::string&)>& taken);

} // namespace td
