/*
 * Edits a working copy of the block's display signal. The constructor fills the copy, OnInitItems
 * ties the controls to it, and after Validate has accepted the address StoreToProject writes the
 * copy back to the block.
 */
#include "ui/panels/CDiaSelectFKeyIO.h"

#include "core/Validation.h"
#include "ui/dialogs/CIOButton.h"
#include "ui/dialogs/CIOEdit.h"
#include "ui/panels/PanelDialogItems.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace td {

CDiaSelectFKeyIO::CDiaSelectFKeyIO(DBlock& targetBlock, QWidget* parent)
    : CDiaGeneral(parent), m_browse(PanelItem(new CIOButton, kBrowse)),
      m_label(PanelItem(new QLabel("&Display signal:"), kLabel)), m_signalName(PanelItem(new QLineEdit, kSignalName)),
      m_address(PanelItem(new CIOEdit, kAddress)), m_targetBlock(targetBlock)
{
    m_signal.CopyFrom(targetBlock.ioDisplay);
    setWindowTitle("Select display I/O for block reference");
    m_label->setBuddy(m_address);
    // The name is for display only; the signal is entered through its address.
    m_signalName->setReadOnly(true);
    m_signalName->setEnabled(false);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    for (QWidget* control : std::initializer_list<QWidget*>{m_label, m_address, m_browse})
        row->addWidget(control);
    layout->addLayout(row);
    layout->addWidget(m_signalName);
    AddOkCancel(*this, *layout);
}

void CDiaSelectFKeyIO::OnInitItems()
{
    m_io.Init(m_label, m_address, m_browse, nullptr, nullptr, m_signalName, &m_signal);
}

bool CDiaSelectFKeyIO::Validate()
{
    // Only the address is looked at below; the other three are there because ReadControls fills
    // them all.
    std::string address, name;
    int16_t index = 0;
    uint32_t datatype = 0;
    m_io.ReadControls(address, index, datatype, name);
    if (!m_io.CheckAddress(true))
        return false;
    // An empty address would leave the key without a signal to show the block.
    return !address.empty() || CheckValidationCode(kValidationInvalidIO);
}

void CDiaSelectFKeyIO::StoreToProject()
{
    // The controls must go into m_signal first, or the block would get the signal without the last
    // typing.
    m_io.UpdateData(true);
    m_targetBlock.ioDisplay.CopyFrom(m_signal);
}

} // namespace td
