#pragma once
// "Disk settings": the size of the terminal's disk area, the extension of the files it
// writes and the code of their field separator. The dialog writes the project's disk
// settings only on OK.

#include "ui/dialogs/CDiaGeneral.h"

#include <cstdint>
#include <string>

class QLineEdit;

namespace td {

class CDiaSetupDisk : public CDiaGeneral {
public:
    explicit CDiaSetupDisk(QWidget* parent = nullptr);

    void PreInitDialog() override { LoadItems(); }
    bool DescribeItem(int n, FieldBinding& record) override;
    void OnInitItems() override { SetupItemControls(); }
    bool Validate() override;
    void StoreToProject() override { StoreChangedItems(); }

private:
    uint32_t m_size = 0;
    std::string m_extension;
    uint32_t m_separator = 0;
    QLineEdit* m_sizeEdit;
    QLineEdit* m_extensionEdit;
    QLineEdit* m_separatorEdit;
};

} // namespace td
