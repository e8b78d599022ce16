#pragma once
// "Controller data exchange": the project's data exchange channels between controller 1
// and controller 2 in a list, one edited at a time in the controls below it. Add, Update
// and Delete go into the project at once; "Exit" closes the dialog. The dialog reaches the
// channels by their positions in the project's list.

#include "objects/lists/DDriverDataExchange.h"
#include "ui/dialogs/IOAddressEntry.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace td {

class CJQListCtrl;
class DDDXContainer;

class CDriverDataExchange : public QDialog {
    Q_OBJECT
public:
    static constexpr uint32_t kTemplate = 615;
    enum ItemId : int32_t {
        kDigitalRadio = 1488,
        kAnalogRadio = 1489,
        kSize = 1493,
        kArea1 = 360,
        kArea2 = 364,
        kTrigg1_2 = 352,
        kInterval1_2 = 1486,
        kTrigg2_1 = 353,
        kInterval2_1 = 1487,
        kList = 712,
        kUpdate = 221,
        kAdd = 744,
        kDelete = 223,
        kExit = 2,
    };
    // At most this many channels are added through the dialog.
    static constexpr int kMaxRecords = 8;
    // The list's width; its columns are laid out in 36ths of it.
    static constexpr int kListWidth = 720;

    explicit CDriverDataExchange(QWidget* parent = nullptr);

    // Registers the dialog under "CDriverDataExchange".
    static void Register();

    CJQListCtrl& GetList() const { return *m_list; }
    const DDriverDataExchange& GetWorkingCopy() const { return m_copy; }

    void OnAdd();
    void OnUpdate();
    void OnDelete();
    void OnSelectionChanged();

private:
    void fillList();
    void setRowTexts(int row, DDriverDataExchange& record);
    // The controls into the working copy; false (with the framework's message) when a
    // number is out of its range or a signal cannot be built.
    bool readControls();
    void loadControls();
    // The converter's check of the working copy; a failing field's control takes the focus.
    bool validateWorkingCopy();
    void updateButtons();
    static void markModified();

    DDDXContainer* m_container;
    DDriverDataExchange m_copy;
    std::array<IOAddressEntry, 4> m_entries;
    CJQListCtrl* m_list;
    std::array<QRadioButton*, 2> m_mode;
    QLineEdit* m_size;
    QLineEdit* m_interval1_2;
    QLineEdit* m_interval2_1;
    QPushButton* m_update;
    QPushButton* m_addButton;
    QPushButton* m_deleteButton;
};

} // namespace td
