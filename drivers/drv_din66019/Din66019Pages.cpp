/*
 * Builds the DIN 66019 II settings sheet, whose first page adds a service check box to the generic
 * station field. The page reads the block when constructed and writes it back in Store.
 */
#include "Din66019Pages.h"

#include "CLdConfigSheet.h"
#include "CLdNumberFieldsPage.h"
#include "CLdRecordTelegramPage.h"
#include "CLdVersionsDlg.h"
#include "Din66019Config.h"
#include "LdProtocolTable.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace td {

namespace {

// The station is kept in one byte: a larger value was stored cut.
constexpr LdNumberField kStationField[] = {{1004, "Default Station", kLdDefaultStationOffset, 1, 0, 255}};

// The default station and the choice of service 1.
class CDin66019SettingsPage : public CLdNumberFieldsPage {
public:
    explicit CDin66019SettingsPage(const LdConfigBlock& config)
        : CLdNumberFieldsPage(QStringLiteral("&Settings"), 0x20001, config, kStationField),
          m_service(new QCheckBox(QStringLiteral("Use Service 1 instead of Service 0"), this))
    {
        m_service->setObjectName(QStringLiteral("1034"));
        // Any nonzero byte shows as checked, but Store writes only 0 or 1.
        m_service->setChecked(config.U8(kDin66019ServiceOffset) != 0);
        // Inserting at count minus one puts the box before the layout's last item, so the base
        // page must already have added one.
        Layout()->insertWidget(Layout()->count() - 1, m_service);
    }

    void Store(LdConfigBlock& config) const override
    {
        // The base stores the station field; without this call an edited station would be lost.
        CLdNumberFieldsPage::Store(config);
        config.SetU8(kDin66019ServiceOffset, m_service->isChecked() ? 1 : 0);
    }

private:
    // Owned by the page through Qt's parent link.
    QCheckBox* m_service;
};

constexpr LdTelegramFields kTelegramFields = {kLdLowPollOffset, kLdTimeoutOffset, kLdRetriesOffset};

} // namespace

short Din66019Configure(LdConfigBlock& config, const std::vector<LdPort>& ports)
{
    return CLdConfigSheet::Run(config, ports, [&config](CLdConfigSheet& sheet) {
        sheet.AddPage(new CDin66019SettingsPage(config));
        if (!LdTelegramPageHidden())
            sheet.AddPage(new CLdRecordTelegramPage(config, kTelegramFields));
        sheet.AddPage(new CLdVersionsDlg);
    });
}

} // namespace td
