#pragma once
// "Block Options": the eight on/off options of a block, bits 0 to 7 of its status word
// (cursor, main menu and alarm list keys, PREV and ENTER and the like). A box is enabled
// only where the model's block converter offers its option for the block. OK writes the
// boxes into the block at once; the bits of options the block's own converter does not
// offer and every bit above 7 keep their values. Cancel leaves the block as it was.

#include "ui/dialogs/CDiaGeneral.h"

#include <array>
#include <cstdint>

class QCheckBox;

namespace td {

class DBlock;

class CDiaBlockOptions : public CDiaGeneral {
    Q_OBJECT
public:
    enum ItemId : int32_t {
        kCursorOff = 325, kCursorAtFirst = 327, kNoMainMenuKey = 328, kNoAlarmListKey = 329,
        kMoreIndication = 330, kAutoDataEntry = 331, kNoPrev = 708, kNoEnter = 709,
    };

    // judgeAsGraphic: the boxes are enabled by the model's graphic block converter
    // whatever the block's own kind (a new block about to become a graphic one).
    CDiaBlockOptions(DBlock& block, bool judgeAsGraphic, QWidget* parent = nullptr);

    // Puts the dialog behind the block header dialog's "St&atus..." button.
    static void Install();

    void OnInitItems() override;
    void StoreToProject() override;

protected:
    void PreInitDialog() override;
    bool DoDataExchange(bool save) override;

private:
    DBlock& m_block;
    bool m_judgeAsGraphic;
    std::array<bool, 8> m_checked{};
    std::array<QCheckBox*, 8> m_boxes{};
};

} // namespace td
