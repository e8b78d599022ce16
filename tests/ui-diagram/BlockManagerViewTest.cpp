// The Block Manager window offscreen in the real shell, on real project files: opened with
// Ctrl+M, driven with the mouse and keys, its commands, tips, zoom and hints, its editing
// of jumps, keys and blocks, and the project saved and read back.

#include "ui-diagram/BlockManagerFixture.h"

#include "core/ObjectSheetSeam.h"
#include "objects/blocks/DKeyField.h"
#include "objects/graphics/DGrGroup.h"
#include "objects/graphics/DGrJump.h"
#include "objects/graphics/DGrStaticText.h"
#include "objects/lists/DKey.h"
#include "objects/text/DTxJump.h"
#include "ui/diagram/KeyFieldLabel.h"
#include "ui/panels/QPainterFrontCanvas.h"
#include "support/LanguageTables.h"
#include "ui/panels/CDiaSelectFKeyLocal.h"
#include "ui/controls/CUniCodeEdit.h"
#include "support/ChooseLanguage.h"
#include "terminal/Terminal.h"
#include "ui/shell/ObjectClipboard.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>

#include <map>
#include <set>

namespace td::test {
namespace {

TEST_F(BlockManagerView, CtrlMOpensOneBlockManagerTitledAsSuch)
{
    CViewBlockDiagram* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(GetActiveChildFrame()->GetViewKind(), kViewBlockDiagram);
    EXPECT_NE(GetActiveChildFrame()->windowTitle().indexOf("Block Manager"), -1);
    // The menu item carries Ctrl+M; a second Ctrl+M activates the same window.
    QAction* item = GetMainFrame()->FindMenuAction(30107);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->shortcut(), QKeySequence("Ctrl+M"));
    OpenBlockListView();
    // The menu's states are refreshed when the program is idle, as before a user's choice.
    GetMainFrame()->UpdateCommandStates();
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_EQ(GetActiveChildView(), view);
    int count = 0;
    for (CKDMdiChildWnd* frame : document->GetFrames())
        count += frame->GetViewKind() == kViewBlockDiagram ? 1 : 0;
    EXPECT_EQ(count, 1);
    // Every block of the project has its box.
    for (uint32_t number : {0U, 1U, 2U, 5U, 6U, 8U})
        EXPECT_NE(view->GetDiagram()->FindNode(number), nullptr) << number;
    // A picture of the window for a person to look at.
    GetActiveChildFrame()->grab().save(QString::fromStdString((std::filesystem::current_path() / "BlockManager.png").string()));
}

TEST_F(BlockManagerView, ClicksCtrlClicksAndShortDragsSelect)
{
    CViewBlockDiagram* view = Open();
    ASSERT_NE(view, nullptr);
    Click(*view, Center(*view, Node(*view, 1)));
    EXPECT_EQ(Selected(*view), std::vector<uint32_t>{1});
    Click(*view, Center(*view, Node(*view, 2)), Qt::ControlModifier);
    EXPECT_EQ(Selected(*view).size(), 2U);
    // A click on a selected box without Ctrl leaves nothing selected.
    Click(*view, Center(*view, Node(*view, 2)));
    EXPECT_TRUE(Selected(*view).empty());
    // A drag of 3 units or less is a click.
    const QPoint from = Center(*view, Node(*view, 5));
    const Point pressed = view->ClientToDiagram(from);
    const QPoint to = view->DiagramToClient({pressed.x + 2, pressed.y});
    Drag(*view, from, to);
    EXPECT_EQ(Selected(*view), std::vector<uint32_t>{5});
    EXPECT_EQ(view->GetDragState(), CViewBlockDiagram::kDragNone);
}

TEST_F(BlockManagerView, RubberBandSelectsTheBoxesInside)
{
    CViewBlockDiagram* view = Open();
    ASSERT_NE(view, nullptr);
    BlockDiagram& diagram = *view->GetDiagram();
    DeviceRect first;
    Node(*view, 0).GetRect(first);
    // A band from the empty corner over the first box only.
    const QPoint from = view->DiagramToClient({first.left - 3, first.top - 3});
    const QPoint to = view->DiagramToClient({first.right + 2, first.bottom + 2});
    ASSERT_EQ(diagram.NodeAt(view->ClientToDiagram(from)), nullptr);
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, from);
    Move(*view, to);
    EXPECT_EQ(view->GetDragState(), CViewBlockDiagram::kDragBand);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, to);
    EXPECT_EQ(Selected(*view), std::vector<uint32_t>{0});
    EXPECT_EQ(view->GetDragState(), CViewBlockDiagram::kDragNone);
}

TEST_F(BlockManagerView, DraggingOutsideTheWindowScrollsTowardsThePointer)
{
    CViewBlockDiagram* view = Open();
    ASSERT_NE(view, nullptr);
    GetActiveChildFrame()->resize(320, 240);
    view->SetZoom(200, false);
    QCoreApplication::processEvents();
    const QPoint from = Center(*view, Node(*view, 0));
    ASSERT_TRUE(view->viewport()->rect().contains(from));
    ASSERT_EQ(view->GetScrollPosition().x(), 0);
    const Point pressed = view->ClientToDiagram(from);
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, from);
    Move(*view, from + QPoint(10, 0));
    EXPECT_EQ(view->GetDragState(), CViewBlockDiagram::kDragArrow);
    // Beyond the right edge: the view scrolls to the right, not down.
    Move(*view, QPoint(view->viewport()->width() + 60, from.y()));
    EXPECT_GT(view->GetScrollPosition().x(), 0);
    EXPECT_EQ(view->GetScrollPosition().y(), 0);
    // Back at the press point the release is a click and creates nothing.
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, view->DiagramToClient(pressed));
    EXPECT_FALSE(document->IsModified());
}

TEST_F(BlockManagerView, ExpandBoxCollapsesAndExpandsWithoutRebuild)
{
    CViewBlockDiagram* view = Open();
    ASSERT_NE(view, nullptr);
    BlockDiagram* diagram = view->GetDiagram();
    BlockNode& main = Node(*view, 0);
    DeviceRect box;
    ASSERT_TRUE(main.GetExpandBoxRect(box));
    const QPoint at = view->DiagramToClient({(box.left + box.right) / 2, (box.top + box.bottom) / 2});
    Click(*view, at);
    EXPECT_FALSE(main.expanded);
    EXPECT_FALSE(Node(*view, 1).visible);
    Click(*view, at);
    EXPECT_TRUE(main.expanded);
    EXPECT_TRUE(Node(*view, 1).visible);
    EXPECT_EQ(view->GetDiagram(), diagram);
    EXPECT_TRUE(Selected(*view).empty());
}

TEST_F(BlockManagerView, RightClickShowsTheMenuOfWhatIsUnderIt)
{
    CViewBlockDiagram* view = Open();
    ASSERT_NE(view, nullptr);
    Click(*view, Center(*view, Node(*view, 1)));
    // On an unselected box: the others are deselected, the "Block" menu shows.
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, Center(*view, Node(*view, 2)));
    EXPECT_EQ(Selected(*view), std::vector<uint32_t>{2});
    ASSERT_NE(view->GetLastContextMenu(), nullptr);
    EXPECT_EQ(view->GetLastContextMenu()->title(), "Block");
    view->GetLastContextMenu()->hide();
    // On one of several selected boxes: the selection stays.
    Click(*view, Center(*view, Node(*view, 5)), Qt::ControlModifier);
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, Center(*view, Node(*view, 5)));
    EXPECT_EQ(Selected(*view).size(), 2U);
    EXPECT_EQ(view->GetLastContextMenu()->title(), "Block");
    view->GetLastContextMenu()->hide();
    // On empty space: "Global".
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, view->DiagramToClient({1, 1}));
    EXPECT_EQ(view->GetLastContextMenu()->title(), "Global");
    view->GetLastContextMenu()->hide();
}

TEST_F(BlockManagerView, ZoomStepsByTwentyBetweenTwentyAndTwoHundred)
{
    CViewBlockDiagram* view = Open();
    ASSERT_NE(view, nullptr);
    view->SetZoom(20, false);
    EXPECT_FALSE(Enabled(*view, CViewBlockDiagram::kZoomOut));
    int steps = 0;
    while (Enabled(*view, CViewBlockDiagram::kZoomIn)) {
        view->OnCommand(CViewBlockDiagram::kZoomIn);
        ++steps;
    }
    EXPECT_EQ(steps, 9);
    EXPECT_EQ(view->GetZoom(), 200);
    EXPECT_EQ(Stored().scale.GetValue(), 200U);
    EXPECT_TRUE(document->IsModified());
    view->SetZoom(110, false);
    view->OnCommand(CViewBlockDiagram::kZoomIn);
    EXPECT_EQ(view->GetZoom(), 120);
    view->SetZoom(110, false);
    view->OnCommand(CViewBlockDiagram::kZoomOut);
    EXPECT_EQ(view->GetZoom(), 80);
    EXPECT_EQ(Stored().scale.GetValue(), 80U);
    ASSERT_NE(SaveAndReopen(), nullptr);
    EXPECT_EQ(Stored().scale.GetValue(), 80U);
}

TEST_F(BlockManagerView, ToolTipsNameRootsBlocksAndJumpsCutAt79)
{
    CViewBlockDiagram* view = Open();
    ASSERT_NE(view, nullptr);
    BlockDiagram& diagram = *view->GetDiagram();
    ASSERT_NE(diagram.globalRoot, nullptr);
    EXPECT_EQ(view->GetNodeToolTip(*diagram.globalRoot, false), "Root object for globally referenced blocks");
    if (diagram.unrefRoot) {
        EXPECT_EQ(view->GetNodeToolTip(*diagram.unrefRoot, false), "Root object for unreferenced blocks");
    }
    EXPECT_EQ(view->GetNodeToolTip(Node(*view, 1), false), "Text block 1 - Text");
    EXPECT_EQ(view->GetNodeToolTip(Node(*view, 0), true), "Graphic block 0 - Main. Click to contract sub blocks");
    Node(*view, 0).expanded = false;
    EXPECT_EQ(view->GetNodeToolTip(Node(*view, 0), true), "Graphic block 0 - Main. Click to expand sub blocks");
    Node(*view, 0).expanded = true;
    // The jump of block 0 to block 1, and the tip as the window gives it at its middle.
    for (const auto& reference : diagram.references) {
        if (reference->kind == 1 && reference->sourceNo == 0 && reference->targetNo == 1) {
            EXPECT_EQ(view->GetReferenceToolTip(*reference), "Block jump from graphic block 0 (Main) to text block 1 (Text)");
        }
    }
    std::string text;
    const void* object = nullptr;
    EXPECT_TRUE(view->GetToolTipText(Center(*view, Node(*view, 2)), text, object));
    EXPECT_EQ(text, "Graphic block 2 - Two");
    EXPECT_EQ(object, &Node(*view, 2));
    // The tip control shows at most 79 characters.
    Blocks().FindBlock(2)->name.SetText(std::string(90, 'x'));
    document->UpdateAllViews(nullptr, 2, Blocks().FindBlock(2));
    ASSERT_NE(view->GetDataTip(), nullptr);
    EXPECT_EQ(view->GetDataTip()->GetBackground(), QColor(255, 255, 208));
    EXPECT_TRUE(view->GetToolTipText(Center(*view, Node(*view, 2)), text, object));
    EXPECT_GT(text.size(), 79U);
}

TEST_F(BlockManagerView, GlobalKeyJumpTipNamesKeyAndTarget)
{
    CViewBlockDiagram* view = Open(std::filesystem::path("panels") / "keys.hna");
    ASSERT_NE(view, nullptr);
    bool found = false;
    for (const auto& reference : view->GetDiagram()->references) {
        if (reference->kind != 2 || reference->source != view->GetDiagram()->globalRoot)
            continue;
        const std::string tip = view->GetReferenceToolTip(*reference);
        EXPECT_EQ(tip.rfind("Global F", 0), 0U) << tip;
        found = found || tip.find(" block jump to ") != std::string::npos;
    }
    EXPECT_TRUE(found);
}

TEST_F(BlockManagerView, DeleteAsksAndWithDelRefTakesTheJumpsAlong)
{
    CViewBlockDiagram* view = Open();
    ASSERT_NE(view, nullptr);
    Click(*view, Center(*view, Node(*view, 6)));
    // Ctrl+Delete does nothing.
    QTest::keyClick(view, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_TRUE(m_prompt.Asked().empty());
    // No keeps everything.
    m_prompt.Script(Answer::No);
    view->OnCommand(CViewBlockDiagram::kDelete);
    ASSERT_EQ(Messages().size(), 1U);
    EXPECT_EQ(Messages().back(), "Selected items will be deleted. Proceed?");
    EXPECT_NE(Blocks().FindBlock(6), nullptr);
    EXPECT_FALSE(document->IsModified());
    // Yes deletes block 6 and the jump of block 5 that leads to it.
    ASSERT_TRUE(view->GetDiagram()->settings.editDelRef);
    m_prompt.Script(Answer::Yes);
    view->OnCommand(CViewBlockDiagram::kDelete);
    EXPECT_EQ(Blocks().FindBlock(6), nullptr);
    DBlock* five = Blocks().FindBlock(5);
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->GetCount(), 0);
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(view->GetDiagram()->FindNode(6), nullptr);
    ASSERT_NE(SaveAndReopen(), nullptr);
    EXPECT_EQ(Blocks().FindBlock(6), nullptr);
    EXPECT_EQ(Blocks().FindBlock(5)->GetCount(), 0);
}

TEST_F(BlockManagerView, SelectedJumpDeletesItsObjectOnly)
{
    CViewBlockDiagram* view = Open();
    ASSERT_NE(view, nullptr);
    BlockReference* jump = nullptr;
    for (const auto& reference : view->GetDiagram()->references)
        if (reference->sourceNo == 1 && reference->targetNo == 2)
            jump = reference.get();
    ASSERT_NE(jump, nullptr);
    jump->selected = true;
    EXPECT_TRUE(Enabled(*view, CViewBlockDiagram::kDelete));
    m_prompt.Script(Answer::Yes);
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_EQ(Blocks().FindBlock(1)->GetCount(), 0);
    EXPECT_NE(Blocks().FindBlock(2), nullptr);
}

// Open on a selected jump runs the jump's property sheet in place (the sheet stands in for
// itself here); its block's editor stays closed. The graphic editor of the jump's block
// opened instead.
TEST_F(BlockManagerView, OpenOnAJumpRunsItsSheetWithoutOpeningItsBlock)
{
    CViewBlockDiagram* view = Open();
    ASSERT_NE(view, nullptr);
    BlockReference* jump = nullptr;
    for (const auto& reference : view->GetDiagram()->references)
        if (reference->kind == 1 && reference->sourceNo == 0 && reference->targetNo == 1)
            jump = reference.get();
    ASSERT_NE(jump, nullptr);
    DBase* const object = jump->object;
    ASSERT_NE(dynamic_cast<DGrJump*>(object), nullptr);
    jump->selected = true;
    ASSERT_TRUE(Enabled(*view, CViewBlockDiagram::kOpen));
    std::vector<DBase*> sheets;
    const ObjectSheetLauncher previous = RegisterObjectSheet(object->GetTypeId(), [&sheets](DBase& edited, bool) {
        sheets.push_back(&edited);
        return false;
    });
    GetMainFrame()->OnCommand(CViewBlockDiagram::kOpen);
    RegisterObjectSheet(object->GetTypeId(), previous);
    EXPECT_EQ(sheets, std::vector<DBase*>{object});
    EXPECT_EQ(GetActiveChildView(), view);
    EXPECT_FALSE(document->IsModified());
}

TEST_F(BlockManagerView, PointerDragBetweenBlocksMakesALocalKeyThroughTheKeyDialog)
{
    CViewBlockDiagram* view = Open();
    ASSERT_NE(view, nullptr);
    DBlock* source = Blocks().FindBlock(2);
    ASSERT_NE(source, nullptr);
    const int32_t keysBefore = source->GetKeyContainer().GetCount();
    WhenModal([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->accept(); });
    Drag(*view, Center(*view, Node(*view, 2)), Center(*view, Node(*view, 8)));
    EXPECT_EQ(source->GetKeyContainer().GetCount(), keysBefore + 1);
    bool jumps = false;
    DContainer::Position position;
    for (DBase* key = source->GetKeyContainer().GetFirst(position); key; key = source->GetKeyContainer().GetNext(position))
    {
        // A key that jumps, or on a model that cannot jump by key one that shows the
        // target's display signal.
        auto* made = dynamic_cast<DKey*>(key);
        jumps = jumps || made->blockNo.GetValue() == 8 || made->io.GetAddress() == "D8192";
    }
    EXPECT_TRUE(jumps);
    EXPECT_TRUE(document->IsModified());
}

// Deleting a local key's arrow deletes the key; its label group "BDiaKFld_F<n>" goes with it
// only while "Delete key field" is on. The group went also with the setting off.
TEST_F(BlockManagerView, ADeletedLocalKeyTakesItsLabelGroupOnlyWhenTheSettingsSaySo)
{
    CViewBlockDiagram* view = Open();
    ASSERT_NE(view, nullptr);
    DBlock* source = Blocks().FindBlock(2);
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(source->IsGraphicBlock());
    const auto labelGroups = [&](int32_t keyNo) {
        int count = 0;
        DContainer::Position at;
        for (DBase* child = source->GetFirst(at); child; child = source->GetNext(at))
            if (auto* group = dynamic_cast<DGrGroup*>(child))
                count += group->name.Get() == "bdiakfld_f" + std::to_string(keyNo) ? 1 : 0;
        return count;
    };
    for (const bool deleteLabel : {false, true}) {
        SCOPED_TRACE(deleteLabel);
        std::set<uint32_t> before;
        DContainer::Position at;
        for (DBase* key = source->GetKeyContainer().GetFirst(at); key; key = source->GetKeyContainer().GetNext(at))
            before.insert(dynamic_cast<DKey*>(key)->no.GetValue());
        WhenModal([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->accept(); });
        Drag(*view, Center(*view, Node(*view, 2)), Center(*view, Node(*view, 8)));
        DKey* made = nullptr;
        for (DBase* key = source->GetKeyContainer().GetFirst(at); key; key = source->GetKeyContainer().GetNext(at))
            if (!before.count(dynamic_cast<DKey*>(key)->no.GetValue()))
                made = dynamic_cast<DKey*>(key);
        ASSERT_NE(made, nullptr);
        const auto keyNo = int32_t(made->no.GetValue());
        // The key's label as the diagram names it, in a case of its own; the label kept
        // before stands for the same key number.
        const int kept = labelGroups(keyNo);
        auto group = std::make_unique<DGrGroup>(0, 0, 40, 16);
        group->name.SetText("bdiakfld_f" + std::to_string(keyNo));
        group->AddMember(std::make_unique<DGrStaticText>(2, 2));
        ASSERT_TRUE(source->AddTail(group.release()));
        ASSERT_EQ(labelGroups(keyNo), kept + 1);
        view->GetDiagram()->settings.editDelKeyField = deleteLabel;
        bool found = false;
        for (const auto& reference : view->GetDiagram()->references) {
            reference->selected = reference->object == made;
            found = found || reference->selected;
        }
        ASSERT_TRUE(found);
        m_prompt.Script(Answer::Yes);
        QTest::keyClick(view, Qt::Key_Delete);
        EXPECT_EQ(source->GetKeyContainer().FindKey(keyNo), nullptr);
        EXPECT_EQ(labelGroups(keyNo), deleteLabel ? 0 : kept + 1);
        EXPECT_TRUE(document->IsModified());
    }
}

// In Unicode text mode the label typed in the key dialog reaches the key field as typed,
// with characters no OEM code page has. They were read back as 8-bit text and lost.
TEST_F(BlockManagerView, AKeyFieldLabelTypedInUnicodeModeIsStoredWide)
{
    CViewBlockDiagram* view = Open(std::filesystem::path("panels") / "keyfields.hna");
    ASSERT_NE(view, nullptr);
    ChooseLanguage(*GetMainFrame(), 1);
    ASSERT_TRUE(document->GetProject()->IsUnicodeTextMode());
    view = dynamic_cast<CViewBlockDiagram*>(GetActiveChildView());
    ASSERT_NE(view, nullptr);
    DBlock* source = Blocks().FindBlock(3);
    ASSERT_NE(source, nullptr);
    const std::u16string label = u"\u0412\u0445\u043e\u0434";
    int32_t keyNo = 0;
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<CDiaSelectFKeyLocal*>(modal);
        ASSERT_NE(dialog, nullptr);
        // A key of the key field range, keys 2 to 7.
        Item<QRadioButton>(*dialog, 735 + 2)->click();
        auto* insert = Item<QCheckBox>(*dialog, CDiaSelectFKeyLocal::kInsertKeyField);
        ASSERT_TRUE(insert->isEnabled());
        if (!insert->isChecked())
            insert->click();
        auto* text = Item<CUniCodeEdit>(*dialog, CDiaSelectFKeyLocal::kKeyFieldText);
        text->setFocus();
        text->selectAll();
        // Characters typed on a keyboard of their own: each key brings its character.
        for (const QChar character : QString::fromStdU16String(label))
            QTest::sendKeyEvent(QTest::Click, text, Qt::Key_unknown, QString(character), Qt::NoModifier);
        dialog->accept();
        keyNo = dialog->GetChosenKey();
    });
    Drag(*view, Center(*view, Node(*view, 3)), Center(*view, Node(*view, 0)));
    ASSERT_GE(keyNo, 2);
    ASSERT_LE(keyNo, 7);
    EXPECT_EQ(source->GetKeyField().lower[size_t(keyNo - 2)].GetWideText(), label);
    EXPECT_TRUE(document->IsModified());
}

TEST_F(BlockManagerView, JumpModeMakesGraphicAndTextJumps)
{
    CViewBlockDiagram* view = Open();
    ASSERT_NE(view, nullptr);
    view->OnCommand(CViewBlockDiagram::kAddBlockJump);
    EXPECT_TRUE(view->IsCommandChecked(CViewBlockDiagram::kAddBlockJump));
    DBlock* graphic = Blocks().FindBlock(2);
    Drag(*view, Center(*view, Node(*view, 2)), Center(*view, Node(*view, 5)));
    ASSERT_EQ(graphic->GetCount(), 1);
    auto* jump = dynamic_cast<DGrJump*>(graphic->GetFirst());
    ASSERT_NE(jump, nullptr);
    EXPECT_EQ(jump->BlockNo().GetValue(), 5U);
    std::string label;
    jump->Text().GetText(label);
    EXPECT_EQ(label, "Pair A");
    EXPECT_EQ(jump->Positions().GetValue(), 6U);
    // Text block 1 holds a jump already: the new one follows it.
    DBlock* text = Blocks().FindBlock(1);
    Drag(*view, Center(*view, Node(*view, 1)), Center(*view, Node(*view, 6)));
    ASSERT_EQ(text->GetCount(), 2);
    auto* second = dynamic_cast<DTxJump*>(text->GetLast());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->blockNo.GetValue(), 6U);
    ASSERT_NE(SaveAndReopen(), nullptr);
    EXPECT_EQ(Blocks().FindBlock(2)->GetCount(), 1);
    EXPECT_EQ(Blocks().FindBlock(1)->GetCount(), 2);
}

// A jump drawn from a graphic block left the project unmodified, so closing the program
// asked nothing and the jump was lost; a jump from a text block marked it.
TEST_F(BlockManagerView, ADrawnJumpMarksTheProjectSoClosingAsksAndSavesIt)
{
    struct Case {
        uint32_t source;
        uint32_t target;
        int32_t objects;
    };
    // Graphic block 2 is empty; text block 1 holds a jump already.
    for (const Case c : {Case{2, 5, 1}, Case{1, 6, 2}}) {
        SCOPED_TRACE(c.source);
        CViewBlockDiagram* view = Open();
        ASSERT_NE(view, nullptr);
        ASSERT_FALSE(document->IsModified());
        view->OnCommand(CViewBlockDiagram::kAddBlockJump);
        Drag(*view, Center(*view, Node(*view, c.source)), Center(*view, Node(*view, c.target)));
        ASSERT_EQ(Blocks().FindBlock(c.source)->GetCount(), c.objects);
        EXPECT_TRUE(document->IsModified());
        const std::string name = path.string();
        m_prompt.ClearAsked();
        // Yes to the question, and Yes to saving the fixture's older file in this version.
        m_prompt.Script(Answer::Yes);
        m_prompt.Script(Answer::Yes);
        EXPECT_TRUE(GetMainFrame()->close());
        ASSERT_EQ(Messages().size(), 2u);
        EXPECT_EQ(Messages()[0], "Save changes to " + name + "?");
        EXPECT_EQ(Messages()[1].rfind("File was created with an older version.", 0), 0u);
        Restart();
        ASSERT_TRUE(Start());
        document = OpenProjectDocument(path);
        ASSERT_NE(document, nullptr);
        EXPECT_EQ(Blocks().FindBlock(c.source)->GetCount(), c.objects);
        GetMainFrame()->CloseWithoutQuestions();
        Restart();
    }
}

TEST_F(BlockManagerView, TouchKeyModeFromATextBlockShowsNoArrow)
{
    CViewBlockDiagram* view = Open();
    ASSERT_NE(view, nullptr);
    view->OnCommand(CViewBlockDiagram::kAddTouchJump);
    const QPoint from = Center(*view, Node(*view, 1));
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, from);
    Move(*view, Center(*view, Node(*view, 2)));
    EXPECT_EQ(view->GetDragState(), CViewBlockDiagram::kDragNone);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, Center(*view, Node(*view, 2)));
    EXPECT_EQ(Blocks().FindBlock(1)->GetCount(), 1);
    EXPECT_FALSE(document->IsModified());
}

TEST_F(BlockManagerView, PointerDragOntoItsOwnBoxCreatesNothing)
{
    CViewBlockDiagram* view = Open();
    ASSERT_NE(view, nullptr);
    DeviceRect rect;
    Node(*view, 2).GetRect(rect);
    Drag(*view, view->DiagramToClient({rect.left + 4, rect.top + 4}), view->DiagramToClient({rect.right - 4, rect.top + 4}));
    EXPECT_EQ(Blocks().FindBlock(2)->GetCount(), 0);
    EXPECT_EQ(Blocks().FindBlock(2)->GetKeyContainer().GetCount(), 0);
    // The release counts as a click: with Ctrl held it adds the box to the selection.
    Click(*view, Center(*view, Node(*view, 5)));
    Drag(*view, view->DiagramToClient({rect.left + 4, rect.top + 4}), view->DiagramToClient({rect.right - 4, rect.top + 4}),
         Qt::ControlModifier);
    EXPECT_EQ(Selected(*view), (std::vector<uint32_t> {2, 5}));
}

TEST_F(BlockManagerView, CopyHoldsBlocksAndPictureAndPasteRecreatesThem)
{
    CViewBlockDiagram* view = Open();
    ASSERT_NE(view, nullptr);
    // Without blocks the clipboard holds the picture only.
    view->OnCommand(CViewBlockDiagram::kCopy);
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasImage());
    EXPECT_FALSE(ClipboardHasObjectsOfType(DBlockContainer::kTypeId));
    Click(*view, Center(*view, Node(*view, 5)));
    Click(*view, Center(*view, Node(*view, 6)), Qt::ControlModifier);
    EXPECT_TRUE(Enabled(*view, CViewBlockDiagram::kCopy));
    view->OnCommand(CViewBlockDiagram::kCut);
    EXPECT_TRUE(ClipboardHasObjectsOfType(DBlockContainer::kTypeId));
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasImage());
    EXPECT_EQ(Blocks().FindBlock(5), nullptr);
    EXPECT_EQ(Blocks().FindBlock(6), nullptr);
    EXPECT_TRUE(Enabled(*view, CViewBlockDiagram::kPaste));
    view->OnCommand(CViewBlockDiagram::kPaste);
    ASSERT_NE(Blocks().FindBlock(5), nullptr);
    ASSERT_NE(Blocks().FindBlock(6), nullptr);
    EXPECT_EQ(Blocks().FindBlock(5)->name.Get(), "Pair A");
    EXPECT_EQ(Blocks().FindBlock(6)->GetCount(), 1);
    EXPECT_NE(view->GetDiagram()->FindNode(5), nullptr);
    EXPECT_NE(view->GetDiagram()->FindNode(6), nullptr);
}

// The texts of a copied block came as new library texts of the clipboard's copy, and those
// of a pasted block as new library texts of the pasted copy, which the project then copied
// once more into texts of the added block's own: every copy and every paste of a block with
// texts left library texts without a user.
TEST_F(BlockManagerView, CopyAndPasteMakeNoLibraryTextWithoutAUser)
{
    CViewBlockDiagram* view = Open(std::filesystem::path("panels") / "keys.hna");
    ASSERT_NE(view, nullptr);
    const std::set<uint32_t> opened = document->GetProject()->LibraryTextNumbers();
    Click(*view, Center(*view, Node(*view, 3)));
    view->OnCommand(CViewBlockDiagram::kCopy);
    EXPECT_EQ(document->GetProject()->LibraryTextNumbers(), opened) << "a copy adds no text";
    view->OnCommand(CViewBlockDiagram::kCut);
    ASSERT_EQ(Blocks().FindBlock(3), nullptr);
    const std::set<uint32_t> before = document->GetProject()->LibraryTextNumbers();
    view->OnCommand(CViewBlockDiagram::kPaste);
    ASSERT_NE(Blocks().FindBlock(3), nullptr);
    const std::filesystem::path saved = path.parent_path() / "pasted.hna";
    ASSERT_TRUE(WriteProjectFile(*document->GetProject(), saved));
    const std::set<uint32_t> unused = UnusedLanguageTexts(saved);
    std::vector<uint32_t> made;
    for (const uint32_t number : document->GetProject()->LibraryTextNumbers()) {
        if (!before.count(number))
            made.push_back(number);
    }
    EXPECT_FALSE(made.empty());
    for (const uint32_t number : made)
        EXPECT_EQ(unused.count(number), 0u) << number;
}

// Gives each system block of the project a name of the user's; the names by number.
std::map<int32_t, std::string> NameSystemBlocks(DProject& project)
{
    std::map<int32_t, std::string> names;
    DContainer::Position at;
    auto& blocks = *dynamic_cast<DBlockContainer*>(project.GetPart(DProject::Part::Blocks));
    for (DBase* child = blocks.GetFirst(at); child; child = blocks.GetNext(at)) {
        auto* block = static_cast<DBlock*>(child);
        if (block->IsSystemBlock() || project.GetTerminal()->IsSystemBlockNo(block->GetNo())) {
            block->name.SetText("Mine " + std::to_string(block->GetNo()));
            names[block->GetNo()] = block->name.Get();
        }
    }
    return names;
}

void ExpectNames(DBlockContainer& blocks, const std::map<int32_t, std::string>& names)
{
    for (const auto& [number, name] : names) {
        ASSERT_NE(blocks.FindBlock(number), nullptr) << number;
        EXPECT_EQ(blocks.FindBlock(number)->name.Get(), name);
    }
}

// A pasted block: adapting the pasted list to the model added the model's default system
// blocks to it, and the paste copied those over the project's own system blocks.
TEST_F(BlockManagerView, PasteLeavesTheProjectsSystemBlocksAsTheyAre)
{
    CViewBlockDiagram* view = Open();
    ASSERT_NE(view, nullptr);
    const std::map<int32_t, std::string> system = NameSystemBlocks(*document->GetProject());
    ASSERT_GE(system.size(), 2u);
    const int32_t count = Blocks().GetCount();
    Click(*view, Center(*view, Node(*view, 5)));
    view->OnCommand(CViewBlockDiagram::kCut);
    ASSERT_EQ(Blocks().FindBlock(5), nullptr);
    view->OnCommand(CViewBlockDiagram::kPaste);
    ASSERT_NE(Blocks().FindBlock(5), nullptr);
    EXPECT_EQ(Blocks().GetCount(), count);
    ExpectNames(Blocks(), system);
}

// Blocks copied in a project of another model: reading them for this model made that model's
// default system blocks among them, and the paste copied those over the project's own.
TEST_F(BlockManagerView, BlocksOfAnotherModelLeaveTheProjectsSystemBlocksAsTheyAre)
{
    CViewBlockDiagram* view = Open();
    ASSERT_NE(view, nullptr);
    const int32_t copiedFrom = document->GetProject()->GetTerminal()->GetModelId();
    Click(*view, Center(*view, Node(*view, 5)));
    view->OnCommand(CViewBlockDiagram::kCopy);
    ASSERT_TRUE(ClipboardHasObjectsOfType(DBlockContainer::kTypeId));

    document = OpenProjectDocument(CopyTestProject(std::filesystem::path("panels") / "keyfields.hna"));
    ASSERT_NE(document, nullptr);
    ASSERT_NE(document->GetProject()->GetTerminal()->GetModelId(), copiedFrom);
    GetMainFrame()->OnCommand(30107);
    auto* other = dynamic_cast<CViewBlockDiagram*>(GetActiveChildView());
    ASSERT_NE(other, nullptr);
    const std::map<int32_t, std::string> system = NameSystemBlocks(*document->GetProject());
    ASSERT_FALSE(system.empty());
    other->OnCommand(CViewBlockDiagram::kPaste);
    ASSERT_NE(Blocks().FindBlock(5), nullptr);
    ExpectNames(Blocks(), system);
}

TEST_F(BlockManagerView, PastedTextBlockReplacesAGraphicBlockWhoseEditorCloses)
{
    CViewBlockDiagram* view = Open();
    ASSERT_NE(view, nullptr);
    Click(*view, Center(*view, Node(*view, 1)));
    view->OnCommand(CViewBlockDiagram::kCopy);
    ASSERT_TRUE(OpenGraphicBlockEditor(2));
    QPointer<QWidget> editor = GetActiveChildView();
    OpenBlockDiagramView();
    // The new-number dialog: block 2, overwritten after the question.
    m_prompt.Script(Answer::Yes);
    WhenModal([](QWidget* dialog) {
        auto* number = dialog->findChild<QLineEdit*>("333");
        ASSERT_NE(number, nullptr);
        number->setText("2");
        qobject_cast<QDialog*>(dialog)->accept();
    });
    view->OnCommand(CViewBlockDiagram::kPaste);
    RunUntil([&] { return editor.isNull(); }, 30000);
    EXPECT_TRUE(editor.isNull());
    DBlock* replaced = Blocks().FindBlock(2);
    ASSERT_NE(replaced, nullptr);
    EXPECT_TRUE(replaced->IsTextBlock());
    EXPECT_EQ(replaced->name.Get(), "Text");
}

TEST_F(BlockManagerView, HintsKeepTheDiagramCurrent)
{
    CViewBlockDiagram* view = Open();
    ASSERT_NE(view, nullptr);
    BlockDiagram* before = view->GetDiagram();
    // Hint 2 for an unchanged block changes nothing.
    document->UpdateAllViews(nullptr, 2, Blocks().FindBlock(2));
    EXPECT_EQ(view->GetDiagram(), before);
    // Hint 4 and hint 22 without sender build the diagram anew.
    document->UpdateAllViews(nullptr, 4, nullptr);
    EXPECT_NE(view->GetDiagram(), before);
    before = view->GetDiagram();
    document->UpdateAllViews(nullptr, 22, nullptr);
    EXPECT_NE(view->GetDiagram(), before);
    // Hint 1 and 3 add and remove a block's box.
    DBlock* made = Blocks().CreateBlock(40, true);
    document->UpdateAllViews(nullptr, 1, made);
    EXPECT_NE(view->GetDiagram()->FindNode(40), nullptr);
    document->UpdateAllViews(nullptr, 3, made);
    EXPECT_EQ(view->GetDiagram()->FindNode(40), nullptr);
}

TEST_F(BlockManagerView, FrameAndHandlesArePaintedOnceByInversion)
{
    CViewBlockDiagram* view = Open();
    ASSERT_NE(view, nullptr);
    view->GetDiagram()->settings.block3DLook = false;
    Node(*view, 2).selected = true;
    QImage image(1200, 600, QImage::Format_RGB32);
    image.fill(QColor(0xC0, 0xC0, 0xC0));
    {
        QPainter painter(&image);
        QPainterFrontCanvas canvas(painter);
        view->PaintDiagram(canvas);
    }
    // The etched frame: white outside, shadow inside at the top left.
    EXPECT_EQ(image.pixel(4, 10), 0xFFFFFFFFU);
    EXPECT_EQ(image.pixel(10, 4), 0xFFFFFFFFU);
    EXPECT_EQ(image.pixel(6, 10), 0xFF808080U);
    EXPECT_EQ(image.pixel(10, 6), 0xFF808080U);
    EXPECT_EQ(image.pixel(5, 10), 0xFFC0C0C0U);
    // Each handle is the inverse of what lies beneath it: the picture without handles
    // differs from the one with them exactly there, once.
    QImage plain(image.size(), QImage::Format_RGB32);
    plain.fill(QColor(0xC0, 0xC0, 0xC0));
    Node(*view, 2).selected = false;
    {
        QPainter painter(&plain);
        QPainterFrontCanvas canvas(painter);
        view->PaintDiagram(canvas);
    }
    // The first handle's box lies 2 left, 4 up to 2 right of its anchor (right and bottom
    // left out).
    const RoutePoint anchor = Node(*view, 2).GetAnchor(0);
    for (int32_t y = anchor.y - 4; y < anchor.y; ++y) {
        for (int32_t x = anchor.x - 2; x < anchor.x + 2; ++x)
            EXPECT_EQ(image.pixel(x, y), (~plain.pixel(x, y)) | 0xFF000000U) << x << "," << y;
    }
    EXPECT_EQ(image.pixel(anchor.x - 3, anchor.y - 2), plain.pixel(anchor.x - 3, anchor.y - 2));
    EXPECT_EQ(image.pixel(anchor.x + 2, anchor.y - 2), plain.pixel(anchor.x + 2, anchor.y - 2));
}

// A repaint of part of the window leaves out the boxes, arrows and handles that miss it:
// painted for each narrow strip of the window, across and down, the diagram must leave
// every pixel as the whole diagram painted with the same clip does, in both looks, every
// box and arrow selected.
TEST_F(BlockManagerView, RepaintOfAnyStripMatchesTheWholeDiagram)
{
    CViewBlockDiagram* view = Open();
    ASSERT_NE(view, nullptr);
    GetActiveChildFrame()->resize(260, 150);
    QCoreApplication::processEvents();
    BlockDiagram& diagram = *view->GetDiagram();
    const QRect window = view->viewport()->rect();
    QImage culled(window.size(), QImage::Format_RGB32);
    QImage whole(window.size(), QImage::Format_RGB32);
    const auto paint = [&](QImage& image, const QRect& clip, const DeviceRect* area) {
        image.fill(QColor(0xC0, 0xC0, 0xC0));
        QPainter painter(&image);
        painter.setClipRect(clip);
        view->OnPrepareDC(painter);
        QPainterFrontCanvas canvas(painter);
        view->PaintDiagram(canvas, area);
    };
    const auto compareStrips = [&](const char* look) {
        std::vector<QRect> strips;
        for (int y = 0; y < window.height(); y += 4)
            strips.emplace_back(0, y, window.width(), 4);
        for (int x = 0; x < window.width(); x += 4)
            strips.emplace_back(x, 0, 4, window.height());
        for (const QRect& strip : strips) {
            const DeviceRect area = view->ClientToDiagram(strip);
            paint(culled, strip, &area);
            paint(whole, strip, nullptr);
            ASSERT_EQ(culled, whole)
                << look << " zoom " << view->GetZoom() << " at " << strip.x() << "," << strip.y();
        }
    };
    for (const bool threeD : {false, true}) {
        const char* look = threeD ? "3D, straight" : "flat, routed";
        diagram.settings.block3DLook = diagram.settings.ref3DLook = threeD;
        diagram.settings.refDrawStraight = threeD;
        diagram.settings.refDrawToHigher = diagram.settings.refDrawToSame = true;
        diagram.Rebuild();
        view->OnCommand(CViewBlockDiagram::kSelectAll);
        // The flat look at 100 %, the other at the largest zoom.
        while (threeD && Enabled(*view, CViewBlockDiagram::kZoomIn))
            view->OnCommand(CViewBlockDiagram::kZoomIn);
        compareStrips(look);
    }
}

TEST(KeyFieldLabel, SplitsAtTheLastBlankWithinTheLimit)
{
    // Blanks after the 4th and 9th characters: split at the first, as the second lies
    // beyond the first nine characters.
    KeyFieldLabel split = SplitKeyFieldLabel("ABCD EFGH I", 8);
    EXPECT_TRUE(split.twoLines);
    EXPECT_EQ(split.upper, "ABCD");
    EXPECT_EQ(split.lower, "EFGH I");
    split = SplitKeyFieldLabel("ABCDEFGHIJ", 8);
    EXPECT_EQ(split.upper, "ABCDEFGH");
    EXPECT_EQ(split.lower, "IJ");
    split = SplitKeyFieldLabel("SHORT", 8);
    EXPECT_FALSE(split.twoLines);
    EXPECT_EQ(split.lower, "SHORT");
}

TEST(KeyFieldLabel, BreaksWordsIntoLines)
{
    EXPECT_EQ(BreakLabelLines("Main menu", 30), (std::vector<std::string>{"Main", "menu"}));
    EXPECT_EQ(BreakLabelLines("  ABCDEFG  HI ", 3), (std::vector<std::string>{"ABC", "DEF", "G", "HI"}));
    EXPECT_TRUE(BreakLabelLines("", 5).empty());
}

} // namespace
} // namespace td::test
