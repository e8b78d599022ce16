#pragma once
// "Macros": every macro of the project in a tree, macros at the root and their steps below
// them. The dialog works on copies: it adds, renames, deletes, reorders, copies and pastes
// macros and steps in the tree and OK replaces the project's macros by the tree; Cancel
// leaves the project as it was. The tree keeps the rules of MacroTreeRules.h.

#include "ui/controls/CDragDropTreeCtrl.h"
#include "ui/dialogs/CDiaGeneral.h"
#include "ui/project/MacroTreeRules.h"

#include <cstdint>
#include <string>

class QPushButton;

namespace td {

class DMacroEventContainer;
class DMacroKey;

class CDiaMacro : public CDiaGeneral, public DragDropTreeOwner {
    Q_OBJECT
public:
    enum ItemId : int32_t {
        kTree = 987, kAddMacro = 1451, kEdit = 1452, kDelete = 1453, kInsertEvent = 1454, kAppendEvent = 1455,
    };
    // The tree's images: the macro and the step picture of bitmap 581.
    static constexpr uint32_t kTreeImages = 581;
    static constexpr int kMacroImage = 0;
    static constexpr int kStepImage = 6;

    explicit CDiaMacro(QWidget* parent = nullptr);
    ~CDiaMacro() override;

    // Makes the dialog the one that "CDiaMacro" names.
    static void Register();

    CDragDropTreeCtrl* GetTree() const { return m_tree; }

    // The macro item of an item: its parent, or the item itself at the root.
    static QTreeWidgetItem* GetMacroItem(QTreeWidgetItem* item);
    static bool IsStepItem(const QTreeWidgetItem* item);
    static bool IsJumpStep(const QTreeWidgetItem* item);
    // The step number of a step item; 0 for a macro item.
    static int32_t GetStepNumber(const QTreeWidgetItem* item);
    static void SetStepNumber(QTreeWidgetItem* item, int32_t number);
    // The step of a step item; null for a macro item.
    static DMacroKey* GetStep(const QTreeWidgetItem* item);
    // The steps and the jump of the item's macro.
    static MacroShape GetMacroShape(QTreeWidgetItem* item);
    bool MacroNameExists(const std::string& name) const;

    void UpdateButtons();
    void OnAddMacro();
    void OnInsertEvent();
    void OnAppendEvent();
    void EditItem(QTreeWidgetItem* item);
    // Puts a copy of the step right after the target step (first for a macro item).
    void InsertStepCopy(QTreeWidgetItem* target, const DMacroKey& step);

    void EditItemAtCursor(Qt::KeyboardModifiers keys, const QPoint& point) override;
    bool CanDropStep(QTreeWidgetItem* dragged, QTreeWidgetItem* target) override;
    void DropStep(QTreeWidgetItem* dragged, QTreeWidgetItem* target, Qt::KeyboardModifiers keys) override;
    void DeleteItem(QTreeWidgetItem* item) override;
    bool CopyItemToClipboard(QTreeWidgetItem* item) override;
    bool PasteFromClipboard(QTreeWidgetItem* item) override;

    void StoreToProject() override;

protected:
    bool OnInitDialog() override;
    void OnCancel() override;

private:
    void loadTree();
    QTreeWidgetItem* addMacroItem(const std::string& name, int32_t number);
    void addStepItem(QTreeWidgetItem* macro, const DMacroKey& step);
    // The macro of the item with copies of its steps in tree order.
    void readMacro(QTreeWidgetItem* macro, DMacroEventContainer& into) const;
    void insertStep(bool append);
    // The step numbers of a macro's steps, changed by change and written back.
    void renumber(QTreeWidgetItem* macro, const std::function<void(std::vector<int32_t>&)>& change);

    CDragDropTreeCtrl* m_tree;
    QPushButton* m_insert;
    QPushButton* m_append;
    QPushButton* m_edit;
};

} // namespace td
