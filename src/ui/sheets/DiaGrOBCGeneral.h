#pragma once
// The "General" page of the OBC object: its signal (through the sheet's first I/O address
// group), the hexadecimal mask, the off and on symbols chosen from the library's and the
// model's symbol names, their preview and the size the object is scaled to. The mask and
// the names go through the page's binding rows; the sheet stores the signal and calls
// ApplySizes when it applies the object.

#include "ui/dialogs/CPropertyPageGeneral.h"
#include "ui/sheets/SignalGroupControls.h"
#include "ui/sheets/SymbolSizeBoxes.h"

#include <string>

class QComboBox;
class QLineEdit;

namespace td {

class CZEVComboBox;
class DGrOPC;
class IOAddressEntry;
class SymbolPreview;

class DiaGrOBCGeneral : public CPropertyPageGeneral {
public:
    static constexpr int32_t kSignalLabelId = 337;
    static constexpr SignalGroupIds kSignalIds{0, 338, 339, 0, 0, 340};
    static constexpr int32_t kMaskLabelId = 649;
    static constexpr int32_t kMaskId = 638;
    static constexpr int32_t kOffLabelId = 648;
    static constexpr int32_t kOffId = 639;
    static constexpr int32_t kOnLabelId = 647;
    static constexpr int32_t kOnId = 640;

    DiaGrOBCGeneral(uint32_t captionId, IOAddressEntry& signal);

    // The binding rows: off symbol, on symbol, mask.
    bool DescribeItem(int n, FieldBinding& record, DGrOPC& copy);
    void ApplySizes();

    CZEVComboBox* OffCombo() const { return m_off; }
    CZEVComboBox* OnCombo() const { return m_on; }
    QLineEdit* MaskEdit() const { return m_mask; }
    SymbolPreview* Preview() const { return m_preview; }
    const SymbolSizeBoxes& Sizes() const { return m_sizes; }

    std::string symbolOff;
    std::string symbolOn;
    std::string mask;

protected:
    void CreateControls() override;
    void OnPageInit() override;
    bool DoDataExchange(bool save) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DGrOPC* object() const;
    void connectCombo(QComboBox* combo);
    // The preview shows the text; with a chosen item, the natural size follows too.
    void showPreview(const QString& name, bool chosen);
    // The natural size of an OBC object with the two combos' symbols, unless "Resizable".
    void showNaturalSize();

    IOAddressEntry& m_entry;
    SignalGroupControls m_signal;
    QLineEdit* m_mask = nullptr;
    CZEVComboBox* m_off = nullptr;
    CZEVComboBox* m_on = nullptr;
    SymbolPreview* m_preview = nullptr;
    SymbolSizeBoxes m_sizes;
};

} // namespace td
