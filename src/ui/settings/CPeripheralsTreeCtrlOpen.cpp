// The peripherals tree: which item opens what, Alt+Enter, the context menu and its
// commands.

#include "ui/settings/CPeripheralsTreeCtrl.h"

#include "compiler/settings/TOSetupExpansionPorts.h"
#include "core/ActiveDocumentSeam.h"
#include "core/ProjectAccessors.h"
#include "driverhost/CPLCDriver.h"
#include "objects/lists/DQkey.h"
#include "objects/lists/DQkeyContainer.h"
#include "platform/StringTable.h"
#include "setup/DPortSel.h"
#include "setup/DSetupExpansionPorts.h"
#include "setup/SetupAccessors.h"
#include "terminal/Terminal.h"
#include "ui/dialogs/CDiaGeneral.h"
#include "ui/settings/CDiaSetupPort.h"
#include "ui/settings/CardDialogs.h"
#include "ui/settings/PeripheralItemData.h"
#include "ui/settings/SettingsLaunchers.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewOpening.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace td {

namespace {

constexpr int32_t kPropertiesCommand = 30198;
constexpr int32_t kAddKeyboardCommand = 30207;
constexpr int32_t kDeleteKeyboardCommand = 30208;
constexpr int32_t kOpenKeyboardCommand = 30209;
constexpr uint32_t kKeyboardText = 930;
constexpr uint32_t kAddText = 932;
constexpr uint32_t kDeleteText = 933;
constexpr uint32_t kOpenText = 934;
constexpr uint32_t kPropertiesText = 920;
constexpr uint32_t kConnectionText = 921;
// Announces to the open views that an object is about to be deleted.
constexpr int32_t kObjectDeletedHint = 18;
constexpr char kSharesTerminal[] = "DRIVER 1";

// The port value each connection command assigns.
struct ConnectionCommand {
    int32_t id;
    int32_t port;
};
// The ids do not follow the order of the ports, so a table is needed rather than arithmetic: 30199
// gives port 2, but 30201 gives port 1. A new connection command needs a row here, or OnCommand
// ignores it.
constexpr ConnectionCommand kConnectionCommands[] = {
    {30201, 1}, {30199, 2}, {30200, 3}, {30204, 9}, {30206, 10}, {30205, 11}, {30202, 12}, {30203, 13}, {30299, 14},
};

QString text(uint32_t id)
{
    return FromAnsi(LoadResString(id));
}

} // namespace

// With execute false, tells whether the item can be opened and runs no dialog. With execute true,
// opens it and returns true only if the dialog was confirmed and the tree rebuilt. A confirmed
// dialog that needs no rebuild therefore returns false, so the result must not be read as
// "confirmed".
bool CPeripheralsTreeCtrl::OpenItem(QTreeWidgetItem* item, bool execute)
{
    const int role = roleOf(item);
    // A built-in port's connection child opens what its port opens.
    const int placeRole = role == RoleNone && item && item->parent() ? roleOf(item->parent()) : role;
    if (placeRole == RoleNone)
        return false;
    PeripheralItem decoded;
    // The return value is not needed: the kind decides which branch is taken, and drivers and
    // keyboards are told apart by role further down.
    DecodePeripheralItem(GetItemData(item), decoded);
    // The branches set three answers: whether the item opens, whether its dialog can change the
    // tree, and whether the user confirmed. Every dialog call stands behind execute, which keeps
    // the plain question free of side effects.
    bool openable = true;
    bool rebuilds = false;
    bool confirmed = false;
    if (decoded.kind == kPeripheralFunction) {
        switch (decoded.index) {
        case kFunctionPrinter:
            confirmed = execute && RunSetupPrinterDialog();
            break;
        case kFunctionNoProt:
            confirmed = execute && RunNoProtDialog();
            break;
        case kFunctionController1:
        case kFunctionController2: {
            const int32_t controller = decoded.index == kFunctionController1 ? 1 : 2;
            openable = controller == 1 || secondControllerOpenable();
            rebuilds = true;
            // The order of the conditions matters: the driver dialog runs only for a controller
            // that may be opened, and only on execute.
            confirmed = openable && execute && ChangeControllerDriver(controller);
            if (confirmed) {
                // The port configurations follow the new driver before the tree is rebuilt at the
                // end.
                if (DPortSel* ports = GetSetupPortSel())
                    ports->SyncPortConfigs();
            }
            break;
        }
        case kFunctionTranspMode: {
            Terminal* terminal = GetCurrentTerminal();
            const DPortSel* ports = GetSetupPortSel();
            const std::string family = terminal ? terminal->GetFamilyName() : std::string();
            // One of these is enough. Without a terminal the family is empty, so only transparent
            // mode on a TCP/IP port can still open the item.
            openable = family == "50" || family == "90" || (ports && ports->IsTranspModeOnTCPIPPort()) ||
                       (terminal && terminal->SupportsTwoControllers());
            confirmed = openable && execute && RunTransparentModeDialog();
            break;
        }
        case kFunctionNetwork:
            confirmed = execute && RunSetupNetPortDialog();
            break;
        case kFunctionModem:
            confirmed = execute && RunModemDialog();
            break;
        case kFunctionTcpip1:
        case kFunctionTcpip2:
            // The item goes along because its parent decides whether the connection has a port at
            // all.
            confirmed = execute && editTcpipConnection(item, decoded.index == kFunctionTcpip1 ? 1 : 2);
            break;
        default:
            openable = false;
            break;
        }
    } else if (decoded.kind == kPeripheralPlace) {
        switch (decoded.index) {
        case kPlacePort1:
        case kPlacePort2:
            rebuilds = true;
            confirmed = execute && (decoded.index == kPlacePort1 ? RunPortParamDialog1() : RunPortParamDialog2());
            break;
        case kPlaceSlotsRoot:
        case kPlaceSlot:
            rebuilds = true;
            // A slot passes its own number to the dialog; the root of the slots passes 0.
            confirmed = execute && RunExpansionPortsDialog(decoded.index == kPlaceSlot ? decoded.a : 0);
            break;
        case kPlaceCard:
        case kPlaceCardPort:
            // openCard is asked first and run second, so both modes use the same test of the card
            // type.
            openable = openCard(decoded.a, false);
            confirmed = openable && execute && openCard(decoded.a, true);
            break;
        default:
            openable = false;
            break;
        }
    } else if (role == RoleDriver1 || role == RoleDriver2) {
        openable = role == RoleDriver1 || secondControllerOpenable();
        confirmed = openable && execute && ConfigureControllerDriver(role == RoleDriver1 ? 1 : 2);
        if (confirmed) {
            // The tree may sit in a window of another class; then there is no title to mark.
            if (auto* dialog = dynamic_cast<CDiaGeneral*>(window()))
                SetModifiedTitleMark(dialog, true);
        }
    } else if (isKeyboardItem(item)) {
        rebuilds = true;
        // For a keyboard item the data is its station number. A station that is no longer in the
        // container makes the item unopenable.
        DQkey* keyboard = m_keyboards ? m_keyboards->FindByStation(int32_t(GetItemData(item))) : nullptr;
        openable = keyboard != nullptr;
        confirmed = openable && execute && RunQkeyPropertiesDialog(*keyboard);
    } else {
        openable = false;
    }
    if (!execute)
        return openable;
    if (!confirmed || !rebuilds)
        return false;
    // Set before Rebuild so that it is in place while the tree is built. For a connection child it
    // is the role of the port above it.
    m_expandRole = placeRole;
    Rebuild();
    return true;
}

void CPeripheralsTreeCtrl::OpenSelectedItem()
{
    OpenItem(currentItem(), true);
}

bool CPeripheralsTreeCtrl::isKeyboardItem(const QTreeWidgetItem* item) const
{
    const int role = roleOf(item);
    // Keyboards have consecutive roles, one for each possible keyboard; the upper end is excluded.
    return role >= RoleKeyboard && role < RoleKeyboard + kMaxKeyboards;
}

bool CPeripheralsTreeCtrl::secondControllerOpenable() const
{
    // Without a first driver there is nothing to ask: the second controller stays closed.
    CPLCDriver* first = GetPlcDriver(1);
    return first && first->GetDriverSupportsTerminal(kSharesTerminal) == 1;
}

// With execute false only the card type is tested; with true the card's dialog runs and the result
// tells whether it was confirmed.
bool CPeripheralsTreeCtrl::openCard(int32_t slot, bool execute) const
{
    DSetupExpansionPorts* expansion = GetSetupExpansionPorts();
    const int32_t type = expansion ? expansion->GetCardType(slot).GetValue() : 0;
    // The range relies on the order of the card types, so a type added outside it opens nothing.
    // As long as PBDP is above 0, the test also covers a missing expansion: its type is 0, and the
    // pointer is not used further down.
    if (type < TOSetupExpansionPorts::PBDP || type > TOSetupExpansionPorts::Memory)
        return false;
    if (!execute)
        return true;
    // This card is set up as a network port and has no case in RunCardDialog, which would return
    // false for it.
    if (type == TOSetupExpansionPorts::XBC50E) {
        CDiaSetupPort dialog(CDiaSetupPort::kNetworkPort, CDiaSetupPort::kXbc50eCard);
        // Setting a parent without flags would turn the dialog into a plain child widget. Passing
        // its own flags keeps it a window.
        dialog.setParent(GetMainFrame(), dialog.windowFlags());
        return dialog.exec() == QDialog::Accepted;
    }
    DBase* card = expansion->GetCardSetup(slot, type);
    return card && RunCardDialog(type, *card, GetMainFrame());
}

bool CPeripheralsTreeCtrl::editTcpipConnection(QTreeWidgetItem* item, int32_t connection) const
{
    // Under "Unused functions" the connection has no port whose dialog could open.
    PeripheralItem parent;
    // The item must have a parent, as it is used without a test.
    DecodePeripheralItem(GetItemData(item->parent()), parent);
    return parent.kind == kPeripheralPlace && RunTcpipConnectionDialog(connection);
}

void CPeripheralsTreeCtrl::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && (event->modifiers() & Qt::AltModifier)) {
        OpenSelectedItem();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void CPeripheralsTreeCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeWidgetItem* item = event->button() == Qt::LeftButton ? itemAt(event->position().toPoint()) : nullptr;
    // An item that opens nothing keeps the tree's normal double click, such as expanding and
    // collapsing.
    if (!item || m_dragging || !OpenItem(item, false)) {
        QTreeWidget::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    HideHoverHelp();
    // OpenSelectedItem works on the current item, so the clicked one has to become current first.
    setCurrentItem(item);
    OpenSelectedItem();
}

void CPeripheralsTreeCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    // A right click opened the menu on its press already.
    if (event->reason() == QContextMenuEvent::Keyboard && currentItem())
        OnContextMenu();
}

// Builds the menu for the current item, runs it and passes the chosen id to OnCommand. The
// commands then find their item in m_contextItem and their function in m_function, both set while
// the menu is built.
void CPeripheralsTreeCtrl::OnContextMenu()
{
    if (CancelDrag())
        return;
    // The bubble below the pointer would cover the menu, which opens there too.
    HideHoverHelp();
    QTreeWidgetItem* selected = currentItem();
    QMenu menu(this);
    m_contextItem = selected;
    const int count = m_keyboards ? m_keyboards->GetCount() : 0;
    // The command id travels as the action's data, which is read back when the menu closes.
    auto add = [&menu](const QString& label, int32_t id) {
        QAction* action = menu.addAction(label);
        action->setData(id);
        return action;
    };
    const QString keyboard = text(kKeyboardText);
    if (isKeyboardItem(selected)) {
        add(text(kOpenText), kOpenKeyboardCommand);
        if (count < kMaxKeyboards)
            add(text(kAddText) + keyboard, kAddKeyboardCommand);
        if (count > 0)
            add(text(kDeleteText) + keyboard, kDeleteKeyboardCommand);
    }
    // Function n has its role at RoleFunction + n - 1, so function 1 lies at RoleFunction itself.
    // This item offers a new keyboard even when none exists yet.
    if (selected && selected == m_roles[size_t(RoleFunction + int(kFunctionPadnet) - 1)] && count < kMaxKeyboards)
        add(text(kAddText) + keyboard, kAddKeyboardCommand);
    addConnectionMenu(menu);
    if (OpenItem(selected, false))
        menu.setDefaultAction(add(text(kPropertiesText), kPropertiesCommand));
    if (menu.isEmpty())
        return;
    const QRect rect = selected ? visualItemRect(selected) : QRect();
    // Opens below the selected row. Without a selection the rectangle is null and its bottom left
    // is (0, -1), the top left corner of the viewport. Closing the menu without a choice returns
    // null.
    QAction* chosen = menu.exec(viewport()->mapToGlobal(rect.bottomLeft()));
    if (chosen)
        OnCommand(chosen->data().toInt());
}

void CPeripheralsTreeCtrl::addConnectionMenu(QMenu& menu)
{
    m_contextItem = currentItem();
    PeripheralItem decoded;
    DPortSel* ports = GetSetupPortSel();
    if (!ports || !DecodePeripheralItem(GetItemData(m_contextItem), decoded))
        return;
    // Remembered for AssignConnection, which runs after the menu has closed. An item that does not
    // decode leaves the old value, but also gets no connection entries.
    m_function = decoded.index;
    const std::vector<DPortSel::MenuItem> items = ports->BuildPortMenu(m_function);
    if (items.empty())
        return;
    QMenu* connections = menu.addMenu(text(kConnectionText));
    for (const DPortSel::MenuItem& item : items) {
        QAction* action = connections->addAction(FromAnsi(item.text));
        action->setData(item.commandId);
        action->setCheckable(true);
        action->setChecked(item.checked);
    }
}

void CPeripheralsTreeCtrl::OnCommand(int32_t id)
{
    switch (id) {
    case kPropertiesCommand: OpenSelectedItem(); return;
    case kAddKeyboardCommand: addKeyboard(); return;
    case kDeleteKeyboardCommand: deleteKeyboard(); return;
    case kOpenKeyboardCommand: openKeyboard(); return;
    default: break;
    }
    // Ids that are neither in the switch nor in the table do nothing.
    for (const ConnectionCommand& command : kConnectionCommands) {
        if (command.id == id)
            AssignConnection(command.port);
    }
}

// The menu's counterpart to drop. The result of SetFunctionPort is not used: the comparison with
// the copy decides whether the document is marked as changed.
void CPeripheralsTreeCtrl::AssignConnection(int32_t port)
{
    DPortSel* ports = GetSetupPortSel();
    if (!ports)
        return;
    DPortSel previous;
    previous.CopyFrom(*ports);
    // A change that leaves conflicts leaves the selection as the port selection left it.
    ports->SetFunctionPort(m_function, port);
    if (m_contextItem)
        m_contextItem->setExpanded(true);
    // Comes before the comparison so that changed serial defaults count too.
    ports->ApplyTCPIPSerialDefaults(previous);
    if (!ports->IsEqualTo(previous))
        SetActiveDocModified(true);
    Rebuild();
}

void CPeripheralsTreeCtrl::addKeyboard()
{
    if (!m_keyboards)
        return;
    int32_t station = 1;
    // Finds the lowest free station: with 1, 2 and 4 taken it stops at 3. If all are taken it ends
    // one above the maximum, and nothing is added.
    while (station <= kMaxKeyboards && m_keyboards->FindByStation(station))
        ++station;
    if (station > kMaxKeyboards)
        return;
    DQkey keyboard;
    keyboard.station.SetValue(uint32_t(station));
    if (!m_keyboards->AppendCopy(keyboard))
        return;
    SetActiveDocModified(true);
    Rebuild();
}

void CPeripheralsTreeCtrl::deleteKeyboard()
{
    DQkey* keyboard = m_keyboards ? m_keyboards->FindByStation(int32_t(GetItemData(m_contextItem))) : nullptr;
    // The data of another item could happen to equal a station number, so the role is checked as
    // well before anything is deleted.
    if (!keyboard || !isKeyboardItem(m_contextItem))
        return;
    // Read while the keyboard still exists, because the deletion goes by station and not by
    // pointer.
    const int32_t station = GetQkeyStation(*keyboard);
    // No open view may keep the keyboard once it is gone.
    UpdateAllViewsOfActiveDoc(nullptr, kObjectDeletedHint, keyboard);
    m_keyboards->DeleteByStation(station);
    SetActiveDocModified(true);
    Rebuild();
}

void CPeripheralsTreeCtrl::openKeyboard()
{
    DQkey* keyboard = m_keyboards ? m_keyboards->FindByStation(int32_t(GetItemData(m_contextItem))) : nullptr;
    // The same double test as for deleting. The tree is not rebuilt after this dialog.
    if (keyboard && isKeyboardItem(m_contextItem))
        RunQkeyViewDialog(*keyboard);
}

} // namespace td
