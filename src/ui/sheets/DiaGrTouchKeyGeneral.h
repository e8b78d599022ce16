#pragma once
// The "General" page of a touch key: what a press does (drive a signal with an event, jump
// to a block, run one of the terminal's functions or a macro), the button's style and
// background colour, and the engineering-units scaling of the analog input event. The
// action kind lives in the four action radios while the page is open and reaches the
// working copy's function when the page is left. The signal goes through the sheet's I/O
// address group; the event value and the macro number are moved by the page itself.

#include "core/fields/DFColor.h"
#include "ui/dialogs/CPropertyPageGeneral.h"
#include "ui/dialogs/ObjectBindings.h"

#include <array>
#include <cstdint>
#include <string>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace td {

class CColorSelectButton;
class CIOButton;
class CZEVComboBox;
class DGrTouchKey;
class IOAddressEntry;

class DiaGrTouchKeyGeneral : public CPropertyPageGeneral {
public:
    static constexpr int32_t kIORadioId = 1026;
    static constexpr int32_t kAddressId = 338;
    static constexpr int32_t kBrowseId = 339;
    static constexpr int32_t kIndexId = 334;
    static constexpr int32_t kDatatypeId = 335;
    static constexpr int32_t kSignalNameId = 1034;
    static constexpr int32_t kEventLabelId = 551;
    static constexpr int32_t kEventComboId = 565;
    static constexpr int32_t kValueLabelId = 336;
    static constexpr int32_t kValueEditId = 531;
    static constexpr int32_t kJumpRadioId = 1027;
    static constexpr int32_t kBlockNoComboId = 564;
    static constexpr int32_t kBlockNameComboId = 1005;
    static constexpr int32_t kFunctionRadioId = 1031;
    static constexpr int32_t kFunctionComboId = 700;
    static constexpr int32_t kMacroRadioId = 1043;
    static constexpr int32_t kMacroComboId = 701;
    static constexpr int32_t kEditMacrosId = 222;
    static constexpr int32_t kStyleGroupId = 627;
    static constexpr std::array<int32_t, 3> kStyleIds = {1008, 1009, 1010};
    static constexpr int32_t kColorButtonId = 570;
    static constexpr int32_t kScalingGroupId = 525;
    static constexpr int32_t kOffsetLabelId = 155;
    static constexpr int32_t kOffsetEditId = 226;
    static constexpr int32_t kGainLabelId = 156;
    static constexpr int32_t kGainEditId = 227;
    static constexpr int32_t kCalcId = 341;

    // The action radios, in the order of the radio group.
    enum class Action { IO, Jump, Function, Macro };

    // The touch key sheet's binding rows of the page.
    static const std::array<BindingRow<DiaGrTouchKeyGeneral, DGrTouchKey>, 7> kRows;

    explicit DiaGrTouchKeyGeneral(uint32_t captionId);

    QRadioButton* ActionRadio(Action action) const;
    QLineEdit* AddressEdit() const { return m_address; }
    QComboBox* IndexCombo() const { return m_index; }
    QComboBox* DatatypeCombo() const { return m_datatype; }
    QLineEdit* SignalNameEdit() const { return m_signalName; }
    QComboBox* EventCombo() const { return m_event; }
    QLabel* ValueLabel() const { return m_valueLabel; }
    QLineEdit* ValueEdit() const { return m_value; }
    QComboBox* BlockNoCombo() const { return m_blockNo; }
    CZEVComboBox* BlockNameCombo() const { return m_blockName; }
    QComboBox* FunctionCombo() const { return m_function; }
    QComboBox* MacroCombo() const { return m_macro; }
    QPushButton* EditMacrosButton() const { return m_editMacros; }
    QRadioButton* StyleRadio(int index) const { return m_style[static_cast<size_t>(index)]; }
    CColorSelectButton* ColorButton() const { return m_color; }
    QGroupBox* ScalingGroup() const { return m_scaling; }
    QLineEdit* OffsetEdit() const { return m_offset; }
    QLineEdit* GainEdit() const { return m_gain; }
    QPushButton* CalcButton() const { return m_calc; }

    // The page's variables: the combo texts, the button style's radio index, the colour and
    // the scaling.
    std::string eventText;
    std::string functionText;
    std::string blockNoText;
    int32_t buttonStyle = -1;
    DFColor bgColour;
    double gain = 0;
    double offset = 0;

    // The event value, then every item of the page whose control is enabled, changed or not:
    // an action kind not chosen leaves its fields alone.
    void StoreChangedItems() override;

protected:
    void CreateControls() override;
    void OnPageInit() override;
    void OnPageLeave() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DGrTouchKey* copy() const;
    IOAddressEntry* binder() const;
    Action checkedAction() const;
    void checkAction(Action action);
    // The enabling of the controls by the capabilities, the chosen action and the event.
    void updateControls();
    void fillBlockCombos();
    void fillMacroCombo();
    // The copy's block number into the number combo, its block's name selected.
    void showBlockNumber();
    // The I/O group into the signal, then the value edit into the event value, formatted
    // for the event the copy holds; the edit shows the stored text.
    void storeEventValue();
    // The block of the number: its name selected, the number written into the copy.
    void blockNumberChosen(const QString& text);
    void blockNameChosen(const QString& text);
    void onEventChosen();
    void onActionClicked(Action action);
    void onEditMacros();
    void onCalc();

    QButtonGroup* m_actions = nullptr;
    QLineEdit* m_address = nullptr;
    CIOButton* m_browse = nullptr;
    QComboBox* m_index = nullptr;
    QComboBox* m_datatype = nullptr;
    QLineEdit* m_signalName = nullptr;
    QLabel* m_eventLabel = nullptr;
    QComboBox* m_event = nullptr;
    QLabel* m_valueLabel = nullptr;
    QLineEdit* m_value = nullptr;
    QComboBox* m_blockNo = nullptr;
    CZEVComboBox* m_blockName = nullptr;
    QComboBox* m_function = nullptr;
    QComboBox* m_macro = nullptr;
    QPushButton* m_editMacros = nullptr;
    std::array<QRadioButton*, 3> m_style {};
    CColorSelectButton* m_color = nullptr;
    QGroupBox* m_scaling = nullptr;
    QLabel* m_offsetLabel = nullptr;
    QLineEdit* m_offset = nullptr;
    QLabel* m_gainLabel = nullptr;
    QLineEdit* m_gain = nullptr;
    QPushButton* m_calc = nullptr;
    // What the terminal allows, computed once when the page is set up.
    bool m_ioAllowed = false;
    bool m_jumpAllowed = false;
    bool m_macroAllowed = false;
    bool m_functionSupported = false;
};

} // namespace td
