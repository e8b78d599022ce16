#pragma once
// The "I/O" button of an IO address entry: it opens the IO browser, and its colour tells
// which controller the address belongs to: the button face for controller 1, navy with
// white text for controller 2, green with white text for the internal variables.

#include "ui/controls/CColorButton.h"

#include <cstdint>

namespace td {

class CIOButton : public CColorButton {
    Q_OBJECT
public:
    explicit CIOButton(QWidget* parent = nullptr);

    // Colours the button for the controller (1, 2 or 8). Switching to the internal
    // variables while their driver has no area configured offers that driver's
    // configuration, once per project.
    void SetController(int32_t controller);
    // 0 face, 1 navy, 2 green; -1 none.
    int ColorIndex() const { return m_colorIndex; }

private:
    int m_colorIndex = -1;
};

// Opens the internal-variables driver's configuration when neither of its first two
// areas has a size yet and the project has not offered it before; the project is marked
// modified first. False when nothing was opened.
bool OfferInternalVariablesConfiguration();

} // namespace td
