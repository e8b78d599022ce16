#pragma once
// The editors a double-click on a front opens, with the real dialogs and list views: the
// LED, function key and text strip dialogs, the question between a key and a strip, the
// key and LED list views and the editor of a defined key.

#include "render/front/FrontEditActions.h"

class QWidget;

namespace td {

class DialogFrontEditActions : public FrontEditActions {
public:
    // parent: the window the dialogs are centred on (not owned; may be null).
    explicit DialogFrontEditActions(QWidget* parent) : m_parent(parent) {}

    void EditKeyboardLeds(DQkey& keyboard, int32_t startRow) override;
    void ShowLedView(int32_t startRow) override;
    void EditKeys(DBlock* block, DQkey* keyboard, int32_t startRow) override;
    bool EditTextStrip(int32_t stripNo, DQkey* keyboard) override;
    void EditProjectObject(DBase& object) override;
    void ShowKeyView(int32_t startRow) override;
    StripOrKey AskStripOrKey(bool offerLocal, bool offerStrip) override;

private:
    QWidget* m_parent;
};

} // namespace td
