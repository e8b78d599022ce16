#pragma once
// "Data logger": the settings of one data logger of the project (its name, sampling,
// what is stored and its control signals). The dialog edits a copy; OK writes the copy
// into the project's logger. The sample interval is shown in its normal "hh:mm:ss" form
// once the user leaves the field.

#include "objects/lists/DLogger.h"
#include "ui/dialogs/CDiaGeneral.h"
#include "ui/dialogs/IOAddressEntry.h"

#include <array>
#include <cstdint>
#include <string>

class QLineEdit;
class QRadioButton;

namespace td {

class CZEVEditOem;

class CLogger : public CDiaGeneral {
    Q_OBJECT
public:
    static constexpr uint32_t kTemplate = 665;
    enum ItemId : int32_t {
        kName = 328,
        kSampleInterval = 1562,
        kSampleCount = 1563,
        kSampleFullLimit = 1564,
        kSampleFullAddress = 372,
        kChangedRadio = 1569,
        kAllRadio = 1570,
        kEnableAddress = 361,
        kEraseAddress = 1566,
    };

    CLogger(DLogger& logger, QWidget* parent = nullptr);

    // Registers the dialog under "CLogger": its argument is the logger's position in the
    // project's list; anything else makes no dialog.
    static void Register();

    const DLogger& GetCopy() const { return m_copy; }

    bool DescribeItem(int n, FieldBinding& record) override;
    void OnInitItems() override;
    bool Validate() override;
    void StoreToProject() override;

protected:
    // The bound items take the working copy's values before the controls are filled.
    void PreInitDialog() override { LoadItems(); }
    bool DoDataExchange(bool save) override;

private:
    void OnSampleIntervalLeft();
    void StoreItems();

    DLogger& m_logger;
    DLogger m_copy;
    std::string m_name;
    std::string m_sampleInterval;
    uint32_t m_sampleCount = 0;
    uint32_t m_sampleFullLimit = 0;
    int32_t m_storeAll = 0;
    CZEVEditOem* m_nameEdit;
    QLineEdit* m_intervalEdit;
    QLineEdit* m_countEdit;
    QLineEdit* m_limitEdit;
    std::array<QRadioButton*, 2> m_store;
    IOAddressEntry m_sampleFull;
    IOAddressEntry m_enable;
    IOAddressEntry m_erase;
};

} // namespace td
