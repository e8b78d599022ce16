// The property sheets of the analog objects (bar graph, analog fill, analog numeric, slide,
// speedometer, VU meter) on the objects of a populated project's graphic block, opened
// through the objects' EditProperties and driven offscreen with Qt Test input while they
// run modally. The radio values each button stands for are written out here as the
// sheets must store them, not taken from the sheets' tables.

#include "ui-sheets/BoundSheetTest.h"

#include "core/FindField.h"
#include "objects/graphics/DGrAnaBar.h"
#include "objects/graphics/DGrAnaFill.h"
#include "objects/graphics/DGrAnaNumeric.h"
#include "objects/graphics/DGrAnaSMeter.h"
#include "objects/graphics/DGrAnaSlide.h"
#include "objects/graphics/DGrAnaVU.h"
#include "project/ProjectFile.h"
#include "support/SheetUser.h"
#include "support/TempDir.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/sheets/AnalogGeneralPage.h"
#include "ui/sheets/CDiaOffsetGainCalc.h"
#include "ui/sheets/DiaGrAnaBarGeneral.h"
#include "ui/sheets/DiaGrAnaNumericGeneral.h"
#include "ui/sheets/DiaGrAnaSMeterGeneral.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTimer>

#include <fstream>
#include <iterator>
#include <map>
#include <vector>

namespace td::test {
namespace {

struct SheetCase {
    int32_t typeId;
    const char* title;
    // Whether the sheet always has an "Access" page (after "Font", before "Dynamics").
    bool access;
    // The general page alone, with no bound items.
    bool onlyGeneral;
    // Every radio button of the sheet with the value it stands for.
    RadioValues radios;
};

const std::vector<SheetCase>& Cases()
{
    static const std::vector<SheetCase> cases = {
        {DGrAnaBar::kTypeId, "Bargraph", false, false,
         with(kBorder, {{413, 1}, {414, 2}, {354, 3}, {355, 4}, {416, 1}, {417, 4}, {356, 3}, {357, 2}})},
        {DGrAnaFill::kTypeId, "Analog fill", false, true, {}},
        {DGrAnaNumeric::kTypeId, "Analog numeric", true, false, with(kBorder, {{566, 1}, {412, 3}})},
        {DGrAnaSlide::kTypeId, "Slide", true, false, with(kBorder, {{413, 1}, {354, 2}})},
        {DGrAnaSMeter::kTypeId, "Speedometer", false, false, with(kBorder, {{197, 0}, {548, 1}, {549, 2}})},
        {DGrAnaVU::kTypeId, "VU-meter", false, false, kBorder},
    };
    return cases;
}

class AnalogSheet : public BoundSheetTest {
protected:
    void SetUp() override
    {
        BoundSheetTest::SetUp();
        PlaceAnalogNumeric();
    }
};

// Every sheet: its title, its pages in order, each binding row on an existing control and
// field showing the object's value; one change per row then OK reaches the object.
TEST_F(AnalogSheet, EachRowShowsItsFieldAndOneChangePerRowReachesTheObject)
{
    for (const SheetCase& c : Cases()) {
        SCOPED_TRACE(c.title);
        DBase& object = ObjectOf(c.typeId);
        // Flags that enable other items start cleared, so that their change enables them.
        if (auto* slide = dynamic_cast<DGrAnaSlide*>(&object))
            slide->man.SetValue(false);
        if (auto* meter = dynamic_cast<DGrAnaSMeter*>(&object))
            meter->showBar.SetValue(false);
        m_document.modified = false;
        std::vector<Expected> expected;
        size_t changeable = 0;
        const bool accepted = Edit(object, [&](CPropertySheetGeneral& sheet) {
            EXPECT_EQ(sheet.windowTitle(), c.title);
            std::unique_ptr<DBase> probe = object.CreateNew();
            probe->CopyFrom(object);
            QStringList pages {"General"};
            DDataField* font = FindFieldOfKind(*probe, FieldKind::FixedFont);
            if (!c.onlyGeneral && font && font->IsSupported())
                pages << "Font";
            if (c.access)
                pages << "Access";
            if (!c.onlyGeneral &&
                (probe->SupportsAnalogProperty() || probe->SupportsDigitalProperty() || probe->SupportsEvents()))
                pages << "Dynamics";
            EXPECT_EQ(TabCaptions(&sheet), pages);
            EXPECT_EQ(Rows(sheet).empty(), c.onlyGeneral);
            // The rows are changed page by page, each page in front while its rows change.
            expected = ShowAndChangeEveryRow(sheet, c.radios, changeable);
            Click(sheet, QDialogButtonBox::Ok);
        });
        ASSERT_TRUE(accepted);
        // Every control the model enables took its change.
        EXPECT_EQ(expected.size(), changeable);
        ExpectChanges(object, expected);
        // An OK that changed nothing leaves the project unmodified.
        EXPECT_EQ(m_document.modified, !expected.empty());
    }
}

TEST_F(AnalogSheet, CancelLeavesObjectBlockSizeAndProjectFileAsTheyWere)
{
    TempDir temp;
    const auto before = temp / "before.hna";
    const auto after = temp / "after.hna";
    ASSERT_TRUE(WriteProjectFile(Project(), before));
    const int32_t blockSize = GraphicBlock().GetSize();
    for (const SheetCase& c : Cases()) {
        SCOPED_TRACE(c.title);
        DBase& object = ObjectOf(c.typeId);
        const bool accepted = Edit(object, [&](CPropertySheetGeneral& sheet) {
            Type(static_cast<QLineEdit*>(Item(sheet, AnalogGeneralPage::kAddressId)), kWord2);
            for (const FieldBinding& row : Rows(sheet))
                if (row.GetControl()->isEnabled() && qobject_cast<QLineEdit*>(row.GetControl()))
                    Type(static_cast<QLineEdit*>(row.GetControl()), "42");
            ASSERT_TRUE(sheet.SetActivePage(0));
            Click(sheet, QDialogButtonBox::Cancel);
        });
        EXPECT_FALSE(accepted);
    }
    EXPECT_FALSE(m_document.modified);
    EXPECT_EQ(GraphicBlock().GetSize(), blockSize);
    ASSERT_TRUE(WriteProjectFile(Project(), after));
    EXPECT_TRUE(FileBytes(before) == FileBytes(after));
}

// A value no radio button stands for shows no checked button and is not turned into the
// value of a button: the numeric's alignment "Left" is kept by OK, the bar's indicator 5,
// which the terminal refuses, is refused by OK and stays.
TEST_F(AnalogSheet, RadioValueWithoutButtonIsKept)
{
    auto& numeric = static_cast<DGrAnaNumeric&>(ObjectOf(DGrAnaNumeric::kTypeId));
    numeric.adjust.SetValue(2);
    bool accepted = Edit(numeric, [&](CPropertySheetGeneral& sheet) {
        for (const int32_t id : {566, 412})
            EXPECT_FALSE(static_cast<QRadioButton*>(Item(sheet, id))->isChecked()) << id;
        ClickItem(sheet, DiaGrAnaNumericGeneral::kZeroFillId);
        Click(sheet, QDialogButtonBox::Ok);
    });
    ASSERT_TRUE(accepted);
    EXPECT_TRUE(numeric.zeroFill.GetValue());
    EXPECT_EQ(numeric.adjust.GetValue(), 2);

    auto& bar = static_cast<DGrAnaBar&>(ObjectOf(DGrAnaBar::kTypeId));
    bar.indicator.SetValue(5);
    ASSERT_EQ(bar.indicator.GetValue(), 5);
    const bool box = bar.box.GetValue();
    accepted = Edit(bar, [&](CPropertySheetGeneral& sheet) {
        for (const int32_t id : {416, 417, 356, 357})
            EXPECT_FALSE(static_cast<QRadioButton*>(Item(sheet, id))->isChecked()) << id;
        ClickItem(sheet, DiaGrAnaBarGeneral::kBoxId);
        m_prompt.ClearAsked();
        Click(sheet, QDialogButtonBox::Ok);
        EXPECT_EQ(m_prompt.Asked().size(), 1u);
        EXPECT_TRUE(sheet.isVisible());
        EXPECT_EQ(static_cast<DGrAnaBar*>(sheet.GetEditedObject())->indicator.GetValue(), 5);
        Click(sheet, QDialogButtonBox::Cancel);
    });
    EXPECT_FALSE(accepted);
    EXPECT_EQ(bar.indicator.GetValue(), 5);
    EXPECT_EQ(bar.box.GetValue(), box);
}

TEST_F(AnalogSheet, ACreatedBarTakesTheDefaultSizeOfItsDirection)
{
    DGrAnaBar bar(10, 10);
    bar.SetParent(&GraphicBlock());
    const bool accepted = Edit(
        bar,
        [&](CPropertySheetGeneral& sheet) {
            ClickItem(sheet, 354);
            Click(sheet, QDialogButtonBox::Ok);
        },
        true);
    ASSERT_TRUE(accepted);
    EXPECT_EQ(bar.direction.GetValue(), DGrAnaBar::kRight);
    EXPECT_EQ(bar.GetXSize(), 120);
    EXPECT_EQ(bar.GetYSize(), 35);
}

TEST_F(AnalogSheet, AnExistingBarKeepsItsSizeWhenOnlyColoursChange)
{
    auto& bar = static_cast<DGrAnaBar&>(ObjectOf(DGrAnaBar::kTypeId));
    const int32_t width = bar.GetXSize();
    const int32_t height = bar.GetYSize();
    ASSERT_FALSE(width == 120 && height == 35);
    const bool accepted = Edit(bar, [&](CPropertySheetGeneral& sheet) {
        static_cast<CColorSelectButton*>(Item(sheet, DiaGrAnaBarGeneral::kFillColorId))
            ->SetColor(DFColor(bar.fillColor.GetValue() == 1 ? 2u : 1u));
        Click(sheet, QDialogButtonBox::Ok);
    });
    ASSERT_TRUE(accepted);
    EXPECT_NE(bar.fillColor.GetValue(), 0u);
    EXPECT_EQ(bar.GetXSize(), width);
    EXPECT_EQ(bar.GetYSize(), height);
}

// Width and height swap when the page is left with the direction turned between vertical
// and horizontal (the bar), or changed at all (the slide); only the direction at leaving
// counts.
TEST_F(AnalogSheet, LeavingThePageSwapsWidthAndHeightAfterATurn)
{
    struct Case {
        int32_t typeId;
        std::vector<int32_t> clicks;
        bool swapped;
    };
    const Case cases[] = {
        {DGrAnaBar::kTypeId, {354}, true},
        {DGrAnaBar::kTypeId, {414}, false},
        {DGrAnaBar::kTypeId, {354, 355}, true},
        {DGrAnaBar::kTypeId, {354, 413}, false},
        {DGrAnaSlide::kTypeId, {354}, true},
        {DGrAnaSlide::kTypeId, {354, 413}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typeId << " clicks " << c.clicks.size() << " first " << c.clicks[0]);
        auto& object = static_cast<DGrObject&>(ObjectOf(c.typeId));
        FindField(object, "Direction")->SetText("Up");
        object.SetXSize(40);
        object.SetYSize(100);
        Edit(object, [&](CPropertySheetGeneral& sheet) {
            for (const int32_t id : c.clicks)
                ClickItem(sheet, id);
            // Another page in front, then the page again: the swap happens once.
            ASSERT_TRUE(sheet.SetActivePage(sheet.GetPageCount() - 1));
            ASSERT_TRUE(sheet.SetActivePage(0));
            auto* copy = dynamic_cast<DGrObject*>(sheet.GetEditedObject());
            EXPECT_EQ(copy->GetXSize(), c.swapped ? 100 : 40);
            EXPECT_EQ(copy->GetYSize(), c.swapped ? 40 : 100);
            Click(sheet, QDialogButtonBox::Cancel);
        });
    }
}

// "Calc..." on the numeric's general page: the access page was never shown, yet the range
// entered in the calculator reaches the input range fields.
TEST_F(AnalogSheet, CalculatorOfTheNumericWritesGainOffsetAndInputRange)
{
    auto& numeric = static_cast<DGrAnaNumeric&>(ObjectOf(DGrAnaNumeric::kTypeId));
    const bool accepted = Edit(numeric, [&](CPropertySheetGeneral& sheet) {
        auto& copy = static_cast<DGrAnaNumeric&>(*sheet.GetEditedObject());
        bool calculated = false;
        QTimer::singleShot(0, [&] {
            auto* calculator = dynamic_cast<CDiaOffsetGainCalc*>(QApplication::activeModalWidget());
            ASSERT_NE(calculator, nullptr);
            QApplication::setActiveWindow(calculator);
            EXPECT_EQ(calculator->PanelHighEdit()->text(), "500");
            Type(calculator->ControllerLowEdit(), "0");
            Type(calculator->ControllerHighEdit(), "4000");
            Type(calculator->PanelLowEdit(), "0");
            Type(calculator->PanelHighEdit(), "100");
            calculator->accept();
            calculated = true;
        });
        ClickItem(sheet, AnalogGeneralPage::kCalcId);
        EXPECT_TRUE(calculated);
        EXPECT_FALSE(sheet.GetPage(2)->HasControls());
        EXPECT_EQ(static_cast<QLineEdit*>(Item(sheet, AnalogGeneralPage::kGainEditId))->text(), "0.025");
        EXPECT_EQ(static_cast<QLineEdit*>(Item(sheet, AnalogGeneralPage::kOffsetEditId))->text(), "0");
        EXPECT_EQ(copy.minValue.GetValue(), 0);
        EXPECT_EQ(copy.maxValue.GetValue(), 100);
        Click(sheet, QDialogButtonBox::Ok);
    });
    ASSERT_TRUE(accepted);
    EXPECT_DOUBLE_EQ(numeric.gain.GetValue(), 0.025);
    EXPECT_EQ(numeric.offset.GetValue(), 0);
    EXPECT_EQ(numeric.minValue.GetValue(), 0);
    EXPECT_EQ(numeric.maxValue.GetValue(), 100);
}

// An address the driver refuses is reported when the numeric's general page is left, and
// the page still changes; OK then refuses it once more and keeps the object.
TEST_F(AnalogSheet, LeavingTheNumericPageWithARefusedAddressShowsTheMessageAndMovesOn)
{
    auto& numeric = static_cast<DGrAnaNumeric&>(ObjectOf(DGrAnaNumeric::kTypeId));
    const bool accepted = Edit(numeric, [&](CPropertySheetGeneral& sheet) {
        Type(static_cast<QLineEdit*>(Item(sheet, AnalogGeneralPage::kAddressId)), "Q77");
        m_prompt.ClearAsked();
        QTabBar* tabs = SheetTabs(&sheet)->tabBar();
        const int access = TabCaptions(&sheet).indexOf("Access");
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(access).center());
        ASSERT_EQ(m_prompt.Asked().size(), 1u);
        EXPECT_FALSE(m_prompt.Asked()[0].text.empty());
        EXPECT_EQ(sheet.GetActiveIndex(), access);
        m_prompt.ClearAsked();
        Click(sheet, QDialogButtonBox::Ok);
        EXPECT_EQ(m_prompt.Asked().size(), 1u);
        EXPECT_TRUE(sheet.isVisible());
        Click(sheet, QDialogButtonBox::Cancel);
    });
    EXPECT_FALSE(accepted);
    EXPECT_EQ(numeric.io.GetAddress(), kWord);
}

TEST_F(AnalogSheet, ShowBarEnablesTheSpeedometersBarControls)
{
    auto& meter = static_cast<DGrAnaSMeter&>(ObjectOf(DGrAnaSMeter::kTypeId));
    ASSERT_TRUE(meter.showBar.IsSupported());
    meter.showBar.SetValue(true);
    Edit(meter, [&](CPropertySheetGeneral& sheet) {
        const auto enabledCount = [&] {
            int enabled = 0;
            for (const int32_t id : {349, 197, 548, 549, 350, 577, 578, 579, 159, 230, 160, 231})
                enabled += Item(sheet, id)->isEnabled() ? 1 : 0;
            return enabled;
        };
        EXPECT_EQ(enabledCount(), 12);
        ClickItem(sheet, DiaGrAnaSMeterGeneral::kShowBarId);
        EXPECT_EQ(enabledCount(), 0);
        ClickItem(sheet, DiaGrAnaSMeterGeneral::kShowBarId);
        EXPECT_EQ(enabledCount(), 12);
        Click(sheet, QDialogButtonBox::Cancel);
    });
}

// A range the converter refuses (maximum equal to the minimum) keeps the sheet open on the
// general page with the minimum's edit focused, also when OK is pressed on another page.
// The converter's field was not looked for: the first page showed the message and the
// focus stayed where it was.
TEST_F(AnalogSheet, ARefusedRangeShowsTheMinimumsEdit)
{
    for (const int32_t typeId : {DGrAnaBar::kTypeId, DGrAnaSlide::kTypeId, DGrAnaSMeter::kTypeId, DGrAnaVU::kTypeId}) {
        SCOPED_TRACE(typeId);
        DBase& object = ObjectOf(typeId);
        DDataField* maxValue = FindField(object, "MaxValue");
        ASSERT_NE(maxValue, nullptr);
        const std::string before = maxValue->GetTextValue();
        m_document.modified = false;
        const bool accepted = Edit(object, [&](CPropertySheetGeneral& sheet) {
            QApplication::setActiveWindow(&sheet);
            auto* min = static_cast<QLineEdit*>(Item(sheet, AnalogGeneralPage::kMinEditId));
            auto* max = static_cast<QLineEdit*>(Item(sheet, AnalogGeneralPage::kMaxEditId));
            Type(max, min->text());
            ASSERT_TRUE(sheet.SetActivePage(sheet.GetPageCount() - 1));
            m_prompt.ClearAsked();
            Click(sheet, QDialogButtonBox::Ok);
            EXPECT_TRUE(sheet.isVisible());
            ASSERT_EQ(m_prompt.Asked().size(), 1u);
            EXPECT_EQ(m_prompt.Asked()[0].text, "Min value cannot be equal to max value");
            EXPECT_EQ(sheet.GetActiveIndex(), 0);
            EXPECT_EQ(QApplication::focusWidget(), min);
            Click(sheet, QDialogButtonBox::Cancel);
        });
        EXPECT_FALSE(accepted);
        EXPECT_EQ(maxValue->GetTextValue(), before);
        EXPECT_FALSE(m_document.modified);
    }
}

// On a model without dynamics the sheets have no "Dynamics" page; the numeric, a text
// object, keeps its "Font" page (the other objects' fonts are not the model's to choose);
// the sheets work as before.
TEST_F(AnalogSheet, AModelWithoutDynamicsGetsNoDynamicsPage)
{
    m_populated.reset();
    m_populated.emplace("TAVIRO70_200");
    auto* numeric = new DGrAnaNumeric(150, 70);
    numeric->io.SetText(kWord);
    ASSERT_TRUE(GraphicBlock().AddTail(numeric));
    for (const SheetCase& c : Cases()) {
        SCOPED_TRACE(c.title);
        DBase& object = ObjectOf(c.typeId);
        ASSERT_FALSE(object.SupportsAnalogProperty() || object.SupportsDigitalProperty() || object.SupportsEvents());
        const bool accepted = Edit(object, [&](CPropertySheetGeneral& sheet) {
            QStringList pages {"General"};
            if (c.typeId == DGrAnaNumeric::kTypeId)
                pages << "Font";
            if (c.access)
                pages << "Access";
            EXPECT_EQ(TabCaptions(&sheet), pages);
            Type(static_cast<QLineEdit*>(Item(sheet, AnalogGeneralPage::kAddressId)), kWord2);
            Click(sheet, QDialogButtonBox::Ok);
        });
        ASSERT_TRUE(accepted);
        auto* signal = dynamic_cast<DIOValue*>(FindField(object, "IO"));
        ASSERT_NE(signal, nullptr);
        EXPECT_EQ(signal->GetAddress(), kWord2);
    }
}

} // namespace
} // namespace td::test
