/*
 * Puts a test in front of a running shell with one project open and the Block Manager as its
 * active child view, and turns block numbers into mouse events. A test calls Open() first, which
 * fills path and document; the mouse and selection helpers work on the view it returns. Boxes lie
 * in diagram units, so a position goes from a node's rectangle through the view's conversion to
 * viewport pixels before it is clicked. Blocks() and Stored() read the project behind document, so
 * a test can tell what reached the project from what the diagram shows.
 */
#pragma once
// The fixture of the Block Manager tests: a project of the test data opened as the
// program's document, the Block Manager opened on it with Ctrl+M's command, and the mouse
// driven on its boxes.

#include "ui/ShellFixture.h"

#include "core/ProjectAccessors.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DBlockDiagramSettings.h"
#include "objects/graphics/DGrJump.h"
#include "objects/lists/DKey.h"
#include "objects/lists/DKeyContainer.h"
#include "objects/text/DTxJump.h"
#include "project/DProject.h"
#include "ui/controls/CDataTipCtrl.h"
#include "ui/diagram/CViewBlockDiagram.h"
#include "ui/diagram/KeyFieldLabel.h"
#include "ui/graphic/CViewGraph.h"
#include "ui/panels/QPainterFrontCanvas.h"
#include "ui/shell/CKDDocTemplate.h"
#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ObjectClipboard.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewOpening.h"
#include "ui/shell/ViewRegistry.h"

#include <QApplication>
#include <QDialog>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>

namespace td::test {

using Point = BlockDiagram::Point;
using Answer = UserPrompt::Answer;

class BlockManagerView : public ShellTest {
protected:
    // The base class is set up first and torn down last, so the view factories and the click
    // interval change only while it is in place.
    void SetUp() override
    {
        ShellTest::SetUp();
        CViewBlockDiagram::Register();
        CViewGraph::Register();
        // Clicks in quick succession stay single clicks.
        m_doubleClickInterval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
    }
    void TearDown() override
    {
        // Empty factories replace the registered ones, so neither view kind stays registered for a
        // later test.
        RegisterViewFactory(kViewBlockDiagram, {});
        RegisterViewFactory(kViewGraphicBlockEditor, {});
        // The style hint belongs to the whole application; left at 0 it would carry over into
        // later tests of the same process.
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(m_doubleClickInterval);
        ShellTest::TearDown();
    }
    // The fixture project opened as a document and the Block Manager opened on it as the
    // user opens it, its window large enough to show the whole diagram.
    CViewBlockDiagram* Open(const std::filesystem::path& fixture = std::filesystem::path("diagram") / "jumps.hna")
    {
        Settings().WriteProfileInt("General", "BlockListAsDefault", 1);
        // EXPECT, because an ASSERT can only return from a void function. Open() reports failure
        // as null, which the caller has to check before using the view.
        EXPECT_TRUE(Start());
        path = CopyTestProject(fixture);
        document = OpenProjectDocument(path);
        if (!document)
            return nullptr;
        // Cleared so that a later IsModified() tells of the test's own actions and not of the
        // opening.
        document->SetModifiedFlag(false);
        GetMainFrame()->OnCommand(30107);
        auto* view = dynamic_cast<CViewBlockDiagram*>(GetActiveChildView());
        EXPECT_NE(view, nullptr);
        if (!view)
            return nullptr;
        GetActiveChildFrame()->resize(1600, 1000);
        // Handles the resize before a test computes positions from the view.
        QCoreApplication::processEvents();
        return view;
    }
    // The node is dereferenced even after the failed expectation, so the number has to be that of
    // a block in the diagram.
    static BlockNode& Node(CViewBlockDiagram& view, uint32_t number)
    {
        BlockNode* node = view.GetDiagram()->FindNode(number);
        EXPECT_NE(node, nullptr) << number;
        return *node;
    }
    // The middle is taken in diagram units and converted last: a box from 10 to 50 across gives x
    // = 30 before zoom and scrolling count.
    static QPoint Center(CViewBlockDiagram& view, const BlockNode& node)
    {
        DeviceRect rect;
        node.GetRect(rect);
        return view.DiagramToClient({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
    }
    static void Click(CViewBlockDiagram& view, const QPoint& at, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers, at);
    }
    // A move has no button of its own, hence Qt::NoButton; the held left button stands in the
    // button state, which marks the move as part of a drag.
    static void Move(CViewBlockDiagram& view, const QPoint& at)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), view.viewport()->mapToGlobal(QPointF(at)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &move);
    }
    // Goes by way of the midpoint, so the view gets two moves: from (10,20) to (30,60) it passes
    // (20,40). The modifiers reach the press and the release, not the moves.
    static void Drag(CViewBlockDiagram& view, const QPoint& from, const QPoint& to,
                     Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mousePress(view.viewport(), Qt::LeftButton, modifiers, from);
        Move(view, (from + to) / 2);
        Move(view, to);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, modifiers, to);
    }
    // The numbers come in the order of the diagram's nodes, not in the order of selection.
    static std::vector<uint32_t> Selected(CViewBlockDiagram& view)
    {
        std::vector<uint32_t> numbers;
        for (const auto& node : view.GetDiagram()->nodes)
            if (node->selected)
                numbers.push_back(node->blockNo);
        return numbers;
    }
    // A command the view doesn't handle fails the test here, so false means handled but disabled.
    static bool Enabled(CViewBlockDiagram& view, uint32_t id)
    {
        bool enabled = false;
        EXPECT_TRUE(view.HandlesCommand(id, enabled));
        return enabled;
    }
    // Looked up anew at each call, so after SaveAndReopen() it gives the reopened project's part;
    // a reference kept from before belongs to the closed one.
    DBlockContainer& Blocks() { return *dynamic_cast<DBlockContainer*>(document->GetProject()->GetPart(DProject::Part::Blocks)); }
    DBlockDiagramSettings& Stored()
    {
        return *dynamic_cast<DBlockDiagramSettings*>(document->GetProject()->GetPart(DProject::Part::BlockDiagramSettings));
    }
    // Saves, closes and opens the project again; the new document.
    CKDWinDoc* SaveAndReopen()
    {
        EXPECT_TRUE(document->DoSave(path.string(), true));
        EXPECT_FALSE(document->IsModified());
        App().GetDocTemplate()->CloseDocument(document);
        QCoreApplication::processEvents();
        // processEvents() leaves deferred deletions pending when no event loop runs them, so they
        // are sent explicitly before the file is opened again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        document = OpenProjectDocument(path);
        return document;
    }

    std::filesystem::path path;
    // Null until Open() has run, and null again if opening fails; Blocks() and Stored() need it
    // set.
    CKDWinDoc* document = nullptr;
    int m_doubleClickInterval = 0;
};

} // namespace td::test
