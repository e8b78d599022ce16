#include "MovilinkPages.h"

#include "CLdConfigSheet.h"
#include "CLdRecordTelegramPage.h"
#include "CLdSpinButton.h"
#include "CLdVersionsDlg.h"
#include "LdMessageBox.h"
#include "LdProtocolTable.h"
#include "MovilinkConfig.h"
#include "platform/Numbers.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace td {

namespace {

// The default station: a drive 0 to 99, or 254 and 255.
class CMovilinkStationPage : public CLdPropertyPage {
public:
    explicit CMovilinkStationPage(const LdConfigBlock& config)
        : CLdPropertyPage(QStringLiteral("&Settings"), 0x20001), m_station(config.U8(kLdDefaultStationOffset)),
          m_edit(NewNumberEdit(1004, m_station))
    {
        auto* spin = new CLdSpinButton(m_edit, this);
        spin->setObjectName(QStringLiteral("1005"));
        spin->SetRange(0, 99);
        auto* label = new QLabel(QStringLiteral("&Default Station:"), this);
        label->setBuddy(m_edit);
        auto* grid = new QGridLayout;
        grid->addWidget(label, 0, 0);
        grid->addWidget(m_edit, 0, 1);
        grid->addWidget(spin, 0, 2);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(grid);
        layout->addStretch();
    }

    bool OnKillActive() override
    {
        const auto station = ParseInt32Strict(m_edit->text().toStdString());
        if (!station || *station < 0 || (*station > 99 && *station != 254 && *station != 255)) {
            LdMessageBox("Valid values for Default Station are 0 - 99, 254 and 255", LdMessageIcon::Exclamation);
            m_edit->setFocus();
            m_edit->selectAll();
            return false;
        }
        m_station = *station;
        return true;
    }

    void Store(LdConfigBlock& config) const override
    {
        config.SetU8(kLdDefaultStationOffset, static_cast<std::uint8_t>(m_station));
    }

private:
    int m_station;
    QLineEdit* m_edit;
};

constexpr LdTelegramFields kTelegramFields = {kLdLowPollOffset, kLdTimeoutOffset, kLdRetriesOffset};

} // namespace

short MovilinkConfigure(LdConfigBlock& config, const std::vector<LdPort>& ports)
{
    return CLdConfigSheet::Run(config, ports, [&config](CLdConfigSheet& sheet) {
        sheet.AddPage(new CMovilinkStationPage(config));
        if (!LdTelegramPageHidden())
            sheet.AddPage(new CLdRecordTelegramPage(config, kTelegramFields));
        sheet.AddPage(new CLdVersionsDlg);
    });
}

} // namespace td
