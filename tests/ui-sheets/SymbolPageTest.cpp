// The symbol pages of the static symbol, the touch key and the multisymbol, each hosted in a
// framework sheet over a real object of a populated project's graphic block and driven
// offscreen as a user drives them; the symbol chooser is a fake that answers a set name.

#include "ui-sheets/SymbolTextOBCPageSheet.h"

#include "core/ProjectAccessors.h"
#include "objects/graphics/DGrMultiSymbol.h"
#include "objects/graphics/DGrStaticSymbol.h"
#include "objects/graphics/DGrTouchKey.h"
#include "objects/lists/DSymbol.h"
#include "objects/lists/DSymbolContainer.h"
#include "platform/CodePage.h"
#include "project/ProjectFile.h"
#include "support/GeneralPageCaption.h"
#include "support/TempDir.h"
#include "widgets/CJQListCtrl.h"
#include "ui/controls/CZEVEdit.h"
#include "ui/sheets/DiaGrMultiSymbolDynamics.h"
#include "ui/sheets/DiaGrMultiSymbolGeneral.h"
#include "ui/sheets/DiaGrStaticSymbolGeneral.h"
#include "ui/sheets/DiaGrTouchKeySymbol.h"
#include "ui/sheets/SymbolPreview.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace td::test {
namespace {

// Handed to the multisymbol's dynamics page when OpenMulti creates it, as kGeneral is handed to
// the general pages.
constexpr uint32_t kDynamics = 21164;

// Opens a page in a sheet over an object of the project and reads back three places: the controls,
// the sheet's Copy() and the object itself. Entries show up in Copy() while the sheet is open and
// reach the object with OK, so a test that mixes up the last two checks the wrong moment.
class SymbolPage : public GraphicPageTest {
protected:
    // Owns the sheet, while page is a plain pointer to a page added to it. Keep the struct, or the
    // sheet taken from it, alive for as long as page is used.
    struct StaticSheet {
        std::unique_ptr<PageSheet<DGrStaticSymbol>> sheet;
        DiaGrStaticSymbolGeneral* page;
    };
    StaticSheet OpenStatic(DGrStaticSymbol& symbol)
    {
        auto sheet = std::make_unique<PageSheet<DGrStaticSymbol>>(symbol);
        auto* page = sheet->Add(new DiaGrStaticSymbolGeneral(kGeneral));
        // The closure is stored in the sheet and outlives this function, so it captures the page
        // pointer by value; a reference to the local variable would dangle after the return.
        sheet->applySizes = [page] { page->ApplySizes(); };
        Show(*sheet, page);
        // Moving the unique_ptr hands over ownership without moving the sheet itself, so page
        // stays valid in the returned struct.
        return {std::move(sheet), page};
    }
    static void TypeName(CZEVEditOem* edit, const QString& text) { Type(edit, text); }
    // The name the preview draws, once its picture shows: some pixel inside the frame is
    // neither white nor the frame's background. Empty when it draws no picture.
    static std::vector<std::string> Drawn(SymbolPreview* preview)
    {
        // grab() renders the widget at the moment of the call, so the image shows the present
        // state and no waiting for a paint event is needed.
        const QImage shown = preview->grab().toImage();
        // Left and top move in by one pixel, right and bottom stay. QRect's right() and bottom()
        // are the last pixels inside, hence the <= in both loops: a 10 x 10 contents rectangle at
        // 0,0 is scanned from 1 to 9.
        const QRect inside = preview->contentsRect().adjusted(1, 1, 0, 0);
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (shown.pixelColor(x, y) != Qt::white)
                    return {preview->Name()};
        // The empty result differs from a list holding a name, so comparing with {"VALVE"} fails
        // both when nothing is drawn and when another symbol is set.
        return {};
    }
};

// Follows one symbol from display to storage. This page looks the name up while it is being typed,
// so Copy() changes without a focus change, unlike on the touch key's page.
TEST_F(SymbolPage, TheStaticSymbolPageShowsTheSymbolAndOkWritesTheTypedOne)
{
    DGrStaticSymbol& symbol = *Find<DGrStaticSymbol>();
    auto [sheet, page] = OpenStatic(symbol);
    EXPECT_EQ(page->NameEdit()->text(), "VALVE");
    EXPECT_FALSE(page->Sizes().ResizableBox()->isChecked());
    EXPECT_TRUE(page->Sizes().ResizableBox()->isEnabled());
    // Not resizable: the boxes show the natural size of the 12 x 9 symbol, disabled.
    EXPECT_EQ(page->Sizes().XEdit()->text(), "12");
    EXPECT_EQ(page->Sizes().YEdit()->text(), "9");
    EXPECT_FALSE(page->Sizes().XEdit()->isEnabled());
    EXPECT_FALSE(page->DynamicBox()->isEnabled());
    // The preview was laid over "Resizable" and the size captions.
    for (const int32_t id : {SymbolSizeBoxes::kResizableId, SymbolSizeBoxes::kXLabelId, SymbolSizeBoxes::kYLabelId,
                             SymbolSizeBoxes::kXSizeId, SymbolSizeBoxes::kYSizeId}) {
        QWidget* control = FindDialogItem(page, id);
        ASSERT_NE(control, nullptr) << id;
        EXPECT_FALSE(control->geometry().intersects(page->Preview()->geometry())) << id;
        // A control narrower than its size hint would have its caption cut off, which the overlap
        // check alone would not notice.
        EXPECT_GE(control->width(), control->sizeHint().width()) << id;
    }
    EXPECT_FALSE(page->DynamicBox()->geometry().intersects(page->Preview()->geometry()));

    // A name that is in no symbol list empties the copy's symbol at once instead of leaving the
    // former VALVE there. The next entry, "pump", is found regardless of case and stored as PUMP.
    TypeName(page->NameEdit(), "NOSUCH");
    EXPECT_EQ(sheet->Copy().Symbol().Get(), "");
    TypeName(page->NameEdit(), "pump");
    EXPECT_EQ(sheet->Copy().Symbol().Get(), "PUMP");
    EXPECT_EQ(page->Preview()->Name(), "PUMP");
    Click(*sheet, QDialogButtonBox::Ok);
    ASSERT_EQ(sheet->result(), QDialog::Accepted);
    EXPECT_EQ(symbol.Symbol().Get(), "PUMP");
    // "Resizable" stayed off, so the stored width remains 0 although the box shows a number.
    EXPECT_EQ(symbol.GetStoredXSize(), 0);
    EXPECT_TRUE(m_document.modified);
}

// The picture file names of "Use dynamic bitmaps", on a model that takes them.
TEST_F(SymbolPage, DynamicBitmapNamesAreUpperCasedAndEndInBmp)
{
    // The model is switched before the symbol is looked up, so no reference to an object is held
    // across the switch.
    UseModel("TAVIRO90_420");
    DGrStaticSymbol& symbol = *Find<DGrStaticSymbol>();
    symbol.Symbol().SetText("PUMP.BMP");
    auto [sheet, page] = OpenStatic(symbol);
    EXPECT_TRUE(page->DynamicBox()->isEnabled());
    EXPECT_TRUE(page->DynamicBox()->isChecked());
    EXPECT_EQ(page->NameEdit()->text(), "PUMP.BMP");
    // A picture file is scaled: "Resizable" is on and cannot be switched off.
    EXPECT_TRUE(page->Sizes().ResizableBox()->isChecked());
    EXPECT_FALSE(page->Sizes().ResizableBox()->isEnabled());

    // One entry and the state expected after it. The steps share one open sheet, so the box's
    // state at the end of a step is where the next one begins, and reordering them changes what a
    // click does.
    struct Step {
        const char* typed;
        // Clicks "Use dynamic bitmaps" after typing.
        bool click;
        // The edit and the stored name are compared separately because typing leaves the edit as
        // typed while the copy gets upper case: "a.bmp" stays in the edit and A.BMP is stored. A
        // click on the box rewrites both.
        const char* edit;
        const char* stored;
        bool dynamic;
    };
    // The box starts checked. ".BMP" unchecks it, so the click after "pump.gif" checks it and the
    // ending becomes .BMP. Typing "valve.bmp" keeps it checked, so the click unchecks it and
    // strips the ending to VALVE. The last click checks it again and appends .BMP.
    const Step steps[] = {
        {"a.bmp", false, "a.bmp", "A.BMP", true},
        // Four characters ending in BMP are no picture file: the name is looked up.
        {".BMP", false, ".BMP", "", false},
        {"pump.gif", true, "PUMP.BMP", "PUMP.BMP", true},
        {"valve.bmp", true, "VALVE", "VALVE", false},
        {"valve", true, "VALVE.BMP", "VALVE.BMP", true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.typed);
        TypeName(page->NameEdit(), step.typed);
        if (step.click)
            ClickButton(page->DynamicBox());
        EXPECT_EQ(page->NameEdit()->text().toStdString(), step.edit);
        EXPECT_EQ(sheet->Copy().Symbol().Get(), step.stored);
        EXPECT_EQ(page->DynamicBox()->isChecked(), step.dynamic);
    }
    Click(*sheet, QDialogButtonBox::Cancel);
    // The copy last held VALVE.BMP; Cancel drops it and the object keeps the name it had before
    // the sheet was opened.
    EXPECT_EQ(symbol.Symbol().Get(), "PUMP.BMP");
}

// The size boxes take 2 to the display's 320 x 240; a refused box keeps the sheet open.
TEST_F(SymbolPage, SizesOutsideTwoToTheDisplayAreRefused)
{
    struct Case {
        const char* x;
        const char* y;
        bool accepted;
        // The message of a refused box.
        const char* message = "";
    };
    // The text stops before the upper limit because that differs between the boxes, 320 for the
    // width and 240 for the height, so one fragment fits both messages.
    const char* const range = "between 2 and";
    // The values lie on both sides of the limits: 1 is refused and 2 taken, 321 refused and 320
    // taken, 241 refused and 240 taken. An empty box fails earlier, as no number at all, and has
    // its own message.
    const Case cases[] = {{"1", "9", false, range},
                          {"321", "9", false, range},
                          {"12", "241", false, range},
                          {"", "9", false, "Please enter a positive integer."},
                          {"2", "2", true},
                          {"320", "240", true}};
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.x) + " x " + each.y);
        DGrStaticSymbol& symbol = *Find<DGrStaticSymbol>();
        // The cases share one object, and the accepted 2 x 2 is written into it. Back at zero the
        // sheet opens with "Resizable" off, so the click below switches it on; otherwise it would
        // switch it off and disable the boxes.
        symbol.SetStoredXSize(0);
        symbol.SetStoredYSize(0);
        auto [sheet, page] = OpenStatic(symbol);
        ClickButton(page->Sizes().ResizableBox());
        ASSERT_TRUE(page->Sizes().XEdit()->isEnabled());
        Type(page->Sizes().XEdit(), each.x);
        Type(page->Sizes().YEdit(), each.y);
        // The prompt keeps what it was asked, so it is emptied just before OK and the count below
        // belongs to this click alone.
        m_prompt.ClearAsked();
        Click(*sheet, QDialogButtonBox::Ok);
        if (each.accepted) {
            EXPECT_EQ(sheet->result(), QDialog::Accepted);
            EXPECT_EQ(symbol.GetStoredXSize(), std::stoi(each.x));
            EXPECT_EQ(symbol.GetStoredYSize(), std::stoi(each.y));
            EXPECT_TRUE(m_prompt.Asked().empty());
            continue;
        }
        EXPECT_TRUE(sheet->isVisible());
        // Has to be an ASSERT: the next line reads the first entry, which does not exist when no
        // message was shown.
        ASSERT_EQ(m_prompt.Asked().size(), 1u);
        EXPECT_NE(m_prompt.Asked()[0].text.find(each.message), std::string::npos);
        EXPECT_EQ(symbol.GetStoredXSize(), 0);
        Click(*sheet, QDialogButtonBox::Cancel);
    }
}

// Without "Resizable" the boxes only show the natural size, which may be below 2: they do
// not hold the page then.
TEST_F(SymbolPage, ANaturalSizeBelowTwoIsNotRangeChecked)
{
    DSymbol dot;
    dot.name.SetText("DOT");
    dot.longName.SetText("DOT");
    ASSERT_TRUE(dot.AllocBitmap(1, 1));
    // The symbol must be in the container before its name is typed, because the page looks typed
    // names up there and stores an empty name for an unknown one.
    ASSERT_NE(GetSymbolContainer()->AddSymbol(dot), nullptr);
    DGrStaticSymbol& symbol = *Find<DGrStaticSymbol>();
    auto [sheet, page] = OpenStatic(symbol);
    Type(page->NameEdit(), "DOT");
    // On and off again: the box passes through the state in which sizes are entered, and must come
    // back to showing the natural 1. OK then accepts a value that is refused as an entry while
    // "Resizable" is on.
    ClickButton(page->Sizes().ResizableBox());
    ClickButton(page->Sizes().ResizableBox());
    EXPECT_EQ(page->Sizes().XEdit()->text(), "1");
    m_prompt.ClearAsked();
    Click(*sheet, QDialogButtonBox::Ok);
    EXPECT_TRUE(m_prompt.Asked().empty());
    ASSERT_EQ(sheet->result(), QDialog::Accepted);
    EXPECT_EQ(symbol.Symbol().Get(), "DOT");
    EXPECT_EQ(symbol.GetStoredXSize(), 0);
}

// On this model "Resizable" is off and disabled even for an object with a stored 30 x 20. Pressing
// OK without any entry therefore changes the object: both sizes become 0.
TEST_F(SymbolPage, WithoutScalableSymbolsTheStoredSizeIsClearedOnLeaving)
{
    UseModel("ZEVQ700_200");
    DGrStaticSymbol& symbol = *Find<DGrStaticSymbol>();
    symbol.SetStoredXSize(30);
    symbol.SetStoredYSize(20);
    auto [sheet, page] = OpenStatic(symbol);
    EXPECT_FALSE(page->Sizes().ResizableBox()->isChecked());
    EXPECT_FALSE(page->Sizes().ResizableBox()->isEnabled());
    Click(*sheet, QDialogButtonBox::Ok);
    ASSERT_EQ(sheet->result(), QDialog::Accepted);
    EXPECT_EQ(symbol.GetStoredXSize(), 0);
    EXPECT_EQ(symbol.GetStoredYSize(), 0);
}

TEST_F(SymbolPage, SelectTakesTheChoosersNameAndThePreviewDrawsIt)
{
    DGrStaticSymbol& symbol = *Find<DGrStaticSymbol>();
    InstallChooser();
    auto [sheet, page] = OpenStatic(symbol);
    EXPECT_EQ(Drawn(page->Preview()), std::vector<std::string>{"VALVE"});
    // No answer stands for a chooser closed without a choice; the symbol must stay as it was.
    m_chooser.answer = std::nullopt;
    QTest::mouseClick(page->SelectButton(), Qt::LeftButton);
    EXPECT_EQ(sheet->Copy().Symbol().Get(), "VALVE");
    m_chooser.answer = "PUMP";
    QTest::mouseClick(page->SelectButton(), Qt::LeftButton);
    // The chooser records the name it is opened with. The second VALVE shows that the first,
    // unanswered round changed nothing.
    EXPECT_EQ(m_chooser.opened, (std::vector<std::string>{"VALVE", "VALVE"}));
    EXPECT_EQ(sheet->Copy().Symbol().Get(), "PUMP");
    EXPECT_EQ(page->NameEdit()->text(), "PUMP");
    EXPECT_TRUE(page->IsModified());
    EXPECT_EQ(Drawn(page->Preview()), std::vector<std::string>{"PUMP"});
    Click(*sheet, QDialogButtonBox::Ok);
    EXPECT_EQ(symbol.Symbol().Get(), "PUMP");
}

// The preview's pop-up menu: "&Delete " clears the symbol, "Select" opens the chooser.
TEST_F(SymbolPage, ThePreviewMenuClearsAndSelects)
{
    InstallChooser();
    m_chooser.answer = "PUMP";
    DGrStaticSymbol& symbol = *Find<DGrStaticSymbol>();
    auto [sheet, page] = OpenStatic(symbol);
    // The order matters: "Select" first puts PUMP into the symbol, so the empty name at the end
    // proves that "&Delete " cleared something. A single opening of the chooser shows that
    // deleting does not open it.
    for (const char* chosen : {"Select", "&Delete "}) {
        SCOPED_TRACE(chosen);
        // The menu runs its own event loop and sendEvent returns after it has closed, so the key
        // press has to be queued beforehand. It fires once the menu is up; queued afterwards it
        // would come too late and the test would hang.
        QTimer::singleShot(0, [chosen] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // An ASSERT inside the lambda leaves the lambda alone; the test itself goes on to its
            // checks after the loop.
            ASSERT_NE(menu, nullptr);
            ASSERT_EQ(menu->actions().size(), 2);
            EXPECT_EQ(menu->defaultAction()->text(), "Select");
            for (QAction* action : menu->actions())
                if (action->text() == chosen)
                    menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), page->Preview()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(page->Preview(), &event);
    }
    EXPECT_EQ(m_chooser.opened.size(), 1u);
    EXPECT_EQ(sheet->Copy().Symbol().Get(), "");
    EXPECT_EQ(page->NameEdit()->text(), "");
    Click(*sheet, QDialogButtonBox::Cancel);
}

// A name with characters above 127 shows converted and is stored unchanged after repaints.
TEST_F(SymbolPage, NamesAboveCharacter127SurviveRepaints)
{
    InstallChooser();
    // The name is held in OEM bytes, with 0x8E as the character above 127. GetText() returns these
    // bytes, while text() and the preview show the converted form.
    const std::string oem = "P\x8E" "MP";
    DSymbol extra;
    extra.name.SetText(oem);
    ASSERT_TRUE(extra.AllocBitmap(8, 8));
    // A black pixel, so that the preview shows the picture.
    extra.SetPixel(3, 3, 0);
    ASSERT_NE(GetSymbolContainer()->AddSymbol(extra), nullptr);
    DGrStaticSymbol& symbol = *Find<DGrStaticSymbol>();
    symbol.Symbol().SetText(oem);
    auto [sheet, page] = OpenStatic(symbol);
    EXPECT_EQ(page->NameEdit()->GetText(), oem);
    EXPECT_EQ(page->NameEdit()->text(), QString::fromLatin1(OemToAnsi(oem).c_str()));
    // Each round grabs the preview and so paints it again. A conversion applied to an already
    // converted name would show from the second round on.
    for (int round = 0; round < 3; ++round)
        EXPECT_EQ(Drawn(page->Preview()), std::vector<std::string>{OemToAnsi(oem)});
    Click(*sheet, QDialogButtonBox::Ok);
    ASSERT_EQ(sheet->result(), QDialog::Accepted);
    EXPECT_EQ(symbol.Symbol().Get(), oem);
}

// The name is looked up when the edit loses the focus, so the checks come in pairs: the copy
// before the focus moves, and the copy after.
TEST_F(SymbolPage, TheTouchKeyStoresItsNameOnFocusLossAndItsPlacementThroughTheRow)
{
    UseModel("TAVIRO41_420");
    DGrTouchKey& key = AddToBlock(new DGrTouchKey);
    key.IO().SetText(kBit);
    key.Symbol().SetText("VALVE");
    key.SymbolPosition().SetValue(DGrTouchKey::kFill);
    PageSheet<DGrTouchKey> sheet(key);
    auto* page = sheet.AddBound(new DiaGrTouchKeySymbol(kGeneral));
    Show(sheet, page);
    EXPECT_EQ(page->NameEdit()->text(), "VALVE");
    EXPECT_TRUE(page->PlacementButton(9)->isChecked());
    for (int index = 0; index < 10; ++index)
        EXPECT_TRUE(page->PlacementButton(index)->isEnabled()) << index;

    Type(page->NameEdit(), "NOSUCH");
    // The edit still has the focus, so the copy keeps VALVE even though the edit already reads
    // NOSUCH.
    EXPECT_EQ(sheet.Copy().Symbol().Get(), "VALVE");
    page->PlacementButton(0)->setFocus();
    EXPECT_EQ(sheet.Copy().Symbol().Get(), "");
    EXPECT_EQ(page->NameEdit()->text(), "");
    Type(page->NameEdit(), "pump");
    // Nothing else lies between typing "pump" and finding PUMP in the copy, so this one click both
    // takes the placement and makes the page store the name.
    ClickButton(page->PlacementButton(5));
    EXPECT_TRUE(page->PlacementButton(5)->isChecked());
    EXPECT_FALSE(page->PlacementButton(9)->isChecked());
    EXPECT_EQ(sheet.Copy().Symbol().Get(), "PUMP");
    Click(sheet, QDialogButtonBox::Ok);
    ASSERT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(key.Symbol().Get(), "PUMP");
    // Radio index 5 is "Mid right", 6.
    EXPECT_EQ(key.SymbolPosition().GetValue(), 6);
}

// Adds the multisymbol's two pages in one sheet, for tests in which an entry on one page matters
// while the other is in front.
class MultiSymbolPage : public SymbolPage {
protected:
    struct MultiSheet {
        std::unique_ptr<PageSheet<DGrMultiSymbol>> sheet;
        DiaGrMultiSymbolGeneral* general;
        DiaGrMultiSymbolDynamics* dynamics;
    };
    MultiSheet OpenMulti(DGrMultiSymbol& symbol)
    {
        auto sheet = std::make_unique<PageSheet<DGrMultiSymbol>>(symbol);
        auto* general = sheet->Add(new DiaGrMultiSymbolGeneral(kGeneral, sheet->signal));
        // The general page gets the sheet's first signal and this page the second and third, which
        // end up in the object's IOMove and IOMoveY.
        auto* dynamics = sheet->Add(new DiaGrMultiSymbolDynamics(kDynamics, sheet->second, sheet->third));
        sheet->applySizes = [general] { general->ApplySizes(); };
        Show(*sheet, general);
        return {std::move(sheet), general, dynamics};
    }
    static void ClickRow(CJQListCtrl* list, int row)
    {
        // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to
        // the list, whose header would shift the position.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(row)).center());
    }
};

// The list has one row per symbol the model uses, though the object holds sixteen.
TEST_F(MultiSymbolPage, TheListHasTheModelsRows)
{
    for (const auto& [model, rows] : {std::pair{"TAVIRO70_420", 16}, std::pair{"ZEVQ700_200", 8}}) {
        SCOPED_TRACE(model);
        UseModel(model);
        DGrMultiSymbol& symbol = *Find<DGrMultiSymbol>();
        // Symbol 12 exists in the object on both models but has no row on the one with eight,
        // which shows that the row count does not follow the symbols that are set.
        symbol.Symbol(12).SetText("PUMP");
        auto opened = OpenMulti(symbol);
        CJQListCtrl* list = opened.general->List();
        ASSERT_EQ(list->topLevelItemCount(), rows);
        EXPECT_EQ(list->headerItem()->text(0), "No");
        EXPECT_EQ(list->headerItem()->text(1), "Symbol");
        EXPECT_EQ(list->columnWidth(0), 30);
        EXPECT_EQ(list->columnWidth(1), 250);
        // Rows are numbered from 0, so the last one reads 15 or 7.
        EXPECT_EQ(list->topLevelItem(rows - 1)->text(0), QString::number(rows - 1));
        EXPECT_EQ(list->topLevelItem(0)->text(1), "VALVE");
        EXPECT_EQ(list->topLevelItem(1)->text(1), "PUMP");
        EXPECT_EQ(list->GetSingleSelection(), 0);
        EXPECT_EQ(opened.general->Preview()->Name(), "VALVE");
        EXPECT_EQ(opened.general->Signal().Address()->text().toStdString(), "D8193");
        EXPECT_EQ(opened.general->Signal().Datatype() != nullptr, std::string(model) == "TAVIRO70_420");
        Click(*opened.sheet, QDialogButtonBox::Cancel);
    }
}

// Every cell of the list is ruled off along its bottom and right edge; the rows ran into
// each other without lines.
TEST_F(MultiSymbolPage, TheListRulesOffEveryCell)
{
    UseModel("TAVIRO70_420");
    auto opened = OpenMulti(*Find<DGrMultiSymbol>());
    CJQListCtrl* list = opened.general->List();
    const QColor line = list->palette().color(QPalette::Midlight);
    const QColor base = list->palette().color(QPalette::Base);
    // With equal colours the line checks below would pass on a list without any lines.
    ASSERT_NE(line.rgb(), base.rgb());
    const QImage image = list->viewport()->grab().toImage();
    // Row 2 is not selected; its cells in both columns.
    for (int column = 0; column < 2; ++column) {
        SCOPED_TRACE(column);
        const QRect cell = list->visualRect(list->model()->index(2, column));
        ASSERT_TRUE(cell.isValid());
        // Three samples per cell: one on the bottom edge, one on the right edge, and one a pixel
        // in from the corner, which must be background again. The line is thus one pixel thick.
        EXPECT_EQ(image.pixelColor(cell.left() + 1, cell.bottom()).rgb(), line.rgb());
        EXPECT_EQ(image.pixelColor(cell.right(), cell.top() + 1).rgb(), line.rgb());
        EXPECT_EQ(image.pixelColor(cell.right() - 1, cell.bottom() - 1).rgb(), base.rgb());
    }
    Click(*opened.sheet, QDialogButtonBox::Cancel);
}

TEST_F(MultiSymbolPage, DeleteAndSelectWriteTheSelectedRowAtOnce)
{
    InstallChooser();
    m_chooser.answer = "VALVE";
    DGrMultiSymbol& symbol = *Find<DGrMultiSymbol>();
    auto opened = OpenMulti(symbol);
    CJQListCtrl* list = opened.general->List();
    ClickRow(list, 1);
    EXPECT_EQ(opened.general->Preview()->Name(), "PUMP");
    // The key acts on the selected row, which the click before has set to row 1, and clears that
    // row's cell, the copy and the preview together.
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(opened.sheet->Copy().Symbol(1).Get(), "");
    EXPECT_EQ(list->topLevelItem(1)->text(1), "");
    EXPECT_EQ(opened.general->Preview()->Name(), "");
    EXPECT_TRUE(opened.general->IsModified());
    ClickRow(list, 3);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(3)).center());
    EXPECT_EQ(opened.sheet->Copy().Symbol(3).Get(), "VALVE");
    EXPECT_EQ(list->topLevelItem(3)->text(1), "VALVE");
    // The copy and the list already have VALVE, but the object's symbol stays empty until OK.
    EXPECT_EQ(symbol.Symbol(3).Get(), "");
    Click(*opened.sheet, QDialogButtonBox::Ok);
    ASSERT_EQ(opened.sheet->result(), QDialog::Accepted);
    EXPECT_EQ(symbol.Symbol(1).Get(), "");
    EXPECT_EQ(symbol.Symbol(3).Get(), "VALVE");
    EXPECT_EQ(symbol.IO().GetAddress(), "D8193");
}

TEST_F(MultiSymbolPage, ResizableOffShowsTheNaturalSizeOfAllSymbols)
{
    DGrMultiSymbol& symbol = *Find<DGrMultiSymbol>();
    symbol.SetStoredXSize(40);
    symbol.SetStoredYSize(30);
    auto opened = OpenMulti(symbol);
    const SymbolSizeBoxes& sizes = opened.general->Sizes();
    EXPECT_TRUE(sizes.ResizableBox()->isChecked());
    EXPECT_EQ(sizes.XEdit()->text(), "40");
    // The stored 40 x 30 had opened the sheet with "Resizable" on, so this click turns it off.
    ClickButton(sizes.ResizableBox());
    // VALVE is 12 x 9, PUMP 20 x 14.
    EXPECT_EQ(sizes.XEdit()->text(), "20");
    EXPECT_EQ(sizes.YEdit()->text(), "14");
    EXPECT_FALSE(sizes.XEdit()->isEnabled());
    Click(*opened.sheet, QDialogButtonBox::Ok);
    ASSERT_EQ(opened.sheet->result(), QDialog::Accepted);
    EXPECT_EQ(symbol.GetStoredXSize(), 0);
    EXPECT_EQ(symbol.GetStoredYSize(), 0);
}

TEST_F(MultiSymbolPage, TheDynamicsPageChecksItsMoveSignals)
{
    DGrMultiSymbol& symbol = *Find<DGrMultiSymbol>();
    auto opened = OpenMulti(symbol);
    ASSERT_TRUE(opened.sheet->SetActivePage(opened.dynamics));
    EXPECT_EQ(opened.dynamics->Move().Caption()->text(), "Move &X signal:");
    Type(static_cast<QLineEdit*>(opened.dynamics->Move().Address()), kWord);
    Type(static_cast<QLineEdit*>(opened.dynamics->MoveY().Address()), kBit);
    // Puts the general page in front, so that the refused OK has to bring the dynamics page back
    // by itself.
    opened.sheet->SetActivePage(opened.general);
    Click(*opened.sheet, QDialogButtonBox::Ok);
    EXPECT_TRUE(opened.sheet->isVisible());
    EXPECT_EQ(opened.sheet->GetActivePage(), opened.dynamics);
    EXPECT_EQ(QApplication::focusWidget(), opened.dynamics->MoveY().Address());
    // The bit address was refused for the Y signal, but an empty one is accepted: the signal is
    // optional.
    Type(opened.dynamics->MoveY().Address(), "");
    Click(*opened.sheet, QDialogButtonBox::Ok);
    ASSERT_EQ(opened.sheet->result(), QDialog::Accepted);
    EXPECT_EQ(symbol.IOMove().GetAddress(), kWord);
    EXPECT_EQ(symbol.IOMoveY().GetAddress(), "");
}

TEST_F(MultiSymbolPage, CancelLeavesTheProjectFileAsItWas)
{
    InstallChooser();
    m_chooser.answer = "PUMP";
    TempDir temp;
    // Written before the sheet opens, so the comparison covers whatever opening, editing and
    // cancelling might change anywhere in the project, not just in this symbol.
    ASSERT_TRUE(WriteProjectFile(Project(), temp / "before.hna"));
    DGrMultiSymbol& symbol = *Find<DGrMultiSymbol>();
    auto opened = OpenMulti(symbol);
    QTest::mouseClick(opened.general->SelectButton(), Qt::LeftButton);
    ClickButton(opened.general->Sizes().ResizableBox());
    Type(opened.general->Signal().Address(), kWord);
    Click(*opened.sheet, QDialogButtonBox::Cancel);
    EXPECT_FALSE(m_document.modified);
    ASSERT_TRUE(WriteProjectFile(Project(), temp / "after.hna"));
    // Compared inside EXPECT_TRUE, so a difference is reported without printing the bytes of both
    // files.
    EXPECT_TRUE(FileBytes(temp / "before.hna") == FileBytes(temp / "after.hna"));
}

} // namespace
} // namespace td::test
