/*
 * Asks for a start and an end signal address and gives them to the caller's cross-reference table
 * as its range. The constructor builds the two rows and the buttons, OnInitItems ties each row's
 * widgets to an entry and to m_start or m_end, and Validate reads the entries into these two
 * values before it sets the range. The table is held by reference, so it must outlive the dialog.
 */
#include "ui/project/CDiaIOXReference.h"

#include "core/Validation.h"
#include "driverhost/CRefIOTable.h"
#include "platform/StringTable.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/project/IOChangeTexts.h"
#include "ui/project/IOSignalRow.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace td {

namespace {

// The cast is unchecked, so the id must belong to a widget of the type asked for.
template <typename Widget>
Widget* item(const QWidget& owner, int32_t id)
{
    return static_cast<Widget*>(FindDialogItem(&owner, id));
}

} // namespace

CDiaIOXReference::CDiaIOXReference(CRefIOTable& table, QWidget* parent) : CDiaGeneral(parent), m_table(table)
{
    // The range belongs to the view; the project keeps its modified state.
    Flags() |= kLeavesDocument;
    setWindowTitle(tr("I/O crossreference"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    const IOSignalRow start = AddIOSignalRow(grid, 0, tr("&Start IO:"),
                                             {kIdStartLabel, kIdStart, kIdStartButton, kIdStartName});
    const IOSignalRow end = AddIOSignalRow(grid, 1, tr("&End IO:"), {kIdEndLabel, kIdEnd, kIdEndButton, kIdEndName});
    m_startEdit = start.edit;
    m_endEdit = end.edit;
    for (QLineEdit* name : {start.name, end.name})
        name->setMinimumWidth(160);
    layout->addLayout(grid);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    DialogItem(buttons->button(QDialogButtonBox::Ok), 1);
    DialogItem(buttons->button(QDialogButtonBox::Cancel), 2);
    buttons->button(QDialogButtonBox::Ok)->setToolTip(tr("List the signals of this range"));
    buttons->button(QDialogButtonBox::Cancel)->setToolTip(tr("Close the cross reference"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CDiaIOXReference::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDiaIOXReference::reject);
    layout->addWidget(buttons);
}

// Finds the widgets by the ids the constructor gave them, so the rows must exist before this runs.
void CDiaIOXReference::OnInitItems()
{
    m_startEntry.Init(item<QWidget>(*this, kIdStartLabel), m_startEdit, item<CIOButton>(*this, kIdStartButton),
                      nullptr, nullptr, item<QLineEdit>(*this, kIdStartName), &m_start);
    m_endEntry.Init(item<QWidget>(*this, kIdEndLabel), m_endEdit, item<CIOButton>(*this, kIdEndButton), nullptr,
                    nullptr, item<QLineEdit>(*this, kIdEndName), &m_end);
}

bool CDiaIOXReference::Validate()
{
    // The first entry that fails ends the check, so SetRange is reached only when both addresses
    // have passed and been read.
    for (IOAddressEntry* entry : {&m_startEntry, &m_endEntry}) {
        if (!entry->CheckAddress(true) || !entry->UpdateData(true))
            return false;
    }
    if (m_table.SetRange(m_start, m_end))
        return true;
    // An empty range would list nothing: the user is told which way round it must be.
    SetValidationMessage(LoadResString(kStartAfterEnd));
    // This code stands for the message set just before, so the two calls keep their order.
    CheckValidationCode(kValidationOwnMessage);
    m_endEdit->setFocus(Qt::OtherFocusReason);
    m_endEdit->selectAll();
    return false;
}

} // namespace td
