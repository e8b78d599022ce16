/*
 * Builds the configuration sheet of the Modbus master and writes accepted values to the
 * configuration record. MasterConfigure fills the pages from the record, runs the sheet and calls
 * Store on the pages only after it was accepted. The first page checks its fields in OnKillActive
 * and keeps the numbers and the clock address in members for Store, whereas the radio buttons and
 * IP texts are read directly when storing. Its clock register depends on the numbering options,
 * which it fetches from the addressing page through a callback at each check.
 */
#include "MasterPages.h"

#include "CLdConfigSheet.h"
#include "CLdRadioPair.h"
#include "CLdTelegramPage.h"
#include "CLdVersionsDlg.h"
#include "LdProtocolTable.h"
#include "MasterConfig.h"
#include "ModbusPageControls.h"
#include "platform/Numbers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>
#include <functional>

namespace td {

namespace {

constexpr int kStationControl = 191;
constexpr int kBlockSizeControl = 192;
constexpr int kClockControl = 193;
// Node n has its address at 1023 + 2n and its unit id at 1024 + 2n, so six nodes take 1023 to
// 1034.
constexpr int kFirstIpControl = 1023; // IP addresses and unit ids alternate
constexpr char kBadClock[] = "Bad Clock register";
constexpr char kBadIp[] = "Bad IP address";

// "Addressing": the numbering options and the entry range of each table they give.
class CMasterAddressingPage : public CLdPropertyPage {
public:
    explicit CMasterAddressingPage(const LdConfigBlock& config)
        : CLdPropertyPage(QStringLiteral("Addressing"), 0x20003),
          m_start(this, QStringLiteral("&0"), 1013, QStringLiteral("&1"), 1014, config.U8(kMasterAddrFormOffset)),
          m_base(this, QStringLiteral("&Decimal"), 1015, QStringLiteral("&Hexadecimal"), 1016,
                 config.U8(kMasterAddressBaseOffset)),
          m_end(this, QStringLiteral("&9999"), 1017, QStringLiteral("&65535"), 1018, config.U8(kMasterMaxAddressOffset))
    {
        auto* grid = new QGridLayout(this);
        int row = 0;
        // The row advances only after the second button, so a pair shares one row and the range
        // labels start at row 3.
        for (CLdRadioPair* pair : {&m_start, &m_base, &m_end}) {
            grid->addWidget(pair->First(), row, 0);
            grid->addWidget(pair->Second(), row++, 1);
            // Each option changes the limits or the digits shown, so both buttons of each pair
            // refresh the labels. The clicked signal comes from user actions, not from setting a
            // button in code, hence the separate ShowRanges call that ends the constructor.
            for (QRadioButton* button : {pair->First(), pair->Second()})
                connect(button, &QRadioButton::clicked, this, [this] { ShowRanges(); });
        }
        const char* tables[] = {"Coil", "Input", "Input reg", "Holding reg"};
        for (int table = 0; table < 4; ++table) {
            m_ranges[table] = new QLabel(this);
            m_ranges[table]->setObjectName(QString::number(1019 + table));
            grid->addWidget(new QLabel(QString::fromLatin1(tables[table]), this), row, 0);
            grid->addWidget(m_ranges[table], row++, 1);
        }
        grid->setRowStretch(row, 1);
        ShowRanges();
    }

    // Gives what the buttons show now, accepted or not; the clock register is checked against
    // this.
    ModbusOptions Options() const
    {
        ModbusOptions options;
        options.oneBased = m_start.Value();
        options.hexadecimal = m_base.Value();
        options.wideEntries = m_end.Value();
        return options;
    }
    void Store(LdConfigBlock& config) const
    {
        config.SetU8(kMasterAddrFormOffset, m_start.Value());
        config.SetU8(kMasterAddressBaseOffset, m_base.Value());
        config.SetU8(kMasterMaxAddressOffset, m_end.Value());
    }

private:
    void ShowRanges()
    {
        const unsigned start = m_start.Value() ? 1 : 0;
        const unsigned end = m_end.Value() ? 65535 : 9999;
        const char* formats[4];
        // Hexadecimal is tested first because four digits hold either limit: 9999 is 270F and
        // 65535 is FFFF, so the entry option does not change the width.
        if (m_base.Value()) {
            formats[0] = "%05X-%05X", formats[1] = "1%04X-1%04X", formats[2] = "3%04X-3%04X", formats[3] = "4%04X-4%04X";
        } else if (m_end.Value()) {
            // 65535 needs five digits after the table digit: holding registers counted from 1 show
            // as 400001-465535. Coils have no table digit but one more place, so zero padding
            // gives 000001-065535.
            formats[0] = "%06u-%06u", formats[1] = "1%05u-1%05u", formats[2] = "3%05u-3%05u", formats[3] = "4%05u-4%05u";
        } else {
            formats[0] = "%05u-%05u", formats[1] = "1%04u-1%04u", formats[2] = "3%04u-3%04u", formats[3] = "4%04u-4%04u";
        }
        for (int table = 0; table < 4; ++table) {
            // The longest range has 13 characters, so the buffer has room to spare. Both limits
            // are unsigned, as %u and %X require.
            char text[32];
            std::snprintf(text, sizeof text, formats[table], start, end);
            m_ranges[table]->setText(QString::fromLatin1(text));
        }
    }

    CLdRadioPair m_start;
    CLdRadioPair m_base;
    CLdRadioPair m_end;
    std::array<QLabel*, 4> m_ranges{};
};

// "Data Format": the word order of 32-bit values.
class CMasterFormatPage : public CLdPropertyPage {
public:
    explicit CMasterFormatPage(const LdConfigBlock& config)
        : CLdPropertyPage(QStringLiteral("Data Format"), 0x20002),
          m_order(this, QStringLiteral("&Motorola"), 1011, QStringLiteral("&Intel"), 1012,
                  config.U8(kMasterFormatOffset))
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(m_order.First());
        layout->addWidget(m_order.Second());
        layout->addStretch();
    }
    void Store(LdConfigBlock& config) const { config.SetU8(kMasterFormatOffset, m_order.Value()); }

private:
    CLdRadioPair m_order;
};

// The first page, "Settings" for RTU or "TCP": both carry the clock register, which is
// read with the numbering options the "Addressing" page shows.
class CMasterFirstPage : public CLdPropertyPage {
public:
    CMasterFirstPage(const LdConfigBlock& config, bool tcp, std::function<ModbusOptions()> options)
        : CLdPropertyPage(tcp ? QStringLiteral("TCP") : QStringLiteral("Settings"), tcp ? 0x20004 : 0x20001),
          m_tcp(tcp), m_options(std::move(options)), m_clock(new QLineEdit(this)),
          m_clockAddress(ModbusLoadAddress(config.Field(kMasterClockOffset, kModbusAddressBytes))),
          m_station(config.U8(kMasterStationOffset)), m_blockSize(config.U16(kMasterBlockSizeOffset))
    {
        m_clock->setObjectName(QString::number(kClockControl));
        std::string clock;
        // An empty register leaves the field blank. The options come from the record here; the
        // addressing page was built from the same record, so both sources still agree.
        if (!m_clockAddress.IsEmpty())
            ModbusFormat(ModbusForm::Master, m_clockAddress, MasterOptionsOf(config), clock);
        m_clock->setText(latin1(clock));

        auto* layout = new QVBoxLayout(this);
        // Made without a parent; addLayout below hands it to the layout of the page.
        auto* grid = new QGridLayout;
        if (tcp) {
            auto* group = new QGroupBox(QStringLiteral("&Ethernet Configuration"), this);
            auto* nodes = new QGridLayout(group);
            for (int node = 0; node < kMasterNodeCount; ++node) {
                auto* ip = new QLineEdit(latin1(config.Text(MasterIpOffset(node), kMasterIpLength + 1)), group);
                ip->setObjectName(QString::number(kFirstIpControl + 2 * node));
                ip->setMaxLength(static_cast<int>(kMasterIpLength));
                m_ips[node] = ip;
                m_unitValues[node] = config.U8(kMasterUnitIdOffset + node);
                // The edit gets no parent here; adding it to the layout makes it a child of the
                // group.
                m_units[node] = NewNumberEdit(kFirstIpControl + 2 * node + 1, m_unitValues[node]);
                nodes->addWidget(labelFor(QStringLiteral("IP Address:"), ip, group), node, 0);
                nodes->addWidget(ip, node, 1);
                nodes->addWidget(labelFor(QStringLiteral("Unit ID:"), m_units[node], group), node, 2);
                nodes->addWidget(m_units[node], node, 3);
            }
            layout->addWidget(group);
        } else {
            m_stationEdit = NewNumberEdit(kStationControl, m_station);
            m_blockSizeEdit = NewNumberEdit(kBlockSizeControl, m_blockSize);
            grid->addWidget(labelFor(QStringLiteral("&Default station:"), m_stationEdit, this), 0, 0);
            grid->addWidget(m_stationEdit, 0, 1);
            grid->addWidget(labelFor(QStringLiteral("&Max block size"), m_blockSizeEdit, this), 1, 0);
            grid->addWidget(m_blockSizeEdit, 1, 1);
            grid->addWidget(new QLabel(QStringLiteral("&bytes per message"), this), 1, 2);
        }
        // Row 2 suits both forms: rows 0 and 1 hold station and block size for RTU and stay empty
        // for TCP.
        grid->addWidget(labelFor(QStringLiteral("&Clock register"), m_clock, this), 2, 0);
        grid->addWidget(m_clock, 2, 1);
        layout->addLayout(grid);
        layout->addStretch();
    }

    // Stops at the first field refused. Numbers reach the members only once their whole group was
    // read, but they stay taken over if the clock register is refused afterwards.
    bool OnKillActive() override
    {
        if (m_tcp) {
            for (int node = 0; node < kMasterNodeCount; ++node) {
                const std::string ip = fromEdit(m_ips[node]);
                // Node 0 must have an address; nodes 1 to 5 may be left empty.
                if (!(node > 0 && ip.empty()) && !MasterIsIpAddress(ip))
                    return refuse(kBadIp, m_ips[node]);
            }
            // Reading into a local array keeps m_unitValues whole: a refusal at node 4 does not
            // leave the new values of nodes 0 to 3 behind.
            std::array<int, kMasterNodeCount> units{};
            for (int node = 0; node < kMasterNodeCount; ++node) {
                if (!ReadRangedValue(m_units[node], 0, 247, units[node]))
                    return false;
            }
            m_unitValues = units;
        } else {
            int station = 0, blockSize = 0;
            if (!ReadRangedValue(m_stationEdit, 0, 247, station) ||
                !ReadRangedValue(m_blockSizeEdit, 1, 128, blockSize))
                return false;
            m_station = station;
            m_blockSize = blockSize;
        }
        return ReadClock();
    }

    // Writes the fields of the shown protocol and the clock register; the settings of the other
    // protocol stay in the record.
    void Store(LdConfigBlock& config) const
    {
        if (m_tcp) {
            for (int node = 0; node < kMasterNodeCount; ++node) {
                config.SetText(MasterIpOffset(node), kMasterIpLength + 1, fromEdit(m_ips[node]));
                // Unit ids are either loaded from a byte or checked to be at most 247, so the cast
                // loses nothing.
                config.SetU8(kMasterUnitIdOffset + node, static_cast<std::uint8_t>(m_unitValues[node]));
            }
        } else {
            config.SetU8(kMasterStationOffset, static_cast<std::uint8_t>(m_station));
            config.SetU16(kMasterBlockSizeOffset, static_cast<std::uint16_t>(m_blockSize));
        }
        ModbusStoreAddress(m_clockAddress, config.Field(kMasterClockOffset, kModbusAddressBytes));
    }

private:
    // A clock register must begin with a number and be an address; a text that is not one
    // is refused rather than stored as far as it could be read.
    bool ReadClock()
    {
        const std::string text = fromEdit(m_clock);
        ModbusAddress address;
        // A blank text skips the checks and leaves the address empty, so clearing the field
        // removes the clock register.
        if (!text.empty()) {
            int number = 0;
            // Only the beginning is tested and the number itself is not used: "4x" gets past this
            // line and is left to ModbusParse, while a text starting with a letter is refused
            // here.
            if (ScanC(text.c_str(), "%d", &number) != 1)
                return refuse(kBadClock, m_clock);
            if (ModbusParse(ModbusForm::Master, text, m_options(), address) != 0 || address.IsEmpty())
                return refuse(kBadClock, m_clock);
            std::string formatted;
            ModbusFormat(ModbusForm::Master, address, m_options(), formatted);
            // The address is written back in its standard form, so the user sees how the entry was
            // understood.
            m_clock->setText(latin1(formatted));
        }
        // Reached only with a blank or a parsed text; a refused one leaves the earlier register in
        // place.
        m_clockAddress = address;
        return true;
    }

    bool m_tcp;
    std::function<ModbusOptions()> m_options;
    QLineEdit* m_clock;
    ModbusAddress m_clockAddress;
    int m_station;
    int m_blockSize;
    // Set for RTU only, as m_ips and m_units are for TCP only; the pointers of the other form stay
    // null, so test m_tcp before using any of them.
    QLineEdit* m_stationEdit = nullptr;
    QLineEdit* m_blockSizeEdit = nullptr;
    std::array<QLineEdit*, kMasterNodeCount> m_ips{};
    std::array<QLineEdit*, kMasterNodeCount> m_units{};
    std::array<int, kMasterNodeCount> m_unitValues{};
};

} // namespace

bool MasterIsIpAddress(const std::string& text)
{
    int parts = 0;
    std::size_t at = 0;
    while (parts < 4) {
        std::size_t digits = 0;
        unsigned value = 0;
        // Reading up to four digits, one more than allowed, lets the check below see and refuse a
        // part such as "1234". The bound also keeps the value at 9999 or less, so it cannot
        // overflow.
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < 4) {
            value = value * 10 + static_cast<unsigned>(text[at++] - '0');
            ++digits;
        }
        if (digits == 0 || digits > 3 || value > 255)
            return false;
        // A dot is required after the first three parts only; whatever follows the fourth is
        // refused by the final return.
        if (++parts < 4) {
            if (at >= text.size() || text[at] != '.')
                return false;
            ++at;
        }
    }
    return at == text.size();
}

// Returns 0 when ParentWindow fails, before any page exists. Accepting and cancelling both return
// 1, so the result does not tell whether the record changed.
short MasterConfigure(LdConfigBlock& config, bool tcp, const std::vector<LdPort>& ports)
{
    QWidget* parent = nullptr;
    if (!CLdConfigSheet::ParentWindow(parent))
        return 0;
    CLdConfigSheet sheet(ports, parent);
    auto* addressing = new CMasterAddressingPage(config);
    // The callback holds a pointer to the addressing page, which is therefore created first,
    // though shown later, and must live as long as this page can be checked.
    auto* first = new CMasterFirstPage(config, tcp, [addressing] { return addressing->Options(); });
    auto* format = new CMasterFormatPage(config);
    sheet.AddPage(first);
    sheet.AddPage(format);
    sheet.AddPage(addressing);
    // Stays null when the page is hidden; the timing fields are then not written after the sheet
    // closes.
    CLdTelegramPage* telegram = nullptr;
    if (!LdTelegramPageHidden()) {
        CLdTelegramPage::Values values;
        values.interval = config.U16(kMasterPollIntervalOffset);
        // The retry time of the page is the field with the key "LowPoll=", here and when storing.
        values.retryTime = config.U16(kMasterLowPollOffset);
        values.timeout = config.U16(kMasterTimeoutOffset);
        values.retries = config.U8(kMasterRetriesOffset);
        telegram = new CLdTelegramPage(values);
        // This driver polls at the interval: its controls stay in use.
        for (const char* control : {"27000", "27001", "27007", "27011"}) {
            if (auto* widget = telegram->findChild<QWidget*>(control))
                widget->setEnabled(true);
        }
        sheet.AddPage(telegram);
    }
    sheet.AddPage(new CLdVersionsDlg);
    // Nothing has been written to the record up to this point, so cancelling has nothing to undo.
    if (sheet.exec() != QDialog::Accepted)
        return 1;
    first->Store(config);
    format->Store(config);
    addressing->Store(config);
    if (telegram) {
        const CLdTelegramPage::Values& values = telegram->Taken();
        config.SetU16(kMasterPollIntervalOffset, static_cast<std::uint16_t>(values.interval));
        config.SetU16(kMasterLowPollOffset, static_cast<std::uint16_t>(values.retryTime));
        config.SetU16(kMasterTimeoutOffset, static_cast<std::uint16_t>(values.timeout));
        config.SetU8(kMasterRetriesOffset, static_cast<std::uint8_t>(values.retries));
    }
    return 1;
}

} // namespace td
