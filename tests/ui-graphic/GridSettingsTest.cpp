// The grid settings on a 320 x 240 display: the spacing and division rules, the first
// start, saving and reading back through the settings file, and the grid settings and
// series dialogs offscreen, driven with Qt Test.

#include "GraphEditorFixture.h"

#include "platform/SettingsStore.h"
#include "support/AccessLetters.h"
#include "support/ReplaceText.h"
#include "ui/dialogs/FieldBinding.h"
#include "ui/graphic/CDiaCreateSeries.h"
#include "ui/graphic/DiaGridSettings.h"
#include "ui/graphic/GraphicDialogs.h"
#include "ui/shell/DialogRegistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace td::test {
namespace {

// Every expected number in these tests follows from the 320 x 240 display: the largest spacings of
// 160 and 120, and the 40 x 30 divisions that belong to a spacing of 8.
class Grid : public GraphEditorTest {
protected:
    void SetUp() override
    {
        GraphEditorTest::SetUp();
        Open("TAVIRO70_420");
        // A fatal failure in SetUp keeps the test body from running, so a display of another size
        // shows up here and not as a row of wrong spacings later.
        ASSERT_EQ(width, 320);
        ASSERT_EQ(height, 240);
    }
    // Asks for the instance on each call instead of keeping a reference, because one test switches
    // the store with UseFile halfway and must go on with the current one.
    SettingsStore& Store() { return SettingsStore::Instance(); }
};

TEST_F(Grid, SpacingsOutsideTwoToHalfTheDisplayAreRefused)
{
    // A new object starts with a spacing of 8 in both directions, which is what a refused entry
    // leaves behind below.
    GridSettings grid;
    // Half of 320 is 160, so 161 is one too many.
    EXPECT_FALSE(grid.SetBySpacing(true, 161, 8, false));
    EXPECT_EQ(grid.GetSpacingX(), 8u);
    EXPECT_FALSE(grid.SetBySpacing(true, 1, 8, false));
    EXPECT_EQ(grid.GetSpacingX(), 8u);
    // Both limits are themselves allowed: 2 is the smallest spacing and 120 is half of 240.
    EXPECT_TRUE(grid.SetBySpacing(true, 2, 120, false));
    EXPECT_EQ(grid.GetSpacingX(), 2u);
    EXPECT_EQ(grid.GetSpacingY(), 120u);
    EXPECT_TRUE(grid.SetBySpacing(true, 160, 8, false));
    EXPECT_EQ(grid.GetSpacingX(), 160u);
    EXPECT_TRUE(grid.IsActive());
    // With the grid off every entry passes; the values that fit are still taken.
    EXPECT_TRUE(grid.SetBySpacing(false, 500, 16, true));
    // 500 does not fit and leaves the 160 from before, while 16 fits and is taken: each direction
    // is judged on its own.
    EXPECT_EQ(grid.GetSpacingX(), 160u);
    EXPECT_EQ(grid.GetSpacingY(), 16u);
    EXPECT_FALSE(grid.IsActive());
    EXPECT_TRUE(grid.IsInvisible());
    // Three divisions of 320 pixels are 106 pixels, which shown back are three divisions.
    EXPECT_TRUE(grid.SetByDivisions(true, 3, 4, false));
    // Whole-number division: 320 / 3 gives 106 with 2 pixels left over, and 320 / 106 gives 3
    // again. Vertically 240 / 4 is exactly 60.
    EXPECT_EQ(grid.GetSpacingX(), 106u);
    EXPECT_EQ(grid.GetSpacingY(), 60u);
    EXPECT_EQ(grid.GetDivisionsX(), 3u);
    EXPECT_EQ(grid.GetDivisionsY(), 4u);
    // A count of 0 used to divide by zero: now that spacing stays and the answer is false.
    EXPECT_FALSE(grid.SetByDivisions(true, 0, 4, false));
    EXPECT_EQ(grid.GetSpacingX(), 106u);
    // Turning the grid off does not excuse a count of 0, unlike a spacing out of range. The
    // horizontal count is still taken, 320 / 5 = 64, and the vertical spacing stays at 60.
    EXPECT_FALSE(grid.SetByDivisions(false, 5, 0, false));
    EXPECT_EQ(grid.GetSpacingX(), 64u);
    EXPECT_EQ(grid.GetSpacingY(), 60u);
}

TEST_F(Grid, FirstStartDefaultsSaveAndReadBack)
{
    GridSettings first;
    // Nothing has been written to the store yet, so Read has to supply the defaults itself.
    first.Read(Store());
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(first.GetSpacingX(), 8u);
    EXPECT_EQ(first.GetSpacingY(), 8u);
    EXPECT_FALSE(first.IsInvisible());
    EXPECT_EQ(first.GetMode(), GridSettings::kModeSpacing);

    // Divisions mode with a horizontal count of 0 keeps that spacing at 8.
    Store().WriteProfileInt("GridSettings", "Radio", 1);
    Store().WriteProfileInt("GridSettings", "SnapToGrid", 1);
    Store().WriteProfileInt("GridSettings", "GridDivisionsX", 0);
    Store().WriteProfileInt("GridSettings", "GridDivisionsY", 6);
    GridSettings divided;
    divided.Read(Store());
    // SnapToGrid carries the on/off state and Radio the mode. In divisions mode the spacing is
    // worked out from the stored counts: 240 / 6 = 40.
    EXPECT_TRUE(divided.IsActive());
    EXPECT_EQ(divided.GetSpacingX(), 8u);
    EXPECT_EQ(divided.GetSpacingY(), 40u);
    EXPECT_EQ(divided.GetMode(), GridSettings::kModeDivisions);

    GridSettings saved;
    // The spacing entry must also yield the counts that Write stores: 320 / 16 = 20 and 240 / 12 =
    // 20.
    ASSERT_TRUE(saved.SetBySpacing(true, 16, 12, true));
    ASSERT_TRUE(saved.Write(Store()));
    // Points the store at its own file again, so that the values checked next are those Write left
    // in the file.
    SettingsStore::UseFile(Store().File());
    // The fallback of -1 is a value that is never saved here, so a missing key cannot pass for a
    // stored one. That matters most for Radio, whose saved value is 0.
    EXPECT_EQ(Store().GetProfileInt("GridSettings", "GridDivisionsX", -1), 20);
    EXPECT_EQ(Store().GetProfileInt("GridSettings", "GridDivisionsY", -1), 20);
    EXPECT_EQ(Store().GetProfileInt("GridSettings", "Radio", -1), 0);
    GridSettings read;
    // Reads into a second object, so nothing can be left over from the one that was saved.
    read.Read(Store());
    EXPECT_TRUE(read.IsActive());
    EXPECT_EQ(read.GetSpacingX(), 16u);
    EXPECT_EQ(read.GetSpacingY(), 12u);
    EXPECT_TRUE(read.IsInvisible());
}

// Replaces the edit's text as a user does and leaves it with Tab.
void TypeAndLeave(QLineEdit* edit, const QString& text)
{
    test::Type(edit, text);
    // The dialog recomputes the other pair when an edit is left, so typing alone would not bring
    // the new numbers up.
    QTest::keyClick(edit, Qt::Key_Tab);
}

// Clicks a check box or radio button on its indicator, as a user does.
void Click(QAbstractButton* button)
{
    // Without a position QTest clicks the middle of the widget, which on a wide button can lie
    // beyond the indicator and its text, where the click does nothing.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// A control of another type than T comes back as null, so the callers that check their pointers
// catch a wrong id as well as a wrong kind of control.
template <class T>
T* Item(QWidget& dialog, int32_t id)
{
    return qobject_cast<T*>(FindDialogItem(&dialog, id));
}

TEST_F(Grid, TheDialogEnablesItsPairsAndRecomputesTheOther)
{
    // The dialog is created by name below, so its registration has to come first.
    RegisterGraphicDialogs();
    std::unique_ptr<QDialog> opened = CreateRegisteredDialog("DiaGridSettings", nullptr);
    ASSERT_NE(opened, nullptr);
    // A cast to a reference throws if the name is registered for another dialog class, which fails
    // the test at once.
    auto& dialog = dynamic_cast<DiaGridSettings&>(*opened);
    dialog.show();
    // Keyboard focus belongs to the active window. Offscreen no window system activates the
    // dialog, and both the Tab key and the focus check below depend on it.
    QApplication::setActiveWindow(&dialog);
    auto* grid = Item<QCheckBox>(dialog, DiaGridSettings::kGrid);
    auto* spacingX = Item<QLineEdit>(dialog, DiaGridSettings::kSpacingX);
    auto* spacingY = Item<QLineEdit>(dialog, DiaGridSettings::kSpacingY);
    auto* divisionsX = Item<QLineEdit>(dialog, DiaGridSettings::kDivisionsX);
    auto* divisionsY = Item<QLineEdit>(dialog, DiaGridSettings::kDivisionsY);
    auto* divisions = Item<QRadioButton>(dialog, DiaGridSettings::kDivisionsMode);
    auto* invisible = Item<QCheckBox>(dialog, DiaGridSettings::kInvisible);
    ASSERT_TRUE(grid && spacingX && spacingY && divisionsX && divisionsY && divisions && invisible);
    // Both groups' edits were on "h" and "v": Alt+H reached only the spacing edit.
    EXPECT_EQ(SharedAccessLetters(dialog), std::set<std::string>());
    // The grid off: everything but the check box waits.
    EXPECT_FALSE(grid->isChecked());
    // The default spacing of 8 shows as 320 / 8 = 40 and 240 / 8 = 30 divisions.
    EXPECT_EQ(spacingX->text(), "8");
    EXPECT_EQ(divisionsX->text(), "40");
    EXPECT_EQ(divisionsY->text(), "30");
    for (QWidget* control : std::initializer_list<QWidget*>{spacingX, divisionsX, divisions, invisible})
        EXPECT_FALSE(control->isEnabled());
    // With the grid on, the mode decides which pair is open: spacing is the default, so the
    // divisions edits stay closed until their radio button is clicked.
    Click(grid);
    EXPECT_TRUE(spacingX->isEnabled());
    EXPECT_TRUE(spacingY->isEnabled());
    EXPECT_FALSE(divisionsX->isEnabled());
    EXPECT_TRUE(invisible->isEnabled());
    EXPECT_TRUE(divisions->isEnabled());
    // Leaving a spacing edit shows its divisions.
    TypeAndLeave(spacingX, "32");
    // 320 / 32 = 10.
    EXPECT_EQ(divisionsX->text(), "10");
    // A spacing of 0 shows 0 divisions; the divisions before it stayed.
    TypeAndLeave(spacingY, "0");
    EXPECT_EQ(divisionsY->text(), "0");
    // A usable spacing brings the count back after the 0: 240 / 8 = 30.
    TypeAndLeave(spacingY, "8");
    EXPECT_EQ(divisionsY->text(), "30");
    // Changing the mode swaps the enabled pair and moves the focus to the first edit of the new
    // one.
    Click(divisions);
    EXPECT_FALSE(spacingX->isEnabled());
    EXPECT_TRUE(divisionsX->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), divisionsX);
    TypeAndLeave(divisionsX, "3");
    // The same rounding as in GridSettings: 320 / 3 = 106.
    EXPECT_EQ(spacingX->text(), "106");
    // A count of 0 leaves the spacing as it was.
    TypeAndLeave(divisionsY, "0");
    EXPECT_EQ(spacingY->text(), "8");
    dialog.reject();
}

TEST_F(Grid, OkSavesAValidGridAndARefusedOneKeepsTheDialogOpen)
{
    auto dialog = std::make_unique<DiaGridSettings>();
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    Click(Item<QCheckBox>(*dialog, DiaGridSettings::kGrid));
    // 161 is one above the horizontal limit of 160, so only this entry can be the reason for the
    // refusal.
    TypeAndLeave(Item<QLineEdit>(*dialog, DiaGridSettings::kSpacingX), "161");
    // Item 1 is the button that accepts and item 2, used in the next test, the one that cancels.
    QTest::mouseClick(Item<QPushButton>(*dialog, 1), Qt::LeftButton);
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), "Value is too small or too large");
    // The refused entry changed nothing yet.
    EXPECT_FALSE(GetGridSettings().IsActive());
    // The dialog is still usable after the refusal: correcting the one edit is enough, the check
    // box stays as clicked.
    TypeAndLeave(Item<QLineEdit>(*dialog, DiaGridSettings::kSpacingX), "16");
    QTest::mouseClick(Item<QPushButton>(*dialog, 1), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(GetGridSettings().IsActive());
    EXPECT_EQ(GetGridSettings().GetSpacingX(), 16u);
    // The fallback is 0, so the 1 can only have been written by OK.
    EXPECT_EQ(Store().GetProfileInt("GridSettings", "SnapToGrid", 0), 1);
    EXPECT_EQ(Store().GetProfileInt("GridSettings", "GridSpacingX", 0), 16);
}

TEST_F(Grid, CancelChangesNothing)
{
    auto dialog = std::make_unique<DiaGridSettings>();
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    Click(Item<QCheckBox>(*dialog, DiaGridSettings::kGrid));
    // 24 lies within the limits and OK would accept it, so the unchanged settings are due to
    // Cancel alone.
    TypeAndLeave(Item<QLineEdit>(*dialog, DiaGridSettings::kSpacingX), "24");
    QTest::mouseClick(Item<QPushButton>(*dialog, 2), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(GetGridSettings().IsActive());
    EXPECT_EQ(GetGridSettings().GetSpacingX(), 8u);
    // Asks whether the key exists, since reading it with a fallback could not tell a missing key
    // from one saved as off.
    EXPECT_FALSE(Store().HasValue("GridSettings", "SnapToGrid"));
}

TEST_F(Grid, TheSeriesDialogNamesItsChoicesAfterRowsOrColumns)
{
    CDiaCreateSeries dialog;
    // Both answers are -1 until the dialog is accepted, so a caller can tell no choice from choice
    // 0.
    EXPECT_EQ(dialog.GetMode(), -1);
    EXPECT_EQ(dialog.GetDirection(), -1);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    auto* rows = Item<QRadioButton>(dialog, CDiaCreateSeries::kRows);
    auto* columns = Item<QRadioButton>(dialog, CDiaCreateSeries::kColumns);
    auto* first = Item<QRadioButton>(dialog, CDiaCreateSeries::kFirstDirection);
    auto* second = Item<QRadioButton>(dialog, CDiaCreateSeries::kSecondDirection);
    auto* label = Item<QLabel>(dialog, CDiaCreateSeries::kCountLabel);
    auto* count = Item<QLineEdit>(dialog, CDiaCreateSeries::kCount);
    ASSERT_TRUE(rows && columns && first && second && label && count);
    EXPECT_TRUE(rows->isChecked());
    EXPECT_TRUE(first->isChecked());
    // The direction buttons keep their ids and change only their texts: the first is down or
    // right, the second up or left.
    EXPECT_EQ(first->text(), "Down");
    EXPECT_EQ(second->text(), "Up");
    EXPECT_EQ(label->text(), "Number of new rows:");
    EXPECT_EQ(QApplication::focusWidget(), count);
    Click(columns);
    EXPECT_EQ(first->text(), "Right");
    EXPECT_EQ(second->text(), "Left");
    EXPECT_EQ(label->text(), "Number of new columns:");
    Click(second);
    // Selects whatever the edit holds, so that the typed 4 replaces it and is not added to it.
    count->selectAll();
    QTest::keyClicks(count, "4");
    QTest::mouseClick(Item<QPushButton>(dialog, 1), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Mode 1 stands for columns and direction 1 for the second button, here \"Left\".
    EXPECT_EQ(dialog.GetMode(), 1);
    EXPECT_EQ(dialog.GetDirection(), 1);
    EXPECT_EQ(dialog.GetCount(), 4u);
}

} // namespace
} // namespace td::test
