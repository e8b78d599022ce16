#pragma once
// "Grid settings": whether the graphic editor snaps to its grid, whether the dots are
// drawn, and the grid's spacing in pixels or as divisions of the display. The pair of
// edits not chosen follows the chosen one. OK takes the spacing when it lies within 2 and
// half the display (else "Value is too small or too large" keeps the dialog open) and
// saves the settings; Cancel leaves them as they were.

#include "ui/dialogs/CDiaGeneral.h"

#include <array>
#include <cstdint>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace td {

class DiaGridSettings : public CDiaGeneral {
    Q_OBJECT
public:
    enum ItemId : int32_t {
        kGrid = 559, kInvisible = 560, kSpacingMode = 1393, kDivisionsMode = 1394,
        kSpacingX = 562, kSpacingY = 558, kDivisionsX = 574, kDivisionsY = 572,
    };
    static constexpr int32_t kValueOutOfRange = 1002;

    explicit DiaGridSettings(QWidget* parent = nullptr);

    void OnInitItems() override;
    bool Validate() override;
    void StoreToProject() override;

protected:
    void PreInitDialog() override;
    bool DoDataExchange(bool save) override;

private:
    bool divisionsChosen() const;
    // Recomputes the pair that is not chosen from the chosen one.
    void recomputeOtherPair();
    // The value of the edit just left recomputes its counterpart; counts and spacings
    // of 0 recompute nothing.
    void recomputeFrom(QLineEdit* edit);
    // Enables the controls by the grid and the mode and focuses the chosen pair.
    void updateControls();
    uint32_t number(const QLineEdit* edit) const;
    void showNumber(QLineEdit* edit, uint32_t value);

    int32_t m_snap = 0;
    int32_t m_invisible = 0;
    int32_t m_mode = 0;
    uint32_t m_spacingX = 0;
    uint32_t m_spacingY = 0;
    uint32_t m_divisionsX = 0;
    uint32_t m_divisionsY = 0;

    QCheckBox* m_grid;
    QCheckBox* m_invisibleBox;
    std::array<QRadioButton*, 2> m_modes{};
    QLineEdit* m_spacingXEdit;
    QLineEdit* m_spacingYEdit;
    QLineEdit* m_divisionsXEdit;
    QLineEdit* m_divisionsYEdit;
};

} // namespace td
