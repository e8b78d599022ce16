// Double-clicks on a front and its tool tips: what lies under a display point and which
// definition it stands for.

#include "core/ProjectAccessors.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/lists/DKey.h"
#include "objects/lists/DKeyContainer.h"
#include "objects/lists/DLED.h"
#include "objects/lists/DLEDContainer.h"
#include "objects/lists/DQkey.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "render/front/FrontEditActions.h"
#include "render/front/TerminalPainter.h"
#include "terminal/THardware.h"
#include "terminal/Terminal.h"

namespace td {

namespace {

// Finds what lies under a display point, then either opens its editor (EditAtPoint) or words its
// tool tip (DescribeAtPoint). Both ask for the LED, key and strip number at the point, where 0
// means none, and an LED wins over the other two. If the painter belongs to an expansion keyboard,
// definitions come from that keyboard. Otherwise a key is looked up in the block first and then in
// the project. EditAtPoint hands the editing to FrontEditActions and asks there if a key leaves
// more than one choice, while DescribeAtPoint changes nothing in the painter.
enum : uint32_t {
    kLed = 590,
    kUnknownBlock = 601,
    kGraphicBlock = 632,
    kSystemBlock = 633,
    kTextStripTip = 640,
    kDoubleClickToEdit = 641,
    kNonexistingBlock = 642,
    kTo = 643,
    kNotInUse = 644,
    kLocalKey = 645,
    kGlobalKey = 646,
    kTextBlock = 647,
    kFunctionKey = 17144,
};
constexpr int32_t kKeySetsSignal = 1;
// For this key type the tip reads the key's blockNo as the target of a jump.
constexpr int32_t kKeyJumpsToBlock = 11;
// Strip identities lie apart from key numbers.
constexpr uintptr_t kStripIdentityBase = 100;

// A missing container counts as a missing key, so callers have one null case to handle.
DKey* findKey(DKeyContainer* keys, int32_t keyNo) { return keys ? keys->FindKey(keyNo) : nullptr; }

// Whether the key lies in the current model's range of block-local keys.
bool isLocalKeyNumber(int32_t keyNo)
{
    // The range is half open: with a first key of 1 and a count of 8, keys 1 to 8 are local and 9
    // is not. Without a terminal or its key table no key is local.
    Terminal* terminal = GetCurrentTerminal();
    const TFKey* keys = terminal ? terminal->GetKeyboardKeys() : nullptr;
    return keys && keys->GetFirstKeyNo() <= keyNo && keyNo < keys->GetFirstKeyNo() + keys->GetKeyCount();
}

// The result starts with a space because it is appended directly to the name of the key's type.
std::string describeJump(const DKey& key)
{
    const auto blockNo = static_cast<int32_t>(key.blockNo.GetValue());
    DBlockContainer* blocks = GetBlockContainer();
    DBlock* block = blocks ? blocks->FindBlock(blockNo) : nullptr;
    std::string text = " " + LoadResString(kTo) + " ";
    // A jump to a missing block still shows the number, so the user can see which target is
    // absent.
    if (!block)
        return text + LoadResString(kNonexistingBlock) + " " + std::to_string(blockNo);
    // The first test that holds decides, so a system block is named as such whatever the later
    // tests would say.
    const uint32_t kind = block->IsSystemBlock()    ? kSystemBlock
                          : block->IsGraphicBlock() ? kGraphicBlock
                          : block->IsTextBlock()    ? kTextBlock
                                                    : kUnknownBlock;
    std::string name;
    block->name.GetText(name);
    // The strings behind both c_str() calls are temporaries that live until the whole expression
    // ends, so they must stay inside this call. Block 5 named Menu ends in "5 - Menu".
    return text + FormatC("%s %u - %s", LoadResString(kind).c_str(), static_cast<unsigned>(block->GetNo()),
                          OemToAnsi(name).c_str());
}

} // namespace

// Returns false if nothing lies under the point. For a keyboard's strip it passes on the dialog's
// answer; in the other cases it returns true, even after a cancelled question.
bool TerminalPainter::EditAtPoint(FrontEditActions& actions, DBlock* block, int32_t x, int32_t y)
{
    const int32_t key = KeyAtPoint(x, y);
    const int32_t led = LedAtPoint(x, y);
    const int32_t strip = TextStripAtPoint(x, y);
    // List rows count from 0 and element numbers from 1, so LED 1 opens row 0. The key rows below
    // are shifted the same way.
    if (led != 0) {
        if (m_keyboard)
            actions.EditKeyboardLeds(*m_keyboard, led - 1);
        else
            actions.ShowLedView(led - 1);
        return true;
    }
    if (key == 0 && strip == 0)
        return false;
    // A keyboard has no choice between local and global keys, so nothing is asked, and a key wins
    // over a strip at the same point.
    if (m_keyboard) {
        if (key != 0) {
            actions.EditKeys(block, m_keyboard, key - 1);
            return true;
        }
        return actions.EditTextStrip(strip, m_keyboard);
    }

    using Choice = FrontEditActions::StripOrKey;
    // For a key, NoChoice means still undecided and leads to the question below. A strip without a
    // key is settled at once.
    Choice choice = key != 0 ? Choice::NoChoice : Choice::Strip;
    DKey* local = key != 0 && block ? block->GetKeyContainer().FindKey(key) : nullptr;
    const bool localAllowed = isLocalKeyNumber(key);
    // With no strip in the way, an existing local key is opened directly, and a key outside the
    // local range can only be global.
    if (key != 0 && strip == 0) {
        if (local) {
            actions.EditProjectObject(*local);
            return true;
        }
        if (!localAllowed)
            choice = Choice::Global;
    }
    // Two cases get here: a key that shares the point with a strip, and a key in the local range
    // that the block does not define yet. For the second, with key 3 and local keys 1 to 8, the
    // question offers local but no strip.
    if (key != 0 && choice == Choice::NoChoice) {
        choice = actions.AskStripOrKey(localAllowed, strip != 0);
        if (choice == Choice::Cancel)
            return true;
    }
    switch (choice) {
    case Choice::Local:
        // An existing key gets its own editor. An undefined one opens the block's key dialog at
        // its row, so that it can be defined there.
        if (local)
            actions.EditProjectObject(*local);
        else
            actions.EditKeys(block, nullptr, key - 1);
        break;
    case Choice::Global:
        if (DKey* global = findKey(GetKeyContainer(), key))
            actions.EditProjectObject(*global);
        else
            actions.ShowKeyView(key - 1);
        break;
    case Choice::Strip:
        actions.EditTextStrip(strip, nullptr);
        break;
    case Choice::Cancel:
    // OK without a choice edits nothing, but the double-click still counts as handled.
    case Choice::NoChoice:
        break;
    }
    return true;
}

// Returns false with an empty text and an untouched identity if nothing lies under the point, so
// the identity may be read only after true.
bool TerminalPainter::DescribeAtPoint(DBlock* block, int32_t x, int32_t y, std::string& text,
                                      uintptr_t& identity) const
{
    text.clear();
    const int32_t key = KeyAtPoint(x, y);
    const int32_t led = LedAtPoint(x, y);
    const int32_t strip = TextStripAtPoint(x, y);
    if (led != 0) {
        DLEDContainer* leds = m_keyboard ? &m_keyboard->GetLEDs() : GetLEDContainer();
        DLED* definition = leds ? leds->FindLED(led) : nullptr;
        text = LoadResString(kLed) + FormatC(" %d: ", led) +
               (definition ? definition->io.FormatDisplayText(false) : LoadResString(kNotInUse)) +
               LoadResString(kDoubleClickToEdit);
        identity = reinterpret_cast<uintptr_t>(definition);
        return true;
    }
    if (key != 0) {
        DKey* definition = nullptr;
        uint32_t kind = kFunctionKey;
        if (m_keyboard) {
            definition = m_keyboard->GetKeys().FindKey(key);
        } else if (DKey* local = block ? block->GetKeyContainer().FindKey(key) : nullptr) {
            definition = local;
            kind = kLocalKey;
        } else {
            definition = findKey(GetKeyContainer(), key);
            kind = kGlobalKey;
        }
        // An undefined key gets no local or global label: key 5 then reads "F5" followed by the
        // not-in-use text.
        if (definition)
            text = LoadResString(kind) + " ";
        text += FormatC("F%d ", key);
        if (!definition) {
            text += LoadResString(kNotInUse);
        } else {
            std::string type;
            definition->type.GetText(type);
            text += type;
            if (definition->type.GetValue() == kKeySetsSignal)
                text += " " + definition->io.FormatDisplayText(false);
            else if (definition->type.GetValue() == kKeyJumpsToBlock)
                text += describeJump(*definition);
        }
        text += LoadResString(kDoubleClickToEdit);
        // An undefined key has no address to stand for it, so its number serves and two unused
        // keys still differ.
        identity = definition ? reinterpret_cast<uintptr_t>(definition) : static_cast<uintptr_t>(key);
        return true;
    }
    if (strip != 0) {
        text = LoadResString(kTextStripTip);
        // Strip 1 becomes 101, which keeps it apart from the undefined key 1, whose identity is 1.
        identity = static_cast<uintptr_t>(strip) + kStripIdentityBase;
        return true;
    }
    return false;
}

} // namespace td
