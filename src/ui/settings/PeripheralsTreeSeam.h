#pragma once
// The tree of the terminal's ports, cards and expansion keyboards shown by the
// peripherals dialog. The tree control is registered through a factory; without one the
// peripherals dialog is not offered.

#include <QTreeWidget>

#include <functional>
#include <memory>

namespace td {

class PeripheralsTree : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;

    // Fills the tree from the current project.
    virtual void Init() = 0;
    // Opens the settings of the item under the caret.
    virtual void OpenCaretItem() = 0;
    // Whether an item is being dragged.
    virtual bool IsDragging() const = 0;
    virtual void CancelDrag() = 0;
};

using PeripheralsTreeFactory = std::function<std::unique_ptr<PeripheralsTree>()>;

// An empty factory removes it.
void SetPeripheralsTreeFactory(PeripheralsTreeFactory factory);
// Null while no factory is registered.
const PeripheralsTreeFactory* GetPeripheralsTreeFactory();

} // namespace td
