// The symbol manager on the fixture projects: its list, the discard question of a dirty
// form, renaming through Update, the colour count and transparent colour, Delete, Create,
// a 0 x 0 symbol, Export to a bitmap file and Import of picture files, each step checked
// on the project and the project saved and opened again where it changed.

#include "SymbolFixture.h"

#include "compiler/blocks/TOSymbol.h"
#include "objects/lists/Dib.h"
#include "objects/lists/DibImage.h"
#include "support/MagickPictures.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/dialogs/CDiaColorRes.h"
#include "ui/dialogs/CPreviewFileDialog.h"
#include "ui/panels/EditProjectObject.h"
#include "ui/shell/CKDFileDialog.h"
#include "ui/shell/TextCodec.h"
#include "widgets/DibPainting.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QRadioButton>

namespace td::test {
namespace {

// Drives the manager the way a user does, with mouse clicks, typed keys and scripted dialog
// answers, then compares four places: the form, the list, the manager's edit copy and the
// project's library. Form edits reach the edit copy first and the library symbol on Update, and
// the document's modified flag shows whether the project was touched. Answers and dialog handlers
// must be set before the click that needs them, because the click returns only after the dialog is
// closed. SaveAndReopen replaces the document, so symbols are looked up again after it and older
// pointers are not used.
class SymbolManagerTest : public SymbolTest {
protected:
    // The project has to be open before the manager, which loads its list from the library.
    // OpenFixture also clears the modified flag, so a later IsModified reports only what the test
    // did. Tests that change the library before the manager sees it call the two steps themselves.
    CSymbolManager* Open(const std::string& fixture)
    {
        if (!OpenFixture(fixture))
            return nullptr;
        return OpenManager();
    }
    // Reads the texts in display order, top row first, so one comparison with a vector checks the
    // contents, the number of rows and the sorting together.
    static std::vector<std::string> Column(CSymbolManager& manager, int column)
    {
        std::vector<std::string> texts;
        for (int row = 0; row < manager.GetList()->CountItems(); ++row)
            texts.push_back(manager.GetList()->topLevelItem(row)->text(column).toStdString());
        return texts;
    }
    // The rectangle of an item is in viewport coordinates, so the point is valid only for events
    // sent to the list's viewport, not to the list widget itself.
    static QPoint RowCentre(CSymbolManager& manager, int row)
    {
        return manager.GetList()->visualItemRect(manager.GetList()->topLevelItem(row)).center();
    }
    // A real mouse event runs the list's own selection handling, including the discard question,
    // before this returns. Script the answer first if the form is dirty.
    static void ClickRow(CSymbolManager& manager, int row)
    {
        QTest::mouseClick(manager.GetList()->viewport(), Qt::LeftButton, {}, RowCentre(manager, row));
    }
    // Selecting the whole text makes the first key replace the old name. Keys are used instead of
    // setText because QLineEdit reports textEdited only for user input, and typing the same name
    // again still counts as an edit.
    static void TypeName(CSymbolManager& manager, const QString& name)
    {
        auto* edit = Item<QLineEdit>(&manager, CSymbolManager::kIdName);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, name);
    }
    static bool Enabled(CSymbolManager& manager, int32_t id) { return Item<QPushButton>(&manager, id)->isEnabled(); }
    size_t FrameCount() const { return document->GetFrames().size(); }
};

TEST_F(SymbolManagerTest, ListsTheLibrarySortedByNameInFourColumns)
{
    CSymbolManager* manager = Open("panels/keys.hna");
    ASSERT_NE(manager, nullptr);
    // The exact match also proves that a freshly loaded form has no " *" at the end of its title.
    EXPECT_EQ(GetActiveChildFrame()->windowTitle().toStdString(), document->GetTitle() + ":Symbol Manager");
    CJQListCtrl* list = manager->GetList();
    const std::vector<std::pair<QString, int>> columns = {{"Name", 180}, {"X", 50}, {"Y", 50}, {"Size", 75}};
    ASSERT_EQ(list->columnCount(), 4);
    for (int column = 0; column < 4; ++column) {
        EXPECT_EQ(list->headerItem()->text(column), columns[size_t(column)].first);
        EXPECT_EQ(list->columnWidth(column), columns[size_t(column)].second);
    }
    // The columns are read one at a time, so the three vectors must agree by position: row 0 is
    // PUMP, 20, 14 and row 1 is VALVE, 12, 9. Sorting the names without their sizes would fail
    // here.
    EXPECT_EQ(Column(*manager, 0), (std::vector<std::string>{"PUMP", "VALVE"}));
    EXPECT_EQ(Column(*manager, 1), (std::vector<std::string>{"20", "12"}));
    EXPECT_EQ(Column(*manager, 2), (std::vector<std::string>{"14", "9"}));
    DSymbol* pump = Library().FindSymbol("PUMP");
    ASSERT_NE(pump, nullptr);
    EXPECT_EQ(Column(*manager, 3).front(), std::to_string(pump->GetSize()));
    // The first row is loaded: its name shown, Edit ready, nothing to update.
    EXPECT_EQ(manager->GetSelectedSymbol(), pump);
    EXPECT_EQ(Item<QLineEdit>(manager, CSymbolManager::kIdName)->text(), "PUMP");
    EXPECT_TRUE(Enabled(*manager, CSymbolManager::kIdEdit));
    EXPECT_FALSE(Enabled(*manager, CSymbolManager::kIdUpdate));
    for (int32_t id : {CSymbolManager::kIdExport, CSymbolManager::kIdImport, CSymbolManager::kIdUpdate,
                       CSymbolManager::kIdDelete, CSymbolManager::kIdCreate, CSymbolManager::kIdEdit,
                       CSymbolManager::kIdDuplicate, CSymbolManager::kIdExit})
        EXPECT_FALSE(Item<QPushButton>(manager, id)->toolTip().isEmpty()) << id;
    // Lets pending layout and paint events run before the window is grabbed. The picture goes to
    // the working directory for a person to look at; no check depends on it.
    QTest::qWait(50);
    manager->window()->grab().save("symbol-manager.png");
}

TEST_F(SymbolManagerTest, ThePreviewShowsThePictureInsideItsFrame)
{
    CSymbolManager* manager = Open("panels/keys.hna");
    ASSERT_NE(manager, nullptr);
    const DSymbol* pump = Library().FindSymbol("PUMP");
    ASSERT_NE(pump, nullptr);
    auto* preview = Item<QWidget>(manager, CSymbolManager::kIdPreview);
    // Renders the preview into an image, so the checks below read what is really painted and not
    // the widget's state.
    const QImage shown = preview->grab().toImage();
    // These are the last valid pixel indexes, one less than the width and height; reading at the
    // width itself would fall outside the image.
    const int right = shown.width() - 1;
    const int bottom = shown.height() - 1;
    // The frame stays whole on all four sides; the inside is white around the picture.
    const QRgb frame = shown.pixel(0, bottom / 2);
    // The frame colour is sampled from the middle of the left edge instead of being fixed, so a
    // different style passes. It must only differ from white, and the other three sides must match
    // it.
    EXPECT_NE(frame, qRgb(255, 255, 255));
    EXPECT_EQ(shown.pixel(right, bottom / 2), frame);
    EXPECT_EQ(shown.pixel(right / 2, 0), frame);
    EXPECT_EQ(shown.pixel(right / 2, bottom), frame);
    // One pixel in from the bottom right corner is already white, so the frame is one pixel thick
    // there and the picture does not reach that far.
    EXPECT_EQ(shown.pixel(right - 1, bottom - 1), qRgb(255, 255, 255));
    // The 20 x 14 picture fits unreduced, its top-left pixel at (1, 1).
    const QImage picture = DibToImage(*pump->GetDIB());
    const int32_t transparent = pump->GetTransparentColor();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Both a negative value and kNoMaskColor mean that the symbol has no transparent
            // colour. Pixels are compared only in that case, since a transparent one need not show
            // its own colour.
            if (transparent < 0 || transparent == int32_t(DSymbol::kNoMaskColor)) {
                // The offset of 1 skips the frame. The OR sets the alpha byte to opaque, so
                // 0x00FF0000 becomes 0xFFFF0000 and only the colour can make the two pixels
                // differ.
                EXPECT_EQ(shown.pixel(x + 1, y + 1), picture.pixel(x, y) | 0xFF000000) << x << "," << y;
            }
        }
    }
    // A picture 20 wide covers the columns 1 to 20, so column 21 is the first one beside it and
    // must be background.
    EXPECT_EQ(shown.pixel(picture.width() + 1, 1), qRgb(255, 255, 255));
}

TEST_F(SymbolManagerTest, ADirtyFormAsksBeforeAnotherRowIsChosenAndNoKeepsTheRow)
{
    CSymbolManager* manager = Open("panels/keys.hna");
    ASSERT_NE(manager, nullptr);
    TypeName(*manager, "MOTOR");
    EXPECT_TRUE(manager->IsModified());
    EXPECT_TRUE(GetActiveChildFrame()->windowTitle().endsWith(" *"));
    // A dirty form swaps the two buttons: a clean one has Edit enabled and Update disabled, as the
    // list test checks.
    EXPECT_FALSE(Enabled(*manager, CSymbolManager::kIdEdit));
    EXPECT_TRUE(Enabled(*manager, CSymbolManager::kIdUpdate));

    // The question is asked inside the mouse event, so the answer has to be waiting before the
    // click.
    m_prompt.Script(Answer::No);
    ClickRow(*manager, 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Changes have been made. These will be discarded. Proceed?"});
    // The click landed on row 1, so after No the selection must be on row 0 again; otherwise the
    // list would mark VALVE while the form still held the edits of PUMP.
    EXPECT_EQ(manager->GetList()->GetSingleSelection(), 0);
    EXPECT_TRUE(manager->IsModified());
    EXPECT_EQ(Library().FindSymbol("MOTOR"), nullptr);

    m_prompt.Script(Answer::Yes);
    ClickRow(*manager, 1);
    EXPECT_EQ(manager->GetList()->GetSingleSelection(), 1);
    EXPECT_FALSE(manager->IsModified());
    EXPECT_EQ(Item<QLineEdit>(manager, CSymbolManager::kIdName)->text(), "VALVE");
    EXPECT_EQ(manager->GetEditCopy().name.Get(), "VALVE");
    // Discarding concerns the form and its edit copy only, so neither answer may mark the project
    // as changed.
    EXPECT_FALSE(document->IsModified());
}

TEST_F(SymbolManagerTest, UpdateRenamesButRefusesANameTaken)
{
    CSymbolManager* manager = Open("panels/keys.hna");
    ASSERT_NE(manager, nullptr);
    DSymbol* pump = Library().FindSymbol("PUMP");
    const bool longNames = pump->longName.IsSupported();
    // The name the user sees is the long name where the model supports one, and the short name
    // otherwise. Checking the wrong field would miss the rename.
    const auto shownName = [&](const DSymbol& symbol) { return longNames ? symbol.longName.Get() : symbol.name.Get(); };

    TypeName(*manager, "VALVE");
    PressButton(manager, CSymbolManager::kIdUpdate);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Overwrite existing symbol?"});
    // The refused name is also taken out of the form, which shows the symbol's own name again
    // instead of keeping "VALVE" as a pending edit.
    EXPECT_EQ(Item<QLineEdit>(manager, CSymbolManager::kIdName)->text(), "PUMP");
    EXPECT_EQ(shownName(*pump), "PUMP");
    EXPECT_FALSE(document->IsModified());

    TypeName(*manager, "MOTOR");
    PressButton(manager, CSymbolManager::kIdUpdate);
    EXPECT_EQ(shownName(*pump), "MOTOR");
    EXPECT_TRUE(document->IsModified());
    EXPECT_FALSE(manager->IsModified());
    EXPECT_EQ(Column(*manager, 0), (std::vector<std::string>{"MOTOR", "VALVE"}));
    // The rename happens in place: the same DSymbol object stays in the library and stays
    // selected, so pointers to it survive Update.
    EXPECT_EQ(manager->GetSelectedSymbol(), pump);

    ASSERT_NE(SaveAndReopen(), nullptr);
    // The pointer taken earlier belongs to the closed document, so the symbol is searched for
    // again, by the same kind of name the rename was checked on.
    DSymbol* reopened = longNames ? Library().FindSymbolByLongName("MOTOR") : Library().FindSymbol("MOTOR");
    ASSERT_NE(reopened, nullptr);
    // The width tells which symbol was renamed: PUMP is 20 wide and VALVE 12.
    EXPECT_EQ(reopened->xSize.GetValue(), 20u);
}

TEST_F(SymbolManagerTest, SixteenColoursClearATransparentColourAbove15)
{
    // Opened without the manager, because the symbol is prepared first and the manager copies the
    // first row into its form when it opens.
    ASSERT_NE(OpenFixture("graphic/plant.hna"), nullptr);
    DSymbol* pump = Library().FindSymbol("PUMP");
    ASSERT_NE(pump, nullptr);
    ASSERT_TRUE(pump->nbrOfColors.IsSupported());
    // The colour count is raised before the transparent colour is set, as 200 is an index that
    // only a palette of 256 colours, 0 to 255, can hold.
    pump->SetColorCount(DSymbol::kColors256);
    pump->maskColor.SetValue(200);
    CSymbolManager* manager = OpenManager();
    ASSERT_NE(manager, nullptr);
    auto* enable = Item<QCheckBox>(manager, CSymbolManager::kIdEnable);
    auto* color = Item<CColorSelectButton>(manager, CSymbolManager::kIdColor);
    EXPECT_TRUE(Item<QRadioButton>(manager, CSymbolManager::kId256)->isChecked());
    EXPECT_TRUE(enable->isChecked());
    EXPECT_EQ(color->GetColor().GetValue(), 200u);

    // Sixteen colours leave the indexes 0 to 15. The transparent colour 200 is outside them, so it
    // must be cleared in the check box, the colour button and the edit copy alike.
    QTest::mouseClick(Item<QRadioButton>(manager, CSymbolManager::kId16), Qt::LeftButton);
    EXPECT_TRUE(Item<QRadioButton>(manager, CSymbolManager::kId16)->isChecked());
    EXPECT_FALSE(enable->isChecked());
    EXPECT_EQ(color->GetColor().GetValue(), DSymbol::kNoMaskColor);
    EXPECT_EQ(manager->GetEditCopy().nbrOfColors.GetValue(), DSymbol::kColors16);
    EXPECT_EQ(manager->GetEditCopy().maskColor.GetValue(), DSymbol::kNoMaskColor);
    EXPECT_TRUE(manager->IsModified());
    // The project's symbol changes with Update only.
    EXPECT_EQ(pump->maskColor.GetValue(), 200u);
    PressButton(manager, CSymbolManager::kIdUpdate);
    EXPECT_EQ(pump->nbrOfColors.GetValue(), DSymbol::kColors16);
    EXPECT_EQ(pump->maskColor.GetValue(), DSymbol::kNoMaskColor);
    EXPECT_TRUE(document->IsModified());

    // Enable gives colour 15 and the colour button follows the check box.
    QTest::mouseClick(enable, Qt::LeftButton);
    // 15 is the highest index that 16 colours allow, so the default given by Enable is valid for
    // the count just chosen.
    EXPECT_EQ(manager->GetEditCopy().maskColor.GetValue(), 15u);
    EXPECT_TRUE(color->isEnabled());
    // No Update follows the click on Enable, so colour 15 exists only in the edit copy. The
    // reopened project is therefore checked for its colour count alone.
    ASSERT_NE(SaveAndReopen(), nullptr);
    EXPECT_EQ(Library().FindSymbol("PUMP")->nbrOfColors.GetValue(), DSymbol::kColors16);
}

TEST_F(SymbolManagerTest, DeleteAsksAndNoKeepsTheSymbol)
{
    CSymbolManager* manager = Open("panels/keys.hna");
    ASSERT_NE(manager, nullptr);
    m_prompt.Script(Answer::No);
    PressButton(manager, CSymbolManager::kIdDelete);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Selected symbol will be deleted from list. Proceed?"});
    EXPECT_EQ(Library().GetSymbolCount(), 2);
    EXPECT_FALSE(document->IsModified());

    m_prompt.Script(Answer::Yes);
    PressButton(manager, CSymbolManager::kIdDelete);
    EXPECT_EQ(Library().GetSymbolCount(), 1);
    EXPECT_EQ(Library().FindSymbol("PUMP"), nullptr);
    EXPECT_EQ(Column(*manager, 0), std::vector<std::string>{"VALVE"});
    // The row left after the deletion is loaded at once. Both the selected symbol and the edit
    // copy are checked, since a copy still holding PUMP could be written over VALVE by the next
    // Update.
    EXPECT_EQ(manager->GetSelectedSymbol(), Library().FindSymbol("VALVE"));
    EXPECT_EQ(manager->GetEditCopy().name.Get(), "VALVE");
    EXPECT_TRUE(document->IsModified());
    ASSERT_NE(SaveAndReopen(), nullptr);
    EXPECT_EQ(Library().GetSymbolCount(), 1);
}

TEST_F(SymbolManagerTest, CreateMakesA100By100SymbolOfColour15AndCancelKeepsTheCopy)
{
    CSymbolManager* manager = Open("graphic/plant.hna");
    ASSERT_NE(manager, nullptr);
    DSymbol* pump = Library().FindSymbol("PUMP");
    // A separate copy of the picture, owned by the test, because the edit copy's own one is what
    // Create might change.
    const HDIB before = DibCopy(manager->GetEditCopy().GetDIB());
    // The handler has to be installed before the button is pressed, as the press does not return
    // until the dialog has closed. Here the dialog is cancelled, so the library must keep its
    // single symbol.
    WhenModals({AnswerName("Symbol name", {})});
    PressButton(manager, CSymbolManager::kIdCreate);
    EXPECT_EQ(Library().GetSymbolCount(), 1);
    EXPECT_TRUE(DibEqual(manager->GetEditCopy().GetDIB(), before.get()));
    // Update after a cancelled Create leaves the picture as it was.
    TypeName(*manager, "PUMP");
    // Retyping the same name makes the form dirty, which enables Update. Update writes the edit
    // copy into the symbol, so a picture altered by the cancelled Create would turn up in PUMP
    // here.
    PressButton(manager, CSymbolManager::kIdUpdate);
    EXPECT_TRUE(DibEqual(pump->GetDIB(), before.get()));

    WhenModals({AnswerName("Symbol name", "TANK")});
    PressButton(manager, CSymbolManager::kIdCreate);
    DSymbol* tank = Library().FindSymbol("TANK");
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->xSize.GetValue(), 100u);
    EXPECT_EQ(tank->ySize.GetValue(), 100u);
    // The first pixel, the last one and one inside. With a size of 100 the highest index is 99, so
    // a picture filled short of its edge would fail at the second point.
    for (auto [x, y] : {std::pair{0u, 0u}, {99u, 99u}, {50u, 20u}})
        EXPECT_EQ(tank->GetPixel(x, y), 15u);
    EXPECT_EQ(manager->GetSelectedSymbol(), tank);
    EXPECT_TRUE(document->IsModified());
    ASSERT_NE(SaveAndReopen(), nullptr);
    ASSERT_NE(Library().FindSymbol("TANK"), nullptr);
    // Reading a pixel after reopening shows that the picture itself was saved, not just the
    // symbol's name and size.
    EXPECT_EQ(Library().FindSymbol("TANK")->GetPixel(99, 99), 15u);
}

// Create made a symbol of 2 colours and no transparent colour whatever the form showed, so
// on a 256-colour model it went to the terminal packed four bits a pixel.
TEST_F(SymbolManagerTest, CreateStartsFromTheEditCopysColourCountAndTransparentColour)
{
    CSymbolManager* manager = Open("graphic/plant.hna");
    ASSERT_NE(manager, nullptr);
    DSymbol* pump = Library().FindSymbol("PUMP");
    ASSERT_NE(pump, nullptr);
    // PUMP has 2 colours in this project, so these clicks make the edit copy differ from the
    // selected symbol. Without that difference the test could not tell which of the two Create
    // starts from.
    QTest::mouseClick(Item<QRadioButton>(manager, CSymbolManager::kId16), Qt::LeftButton);
    QTest::mouseClick(Item<QCheckBox>(manager, CSymbolManager::kIdEnable), Qt::LeftButton);
    ASSERT_EQ(manager->GetEditCopy().nbrOfColors.GetValue(), DSymbol::kColors16);
    ASSERT_EQ(manager->GetEditCopy().maskColor.GetValue(), 15u);

    WhenModals({AnswerName("Symbol name", "TANK")});
    PressButton(manager, CSymbolManager::kIdCreate);
    DSymbol* tank = Library().FindSymbol("TANK");
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->nbrOfColors.GetValue(), DSymbol::kColors16);
    EXPECT_EQ(tank->maskColor.GetValue(), 15u);
    // Only the colour settings come from the edit copy; the size is still the fixed 100 by 100.
    EXPECT_EQ(tank->xSize.GetValue(), 100u);
    // The selected symbol changes with Update only.
    EXPECT_EQ(pump->nbrOfColors.GetValue(), DSymbol::kColors2);
    EXPECT_EQ(pump->maskColor.GetValue(), DSymbol::kNoMaskColor);
    EXPECT_TRUE(document->IsModified());
    ASSERT_NE(SaveAndReopen(), nullptr);
    ASSERT_NE(Library().FindSymbol("TANK"), nullptr);
    EXPECT_EQ(Library().FindSymbol("TANK")->nbrOfColors.GetValue(), DSymbol::kColors16);
    EXPECT_EQ(Library().FindSymbol("TANK")->maskColor.GetValue(), 15u);
    EXPECT_EQ(Library().FindSymbol("PUMP")->nbrOfColors.GetValue(), DSymbol::kColors2);
}

// With no row left, Create made a symbol of 2 colours on a 256-colour model, and the check
// let it pass.
TEST_F(SymbolManagerTest, ASymbolCreatedFromNoRowTakesTheModelsColourCount)
{
    CSymbolManager* manager = Open("graphic/plant.hna");
    ASSERT_NE(manager, nullptr);
    m_prompt.Script(Answer::Yes);
    PressButton(manager, CSymbolManager::kIdDelete);
    // The project holds a single symbol, so deleting it leaves no row whose settings the form
    // could copy. The colour count expected next can then only come from the terminal model.
    ASSERT_EQ(Library().GetSymbolCount(), 0);
    EXPECT_EQ(manager->GetEditCopy().nbrOfColors.GetValue(), DSymbol::kColors256);
    EXPECT_TRUE(Item<QRadioButton>(manager, CSymbolManager::kId256)->isChecked());

    WhenModals({AnswerName("Symbol name", "TANK")});
    PressButton(manager, CSymbolManager::kIdCreate);
    DSymbol* tank = Library().FindSymbol("TANK");
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->nbrOfColors.GetValue(), DSymbol::kColors256);
    // The terminal's own check is run on the new symbol and must return 0, so the chosen count has
    // to suit the model as well as match the form.
    EXPECT_EQ(GetTOSymbolForCurrentTerminal()->CheckAll(*tank, nullptr), 0);
    ASSERT_NE(SaveAndReopen(), nullptr);
    ASSERT_NE(Library().FindSymbol("TANK"), nullptr);
    EXPECT_EQ(Library().FindSymbol("TANK")->nbrOfColors.GetValue(), DSymbol::kColors256);
}

// A symbol shown on request of another window threw away the form's unsaved edits without
// asking.
TEST_F(SymbolManagerTest, ASymbolShownForAnotherWindowAsksBeforeTheEditsAreDiscarded)
{
    CSymbolManager* manager = Open("panels/keys.hna");
    ASSERT_NE(manager, nullptr);
    DSymbol* valve = Library().FindSymbol("VALVE");
    ASSERT_NE(valve, nullptr);
    const bool longNames = valve->longName.IsSupported();
    const auto shownName = [&](const DSymbol& symbol) { return longNames ? symbol.longName.Get() : symbol.name.Get(); };
    TypeName(*manager, "MOTOR");
    ASSERT_TRUE(manager->IsModified());

    m_prompt.Script(Answer::No);
    // This request comes from outside the list, without a click on a row, and must still pass
    // through the same question.
    EditProjectObject(valve, 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Changes have been made. These will be discarded. Proceed?"});
    // A refused request has to leave the selected row, the edit copy and the name field as they
    // were. If only one of them moved on to VALVE, the next Update could mix the two symbols.
    EXPECT_EQ(manager->GetList()->GetSingleSelection(), 0);
    EXPECT_TRUE(manager->IsModified());
    EXPECT_EQ(shownName(manager->GetEditCopy()), "MOTOR");
    EXPECT_EQ(Item<QLineEdit>(manager, CSymbolManager::kIdName)->text(), "MOTOR");

    m_prompt.Script(Answer::Yes);
    EditProjectObject(valve, 0);
    EXPECT_EQ(manager->GetSelectedSymbol(), valve);
    EXPECT_FALSE(manager->IsModified());
    EXPECT_EQ(shownName(manager->GetEditCopy()), "VALVE");
    EXPECT_EQ(Library().FindSymbol("MOTOR"), nullptr);
    // The abandoned name must have reached neither symbol: MOTOR is not found and PUMP still shows
    // its own name.
    EXPECT_EQ(shownName(*Library().FindSymbol("PUMP")), "PUMP");
    EXPECT_FALSE(document->IsModified());
}

TEST_F(SymbolManagerTest, AnEmptySymbolOpensNoEditorOnDoubleClick)
{
    ASSERT_NE(OpenFixture("graphic/plant.hna"), nullptr);
    DSymbol empty;
    empty.InitSymbol();
    empty.name.SetText("EMPTY");
    // Added before the manager opens, so the first filling of the list already contains it. Later
    // checks look the symbol up in the library and do not use the local object.
    ASSERT_NE(Library().AddSymbol(empty), nullptr);
    CSymbolManager* manager = OpenManager();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(Column(*manager, 0), (std::vector<std::string>{"EMPTY", "PUMP"}));
    // Counted after the manager has opened, so its own window is included and any increase after
    // the double click would be an editor.
    const size_t frames = FrameCount();
    QTest::mouseDClick(manager->GetList()->viewport(), Qt::LeftButton, {}, RowCentre(*manager, 0));
    EXPECT_EQ(manager->GetSelectedSymbol(), Library().FindSymbol("EMPTY"));
    EXPECT_EQ(FrameCount(), frames);
    // A symbol without a picture writes no file, and the export says so.
    const std::filesystem::path file = m_temp / "empty.bmp";
    WhenModals({[&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(FromPath(file));
        // QFileDialog makes accept protected while QDialog has it public, so the call goes through
        // the base class. It is virtual, and the file dialog's own version still runs.
        static_cast<QDialog*>(dialog)->accept();
    }});
    PressButton(manager, CSymbolManager::kIdExport);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Failed to save document.\n" + file.string()});
}

TEST_F(SymbolManagerTest, ExportWritesABitmapFileTheCoreReadsBackEqual)
{
    CSymbolManager* manager = Open("graphic/plant.hna");
    ASSERT_NE(manager, nullptr);
    // The blank in the file name checks that such a path passes through the dialog and the writer
    // unchanged.
    const std::filesystem::path file = m_temp / "pump out.bmp";
    QString offered;
    WhenModals({[&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        // The suggested name must be read before selectFile replaces it. With nothing suggested,
        // value(0) gives an empty string and the check below fails without an index error.
        offered = dialog->selectedFiles().value(0);
        dialog->selectFile(FromPath(file));
        static_cast<QDialog*>(dialog)->accept();
    }});
    PressButton(manager, CSymbolManager::kIdExport);
    EXPECT_TRUE(offered.endsWith("PUMP.bmp")) << offered.toStdString();
    const HDIB read = DibLoadFile(file.string());
    ASSERT_NE(read, nullptr);
    // The file is read by the core's loader and compared with the library's picture, so writer and
    // reader must agree on the pixels and not merely on the file being there.
    EXPECT_TRUE(DibEqual(read.get(), Library().FindSymbol("PUMP")->GetDIB()));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(SymbolManagerTest, ImportAddsTheFilesAsSymbolsAndListsThem)
{
    CSymbolManager* manager = Open("graphic/plant.hna");
    ASSERT_NE(manager, nullptr);
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const std::filesystem::path file = m_temp / "tank.bmp";
    ASSERT_TRUE(picture.save(FromPath(file)));
    QStringList filters;
    // The handlers answer the dialogs in the order they open: first the file choice, then the
    // colour question. A missing or additional dialog would put them out of step.
    WhenModals({[&](QWidget* modal) {
                    auto* dialog = qobject_cast<CPreviewFileDialog*>(modal);
                    ASSERT_NE(dialog, nullptr);
                    // Copied out while the dialog exists; the checks on the filters run after it
                    // has closed.
                    filters = dialog->nameFilters();
                    dialog->selectFile(FromPath(file));
                    static_cast<QDialog*>(dialog)->accept();
                },
                [](QWidget* modal) {
                    auto* colours = qobject_cast<CDiaColorRes*>(modal);
                    ASSERT_NE(colours, nullptr);
                    // A result of 1 is QDialog::Accepted, so the import goes on with the colour
                    // settings the dialog offers.
                    colours->done(1);
                }});
    PressButton(manager, CSymbolManager::kIdImport);
    ASSERT_FALSE(filters.isEmpty());
    EXPECT_TRUE(filters.front().startsWith("Graphic files"));
    EXPECT_EQ(filters.back(), "All Files (*)");
    DSymbol* tank = Library().FindSymbol("TANK");
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->xSize.GetValue(), 8u);
    // The model shows long names: the file's name is the long name.
    EXPECT_EQ(Column(*manager, 0), (std::vector<std::string>{"PUMP", "tank"}));
    // Import puts the symbol straight into the library without passing through the edit copy, so
    // the document becomes modified while the form stays clean.
    EXPECT_FALSE(manager->IsModified());
    EXPECT_TRUE(document->IsModified());
}

// The manager's import reads the older formats too: a PCX written by ImageMagick's own
// writer becomes a symbol of its size; before, it failed with "Failed to load symbol".
TEST_F(SymbolManagerTest, ImportReadsAPaintbrushPicture)
{
    CSymbolManager* manager = Open("graphic/plant.hna");
    ASSERT_NE(manager, nullptr);
    const std::filesystem::path file = m_temp / "valve.pcx";
    ASSERT_TRUE(test::WriteMagickPicture(file, "PCX", {test::SplitPage(9, 5, 4, 0x000000, 0xFFFFFF)}));
    WhenModals({[&](QWidget* modal) {
                    auto* dialog = qobject_cast<CPreviewFileDialog*>(modal);
                    ASSERT_NE(dialog, nullptr);
                    dialog->selectFile(FromPath(file));
                    static_cast<QDialog*>(dialog)->accept();
                },
                [](QWidget* modal) { qobject_cast<QDialog*>(modal)->done(1); }});
    PressButton(manager, CSymbolManager::kIdImport);
    // The long name keeps the file name's lower case, so the search uses "valve" and not an
    // upper-case short name.
    DSymbol* valve = Library().FindSymbolByLongName("valve");
    ASSERT_NE(valve, nullptr);
    EXPECT_EQ(valve->xSize.GetValue(), 9u);
    EXPECT_EQ(valve->ySize.GetValue(), 5u);
    // GetPixel gives a palette index, which DibGetColor turns into a colour. Comparing colours
    // keeps the check independent of the order in which the import fills the palette.
    EXPECT_EQ(DibGetColor(*valve->GetDIB(), valve->GetPixel(0, 0)), 0x000000u);
    // (8, 4) is the last pixel of a 9 by 5 picture, so a row or column lost in decoding would show
    // here.
    EXPECT_EQ(DibGetColor(*valve->GetDIB(), valve->GetPixel(8, 4)), 0xFFFFFFu);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(SymbolManagerTest, AnImportedNameTooLongForShortNamesIsOfferedCutAndCleaned)
{
    CSymbolManager* manager = Open("graphic/mono.hna");
    ASSERT_NE(manager, nullptr);
    // Made while the project is open, so the name rules it reports are those of that project's
    // model.
    DSymbol probe;
    ASSERT_FALSE(probe.longName.IsSupported());
    // Upper case, the blank made "_", cut to the model's length.
    const int32_t longest = probe.GetMaxNameLength();
    // "MY_PICTURE" has 10 characters. With a limit of 10 or more nothing would be cut, and the
    // third dialog this test waits for would have no reason to open.
    ASSERT_LT(longest, 10);
    // With a limit of 8, for example, the expected name is "MY_PICTU".
    const std::string expected = std::string("MY_PICTURE").substr(0, size_t(longest));
    QImage picture(6, 4, QImage::Format_Mono);
    picture.fill(0);
    const std::filesystem::path file = m_temp / "my picture.bmp";
    ASSERT_TRUE(picture.save(FromPath(file)));
    QString offered;
    // A name that is too long adds a third dialog after the file and colour dialogs, so three
    // handlers are needed in this order.
    WhenModals({[&](QWidget* modal) {
                    auto* dialog = qobject_cast<CPreviewFileDialog*>(modal);
                    ASSERT_NE(dialog, nullptr);
                    dialog->selectFile(FromPath(file));
                    static_cast<QDialog*>(dialog)->accept();
                },
                [](QWidget* modal) { qobject_cast<QDialog*>(modal)->done(1); },
                [&](QWidget* modal) {
                    auto* dialog = qobject_cast<CSymbolNameDlg*>(modal);
                    ASSERT_NE(dialog, nullptr);
                    EXPECT_EQ(dialog->windowTitle(), "Symbol filename too long.");
                    // Read before accept and left unedited, so the lookup after the import proves
                    // that the offered name itself was used.
                    offered = dialog->findChild<QLineEdit*>("1452")->text();
                    dialog->accept();
                }});
    PressButton(manager, CSymbolManager::kIdImport);
    EXPECT_EQ(offered.toStdString(), expected);
    ASSERT_NE(Library().FindSymbol(expected), nullptr);
    // The imported symbol is the only row, so the list also shows that the uncut name was not
    // added beside it.
    EXPECT_EQ(Column(*manager, 0), std::vector<std::string>{expected});
    ASSERT_NE(SaveAndReopen(), nullptr);
    EXPECT_NE(Library().FindSymbol(expected), nullptr);
}

// The question's caption and label are the string table's texts under their numbers, so
// that a language file translates them.
TEST_F(SymbolManagerTest, ALanguageFileTranslatesTheQuestionForACutName)
{
    // The translation is set before the project and the manager open. Each line of it is a text
    // number, an equals sign and the new text.
    UseLanguage("984=Symbolfilnavnet er for langt.\n720=Nytt navn\n");
    CSymbolManager* manager = Open("graphic/mono.hna");
    ASSERT_NE(manager, nullptr);
    QImage picture(6, 4, QImage::Format_Mono);
    picture.fill(0);
    const std::filesystem::path file = m_temp / "my picture.bmp";
    ASSERT_TRUE(picture.save(FromPath(file)));
    QString caption;
    QStringList labels;
    WhenModals({[&](QWidget* modal) {
                    auto* dialog = qobject_cast<CPreviewFileDialog*>(modal);
                    ASSERT_NE(dialog, nullptr);
                    dialog->selectFile(FromPath(file));
                    static_cast<QDialog*>(dialog)->accept();
                },
                [](QWidget* modal) { qobject_cast<QDialog*>(modal)->done(1); },
                [&](QWidget* modal) {
                    auto* dialog = qobject_cast<CSymbolNameDlg*>(modal);
                    ASSERT_NE(dialog, nullptr);
                    caption = dialog->windowTitle();
                    // The labels are gathered while the dialog is alive and searched by text
                    // afterwards, so the test does not depend on where the label sits in the
                    // dialog.
                    for (const QLabel* label : dialog->findChildren<QLabel*>())
                        labels << label->text();
                    // The texts are all this test needs, so the dialog is cancelled and nothing
                    // below relies on a symbol having been added.
                    dialog->reject();
                }});
    PressButton(manager, CSymbolManager::kIdImport);
    EXPECT_EQ(caption, "Symbolfilnavnet er for langt.");
    // The language file gives "Nytt navn" without a colon. The dialog adds the colon itself, so it
    // must not be part of the translated text.
    EXPECT_TRUE(labels.contains("Nytt navn:")) << labels.join("|").toStdString();
}

} // namespace
} // namespace td::test
