#pragma once
// The "Block" page of the Block Manager settings: what a block box shows, the fonts and
// text colours of its name and of its number and display signal (each with a preview), and
// the fill colours of the block kinds, which the 3D look replaces and which can then not be
// changed. A colour sample never takes the focus: it passes it on to its "..." button.

#include "core/fields/DFLOGFONT.h"
#include "ui/dialogs/CPropertyPageGeneral.h"

#include <array>
#include <cstdint>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace td {

class CPtyPgBlockDiagramBlock : public CPropertyPageGeneral {
public:
    enum ItemId : int32_t {
        k3DLook = 767, kDrawName = 778, kDrawNo = 779, kDrawIO = 780, kNameFont = 790, kNumberFont = 782,
        kNamePreview = 801, kNumberPreview = 800
    };
    // Graphic, text, system and pseudo blocks, in this order.
    static constexpr std::array<int32_t, 4> kColorButtonIds{792, 793, 794, 795};
    static constexpr std::array<int32_t, 4> kColorLabelIds{796, 797, 798, 799};
    static constexpr std::array<int32_t, 4> kColorSampleIds{528, 529, 530, 531};

    CPtyPgBlockDiagramBlock();

    bool block3DLook = false;
    bool drawName = false;
    bool drawNo = false;
    bool drawIO = false;
    LogFont nameLogFont;
    int32_t namePointSize = 0;
    uint32_t nameColor = 0;
    LogFont numberLogFont;
    int32_t numberPointSize = 0;
    uint32_t numberColor = 0;
    std::array<uint32_t, 4> colors{};

    // The colour controls follow the 3D-effects box.
    void On3DLook();
    void OnFont(bool name);
    void OnColor(int index);

protected:
    void CreateControls() override;
    void OnPageInit() override;
    bool DoDataExchange(bool save) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPreview(QPlainTextEdit& preview, const LogFont& font, int32_t pointSize, uint32_t color);
    void showSample(int index);

    QCheckBox* m_3DLook = nullptr;
    QCheckBox* m_drawName = nullptr;
    QCheckBox* m_drawNo = nullptr;
    QCheckBox* m_drawIO = nullptr;
    QPlainTextEdit* m_namePreview = nullptr;
    QPlainTextEdit* m_numberPreview = nullptr;
    std::array<QLabel*, 4> m_colorLabels{};
    std::array<QLineEdit*, 4> m_samples{};
    std::array<QPushButton*, 4> m_colorButtons{};
};

} // namespace td
