#pragma once
// The report list of the project lists' views and dialogs: full-row selection, a shaded
// current column, cell texts shortened with "..." and two notices to the parent about
// changes of the selection that the user makes with mouse or keyboard. selectionChanging
// comes before such a change (the parent may refuse it) and selectionChanged after it,
// each at most once per input event; changes the program makes send neither.

#include <QTreeWidget>

#include <vector>

class QFontMetrics;

namespace td {

class CJQListCtrl : public QTreeWidget {
    Q_OBJECT
public:
    explicit CJQListCtrl(QWidget* parent = nullptr);

    // Deselects and unfocuses every row, then selects and focuses the row; -1 only clears.
    // -1 without a change for an index below -1 or not below the row count.
    int SelectSingle(int index);
    // The selected row when exactly one is selected, else -1.
    int GetSingleSelection() const;
    int GetFirstSelected() const;
    // Up to max selected rows in ascending order.
    std::vector<int> GetSelectedItems(int max) const;
    // Adds the rows of 0 or more to the selection; how many could be selected.
    int SelectItems(const std::vector<int>& indices);
    // index below 0: selects (on) or deselects every row and answers 1. Otherwise selects
    // that row whatever on says; false when there is no such row.
    int SelectItem(int index, bool on);
    int CountSelected() const;
    // The plain-text copy of the selected rows: one line per row in list order, its cells
    // separated by TAB, each line ended by CR LF.
    QString GetSelectedRowsText() const;
    int CountItems() const { return topLevelItemCount(); }
    // Takes a column of 0 or more; a negative one is ignored. Answers the current column.
    int SetCurrentColumn(int column);
    int GetCurrentColumn() const { return m_currentColumn; }
    int GetColumnCount() const { return columnCount(); }
    // Widens each column that is narrower than its header's text or the widest text of its
    // cells; a wider column keeps its width.
    void WidenColumnsToTexts();
    // Lines along the bottom and right edge of every cell; off at first.
    void SetGridLines(bool on);

    // The text shortened to the width minus 4 pixels: the longest start of it that fits
    // together with "...", followed by "...". A text that fits, or of which no start
    // fits, comes back unchanged (drawing clips it).
    static QString FitTextWithEllipsis(const QFontMetrics& metrics, const QString& text, int width);

Q_SIGNALS:
    // The user is about to change the selection or the current row; setting refuse keeps
    // the old ones.
    void selectionChanging(bool* refuse);
    // The user changed the selection or the current row; also once after the first event.
    void selectionChanged();

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Draws one cell's text clipped to the cell; here the list text shortened with "...".
    virtual void DrawCellText(QPainter& painter, const QRect& cell, const QModelIndex& item) const;

private:
    struct SelectionState {
        QList<int> rows;
        int current = -1;
        bool operator==(const SelectionState&) const = default;
    };
    SelectionState state() const;
    void restore(const SelectionState& state);
    // Runs the view's own handling of an input event, asks the parent when it changed the
    // selection and undoes the change when the parent refuses.
    template <typename Handler>
    void userInput(Handler&& handler);
    // Sends the pending selectionChanged after the outermost event.
    bool afterEvent(bool result);

    int m_currentColumn = -1;
    int m_eventDepth = 0;
    bool m_gridLines = false;
    // The state before a change while the parent is asked about it.
    const SelectionState* m_asked = nullptr;
    // selectionChanged is still to be sent; set at first so the parent hears once at once.
    bool m_pending = true;
};

// The selected rows of a list at one moment, to put them back later.
class ListSelection {
public:
    explicit ListSelection(CJQListCtrl& list) : m_list(list) { Refresh(); }

    // Takes the list's selection anew; answers the count.
    int Refresh();
    // Selects the rows again, or deselects every row when none were taken.
    int Restore();
    int GetCount() const { return static_cast<int>(m_rows.size()); }
    // The n-th row; -1 for n out of range.
    int GetAt(int n) const;

private:
    CJQListCtrl& m_list;
    std::vector<int> m_rows;
};

} // namespace td
