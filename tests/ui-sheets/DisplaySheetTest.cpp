// The property sheets of the shapes (arc, ellipse, line), the clocks, the key field, the
// ASCII text, the digital fill, text and symbol, the jump and the messages of graphic and
// text blocks, on objects of a populated project's graphic and text blocks, opened through the objects' EditProperties and driven
// offscreen with Qt Test input while they run modally. The radio values each button stands
// for are written out here as the sheets must store them.

#include "ui-sheets/BoundSheetTest.h"
#include "ui-sheets/SymbolTextOBCPageSheet.h"

#include "core/FindField.h"
#include "core/ProjectAccessors.h"
#include "core/fields/RefinementKinds.h"
#include "objects/blocks/DTextBlock.h"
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
#include "objects/graphics/DGrLibText.h"
#include "objects/graphics/DGrLine.h"
#include "objects/graphics/SymbolLeaf.h"
#include "objects/lists/DTextLibrary.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/text/DTxLibText.h"
#include "platform/StringTable.h"
#include "project/DProject.h"
#include "project/ProjectFile.h"
#include "support/TempDir.h"
#include "terminal/Terminal.h"
#include "ui/controls/CUniCodeEdit.h"
#include "ui/controls/CZEVEdit.h"
#include "ui/sheets/DiaGrArcGeneral.h"
#include "ui/sheets/DiaGrClockDigitalGeneral.h"
#include "ui/sheets/DiaGrDigSymbolGeneral.h"
#include "ui/sheets/DiaGrDigTextGeneral.h"
#include "ui/sheets/DiaGrJumpGeneral.h"
#include "ui/sheets/DiaGrKeyBoxGeneral.h"
#include "ui/sheets/DiaGrLibTextGeneral.h"
#include "ui/sheets/DiaInputMini.h"
#include "ui/sheets/DiaLibTextInput.h"
#include "ui/sheets/DiaTxLibTextGeneral.h"
#include "ui/sheets/LibraryTextPage.h"
#include "ui/sheets/SymbolPreview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

#include <memory>
#include <set>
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
        {DGrLibText::kTypeId, "Message", true, true, with(kBorder, kAlignment)},
        {DTxLibText::kTypeId, "Message", false, true, {}},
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
        PlaceMessages(kMessages);
        m_document.modified = false;
    }
    // The populated project's message library.
    static constexpr uint32_t kMessages = 5;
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
    template <class W>
    static W* ItemAs(CPropertySheetGeneral& sheet, int32_t id)
    {
        return dynamic_cast<W*>(Item(sheet, id));
    }
    // The populated project of the model, with the objects placed.
    void UseModel(const std::string& model)
    {
        m_populated.reset();
        m_populated.emplace(model);
        PlaceObjects();
    }
    // The sheet as the window with the focus, so that its controls take and lose the focus.
    static void Activate(CPropertySheetGeneral& sheet)
    {
        QApplication::setActiveWindow(&sheet);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    }
    static void Choose(QComboBox* combo, const QString& text)
    {
        const int index = combo->findText(text, Qt::MatchExactly);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        emit combo->textActivated(text);
    }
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
        std::vector<Expected> expected;
        size_t changeable = 0;
        const bool accepted = Edit(object, [&](CPropertySheetGeneral& sheet) {
            EXPECT_EQ(sheet.windowTitle(), c.title);
            EXPECT_EQ(TabCaptions(&sheet), PagesOf(c, object));
            expected = ShowAndChangeEveryRow(sheet, c.radios, changeable);
            m_prompt.ClearAsked();
            Click(sheet, QDialogButtonBox::Ok);
            for (const auto& asked : m_prompt.Asked())
                ADD_FAILURE() << asked.text;
        });
        ASSERT_TRUE(accepted);
        EXPECT_EQ(expected.size(), changeable);
        ExpectChanges(object, expected);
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
    const std::string text = BlockSection(FileBytes(temp / "first.hna"), "TextBlock", PopulatedProject::kTextBlockNo);
    EXPECT_NE(text.find("TxLibText"), std::string::npos);
    EXPECT_TRUE(text == BlockSection(FileBytes(temp / "second.hna"), "TextBlock", PopulatedProject::kTextBlockNo));
}

// The jump's text edit raises the positions to the text's length when it loses the focus,
// and only then; OK stores what the page shows.
TEST_F(DisplaySheet, AJumpTextLongerThanThePositionsRaisesThemWhenLeft)
{
    for (const auto& [text, positions] : {std::pair {"Twelve chars", 12u}, std::pair {"Short", 8u}}) {
        SCOPED_TRACE(text);
        auto& jump = static_cast<DGrJump&>(ObjectOf(DGrJump::kTypeId));
        jump.Positions().SetValue(8u);
        ASSERT_TRUE(Edit(jump, [&](CPropertySheetGeneral& sheet) {
            Activate(sheet);
            auto* edit = ItemAs<QLineEdit>(sheet, DiaGrJumpGeneral::kTextEditId);
            auto* positionsEdit = ItemAs<QLineEdit>(sheet, DiaGrJumpGeneral::kPositionsEditId);
            Type(edit, text);
            EXPECT_EQ(positionsEdit->text(), "8");
            positionsEdit->setFocus();
            EXPECT_EQ(positionsEdit->text(), QString::number(positions));
            Click(sheet, QDialogButtonBox::Ok);
        }));
        EXPECT_EQ(jump.Positions().GetValue(), positions);
        EXPECT_EQ(jump.Text().GetWideText(), QString(text).toStdU16String());
    }
}

// A longer text typed while the sheet's window has no focus to lose (OK taken at once)
// still raises the positions at the write-back.
TEST_F(DisplaySheet, AJumpWrittenBackWithALongerTextTakesItsLength)
{
    auto& jump = static_cast<DGrJump&>(ObjectOf(DGrJump::kTypeId));
    ASSERT_TRUE(Edit(jump, [&](CPropertySheetGeneral& sheet) {
        Type(ItemAs<QLineEdit>(sheet, DiaGrJumpGeneral::kTextEditId), "Twelve chars");
        EXPECT_EQ(ItemAs<QLineEdit>(sheet, DiaGrJumpGeneral::kPositionsEditId)->text(), "8");
        Click(sheet, QDialogButtonBox::Ok);
    }));
    EXPECT_EQ(jump.Positions().GetValue(), 12u);
}

// Choosing a block name writes that block's number; a typed number of no block clears the
// name and is stored as typed.
TEST_F(DisplaySheet, AJumpsBlockNameAndNumberFollowEachOther)
{
    auto& jump = static_cast<DGrJump&>(ObjectOf(DGrJump::kTypeId));
    const QString graphic = QString::number(PopulatedProject::kGraphicBlockNo);
    ASSERT_TRUE(Edit(jump, [&](CPropertySheetGeneral& sheet) {
        auto* numbers = ItemAs<QComboBox>(sheet, DiaGrJumpGeneral::kBlockNoComboId);
        auto* names = ItemAs<QComboBox>(sheet, DiaGrJumpGeneral::kBlockNameComboId);
        EXPECT_EQ(ItemAs<QLineEdit>(sheet, DiaGrJumpGeneral::kCurrentEditId)->text(), graphic);
        EXPECT_FALSE(ItemAs<QLineEdit>(sheet, DiaGrJumpGeneral::kCurrentEditId)->isEnabled());
        EXPECT_EQ(numbers->currentText(), graphic);
        EXPECT_EQ(names->currentText(), "Pumps");
        Type(numbers->lineEdit(), "77");
        EXPECT_EQ(names->currentIndex(), -1);
        // A blank ends the number as "%d" ends it; the whole text read as none.
        Type(numbers->lineEdit(), graphic + " 7");
        EXPECT_EQ(names->currentText(), "Pumps");
        Type(numbers->lineEdit(), " 77");
        EXPECT_EQ(names->currentIndex(), -1);
        Choose(names, "Pumps");
        EXPECT_EQ(numbers->currentText(), graphic);
        Type(numbers->lineEdit(), "77");
        Click(sheet, QDialogButtonBox::Ok);
    }));
    EXPECT_EQ(jump.BlockNo().GetValue(), 77u);
}

// The jump's name list holds the named blocks in the project's block order, not sorted.
TEST_F(DisplaySheet, AJumpListsTheBlockNamesInTheProjectsOrder)
{
    QStringList inOrder;
    DContainer::Position at;
    for (DBase* child = GetBlockContainer()->GetFirst(at); child; child = GetBlockContainer()->GetNext(at))
        if (const std::string name = static_cast<DBlock*>(child)->name.Get(); !name.empty())
            inOrder << QString::fromStdString(name);
    QStringList sorted = inOrder;
    sorted.sort();
    ASSERT_NE(inOrder, sorted);
    Edit(ObjectOf(DGrJump::kTypeId), [&](CPropertySheetGeneral& sheet) {
        auto* names = ItemAs<QComboBox>(sheet, DiaGrJumpGeneral::kBlockNameComboId);
        QStringList listed;
        for (int i = 0; i < names->count(); ++i)
            listed << names->itemText(i);
        EXPECT_EQ(listed, inOrder);
        Click(sheet, QDialogButtonBox::Cancel);
    });
}

// With "&Date" and "&Time" both off the access page's operator input is disabled and
// cleared, and OK stores it off.
TEST_F(DisplaySheet, ADigitalClockWithoutDateAndTimeTakesNoOperatorInput)
{
    auto& clock = static_cast<DGrClockDigital&>(ObjectOf(DGrClockDigital::kTypeId));
    clock.date.SetValue(true);
    clock.time.SetValue(false);
    clock.man.SetValue(true);
    ASSERT_TRUE(Edit(clock, [&](CPropertySheetGeneral& sheet) {
        auto* date = ItemAs<QCheckBox>(sheet, DiaGrClockDigitalGeneral::kDateId);
        QTest::mouseClick(date, Qt::LeftButton, {}, QPoint(4, date->height() / 2));
        ASSERT_FALSE(date->isChecked());
        const int access = TabCaptions(&sheet).indexOf("Access");
        ASSERT_GE(access, 0);
        ASSERT_TRUE(sheet.SetActivePage(access));
        auto* input = FindDialogItem(sheet.GetPage(access), DiaInputMini::kEnableInputId);
        EXPECT_FALSE(input->isEnabled());
        EXPECT_FALSE(static_cast<QCheckBox*>(input)->isChecked());
        Click(sheet, QDialogButtonBox::Ok);
    }));
    EXPECT_FALSE(clock.man.GetValue());
    EXPECT_FALSE(clock.date.GetValue());
}

// "&AM/PM" is open exactly where the model has the twelve-hour format; "&24 Hour" always.
TEST_F(DisplaySheet, TheTwelveHourFormatIsOfferedOnlyWhereTheModelHasIt)
{
    std::set<bool> seen;
    for (const char* model : {"TAVIRO70_420", "ZEV90_110"}) {
        SCOPED_TRACE(model);
        UseModel(model);
        auto& clock = static_cast<DGrClockDigital&>(ObjectOf(DGrClockDigital::kTypeId));
        const bool twelve = clock.ampm.IsSupported();
        seen.insert(twelve);
        EXPECT_FALSE(Edit(clock, [&](CPropertySheetGeneral& sheet) {
            EXPECT_TRUE(Item(sheet, DiaGrClockDigitalGeneral::k24HourId)->isEnabled());
            EXPECT_EQ(Item(sheet, DiaGrClockDigitalGeneral::kAMPMId)->isEnabled(), twelve);
            Click(sheet, QDialogButtonBox::Cancel);
        }));
    }
    // Both kinds of model were among them.
    EXPECT_EQ(seen.size(), 2u);
}

// The number of fields is open exactly where the model has key fields; the arc's pattern
// list holds the line patterns the model accepts with the arc's own selected.
TEST_F(DisplaySheet, KeyFieldPositionsAndArcPatternsFollowTheModel)
{
    std::set<bool> seen;
    for (const char* model : {"TAVIRO70_420", "ZEVQ700_200", "TAVIRO30_420"}) {
        SCOPED_TRACE(model);
        UseModel(model);
        auto& keys = static_cast<DGrKeyBox&>(ObjectOf(DGrKeyBox::kTypeId));
        const bool supported = keys.Positions().IsSupported();
        seen.insert(supported);
        EXPECT_FALSE(Edit(keys, [&](CPropertySheetGeneral& sheet) {
            EXPECT_EQ(Item(sheet, DiaGrKeyBoxGeneral::kPositionsEditId)->isEnabled(), supported);
            EXPECT_EQ(Item(sheet, DiaGrKeyBoxGeneral::kPositionsLabelId)->isEnabled(), supported);
            Click(sheet, QDialogButtonBox::Cancel);
        }));
        auto& arc = static_cast<DGrArc&>(ObjectOf(DGrArc::kTypeId));
        arc.Pattern().SetValue(DGrPrimitive::kDashed);
        EXPECT_FALSE(Edit(arc, [&](CPropertySheetGeneral& sheet) {
            auto* patterns = ItemAs<QComboBox>(sheet, DiaGrArcGeneral::kPatternComboId);
            QStringList listed;
            for (int i = 0; i < patterns->count(); ++i)
                listed << patterns->itemText(i);
            QStringList accepted;
            for (const auto& [value, name] : {std::pair {DGrPrimitive::kSolid, "Solid"}, {DGrPrimitive::kDashed, "Dashed"}})
                if (arc.Pattern().IsValueAllowed(value))
                    accepted << name;
            EXPECT_EQ(listed, accepted);
            if (arc.Pattern().IsValueAllowed(DGrPrimitive::kDashed)) {
                EXPECT_EQ(patterns->currentText(), "Dashed");
            }
            Click(sheet, QDialogButtonBox::Cancel);
        }));
    }
    EXPECT_EQ(seen.size(), 2u);
}

// Outside Unicode text mode the digital text's texts are 8-bit with the printable filter;
// in Unicode text mode they are wide.
TEST_F(DisplaySheet, DigitalTextsAreWideOnlyInUnicodeTextMode)
{
    for (const char* model : {"TAVIRO70_420", "ZEVQ700_200"}) {
        SCOPED_TRACE(model);
        UseModel(model);
        const bool unicode = Project().IsUnicodeTextMode();
        auto& text = static_cast<DGrDigText&>(ObjectOf(DGrDigText::kTypeId));
        ASSERT_TRUE(Edit(text, [&](CPropertySheetGeneral& sheet) {
            for (const FieldBinding& row : Rows(sheet)) {
                if (row.GetFieldKind() != FieldBinding::FieldKind::MultiLangString)
                    continue;
                EXPECT_EQ(row.GetVariableKind(),
                          unicode ? FieldBinding::VariableKind::WideText : FieldBinding::VariableKind::Text);
            }
            ASSERT_TRUE(sheet.SetActivePage(0));
            auto* off = ItemAs<QLineEdit>(sheet, DiaGrDigTextGeneral::kOffEditId);
            off->setFocus();
            off->selectAll();
            QTest::keyClicks(off, "Off");
            // A control character is refused by the filter.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(7)));
            QApplication::sendEvent(off, &tab);
            EXPECT_EQ(off->text(), "Off");
            Click(sheet, QDialogButtonBox::Ok);
        }));
        EXPECT_EQ(unicode ? text.textOff.GetWideText() == u"Off" : text.textOff.GetCurrentText() == "Off", true);
    }
}

// The messages of the graphic and the text block.
class MessageSheet : public DisplaySheet {
protected:
    std::vector<DBase*> Messages()
    {
        std::vector<DBase*> messages {&ObjectOf(DGrLibText::kTypeId)};
        if (TextBlock())
            messages.push_back(&ObjectOf(DTxLibText::kTypeId));
        return messages;
    }
    // The index of the input range page (after "Font" where the model has one).
    static int InputPage(CPropertySheetGeneral& sheet)
    {
        for (int index = 0; index < sheet.GetPageCount(); ++index) {
            if (dynamic_cast<DiaLibTextInput*>(sheet.GetPage(index)))
                return index;
        }
        return -1;
    }
    static uint32_t LibraryOf(DBase& message)
    {
        if (auto* graphic = dynamic_cast<DGrLibText*>(&message))
            return graphic->no.GetValue();
        return static_cast<DTxLibText&>(message).no.GetValue();
    }
    static void AddLibrary(uint32_t number, const char* name)
    {
        DTextLibraryTable table;
        table.no.SetValue(number);
        table.descr.SetText(name);
        ASSERT_NE(GetTextLibrary()->GetOrCreateTable(table), nullptr);
    }
    static QStringList Items(const QComboBox& combo)
    {
        QStringList items;
        for (int i = 0; i < combo.count(); ++i)
            items << combo.itemText(i);
        return items;
    }
};

// The libraries are offered by number in library order and, where named, by name in sorted
// order; the language tables (1000 on) never. An unnamed library shows no name, a shared name chooses
// the first library of that name, and a number without a library is taken into the
// working copy as typed when the page is left, where the library's check refuses it.
TEST_F(MessageSheet, LibrariesAreChosenByNumberOrNameBelowTheLanguageTables)
{
    ASSERT_TRUE(Project().IsMultiLanguageOn());
    ASSERT_NE(GetTextLibrary()->FindTable(DTextLibraryTable::kUserLanguageBase), nullptr);
    AddLibrary(1, "Pumps");
    AddLibrary(2, "");
    AddLibrary(3, "Pumps");
    for (DBase* message : Messages()) {
        SCOPED_TRACE(message->GetTypeId());
        EXPECT_FALSE(Edit(*message, [&](CPropertySheetGeneral& sheet) {
            auto* numbers = ItemAs<QComboBox>(sheet, LibraryTextPage::kLibraryNoComboId);
            auto* names = ItemAs<QComboBox>(sheet, LibraryTextPage::kLibraryNameComboId);
            EXPECT_EQ(Items(*numbers), (QStringList {"1", "2", "3", "5"}));
            EXPECT_EQ(Items(*names), (QStringList {"Messages", "Pumps", "Pumps"}));
            EXPECT_EQ(numbers->currentText(), "5");
            EXPECT_EQ(names->currentText(), "Messages");
            Choose(numbers, "2");
            EXPECT_EQ(names->currentIndex(), -1);
            Type(numbers->lineEdit(), "5");
            EXPECT_EQ(names->currentText(), "Messages");
            Choose(names, "Pumps");
            EXPECT_EQ(numbers->currentText(), "1");
            // A blank ends the number as "%d" ends it; the whole text read as none.
            Type(numbers->lineEdit(), "5 1");
            EXPECT_EQ(names->currentText(), "Messages");
            Type(numbers->lineEdit(), "7");
            EXPECT_EQ(names->currentIndex(), -1);
            ASSERT_TRUE(sheet.SetActivePage(1));
            EXPECT_EQ(LibraryOf(*sheet.GetEditedObject()), 7u);
            m_prompt.ClearAsked();
            Click(sheet, QDialogButtonBox::Ok);
            EXPECT_TRUE(sheet.isVisible());
            EXPECT_EQ(sheet.GetActiveIndex(), 0);
            ASSERT_EQ(m_prompt.Asked().size(), 1u);
            EXPECT_NE(m_prompt.Asked().back().text.find(LoadResString(17458)), std::string::npos);
            Click(sheet, QDialogButtonBox::Cancel);
        }));
        EXPECT_EQ(LibraryOf(*message), kMessages);
        // A library of the list is stored.
        ASSERT_TRUE(Edit(*message, [&](CPropertySheetGeneral& sheet) {
            Choose(ItemAs<QComboBox>(sheet, LibraryTextPage::kLibraryNameComboId), "Pumps");
            Click(sheet, QDialogButtonBox::Ok);
        }));
        EXPECT_EQ(LibraryOf(*message), 1u);
    }
}

// The library number and the positions take three digits or blanks, the input range five;
// letters are refused.
TEST_F(MessageSheet, NumbersTakeDigitsUpToTheirLimits)
{
    for (DBase* message : Messages()) {
        SCOPED_TRACE(message->GetTypeId());
        EXPECT_FALSE(Edit(*message, [&](CPropertySheetGeneral& sheet) {
            QLineEdit* number = ItemAs<QComboBox>(sheet, LibraryTextPage::kLibraryNoComboId)->lineEdit();
            for (QLineEdit* edit : {number, ItemAs<QLineEdit>(sheet, LibraryTextPage::kPositionsEditId)}) {
                Type(edit, "1234");
                EXPECT_EQ(edit->text(), "123");
                Type(edit, "a1b2");
                EXPECT_EQ(edit->text(), "12");
            }
            const int input = InputPage(sheet);
            ASSERT_TRUE(sheet.SetActivePage(input));
            for (const int32_t id : {DiaLibTextInput::kStartEditId, DiaLibTextInput::kEndEditId}) {
                auto* edit = qobject_cast<QLineEdit*>(FindDialogItem(sheet.GetPage(input), id));
                ASSERT_NE(edit, nullptr);
                ASSERT_TRUE(edit->isEnabled());
                Type(edit, "1234567");
                EXPECT_EQ(edit->text(), "12345");
                Type(edit, "x9");
                EXPECT_EQ(edit->text(), "9");
            }
            Click(sheet, QDialogButtonBox::Cancel);
        }));
    }
}

// The sheets' pages follow the model, and the signal's data type combo exists only where
// the model loads drivers; the input range is open where the model has it.
TEST_F(MessageSheet, PagesAndTheDataTypeComboFollowTheModel)
{
    std::set<bool> loadable;
    for (const char* model : {"TAVIRO70_420", "TAVIRO71_420", "ZEVQ700_200"}) {
        SCOPED_TRACE(model);
        UseModel(model);
        const bool drivers = GetCurrentTerminal()->SupportsLoadableDrivers();
        loadable.insert(drivers);
        for (const GraphicSheetCase& c : DisplaySheetCases()) {
            const bool graphic = c.typeId == DGrLibText::kTypeId;
            if (!graphic && (c.typeId != DTxLibText::kTypeId || !TextBlock()))
                continue;
            DBase& message = ObjectOf(c.typeId);
            EXPECT_FALSE(Edit(message, [&](CPropertySheetGeneral& sheet) {
                EXPECT_EQ(sheet.windowTitle(), "Message");
                EXPECT_EQ(TabCaptions(&sheet), PagesOf(c, message));
                const int32_t datatype =
                    graphic ? DiaGrLibTextGeneral::kDatatypeComboId : DiaTxLibTextGeneral::kDatatypeComboId;
                EXPECT_EQ(Item(sheet, datatype) != nullptr, drivers);
                const int input = InputPage(sheet);
                ASSERT_TRUE(sheet.SetActivePage(input));
                DDataField* start = FindField(message, "StartIndex");
                ASSERT_NE(start, nullptr);
                EXPECT_EQ(FindDialogItem(sheet.GetPage(input), DiaLibTextInput::kStartEditId)->isEnabled(),
                          start->IsSupported());
                Click(sheet, QDialogButtonBox::Cancel);
            }));
        }
    }
    EXPECT_EQ(loadable.size(), 2u);
}

class DigitalSymbolSheet : public DisplaySheet {
protected:
    void SetUp() override
    {
        DisplaySheet::SetUp();
        m_chooser.Start();
    }
    DGrDigSymbol& Symbol() { return static_cast<DGrDigSymbol&>(ObjectOf(DGrDigSymbol::kTypeId)); }

    SymbolSelectUser m_chooser;
};

// Clicking into the on-symbol edit previews the on symbol; "Sele&ct" then replaces the on
// symbol and leaves the off symbol.
TEST_F(DigitalSymbolSheet, SelectReplacesTheSymbolOfTheSideLastEntered)
{
    DGrDigSymbol& symbol = Symbol();
    m_chooser.answer = "PUMP";
    ASSERT_TRUE(Edit(symbol, [&](CPropertySheetGeneral& sheet) {
        Activate(sheet);
        auto* preview = ItemAs<SymbolPreview>(sheet, SymbolPreview::kId);
        EXPECT_EQ(preview->Name(), "PUMP");
        auto* on = ItemAs<QLineEdit>(sheet, DiaGrDigSymbolGeneral::kOnEditId);
        QTest::mouseClick(on, Qt::LeftButton);
        EXPECT_EQ(preview->Name(), "VALVE");
        QTest::mouseClick(ItemAs<QPushButton>(sheet, DiaGrDigSymbolGeneral::kSelectId), Qt::LeftButton);
        EXPECT_EQ(preview->Name(), "PUMP");
        Click(sheet, QDialogButtonBox::Ok);
    }));
    EXPECT_EQ(symbol.SymbolOn().Get(), "PUMP");
    EXPECT_EQ(symbol.SymbolOff().Get(), "PUMP");
    ASSERT_FALSE(m_chooser.opened.empty());
}

// "&Resizable" off stores the natural size (0 by 0); on, an X size of 1 is refused and the
// sheet stays open.
TEST_F(DigitalSymbolSheet, SizesAreStoredOnlyWhileResizableAndFromTwoUp)
{
    DGrDigSymbol& symbol = Symbol();
    const bool scales = CanResizeSymbols();
    symbol.SetStoredXSize(scales ? 30 : 0);
    symbol.SetStoredYSize(scales ? 20 : 0);
    if (scales) {
        EXPECT_FALSE(Edit(symbol, [&](CPropertySheetGeneral& sheet) {
            auto* resizable = ItemAs<QCheckBox>(sheet, SymbolSizeBoxes::kResizableId);
            EXPECT_TRUE(resizable->isChecked());
            Type(ItemAs<QLineEdit>(sheet, SymbolSizeBoxes::kXSizeId), "1");
            m_prompt.ClearAsked();
            Click(sheet, QDialogButtonBox::Ok);
            EXPECT_TRUE(sheet.isVisible());
            EXPECT_EQ(m_prompt.Asked().size(), 1u);
            Click(sheet, QDialogButtonBox::Cancel);
        }));
        EXPECT_EQ(symbol.GetStoredXSize(), 30);
    }
    ASSERT_TRUE(Edit(symbol, [&](CPropertySheetGeneral& sheet) {
        auto* resizable = ItemAs<QCheckBox>(sheet, SymbolSizeBoxes::kResizableId);
        EXPECT_EQ(resizable->isEnabled(), scales);
        if (resizable->isChecked())
            QTest::mouseClick(resizable, Qt::LeftButton, {}, QPoint(4, resizable->height() / 2));
        EXPECT_FALSE(Item(sheet, SymbolSizeBoxes::kXSizeId)->isEnabled());
        Click(sheet, QDialogButtonBox::Ok);
    }));
    EXPECT_EQ(symbol.GetStoredXSize(), 0);
    EXPECT_EQ(symbol.GetStoredYSize(), 0);
}

} // namespace
} // namespace td::test
