// The Block Manager's settings sheet run from the Block Manager: its pages and controls,
// OK writing every value back into the diagram and the project, Cancel writing nothing,
// the Block page's colour and font controls, the Edit page's key-field options, and the
// settings saved and read back.

#include "ui-diagram/BlockManagerFixture.h"

#include "support/AccessLetters.h"
#include "ui/diagram/CDiaBlockDiagramSettings.h"
#include "ui/diagram/CPtyPgBlockDiagramBlock.h"
#include "ui/diagram/CPtyPgBlockDiagramEdit.h"
#include "ui/diagram/CPtyPgBlockDiagramReference.h"
#include "widgets/DialogItem.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace td::test {
namespace {

// Gives null both for an id the page lacks and for a control of another class; the failure names
// the id. Callers that use the result at once rely on the control being there.
template <typename Widget>
Widget* Item(QWidget& page, int32_t id)
{
    auto* widget = qobject_cast<Widget*>(FindDialogItem(&page, id));
    EXPECT_NE(widget, nullptr) << id;
    return widget;
}

// Each test passes its steps as a function, because the settings command doesn't return while the
// modal sheet is open.
class BlockManagerSettings : public BlockManagerView {
protected:
    // Runs the settings command with action on the sheet, which ends it.
    void RunSheet(CViewBlockDiagram& view, std::function<void(CDiaBlockDiagramSettings&)> action)
    {
        bool ran = false;
        // Has to be set up before the command, which blocks until the sheet closes. Capturing ran
        // by reference works because RunSheet() is still waiting in the command when the function
        // runs.
        WhenModal([&ran, action](QWidget* modal) {
            auto* sheet = dynamic_cast<CDiaBlockDiagramSettings*>(modal);
            // Leaves only this function, not the test; ran then stays false and the expectation
            // after the command fails as well.
            ASSERT_NE(sheet, nullptr);
            ran = true;
            action(*sheet);
            // Closes a sheet the action left open, be it on purpose or because an ASSERT in it
            // returned early. Without this the command would never return and the test would hang.
            if (sheet->isVisible())
                sheet->reject();
        });
        view.OnCommand(CViewBlockDiagram::kSettings);
        EXPECT_TRUE(ran);
    }
};

// The action never closes the sheet, so RunSheet() rejects it; the document must still be
// unmodified after that.
TEST_F(BlockManagerSettings, CaptionPagesInOrderAndNoApply)
{
    CViewBlockDiagram* view = Open();
    ASSERT_NE(view, nullptr);
    RunSheet(*view, [](CDiaBlockDiagramSettings& sheet) {
        EXPECT_EQ(sheet.windowTitle(), "Block manager settings");
        auto* tabs = sheet.findChild<QTabWidget*>();
        ASSERT_NE(tabs, nullptr);
        // An ASSERT, since the tab texts below are read by index. The order Block, Reference, Edit
        // is also what SetActivePage(1) and SetActivePage(2) count on in the other tests.
        ASSERT_EQ(tabs->count(), 3);
        EXPECT_EQ(tabs->tabText(0), "Block");
        EXPECT_EQ(tabs->tabText(1), "Reference");
        EXPECT_EQ(tabs->tabText(2), "Edit");
        // The sheet itself is on screen at this point, so the result speaks for the button and not
        // for a hidden parent.
        EXPECT_FALSE(sheet.GetButton(QDialogButtonBox::Apply)->isVisible());
        // The previews show the font sample; the window is big enough for the page.
        auto* preview = Item<QPlainTextEdit>(sheet.GetBlockPage(), CPtyPgBlockDiagramBlock::kNamePreview);
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->toPlainText(), "Font sample");
        EXPECT_FALSE(preview->isEnabled());
        EXPECT_EQ(Item<QPlainTextEdit>(sheet.GetBlockPage(), CPtyPgBlockDiagramBlock::kNumberPreview)->toPlainText(),
                  "Font sample");
        EXPECT_GE(sheet.width(), sheet.minimumSizeHint().width());
        // "Show &blockname" and the group "&Blockname" shared "b", the two "&Font..." "f".
        EXPECT_EQ(SharedAccessLetters(sheet.GetBlockPage()), std::set<std::string>());
    });
    EXPECT_FALSE(document->IsModified());
}

TEST_F(BlockManagerSettings, OkWritesEveryPageBackAndCancelNothing)
{
    CViewBlockDiagram* view = Open();
    ASSERT_NE(view, nullptr);
    // A copy, not a reference: it has to keep the old values while OK changes the diagram's
    // settings.
    const BlockDiagram::Settings before = view->GetDiagram()->settings;
    // Cancel: nothing changes, even with controls changed.
    RunSheet(*view, [](CDiaBlockDiagramSettings& sheet) {
        // A click inverts the box whatever the project holds, so the tests compare with before
        // instead of a fixed value.
        Item<QCheckBox>(sheet.GetBlockPage(), CPtyPgBlockDiagramBlock::kDrawNo)->click();
        sheet.reject();
    });
    EXPECT_EQ(view->GetDiagram()->settings.blockDrawNo, before.blockDrawNo);
    EXPECT_FALSE(document->IsModified());
    // OK with a change on each page.
    RunSheet(*view, [](CDiaBlockDiagramSettings& sheet) {
        Item<QCheckBox>(sheet.GetBlockPage(), CPtyPgBlockDiagramBlock::kDrawNo)->click();
        ASSERT_TRUE(sheet.SetActivePage(1));
        Item<QCheckBox>(sheet.GetReferencePage(), CPtyPgBlockDiagramReference::kToSame)->click();
        // Clicking the radio button that is already checked would change nothing, so the other one
        // of the pair is clicked. If straight is checked at first, orthogonal is clicked and
        // refDrawStraight goes from true to false.
        auto* orthogonal = Item<QRadioButton>(sheet.GetReferencePage(), CPtyPgBlockDiagramReference::kOrthogonal);
        auto* straight = Item<QRadioButton>(sheet.GetReferencePage(), CPtyPgBlockDiagramReference::kStraight);
        (straight->isChecked() ? orthogonal : straight)->click();
        ASSERT_NE(Item<QLabel>(sheet.GetReferencePage(), CPtyPgBlockDiagramReference::kOrthogonalIcon), nullptr);
        ASSERT_TRUE(sheet.SetActivePage(2));
        Item<QCheckBox>(sheet.GetEditPage(), CPtyPgBlockDiagramEdit::kOpenNewBlock)->click();
        Item<QCheckBox>(sheet.GetEditPage(), CPtyPgBlockDiagramEdit::kDelRef)->click();
        sheet.GetButton(QDialogButtonBox::Ok)->click();
    });
    const BlockDiagram::Settings after = view->GetDiagram()->settings;
    EXPECT_NE(after.blockDrawNo, before.blockDrawNo);
    EXPECT_NE(after.refDrawToSame, before.refDrawToSame);
    EXPECT_NE(after.refDrawStraight, before.refDrawStraight);
    EXPECT_NE(after.openNewBlock, before.openNewBlock);
    EXPECT_NE(after.editDelRef, before.editDelRef);
    // No control of this colour was touched, so OK has to write back the value it was loaded with.
    EXPECT_EQ(after.colorBlockGraph, before.colorBlockGraph);
    EXPECT_TRUE(document->IsModified());
    // Checked before saving: OK itself carries the value from the diagram into the project.
    EXPECT_EQ(Stored().blockDrawNo.GetValue(), after.blockDrawNo);
    // Saved and read back.
    ASSERT_NE(SaveAndReopen(), nullptr);
    // Stored() now reads the reopened project. The copy in after outlives the closed document,
    // while view must not be used any more.
    EXPECT_EQ(Stored().blockDrawNo.GetValue(), after.blockDrawNo);
    EXPECT_EQ(Stored().refDrawToSame.GetValue(), after.refDrawToSame);
    EXPECT_EQ(Stored().refDrawStraight.GetValue(), after.refDrawStraight);
    EXPECT_EQ(Stored().openNewBlock.GetValue(), after.openNewBlock);
    EXPECT_EQ(Stored().editDelRef.GetValue(), after.editDelRef);
}

// Covers two things: the colour controls follow the check box at once, and OK with disabled
// controls still writes the old colours.
TEST_F(BlockManagerSettings, ThreeDLookDisablesTheColoursAndKeepsThem)
{
    CViewBlockDiagram* view = Open();
    ASSERT_NE(view, nullptr);
    // Set in the diagram, from which the sheet takes its values, so the test starts with the look
    // off whatever the project says.
    view->GetDiagram()->settings.block3DLook = false;
    const uint32_t graph = view->GetDiagram()->settings.colorBlockGraph;
    RunSheet(*view, [](CDiaBlockDiagramSettings& sheet) {
        CPtyPgBlockDiagramBlock& page = sheet.GetBlockPage();
        auto* look = Item<QCheckBox>(page, CPtyPgBlockDiagramBlock::k3DLook);
        EXPECT_FALSE(look->isChecked());
        // Shows that the button was enabled before the click, so the disabled state found below is
        // the click's doing.
        EXPECT_TRUE(Item<QPushButton>(page, CPtyPgBlockDiagramBlock::kColorButtonIds[0])->isEnabled());
        look->click();
        // The three id arrays run in parallel: index i names the button, label and sample of the
        // same colour.
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_FALSE(FindDialogItem(&page, CPtyPgBlockDiagramBlock::kColorButtonIds[i])->isEnabled());
            EXPECT_FALSE(FindDialogItem(&page, CPtyPgBlockDiagramBlock::kColorLabelIds[i])->isEnabled());
            EXPECT_FALSE(FindDialogItem(&page, CPtyPgBlockDiagramBlock::kColorSampleIds[i])->isEnabled());
        }
        sheet.GetButton(QDialogButtonBox::Ok)->click();
    });
    EXPECT_TRUE(view->GetDiagram()->settings.block3DLook);
    EXPECT_EQ(view->GetDiagram()->settings.colorBlockGraph, graph);
    EXPECT_EQ(Stored().colorBlockGraph.GetRgb(), graph);
}

TEST_F(BlockManagerSettings, ColourSampleHandsItsFocusToItsButton)
{
    CViewBlockDiagram* view = Open();
    ASSERT_NE(view, nullptr);
    // With the 3D look on the samples are disabled, and a disabled widget can't take the focus.
    view->GetDiagram()->settings.block3DLook = false;
    RunSheet(*view, [](CDiaBlockDiagramSettings& sheet) {
        CPtyPgBlockDiagramBlock& page = sheet.GetBlockPage();
        for (size_t i = 0; i < 4; ++i) {
            auto* sample = Item<QLineEdit>(page, CPtyPgBlockDiagramBlock::kColorSampleIds[i]);
            QTest::mouseClick(sample, Qt::LeftButton);
            // Gives the sample the focus directly as well, so the result doesn't hang on how the
            // simulated click sets it. Pending events are handled before the check, in case the
            // handover to the button is posted.
            sample->setFocus(Qt::MouseFocusReason);
            QCoreApplication::processEvents();
            EXPECT_EQ(QApplication::focusWidget(), FindDialogItem(&page, CPtyPgBlockDiagramBlock::kColorButtonIds[i]))
                << i;
        }
        sheet.reject();
    });
}

TEST_F(BlockManagerSettings, CancelledFontAndColourDialogsChangeNothing)
{
    CViewBlockDiagram* view = Open();
    ASSERT_NE(view, nullptr);
    const BlockDiagram::Settings before = view->GetDiagram()->settings;
    RunSheet(*view, [](CDiaBlockDiagramSettings& sheet) {
        CPtyPgBlockDiagramBlock& page = sheet.GetBlockPage();
        // Copied by value, so the comparison after the dialog isn't made with the page's own
        // object.
        const LogFont font = page.nameLogFont;
        // Set up before OnFont(), which waits for its dialog. It serves one dialog only, so the
        // colour dialog below gets its own.
        WhenModal([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
        page.OnFont(true);
        EXPECT_EQ(page.nameLogFont.faceName, font.faceName);
        const uint32_t colour = page.colors[0];
        WhenModal([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
        page.OnColor(0);
        EXPECT_EQ(page.colors[0], colour);
        // OK instead of Cancel: the page's values are written back, so unchanged settings show
        // that the cancelled dialogs left nothing behind in the page. With Cancel the checks below
        // would pass in any case.
        sheet.GetButton(QDialogButtonBox::Ok)->click();
    });
    EXPECT_EQ(view->GetDiagram()->settings.colorBlockGraph, before.colorBlockGraph);
    EXPECT_EQ(view->GetDiagram()->settings.nameLogFont.faceName, before.nameLogFont.faceName);
    EXPECT_EQ(view->GetDiagram()->settings.colorBlockTextName, before.colorBlockTextName);
}

TEST_F(BlockManagerSettings, KeyFieldOptionsFollowTheTerminal)
{
    // keyfields.hna: function keys and key fields; the options are offered.
    CViewBlockDiagram* view = Open(std::filesystem::path("panels") / "keyfields.hna");
    ASSERT_NE(view, nullptr);
    // Takes no argument and depends on the opened project, so it is asked only after Open().
    EXPECT_TRUE(CPtyPgBlockDiagramEdit::KeyFieldOptionsAvailable());
    // Turned on so that a checked box proves the page shows the setting; the touch model's test
    // starts from the same value and finds the box unchecked.
    view->GetDiagram()->settings.editDelKeyField = true;
    RunSheet(*view, [](CDiaBlockDiagramSettings& sheet) {
        ASSERT_TRUE(sheet.SetActivePage(2));
        auto* del = Item<QCheckBox>(sheet.GetEditPage(), CPtyPgBlockDiagramEdit::kDelKeyField);
        EXPECT_TRUE(del->isEnabled());
        EXPECT_TRUE(del->isChecked());
        sheet.reject();
    });
}

// Follows one value through the sheet: true in the diagram, shown unchecked and disabled on the
// page, and false in diagram and project after OK.
TEST_F(BlockManagerSettings, KeyFieldOptionsAreStoredOffWhereTheTerminalHasNone)
{
    // grouped-touch-keys.hna: a touch model, which has no key fields.
    CViewBlockDiagram* view = Open(std::filesystem::path("graphic") / "grouped-touch-keys.hna");
    ASSERT_NE(view, nullptr);
    // An ASSERT, as the rest means nothing if the project's terminal did offer key fields.
    ASSERT_FALSE(CPtyPgBlockDiagramEdit::KeyFieldOptionsAvailable());
    // Both start as true; had they been false already, the checks after OK would prove nothing.
    view->GetDiagram()->settings.editDelKeyField = true;
    view->GetDiagram()->settings.editInsertKeyField = true;
    RunSheet(*view, [](CDiaBlockDiagramSettings& sheet) {
        ASSERT_TRUE(sheet.SetActivePage(2));
        auto* del = Item<QCheckBox>(sheet.GetEditPage(), CPtyPgBlockDiagramEdit::kDelKeyField);
        auto* insert = Item<QCheckBox>(sheet.GetEditPage(), CPtyPgBlockDiagramEdit::kInsertKeyField);
        EXPECT_FALSE(del->isEnabled());
        EXPECT_FALSE(del->isChecked());
        EXPECT_FALSE(insert->isEnabled());
        EXPECT_FALSE(insert->isChecked());
        // OK is what stores the unchecked state; opening the page alone isn't expected to change
        // the settings.
        sheet.GetButton(QDialogButtonBox::Ok)->click();
    });
    EXPECT_FALSE(view->GetDiagram()->settings.editDelKeyField);
    EXPECT_FALSE(view->GetDiagram()->settings.editInsertKeyField);
    EXPECT_FALSE(Stored().editDelKeyField.GetValue());
}

} // namespace
} // namespace td::test
