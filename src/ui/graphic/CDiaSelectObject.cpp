/*
 * Lets the user pick one of several graphic objects by its type name. The constructor only stores
 * the candidates; the first showEvent fills the list, and accept turns the selected row back into
 * its object. OK, a double click and the selection state all meet in accept and selectionChanged,
 * so the dialog is not accepted without a selected row.
 */
#include "ui/graphic/CDiaSelectObject.h"

#include "objects/graphics/DGrObject.h"
#include "platform/CodePage.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/shell/TextCodec.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <string>
#include <utility>

namespace td {

CDiaSelectObject::CDiaSelectObject(std::vector<DGrObject*> candidates, QWidget* parent)
    : QDialog(parent), m_list(DialogItem(new QListWidget(this), kObjectList)), m_candidates(std::move(candidates)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setWindowTitle("Select object to edit");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &CDiaSelectObject::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &CDiaSelectObject::reject);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &CDiaSelectObject::selectionChanged);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &CDiaSelectObject::accept);
}

void CDiaSelectObject::showEvent(QShowEvent* event)
{
    // A dialog can be shown more than once; the flag keeps the rows from being added again.
    if (!m_initialised) {
        m_initialised = true;
        for (DGrObject* candidate : m_candidates) {
            std::string description;
            candidate->GetTypeDisplayName(description);
            auto* item = new QListWidgetItem(FromAnsi(OemToAnsi(description)), m_list);
            // The row carries the object's pointer, so two candidates with the same type name stay
            // distinct. The pointer is not owned through the row, so the object must outlive its
            // use here.
            item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(candidate)));
        }
        if (m_list->count() > 0)
            m_list->setCurrentRow(0);
        // Called directly because an empty list sends no selection signal, and OK would stay
        // enabled.
        selectionChanged();
        adjustSize();
        if (!parentWidget()) {
            // The size was settled by adjustSize() above, as centring depends on it. A 300 by 200
            // dialog on a screen centred at (960, 540) moves to (811, 441), since its own centre
            // is (149, 99).
            if (const QScreen* screen = QGuiApplication::primaryScreen())
                move(screen->availableGeometry().center() - rect().center());
        }
    }
    QDialog::showEvent(event);
}

void CDiaSelectObject::selectionChanged()
{
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(!m_list->selectedItems().isEmpty());
}

void CDiaSelectObject::accept()
{
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    // A call without a selection leaves the dialog open and m_chosen unchanged.
    if (selected.isEmpty())
        return;
    m_chosen = static_cast<DGrObject*>(selected.front()->data(Qt::UserRole).value<void*>());
    QDialog::accept();
}

} // namespace td
