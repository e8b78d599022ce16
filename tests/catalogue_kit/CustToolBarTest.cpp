// The customisable tool bar: the customise dialog, its resets, controls that follow their
// buttons, and the layout saved in the profile and in an archive.

#include "KitFixture.h"

#include "../Resources.h"
#include "CCoolCombo.h"
#include "CCoolComboBar.h"
#include "CCustToolBar.h"
#include "CatalogueProfile.h"
#include "CustomiseToolBarDialog.h"
#include "ToolBarState.h"
#include "platform/SettingsStore.h"
#include "widgets/DialogItem.h"

#include <QBuffer>
#include <QDataStream>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace td;
using namespace td::catalogue;
using namespace td::catalogue::test;

namespace {

// Fixture with a bar of 101, a separator, 102 and 103, and a label tied to command 102. The tests
// change the bar through the dialog, by dragging or by loading a state, and then compare the order
// of the command ids or the place of the label.
struct CustomBar : ::testing::Test {
    static void SetUpTestSuite()
    {
        // The profile lives in the user's configuration folder: one of the tests' own.
        static QTemporaryDir folder;
        // The variable has to be set before a test opens the profile. The folder is static, so it
        // lasts for the whole suite and is removed when the program ends.
        qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
    }

    CustomBar()
    {
        bar.setPalette(FixedPalette());
        bar.LoadToolBar({101, 0, 102, 103}, 9001);
        // The label gets the id 102, by which the bar matches it to the button.
        control = DialogItem(new QLabel("control", &bar), 102);
        bar.resize(200, 26);
        bar.OnToolBarChange();
        bar.show();
    }

    // The bar's layout as a list of command ids, in which a separator shows as 0.
    std::vector<int> Commands() const
    {
        std::vector<int> commands;
        for (const TBBUTTON& button : bar.GetButtons())
            commands.push_back(button.idCommand);
        return commands;
    }
    // The key contains the bar's own id, so a bar built with another id would not be found under
    // it.
    std::string Stored() { return CatalogueProfile().GetProfileString("Bars", "ToolBar State(0xE800)"); }

    CCustToolBar bar{nullptr, 0xE800};
    QLabel* control;
};

TEST_F(CustomBar, SavedStateHoldsTheButtonsAndRestoresThem)
{
    bar.SaveState("Bars");
    // The state is a count of 4 bytes and 20 bytes for each button, written as two hexadecimal
    // digits a byte: 84 bytes make 168 characters. The count has its low byte first, hence
    // "04000000" for four.
    EXPECT_EQ(Stored().size(), 2u * (4 + 20 * 4));
    EXPECT_EQ(Stored().substr(0, 8), "04000000");
    const std::vector<TBBUTTON> saved = bar.GetButtons();
    // Shortens the bar to two buttons, so that loading has something to restore.
    bar.SetButtons(std::vector<TBBUTTON>(saved.begin(), saved.begin() + 2));
    EXPECT_TRUE(bar.LoadState("Bars", false));
    EXPECT_EQ(bar.GetButtons(), saved);
}

TEST_F(CustomBar, BrokenStateIsRefusedAndTheLayoutKept)
{
    const std::vector<TBBUTTON> before = bar.GetButtons();
    const std::string oneButton = EncodeHex(BuildStateBinary({before[0]}));
    // oneButton is a valid record of 24 bytes, or 48 digits, and most cases damage it in one way.
    // The first raises the count to 2 with data for one button, the second drops the last byte.
    // "010000" is shorter than the count itself, and "FFFFFFFF" reads as -1.
    const std::pair<const char*, std::string> cases[] = {
        {"shorter than its count", "02" + oneButton.substr(2)},
        {"cut short", oneButton.substr(0, oneButton.size() - 2)},
        {"no count", "010000"},
        {"negative count", "FFFFFFFF"},
        {"odd length", oneButton + "0"},
        {"no hexadecimal", "ZZ" + oneButton.substr(2)},
    };
    for (const auto& [name, text] : cases) {
        CatalogueProfile().WriteProfileString("Broken", "ToolBar State(0xE800)", text);
        EXPECT_FALSE(bar.LoadState("Broken", false)) << name;
        // A refused text must leave the buttons as they were, not half replaced.
        EXPECT_EQ(bar.GetButtons(), before) << name;
    }
}

TEST_F(CustomBar, ArchiveKeepsTheLayoutWithinItsSizeWord)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QDataStream out(&buffer);
    ASSERT_TRUE(bar.Serialize(out, true));
    // The archive puts a size word of 2 bytes before the 84 bytes of the state, its low byte
    // first.
    EXPECT_EQ(buffer.size(), 2 + 4 + 20 * 4);
    EXPECT_EQ(uint8_t(buffer.data()[0]), 84);
    const std::vector<TBBUTTON> saved = bar.GetButtons();
    bar.SetButtons(std::vector<TBBUTTON>());
    // Back to the start, since writing left the buffer at its end.
    buffer.seek(0);
    QDataStream in(&buffer);
    ASSERT_TRUE(bar.Serialize(in, false));
    EXPECT_EQ(bar.GetButtons(), saved);

    // Cut short: refused, the bar unchanged.
    QByteArray cut = buffer.data().left(40);
    // The size word still promises 84 bytes, but just 38 follow it.
    QDataStream shortIn(&cut, QIODevice::ReadOnly);
    EXPECT_FALSE(bar.Serialize(shortIn, false));
    EXPECT_EQ(bar.GetButtons(), saved);

    // 3277 buttons need 65544 bytes, more than the size word holds: nothing is written.
    bar.SetButtons(std::vector<TBBUTTON>(3277));
    QByteArray large;
    QDataStream largeOut(&large, QIODevice::WriteOnly);
    // One button fewer would fit: 4 + 3276 * 20 = 65524, below the word's limit of 65535.
    EXPECT_FALSE(bar.Serialize(largeOut, true));
    EXPECT_TRUE(large.isEmpty());
}

TEST_F(CustomBar, ResetRestoresTheDialogsStartOrWithCtrlTheLoadedLayout)
{
    {
        // The first dialog goes out of scope with 101 removed, and that layout becomes the
        // starting point of the second. The two kinds of reset thereby lead to different results.
        CustomiseToolBarDialog first(bar);
        first.Current().setCurrentRow(0);
        QTest::mouseClick(first.Button("<- &Remove"), Qt::LeftButton);
    }
    EXPECT_EQ(Commands(), (std::vector<int>{0, 102, 103}));
    CustomiseToolBarDialog dialog(bar);
    dialog.show();
    dialog.Current().setCurrentRow(0);
    QTest::mouseClick(dialog.Button("<- &Remove"), Qt::LeftButton);
    EXPECT_EQ(Commands(), (std::vector<int>{102, 103}));
    QTest::mouseClick(dialog.Button("R&eset"), Qt::LeftButton);
    EXPECT_EQ(Commands(), (std::vector<int>{0, 102, 103}));
    SavePicture(dialog, "customise-dialog");
    // With Ctrl held, Reset goes past this dialog's start to the layout given to LoadToolBar, so
    // 101 comes back.
    QTest::mouseClick(dialog.Button("R&eset"), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(Commands(), (std::vector<int>{101, 0, 102, 103}));
}

TEST_F(CustomBar, RemovedButtonHidesItsControlAndReAddedShowsIt)
{
    EXPECT_TRUE(control->isVisible());
    EXPECT_EQ(control->pos(), bar.GetItemRect(2).topLeft());
    CustomiseToolBarDialog dialog(bar);
    // Row numbers match button indexes, separators included, so row 2 is 102.
    dialog.Current().setCurrentRow(2);
    QTest::mouseClick(dialog.Button("<- &Remove"), Qt::LeftButton);
    EXPECT_FALSE(control->isVisible());
    const auto found = dialog.Available().findItems("Command 102", Qt::MatchExactly);
    // Fatal on a mismatch, because front() needs an entry.
    ASSERT_EQ(found.size(), 1);
    dialog.Available().setCurrentItem(found.front());
    // The button is inserted before the selected row, so 102 comes first and its label moves to
    // place 0.
    dialog.Current().setCurrentRow(0);
    QTest::mouseClick(dialog.Button("&Add ->"), Qt::LeftButton);
    EXPECT_EQ(Commands(), (std::vector<int>{102, 101, 0, 103}));
    EXPECT_TRUE(control->isVisible());
    EXPECT_EQ(control->pos(), bar.GetItemRect(0).topLeft());
}

TEST_F(CustomBar, ChangesAreSavedInTheRememberedSection)
{
    // Called with true for the sake of the section name, which the bar keeps for later saves; the
    // result does not matter here.
    bar.LoadState("Remembered", true);
    CustomiseToolBarDialog dialog(bar);
    dialog.show();
    dialog.Current().setCurrentRow(3);
    QTest::mouseClick(dialog.Button("Move &Up"), Qt::LeftButton);
    EXPECT_EQ(Commands(), (std::vector<int>{101, 0, 103, 102}));
    // Read while the dialog is still open: the move itself saves the layout, without waiting for
    // the dialog to close.
    const auto record = DecodeHex(CatalogueProfile().GetProfileString("Remembered", "ToolBar State(0xE800)"));
    ASSERT_TRUE(record);
    EXPECT_EQ(ParseStateBinary(*record), bar.GetButtons());
}

TEST_F(CustomBar, WithoutWrapsTheButtonsStayInOneRow)
{
    // Thirty buttons with images 16 pixels wide cannot fit the bar's 200 pixels, yet their tops
    // must stay equal.
    bar.SetButtons(std::vector<TBBUTTON>(30, bar.GetButtons()[0]));
    bar.OnToolBarChange();
    for (int i = 0; i < bar.GetCount(); ++i)
        EXPECT_EQ(bar.GetItemRect(i).top(), 2) << i;
}

TEST_F(CustomBar, HelpIsNotImplemented)
{
    QString shown;
    // Set up before the click, because the modal message box holds up the click until it is
    // answered. If no box comes, shown stays empty and the comparison fails.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    CustomiseToolBarDialog dialog(bar);
    dialog.show();
    QTest::mouseClick(dialog.Button("&Help"), Qt::LeftButton);
    EXPECT_EQ(shown, "Help not implemented!");
}

TEST_F(CustomBar, AltDragMovesAButtonAndOffTheBarRemovesIt)
{
    QTest::mousePress(&bar, Qt::LeftButton, Qt::AltModifier, bar.GetItemRect(0).center());
    // Released over 103, the dragged 101 is put in front of it.
    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::AltModifier, bar.GetItemRect(3).center());
    EXPECT_EQ(Commands(), (std::vector<int>{0, 102, 101, 103}));
    QTest::mousePress(&bar, Qt::LeftButton, Qt::AltModifier, bar.GetItemRect(3).center());
    // The bar is 26 pixels high, so y = 60 lies below it and 103 is removed.
    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::AltModifier, QPoint(100, 60));
    EXPECT_EQ(Commands(), (std::vector<int>{0, 102, 101}));
}

TEST(CoolComboBar, CommandBecomesAComboInAWidenedSeparator)
{
    static const ToolBarResource toolBars[] = {{9001, 16, 15, {101, 0, 102, 103}}};
    static const StringResource strings[] = {{102, "Sets the line width\nLine width"}};
    AddResourceTables(toolBars, strings);
    CCoolComboBar bar(nullptr, 0xE801);
    ASSERT_TRUE(bar.LoadToolBar(9001));
    bar.show();
    // One separator stands before 102; an id that is not on the bar gives -1.
    EXPECT_EQ(bar.GetNumSep(102), 1);
    EXPECT_EQ(bar.GetNumSep(999), -1);
    EXPECT_EQ(bar.GetCoolComboWidth(), 23 + 10);
    // Made without a parent; the bar adopts it in the setup below.
    auto* combo = new CCoolCombo;
    ASSERT_TRUE(bar.SetupCommandTearOff(combo, 102, -1));
    // The place of 102, index 2, turns into a separator as wide as the combo, 23 + 10 = 33 pixels,
    // and the combo covers it.
    EXPECT_EQ(bar.GetButton(2).fsStyle, TBSTYLE_SEP);
    EXPECT_EQ(combo->parentWidget(), &bar);
    EXPECT_EQ(combo->geometry(), bar.GetItemRect(2));
    EXPECT_EQ(combo->geometry().width(), 33);
    // The image of the command's own place in the strip: the red square.
    EXPECT_EQ(QColor(combo->GetButtonImage().GetImage(0).pixel(6, 5)), QColor(Qt::red));
    // The combo follows its place when the bar changes.
    bar.SetButtons(std::vector<TBBUTTON>{bar.GetButton(2), bar.GetButton(0)});
    // The widened separator now comes first, and this call moves the combo after it.
    bar.OnToolBarChange();
    EXPECT_EQ(combo->pos(), bar.GetItemRect(0).topLeft());
}

} // namespace
