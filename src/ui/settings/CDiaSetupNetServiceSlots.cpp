/*
 * Runs the slot list shared by the derived service dialogs. Buttons change the working copy
 * through the virtual slot methods, then the list is rebuilt from UsedSlots and the selection
 * handling is posted. OnSelect alone sets m_current and m_currentRow, so after a change they are
 * up to date only once the posted call has run. Update and Delete depend on m_current, where 0
 * means that no slot is chosen.
 */
#include "ui/settings/CDiaSetupNetServiceSlots.h"

#include "platform/UserPrompt.h"
#include "ui/dialogs/DialogItems.h"
#include "ui/settings/SettingsControls.h"
#include "ui/shell/TextCodec.h"
#include "widgets/CJQListCtrl.h"

#include <QEvent>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>

namespace td {

namespace {

// Each row carries its slot number under this role, because row and slot differ once there are
// gaps: with slots 1, 2 and 5 used, row 2 holds slot 5.
constexpr int kSlotRole = Qt::UserRole;
constexpr int kIndexWidth = 38;

// Text of blanks only becomes empty, so an Update with it empties the slot.
std::string trimmed(const QLineEdit* edit)
{
    return ToAnsi(edit->text().trimmed());
}

} // namespace

// Creates and connects the controls but puts none into a layout; that is left to the derived
// class.
CDiaSetupNetServiceSlots::CDiaSetupNetServiceSlots(DSetupNetService& service, const char* title, const Texts& texts,
                                                   QWidget* parent)
    : CDiaSetupNetService(service, title, parent),
      m_texts(texts),
      m_list(SettingsItem(new CJQListCtrl, texts.listId)),
      m_edit(SettingsItem(new QLineEdit, texts.editId)),
      m_update(SettingsItem(new QPushButton("&Update"), 1117)),
      m_append(SettingsItem(new QPushButton("&Append"), 1116)),
      m_delete(SettingsItem(new QPushButton("&Delete"), 1118))
{
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->installEventFilter(this);
    // Mouse events arrive at the viewport and key events at the list itself, so both need the
    // filter.
    m_list->viewport()->installEventFilter(this);
    m_update->setIcon(QIcon::fromTheme("view-refresh"));
    m_append->setIcon(QIcon::fromTheme("list-add"));
    m_delete->setIcon(QIcon::fromTheme("list-remove"));
    m_update->setToolTip("Put the text of the edit into the selected entry");
    m_append->setToolTip("Add the text of the edit as a new entry");
    m_delete->setToolTip("Delete the selected entry");
    // Enter appends: the dialog's default button is Append, not OK.
    m_update->setAutoDefault(false);
    m_delete->setAutoDefault(false);
    m_append->setDefault(true);
    connect(m_append, &QPushButton::clicked, this, &CDiaSetupNetServiceSlots::OnAppend);
    connect(m_update, &QPushButton::clicked, this, &CDiaSetupNetServiceSlots::OnUpdate);
    connect(m_delete, &QPushButton::clicked, this, &CDiaSetupNetServiceSlots::OnDelete);
}

bool CDiaSetupNetServiceSlots::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_list->viewport() && event->type() == QEvent::MouseButtonRelease) ||
        (watched == m_list && event->type() == QEvent::KeyPress))
        PostSelect();
    return CDiaSetupNetService::eventFilter(watched, event);
}

void CDiaSetupNetServiceSlots::PostSelect()
{
    // The filter sees an event before the list does, when the old selection still stands. Queuing
    // lets the list handle it first.
    QMetaObject::invokeMethod(this, [this] { OnSelect(); }, Qt::QueuedConnection);
}

void CDiaSetupNetServiceSlots::InsertColumns()
{
    m_list->setHeaderLabels({"Index", m_texts.column});
    m_list->setColumnWidth(0, kIndexWidth);
    m_list->setColumnWidth(1, m_texts.columnWidth);
}

void CDiaSetupNetServiceSlots::FillList()
{
    m_list->clear();
    for (const auto& [number, text] : UsedSlots()) {
        auto* row = new QTreeWidgetItem({QString::number(number), FromAnsi(text)});
        row->setData(0, kSlotRole, number);
        m_list->addTopLevelItem(row);
    }
}

void CDiaSetupNetServiceSlots::OnSelect()
{
    const int row = m_list->GetSingleSelection();
    m_current = row >= 0 ? m_list->topLevelItem(row)->data(0, kSlotRole).toInt() : 0;
    if (m_current) {
        for (const auto& [number, text] : UsedSlots()) {
            if (number == m_current)
                ShowWholeText(m_edit, FromAnsi(text));
        }
        // Showing a stored text is no change by the user, so the title mark is cleared after it.
        SetModifiedTitleMark(this, false);
    }
    m_currentRow = row;
    CurrentChanged();
}

// Works by row, not by slot: with slots 1, 2 and 5 listed, deleting slot 2 in row 1 moves slot 5
// up to row 1, which is then selected.
void CDiaSetupNetServiceSlots::reselect(int index)
{
    FillList();
    SetModifiedTitleMark(this, false);
    if (index >= 0)
        m_list->SelectSingle(index);
    PostSelect();
}

void CDiaSetupNetServiceSlots::OnAppend()
{
    if (!AddSlot(trimmed(m_edit))) {
        GetUserPrompt().ShowMessage(m_texts.full, {}, UserPrompt::Icon::None);
        return;
    }
    FillList();
    SetModifiedTitleMark(this, false);
    // The rebuilt list has no selection, so the posted OnSelect sets the current slot to 0 and a
    // following Update appends.
    PostSelect();
}

void CDiaSetupNetServiceSlots::OnUpdate()
{
    if (!m_current) {
        OnAppend();
        return;
    }
    // Taken before the refill in reselect, which clears the list and its selection.
    const int row = m_list->GetSingleSelection();
    const std::string text = trimmed(m_edit);
    SetSlot(m_current, text);
    if (text.empty())
        SlotEmptied(m_current);
    reselect(row);
}

void CDiaSetupNetServiceSlots::OnDelete()
{
    if (!m_current)
        return;
    if (GetUserPrompt().Ask(m_texts.deleteQuestion, "Delete", UserPrompt::Buttons::YesNo, UserPrompt::Icon::Warning,
                            UserPrompt::Answer::No) != UserPrompt::Answer::Yes)
        return;
    // The slot is read from the row selected after the question, so the deleted slot is the one
    // marked in the list.
    const int row = m_list->GetSingleSelection();
    if (row < 0)
        return;
    const int32_t number = m_list->topLevelItem(row)->data(0, kSlotRole).toInt();
    SetSlot(number, {});
    SlotEmptied(number);
    reselect(row);
}

} // namespace td
