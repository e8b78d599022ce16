/*
 * Edits the disk size, file extension and field separator through three items bound directly to
 * the project's disk settings, with no copy in between. The typed values wait in the edits and
 * item variables until StoreChangedItems runs on OK. DescribeItem is the centre of it, naming the
 * field, variable and control of each item.
 */
#include "ui/settings/CDiaSetupDisk.h"

#include "setup/DSetupDisk.h"
#include "setup/SetupAccessors.h"
#include "ui/settings/SettingsControls.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace td {

namespace {

// Counts characters, not a value: at most five can be typed for the size and for the separator
// code.
constexpr int32_t kNumberLimit = 5;
constexpr int32_t kExtensionLimit = 3;

} // namespace

CDiaSetupDisk::CDiaSetupDisk(QWidget* parent)
    : CDiaGeneral(parent),
      m_sizeEdit(SettingsItem(new QLineEdit, 561)),
      m_extensionEdit(SettingsItem(new QLineEdit, 563)),
      m_separatorEdit(SettingsItem(new QLineEdit, 565))
{
    setWindowTitle("Disk settings");
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(SettingsItem(new QLabel("&Disk size (KB):"), 560), 0, 0);
    grid->addWidget(m_sizeEdit, 0, 1);
    grid->addWidget(SettingsItem(new QLabel("&File extension:"), 562), 1, 0);
    grid->addWidget(m_extensionEdit, 1, 1);
    grid->addWidget(SettingsItem(new QLabel("F&ield separator code:"), 564), 2, 0);
    grid->addWidget(m_separatorEdit, 2, 1);
    layout->addLayout(grid);
    AddOkCancel(this, layout);
}

bool CDiaSetupDisk::DescribeItem(int n, FieldBinding& record)
{
    record.Clear();
    record.SetDialog(this);
    // The settings are fetched anew on each call, so no pointer is kept. Without them there are no
    // items to describe, and the project's fields are not touched.
    DSetupDisk* disk = GetSetupDisk();
    if (!disk)
        return false;
    switch (n) {
    case 0:
        record.BindFieldKind3(disk->size);
        record.BindVariable(m_size);
        record.SetControl(m_sizeEdit);
        record.AddDependentItem(560);
        record.SetTextLimit(kNumberLimit);
        return true;
    case 1:
        record.BindFieldKind6(disk->extension);
        record.BindVariable(m_extension);
        record.SetControl(m_extensionEdit);
        record.AddDependentItem(562);
        record.SetTextLimit(kExtensionLimit);
        return true;
    case 2:
        record.BindFieldKind3(disk->separator);
        record.BindVariable(m_separator);
        record.SetControl(m_separatorEdit);
        record.SetTextLimit(kNumberLimit);
        return true;
    default:
        return false;
    }
}

bool CDiaSetupDisk::Validate()
{
    // Only enabled items are checked, so a disabled one does not hold up OK.
    return EnabledItemsValid(*this);
}

} // namespace td
