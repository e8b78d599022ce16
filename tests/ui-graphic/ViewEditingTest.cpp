// Editing a graphic block through its window offscreen, as a user does: clicks and drags
// of the mouse, the tools, Delete, undo, the clipboard and text typed on the screen, on
// the committed project, the model checked after each step.

#include "ui/ShellFixture.h"

#include "compiler/blocks/TOSymbol.h"
#include "core/ObjectSheetSeam.h"
#include "core/ProjectAccessors.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DGrEllipse.h"
#include "objects/graphics/DGrGroup.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/graphics/DGrStaticText.h"
#include "objects/lists/DSymbol.h"
#include "objects/lists/DSymbolContainer.h"
#include "project/DProject.h"
#include "support/AnswerSymbolName.h"
#include "support/ChooseLanguage.h"
#include "support/LanguageTables.h"
#include "support/PlantProject.h"
#include "support/ReplaceText.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "ui/controls/CEditItemUni.h"
#include "ui/controls/CJQListCtrlUniCell.h"
#include "ui/graphic/CViewGraph.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/graphic/GridSettings.h"
#include "ui/project/CViewTextLanguageLibrary.h"
#include "ui/sheets/DiaGrRectGeneral.h"
#include "ui/sheets/ObjectSheets.h"
#include "ui/shell/CIconStatusBar.h"
#include "ui/shell/CKDDocTemplate.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ObjectClipboard.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewOpening.h"
#include "ui/shell/ViewRegistry.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMimeData>
#include <QTabWidget>
#include <QTest>

#include <filesystem>
#include <functional>
#include <set>

namespace td::test {
namespace {

class GraphicViewEditing : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        CViewGraph::Register();
        GetGridSettings().Reset();
        ASSERT_TRUE(Start());
        GetMainFrame()->resize(1200, 900);
        path = CopyTestProject("graphic/plant.hna");
        document = OpenProjectDocument(path);
        ASSERT_NE(document, nullptr);
        ASSERT_TRUE(OpenGraphicBlockEditor(kPlantBlock));
        view = dynamic_cast<CViewGraph*>(GetActiveChildView());
        ASSERT_NE(view, nullptr);
        view->setFocus();
        QCoreApplication::processEvents();
        document->SetModifiedFlag(false);
    }
    void TearDown() override
    {
        GetGridSettings().Reset();
        RegisterViewFactory(kViewGraphicBlockEditor, {});
        ShellTest::TearDown();
    }
    // The device point in the middle of a terminal pixel.
    QPoint At(int32_t x, int32_t y) const { return view->ToDevice(GrPoint(x, y)) + QPoint(1, 1); }
    void Drag(const GrPoint& from, const GrPoint& to, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mousePress(view, Qt::LeftButton, modifiers, At(from.x, from.y));
        QTest::mouseMove(view, At((from.x + to.x) / 2, (from.y + to.y) / 2));
        QTest::mouseMove(view, At(to.x, to.y));
        QTest::mouseRelease(view, Qt::LeftButton, modifiers, At(to.x, to.y));
    }
    std::vector<DGrObject*> Objects() const
    {
        std::vector<DGrObject*> objects;
        DContainer::Position at;
        for (DBase* child = view->GetGraphicBlock()->GetFirst(at); child; child = view->GetGraphicBlock()->GetNext(at))
            if (auto* object = dynamic_cast<DGrObject*>(child))
                objects.push_back(object);
        return objects;
    }
    template <class T>
    T* Find(int32_t x) const
    {
        for (DGrObject* object : Objects())
            if (auto* found = dynamic_cast<T*>(object); found && found->GetX() == x)
                return found;
        return nullptr;
    }
    static GrRect RectOf(const DGrObject& object) { return GraphBlockEditor::NormalizedRect(object); }
    // Shows the main frame and gives the project two languages, in which the plant's static
    // text reads "HELLO" and "HALLO"; the number of its library text, 0 when that failed.
    uint32_t WithTwoLanguages()
    {
        GetMainFrame()->show();
        DProject* project = document->GetProject();
        auto* hello = Find<DGrStaticText>(20);
        if (!QTest::qWaitForWindowActive(GetMainFrame()) || project->AddLanguage(nullptr, "English") != 0 ||
            project->AddLanguage(nullptr, "Deutsch") != 1 || !hello)
            return 0;
        const uint32_t number = hello->text.GetValue().GetLibraryIndex();
        return number != 0 && project->SetLibraryText(int32_t(number), "HALLO", 1) ? number : 0;
    }

    // Setup > Multi language > Edit: the application languages grid, null when none opened.
    CJQListCtrlUniCell* OpenLanguagesGrid()
    {
        constexpr uint32_t kEditLanguages = 30211;
        GetMainFrame()->OnCommand(kEditLanguages);
        auto* languages = dynamic_cast<CViewTextLanguageLibrary*>(FindViewOfKind(kViewLanguageLibrary));
        return languages ? languages->GetGrid() : nullptr;
    }
    // The grid's row of a text number; -1 when none shows it.
    static int RowOf(CJQListCtrlUniCell& grid, uint32_t number)
    {
        for (int row = 0; row < grid.CountItems(); ++row) {
            if (grid.topLevelItem(row)->data(0, Qt::UserRole).toUInt() == number)
                return row;
        }
        return -1;
    }
    // What the grid shows of a text number in the first and the second language.
    static std::vector<std::string> GridWordings(CJQListCtrlUniCell& grid, uint32_t number)
    {
        const int row = RowOf(grid, number);
        if (row < 0)
            return {"(no row)"};
        return {grid.topLevelItem(row)->text(1).toStdString(), grid.topLevelItem(row)->text(2).toStdString()};
    }
    // Types a wording into the grid's cell of a text number in a language as a user does: a
    // click on the cell, F2, the wording, Enter.
    static void TypeInGrid(CJQListCtrlUniCell& grid, uint32_t number, int language, const char* wording)
    {
        const int row = RowOf(grid, number);
        ASSERT_GE(row, 0) << number;
        QRect cell = grid.visualItemRect(grid.topLevelItem(row));
        cell.setLeft(grid.header()->sectionViewportPosition(language + 1));
        cell.setWidth(grid.columnWidth(language + 1));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        QTest::keyClick(&grid, Qt::Key_F2);
        ASSERT_NE(grid.GetEditor(), nullptr);
        Type(grid.GetEditor(), wording);
        QTest::keyClick(grid.GetEditor(), Qt::Key_Return);
        ASSERT_EQ(grid.GetEditor(), nullptr);
    }
    // Saves the project; what the file holds of a library text in the first and the second
    // language.
    std::vector<std::string> SavedWordings(uint32_t number)
    {
        if (!document->DoSave(path.string(), true))
            return {"(not saved)"};
        const LanguageTables saved = ReadLanguageTables(path);
        std::vector<std::string> wordings;
        for (const uint32_t table : {1000u, 1001u}) {
            const auto language = saved.find(table);
            const bool held = language != saved.end() && language->second.count(number) != 0;
            wordings.push_back(held ? language->second.at(number) : "(none)");
        }
        return wordings;
    }
    // The editor's picture equals the one a complete repaint draws.
    bool ShowsWhatTheProjectHolds(CViewGraph& editor)
    {
        const QImage shown = editor.GrabWindow();
        document->UpdateAllViews(nullptr, CViewGraph::kHintRepaint30, nullptr);
        return editor.GrabWindow() == shown;
    }
    // Makes the plant's editor the active window again and waits until it is.
    void BackToTheEditor()
    {
        // The focus goes into the editor, as a click there gives it.
        view->setFocus();
        ASSERT_TRUE(RunUntil([this] { return GetActiveChildView() == view; }, 5000));
    }

    std::filesystem::path path;
    CKDWinDoc* document = nullptr;
    CViewGraph* view = nullptr;
};

TEST_F(GraphicViewEditing, ClicksAndShiftClicksSelect)
{
    auto* rectangle = Find<DGrRectangle>(20);
    auto* ellipse = Find<DGrEllipse>(80);
    ASSERT_NE(rectangle, nullptr);
    ASSERT_NE(ellipse, nullptr);
    QTest::mouseClick(view, Qt::LeftButton, {}, At(30, 30));
    EXPECT_EQ(view->GetEditor().GetSelection(), std::list<DGrObject*>{rectangle});
    QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, At(90, 30));
    EXPECT_EQ(view->GetEditor().GetSelection(), (std::list<DGrObject*>{rectangle, ellipse}));
    // A click on an empty place empties the selection.
    QTest::mouseClick(view, Qt::LeftButton, {}, At(300, 10));
    EXPECT_EQ(view->GetEditor().GetSelectionCount(), 0);
    EXPECT_FALSE(document->IsModified());
}

TEST_F(GraphicViewEditing, ADragMovesTheObjectAndUndoPutsItBack)
{
    auto* rectangle = Find<DGrRectangle>(20);
    ASSERT_NE(rectangle, nullptr);
    // While the button is down the pane shows where the rectangle's top-left corner goes.
    QTest::mousePress(view, Qt::LeftButton, {}, At(30, 30));
    QTest::mouseMove(view, At(40, 33));
    EXPECT_EQ(GetMainFrame()->GetStatusBar()->GetPaneText(0), "30, 23");
    QTest::mouseRelease(view, Qt::LeftButton, {}, At(30, 30));
    view->OnCommand(CViewGraph::kEditUndo);
    Drag(GrPoint(30, 30), GrPoint(45, 36));
    rectangle = dynamic_cast<DGrRectangle*>(view->GetEditor().GetFirstSelected());
    ASSERT_NE(rectangle, nullptr);
    EXPECT_EQ(RectOf(*rectangle), GrRect(35, 26, 74, 55));
    EXPECT_TRUE(document->IsModified());
    EXPECT_TRUE(view->GetEditor().CanUndo());
    view->OnCommand(CViewGraph::kEditUndo);
    ASSERT_NE(Find<DGrRectangle>(20), nullptr);
    EXPECT_EQ(RectOf(*Find<DGrRectangle>(20)), GrRect(20, 20, 59, 49));
}

TEST_F(GraphicViewEditing, TheRectangleToolDrawsARectangleAndDeleteTakesItAway)
{
    const size_t before = Objects().size();
    view->OnCommand(30032);
    Drag(GrPoint(100, 150), GrPoint(130, 170));
    ASSERT_EQ(Objects().size(), before + 1);
    auto* drawn = dynamic_cast<DGrRectangle*>(Objects().front());
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(RectOf(*drawn), GrRect(100, 150, 130, 170));
    EXPECT_TRUE(document->IsModified());
    view->OnCommand(30027);
    QTest::mouseClick(view, Qt::LeftButton, {}, At(300, 10));
    ASSERT_EQ(view->GetEditor().GetSelectionCount(), 0);
    QTest::mouseClick(view, Qt::LeftButton, {}, At(105, 150));
    ASSERT_EQ(view->GetEditor().GetSelection(), std::list<DGrObject*>{drawn});
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_EQ(Objects().size(), before);
    view->OnCommand(CViewGraph::kEditUndo);
    EXPECT_EQ(Objects().size(), before + 1);
}

TEST_F(GraphicViewEditing, CopyPutsObjectsAndAPictureOnTheClipboardAndPasteAddsThemOffset)
{
    QTest::mouseClick(view, Qt::LeftButton, {}, At(30, 30));
    ASSERT_EQ(view->GetEditor().GetSelectionCount(), 1);
    const size_t before = Objects().size();
    view->OnCommand(CViewGraph::kEditCopy);
    EXPECT_TRUE(ClipboardHasObjectsOfType(DGraphicBlock::kTypeId));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasImage());
    const QImage picture = qvariant_cast<QImage>(data->imageData());
    EXPECT_EQ(picture.size(), QSize(40, 30));
    ASSERT_TRUE([&] { bool on = false; return view->HandlesCommand(CViewGraph::kEditPaste, on) && on; }());
    view->OnCommand(CViewGraph::kEditPaste);
    ASSERT_EQ(Objects().size(), before + 1);
    EXPECT_EQ(RectOf(*view->GetEditor().GetFirstSelected()), GrRect(23, 23, 62, 52));
    EXPECT_TRUE(document->IsModified());
}

// A picture pasted as a new symbol kept 2 colours on this 256-colour model and was sent to
// the terminal packed four bits a pixel, its colours above 15 arriving wrong.
TEST_F(GraphicViewEditing, APastedPictureBecomesASymbolOfTheModelsColourCount)
{
    const TDisplay& display = *GetCurrentTerminal()->GetDisplay();
    ASSERT_EQ(display.GetColorCount(), 256);
    const QRgb colour = QRgb(display.GetPaletteColor(200));
    uint32_t index = 0;
    while (QRgb(display.GetPaletteColor(int32_t(index))) != colour)
        ++index;
    ASSERT_GT(index, 15u);
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(QColor::fromRgb(colour));
    QGuiApplication::clipboard()->setImage(image);
    const size_t before = Objects().size();
    WhenModals({AnswerName("Create symbol", "TANK")});
    view->OnCommand(CViewGraph::kEditPaste);
    DSymbol* tank = GetSymbolContainer()->FindSymbol("TANK");
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->nbrOfColors.GetValue(), DSymbol::kColors256);
    EXPECT_EQ(tank->GetPixel(3, 3), index);
    EXPECT_EQ(GetTOSymbolForCurrentTerminal()->CheckAll(*tank, nullptr), 0);
    EXPECT_EQ(Objects().size(), before + 1);
    EXPECT_TRUE(document->IsModified());
}

TEST_F(GraphicViewEditing, TextTypedOnTheScreenBecomesAStaticText)
{
    const size_t before = Objects().size();
    view->OnCommand(30035);
    QTest::mouseClick(view, Qt::LeftButton, {}, At(50, 150));
    ASSERT_TRUE(view->GetEditor().IsEnteringText());
    QTest::keyClicks(view, "AB");
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_FALSE(view->GetEditor().IsEnteringText());
    ASSERT_EQ(Objects().size(), before + 1);
    auto* text = dynamic_cast<DGrStaticText*>(Objects().front());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text.GetCurrentText(), "AB");
    EXPECT_TRUE(document->IsModified());
}

TEST_F(GraphicViewEditing, TypedBlanksStayInTheTextAndEscapeEndsTheEntry)
{
    const size_t before = Objects().size();
    view->OnCommand(30035);
    QTest::mouseClick(view, Qt::LeftButton, {}, At(50, 150));
    ASSERT_TRUE(view->GetEditor().IsEnteringText());
    QTest::keyClicks(view, "Pump speed");
    QTest::keyClick(view, Qt::Key_Space);
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_FALSE(view->GetEditor().IsEnteringText());
    ASSERT_EQ(Objects().size(), before + 1);
    auto* text = dynamic_cast<DGrStaticText*>(Objects().front());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text.GetCurrentText(), "Pump speed ");
    // The entry ended as Enter ends it: the next click selects instead of typing.
    QTest::mouseClick(view, Qt::LeftButton, {}, At(300, 10));
    EXPECT_FALSE(view->GetEditor().IsEnteringText());
    EXPECT_EQ(Objects().size(), before + 1);
    EXPECT_TRUE(document->IsModified());
}

// The real property sheets while it lives; afterwards none, as the other tests expect.
struct ObjectSheetsForOneTest {
    ObjectSheetsForOneTest() { RegisterObjectSheets(); }
    ~ObjectSheetsForOneTest()
    {
        for (int32_t type = 0; type < 256; ++type)
            RegisterObjectSheet(type, {});
    }
};

// In a project of several languages a new text is entered in its property sheet.
TEST_F(GraphicViewEditing, WithLanguagesDeleteRightAfterPlacingATextTakesItAway)
{
    const ObjectSheetsForOneTest realSheets;
    ASSERT_EQ(GetCurrentProject()->AddLanguage(nullptr, "English"), 0);
    std::vector<std::string> sheets;
    const auto enterText = [&sheets](const char* entered) {
        WhenModal([&sheets, entered](QWidget* sheet) {
            sheets.push_back(sheet->windowTitle().toStdString());
            auto* text = sheet->findChild<QLineEdit*>();
            ASSERT_NE(text, nullptr);
            text->setText(entered);
            QTest::mouseClick(sheet->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
    };
    const size_t before = Objects().size();
    view->OnCommand(30035);
    enterText("Hello");
    QTest::mouseClick(view, Qt::LeftButton, {}, At(50, 150));
    ASSERT_EQ(sheets, std::vector<std::string>{"Static text"});
    ASSERT_EQ(Objects().size(), before + 1);
    auto* text = dynamic_cast<DGrStaticText*>(Objects().front());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text.GetCurrentText(), "Hello");
    EXPECT_FALSE(view->GetEditor().IsEnteringText());
    EXPECT_EQ(view->GetEditor().GetSelection(), std::list<DGrObject*>{text});
    // Without it Delete opened the text's sheet again and the text stayed.
    GetMainFrame()->UpdateCommandStates();
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_EQ(sheets.size(), 1u);
    EXPECT_EQ(Objects().size(), before);
    EXPECT_TRUE(document->IsModified());
    view->OnCommand(CViewGraph::kEditUndo);
    EXPECT_EQ(Objects().size(), before + 1);

    // A sheet closed without a text leaves the entry open, as before: no text is placed.
    view->OnCommand(30035);
    WhenModal([&sheets](QWidget* sheet) {
        sheets.push_back(sheet->windowTitle().toStdString());
        static_cast<QDialog*>(sheet)->reject();
    });
    QTest::mouseClick(view, Qt::LeftButton, {}, At(50, 100));
    EXPECT_EQ(sheets.size(), 2u);
    EXPECT_TRUE(view->GetEditor().IsEnteringText());
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_EQ(Objects().size(), before + 1);
}

// The analog numeric's sheet was marked changed by leaving its signal field with Tab or by
// clicking Help, and OK with nothing changed still marked the project: closing it asked
// to save changes nobody had made.
TEST_F(GraphicViewEditing, ASheetLeftWithoutChangesLeavesTheProjectUnchanged)
{
    const ObjectSheetsForOneTest realSheets;
    GetMainFrame()->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(GetMainFrame()));
    bool clean = false;
    WhenDialog([&clean](QWidget* modal) {
        auto* sheet = dynamic_cast<CPropertySheetGeneral*>(modal);
        ASSERT_NE(sheet, nullptr);
        sheet->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
        QLineEdit* address = nullptr;
        for (auto* edit : sheet->findChildren<QLineEdit*>())
            if (edit->isVisible() && edit->text() == "D100")
                address = edit;
        ASSERT_NE(address, nullptr);
        address->setFocus(Qt::TabFocusReason);
        QTest::keyClick(address, Qt::Key_Tab);
        auto* buttons = sheet->findChild<QDialogButtonBox*>();
        QTest::mouseClick(buttons->button(QDialogButtonBox::Help), Qt::LeftButton);
        clean = !sheet->IsModified() && !sheet->windowTitle().endsWith('*') &&
                !buttons->button(QDialogButtonBox::Apply)->isEnabled();
        sheet->reject();
    });
    QTest::mouseDClick(view, Qt::LeftButton, {}, At(152, 82));
    EXPECT_TRUE(clean) << "the numeric's sheet stayed unchanged";

    // OK with nothing changed: no edit to undo, nothing to save.
    auto* rectangle = Find<DGrRectangle>(20);
    ASSERT_NE(rectangle, nullptr);
    const std::string before = ExportedObjectText(*rectangle);
    WhenDialog([](QWidget* sheet) {
        QTest::mouseClick(sheet->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QTest::mouseDClick(view, Qt::LeftButton, {}, At(30, 30));
    EXPECT_EQ(ExportedObjectText(*rectangle), before);
    EXPECT_FALSE(document->IsModified());
    EXPECT_FALSE(view->GetEditor().CanUndo());
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != GetMainFrame() && window->isVisible() && window->isWindow() && !window->inherits("QMenu"))
            window->close();
}

// The static text copied and pasted in a two-language project: the selection's copy, the
// clipboard's reading and the paste each gave the text a library text of its own, so the
// saved file kept texts in both languages that nothing used.
TEST_F(GraphicViewEditing, ACopiedAndPastedTextLeavesNoUnusedTextsInTheLibrary)
{
    GetMainFrame()->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(GetMainFrame()));
    DProject* project = document->GetProject();
    ASSERT_EQ(project->AddLanguage(nullptr, "English"), 0);
    ASSERT_EQ(project->AddLanguage(nullptr, "Deutsch"), 1);
    ASSERT_TRUE(document->DoSave(path.string(), true));
    App().GetDocTemplate()->CloseDocument(document);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    document = OpenProjectDocument(path);
    ASSERT_NE(document, nullptr);
    project = document->GetProject();
    ASSERT_TRUE(OpenGraphicBlockEditor(kPlantBlock));
    view = dynamic_cast<CViewGraph*>(GetActiveChildView());
    ASSERT_NE(view, nullptr);
    view->setFocus();
    RunUntil([] { return false; }, 50);
    const LanguageTables before = ReadLanguageTables(path);
    const std::set<uint32_t> numbers = project->LibraryTextNumbers();
    const size_t count = Objects().size();
    QTest::mouseClick(view, Qt::LeftButton, {}, At(22, 82));
    auto* hello = dynamic_cast<DGrStaticText*>(view->GetEditor().GetFirstSelected());
    ASSERT_NE(hello, nullptr);
    // The idle time between two key presses enables the Edit menu's items and their keys.
    RunUntil([] { return false; }, 30);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    ASSERT_TRUE(ClipboardHasObjectsOfType(DGraphicBlock::kTypeId));
    // The copy leaves the library as it was.
    EXPECT_EQ(project->LibraryTextNumbers(), numbers);
    RunUntil([] { return false; }, 30);
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(Objects().size(), count + 1);
    auto* pasted = dynamic_cast<DGrStaticText*>(view->GetEditor().GetFirstSelected());
    ASSERT_NE(pasted, nullptr);
    ASSERT_NE(pasted, hello);
    EXPECT_EQ(pasted->text.GetCurrentText(), "HELLO");
    EXPECT_TRUE(document->IsModified());
    // Only the pasted text's own library text is new.
    std::set<uint32_t> expected = numbers;
    expected.insert(pasted->text.GetValue().GetLibraryIndex());
    EXPECT_EQ(project->LibraryTextNumbers(), expected);
    ASSERT_TRUE(document->DoSave(path.string(), true));
    const LanguageTables after = ReadLanguageTables(path);
    for (const uint32_t table : {1000u, 1001u})
        EXPECT_EQ(after.at(table).size() - before.at(table).size(), expected.size() - numbers.size()) << table;
}

// A double-click on a group opens the sheet of its member under the pointer, also inside a
// group of groups, and the member keeps its place with what the sheet changed: the group
// opened no sheet at all.
TEST_F(GraphicViewEditing, ADoubleClickOnANestedGroupOpensTheSheetOfTheMemberUnderThePointer)
{
    const ObjectSheetsForOneTest realSheets;
    GetMainFrame()->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(GetMainFrame()));
    // The plant's group of two rectangles (at 240 and 200) joins the ellipse in a group.
    QTest::mouseClick(view, Qt::LeftButton, {}, At(205, 125));
    QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, At(90, 30));
    ASSERT_EQ(view->GetEditor().GetSelectionCount(), 2);
    view->OnCommand(GraphBlockEditor::kGroup);
    DGrGroup* outer = nullptr;
    for (DGrObject* object : Objects())
        if (auto* group = dynamic_cast<DGrGroup*>(object))
            outer = group;
    ASSERT_NE(outer, nullptr);
    DGrGroup* inner = nullptr;
    for (DGrObject* member : outer->GetMembers())
        if (auto* group = dynamic_cast<DGrGroup*>(member))
            inner = group;
    ASSERT_NE(inner, nullptr);
    std::vector<DGrRectangle*> rectangles;
    for (DGrObject* member : inner->GetMembers())
        rectangles.push_back(dynamic_cast<DGrRectangle*>(member));
    ASSERT_EQ(rectangles.size(), 2u);
    ASSERT_NE(rectangles[1], nullptr);
    ASSERT_EQ(rectangles[1]->GetX(), 200);
    const std::string other = ExportedObjectText(*rectangles[0]);
    document->SetModifiedFlag(false);

    int32_t opened = 0;
    WhenDialog([&opened](QWidget* modal) {
        auto* sheet = dynamic_cast<CPropertySheetGeneral*>(modal);
        ASSERT_NE(sheet, nullptr);
        auto* edited = dynamic_cast<DGrRectangle*>(sheet->GetEditedObject());
        ASSERT_NE(edited, nullptr);
        opened = edited->GetX();
        QLineEdit* width = nullptr;
        for (int page = 0; page < sheet->GetPageCount() && !width; ++page)
            width = qobject_cast<QLineEdit*>(FindDialogItem(sheet->GetPage(page), DiaGrRectGeneral::kLineWidthEditId));
        ASSERT_NE(width, nullptr);
        Type(width, "3");
        QTest::mouseClick(sheet->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QTest::mouseDClick(view, Qt::LeftButton, {}, At(205, 125));
    EXPECT_EQ(opened, 200) << "the sheet of the rectangle under the pointer";
    const std::string changed = ExportedObjectText(*rectangles[1]);
    EXPECT_NE(changed.find("LineWidth=3"), std::string::npos) << changed;
    EXPECT_EQ(rectangles[1]->GetX(), 200);
    EXPECT_EQ(rectangles[1]->GetY(), 120);
    EXPECT_EQ(ExportedObjectText(*rectangles[0]), other);
    EXPECT_TRUE(document->IsModified());
}

// The static text's sheet in the second language of a two-language project. The sheet's
// copy shares the text's library text, and leaving a page stored what was typed into that
// library text at once: Cancel after a look at another page left the typed wording in the
// project. OK changes the current language only, and its test of the typed text, made on a
// candidate text that became a library text, left that text without a user.
TEST_F(GraphicViewEditing, ASheetCancelledAfterAPageChangeLeavesTheTextAsItWas)
{
    const ObjectSheetsForOneTest realSheets;
    const uint32_t number = WithTwoLanguages();
    ASSERT_NE(number, 0u);
    DProject* project = document->GetProject();
    auto* hello = Find<DGrStaticText>(20);
    ASSERT_NE(hello, nullptr);
    ChooseLanguage(*GetMainFrame(), 1);
    document->SetModifiedFlag(false);
    const auto editText = [this](const char* typed, bool ok) {
        WhenDialog([typed, ok](QWidget* sheet) {
            QLineEdit* text = nullptr;
            for (auto* edit : sheet->findChildren<QLineEdit*>())
                if (edit->text() == "HALLO")
                    text = edit;
            ASSERT_NE(text, nullptr);
            text->setText(typed);
            auto* pages = sheet->findChild<QTabWidget*>();
            ASSERT_NE(pages, nullptr);
            ASSERT_GE(pages->count(), 2);
            pages->setCurrentIndex(1);
            pages->setCurrentIndex(0);
            auto* buttons = sheet->findChild<QDialogButtonBox*>();
            QTest::mouseClick(buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), Qt::LeftButton);
        });
    };
    const std::set<uint32_t> numbers = project->LibraryTextNumbers();
    editText("SERVUS", false);
    QTest::mouseDClick(view, Qt::LeftButton, {}, At(22, 82));
    EXPECT_EQ(hello->text.GetCurrentText(), "HALLO");
    EXPECT_FALSE(document->IsModified());

    editText("SERVUS", true);
    QTest::mouseDClick(view, Qt::LeftButton, {}, At(22, 82));
    EXPECT_EQ(hello->text.GetCurrentText(), "SERVUS");
    EXPECT_EQ(hello->text.GetValue().GetLibraryIndex(), number);
    // Testing the typed texts on OK made no library text.
    EXPECT_EQ(project->LibraryTextNumbers(), numbers);
    ChooseLanguage(*GetMainFrame(), 0);
    EXPECT_EQ(hello->text.GetCurrentText(), "HELLO");
}

// The wording of a library text in the first and the second language, as the project holds
// it now.
std::vector<std::string> Wordings(DProject& project, uint32_t number)
{
    std::vector<std::string> wordings;
    for (int32_t language : {0, 1}) {
        std::string text;
        std::u16string wide;
        bool unicode = false;
        wordings.push_back(project.GetLibraryText(int32_t(number), text, wide, unicode, language) ? text : "(none)");
    }
    return wordings;
}

// A new wording typed into the static text's sheet in a two-language project, in either
// language. The sheet's copy shares the text's library text, so the block saved alike: the
// document stayed unmodified (closing lost the wording), the window kept drawing the old
// wording, and Undo left the new one, its snapshot sharing the library text.
TEST_F(GraphicViewEditing, AWordingTypedInTheSheetIsAnEditThatUndoTakesBack)
{
    const ObjectSheetsForOneTest realSheets;
    const uint32_t number = WithTwoLanguages();
    ASSERT_NE(number, 0u);
    DProject* project = document->GetProject();
    DGrStaticText* hello = nullptr;
    const std::set<uint32_t> numbers = project->LibraryTextNumbers();

    struct Case {
        int language;
        const char* shown;
        const char* typed;
        std::vector<std::string> edited;
    };
    const Case cases[] = {{1, "HALLO", "SERVUS", {"HELLO", "SERVUS"}}, {0, "HELLO", "HI", {"HI", "HALLO"}}};
    for (const Case& step : cases) {
        SCOPED_TRACE(step.typed);
        ChooseLanguage(*GetMainFrame(), step.language);
        ASSERT_TRUE(document->DoSave(path.string(), true));
        ASSERT_FALSE(document->IsModified());
        const std::set<uint32_t> unused = UnusedLanguageTexts(path);
        const QImage before = view->GrabWindow();
        WhenDialog([&step](QWidget* sheet) {
            QLineEdit* text = nullptr;
            for (auto* edit : sheet->findChildren<QLineEdit*>())
                if (edit->text() == step.shown)
                    text = edit;
            ASSERT_NE(text, nullptr);
            Type(text, step.typed);
            QTest::mouseClick(sheet->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QTest::mouseDClick(view, Qt::LeftButton, {}, At(22, 82));
        hello = Find<DGrStaticText>(20);
        ASSERT_NE(hello, nullptr);
        EXPECT_EQ(hello->text.GetCurrentText(), step.typed);
        EXPECT_EQ(Wordings(*project, number), step.edited);
        EXPECT_TRUE(document->IsModified());
        ASSERT_TRUE(view->GetEditor().CanUndo());
        // The window shows the new wording at once, as a complete repaint draws it.
        const QImage edited = view->GrabWindow();
        EXPECT_NE(edited, before);
        document->UpdateAllViews(nullptr, CViewGraph::kHintRepaint30, nullptr);
        EXPECT_EQ(view->GrabWindow(), edited);

        // Saved with the new wording, Undo is an edit of its own: without the mark, closing
        // asked nothing and the file kept the wording the user had undone.
        ASSERT_TRUE(document->DoSave(path.string(), true));
        view->OnCommand(CViewGraph::kEditUndo);
        EXPECT_TRUE(document->IsModified());
        hello = Find<DGrStaticText>(20);
        ASSERT_NE(hello, nullptr);
        EXPECT_EQ(hello->text.GetValue().GetLibraryIndex(), number);
        EXPECT_EQ(hello->text.GetCurrentText(), step.shown);
        EXPECT_EQ(Wordings(*project, number), (std::vector<std::string> {"HELLO", "HALLO"}));
        EXPECT_NE(view->GrabWindow(), edited);
        EXPECT_EQ(project->LibraryTextNumbers(), numbers);

        // The saved file holds both wordings and no text without a user.
        ASSERT_TRUE(document->DoSave(path.string(), true));
        const LanguageTables saved = ReadLanguageTables(path);
        EXPECT_EQ(saved.at(1000).at(number), "HELLO");
        EXPECT_EQ(saved.at(1001).at(number), "HALLO");
        EXPECT_EQ(UnusedLanguageTexts(path), unused);
    }
}

// Apply of a new wording in the second language, then Cancel. The sheet's copy shares the
// text's library text and saved like the text, so Apply took it for no change: the document
// stayed unmodified (closing lost the applied wording) and no undo step was recorded.
TEST_F(GraphicViewEditing, AnAppliedWordingRedrawsAtOnceAndStaysAfterCancel)
{
    const ObjectSheetsForOneTest realSheets;
    const uint32_t number = WithTwoLanguages();
    ASSERT_NE(number, 0u);
    DProject* project = document->GetProject();
    ChooseLanguage(*GetMainFrame(), 1);
    document->SetModifiedFlag(false);
    const QImage before = view->GrabWindow();
    bool redrawn = false;
    std::vector<std::string> applied;
    WhenDialog([&](QWidget* sheet) {
        QLineEdit* text = nullptr;
        for (auto* edit : sheet->findChildren<QLineEdit*>())
            if (edit->text() == "HALLO")
                text = edit;
        ASSERT_NE(text, nullptr);
        Type(text, "SERVUS");
        auto* buttons = sheet->findChild<QDialogButtonBox*>();
        QTest::mouseClick(buttons->button(QDialogButtonBox::Apply), Qt::LeftButton);
        applied = Wordings(*project, number);
        redrawn = view->GrabWindow() != before;
        QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    QTest::mouseDClick(view, Qt::LeftButton, {}, At(22, 82));
    EXPECT_EQ(applied, (std::vector<std::string> {"HELLO", "SERVUS"}));
    EXPECT_TRUE(redrawn) << "the window showed the applied wording while the sheet was open";
    EXPECT_EQ(Wordings(*project, number), (std::vector<std::string> {"HELLO", "SERVUS"}));
    EXPECT_TRUE(document->IsModified());
    ASSERT_TRUE(view->GetEditor().CanUndo());
    view->OnCommand(CViewGraph::kEditUndo);
    auto* hello = Find<DGrStaticText>(20);
    ASSERT_NE(hello, nullptr);
    EXPECT_EQ(hello->text.GetCurrentText(), "HALLO");
    EXPECT_EQ(Wordings(*project, number), (std::vector<std::string> {"HELLO", "HALLO"}));
}

// A pasted static text undone in a two-language project: the paste gave the text a library
// text of its own, and Undo left that text in the library without a user.
TEST_F(GraphicViewEditing, AnUndonePasteLeavesNoLibraryTextWithoutAUser)
{
    const uint32_t number = WithTwoLanguages();
    ASSERT_NE(number, 0u);
    DProject* project = document->GetProject();
    const std::set<uint32_t> numbers = project->LibraryTextNumbers();
    QTest::mouseClick(view, Qt::LeftButton, {}, At(22, 82));
    // The idle time between two key presses enables the Edit menu's items and their keys.
    RunUntil([] { return false; }, 30);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    RunUntil([] { return false; }, 30);
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(project->LibraryTextNumbers().size(), numbers.size() + 1);
    view->OnCommand(CViewGraph::kEditUndo);
    EXPECT_EQ(project->LibraryTextNumbers(), numbers);
    EXPECT_EQ(Wordings(*project, number), (std::vector<std::string> {"HELLO", "HALLO"}));
}

// A step of the editor, then a translation typed into the application languages grid, then
// Undo. Undo wrote back every language's wording of the block's texts as its step found
// them, so the translation was lost even after a step that changed no text.
TEST_F(GraphicViewEditing, UndoTakesBackOnlyTheWordingsItsStepChanged)
{
    const ObjectSheetsForOneTest realSheets;
    const uint32_t number = WithTwoLanguages();
    ASSERT_NE(number, 0u);
    DProject* project = document->GetProject();
    ChooseLanguage(*GetMainFrame(), 0);
    const auto typeInSheet = [this](const char* typed) {
        WhenDialog([typed](QWidget* sheet) {
            QLineEdit* text = nullptr;
            for (auto* edit : sheet->findChildren<QLineEdit*>())
                if (edit->text() == "HELLO")
                    text = edit;
            ASSERT_NE(text, nullptr);
            Type(text, typed);
            QTest::mouseClick(sheet->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QTest::mouseDClick(view, Qt::LeftButton, {}, At(22, 82));
    };
    struct Case {
        const char* step;
        std::function<void()> make;
        GrPoint moved;
        std::vector<std::string> made;
        int language;
        const char* translation;
        std::vector<std::string> undone;
    };
    const Case cases[] = {
        {"a move", [this] { Drag(GrPoint(22, 82), GrPoint(42, 92)); }, GrPoint(40, 90), {"HELLO", "HALLO"}, 1,
         "SERVUS", {"HELLO", "SERVUS"}},
        {"a wording typed in the sheet", [&] { typeInSheet("HI"); }, GrPoint(20, 80), {"HI", "HALLO"}, 1, "SERVUS",
         {"HELLO", "SERVUS"}},
        // The step's wording was replaced since: the newer one stays.
        {"a wording typed in the sheet and then in the grid", [&] { typeInSheet("HI"); }, GrPoint(20, 80),
         {"HI", "HALLO"}, 0, "HEY", {"HEY", "HALLO"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        ASSERT_TRUE(project->SetLibraryText(int32_t(number), "HELLO", 0));
        ASSERT_TRUE(project->SetLibraryText(int32_t(number), "HALLO", 1));
        ASSERT_TRUE(document->DoSave(path.string(), true));
        ASSERT_FALSE(view->GetEditor().CanUndo());
        const std::set<uint32_t> unused = UnusedLanguageTexts(path);

        c.make();
        auto* hello = Find<DGrStaticText>(c.moved.x);
        ASSERT_NE(hello, nullptr);
        EXPECT_EQ(hello->GetY(), c.moved.y);
        EXPECT_EQ(Wordings(*project, number), c.made);
        EXPECT_TRUE(document->IsModified());
        ASSERT_TRUE(view->GetEditor().CanUndo());

        CJQListCtrlUniCell* grid = OpenLanguagesGrid();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(GridWordings(*grid, number), c.made);
        TypeInGrid(*grid, number, c.language, c.translation);
        std::vector<std::string> translated = c.made;
        translated[size_t(c.language)] = c.translation;
        EXPECT_EQ(Wordings(*project, number), translated);
        EXPECT_EQ(GridWordings(*grid, number), translated);
        ASSERT_TRUE(document->DoSave(path.string(), true));

        BackToTheEditor();
        view->OnCommand(CViewGraph::kEditUndo);
        hello = Find<DGrStaticText>(20);
        ASSERT_NE(hello, nullptr);
        EXPECT_EQ(hello->GetY(), 80);
        EXPECT_EQ(hello->text.GetValue().GetLibraryIndex(), number);
        EXPECT_EQ(hello->text.GetCurrentText(), c.undone[0]);
        EXPECT_EQ(Wordings(*project, number), c.undone);
        EXPECT_EQ(GridWordings(*grid, number), c.undone) << "the grid shows what the project holds";
        EXPECT_TRUE(document->IsModified());
        EXPECT_TRUE(ShowsWhatTheProjectHolds(*view));
        EXPECT_EQ(SavedWordings(number), c.undone);
        EXPECT_EQ(UnusedLanguageTexts(path), unused);
    }
}

// The static text deleted, its library text cleared away as unused when the languages grid
// opened, and its number taken by a text placed in another block and worded anew there.
// Undo of the delete wrote the deleted text's wordings into that number: the other block's
// text lost its wording and both texts shared one library text.
TEST_F(GraphicViewEditing, AnUndoneDeleteLeavesTheTextThatTookItsNumberAlone)
{
    const ObjectSheetsForOneTest realSheets;
    const uint32_t number = WithTwoLanguages();
    ASSERT_NE(number, 0u);
    DProject* project = document->GetProject();
    ChooseLanguage(*GetMainFrame(), 0);
    ASSERT_TRUE(document->DoSave(path.string(), true));
    QTest::mouseClick(view, Qt::LeftButton, {}, At(22, 82));
    // The idle time between two key presses enables the Edit menu's items and their keys.
    RunUntil([] { return false; }, 30);
    QTest::keyClick(view, Qt::Key_Delete);
    ASSERT_EQ(Find<DGrStaticText>(20), nullptr);
    EXPECT_EQ(Wordings(*project, number), (std::vector<std::string> {"HELLO", "HALLO"}));
    EXPECT_TRUE(document->IsModified());

    CJQListCtrlUniCell* grid = OpenLanguagesGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(RowOf(*grid, number), -1);
    EXPECT_EQ(Wordings(*project, number), (std::vector<std::string> {"(none)", "(none)"}));

    // A text placed in the frame block, worded in its sheet and then in the grid.
    ASSERT_TRUE(OpenGraphicBlockEditor(1));
    auto* frame = dynamic_cast<CViewGraph*>(GetActiveChildView());
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame, view);
    frame->OnCommand(30035);
    WhenModal([](QWidget* sheet) {
        Type(sheet->findChild<QLineEdit*>(), "PUMP");
        QTest::mouseClick(sheet->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QTest::mouseClick(frame, Qt::LeftButton, {}, frame->ToDevice(GrPoint(50, 150)) + QPoint(1, 1));
    auto* pump = dynamic_cast<DGrStaticText*>(frame->GetEditor().GetFirstSelected());
    ASSERT_NE(pump, nullptr);
    ASSERT_EQ(pump->text.GetValue().GetLibraryIndex(), number) << "the lowest free number";
    grid = OpenLanguagesGrid();
    ASSERT_NE(grid, nullptr);
    TypeInGrid(*grid, number, 1, "PUMPE");
    const std::vector<std::string> pumpWordings {"PUMP", "PUMPE"};
    EXPECT_EQ(Wordings(*project, number), pumpWordings);
    EXPECT_EQ(GridWordings(*grid, number), pumpWordings);
    ASSERT_TRUE(document->DoSave(path.string(), true));
    const std::set<uint32_t> unused = UnusedLanguageTexts(path);

    BackToTheEditor();
    view->OnCommand(CViewGraph::kEditUndo);
    auto* hello = Find<DGrStaticText>(20);
    ASSERT_NE(hello, nullptr);
    EXPECT_EQ(hello->GetY(), 80);
    const uint32_t back = hello->text.GetValue().GetLibraryIndex();
    EXPECT_NE(back, 0u);
    EXPECT_NE(back, number);
    EXPECT_EQ(hello->text.GetCurrentText(), "HELLO");
    EXPECT_EQ(Wordings(*project, back), (std::vector<std::string> {"HELLO", "HALLO"}));
    EXPECT_EQ(Wordings(*project, number), pumpWordings);
    EXPECT_EQ(pump->text.GetValue().GetLibraryIndex(), number);
    EXPECT_EQ(pump->text.GetCurrentText(), "PUMP");
    EXPECT_EQ(GridWordings(*grid, back), (std::vector<std::string> {"HELLO", "HALLO"}));
    EXPECT_EQ(GridWordings(*grid, number), pumpWordings);
    EXPECT_TRUE(document->IsModified());
    EXPECT_TRUE(ShowsWhatTheProjectHolds(*view));
    EXPECT_TRUE(ShowsWhatTheProjectHolds(*frame));
    EXPECT_EQ(SavedWordings(back), (std::vector<std::string> {"HELLO", "HALLO"}));
    EXPECT_EQ(SavedWordings(number), pumpWordings);
    EXPECT_EQ(UnusedLanguageTexts(path), unused);
}

// A wording typed into the application languages grid: the editor showing that text kept
// drawing the old wording until the language was switched away and back.
TEST_F(GraphicViewEditing, AWordingTypedInTheLanguagesGridRedrawsTheEditorShowingIt)
{
    const uint32_t number = WithTwoLanguages();
    ASSERT_NE(number, 0u);
    DProject* project = document->GetProject();
    struct Case {
        int shown;
        int language;
        const char* typed;
        std::vector<std::string> wordings;
        bool redrawn;
    };
    const Case cases[] = {{1, 1, "SERVUS", {"HELLO", "SERVUS"}, true},
                          {0, 0, "HI", {"HI", "SERVUS"}, true},
                          {0, 1, "GRUESS DICH", {"HI", "GRUESS DICH"}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        BackToTheEditor();
        ChooseLanguage(*GetMainFrame(), c.shown);
        ASSERT_TRUE(document->DoSave(path.string(), true));
        const QImage before = view->GrabWindow();
        CJQListCtrlUniCell* grid = OpenLanguagesGrid();
        ASSERT_NE(grid, nullptr);
        TypeInGrid(*grid, number, c.language, c.typed);
        EXPECT_EQ(Wordings(*project, number), c.wordings);
        EXPECT_EQ(GridWordings(*grid, number), c.wordings);
        auto* hello = Find<DGrStaticText>(20);
        ASSERT_NE(hello, nullptr);
        EXPECT_EQ(hello->GetY(), 80);
        EXPECT_EQ(hello->text.GetValue().GetLibraryIndex(), number);
        EXPECT_EQ(hello->text.GetCurrentText(), c.wordings[size_t(c.shown)]);
        EXPECT_TRUE(document->IsModified());
        EXPECT_EQ(view->GrabWindow() != before, c.redrawn);
        EXPECT_TRUE(ShowsWhatTheProjectHolds(*view));
        EXPECT_EQ(SavedWordings(number), c.wordings);
    }
}

// The static text copied or cut, then pasted, in the second language of a two-language
// project: the paste gave the text the second language's wording ("HALLO") in both
// languages, so the first language's "HELLO" was lost, after a cut from the saved file too.
TEST_F(GraphicViewEditing, APastedTextKeepsTheWordingOfEveryLanguage)
{
    const uint32_t number = WithTwoLanguages();
    ASSERT_NE(number, 0u);
    DProject* project = document->GetProject();
    ChooseLanguage(*GetMainFrame(), 1);
    const auto press = [this](uint32_t command, Qt::Key key) {
        QAction* action = GetMainFrame()->FindMenuAction(command);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(RunUntil([action] { return action->isEnabled(); }, 5000)) << command;
        QTest::keyClick(view, key, Qt::ControlModifier);
    };
    struct Case {
        uint32_t command;
        Qt::Key key;
        GrPoint pastedAt;
        int undoSteps;
    };
    // A paste onto the copied text moves off it by 3; a cut one comes back in its place.
    const Case cases[] = {{CViewGraph::kEditCopy, Qt::Key_C, GrPoint(23, 83), 1},
                          {CViewGraph::kEditCut, Qt::Key_X, GrPoint(20, 80), 2}};
    for (const Case& step : cases) {
        SCOPED_TRACE(step.command);
        ASSERT_TRUE(document->DoSave(path.string(), true));
        ASSERT_FALSE(document->IsModified());
        const size_t count = Objects().size();
        // The keys go to the editor of the active main window.
        GetMainFrame()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(GetMainFrame()));
        view->setFocus();
        ASSERT_TRUE(RunUntil([this] { return QApplication::focusWidget() == view; }, 5000));
        QTest::mouseClick(view, Qt::LeftButton, {}, At(300, 10));
        QTest::mouseClick(view, Qt::LeftButton, {}, At(22, 82));
        auto* hello = dynamic_cast<DGrStaticText*>(view->GetEditor().GetFirstSelected());
        ASSERT_NE(hello, nullptr);
        ASSERT_EQ(hello->GetX(), 20);
        ASSERT_EQ(hello->GetY(), 80);
        ASSERT_EQ(hello->text.GetValue().GetLibraryIndex(), number);
        const std::string fields = ExportedObjectText(*hello);
        press(step.command, step.key);
        press(CViewGraph::kEditPaste, Qt::Key_V);
        auto* pasted = dynamic_cast<DGrStaticText*>(view->GetEditor().GetFirstSelected());
        ASSERT_NE(pasted, nullptr);
        ASSERT_NE(pasted, hello);
        const uint32_t pastedNo = pasted->text.GetValue().GetLibraryIndex();
        EXPECT_NE(pastedNo, 0u);
        EXPECT_NE(pastedNo, number);
        EXPECT_EQ(pasted->text.GetCurrentText(), "HALLO");
        EXPECT_EQ(Wordings(*project, pastedNo), (std::vector<std::string> {"HELLO", "HALLO"}));
        EXPECT_EQ(Wordings(*project, number), (std::vector<std::string> {"HELLO", "HALLO"}));
        EXPECT_EQ(pasted->GetX(), step.pastedAt.x);
        EXPECT_EQ(pasted->GetY(), step.pastedAt.y);
        // The other fields are the copied text's: only its place and library text differ.
        pasted->SetX(20);
        pasted->SetY(80);
        std::string pastedFields = ExportedObjectText(*pasted);
        const std::string stored = "@" + std::to_string(pastedNo);
        if (const size_t at = pastedFields.find(stored); at != std::string::npos)
            pastedFields.replace(at, stored.size(), "@" + std::to_string(number));
        EXPECT_EQ(pastedFields, fields);
        pasted->SetX(step.pastedAt.x);
        pasted->SetY(step.pastedAt.y);
        EXPECT_TRUE(document->IsModified());

        // A new wording of the pasted text leaves the copied one alone.
        ASSERT_TRUE(project->SetLibraryText(int32_t(pastedNo), "SERVUS", 1));
        EXPECT_EQ(Wordings(*project, number), (std::vector<std::string> {"HELLO", "HALLO"}));
        ASSERT_TRUE(project->SetLibraryText(int32_t(pastedNo), "HALLO", 1));

        ChooseLanguage(*GetMainFrame(), 0);
        EXPECT_EQ(pasted->text.GetCurrentText(), "HELLO");
        ChooseLanguage(*GetMainFrame(), 1);
        EXPECT_EQ(pasted->text.GetCurrentText(), "HALLO");
        ASSERT_TRUE(document->DoSave(path.string(), true));
        const LanguageTables saved = ReadLanguageTables(path);
        EXPECT_EQ(saved.at(1000).at(pastedNo), "HELLO");
        EXPECT_EQ(saved.at(1001).at(pastedNo), "HALLO");

        for (int n = 0; n < step.undoSteps; ++n)
            view->OnCommand(CViewGraph::kEditUndo);
        EXPECT_EQ(Objects().size(), count);
        ASSERT_NE(Find<DGrStaticText>(20), nullptr);
        EXPECT_EQ(Find<DGrStaticText>(20)->text.GetValue().GetLibraryIndex(), number);
    }
}

} // namespace
} // namespace td::test
