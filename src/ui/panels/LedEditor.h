#pragma once
// The editor of a list of LEDs: every LED is a row of the list with the signal that
// lights it; the upper part edits the selected LED's signal. Update stores the edited LED
// at once, Clear deletes it. The LED dialog holds it for an expansion keyboard's LEDs or
// the terminal's, the LED view for the project's own; the window that holds it answers
// the editor's questions of discarding, checking and marking edits.

#include "objects/lists/DLED.h"
#include "ui/dialogs/IOAddressEntry.h"
#include "ui/dialogs/UIRubberBandDlgMgr.h"
#include "ui/panels/RowEditorHost.h"

#include <QWidget>

#include <cstdint>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace td {

class CIOButton;
class CIOEdit;
class CJQListCtrl;
class DLEDContainer;
class DQkey;

class LedEditor : public QWidget {
    Q_OBJECT
public:
    enum ItemId : int32_t {
        kLabel = 257, kAddress = 253, kBrowse = 256, kName = 254, kList = 984, kUpdate = 221, kClear = 264,
        kTextStrip = 265, kExit = 2,
    };

    // leds: the LEDs edited, ledCount of them; keyboard: the keyboard whose front holds
    // their text strips, null for the terminal's front.
    LedEditor(RowEditorHost& host, DLEDContainer* leds, int32_t ledCount, DQkey* keyboard, QWidget* parent = nullptr);
    ~LedEditor() override;

    // The size the editor is laid out for.
    static QSize FormSize();

    // Makes the columns and rows, binds the signal and shows the LED of the start row.
    void Init(int startRow);
    // Rewrites the rows of the LEDs first to last (numbers from 1); the selection stays.
    void FillList(int32_t first, int32_t last);
    // Rows anew for LEDs 1 to ledCount; with keepSelection the selected row shows again,
    // otherwise none is selected.
    void Rebuild(int32_t ledCount, bool keepSelection);
    // The driver must accept the address, and the model's own LEDs its kind of signal.
    bool ValidateLed();
    void StoreSignal();
    // The signal controls enabled as the address edit is, after the IO naming changed.
    void EnableSignalLikeAddress() { m_io.EnableLikeAddress(); }
    // The stored LED of the row; null when it has none.
    DLED* StoredLedOfRow(int row);

    CJQListCtrl* GetListControl() const { return m_list; }
    int GetSelectedRow() const;
    void OnSelectionChanged();

signals:
    void exitClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void setRow(int row, DLED& led);
    int32_t ledNoOfRow(int row) const;
    void showLabel(int32_t ledNo);
    // After a store or a delete: the next row, the typing forgotten, the focus on the
    // address and the document marked modified.
    void finishChange(int row);
    void onUpdate();
    void onClear();
    void onTextStrip();

    RowEditorHost& m_host;
    IOAddressEntry m_io;
    DLED m_edited;
    DLEDContainer* m_leds;
    int32_t m_ledCount;
    DQkey* m_keyboard;
    std::unique_ptr<UIRubberBandDlgMgr> m_resize;

    QLabel* m_label = nullptr;
    CIOEdit* m_address = nullptr;
    CIOButton* m_browse = nullptr;
    QLineEdit* m_name = nullptr;
    CJQListCtrl* m_list = nullptr;
    QPushButton* m_update = nullptr;
    QPushButton* m_clear = nullptr;
    QPushButton* m_textStrip = nullptr;
};

} // namespace td
