/*
 * Lets the user edit two port numbers, a list of controller IP texts and the node entries of a
 * configuration record. The settings page copies the record into its edits and members when it is
 * built, and works on those copies until Store writes them back. OnKillActive is the gate between
 * the two: it moves the ports and the shown node entry from the edits into members once the checks
 * pass. Store reads those members but takes the IP texts straight from their edits, so it relies
 * on OnKillActive having succeeded before.
 */
#include "PicEthernetPages.h"

#include "CLdConfigSheet.h"
#include "CLdRecordTelegramPage.h"
#include "CLdVersionsDlg.h"
#include "CPicEntryStepper.h"
#include "LdMessageBox.h"
#include "LdProtocolTable.h"
#include "PicEthernetConfig.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include <array>

namespace td {

namespace {

// Indexed by controller: the edit labelled 1 gets the object name "1012", the one labelled 2
// "1021".
constexpr std::array<int, kPicEthIpCount> kIpControls = {1012, 1021, 1022};
constexpr PicEntryControls kEntryControls = {1020, 1007, 1018, 191};

// The ports, the controllers' IP addresses and the node entries.
class CPicEthernetSettingsPage : public CLdPropertyPage {
public:
    // m_ports is declared before the edits, so it is filled first and they can start from its
    // values; keep that member order. The callback given to the stepper must not run before the
    // loop below has filled m_ips, because TestAddresses dereferences each pointer.
    explicit CPicEthernetSettingsPage(const LdConfigBlock& config)
        : CLdPropertyPage(QStringLiteral("&Settings"), 0x20001),
          m_ports{config.U16(kPicEthControllerPortOffset), config.U16(kPicEthMyPortOffset)},
          m_controllerPort(NewNumberEdit(1013, m_ports[0])), m_myPort(NewNumberEdit(1014, m_ports[1])),
          m_entries(new CPicEntryStepper(this, kEntryControls, PicLoadEntries(config, kPicEthEntries),
                                         [this] { return TestAddresses(); }))
    {
        auto* grid = new QGridLayout;
        PicAddEditRow(grid, 0, QStringLiteral("&Controller port:"), m_controllerPort);
        PicAddEditRow(grid, 1, QStringLiteral("&My port:"), m_myPort);

        auto* group = new QGroupBox(QStringLiteral("TCP/IP addr"), this);
        auto* ipGrid = new QGridLayout(group);
        for (int controller = 0; controller < kPicEthIpCount; ++controller) {
            auto* edit = new QLineEdit(QString::fromStdString(config.Text(PicEthIpOffset(controller),
                                                                          kPicEthIpLength + 1)),
                                       group);
            edit->setObjectName(QString::number(kIpControls[controller]));
            // The record keeps 15 characters.
            edit->setMaxLength(static_cast<int>(kPicEthIpLength));
            m_ips[controller] = edit;
            PicAddEditRow(ipGrid, controller, QStringLiteral("&%1:").arg(controller + 1), edit);
        }

        auto* entryGrid = new QGridLayout;
        m_entries->AddRows(entryGrid, 0);

        auto* layout = new QVBoxLayout(this);
        layout->addLayout(grid);
        layout->addWidget(group);
        layout->addLayout(entryGrid);
        layout->addStretch();
    }

    bool OnKillActive() override
    {
        // The ports are read into a local array, so a failure in a later check leaves m_ports as
        // it was. The tests stop at the first failure, and TakeShown comes last so that the node
        // entry is taken only after the ports and addresses have passed.
        std::array<int, 2> ports{};
        if (!ReadRangedValue(m_controllerPort, 0, 0xFFFF, ports[0]) || !ReadRangedValue(m_myPort, 0, 0xFFFF, ports[1]) ||
            !TestAddresses() || !m_entries->TakeShown())
            return false;
        m_ports = ports;
        return true;
    }

    void Store(LdConfigBlock& config) const override
    {
        config.SetU16(kPicEthControllerPortOffset, static_cast<std::uint16_t>(m_ports[0]));
        config.SetU16(kPicEthMyPortOffset, static_cast<std::uint16_t>(m_ports[1]));
        for (int controller = 0; controller < kPicEthIpCount; ++controller)
            config.SetText(PicEthIpOffset(controller), kPicEthIpLength + 1, m_ips[controller]->text().toStdString());
        PicStoreEntries(config, kPicEthEntries, m_entries->Entries());
    }

private:
    bool TestAddresses() const
    {
        // One filled edit is enough, in any position: a blank first address with a filled second
        // one passes.
        for (const QLineEdit* ip : m_ips) {
            if (!ip->text().isEmpty())
                return true;
        }
        LdMessageBox("At least one IP address has to be filled in", LdMessageIcon::Exclamation);
        return false;
    }

    std::array<int, 2> m_ports;
    QLineEdit* m_controllerPort;
    QLineEdit* m_myPort;
    std::array<QLineEdit*, kPicEthIpCount> m_ips{};
    CPicEntryStepper* m_entries;
};

constexpr LdTelegramFields kTelegramFields = {kPicEthLowPollOffset, kPicEthTimeoutOffset, kPicEthRetriesOffset, 2,
                                              kPicEthPollIntervalOffset};

} // namespace

short PicEthernetConfigure(LdConfigBlock& config, const std::vector<LdPort>& ports)
{
    // The lambda borrows config, so the record must stay alive while the sheet runs. The telegram
    // page goes between the other two, or is left out when it is hidden.
    return CLdConfigSheet::Run(config, ports, [&config](CLdConfigSheet& sheet) {
        sheet.AddPage(new CPicEthernetSettingsPage(config));
        if (!LdTelegramPageHidden())
            sheet.AddPage(new CLdRecordTelegramPage(config, kTelegramFields));
        auto* about = new CLdVersionsDlg;
        about->ShowSeparatorInsteadOfPlatformLine();
        sheet.AddPage(about);
    });
}

} // namespace td
