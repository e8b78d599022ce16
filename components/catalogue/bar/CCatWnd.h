#pragma once
// The catalogue window: the active catalogue's items inside the bar, as a grid of icons
// with labels (view mode 0), icons only (1), labels only (2) or one column (3), with its own
// vertical scroll bar. Items are selected, renamed in place, copied, pasted, dragged out,
// dropped in, moved, removed and given icons here; every change is saved at once and taken
// back through the bar's undo copy when the save fails.

#include "CCatEditLabel.h"

#include <QFont>
#include <QPoint>
#include <QWidget>

class QMimeData;
class QScrollBar;

namespace td::catalogue {

class CCatalogue;
class CCatManager;
class CCmdUI;
struct CCatAttributes;

class CCatWnd : public QWidget {
    Q_OBJECT
public:
    enum Part { CellPart = 0, IconPart = 1, LabelPart = 2 };

    CCatWnd(CCatManager& bar, CCatAttributes& attributes);
    ~CCatWnd() override;

    virtual void UpdateUI() {}
    // The drop of data at the point; true when something was inserted or moved.
    virtual bool OnDrop(const QMimeData& data, Qt::DropAction effect, QPoint point);
    virtual Qt::DropAction OnDragOver(const QMimeData& data, QPoint point);
    virtual void PaintItem(QPainter& painter, int index);
    virtual void PaintItemFrame(QPainter& painter, int index);
    virtual void PaintItemIcon(QPainter& painter, int index);
    virtual void PaintItemLabel(QPainter& painter, int index);
    virtual void SelectItem(int index);
    // Fills the data with the item's own form and its data entries; false when it cannot.
    virtual bool DoCacheData(QMimeData& data, int index);
    virtual bool DoPasteItem(const QMimeData& data, int index);
    // Moves the item at from before position, as a drop within the window does.
    bool MoveItem(int from, int position);

    // The window's commands; false when the command is not the window's.
    bool OnCmdMsg(uint32_t id, CCmdUI* update);

    void SetCat(CCatalogue* catalogue);
    CCatalogue* GetCat() const { return m_catalogue; }
    QRect GetItemRect(int index, Part part) const;
    int HitTest(QPoint point, Part part) const;
    int HitTest2(QPoint point) const;
    void CalcRows();
    void StartLabelEdit(int index);
    void CancelLabelEdit();
    void EndLabelEdit(const QString& text, bool cancelled);
    // Drags the item out; the effect the target reported.
    Qt::DropAction DoStartDrag(int index);
    // The part of the label from start that fits width; next is where the following line
    // starts.
    QString FormatTextLine(const QFontMetrics& metrics, const QString& label, int start, int width, bool last,
                           int& next) const;

    int ViewMode() const { return m_viewMode; }
    void SetViewMode(int mode);
    int Selection() const { return m_selection; }
    int Columns() const { return m_columns; }
    int LeftMargin() const { return m_leftMargin; }
    int LineHeight() const { return m_lineHeight; }
    int ScrollPosition() const;
    int ClientWidth() const;
    QScrollBar* ScrollBar() const { return m_scrollBar; }
    CCatEditLabel& MultiLineEditor() { return *m_multiLineEditor; }
    CCatEditLabel& SingleLineEditor() { return *m_singleLineEditor; }
    // The editor shown, or null.
    CCatEditLabel* ActiveEditor() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QSize cellSize() const;
    int hitItem(QPoint point) const;
    bool isLocked() const;
    void copy();
    void paste();
    void remove();
    void changeIcon();
    void editIcon();
    // Runs the change through the bar's undo copy and save; false when it was taken back.
    template <class Change>
    bool change(Change change);
    void scrollTo(int position);

    CCatManager& m_bar;
    CCatAttributes& m_attributes;
    CCatalogue* m_catalogue = nullptr;
    int m_viewMode = 0;
    int m_lineHeight = 0;
    int m_columns = 1;
    int m_leftMargin = 0;
    QFont m_font;
    CCatEditLabel* m_multiLineEditor;
    CCatEditLabel* m_singleLineEditor;
    QScrollBar* m_scrollBar;
    int m_selection = -1;
    int m_dragSource = -1;
    // The press that may start a drag or, on release, a rename.
    int m_pressedItem = -1;
    bool m_pressedOnSelectedLabel = false;
    QPoint m_pressPoint;
};

} // namespace td::catalogue
