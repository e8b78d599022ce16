#pragma once
// The "General" page of the multisymbol: the selecting signal (through the sheet's I/O
// address group), the list of the symbols the model uses with the preview of the selected
// one, and the size the object is scaled to. Select and delete write the working copy's
// symbol entries at once; the sheet stores the signal and calls ApplySizes when it applies
// the object.

#include "ui/dialogs/CPropertyPageGeneral.h"
#include "ui/sheets/SignalGroupControls.h"
#include "ui/sheets/SymbolSizeBoxes.h"

class QPushButton;

namespace td {

class CJQListCtrl;
class DGrMultiSymbol;
class IOAddressEntry;
class SymbolPreview;

class DiaGrMultiSymbolGeneral : public CPropertyPageGeneral {
public:
    static constexpr int32_t kListId = 712;
    static constexpr int32_t kSelectId = 758;
    static constexpr SignalGroupIds kSignalIds{337, 338, 339, 334, 335, 340};

    DiaGrMultiSymbolGeneral(uint32_t captionId, IOAddressEntry& signal);

    void ApplySizes();
    // Select and delete on the selected row; a row beyond the model's count is ignored.
    void OnCommand(int32_t command);

    CJQListCtrl* List() const { return m_list; }
    QPushButton* SelectButton() const { return m_select; }
    SymbolPreview* Preview() const { return m_preview; }
    const SymbolSizeBoxes& Sizes() const { return m_sizes; }
    const SignalGroupControls& Signal() const { return m_signal; }

protected:
    void CreateControls() override;
    void OnPageInit() override;
    bool DoDataExchange(bool save) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DGrMultiSymbol* object() const;
    // The selected row when it is one of the model's; -1 otherwise.
    int selectedRow() const;
    // The names in the list from the copy, then the preview.
    void refreshNames();
    void showPreview();
    void resizableClicked();

    IOAddressEntry& m_entry;
    SignalGroupControls m_signal;
    CJQListCtrl* m_list = nullptr;
    QPushButton* m_select = nullptr;
    SymbolPreview* m_preview = nullptr;
    SymbolSizeBoxes m_sizes;
    int m_rows = 0;
};

} // namespace td
