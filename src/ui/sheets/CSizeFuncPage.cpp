/*
 * Supplies the signal-pair page with what is specific to a size function: captions, supported
 * check, creation, field order, check code and defaults. It adds one control of its own, the
 * origin radio group, which DescribeItem binds as item 10 after the base's items 0 to 9. Whether
 * the origin can be chosen depends on a move function on the same object, so showEvent settles the
 * choice again whenever the page appears.
 */
#include "ui/sheets/CSizeFuncPage.h"

#include "objects/graphics/DGrObject.h"
#include "objects/graphics/DMoveFunc.h"
#include "objects/graphics/DSizeFunc.h"
#include "ui/dialogs/RadioChoice.h"
#include "ui/sheets/SignalPairDefaults.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

namespace td {

namespace {

// The eight numbers stand in the same order here, in FieldsOf after the two signals, and in the
// m_numbers list of SetDefaults. A change of order in one place has to be made in the others.
const SignalPairFuncPage::Captions kSizeCaptions {
    "&Width",
    "&Height",
    {{{CSizeFuncPage::kMinWidthId, "Min width:"},
      {CSizeFuncPage::kMinHeightId, "Min height:"},
      {CSizeFuncPage::kMaxWidthId, "Max width:"},
      {CSizeFuncPage::kMaxHeightId, "Max height:"},
      {CSizeFuncPage::kValueLowXId, "Value min width:"},
      {CSizeFuncPage::kValueHighXId, "Value max width:"},
      {CSizeFuncPage::kValueLowYId, "Value min height:"},
      {CSizeFuncPage::kValueHighYId, "Value max height:"}}},
};

constexpr int32_t kUpperLeftIndex = 1;
constexpr int32_t kOriginFieldIndex = 10;

// Radio index 0 to 3 stands for origin 1 to 4; a value outside has no button.
int32_t originIndexToValue(int32_t index)
{
    return index + 1;
}

int32_t originValueToIndex(int32_t value)
{
    return value - 1;
}

} // namespace

CSizeFuncPage::CSizeFuncPage(DBase& object) : SignalPairFuncPage(object, DSizeFunc::kTypeId, kSizeCaptions)
{
    auto* box = new QGroupBox("Origin", this);
    auto* grid = new QGridLayout(box);
    m_origin = new QButtonGroup(this);
    // Each radio stands at its corner of a frame that stands for the object.
    constexpr int kCorners[][2] = {{2, 0}, {0, 0}, {0, 2}, {2, 2}};
    // The loop index is also the button's id in the group, which the origin converters and
    // showEvent rely on. Index 0 goes to row 2, column 0, the lower left corner.
    for (int index = 0; index < 4; ++index) {
        auto* radio = new QRadioButton(box);
        SetDialogItemId(radio, kOriginIds[index]);
        m_origin->addButton(radio, index);
        grid->addWidget(radio, kCorners[index][0], kCorners[index][1]);
    }
    auto* frame = new QFrame(box);
    frame->setFrameShape(QFrame::Box);
    frame->setMinimumSize(40, 24);
    SetDialogItemId(frame, kOriginFrameId);
    grid->addWidget(frame, 1, 1);
    Grid()->addWidget(box, 0, 2);
    connect(m_origin, &QButtonGroup::idClicked, this, [this] {
        if (HasXSignal())
            MarkChanged();
    });
    // The radios have to exist by now, because DescribeItem dereferences the group's first button.
    Reload();
}

bool CSizeFuncPage::DescribeItem(int n, FieldBinding& record)
{
    if (n != kOriginFieldIndex)
        return SignalPairFuncPage::DescribeItem(n, record);
    record.Clear();
    record.SetDialog(this);
    // Without a function no field is bound, but the variable and the control still are, so the
    // radios can show defaults.
    if (Function()) {
        record.BindFieldKind1(static_cast<DSizeFunc*>(Function())->origin);
        record.SetToFieldConverter(&originIndexToValue);
        record.SetFromFieldConverter(&originValueToIndex);
    }
    record.BindVariable(m_originIndex);
    record.SetControl(m_origin->button(0));
    return true;
}

bool CSizeFuncPage::IsFunctionSupported() const
{
    return Object().SupportsSizeFunc();
}

DBase* CSizeFuncPage::CreateFunction() const
{
    return new DSizeFunc;
}

std::array<DDataField*, 2 + SignalPairFuncPage::kNumberCount> CSizeFuncPage::FieldsOf(DBase& function) const
{
    auto& size = static_cast<DSizeFunc&>(function);
    return {&size.ioX, &size.ioY, &size.minX, &size.minY, &size.maxX, &size.maxY,
            &size.valLowX, &size.valHighX, &size.valLowY, &size.valHighY};
}

int32_t CSizeFuncPage::CheckCode(DBase& function, DDataField** failing) const
{
    return static_cast<DSizeFunc&>(function).GetCheckCode(failing);
}

void CSizeFuncPage::SetDefaults()
{
    const auto* graphic = dynamic_cast<const DGrObject*>(&Object());
    // An object that is not a graphic one counts as 0 by 0. A graphic of 100 by 50 starts with a
    // minimum of 0 by 0 and a maximum of 100 by 50.
    const auto width = static_cast<uint32_t>(graphic ? graphic->GetXSize() : 0);
    const auto height = static_cast<uint32_t>(graphic ? graphic->GetYSize() : 0);
    m_numbers = {0, 0, width, height, 0, kDefaultValueHigh, 0, kDefaultValueHigh};
    m_originIndex = 0;
}

bool CSizeFuncPage::hasMoveFunction() const
{
    return FindFunction(DMoveFunc::kTypeId) != nullptr;
}

void CSizeFuncPage::OnFunctionLoaded()
{
    if (Function() && hasMoveFunction())
        static_cast<DSizeFunc*>(Function())->SetMoveFuncPresent(true);
}

void CSizeFuncPage::OnFunctionRemoved()
{
    // The controls show the values a new size function would start from.
    SetDefaults();
    SignalPairFuncPage::UpdateData(false);
}

void CSizeFuncPage::showEvent(QShowEvent* event)
{
    SignalPairFuncPage::showEvent(event);
    const bool move = hasMoveFunction();
    auto* size = static_cast<DSizeFunc*>(Function());
    const bool moveWithoutSize = move && !size;
    // Two cases force the upper left corner: a move function without a size function, and a size
    // function whose move flag has just turned true. When the flag turns false, the selected radio
    // stays as it is and only the enabling changes.
    if (moveWithoutSize || (size && size->IsMoveFuncPresent() != m_originLocked)) {
        if (size)
            m_originLocked = size->IsMoveFuncPresent();
        if (moveWithoutSize || m_originLocked)
            SetRadioChoice(m_origin, kUpperLeftIndex);
    }
    const bool free = !m_originLocked && !moveWithoutSize;
    for (int index = 0; index < 4; ++index)
        if (index != kUpperLeftIndex)
            m_origin->button(index)->setEnabled(free);
}

} // namespace td
