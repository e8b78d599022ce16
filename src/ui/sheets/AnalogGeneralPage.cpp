/*
 * Builds the general page of an analog object's property sheet and links its controls to the
 * signal, the calculator and the object's size. CreateControls lays out the signal row and then
 * lets the derived page add its own controls through the builders, which tag them with item ids.
 * Other methods find the controls again by those ids, so ids are the link between building and
 * use. If a swap rule is set, size and direction are remembered when the page is initialised and
 * compared when it is left.
 */
#include "ui/sheets/AnalogGeneralPage.h"

#include "core/fields/DIOValue.h"
#include "objects/graphics/DGrObject.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/controls/EditableCombo.h"
#include "ui/dialogs/CIOButton.h"
#include "ui/dialogs/CIOEdit.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/dialogs/IOAddressEntry.h"
#include "ui/sheets/CDiaOffsetGainCalc.h"
#include "ui/sheets/DiaGrAnaNumericInput.h"
#include "ui/sheets/PageControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace td {

namespace {

// Returns the widget with its own type, so that it can be created, tagged and added to a layout in
// one expression.
template <class Widget>
Widget* withId(Widget* widget, int32_t id)
{
    SetDialogItemId(widget, id);
    return widget;
}

// The grid's next free label and control cells, two pairs a row.
std::pair<int, int> nextPair(QGridLayout& grid)
{
    // Relies on the grid holding nothing but label and control pairs. With 6 items there are 3
    // pairs, which gives row 1, column 2; a single extra item would shift the count.
    const int pairs = grid.count() / 2;
    return {pairs / 2, (pairs % 2) * 2};
}

} // namespace

AnalogGeneralPage::AnalogGeneralPage(uint32_t captionId, DIOValue& signal)
    : CPropertyPageGeneral(captionId), m_signal(signal)
{
}

QLineEdit* AnalogGeneralPage::Edit(int32_t id) const
{
    // The cast turns any control that is not a line edit into null.
    return qobject_cast<QLineEdit*>(FindDialogItem(this, id));
}

void AnalogGeneralPage::CreateControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* signal = new QHBoxLayout;
    auto* caption = withId(new QLabel("Analog &signal:", this), kSignalLabelId);
    auto* address = withId(new CIOEdit(this), kAddressId);
    // The buddy makes the caption's mnemonic move the focus to the address edit.
    caption->setBuddy(address);
    signal->addWidget(caption);
    signal->addWidget(address, 2);
    signal->addWidget(withId(new CIOButton(this), kBrowseId));
    signal->addWidget(withId(new QComboBox(this), kIndexId));
    signal->addWidget(withId(new QComboBox(this), kDatatypeId));
    auto* name = withId(new QLineEdit(this), kNameId);
    name->setReadOnly(true);
    signal->addWidget(name, 2);
    layout->addLayout(signal);
    // Runs after the signal row is in place, so the derived page's controls land below it; the
    // stretch that follows keeps everything at the top.
    BuildControls(*layout);
    layout->addStretch(1);
}

void AnalogGeneralPage::OnPageInit()
{
    rememberSize();
    SetupItemControls();
    // Without a sheet or an address entry the signal row stays unattached. The static casts depend
    // on CreateControls having given these ids to exactly these widget types.
    if (IOAddressEntry* binder = GetSheet() ? GetSheet()->GetBinder() : nullptr)
        binder->Init(FindDialogItem(this, kSignalLabelId), Edit(kAddressId),
                     static_cast<CIOButton*>(FindDialogItem(this, kBrowseId)),
                     static_cast<QComboBox*>(FindDialogItem(this, kIndexId)),
                     static_cast<QComboBox*>(FindDialogItem(this, kDatatypeId)), Edit(kNameId), &m_signal);
}

void AnalogGeneralPage::SetSizeSwap(DGrObject& object, DEnumerated& direction, SwapRule rule)
{
    // Only pointers are kept, so the object and the direction must outlive their use by the page.
    // All three are set together, which is why a test of the rule alone is enough before the
    // pointers are used.
    m_sized = &object;
    m_direction = &direction;
    m_swapRule = rule;
}

void AnalogGeneralPage::rememberSize()
{
    if (!m_swapRule)
        return;
    // These values are the basis of the next comparison and also the size that a swap writes back.
    m_width = m_sized->GetXSize();
    m_height = m_sized->GetYSize();
    m_rememberedDirection = m_direction->GetValue();
}

void AnalogGeneralPage::OnPageLeave()
{
    if (!m_swapRule)
        return;
    // The copy must hold the direction the user left the page with.
    StoreChangedItems();
    // The rule is asked only after a real change. With 200 by 40 remembered and a rule that
    // accepts the turn, the object becomes 40 by 200.
    if (m_direction->GetValue() != m_rememberedDirection && m_swapRule(m_rememberedDirection, m_direction->GetValue())) {
        m_sized->SetXSize(m_height);
        m_sized->SetYSize(m_width);
    }
    // Makes the new state the starting point for the next visit. Without it, turning back to the
    // first direction would look like no change and the size would stay turned.
    rememberSize();
}

void AnalogGeneralPage::RunCalculator()
{
    // Without an access page the calculator gets the range as edits; otherwise it gets null for
    // those edits and pointers to the access page's range variables.
    if (!m_input) {
        CDiaOffsetGainCalc calculator(Edit(kMinEditId), Edit(kMaxEditId), Edit(kOffsetEditId), Edit(kGainEditId),
                                      nullptr);
        calculator.exec();
        return;
    }
    // Must come before the calculator, which would otherwise start from variables that may not
    // hold the copy's values yet.
    m_input->LoadItems();
    CDiaOffsetGainCalc calculator(nullptr, nullptr, Edit(kOffsetEditId), Edit(kGainEditId), nullptr,
                                  &m_input->minValue, &m_input->maxValue);
    calculator.exec();
    // Runs however the calculator was closed, as the result of exec is not consulted.
    m_input->StoreChangedItems();
}

QLineEdit* AnalogGeneralPage::AddNumber(QGridLayout& grid, int32_t editId, int32_t labelId, const char* caption)
{
    // The cell is worked out before anything is added, since adding the label changes the grid's
    // item count.
    const auto [row, column] = nextPair(grid);
    auto* label = new QLabel(caption, this);
    if (labelId != 0)
        SetDialogItemId(label, labelId);
    auto* edit = withId(new QLineEdit(this), editId);
    label->setBuddy(edit);
    grid.addWidget(label, row, column);
    grid.addWidget(edit, row, column + 1);
    return edit;
}

QGridLayout* AnalogGeneralPage::AddScaleNumbers(QVBoxLayout& layout, const ScaleLabels& labels)
{
    auto* numbers = new QGridLayout;
    // The order of these calls fixes the layout: minimum and maximum in row 0, division and ticks
    // in row 1, offset and gain in row 2. A number added to the returned grid starts at row 3,
    // column 0.
    AddNumber(*numbers, kMinEditId, 153, labels.min);
    AddNumber(*numbers, kMaxEditId, 154, labels.max);
    AddNumber(*numbers, kScaleDivId, labels.scaleDiv, "Scale &division:");
    AddNumber(*numbers, kScaleTicId, labels.scaleTic, "Scale &ticks:");
    AddNumber(*numbers, kOffsetEditId, 155, "&Offset:");
    AddNumber(*numbers, kGainEditId, labels.gain, "&Gain:");
    layout.addLayout(numbers);
    return numbers;
}

void AnalogGeneralPage::AddScaleColours(QVBoxLayout& layout, Colour middle)
{
    auto* colours = new QHBoxLayout;
    AddColour(*colours, kScaleColorId, "Scale");
    AddColour(*colours, middle.id, middle.caption);
    AddColour(*colours, kBgColorId, "BG");
    layout.addLayout(colours);
}

QComboBox* AnalogGeneralPage::AddChoice(QGridLayout& grid, int32_t comboId, int32_t labelId, const char* caption)
{
    const auto [row, column] = nextPair(grid);
    // Unlike in AddNumber, the label id is set without a test for 0.
    auto* label = withId(new QLabel(caption, this), labelId);
    auto* combo = withId(new QComboBox(this), comboId);
    MakeEditable(*combo);
    label->setBuddy(combo);
    grid.addWidget(label, row, column);
    grid.addWidget(combo, row, column + 1);
    return combo;
}

QCheckBox* AnalogGeneralPage::AddCheck(QBoxLayout& row, int32_t id, const char* caption)
{
    auto* box = withId(new QCheckBox(caption, this), id);
    row.addWidget(box);
    return box;
}

CColorSelectButton* AnalogGeneralPage::AddColour(QBoxLayout& row, int32_t id, const char* caption)
{
    auto* button = withId(new CColorSelectButton(this), id);
    button->setText(caption);
    row.addWidget(button);
    return button;
}

QGroupBox* AnalogGeneralPage::AddRadios(QBoxLayout& row, int32_t groupId, const char* caption,
                                        std::span<const AnalogRadio> buttons)
{
    QGroupBox* group = CreateRadioGroup(this, groupId, caption, buttons);
    row.addWidget(group);
    return group;
}

QGroupBox* AnalogGeneralPage::AddBorderGroup(QBoxLayout& row)
{
    return AddRadios(row, kBorderGroupId, "&Border style", kBorderButtons);
}

void AnalogGeneralPage::AddNumericControls(QVBoxLayout& layout, int32_t zeroFillId)
{
    auto* numbers = new QGridLayout;
    // Uses the same offset and gain ids as the scaled pages, so RunCalculator finds these edits
    // too.
    AddNumber(*numbers, kPositionsId, 151, "&Positions:");
    AddNumber(*numbers, kDecimalsId, 152, "&Decimals:");
    AddNumber(*numbers, kOffsetEditId, 155, "&Offset:");
    AddNumber(*numbers, kGainEditId, 156, "&Gain:");
    layout.addLayout(numbers);

    auto* options = new QHBoxLayout;
    AddCheck(*options, zeroFillId, "&Zero fill");
    AddCalcButton(*options);
    layout.addLayout(options);
}

QPushButton* AnalogGeneralPage::AddCalcButton(QBoxLayout& row)
{
    auto* button = withId(new QPushButton("Calc...", this), kCalcId);
    // The page is the connection's context, so the connection ends with it. The edits are looked
    // up at the click, so the button may be created before them.
    connect(button, &QPushButton::clicked, this, [this] { RunCalculator(); });
    row.addWidget(button);
    return button;
}

} // namespace td
