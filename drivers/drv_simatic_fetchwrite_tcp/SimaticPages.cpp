/*
 * Builds the configuration dialog of the driver from a settings page, a telegram page unless that
 * is hidden, and a versions page. The settings page fills its widgets from the record when it is
 * constructed. OnKillActive then checks the port edits and keeps them as numbers in m_rows, and
 * Store writes those numbers, not the edit texts, to the record. An edited port therefore reaches
 * the record only after an OnKillActive that returned true, while address and system are read
 * straight from their widgets.
 */
#include "SimaticPages.h"

#include "CLdConfigSheet.h"
#include "CLdIpAddressCtrl.h"
#include "CLdRecordTelegramPage.h"
#include "CLdVersionsDlg.h"
#include "LdProtocolTable.h"
#include "SimaticConfig.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <array>

namespace td {

namespace {

struct ControllerRow {
    int ip;
    int fetchPort;
    int writePort;
    int system;
};

// The ids do not run evenly (the fetch ports have 1015, 1016 and 1020), so they are listed and not
// computed from the controller number.
constexpr std::array<ControllerRow, kSimaticControllerCount> kRows = {{
    {1012, 1015, 1017, 1036},
    {1013, 1016, 1018, 1037},
    {1014, 1020, 1021, 1038},
}};

// Per controller its IP address, fetch and write ports and S5 or S7.
class CSimaticSettingsPage : public CLdPropertyPage {
public:
    explicit CSimaticSettingsPage(const LdConfigBlock& config) : CLdPropertyPage(QStringLiteral("&Settings"), 0x20001)
    {
        auto* group = new QGroupBox(QStringLiteral("Ethernet Configuration"), this);
        auto* grid = new QGridLayout(group);
        const char* heads[][2] = {{"IP Address", ""}, {"TCP Port", "Fetch"}, {"TCP Port", "Write"}, {"System", ""}};
        for (int column = 0; column < 4; ++column) {
            grid->addWidget(new QLabel(QString::fromLatin1(heads[column][0]), group), 0, column + 1);
            grid->addWidget(new QLabel(QString::fromLatin1(heads[column][1]), group), 1, column + 1);
        }
        for (int controller = 0; controller < kSimaticControllerCount; ++controller) {
            const ControllerRow& ids = kRows[controller];
            Row& row = m_rows[controller];
            row.ip = new CLdIpAddressCtrl(ids.ip, group);
            row.ip->SetText(config.Text(SimaticIpOffset(controller), kSimaticIpLength + 1));
            row.fetchPort = NewNumberEdit(ids.fetchPort, config.U16(SimaticFetchPortOffset(controller)));
            row.writePort = NewNumberEdit(ids.writePort, config.U16(SimaticWritePortOffset(controller)));
            // Starting from the record's ports lets a Store without an earlier OnKillActive write
            // back what was read.
            row.ports = {config.U16(SimaticFetchPortOffset(controller)), config.U16(SimaticWritePortOffset(controller))};
            row.system = new QComboBox(group);
            row.system->setObjectName(QString::number(ids.system));
            row.system->addItems({QStringLiteral("S5"), QStringLiteral("S7")});
            // Any value other than 0 shows as S7, and Store then writes it as 1.
            row.system->setCurrentIndex(config.U8(SimaticSystemOffset(controller)) != 0 ? 1 : 0);
            auto* label = new QLabel(QStringLiteral("PLC &%1:").arg(controller + 1), group);
            // The label's mnemonic, Alt+1 to Alt+3, moves the focus to the first field of the
            // address.
            label->setBuddy(row.ip->Field(0));
            // Grid rows 0 and 1 hold the two heading lines, so the first controller goes to row 2.
            const int line = controller + 2;
            grid->addWidget(label, line, 0);
            grid->addWidget(row.ip, line, 1);
            grid->addWidget(row.fetchPort, line, 2);
            grid->addWidget(row.writePort, line, 3);
            grid->addWidget(row.system, line, 4);
        }
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(group);
        layout->addStretch();
    }

    bool OnKillActive() override
    {
        // All six ports are read into a local array first, so a bad value in the third row leaves
        // the numbers kept for the first two rows unchanged.
        std::array<std::array<int, 2>, kSimaticControllerCount> ports{};
        for (int controller = 0; controller < kSimaticControllerCount; ++controller) {
            if (!ReadRangedValue(m_rows[controller].fetchPort, 0, 65535, ports[controller][0]) ||
                !ReadRangedValue(m_rows[controller].writePort, 0, 65535, ports[controller][1]))
                return false;
        }
        for (int controller = 0; controller < kSimaticControllerCount; ++controller)
            m_rows[controller].ports = ports[controller];
        return true;
    }

    void Store(LdConfigBlock& config) const override
    {
        for (int controller = 0; controller < kSimaticControllerCount; ++controller) {
            const Row& row = m_rows[controller];
            config.SetText(SimaticIpOffset(controller), kSimaticIpLength + 1, row.ip->Text());
            config.SetU16(SimaticFetchPortOffset(controller), static_cast<std::uint16_t>(row.ports[0]));
            config.SetU16(SimaticWritePortOffset(controller), static_cast<std::uint16_t>(row.ports[1]));
            // The choice is made by the shown text, which must stay the same as the one added in
            // the constructor; a text other than S5 stores 1.
            config.SetU8(SimaticSystemOffset(controller), row.system->currentText() == QStringLiteral("S5") ? 0 : 1);
        }
    }

private:
    // The widgets belong to their Qt parents; these pointers only refer to them.
    struct Row {
        CLdIpAddressCtrl* ip = nullptr;
        QLineEdit* fetchPort = nullptr;
        QLineEdit* writePort = nullptr;
        QComboBox* system = nullptr;
        // Fetch port, then write port, as last accepted by OnKillActive or as read from the
        // record.
        std::array<int, 2> ports{};
    };
    std::array<Row, kSimaticControllerCount> m_rows{};
};

// The driver polls at the interval and keeps no retries of its own.
constexpr LdTelegramFields kTelegramFields = {kSimaticLowPollOffset, kSimaticTimeoutOffset, LdTelegramFields::kNone,
                                              1, kSimaticPollIntervalOffset};

} // namespace

short SimaticConfigure(LdConfigBlock& config, const std::vector<LdPort>& ports)
{
    return CLdConfigSheet::Run(config, ports, [&config](CLdConfigSheet& sheet) {
        sheet.AddPage(new CSimaticSettingsPage(config));
        // The settings page stores no timing values, so without this page the sheet offers no
        // edits for them.
        if (!LdTelegramPageHidden())
            sheet.AddPage(new CLdRecordTelegramPage(config, kTelegramFields));
        auto* about = new CLdVersionsDlg;
        about->SetListId(1005);
        sheet.AddPage(about);
    });
}

} // namespace td
