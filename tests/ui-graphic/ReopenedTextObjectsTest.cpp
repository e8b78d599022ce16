// Text objects placed through the graphic block editor on two models, saved, closed and
// opened again: every field, the font among them, and the block's picture in the editor
// are the same as before the save.

#include "ui/ShellFixture.h"

#include "core/ObjectSheetSeam.h"
#include "core/fields/DFFont.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DGrAnaNumeric.h"
#include "objects/graphics/DGrDigText.h"
#include "objects/graphics/DGrStaticText.h"
#include "support/BlockObjects.h"
#include "support/SheetUser.h"
#include "ui/graphic/CViewGraph.h"
#include "ui/graphic/GridSettings.h"
#include "ui/sheets/ObjectSheets.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewOpening.h"
#include "ui/shell/ViewRegistry.h"

#include <QTest>

#include <memory>
#include <vector>

namespace td::test {
namespace {

// Takes each model through one round trip: three texts are placed in a block through the view's
// commands, copied, and grabbed as a picture, then the project is saved, closed and opened again
// and the objects are compared by their index. Everything compared later is held outside the
// document before it closes. The object sheets, the view factory and the grid settings are global,
// so SetUp() installs them before the test places anything and TearDown() takes them out again for
// the tests that follow.
class ReopenedTextObjects : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        CViewGraph::Register();
        RegisterObjectSheets();
        GetGridSettings().Reset();
        ASSERT_TRUE(Start());
        GetMainFrame()->resize(1200, 900);
    }
    void TearDown() override
    {
        // An empty handler goes in for each type from 0 to 255, whichever of them
        // RegisterObjectSheets() filled, so no later test opens a sheet.
        for (int32_t type = 0; type < 256; ++type)
            RegisterObjectSheet(type, {});
        GetGridSettings().Reset();
        RegisterViewFactory(kViewGraphicBlockEditor, {});
        ShellTest::TearDown();
    }
    // Gives null when the block cannot be opened and also when the active child is another kind of
    // view. The pending events are run after the focus is set, so the view is ready for clicks and
    // keys.
    CViewGraph* OpenEditor(int32_t blockNo)
    {
        if (!OpenGraphicBlockEditor(blockNo))
            return nullptr;
        auto* view = dynamic_cast<CViewGraph*>(GetActiveChildView());
        if (view) {
            view->setFocus();
            QCoreApplication::processEvents();
        }
        return view;
    }
    static QPoint At(CViewGraph& view, int32_t x, int32_t y) { return view.ToDevice(GrPoint(x, y)) + QPoint(1, 1); }
    // A click with a creating tool opens the object's sheet, which the user confirms as it
    // comes up (and leaves with Cancel should it not close).
    static void PlaceWithSheet(CViewGraph& view, uint32_t tool, int32_t x, int32_t y)
    {
        view.OnCommand(tool);
        // The answer is set up before the click, because the click does not return while the sheet
        // is modal.
        WhenModal([](QWidget* modal) {
            auto* sheet = qobject_cast<QDialog*>(modal);
            ASSERT_NE(sheet, nullptr);
            PressButton(sheet, QDialogButtonBox::Ok);
            // A sheet that refuses OK would keep the click waiting; the queued reject runs after
            // this callback has returned and lets the test go on to fail normally.
            if (sheet->isVisible()) {
                ADD_FAILURE() << "the sheet refused OK";
                QMetaObject::invokeMethod(sheet, "reject", Qt::QueuedConnection);
            }
        });
        QTest::mouseClick(&view, Qt::LeftButton, {}, At(view, x, y));
    }
    // The block as the window shows it, without selection handles.
    static QImage Picture(CViewGraph& view)
    {
        view.GetEditor().ClearSelection();
        return view.GrabWindow();
    }
};

TEST_F(ReopenedTextObjects, FontsFieldsAndPixelsStayTheSameAfterSaveAndReopen)
{
    const struct {
        const char* fixture;
        int32_t block;
    } models[] = {{"graphic/plant.hna", 2}, {"panels/keyfields.hna", 3}};
    for (const auto& model : models) {
        SCOPED_TRACE(model.fixture);
        // The save below writes to this path, so the test works on a copy of the project.
        const std::filesystem::path path = CopyTestProject(model.fixture);
        CKDWinDoc* document = OpenProjectDocument(path);
        ASSERT_NE(document, nullptr);
        CViewGraph* view = OpenEditor(model.block);
        ASSERT_NE(view, nullptr);
        const size_t before = ObjectsOf(*view->GetGraphicBlock()).size();

        // A static text typed on the screen, an analog numeric and a digital text.
        view->OnCommand(30035);
        QTest::mouseClick(view, Qt::LeftButton, {}, At(*view, 10, 10));
        QTest::keyClicks(view, "Pump speed");
        QTest::keyClick(view, Qt::Key_Return);
        PlaceWithSheet(*view, 30039, 10, 40);
        PlaceWithSheet(*view, 30036, 10, 70);
        const std::vector<DGrObject*> placed = ObjectsOf(*view->GetGraphicBlock());
        ASSERT_EQ(placed.size(), before + 3);
        // New objects come to the front of the block, so the list runs against the order of
        // placing: the digital text placed last is at 0, the static text placed first at 2.
        ASSERT_NE(dynamic_cast<DGrDigText*>(placed[0]), nullptr);
        ASSERT_NE(dynamic_cast<DGrAnaNumeric*>(placed[1]), nullptr);
        ASSERT_NE(dynamic_cast<DGrStaticText*>(placed[2]), nullptr);
        std::vector<std::unique_ptr<DBase>> copies;
        std::vector<std::string> fonts;
        for (size_t n = 0; n < 3; ++n) {
            // The placed objects belong to the document that is about to close; the copies are
            // what remains to compare with.
            copies.push_back(placed[n]->CreateNew());
            copies.back()->CopyFrom(*placed[n]);
            DFFont font;
            ASSERT_TRUE(placed[n]->GetFont(font));
            fonts.push_back(font.GetTextValue());
        }
        const QImage shown = Picture(*view);
        ASSERT_TRUE(document->DoSave(path.string(), true));
        App().GetDocTemplate()->CloseDocument(document);

        document = OpenProjectDocument(path);
        ASSERT_NE(document, nullptr);
        view = OpenEditor(model.block);
        ASSERT_NE(view, nullptr);
        const std::vector<DGrObject*> reopened = ObjectsOf(*view->GetGraphicBlock());
        // The same count shows that nothing was lost or doubled, so indexes 0 to 2 again mean the
        // three new texts.
        ASSERT_EQ(reopened.size(), before + 3);
        for (size_t n = 0; n < 3; ++n) {
            SCOPED_TRACE(reopened[n]->GetKeyword());
            DFFont font;
            ASSERT_TRUE(reopened[n]->GetFont(font));
            EXPECT_EQ(font.GetTextValue(), fonts[n]);
            EXPECT_TRUE(reopened[n]->IsEqualTo(*copies[n]));
            // The copies are held as DBase; the cast to a reference throws if one is no graphic
            // object, where a pointer would become null.
            EXPECT_EQ(reopened[n]->GetXSize(), dynamic_cast<DGrObject&>(*copies[n]).GetXSize());
        }
        EXPECT_EQ(Picture(*view), shown);
        App().GetDocTemplate()->CloseDocument(document);
    }
}

} // namespace
} // namespace td::test
