#pragma once
// The name list (view kind 16): the IO name list of one controller, entries that give a
// PLC address a name and a comment. The user picks controller 1 or 2; the list is the
// project's own and editable, unless the controller's driver has IO naming of its own or a
// name file is attached through the IO naming module, when the view shows that source
// read-only. Every command writes into the project at once. The list travels to and from
// delimited text files (also FPWIN Pro CSV variable lists and OID files for the drivers
// that use them); Rebind binds the project's signal references to the list, and Undefined
// names every referenced address that has no name.

#include "ui/dialogs/CFormViewGeneral.h"
#include "core/fields/DIOValue.h"
#include "ui/dialogs/IOAddressEntry.h"

#include <cstdint>
#include <string>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidgetItem;

namespace td {

class CJQListCtrl;
class CPLCDriver;
class DIONaming;
class DIONamingContainer;
class IONamingDrvInt;

class CViewNameList : public CFormViewGeneral {
    Q_OBJECT
public:
    static constexpr uint32_t kTemplate = 406;
    static constexpr int32_t kIdName = 328;
    static constexpr int32_t kIdAddress = 338;
    static constexpr int32_t kIdComment = 340;
    static constexpr int32_t kIdDatatype = 335;
    static constexpr int32_t kIdTagbridgeName = 908;
    static constexpr int32_t kIdTagEditor = 222;
    static constexpr int32_t kIdList = 984;
    static constexpr int32_t kIdUpdate = 221;
    static constexpr int32_t kIdAdd = 744;
    static constexpr int32_t kIdDelete = 223;
    static constexpr int32_t kIdExport = 469;
    static constexpr int32_t kIdImport = 468;
    static constexpr int32_t kIdConnectFile = 472;
    static constexpr int32_t kIdRebind = 470;
    static constexpr int32_t kIdUndefined = 471;
    static constexpr int32_t kIdExit = 2;
    static constexpr int32_t kIdControllers = 1454;
    static constexpr int32_t kIdController1 = 1455;
    static constexpr int32_t kIdController2 = 1456;
    static constexpr int32_t kIdInternal = 1457;
    static constexpr int32_t kIdProperties = 1321;
    static constexpr int32_t kIdDatatypeLabel = 336;
    static constexpr int32_t kIdTagbridgeLabel = 909;
    // Sort keys.
    static constexpr int32_t kSortName = 1;
    static constexpr int32_t kSortAddress = 2;
    static constexpr int32_t kSortComment = 3;
    // Columns.
    static constexpr int kColumnName = 0;
    static constexpr int kColumnAddress = 1;
    static constexpr int kColumnComment = 2;

    CViewNameList();

    // Makes this view the view of every new window of the name list's kind.
    static void Register();

    CJQListCtrl* GetList() const { return m_list; }
    // 1, 2 or 8.
    int32_t GetController() const;
    int32_t GetSortKey() const { return m_sortKey; }
    // The project's own list shown and edited, rather than a name file or the driver's.
    bool IsEditable() const;
    bool IsTagbridgeMode() const;

    // The buttons' commands.
    void OnAdd();
    void OnUpdateEntry();
    void OnDelete();
    void OnExport();
    void OnImport();
    void OnRebind();
    void OnUndefined();
    // Mode 0: named references take the address of their name; 1: references take the
    // name of their address. Both name the references that have no name.
    void Rebind(int mode);
    // The rows anew from the source of the selected controller.
    void RefillList();
    void LoadSelection();
    void UpdateButtons();
    // Where an entry goes in the list's current order.
    int32_t FindInsertPosition(const DIONaming& entry);

    // Shell.
    std::string GetViewTitle() const override;
    void OnOKCommand() override { CloseIfDiscarded(); }
    void OnUpdate(CKDView* sender, int32_t hint, DBase* object) override;
    bool HandlesCommand(uint32_t id, bool& enabled) const override;
    void OnCommand(uint32_t id) override;

protected:
    void AfterInitialUpdate() override;
    void StoreToProject() override { SetModified(false); }
    void SetupResizeLayout() override;
    QTreeView* GetListCtrl() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row {
        std::string name;
        std::string address;
        std::string comment;
    };

    void buildControls();
    IONamingDrvInt* naming() const;
    DIONamingContainer* names() const;
    CPLCDriver* driver() const;
    // The entry a row carries (editable mode); null for none.
    DIONaming* entryOf(int row) const;
    // The entry recorded in a row, whether or not it is still in the list.
    DIONaming* rowEntry(int row) const;
    // The rows' texts as the source holds them (OEM).
    std::vector<Row> sourceRows() const;
    // A new row showing the entry and carrying it.
    QTreeWidgetItem* newRow(const DIONaming& entry) const;
    void selectController(int index);
    void setRadioCaptions();
    void checkControllers();
    void setColumns();
    void clearFields();
    // Reads the edited entry from the fields; false after the message of what is wrong.
    bool readEntry(DIONaming& entry);
    // Whether a shown row other than except has the text in the column (empty texts never
    // clash).
    bool isShown(int column, const std::string& text, int except) const;
    void insertEntry(const DIONaming& entry, int replacedRow);
    void copyRows();
    // Clears the address of every reference of the controller named by one of names.
    void clearAddressesOfNames(const std::vector<std::string>& removed);
    void showMessage(const std::string& text);

    IOAddressEntry m_entry;
    DIOValue m_addressField;
    int m_controllerIndex = 0;
    int32_t m_sortKey = kSortName;
    bool m_filling = false;
    bool m_loading = false;
    bool m_widthsSet = false;

    QLineEdit* m_name = nullptr;
    QLineEdit* m_address = nullptr;
    QLineEdit* m_comment = nullptr;
    QLabel* m_datatypeLabel = nullptr;
    QComboBox* m_datatype = nullptr;
    QLabel* m_tagbridgeLabel = nullptr;
    QLineEdit* m_tagbridgeName = nullptr;
    QPushButton* m_tagEditor = nullptr;
    CJQListCtrl* m_list = nullptr;
    QPushButton* m_update = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_export = nullptr;
    QPushButton* m_import = nullptr;
    QPushButton* m_connectFile = nullptr;
    QPushButton* m_rebind = nullptr;
    QPushButton* m_undefined = nullptr;
    QPushButton* m_exit = nullptr;
    QGroupBox* m_controllers = nullptr;
    QRadioButton* m_radios[3] = {};
    QPushButton* m_properties = nullptr;
};

} // namespace td
