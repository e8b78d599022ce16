/*
 * Lets the user edit an analog signal on a private copy. The constructor builds the controls and
 * takes the copy, OnInitItems ties both to the address entry, and the caller's field changes only
 * in StoreToProject.
 */
#include "ui/sheets/CDiaIO.h"

#include "ui/dialogs/CIOButton.h"
#include "ui/dialogs/CIOEdit.h"
#include "ui/dialogs/FieldBinding.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace td {

CDiaIO::CDiaIO(DIOValue& field, QWidget* parent)
    : CDiaGeneral(parent),
      m_field(field),
      m_address(new CIOEdit),
      m_browse(new CIOButton),
      m_datatype(new QComboBox),
      m_name(new QLineEdit)
{
    // Copying before any editing is what lets Cancel leave the caller's field as it was.
    m_copy.AssignFrom(field);
    setWindowTitle("I/O");
    auto* grid = new QGridLayout(this);
    auto* label = new QLabel("Analog signal:");
    SetDialogItemId(label, kLabelId);
    label->setBuddy(m_address);
    grid->addWidget(label, 0, 0);
    SetDialogItemId(m_address, kAddressId);
    grid->addWidget(m_address, 0, 1);
    m_browse->setText("I/O");
    SetDialogItemId(m_browse, kBrowseId);
    grid->addWidget(m_browse, 0, 2);
    SetDialogItemId(m_datatype, kDatatypeId);
    grid->addWidget(m_datatype, 0, 3);
    m_name->setReadOnly(true);
    SetDialogItemId(m_name, kNameId);
    grid->addWidget(m_name, 1, 1, 1, 3);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    grid->addWidget(buttons, 2, 0, 1, 4);
}

void CDiaIO::OnInitItems()
{
    SetupItemControls();
    m_entry.Init(nullptr, m_address, m_browse, nullptr, m_datatype, m_name, &m_copy);
}

// The entry must be stored first, because the field judges the copy; when storing fails, the field
// is not asked.
bool CDiaIO::Validate()
{
    // An address the driver cannot even build is refused before the field is asked, with
    // the driver's message.
    return m_entry.Store(false) && m_field.IsValidIO(m_copy);
}

void CDiaIO::StoreToProject()
{
    // The controls go into the entry before the copy goes into the field; the other way round, the
    // field could miss the latest input.
    m_entry.UpdateData(true);
    m_field.AssignFrom(m_copy);
}

} // namespace td
