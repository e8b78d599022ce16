#pragma once
// The "I/O" button of an IO address entry: it opens the IO browser, and its colour tells
// which controller the address belongs to: the button face for controller 1, navy with
// white text for controller 2, green with white text for the internal variables. While no
// IO browser is installed the button stays disabled, whatever its dialog asks.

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
    // Every button takes the state its dialog asked for once the IO browser is installed,
    // and is disabled while none is.
    static void FollowIOBrowser();

protected:
    void changeEvent(QEvent* event) override;

private:
    void followIOBrowser();

    int m_colorIndex = -1;
    // What the dialog asked: the button's own enabled state apart from the browser.
    bool m_wantsEnabled = true;
    bool m_following = false;
};

// Opens the internal-variables driver's configuration when neither of its first two
// areas has a size yet and the project has not offered it before; the project is marked
// modified first. False when nothing was opened.
bool OfferInternalVariablesConfiguration();

} // namespace td
