#pragma once
// The tree of the data logger view: the project's logger list at the root, each logger
// below it and the logger's sixteen signal slots below the logger. Items keep positions
// (logger index, slot number), never pointers: each command finds its object in the
// project's list when it acts, so a logger removed elsewhere is simply not found.

#include "ui/controls/ItemBubble.h"

#include <QTreeWidget>

#include <cstdint>

namespace td {

class CBubble;
class DLogger;
class DLoggerContainer;

class CLoggersTree : public QTreeWidget {
    Q_OBJECT
public:
    static constexpr uint32_t kEdit = 30209;
    static constexpr uint32_t kAdd = 30207;
    static constexpr uint32_t kDelete = 30208;
    static constexpr uint32_t kExpandAll = 30252;
    static constexpr uint32_t kCollapseAll = 30253;
    // The logger index of the root item.
    static constexpr int kRoot = -1;

    explicit CLoggersTree(QWidget* parent = nullptr);
    ~CLoggersTree() override;

    // Creates the tool-tip bubble and fills the tree.
    void Initialize();
    // Fills the tree again, keeping the selected item where it still exists, and lets
    // the list recompute its size.
    void Refresh();
    void OnCommand(uint32_t id);

    // The logger index (kRoot for the root) and slot number (0 for a logger) of an item.
    static int LoggerIndexOf(const QTreeWidgetItem* item);
    static int SlotOf(const QTreeWidgetItem* item);

    void EditSelection();
    void OnAddLogger();
    void OnDeleteLogger();
    void OnExpandAll();
    void OnCollapseAll();
    // The pop-up menu of the selection, as the right mouse button opens it.
    void ShowContextMenu();
    CBubble& GetBubble() const { return *m_bubble; }

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The project's logger list, null when the model has no loggers.
    static DLoggerContainer* loggers();
    // The logger of the selected item (a logger or a slot); null for the root, no
    // selection, or a logger that is gone.
    DLogger* selectedLogger() const;
    void fill();
    void expandItems(bool expand);
    void updateBubble(const QPoint& at);

    CBubble* m_bubble;
    ItemBubble m_tip{*m_bubble};
};

} // namespace td
