#pragma once
// The IO cross reference (view kind 14): for a range of PLC addresses that the user gives
// when the view opens, every address the project uses, each with the objects that use it
// below it. Edit... (or a double click on an object) opens the object's editor; the view
// expands and collapses all addresses, copies a line as text and prints its tree as the
// documentation's cross reference. The document's hints keep the table current, and a
// refill keeps the expanded addresses and the selected line where they still exist.

#include "driverhost/CRefIOTable.h"
#include "ui/dialogs/CFormViewGeneral.h"

#include <QString>

#include <cstdint>
#include <set>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace td {

class CPageData;
class PrintContext;

class CViewIOXReference : public CFormViewGeneral {
    Q_OBJECT
public:
    static constexpr uint32_t kTemplate = 357;
    static constexpr int32_t kIdTree = 1062;
    static constexpr int32_t kIdExpandAll = 738;
    static constexpr int32_t kIdContractAll = 739;
    static constexpr int32_t kIdEdit = 737;
    static constexpr int32_t kIdPrintView = 740;
    static constexpr int32_t kIdExit = 2;

    CViewIOXReference();

    // Makes this view the view of every new window of the cross reference's kind.
    static void Register();

    QTreeWidget* GetTree() const { return m_tree; }
    CRefIOTable& GetTable() { return m_table; }

    // The table's addresses as root lines, each with its objects below it; nothing
    // expanded or selected.
    void FillTree();
    // The texts of the expanded address lines, and those lines expanded again.
    std::set<QString> SaveExpanded() const;
    void RestoreExpanded(const std::set<QString>& expanded);

    // The buttons' commands.
    void OnEdit();
    void ExpandAll(bool expand);
    void OnPrintView();
    // The selected line's text on the clipboard.
    void OnCopy();
    // The tree as a part of the documentation: the address lines, each followed by its
    // object lines when it is expanded. The result is whether printing goes on.
    bool PrintTree(PrintContext& page, CPageData& layout);

    // Shell.
    std::string GetViewTitle() const override;
    void OnUpdate(CKDView* sender, int32_t hint, DBase* object) override;
    bool HandlesCommand(uint32_t id, bool& enabled) const override;
    void OnCommand(uint32_t id) override;
    bool ApplyToSelection(CRefIOTable& table) override;

protected:
    void AfterInitialUpdate() override;
    void SetupResizeLayout() override;

private:
    QTreeWidgetItem* selectedItem() const;
    static DBase* objectOf(const QTreeWidgetItem* item);
    // The entry of an address line; null when the table has none for it.
    IORefEntry* entryOf(const QTreeWidgetItem* item) const;
    // The table filled again from the whole project, within its range.
    void collectFromProject();
    // Removes the references of object and of everything it holds.
    void removeObject(DBase& object);
    // Selects the line with the old texts again, when it still exists.
    void reselect(const QString& text, const QString& parentText);

    CRefIOTable m_table;
    QTreeWidget* m_tree;
    QPushButton* m_expandAll;
    QPushButton* m_contractAll;
    QPushButton* m_edit;
    QPushButton* m_printView;
    QPushButton* m_exit;
};

} // namespace td
