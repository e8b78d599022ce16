/*
 * Edits the line parameters and the connection type of one port configuration, which the
 * constructor looks up by port number and keeps in m_config. Text and button-index variables carry
 * the values: PreInitDialog loads them, DoDataExchange swaps them with the controls, and Validate
 * checks them before StoreToProject writes them. Without a configuration the dialog loads and
 * stores nothing, and Validate refuses. Storing can reach beyond the edited port, because the
 * other serial port may have to give up its connection type.
 */
#include "ui/settings/CDiaSetupPortParam.h"

#include "platform/StringTable.h"
#include "setup/DPortConfig.h"
#include "setup/SetupAccessors.h"
#include "ui/dialogs/ComboChoices.h"
#include "ui/dialogs/DialogItems.h"
#include "ui/settings/PortDataBits.h"
#include "ui/settings/SettingsControls.h"
#include "ui/shell/TextCodec.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr uint32_t kPortCaption = 15041;
// Entry 0 belongs to port 1 and entry 1 to port 2, as in kHelpIds, so an index is the port number
// minus one. These names serve as the title when the port has no connection choice.
constexpr uint32_t kPortNames[2] = {11401, 11402};
constexpr uint32_t kUnknownPortCaption = 705;
constexpr int32_t kHelpIds[2] = {503, 504};

// Sets the value in a temporary field and reads its text back, so the list shows the wording that
// the field class itself uses and no project setting changes.
std::string connectionText(int32_t value)
{
    DPortConfig::ConnectionField probe(nullptr);
    probe.SetValue(value);
    std::string text;
    probe.GetText(text);
    return text;
}

} // namespace

CDiaSetupPortParam::CDiaSetupPortParam(int32_t port, QWidget* parent)
    : CDiaGeneral(parent),
      m_port(port),
      m_config(GetSetupPortConfig(port)),
      m_connectionCombo(SettingsItem(new QComboBox, 190)),
      m_baudCombo(SettingsItem(new QComboBox, 189)),
      m_parity {SettingsItem(new QRadioButton("&None"), 196), SettingsItem(new QRadioButton("&Even"), 193),
                SettingsItem(new QRadioButton("&Odd"), 195)},
      m_dataBits {SettingsItem(new QRadioButton("&7"), 197), SettingsItem(new QRadioButton("&8"), 198)},
      m_stopBits {SettingsItem(new QRadioButton("&1"), 199), SettingsItem(new QRadioButton("&2"), 200)}
{
    setWindowTitle("Port parameters");
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(SettingsItem(new QLabel("&Connection:"), 1371), 0, 0);
    grid->addWidget(m_connectionCombo, 0, 1);
    grid->addWidget(SettingsItem(new QLabel("&Baudrate:"), 201), 1, 0);
    grid->addWidget(m_baudCombo, 1, 1);
    layout->addLayout(grid);
    layout->addWidget(RadioGroup("Parity", 203, {m_parity[0], m_parity[1], m_parity[2]}));
    layout->addWidget(RadioGroup("Databits", 205, {m_dataBits[0], m_dataBits[1]}));
    layout->addWidget(RadioGroup("Stopbits", 204, {m_stopBits[0], m_stopBits[1]}));
    AddOkCancel(this, layout);
}

void CDiaSetupPortParam::PreInitDialog()
{
    if (!m_config)
        return;
    if (m_config->baudrate.IsSupported())
        m_config->baudrate.GetText(m_baudText);
    if (m_config->connection.IsSupported())
        m_config->connection.GetText(m_connectionText);
    // Parity goes through a mapping because the buttons have an order of their own: none, even,
    // odd.
    if (m_config->parity.IsSupported())
        m_parityIndex = RadioOfParity(m_config->parity.GetValue());
    // Data and stop bits become button indexes by subtracting the value of the first button; two
    // stop bits, for example, give index 1. A field the model lacks leaves its variable unchanged.
    if (m_config->dataBits.IsSupported())
        m_dataIndex = static_cast<int32_t>(m_config->dataBits.GetValue()) - kFirstDataBits;
    if (m_config->stopBits.IsSupported())
        m_stopIndex = static_cast<int32_t>(m_config->stopBits.GetValue()) - 1;
}

bool CDiaSetupPortParam::DoDataExchange(bool save)
{
    if (save) {
        m_baudText = ToAnsi(m_baudCombo->currentText());
        m_connectionText = ToAnsi(m_connectionCombo->currentText());
        m_parityIndex = CheckedRadio(m_parity);
        m_dataIndex = CheckedRadio(m_dataBits);
        m_stopIndex = CheckedRadio(m_stopBits);
        return true;
    }
    // The lists are searched by text, without regard to case. A text that is not found gives -1
    // and leaves the combo without a choice.
    m_baudCombo->setCurrentIndex(m_baudCombo->findText(FromAnsi(m_baudText), Qt::MatchFixedString));
    m_connectionCombo->setCurrentIndex(m_connectionCombo->findText(FromAnsi(m_connectionText), Qt::MatchFixedString));
    CheckRadio(m_parity, m_parityIndex);
    CheckRadio(m_dataBits, m_dataIndex);
    CheckRadio(m_stopBits, m_stopIndex);
    return true;
}

void CDiaSetupPortParam::OnInitItems()
{
    // Only the two built-in serial ports have a title and a help page of their own.
    const bool builtIn = m_port == 1 || m_port == 2;
    // Set before the test for a configuration, so that a port other than 1 and 2 gets this title
    // even when it has none.
    if (!builtIn)
        setWindowTitle(FromAnsi(LoadResString(kUnknownPortCaption)));
    if (!m_config)
        return;
    const bool connection = m_config->connection.IsSupported();
    if (builtIn) {
        // With a connection choice, port 2 is titled with the text of kPortCaption followed by
        // "2"; without one, it gets the second entry of kPortNames.
        setWindowTitle(FromAnsi(connection ? LoadResString(kPortCaption) + std::to_string(m_port)
                                           : LoadResString(kPortNames[m_port - 1])));
        m_helpId = kHelpIds[m_port - 1];
    }
    auto enable = [this](std::initializer_list<int32_t> ids, bool on) {
        for (int32_t id : ids)
            FindDialogItem(this, id)->setEnabled(on);
    };
    if (m_config->baudrate.IsSupported())
        FillComboAndSelectText(m_config->baudrate, *m_baudCombo, m_baudText);
    else
        enable({189, 201}, false);
    if (connection) {
        // Offers just the values the configuration allows, each under its text and with the number
        // as item data. Selection and storing go by the text.
        for (int32_t value : m_config->connection.GetAllowedValues())
            m_connectionCombo->addItem(FromAnsi(connectionText(value)), value);
        // The selection has to wait until the loop has filled the list, since findText can only
        // find entries that are there.
        m_connectionCombo->setCurrentIndex(
            m_connectionCombo->findText(FromAnsi(m_connectionText), Qt::MatchFixedString));
    } else {
        enable({190, 1371}, false);
    }
    // The ids pair a group with its first button; a disabled group also disables the child widgets
    // in it.
    if (!m_config->parity.IsSupported())
        enable({196, 203}, false);
    if (!m_config->dataBits.IsSupported())
        enable({197, 205}, false);
    if (!m_config->stopBits.IsSupported())
        enable({199, 204}, false);
}

bool CDiaSetupPortParam::Validate()
{
    if (!m_config)
        return false;
    // The typed text is tried in a temporary field, so the project's connection keeps its value
    // during the check. Two conditions must hold: the text has to be a known one, and the value it
    // stands for has to be allowed. The field is built on m_config, unlike the one in
    // connectionText.
    DPortConfig::ConnectionField chosen(m_config);
    chosen.SetText(m_connectionText);
    const bool connectionAccepted = chosen.IsValidText(m_connectionText) && chosen.IsValueAllowed(chosen.GetValue());
    // Evaluation stops at the first refusal, which puts the focus on that field and leaves the
    // later ones unchecked. Connection, parity and data bits pass without a check when the model
    // lacks them.
    return FocusUnless(m_config->baudrate.IsValidText(m_baudText), m_baudCombo) &&
           FocusUnless(!m_config->connection.IsSupported() || connectionAccepted, m_connectionCombo) &&
           FocusUnless(!m_config->parity.IsSupported() || m_config->parity.IsValueAllowed(ParityOfRadio(m_parityIndex)),
                       FindDialogItem(this, 203)) &&
           FocusUnless(!m_config->dataBits.IsSupported() ||
                           m_config->dataBits.IsInRange(static_cast<uint32_t>(m_dataIndex + kFirstDataBits)),
                       FindDialogItem(this, 205)) &&
           FocusUnless(m_stopIndex >= -1 && m_stopIndex <= 1, FindDialogItem(this, 204));
}

void CDiaSetupPortParam::StoreToProject()
{
    if (!m_config)
        return;
    if (m_config->baudrate.IsSupported())
        m_config->baudrate.SetText(m_baudText);
    if (m_config->connection.IsSupported()) {
        m_config->connection.SetText(m_connectionText);
        // The other port leaves the connection type this one took, for its own line.
        DPortConfig* other = GetSetupPortConfig(m_port == 1 ? 2 : 1);
        // If port 1 takes RS232 while port 2 has it, port 2 goes to RS422; if port 2 takes RS422
        // while port 1 has it, port 1 goes to RS232. The comparison uses the text just stored, and
        // a missing second configuration is skipped.
        if (other && other->connection.TextEquals(m_connectionText))
            other->connection.SetValue(m_port == 1 ? DPortConfig::ConnectionRS422 : DPortConfig::ConnectionRS232);
    }
    if (m_config->parity.IsSupported())
        m_config->parity.SetValue(ParityOfRadio(m_parityIndex));
    // Reverses the subtraction made in PreInitDialog: index 0 is stored as kFirstDataBits, index 1
    // as one more.
    if (m_config->dataBits.IsSupported())
        m_config->dataBits.SetValue(static_cast<uint32_t>(m_dataIndex + kFirstDataBits));
    if (m_config->stopBits.IsSupported())
        m_config->stopBits.SetValue(static_cast<uint32_t>(m_stopIndex + 1));
}

} // namespace td
