#pragma once
// "I/O Browser": picks a PLC signal for the IO address entry whose "I/O" button opened it,
// by name, by address or from the list of the named signals of controller 1 or 2. The
// list shows the project's IO name list of the controller, or, where the controller's
// driver names signals itself or a name file is attached, the names found there whose
// address the edited field accepts. Typing a name or an address selects the best matching
// row; leaving the edit takes the row. OK writes the controller, address, index register,
// data type and name into the opening entry's controls; the opening dialog stores them.
//
// The sort order and the column widths hold for the rest of the program's run; the
// window's place and size are kept in the settings.

#include "ui/dialogs/IOAddressEntry.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <memory>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace td {

class CIOButton;
class CJQListCtrl;
class UIRubberBandDlgMgr;

class CDiaIOBrowser : public QDialog {
    Q_OBJECT
public:
    enum Column { kNameColumn = 0, kIOColumn = 1, kCommentColumn = 2, kDatatypeColumn = 3, kTagbridgeColumn = 4 };
    // The sort orders of the list.
    enum SortOrder { kByName = 1, kByAddress = 2, kByComment = 3 };

    CDiaIOBrowser(IOAddressEntry& opening, QWidget* parent = nullptr);
    ~CDiaIOBrowser() override;

    // The launcher of the entries' "I/O" buttons: true when the browser ended with OK.
    static bool Run(IOAddressEntry& opening, QWidget* parent);
    // The sort order and the column widths back to their first state (tests).
    static void ResetSharedState();
    static int GetSortOrder();

    void FillList();
    // Selects the first row whose text in the column equals the text, else begins with it
    // in any case, else contains it in any case; a text found nowhere clears the selection.
    bool FindInColumn(const QString& text, int column);
    // The selected row into the name, the address and the field.
    void TakeSelection();
    // 0 controller 1, 1 controller 2, 2 internal variables.
    void UpdateControllerChoice();
    bool UsesProjectNameList() const;
    bool IsExtendedNaming() const;

    void done(int result) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void SetupResizing();
    void OnColumnClick(int column);
    void OnNameChanged();
    void OnAddressChanged();
    void OnSelectionChanged();
    void OnControllerClicked(int choice);
    void OnOK();
    int32_t chosenController() const;
    void saveColumnWidths() const;
    void restorePlacement();
    void fillFromNameList(int& ioWidth, int& commentWidth);
    void fillFromNaming(int& ioWidth, int& commentWidth);
    void addRow(const std::array<std::string, 5>& texts, int& ioWidth, int& commentWidth);

    IOAddressEntry& m_opening;
    IOAddressEntry m_entry;
    int m_choice;
    bool m_taking = false;
    QLineEdit* m_name;
    QLineEdit* m_address;
    QComboBox* m_datatype;
    QComboBox* m_index;
    std::array<QRadioButton*, 3> m_radios;
    CIOButton* m_properties;
    CJQListCtrl* m_list;
    // Whether FillList has made the list's columns (their widths are then the user's).
    bool m_columnsMade = false;
    std::unique_ptr<UIRubberBandDlgMgr> m_resize;
};

} // namespace td
