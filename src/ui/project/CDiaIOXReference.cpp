#include "ui/project/CDiaIOXReference.h"

#include "core/Validation.h"
#include "driverhost/CRefIOTable.h"
#include "platform/StringTable.h"
#include "ui/dialogs/CIOButton.h"
#include "ui/dialogs/CIOEdit.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/project/IOChangeTexts.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace td {

namespace {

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
    int row = 0;
    const auto signalRow = [this, grid, &row](const char* text, int32_t labelId, int32_t editId, int32_t buttonId,
                                              int32_t nameId) {
        auto* label = DialogItem(new QLabel(tr(text)), labelId);
        auto* edit = DialogItem(new CIOEdit, editId);
        auto* button = DialogItem(new CIOButton, buttonId);
        button->setToolTip(tr("Choose the signal in the IO browser"));
        auto* name = DialogItem(new QLineEdit, nameId);
        name->setReadOnly(true);
        name->setMinimumWidth(160);
        label->setBuddy(edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(button, row, 2);
        grid->addWidget(name, row++, 3);
        return edit;
    };
    m_startEdit = signalRow("&Start IO:", kIdStartLabel, kIdStart, kIdStartButton, kIdStartName);
    m_endEdit = signalRow("&End IO:", kIdEndLabel, kIdEnd, kIdEndButton, kIdEndName);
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

void CDiaIOXReference::OnInitItems()
{
    m_startEntry.Init(item<QWidget>(*this, kIdStartLabel), m_startEdit, item<CIOButton>(*this, kIdStartButton),
                      nullptr, nullptr, item<QLineEdit>(*this, kIdStartName), &m_start);
    m_endEntry.Init(item<QWidget>(*this, kIdEndLabel), m_endEdit, item<CIOButton>(*this, kIdEndButton), nullptr,
                    nullptr, item<QLineEdit>(*this, kIdEndName), &m_end);
}

bool CDiaIOXReference::Validate()
{
    for (IOAddressEntry* entry : {&m_startEntry, &m_endEntry}) {
        if (!entry->CheckAddress(true) || !entry->UpdateData(true))
            return false;
    }
    if (m_table.SetRange(m_start, m_end))
        return true;
    // An empty range would list nothing: the user is told which way round it must be.
    SetValidationMessage(LoadResString(kStartAfterEnd));
    CheckValidationCode(kValidationOwnMessage);
    m_endEdit->setFocus(Qt::OtherFocusReason);
    m_endEdit->selectAll();
    return false;
}

} // namespace td
