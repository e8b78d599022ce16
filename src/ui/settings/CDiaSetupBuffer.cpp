/*
 * Edits the data buffer's size and its two registers in m_copy and copies them to the project's
 * buffer object in StoreToProject. The size passes through m_size, the registers through m_read
 * and m_control. Validate also asks whether the project has memory for a larger buffer.
 */
#include "ui/settings/CDiaSetupBuffer.h"

#include "core/ProjectAccessors.h"
#include "core/ProjectLimits.h"
#include "core/Validation.h"
#include "setup/DSetupDataBuffert.h"
#include "setup/SetupAccessors.h"
#include "ui/settings/SettingsControls.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr int32_t kSizeLimit = 5;
constexpr int32_t kBytesPerUnit = 2;
constexpr int32_t kProjectTooLarge = 1026;
constexpr SignalRow kControlRow = {"&Control block reg:", 483, 485, 486, 487, 0};
constexpr SignalRow kReadRow = {"&Read reg:", 484, 488, 489, 490, 0};

} // namespace

CDiaSetupBuffer::CDiaSetupBuffer(QWidget* parent) : CDiaGeneral(parent), m_sizeEdit(SettingsItem(new QLineEdit, 208))
{
    setWindowTitle("Databuffer Setting");
    if (DSetupDataBuffert* buffer = GetSetupDataBuffert())
        m_copy.CopyFrom(*buffer);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    AddSignalRow(this, grid, 0, kControlRow);
    AddSignalRow(this, grid, 1, kReadRow);
    grid->addWidget(SettingsItem(new QLabel("&Buffer size:"), 218), 2, 0);
    grid->addWidget(m_sizeEdit, 2, 1);
    layout->addLayout(grid);
    AddOkCancel(this, layout);
}

void CDiaSetupBuffer::PreInitDialog()
{
    if (m_copy.size.IsSupported())
        m_size = m_copy.size.GetValue();
}

bool CDiaSetupBuffer::DoDataExchange(bool save)
{
    return ExchangeNumber(m_sizeEdit, m_size, save);
}

void CDiaSetupBuffer::OnInitItems()
{
    m_sizeEdit->setMaxLength(kSizeLimit);
    DSetupDataBuffert* buffer = GetSetupDataBuffert();
    // Without a buffer object the signal rows are not set up; Validate then refuses and
    // StoreToProject does nothing.
    if (!buffer)
        return;
    if (!buffer->size.IsSupported()) {
        m_sizeEdit->setEnabled(false);
        FindDialogItem(this, 218)->setEnabled(false);
    }
    InitSignalRow(this, kReadRow, m_read, m_copy.ioRead);
    InitSignalRow(this, kControlRow, m_control, m_copy.ioControl);
}

bool CDiaSetupBuffer::Validate()
{
    DSetupDataBuffert* buffer = GetSetupDataBuffert();
    if (!buffer || !FocusUnless(!buffer->size.IsSupported() || buffer->size.IsInRange(m_size), m_sizeEdit))
        return false;
    if (!m_read.CheckAddress(true) || !m_control.CheckAddress(true))
        return false;
    // Compared with the project's size, not the copy's: an equal or smaller buffer needs no memory
    // check.
    const uint32_t current = buffer->size.GetValue();
    if (m_size <= current)
        return true;
    // Only the increase is asked for: from 100 to 150 units it is 50 * 2 = 100 bytes. With five
    // digits the most is 99999 * 2 = 199998, which fits the 32-bit argument.
    const int64_t growth = (int64_t(m_size) - int64_t(current)) * kBytesPerUnit;
    if (CheckProjectMemory(GetCurrentProject(), static_cast<int32_t>(growth)))
        return true;
    CheckValidationCode(kProjectTooLarge);
    m_sizeEdit->setFocus(Qt::OtherFocusReason);
    return false;
}

void CDiaSetupBuffer::StoreToProject()
{
    DSetupDataBuffert* buffer = GetSetupDataBuffert();
    if (!buffer)
        return;
    if (m_copy.size.IsSupported())
        m_copy.size.SetValue(m_size);
    // The entries have to deliver their addresses before m_copy is copied to the project.
    m_read.UpdateData(true);
    m_control.UpdateData(true);
    buffer->CopyFrom(m_copy);
}

} // namespace td
