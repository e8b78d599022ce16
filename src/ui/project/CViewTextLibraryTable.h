#pragma once
// The texts of one message library (view kind 11), one window per library: each text with
// its number and its (multi-language) text. Add stores the panel as a new text of the
// typed number while the terminal takes more texts, Update stores it into the selected
// text, Delete removes the selected texts after one question; Copy, Cut and Paste move
// texts, a pasted text replacing the one of its number. The window closes when its
// library is deleted.

#include "objects/lists/DTextLibraryText.h"
#include "ui/project/CListPanelView.h"

#include <string>

class QLineEdit;

namespace td {

class CUniCodeEdit;
class DTextLibraryTable;

class CViewTextLibraryTable : public CListPanelView {
    Q_OBJECT
public:
    static constexpr uint32_t kTemplate = 393;
    static constexpr int32_t kIdList = 984;
    static constexpr int32_t kIdNumber = 746;
    static constexpr int32_t kIdText = 296;
    static constexpr int32_t kIdAdd = 744;

    // The library the view shows: one of 0 to 999.
    explicit CViewTextLibraryTable(uint32_t tableNumber);

    // Makes this view the view of every new window of the library texts' kind; the
    // window's library is the kind's pending-open key.
    static void Register();
    // The library the next table view shows; numbers outside 0-999 are ignored.
    static void SetNextTableNumber(int32_t number);
    uint32_t GetTableNumber() const { return m_tableNumber; }

    const DTextLibraryText& GetWorkingCopy() const { return m_edited; }

    void OnAdd();
    void OnUpdateCommand();
    void OnCopy() override;
    void DeleteSelected(bool ask) override;

    std::string GetViewTitle() const override;
    std::optional<int32_t> GetViewKey() const override { return int32_t(m_tableNumber); }
    bool Validate() override;
    bool DescribeItem(int n, FieldBinding& record) override;
    void OnUpdate(CKDView* sender, int32_t hint, DBase* object) override;

protected:
    void AfterInitialUpdate() override;
    void StoreToProject() override { StoreItemsIntoWorkingCopy(); }
    void SetupResizeLayout() override;
    QTreeView* GetListCtrl() const override;

    DContainer* Objects() const override { return nullptr; }
    std::vector<DBase*> ListedObjects() const override;
    DBase* ObjectAt(int row) const override;
    void InsertRow(int row, DBase& object) override;
    void TakeIntoWorkingCopy(DBase* object) override;
    void LoadPanel(bool enabled) override;
    void UpdateButtons() override;
    void SetUnicodeMode(bool on) override;
    void RefreshFonts() override;
    void RefreshIONaming() override {}
    QWidget* FocusEdit() const override;
    DBase* PasteObject(DBase& pasted, int32_t* at) override;
    void AfterPaste() override { RefitBlocks(); }

private:
    // The library, looked up by number; null once it is gone.
    DTextLibraryTable* table() const;
    void buildControls();
    // The number typed in the number box; false when it is no number.
    bool typedNumber(uint32_t& number) const;

    uint32_t m_tableNumber;
    std::string m_tableName;
    DTextLibraryText m_edited;
    uint32_t m_number = 0;
    std::string m_text;
    std::u16string m_wideText;

    QLineEdit* m_numberEdit = nullptr;
    CUniCodeEdit* m_textEdit = nullptr;
    QPushButton* m_add = nullptr;
};

} // namespace td
