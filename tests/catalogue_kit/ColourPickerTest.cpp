// The colour picker: its table, its face and its popup with the default entry and the
// colour dialog.

#include "KitFixture.h"
#include "support/KitPaletteColours.h"

#include "CColourPicker.h"
#include "CColourPickerPopup.h"

#include <QColorDialog>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace td::catalogue;
using namespace td::catalogue::test;

namespace {

// Fixture with a 60 x 22 picker in a shown window. Tests drive it with simulated mouse and key
// events, then compare the colour it holds with the ordered pairs of code and value in
// recorder.received.
struct PickerWindow : ::testing::Test {
    PickerWindow()
    {
        window.setPalette(FixedPalette());
        window.resize(300, 200);
        picker = new CColourPicker(&window, 4001);
        picker->setGeometry(10, 10, 60, 22);
        recorder.Listen(picker);
        window.show();
    }
    ~PickerWindow() override
    {
        // This body runs before the members are destroyed, so a popup that a test left open closes
        // while window, picker and recorder still exist.
        if (CCoolComboPopup* popup = picker->GetPopup())
            popup->close();
    }

    CCoolComboPopup* OpenPopup()
    {
        QTest::mouseClick(picker, Qt::LeftButton, {}, picker->GetArrowRect().center());
        return picker->GetPopup();
    }
    // The colour bar fills the face inside the edges: from (3, 3), 41 x 16.
    QColor At(int x, int y) { return Pixel(Grab(*picker), x, y); }
    // Chooses "More Colors..." and answers the colour dialog when it shows.
    void RunColourDialog(bool accept, QColor colour = {})
    {
        // The timer is set before the choice is made, because a modal dialog started by the Return
        // key holds up the calls below until it is answered.
        QTimer::singleShot(0, [=, this] {
            auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            // A failed assertion leaves just this lambda, not the test, so nothing after it here
            // would answer the dialog.
            ASSERT_NE(dialog, nullptr);
            // The custom colours of QColorDialog are static, shared by its instances, so they are
            // read while this dialog is still open.
            dialogCustom = QColorDialog::customColor(0);
            SavePicture(*dialog, "colour-dialog");
            if (accept) {
                dialog->setCurrentColor(colour);
                dialog->accept();
            } else {
                dialog->reject();
            }
        });
        // Up with no current cell goes to the end of the popup, so the custom entry has to be
        // present for Return to reach the dialog.
        CCoolComboPopup* popup = OpenPopup();
        QTest::keyClick(popup, Qt::Key_Up); // the last custom entry
        QTest::keyClick(popup, Qt::Key_Return);
    }

    QWidget window;
    // Owned by window, its Qt parent.
    CColourPicker* picker;
    NotifyRecorder recorder;
    // First custom colour found in the dialog; an invalid QColor until RunColourDialog has met
    // one.
    QColor dialogCustom;
};

TEST_F(PickerWindow, DefaultTableHasFortyNamedColoursInFiveRows)
{
    const auto& table = picker->GetColours();
    // Fatal on a mismatch, because the lines below index the table up to 39.
    ASSERT_EQ(table.size(), 40u);
    EXPECT_EQ(table[1].szLabel, "Brown");
    EXPECT_EQ(table[1].clrValue, RGB(165, 42, 0));
    // The trailing space belongs to the label and is compared too.
    EXPECT_EQ(table[35].szLabel, "Light green ");
    EXPECT_EQ(table[37].clrValue, RGB(104, 131, 139));
    EXPECT_EQ(table[39].szLabel, "White");
    CCoolComboPopup* popup = OpenPopup();
    EXPECT_EQ(popup->GetRows(), 5);
    SavePicture(*popup, "colour-popup");
}

TEST_F(PickerWindow, SixteenColoursFillTwoRows)
{
    // Takes entries 0 to 15 of the default table. Forty colours in five rows and sixteen in two
    // both come to eight a row.
    std::vector<ColourTableEntry> table(DefaultColourTable().begin(), DefaultColourTable().begin() + 16);
    EXPECT_TRUE(picker->SetColours(table));
    EXPECT_EQ(OpenPopup()->GetRows(), 2);
}

TEST_F(PickerWindow, PopupMarksTheEntryOfTheCurrentColour)
{
    struct Case {
        uint32_t colour;
        bool withCustom;
        // A cell index or one of the CELL_ values. A colour found in the table marks its cell, as
        // red does with 16; one that is not there falls to the custom entry, or to none when that
        // entry is gone.
        int chosen;
    };
    for (const Case c : {Case{kNoColour, true, CELL_DEFAULT}, Case{RGB(255, 0, 0), true, 16},
                         Case{RGB(1, 2, 3), true, CELL_CUSTOM_BASE}, Case{RGB(1, 2, 3), false, CELL_NONE}}) {
        picker->SetColour(c.colour);
        // Nothing puts the custom entry back, so the case without it has to come last.
        if (!c.withCustom)
            picker->RemoveCustomText();
        CCoolComboPopup* popup = OpenPopup();
        EXPECT_EQ(popup->GetChosen(), c.chosen) << c.colour;
        popup->close();
    }
}

TEST_F(PickerWindow, FaceBarOutlinesNoColourAndColoursCloseToTheFace)
{
    EXPECT_EQ(picker->GetColour(), kNoColour);
    EXPECT_EQ(At(3, 3), kShadow);
    // The far corner of the bar: 3 + 41 - 1 = 43 and 3 + 16 - 1 = 18.
    EXPECT_EQ(At(43, 18), kShadow);
    EXPECT_EQ(At(4, 4), kFace);
    // Closeness is the sum of the squared channel differences from (212, 208, 200), here 0. The
    // next two colours give 8 * 8 + 4 * 4 = 80 and 16 * 16 = 256, so the limit lies between them.
    picker->SetColour(RGB(212, 208, 200));
    EXPECT_EQ(At(3, 3), QColor(Qt::black));
    picker->SetColour(RGB(220, 212, 200)); // 64 + 16 away: still outlined
    EXPECT_EQ(At(3, 3), QColor(Qt::black));
    picker->SetColour(RGB(228, 208, 200)); // 256 away: none
    EXPECT_EQ(At(3, 3), QColor(228, 208, 200));
    picker->SetColour(RGB(255, 0, 0));
    EXPECT_EQ(At(3, 3), QColor(Qt::red));
    EXPECT_EQ(At(20, 10), QColor(Qt::red));
}

TEST_F(PickerWindow, ChoosingAutomaticSendsNoColour)
{
    picker->SetColour(RGB(255, 0, 0));
    CCoolComboPopup* popup = OpenPopup();
    QRect automatic;
    ASSERT_TRUE(popup->GetCellRect(CELL_DEFAULT, automatic));
    QTest::mouseMove(popup, automatic.center());
    QTest::mouseClick(popup, Qt::LeftButton, {}, automatic.center());
    // The default entry reports itself with CCN_DEFAULTSEL and -1, with neither CCN_SELCHANGE nor
    // CCN_SELENDOK beside it.
    EXPECT_EQ(recorder.received, (std::vector<std::pair<int, intptr_t>>{{CCN_DROPDOWN, 0}, {CCN_DEFAULTSEL, -1}, {CCN_CLOSEUP, 0}}));
    EXPECT_EQ(picker->GetColour(), kNoColour);
}

TEST_F(PickerWindow, SwatchChoiceSendsItsColour)
{
    CCoolComboPopup* popup = OpenPopup();
    QTest::keyClick(popup, Qt::Key_Right);
    QTest::keyClick(popup, Qt::Key_Right);
    QTest::keyClick(popup, Qt::Key_Return);
    const intptr_t brown = intptr_t(RGB(165, 42, 0));
    // The values are colours, not cell indexes: the first Right reaches cell 0, whose colour is 0,
    // and the second reaches brown in cell 1.
    EXPECT_EQ(recorder.received, (std::vector<std::pair<int, intptr_t>>{
                                     {CCN_DROPDOWN, 0}, {CCN_SELCHANGE, 0}, {CCN_SELCHANGE, brown}, {CCN_SELENDOK, brown}, {CCN_CLOSEUP, 0}}));
    EXPECT_EQ(picker->GetColour(), RGB(165, 42, 0));
}

TEST_F(PickerWindow, ColourDialogOkSendsItsColourWithTheCallersCustomColours)
{
    // The other fifteen entries are zero; the dialog is checked for the first.
    uint32_t custom[16] = {RGB(1, 2, 3)};
    picker->SetCustomColours(custom);
    RunColourDialog(true, QColor(10, 20, 30));
    EXPECT_EQ(dialogCustom, QColor(1, 2, 3));
    // With custom colours set beforehand, no CCN_REQUESTCOLOURS goes out.
    EXPECT_EQ(recorder.received, (std::vector<std::pair<int, intptr_t>>{
                                     {CCN_DROPDOWN, 0}, {CCN_SELENDOK, intptr_t(RGB(10, 20, 30))}, {CCN_CLOSEUP, 0}}));
    EXPECT_EQ(picker->GetColour(), RGB(10, 20, 30));
}

TEST_F(PickerWindow, ColourDialogCancelOnlyClosesUp)
{
    picker->SetColour(RGB(255, 0, 0));
    RunColourDialog(false);
    // Cancelling the dialog sends no CCN_SELENDCANCEL, unlike leaving the popup itself with
    // Escape. The request appears because this test set no custom colours.
    EXPECT_EQ(recorder.Codes(), (std::vector<int>{CCN_DROPDOWN, CCN_REQUESTCOLOURS, CCN_CLOSEUP}));
    EXPECT_EQ(picker->GetColour(), RGB(255, 0, 0));
}

TEST_F(PickerWindow, WithoutCustomColoursTheOwnerIsAskedForThem)
{
    uint32_t ownerColours[16] = {RGB(7, 8, 9)};
    // The answer carries the address of the array, which therefore has to live until
    // RunColourDialog returns.
    recorder.answers[CCN_REQUESTCOLOURS] = reinterpret_cast<LRESULT>(ownerColours);
    RunColourDialog(false);
    EXPECT_EQ(recorder.received, (std::vector<std::pair<int, intptr_t>>{
                                     {CCN_DROPDOWN, 0}, {CCN_REQUESTCOLOURS, 0}, {CCN_CLOSEUP, 0}}));
    EXPECT_EQ(dialogCustom, QColor(7, 8, 9));
}

} // namespace
