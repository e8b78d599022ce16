#include "HostLinkPages.h"

#include "CLdConfigSheet.h"
#include "CLdStationPage.h"
#include "CLdVersionsDlg.h"
#include "HostLinkConfig.h"

namespace td {

namespace {

constexpr int kHighestStation = 63;

// The framework's station page on the driver's 16-bit station.
class CHostLinkStationPage : public CLdStationPage {
public:
    explicit CHostLinkStationPage(const LdConfigBlock& config)
        : CLdStationPage(config.U16(kHostLinkStationOffset), kHighestStation)
    {
    }

    void Store(LdConfigBlock& config) const override
    {
        config.SetU16(kHostLinkStationOffset, static_cast<std::uint16_t>(DefaultStation()));
    }
};

} // namespace

short HostLinkConfigure(LdConfigBlock& config, const std::vector<LdPort>& ports)
{
    return CLdConfigSheet::Run(config, ports, [&config](CLdConfigSheet& sheet) {
        sheet.AddPage(new CHostLinkStationPage(config));
        // The version list and the description, version and note lines; no platform line.
        auto* about = new CLdVersionsDlg;
        about->SetListId(1011);
        about->RemovePlatformLine();
        sheet.AddPage(about);
    });
}

} // namespace td
