// The property sheets of the analog numeric table, the X-Y diagram and the trend on objects
// placed in a populated project's graphic block, opened through the objects'
// EditProperties and driven offscreen with Qt Test input while they run modally. The models:
// TAVIRO70_420 (diagram of two curves without the "Access" page, trend of six curves with
// real values), ZEVQ900_100 (diagram with the "Access" page), ZEVQ700_100 (diagram of one
// curve, trend of two curves) and ZEV90_110 (trend with integer values). The radio values
// each button stands for are written out here as the sheets must store them.

#include "ui-sheets/BoundSheetTest.h"

#include "core/FindField.h"
#include "core/ProjectLimitsSeam.h"
#include "objects/graphics/DGrDiagram.h"
#include "objects/graphics/DGrNumericTable.h"
#include "objects/graphics/DGrTrend.h"
#include "objects/lists/DLogger.h"
#include "project/ProjectFile.h"
#include "support/AccessLetters.h"
#include "support/LongestAddress.h"
#include "support/SheetUser.h"
#include "support/TempDir.h"
#include "ui/dialogs/CIOEdit.h"
#include "ui/sheets/AnalogGeneralPage.h"
#include "ui/sheets/CDiaOffsetGainCalc.h"
#include "ui/sheets/DiaGrDiagram.h"
#include "ui/sheets/DiaGrDiagramCurves.h"
#include "ui/sheets/DiaGrDiagramDynamics.h"
#include "ui/sheets/DiaGrNumericTableGeneral.h"
#include "ui/sheets/DiaGrTrend.h"
#include "ui/sheets/DiaGrTrendCurves.h"
#include "ui/sheets/DiaGrTrendDynamics.h"
#include "ui/sheets/DiaGrTrendGeneral.h"
#include "ui/sheets/DiaInputMini.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace td::test {
namespace {

const RadioValues kTableRadios =
    {{566, 1}, {412, 3}, {886, 0}, {887, 1}, {888, 2}, {197, 0}, {555, 1}, {556, 2}, {567, 1}, {413, 2}};
const RadioValues kDiagramRadios = with(kBorder, {{561, 1}, {562, 2}, {547, 1}, {548, 2}, {549, 1}, {554, 2}});
const RadioValues kTrendRadios = with(kBorder, {{404, 1}, {405, 2}, {406, 3}, {407, 4}});

struct TableDiagramTrendCase {
    const char* model;
    int32_t typeId;
    const char* title;
    RadioValues radios;
};

const std::vector<TableDiagramTrendCase>& TableDiagramTrendCases()
{
    static const std::vector<TableDiagramTrendCase> cases = {
        {"TAVIRO70_420", DGrNumericTable::kTypeId, "Analog numeric table", kTableRadios},
        {"TAVIRO70_420", DGrDiagram::kTypeId, "Diagram", kDiagramRadios},
        {"TAVIRO70_420", DGrTrend::kTypeId, "Trend", kTrendRadios},
        {"ZEVQ900_100", DGrDiagram::kTypeId, "Diagram", kDiagramRadios},
        {"ZEVQ700_100", DGrDiagram::kTypeId, "Diagram", kDiagramRadios},
        {"ZEVQ700_100", DGrTrend::kTypeId, "Trend", kTrendRadios},
        {"ZEV90_110", DGrTrend::kTypeId, "Trend", kTrendRadios},
    };
    return cases;
}

// Every field of the object in its enumerators' order; the same list for a copy of it.
std::vector<DDataField*> FieldsOf(DBase& object)
{
    std::vector<DDataField*> fields;
    for (int32_t level = 0; FieldEnumerator enumerate = object.GetFieldEnumerator(level); ++level) {
        FieldRef ref;
        for (int n = 0; enumerate(object, n, &ref); ++n)
            if (ref.field)
                fields.push_back(ref.field);
    }
    return fields;
}

// The pages the sheet must show for the object on the current model.
QStringList ExpectedPages(DBase& object)
{
    std::unique_ptr<DBase> probe = object.CreateNew();
    probe->CopyFrom(object);
    const bool dynamics =
        probe->SupportsAnalogProperty() || probe->SupportsDigitalProperty() || probe->SupportsEvents();
    QStringList pages {"General"};
    if (probe->GetTypeId() != DGrNumericTable::kTypeId)
        pages << "Curves";
    DDataField* font = FindFieldOfKind(*probe, FieldKind::FixedFont);
    if (font && font->IsSupported())
        pages << "Font";
    if (auto* diagram = dynamic_cast<DGrDiagram*>(probe.get()); diagram && diagram->currentCursorIO.IsSupported())
        pages << "Access";
    if (probe->GetTypeId() == DGrNumericTable::kTypeId)
        pages << "Access";
    auto* trend = dynamic_cast<DGrTrend*>(probe.get());
    if (dynamics || (trend && trend->yMaxValueIO.IsSupported()))
        pages << "Dynamics";
    return pages;
}

class TableDiagramTrendSheet : public BoundSheetTest {
protected:
    void SetUp() override
    {
        BoundSheetTest::SetUp();
        PlaceObjects();
    }

    // A new populated project on the model, with the three objects placed.
    void UseModel(const std::string& model)
    {
        if (m_populated->Model() == model)
            return;
        m_populated.reset();
        m_populated.emplace(model);
        PlaceObjects();
    }

    // The populated block has none of the three: one of each is placed beside the others.
    void PlaceObjects()
    {
        // One cell, so that the cells' signals stay among the driver's words when the table grows.
        auto* table = new DGrNumericTable(150, 70);
        table->startIO.SetText(kWord);
        table->columns.SetValue(1u);
        table->rows.SetValue(1u);
        table->maxValue.SetValue(500);
        ASSERT_TRUE(GraphicBlock().AddTail(table));
        auto* diagram = new DGrDiagram;
        diagram->SetRect(GrRect(10, 100, 109, 149));
        diagram->xIO[0].SetText(kWord);
        diagram->yIO[0].SetText(kWord2);
        ASSERT_TRUE(GraphicBlock().AddTail(diagram));
        auto* trend = new DGrTrend;
        trend->SetRect(GrRect(120, 100, 219, 149));
        trend->io[0].SetText(kWord);
        if (trend->name.IsSupported())
            trend->name.SetText("TREND1");
        ASSERT_TRUE(GraphicBlock().AddTail(trend));
    }

    template <class T>
    T& Object()
    {
        return static_cast<T&>(ObjectOf(T::kTypeId));
    }

    // The item on the page.
    template <class T>
    static T* ItemOn(QWidget* page, int32_t id)
    {
        auto* item = qobject_cast<T*>(FindDialogItem(page, id));
        EXPECT_NE(item, nullptr) << id;
        return item;
    }
    // The first item of the id and class on any page.
    template <class T>
    static T* ItemAs(CPropertySheetGeneral& sheet, int32_t id)
    {
        for (int page = 0; page < sheet.GetPageCount(); ++page)
            if (auto* item = qobject_cast<T*>(FindDialogItem(sheet.GetPage(page), id)))
                return item;
        return nullptr;
    }

    // Turns to the page by its tab as a user does.
    static void TurnTo(CPropertySheetGeneral& sheet, const QString& caption)
    {
        QTabBar* tabs = SheetTabs(&sheet)->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(TabCaptions(&sheet).indexOf(caption)).center());
    }

    // Works the offset/gain calculator the next click opens: checks the panel range it shows,
    // enters a controller and a panel range starting at 0, and confirms or cancels.
    static void ScriptCalculator(const QString& shownHigh, const QString& controllerHigh, const QString& panelHigh,
                                 bool confirm, bool& calculated)
    {
        QTimer::singleShot(0, [=, &calculated] {
            auto* calculator = dynamic_cast<CDiaOffsetGainCalc*>(QApplication::activeModalWidget());
            ASSERT_NE(calculator, nullptr);
            QApplication::setActiveWindow(calculator);
            EXPECT_EQ(calculator->PanelHighEdit()->text(), shownHigh);
            Type(calculator->ControllerLowEdit(), "0");
            Type(calculator->ControllerHighEdit(), controllerHigh);
            Type(calculator->PanelLowEdit(), "0");
            Type(calculator->PanelHighEdit(), panelHigh);
            confirm ? calculator->accept() : calculator->reject();
            calculated = true;
        });
    }

    // The sheet as the window with the focus, so that its controls take the focus.
    static void Activate(CPropertySheetGeneral& sheet)
    {
        QApplication::setActiveWindow(&sheet);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    }

    static int ItemCount(CPropertySheetGeneral& sheet)
    {
        FieldBinding record;
        int n = 0;
        while (sheet.DescribeItem(n, record))
            ++n;
        return n;
    }
};

// Every sheet on every model: its title and pages in order, each binding row on an existing
// control and field showing the object's value (a row of a page the sheet lacks names no
// page and no control); one change per row then OK reaches the object and marks the project
// modified; the edited project saves, reopens and saves again byte for byte.
TEST_F(TableDiagramTrendSheet, EachRowShowsItsFieldAndOneChangePerRowReachesTheObject)
{
    for (const TableDiagramTrendCase& c : TableDiagramTrendCases()) {
        SCOPED_TRACE(testing::Message() << c.model << " " << c.title);
        UseModel(c.model);
        DBase& object = ObjectOf(c.typeId);
        if (auto* table = dynamic_cast<DGrNumericTable*>(&object))
            table->man.SetValue(false);
        m_document.modified = false;
        struct Expected {
            const char* keyword;
            // The field's place among the object's fields.
            size_t place;
            FieldBinding::FieldKind kind;
            bool asText;
            Shown value;
        };
        std::vector<Expected> expected;
        const bool accepted = Edit(object, [&](CPropertySheetGeneral& sheet) {
            EXPECT_EQ(sheet.windowTitle(), c.title);
            EXPECT_EQ(TabCaptions(&sheet), ExpectedPages(object));
            const std::vector<FieldBinding> rows = Rows(sheet);
            for (const FieldBinding& row : rows) {
                ASSERT_NE(row.GetField(), nullptr);
                SCOPED_TRACE(row.GetField()->GetKeyword());
                if (!row.GetDialog()) {
                    EXPECT_EQ(row.GetControl(), nullptr);
                    continue;
                }
                ASSERT_NE(row.GetControl(), nullptr);
                EXPECT_TRUE(ControlShown(row.GetControl(), c.radios, AsText(row)) ==
                            FieldShown(*row.GetField(), row.GetFieldKind(), AsText(row)));
            }
            const std::vector<DDataField*> fields = FieldsOf(*sheet.GetEditedObject());
            for (int page = 0; page < sheet.GetPageCount(); ++page) {
                ASSERT_TRUE(sheet.SetActivePage(page));
                for (const FieldBinding& row : rows) {
                    if (row.GetDialog() != sheet.GetPage(page) || !row.GetControl()->isEnabled())
                        continue;
                    const auto place = std::find(fields.begin(), fields.end(), row.GetField());
                    ASSERT_NE(place, fields.end()) << row.GetField()->GetKeyword();
                    expected.push_back({row.GetField()->GetKeyword(), static_cast<size_t>(place - fields.begin()),
                                        row.GetFieldKind(), AsText(row), Change(row, c.radios)});
                }
            }
            m_prompt.ClearAsked();
            Click(sheet, QDialogButtonBox::Ok);
            EXPECT_TRUE(m_prompt.Asked().empty()) << (m_prompt.Asked().empty() ? "" : m_prompt.Asked()[0].text);
        });
        ASSERT_TRUE(accepted);
        EXPECT_FALSE(expected.empty());
        const std::vector<DDataField*> fields = FieldsOf(object);
        for (const Expected& e : expected) {
            SCOPED_TRACE(testing::Message() << e.keyword << " at " << e.place);
            ASSERT_LT(e.place, fields.size());
            EXPECT_TRUE(FieldShown(*fields[e.place], e.kind, e.asText) == e.value);
        }
        EXPECT_TRUE(m_document.modified);

        // The catalogue of project files offers the current models only.
        if (std::string(c.model) != "TAVIRO70_420")
            continue;
        TempDir temp;
        ASSERT_TRUE(WriteProjectFile(Project(), temp / "first.hna"));
        std::unique_ptr<DProject> reopened = OpenProjectFile(temp / "first.hna");
        ASSERT_NE(reopened, nullptr);
        ASSERT_TRUE(WriteProjectFile(*reopened, temp / "second.hna"));
        const std::string first = GraphicBlockSection(FileBytes(temp / "first.hna"));
        EXPECT_FALSE(first.empty());
        EXPECT_TRUE(first == GraphicBlockSection(FileBytes(temp / "second.hna")));
    }
}

TEST_F(TableDiagramTrendSheet, CancelLeavesObjectBlockSizeAndProjectFileAsTheyWere)
{
    TempDir temp;
    ASSERT_TRUE(WriteProjectFile(Project(), temp / "before.hna"));
    const int32_t blockSize = GraphicBlock().GetSize();
    for (const int32_t typeId : {DGrNumericTable::kTypeId, DGrDiagram::kTypeId, DGrTrend::kTypeId}) {
        SCOPED_TRACE(typeId);
        const bool accepted = Edit(ObjectOf(typeId), [&](CPropertySheetGeneral& sheet) {
            for (const FieldBinding& row : Rows(sheet))
                if (row.GetControl() && row.GetControl()->isEnabled() && qobject_cast<QLineEdit*>(row.GetControl()) &&
                    row.GetFieldKind() != FieldBinding::FieldKind::String)
                    Type(static_cast<QLineEdit*>(row.GetControl()), "42");
            ASSERT_TRUE(sheet.SetActivePage(0));
            Click(sheet, QDialogButtonBox::Cancel);
        });
        EXPECT_FALSE(accepted);
    }
    EXPECT_FALSE(m_document.modified);
    EXPECT_EQ(GraphicBlock().GetSize(), blockSize);
    ASSERT_TRUE(WriteProjectFile(Project(), temp / "after.hna"));
    EXPECT_TRUE(FileBytes(temp / "before.hna") == FileBytes(temp / "after.hna"));
}

// The binding table ends after the last curve the model draws.
TEST_F(TableDiagramTrendSheet, ItemCountsFollowTheCurvesTheModelDraws)
{
    struct Case {
        const char* model;
        int diagramItems;
        int trendItems;
    };
    for (const Case& c : {Case {"ZEVQ700_100", 21, 23}, Case {"TAVIRO70_420", 26, 35}}) {
        SCOPED_TRACE(c.model);
        UseModel(c.model);
        DiaGrDiagram diagram(Object<DGrDiagram>());
        EXPECT_EQ(ItemCount(diagram), c.diagramItems);
        DiaGrTrend trend(Object<DGrTrend>());
        EXPECT_EQ(ItemCount(trend), c.trendItems);
    }
}

// With one curve the second curve's controls are disabled; with two, a refused Y address of
// curve 2 activates "Curves" and focuses its address edit.
TEST_F(TableDiagramTrendSheet, TheSecondCurvesControlsAndAddressFollowTheModel)
{
    UseModel("ZEVQ700_100");
    Edit(Object<DGrDiagram>(), [&](CPropertySheetGeneral& sheet) {
        TurnTo(sheet, "Curves");
        QWidget* curves = dynamic_cast<DiaGrDiagram&>(sheet).CurvesPage();
        for (const int32_t id : {553, 555, 549, 554, 573, 978})
            EXPECT_FALSE(ItemOn<QWidget>(curves, id)->isEnabled()) << id;
        EXPECT_TRUE(ItemOn<QWidget>(curves, 540)->isEnabled());
        Click(sheet, QDialogButtonBox::Cancel);
    });

    UseModel("TAVIRO70_420");
    auto& diagram = Object<DGrDiagram>();
    const bool accepted = Edit(diagram, [&](CPropertySheetGeneral& sheet) {
        Activate(sheet);
        TurnTo(sheet, "Curves");
        auto* address = ItemOn<QLineEdit>(dynamic_cast<DiaGrDiagram&>(sheet).CurvesPage(), 555);
        ASSERT_NE(address, nullptr);
        EXPECT_TRUE(address->isEnabled());
        Type(address, kBit);
        TurnTo(sheet, "General");
        m_prompt.ClearAsked();
        Click(sheet, QDialogButtonBox::Ok);
        EXPECT_TRUE(sheet.isVisible());
        EXPECT_EQ(m_prompt.Asked().size(), 1u);
        EXPECT_EQ(TabCaptions(&sheet)[sheet.GetActiveIndex()], "Curves");
        EXPECT_EQ(QApplication::focusWidget(), address);
        Click(sheet, QDialogButtonBox::Cancel);
    });
    EXPECT_FALSE(accepted);
    EXPECT_TRUE(diagram.yIO[1].IsEmpty());
}

// Pages never shown keep their signals on OK: the signal groups check what the fields hold.
TEST_F(TableDiagramTrendSheet, SignalsOfPagesNeverShownSurviveOK)
{
    auto& diagram = Object<DGrDiagram>();
    ASSERT_TRUE(Edit(diagram, [&](CPropertySheetGeneral& sheet) { Click(sheet, QDialogButtonBox::Ok); }));
    EXPECT_EQ(diagram.xIO[0].GetAddress(), kWord);
    EXPECT_EQ(diagram.yIO[0].GetAddress(), kWord2);
    auto& trend = Object<DGrTrend>();
    trend.io[1].SetText(kWord2);
    ASSERT_TRUE(Edit(trend, [&](CPropertySheetGeneral& sheet) {
        ClickItem(sheet, 407);
        Click(sheet, QDialogButtonBox::Ok);
    }));
    EXPECT_EQ(trend.io[0].GetAddress(), kWord);
    EXPECT_EQ(trend.io[1].GetAddress(), kWord2);
}

// "Curves" never shown: the first curve's signals are still checked by that page on OK,
// which then comes to the front.
TEST_F(TableDiagramTrendSheet, CurvesNeverShownStillChecksTheFirstCurve)
{
    for (const bool x : {true, false}) {
        SCOPED_TRACE(x ? "X" : "Y");
        auto& diagram = Object<DGrDiagram>();
        diagram.xIO[0].SetText(x ? "Q77" : kWord);
        diagram.yIO[0].SetText(x ? kWord2 : "Q77");
        const bool accepted = Edit(diagram, [&](CPropertySheetGeneral& sheet) {
            m_prompt.ClearAsked();
            Click(sheet, QDialogButtonBox::Ok);
            EXPECT_TRUE(sheet.isVisible());
            EXPECT_EQ(m_prompt.Asked().size(), 1u);
            EXPECT_EQ(TabCaptions(&sheet)[sheet.GetActiveIndex()], "Curves");
            Click(sheet, QDialogButtonBox::Cancel);
        });
        EXPECT_FALSE(accepted);
    }
}

// The "Access" page exists where the model takes the current-cursor signal; its signals are
// stored from it.
TEST_F(TableDiagramTrendSheet, TheDiagramsAccessPageCarriesTheCursorSignals)
{
    UseModel("ZEVQ900_100");
    auto& diagram = Object<DGrDiagram>();
    const bool accepted = Edit(diagram, [&](CPropertySheetGeneral& sheet) {
        auto& typed = dynamic_cast<DiaGrDiagram&>(sheet);
        ASSERT_NE(typed.AccessPage(), nullptr);
        EXPECT_NE(typed.GetCurrentCursorEntry(), nullptr);
        TurnTo(sheet, "Access");
        Type(ItemAs<QLineEdit>(sheet, 963), kWord);
        Type(ItemAs<QLineEdit>(sheet, 966), kWord2);
        Click(sheet, QDialogButtonBox::Ok);
    });
    ASSERT_TRUE(accepted);
    EXPECT_EQ(diagram.currentCurveIO.GetAddress(), kWord);
    EXPECT_EQ(diagram.currentCursorIO.GetAddress(), kWord2);

    UseModel("TAVIRO70_420");
    Edit(Object<DGrDiagram>(), [&](CPropertySheetGeneral& sheet) {
        auto& typed = dynamic_cast<DiaGrDiagram&>(sheet);
        EXPECT_EQ(typed.AccessPage(), nullptr);
        EXPECT_EQ(typed.GetCurrentCurveEntry(), nullptr);
        EXPECT_EQ(typed.GetCurrentCursorEntry(), nullptr);
        Click(sheet, QDialogButtonBox::Cancel);
    });
}

// The trend's own "Dynamics" page stores the Y range registers; where the shared dynamics
// page stands in its place, they are never stored.
TEST_F(TableDiagramTrendSheet, TheTrendsRangeRegistersAreStoredOnlyFromItsOwnPage)
{
    UseModel("ZEVQ700_200");
    auto& trend = Object<DGrTrend>();
    bool own = false;
    ASSERT_TRUE(Edit(trend, [&](CPropertySheetGeneral& sheet) {
        own = dynamic_cast<DiaGrTrend&>(sheet).RangeRegistersPage() != nullptr;
        if (own) {
            TurnTo(sheet, "Dynamics");
            QWidget* registers = dynamic_cast<DiaGrTrend&>(sheet).RangeRegistersPage();
            Type(ItemOn<QLineEdit>(registers, 362), kWord);
            Type(ItemOn<QLineEdit>(registers, 368), kWord2);
        }
        Click(sheet, QDialogButtonBox::Ok);
    }));
    ASSERT_TRUE(own) << "ZEVQ700_200 takes the Y range registers without dynamics";
    EXPECT_EQ(trend.yMinValueIO.GetAddress(), kWord);
    EXPECT_EQ(trend.yMaxValueIO.GetAddress(), kWord2);

    UseModel("TAVIRO70_420");
    ASSERT_TRUE(Edit(Object<DGrTrend>(), [&](CPropertySheetGeneral& sheet) {
        auto& typed = dynamic_cast<DiaGrTrend&>(sheet);
        EXPECT_EQ(typed.RangeRegistersPage(), nullptr);
        EXPECT_NE(typed.DynamicsPage(), nullptr);
        Click(sheet, QDialogButtonBox::Ok);
    }));
}

// The trend's curve signals and Y range registers offer the data types of their driver also
// on a model that loads no drivers, and a chosen type reaches the curve's signal.
TEST_F(TableDiagramTrendSheet, TheTrendsSignalsOfferTheirDataTypesOnEveryModel)
{
    UseModel("ZEVQ700_200");
    auto& trend = Object<DGrTrend>();
    std::string chosen;
    ASSERT_TRUE(Edit(trend, [&](CPropertySheetGeneral& sheet) {
        auto& typed = dynamic_cast<DiaGrTrend&>(sheet);
        TurnTo(sheet, "Curves");
        for (const int32_t id : {336, 1462})
            EXPECT_NE(ItemOn<QComboBox>(typed.CurvesPage(), id), nullptr) << id;
        auto* types = ItemOn<QComboBox>(typed.CurvesPage(), 336);
        ASSERT_NE(types, nullptr);
        ASSERT_GE(types->count(), 1);
        types->setCurrentIndex(types->count() - 1);
        chosen = types->currentText().toStdString();
        emit types->activated(types->currentIndex());
        ASSERT_NE(typed.RangeRegistersPage(), nullptr);
        TurnTo(sheet, "Dynamics");
        for (const int32_t id : {1059, 1346})
            EXPECT_NE(ItemOn<QComboBox>(typed.RangeRegistersPage(), id), nullptr) << id;
        Click(sheet, QDialogButtonBox::Ok);
    }));
    std::string prefix, name;
    int16_t sortNumber = 0;
    ASSERT_TRUE(trend.io[0].GetDatatypeString(trend.io[0].GetDatatype(), prefix, name, sortNumber));
    EXPECT_EQ(name, chosen);
}

// A curve that gets a signal leaves the Curves page as it was laid out, and a signal typed
// into another curve meanwhile reaches its curve; the page re-balanced its columns as the
// first curve's data types came, and the second signal was lost.
TEST_F(TableDiagramTrendSheet, ACurvesSignalLeavesThePageAsItWasAndTheOtherCurvesSignalStays)
{
    UseModel("TAVIRO70_420");
    auto& trend = Object<DGrTrend>();
    // A word signal of the project's driver; the curves start without signals.
    const QString word = QString::fromStdString(trend.io[0].GetAddress());
    ASSERT_FALSE(word.isEmpty());
    for (DIOValue& io : trend.io)
        io.SetText("");
    ASSERT_TRUE(Edit(trend, [&](CPropertySheetGeneral& sheet) {
        auto& typed = dynamic_cast<DiaGrTrend&>(sheet);
        Activate(sheet);
        TurnTo(sheet, "Curves");
        QWidget* page = typed.CurvesPage();
        QCoreApplication::processEvents();
        std::vector<QRect> before;
        for (const auto& ids : DiaGrTrendCurves::kCurveIds)
            before.push_back(FindDialogItem(page, ids.signal.address)->geometry());
        auto* first = ItemOn<QLineEdit>(page, DiaGrTrendCurves::kCurveIds[0].signal.address);
        auto* second = ItemOn<QLineEdit>(page, DiaGrTrendCurves::kCurveIds[1].signal.address);
        Type(first, word);
        second->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(second, word);
        QCoreApplication::processEvents();
        std::vector<QRect> after;
        for (const auto& ids : DiaGrTrendCurves::kCurveIds)
            after.push_back(FindDialogItem(page, ids.signal.address)->geometry());
        EXPECT_EQ(after, before);
        EXPECT_EQ(second->text(), word);
        Click(sheet, QDialogButtonBox::Ok);
    }));
    EXPECT_EQ(trend.io[0].GetAddress(), word.toStdString());
    EXPECT_EQ(trend.io[1].GetAddress(), word.toStdString());
}

// The Y values take whole numbers exactly where the model keeps the trend's values as
// integers; the stored field is the same.
TEST_F(TableDiagramTrendSheet, TheTrendsYEditsAreWholeNumbersWhereTheModelKeepsIntegers)
{
    for (const char* model : {"ZEV90_110", "TAVIRO70_420"}) {
        SCOPED_TRACE(model);
        UseModel(model);
        auto& trend = Object<DGrTrend>();
        trend.maxValue.SetValue(250);
        const bool integers = std::string(model) == "ZEV90_110";
        ASSERT_TRUE(Edit(trend, [&](CPropertySheetGeneral& sheet) {
            for (const int32_t id : {691, 692, 528, 690})
                EXPECT_EQ(ItemAs<QLineEdit>(sheet, id)->isVisible(), integers) << id;
            for (const int32_t id : {224, 225, 228, 229})
                EXPECT_EQ(ItemAs<QLineEdit>(sheet, id)->isVisible(), !integers) << id;
            EXPECT_EQ(ItemAs<QLineEdit>(sheet, integers ? 692 : 225)->text(), "250");
            Type(ItemAs<QLineEdit>(sheet, integers ? 691 : 224), "12.5");
            Click(sheet, QDialogButtonBox::Ok);
        }));
        EXPECT_EQ(trend.maxValue.GetValue(), 250);
        EXPECT_EQ(trend.minValue.GetValue(), integers ? 125 : 12.5);
    }
}

// The Y axis labels lead to the edits shown for the model; they showed their "&".
TEST_F(TableDiagramTrendSheet, TheTrendsLabelsShowTheirAccessLettersOnEveryModel)
{
    for (const char* model : {"ZEV90_110", "TAVIRO70_420"}) {
        SCOPED_TRACE(model);
        UseModel(model);
        auto& trend = Object<DGrTrend>();
        const bool integers = std::string(model) == "ZEV90_110";
        Edit(trend, [&](CPropertySheetGeneral& sheet) {
            EXPECT_EQ(LabelsShowingTheirAmpersand(sheet), std::set<std::string>{});
            const struct {
                int32_t label, real, integer;
            } rows[] = {{DiaGrTrendGeneral::kYMinLabelId, 224, 691}, {DiaGrTrendGeneral::kYMaxLabelId, 225, 692}};
            for (const auto& row : rows)
                EXPECT_EQ(ItemAs<QLabel>(sheet, row.label)->buddy(),
                          ItemAs<QLineEdit>(sheet, integers ? row.integer : row.real));
            Click(sheet, QDialogButtonBox::Cancel);
        });
    }
}

// The name must be unique among the project's trends and data loggers; the trend's own
// unchanged name passes.
TEST_F(TableDiagramTrendSheet, ATrendNameThatAnotherTrendOrALoggerCarriesIsRefused)
{
    auto* other = new DGrTrend;
    other->SetRect(GrRect(0, 0, 99, 49));
    other->name.SetText("OTHER");
    ASSERT_TRUE(GetBlockContainer()->FindBlock(PopulatedProject::kEmptyBlockNo)->AddTail(other));
    auto* logger = new DLogger;
    logger->name.SetText("LOGGER");
    ASSERT_TRUE(dynamic_cast<DContainer*>(GetLoggerContainer())->AddTail(logger));
    auto& trend = Object<DGrTrend>();
    for (const char* taken : {"OTHER", "LOGGER"}) {
        SCOPED_TRACE(taken);
        const bool accepted = Edit(trend, [&](CPropertySheetGeneral& sheet) {
            Activate(sheet);
            auto* name = ItemAs<QLineEdit>(sheet, DiaGrTrendGeneral::kNameId);
            Type(name, taken);
            m_prompt.ClearAsked();
            Click(sheet, QDialogButtonBox::Ok);
            EXPECT_TRUE(sheet.isVisible());
            ASSERT_EQ(m_prompt.Asked().size(), 1u);
            EXPECT_EQ(m_prompt.Asked()[0].text, "Name is not unique");
            EXPECT_EQ(QApplication::focusWidget(), name);
            Click(sheet, QDialogButtonBox::Cancel);
        });
        EXPECT_FALSE(accepted);
        EXPECT_EQ(trend.name.Get(), "TREND1");
    }
    ASSERT_TRUE(Edit(trend, [&](CPropertySheetGeneral& sheet) {
        Type(ItemAs<QLineEdit>(sheet, DiaGrTrendGeneral::kNameId), "TREND1");
        Click(sheet, QDialogButtonBox::Ok);
    }));
}

// Two refused entries: the first in the order of the checks is the one message, whichever
// page OK is pressed on. The trend's "General" checks its enable, sample full and erase
// signals, then its name, before "Curves" checks the curves' signals; the diagram's
// "Curves" checks X and Y of curve 1, then of curve 2. Nothing reaches the object.
TEST_F(TableDiagramTrendSheet, OfTwoRefusedEntriesTheFirstCheckedIsShown)
{
    auto* other = new DGrTrend;
    other->SetRect(GrRect(0, 0, 99, 49));
    other->name.SetText("OTHER");
    ASSERT_TRUE(GetBlockContainer()->FindBlock(PopulatedProject::kEmptyBlockNo)->AddTail(other));
    struct Entry {
        const char* page;
        int32_t id;
        const char* text;
    };
    struct Case {
        const char* name;
        int32_t typeId;
        std::vector<Entry> entries;
        const char* okOn;
        // The message where it is the sheet's own (else the driver's), the page, the focus.
        const char* message;
        const char* page;
        int32_t focus;
    };
    const int32_t curve1 = DiaGrTrendCurves::kCurveIds[0].signal.address;
    const int32_t curve2 = DiaGrTrendCurves::kCurveIds[1].signal.address;
    const int32_t enable = DiaGrTrendGeneral::kEnableIds.address;
    const int32_t erase = DiaGrTrendGeneral::kEraseIds.address;
    const Case cases[] = {
        {"enable and erase signals", DGrTrend::kTypeId, {{"General", enable, "Q77"}, {"General", erase, "Q77"}}, "General", "", "General",
         enable},
        {"erase and curve 1 signals", DGrTrend::kTypeId, {{"Curves", curve1, "Q77"}, {"General", erase, "Q77"}}, "Curves", "", "General",
         erase},
        {"name and curve 2 signal", DGrTrend::kTypeId,
         {{"Curves", curve2, "Q77"}, {"General", DiaGrTrendGeneral::kNameId, "OTHER"}}, "Curves", "Name is not unique", "General",
         DiaGrTrendGeneral::kNameId},
        {"Y of curve 1 and X of curve 2", DGrDiagram::kTypeId,
         {{"Curves", DiaGrDiagramCurves::kXIds[1].address, "Q77"},
          {"Curves", DiaGrDiagramCurves::kYIds[0].address, "Q77"}}, "General",
         "", "Curves", DiaGrDiagramCurves::kYIds[0].address},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DBase& object = ObjectOf(c.typeId);
        const std::vector<DDataField*> fields = FieldsOf(object);
        std::vector<std::string> before;
        for (DDataField* field : fields)
            before.push_back(field->GetTextValue());
        const bool accepted = Edit(object, [&](CPropertySheetGeneral& sheet) {
            Activate(sheet);
            for (const Entry& entry : c.entries) {
                TurnTo(sheet, entry.page);
                Type(ItemOn<QLineEdit>(sheet.GetActivePage(), entry.id), entry.text);
            }
            TurnTo(sheet, c.okOn);
            m_prompt.ClearAsked();
            Click(sheet, QDialogButtonBox::Ok);
            EXPECT_TRUE(sheet.isVisible());
            ASSERT_EQ(m_prompt.Asked().size(), 1u);
            if (*c.message) {
                EXPECT_EQ(m_prompt.Asked()[0].text, c.message);
            }
            EXPECT_EQ(TabCaptions(&sheet).value(sheet.GetActiveIndex()), c.page);
            EXPECT_EQ(QApplication::focusWidget(), FindDialogItem(sheet.GetActivePage(), c.focus));
            Click(sheet, QDialogButtonBox::Cancel);
        });
        EXPECT_FALSE(accepted);
        for (size_t i = 0; i < fields.size(); ++i)
            EXPECT_EQ(fields[i]->GetTextValue(), before[i]) << fields[i]->GetKeyword();
    }
}

// A growth the project memory does not take and the user does not accept: "Project size is
// too large" with the sample count in front, and nothing changes.
TEST_F(TableDiagramTrendSheet, ATrendGrowingBeyondTheProjectMemoryIsRefused)
{
    const ProjectLimitFigures figures = GetProjectLimitFigures(&Project());
    ASSERT_GT(figures.projectMemorySize, figures.projectSize);
    // The project nearly full.
    GraphicBlock().AddSize(figures.projectMemorySize - figures.projectSize - 10);
    auto& trend = Object<DGrTrend>();
    const uint32_t samples = trend.xSampleCount.GetValue();
    const bool accepted = Edit(trend, [&](CPropertySheetGeneral& sheet) {
        Activate(sheet);
        auto* count = ItemAs<QLineEdit>(sheet, DiaGrTrendGeneral::kSampleCountId);
        Type(count, QString::number(samples + 2000));
        TurnTo(sheet, "Curves");
        m_prompt.ClearAsked();
        Click(sheet, QDialogButtonBox::Ok);
        EXPECT_TRUE(sheet.isVisible());
        ASSERT_EQ(m_prompt.Asked().size(), 2u);
        EXPECT_EQ(m_prompt.Asked()[0].caption, "Project memory full!");
        EXPECT_EQ(m_prompt.Asked()[1].text, "Project size is too large");
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        EXPECT_EQ(QApplication::focusWidget(), count);
        Click(sheet, QDialogButtonBox::Cancel);
    });
    EXPECT_FALSE(accepted);
    EXPECT_EQ(trend.xSampleCount.GetValue(), samples);
}

TEST_F(TableDiagramTrendSheet, LeftAndRightStoresBothAndTheTimeEditsRefuseLetters)
{
    auto& trend = Object<DGrTrend>();
    ASSERT_TRUE(Edit(trend, [&](CPropertySheetGeneral& sheet) {
        ClickItem(sheet, 407);
        auto* interval = ItemAs<QLineEdit>(sheet, DiaGrTrendGeneral::kSampleIntervalId);
        Type(interval, "0a0:0b0:0x5");
        EXPECT_EQ(interval->text(), "00:00:05");
        Click(sheet, QDialogButtonBox::Ok);
    }));
    EXPECT_EQ(trend.yScale.GetKeywordText(), "Both");
    EXPECT_EQ(trend.xSampleInt.Get(), "00:00:05");
}

// "Calc..." of curve 2 works on the Y range as the "General" page left it, and its panel
// range reaches the range fields.
TEST_F(TableDiagramTrendSheet, TheCurveCalculatorUsesTheYRangeChangedOnGeneral)
{
    auto& trend = Object<DGrTrend>();
    const bool accepted = Edit(trend, [&](CPropertySheetGeneral& sheet) {
        Type(ItemAs<QLineEdit>(sheet, DiaGrTrendGeneral::kRealYMaxId), "500");
        TurnTo(sheet, "Curves");
        bool calculated = false;
        ScriptCalculator("500", "1000", "400", true, calculated);
        QTest::mouseClick(ItemOn<QPushButton>(dynamic_cast<DiaGrTrend&>(sheet).CurvesPage(),
                                              DiaGrTrendCurves::kCurveIds[1].calc),
                          Qt::LeftButton);
        EXPECT_TRUE(calculated);
        EXPECT_EQ(ItemOn<QLineEdit>(dynamic_cast<DiaGrTrend&>(sheet).CurvesPage(), DiaGrTrendCurves::kCurveIds[1].gain)
                      ->text(),
                  "0.4");
        Click(sheet, QDialogButtonBox::Ok);
    });
    ASSERT_TRUE(accepted);
    EXPECT_DOUBLE_EQ(trend.gain[1].GetValue(), 0.4);
    EXPECT_EQ(trend.maxValue.GetValue(), 400);
}

TEST_F(TableDiagramTrendSheet, ANewDiagramOrTrendConfirmedAtOnceIsHundredByFifty)
{
    DGrDiagram diagram;
    diagram.SetRect(GrRect(10, 10, 39, 39));
    diagram.SetParent(&GraphicBlock());
    ASSERT_TRUE(Edit(diagram, [&](CPropertySheetGeneral& sheet) { Click(sheet, QDialogButtonBox::Ok); }, true));
    EXPECT_EQ(diagram.GetXSize(), 100);
    EXPECT_EQ(diagram.GetYSize(), 50);
    // The model's trends need a name of their own.
    DGrTrend trend;
    trend.SetRect(GrRect(10, 10, 59, 59));
    trend.name.SetText("NEWTREND");
    trend.SetParent(&GraphicBlock());
    ASSERT_TRUE(Edit(
        trend,
        [&](CPropertySheetGeneral& sheet) {
            m_prompt.ClearAsked();
            Click(sheet, QDialogButtonBox::Ok);
            EXPECT_TRUE(m_prompt.Asked().empty()) << Messages()[0];
        },
        true));
    EXPECT_EQ(trend.GetXSize(), 100);
    EXPECT_EQ(trend.GetYSize(), 50);
}

// Operator input off selects level 0 and greys the level combos; on again they open with 0.
TEST_F(TableDiagramTrendSheet, TheTablesOperatorInputOffResetsTheSecurityLevel)
{
    auto& table = Object<DGrNumericTable>();
    table.man.SetValue(true);
    table.securityLevel.SetValue(3u);
    ASSERT_TRUE(Edit(table, [&](CPropertySheetGeneral& sheet) {
        TurnTo(sheet, "Access");
        auto* box = ItemAs<QCheckBox>(sheet, DiaInputMini::kEnableInputId);
        auto* level = ItemAs<QComboBox>(sheet, DiaInputMini::kLevelComboId);
        EXPECT_EQ(level->currentText(), "3");
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        EXPECT_EQ(level->currentText(), "0");
        EXPECT_FALSE(level->isEnabled());
        EXPECT_FALSE(ItemAs<QWidget>(sheet, DiaInputMini::kNameComboId)->isEnabled());
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        EXPECT_TRUE(level->isEnabled());
        EXPECT_EQ(level->currentText(), "0");
        Click(sheet, QDialogButtonBox::Ok);
    }));
    EXPECT_TRUE(table.man.GetValue());
    EXPECT_EQ(table.securityLevel.GetValue(), 0u);
}

// "Calc..." with the "Access" page never shown shows and stores the object's input range;
// closed with Cancel it changes nothing.
TEST_F(TableDiagramTrendSheet, TheTablesCalculatorWorksOnTheInputRange)
{
    auto& table = Object<DGrNumericTable>();
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        const double gain = table.gain.GetValue();
        ASSERT_TRUE(Edit(table, [&](CPropertySheetGeneral& sheet) {
            bool calculated = false;
            ScriptCalculator("500", "4000", "100", confirm, calculated);
            ClickItem(sheet, AnalogGeneralPage::kCalcId);
            EXPECT_TRUE(calculated);
            EXPECT_FALSE(sheet.GetPage(TabCaptions(&sheet).indexOf("Access"))->HasControls());
            Click(sheet, QDialogButtonBox::Ok);
        }));
        EXPECT_DOUBLE_EQ(table.gain.GetValue(), confirm ? 0.025 : gain);
        EXPECT_EQ(table.maxValue.GetValue(), confirm ? 100 : 500);
    }
}

TEST_F(TableDiagramTrendSheet, TheTablesStoredLeftAlignmentSelectsNoButtonAndSurvivesOK)
{
    auto& table = Object<DGrNumericTable>();
    table.adjust.SetValue(2);
    ASSERT_TRUE(Edit(table, [&](CPropertySheetGeneral& sheet) {
        for (const int32_t id : {566, 412})
            EXPECT_FALSE(ItemAs<QRadioButton>(sheet, id)->isChecked()) << id;
        ClickItem(sheet, DiaGrNumericTableGeneral::kZeroFillId);
        Click(sheet, QDialogButtonBox::Ok);
    }));
    EXPECT_EQ(table.adjust.GetValue(), 2);
}

// Leaving the table's general page with a refused address asks nothing; OK refuses it
// with its message once and the address in front.
TEST_F(TableDiagramTrendSheet, TheTablesRefusedAddressKeepsTheSheetOpenOnTheAddress)
{
    auto& table = Object<DGrNumericTable>();
    const bool accepted = Edit(table, [&](CPropertySheetGeneral& sheet) {
        Activate(sheet);
        auto* address = ItemAs<QLineEdit>(sheet, AnalogGeneralPage::kAddressId);
        Type(address, "Q77");
        m_prompt.ClearAsked();
        TurnTo(sheet, "Access");
        EXPECT_TRUE(m_prompt.Asked().empty());
        Click(sheet, QDialogButtonBox::Ok);
        EXPECT_EQ(m_prompt.Asked().size(), 1u);
        EXPECT_TRUE(sheet.isVisible());
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        EXPECT_EQ(QApplication::focusWidget(), address);
        Click(sheet, QDialogButtonBox::Cancel);
    });
    EXPECT_FALSE(accepted);
    EXPECT_EQ(table.startIO.GetAddress(), kWord);
}

// Every signal field of the three sheets, on each page as the user turns to it, is as wide
// as the longest address of the project's driver and shows it whole when typed: the trend's
// six "Analog signal" fields on "Curves" were some 26 pixels wide.
TEST_F(TableDiagramTrendSheet, EverySignalFieldShowsTheLongestAddressWhole)
{
    UseModel("TAVIRO70_420");
    const QString longest = LongestAddressText();
    ASSERT_FALSE(longest.isEmpty());
    for (const int32_t typeId : {DGrNumericTable::kTypeId, DGrDiagram::kTypeId, DGrTrend::kTypeId}) {
        SCOPED_TRACE(typeId);
        Edit(ObjectOf(typeId), [&](CPropertySheetGeneral& sheet) {
            Activate(sheet);
            int fields = 0;
            for (const QString& caption : TabCaptions(&sheet)) {
                SCOPED_TRACE(caption.toStdString());
                TurnTo(sheet, caption);
                QCoreApplication::processEvents();
                for (QLineEdit* line : sheet.GetPage(sheet.GetActiveIndex())->findChildren<QLineEdit*>()) {
                    auto* edit = dynamic_cast<CIOEdit*>(line);
                    if (!edit)
                        continue;
                    ++fields;
                    EXPECT_TRUE(WideEnoughFor(*edit, longest)) << edit->width();
                    if (edit->isEnabled() && edit->isVisible()) {
                        const QString shown = edit->text();
                        EXPECT_TRUE(ShowsWhole(*edit, longest)) << edit->width();
                        // The field's own address again, so that the page may be left.
                        edit->selectAll();
                        QTest::keyClick(edit, Qt::Key_Delete);
                        QTest::keyClicks(edit, shown);
                    }
                }
            }
            EXPECT_GT(fields, 0);
            Click(sheet, QDialogButtonBox::Cancel);
        });
    }
}

} // namespace
} // namespace td::test
