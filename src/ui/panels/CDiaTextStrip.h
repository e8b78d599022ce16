#pragma once
// One text strip of the terminal's front or of an expansion keyboard: its text, shown at
// the strip's size on the front and in the strip's font and colours, its alignment, font,
// text colour and background. OK stores it into the front's strip list (a strip left
// empty and white is removed) and tells the views.

#include "core/fields/DFLOGFONT.h"
#include "objects/lists/DTextStrip.h"
#include "ui/dialogs/CDiaGeneral.h"

#include <array>
#include <cstdint>
#include <string>

class QPushButton;
class QRadioButton;

namespace td {

class CTextStripEdit;
class DQkey;

class CDiaTextStrip : public CDiaGeneral {
    Q_OBJECT
public:
    enum ItemId : int32_t {
        kTextGroup = 868, kText = 296, kHorizontalGroup = 867, kLeft = 702, kCentered = 703, kRight = 704,
        kVerticalGroup = 869, kTop = 705, kCenter = 706, kBottom = 707, kFont = 781, kBackground = 570,
    };

    // keyboard: the expansion keyboard whose strip is edited; null for the terminal's own.
    CDiaTextStrip(int32_t stripNo, DQkey* keyboard, QWidget* parent = nullptr);

    void StoreToProject() override;
    CTextStripEdit& GetEdit() const { return *m_edit; }

protected:
    bool OnInitDialog() override;
    bool DoDataExchange(bool save) override;

private:
    void onFont();
    void onBackground();
    void applyFont();
    void applyColors();

    std::string m_text;
    int32_t m_horizontal = 0;
    int32_t m_vertical = 0;
    int32_t m_stripNo;
    DQkey* m_keyboard;
    uint32_t m_textColor = 0;
    uint32_t m_backgroundColor = 0;
    LogFont m_logFont;
    int32_t m_pointSize = 0;
    DTextStrip m_copy;

    CTextStripEdit* m_edit;
    std::array<QRadioButton*, 3> m_horizontalRadios{};
    std::array<QRadioButton*, 3> m_verticalRadios{};
};

} // namespace td
