// The project test through the main window's command, offscreen on real project files: the
// result window with its rows, Edit..., the rows an update or a stale object removes, Copy,
// a second test, a clean test and the valid project's message. Then the verify errors
// dialog over the real verification list, after a verify against the terminal simulator.

#include "ShellFixture.h"

#include "core/ProjectAccessors.h"
#include "core/VerifySeam.h"
#include "driverhost/VerifyList.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/lists/DAlarm.h"
#include "objects/lists/DAlarmContainer.h"
#include "objects/text/DTxAnaNumeric.h"
#include "project/DMain.h"
#include "project/DProject.h"
#include "project/ProjectFile.h"
#include "project/TransferSession.h"
#include "support/PopulatedProject.h"
#include "support/ProjectTerminal.h"
#include "support/SimulatorLine.h"
#include "transfer/DKDPort.h"
#include "ui/controls/CJQListCtrl.h"
#include "ui/dialogs/DialogItems.h"
#include "ui/project/CDiaVerifyErrors.h"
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
#include "ui/transfer/CDiaTransfer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>

#include <fstream>
#include <optional>

namespace td::test {
namespace {

constexpr uint32_t kProjectTest = 30064;
constexpr uint32_t kEditCopy = 57634;
constexpr int32_t kBlockNo = 5;

std::vector<std::string> rowsOf(const CJQListCtrl& list)
{
    std::vector<std::string> rows;
    for (int row = 0; row < list.CountItems(); ++row) {
        QStringList cells;
        for (int column = 0; column < list.columnCount(); ++column)
            cells << list.topLevelItem(row)->text(column);
        rows.push_back(cells.join(" | ").toStdString());
    }
    return rows;
}

void clickRow(CJQListCtrl& list, int row, Qt::KeyboardModifiers modifiers = {})
{
    const QRect cell = list.visualItemRect(list.topLevelItem(row));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, cell.center());
}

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

    // A project of a text-display model with text block 5 holding a numeric field without
    // a signal, and two alarms without a signal: three faults of the project test.
    void OpenFaultyProject()
    {
        const std::filesystem::path path = m_temp / "faults.hna";
        std::ofstream(path) << "; TAVIRO PROG project\n\n[Project]\nTerminal=TAVIRO10_200"
                               "\nPLCDriver=Intern\nPLCProtocol=Intern\nPLCModel=Intern\n";
        document = App().GetDocTemplate()->OpenDocumentFile(path.string());
        ASSERT_NE(document, nullptr) << (Messages().empty() ? std::string() : Messages().back());
        project = document->GetProject();
        SetCurrentProject(project);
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
    EXPECT_EQ(GetActiveChildFrame()->windowTitle().toStdString(), "Test result");
    CJQListCtrl& list = *view->GetList();
    EXPECT_EQ(list.headerItem()->text(0), "Error message");
    EXPECT_EQ(list.header()->sectionSize(0), list.width() - 20);
    const std::vector<std::string> rows = rowsOf(list);
    ASSERT_EQ(rows.size(), 3u) << testing::PrintToString(rows);
    for (const std::string& row : rows)
        EXPECT_NE(row.find(" - "), std::string::npos) << row;
    EXPECT_TRUE(Messages().empty()) << testing::PrintToString(Messages());

    // Edit... needs exactly one row; it opens the numeric field's block in its editor.
    auto* edit = static_cast<QPushButton*>(FindDialogItem(view->GetForm(), CViewTest::kIdEdit));
    EXPECT_FALSE(edit->isEnabled());
    int numericRow = -1;
    for (int row = 0; row < list.CountItems(); ++row)
        if (list.topLevelItem(row)->text(0).startsWith("Numeric"))
            numericRow = row;
    ASSERT_GE(numericRow, 0) << testing::PrintToString(rows);
    clickRow(list, numericRow);
    EXPECT_TRUE(edit->isEnabled());
    QTest::mouseClick(edit, Qt::LeftButton);
    auto* editor = dynamic_cast<CViewText*>(GetActiveChildView());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetTextBlock()->GetNo(), kBlockNo);
    EXPECT_EQ(list.CountItems(), 3);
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
        EXPECT_TRUE(container.RemoveChildrenIf([object](DBase* child) { return child == object; }));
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
    clickRow(list, stale);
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

    GetAlarmContainer()->RemoveChildrenIf([this](DBase* child) { return child == alarms[1]; });
    EXPECT_EQ(RunTest(), view);
    EXPECT_EQ(view->GetList()->CountItems(), 2);

    // Nothing left to fault: the view closes and the project is valid.
    GetAlarmContainer()->RemoveChildrenIf([](DBase*) { return true; });
    dynamic_cast<DContainer*>(GetBlockContainer()->FindBlock(kBlockNo))
        ->RemoveChildrenIf([this](DBase* child) { return child == numeric; });
    m_prompt.ClearAsked();
    EXPECT_EQ(RunTest(), nullptr);
    ASSERT_EQ(m_prompt.Asked().size(), 1u);
    EXPECT_EQ(m_prompt.Asked()[0].text, "Project is valid");
    EXPECT_EQ(m_prompt.Asked()[0].caption, "Test result");
    EXPECT_EQ(m_prompt.Asked()[0].icon, UserPrompt::Icon::None);
    EXPECT_TRUE(Frame().GetShowLanguageIndex());
    EXPECT_FALSE(document->IsModified());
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
    clickRow(list, 0);
    clickRow(list, 2, Qt::ControlModifier);
    ASSERT_TRUE(view->HandlesCommand(kEditCopy, enabled));
    EXPECT_TRUE(enabled);
    // Two rows: Edit... needs exactly one.
    EXPECT_FALSE(FindDialogItem(view->GetForm(), CViewTest::kIdEdit)->isEnabled());
    Frame().OnCommand(kEditCopy);
    EXPECT_EQ(QApplication::clipboard()->text(),
              list.topLevelItem(0)->text(0) + "\r\n" + list.topLevelItem(2)->text(0) + "\r\n");
}

class VerifyErrorsTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(Start());
        line.UseAsCom1();
        DKDPort& port = GetMain()->GetTransferPort();
        port.SetDefaults();
        port.GetTimeoutField().SetValue(kAnswerTimeoutMs);
        port.GetRetryField().SetValue(1);
        RememberedTransferChoices() = TransferChoices();
        RememberedTransferChoices().complete = true;
    }
    void TearDown() override
    {
        GetMain()->SetCurrentProject(nullptr);
        m_populated.reset();
        ShellTest::TearDown();
    }

    // Checks and closes the verify errors dialog once it is up.
    void WhenVerifyErrors(std::function<void(CDiaVerifyErrors&)> check)
    {
        WhenModal([check](QWidget* modal) {
            auto* dialog = dynamic_cast<CDiaVerifyErrors*>(modal);
            EXPECT_NE(dialog, nullptr);
            if (dialog)
                check(*dialog);
            if (modal)
                QTest::mouseClick(static_cast<QAbstractButton*>(FindDialogItem(modal, CDiaVerifyErrors::kIdExit)),
                                  Qt::LeftButton);
        });
    }

    TerminalSimulator terminal;
    SimulatorLine line {terminal};
    std::optional<PopulatedProject> m_populated;
};

TEST_F(VerifyErrorsTest, AVerifyOfAChangedProjectListsItsDifferences)
{
    m_populated.emplace("TAVIRO70_420");
    DProject& project = m_populated->Project();
    GetMain()->SetCurrentProject(&project);
    AnswerLikeTheProjectsTerminal(terminal, project);
    CDiaTransfer dialog(true, *GetMain());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_TRUE(RunUntil([&] { return !dialog.Session() || dialog.Session()->IsChannelOpen(); }, 5000));
    m_prompt.Script(UserPrompt::Answer::Yes);
    QTest::mouseClick(static_cast<QAbstractButton*>(dialog.Item(CDiaTransfer::kSend)), Qt::LeftButton);
    ASSERT_EQ(dialog.Session()->Message().status, 0);

    DBlock* block = GetBlockContainer()->FindBlock(PopulatedProject::kGraphicBlockNo);
    ASSERT_NE(block, nullptr);
    block->name.SetText("Changed");
    m_prompt.ClearAsked();
    std::vector<std::string> rows;
    QString copiedNone = "unset";
    QString copiedFirst;
    WhenVerifyErrors([&](CDiaVerifyErrors& errors) {
        CJQListCtrl& list = *errors.GetList();
        EXPECT_EQ(errors.windowTitle(), "Verify failed - List of verify errors");
        EXPECT_EQ(list.headerItem()->text(0), "Object");
        EXPECT_EQ(list.headerItem()->text(1), "Error description");
        rows = rowsOf(list);
        auto* copy = static_cast<QAbstractButton*>(FindDialogItem(&errors, CDiaVerifyErrors::kIdCopy));
        QTest::mouseClick(copy, Qt::LeftButton);
        copiedNone = QApplication::clipboard()->text();
        if (list.CountItems() > 0) {
            clickRow(list, 0);
            QTest::mouseClick(copy, Qt::LeftButton);
            copiedFirst = QApplication::clipboard()->text();
        }
    });
    QTest::mouseClick(static_cast<QAbstractButton*>(dialog.Item(CDiaTransfer::kVerify)), Qt::LeftButton);
    EXPECT_TRUE(m_prompt.Asked().empty()) << testing::PrintToString(Messages());
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(copiedNone, "");
    const size_t bar = rows[0].find(" | ");
    ASSERT_NE(bar, std::string::npos);
    EXPECT_EQ(copiedFirst.toStdString(), rows[0].substr(0, bar) + "\t" + rows[0].substr(bar + 3) + "\r\n");
    dialog.Session()->Message().CloseChannel();
}

TEST_F(VerifyErrorsTest, MoreThanAThousandDifferencesEndWithTheStopRow)
{
    StartVerifyList();
    for (int i = 0; i < 1100; ++i)
        AddVerifyPoint("Value differs " + std::to_string(i), "Alarm", nullptr);
    std::vector<std::string> rows;
    WhenVerifyErrors([&](CDiaVerifyErrors& errors) { rows = rowsOf(*errors.GetList()); });
    EXPECT_FALSE(ShowVerifyResult(true));
    ClearVerifyList();
    ASSERT_EQ(rows.size(), 1001u);
    EXPECT_EQ(rows[0], "Alarm | Value differs 0");
    EXPECT_EQ(rows[999], "Alarm | Value differs 999");
    EXPECT_EQ(rows[1000], "Verify stopped | Error count exceeds 1000");
}

} // namespace
} // namespace td::test
