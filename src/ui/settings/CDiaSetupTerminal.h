#pragma once
// "Terminal Options": screen saver time, key beep, repeat and delay, the window and text
// colours, how trends store their samples and the delimiter of FTP files. The dialog reads
// the project's terminal options when it opens and writes them only on OK. On a touch
// screen there are no keys to repeat or delay.

#include "setup/DSetupUI.h"
#include "ui/dialogs/CDiaGeneral.h"

#include <array>
#include <cstdint>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace td {

class CColorSelectButton;

class CDiaSetupTerminal : public CDiaGeneral {
public:
    explicit CDiaSetupTerminal(QWidget* parent = nullptr);

    void PreInitDialog() override { LoadItems(); }
    bool DescribeItem(int n, FieldBinding& record) override;
    void OnInitItems() override;
    bool Validate() override;
    void StoreToProject() override { StoreChangedItems(); }

private:
    uint32_t m_screenSaveTime = 0;
    int32_t m_beep = 0;
    int32_t m_repeat = 0;
    DFColor m_windowColor;
    DFColor m_fgColor;
    DFColor m_bgColor;
    uint32_t m_keyDelayTime = 0;
    int32_t m_trendStorage = -1;
    int32_t m_delimiter = -1;

    QLineEdit* m_screenSaveEdit;
    QCheckBox* m_beepCheck;
    QCheckBox* m_repeatCheck;
    std::array<CColorSelectButton*, 3> m_colors;
    QLineEdit* m_keyDelayEdit;
    std::array<QRadioButton*, 2> m_trendRadios;
    std::array<QRadioButton*, 3> m_delimiterRadios;
};

} // namespace td
