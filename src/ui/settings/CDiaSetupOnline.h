#pragma once
// "Online Settings": whether the terminal's time channels may be changed while it runs.
// The dialog reads the project's online settings when it opens and writes them only on OK;
// the online settings it does not show stay as they are.

#include "ui/dialogs/CDiaGeneral.h"

#include <cstdint>

class QCheckBox;

namespace td {

class CDiaSetupOnline : public CDiaGeneral {
public:
    explicit CDiaSetupOnline(QWidget* parent = nullptr);

    void PreInitDialog() override { LoadItems(); }
    bool DescribeItem(int n, FieldBinding& record) override;
    void OnInitItems() override { SetupItemControls(); }
    bool Validate() override;
    void StoreToProject() override { StoreChangedItems(); }

private:
    int32_t m_timeChannels = 0;
    QCheckBox* m_timeChannelsCheck;
};

} // namespace td
