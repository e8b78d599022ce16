#pragma once
// A tree whose step items (those with a parent) the user drags onto other items. While
// dragging it scrolls when the cursor rests near its top or bottom edge and opens a
// collapsed item the cursor rests on. What may be dropped where, and what a drop, a delete,
// a copy or a paste does, is its owner's business (the macro dialog).

#include <QPoint>
#include <QTimer>
#include <QTreeWidget>

class QLabel;

namespace td {

class DragDropTreeOwner {
public:
    virtual ~DragDropTreeOwner() = default;
    // A left double click, or a right click while no drag runs.
    virtual void EditItemAtCursor(Qt::KeyboardModifiers keys, const QPoint& point) = 0;
    // Whether target accepts the dragged item.
    virtual bool CanDropStep(QTreeWidgetItem* dragged, QTreeWidgetItem* target) = 0;
    // The end of a drag; target is null when the cursor was on no accepting item.
    virtual void DropStep(QTreeWidgetItem* dragged, QTreeWidgetItem* target, Qt::KeyboardModifiers keys) = 0;
    virtual void DeleteItem(QTreeWidgetItem* item) = 0;
    virtual bool CopyItemToClipboard(QTreeWidgetItem* item) = 0;
    virtual bool PasteFromClipboard(QTreeWidgetItem* item) = 0;
};

class CDragDropTreeCtrl : public QTreeWidget {
    Q_OBJECT
public:
    static constexpr int kFirstScrollDelayMs = 300;
    static constexpr int kScrollRepeatMs = 150;
    static constexpr int kScrollZone = 20;

    explicit CDragDropTreeCtrl(DragDropTreeOwner& owner, QWidget* parent = nullptr);
    ~CDragDropTreeCtrl() override;

    // Whether a top-level item has exactly this text.
    bool HasTopLevelItem(const QString& text) const;

    bool IsDragging() const { return m_dragged != nullptr; }
    QTreeWidgetItem* GetDraggedItem() const { return m_dragged; }
    // The accepting item under the cursor while dragging, else null.
    QTreeWidgetItem* GetDropTarget() const { return m_dropTarget; }
    // The picture of the dragged item that follows the cursor; null while not dragging.
    const QLabel* GetDragImage() const { return m_dragImage; }
    // The timer that scrolls and expands while the cursor rests.
    const QTimer& GetScrollTimer() const { return m_scrollTimer; }
    // The scroll timer's tick: scroll one line in an edge zone, else open the collapsed item
    // under the cursor.
    void OnScrollTimer();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void beginDrag(QTreeWidgetItem* item, const QPoint& point);
    void updateDropTarget(const QPoint& point);
    void endDrag();
    bool inScrollZone(const QPoint& point) const;
    QTreeWidgetItem* firstVisibleItem() const;
    void setDragImageVisible(bool visible);

    DragDropTreeOwner& m_owner;
    QTimer m_scrollTimer;
    QLabel* m_dragImage = nullptr;
    QPoint m_hotSpot;
    QPoint m_pressPoint;
    QTreeWidgetItem* m_pressed = nullptr;
    QTreeWidgetItem* m_dragged = nullptr;
    QTreeWidgetItem* m_dropTarget = nullptr;
    QPoint m_point;
};

} // namespace td
