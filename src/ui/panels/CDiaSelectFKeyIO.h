#pragma once
// Asks for the display signal of a block that a key is to show through an I/O signal,
// where the terminal cannot jump by key; OK writes it into the block.

#include "objects/blocks/DBlock.h"
#include "ui/dialogs/CDiaGeneral.h"
#include "ui/dialogs/IOAddressEntry.h"

#include <cstdint>

class QLabel;
class QLineEdit;

namespace td {

class CIOButton;
class CIOEdit;

class CDiaSelectFKeyIO : public CDiaGeneral {
    Q_OBJECT
public:
    enum ItemId : int32_t { kLabel = 150, kAddress = 159, kBrowse = 162, kSignalName = 141 };

    explicit CDiaSelectFKeyIO(DBlock& targetBlock, QWidget* parent = nullptr);

    void OnInitItems() override;
    bool Validate() override;
    void StoreToProject() override;

private:
    CIOButton* m_browse;
    QLabel* m_label;
    QLineEdit* m_signalName;
    CIOEdit* m_address;
    IOAddressEntry m_io;
    DBlock& m_targetBlock;
    // The signal as typed: checking an address stores it into the field checked, so the
    // block's own field is written only by OK.
    DBlock::IODisplayField m_signal;
};

} // namespace td
