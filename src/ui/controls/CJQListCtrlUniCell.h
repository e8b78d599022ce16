#pragma once
// The text library grid: one row per text number (the row's data), one column per
// language table, a current cell, and an in-place editor that stores the edited text in
// the column's language table.

#include "ui/controls/CJQListCtrlUni.h"

#include <cstdint>
#include <string>

namespace td {

class CEditItemUni;
class CKDView;

class CJQListCtrlUniCell : public CJQListCtrlUni {
    Q_OBJECT
public:
    // The longest text the editor takes.
    static constexpr int kEditLimit = 150;

    explicit CJQListCtrlUniCell(QWidget* parent = nullptr);

    // Adds or replaces the column with its heading and width; its texts come from the
    // language table tableId.
    void InsertColumn(int tableId, int column, const QString& heading, int width);
    int GetColumnTable(int column) const;
    // The views of the active document hear these: the current cell's column changed
    // (kCurrentColumnHint); a stored text (kTextsChangedHint and kLanguageTextsHint after
    // the language hint 4).
    static constexpr int32_t kTextsChangedHint = 13;
    static constexpr int32_t kLanguageTextsHint = 15;
    static constexpr int32_t kCurrentColumnHint = 28;

    // Takes a column from 1 to the last that differs from the current one while the list
    // has a row; answers the current column.
    int SetCurrentCellColumn(int column);
    int GetCurrentCellColumn() const { return m_currentCellColumn; }
    // The column unless -1 becomes current, and the row is selected; false without the row.
    bool SelectCell(int row, int column);
    int GetFocusedItem() const;
    CEditItemUni* GetEditor() const { return m_editor; }
    // Opens the editor on the selected row's current cell, with just the character when
    // one is given. An open editor is closed (saving) first; when it edited that very
    // cell, no new one opens.
    void BeginEdit(QChar initial = QChar());
    void EndEdit(bool save);

    // The current project's language tool setting: 1 while the cells are the user language
    // texts (also without a project), else the user-defined system language texts.
    static int32_t GetLanguageToolSetting();
    // Switches the language tool's text kind; an open editor stores its text first.
    void SetLanguageToolSetting(int32_t value);
    // Tells the views of the active document but sender that language texts changed.
    static void NotifyTextViews(CKDView* sender);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The grid look: no selection highlight, grid lines right and below each cell, a
    // two-pixel frame around the current cell of the focused row, and the first column
    // drawn as a header button.
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void startEdit(int row, int column, QChar initial);
    void writeBack(int row, int column);

    int m_currentCellColumn = 1;
    std::string m_editText;
    std::u16string m_editWideText;
    bool m_editUnicode = false;
    CEditItemUni* m_editor = nullptr;
};

} // namespace td
