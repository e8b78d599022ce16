// The analog numeric table and its converter with signals of the real internal-variables
// driver: the defaults of a new table, the whole-object check in its order (the last
// cell's signal, the limits, the fit on the display), the start signal's data types, the
// sizes from the cell box or the resizable font, fitting a rectangle, the cross reference
// of every cell, the text format, the records of both versions sent to a terminal
// simulator over a real pseudo-terminal pair and read back, records the reader refuses,
// and the compiled size.

#include "compiler/InternRecordTest.h"
#include "compiler/graphics/TOGrNumericTable.h"
#include "core/TextArchive.h"
#include "driverhost/CRefIOTable.h"
#include "objects/graphics/DGrNumericTable.h"
#include "render/RasterQ300.h"
#include "render/RasterQ700.h"
#include "support/InternDriverProject.h"
#include "support/PrintCanvas.h"
#include "support/TableCanvas.h"
#include "terminal/TDisplay.h"
#include "terminal/models/Taviro70.h"
#include "terminal/models/Taviro90.h"
#include "terminal/models/ZevModels.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace td {
namespace {

using test::make;
using test::ModelMaker;
using test::TableCanvas;
using test::withLineEnds;

TOGrNumericTable& converter()
{
    auto* family = GetFamilyConverter<TOGrNumericTable>(DGrNumericTable::kTypeId);
    EXPECT_NE(family, nullptr);
    return *family;
}

DFFont fontOf(const DGrNumericTable& table)
{
    DFFont font;
    table.GetFont(font);
    return font;
}

void setFontSize(DGrNumericTable& table, const char* size)
{
    DFFont font = fontOf(table);
    ASSERT_TRUE(font.SetSizeText(size));
    // A resizable font starts without a size.
    font.SetResizableSize(UINT32_MAX, UINT32_MAX);
    table.SetFontKeepSize(font);
}

// The box of one cell as the colour drawing set measures it from (0, 0).
GrRect cellBox(const DGrNumericTable& table, bool monochrome = false)
{
    DFFont font = fontOf(table);
    const auto kind = static_cast<uint8_t>(GetCurrentTerminal()->GetFontIndex(&font));
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    if (monochrome)
        RasterQ300::GetFieldBox(left, top, right, bottom, kind, table.GetCharCount(), 1, table.itemFrame.GetValue() != 0);
    else
        RasterQ700::GetFieldBox(left, top, right, bottom, kind, table.GetCharCount(), 1, table.itemFrame.GetValue() != 0);
    return GrRect(left, top, right, bottom);
}

// A table of 3 columns and 2 rows whose every field differs from a new table's.
void shaped(DBase& object)
{
    auto& t = static_cast<DGrNumericTable&>(object);
    t.SetX(10);
    t.SetY(20);
    t.startIO.SetText("D8192");
    t.positions.SetValue(6);
    t.decimals.SetValue(1);
    t.minValue.SetValue(-100);
    t.maxValue.SetValue(250);
    t.offset.SetValue(3);
    t.gain.SetValue(2);
    t.man.SetValue(true);
    t.adjust.SetValue(3);
    t.tableFrame.SetValue(2);
    t.itemFrame.SetValue(0);
    t.zeroFill.SetValue(true);
    if (t.textColor.IsSupported()) {
        t.textColor.SetValue(3);
        t.bgColor.SetValue(4);
    }
    t.securityLevel.SetValue(2);
    t.columns.SetValue(3);
    t.rows.SetValue(2);
    t.direction.SetValue(DGrNumericTable::kVertical);
}

class NumericTable : public test::ObjectRecordTest {
protected:
    void SetUp() override
    {
        ObjectRecordTest::SetUp();
        Install("Intern", true);
    }
    void TearDown() override
    {
        m_project.reset();
        ObjectRecordTest::TearDown();
    }

    void open(const ModelMaker& model)
    {
        m_project.reset();
        m_project = std::make_unique<test::InternDriverProject>(model(), true);
        ASSERT_NE(GetPlcDriver(1), nullptr);
    }

    std::unique_ptr<test::InternDriverProject> m_project;
};

TEST_F(NumericTable, NewTablesTakeTheDefaultsOfBothVersions)
{
    for (const ModelMaker& model : {make<ZEVQ700_200>(), make<ZEVQ600_400>(), make<TAVIRO90_420>()}) {
        open(model);
        SCOPED_TRACE(GetCurrentTerminal()->GetModelId());
        DGrNumericTable table;
        EXPECT_EQ(table.GetX(), 0);
        EXPECT_EQ(table.GetY(), 0);
        EXPECT_TRUE(table.startIO.IsEmpty());
        EXPECT_EQ(table.columns.GetValue(), 2u);
        EXPECT_EQ(table.rows.GetValue(), 2u);
        EXPECT_EQ(table.positions.GetValue(), 5u);
        EXPECT_EQ(table.decimals.GetValue(), 0u);
        EXPECT_EQ(table.minValue.GetValue(), -32768.0);
        EXPECT_EQ(table.maxValue.GetValue(), 32767.0);
        EXPECT_EQ(table.offset.GetValue(), 0.0);
        EXPECT_EQ(table.gain.GetValue(), 1.0);
        EXPECT_EQ(table.adjust.GetValue(), 1);
        EXPECT_EQ(table.tableFrame.GetValue(), 1);
        EXPECT_EQ(table.itemFrame.GetValue(), 1);
        EXPECT_EQ(table.direction.GetValue(), DGrNumericTable::kHorizontal);
        EXPECT_FALSE(table.man.GetValue());
        EXPECT_FALSE(table.zeroFill.GetValue());
        EXPECT_EQ(table.securityLevel.GetValue(), 0u);
        DFFont first;
        GetCurrentTerminal()->GetFontName(1, first);
        EXPECT_EQ(fontOf(table).GetSizeText(), first.GetSizeText());
        EXPECT_EQ(table.textColor.IsSupported(), GetCurrentTerminal()->IsColorDisplay());
        if (table.textColor.IsSupported()) {
            EXPECT_EQ(table.textColor.GetValue(), uint32_t(GetCurrentTerminal()->GetDefaultTextColor()));
            EXPECT_EQ(table.bgColor.GetValue(), uint32_t(GetCurrentTerminal()->GetDefaultBgColor()));
        }
        // A new table with a word signal that has three more after it passes.
        table.startIO.SetText("D8192");
        EXPECT_TRUE(table.Check(nullptr));
    }
    // Models without the converter support no field and fail the check.
    open(make<ZEVQ700_100>());
    DGrNumericTable none;
    EXPECT_FALSE(none.IsSupportedByTerminal());
    EXPECT_FALSE(none.columns.IsSupported());
    EXPECT_EQ(none.GetXSize(), 0);
    EXPECT_FALSE(none.Check(nullptr));
}

TEST_F(NumericTable, TheWholeObjectCheckReportsTheFirstFailure)
{
    struct Case {
        const char* name;
        std::function<void(DGrNumericTable&)> change;
        int32_t code;
        std::function<DDataField*(DGrNumericTable&)> field;
    };
    const auto on = [](auto member) {
        return [member](DGrNumericTable& t) -> DDataField* { return &(t.*member); };
    };
    const Case cases[] = {
        {"valid", [](DGrNumericTable&) {}, 0, nullptr},
        {"last cell is the area's last word", [](DGrNumericTable& t) { t.startIO.SetText("D8196"); }, 0, nullptr},
        {"last cell beyond the area", [](DGrNumericTable& t) { t.startIO.SetText("D8197"); }, 1068,
         on(&DGrNumericTable::startIO)},
        {"3 x 4 cells beyond the area",
         [](DGrNumericTable& t) {
             t.columns.SetValue(3);
             t.rows.SetValue(4);
         },
         1068, on(&DGrNumericTable::startIO)},
        {"bit signal", [](DGrNumericTable& t) { t.startIO.SetText("M8192"); }, 1012, on(&DGrNumericTable::startIO)},
        {"gain 0", [](DGrNumericTable& t) { t.gain.SetValue(0); }, 1003, on(&DGrNumericTable::gain)},
        {"offset before gain",
         [](DGrNumericTable& t) {
             t.offset.SetValue(1e-38);
             t.gain.SetValue(0);
         },
         1041, on(&DGrNumericTable::offset)},
        {"colour", [](DGrNumericTable& t) { t.bgColor.SetValue(300); }, 1034, on(&DGrNumericTable::bgColor)},
        {"no columns", [](DGrNumericTable& t) { t.columns.SetValue(0); }, 1003, on(&DGrNumericTable::columns)},
        {"no rows", [](DGrNumericTable& t) { t.rows.SetValue(0); }, 1003, on(&DGrNumericTable::rows)},
        {"equal limits",
         [](DGrNumericTable& t) {
             t.minValue.SetValue(10);
             t.maxValue.SetValue(10);
         },
         0, nullptr},
        {"inverted limits",
         [](DGrNumericTable& t) {
             t.minValue.SetValue(10);
             t.maxValue.SetValue(5);
         },
         1006, on(&DGrNumericTable::minValue)},
        // Positions and decimals are tested only by their own fields.
        {"positions",
         [](DGrNumericTable& t) {
             t.positions.SetValue(25);
             t.columns.SetValue(1);
         },
         0, nullptr},
        // 8 columns of 5 positions of the 6x8 font, framed, do not fit 320 pixels, nor 12
        // rows 240 pixels.
        {"too wide",
         [](DGrNumericTable& t) {
             t.startIO.SetText("");
             t.columns.SetValue(8);
             t.rows.SetValue(1);
         },
         1004, on(&DGrNumericTable::columns)},
        {"too high",
         [](DGrNumericTable& t) {
             t.startIO.SetText("");
             t.columns.SetValue(1);
             t.rows.SetValue(12);
         },
         1004, on(&DGrNumericTable::rows)},
    };
    open(make<ZEVQ700_200>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DGrNumericTable table;
        table.startIO.SetText("D8192");
        c.change(table);
        DDataField* failing = nullptr;
        EXPECT_EQ(converter().CheckAll(table, failing), c.code);
        EXPECT_EQ(failing, c.field ? c.field(table) : nullptr);
    }
    // The fit rule on the cell box of the object's font: Columns x (width + 5) and Rows x
    // (height + 5), 10 more for the table's frame, must stay below the display's size.
    DGrNumericTable table;
    table.startIO.SetText("D8192");
    const GrRect box = cellBox(table);
    const int32_t fittingColumns = (320 - 10 - 1) / (box.Width() - 1 + 5);
    table.columns.SetValue(static_cast<uint32_t>(fittingColumns));
    table.rows.SetValue(1);
    DDataField* failing = nullptr;
    EXPECT_EQ(converter().CheckAll(table, failing), 0);
    table.columns.SetValue(static_cast<uint32_t>(fittingColumns + 1));
    EXPECT_EQ(converter().CheckAll(table, failing), 1004);
    EXPECT_EQ(failing, &table.columns);
}

TEST_F(NumericTable, PositionsAndTheResizableFitFollowTheDisplay)
{
    open(make<ZEVQ700_200>());
    DGrNumericTable table;
    EXPECT_FALSE(table.positions.IsInRange(0));
    EXPECT_TRUE(table.positions.IsInRange(20));
    EXPECT_FALSE(table.positions.IsInRange(25));
    EXPECT_TRUE(table.decimals.IsInRange(20));
    EXPECT_FALSE(table.decimals.IsInRange(21));
    EXPECT_EQ(table.GetCharCount(), 5);
    table.positions.SetValue(0);
    EXPECT_EQ(table.GetCharCount(), 1);

    // The resizable font needs 5 x P x Columns + 4 x Columns, and 10 x Columns + 10 more
    // framed: 10 positions in 10 framed columns need 650 pixels, 9 columns 586.
    open(make<TAVIRO90_420>());
    ASSERT_EQ(GetCurrentTerminal()->GetDisplay()->GetWidth(), 640);
    DGrNumericTable wide;
    wide.startIO.SetText("D8192");
    wide.rows.SetValue(1);
    wide.columns.SetValue(8);
    wide.positions.SetValue(10);
    setFontSize(wide, "Resizable");
    ASSERT_TRUE(fontOf(wide).IsResizable());
    DDataField* failing = nullptr;
    EXPECT_EQ(converter().CheckAll(wide, failing), 0);
    wide.columns.SetValue(9);
    // 9 cells from D8192 do not exist: the end signal comes first.
    EXPECT_EQ(converter().CheckAll(wide, failing), 1068);
    wide.startIO.SetText("");
    EXPECT_EQ(converter().CheckAll(wide, failing), 0);
    wide.columns.SetValue(10);
    EXPECT_EQ(converter().CheckAll(wide, failing), 1004);
    EXPECT_EQ(failing, &wide.columns);
    // Too high as well: Rows names the failure. 24 framed rows of 5 + 4 + 10 pixels and the
    // frame's 10 fit 480 pixels, 25 need 485.
    wide.rows.SetValue(25);
    EXPECT_EQ(converter().CheckAll(wide, failing), 1004);
    EXPECT_EQ(failing, &wide.rows);
    wide.columns.SetValue(9);
    wide.rows.SetValue(24);
    EXPECT_EQ(converter().CheckAll(wide, failing), 0);
}

// Only the single-word data types pass; each of them as far as the plain signal passes.
TEST_F(NumericTable, TheStartSignalTakesSingleWordsOnly)
{
    open(make<TAVIRO70_420>());
    DGrNumericTable table;
    table.startIO.SetText("D8192");
    DIOValue plain;
    plain.SetText("D8192");
    for (uint32_t refused : {0x10u, 0x20u, 0x40u, 0x80u, 0x100u, 0x200u, 0x800u, 0x2000u, 0x4000u, 0x10000u, 0x20000u,
                             0x40000u, 0x80000u, 0x100000u})
        EXPECT_FALSE(table.startIO.IsDatatypeSupported(refused)) << refused;
    for (uint32_t single : {0x1u, 0x2u, 0x4u, 0x8u, 0x400u, 0x1000u, 0x8000u})
        EXPECT_EQ(table.startIO.IsDatatypeSupported(single), plain.IsDatatypeSupported(single)) << single;
    EXPECT_TRUE(table.startIO.IsDatatypeSupported(0x2));
    EXPECT_TRUE(table.startIO.PrintsDatatype());
}

TEST_F(NumericTable, SizesComeFromTheCellBoxOrTheResizableFont)
{
    open(make<TAVIRO70_420>());
    DGrNumericTable table;
    table.columns.SetValue(3);
    table.rows.SetValue(2);
    table.positions.SetValue(4);
    // A fixed font: (cell width + 4) per column, (cell height + 4) per row, 10 framed.
    for (int32_t frame : {0, 1}) {
        SCOPED_TRACE(frame);
        table.tableFrame.SetValue(frame);
        const GrRect box = cellBox(table);
        EXPECT_EQ(table.GetXSize(), (box.Width() - 1 + 4) * 3 + (frame ? 10 : 0));
        EXPECT_EQ(table.GetYSize(), (box.Height() - 1 + 4) * 2 + (frame ? 10 : 0));
    }
    // A fixed font is fitted with fixed sizes only. Taken as one of them, the resizable font
    // (the font field's largest size, which this model takes) kept the fixed font's cell as
    // its size: any rectangle gave a table of 6 x 8 pixels.
    DFFont largest = fontOf(table);
    ASSERT_TRUE(largest.SetSizeText(largest.GetSizeName(largest.GetSizeCount() - 1)));
    ASSERT_TRUE(largest.IsResizable());
    ASSERT_EQ(GetCurrentTerminal()->CheckFont(largest), 0);
    table.SetRect(GrRect(0, 0, 319, 239));
    EXPECT_FALSE(fontOf(table).IsResizable());
    EXPECT_EQ(table.GetXSize(), (cellBox(table).Width() - 1 + 4) * 3 + 10);
    // The resizable font without a size: 8 pixels a character.
    setFontSize(table, "Resizable");
    ASSERT_EQ(static_cast<int32_t>(fontOf(table).GetWidth()), -1);
    EXPECT_EQ(table.GetXSize(), 3 * 4 * 8 + 3 * 10 + 10 + 3 * 4);
    EXPECT_EQ(table.GetYSize(), 2 * 8 + 2 * 10 + 10 + 2 * 4);
    table.tableFrame.SetValue(0);
    EXPECT_EQ(table.GetXSize(), 3 * 4 * 8 + 3 * 4);
    // A rectangle sets the resizable font's size, at least the smallest table, at most the
    // display.
    table.SetRect(GrRect(10, 20, 209, 119));
    EXPECT_EQ(table.GetX(), 10);
    EXPECT_EQ(table.GetY(), 20);
    EXPECT_EQ(table.GetXSize(), 200);
    EXPECT_EQ(table.GetYSize(), 100);
    table.SetRect(GrRect(0, 0, 9, 9));
    EXPECT_EQ(table.GetXSize(), 3 * 4 * 5 + 3 * 4);
    EXPECT_EQ(table.GetYSize(), 2 * 5 + 2 * 4);
    table.SetRect(GrRect(0, 0, 999, 999));
    EXPECT_EQ(table.GetXSize(), 320);
    EXPECT_EQ(table.GetYSize(), 240);
}

TEST_F(NumericTable, FittingARectangleChoosesTheLargestFittingFontAndStaysOnTheDisplay)
{
    open(make<ZEVQ700_200>());
    DGrNumericTable table;
    // Every accepted size, from the largest down, is tried; the first that fits stays.
    DFFont font = fontOf(table);
    std::vector<std::pair<std::string, GrPoint>> sizes;
    for (int n = font.GetSizeCount() - 1; n >= 0; --n) {
        DFFont candidate = font;
        if (!candidate.SetSizeText(candidate.GetSizeName(n)) || candidate.IsResizable()
            || GetCurrentTerminal()->CheckFont(candidate) != 0)
            continue;
        table.SetFontKeepSize(candidate);
        sizes.emplace_back(candidate.GetSizeText(), GrPoint(table.GetXSize(), table.GetYSize()));
    }
    ASSERT_GE(sizes.size(), 2u);
    for (size_t i = 0; i + 1 < sizes.size(); ++i) {
        const auto& [name, size] = sizes[i];
        SCOPED_TRACE(name);
        if (size.x > 320)
            continue;
        table.SetRect(GrRect(0, 0, size.x - 1, size.y - 1));
        EXPECT_EQ(fontOf(table).GetSizeText(), name);
        // One pixel less takes a smaller font.
        table.SetRect(GrRect(0, 0, size.x - 2, size.y - 1));
        EXPECT_NE(fontOf(table).GetSizeText(), name);
    }
    // Nothing fits: the smallest size, moved onto the display.
    table.SetRect(GrRect(315, 235, 316, 236));
    EXPECT_EQ(fontOf(table).GetSizeText(), sizes.back().first);
    EXPECT_EQ(table.GetX() + table.GetXSize(), 320);
    EXPECT_EQ(table.GetY() + table.GetYSize(), 240);
    table.SetRect(GrRect(-20, -5, 100, 100));
    EXPECT_EQ(table.GetX(), 0);
    EXPECT_EQ(table.GetY(), 0);
}

TEST_F(NumericTable, TheCrossReferenceListsEveryCellUnderTheStartSignal)
{
    open(make<TAVIRO70_420>());
    struct Case {
        const char* start;
        uint32_t columns;
        uint32_t rows;
        size_t addresses;
    };
    // The area holds D8192 to D8199; a walk past its end stops without failing.
    for (const Case& c : {Case {"D8192", 1, 1, 1}, Case {"D8192", 2, 4, 8}, Case {"D8194", 2, 4, 6},
                          Case {"D8192", 3, 1, 3}}) {
        SCOPED_TRACE(std::string(c.start) + " " + std::to_string(c.columns * c.rows));
        DGrNumericTable table;
        table.startIO.SetText(c.start);
        table.columns.SetValue(c.columns);
        table.rows.SetValue(c.rows);
        CRefIOTable references;
        EXPECT_TRUE(table.CollectIOReferences(references));
        EXPECT_EQ(references.GetCount(), c.addresses);
        EXPECT_EQ(references.GetReferenceCount(), c.addresses);
        IORefEntry* last = references.FindText("D" + std::to_string(8192 + (c.start[4] - '2') + c.addresses - 1));
        ASSERT_NE(last, nullptr);
        IOFieldCursor* record = last->FindObject(table);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->GetFirst(), &table.startIO);
    }
    DGrNumericTable empty;
    CRefIOTable references;
    EXPECT_TRUE(empty.CollectIOReferences(references));
    EXPECT_EQ(references.GetCount(), 0u);
}

TEST_F(NumericTable, TheTextFormatCarriesEveryFieldByKeyword)
{
    open(make<ZEVQ700_200>());
    DGrNumericTable table;
    shaped(table);
    TextArchive out;
    out.OpenMemoryWrite();
    ASSERT_TRUE(table.ExportText(out));
    const std::string text = out.GetWrittenText();
    EXPECT_NE(text.find("Direction=Vertical\n"), std::string::npos);
    EXPECT_NE(text.find("StartIO=D8192"), std::string::npos);
    EXPECT_NE(text.find("TableFrame=Inset\n"), std::string::npos);
    EXPECT_NE(text.find("ItemFrame=FALSE\n"), std::string::npos);
    TextArchive in;
    in.OpenMemoryRead(text);
    in.NextLine();
    in.NextLine();
    in.EnterLevel();
    DBase::ResetImportCache();
    DGrNumericTable back;
    ASSERT_TRUE(back.ImportText(in));
    EXPECT_TRUE(back.IsEqualTo(table));
    TextArchive again;
    again.OpenMemoryWrite();
    ASSERT_TRUE(back.ExportText(again));
    EXPECT_EQ(again.GetWrittenText(), text);
}

TEST_F(NumericTable, ThePrintOutsSummariseOrListTheFields)
{
    open(make<ZEVQ700_200>());
    test::NoLayout layout;
    PrintRange range;
    DGrNumericTable table;
    shaped(table);
    TableCanvas row;
    ASSERT_TRUE(table.PrintBody(row, layout, range));
    ASSERT_EQ(row.lines.size(), 1u);
    EXPECT_EQ(row.lines[0].substr(0, 20), "ANALOG NUMERIC TABLE");
    EXPECT_NE(row.lines[0].find("\t2,3,6,1 -100 - 250 3+2*X MAN\t"), std::string::npos);

    test::PrintCanvas page;
    ASSERT_TRUE(table.PrintBody(page, layout, range));
    const std::vector<std::string> tail(page.lines.end() - 17, page.lines.end());
    EXPECT_EQ(tail, std::vector<std::string>({"\tStart IO\t: D8192", "Rows\t: 2", "Columns\t: 3", "IO Direction\t: Vertical",
                                              "Positions\t: 6", "Decimals\t: 1", "Minimum value\t: -100",
                                              "Maximum value\t: 250", "Offset\t: 3", "Gain\t: 2", "Font size\t: 6x8",
                                              "Maneuverable\t: YES", "\tTable frame\t: Inset", "\tItem frame\t: None",
                                              "Zero fill\t: YES", "Adjustment\t: Center", "Securitylevel\t: 2"}));
}

struct TableRecordCase {
    const char* name;
    ModelMaker model;
    std::function<void(DGrNumericTable&)> adjust;
    // The record as the terminal receives it, "|" for each field's end; "<edges>" stands
    // for the resizable-font block's right and bottom edge of the shaped table.
    std::string bytes;
};

TEST_F(NumericTable, EachVersionsRecordTravelsToTheTerminalAndBack)
{
    // Columns, rows, the direction code (Vertical 0), the place, the signal and its type,
    // the reals, positions, decimals, Man, the Center flag, zero fill, the font index, the
    // item frame, the colours on colour displays, the security level, the table frame,
    // the resizable-font block where the model has it, the object id.
    const TableRecordCase cases[] = {
        {"ZEVQ700_200", make<ZEVQ700_200>(), nullptr, "NT|3|2|0|10|20|D8192|0|-100|250|3|2|6|1|1|1|1|1|0|4|3|2|2|0|"},
        {"ZEVQ600_400 monochrome", make<ZEVQ600_400>(), nullptr,
         "NT|3|2|0|10|20|D8192|0|-100|250|3|2|6|1|1|1|1|1|0|2|2|0|"},
        {"TAVIRO70_420", make<TAVIRO70_420>(), nullptr,
         "NT|3|2|0|10|20|D8192|0|-100|250|3|2|6|1|1|1|1|1|0|4|3|2|2|<edges>|0|0|"},
        {"TAVIRO90_420 horizontal", make<TAVIRO90_420>(),
         [](DGrNumericTable& t) { t.direction.SetValue(DGrNumericTable::kHorizontal); },
         "NT|3|2|1|10|20|D8192|0|-100|250|3|2|6|1|1|1|1|1|0|4|3|2|2|<edges>|0|0|"},
    };
    for (const TableRecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.model);
        DGrNumericTable table;
        shaped(table);
        if (c.adjust)
            c.adjust(table);
        std::string bytes = c.bytes;
        if (const size_t at = bytes.find("<edges>"); at != std::string::npos) {
            const GrRect box = cellBox(table);
            const int32_t right = 10 + (box.Width() - 1 + 4) * 3 + 10 - 1;
            const int32_t bottom = 20 + (box.Height() - 1 + 4) * 2 + 10 - 1;
            bytes.replace(at, 7, std::to_string(right) + "|" + std::to_string(bottom));
        }
        const std::string data = sent(table);
        EXPECT_EQ(data, withLineEnds(bytes));
        std::unique_ptr<DBase> back = received(data);
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(back->IsEqualTo(table));
    }
}

// Left has no code of its own in the record: it comes back as Right, Center as Center.
TEST_F(NumericTable, LeftTravelsAsRightAndCenterStays)
{
    open(make<ZEVQ700_200>());
    for (const auto& [sentAdjust, readAdjust] : {std::pair {1, 1}, std::pair {2, 1}, std::pair {3, 3}}) {
        DGrNumericTable table;
        table.adjust.SetValue(sentAdjust);
        std::unique_ptr<DBase> back = received(sent(table));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(static_cast<DGrNumericTable&>(*back).adjust.GetValue(), readAdjust) << sentAdjust;
    }
}

// The reader starts from a new table's values: empty fields keep them.
TEST_F(NumericTable, EmptyFieldsKeepTheDefaultsOfANewTable)
{
    open(make<ZEVQ700_200>());
    DGrNumericTable table;
    shaped(table);
    std::unique_ptr<TransferMessage> message = GetCurrentTerminal()->CreateTransferMessage();
    receive(*message, withLineEnds("NT|||||||||||||||||||||||7|"));
    char code[3] = {};
    ASSERT_TRUE(message->ReadObjectCode(code, 2));
    ASSERT_TRUE(table.CheckCompile(*message));
    message->CloseChannel();
    DGrNumericTable expected;
    expected.GetObjectId().SetValue(7);
    EXPECT_TRUE(table.IsEqualTo(expected));
}

// Without these checks the reader stored numbers its fields cannot hold, or sized a
// table to a negative size, and reported the record as read.
TEST_F(NumericTable, TheReaderRefusesValuesItsFieldsCannotHold)
{
    struct Case {
        const char* name;
        std::string data;
    };
    const std::string head = "NT|3|2|0|10|20|D8192|0|-100|250|3|2|6|1|1|1|1|1|";
    const Case cases[] = {
        {"columns beyond 16 bits", "NT|70000|2|0|10|20|D8192|0|-100|250|3|2|6|1|1|1|1|1|0|4|3|2|2|0|"},
        {"negative rows", "NT|3|-2|0|10|20|D8192|0|-100|250|3|2|6|1|1|1|1|1|0|4|3|2|2|0|"},
        {"colour beyond 16 bits", head + "0|70000|3|2|2|0|"},
    };
    open(make<ZEVQ700_200>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRefused(withLineEnds(c.data));
    }
    // A table sized by the resizable font must not end before its position.
    open(make<TAVIRO70_420>());
    const int32_t resizableIndex = resizableFontIndex();
    ASSERT_GE(resizableIndex, 0);
    const std::string index = std::to_string(resizableIndex);
    const std::string start = "NT|3|2|0|10|20|D8192|0|-100|250|3|2|6|1|1|1|1|" + index + "|0|4|3|2|2|";
    ExpectRefused(withLineEnds(start + "5|80|0|0|"));
    ExpectRefused(withLineEnds(start + "100|70000|0|0|"));
    std::unique_ptr<DBase> sized = received(withLineEnds(start + "209|119|0|0|"));
    ASSERT_NE(sized, nullptr);
    EXPECT_EQ(static_cast<DGrObject&>(*sized).GetXSize(), 200);
    EXPECT_EQ(static_cast<DGrObject&>(*sized).GetYSize(), 100);
}

TEST_F(NumericTable, TheCompiledSizeCountsWhatDiffersFromAFreshTable)
{
    open(make<ZEVQ700_200>());
    Terminal& terminal = *GetCurrentTerminal();
    const int32_t overhead = terminal.GetRecordSizePartD() + terminal.GetRecordSizePartE() + 1;
    const int32_t c = terminal.GetGraphicExtraSize() + 1;
    const int32_t k = terminal.GetRecordExtraSize() + 1;
    const int32_t io = terminal.GetIOReferenceSize() + 1;
    DGrNumericTable fresh {FieldDefaultsOnly {}};
    EXPECT_EQ(converter().GetCompiledSize(fresh), 1 + overhead);
    // A new table: the size (from 2 x 2 cells), Direction, the reals but offset, positions,
    // both frames, Adjust, the font and the colours differ from the fields' defaults.
    DGrNumericTable table;
    const int32_t colours = (table.textColor.GetValue() != 0 ? k : 0) + (table.bgColor.GetValue() != 0 ? k : 0);
    EXPECT_EQ(converter().GetCompiledSize(table), 1 + 2 * c + 2 + 3 * 5 + 2 + 2 * 2 + 2 + 2 + colours + overhead);
    table.startIO.SetText("D8192");
    table.securityLevel.SetValue(2);
    EXPECT_EQ(converter().GetCompiledSize(table),
              1 + 2 * c + 2 + io + 3 * 5 + 2 + 2 * 2 + 2 + 2 + colours + 3 + overhead);
}

} // namespace
} // namespace td
