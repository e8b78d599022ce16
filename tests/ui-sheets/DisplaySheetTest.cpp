// The property sheets of the shapes (arc, ellipse, line), the clocks, the key field, the
// ASCII text, the digital fill, text and symbol and the jump, on objects of a populated
// project's graphic block, opened through the objects' EditProperties and driven
// offscreen with Qt Test input while they run modally. The radio values each button stands
// for are written out here as the sheets must store them.

#include "ui-sheets/BoundSheetTest.h"

#include "core/FindField.h"
#include "core/fields/RefinementKinds.h"
#include "objects/graphics/DGrArc.h"
#include "objects/graphics/DGrAscii.h"
#include "objects/graphics/DGrClockAnalog.h"
#include "objects/graphics/DGrClockDigital.h"
#include "objects/graphics/DGrDigFill.h"
#include "objects/graphics/DGrDigSymbol.h"
#include "objects/graphics/DGrDigText.h"
#include "objects/graphics/DGrEllipse.h"
#include "objects/graphics/DGrJump.h"
#include "objects/graphics/DGrKeyBox.h"
#include "objects/graphics/DGrLine.h"
#include "project/DProject.h"
#include "project/ProjectFile.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include <memory>
#include <vector>

namespace td::test {
namespace {

struct GraphicSheetCase {
    int32_t typeId;
    const char* title;
    // Whether the sheet takes a "Font" page where the model supports the object's font.
    bool font;
    // Whether the sheet always has an "Access" page (after "Font", before "Dynamics").
    bool access;
    // Every radio button of the sheet with the value it stands for.
    RadioValues radios;
};

const RadioValues kAlignment = {{411, 2}, {412, 3}, {566, 1}};

// The sheets of the shapes, clocks, key field, ASCII text, digital objects and jump.
const std::vector<GraphicSheetCase>& DisplaySheetCases()
{
    static const std::vector<GraphicSheetCase> cases = {
        {DGrArc::kTypeId, "Arc", false, false, {}},
        {DGrEllipse::kTypeId, "Ellipse", false, false, {}},
        {DGrLine::kTypeId, "Line", false, false, {}},
        {DGrClockAnalog::kTypeId, "Analog clock", false, false, kBorder},
        {DGrClockDigital::kTypeId, "Digital clock", true, true, with(kBorder, {{197, 0}, {555, 1}})},
        {DGrKeyBox::kTypeId, "Key field", false, false, {}},
        {DGrAscii::kTypeId, "ASCII", true, true, with(kBorder, kAlignment)},
        {DGrDigFill::kTypeId, "Digital fill", false, true, {}},
        {DGrDigText::kTypeId, "Digital text", true, true, with(kBorder, kAlignment)},
        {DGrDigSymbol::kTypeId, "Digital symbol", false, true, {}},
        {DGrJump::kTypeId, "Jump to another block", true, false, with(kBorder, kAlignment)},
    };
    return cases;
}

class DisplaySheet : public BoundSheetTest {
protected:
    void SetUp() override
    {
        BoundSheetTest::SetUp();
        PlaceObjects();
    }
    // The objects the populated block lacks, each off its defaults.
    void PlaceObjects()
    {
        auto* arc = new DGrArc;
        arc->SetCorners(GrPoint {10, 70}, GrPoint {40, 100});
        arc->EndAngle().SetValue(300u);
        Add(arc);
        auto* line = new DGrLine;
        line->SetCorners(GrPoint {50, 70}, GrPoint {90, 90});
        Add(line);
        auto* keys = new DGrKeyBox;
        keys->Positions().SetValue(2u);
        Add(keys);
        auto* ascii = new DGrAscii(100, 70);
        ascii->io.SetText(kWord);
        ascii->positions.SetValue(6u);
        Add(ascii);
        auto* fill = new DGrDigFill(20, 120);
        fill->IO().SetText(kBit);
        Add(fill);
        auto* text = new DGrDigText(100, 90);
        text->io.SetText(kBit);
        text->textOff.SetText("Stopped");
        text->textOn.SetText("Running");
        Add(text);
        Add(NewJump("Go", 8));
        m_document.modified = false;
    }
    void Add(DBase* object) { ASSERT_TRUE(GraphicBlock().AddTail(object)); }
    static DGrJump* NewJump(const char* text, uint32_t positions)
    {
        auto* jump = new DGrJump(100, 110);
        jump->BlockNo().SetValue(PopulatedProject::kGraphicBlockNo);
        jump->Text().SetText(text);
        jump->Positions().SetValue(positions);
        return jump;
    }
    // The pages the sheet of the case shows for the object on the current model.
    static QStringList PagesOf(const GraphicSheetCase& c, DBase& object)
    {
        std::unique_ptr<DBase> probe = object.CreateNew();
        probe->CopyFrom(object);
        QStringList pages {"General"};
        DDataField* font = FindFieldOfKind(*probe, FieldKind::FixedFont);
        if (c.font && font && font->IsSupported())
            pages << "Font";
        if (c.access)
            pages << "Access";
        if (probe->SupportsAnalogProperty() || probe->SupportsDigitalProperty() || probe->SupportsEvents())
            pages << "Dynamics";
        return pages;
    }
    static QWidget* Item(CPropertySheetGeneral& sheet, int32_t id) { return FindDialogItem(sheet.GetPage(0), id); }
};

// Every sheet: its title, its pages in order, each binding row on an existing control and
// field showing the object's value; one change per row then OK reaches the object, marks
// the project modified and EditProperties answers true.
TEST_F(DisplaySheet, EachRowShowsItsFieldAndOneChangePerRowReachesTheObject)
{
    for (const GraphicSheetCase& c : DisplaySheetCases()) {
        SCOPED_TRACE(c.title);
        DBase& object = ObjectOf(c.typeId);
        // Operator input starts off, so that its change enables the security level, and
        // the clock keeps showing the date or the time through the changes.
        if (auto* clock = dynamic_cast<DGrClockDigital*>(&object)) {
            clock->man.SetValue(false);
            clock->date.SetValue(false);
            clock->time.SetValue(true);
        }
        m_document.modified = false;
        struct Expected {
            const char* keyword;
            FieldBinding::FieldKind kind;
            bool asText;
            Shown value;
        };
        std::vector<Expected> expected;
        size_t changeable = 0;
        const bool accepted = Edit(object, [&](CPropertySheetGeneral& sheet) {
            EXPECT_EQ(sheet.windowTitle(), c.title);
            EXPECT_EQ(TabCaptions(&sheet), PagesOf(c, object));
            const std::vector<FieldBinding> rows = Rows(sheet);
            for (const FieldBinding& row : rows) {
                ASSERT_NE(row.GetControl(), nullptr);
                ASSERT_NE(row.GetField(), nullptr);
                SCOPED_TRACE(row.GetField()->GetKeyword());
                // The row's field is a field of the object's type.
                EXPECT_NE(FindField(object, row.GetField()->GetKeyword()), nullptr);
                changeable += row.GetField()->IsSupported() ? 1 : 0;
                EXPECT_TRUE(ControlShown(row.GetControl(), c.radios, AsText(row)) ==
                            FieldShown(*row.GetField(), row.GetFieldKind(), AsText(row)));
            }
            for (int page = 0; page < sheet.GetPageCount(); ++page) {
                ASSERT_TRUE(sheet.SetActivePage(page));
                for (const FieldBinding& row : rows) {
                    if (row.GetDialog() != sheet.GetPage(page) || !row.GetControl()->isEnabled())
                        continue;
                    expected.push_back(
                        {row.GetField()->GetKeyword(), row.GetFieldKind(), AsText(row), Change(row, c.radios)});
                }
            }
            m_prompt.ClearAsked();
            Click(sheet, QDialogButtonBox::Ok);
            for (const auto& asked : m_prompt.Asked())
                ADD_FAILURE() << asked.text;
        });
        ASSERT_TRUE(accepted);
        EXPECT_EQ(expected.size(), changeable);
        for (const Expected& e : expected) {
            SCOPED_TRACE(e.keyword);
            DDataField* field = FindField(object, e.keyword);
            ASSERT_NE(field, nullptr);
            EXPECT_TRUE(FieldShown(*field, e.kind, e.asText) == e.value);
        }
        EXPECT_TRUE(m_document.modified);
    }
}

// Cancel after changes on every page leaves the objects, the block's size and the saved
// project as they were, and EditProperties answers false.
TEST_F(DisplaySheet, CancelLeavesObjectBlockSizeAndProjectFileAsTheyWere)
{
    TempDir temp;
    ASSERT_TRUE(WriteProjectFile(Project(), temp / "before.hna"));
    const int32_t blockSize = GraphicBlock().GetSize();
    for (const GraphicSheetCase& c : DisplaySheetCases()) {
        SCOPED_TRACE(c.title);
        const bool accepted = Edit(ObjectOf(c.typeId), [&](CPropertySheetGeneral& sheet) {
            for (const FieldBinding& row : Rows(sheet)) {
                if (!row.GetControl()->isEnabled())
                    continue;
                ASSERT_TRUE(sheet.SetActivePage(static_cast<CPropertyPageGeneral*>(row.GetDialog())));
                Change(row, c.radios);
            }
            Click(sheet, QDialogButtonBox::Cancel);
        });
        EXPECT_FALSE(accepted);
        EXPECT_FALSE(m_document.modified) << "DEBUG";
    }
    EXPECT_FALSE(m_document.modified);
    EXPECT_EQ(GraphicBlock().GetSize(), blockSize);
    ASSERT_TRUE(WriteProjectFile(Project(), temp / "after.hna"));
    EXPECT_TRUE(FileBytes(temp / "before.hna") == FileBytes(temp / "after.hna"));
}

// Objects edited through each sheet save, reopen equal and save again byte for byte.
TEST_F(DisplaySheet, EditedObjectsSaveReopenAndResaveUnchanged)
{
    for (const GraphicSheetCase& c : DisplaySheetCases()) {
        SCOPED_TRACE(c.title);
        ASSERT_TRUE(Edit(ObjectOf(c.typeId), [&](CPropertySheetGeneral& sheet) {
            for (const FieldBinding& row : Rows(sheet)) {
                if (!row.GetControl()->isEnabled())
                    continue;
                ASSERT_TRUE(sheet.SetActivePage(static_cast<CPropertyPageGeneral*>(row.GetDialog())));
                Change(row, c.radios);
            }
            Click(sheet, QDialogButtonBox::Ok);
        }));
    }
    TempDir temp;
    ASSERT_TRUE(WriteProjectFile(Project(), temp / "first.hna"));
    std::unique_ptr<DProject> reopened = OpenProjectFile(temp / "first.hna");
    ASSERT_NE(reopened, nullptr);
    ASSERT_TRUE(WriteProjectFile(*reopened, temp / "second.hna"));
    const std::string first = GraphicBlockSection(FileBytes(temp / "first.hna"));
    EXPECT_FALSE(first.empty());
    EXPECT_TRUE(first == GraphicBlockSection(FileBytes(temp / "second.hna")));
}

} // namespace
} // namespace td::test
