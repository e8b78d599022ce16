/*
 * Edits three settings of one expansion keyboard on a private copy, so the keyboard itself is
 * untouched until the store. The LED flag travels through the one item that DescribeItem binds,
 * while the two signals go through address entries that OnInitItems ties to the copy. Both
 * Validate and StoreToProject first pull the controls into the copy through storeItems, and the
 * refresh then tells the open views which keyboard changed.
 */
#include "ui/settings/DiaQkeyProperties.h"

#include "ui/settings/SettingsControls.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewOpening.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr int32_t kKeyboardChangedHint = 19;
constexpr SignalRow kEnableRow = {"Enable I/O", 1528, 1529, 1530, 1531, 0};
constexpr SignalRow kDimRow = {"Dim I/O", 151, 160, 163, 142, 0};

} // namespace

DiaQkeyProperties::DiaQkeyProperties(DQkey& keyboard, QWidget* parent)
    : CDiaGeneral(parent), m_keyboard(keyboard), m_copy(keyboard),
      m_ledAckBox(SettingsItem(new QCheckBox("LED Acknowledge"), 1527))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_ledAckBox);
    auto* grid = new QGridLayout;
    AddSignalRow(this, grid, 0, kEnableRow);
    AddSignalRow(this, grid, 1, kDimRow);
    layout->addLayout(grid);
    AddOkCancel(this, layout);
}

// Item 0 is the one item bound here; for another number the record is left with nothing but its
// dialog and the result is false.
bool DiaQkeyProperties::DescribeItem(int n, FieldBinding& record)
{
    record.Clear();
    record.SetDialog(this);
    if (n != 0)
        return false;
    record.BindFieldKind4(m_copy.ledAck);
    record.BindVariable(m_ledAck);
    record.SetControl(m_ledAckBox);
    return true;
}

void DiaQkeyProperties::OnInitItems()
{
    std::string name;
    m_keyboard.GetTypeDisplayName(name);
    setWindowTitle(FromAnsi(name));
    InitSignalRow(this, kEnableRow, m_enableEntry, m_copy.ioEnable);
    InitSignalRow(this, kDimRow, m_dimEntry, m_copy.ioDim);
}

void DiaQkeyProperties::storeItems()
{
    // The bound items and the address entries are separate paths into the copy: leaving out either
    // half would validate or store old values for its settings.
    StoreChangedItems();
    m_enableEntry.UpdateData(true);
    m_dimEntry.UpdateData(true);
}

bool DiaQkeyProperties::Validate()
{
    storeItems();
    // The dim signal is not checked once the enable signal has failed.
    return m_enableEntry.CheckAddress(true) && m_dimEntry.CheckAddress(true);
}

void DiaQkeyProperties::StoreToProject()
{
    storeItems();
    // Only the edited settings: the keyboard's keys and LEDs stay the objects open views show.
    m_keyboard.ledAck.CopyFrom(m_copy.ledAck);
    m_keyboard.ioEnable.CopyFrom(m_copy.ioEnable);
    m_keyboard.ioDim.CopyFrom(m_copy.ioDim);
}

void DiaQkeyProperties::RefreshDependentViews()
{
    // The hint carries the live keyboard, not the copy, because the copy is a member that dies
    // with the dialog.
    UpdateAllViewsOfActiveDoc(nullptr, kKeyboardChangedHint, &m_keyboard);
}

} // namespace td
