// Creating and renumbering blocks on real projects: the create dialog with its lowest free
// number, row widths, editor and refused creation; renumbering a block through its header
// with every reference moved along and the file reopening equal; and the new-number
// question of a pasted block.

#include "BlockDialogFixture.h"

#include "objects/blocks/DGraphicBlock.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/graphics/DGrGroup.h"
#include "objects/graphics/DGrJump.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/graphics/DGrTouchKey.h"
#include "objects/lists/DKey.h"
#include "objects/lists/DKeyContainer.h"
#include "objects/lists/DMacroEventContainer.h"
#include "objects/lists/DMacrosContainer.h"
#include "objects/text/DTxJump.h"
#include "project/ProjectFile.h"
#include "support/BlockObjects.h"
#include "terminal/TDisplay.h"
#include "ui/project/CDiaBlockChange.h"
#include "ui/project/CDiaBlockHeader.h"
#include "ui/project/CDiaBlockHeaderCreate.h"
#include "ui/shell/ViewOpening.h"
#include "ui/shell/ViewRegistry.h"
#include "ui/text/CViewText.h"

#include <QRadioButton>

namespace td::test {
namespace {

using Create = CDiaBlockHeaderCreate;

// Drives the create, header and number dialogs as a user would, by typing into controls and
// calling accept, and then reads the result back from the open project. Each test opens a project
// first, since the block lookups work on the current project, and installs its view recorder or
// scripted answer before the accept that triggers it. The creation tests keep their dialog in the
// fixture, while the others build theirs on the stack. The renumbering tests plant block numbers
// in many places with one helper and read them back in a fixed order with another, so that one
// list comparison covers them all.
class BlockCreation : public BlockDialogTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first. The text view is registered for these tests because an
        // accepted creation opens the new text block in its editor, which one test looks up.
        BlockDialogTest::SetUp();
        CViewText::Register();
    }
    void TearDown() override
    {
        // The dialog is destroyed before the base fixture takes down what it was opened on. The
        // empty factory then replaces the one SetUp registered, so that later tests do not inherit
        // the text editor.
        m_create.reset();
        RegisterViewFactory(kViewTextBlockEditor, {});
        BlockDialogTest::TearDown();
    }
    // Shows a create dialog and waits until its window is exposed, which the focus checks need. A
    // second call destroys the previous dialog, so a reference from an earlier call must not be
    // used afterwards. The wait uses EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    Create& OpenCreate(std::unique_ptr<DBlock> prototype = nullptr)
    {
        m_create = std::make_unique<Create>(std::move(prototype));
        m_create->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_create.get()));
        return *m_create;
    }

    std::unique_ptr<Create> m_create;
};

TEST_F(BlockCreation, NewBlockTakesTheLowestFreeNumberAndOpensInItsEditor)
{
    OpenModel("TAVIRO10_200");
    HintRecorder& views = Recorder(kViewTest);
    // Read before the dialog is accepted, because the creation itself uses this number up and a
    // later call would give another one.
    const int32_t free = GetBlockContainer()->GetFirstFreeBlockNo();
    ASSERT_GE(free, 0);
    ASSERT_EQ(Block(free), nullptr);
    Create& dialog = OpenCreate();
    EXPECT_EQ(Item<QLineEdit>(dialog, Create::kNumber)->text(), QString::number(free));
    // A character display makes text blocks only.
    EXPECT_TRUE(Item<QRadioButton>(dialog, Create::kText)->isChecked());
    EXPECT_FALSE(Item(dialog, Create::kGraphic)->isEnabled());
    Type(Item<QLineEdit>(dialog, Create::kName), "Valves");
    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    DBlock* made = Block(free);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(dialog.GetCreatedBlock(), made);
    EXPECT_TRUE(made->IsTextBlock());
    EXPECT_EQ(made->name.Get(), "Valves");
    EXPECT_TRUE(DocumentModified());
    // The view is told twice, both times with hint 1 and the new block, so a dropped or an
    // additional notification fails here as well as a wrong block.
    EXPECT_EQ(views.hints, (std::vector<std::pair<int32_t, DBase*>>{{1, made}, {1, made}}));
    EXPECT_NE(FindViewOfKind(kViewTextBlockEditor, free), nullptr);
}

// Creates one block per width radio and reads its width back: the display's columns for the fixed
// width, 0 for rows that end with line breaks.
TEST_F(BlockCreation, TextBlockRowsFollowTheWidthRadio)
{
    OpenModel("TAVIRO10_200");
    const int32_t columns = Model().GetDisplay()->GetCharacterColumns();
    struct Case {
        int32_t radio;
        int32_t width;
    };
    int32_t number = 20;
    for (const Case& c : {Case{Create::kFixedWidth, columns}, Case{Create::kLineBreaks, 0}}) {
        SCOPED_TRACE(c.radio);
        Create& dialog = OpenCreate();
        // A disabled radio is skipped before the number is raised. With both enabled the blocks
        // become 21 and 22, with one enabled only 21 is made, and with none the number stays at
        // 20, which the check after the loop reports.
        if (!Item(dialog, c.radio)->isEnabled())
            continue;
        Click(dialog, c.radio);
        Type(Item<QLineEdit>(dialog, Create::kNumber), QString::number(++number));
        dialog.accept();
        // The cast gives null both when no block was created and when the block is not a text
        // block, so the one check covers both.
        auto* text = dynamic_cast<DTextBlock*>(Block(number));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetWidth(), c.width);
    }
    EXPECT_GT(number, 20) << "no width radio could be chosen";
}

TEST_F(BlockCreation, TakenNumberIsRefusedAndTheStartingNumberAccepted)
{
    OpenFixture(kKeysProject);
    Create& dialog = OpenCreate();
    // The proposed number is kept before it is typed over, since the second half of the test
    // returns to it.
    const QString start = Item<QLineEdit>(dialog, Create::kNumber)->text();
    Type(Item<QLineEdit>(dialog, Create::kNumber), QString::number(kGraphicBlockNo));
    dialog.accept();
    // A refusal leaves the same dialog open with the focus on the number, so the entry can be
    // corrected and accepted again without reopening.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Messages(), std::vector<std::string>{"Selected block already exists!"});
    EXPECT_EQ(QApplication::focusWidget(), Item(dialog, Create::kNumber));
    Type(Item<QLineEdit>(dialog, Create::kNumber), start);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_NE(Block(start.toInt()), nullptr);
}

TEST_F(BlockCreation, RefusedCreationMakesNothing)
{
    // A text block in a project with Unicode texts needs the user's word, which is refused.
    OpenFixture(kKeysProject);
    // The comparison at the end is made on the saved form of the whole project, so it also catches
    // side effects outside the block list.
    const std::string before = SavedBytes();
    const int32_t free = GetBlockContainer()->GetFirstFreeBlockNo();
    // The prototype makes the dialog start with a text block, the kind that raises the question in
    // this project. It carries the free number, so the number itself is no ground for a refusal.
    Create& dialog = OpenCreate(std::make_unique<DTextBlock>(free));
    // The answer has to be scripted before accept, because the question is asked and answered
    // inside that call.
    m_prompt.Script(UserPrompt::Answer::Cancel);
    dialog.accept();
    EXPECT_EQ(Block(free), nullptr);
    EXPECT_EQ(dialog.GetCreatedBlock(), nullptr);
    EXPECT_EQ(SavedBytes(), before);
}

class BlockRenumbering : public BlockDialogTest {
protected:
    static constexpr int32_t kOld = kGraphicBlockNo;
    // Free in the fixture project and between its blocks 3 and 7: blocks 0, 3, 7 and 12 become 0,
    // 5, 7 and 12.
    static constexpr int32_t kNew = 5;
    // A number the fixture's macros do not have.
    static constexpr int32_t kMacroNo = 9;

    // Every kind of reference to the block: a jump and, in a group, a touch key on block 12,
    // a text jump on block 7, a local key of block 12, a global key, a macro step and the
    // background block of block 0. Each names kOld, and one more of each names block 12.
    void AddReferences()
    {
        auto* graphic = dynamic_cast<DGraphicBlock*>(Block(12));
        auto* text = dynamic_cast<DTextBlock*>(Block(kTextBlockNo));
        // A failed ASSERT in this helper ends the helper and not the calling test. The caller
        // therefore compares the planted numbers with the full expected list before it renumbers
        // anything.
        ASSERT_NE(graphic, nullptr);
        ASSERT_NE(text, nullptr);
        AddObject<DGrJump>(*graphic, 10, 10, 60, 20).BlockNo().SetValue(kOld);
        auto group = std::make_unique<DGrGroup>(10, 40, 60, 30);
        auto key = std::make_unique<DGrTouchKey>();
        // The qualified name calls the SetRect of DGrObject itself, even where the derived class
        // has one of its own.
        key->DGrObject::SetRect(GrRect(10, 40, 60, 70));
        key->Type().SetValue(TouchKeyFunction::BlockJump);
        key->BlockNo().SetValue(kOld);
        ASSERT_TRUE(group->AddMember(std::move(key)));
        // The rectangle holds no block number, so References passes over it and the group adds
        // exactly one entry to the list.
        auto frame = std::make_unique<DGrRectangle>();
        frame->DGrObject::SetRect(GrRect(10, 40, 70, 70));
        ASSERT_TRUE(group->AddMember(std::move(frame)));
        ASSERT_TRUE(graphic->AddTail(group.release()));
        // On a free row of the text block.
        auto* jump = new DTxJump(2, 0);
        jump->blockNo.SetValue(kOld);
        ASSERT_TRUE(text->PlaceObject(2, 0, jump));
        // Confirms that the very object placed is among the children of the text block, because
        // References finds text jumps by walking that same list.
        std::vector<DBase*> placed;
        text->CollectChildren(placed);
        ASSERT_NE(std::find(placed.begin(), placed.end(), jump), placed.end());
        // The local keys of block 12 come first and the global keys second, each with key 1 on
        // kOld and key 2 on 12. The entries on 12 must survive the renumbering, which shows that
        // only matching numbers are changed.
        for (DKeyContainer* keys : {&graphic->GetKeyContainer(), GetKeyContainer()}) {
            ASSERT_NE(keys, nullptr);
            DKey step(1);
            step.type.SetValue(KeyFunction::BlockJump);
            step.blockNo.SetValue(kOld);
            ASSERT_TRUE(keys->StoreKey(1, step));
            // The same step object is changed and stored again. The expected pair of kOld and 12
            // holds only if key 1 kept the number it was stored with.
            step.blockNo.SetValue(12);
            ASSERT_TRUE(keys->StoreKey(2, step));
        }
        DMacroEventContainer macro;
        macro.no.SetValue(kMacroNo);
        macro.name.SetText("JUMPS");
        DMacroEventContainer* added = GetMacrosContainer()->AddMacro(macro);
        ASSERT_NE(added, nullptr);
        // The step goes into the macro that AddMacro returned, which is the one in the project,
        // and not into the local object it was added from.
        DMacroKey* jumpStep = added->AddStep(DMacroKey(1));
        ASSERT_NE(jumpStep, nullptr);
        jumpStep->type.SetValue(KeyFunction::BlockJump);
        jumpStep->blockNo.SetValue(kOld);
        Block(0)->preloadBlockNo.SetValue(kOld);
    }
    // The block numbers the references name, in the order AddReferences makes them.
    std::vector<uint32_t> References(DProject& project)
    {
        // Block and the container accessors work on the current project, so the given one is made
        // current for this scope. Without it, reading the reopened project would return the
        // numbers of the open document.
        CurrentProjectScope current(&project);
        auto* graphic = dynamic_cast<DGraphicBlock*>(Block(12));
        auto* text = dynamic_cast<DTextBlock*>(Block(kTextBlockNo));
        std::vector<uint32_t> numbers;
        // An empty list makes the caller's comparison fail cleanly instead of reading through a
        // null pointer.
        if (!graphic || !text)
            return numbers;
        // A graphic block lists the members of its groups in the group's place.
        std::vector<DBase*> objects;
        graphic->CollectChildren(objects);
        for (DBase* object : objects) {
            if (auto* jump = dynamic_cast<DGrJump*>(object))
                numbers.push_back(jump->BlockNo().GetValue());
            if (auto* key = dynamic_cast<DGrTouchKey*>(object))
                numbers.push_back(key->BlockNo().GetValue());
        }
        objects.clear();
        text->CollectChildren(objects);
        for (DBase* object : objects)
            if (auto* jump = dynamic_cast<DTxJump*>(object))
                numbers.push_back(jump->blockNo.GetValue());
        // A missing key is entered as 0 and not left out, so the later entries keep their places
        // and a failed comparison shows which reference is gone. The macro step below is treated
        // the same way.
        for (DKeyContainer* keys : {&graphic->GetKeyContainer(), GetKeyContainer()})
            for (int32_t keyNo : {1, 2})
                numbers.push_back(keys->FindKey(keyNo) ? keys->FindKey(keyNo)->blockNo.GetValue() : 0);
        DMacroEventContainer* macro = GetMacrosContainer()->FindMacroByNumber(kMacroNo);
        numbers.push_back(macro && macro->GetStepAt(0) ? macro->GetStepAt(0)->blockNo.GetValue() : 0);
        numbers.push_back(Block(0)->preloadBlockNo.GetValue());
        return numbers;
    }
};

TEST_F(BlockRenumbering, NewNumberMovesEveryReferenceAndTheFileReopensEqual)
{
    OpenFixture(kKeysProject);
    AddReferences();
    const std::vector<uint32_t> before = References(Project());
    // Nine entries in order: jump, touch key, text jump, local keys 1 and 2, global keys 1 and 2,
    // macro step, background block. This proves the starting point, so that the comparison after
    // the renumbering means something.
    ASSERT_EQ(before, (std::vector<uint32_t>{kOld, kOld, kOld, kOld, 12, kOld, 12, kOld, kOld}));
    HintRecorder& views = Recorder(kViewTest);
    CDiaBlockHeader dialog(Block(kOld));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    Type(Item<QLineEdit>(dialog, CDiaBlockHeader::kNumber), QString::number(kNew));
    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);

    EXPECT_EQ(Block(kOld), nullptr);
    ASSERT_NE(Block(kNew), nullptr);
    // The name shows that the block itself moved to the new number and was not replaced by an
    // empty one.
    EXPECT_EQ(Block(kNew)->name.Get(), "Pumps");
    EXPECT_EQ(References(Project()), (std::vector<uint32_t>{kNew, kNew, kNew, kNew, 12, kNew, 12, kNew, kNew}));
    // The list stays in number order.
    std::vector<int32_t> numbers;
    DContainer::Position at;
    // Walks the container in its stored order, with the position carrying the place from one call
    // to the next. Sorting is then checked on that order, and the count rules out a second block
    // under the new number.
    for (DBase* child = GetBlockContainer()->GetFirst(at); child; child = GetBlockContainer()->GetNext(at))
        numbers.push_back(static_cast<DBlock*>(child)->GetNo());
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
    EXPECT_EQ(std::count(numbers.begin(), numbers.end(), kNew), 1);
    EXPECT_TRUE(DocumentModified());
    EXPECT_EQ(views.Hints(), (std::vector<int32_t>{4, 19}));

    // The model has no touch keys, which a file of it does not keep: the group goes before
    // the file is written.
    Block(12)->RemoveChildrenIf([](DBase& child) { return child.GetTypeId() == DGrGroup::kTypeId; });
    ExpectReopensEqualAndResavesIdentical();
    std::unique_ptr<DProject> reopened = OpenProjectFile(m_temp / "first.hna");
    ASSERT_NE(reopened, nullptr);
    // Eight entries instead of nine: the touch key went with its group, while the other references
    // come back from the file with the same values as in memory.
    EXPECT_EQ(References(*reopened), (std::vector<uint32_t>{kNew, kNew, kNew, 12, kNew, 12, kNew, kNew}));
}

// Calls the container directly, without a dialog in front. One call aims at a number in use, the
// other starts from 4, which no block has. Both must return false and leave the document
// unmodified.
TEST_F(BlockRenumbering, RenumberingIsRefusedOntoATakenNumber)
{
    OpenFixture(kKeysProject);
    EXPECT_FALSE(GetBlockContainer()->RenumberBlock(kOld, kTextBlockNo));
    EXPECT_FALSE(GetBlockContainer()->RenumberBlock(4, 6));
    EXPECT_NE(Block(kOld), nullptr);
    EXPECT_FALSE(DocumentModified());
}

using BlockChange = BlockDialogTest;

TEST_F(BlockChange, NewNumberIsCheckedAndATakenOneOverwrittenOnlyOnYes)
{
    OpenFixture(kKeysProject);
    // The limit is pinned because the test types 990 as the first number above it. With another
    // limit that entry could be valid and the next checks would fail for the wrong reason.
    ASSERT_EQ(Model().GetLastUserBlockNo(), 989);
    CDiaBlockChange dialog(kGraphicBlockNo);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* current = Item<QLineEdit>(dialog, CDiaBlockChange::kCurrentNo);
    auto* number = Item<QLineEdit>(dialog, CDiaBlockChange::kNewNo);
    EXPECT_EQ(current->text(), QString::number(kGraphicBlockNo));
    EXPECT_EQ(number->text(), QString::number(GetBlockContainer()->GetFirstFreeBlockNo()));

    Type(number, "990");
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Messages(), std::vector<std::string>{"Block number is not valid"});

    // A taken number asks; No keeps the dialog with the focus on the number.
    Type(number, QString::number(kTextBlockNo));
    // Clears the messages of the invalid number, so that the comparison below sees only the
    // question about the taken one.
    m_prompt.ClearAsked();
    m_prompt.Script(UserPrompt::Answer::No);
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(Messages(), std::vector<std::string>{"Selected block will be overwritten. Proceed?"});
    EXPECT_EQ(m_prompt.Asked().back().caption, "Warning");
    EXPECT_EQ(m_prompt.Asked().back().buttons, UserPrompt::Buttons::YesNo);
    EXPECT_EQ(QApplication::focusWidget(), number);

    // The number is still in the edit after the No, so a changed answer alone is enough to get the
    // same entry accepted.
    m_prompt.Script(UserPrompt::Answer::Yes);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetNewNo(), kTextBlockNo);
    // The dialog only asks: the project is as it was.
    EXPECT_NE(Block(kGraphicBlockNo), nullptr);
    EXPECT_FALSE(DocumentModified());
}

} // namespace
} // namespace td::test
