#pragma once
// A customisable tool bar that places drop-down combo buttons in the place of some of its
// commands: the command's button becomes a separator as wide as the combo, which moves
// with it.

#include "CCustToolBar.h"

namespace td::catalogue {

class CCoolCombo;

class CCoolComboBar : public CCustToolBar {
    Q_OBJECT
public:
    using CCustToolBar::CCustToolBar;

    virtual bool Init(QWidget*, uint32_t) { return true; }
    bool AddControls() override;
    void OnToolBarChange() override;

    // Puts the combo in the place of the command's button (or of the button at index when
    // that is not negative); true when the command is not on the bar.
    bool SetupCommandTearOff(CCoolCombo* combo, uint32_t id, int index);
    // The buttons up to the command's that are separators or controls; -1 without it.
    int GetNumSep(uint32_t id) const;
    int GetCoolComboWidth() const;
    QString GetCaptionName(uint32_t id) const;

protected:
    void RepositionControls();
    // Whether the command's button stands for a control; a derived bar knows its own.
    virtual bool IsControl(int) const { return false; }
};

} // namespace td::catalogue
