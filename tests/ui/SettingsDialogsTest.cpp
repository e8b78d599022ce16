// The terminal settings dialogs driven as a user drives them on a real project opened from a
// file: opened from their main-window commands and their launchers, OK storing into the
// project and marking it modified, Cancel leaving the saved file byte for byte as it was,
// the clock's enabling rules and daylight-saving defaults, and the country warning.

#include "ui/SettingsDialogsFixture.h"

#include "core/ProjectAccessors.h"
#include "project/DProject.h"
#include "driverhost/CDriverSelection.h"
#include "setup/DNetPort.h"
#include "setup/DPLCPort.h"
#include "setup/DPTNPort.h"
#include "setup/DSetup.h"
#include "setup/DSetupClock.h"
#include "setup/DSetupCountry.h"
#include "setup/DSetupDataBuffert.h"
#include "setup/DSetupDisk.h"
#include "setup/DSetupExpansionPorts.h"
#include "setup/DSetupIndex.h"
#include "setup/DSetupAlarm.h"
#include "setup/DSetupOnline.h"
#include "setup/DSetupRecipeSignals.h"
#include "setup/DSetupPrinter.h"
#include "setup/DSetupSystemSignals.h"
#include "setup/DSetupUI.h"
#include "setup/SetupAccessors.h"
#include "support/ClickButton.h"
#include "support/InternDriverProject.h"
#include "support/ReplaceText.h"
#include "terminal/ModelFactory.h"
#include "ui/project/CDiaSelectPLC.h"
#include "ui/settings/CDiaIOBrowser.h"
#include "ui/settings/CDiaSetupAlarm.h"
#include "ui/settings/CDiaSetupClock.h"
#include "ui/settings/CDiaSetupDisk.h"
#include "ui/settings/CDiaSetupPort.h"
#include "ui/settings/CDiaSetupPrinter.h"
#include "ui/settings/CDiaSetupTerminal.h"
#include "ui/settings/DiaSetupExpansionPorts.h"
#include "ui/shell/DialogRegistry.h"
#include "ui/settings/FillRecipeDirectoryCombo.h"
#include "ui/settings/SettingsDialogs.h"
#include "ui/settings/SettingsLaunchers.h"
#include "ui/shell/CKDDocTemplate.h"
#include "ui/shell/CKDView.h"
#include "ui/shell/ViewRegistry.h"
#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace td::test {
namespace {

// A case makes the same change twice, each time in a newly opened dialog: the first run ends with
// Cancel, the second with OK. Cancel has to come first, because the values read before it are
// compared after it, and the OK run then starts from the same project. What OK stores stays in the
// project for the cases that follow.
TEST_F(SettingsDialogs, CommandsShowTheProjectAndStoreOnlyOnOk)
{
    // change makes one change in the dialog and answers the value the project should then
    // show; value reads the project's value.
    struct Case {
        uint32_t command;
        // Runs twice per case, so it must give the same result twice from the same project. The
        // answer of the Cancel run is dropped, that of the OK run is compared with the project.
        std::function<std::string(QWidget*)> change;
        std::function<std::string()> value;
    };
    // Both lambdas look the port up when they are called, not when the table is built. PortOf
    // answers null when the setup has no such member or one of another class, and the cases use
    // the result directly, so the fixture's model must have both ports.
    auto plc = [] { return PortOf<DPLCPort>(DSetup::PLCPort); };
    auto ptn = [] { return PortOf<DPTNPort>(DSetup::PTNPort); };
    const Case cases[] = {
        {30011,
         [](QWidget* d) {
             // Sets the text of the editable combo box directly, so the format need not be one of
             // the list's items, unlike the cases that go through Choose, which fail on a text the
             // list does not hold.
             Item<QComboBox>(d, 109)->setEditText("MM/DD/YY");
             return "MM/DD/YY";
         },
         [] { return GetSetupClock()->dateFormat.Get(); }},
        {30011,
         [](QWidget* d) {
             Type(Item<QLineEdit>(d, 174), "4");
             return "4";
         },
         [] { return GetSetupClock()->startHour.GetTextValue(); }},
        {30011,
         [](QWidget* d) {
             Choose(Item<QComboBox>(d, 114), "November");
             return "November";
         },
         [] { return GetSetupClock()->endMonth.GetTextValue(); }},
        {30001,
         [](QWidget* d) {
             Choose(Item<QComboBox>(d, 106), "German");
             return "German";
         },
         [] { return GetSetupCountry()->language.GetTextValue(); }},
        {30003,
         [](QWidget* d) {
             Type(Item<QLineEdit>(d, 129), kAddress);
             return kAddress;
         },
         [] { return GetSetupIndex()->registers[0].GetAddress(); }},
        {30004,
         [](QWidget* d) {
             Type(Item<QLineEdit>(d, 159), kAddress);
             return kAddress;
         },
         [] { return GetSetupSystemSignals()->ioDisplay.GetAddress(); }},
        {30000,
         [](QWidget* d) {
             // The click toggles whatever state the project holds, so the expected value is read
             // from the box afterwards. Since Cancel stores nothing, the OK run toggles from the
             // same state and gets the same answer.
             auto* check = Item<QCheckBox>(d, 101);
             ClickIndicator(check);
             return check->isChecked() ? "TRUE" : "FALSE";
         },
         [] { return GetSetupOnline()->onlineTimeCh.GetTextValue(); }},
        {30002,
         [](QWidget* d) {
             Type(Item<QLineEdit>(d, 117), "12");
             return "12";
         },
         [] { return GetSetupUI()->screenSaveTime.GetTextValue(); }},
        {30005,
         [](QWidget* d) {
             Type(Item<QLineEdit>(d, 182), "7");
             return "7";
         },
         [] { return GetSetupAlarm()->listLength.GetTextValue(); }},
        {30005,
         [](QWidget* d) {
             Type(Item<QLineEdit>(d, 175), kAddress);
             return kAddress;
         },
         [] { return GetSetupAlarm()->ioUnAck.GetAddress(); }},
        {30008,
         [](QWidget* d) {
             Type(Item<QLineEdit>(d, 207), "44");
             return "44";
         },
         [] { return GetSetupPrinter()->pageLength.GetTextValue(); }},
        {30087, [](QWidget* d) { return ChooseAnother(Item<QComboBox>(d, 656)); },
         [] { return GetSetupExpansionPorts()->card1Type.GetTextValue(); }},
        {30006,
         [](QWidget* d) {
             // Without a port from the list, OK would be refused with the focus on control 188,
             // and the baud rate would not be stored. ChooseAnother looks from the last item
             // downwards, so both runs of the case pick the same rate.
             PickPortIfNone(d);
             return ChooseAnother(Item<QComboBox>(d, 189));
         },
         [plc] { return plc()->baudrate.GetTextValue(); }},
        {30006,
         [](QWidget* d) {
             PickPortIfNone(d);
             ClickIndicator(Item<QRadioButton>(d, 200));
             return "2";
         },
         [plc] { return plc()->stopBits.GetTextValue(); }},
        {30007,
         [](QWidget* d) {
             ClickIndicator(Item<QRadioButton>(d, 198));
             return "8";
         },
         [ptn] { return ptn()->dataBits.GetTextValue(); }},
    };
    for (const Case& c : cases) {
        // Taken anew for every case: the OK run of the case before has changed the file, so one
        // snapshot for the whole loop would not match.
        const std::string before = Saved();
        const std::string shown = c.value();
        std::string expected;
        Run(c.command, [&](QWidget* dialog) {
            c.change(dialog);
            Press(dialog, QDialogButtonBox::Cancel);
        });
        // Cancel wrote something into the project.
        EXPECT_EQ(Saved(), before) << c.command;
        EXPECT_FALSE(m_document->IsModified()) << c.command;
        EXPECT_EQ(c.value(), shown) << c.command;
        // The action runs while the command has its dialog open, so the expected text, captured by
        // reference, is filled in by the time Run returns.
        Run(c.command, [&](QWidget* dialog) {
            expected = c.change(dialog);
            Press(dialog, QDialogButtonBox::Ok);
        });
        // OK lost the change or left the document unmarked.
        EXPECT_EQ(c.value(), expected) << c.command;
        EXPECT_TRUE(m_document->IsModified()) << c.command;
        // Cleared for the next case, whose Cancel run expects an unmarked document. The first case
        // relies on the fixture's SetUp, which clears the mark as well.
        m_document->SetModifiedFlag(false);
    }
}

// Every case makes one entry that OK must refuse, looks at the dialog while it is still open, and
// then cancels it. The saved file is compared at the end, so nothing of the refused entry may have
// reached the project.
TEST_F(SettingsDialogs, RefusedEntriesKeepTheDialogOpenWithTheFocusOnTheControl)
{
    struct Case {
        uint32_t command;
        std::function<void(QWidget*)> change;
        // Id of the control that must have the focus after the refused OK.
        int focus;
    };
    const Case cases[] = {
        {30011, [](QWidget* d) { Type(Item<QLineEdit>(d, 175), "abc"); }, 175},
        // A new project's controller port is none the model offers.
        {30006, [](QWidget*) {}, 188},
        // No register of the driver.
        {30003, [](QWidget* d) { Type(Item<QLineEdit>(d, 136), "R100"); }, 136},
    };
    for (const Case& c : cases) {
        const std::string before = Saved();
        // The prompt keeps what it was asked, so it is emptied first; otherwise the last entry
        // read below could be the refusal of an earlier case.
        m_prompt.ClearAsked();
        Run(c.command, [&](QWidget* dialog) {
            c.change(dialog);
            QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
            // OK closed the dialog on a refused entry.
            EXPECT_TRUE(dialog->isVisible()) << c.command;
            EXPECT_EQ(dialog->focusWidget(), Item(dialog, c.focus)) << c.command;
            Press(dialog, QDialogButtonBox::Cancel);
        });
        // Has to hold before the last entry is read, as back() on an empty list is undefined.
        ASSERT_FALSE(m_prompt.Asked().empty());
        const auto& refusal = m_prompt.Asked().back();
        // Two kinds of refusal pass here, whichever case is running: the general validation error
        // with its fixed text, or a message under the caption for an invalid entry, whose text is
        // left open.
        EXPECT_TRUE((refusal.caption == "Validation error!" && refusal.text == "Undefined validation error.") ||
                    refusal.caption == "Entry is not valid")
            << refusal.caption << ": " << refusal.text;
        EXPECT_EQ(Saved(), before) << c.command;
    }
}

// OK must report the first refused field in the order of the dialog's items, whatever order the
// user typed in. A case with an empty message is one the model takes, and there both formats must
// arrive in the project.
TEST_F(SettingsDialogs, ClockRefusesItsFieldsInItemOrderWithTheModelsMessage)
{
    // type fills the dialog's edits as a user does; the message and the control of the
    // first refused entry, or an empty message for an entry the model takes.
    struct Case {
        const char* name;
        std::function<void(QWidget*)> type;
        const char* message;
        // Not looked at when the entry is taken, since the action returns before the focus check;
        // hence the 0 in the last case.
        int focus;
    };
    // Typed into the active dialog, as a user types: only the edit that has the focus
    // completes.
    auto typeInto = [](QWidget* dialog, int id, const char* text) {
        // A failed ASSERT leaves only this lambda. The failure is recorded, but the calling case
        // goes on and still closes its dialog.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog, 30000));
        QWidget* control = Item(dialog, id);
        // A combo box is typed into through its own line edit. Anything else is cast to a line
        // edit unchecked, so the id must name one of these two kinds.
        auto* combo = qobject_cast<QComboBox*>(control);
        Type(combo ? combo->lineEdit() : static_cast<QLineEdit*>(control), text);
    };
    const Case cases[] = {
        {"three year letters", [&](QWidget* d) { typeInto(d, 109, "YYY-MM-DD"); }, "Invalid date format", 109},
        {"hours of three letters", [&](QWidget* d) { typeInto(d, 108, "HHH:MM"); }, "Invalid time format", 108},
        // The date format is the first item: its message is the one shown.
        {"both formats",
         [&](QWidget* d) {
             // The time format is typed before the date format, against the order of the items. If
             // the message followed the order of typing, this case would get the one for the time
             // format.
             typeInto(d, 108, "HHH:MM");
             typeInto(d, 109, "YYMMMDD");
         },
         "Invalid date format", 109},
        // Typed and ended with Enter, a format that begins another item's stays as typed.
        {"formats the model takes",
         [&](QWidget* d) {
             typeInto(d, 109, "DD.MM.YY");
             typeInto(d, 108, "HH:MM");
             QTest::keyClick(Item<QComboBox>(d, 108)->lineEdit(), Qt::Key_Return);
         },
         "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_document->SetModifiedFlag(false);
        m_prompt.ClearAsked();
        const std::string before = Saved();
        bool refused = false;
        Run(30011, [&](QWidget* dialog) {
            c.type(dialog);
            // In the last case the Enter key may already have closed the dialog through its
            // default button, so OK is pressed only while the dialog is open.
            if (dialog->isVisible())
                Press(dialog, QDialogButtonBox::Ok);
            // Read inside the action, while the dialog exists. A dialog still visible after OK
            // means a refusal, and it then has to be cancelled for the command to end.
            refused = dialog->isVisible();
            if (!refused)
                return;
            // An editable combo box hands its focus to its edit.
            QWidget* focus = dialog->focusWidget();
            QWidget* expected = Item(dialog, c.focus);
            EXPECT_TRUE(focus == expected || (focus && focus->parentWidget() == expected));
            Press(dialog, QDialogButtonBox::Cancel);
        });
        // Tests the first character, so an empty string selects the branch for accepted entries.
        if (*c.message) {
            EXPECT_TRUE(refused);
            ASSERT_FALSE(m_prompt.Asked().empty());
            EXPECT_EQ(m_prompt.Asked().back().text, c.message);
            EXPECT_EQ(m_prompt.Asked().back().caption, "Entry is not valid");
            EXPECT_FALSE(m_document->IsModified());
            EXPECT_EQ(Saved(), before);
        } else {
            EXPECT_FALSE(refused);
            EXPECT_TRUE(m_prompt.Asked().empty()) << testing::PrintToString(Messages());
            EXPECT_TRUE(m_document->IsModified());
            EXPECT_EQ(GetSetupClock()->dateFormat.Get(), "DD.MM.YY");
            EXPECT_EQ(GetSetupClock()->timeFormat.Get(), "HH:MM");
        }
    }
}

// Two signals that the dialog does not show are set in the project, an address the driver does not
// know is typed for control 140, and OK must close the dialog without a message. Afterwards the
// two hidden signals must still have their addresses.
TEST_F(SettingsDialogs, SystemSignalsKeepTheHiddenSignalsAndLetABadReverseSignalPass)
{
    // A model of the 60 line, which has the reverse signal.
    m_document = OpenModel("TAVIRO60_420");
    ASSERT_NE(m_document, nullptr);
    // The underscore is needed: Qt defines the plain word signals as a macro, which would break
    // the declaration.
    DSetupSystemSignals* signals_ = GetSetupSystemSignals();
    ASSERT_NE(signals_, nullptr);
    // The address in control 140 is checked on models of the ZEV line, so the bad one below passes
    // only on a model of the other line.
    ASSERT_FALSE(GetCurrentTerminal()->IsBrandZev());
    signals_->ioPrinter.SetText("40007");
    signals_->ioCurrentRecipe.SetText("40008");
    // The addresses are read back after the texts were set, and the later comparison uses these,
    // so the test does not depend on how the driver writes an address.
    const std::string printer = signals_->ioPrinter.GetAddress();
    const std::string recipe = signals_->ioCurrentRecipe.GetAddress();
    // If the driver had taken no address, the comparison after OK would hold between two empty
    // texts and prove nothing.
    ASSERT_FALSE(printer.empty());
    // The model has the reverse signal: its box is open to a bad address.
    bool closed = false;
    Run(30004, [&closed](QWidget* dialog) {
        ASSERT_TRUE(Item(dialog, 140)->isEnabled());
        Type(Item<QLineEdit>(dialog, 140), "R100");
        Press(dialog, QDialogButtonBox::Ok);
        // The result is noted while the dialog exists. Cancel follows only if OK left it open, so
        // the command ends either way and the failure shows up in the check after Run.
        closed = !dialog->isVisible();
        if (!closed)
            Press(dialog, QDialogButtonBox::Cancel);
    });
    EXPECT_TRUE(closed) << testing::PrintToString(Messages());
    EXPECT_TRUE(Messages().empty()) << testing::PrintToString(Messages());
    // OK lost or changed a signal the dialog does not show.
    EXPECT_EQ(signals_->ioPrinter.GetAddress(), printer);
    EXPECT_EQ(signals_->ioCurrentRecipe.GetAddress(), recipe);
    EXPECT_TRUE(m_document->IsModified());
}

// The copy controls are enabled by two conditions together: the terminal's own clock must be the
// source, and the model must support the field behind the control. The controls for controller 2
// stay off for both sources.
TEST_F(SettingsDialogs, ClockCopiesNeedTheTerminalClockAndControllerTwo)
{
    DSetupClock* clock = GetSetupClock();
    // Without support for the copy, the box could be disabled for that reason alone, and source 0
    // would not show the rule.
    ASSERT_TRUE(clock->dumpToDevice.IsSupported());
    for (uint32_t source : {0u, 1u}) {
        clock->useTermClock.SetValue(source);
        // Switched on for both sources. With source 1 the box must still come up unchecked, so
        // that result comes from the dialog's rule and not from the stored value.
        clock->dumpToDevice.SetValue(true);
        CDiaSetupClock dialog;
        dialog.show();
        auto* copy1 = Item<QCheckBox>(&dialog, 165);
        // Another clock than the terminal's leaves no copy to make.
        EXPECT_EQ(copy1->isChecked(), source == 0) << source;
        EXPECT_EQ(copy1->isEnabled(), source == 0) << source;
        // Worked through: with source 0 this equals what the model supports; with source 1 it is
        // false even when the model supports the interval.
        EXPECT_EQ(Item(&dialog, 160)->isEnabled(), source == 0 && clock->interval.IsSupported()) << source;
        EXPECT_EQ(Item(&dialog, 169)->isEnabled(), source == 0 && clock->ioDump.IsSupported()) << source;
        // The project has no driver for controller 2.
        for (int id : {183, 184, 161, 185, 187, 190, 192, 193})
            EXPECT_FALSE(Item(&dialog, id)->isEnabled()) << id;
    }
}

// Starts with the terminal's clock chosen and the copy on, takes the radio away and runs the
// enabling rules. The copy must be both unchecked and disabled, so that no hidden check is left to
// be stored.
TEST_F(SettingsDialogs, ClockTerminalRadioOffUnchecksTheCopy)
{
    GetSetupClock()->useTermClock.SetValue(0);
    GetSetupClock()->dumpToDevice.SetValue(true);
    CDiaSetupClock dialog;
    dialog.show();
    auto* terminal = Item<QRadioButton>(&dialog, 166);
    auto* copy1 = Item<QCheckBox>(&dialog, 165);
    ASSERT_TRUE(copy1->isChecked());
    // Unchecking the radio as the program does when another source is clicked.
    terminal->setAutoExclusive(false);
    // Qt ignores setChecked(false) on the checked button of an auto-exclusive group, so this works
    // only because exclusivity was switched off just before.
    terminal->setChecked(false);
    // setChecked does not emit clicked, as a user's click would, so the rules are run by hand
    // here.
    dialog.UpdateClockControls();
    EXPECT_FALSE(copy1->isChecked());
    EXPECT_FALSE(copy1->isEnabled());
}

// A daylight-saving button fills ten fields of the dialog from a settings section. A key that is
// missing gives the field its default, and a text that names no choice leaves the field alone.
TEST_F(SettingsDialogs, DaylightSavingButtonsFollowTheProfileElseTheirDefaults)
{
    struct Case {
        int button;
        // Keys and values written before the dialog opens. They go into EurSummerTime whichever
        // button the case clicks, and button 890 is the one whose case uses them.
        std::vector<std::pair<std::string, std::string>> profile;
        std::vector<std::string> combos;  // 598, 111, 112, 599, 113, 114
        std::vector<std::string> edits;   // 174, 175, 181, 182
    };
    const Case cases[] = {
        {890, {}, {"Sunday", "Last", "March", "Sunday", "Last", "October"}, {"2", "+1", "3", "-1"}},
        {759, {}, {"Sunday", "First", "April", "Sunday", "Last", "October"}, {"2", "+1", "2", "-1"}},
        // A text naming no choice leaves the field as it was.
        {890, {{"StartMonth", "May"}, {"StartHour", "1"}, {"EndWDay", "Someday"}},
         {"Sunday", "Last", "May", "Monday", "Last", "October"}, {"1", "+1", "3", "-1"}},
    };
    // The order must match that of the expected texts in Case, as both are walked with the same
    // index.
    const int combos[] = {598, 111, 112, 599, 113, 114};
    const int edits[] = {174, 175, 181, 182};
    for (const Case& c : cases) {
        // Removes the keys of both sections, so that neither an earlier case nor earlier settings
        // stand in for a default.
        ClearRuleSections();
        for (const auto& [key, value] : c.profile)
            Settings().WriteProfileString("EurSummerTime", key, value);
        // Gives the end weekday a known start, which the dialog shows as Monday. In the third case
        // the text Someday names no choice, so Monday stays, while the start weekday, which has no
        // key, becomes the default Sunday. In the first two cases the default replaces Monday in
        // the dialog.
        GetSetupClock()->endWDay.SetValue(1);
        CDiaSetupClock dialog;
        dialog.show();
        QTest::mouseClick(Item<QPushButton>(&dialog, c.button), Qt::LeftButton);
        for (size_t n = 0; n < 6; ++n)
            EXPECT_EQ(Item<QComboBox>(&dialog, combos[n])->currentText().toStdString(), c.combos[n]) << combos[n];
        for (size_t n = 0; n < 4; ++n)
            EXPECT_EQ(Item<QLineEdit>(&dialog, edits[n])->text().toStdString(), c.edits[n]) << edits[n];
        // The buttons change the dialog only.
        EXPECT_EQ(GetSetupClock()->endWDay.GetValue(), 1);
    }
}

// Runs the clock dialog twice through its launcher. The first OK finds empty sections and fills
// both; the second finds them filled and must leave them as they are.
TEST_F(SettingsDialogs, FirstClockOkWritesTheRuleSectionsOnce)
{
    ClearRuleSections();
    // One key is enough as a sample that the sections start empty; the OK that follows writes the
    // defaults only then.
    ASSERT_TRUE(Settings().GetProfileString("EurSummerTime", "StartWday").empty());
    WhenDialog([](QWidget* dialog) { Press(dialog, QDialogButtonBox::Ok); });
    ASSERT_TRUE(RunSetupClockDialog());
    // The four values looked at are the same defaults that the two buttons use: March and 3 for
    // the European rule, First and 2 for the American one.
    EXPECT_EQ(Settings().GetProfileString("EurSummerTime", "StartMonth"), "March");
    EXPECT_EQ(Settings().GetProfileString("EurSummerTime", "EndHour"), "3");
    EXPECT_EQ(Settings().GetProfileString("USSummerTime", "StartOrderWDay"), "First");
    EXPECT_EQ(Settings().GetProfileString("USSummerTime", "EndHour"), "2");
    // Differs from the default 3, so a second OK that wrote the defaults again would be noticed.
    Settings().WriteProfileString("EurSummerTime", "EndHour", "4");
    WhenDialog([](QWidget* dialog) { Press(dialog, QDialogButtonBox::Ok); });
    ASSERT_TRUE(RunSetupClockDialog());
    // A second OK overwrote what the user had set.
    EXPECT_EQ(Settings().GetProfileString("EurSummerTime", "EndHour"), "4");
}

// The sign appears from 1 upwards, not for every value above zero: 1 and 2.5 get it, 0.5 does not,
// and neither do 0 and -1.
TEST_F(SettingsDialogs, PositiveAdjustmentsShowAPlusSign)
{
    const std::pair<double, bool> cases[] = {{1, true}, {2.5, true}, {0.5, false}, {0, false}, {-1, false}};
    for (const auto& [value, plus] : cases) {
        GetSetupClock()->startAdjust.SetValue(value);
        // The expected text is built from the field's own text, so the test does not fix how a
        // number is written; for 2.5 it is a plus sign followed by whatever the field answers.
        const std::string stored = GetSetupClock()->startAdjust.GetTextValue();
        CDiaSetupClock dialog;
        dialog.show();
        EXPECT_EQ(Item<QLineEdit>(&dialog, 175)->text().toStdString(), (plus ? "+" : "") + stored) << value;
    }
}

TEST_F(SettingsDialogs, LaunchersAnswerTrueOnlyAfterOk)
{
    // The launchers share one signature, so one loop can try them all. Each is cancelled first and
    // confirmed second, both times without a change: true means OK was pressed, not that something
    // changed.
    for (bool (*launcher)() : {&RunSetupClockDialog, &RunSetupCountryDialog, &RunSetupIndexDialog,
                               &RunSetupOnlineDialog, &RunSetupPTNPortDialog}) {
        // The action has to be in place before the launcher is called, because the launcher
        // returns only after its dialog was closed.
        WhenDialog([](QWidget* dialog) { Press(dialog, QDialogButtonBox::Cancel); });
        EXPECT_FALSE(launcher());
        WhenDialog([](QWidget* dialog) { Press(dialog, QDialogButtonBox::Ok); });
        EXPECT_TRUE(launcher());
    }
    // Takes the active project away. No action is waiting for a dialog from here on, since none
    // may open.
    App().GetDocTemplate()->CloseAllDocuments(false);
    // Without a project nothing opens.
    EXPECT_FALSE(RunSetupClockDialog());
    EXPECT_FALSE(RunSetupCountryDialog());
}

// Hebrew is chosen once and then left again, which makes two selection changes but must give one
// warning. The dialog is cancelled, so the warning belongs to the choice and not to OK.
TEST_F(SettingsDialogs, HebrewWarnsOncePerChoice)
{
    // A model of the 20 line, which offers Hebrew.
    ASSERT_NE(OpenModel("TAVIRO20_420"), nullptr);
    ASSERT_TRUE(GetSetupCountry()->characterSet.IsSupported());
    Run(30001, [](QWidget* dialog) {
        auto* sets = Item<QComboBox>(dialog, 107);
        ASSERT_GE(sets->findText("Hebrew"), 0);
        Choose(sets, "Hebrew");
        // Leaves Hebrew for the first set: a second change of the selection, which must not warn
        // again.
        sets->setCurrentIndex(0);
        Press(dialog, QDialogButtonBox::Cancel);
    });
    const std::vector<std::string> messages = Messages();
    // Every selection change warned, or none did.
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "This choice requires special hardware"), 1);
    // A plain note with OK: the choice stands.
    for (const auto& asked : m_prompt.Asked()) {
        if (asked.text != "This choice requires special hardware")
            continue;
        // With OK as its only button the message cannot ask the user to take the choice back.
        EXPECT_EQ(asked.buttons, UserPrompt::Buttons::Ok);
        EXPECT_EQ(asked.icon, UserPrompt::Icon::None);
    }
}

// Clicks a radio, stores it with OK, then opens a second dialog on the same port and expects that
// radio, and no other of the three, to be checked.
TEST_F(SettingsDialogs, PortParityRadiosMapToTheStoredValues)
{
    DPTNPort* port = PortOf<DPTNPort>(DSetup::PTNPort);
    ASSERT_NE(port, nullptr);
    ASSERT_TRUE(port->parity.IsSupported());
    // Radio ids in index order None, Even, Odd and the values they stand for.
    const std::pair<int, int32_t> cases[] = {{196, 1}, {193, 3}, {195, 2}};
    // The value is not the radio's index plus one: Even has index 1 but stands for 3, and Odd has
    // index 2 but stands for 2. Storing the index with an offset would swap the two.
    for (const auto& [radio, value] : cases) {
        // A value the model does not allow is passed over, so its radio is not tested.
        if (!port->parity.IsValueAllowed(value))
            continue;
        CDiaSetupPort dialog(CDiaSetupPort::kPrinterPort);
        dialog.show();
        ClickIndicator(Item<QRadioButton>(&dialog, radio));
        dialog.accept();
        EXPECT_EQ(port->parity.GetValue(), value) << radio;
        CDiaSetupPort shown(CDiaSetupPort::kPrinterPort);
        shown.show();
        // The stored value came back on another radio.
        for (const auto& [other, unused] : cases)
            EXPECT_EQ(Item<QRadioButton>(&shown, other)->isChecked(), other == radio) << value;
    }
}

// Two ports cannot share a line. If the controller takes the one the printer uses, the printer
// moves to the other: RS232 becomes RS422 and the reverse. With the printer on RS422 and the
// controller set to RS232 there is no clash, so the printer stays. None is no line, so both may
// have it.
TEST_F(SettingsDialogs, ControllerPortMovesThePrinterPortOffItsLine)
{
    DPLCPort* plc = PortOf<DPLCPort>(DSetup::PLCPort);
    DPTNPort* ptn = PortOf<DPTNPort>(DSetup::PTNPort);
    ASSERT_TRUE(plc && ptn);
    ASSERT_TRUE(plc->port.IsSupported());
    struct Case {
        int32_t printerBefore;
        const char* chosen;
        int32_t printerAfter;
    };
    const Case cases[] = {
        {DCommPort::PortRS232, "RS232", DCommPort::PortRS422},
        {DCommPort::PortRS422, "RS422", DCommPort::PortRS232},
        {DCommPort::PortRS422, "RS232", DCommPort::PortRS422},
        {DCommPort::PortNone, "None", DCommPort::PortNone},
    };
    for (const Case& c : cases) {
        // Set again for each case, because an earlier case may have moved it. The controller's
        // port is not reset; choosing it in the dialog replaces it.
        ptn->port.SetValue(c.printerBefore);
        CDiaSetupPort dialog(CDiaSetupPort::kControllerPort);
        dialog.show();
        auto* ports = Item<QComboBox>(&dialog, 188);
        // A line the model does not offer cannot be chosen, so that case ends here without any
        // check.
        if (ports->findText(c.chosen) < 0)
            continue;
        Choose(ports, c.chosen);
        dialog.accept();
        EXPECT_EQ(plc->port.GetTextValue(), c.chosen);
        EXPECT_EQ(ptn->port.GetValue(), c.printerAfter) << c.chosen << " " << c.printerBefore;
    }
}

// The station edit and the port list can both be wrong. The station is converted first, so its
// message wins when neither is usable; the port is reported once the station is a number.
TEST_F(SettingsDialogs, PrinterPortRefusesItsEntriesInOrderAndTakesWhatTheModelAccepts)
{
    DPTNPort* ptn = PortOf<DPTNPort>(DSetup::PTNPort);
    ASSERT_NE(ptn, nullptr);
    // The cases type into the station edit, which has no meaning on a model without that field, so
    // the test is skipped instead of failed.
    if (!ptn->station.IsSupported())
        GTEST_SKIP() << "the model's printer port has no station";
    // station: typed into the station edit (null leaves it); port: chosen (null leaves it,
    // "" empties the list's choice); the first refusal's message and control, or none.
    struct Case {
        const char* name;
        const char* station;
        const char* port;
        const char* message;
        int focus;
    };
    const Case cases[] = {
        {"a station that is no number", "1x", nullptr, "Please enter a positive integer.", 191},
        // The station is read before any check: its message comes first.
        {"no number and no port", "", "", "Please enter a positive integer.", 191},
        {"no port", nullptr, "", "Undefined validation error.", 188},
        {"entries the model takes", "0", "RS-422", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_document->SetModifiedFlag(false);
        m_prompt.ClearAsked();
        const std::string before = Saved();
        bool refused = false;
        Run(30007, [&](QWidget* dialog) {
            if (c.station)
                Type(Item<QLineEdit>(dialog, 191), c.station);
            // Three ways to set the port: a text is chosen from the list, an empty text clears the
            // choice, and null takes the first port if none is shown. The last keeps a missing
            // port from causing the refusal in a case about the station.
            if (c.port && *c.port)
                Choose(Item<QComboBox>(dialog, 188), c.port);
            else if (c.port)
                Item<QComboBox>(dialog, 188)->setCurrentIndex(-1);
            else
                PickPortIfNone(dialog);
            Press(dialog, QDialogButtonBox::Ok);
            refused = dialog->isVisible();
            if (!refused)
                return;
            EXPECT_EQ(dialog->focusWidget(), Item(dialog, c.focus));
            Press(dialog, QDialogButtonBox::Cancel);
        });
        if (c.message) {
            EXPECT_TRUE(refused);
            ASSERT_FALSE(m_prompt.Asked().empty());
            // In the case where station and port are both empty, this shows the order: the text is
            // the station's, not the validation error of the port.
            EXPECT_EQ(m_prompt.Asked().back().text, c.message);
            EXPECT_FALSE(m_document->IsModified());
            EXPECT_EQ(Saved(), before);
        } else {
            EXPECT_FALSE(refused);
            EXPECT_TRUE(m_prompt.Asked().empty()) << testing::PrintToString(Messages());
            EXPECT_TRUE(m_document->IsModified());
            // Zero is taken as a station. The message about a positive integer comes for text that
            // is no number, such as 1x or an empty edit.
            EXPECT_EQ(ptn->station.GetValue(), 0u);
            EXPECT_EQ(ptn->port.GetTextValue(), "RS-422");
        }
    }
}

// For the expansion card the port is fixed: its list is disabled, and OK must put back the port
// the project had, not a choice read from the disabled list.
TEST_F(SettingsDialogs, ExpansionCardPortKeepsItsPortAndOffersNoSevenBits)
{
    DNetPort* net = PortOf<DNetPort>(DSetup::NetPort);
    ASSERT_NE(net, nullptr);
    const int32_t port = net->port.GetValue();
    CDiaSetupPort dialog(CDiaSetupPort::kNetworkPort, CDiaSetupPort::kXbc50eCard);
    dialog.show();
    EXPECT_FALSE(Item(&dialog, 188)->isEnabled());
    EXPECT_FALSE(Item(&dialog, 194)->isEnabled());
    EXPECT_FALSE(Item(&dialog, 197)->isEnabled());
    dialog.accept();
    // Checked along with the port, because a refused OK would leave the port unchanged as well.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(net->port.GetValue(), port);
}

// Each usable radio is clicked and stored, then a new dialog must show that radio checked and the
// others of its group unchecked. Whether a radio is enabled must agree with what the model allows.
TEST_F(SettingsDialogs, TerminalOptionRadiosMapToTheStoredValues)
{
    DSetupUI* ui = GetSetupUI();
    ASSERT_NE(ui, nullptr);
    struct Case {
        DEnumerated* field;
        int radio;
        int32_t value;
        // The radios that exclude one another, including the one clicked; the second dialog is
        // checked against the whole group.
        std::vector<int> group;
    };
    const std::vector<int> trend = {1384, 1387};
    const std::vector<int> delimiter = {1385, 1389, 1388};
    // The ids do not rise with the values: for the delimiter, 1385, 1389 and 1388 stand for 1, 2
    // and 3, so a value cannot be worked out from the id.
    const Case cases[] = {
        {&ui->trendStorage, 1384, 1, trend},    {&ui->trendStorage, 1387, 2, trend},
        {&ui->delimiter, 1385, 1, delimiter},   {&ui->delimiter, 1389, 2, delimiter},
        {&ui->delimiter, 1388, 3, delimiter},
    };
    int tried = 0;
    for (const Case& c : cases) {
        CDiaSetupTerminal dialog;
        dialog.show();
        // A radio stands only for a value the model allows.
        EXPECT_EQ(Item(&dialog, c.radio)->isEnabled(), c.field->IsSupported() && c.field->IsValueAllowed(c.value))
            << c.radio;
        if (!Item(&dialog, c.radio)->isEnabled())
            continue;
        ++tried;
        ClickIndicator(Item<QRadioButton>(&dialog, c.radio));
        dialog.accept();
        EXPECT_EQ(c.field->GetValue(), c.value) << c.radio;
        CDiaSetupTerminal shown;
        shown.show();
        for (int radio : c.group)
            EXPECT_EQ(Item<QRadioButton>(&shown, radio)->isChecked(), radio == c.radio) << c.value;
    }
    // If the model allowed none of the values, every case would be passed over and the test would
    // succeed without having stored anything.
    EXPECT_GT(tried, 0);
}

// The key controls depend on two things: the model must support the field, and it must have no
// touch screen. One model without and one with a touch screen are opened in turn.
TEST_F(SettingsDialogs, TouchScreenModelsHaveNoKeyDelayOrRepeat)
{
    for (const char* model : {"TAVIRO30_410", "TAVIRO67_410"}) {
        ASSERT_NE(OpenModel(model), nullptr) << model;
        const bool touch = GetCurrentTerminal()->HasTouchScreen();
        // Makes sure the two models still differ in this. If both had a touch screen or both had
        // none, one half of the rule would go untested.
        EXPECT_EQ(touch, std::string(model) == "TAVIRO67_410");
        CDiaSetupTerminal dialog;
        dialog.show();
        const bool delay = GetSetupUI()->keyDelayTime.IsSupported();
        // Controls 528 and 677 both belong to the key delay and share its support flag; 113
        // follows the repeat field.
        const std::pair<int, bool> controls[] = {{528, delay}, {677, delay}, {113, GetSetupUI()->repeat.IsSupported()}};
        for (const auto& [id, supported] : controls)
            EXPECT_EQ(Item(&dialog, id)->isEnabled(), !touch && supported) << model << " " << id;
    }
}

// Closes the driver's window without confirming, once through the function and once through the
// main window's command. Neither way may mark the document or alter the saved file.
TEST_F(SettingsDialogs, DriverConfigurationChangesNothingUnlessTheDriverConfirms)
{
    const std::string before = Saved();
    // No driver for controller 2; the driver of controller 1 offers no configuration.
    EXPECT_FALSE(ConfigureControllerDriver(2));
    // The driver's configuration window, closed without a change.
    WhenModal([](QWidget* window) { static_cast<QDialog*>(window)->reject(); });
    EXPECT_FALSE(ConfigureControllerDriver(1));
    // An action serves one window, so the command needs its own.
    WhenModal([](QWidget* window) { static_cast<QDialog*>(window)->reject(); });
    App().GetMainFrame()->OnCommand(30300);
    EXPECT_FALSE(m_document->IsModified());
    EXPECT_EQ(Saved(), before);
}

TEST_F(SettingsDialogs, AlarmListSizeFontsAndResetFollowTheModel)
{
    CDiaSetupAlarm dialog;
    dialog.show();
    // The model counts its alarm list in kilobytes.
    EXPECT_EQ(Item<QLabel>(&dialog, 183)->text(), "List size (Kilobytes):");
    // Sizes the alarm list does not accept, or past the resizable one, were offered.
    auto* fonts = Item<QComboBox>(&dialog, 422);
    // Without this, an empty font list would pass the loop below.
    ASSERT_GT(fonts->count(), 0);
    const QStringList accepted = {"5x5", "6x8", "8x8", "8x16", "16x16"};
    for (int n = 0; n < fonts->count(); ++n)
        EXPECT_TRUE(accepted.contains(fonts->itemText(n))) << fonts->itemText(n).toStdString();
    // The reset box depends on the erase address. It opens when an address is typed, is unchecked
    // and closed when the address is cleared, and opens again with a new address. The unchecking
    // matters, as a disabled box could otherwise still carry its check into the project.
    auto* erase = Item<QLineEdit>(&dialog, 186);
    auto* reset = Item<QCheckBox>(&dialog, 562);
    Type(erase, "00001");
    ASSERT_TRUE(reset->isEnabled());
    reset->setChecked(true);
    // Clearing the erase address left the reset on.
    erase->clear();
    EXPECT_FALSE(reset->isEnabled());
    EXPECT_FALSE(reset->isChecked());
    Type(erase, "00001");
    EXPECT_TRUE(reset->isEnabled());
}

// Stores each radio through the command's dialog and then opens another dialog to see it come
// back, which tests both directions of the mapping.
TEST_F(SettingsDialogs, AlarmRadiosAndFontAreStoredAndShownAgain)
{
    DSetupAlarm* alarm = GetSetupAlarm();
    ASSERT_NE(alarm, nullptr);
    ASSERT_TRUE(alarm->sendEmail.IsSupported() && alarm->backlight.IsSupported());
    struct Case {
        int radio;
        DEnumerated* field;
        int32_t value;
    };
    const Case cases[] = {{165, &alarm->symbol, 1},   {168, &alarm->symbol, 4},    {172, &alarm->sendEmail, 1},
                          {196, &alarm->sendEmail, 4}, {169, &alarm->backlight, 1}, {171, &alarm->backlight, 3}};
    for (const Case& c : cases) {
        Run(30005, [&](QWidget* dialog) {
            ClickIndicator(Item<QRadioButton>(dialog, c.radio));
            // The same font in every case, so after the first one this also shows that storing it
            // again leaves it unchanged.
            Choose(Item<QComboBox>(dialog, 422), "5x5");
            Press(dialog, QDialogButtonBox::Ok);
        });
        EXPECT_EQ(c.field->GetValue(), c.value) << c.radio;
        EXPECT_EQ(alarm->defaultFont.Get(), "5x5");
        CDiaSetupAlarm shown;
        shown.show();
        // The stored value came back as another radio.
        EXPECT_TRUE(Item<QRadioButton>(&shown, c.radio)->isChecked()) << c.radio;
    }
}

// Opens a model that lacks four of the alarm fields, puts values into them all the same, and
// confirms the dialog. Their controls are disabled, so what they show must not replace the values
// in the project.
TEST_F(SettingsDialogs, AlarmOkKeepsTheFieldsTheModelDoesNotHave)
{
    ASSERT_NE(OpenModel("TAVIRO20_420"), nullptr);
    DSetupAlarm* alarm = GetSetupAlarm();
    ASSERT_NE(alarm, nullptr);
    ASSERT_FALSE(alarm->sendEmail.IsSupported() || alarm->backlight.IsSupported() ||
                 alarm->alarmCursorColor.IsSupported() || alarm->defaultFont.IsSupported());
    // The fields take a value even though the model does not support them, so a project can carry
    // settings that its present model has no use for.
    alarm->sendEmail.SetValue(3);
    alarm->backlight.SetValue(2);
    alarm->alarmCursorColor.SetValue(5);
    alarm->defaultFont.SetText("16x16");
    CDiaSetupAlarm dialog;
    dialog.show();
    EXPECT_EQ(Item<QLabel>(&dialog, 183)->text(), "List size (nbr of alarms):");
    for (int id : {195, 189, 1322, 422, 157})
        EXPECT_FALSE(Item(&dialog, id)->isEnabled()) << id;
    // A real change, so that the check after OK proves the dialog did store its fields while it
    // left the unsupported ones alone.
    Type(Item<QLineEdit>(&dialog, 182), "50");
    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted) << testing::PrintToString(Messages());
    EXPECT_EQ(alarm->listLength.GetValue(), 50u);
    // OK wrote the dialog's start values into fields the model does not have.
    EXPECT_EQ(alarm->sendEmail.GetValue(), 3);
    EXPECT_EQ(alarm->backlight.GetValue(), 2);
    EXPECT_EQ(alarm->alarmCursorColor.GetValue(), 5u);
    EXPECT_EQ(alarm->defaultFont.Get(), "16x16");
}

// This model takes a list length of 50, as the test before shows, but not 101. The dialog must
// stay open with the focus on the edit, and after Cancel the old length must still be there.
TEST_F(SettingsDialogs, AlarmRefusesAListSizeTheModelDoesNotAccept)
{
    ASSERT_NE(OpenModel("TAVIRO20_420"), nullptr);
    const std::string before = GetSetupAlarm()->listLength.GetTextValue();
    WhenDialog([](QWidget* dialog) {
        Type(Item<QLineEdit>(dialog, 182), "101");
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        // OK closed the dialog on a list size over the model's limit.
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->focusWidget(), Item(dialog, 182));
        Press(dialog, QDialogButtonBox::Cancel);
    });
    EXPECT_FALSE(RunSetupAlarmDialog());
    EXPECT_EQ(GetSetupAlarm()->listLength.GetTextValue(), before);
}

TEST_F(SettingsDialogs, AlarmLauncherRecomputesTheProjectSize)
{
    DProject* project = GetCurrentProject();
    // Starts from a small list with a size computed for it, so that the size read next really
    // belongs to a length of 1.
    GetSetupAlarm()->listLength.SetValue(1);
    project->ComputeSize();
    const int32_t before = project->GetSize();
    WhenDialog([](QWidget* dialog) {
        Type(Item<QLineEdit>(dialog, 182), "4");
        Press(dialog, QDialogButtonBox::Ok);
    });
    EXPECT_TRUE(RunSetupAlarmDialog());
    // Read before the test computes the size itself. If the launcher has done so already, the
    // computation that follows changes nothing and both numbers agree.
    const int32_t after = project->GetSize();
    project->ComputeSize();
    // The launcher left the project with the size of the old alarm settings.
    EXPECT_EQ(project->GetSize(), after);
    // Shows that the size depends on the list length. If it did not, the comparison above would
    // hold even for a launcher that computed nothing.
    EXPECT_NE(after, before);
    EXPECT_TRUE(m_document->IsModified());
}

// Two pairs of controls take turns: 535 and 219 are open for the standard text printer, 900 and
// 899 for every other type tried, None included. They must follow the list at once, before any OK.
TEST_F(SettingsDialogs, PrinterTypeSwitchesBetweenGraphicSizeAndTextOrientation)
{
    ASSERT_NE(OpenModel("TAVIRO70_420"), nullptr);
    DSetupPrinter* printer = GetSetupPrinter();
    ASSERT_NE(printer, nullptr);
    ASSERT_TRUE(printer->grSize.IsSupported() && printer->textOrientation.IsSupported());
    CDiaSetupPrinter dialog;
    dialog.show();
    const std::pair<const char*, bool> types[] = {{"Standard text", true}, {"None", false}, {"HP PCL 5", false}};
    for (const auto& [type, text] : types) {
        Choose(Item<QComboBox>(&dialog, 905), type);
        EXPECT_EQ(Item(&dialog, 535)->isEnabled(), text) << type;
        EXPECT_EQ(Item(&dialog, 219)->isEnabled(), text) << type;
        EXPECT_EQ(Item(&dialog, 900)->isEnabled(), !text) << type;
        EXPECT_EQ(Item(&dialog, 899)->isEnabled(), !text) << type;
    }
}

// Confirms the dialog once without a change to see that the printer port survives, then stores one
// radio per new dialog and reads the field behind it.
TEST_F(SettingsDialogs, PrinterRadiosMapToTheStoredValuesAndThePortIsKept)
{
    ASSERT_NE(OpenModel("TAVIRO70_420"), nullptr);
    DSetupPrinter* printer = GetSetupPrinter();
    ASSERT_NE(printer, nullptr);
    const int32_t port = printer->printerPort.GetValue();
    CDiaSetupPrinter dialog;
    dialog.show();
    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted) << testing::PrintToString(Messages());
    // The port is not shown and must come back as it was.
    EXPECT_EQ(printer->printerPort.GetValue(), port);
    struct Case {
        int radio;
        DEnumerated* field;
        int32_t value;
    };
    // The three new line radios come in the order 3, 0, 2, so the second and third must each
    // replace a different stored value; a radio that stored nothing would be noticed there.
    const Case cases[] = {{215, &printer->handshake, 2}, {196, &printer->newLine, 3}, {211, &printer->newLine, 0},
                          {213, &printer->newLine, 2},   {903, &printer->screenDump, 2}};
    for (const Case& c : cases) {
        CDiaSetupPrinter edit;
        edit.show();
        ClickIndicator(Item<QRadioButton>(&edit, c.radio));
        edit.accept();
        EXPECT_EQ(c.field->GetValue(), c.value) << c.radio;
    }
}

// Only models of the other line have disk and data buffer settings; their projects are not
// opened by this edition, so the dialogs run on such a project made current.
TEST_F(SettingsDialogs, DiskDialogStoresOnOkOnlyAndLimitsTheExtension)
{
    InternDriverProject model(CreateModel("ZEV90_110"), true);
    DSetupDisk* disk = GetSetupDisk();
    ASSERT_NE(disk, nullptr);
    ASSERT_TRUE(disk->extension.IsSupported() && disk->separator.IsSupported());
    const std::string extension = disk->extension.Get();
    {
        CDiaSetupDisk dialog;
        dialog.show();
        // Typed and then rejected. This dialog is gone before the second one opens, so the text
        // cannot reach the later checks.
        Type(Item<QLineEdit>(&dialog, 563), "XYZ");
        dialog.reject();
    }
    EXPECT_EQ(disk->extension.Get(), extension);
    CDiaSetupDisk dialog;
    dialog.show();
    auto* edit = Item<QLineEdit>(&dialog, 563);
    Type(edit, "LOGS");
    // A fourth character went into the extension.
    EXPECT_EQ(edit->text(), "LOG");
    // The separator is entered as a number: the text 59 is stored as the value 59, not as two
    // characters.
    Type(Item<QLineEdit>(&dialog, 565), "59");
    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted) << testing::PrintToString(Messages());
    EXPECT_EQ(disk->extension.Get(), "LOG");
    EXPECT_EQ(disk->separator.GetValue(), 59u);
}

// Two runs of the same launcher. The first types a size the model cannot hold and has to be
// cancelled, so the launcher answers false and the size stays; the second types a control register
// and is confirmed.
TEST_F(SettingsDialogs, DataBufferStoresItsRegistersAndRefusesASizeTheModelCannotHold)
{
    InternDriverProject model(CreateModel("ZEV90_110"), true);
    DSetupDataBuffert* buffer = GetSetupDataBuffert();
    ASSERT_NE(buffer, nullptr);
    const uint32_t size = buffer->size.GetValue();
    m_prompt.ClearAsked();
    WhenDialog([](QWidget* dialog) {
        Type(Item<QLineEdit>(dialog, 208), "60000");
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        // OK closed the dialog on a buffer the model's memory cannot hold.
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->focusWidget(), Item(dialog, 208));
        Press(dialog, QDialogButtonBox::Cancel);
    });
    EXPECT_FALSE(RunSetupBufferDialog());
    EXPECT_EQ(buffer->size.GetValue(), size);
    ASSERT_FALSE(m_prompt.Asked().empty());
    EXPECT_EQ(m_prompt.Asked().back().caption, "Entry is not valid");
    EXPECT_EQ(m_prompt.Asked().back().text, "Value is too large");
    WhenDialog([](QWidget* dialog) {
        // The model has no read register.
        EXPECT_FALSE(Item(dialog, 488)->isEnabled());
        Type(Item<QLineEdit>(dialog, 485), "D8192");
        Press(dialog, QDialogButtonBox::Ok);
    });
    EXPECT_TRUE(RunSetupBufferDialog());
    EXPECT_EQ(buffer->ioControl.GetAddress(), "D8192");
}

// The registers were bound to the project's own fields: what the IO browser took, or an
// address typed and left, stayed in the project after Cancel, without a modified mark.
TEST_F(SettingsDialogs, DataBufferChangesTheProjectOnlyOnOk)
{
    InternDriverProject model(CreateModel("ZEV90_110"), true);
    DSetupDataBuffert* buffer = GetSetupDataBuffert();
    ASSERT_NE(buffer, nullptr);
    // Making the project's parts marks the window's document.
    m_document->SetModifiedFlag(false);
    struct Case {
        const char* name;
        // Must leave the address in edit 485, by whichever way it goes; the loop checks the edit
        // right afterwards.
        std::function<void(QWidget*, const QString&)> change;
    };
    const Case cases[] = {
        {"taken by the IO browser",
         [](QWidget* dialog, const QString& address) {
             bool browsed = false;
             // The click on the browse button returns only when the browser is closed, so the
             // action for the browser has to be queued before it. The timer fires in the browser's
             // own event loop, when the browser is the active modal window.
             QTimer::singleShot(0, [&browsed, address] {
                 auto* browser = qobject_cast<CDiaIOBrowser*>(QApplication::activeModalWidget());
                 ASSERT_NE(browser, nullptr);
                 browsed = true;
                 Type(Item<QLineEdit>(browser, 338), address);
                 Press(browser, QDialogButtonBox::Ok);
             });
             QTest::mouseClick(Item<QPushButton>(dialog, 486), Qt::LeftButton);
             // Without this, a button that opened no browser would be noticed only through the
             // missing address.
             EXPECT_TRUE(browsed);
         }},
        {"typed and left",
         [](QWidget* dialog, const QString& address) {
             auto* edit = Item<QLineEdit>(dialog, 485);
             // Focus moves with the Tab key only in an active window, and leaving the edit is what
             // this case is about.
             QApplication::setActiveWindow(dialog);
             Type(edit, address);
             QTest::keyClick(edit, Qt::Key_Tab);
             EXPECT_NE(QApplication::focusWidget(), edit);
         }},
    };
    // Every case gets a new address, D8193 and then D8194. The first case stores its address with
    // OK, so the second needs another one to tell a change from the old value.
    int next = 8193;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString address = QStringLiteral("D%1").arg(next++);
        const std::string before = buffer->ioControl.GetAddress();
        const uint32_t size = buffer->size.GetValue();
        // Cancel goes first and must change nothing, so the register read before the loop is still
        // the right one to compare with while the second dialog is open.
        for (const auto which : {QDialogButtonBox::Cancel, QDialogButtonBox::Ok}) {
            WhenDialog([&](QWidget* dialog) {
                c.change(dialog, address);
                EXPECT_EQ(Item<QLineEdit>(dialog, 485)->text(), address);
                // The project keeps its register while the dialog is open.
                EXPECT_EQ(buffer->ioControl.GetAddress(), before);
                Press(dialog, which);
            });
            const bool ok = which == QDialogButtonBox::Ok;
            EXPECT_EQ(RunSetupBufferDialog(), ok);
            EXPECT_EQ(buffer->ioControl.GetAddress(), ok ? address.toStdString() : before);
            EXPECT_EQ(buffer->size.GetValue(), size);
            EXPECT_EQ(m_document->IsModified(), ok);
        }
        // The OK run has marked the document, and the next case begins with a Cancel run that
        // expects no mark.
        m_document->SetModifiedFlag(false);
    }
}

// The combo box lists named directories only, so an item's index and its directory number drift
// apart. The number is kept as the item's data and is what the selection goes by.
TEST_F(SettingsDialogs, RecipeDirectoryComboCarriesTheNumbersPastEmptyNames)
{
    DSetupRecipeSignals* recipes = GetSetupRecipeSignals();
    ASSERT_NE(recipes, nullptr);
    // Clears all names first, so that exactly the three set below are listed.
    for (auto& directory : recipes->directory)
        directory.SetText("");
    recipes->directory[0].SetText("Alpha");
    recipes->directory[2].SetText("Gamma");
    // Directory numbers count from 1: the entries at 0, 2 and 31 are the directories 1, 3 and 32,
    // and they appear at the combo indexes 0, 1 and 2.
    recipes->directory[31].SetText("Last");
    struct Case {
        int32_t directory;
        bool select;
        QString current;
    };
    // A number without a named directory, or no selection asked for, selected the first name.
    for (const Case& c : {Case{3, true, "Gamma"}, Case{32, true, "Last"}, Case{2, true, ""}, Case{0, true, ""},
                          Case{3, false, ""}}) {
        QComboBox combo;
        // Directory 3 selects Gamma at index 1. Directory 2 has no name and 0 is no directory, so
        // both leave the combo box without a selection, as does directory 3 when no selection is
        // asked for.
        FillRecipeDirectoryCombo(combo, c.directory, c.select);
        ASSERT_EQ(combo.count(), 3);
        // The item data followed the combo index instead of the directory number.
        EXPECT_EQ(combo.itemData(0).toInt(), 1);
        EXPECT_EQ(combo.itemData(1).toInt(), 3);
        EXPECT_EQ(combo.itemData(2).toInt(), 32);
        EXPECT_EQ(combo.currentText(), c.current) << c.directory;
    }
}

// The first slot's controls are open in modes 0 and 1 and closed in mode 2. Those of the second
// slot stay closed in every mode, as the model does not have that slot.
TEST_F(SettingsDialogs, ExpansionSlotsOfferOnlyTheModelsSlots)
{
    // The fixture's model has one slot.
    struct Case {
        int32_t mode;
        bool slot1;
    };
    for (const Case& c : {Case{0, true}, Case{1, true}, Case{2, false}}) {
        DiaSetupExpansionPorts dialog(c.mode);
        dialog.show();
        for (int id : {656, 668})
            EXPECT_EQ(Item(&dialog, id)->isEnabled(), c.slot1) << c.mode << " " << id;
        for (int id : {658, 669, 659})
            EXPECT_FALSE(Item(&dialog, id)->isEnabled()) << c.mode << " " << id;
    }
}

// Two dialogs are nested here: the card's dialog is confirmed in both rounds, but its values must
// wait in the slots dialog until that one is confirmed too. The first round rejects the slots
// dialog, the second accepts it.
TEST_F(SettingsDialogs, CardSettingsReachTheProjectOnlyWithTheSlotsOk)
{
    ASSERT_NE(OpenModel("TAVIRO70_420"), nullptr);
    DSetupExpansionPorts* project = GetSetupExpansionPorts();
    ASSERT_NE(project, nullptr);
    const uint32_t area = project->pbdp[1].ioAreaSize.GetValue();
    const int32_t card = project->card2Type.GetValue();
    // The card must not be the fieldbus card yet, or storing it with OK could not be told from
    // leaving it.
    ASSERT_NE(card, TOSetupExpansionPorts::PBDP);
    // Always another value than the stored one: 200 becomes 199, and any other value goes up by
    // one, such as 16 to 17.
    const uint32_t edited = area == 200 ? 199 : area + 1;
    for (bool ok : {false, true}) {
        DiaSetupExpansionPorts dialog(0);
        dialog.show();
        auto* list = Item<QComboBox>(&dialog, 658);
        auto* settings = Item<QPushButton>(&dialog, 659);
        // The fieldbus card's name follows the edition: it is found by its row in the
        // card table, the item's data ("Not used" 0, the fieldbus card 1).
        const std::pair<int, bool> types[] = {{0, false}, {1, true}};
        // The order matters beyond the checks: the loop ends on the fieldbus card, which leaves
        // the settings button enabled for the click further down.
        for (const auto& [type, enabled] : types) {
            const int index = list->findData(type);
            ASSERT_GE(index, 0) << type;
            list->setCurrentIndex(index);
            // Qt emits activated for a user's choice but not for setCurrentIndex, so it is sent by
            // hand to make the dialog react.
            emit list->activated(index);
            // "Settings" did not follow the chosen card.
            EXPECT_EQ(settings->isEnabled(), enabled) << type;
        }
        // The fieldbus card's own dialog edits the slots dialog's copy, not the project.
        WhenDialog([edited](QWidget* cardDialog) {
            Type(Item<QLineEdit>(cardDialog, 528), QString::number(edited));
            Press(cardDialog, QDialogButtonBox::Ok);
        });
        QTest::mouseClick(settings, Qt::LeftButton);
        // The card's dialog has been confirmed by now, yet the project must still have the old
        // area size.
        EXPECT_EQ(project->pbdp[1].ioAreaSize.GetValue(), area);
        if (ok)
            dialog.accept();
        else
            dialog.reject();
        EXPECT_EQ(project->pbdp[1].ioAreaSize.GetValue(), ok ? edited : area) << ok;
        EXPECT_EQ(project->card2Type.GetValue(), ok ? TOSetupExpansionPorts::PBDP : card) << ok;
    }
}

// Runs the driver choice three times: rejected, confirmed as it stood, and confirmed with another
// brand. The answer is true for both confirmed runs, so it is the document's mark that tells
// whether the choice changed.
TEST_F(SettingsDialogs, ChangingTheControllerDriverMarksTheProjectOnlyWhenTheChoiceChanged)
{
    const std::string before = Saved();
    WhenModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    EXPECT_FALSE(ChangeControllerDriver(1));
    WhenModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
    EXPECT_TRUE(ChangeControllerDriver(1));
    // The same driver chosen again changed the project.
    EXPECT_FALSE(m_document->IsModified());
    EXPECT_EQ(Saved(), before);
    CDriverSelection chosen;
    WhenModal([&chosen](QWidget* dialog) {
        auto* brands = dialog->findChild<QListWidget*>("979");
        ASSERT_NE(brands, nullptr);
        ASSERT_GT(brands->count(), 1);
        // Goes to row 1 from row 0 and to row 0 from anywhere else, which is another brand in
        // either case; the check before it makes sure that row 1 exists.
        brands->setCurrentRow(brands->currentRow() == 0 ? 1 : 0);
        static_cast<QDialog*>(dialog)->accept();
        // Read inside the action, as the dialog may be gone once the function returns. accept()
        // only closes it, so its selection can still be asked for.
        chosen = static_cast<CDiaSelectPLC*>(dialog)->GetSelection();
    });
    EXPECT_TRUE(ChangeControllerDriver(1));
    CDriverSelection now;
    GetCurrentProject()->GetDriverSelection(nullptr, &now, 1);
    EXPECT_EQ(now, chosen);
    // The driver the fixture's project was written with. Together with the comparison above, this
    // shows that the choice really moved to another driver.
    EXPECT_NE(now.GetDriver(), "drv_modbus_responder");
    // Another driver was taken without marking the document.
    EXPECT_TRUE(m_document->IsModified());
}

// Replaces three registered dialogs with plain ones that note their name and argument, then calls
// the launchers. The list at the end shows which class each launcher asked for, in what order, and
// with which argument.
TEST_F(SettingsDialogs, LaunchersOfDialogsBuiltElsewhereRunTheRegisteredClass)
{
    std::vector<std::string> opened;
    for (const char* name : {"CDiaSetupPortParam", "CDiaTranspMode", "CDiaSetupNetServiceTranspMode"}) {
        // The factories keep a reference to this test's local list, so they must be replaced
        // before the test ends; registering the real dialogs again does that.
        RegisterDialog(name, [name, &opened](QWidget* parent, const std::string& argument) {
            opened.push_back(std::string(name) + " " + argument);
            return std::make_unique<QDialog>(parent);
        });
    }
    WhenModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
    EXPECT_TRUE(RunPortParamDialog2());
    WhenModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    EXPECT_FALSE(RunPortParamDialog1());
    // The fixture's model takes two controllers: the network service's transparent mode.
    WhenModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
    EXPECT_TRUE(RunTransparentModeDialog());
    {
        // A model of the "90" family with one controller: the serial transparent mode.
        InternDriverProject model(CreateModel("ZEV90_110"), true);
        WhenModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
        EXPECT_TRUE(RunTransparentModeDialog());
    }
    // Neither: nothing opens.
    ASSERT_NE(OpenModel("TAVIRO30_200"), nullptr);
    ASSERT_FALSE(GetCurrentTerminal()->SupportsTwoControllers());
    EXPECT_FALSE(RunTransparentModeDialog());
    // An entry is the name, a space and the argument. The serial transparent mode gets an empty
    // argument, so its entry ends with the space. The last launcher call adds no entry, which
    // leaves four.
    const std::vector<std::string> expected = {"CDiaSetupPortParam 2", "CDiaSetupPortParam 1",
                                               "CDiaSetupNetServiceTranspMode 0", "CDiaTranspMode "};
    EXPECT_EQ(opened, expected);
    // The real dialogs again for what follows.
    RegisterSettingsDialogs();
}

// A cross-reference window that records the hints its document sends.
class HintView : public QWidget, public CKDView {
public:
    // Keeps the hint and the object in the order they arrive and leaves out the sender.
    void OnUpdate(CKDView*, int32_t hint, DBase* object) override { hints.emplace_back(hint, object); }
    std::vector<std::pair<int32_t, DBase*>> hints;
};

// A recording view is attached to the project's document, slot 1 is given the old card behind the
// dialog's back, and the dialog then replaces it with the fieldbus card. OK must send the views a
// hint that names the removed card's settings.
TEST_F(SettingsDialogs, ReplacingAnXbc128eCardTellsTheViewsItsSettingsWent)
{
    ASSERT_NE(OpenModel("TAVIRO70_420"), nullptr);
    DSetupExpansionPorts* project = GetSetupExpansionPorts();
    ASSERT_NE(project, nullptr);
    constexpr int32_t kCrossReferenceView = 14;
    const ViewFactory factory = [](CKDWinDoc&) -> QWidget* { return new HintView; };
    // The factory is passed by address for this one call, so the frame holds the recording view,
    // and the cast gets it back to read its hints.
    auto* view = dynamic_cast<HintView*>(App().GetMainFrame()->CreateViewFrame(kCrossReferenceView, &factory));
    ASSERT_NE(view, nullptr);
    // The slots dialog edits the active project: the cross reference window belongs to it.
    ASSERT_EQ(GetSetupExpansionPorts(), project);
    // A project that still holds an XBC-128E card in slot 1.
    project->card1Type.GetValueStorage() = TOSetupExpansionPorts::XBC128E;
    // Built after the card was put into slot 1, so that the old card is what the dialog starts
    // from.
    DiaSetupExpansionPorts dialog(0);
    dialog.show();
    auto* list = Item<QComboBox>(&dialog, 656);
    // The fieldbus card's row in the card table.
    const int index = list->findData(1);
    ASSERT_GE(index, 0);
    list->setCurrentIndex(index);
    emit list->activated(index);
    // Drops whatever arrived while the view was created and the card chosen, so that what is left
    // comes from OK.
    view->hints.clear();
    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted) << testing::PrintToString(Messages());
    std::vector<std::pair<int32_t, DBase*>> cardHints;
    for (const auto& hint : view->hints) {
        // Other hints may arrive with OK and do not matter here. Of these two numbers, exactly one
        // 18 carrying the old card's settings is expected and no 20.
        if (hint.first == 18 || hint.first == 20)
            cardHints.push_back(hint);
    }
    // The views kept showing the removed card's settings.
    const std::vector<std::pair<int32_t, DBase*>> expected = {{18, &project->xbc128e}};
    EXPECT_EQ(cardHints, expected);
}

} // namespace
} // namespace td::test
