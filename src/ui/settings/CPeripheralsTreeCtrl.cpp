/*
 * Builds the peripherals tree from the current terminal and the project's setup, and keeps a table
 * from role to item so that an item can be found without searching the tree. Init fetches the
 * keyboards and calls Rebuild, which clears everything and adds the ports, the slots with their
 * cards, the "unused" item and last the functions. That order matters, because FindPortItem looks
 * up a function's parent in the role table. Item pointers do not survive a Rebuild, but roles do.
 */
#include "ui/settings/CPeripheralsTreeCtrl.h"

#include "compiler/settings/TOSetupExpansionPorts.h"
#include "core/ProjectAccessors.h"
#include "objects/lists/DQkey.h"
#include "objects/lists/DQkeyContainer.h"
#include "platform/StringTable.h"
#include "project/DProject.h"
#include "setup/DPortConfig.h"
#include "setup/DPortSel.h"
#include "setup/DSetup.h"
#include "setup/DSetupExpansionPorts.h"
#include "setup/SetupAccessors.h"
#include "terminal/EditionTables.h"
#include "terminal/Terminal.h"
#include "ui/settings/PeripheralItemData.h"
#include "ui/shell/ResourceBitmaps.h"
#include "ui/shell/TextCodec.h"
#include "widgets/StripImage.h"

#include <algorithm>

namespace td {

namespace {

constexpr uint32_t kImageStrip = 414;
constexpr int kImageWidth = 16;

constexpr uint32_t kPortText = 15041;
constexpr uint32_t kRS232Text = 11401;
constexpr uint32_t kRS422Text = 11402;
constexpr uint32_t kSlotText = 678;
constexpr uint32_t kUnusedText = 677;
constexpr int32_t kEthernetTPCardName = 8;
constexpr int32_t kEthernetMemoryCardName = 24;
constexpr int32_t kToolsName = 10;
constexpr int32_t kKeyboardName = 22;
constexpr int32_t kPadnetName = 23;

enum Image : int {
    ImageKeyboard = 8,
    ImageRS422 = 9,
    ImageRS232 = 10,
    ImageSlotsRoot = 12,
    ImageSlot1 = 13,
    ImageSlot2 = 14,
    ImageCentronics = 15,
    ImageCard = 16,
    ImageUnused = 17,
    ImageDriver = 18,
};

// The functions in the order of the tree.
constexpr int32_t kFunctionOrder[] = {1, 2, 3, 4, 11, 5, 6, 9, 10, 7, 8};

// Null when the terminal has no expansion rules or the object is of another type; Rebuild then
// adds no slots at all.
TOSetupExpansionPorts* expansionRules(Terminal& terminal)
{
    return dynamic_cast<TOSetupExpansionPorts*>(terminal.GetTOSetupExpansionPorts());
}

// The picture of a card port: serial RS-232C, serial RS-422 or parallel; -1 for the bus
// and Ethernet ports, which get no item.
int cardPortImage(int32_t port)
{
    switch (port) {
    case 4: case 7: return ImageRS232;
    case 5: case 8: return ImageRS422;
    case 6: case 9: return ImageCentronics;
    default: return -1;
    }
}

// The caption follows from the picture chosen by cardPortImage. Callers must sort out -1 first,
// because every value other than the two serial pictures reads as parallel.
QString cardPortText(int image)
{
    switch (image) {
    case ImageRS232: return FromAnsi(LoadResString(kRS232Text));
    case ImageRS422: return FromAnsi(LoadResString(kRS422Text));
    default: return "Centronics";
    }
}

// Both TCP/IP connections share the network function's picture and the second controller has one
// of its own. The other functions use their number less one as the index in the strip.
int functionImage(int32_t function)
{
    switch (function) {
    case kFunctionTcpip1: case kFunctionTcpip2: return kFunctionNetwork - 1;
    case kFunctionController2: return ImageDriver;
    default: return function - 1;
    }
}

// Without a project the text stays empty, and the driver item is still added with a blank caption.
std::string driverText(int32_t controller)
{
    std::string text;
    if (const DProject* project = GetCurrentProject())
        project->GetDriverDescription(nullptr, &text, controller);
    return text;
}

} // namespace

CPeripheralsTreeCtrl::CPeripheralsTreeCtrl(QWidget* parent)
    : QTreeWidget(parent), m_images(LoadResourceBitmap(kImageStrip)), m_bubble(new CBubble(nullptr))
{
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The hover help follows the mouse without a button held.
    viewport()->setMouseTracking(true);
    // Items open by Enter, Alt+Enter and the context menu, never by a double click on the
    // text.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The timer is only prepared here; the constructor does not start it.
    m_blinkTimer.setInterval(kBlinkMs);
    connect(&m_blinkTimer, &QTimer::timeout, this, &CPeripheralsTreeCtrl::OnBlinkTimer);
}

CPeripheralsTreeCtrl::~CPeripheralsTreeCtrl()
{
    // The tree owns the bubble it created in its constructor.
    delete m_bubble;
}

// Call this once the tree sits in its dialog, because window() answers the top-level widget of
// that moment. The keyboards stay null when there is no setup or the member has another type, and
// the expansion-keyboard function then gets no children.
void CPeripheralsTreeCtrl::Init()
{
    m_bubble->SetOwner(window());
    auto* setup = dynamic_cast<DSetup*>(GetProjectSetup());
    m_keyboards = setup ? dynamic_cast<DQkeyContainer*>(setup->GetMember(DSetup::QkeyContainer)) : nullptr;
    Rebuild();
}

void CPeripheralsTreeCtrl::Rebuild()
{
    // The state is noted by role, since clear() destroys the items and the new ones can only be
    // matched to the old through their role.
    std::array<RoleState, RoleCount> states {};
    for (int role = 0; role < RoleCount; ++role) {
        if (QTreeWidgetItem* item = m_roles[size_t(role)])
            states[size_t(role)] = {item->isExpanded(), item->isSelected()};
    }
    if (m_expandRole != RoleNone)
        states[size_t(m_expandRole)].expanded = true;

    // These pointers are dropped before clear() deletes the items they refer to, so that nothing
    // running meanwhile can follow them.
    m_roles.fill(nullptr);
    m_contextItem = nullptr;
    m_hoverItem = nullptr;
    m_pressed = nullptr;
    m_dropHighlight = nullptr;
    // Painting stays off until the tree is complete, which avoids showing it half built.
    setUpdatesEnabled(false);
    clear();

    if (Terminal* terminal = GetCurrentTerminal()) {
        if (terminal->GetTOPortCfgRS232())
            addPortItem(1);
        if (terminal->GetTOPortCfgRS422())
            addPortItem(2);
        if (TOSetupExpansionPorts* rules = expansionRules(*terminal)) {
            QTreeWidgetItem* root =
                addItem(nullptr, FromAnsi(terminal->GetExpansionSlotText(1)),
                        EncodePeripheralItem(kPeripheralPlace, kPlaceSlotsRoot), ImageSlotsRoot, RoleSlotsRoot);
            addItem(root, FromAnsi(terminal->GetExpansionSlotText(2)),
                    EncodePeripheralItem(kPeripheralPlace, kPlaceSlot, 1), ImageSlot1, RoleSlot1);
            // The card looks up its slot's item by role, so the slot has to be added first.
            addCardItem(1);
            if (rules->GetSlotCount() > 1) {
                addItem(root, FromAnsi(LoadResString(kSlotText) + " 2"),
                        EncodePeripheralItem(kPeripheralPlace, kPlaceSlot, 2), ImageSlot2, RoleSlot2);
                addCardItem(2);
            }
        }
    }
    // Added even without a terminal, and before the functions, because addFunctionItem falls back
    // on it as the parent.
    addItem(nullptr, FromAnsi(LoadResString(kUnusedText)), 0, ImageUnused, RoleUnused);
    for (const int32_t function : kFunctionOrder)
        addFunctionItem(function);

    for (int role = 0; role < RoleCount; ++role) {
        QTreeWidgetItem* item = m_roles[size_t(role)];
        if (!item || role == RoleDriver1 || role == RoleDriver2)
            continue;
        if (states[size_t(role)].expanded)
            item->setExpanded(true);
        // The new item with the same role takes over the selection. If the role has no item any
        // more, nothing is selected in its place.
        if (states[size_t(role)].selected)
            setCurrentItem(item);
    }
    ExpandAll(true);
    setUpdatesEnabled(true);
    m_expandRole = RoleNone;
}

void CPeripheralsTreeCtrl::ExpandAll(bool expand)
{
    if (expand)
        expandAll();
    else
        collapseAll();
}

// The built-in ports are answered straight from the role table, null if the terminal lacks them.
// Other values are compared with the port numbers of both cards, where the card port's own item is
// preferred and the card itself is the fallback.
QTreeWidgetItem* CPeripheralsTreeCtrl::FindPortItem(int32_t port) const
{
    if (port == DPortSel::PortRS232)
        return m_roles[RolePort1];
    if (port == DPortSel::PortRS422)
        return m_roles[RolePort2];
    DSetupExpansionPorts* expansion = GetSetupExpansionPorts();
    // Values up to PortNone mean that no port is assigned.
    if (port <= DPortSel::PortNone || !m_roles[RoleSlotsRoot] || !expansion)
        return nullptr;
    for (int32_t slot = 1; slot <= 2; ++slot) {
        bool matched = false;
        for (int32_t j = 1; j <= 3; ++j) {
            if (expansion->GetCardPortId(slot, j) != port)
                continue;
            // The six card port roles lie in a row: slot 2, port 3 gives RoleCardPort + 3 * 1 + 2,
            // the last of them.
            if (QTreeWidgetItem* item = m_roles[size_t(RoleCardPort + 3 * (slot - 1) + j - 1)])
                return item;
            matched = true;
        }
        // A card with a single usable port has no port items, so its function hangs on the card.
        // If the card has no item either, the search goes on with the next slot.
        if (matched && m_roles[size_t(RoleCard1 + slot - 1)])
            return m_roles[size_t(RoleCard1 + slot - 1)];
    }
    return nullptr;
}

QTreeWidgetItem* CPeripheralsTreeCtrl::GetRoleItem(int role) const
{
    // The range test also turns RoleNone, which is -1, into null instead of an index.
    return role >= 0 && role < RoleCount ? m_roles[size_t(role)] : nullptr;
}

QString CPeripheralsTreeCtrl::GetFunctionLabel(int32_t function)
{
    switch (function) {
    case kFunctionPrinter: return FromAnsi(LoadResString(676));
    case kFunctionNoProt: return FromAnsi(LoadResString(675));
    case kFunctionTools: return FromAnsi(GetEditionString(kToolsName));
    case kFunctionController1: return FromAnsi(LoadResString(674) + " 1");
    case kFunctionTranspMode: return FromAnsi(LoadResString(673));
    case kFunctionNetwork: return FromAnsi(LoadResString(672));
    case kFunctionModem: return FromAnsi(LoadResString(670));
    case kFunctionPadnet: return FromAnsi(GetEditionString(kPadnetName));
    case kFunctionTcpip1: return FromAnsi(LoadResString(671) + " 1");
    case kFunctionTcpip2: return FromAnsi(LoadResString(671) + " 2");
    case kFunctionController2: return FromAnsi(LoadResString(674) + " 2");
    default: return "??????";
    }
}

uint32_t CPeripheralsTreeCtrl::GetItemData(const QTreeWidgetItem* item)
{
    // A null item gives 0, which is also the number carried by the "unused" and driver items.
    return item ? item->data(0, Qt::UserRole).toUInt() : 0;
}

int CPeripheralsTreeCtrl::GetItemImage(const QTreeWidgetItem* item)
{
    // The answer for null is -1, because 0 can be an index in the strip.
    return item ? item->data(0, kImageRole).toInt() : -1;
}

// Creates the item as the last child of the parent, or at the top level when that is null, and
// enters it in the role table. The number and image index are kept as item data so that they can
// be read back later; the icon alone would not tell its index.
QTreeWidgetItem* CPeripheralsTreeCtrl::addItem(QTreeWidgetItem* parent, const QString& text, uint32_t data, int image,
                                               int role)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    item->setText(0, text);
    item->setData(0, Qt::UserRole, data);
    item->setData(0, kImageRole, image);
    item->setIcon(0, QIcon(StripImage(m_images, image, kImageWidth)));
    if (role != RoleNone)
        m_roles[size_t(role)] = item;
    return item;
}

void CPeripheralsTreeCtrl::setImage(QTreeWidgetItem* item, int image)
{
    // Being static, this finds the picture strip through the item, which must therefore already
    // belong to a tree of this class; the cast does not check it.
    auto* tree = static_cast<CPeripheralsTreeCtrl*>(item->treeWidget());
    item->setData(0, kImageRole, image);
    item->setIcon(0, QIcon(StripImage(tree->m_images, image, kImageWidth)));
}

void CPeripheralsTreeCtrl::addPortItem(int32_t port)
{
    const DPortConfig* config = GetSetupPortConfig(port);
    Terminal* terminal = GetCurrentTerminal();
    if (!config || !terminal)
        return;
    // A port whose connection field is supported is named by its number and gets a child line with
    // the connection. Otherwise the interface standard is the name: port 2 then shows the RS-422
    // text.
    const bool numbered = config->connection.IsSupported();
    std::string name = numbered ? LoadResString(kPortText) + std::to_string(port)
                                : LoadResString(port == 1 ? kRS232Text : kRS422Text);
    const uint32_t data = EncodePeripheralItem(kPeripheralPlace, port);
    const int image = port == 1 ? ImageRS232 : ImageRS422;
    QTreeWidgetItem* item = addItem(nullptr, FromAnsi(name + " " + config->GetSummaryText()), data,
                                    image, port == 1 ? RolePort1 : RolePort2);
    if (numbered) {
        std::string connection;
        config->connection.GetText(connection);
        // The child carries the same number as its port but no role, so FindPortItem always
        // answers the port's own item and functions never hang under this line.
        addItem(item, FromAnsi(connection), data, image, RoleNone);
    }
}

void CPeripheralsTreeCtrl::addCardItem(int32_t slot)
{
    DSetupExpansionPorts* expansion = GetSetupExpansionPorts();
    Terminal* terminal = GetCurrentTerminal();
    QTreeWidgetItem* slotItem = m_roles[size_t(RoleSlot1 + slot - 1)];
    if (!expansion || !terminal || !slotItem)
        return;
    DFCardType& cardType = expansion->GetCardType(slot);
    const int32_t type = cardType.GetValue();
    // An unused slot keeps its slot item but gets no card below it.
    if (type <= TOSetupExpansionPorts::NotUsed)
        return;
    std::string text;
    cardType.GetText(text);
    // The type texts of two Ethernet cards are replaced by the terminal's own slot texts; the
    // other cards keep the text of their type.
    if (text == GetEditionBrandString(kEthernetTPCardName))
        text = terminal->GetExpansionSlotText(3);
    else if (text == GetEditionBrandString(kEthernetMemoryCardName))
        text = terminal->GetExpansionSlotText(4);
    QTreeWidgetItem* card = addItem(slotItem, FromAnsi(text),
                                    EncodePeripheralItem(kPeripheralPlace, kPlaceCard, slot, type), ImageCard,
                                    RoleCard1 + slot - 1);

    const std::array<int32_t, 3> usable = usableCardPorts(slot);
    const auto count = std::count_if(usable.begin(), usable.end(), [](int32_t port) { return port != 0; });
    // With one usable port a separate item would add nothing, so the card stands for it. For
    // example, {4, 0, 0} stops here, while {4, 6, 0} gives an RS-232C and a Centronics item. Bus
    // and Ethernet ports count as usable but get no item.
    if (count == 1)
        return;
    for (int32_t j = 1; j <= 3; ++j) {
        const int image = cardPortImage(usable[size_t(j - 1)]);
        if (image >= 0)
            addItem(card, cardPortText(image), EncodePeripheralItem(kPeripheralPlace, kPlaceCardPort, slot, j), image,
                    RoleCardPort + 3 * (slot - 1) + j - 1);
    }
}

// A port that cannot be used leaves 0 in its place instead of moving the others up, so index j - 1
// still means card port j. Without a setup or terminal all three are 0.
std::array<int32_t, 3> CPeripheralsTreeCtrl::usableCardPorts(int32_t slot) const
{
    std::array<int32_t, 3> usable {};
    DSetupExpansionPorts* expansion = GetSetupExpansionPorts();
    Terminal* terminal = GetCurrentTerminal();
    for (int32_t j = 1; expansion && terminal && j <= 3; ++j) {
        const int32_t port = expansion->GetCardPortId(slot, j);
        if (port != 0 && port != DPortSel::PortNone && terminal->IsPortAvailable(port))
            usable[size_t(j - 1)] = port;
    }
    return usable;
}

void CPeripheralsTreeCtrl::addFunctionItem(int32_t function)
{
    DPortSel* ports = GetSetupPortSel();
    DPortSel::PortField* field = ports ? ports->GetFieldOfFunction(function) : nullptr;
    // Functions the port selection does not support get no item, not even under "unused".
    if (!field || !field->IsSupported())
        return;
    // The function also lands under "unused" when its port is set but has no item, for example a
    // card port on a terminal without slots.
    QTreeWidgetItem* parent = FindPortItem(field->GetPort());
    if (!parent)
        parent = m_roles[RoleUnused];
    QTreeWidgetItem* item = addItem(parent, GetFunctionLabel(function), EncodePeripheralItem(kPeripheralFunction, function),
                                    functionImage(function), RoleFunction + function - 1);
    switch (function) {
    case kFunctionController1:
        addItem(item, FromAnsi(driverText(1)), 0, ImageDriver, RoleDriver1);
        break;
    case kFunctionController2:
        addItem(item, FromAnsi(driverText(2)), 0, ImageDriver, RoleDriver2);
        break;
    case kFunctionPadnet: {
        if (!m_keyboards)
            break;
        std::vector<DBase*> keyboards;
        m_keyboards->CollectChildren(keyboards);
        const std::string name = GetEditionString(kKeyboardName);
        // The roles end after kMaxKeyboards keyboards, so a fifth would be written past the end of
        // m_roles. The item's number is the bare station number, not an encoded one as for ports
        // and functions.
        for (size_t k = 0; k < keyboards.size() && k < size_t(kMaxKeyboards); ++k) {
            const int32_t station = GetQkeyStation(*keyboards[k]);
            addItem(item, FromAnsi(name + " " + std::to_string(station)), uint32_t(station), ImageKeyboard,
                    RoleKeyboard + int(k));
        }
        break;
    }
    default:
        break;
    }
}

int CPeripheralsTreeCtrl::roleOf(const QTreeWidgetItem* item) const
{
    // Null has to be sorted out first, because roles without an item hold null too and the search
    // would match the first of them. Items added without a role, such as a port's connection line,
    // give RoleNone.
    if (!item)
        return RoleNone;
    for (int role = 0; role < RoleCount; ++role) {
        if (m_roles[size_t(role)] == item)
            return role;
    }
    return RoleNone;
}

} // namespace td
