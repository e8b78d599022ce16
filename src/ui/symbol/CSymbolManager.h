#pragma once
// The symbol manager (view kind 5): the project's symbols in a list sorted by name, the
// selected one shown in a preview and edited on a copy (its name, transparent colour and
// colour count) that Update writes back. Create, Duplicate and Edit open the symbol editor;
// Import reads picture files as new symbols and Export writes one as a Windows bitmap.

#include "ui/dialogs/CFormViewGeneral.h"

#include <memory>

class QCheckBox;
class QFrame;
class QPushButton;
class QRadioButton;

namespace td {

class CColorSelectButton;
class CJQListCtrl;
class CZEVEditOem;
class DSymbol;
class DSymbolContainer;

class CSymbolManager : public CFormViewGeneral {
    Q_OBJECT
public:
    static constexpr uint32_t kTemplate = 667;
    static constexpr int32_t kIdNameLabel = 313;
    static constexpr int32_t kIdName = 328;
    static constexpr int32_t kIdMaskBox = 616;
    static constexpr int32_t kIdEnable = 615;
    static constexpr int32_t kIdColor = 614;
    static constexpr int32_t kIdColorsBox = 872;
    static constexpr int32_t kId16 = 702;
    static constexpr int32_t kId256 = 703;
    static constexpr int32_t kIdPreview = 467;
    static constexpr int32_t kIdList = 984;
    static constexpr int32_t kIdExport = 469;
    static constexpr int32_t kIdImport = 468;
    static constexpr int32_t kIdUpdate = 221;
    static constexpr int32_t kIdDelete = 223;
    static constexpr int32_t kIdCreate = 744;
    static constexpr int32_t kIdEdit = 737;
    static constexpr int32_t kIdDuplicate = 746;
    static constexpr int32_t kIdExit = 2;
    // The colour button's command after a pick.
    static constexpr uint32_t kColorChosen = 20028;

    CSymbolManager();
    ~CSymbolManager() override;

    // Makes this view the view of every new window of the symbol manager's kind.
    static void Register();

    const DSymbol& GetEditCopy() const { return *m_editCopy; }
    CJQListCtrl* GetList() const { return m_list; }
    // The symbol of the single selected row; null when none is.
    DSymbol* GetSelectedSymbol() const;

    void OnUpdateSymbol();
    void OnDelete();
    void OnCreate();
    void OnDuplicate();
    void OnEdit();
    void OnExport();
    void OnImport();

    // The selected row into the edit copy (after the discard question) and onto the form.
    void LoadSelection();
    void ShowEditCopy();
    void UpdateControlStates();

    // Shell.
    std::string GetViewTitle() const override;
    bool HandlesCommand(uint32_t id, bool& enabled) const override;
    void OnCommand(uint32_t id) override;
    void OnUpdate(CKDView* sender, int32_t hint, DBase* object) override;

protected:
    void BeforeInitialUpdate() override;
    void AfterInitialUpdate() override;
    void SetupResizeLayout() override;
    QTreeView* GetListCtrl() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Preview;

    void buildControls();
    void refresh();
    // Fills the list from the library, sorted by display name; selects the symbol's row.
    void rebuildList(const DSymbol* select);
    int rowOf(const DSymbol* symbol) const;
    void selectRow(int row);
    void takeIntoEditCopy(const DSymbol* symbol);
    bool longNames() const;
    void setColorCount(int32_t nbrOfColors);
    void onNameEdited();
    void onEnable();
    void showWarning(uint32_t id);

    DSymbolContainer* m_container = nullptr;
    std::unique_ptr<DSymbol> m_editCopy;

    CZEVEditOem* m_name = nullptr;
    QCheckBox* m_enable = nullptr;
    CColorSelectButton* m_color = nullptr;
    QRadioButton* m_16 = nullptr;
    QRadioButton* m_256 = nullptr;
    Preview* m_preview = nullptr;
    CJQListCtrl* m_list = nullptr;
    QPushButton* m_export = nullptr;
    QPushButton* m_import = nullptr;
    QPushButton* m_update = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_create = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_duplicate = nullptr;
    QPushButton* m_exit = nullptr;
};

} // namespace td
