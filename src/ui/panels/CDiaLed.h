#pragma once
// The LEDs of an expansion keyboard (or, without one, of the terminal's front): every LED
// is a row of the list with the signal that lights it; the upper part edits the selected
// LED's signal. Update stores the edited LED at once, Clear deletes it; the dialog has no
// OK, only Exit, which closes without asking.

#include "objects/lists/DLED.h"
#include "ui/dialogs/CDiaGeneral.h"
#include "ui/dialogs/IOAddressEntry.h"
#include "ui/dialogs/UIRubberBandDlgMgr.h"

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

// The row the next LED dialog selects when it opens (the LED number minus 1); the dialog
// sets it back to 0.
extern int32_t LedDialogStartRow;

class CDiaLed : public CDiaGeneral {
    Q_OBJECT
public:
    enum ItemId : int32_t {
        kLabel = 257, kAddress = 253, kBrowse = 256, kName = 254, kList = 984, kUpdate = 221, kClear = 264,
        kTextStrip = 265, kExit = 2,
    };

    // keyboard null: the project's own LEDs.
    explicit CDiaLed(DQkey* keyboard, QWidget* parent = nullptr);
    ~CDiaLed() override;

    virtual void SetupResizeLayout();
    // Asks before typed changes are dropped; false: stay on the edited LED.
    virtual bool ConfirmDiscardChanges();
    // Rewrites the rows of the LEDs first to last (numbers from 1); the selection stays.
    virtual void FillList(int32_t first, int32_t last);

    CJQListCtrl* GetListControl() const { return m_list; }
    int GetSelectedRow() const;

    bool Validate() override;
    void StoreToProject() override;
    void OnInitItems() override;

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
    void onSelectionChanged();
    void onUpdate();
    void onClear();
    void onTextStrip();

    IOAddressEntry m_io;
    DLED m_edited;
    DQkey* m_keyboard;
    std::unique_ptr<UIRubberBandDlgMgr> m_resize;
    DLEDContainer* m_leds = nullptr;
    int32_t m_ledCount = 0;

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
