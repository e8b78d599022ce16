/*
 * Turns the list into a grid with a current cell and one in-place editor at a time. Mouse and
 * keyboard select a cell and open the editor through BeginEdit and startEdit, which load the text
 * from the language project into the m_edit members. EndEdit closes the editor and, when saving,
 * passes on to writeBack, which stores the text, updates the cell and notifies the other views.
 * The text number in column 0's user data links a row to the project, and the column's table id
 * picks the language. The language tool setting decides which kind of text is stored, so it must
 * not change while an editor is open.
 */
#include "ui/controls/CJQListCtrlUniCell.h"

#include "core/ActiveDocumentSeam.h"
#include "objects/lists/CLangChange.h"
#include "objects/lists/CLangTool.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/lists/LanguageDisplaySeam.h"
#include "objects/lists/LanguageProject.h"
#include "platform/CodePage.h"
#include "ui/controls/CEditItemUni.h"
#include "ui/shell/CKDView.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewOpening.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTreeWidgetItem>

namespace td {

CJQListCtrlUniCell::CJQListCtrlUniCell(QWidget* parent) : CJQListCtrlUni(parent) {}

void CJQListCtrlUniCell::InsertColumn(int tableId, int column, const QString& heading, int width)
{
    // Column 0 has no record, so a table id given for it is dropped and GetColumnTable(0) answers
    // -1.
    if (ColumnRecord* record = Record(column))
        record->tableId = tableId;
    // The column count only grows here; replacing an existing column leaves the others in place.
    if (column >= columnCount())
        setColumnCount(column + 1);
    headerItem()->setText(column, heading);
    setColumnWidth(column, width);
}

int CJQListCtrlUniCell::GetColumnTable(int column) const
{
    const ColumnRecord* record = Record(column);
    return record ? record->tableId : -1;
}

int CJQListCtrlUniCell::SetCurrentCellColumn(int column)
{
    if (topLevelItemCount() > 0 && column > 0 && column < columnCount() && column != m_currentCellColumn) {
        m_currentCellColumn = column;
        viewport()->update();
        UpdateAllViewsOfActiveDoc(nullptr, kCurrentColumnHint, nullptr);
    }
    return m_currentCellColumn;
}

bool CJQListCtrlUniCell::SelectCell(int row, int column)
{
    // Column 0 is refused by SetCurrentCellColumn, so selecting it keeps the former cell column
    // and still selects the row.
    if (column != -1)
        SetCurrentCellColumn(column);
    QTreeWidgetItem* item = topLevelItem(row);
    if (!item || SelectSingle(row) != row)
        return false;
    setCurrentItem(item, m_currentCellColumn);
    scrollToItem(item);
    return true;
}

int CJQListCtrlUniCell::GetFocusedItem() const
{
    return currentItem() ? indexOfTopLevelItem(currentItem()) : -1;
}

void CJQListCtrlUniCell::BeginEdit(QChar initial)
{
    const int row = GetSingleSelection();
    if (row < 0)
        return;
    if (m_editor) {
        // Compared before EndEdit, which clears m_editor.
        const bool sameCell = m_editor->GetRow() == row && m_editor->GetColumn() == m_currentCellColumn;
        EndEdit(true);
        if (sameCell)
            return;
    }
    startEdit(row, m_currentCellColumn, initial);
}

void CJQListCtrlUniCell::startEdit(int row, int column, QChar initial)
{
    QTreeWidgetItem* item = topLevelItem(row);
    if (!item || column <= 0 || column >= columnCount())
        return;
    // Scrolling comes first because the cell rectangle below is in viewport coordinates and would
    // be out of date after it.
    scrollToItem(item);
    QRect cell = visualItemRect(item);
    cell.setLeft(header()->sectionViewportPosition(column));
    // Cuts the editor off at the viewport's right edge: a column 200 wide starting at 150 in a
    // viewport 300 wide gets an editor of 150.
    cell.setWidth(std::min(columnWidth(column), viewport()->width() - cell.left()));

    m_editText.clear();
    m_editWideText.clear();
    m_editUnicode = false;
    const int32_t textNo = item->data(0, Qt::UserRole).toInt();
    if (LanguageProject* project = GetCurrentLanguageProject()) {
        // A failed lookup may leave partial results, so both texts are emptied and the editor
        // starts blank.
        if (!project->GetLangTool().GetText(textNo, m_editText, m_editWideText, m_editUnicode, GetColumnTable(column))) {
            m_editText.clear();
            m_editWideText.clear();
        }
    }
    // A typed character replaces the loaded text in both forms, while m_editUnicode stays as the
    // lookup set it.
    if (!initial.isNull()) {
        m_editText = AnsiToOem(ToAnsi(QString(initial)));
        m_editWideText = QString(initial).toStdU16String();
    }
    m_editor = new CEditItemUni(row, column, m_editText, m_editWideText, m_editUnicode, viewport());
    m_editor->setMaxLength(kEditLimit);
    m_editor->setGeometry(cell);
    // An existing text is selected whole, so typing replaces it. After a typed character the
    // selection starts behind it and is empty, so the next key adds to it.
    const int first = initial.isNull() ? 0 : 1;
    m_editor->setSelection(first, static_cast<int>(m_editor->text().size()) - first);
    connect(m_editor, &CEditItemUni::EditEnded, this, &CJQListCtrlUniCell::EndEdit);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editor->show();
    m_editor->setFocus();
}

void CJQListCtrlUniCell::EndEdit(bool save)
{
    if (!m_editor)
        return;
    CEditItemUni* editor = m_editor;
    // Cleared before anything else runs, so a nested call, such as one caused by the editor losing
    // focus, returns at once instead of saving twice.
    m_editor = nullptr;
    if (save && !editor->IsCancelled()) {
        editor->Commit();
        writeBack(editor->GetRow(), editor->GetColumn());
    }
    // Hiding the editor can take its focus away; with signals blocked that cannot report another
    // end of editing. Deletion is deferred because this slot may be running inside the editor's
    // own signal.
    editor->blockSignals(true);
    editor->hide();
    editor->deleteLater();
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

// Stores the m_edit texts, so the editor must have committed first. The setting picks the user or
// the system library, and the wide flag picks the UTF-16 or the OEM text. The cell is updated only
// when the project accepts the text.
void CJQListCtrlUniCell::writeBack(int row, int column)
{
    LanguageProject* project = GetCurrentLanguageProject();
    QTreeWidgetItem* item = topLevelItem(row);
    if (!project || !item)
        return;
    const int32_t textNo = item->data(0, Qt::UserRole).toInt();
    const int table = GetColumnTable(column);
    // A system column's text goes to the user-defined system language of the column.
    const bool user = GetLanguageToolSetting() == 1;
    const DTextLibraryTable* languageTable = user ? project->GetTextTable(table) : nullptr;
    // User texts follow the table's own Unicode flag, and a missing table counts as 8-bit. System
    // texts follow the column's flag, whose index counts from the second column: column 3 asks for
    // 2.
    const bool wide = user ? languageTable && languageTable->IsUnicode() : IsColumnUnicode(column - 1);
    if (wide) {
        if (user ? project->SetLibraryTextW(textNo, m_editWideText, table)
                 : project->SetSystemLibraryTextW(textNo, m_editWideText, table))
            SetCellTextW(row, column, m_editWideText);
    } else if (user ? project->SetLibraryText(textNo, m_editText, table)
                    : project->SetSystemLibraryText(textNo, m_editText, table)) {
        // The stored text is in OEM codes, so it is converted to ANSI before it becomes the cell's
        // text.
        item->setText(column, FromAnsi(OemToAnsi(m_editText)));
    }
    project->GetLangChange().TestAndReset(0);
    // The parent counts as the sender only if it is a CKDView; otherwise the sender is null.
    NotifyTextViews(dynamic_cast<CKDView*>(parentWidget()));
    SetActiveDocModified(true);
}

int32_t CJQListCtrlUniCell::GetLanguageToolSetting()
{
    LanguageProject* project = GetCurrentLanguageProject();
    return project ? project->GetLangTool().GetSetting() : 1;
}

void CJQListCtrlUniCell::SetLanguageToolSetting(int32_t value)
{
    // Must come before the switch: writeBack reads the setting, so a later save would put the open
    // text into the other kind of library.
    EndEdit(true);
    if (LanguageProject* project = GetCurrentLanguageProject())
        project->GetLangTool().SetSetting(value);
}

void CJQListCtrlUniCell::NotifyTextViews(CKDView* sender)
{
    UpdateAllViewsOfActiveDoc(sender, kObjectsChangedHint, nullptr);
    // Unlike the hints before and after it, this one is sent without naming the sender.
    UpdateAllViewsOfActiveDoc(nullptr, kTextsChangedHint, nullptr);
    UpdateAllViewsOfActiveDoc(sender, kLanguageTextsHint, nullptr);
}

void CJQListCtrlUniCell::mousePressEvent(QMouseEvent* event)
{
    setFocus();
    if (m_editor)
        EndEdit(true);
    // The cell is looked up before the base class handles the press, so any scrolling it does
    // cannot change which cell was hit. SelectCell runs afterwards so that its selection is the
    // one that stays.
    const QModelIndex hit = indexAt(event->position().toPoint());
    CJQListCtrlUni::mousePressEvent(event);
    if (hit.isValid())
        SelectCell(hit.row(), hit.column());
}

void CJQListCtrlUniCell::mouseDoubleClickEvent(QMouseEvent*)
{
    BeginEdit();
}

void CJQListCtrlUniCell::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    // Enter, Tab and the like carry no printable text and go to the base class, as do Ctrl
    // combinations; a space does open the editor.
    if (!(event->modifiers() & Qt::ControlModifier) && typed.size() == 1 && typed.at(0).isPrint()) {
        BeginEdit(typed.at(0));
        return;
    }
    CJQListCtrlUni::keyPressEvent(event);
}

// Paints the row background, then the columns from 1 on, and finally column 0, whose frame
// overlaps the area to its left. The inner save and restore pairs keep each cell's clip from
// reaching its grid lines or the next cell.
void CJQListCtrlUniCell::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QPalette& colours = palette();
    const QHeaderView* columns = header();
    const int top = option.rect.top();
    const int height = option.rect.height();
    const bool focusedRow = currentIndex().isValid() && currentIndex().row() == index.row();

    painter->save();
    const int rowLeft = columns->sectionViewportPosition(0);
    painter->fillRect(QRect(rowLeft, top, viewport()->width() - rowLeft, height), colours.color(QPalette::Base));
    painter->setFont(font());
    for (int column = 1; column < columnCount(); ++column) {
        const QRect cell(columns->sectionViewportPosition(column), top, columns->sectionSize(column), height);
        if (columns->isSectionHidden(column) || cell.width() <= 0)
            continue;
        painter->setPen(colours.color(QPalette::Text));
        painter->save();
        painter->setClipRect(cell, Qt::IntersectClip);
        DrawCellText(*painter, cell, index.sibling(index.row(), column));
        painter->restore();
        if (focusedRow && column == m_currentCellColumn) {
            painter->setPen(colours.color(QPalette::Text));
            // A one-pixel outline reaches one pixel past the rectangle's width, hence the -1: a
            // cell covering 100 to 179 is framed exactly there, and the second frame runs from 101
            // to 178.
            painter->drawRect(cell.adjusted(0, 0, -1, -1));
            painter->drawRect(cell.adjusted(1, 1, -2, -2));
        } else {
            // Along the bottom edge and up the right edge.
            painter->setPen(colours.color(QPalette::Midlight));
            painter->drawLine(cell.bottomLeft(), cell.bottomRight());
            painter->drawLine(cell.bottomRight(), cell.topRight());
        }
    }

    // The first column as a header button, its frame reaching 2 pixels further left.
    const QRect button(rowLeft, top, columns->sectionSize(0), height);
    if (!columns->isSectionHidden(0) && button.width() > 0) {
        painter->fillRect(button, colours.color(QPalette::Button));
        const QRect textRect = button.adjusted(1, 1, -1, -1);
        painter->save();
        painter->setPen(colours.color(QPalette::Text));
        painter->setClipRect(textRect, Qt::IntersectClip);
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                          FitTextWithEllipsis(QFontMetrics(font()), index.sibling(index.row(), 0).data().toString(),
                                              textRect.width()));
        painter->restore();
        const QRect frame = button.adjusted(-2, 0, 0, 0);
        const QColor light = colours.color(QPalette::Light);
        const QColor shadow = colours.color(QPalette::Shadow);
        // The light edges stop one pixel short, so the top right and bottom left corners belong to
        // the shadow.
        painter->fillRect(QRect(frame.left(), frame.top(), frame.width() - 1, 1), light);
        painter->fillRect(QRect(frame.left(), frame.top(), 1, frame.height() - 1), light);
        painter->fillRect(QRect(frame.right(), frame.top(), 1, frame.height()), shadow);
        painter->fillRect(QRect(frame.left(), frame.bottom(), frame.width(), 1), shadow);
    }
    painter->restore();
}

} // namespace td
