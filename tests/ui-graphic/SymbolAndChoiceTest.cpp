// Symbols cut out of a TAVIRO70_420 graphic block with the symbol name dialog answered
// offscreen, and the choice of the object to edit where several overlap, through the
// object chooser.

#include "GraphEditorFixture.h"

#include "compiler/blocks/TOSymbol.h"
#include "objects/graphics/DGrGroup.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/lists/DSymbol.h"
#include "objects/lists/DSymbolContainer.h"
#include "support/SheetUser.h"
#include "ui/controls/CZEVEdit.h"
#include "ui/graphic/CDiaSelectObject.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace td::test {
namespace {

// Answers two modal questions of the editor, the name for a new symbol and which of several
// overlapping objects to edit. WorkSheet() is given two functions: one makes the editor call that
// brings up the dialog, the other acts as the user in it, and results leave through captured
// variables. Where no question is expected the editor is called directly. The symbol tests then
// look at the container, the hint and the document's modified flag, the chooser tests at the
// pointer that comes back, which is null on Cancel.
constexpr int32_t kHintSymbolAdded = 5;

class SymbolFromBlock : public GraphEditorTest {
protected:
    void SetUp() override
    {
        GraphEditorTest::SetUp();
        Open("TAVIRO70_420");
    }

    // Cuts the rectangle out while the test answers the name dialog; what the field
    // showed when the answer was given.
    QString MakeSymbol(const GrRect& rect, const QString& typed, QDialogButtonBox::StandardButton answer)
    {
        QString shown;
        WorkSheet([&] { editor->MakeSymbolFromRect(rect); return short(0); },
                  [&](QDialog* dialog) {
                      EXPECT_EQ(dialog->windowTitle(), "Create symbol");
                      EXPECT_EQ(dialog->findChild<QLabel*>("1552")->text(), "Name:");
                      auto* edit = dialog->findChild<CZEVEditOem*>("1452");
                      EXPECT_TRUE(edit && edit->text().isEmpty());
                      if (!edit)
                          return;
                      // What the field holds after the typing is returned, not what was typed,
                      // since the symbol's long name is compared with the field's text.
                      QTest::keyClicks(edit, typed);
                      shown = edit->text();
                      PressButton(dialog, answer);
                  });
        return shown;
    }
};

TEST_F(SymbolFromBlock, OKAddsTheRenderedAreaUnderTheTypedName)
{
    DGrRectangle& rectangle = AddAtBack<DGrRectangle>(10, 10, 29, 19);
    rectangle.FgColor().SetValue(4);
    DSymbolContainer& symbols = *GetSymbolContainer();
    // The container may hold symbols already, so the tests count from here.
    const int32_t before = symbols.GetSymbolCount();
    document.modified = false;

    // The band may run either way; the symbol is its normalized rectangle.
    const QString shown = MakeSymbol(GrRect(29, 19, 10, 10), "pump", QDialogButtonBox::Ok);
    ASSERT_EQ(symbols.GetSymbolCount(), before + 1);
    DSymbol* symbol = symbols.FindSymbol("PUMP");
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(host.HintObjects(kHintSymbolAdded), std::vector<DBase*>({symbol}));
    EXPECT_TRUE(document.modified);
    EXPECT_EQ(symbol->source.GetValue(), 6);
    EXPECT_EQ(symbol->blockNo.GetValue(), static_cast<uint32_t>(kBlockNo));
    // The position is the upper left corner of the normalized rectangle, although the band was
    // given from (29, 19) to (10, 10).
    EXPECT_EQ(symbol->xPos.GetValue(), 10u);
    EXPECT_EQ(symbol->yPos.GetValue(), 10u);
    const TOSymbol* converter = GetTOSymbolForCurrentTerminal();
    // The long name is compared only where the current terminal has a converter that supports one;
    // elsewhere the check is left out.
    if (converter && converter->IsLongNameSupported()) {
        EXPECT_EQ(QString::fromStdString(symbol->longName.Get()), shown);
    }

    // The picture is the block's area: the rectangle's outline round the block's ground.
    ASSERT_NE(symbol->GetDIB(), nullptr);
    // Both corners belong to the area: 29 - 10 + 1 = 20 pixels wide and 19 - 10 + 1 = 10 high.
    EXPECT_EQ(DibWidth(*symbol->GetDIB()), 20);
    EXPECT_EQ(DibHeight(*symbol->GetDIB()), 10);
    // (0, 0) and (19, 9) are opposite corners of the outline, drawn in the foreground 4 set above;
    // (10, 5) lies inside it and shows the ground.
    EXPECT_EQ(symbol->GetPixel(0, 0), 4u);
    EXPECT_EQ(symbol->GetPixel(19, 9), 4u);
    EXPECT_EQ(symbol->GetPixel(10, 5), static_cast<uint32_t>(block->bgColor.GetValue()));

    // The same name again becomes a unique one.
    MakeSymbol(GrRect(10, 10, 29, 19), "x", QDialogButtonBox::Ok);
    EXPECT_EQ(symbols.GetSymbolCount(), before + 2);
    EXPECT_NE(symbols.FindSymbol("X"), nullptr);
}

TEST_F(SymbolFromBlock, CancelAddsNothing)
{
    AddAtBack<DGrRectangle>(10, 10, 29, 19);
    const int32_t before = GetSymbolContainer()->GetSymbolCount();
    document.modified = false;
    // A name is typed before Cancel, so the test shows that a filled field alone adds nothing.
    MakeSymbol(GrRect(10, 10, 29, 19), "valve", QDialogButtonBox::Cancel);
    EXPECT_EQ(GetSymbolContainer()->GetSymbolCount(), before);
    EXPECT_TRUE(host.HintObjects(kHintSymbolAdded).empty());
    EXPECT_FALSE(document.modified);
}

TEST_F(SymbolFromBlock, AnAreaOffTheDisplayAsksNothing)
{
    const int32_t before = GetSymbolContainer()->GetSymbolCount();
    // The area starts 10 pixels beyond the display's width. The call is made without WorkSheet(),
    // as no dialog is to come up.
    editor->MakeSymbolFromRect(GrRect(width + 10, 0, width + 30, 10));
    EXPECT_EQ(GetSymbolContainer()->GetSymbolCount(), before);
}

using ChooseObject = GraphEditorTest;

QStringList Items(const QListWidget& list)
{
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.item(i)->text();
    return items;
}

// Needs a dialog with a button box that has an OK button, since neither lookup is checked for
// null.
QPushButton* OkButton(QDialog* dialog)
{
    return dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
}

TEST_F(ChooseObject, OverlappingObjectsAreListedFrontFirstAndTheChosenOneComesBack)
{
    Open("TAVIRO70_420");
    // AddAtBack() puts each object behind the earlier ones, so the order here is front to back.
    // The point (25, 20) used below lies in the first two, which cover x 10 to 49 and 20 to 59, y
    // 10 to 29 and 15 to 39; the third is apart from both.
    DGrRectangle& front = AddAtBack<DGrRectangle>(10, 10, 49, 29);
    DGrRectangle& back = AddAtBack<DGrRectangle>(20, 15, 59, 39);
    DGrRectangle& lone = AddAtBack<DGrRectangle>(100, 100, 119, 119);

    // One object or none under the point: no question.
    EXPECT_EQ(editor->PickObjectAt(GrPoint(105, 105)), &lone);
    EXPECT_EQ(editor->PickObjectAt(GrPoint(200, 5)), nullptr);

    const auto pick = [&](const std::function<void(QDialog*)>& user) {
        DGrObject* picked = nullptr;
        WorkSheet([&] { picked = editor->PickObjectAt(GrPoint(25, 20)); return short(0); }, user);
        return picked;
    };
    DGrObject* picked = pick([](QDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Select object to edit");
        auto* list = dialog->findChild<QListWidget*>("712");
        ASSERT_NE(list, nullptr);
        // The two items differ only in the upper left corner of their rectangle, which is what
        // lets a user tell them apart.
        EXPECT_EQ(Items(*list), QStringList({"Block 20: Rectangle, [10,10]", "Block 20: Rectangle, [20,15]"}));
        // The front object is preselected, so the plain OK further down returns it.
        EXPECT_EQ(list->currentRow(), 0);
        EXPECT_TRUE(OkButton(dialog)->isEnabled());
        list->setCurrentRow(1);
        PressButton(dialog, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(picked, &back);
    EXPECT_EQ(pick([](QDialog* dialog) { PressButton(dialog, QDialogButtonBox::Ok); }), &front);
    EXPECT_EQ(pick([](QDialog* dialog) { PressButton(dialog, QDialogButtonBox::Cancel); }), nullptr);
}

TEST_F(ChooseObject, GroupMembersAreCandidatesInPlaceOfTheirGroup)
{
    Open("TAVIRO70_420");
    DGrRectangle& member = AddAtBack<DGrRectangle>(10, 10, 49, 29);
    DGrRectangle& other = AddAtBack<DGrRectangle>(60, 10, 79, 29);
    editor->Select(&member);
    editor->Select(&other);
    editor->Group();
    ASSERT_EQ(Objects().size(), 1u);
    // Only this member lies under the point. The group covers it as well, but as it is no
    // candidate there is one object left and no question.
    EXPECT_EQ(editor->PickObjectAt(GrPoint(20, 20)), &member);
}

TEST_F(ChooseObject, OkNeedsASelectedItemAndADoubleClickChooses)
{
    Open("TAVIRO70_420");
    DGrRectangle& first = AddAtBack<DGrRectangle>(10, 10, 49, 29);
    DGrRectangle& second = AddAtBack<DGrRectangle>(20, 15, 59, 39);
    // The dialog is made directly and shown without a modal loop, so the test can work it step by
    // step. Its rows follow the order of the objects passed in.
    CDiaSelectObject dialog({&first, &second});
    dialog.show();
    auto* list = dialog.findChild<QListWidget*>("712");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 2);

    // This removes the selection but not the current item, so OK has to go by the selection.
    list->clearSelection();
    EXPECT_FALSE(OkButton(&dialog)->isEnabled());
    // The disabled button cannot be pressed, so accept() is called directly to show that the
    // dialog itself refuses.
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible()) << "OK without a selected item does nothing";
    EXPECT_EQ(dialog.GetChosen(), nullptr);

    const QRect item = list->visualItemRect(list->item(1));
    // visualItemRect() gives viewport coordinates, so the mouse events go to the viewport and not
    // to the list.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    EXPECT_TRUE(OkButton(&dialog)->isEnabled());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, item.center());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetChosen(), &second);
}

} // namespace
} // namespace td::test
