#pragma once
// The "General" page of a digital symbol: its digital signal (through the sheet's address
// entry), the symbols shown for the signal off and on by their shown names, the preview of
// the side last entered and the size the object is scaled to. The page writes the working
// copy's symbols while a name is typed, chosen or cleared, and its stored size when the
// page is left; the sheet binds nothing of it and calls ApplySizes when it applies the
// object.

#include "ui/dialogs/CPropertyPageGeneral.h"
#include "ui/sheets/SignalGroupControls.h"
#include "ui/sheets/SymbolSizeBoxes.h"

#include <array>
#include <string>

class QPushButton;

namespace td {

class CZEVEditOem;
class DFSymbol;
class DGrDigSymbol;
class IOAddressEntry;
class SymbolPreview;

class DiaGrDigSymbolGeneral : public CPropertyPageGeneral {
public:
    static constexpr SignalGroupIds kSignalIds {337, 338, 339, 334, 0, 340};
    static constexpr int32_t kOffLabelId = 418;
    static constexpr int32_t kOffEditId = 1572;
    static constexpr int32_t kOnLabelId = 416;
    static constexpr int32_t kOnEditId = 1573;
    static constexpr int32_t kSelectId = 758;

    DiaGrDigSymbolGeneral(uint32_t captionId, IOAddressEntry& signal);

    // The page has no binding rows.
    bool DescribeItem(int& n, FieldBinding& record, DGrDigSymbol& copy)
    {
        (void)n;
        (void)copy;
        record.Clear();
        return false;
    }
    // The stored size of the working copy from the size boxes.
    void ApplySizes();
    // Select and clear on the side last entered (off at first).
    void OnCommand(int32_t command);

    const SignalGroupControls& Signal() const { return m_signal; }
    CZEVEditOem* OffEdit() const { return m_edits[0]; }
    CZEVEditOem* OnEdit() const { return m_edits[1]; }
    QPushButton* SelectButton() const { return m_select; }
    SymbolPreview* Preview() const { return m_preview; }
    const SymbolSizeBoxes& Sizes() const { return m_sizes; }

protected:
    void CreateControls() override;
    void OnPageInit() override;
    void OnPageLeave() override;
    bool DoDataExchange(bool save) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DGrDigSymbol* object() const;
    // The symbol field of the side (0 off, 1 on).
    DFSymbol* field(int side) const;
    // The edits from the copy's names, then the preview of the current side.
    void refresh();
    void showPreview();
    void typed(int side);
    void resizableClicked();

    IOAddressEntry& m_entry;
    SignalGroupControls m_signal;
    std::array<CZEVEditOem*, 2> m_edits {};
    QPushButton* m_select = nullptr;
    SymbolPreview* m_preview = nullptr;
    SymbolSizeBoxes m_sizes;
    int m_side = 0;
};

} // namespace td
