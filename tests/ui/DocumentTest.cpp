// Documents and their project windows: new, open, dropped files and closing.

#include "ui/ShellFixture.h"

#include "core/ProjectAccessors.h"
#include "project/DMain.h"
#include "project/DProject.h"
#include "ui/shell/CKDDocTemplate.h"
#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ShellAccessors.h"

#include <QDropEvent>
#include <QMdiArea>
#include <QMimeData>
#include <QUrl>

namespace td::test {
namespace {

using DocumentTest = ShellTest;

TEST_F(DocumentTest, NewMakesAModifiedProjectCurrentInItsOwnWindow)
{
    ASSERT_TRUE(Start());
    App().OnFileNew();
    CKDWinDoc* document = GetActiveDoc();
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(GetCurrentProject(), document->GetProject());
    EXPECT_EQ(GetMain()->GetCount(), 1);
    EXPECT_EQ(App().GetMainFrame()->windowTitle(), "TAVIRO PROG - Project1");
}

TEST_F(DocumentTest, DroppedFilesOpenAsDocuments)
{
    ASSERT_TRUE(Start());
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(WriteProject("one.hna").string())),
                  QUrl::fromLocalFile(QString::fromStdString(WriteProject("two.hna").string()))});
    CMainFrame* frame = App().GetMainFrame();
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    ASSERT_EQ(App().GetDocTemplate()->GetDocuments().size(), 2u);
    EXPECT_EQ(frame->GetMdiArea()->subWindowList().size(), 2);
    EXPECT_EQ(App().GetRecentFileList().Entry(0), (m_temp / "two.hna").string());
}

TEST_F(DocumentTest, FailedOpenSaysSoLeavesNoWindowAndKeepsTheCurrentProject)
{
    ASSERT_TRUE(Start({QString::fromStdString(WriteProject("good.hna").string())}));
    DProject* before = GetCurrentProject();
    ASSERT_NE(before, nullptr);
    const auto bad = m_temp / "bad.hna";
    std::ofstream(bad) << "no project in here\n";
    EXPECT_EQ(App().GetDocTemplate()->OpenDocumentFile(bad.string()), nullptr);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind("Failed to open document.", 0), 0u);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(App().GetMainFrame()->GetMdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(GetCurrentProject(), before);
    EXPECT_EQ(GetMain()->GetCount(), 1);
}

TEST_F(DocumentTest, ActivatingAWindowMakesItsProjectCurrentAndClosingRemovesIt)
{
    ASSERT_TRUE(Start());
    CKDWinDoc* first = App().GetDocTemplate()->OpenDocumentFile(WriteProject("one.hna").string());
    CKDWinDoc* second = App().GetDocTemplate()->OpenDocumentFile(WriteProject("two.hna").string());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(GetCurrentProject(), second->GetProject());
    App().GetMainFrame()->GetMdiArea()->setActiveSubWindow(first->GetFrames().front());
    EXPECT_EQ(GetCurrentProject(), first->GetProject());
    EXPECT_EQ(App().GetMainFrame()->windowTitle(), "TAVIRO PROG - one.hna");

    DProject* kept = second->GetProject();
    second->GetFrames().front()->close();
    EXPECT_EQ(App().GetDocTemplate()->GetDocuments().size(), 1u);
    EXPECT_EQ(GetMain()->GetCount(), 1);
    EXPECT_NE(GetCurrentProject(), kept);
}

} // namespace
} // namespace td::test
