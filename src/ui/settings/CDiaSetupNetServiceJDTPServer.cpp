/*
 * Edits a JDTP server service through a working copy. The constructor takes the client limit from
 * the converter, and both the range check in DoDataExchange and the wrap in OnDeltaPos use that
 * same m_maximum. Arrow buttons and arrow keys meet in OnDeltaPos, which writes the edit and then
 * has the changed items stored. DescribeItem ties the port, the clock flag and the client count to
 * their controls, while the data register signal goes through m_dataEntry.
 */
#include "ui/settings/CDiaSetupNetServiceJDTPServer.h"

#include "ui/dialogs/DialogItems.h"
#include "ui/settings/NetServiceDataRow.h"
#include "ui/settings/SettingsControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace td {

namespace {

// Without a converter the limit every model has.
constexpr uint32_t kDefaultMaxClients = 20;

QToolButton* arrow(Qt::ArrowType type, const char* tip)
{
    auto* button = new QToolButton;
    button->setArrowType(type);
    button->setToolTip(tip);
    // A held button goes on stepping, since each repeat emits clicked again.
    button->setAutoRepeat(true);
    button->setFixedSize(16, 11);
    return button;
}

} // namespace

CDiaSetupNetServiceJDTPServer::CDiaSetupNetServiceJDTPServer(DSetupNetServiceJDTPServer& service, QWidget* parent)
    : CDiaSetupNetService(service, "Setup JDTP Server service", parent),
      m_portEdit(DigitsOnly(SettingsItem(new QLineEdit, 1312))),
      m_maxEdit(DigitsOnly(SettingsItem(new QLineEdit, 1314))),
      m_upDown(SettingsItem(new QWidget, 1344)),
      m_clockServerBox(SettingsItem(new QCheckBox("&Clock server"), 1323))
{
    TOSetupNetService* rules = DSetupNetService::Converter();
    m_maximum = rules ? static_cast<uint32_t>(rules->GetMaxClients()) : kDefaultMaxClients;
    m_maxClients = m_maximum;

    auto* up = arrow(Qt::UpArrow, "One client more");
    auto* down = arrow(Qt::DownArrow, "One client less");
    auto* arrows = new QVBoxLayout(m_upDown);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    arrows->addWidget(up);
    arrows->addWidget(down);
    connect(up, &QToolButton::clicked, this, [this] { OnDeltaPos(1); });
    connect(down, &QToolButton::clicked, this, [this] { OnDeltaPos(-1); });
    // The arrow keys in the edit step as the up-down's arrows do.
    m_maxEdit->installEventFilter(this);

    auto* grid = new QGridLayout;
    AddRow(grid, SettingsItem(new QLabel("Server &port:"), 1313), m_portEdit);
    AddRow(grid, SettingsItem(new QLabel("&Max Clients :"), 1345), m_maxEdit);
    // The Max Clients row is the last one at this point, so rowCount() - 1 puts the arrows beside
    // its edit.
    grid->addWidget(m_upDown, grid->rowCount() - 1, 2);
    AddSignalRow(this, grid, grid->rowCount(), kNetServiceDataRow);
    grid->addWidget(m_clockServerBox, grid->rowCount(), 0, 1, 2);
    m_layout->addLayout(grid);
    AddOkCancel(this, m_layout);
}

bool CDiaSetupNetServiceJDTPServer::DescribeItem(int n, FieldBinding& record)
{
    record.Clear();
    record.SetDialog(this);
    switch (n) {
    case 0: return BindPort(record, m_portEdit, FindDialogItem(this, 1313));
    case 1:
        record.BindFieldKind4(copy().clockSync);
        record.BindVariable(m_clockServer);
        record.SetControl(m_clockServerBox);
        return true;
    case 2:
        record.BindFieldKind3(copy().maxClients);
        record.BindVariable(m_maxClients);
        record.SetControl(m_maxEdit);
        return true;
    default: return false;
    }
}

void CDiaSetupNetServiceJDTPServer::OnInitItems()
{
    SetupItemControls();
    TOSetupNetService* rules = DSetupNetService::Converter();
    // Without a converter nothing says that the choice is allowed, so the box is disabled.
    m_clockServerBox->setEnabled(rules && rules->IsServerClockSyncSelectable());
    InitSignalRow(this, kNetServiceDataRow, m_dataEntry, copy().dataRegIO);
}

bool CDiaSetupNetServiceJDTPServer::DoDataExchange(bool save)
{
    return ExchangeNumberInRange(m_maxEdit, m_maxClients, save, 1, m_maximum);
}

bool CDiaSetupNetServiceJDTPServer::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps the two arrow keys from the edit; every other event goes on to the base
    // class.
    if (watched == m_maxEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            OnDeltaPos(key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return CDiaSetupNetService::eventFilter(watched, event);
}

void CDiaSetupNetServiceJDTPServer::OnDeltaPos(int step)
{
    // Text that is no number, an empty edit included, counts as 0. With a maximum of 20, stepping
    // up from 20 gives 21 and wraps to 1, stepping down from 1 gives 0 and wraps to 20, and an
    // empty edit stepped up gives 1. The sum is signed so that values below 1 can be seen.
    int64_t value = m_maxEdit->text().toLongLong() + step;
    if (value < 1)
        value = m_maximum;
    else if (value > static_cast<int64_t>(m_maximum))
        value = 1;
    m_maxClients = static_cast<uint32_t>(value);
    m_maxEdit->setText(QString::number(value));
    StoreChangedItems();
}

} // namespace td
