// The project test through the main window's command, offscreen on real project files: the
// result window with its rows, Edit..., the rows an update or a stale object removes, Copy,
// a second test, a clean test and the valid project's message.

#include "ShellFixture.h"
#include "ListRows.h"

#include "core/ProjectAccessors.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/lists/DAlarm.h"
#include "objects/lists/DAlarmContainer.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/text/DTxAnaNumeric.h"
#include "project/DProject.h"
#include "setup/DPortSel.h"
#include "setup/SetupAccessors.h"
#include "widgets/CJQListCtrl.h"
#include "ui/dialogs/DialogItems.h"
#include "ui/project/CViewTest.h"
#include "ui/shell/CKDDocTemplate.h"
#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewOpening.h"
#include "ui/shell/ViewRegistry.h"
#include "ui/text/CViewText.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <fstream>

namespace td::test {
namespace {

constexpr uint32_t kProjectTest = 30064;
constexpr uint32_t kEditCopy = 57634;
constexpr int32_t kBlockNo = 5;

class ProjectTestViewTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        CViewText::Register();
        Settings().WriteProfileInt("General", "BlockListAsDefault", 1);
        ASSERT_TRUE(Start());
    }
    void TearDown() override
    {
        RegisterViewFactory(kViewTextBlockEditor, {});
        ShellTest::TearDown();
    }

    CMainFrame& Frame() { return *App().GetMainFrame(); }

    // A project with its controller port connected, text block 5 holding a numeric field
    // without a signal, and two alarms of a group that does not exist: three faults of
    // the project test.
    void OpenFaultyProject()
    {
        const std::filesystem::path path = m_temp / "faults.hna";
        std::ofstream(path) << "; TAVIRO PROG project\n\n[Project]\nTerminal=TAVIRO70_420"
                               "\nPLCDriver=drv_modbus_responder\nPLCProtocol=ModBus S RTU\nPLCModel=ModBus\n";
        document = OpenProjectDocument(path);
        ASSERT_NE(document, nullptr);
        project = document->GetProject();
        GetSetupPortSel()->plcPort.SetPortValue(DPortSel::PortRS422);
        auto* block = dynamic_cast<DTextBlock*>(GetBlockContainer()->CreateBlock(kBlockNo, false));
        ASSERT_NE(block, nullptr);
        block->name.SetText("Main");
        numeric = new DTxAnaNumeric;
        int32_t row = 0;
        int32_t column = 4;
        ASSERT_TRUE(block->InsertObjectAt(row, column, numeric));
        for (DAlarm*& alarm : alarms) {
            alarm = new DAlarm;
            alarm->text.SetText("Pump");
            ASSERT_TRUE(GetAlarmContainer()->AddTail(alarm));
        }
        document->SetModifiedFlag(false);
    }

    CViewTest* RunTest()
    {
        Frame().OnCommand(kProjectTest);
        QCoreApplication::processEvents();
        return dynamic_cast<CViewTest*>(FindViewOfKind(kViewTest));
    }

    CKDWinDoc* document = nullptr;
    DProject* project = nullptr;
    DTxAnaNumeric* numeric = nullptr;
    DAlarm* alarms[2] = {};
};

TEST_F(ProjectTestViewTest, AnInvalidProjectOpensTheViewWithOneRowPerFaultInCheckOrder)
{
    OpenFaultyProject();
    CViewTest* view = RunTest();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(GetActiveChildView(), view);
    EXPECT_EQ(view->GetViewTitle(), "Test result");
    EXPECT_TRUE(GetActiveChildFrame()->windowTitle().endsWith("Test result"));
    CJQListCtrl& list = *view->GetList();
    EXPECT_EQ(list.headerItem()->text(0), "Error message");
    // One row per fault, "%s - %s", in the order the check met them.
    const std::vector<std::string> rows{"Block 5: Analog numeric, [1,5] - The object is not connected to an IO",
                                        "Alarm Pump - Reference to undefined alarm group",
                                        "Alarm Pump - Reference to undefined alarm group"};
    EXPECT_EQ(ListRowTexts(list), rows);
    EXPECT_TRUE(Messages().empty()) << testing::PrintToString(Messages());

    // Edit... needs exactly one row; it opens the numeric field's block in its editor.
    auto* edit = static_cast<QPushButton*>(FindDialogItem(view->GetForm(), CViewTest::kIdEdit));
    EXPECT_FALSE(edit->isEnabled());
    ClickListRow(list, 0);
    EXPECT_TRUE(edit->isEnabled());
    QTest::mouseClick(edit, Qt::LeftButton);
    auto* editor = dynamic_cast<CViewText*>(GetActiveChildView());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetTextBlock()->GetNo(), kBlockNo);
    EXPECT_EQ(list.CountItems(), 3);
}

// A block's display signal that the driver refuses is listed once, before the block's
// objects; the block's header was checked twice and listed it again after them.
TEST_F(ProjectTestViewTest, AWrongDisplaySignalOfABlockIsListedOnce)
{
    OpenFaultyProject();
    GetBlockContainer()->FindBlock(kBlockNo)->ioDisplay.SetText("Q");
    CViewTest* view = RunTest();
    ASSERT_NE(view, nullptr);
    std::vector<std::string> rows = ListRowTexts(*view->GetList());
    ASSERT_EQ(rows.size(), 4u) << testing::PrintToString(rows);
    EXPECT_EQ(rows[0].rfind("Text block 5 - Invalid I/O", 0), 0u) << rows[0];
    EXPECT_EQ(rows[1], "Block 5: Analog numeric, [1,5] - The object is not connected to an IO");
    EXPECT_EQ(rows[2], "Alarm Pump - Reference to undefined alarm group");
}

// Every message wider than the column was cut with "..." and could be read only in its tip.
TEST_F(ProjectTestViewTest, AMessageWiderThanTheColumnWrapsOntoMoreLinesOfItsRow)
{
    OpenFaultyProject();
    CViewTest* view = RunTest();
    ASSERT_NE(view, nullptr);
    CJQListCtrl& list = *view->GetList();
    QTreeWidgetItem* row = list.topLevelItem(0);
    ASSERT_NE(row, nullptr);
    const QFontMetrics metrics(list.font());
    ASSERT_GT(metrics.horizontalAdvance(row->text(0)), list.columnWidth(0));
    EXPECT_EQ(list.columnWidth(0), list.width() - 20);
    QCoreApplication::processEvents();
    const QRect rect = list.visualItemRect(row);
    EXPECT_GE(rect.height(), 2 * metrics.lineSpacing()) << rect.height();
    const QRect needed = metrics.boundingRect(QRect(0, 0, list.columnWidth(0) - 8, 1000), Qt::TextWordWrap,
                                              row->text(0));
    EXPECT_GE(rect.height(), needed.height());
    // The second line of the message is drawn in the row, below the first.
    const QImage drawn = list.viewport()->grab().toImage();
    const QColor base = list.palette().color(QPalette::Base);
    bool secondLineDrawn = false;
    for (int y = rect.top() + metrics.lineSpacing() + 2; y < rect.bottom() && !secondLineDrawn; ++y)
        for (int x = rect.left(); x < rect.left() + list.columnWidth(0) && !secondLineDrawn; ++x)
            secondLineDrawn = drawn.pixelColor(x, y) != base;
    EXPECT_TRUE(secondLineDrawn);

    // A column made narrower (dragging its header's edge) wraps the message onto more lines
    // and its row grows with them; it kept its height and lost its last lines.
    const int before = rect.height();
    list.header()->resizeSection(0, list.columnWidth(0) / 2);
    QCoreApplication::processEvents();
    const QRect narrower = metrics.boundingRect(QRect(0, 0, list.columnWidth(0) - 8, 1000), Qt::TextWordWrap,
                                                row->text(0));
    EXPECT_GT(narrower.height(), needed.height());
    EXPECT_GE(list.visualItemRect(row).height(), narrower.height());
    EXPECT_GT(list.visualItemRect(row).height(), before);
}

// A project in a Unicode language keeps no text blocks; its test listed the question that
// the new-block command asks ("... will be cleared.\nContinue?") as the block's fault,
// which no one could answer in the list.
TEST_F(ProjectTestViewTest, ATextBlockInAUnicodeProjectIsListedWithoutTheQuestionOfTheBlockCommand)
{
    OpenFaultyProject();
    ASSERT_EQ(project->AddLanguage(nullptr, "English"), 0);
    ASSERT_EQ(project->AddLanguage(nullptr, "Russian"), 1);
    project->GetTextTable(1)->SetUnicode(true);
    CViewTest* view = RunTest();
    ASSERT_NE(view, nullptr);
    CJQListCtrl& list = *view->GetList();
    const std::vector<std::string> rows = ListRowTexts(list);
    const auto unicode = std::find_if(rows.begin(), rows.end(), [](const std::string& row) {
        return row.find("not supported when using Unicode") != std::string::npos;
    });
    ASSERT_NE(unicode, rows.end()) << testing::PrintToString(rows);
    EXPECT_EQ(*unicode, "Text block 5 - Text blocks are not supported when using Unicode. All text blocks will be "
                        "deleted! \nAlarm notification via e-mail are not supported when using Unicode.\nThe "
                        "alarm mail recipients will be cleared.");
    for (const std::string& row : rows)
        EXPECT_EQ(row.find('?'), std::string::npos) << row;
    // Nor was the question put to the user.
    for (const std::string& message : Messages())
        EXPECT_EQ(message.find("Continue?"), std::string::npos) << message;
    // Its three lines are read whole in its row.
    QTreeWidgetItem* row = list.topLevelItem(static_cast<int>(unicode - rows.begin()));
    QCoreApplication::processEvents();
    const QFontMetrics metrics(list.font());
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, list.columnWidth(0) - 8, 1000), Qt::TextWordWrap, row->text(0));
    EXPECT_GE(list.visualItemRect(row).height(), needed.height());
    EXPECT_GE(needed.height(), 3 * metrics.lineSpacing());
}

TEST_F(ProjectTestViewTest, RowsGoWhenTheirObjectLeavesTheProject)
{
    OpenFaultyProject();
    CViewTest* view = RunTest();
    ASSERT_NE(view, nullptr);
    CJQListCtrl& list = *view->GetList();
    ASSERT_EQ(list.CountItems(), 3);
    auto rowOf = [&](const char* start) {
        for (int row = 0; row < list.CountItems(); ++row)
            if (list.topLevelItem(row)->text(0).startsWith(start))
                return row;
        return -1;
    };
    auto remove = [](DContainer& container, DBase* object) {
        EXPECT_TRUE(container.RemoveChildrenIf([object](DBase& child) { return &child == object; }));
    };

    // The first alarm is deleted as the alarm list deletes it: its row goes on hint 18.
    const std::string alarmRow = list.topLevelItem(rowOf("Alarm"))->text(0).toStdString();
    UpdateAllViewsOfActiveDoc(nullptr, 18, alarms[0]);
    remove(*GetAlarmContainer(), alarms[0]);
    ASSERT_EQ(list.CountItems(), 2);
    // A hint without an object removes nothing.
    UpdateAllViewsOfActiveDoc(nullptr, 18, nullptr);
    ASSERT_EQ(list.CountItems(), 2);

    // The second goes without a word: opening its row says so and drops the row.
    remove(*GetAlarmContainer(), alarms[1]);
    const int stale = rowOf("Alarm");
    ASSERT_GE(stale, 0);
    EXPECT_EQ(list.topLevelItem(stale)->text(0).toStdString(), alarmRow);
    ClickListRow(list, stale);
    QTest::mouseClick(static_cast<QPushButton*>(FindDialogItem(view->GetForm(), CViewTest::kIdEdit)), Qt::LeftButton);
    ASSERT_EQ(m_prompt.Asked().size(), 1u);
    EXPECT_EQ(m_prompt.Asked()[0].text, "Object not found");
    EXPECT_EQ(m_prompt.Asked()[0].icon, UserPrompt::Icon::Warning);
    ASSERT_EQ(list.CountItems(), 1);
    EXPECT_FALSE(FindDialogItem(view->GetForm(), CViewTest::kIdEdit)->isEnabled());

    // A numeric field deleted with its block's contents changed: the project-wide hint
    // drops its row; a hint that names nothing removed leaves the rows.
    DBlock* block = GetBlockContainer()->FindBlock(kBlockNo);
    UpdateAllViewsOfActiveDoc(nullptr, 22, nullptr);
    ASSERT_EQ(list.CountItems(), 1);
    remove(*dynamic_cast<DContainer*>(block), numeric);
    UpdateAllViewsOfActiveDoc(nullptr, 22, nullptr);
    EXPECT_EQ(list.CountItems(), 1);
    UpdateAllViewsOfActiveDoc(nullptr, 4, nullptr);
    EXPECT_EQ(list.CountItems(), 0);
}

TEST_F(ProjectTestViewTest, ASecondTestReplacesTheRowsAndACleanOneClosesTheView)
{
    OpenFaultyProject();
    // The language index is shown: the test switches it off and on again.
    ASSERT_GE(project->AddLanguage(nullptr, "English"), 0);
    ASSERT_TRUE(project->IsMultiLanguageOn());
    Frame().OnCommand(30196);
    ASSERT_TRUE(Frame().GetShowLanguageIndex());

    CViewTest* view = RunTest();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Frame().GetShowLanguageIndex());
    ASSERT_EQ(view->GetList()->CountItems(), 3);

    GetAlarmContainer()->RemoveChildrenIf([this](DBase& child) { return &child == alarms[1]; });
    EXPECT_EQ(RunTest(), view);
    EXPECT_EQ(view->GetList()->CountItems(), 2);

    // Nothing left to fault: the view closes and the project is valid.
    GetAlarmContainer()->RemoveChildrenIf([](DBase&) { return true; });
    dynamic_cast<DContainer*>(GetBlockContainer()->FindBlock(kBlockNo))
        ->RemoveChildrenIf([this](DBase& child) { return &child == numeric; });
    m_prompt.ClearAsked();
    EXPECT_EQ(RunTest(), nullptr);
    ASSERT_EQ(m_prompt.Asked().size(), 1u);
    EXPECT_EQ(m_prompt.Asked()[0].text, "Project is valid");
    EXPECT_EQ(m_prompt.Asked()[0].caption, "Test result");
    EXPECT_EQ(m_prompt.Asked()[0].icon, UserPrompt::Icon::None);
    EXPECT_TRUE(Frame().GetShowLanguageIndex());
}

TEST_F(ProjectTestViewTest, CopyPutsTheSelectedRowsEachEndedByCrLf)
{
    OpenFaultyProject();
    CViewTest* view = RunTest();
    ASSERT_NE(view, nullptr);
    CJQListCtrl& list = *view->GetList();
    ASSERT_EQ(list.CountItems(), 3);
    bool enabled = true;
    ASSERT_TRUE(view->HandlesCommand(kEditCopy, enabled));
    EXPECT_FALSE(enabled);
    QApplication::clipboard()->setText("before");
    ClickListRow(list, 0);
    ClickListRow(list, 2, Qt::ControlModifier);
    ASSERT_TRUE(view->HandlesCommand(kEditCopy, enabled));
    EXPECT_TRUE(enabled);
    // Two rows: Edit... needs exactly one.
    EXPECT_FALSE(FindDialogItem(view->GetForm(), CViewTest::kIdEdit)->isEnabled());
    Frame().OnCommand(kEditCopy);
    EXPECT_EQ(QApplication::clipboard()->text(),
              list.topLevelItem(0)->text(0) + "\r\n" + list.topLevelItem(2)->text(0) + "\r\n");
}

} // namespace
} // namespace td::test
