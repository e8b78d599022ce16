/*
 * Keeps a list of slots and rebuilds a grid of buttons and controls from it whenever the list or
 * the column count changes. SetButtons fills the list and numbers the images, and LoadBitmap later
 * uses those numbers to cut icons out of one picture strip. SetControl and SetColumns change slots
 * and then call layOut, which places them afresh. LoadBitmap and SetControl act on slots that
 * already exist, so SetButtons has to run before them.
 */
#include "ui/shell/CPaletteBar.h"

#include "ui/dialogs/CDiaGeneral.h"
#include "ui/shell/CommandPictures.h"
#include "ui/shell/ResourceBitmaps.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QIcon>
#include <QMainWindow>
#include <QToolButton>

namespace td {

namespace {
constexpr int kBorder = 5;
} // namespace

CPaletteBar::CPaletteBar(QWidget* parent) : QDockWidget(parent), m_grid(new QWidget(this)), m_layout(new QGridLayout(m_grid))
{
    m_layout->setContentsMargins(kBorder, kBorder, kBorder, kBorder);
    m_layout->setSpacing(1);
    setWidget(m_grid);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    // Shown beside the editor it serves, a floating palette leaves the keyboard to it.
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void CPaletteBar::SetButtons(const std::vector<uint32_t>& ids, const MakeButtonAction& makeAction)
{
    // Separators take a slot but no image: ids 10, 0, 11 get images 0, -1, 1.
    int image = 0;
    for (uint32_t id : ids) {
        Slot slot;
        slot.id = id;
        if (id != 0) {
            slot.action = makeAction(id, this);
            slot.button = new QToolButton(m_grid);
            slot.button->setDefaultAction(slot.action);
            slot.button->setAutoRaise(true);
            slot.button->setIconSize(QSize(kButtonImageWidth, kButtonImageHeight));
            slot.image = image++;
        }
        m_slots.push_back(slot);
    }
    // Setting the same column count again works out the wrap marks of the new slots and lays them
    // out.
    SetColumns(m_columns);
}

bool CPaletteBar::LoadBitmap(uint32_t resourceId)
{
    std::vector<uint32_t> commands;
    for (const Slot& slot : m_slots) {
        if (slot.action)
            commands.push_back(slot.id);
    }
    QPixmap bitmap = LoadResourceBitmap(resourceId, commands);
    // A failed load returns before m_bitmap or an icon is touched, so the buttons keep what they
    // had.
    if (bitmap.isNull())
        return false;
    m_bitmap = std::move(bitmap);
    for (const Slot& slot : m_slots) {
        if (slot.action)
            slot.action->setIcon(CommandIcon(slot.id, StripImage(m_bitmap, slot.image)));
    }
    return true;
}

void CPaletteBar::SetControl(int slot, QWidget* control)
{
    Slot& entry = m_slots.at(size_t(slot));
    // The button is hidden, not deleted: LoadBitmap still sets the icon of its action, while
    // GetButton passes the slot over.
    if (entry.button)
        entry.button->hide();
    control->setParent(m_grid);
    entry.control = control;
    layOut();
}

void CPaletteBar::SetColumns(int columns)
{
    // At least 1, because the loop below divides by it.
    m_columns = std::max(1, columns);
    // The rule counts list positions, separators and controls included: with 3 columns, slots 2, 5
    // and 8 wrap.
    for (size_t i = 0; i < m_slots.size(); ++i)
        m_slots[i].wrap = (i + 1) % size_t(m_columns) == 0;
    layOut();
    if (auto* frame = qobject_cast<QMainWindow*>(parentWidget()))
        frame->update();
}

bool CPaletteBar::event(QEvent* event)
{
    // A palette of few columns is still as wide as its title.
    if (event->type() == QEvent::WindowTitleChange)
        setMinimumWidth(TitleBarWidth(*this, windowTitle()));
    if (event->type() == QEvent::StatusTip && isFloating() && parentWidget())
        return QCoreApplication::sendEvent(parentWidget(), event);
    return QDockWidget::event(event);
}

void CPaletteBar::closeEvent(QCloseEvent* event)
{
    QDockWidget::closeEvent(event);
    // The base class decides first, so a refused close sends no signal.
    if (event->isAccepted())
        emit ClosedByUser();
}

QAction* CPaletteBar::GetButton(uint32_t id) const
{
    for (const Slot& slot : m_slots) {
        if (slot.id == id && slot.action && !slot.control)
            return slot.action;
    }
    return nullptr;
}

QPoint CPaletteBar::GetSlotCell(int slot) const
{
    return m_slots.at(size_t(slot)).cell;
}

void CPaletteBar::layOut()
{
    // takeAt hands over the layout item, which must be deleted here; the widget it held lives on
    // and is added again below.
    while (m_layout->count() > 0)
        delete m_layout->takeAt(0);
    int row = 0;
    int column = 0;
    bool afterControl = false;
    for (Slot& slot : m_slots) {
        // A separator swallowed by a control's row keeps this value, which tells callers that it
        // has no cell.
        slot.cell = QPoint(-1, -1);
        if (slot.control) {
            if (column > 0)
                ++row;
            m_layout->addWidget(slot.control, row, 0, 1, m_columns);
            slot.cell = QPoint(0, row);
            ++row;
            column = 0;
            afterControl = true;
            continue;
        }
        // The separator that follows a control belongs to the control's row.
        if (!(afterControl && slot.id == 0)) {
            if (slot.button)
                m_layout->addWidget(slot.button, row, column);
            slot.cell = QPoint(column, row);
            ++column;
        }
        afterControl = false;
        if (slot.wrap || column >= m_columns) {
            // A swallowed separator may carry the wrap mark while column is 0; the test then
            // avoids an empty row.
            if (column > 0)
                ++row;
            column = 0;
        }
    }
    m_grid->adjustSize();
    adjustSize();
}

} // namespace td
