/*
 * Builds the slave drivers' configuration sheet and writes the user's choices back to the
 * configuration block. Each page copies its fields from the block when constructed. OnKillActive
 * of the settings and conversion pages checks the edits and takes the values over into members,
 * and Store later writes these to the block. The addressing page is shared: the other two pages
 * ask it through a callback whether entries are one-based whenever they read an address.
 * ModbusSlaveConfigure creates the pages, runs the sheet and calls the Store methods only after
 * the sheet was accepted.
 */
#include "ModbusSlavePages.h"

#include "CLdConfigSheet.h"
#include "CLdRadioPair.h"
#include "CLdVersionsDlg.h"
#include "ModbusPageControls.h"
#include "ModbusSlaveConfig.h"

#include <QComboBox>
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

constexpr char kBadClock[] = "Bad Clock register";
constexpr char kWordExpected[] = "IO must be of word type.";
constexpr char kBitExpected[] = "IO must be of bit type.";
constexpr char kTypeNotValid[] = "Type not valid!";
// Both arrays are indexed by SlaveDeviceType and have to keep its order. TypeOfText also searches
// these texts to get from a list selection back to the type.
constexpr std::array<const char*, 4> kTypeTexts = {"BIT", "WORD", "DWORD", "STRING"};
// Upper limit of a row's count for each type: a DWORD row takes 1 to 16383 devices.
constexpr std::array<int, 4> kHighestCount = {65535, 32767, 16383, 65535};

using OptionsSource = std::function<ModbusOptions()>;

QLineEdit* addressEdit(int controlId, const ModbusAddress& address, const ModbusOptions& options, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::number(controlId));
    edit->setMaxLength(static_cast<int>(kSlaveMapsToLength));
    std::string text;
    // An address that is empty or cannot be formatted shows as an empty edit box.
    if (!address.IsEmpty())
        ModbusFormat(ModbusForm::Slave, address, options, text);
    edit->setText(latin1(text));
    return edit;
}

// Parses the edit's address; a text that parses is shown again in its formatted form, a
// text that does not is left as the user typed it, so that it can be corrected.
bool readAddress(QLineEdit* edit, const ModbusOptions& options, ModbusAddress& address)
{
    // An empty edit box succeeds and gives the empty address, so callers that need an address must
    // test for that themselves.
    if (ModbusParse(ModbusForm::Slave, fromEdit(edit), options, address) != 0)
        return false;
    std::string text;
    if (!address.IsEmpty())
        ModbusFormat(ModbusForm::Slave, address, options, text);
    // The user sees how the text was understood: "5" turns into "00005".
    edit->setText(latin1(text));
    return true;
}

// "Addressing": zero- or one-based entries.
class CSlaveAddressingPage : public CLdPropertyPage {
public:
    // Both choices are shown with sample ranges for coils and holding registers next to their
    // buttons.
    explicit CSlaveAddressingPage(const LdConfigBlock& config)
        : CLdPropertyPage(QStringLiteral("Addressing"), 0x20002),
          m_start(this, QStringLiteral("&0-based"), 13, QStringLiteral("&1-based"), 14, config.U8(kSlaveAddrFormOffset))
    {
        auto* grid = new QGridLayout(this);
        grid->addWidget(m_start.First(), 0, 0);
        grid->addWidget(new QLabel(QStringLiteral("00000-02047"), this), 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("40000-42047"), this), 0, 2);
        grid->addWidget(m_start.Second(), 1, 0);
        grid->addWidget(new QLabel(QStringLiteral("00001-02047"), this), 1, 1);
        grid->addWidget(new QLabel(QStringLiteral("40001-42047"), this), 1, 2);
        grid->setRowStretch(2, 1);
    }
    ModbusOptions Options() const
    {
        ModbusOptions options;
        // Taken from the buttons on each call, so a change counts for the other pages before
        // anything is stored.
        options.oneBased = m_start.Value();
        return options;
    }
    void Store(LdConfigBlock& config) const { config.SetU8(kSlaveAddrFormOffset, m_start.Value()); }

private:
    CLdRadioPair m_start;
};

// "Data format": the word order of 32-bit values.
class CSlaveFormatPage : public CLdPropertyPage {
public:
    explicit CSlaveFormatPage(const LdConfigBlock& config)
        : CLdPropertyPage(QStringLiteral("Data format"), 0x20003),
          m_order(this, QStringLiteral("&Motorola"), 15, QStringLiteral("&Intel"), 16, config.U8(kSlaveFormatOffset)),
          m_picture(new QLabel(this))
    {
        // Switching the choice toggles both buttons, so ShowOrder runs for each of them; it only
        // sets the text again.
        for (QRadioButton* button : {m_order.First(), m_order.Second()})
            connect(button, &QRadioButton::toggled, this, [this] { ShowOrder(); });
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(m_order.First());
        layout->addWidget(m_order.Second());
        layout->addWidget(m_picture);
        layout->addStretch();
        // The initial selection was made before the signals were connected, so the picture has to
        // be filled once by hand.
        ShowOrder();
    }
    void Store(LdConfigBlock& config) const { config.SetU8(kSlaveFormatOffset, m_order.Value()); }

private:
    void ShowOrder()
    {
        // The value is the one Store writes: zero shows the low word W0 first, nonzero shows W1
        // first. The bytes inside a word are shown the same way in both cases.
        m_picture->setText(m_order.Value() ? QStringLiteral("W1 (HI LO)  W0 (HI LO)")
                                           : QStringLiteral("W0 (HI LO)  W1 (HI LO)"));
    }

    CLdRadioPair m_order;
    QLabel* m_picture;
};

// "Settings": station, clock register and the Ethernet timeout of TCP.
class CSlaveSettingsPage : public CLdPropertyPage {
public:
    // The initializers depend on the order of the members: m_options and m_clockAddress have to
    // exist before m_clock is built from them, and the numbers before their edits. The options
    // parameter has been moved from by then, so only m_options may be called.
    CSlaveSettingsPage(const LdConfigBlock& config, bool tcp, OptionsSource options)
        : CLdPropertyPage(QStringLiteral("Settings"), 0x20001), m_options(std::move(options)),
          m_clockAddress(ModbusLoadAddress(config.Field(kSlaveClockOffset, kModbusAddressBytes))),
          m_station(config.U8(kSlaveStationOffset)), m_timeout(config.U16(kSlaveEthTimeoutOffset)),
          m_stationEdit(NewNumberEdit(191, m_station)),
          m_clock(addressEdit(193, m_clockAddress, m_options(), this)), m_timeoutEdit(NewNumberEdit(480, m_timeout))
    {
        auto* grid = new QGridLayout;
        grid->addWidget(labelFor(QStringLiteral("&Slave station no:"), m_stationEdit, this), 0, 0);
        grid->addWidget(m_stationEdit, 0, 1);
        grid->addWidget(labelFor(QStringLiteral("&Clock register"), m_clock, this), 1, 0);
        grid->addWidget(m_clock, 1, 1);
        m_ethernet = new QGroupBox(QStringLiteral("Ethernet timeout"), this);
        auto* ethernet = new QGridLayout(m_ethernet);
        // The edit has to be a child of the group box, because disabling the box without TCP then
        // disables the edit as well.
        m_timeoutEdit->setParent(m_ethernet);
        ethernet->addWidget(labelFor(QStringLiteral("&When not polled, disconnect after:"), m_timeoutEdit, m_ethernet),
                            0, 0);
        ethernet->addWidget(m_timeoutEdit, 0, 1);
        ethernet->addWidget(new QLabel(QStringLiteral("sec"), m_ethernet), 0, 2);
        m_ethernet->setEnabled(tcp);
        connect(m_clock, &QLineEdit::editingFinished, this, [this] {
            ModbusAddress address;
            // Called only for its effect of showing the text formatted; a text that does not parse
            // is refused later, in OnKillActive.
            readAddress(m_clock, m_options(), address);
        });
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(grid);
        layout->addWidget(m_ethernet);
        layout->addStretch();
    }

    bool OnKillActive() override
    {
        // Everything is read into locals and taken over only at the end, so a refused page keeps
        // its previous values. The timeout starts from the current one, which therefore survives
        // when the edit is disabled.
        int station = 0, timeout = m_timeout;
        if (!ReadRangedValue(m_stationEdit, 0, 247, station))
            return false;
        // The timeout is read only while it is in use.
        if (m_ethernet->isEnabled() && !ReadRangedValue(m_timeoutEdit, 1, 60, timeout))
            return false;
        ModbusAddress clock;
        if (!readAddress(m_clock, m_options(), clock))
            return refuse(kBadClock, m_clock);
        // The clock may be left empty, but otherwise has to be a whole register: "40010" is
        // accepted, "00010" and "40010.3" are refused.
        if (!clock.IsEmpty() && clock.IsDigital())
            return refuse(kWordExpected, m_clock);
        m_station = station;
        m_timeout = timeout;
        m_clockAddress = clock;
        return true;
    }

    void Store(LdConfigBlock& config) const
    {
        // Writes the members and not the edits, so a text that has not passed OnKillActive never
        // reaches the block. The accepted range of 0 to 247 fits the single byte.
        config.SetU8(kSlaveStationOffset, static_cast<std::uint8_t>(m_station));
        config.SetU16(kSlaveEthTimeoutOffset, static_cast<std::uint16_t>(m_timeout));
        ModbusStoreAddress(m_clockAddress, config.Field(kSlaveClockOffset, kModbusAddressBytes));
    }

private:
    // Keep this order: members are initialized as declared, and the edits below use the ones above
    // them.
    OptionsSource m_options;
    ModbusAddress m_clockAddress;
    int m_station;
    int m_timeout;
    QLineEdit* m_stationEdit;
    QLineEdit* m_clock;
    QLineEdit* m_timeoutEdit;
    QGroupBox* m_ethernet = nullptr;
};

// "Protocol Conversion": ten rows that map ranges of the terminal's tables onto devices of
// another controller, directly or through a cached area.
class CSlaveConversionPage : public CLdPropertyPage {
public:
    CSlaveConversionPage(const LdConfigBlock& config, OptionsSource options)
        : CLdPropertyPage(QStringLiteral("Protocol Conversion"), 0x20004), m_options(std::move(options)),
          m_mode(new QComboBox(this)), m_maxBit(config.U16(kSlaveMaxBitOffset)),
          m_maxWord(config.U16(kSlaveMaxWordOffset)),
          m_statusAddress(ModbusLoadAddress(config.Field(kSlaveStatusOffset, kModbusAddressBytes)))
    {
        // One reading of the options serves all the address edits built here; later readings ask
        // again.
        const ModbusOptions shown = m_options();
        m_mode->setObjectName("1044");
        m_mode->addItems({QStringLiteral("None"), QStringLiteral("Direct"), QStringLiteral("Cached")});
        // A stored mode beyond Cached is shown as None.
        m_mode->setCurrentIndex(config.U8(kSlaveModeOffset) <= SlaveModeCached ? config.U8(kSlaveModeOffset) : 0);

        auto* layout = new QVBoxLayout(this);
        auto* top = new QGridLayout;
        top->addWidget(labelFor(QStringLiteral("Conversion mode:"), m_mode, this), 0, 0);
        top->addWidget(m_mode, 0, 1);
        layout->addLayout(top);

        auto* grid = new QGridLayout;
        grid->addWidget(new QLabel(QStringLiteral("First device"), this), 0, 0);
        grid->addWidget(new QLabel(QStringLiteral("Type"), this), 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("Count"), this), 0, 2);
        grid->addWidget(new QLabel(QStringLiteral("Maps to"), this), 0, 3);
        for (int k = 0; k < kSlaveRowCount; ++k) {
            Row& row = m_rows[k];
            const std::size_t at = SlaveRowOffset(k);
            row.first = ModbusLoadAddress(config.Field(at + kSlaveRowFirstOffset, kModbusAddressBytes));
            row.count = config.U16(at + kSlaveRowCountOffset);
            row.type = config.U8(at + kSlaveRowTypeOffset);
            // The control ids of a row are three consecutive numbers, so row 2 has 23, 24 and 25
            // for first device, count and target. The type lists are numbered separately from
            // 1034.
            row.firstEdit = addressEdit(17 + 3 * k, row.first, shown, this);
            row.typeBox = new QComboBox(this);
            row.typeBox->setObjectName(QString::number(1034 + k));
            row.countEdit = NewNumberEdit(18 + 3 * k, row.count);
            // A row without a first device shows a blank count, though row.count keeps the stored
            // number.
            if (row.first.IsEmpty())
                row.countEdit->clear();
            row.mapsTo = new QLineEdit(latin1(config.Text(at + kSlaveRowMapsToOffset, kSlaveMapsToLength + 1)), this);
            row.mapsTo->setObjectName(QString::number(19 + 3 * k));
            row.mapsTo->setMaxLength(static_cast<int>(kSlaveMapsToLength));
            grid->addWidget(row.firstEdit, k + 1, 0);
            grid->addWidget(row.typeBox, k + 1, 1);
            grid->addWidget(row.countEdit, k + 1, 2);
            grid->addWidget(row.mapsTo, k + 1, 3);
            // The stored type is range-checked before it is used as an index, since the block may
            // hold a byte beyond the four types.
            FillTypes(row, row.first,
                      static_cast<std::size_t>(row.type) < kTypeTexts.size() ? kTypeTexts[row.type] : "");
            // A new first device may change between bit and word, so the type list is rebuilt as
            // soon as editing ends.
            connect(row.firstEdit, &QLineEdit::editingFinished, this, [this, k] { Refresh(m_rows[k]); });
        }
        layout->addLayout(grid);

        m_maxBitEdit = NewNumberEdit(1045, m_maxBit);
        m_maxWordEdit = NewNumberEdit(1046, m_maxWord);
        m_status = addressEdit(1050, m_statusAddress, shown, this);
        auto* bottom = new QGridLayout;
        m_maxBitLabel = labelFor(QStringLiteral("Max BIT devices to read when updating cached area:"), m_maxBitEdit, this);
        m_maxWordLabel =
            labelFor(QStringLiteral("Max WORD devices to read when updating cached area:"), m_maxWordEdit, this);
        m_statusLabel = labelFor(QStringLiteral("Status BIT:"), m_status, this);
        bottom->addWidget(m_maxBitLabel, 0, 0);
        bottom->addWidget(m_maxBitEdit, 0, 1);
        bottom->addWidget(m_maxWordLabel, 1, 0);
        bottom->addWidget(m_maxWordEdit, 1, 1);
        bottom->addWidget(m_statusLabel, 2, 0);
        bottom->addWidget(m_status, 2, 1);
        layout->addLayout(bottom);
        layout->addStretch();

        connect(m_status, &QLineEdit::editingFinished, this, [this] {
            ModbusAddress address;
            readAddress(m_status, m_options(), address);
        });
        connect(m_mode, &QComboBox::currentIndexChanged, this, [this] { ApplyEnabling(); });
        // Must come last: ApplyEnabling uses all the controls created above, and the stored mode
        // was selected before the signal was connected.
        ApplyEnabling();
    }

    bool OnKillActive() override
    {
        const ModbusOptions options = m_options();
        // New values are collected here and copied to the rows only when the whole page has
        // passed. A type is the exception, since Refresh may already have updated it in the row.
        std::array<ModbusAddress, kSlaveRowCount> firsts;
        std::array<int, kSlaveRowCount> counts{}, types{};
        for (int k = 0; k < kSlaveRowCount; ++k) {
            Row& row = m_rows[k];
            // Repeated for each row because the addressing may have been switched since the edit
            // was last read.
            Refresh(row);
            counts[k] = row.count;
            types[k] = row.type;
            // A cleared first device empties the row: firsts[k] stays the empty address, while
            // count and type keep their previous values.
            if (fromEdit(row.firstEdit).empty())
                continue;
            // A first device that does not parse (one-based addressing refuses entry 0) is
            // never stored as far as it could be read; as for a type that does not fit it, the
            // row's type box takes the focus.
            if (!readAddress(row.firstEdit, options, firsts[k]))
                return refuse(kTypeNotValid, row.typeBox);
            // Read from the list again and not from row.type. After a change from "00000" to
            // "40000" the old "BIT" is not in the new list, so nothing is selected, the type is -1
            // and the user has to choose one.
            const int type = TypeOfText(row.typeBox->currentText());
            const bool fits = firsts[k].IsDigital() ? type == SlaveTypeBit : type > SlaveTypeBit;
            if (type < 0 || !fits)
                return refuse(kTypeNotValid, row.typeBox);
            // Comes after the type check, because the type is the index for the highest count.
            if (!ReadRangedValue(row.countEdit, 1, kHighestCount[type], counts[k]))
                return false;
            types[k] = type;
        }
        // The limits are checked only in Cached mode; in the other modes the previous values are
        // kept.
        int maxBit = m_maxBit, maxWord = m_maxWord;
        if (m_mode->currentIndex() == SlaveModeCached &&
            (!ReadRangedValue(m_maxBitEdit, 1, 9999, maxBit) || !ReadRangedValue(m_maxWordEdit, 1, 9999, maxWord)))
            return false;
        ModbusAddress status;
        // The status is optional, but has to name a bit: "00010" or "40010.3", not "40010".
        if (!readAddress(m_status, options, status) || (!status.IsEmpty() && !status.IsDigital()))
            return refuse(kBitExpected, m_status);

        // Nothing can be refused from here on, so the rows change together.
        for (int k = 0; k < kSlaveRowCount; ++k) {
            m_rows[k].first = firsts[k];
            m_rows[k].count = counts[k];
            m_rows[k].type = types[k];
        }
        m_maxBit = maxBit;
        m_maxWord = maxWord;
        m_statusAddress = status;
        return true;
    }

    void Store(LdConfigBlock& config) const
    {
        // The mode and the target texts come straight from their controls, the other values from
        // the members that OnKillActive filled.
        config.SetU8(kSlaveModeOffset, static_cast<std::uint8_t>(m_mode->currentIndex()));
        config.SetU16(kSlaveMaxBitOffset, static_cast<std::uint16_t>(m_maxBit));
        config.SetU16(kSlaveMaxWordOffset, static_cast<std::uint16_t>(m_maxWord));
        ModbusStoreAddress(m_statusAddress, config.Field(kSlaveStatusOffset, kModbusAddressBytes));
        for (int k = 0; k < kSlaveRowCount; ++k) {
            const Row& row = m_rows[k];
            const std::size_t at = SlaveRowOffset(k);
            ModbusStoreAddress(row.first, config.Field(at + kSlaveRowFirstOffset, kModbusAddressBytes));
            config.SetU16(at + kSlaveRowCountOffset, static_cast<std::uint16_t>(row.count));
            config.SetU8(at + kSlaveRowTypeOffset, static_cast<std::uint8_t>(row.type));
            // The target is stored as typed, without a check. The field has one byte more than the
            // 18 characters the edit accepts.
            config.SetText(at + kSlaveRowMapsToOffset, kSlaveMapsToLength + 1, fromEdit(row.mapsTo));
        }
    }

private:
    // The address, count and type are the values Store writes; the edits beside them may hold
    // newer text that has not been checked yet.
    struct Row {
        ModbusAddress first;
        int count = 0;
        int type = 0;
        QLineEdit* firstEdit = nullptr;
        QComboBox* typeBox = nullptr;
        QLineEdit* countEdit = nullptr;
        QLineEdit* mapsTo = nullptr;
    };

    static int TypeOfText(const QString& text)
    {
        for (std::size_t type = 0; type < kTypeTexts.size(); ++type) {
            if (text == QLatin1String(kTypeTexts[type]))
                return static_cast<int>(type);
        }
        // Also the result when the list has no selection.
        return -1;
    }

    // The types the first device offers: "BIT" for a bit address, the word types for a word
    // address, none without an address. The text selected before is selected again when
    // the new list has it.
    static void FillTypes(Row& row, const ModbusAddress& first, const QString& selected)
    {
        // Clearing drops the selection too, so callers have to fetch the selected text beforehand.
        row.typeBox->clear();
        if (!first.IsEmpty()) {
            if (first.IsDigital())
                row.typeBox->addItem(QLatin1String(kTypeTexts[SlaveTypeBit]));
            else
                for (int type = SlaveTypeWord; type <= SlaveTypeString; ++type)
                    row.typeBox->addItem(QLatin1String(kTypeTexts[type]));
        }
        // A list that was empty selects its first item by itself. Setting the index explicitly, to
        // -1 when the text is not found, keeps "WORD" from being chosen silently in place of
        // "BIT".
        row.typeBox->setCurrentIndex(row.typeBox->findText(selected));
    }

    // After the first device was edited: shown formatted, its type list rebuilt, and the
    // row's type taken from the text that was selected before.
    void Refresh(Row& row)
    {
        // Copied before FillTypes empties the list.
        const QString selected = row.typeBox->currentText();
        ModbusAddress first;
        // A text that does not read keeps its list until it is corrected.
        if (!readAddress(row.firstEdit, m_options(), first))
            return;
        FillTypes(row, first, selected);
        // Without a selection the row keeps its type, so a type read from the block is not lost
        // while the first device is empty.
        if (const int type = TypeOfText(selected); type >= 0)
            row.type = type;
    }

    void ApplyEnabling()
    {
        const int mode = m_mode->currentIndex();
        const bool cached = mode == SlaveModeCached;
        // The casts give the labels and edits one common type, without which the list would not
        // compile.
        for (QWidget* control : {static_cast<QWidget*>(m_maxBitLabel), static_cast<QWidget*>(m_maxBitEdit),
                                 static_cast<QWidget*>(m_maxWordLabel), static_cast<QWidget*>(m_maxWordEdit),
                                 static_cast<QWidget*>(m_statusLabel), static_cast<QWidget*>(m_status)})
            control->setEnabled(cached);
        // The target is needed in both conversion modes. First device, type and count stay
        // editable even with None.
        for (Row& row : m_rows)
            row.mapsTo->setEnabled(mode == SlaveModeDirect || cached);
    }

    // Set first in the constructor, whose body calls it to format the stored addresses.
    OptionsSource m_options;
    QComboBox* m_mode;
    std::array<Row, kSlaveRowCount> m_rows;
    int m_maxBit;
    int m_maxWord;
    ModbusAddress m_statusAddress;
    QLineEdit* m_maxBitEdit = nullptr;
    QLineEdit* m_maxWordEdit = nullptr;
    QLineEdit* m_status = nullptr;
    QLabel* m_maxBitLabel = nullptr;
    QLabel* m_maxWordLabel = nullptr;
    QLabel* m_statusLabel = nullptr;
};

} // namespace

short ModbusSlaveConfigure(LdConfigBlock& config, const ModbusSlaveSheet& shape, const std::vector<LdPort>& ports)
{
    // Without a parent window to use, the sheet is not shown and the block stays untouched; this
    // is the only path that returns 0.
    QWidget* parent = nullptr;
    if (!CLdConfigSheet::ParentWindow(parent))
        return 0;
    CLdConfigSheet sheet(ports, parent);
    // Created first although it is the second page added: the constructors of the settings and
    // conversion pages already call the options callback, which reads this page.
    auto* addressing = new CSlaveAddressingPage(config);
    // Holds a plain pointer, so it may be called only while the addressing page exists.
    const OptionsSource options = [addressing] { return addressing->Options(); };
    auto* settings = new CSlaveSettingsPage(config, shape.tcp, options);
    auto* format = new CSlaveFormatPage(config);
    sheet.AddPage(settings);
    sheet.AddPage(addressing);
    sheet.AddPage(format);
    // When the shape hides the conversion the pointer stays null, and the stored mode, limits and
    // rows are left as they were.
    CSlaveConversionPage* conversion = shape.conversion ? new CSlaveConversionPage(config, options) : nullptr;
    if (conversion)
        sheet.AddPage(conversion);
    auto* about = new CLdVersionsDlg;
    // The extra text is set only if the dialog has a label with this name.
    if (auto* extra = about->findChild<QLabel*>(QStringLiteral("27020")))
        extra->setText(latin1(shape.aboutExtra));
    sheet.AddPage(about);
    // Cancelling also returns 1, with the block unchanged, so the result does not tell a caller
    // whether anything was edited.
    if (sheet.exec() != QDialog::Accepted)
        return 1;
    // Each page writes only its own fields, so the order of these calls does not matter. They have
    // to run while the sheet and its pages still exist.
    settings->Store(config);
    addressing->Store(config);
    format->Store(config);
    if (conversion)
        conversion->Store(config);
    return 1;
}

} // namespace td
