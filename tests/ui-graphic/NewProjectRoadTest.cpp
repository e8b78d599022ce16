// The road of a new user through the main frame: a new project, a graphic block drawn with
// six kinds of object by the palette's tools and the mouse, saved, closed and reopened. The
// reopened block holds the same objects in the same places and fonts and looks the same to
// the pixel. With TD_TEST_PICTURES set the editor with its palette is left as a PNG for a
// person to look at.

#include "ui/ShellFixture.h"

#include "core/DBase.h"
#include "core/ObjectSheetSeam.h"
#include "core/TypeRegistry.h"
#include "core/ProjectAccessors.h"
#include "core/fields/DFFont.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DGrObject.h"
#include "project/DProject.h"
#include "ui/graphic/CViewGraph.h"
#include "ui/graphic/GridSettings.h"
#include "ui/sheets/ObjectSheets.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "ui/shell/CKDDocTemplate.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewOpening.h"
#include "ui/shell/ViewRegistry.h"
#include "support/SheetUser.h"

#include <QDialog>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace td::test {
namespace {

constexpr int32_t kBlockNo = 1;

// What a reader of the block sees of an object: its kind, place and font.
struct Placed {
    std::string keyword;
    GrRect rect;
    std::string font;
    bool operator==(const Placed&) const = default;
};

std::vector<Placed> PlacedObjects(DGraphicBlock& block)
{
    std::vector<Placed> placed;
    DContainer::Position at;
    for (DBase* child = block.GetFirst(at); child; child = block.GetNext(at)) {
        auto* object = dynamic_cast<DGrObject*>(child);
        if (!object)
            continue;
        Placed entry {object->GetKeyword(), {}, {}};
        object->GetRect(entry.rect);
        DFFont font;
        if (object->GetFont(font))
            entry.font = font.GetTextValue();
        placed.push_back(entry);
    }
    return placed;
}

class NewProjectRoad : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        CViewGraph::Register();
        RegisterObjectSheets();
        GetGridSettings().Reset();
    }
    void TearDown() override
    {
        // The other tests of the program place objects without sheets.
        for (const TypeRegistryEntry& type : TypeRegistry::GetEntries())
            RegisterObjectSheet(type.typeId, {});
        GetGridSettings().Reset();
        RegisterViewFactory(kViewGraphicBlockEditor, {});
        ShellTest::TearDown();
    }

    CViewGraph* OpenBlock()
    {
        EXPECT_TRUE(OpenGraphicBlockEditor(kBlockNo));
        auto* view = dynamic_cast<CViewGraph*>(GetActiveChildView());
        if (view) {
            view->setFocus();
            QCoreApplication::processEvents();
        }
        return view;
    }
    // The device point in the middle of a terminal pixel.
    static QPoint At(CViewGraph& view, int32_t x, int32_t y) { return view.ToDevice(GrPoint(x, y)) + QPoint(1, 1); }
    static void Drag(CViewGraph& view, const GrPoint& from, const GrPoint& to)
    {
        QTest::mousePress(&view, Qt::LeftButton, {}, At(view, from.x, from.y));
        QTest::mouseMove(&view, At(view, (from.x + to.x) / 2, (from.y + to.y) / 2));
        QTest::mouseMove(&view, At(view, to.x, to.y));
        QTest::mouseRelease(&view, Qt::LeftButton, {}, At(view, to.x, to.y));
    }
    // The picture of the terminal's display as the editor shows it.
    static QImage Display(CViewGraph& view, int32_t width, int32_t height)
    {
        const QPoint topLeft = view.ToDevice(GrPoint(0, 0));
        const QPoint end = view.ToDevice(GrPoint(width, height));
        return view.GrabWindow().copy(QRect(topLeft, end - QPoint(1, 1)));
    }
    static void LeavePicture(const char* name)
    {
        if (const char* folder = std::getenv("TD_TEST_PICTURES"))
            GetMainFrame()->grab().save(QString::fromLocal8Bit(folder) + "/" + name);
    }
};

TEST_F(NewProjectRoad, ABlockDrawnWithSixObjectKindsReopensAsItWasSaved)
{
    ASSERT_TRUE(Start());
    GetMainFrame()->resize(1200, 900);
    GetMainFrame()->show();
    Settings().WriteProfileString("General", "Terminal", "TAVIRO41_420");
    WhenModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
    App().OnFileNew();
    CKDWinDoc* document = GetActiveDoc();
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(document->GetProject()->GetTerminal()->GetModelName(), "TAVIRO41_420");
    CViewGraph* view = OpenBlock();
    ASSERT_NE(view, nullptr);

    // The shapes are drawn by a drag; the objects with a property sheet get it, and its
    // OK keeps them.
    struct Tool {
        uint32_t command;
        GrPoint from, to;
        bool sheet;
    } const tools[] = {
        {30066, {10, 10}, {60, 40}, false},     // filled rectangle
        {30030, {10, 60}, {100, 60}, false},    // line
        {30040, {120, 10}, {140, 70}, true},    // bar graph
        {30039, {160, 10}, {220, 30}, true},    // analog numeric
        {30036, {160, 40}, {220, 60}, true},    // digital text
    };
    for (const Tool& tool : tools) {
        SCOPED_TRACE(tool.command);
        const size_t before = PlacedObjects(*view->GetGraphicBlock()).size();
        if (tool.sheet)
            WhenModal([](QWidget* sheet) { PressButton(static_cast<QDialog*>(sheet), QDialogButtonBox::Ok); });
        view->OnCommand(tool.command);
        Drag(*view, tool.from, tool.to);
        QCoreApplication::processEvents();
        EXPECT_EQ(PlacedObjects(*view->GetGraphicBlock()).size(), before + 1);
    }
    // A static text typed on the screen.
    view->OnCommand(30035);
    QTest::mouseClick(view, Qt::LeftButton, {}, At(*view, 10, 80));
    QTest::keyClicks(view, "Pump speed");
    QTest::keyClick(view, Qt::Key_Return);
    QCoreApplication::processEvents();
    const std::vector<Placed> drawn = PlacedObjects(*view->GetGraphicBlock());
    ASSERT_EQ(drawn.size(), 6u);
    EXPECT_TRUE(document->IsModified());
    const int32_t width = GetCurrentTerminal()->GetDisplay()->GetWidth();
    const int32_t height = GetCurrentTerminal()->GetDisplay()->GetHeight();
    const QImage shown = Display(*view, width, height);
    LeavePicture("new-project-road-drawn.png");

    const std::filesystem::path path = m_temp / "road.hna";
    ASSERT_TRUE(document->DoSave(path.string(), true));
    EXPECT_FALSE(document->IsModified());
    App().GetDocTemplate()->CloseAllDocuments(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    document = OpenProjectDocument(path);
    ASSERT_NE(document, nullptr);
    view = OpenBlock();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(PlacedObjects(*view->GetGraphicBlock()), drawn);
    EXPECT_TRUE(Display(*view, width, height) == shown) << "the reopened block is drawn otherwise";
    EXPECT_FALSE(document->IsModified());
    LeavePicture("new-project-road-reopened.png");
}

} // namespace
} // namespace td::test
