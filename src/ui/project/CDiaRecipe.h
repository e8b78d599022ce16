#pragma once
// "Recipe settings": the three system signals of recipe handling, whether recipes are kept
// in directories and the names of those directories, as a tree under "Recipe directories".
// Directory 0 is the default directory: it can be renamed but not deleted. The signals and
// the tree are edited here and written into the project only on OK.

#include "setup/DSetupSystemSignals.h"
#include "ui/dialogs/CDiaGeneral.h"
#include "ui/dialogs/IOAddressEntry.h"

#include <array>
#include <cstdint>
#include <string>

class QCheckBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace td {

class CDiaRecipe : public CDiaGeneral {
    Q_OBJECT
public:
    static constexpr uint32_t kTemplate = 613;
    enum ItemId : int32_t {
        kRecipeCtrl = 172,
        kCurrentRecipe = 175,
        kEnableDirectories = 1481,
        kCurrentDirectory = 178,
        kTree = 987,
        kAddDirectory = 1482,
        kEditDirectory = 1452,
        kDeleteDirectory = 1453,
    };
    // The item data of the root.
    static constexpr int kRootData = 99;

    explicit CDiaRecipe(QWidget* parent = nullptr);

    // Registers the dialog under "CDiaRecipe".
    static void Register();

    QTreeWidget& GetTree() const { return *m_tree; }
    // The directory index of an item; kRootData for the root.
    static int IndexOf(const QTreeWidgetItem* item);

    void OnInitItems() override;
    bool Validate() override;
    void StoreToProject() override;
    void RefreshDependentViews() override;

    void OnAddDirectory();
    void OnEditDirectory();
    void OnDeleteDirectory();
    // Adds a directory of the name at the lowest free index from 1; "Directory already
    // exist!" when a directory has that name, case ignored.
    void AddDirectory(const std::string& name);
    void EditDirectory(QTreeWidgetItem* item);
    void DeleteDirectory(QTreeWidgetItem* item);
    // Adds a directory named after the clipboard text, made unique.
    void PasteDirectory();
    int CountDirectories() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether a directory other than except carries the name, case ignored.
    bool directoryExists(const std::string& name, const QTreeWidgetItem* except = nullptr) const;
    // The lowest index from 1 that no directory holds; -1 when all are taken.
    int freeIndex() const;
    bool canAdd() const;
    void loadDirectories();
    QTreeWidgetItem* addItem(const std::string& name, int index);
    void updateButtons();
    void markModified();
    void copySelection() const;
    // Runs the name dialog; an empty name when it was cancelled.
    std::string askName(const std::string& name);

    DSetupSystemSignals m_copy;
    std::array<IOAddressEntry, 3> m_entries;
    QCheckBox* m_enable;
    QTreeWidget* m_tree;
    QTreeWidgetItem* m_root = nullptr;
    QPushButton* m_add;
    QPushButton* m_edit;
    QPushButton* m_delete;
};

} // namespace td
