#pragma once
// The connection properties of one expansion keyboard, titled by its name and station:
// whether it acknowledges its LEDs, and the controller signals that enable and dim it.
// The dialog edits a copy of the keyboard and writes the three settings back on OK; the
// keyboard's keys, LEDs and text strips are edited on its front.

#include "objects/lists/DQkey.h"
#include "ui/dialogs/CDiaGeneral.h"
#include "ui/dialogs/IOAddressEntry.h"

#include <cstdint>

class QCheckBox;

namespace td {

class DiaQkeyProperties : public CDiaGeneral {
public:
    explicit DiaQkeyProperties(DQkey& keyboard, QWidget* parent = nullptr);

    void PreInitDialog() override { LoadItems(); }
    bool DescribeItem(int n, FieldBinding& record) override;
    void OnInitItems() override;
    bool Validate() override;
    void StoreToProject() override;
    void RefreshDependentViews() override;

private:
    void storeItems();

    DQkey& m_keyboard;
    DQkey m_copy;
    IOAddressEntry m_enableEntry;
    IOAddressEntry m_dimEntry;
    int32_t m_ledAck = 0;
    QCheckBox* m_ledAckBox;
};

} // namespace td
