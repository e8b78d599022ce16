#pragma once
// The message library view (view kind 10): the message libraries of the project's text
// library (tables 0 to 999; the language tables above never show), each with its number
// and name. Add makes an empty library of the typed number, Update renames the selected
// one, Edit opens its texts, Delete removes the selected libraries after one question;
// Copy, Cut and Paste move whole libraries, a pasted library replacing the one of its
// number.

#include "objects/lists/DTextLibraryTable.h"
#include "ui/project/CListPanelView.h"

#include <string>

class QLineEdit;

namespace td {

class CZEVEditOem;
class DTextLibrary;

class CViewTextLibrary : public CListPanelView {
    Q_OBJECT
public:
    static constexpr uint32_t kTemplate = 392;
    static constexpr int32_t kIdList = 984;
    static constexpr int32_t kIdNumber = 528;
    static constexpr int32_t kIdName = 529;
    static constexpr int32_t kIdAdd = 744;
    static constexpr int32_t kIdEdit = 737;

    CViewTextLibrary();

    // Makes this view the view of every new window of the message libraries' kind.
    static void Register();

    const DTextLibraryTable& GetWorkingCopy() const { return m_edited; }

    void OnAdd();
    void OnUpdateCommand();
    void OnEdit();
    void OnCopy() override;
    void DeleteSelected(bool ask) override;

    std::string GetViewTitle() const override;
    bool Validate() override;
    bool DescribeItem(int n, FieldBinding& record) override;

protected:
    void AfterInitialUpdate() override;
    void StoreToProject() override { StoreItems(); }
    void SetupResizeLayout() override;
    QTreeView* GetListCtrl() const override;

    DContainer* Objects() const override;
    std::vector<DBase*> ListedObjects() const override;
    void InsertRow(int row, DBase& object) override;
    void TakeIntoWorkingCopy(DBase* object) override;
    void LoadPanel(bool enabled) override;
    void UpdateButtons() override;
    void SetUnicodeMode(bool) override {}
    void RefreshFonts() override;
    void RefreshIONaming() override {}
    QWidget* FocusEdit() const override;
    DBase* PasteObject(DBase& pasted, int32_t* at) override;
    void AfterPaste() override;

private:
    DTextLibrary* library() const;
    void buildControls();
    // The number typed in the number box; false when it is no number.
    bool typedNumber(int32_t& number) const;
    // The table views of the libraries follow: a changed library shows again, a removed
    // one closes.
    void tellTableViews();

    DTextLibraryTable m_edited;
    uint32_t m_number = 0;
    std::string m_name;

    QLineEdit* m_numberEdit = nullptr;
    CZEVEditOem* m_nameEdit = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_edit = nullptr;
};

} // namespace td
