#pragma once
// The base of the "General" pages of the objects that show one analog signal: the signal
// group at the top (caption, address, "I/O", index register, data type and the signal's
// name), which the page attaches to its sheet's address entry when it is first shown, and
// the builders of the page's own controls. The scaled objects' pages add "Calc...", which
// opens the offset/gain calculator on the page's range, offset and gain edits (the numeric
// displays' on the input range of their access page), and may swap the object's width and
// height when its direction turns between vertical and horizontal.

#include "ui/dialogs/CPropertyPageGeneral.h"
#include "ui/dialogs/ObjectBindings.h"
#include "ui/sheets/AnalogSheetItems.h"

#include <cstdint>
#include <span>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace td {

class CColorSelectButton;
class DEnumerated;
class DGrObject;
class DIOValue;
class DiaGrAnaNumericInput;

class AnalogGeneralPage : public CPropertyPageGeneral {
public:
    static constexpr int32_t kSignalLabelId = 337;
    static constexpr int32_t kAddressId = 338;
    static constexpr int32_t kBrowseId = 339;
    static constexpr int32_t kIndexId = 334;
    static constexpr int32_t kDatatypeId = 335;
    static constexpr int32_t kNameId = 340;
    static constexpr int32_t kPositionsId = 222;
    static constexpr int32_t kDecimalsId = 223;
    static constexpr int32_t kMinEditId = 224;
    static constexpr int32_t kMaxEditId = 225;
    static constexpr int32_t kOffsetEditId = 226;
    static constexpr int32_t kGainEditId = 227;
    static constexpr int32_t kCalcId = 341;
    static constexpr int32_t kScaleDivId = 228;
    static constexpr int32_t kScaleTicId = 229;
    static constexpr int32_t kScaleColorId = 571;
    static constexpr int32_t kBgColorId = 570;
    static constexpr int32_t kBorderGroupId = 404;
    static constexpr AnalogRadio kBorderButtons[] = {
        {kBorderNoneId, 0, "&None"}, {kBorderRaisedId, 1, "&Raised"}, {kBorderSunkenId, 2, "&Sunken"}};

    AnalogGeneralPage(uint32_t captionId, DIOValue& signal);

    // The page's edit of the item id; null before the page is shown or for another control.
    QLineEdit* Edit(int32_t id) const;
    // The access page whose input range the calculator works on, in place of the page's own
    // range edits.
    void SetInputPage(DiaGrAnaNumericInput* input) { m_input = input; }
    // The offset/gain calculator on the page's offset and gain edits and its range, modally.
    // The input range of an access page may never have been shown: its variables are
    // loaded from the copy first, and what the calculator put into them reaches the copy
    // afterwards.
    void RunCalculator();

protected:
    // Which changes of the direction value swap the object's width and height.
    using SwapRule = bool (*)(int32_t before, int32_t after);

    // The signal group, then BuildControls.
    void CreateControls() final;
    virtual void BuildControls(QVBoxLayout& layout) = 0;
    // Remembers the object's size and direction, sets up the bound items, attaches the signal
    // group to the sheet's address entry.
    void OnPageInit() override;
    // With a swap rule: the changed items first, then the swap the rule asks for.
    void OnPageLeave() override;

    // Width and height follow the direction's turns under the rule.
    void SetSizeSwap(DGrObject& object, DEnumerated& direction, SwapRule rule);

    // The labels of a scaled object's range, scale and scaling edits: their item ids (0: no
    // item) and the range's captions.
    struct ScaleLabels {
        int32_t scaleDiv = 157;
        int32_t scaleTic = 158;
        int32_t gain = 156;
        const char* min = "M&inimum value:";
        const char* max = "M&aximum value:";
    };
    // One colour button of a row.
    struct Colour {
        int32_t id;
        const char* caption;
    };

    // The builders. A number edit and its label go into the grid's next free pair of cells;
    // labelId 0 leaves the label without an item id.
    QLineEdit* AddNumber(QGridLayout& grid, int32_t editId, int32_t labelId, const char* caption);
    // Minimum, maximum, scale division, scale ticks, offset and gain in a new grid below the
    // layout's controls; answers the grid for more numbers.
    QGridLayout* AddScaleNumbers(QVBoxLayout& layout, const ScaleLabels& labels);
    // "Scale", the middle colour and "BG" in a row.
    void AddScaleColours(QVBoxLayout& layout, Colour middle);
    QComboBox* AddChoice(QGridLayout& grid, int32_t comboId, int32_t labelId, const char* caption);
    QCheckBox* AddCheck(QBoxLayout& row, int32_t id, const char* caption);
    CColorSelectButton* AddColour(QBoxLayout& row, int32_t id, const char* caption);
    QGroupBox* AddRadios(QBoxLayout& row, int32_t groupId, const char* caption, std::span<const AnalogRadio> buttons);
    QGroupBox* AddBorderGroup(QBoxLayout& row);
    // The numeric displays' positions, decimals, offset and gain, then "&Zero fill" and
    // "Calc..." in a row.
    void AddNumericControls(QVBoxLayout& layout, int32_t zeroFillId);
    // "Calc...", which runs RunCalculator.
    QPushButton* AddCalcButton(QBoxLayout& row);

private:
    void rememberSize();

    DIOValue& m_signal;
    DiaGrAnaNumericInput* m_input = nullptr;
    DGrObject* m_sized = nullptr;
    DEnumerated* m_direction = nullptr;
    SwapRule m_swapRule = nullptr;
    int32_t m_width = 0;
    int32_t m_height = 0;
    int32_t m_rememberedDirection = 1;
};

} // namespace td
