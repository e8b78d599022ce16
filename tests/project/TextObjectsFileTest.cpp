// The dynamic objects of text blocks with their converters: the project file and the
// clipboard archive, the multiple choice's one signal, the checks through the converters
// and the internal-variables plug-in, the print-outs in both layouts and the terminal
// change.

#include "ProjectFileFixture.h"

#include "../terminal/ModelFactory.h"
#include "platform/BinaryArchive.h"
#include "core/TextArchive.h"
#include "core/Validation.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/lists/DTextLibrary.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/lists/DTextLibraryText.h"
#include "objects/text/DTxAnaBar.h"
#include "objects/text/DTxAnaNumeric.h"
#include "objects/text/DTxDateTime.h"
#include "objects/text/DTxDigText.h"
#include "objects/text/DTxJump.h"
#include "objects/text/DTxLibText.h"
#include "objects/text/DTxMultipleChoice.h"
#include "objects/text/DTxText.h"
#include "support/TestPoints.h"
#include "support/PrintCanvas.h"

#include <gtest/gtest.h>


#include <memory>
#include <string>
#include <vector>

namespace td::test {
namespace {

// Addresses of the internal-variables driver: a bit and a word.
constexpr const char* kBit = "M8192@8";
// The part after the "@" is the number of the driver, which SetUp looks up as 8. It is not part of
// the address itself: GetAddress() gives "M8192" for kBit, and the print-outs show "D8192" after
// the driver's name for kWord.
constexpr const char* kWord = "D8192@8";

// Gives each test a populated project that is the current one, with a message library for
// DTxLibText. The tests reach blocks and libraries through free functions that take no project, so
// the scope has to be in place before the first such call.
class TextObjectsFile : public ProjectFile {
protected:
    void SetUp() override
    {
        ProjectFile::SetUp();
        m_project = populatedProject();
        m_scope = std::make_unique<CurrentProjectScope>(m_project.get());
        // Every signal in these tests ends in "@8", so without this driver the later failures
        // would be about the project and not about the objects.
        ASSERT_NE(m_project->GetPlcDriver(8), nullptr);
        // Message library 3, whose longest text has 11 characters.
        DTextLibraryTable table;
        // The local table only carries the number and description to look up or create. The text
        // has to be added to the table that GetOrCreateTable returns, since that is the one in the
        // library.
        table.no.SetValue(3);
        table.descr.SetText("Alarms");
        DTextLibraryTable* added = GetTextLibrary()->GetOrCreateTable(table);
        ASSERT_NE(added, nullptr);
        DTextLibraryText entry;
        entry.SetNumber(1);
        entry.text.SetStoredText("Overflowing");
        added->GetOrCreateText(entry);
    }
    void TearDown() override
    {
        // A project test started by a test is state outside the fixture, so it is ended here and
        // does not reach the next test. The scope then goes before the project, because it was
        // built from a raw pointer to it.
        EndTestPoints();
        m_scope.reset();
        m_project.reset();
        ProjectFile::TearDown();
    }
    DTextBlock& textBlock(int32_t number)
    {
        auto* block = dynamic_cast<DTextBlock*>(GetBlockContainer()->CreateBlock(number, false));
        EXPECT_NE(block, nullptr);
        // Wider than the largest positions value that populate sets, which is 16.
        block->blockWidth.SetValue(40);
        return *block;
    }
    // One object of every class, every field the model has away from its default.
    void populate(DTextBlock& block)
    {
        // The first constructor argument runs from 0 to 7 over the eight objects, so no two share
        // a place. The print-outs show both arguments plus one: (0, 0) appears as [1,1] and (7, 0)
        // as [8,1].
        auto* numeric = new DTxAnaNumeric(0, 0);
        numeric->io.SetText(kWord);
        numeric->positions.SetValue(7);
        numeric->minValue.SetValue(-5.5);
        numeric->maxValue.SetValue(250.0);
        numeric->offset.SetValue(2.0);
        numeric->gain.SetValue(0.5);
        numeric->decimals.SetValue(2);
        numeric->man.SetValue(true);
        numeric->securityLevel.SetValue(3);
        numeric->zeroFill.SetValue(true);
        auto* bar = new DTxAnaBar(1, 0);
        bar->io.SetText(kWord);
        bar->positions.SetValue(12);
        bar->minValue.SetValue(10.0);
        bar->maxValue.SetValue(90.0);
        bar->offset.SetValue(-1.0);
        bar->gain.SetValue(2.0);
        bar->direction.SetValue(DTxAnaBar::kRight);
        auto* clock = new DTxDateTime(2, 0);
        clock->weekday.SetValue(true);
        // One part stays off between two that are on, so that a mix-up of the three flags would
        // show in the file and in the print-outs.
        clock->time.SetValue(false);
        clock->date.SetValue(true);
        clock->man.SetValue(true);
        clock->securityLevel.SetValue(2);
        auto* digital = new DTxDigText(3, 0);
        digital->io.SetText(kBit);
        digital->textOn = "RUNNING";
        digital->textOff = "stopped";
        digital->man.SetValue(true);
        digital->securityLevel.SetValue(1);
        auto* jump = new DTxJump(4, 0);
        jump->blockNo.SetValue(12);
        auto* choice = new DTxMultipleChoice(5, 0);
        choice->securityLevel.SetValue(4);
        // Only the first signal is set, because the fixture's model has a security level and a
        // choice then keeps just that one. More signals would not survive the round trip.
        choice->ios[0].SetText(kWord);
        for (size_t n = 0; n < DTxMultipleChoice::kChoices; ++n) {
            choice->texts[n] = "Step " + std::to_string(n);
            // The odd choices 1, 3, 5 and 7 get the flag, hence "Man_1=TRUE" in the file and MAN
            // on every second line of the print-outs.
            choice->mans[n].SetValue(n % 2 == 1);
        }
        auto* text = new DTxText(6, 0);
        text->io.SetText(kWord);
        text->positions.SetValue(16);
        text->man.SetValue(true);
        text->securityLevel.SetValue(5);
        auto* message = new DTxLibText(7, 0);
        message->io.SetText(kWord);
        message->no.SetValue(3);
        // With 0 positions the object's width is that of the longest text in library 3, 11
        // characters, and not a number set here.
        message->positions.SetValue(0);
        message->securityLevel.SetValue(6);
        message->startIndex.SetValue(2);
        message->endIndex.SetValue(9);
        // Comes after the library number and positions are set, as the width depends on both.
        message->Refresh();
        // The order counts: the tests take the numeric with GetFirst, and the expected print-outs
        // list the objects in this sequence.
        for (DBase* object : std::initializer_list<DBase*> {numeric, bar, clock, digital, jump, choice, text, message})
            EXPECT_TRUE(block.AddTail(object));
    }

    std::unique_ptr<DProject> m_project;
    // Declared after m_project, so that even without TearDown it would be destroyed first, while
    // the project still exists.
    std::unique_ptr<CurrentProjectScope> m_scope;
};

// Saves, opens and saves again. Equality of the objects shows that the values came back, and
// equality of the two files also catches differences that IsEqualTo does not look at.
TEST_F(TextObjectsFile, EveryClassReopensEqualAndSavesTheSameBytesWithoutItsWidth)
{
    DTextBlock& block = textBlock(4);
    populate(block);
    const auto first = m_files / "texts.tdp";
    ASSERT_TRUE(WriteProjectFile(*m_project, first));
    const std::string text = readBytes(first);
    // The eight section names prove that each class was written; the remaining entries sample
    // fields that populate moved away from their defaults.
    for (const char* key : {"[TxAnaNumeric]", "[TxAnaBar]", "[TxDateTime]", "[TxDigText]", "[TxJump]",
                            "[TxMultipleChoice]", "[TxText]", "[TxLibText]", "ZeroFill=TRUE", "Direction=Right",
                            "TextOn=RUNNING", "Text_7=Step 7", "Man_1=TRUE", "StartIndex=2", "EndIndex=9", "BlockNo=12"})
        EXPECT_NE(text.find(key), std::string::npos) << key;
    EXPECT_EQ(text.find("TextWidth"), std::string::npos);

    std::unique_ptr<DProject> reopened = OpenProjectFile(first);
    ASSERT_NE(reopened, nullptr);
    // From here on GetBlockContainer() answers for the reopened project, so FindBlock(4) cannot
    // return the block that was saved. Being declared after reopened, the scope also ends before
    // that project is destroyed.
    CurrentProjectScope reading(reopened.get());
    EXPECT_TRUE(reopened->IsEqualTo(*m_project));
    auto* read = dynamic_cast<DTextBlock*>(GetBlockContainer()->FindBlock(4));
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->IsEqualTo(block));
    // The library text's width comes from its library again, not from the file.
    DContainer::Position at;
    for (DBase* child = read->GetFirst(at); child; child = read->GetNext(at)) {
        if (auto* message = dynamic_cast<DTxLibText*>(child)) {
            EXPECT_EQ(message->GetWidth(), 11);
        }
    }
    const auto second = m_files / "again.tdp";
    ASSERT_TRUE(WriteProjectFile(*reopened, second));
    EXPECT_EQ(readBytes(second), text);
}

// Three signals reach a one-signal model by three routes: the binary archive, the text section and
// a terminal change of a live object. Each must end with the first signal alone.
TEST_F(TextObjectsFile, AChoiceForAModelWithItsSecurityLevelKeepsOnlyItsFirstSignal)
{
    // The archive and the section of a choice with three signals, made where the model
    // has no security level for it.
    DTxMultipleChoice three(0, 0);
    // Both stores are declared outside the braces, since they are filled under the first model and
    // read under the second.
    std::string section;
    BinaryArchive store;
    {
        m_project->SetTerminal(CreateModel("ZEVQ700_100"));
        // The answer depends on the current project's model and is not fixed when the object is
        // made: the same object says false here and true after the next SetTerminal.
        ASSERT_FALSE(three.HasOneSignal());
        three.ios[0].SetText(kBit);
        three.ios[1].SetText("M8193@8");
        three.ios[2].SetText("M8194@8");
        three.texts[0] = "a";
        three.Serialize(store);
        TextArchive archive;
        archive.OpenMemoryWrite();
        three.ExportText(archive);
        section = archive.GetWrittenText();
        // Signals are numbered from 0 in the file, so IO_2 is the third. Finding it proves that
        // all three were stored and that the loss happens on reading.
        ASSERT_NE(section.find("IO_2=M8194@8"), std::string::npos) << section;
    }
    // The replaced terminal is kept in a variable because SetPreviousTerminal below is given only
    // a raw pointer to it.
    std::unique_ptr<Terminal> previous = m_project->SetTerminal(CreateModel("TAVIRO60_420"));
    ASSERT_TRUE(three.HasOneSignal());

    DTxMultipleChoice loaded;
    BinaryArchive load(store.GetBytes());
    // Serialize works in both directions; an archive constructed from bytes makes it read.
    loaded.Serialize(load);
    DTxMultipleChoice imported;
    TextArchive archive;
    archive.OpenMemoryRead(section);
    // The section text begins with its header line, so the archive is moved on and the level
    // entered before ImportText reads the keys.
    archive.NextLine();
    archive.NextLine();
    archive.EnterLevel();
    imported.ImportText(archive);
    for (DTxMultipleChoice* choice : {&loaded, &imported}) {
        EXPECT_EQ(choice->ios[0].GetAddress(), "M8192");
        EXPECT_TRUE(choice->ios[1].IsEmpty());
        EXPECT_TRUE(choice->ios[2].IsEmpty());
        EXPECT_EQ(choice->texts[0].GetCurrentText(), "a");
    }
    // A terminal change to such a model drops them too.
    SetPreviousTerminal(previous.get());
    // This object stands in no block, so the change is passed to it directly. It still held its
    // three signals, as only the two copies were read under the new model.
    three.OnTerminalChange(true);
    // Cleared before the local that owns the terminal goes out of scope, so that no dangling
    // pointer stays behind.
    SetPreviousTerminal(nullptr);
    EXPECT_TRUE(three.ios[1].IsEmpty());
    EXPECT_TRUE(three.ios[2].IsEmpty());
}

// Runs a table of objects through Check. A wrong signal type or field value fails in or out of the
// project test, whereas a missing signal fails only while that test runs.
TEST_F(TextObjectsFile, ChecksAskTheConverterAndThenTheSignalWhileTheProjectTestRuns)
{
    DTextBlock& block = textBlock(4);
    // The code is compared only for cases that should fail, so the 0 of the passing ones is just a
    // filler. The object is handed to the block in the loop below.
    struct Case {
        const char* what;
        DTxDynamic* object;
        bool projectTest;
        bool passes;
        int32_t code;
    };
    auto numeric = [](const char* io) {
        auto* object = new DTxAnaNumeric(0, 0);
        object->io.SetText(io);
        return object;
    };
    auto digital = [](const char* io, const char* on) {
        auto* object = new DTxDigText(1, 0);
        object->io.SetText(io);
        object->textOn = on;
        return object;
    };
    // The number 3 refers to the library made in SetUp, which leaves the index range as the thing
    // under test.
    auto message = [](uint32_t start, uint32_t end) {
        auto* object = new DTxLibText(2, 0);
        object->io.SetText(kWord);
        object->no.SetValue(3);
        object->positions.SetValue(4);
        object->startIndex.SetValue(start);
        object->endIndex.SetValue(end);
        return object;
    };
    auto bar = [](double min, double max) {
        auto* object = new DTxAnaBar(3, 0);
        object->io.SetText(kWord);
        object->minValue.SetValue(min);
        object->maxValue.SetValue(max);
        return object;
    };
    // Weekday and time are switched off explicitly, so the date alone decides whether the object
    // shows anything.
    auto clock = [](bool date) {
        auto* object = new DTxDateTime(4, 0);
        object->weekday.SetValue(false);
        object->time.SetValue(false);
        object->date.SetValue(date);
        return object;
    };
    auto text = [](const char* io) {
        auto* object = new DTxText(5, 0);
        object->io.SetText(io);
        return object;
    };
    // Pairs of neighbouring cases mark the limits. An index range from 0 to 63 passes and one from
    // 0 to 64 gives 1002, while a reversed range such as 10 to 5 gives 1006, the same code as a
    // bar whose maximum is below its minimum. An empty signal passes outside the project test and
    // gives 1031 inside it.
    const Case cases[] = {
        {"numeric on a word", numeric(kWord), true, true, 0},
        {"numeric on a bit", numeric(kBit), false, false, 1012},
        {"numeric without a signal", numeric(""), false, true, 0},
        {"numeric without a signal in the project test", numeric(""), true, false, 1031},
        {"digital on a bit", digital(kBit, "on"), true, true, 0},
        {"digital on a word", digital(kWord, "on"), false, false, 1010},
        {"digital without texts", digital(kBit, ""), false, false, 3},
        {"message range reversed", message(10, 5), false, false, 1006},
        {"message range of 64", message(0, 64), false, false, 1002},
        {"message range of 63", message(0, 63), false, true, 0},
        {"bar of 0 to 100", bar(0, 100), true, true, 0},
        {"bar whose maximum is below its minimum", bar(100, 0), false, false, 1006},
        {"date/time showing the date", clock(true), true, true, 0},
        {"date/time showing nothing", clock(false), false, false, 1017},
        {"jump", new DTxJump(6, 0), true, true, 0},
        {"text on a word", text(kWord), true, true, 0},
        {"text without a signal in the project test", text(""), true, false, 1031},
    };
    for (const Case& c : cases) {
        // The objects stay in the block from case to case, several at the same place, such as the
        // numerics at (0, 0). Check looks at the single object and does not object to that.
        ASSERT_TRUE(block.AddTail(c.object));
        StartProjectTest(c.projectTest, true);
        // Resets the last message, so that the code read below belongs to this case and not to the
        // one before.
        SetValidationMessage({});
        EXPECT_EQ(c.object->Check(nullptr), c.passes) << c.what;
        if (!c.passes) {
            EXPECT_EQ(GetLastValidationCode(), c.code) << c.what;
        }
    }
}

// The same object is checked three times: without signals outside the project test, without
// signals inside it, and with one signal inside it.
TEST_F(TextObjectsFile, AChoiceWithoutSignalsFailsOnceOnItsFirstAndOnlyInTheProjectTest)
{
    // On this model a choice may have several signals, as HasOneSignal() is false for it, so the
    // test covers more than the first one.
    m_project->SetTerminal(CreateModel("ZEVQ700_100"));
    DTextBlock& block = textBlock(4);
    auto* choice = new DTxMultipleChoice(0, 0);
    choice->texts[0] = "a";
    ASSERT_TRUE(block.AddTail(choice));
    EndTestPoints();
    EXPECT_TRUE(choice->Check(nullptr));
    RestartTestPoints();
    EXPECT_FALSE(choice->Check(nullptr));
    EXPECT_EQ(GetLastValidationCode(), 1031);
    // One test point for the whole object, although all its signals are empty.
    EXPECT_EQ(TestPoints().size(), 1u);
    // A signal at index 2 is enough; the first may stay empty as long as another one is set.
    choice->ios[2].SetText(kBit);
    EXPECT_TRUE(choice->Check(nullptr));
}

TEST_F(TextObjectsFile, FieldsTheNewModelLacksTakeTheirNewObjectValues)
{
    DTextBlock& block = textBlock(4);
    populate(block);
    DContainer::Position at;
    auto* numeric = dynamic_cast<DTxAnaNumeric*>(block.GetFirst(at));
    ASSERT_NE(numeric, nullptr);
    // The old model must support both fields, otherwise their reset below would prove nothing.
    ASSERT_TRUE(numeric->zeroFill.IsSupported());
    ASSERT_TRUE(numeric->securityLevel.IsSupported());
    std::unique_ptr<Terminal> previous = m_project->SetTerminal(CreateModel("ZEVQ700_100"));
    EXPECT_FALSE(numeric->zeroFill.IsSupported());
    SetPreviousTerminal(previous.get());
    // The order is fixed: the new terminal is already in the project and the old one announced as
    // the previous one before the object is told of the change.
    EXPECT_TRUE(numeric->OnTerminalChange(true));
    SetPreviousTerminal(nullptr);
    // populate had set true here and 3 for the security level, so false and 0 are the result of
    // the change. Positions 7 and gain 0.5, also away from their defaults, must survive it.
    EXPECT_FALSE(numeric->zeroFill.GetValue());
    EXPECT_EQ(numeric->securityLevel.GetValue(), 0u);
    EXPECT_EQ(numeric->positions.GetValue(), 7u);
    EXPECT_EQ(numeric->gain.GetValue(), 0.5);
}

// Lets a test choose the layout: the printed objects ask the canvas for table mode, and the
// collected lines are then read from it.
class PrintPage : public PrintCanvas {
public:
    bool IsTableMode() const override { return table; }
    bool table = false;
};

TEST_F(TextObjectsFile, PrintOutsInBothLayouts)
{
    DTextBlock& block = textBlock(4);
    populate(block);
    // The jump made by populate leads to block 12. Giving that block a name lets the print-outs
    // show it: "12 Tanks" in one layout, "Tanks" and "12" in the other.
    DBlock* target = GetBlockContainer()->CreateBlock(12, false);
    ASSERT_NE(target, nullptr);
    target->name.SetText("Tanks");
    std::vector<std::string> detailed;
    std::vector<std::string> rows;
    NoLayout layout;
    DContainer::Position at;
    for (DBase* child = block.GetFirst(at); child; child = block.GetNext(at)) {
        // Each object gets a new page for each layout, so no object's output depends on what was
        // printed before it. The lines are then joined in block order.
        PrintPage page;
        EXPECT_TRUE(child->PrintBody(page, layout, PrintRange()));
        detailed.insert(detailed.end(), page.lines.begin(), page.lines.end());
        PrintPage table;
        table.table = true;
        EXPECT_TRUE(child->PrintBody(table, layout, PrintRange()));
        rows.insert(rows.end(), table.lines.begin(), table.lines.end());
    }
    // A "---" line opens each object. The message ends with its positions: its security level 6
    // and its index range 2 to 9 are set but not printed.
    const std::vector<std::string> expectedDetailed = {
        "---",
        "ANALOG NUMERIC  [1,1]",
        "\tAnalog signal\t: Internal variables: D8192",
        "Positions\t: 7",
        "Decimals\t: 2",
        "Maneuverable\t: YES",
        "Minimum value\t: -5.5",
        "Maximum value\t: 250",
        "Offset\t: 2",
        "Gain\t: 0.5",
        "Security level\t: 3",
        "Zero fill\t: YES",
        "---",
        "BARGRAPH  [2,1]",
        "\tAnalog signal\t: Internal variables: D8192",
        "Positions\t: 12",
        "Direction\t: Right",
        "Minimum value\t: 10",
        "Maximum value\t: 90",
        "Offset\t: -1",
        "Gain\t: 2",
        "---",
        "DATE AND TIME  [3,1]",
        "Day of the week\t: YES",
        "Date\t: YES",
        "Time\t: NO",
        "Maneuverable\t: YES",
        "Security level\t: 2",
        "---",
        "DIGITAL TEXT  [4,1]",
        "\tDigital signal\t: Internal variables: M8192",
        "Text 0\t: stopped",
        "Text 1\t: RUNNING",
        "Maneuverable\t: YES",
        "Security level\t: 1",
        "---",
        "JUMP  [5,1]",
        "Jump->\t: 12 Tanks",
        "---",
        "MULTIPLE CHOICE  [6,1]",
        "\tInternal variables: D8192",
        "\t\t\t\t0\tStep 0\t",
        "\t\t\t\t1\tStep 1\tMAN",
        "\t\t\t\t2\tStep 2\t",
        "\t\t\t\t3\tStep 3\tMAN",
        "\t\t\t\t4\tStep 4\t",
        "\t\t\t\t5\tStep 5\tMAN",
        "\t\t\t\t6\tStep 6\t",
        "\t\t\t\t7\tStep 7\tMAN",
        "Security level\t: 4",
        "---",
        "TEXT  [7,1]",
        "\tAnalog signal\t: Internal variables: D8192",
        "Positions\t: 16",
        "Maneuverable\t: YES",
        "Security level\t: 5",
        "---",
        "MESSAGE  [8,1]",
        "\tAnalog signal\t: Internal variables: D8192",
        "Library number\t: 3 Alarms",
        "Positions\t: 0"
    };
    // The numeric's row packs its fields together: "7,2" is positions and decimals, "-5.5 - 250"
    // the range, and "2+0.5*X" the offset plus the gain times the value. The bar has "-1+2*X" in
    // the same way. Only the choice takes more than one row, one for each text after its heading.
    const std::vector<std::string> expectedRows = {
        "ANA NUMERIC\t[  1,  1]\tInternal variables: D8192\t\t7,2 -5.5 - 250 2+0.5*X MAN",
        "BARGRAPH\t[  2,  1]\tInternal variables: D8192\t\t10 - 90 -1+2*X",
        "DATE AND TIME\t[  3,  1]\tDay of the week Date MAN\t\t",
        "DIGITAL TEXT\t[  4,  1]\tInternal variables: M8192\t\t0[ stopped] 1[ RUNNING] 1MAN",
        "JUMP\t[  5,  1]\tTanks\t->\t12",
        "MULTIPLE CHOICE\t[  6,  1]\tInternal variables: D8192\t\t",
        "\t\t\t\t0\tStep 0\t",
        "\t\t\t\t1\tStep 1\tMAN",
        "\t\t\t\t2\tStep 2\t",
        "\t\t\t\t3\tStep 3\tMAN",
        "\t\t\t\t4\tStep 4\t",
        "\t\t\t\t5\tStep 5\tMAN",
        "\t\t\t\t6\tStep 6\t",
        "\t\t\t\t7\tStep 7\tMAN",
        "TEXT\t[  7,  1]\tInternal variables: D8192\t\tMAN",
        "MESSAGE\t[  8,  1]\tInternal variables: D8192\tAlarms\t3"
    };
    EXPECT_EQ(detailed, expectedDetailed);
    EXPECT_EQ(rows, expectedRows);

    // A page that stops taking lines stops the print-out, which then fails.
    DContainer::Position first;
    PrintPage full;
    // The numeric prints 12 lines in the detailed layout, so a limit of 3 cuts it off right after
    // its signal line.
    full.accepted = 3;
    EXPECT_FALSE(block.GetFirst(first)->PrintBody(full, layout, PrintRange()));
    EXPECT_EQ(full.lines.size(), 3u);
}

// Imports a section with just four keys and compares the rest with a newly made object, so the
// test holds no default values of its own.
TEST_F(TextObjectsFile, MissingKeysKeepTheDefaults)
{
    const DTxAnaNumeric fresh;
    DTxAnaNumeric numeric;
    TextArchive archive;
    archive.OpenMemoryRead("[TxAnaNumeric]\nRow=2\nCol=3\nIO=D8192@8\nDecimals=1\n\n");
    archive.NextLine();
    archive.NextLine();
    archive.EnterLevel();
    numeric.ImportText(archive);
    // Row and column are taken from the file as they stand, without the one that the print-outs
    // add.
    EXPECT_EQ(numeric.GetRow(), 2);
    EXPECT_EQ(numeric.GetColumn(), 3);
    EXPECT_EQ(numeric.decimals.GetValue(), 1u);
    EXPECT_EQ(numeric.positions.GetValue(), fresh.positions.GetValue());
    // The file has no key for the width, so it has to follow the positions, here the default ones.
    EXPECT_EQ(numeric.GetWidth(), static_cast<int32_t>(fresh.positions.GetValue()));
    EXPECT_EQ(numeric.gain.GetValue(), fresh.gain.GetValue());
    EXPECT_EQ(numeric.maxValue.GetValue(), fresh.maxValue.GetValue());
    EXPECT_EQ(numeric.zeroFill.GetValue(), fresh.zeroFill.GetValue());
}

} // namespace
} // namespace td::test
