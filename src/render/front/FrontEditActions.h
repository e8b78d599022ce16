#pragma once
// The editors a double-click on a front opens: the user interface implements them with
// its dialogs and list views.

#include <cstdint>

namespace td {

class DBase;
class DBlock;
class DQkey;

class FrontEditActions {
public:
    // What the question between a global key, a local key and a text strip was answered
    // with (NoChoice: OK without a choice).
    enum class StripOrKey { Cancel, Global, Local, Strip, NoChoice };

    virtual ~FrontEditActions() = default;

    // The LED dialog of an expansion keyboard, opened at a row.
    virtual void EditKeyboardLeds(DQkey& keyboard, int32_t startRow) = 0;
    // The project's LED list view, activated or opened at a row.
    virtual void ShowLedView(int32_t startRow) = 0;
    // The function key dialog of a block or a keyboard (either may be null), at a row.
    virtual void EditKeys(DBlock* block, DQkey* keyboard, int32_t startRow) = 0;
    // The text strip dialog of a strip of the keyboard (null: the project's); true on OK.
    virtual bool EditTextStrip(int32_t stripNo, DQkey* keyboard) = 0;
    // The editor of one defined key.
    virtual void EditProjectObject(DBase& object) = 0;
    // The project's function key list view, activated or opened at a row.
    virtual void ShowKeyView(int32_t startRow) = 0;
    // Asks which to edit: the global key always, the local key and the strip when offered.
    virtual StripOrKey AskStripOrKey(bool offerLocal, bool offerStrip) = 0;
};

} // namespace td
