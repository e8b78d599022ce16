// The touch key's general page hosted in a sheet over a touch key of a touch model's
// populated project: the functions and events it offers, the action radios and what each
// writes when the page is left, the event value formatted by the signal's data type, the
// block number and name combos, the macro choice, the scaling controls, and a key made on
// the page surviving save and reopen.

#include "ui-sheets/TouchKeyAccessRectSheets.h"

#include "core/ProjectAccessors.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/lists/DMacroEventContainer.h"
#include "objects/lists/DMacrosContainer.h"
#include "setup/DSetupRecipeSignals.h"
#include "support/ClickButton.h"
#include "support/ProgramLanguageFile.h"
#include "support/SheetUser.h"
#include "support/TouchModel.h"
#include "ui/controls/CZEVComboBox.h"
#include "ui/project/CDiaMacro.h"
#include "ui/shell/DialogRegistry.h"
#include "ui/sheets/CDiaOffsetGainCalc.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <functional>
#include <utility>
#include <vector>

namespace td::test {
namespace {

// A graphic block without a name.
constexpr int32_t kNamelessBlockNo = 5;

using KeyAction = DiaGrTouchKeyGeneral::Action;

// The functions in the order of the field's table with their display texts, and whether
// the function combo offers them (the others are chosen with the action radios or not at
// all).
const std::vector<std::tuple<int32_t, const char*, bool>> kFunctions = {
    {1, "I/O", false},
    {15, "Load recipe", true},
    {16, "Save recipe", true},
    {17, "Delete recipe", true},
    {31, "Append recipe", true},
    {12, "Login to specified security level", true},
    {13, "Logout", true},
    {14, "Change login password", true},
    {3, "Scroll one page up", true},
    {4, "Scroll one page down", true},
    {18, "Zoom up text size", true},
    {19, "Zoom down text size", true},
    {23, "Save recipe on memory card", true},
    {24, "Load recipe from memory card", true},
    {25, "Erase recipe on memory card", true},
    {26, "Save project on memory card", true},
    {27, "Load project from memory card", true},
    {28, "Erase project on memory card", true},
    {5, "Acknowledge alarm", true},
    {6, "Show alarm list", true},
    {22, "Jump to info block connected to the alarm", true},
    {2, "Return to previous block", true},
    {8, "Jump to main block (block 0)", true},
    {11, "Jump to specified block", false},
    {9, "Set digital obj/Increment analog obj", false},
    {10, "Reset digital obj/Decrement analog obj", false},
    {7, "Show object info", true},
    {20, "Enter", true},
    {21, "Show diagnostics page", true},
    {29, "TCP/IP Connect", true},
    {30, "TCP/IP Disconnect", true},
    {32, "Run macro", false},
    {33, "Change recipe directory", true},
    {34, "Make recipe directory", true},
    {35, "Delete recipe directory", true},
};

QStringList Items(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

class TouchKeyPage : public HostedPageTest {
protected:
    // The first touch key's record in a saved project text (the key placed at the head of
    // the graphic block comes first).
    static std::string FirstKeyRecord(const std::string& text)
    {
        const size_t start = text.find("[[[[GrTouchKey]]]]");
        return start == std::string::npos ? std::string() : text.substr(start, text.find("\n\n", start) - start);
    }
    void SetUp() override
    {
        HostedPageTest::SetUp();
        UseModel(kTouchModel);
        ASSERT_NE(GetBlockContainer()->CreateBlock(kNamelessBlockNo, true), nullptr);
        // The recipe directory functions are offered while the project's directories are on.
        ASSERT_NE(GetSetupRecipeSignals(), nullptr);
        GetSetupRecipeSignals()->enableDirectories.SetValue(true);
    }
    DGrTouchKey& NewKey(int32_t type, int32_t event = TouchKeyEvent::Momentary)
    {
        auto* key = new DGrTouchKey;
        key->SetX(100);
        key->SetY(100);
        key->Type().SetValue(type);
        key->IOEventType().SetValue(event);
        // The grouped event drives a bit, the analog events a word.
        if (type == TouchKeyFunction::IO)
            key->IO().SetText(event == TouchKeyEvent::Grouped ? kBit : kWord);
        return Place(key);
    }
    std::unique_ptr<TouchKeySheet> OpenKey(DGrTouchKey& key)
    {
        auto sheet = Open<TouchKeySheet>(key);
        EXPECT_EQ(sheet->GetActivePage(), sheet->general);
        return sheet;
    }
    static void ClickAction(DiaGrTouchKeyGeneral& page, KeyAction action)
    {
        ClickIndicator(page.ActionRadio(action));
    }
    // Chooses the item as the user does: the first item, then down to it.
    static void Choose(QComboBox* combo, const QString& text)
    {
        const int index = combo->findText(text, Qt::MatchExactly);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
        ASSERT_EQ(combo->currentIndex(), index);
    }
};

// The function combo offers the allowed functions the radios do not stand for, in the
// field's order; each action writes its function when the sheet is confirmed.
TEST_F(TouchKeyPage, FunctionComboOrderAndTheFunctionEachActionWrites)
{
    {
        DGrTouchKey& key = NewKey(TouchKeyFunction::AlarmList);
        auto sheet = OpenKey(key);
        QStringList offered;
        for (const auto& [value, text, inCombo] : kFunctions)
            if (inCombo && key.Type().IsValueAllowed(value))
                offered << text;
        EXPECT_EQ(Items(sheet->general->FunctionCombo()), offered);
        EXPECT_TRUE(offered.contains("Append recipe"));
        EXPECT_TRUE(offered.contains("Change recipe directory"));
        EXPECT_EQ(sheet->general->FunctionCombo()->currentText(), "Show alarm list");
        Click(*sheet, QDialogButtonBox::Cancel);
    }
    struct Case {
        const char* name;
        std::function<void(DiaGrTouchKeyGeneral&)> choose;
        int32_t written;
    };
    const Case cases[] = {
        {"Append recipe", [](DiaGrTouchKeyGeneral& page) { Choose(page.FunctionCombo(), "Append recipe"); }, 31},
        {"Change recipe directory",
         [](DiaGrTouchKeyGeneral& page) { Choose(page.FunctionCombo(), "Change recipe directory"); }, 33},
        {"macro radio", [](DiaGrTouchKeyGeneral& page) { ClickAction(page, KeyAction::Macro); }, 32},
        {"jump radio", [](DiaGrTouchKeyGeneral& page) { ClickAction(page, KeyAction::Jump); }, 11},
        {"I/O radio",
         [](DiaGrTouchKeyGeneral& page) {
             ClickAction(page, KeyAction::IO);
             Type(page.AddressEdit(), kBit);
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DGrTouchKey& key = NewKey(TouchKeyFunction::AlarmList);
        auto sheet = OpenKey(key);
        c.choose(*sheet->general);
        Click(*sheet, QDialogButtonBox::Ok);
        EXPECT_EQ(sheet->result(), QDialog::Accepted);
        EXPECT_EQ(key.Type().GetValue(), c.written);
        EXPECT_TRUE(key.IsModified());
        EXPECT_TRUE(m_document.modified);
    }
}

// Increment and decrement are not offered: such a key opens on "Other function" with
// nothing chosen.
TEST_F(TouchKeyPage, IncrementAndDecrementOpenOnOtherFunctionWithNothingSelected)
{
    for (const int32_t type : {9, 10}) {
        SCOPED_TRACE(type);
        auto sheet = OpenKey(NewKey(type));
        EXPECT_TRUE(sheet->general->ActionRadio(KeyAction::Function)->isChecked());
        EXPECT_EQ(sheet->general->FunctionCombo()->currentIndex(), -1);
        Click(*sheet, QDialogButtonBox::Cancel);
    }
}

// The event combo lists each text once, in the field's order.
TEST_F(TouchKeyPage, EventComboListsEachEventTextOnce)
{
    DGrTouchKey& key = NewKey(TouchKeyFunction::IO);
    auto sheet = OpenKey(key);
    const QStringList events = Items(sheet->general->EventCombo());
    EXPECT_EQ(events.count("Set"), 1);
    EXPECT_EQ(events.count("Reset"), 1);
    QStringList expected;
    for (const auto& [value, text] : std::vector<std::pair<int32_t, const char*>> {
             {1, "Momentary"}, {2, "Toggle"}, {3, "Set"}, {4, "Reset"}, {5, "Grouped"}, {6, "Set Analog"},
             {7, "Inc Analog"}, {8, "Dec Analog"}, {9, "Input Analog"}})
        if (key.IOEventType().IsValueAllowed(value))
            expected << text;
    EXPECT_EQ(events, expected);
    Click(*sheet, QDialogButtonBox::Cancel);
}

// The value label and edit and the scaling controls follow the chosen event.
TEST_F(TouchKeyPage, ValueAndScalingControlsFollowTheEvent)
{
    struct Case {
        const char* event;
        const char* label;
        bool value;
        bool scaling;
    };
    const Case cases[] = {
        {"Momentary", "", false, false},      {"Grouped", "Group No.", true, false},
        {"Set Analog", "Value", true, false}, {"Inc Analog", "Value", true, false},
        {"Dec Analog", "Value", true, false}, {"Input Analog", "", false, true},
    };
    auto sheet = OpenKey(NewKey(TouchKeyFunction::IO));
    DiaGrTouchKeyGeneral& page = *sheet->general;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        Choose(page.EventCombo(), c.event);
        EXPECT_EQ(page.ValueLabel()->text(), c.label);
        EXPECT_EQ(page.ValueEdit()->isEnabled(), c.value);
        for (QWidget* control : {static_cast<QWidget*>(page.ScalingGroup()), static_cast<QWidget*>(page.OffsetEdit()),
                                 static_cast<QWidget*>(page.GainEdit()), static_cast<QWidget*>(page.CalcButton())})
            EXPECT_EQ(control->isEnabled(), c.scaling);
    }
    Click(*sheet, QDialogButtonBox::Cancel);
}

// A group number stays as typed; an analog value is limited to the signal's data type.
TEST_F(TouchKeyPage, EventValueIsFormattedByTheEventAndTheSignalsDataType)
{
    {
        DGrTouchKey& key = NewKey(TouchKeyFunction::IO, TouchKeyEvent::Grouped);
        auto sheet = OpenKey(key);
        EXPECT_EQ(sheet->general->ValueLabel()->text(), "Group No.");
        Type(sheet->general->ValueEdit(), "12");
        sheet->general->EventCombo()->setFocus();
        EXPECT_EQ(sheet->general->ValueEdit()->text(), "12");
        Click(*sheet, QDialogButtonBox::Ok);
        EXPECT_EQ(key.EventValue().Get(), "12");
    }
    {
        DGrTouchKey& key = NewKey(TouchKeyFunction::IO, TouchKeyEvent::SetAnalog);
        // The plain word address is a signed 16-bit signal.
        ASSERT_EQ(key.IO().GetDatatype(), 2u);
        auto sheet = OpenKey(key);
        Type(sheet->general->ValueEdit(), "40000");
        sheet->general->EventCombo()->setFocus();
        EXPECT_EQ(sheet->general->ValueEdit()->text(), "32767");
        Click(*sheet, QDialogButtonBox::Ok);
        EXPECT_EQ(key.EventValue().Get(), "32767");
    }
}

// Leaving the I/O action for a block jump empties the signal group on the page.
TEST_F(TouchKeyPage, JumpEmptiesTheSignalGroup)
{
    auto sheet = OpenKey(NewKey(TouchKeyFunction::IO));
    DiaGrTouchKeyGeneral& page = *sheet->general;
    EXPECT_EQ(page.AddressEdit()->text(), kWord);
    ClickAction(page, KeyAction::Jump);
    EXPECT_TRUE(page.AddressEdit()->text().isEmpty());
    EXPECT_TRUE(page.SignalNameEdit()->text().isEmpty());
    EXPECT_TRUE(page.IndexCombo()->currentText().isEmpty());
    EXPECT_TRUE(page.DatatypeCombo()->currentText().isEmpty());
    EXPECT_FALSE(page.AddressEdit()->isEnabled());
    Click(*sheet, QDialogButtonBox::Cancel);
}

// A typed number is the jump's block whether or not the block has a name; choosing a name
// shows its block's number.
TEST_F(TouchKeyPage, BlockNumberAndNameCombosFollowEachOther)
{
    DGrTouchKey& key = NewKey(TouchKeyFunction::AlarmList);
    auto sheet = OpenKey(key);
    DiaGrTouchKeyGeneral& page = *sheet->general;
    ClickAction(page, KeyAction::Jump);
    Choose(page.BlockNameCombo(), "Pumps");
    EXPECT_EQ(page.BlockNoCombo()->currentText(), QString::number(PopulatedProject::kGraphicBlockNo));
    Type(page.BlockNoCombo()->lineEdit(), QString::number(kNamelessBlockNo));
    EXPECT_EQ(page.BlockNameCombo()->currentIndex(), -1);
    Click(*sheet, QDialogButtonBox::Ok);
    EXPECT_EQ(sheet->result(), QDialog::Accepted);
    EXPECT_EQ(key.Type().GetValue(), TouchKeyFunction::BlockJump);
    EXPECT_EQ(key.BlockNo().GetValue(), uint32_t(kNamelessBlockNo));
}

TEST_F(TouchKeyPage, EditMacrosRunsTheMacroDialogAndRefillsTheListAfterOk)
{
    CDiaMacro::Register();
    const int32_t before = GetMacrosContainer()->GetCount();
    ASSERT_GT(before, 0);
    DGrTouchKey& key = NewKey(TouchKeyFunction::Macro);
    auto sheet = OpenKey(key);
    ASSERT_EQ(sheet->general->MacroCombo()->count(), before);
    WorkSheet(
        [&sheet] {
            QTest::mouseClick(sheet->general->EditMacrosButton(), Qt::LeftButton);
            return short(0);
        },
        [](QDialog* modal) {
            auto* dialog = qobject_cast<CDiaMacro*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->DeleteItem(dialog->GetTree()->topLevelItem(0));
            dialog->accept();
        });
    EXPECT_EQ(sheet->general->MacroCombo()->count(), before - 1);
    RegisterDialog("CDiaMacro", {});
    Click(*sheet, QDialogButtonBox::Cancel);
}

// The macro radio chooses the first macro; a macro number without a macro is kept.
TEST_F(TouchKeyPage, MacroChoiceWritesTheMacroNumberAndAnUnknownOneIsKept)
{
    ASSERT_GT(GetMacrosContainer()->GetCount(), 0);
    const uint32_t first = GetMacrosContainer()->GetMacroAt(0)->no.GetValue();
    {
        DGrTouchKey& key = NewKey(TouchKeyFunction::AlarmList);
        key.Value().SetValue(first + 40);
        auto sheet = OpenKey(key);
        ClickAction(*sheet->general, KeyAction::Macro);
        EXPECT_EQ(sheet->general->MacroCombo()->currentIndex(), 0);
        EXPECT_TRUE(sheet->general->EditMacrosButton()->isEnabled());
        Click(*sheet, QDialogButtonBox::Ok);
        EXPECT_EQ(key.Type().GetValue(), TouchKeyFunction::Macro);
        EXPECT_EQ(key.Value().GetValue(), first);
    }
    {
        DGrTouchKey& key = NewKey(TouchKeyFunction::Macro);
        key.Value().SetValue(first + 40);
        auto sheet = OpenKey(key);
        EXPECT_EQ(sheet->general->MacroCombo()->currentIndex(), -1);
        Click(*sheet, QDialogButtonBox::Ok);
        EXPECT_EQ(key.Value().GetValue(), first + 40);
    }
}

// "Calc..." works the scaling out into the page's offset and gain, which OK writes.
TEST_F(TouchKeyPage, CalculatorFillsTheScalingThatOkWrites)
{
    DGrTouchKey& key = NewKey(TouchKeyFunction::IO, TouchKeyEvent::InpAnalog);
    auto sheet = OpenKey(key);
    DiaGrTouchKeyGeneral& page = *sheet->general;
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* calculator = dynamic_cast<CDiaOffsetGainCalc*>(QApplication::activeModalWidget());
        ASSERT_NE(calculator, nullptr);
        shown = true;
        QApplication::setActiveWindow(calculator);
        Type(calculator->PanelLowEdit(), "0");
        Type(calculator->PanelHighEdit(), "100");
        Type(calculator->ControllerLowEdit(), "0");
        Type(calculator->ControllerHighEdit(), "4000");
        QTest::mouseClick(calculator->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QTest::mouseClick(page.CalcButton(), Qt::LeftButton);
    ASSERT_TRUE(shown);
    QApplication::setActiveWindow(sheet.get());
    EXPECT_EQ(page.GainEdit()->text(), "0.025");
    EXPECT_EQ(page.OffsetEdit()->text(), "0");
    Click(*sheet, QDialogButtonBox::Ok);
    EXPECT_EQ(sheet->result(), QDialog::Accepted);
    EXPECT_EQ(key.Gain().GetValue(), 0.025);
}

// Cancel after changes on both pages leaves the saved project byte for byte as it was.
TEST_F(TouchKeyPage, CancelLeavesTheProjectFileUnchanged)
{
    DGrTouchKey& key = NewKey(TouchKeyFunction::IO, TouchKeyEvent::Grouped);
    const std::string before = ProjectBytes();
    auto sheet = OpenKey(key);
    Type(sheet->general->ValueEdit(), "7");
    sheet->general->EventCombo()->setFocus();
    ClickIndicator(sheet->general->StyleRadio(0));
    ClickAction(*sheet->general, KeyAction::Jump);
    ShowPage(*sheet, sheet->access);
    sheet->access->LevelCombo()->setFocus();
    QTest::keyClick(sheet->access->LevelCombo(), Qt::Key_End);
    Click(*sheet, QDialogButtonBox::Cancel);
    EXPECT_EQ(sheet->result(), QDialog::Rejected);
    EXPECT_FALSE(m_document.modified);
    EXPECT_TRUE(ProjectBytes() == before);
}

// A key made on the pages saves, reopens equal and saves the same bytes again.
TEST_F(TouchKeyPage, KeyMadeOnThePagesSurvivesSaveAndReopen)
{
    DGrTouchKey& key = NewKey(TouchKeyFunction::IO);
    auto sheet = OpenKey(key);
    DiaGrTouchKeyGeneral& page = *sheet->general;
    Choose(page.EventCombo(), "Input Analog");
    Type(page.GainEdit(), "2.5");
    Type(page.OffsetEdit(), "-3");
    ClickIndicator(page.StyleRadio(2));
    ShowPage(*sheet, sheet->access);
    Type(sheet->access->MaxEdit(), "900");
    Click(*sheet, QDialogButtonBox::Ok);
    ASSERT_EQ(sheet->result(), QDialog::Accepted);
    EXPECT_EQ(key.IOEventType().GetValue(), TouchKeyEvent::InpAnalog);
    EXPECT_EQ(key.Gain().GetValue(), 2.5);
    EXPECT_EQ(key.Offset().GetValue(), -3.0);
    EXPECT_EQ(key.ButtonType().GetValue(), 3);
    EXPECT_EQ(key.MaxValue().GetValue(), 900.0);

    const auto first = m_temp / "first.hna";
    const auto second = m_temp / "second.hna";
    ASSERT_TRUE(WriteProjectFile(Project(), first));
    std::unique_ptr<DProject> reopened = OpenProjectFile(first);
    ASSERT_NE(reopened, nullptr);
    CurrentProjectScope scope(reopened.get());
    DBlock* block = GetBlockContainer()->FindBlock(PopulatedProject::kGraphicBlockNo);
    ASSERT_NE(block, nullptr);
    DContainer::Position position;
    auto* copy = dynamic_cast<DGrTouchKey*>(block->GetFirst(position));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsEqualTo(key));
    ASSERT_TRUE(WriteProjectFile(*reopened, second));
    const std::string record = FirstKeyRecord(FileBytes(first));
    EXPECT_NE(record.find("IOEvent=InpAnalog"), std::string::npos);
    EXPECT_NE(record.find("Gain=2.5"), std::string::npos);
    EXPECT_TRUE(record == FirstKeyRecord(FileBytes(second)));
}


// In another language the page shows the language file's functions, events and value
// labels, choosing a translated event still enables the controls of that event, and the
// project file keeps the keywords.
TEST_F(TouchKeyPage, ALanguageFileTranslatesTheChoicesAndThePageStillFollowsTheEvent)
{
    const ProgramLanguageFile language(m_temp / "langnor.lng",
                                    "10090=Kortvarig\n10091=Veksle\n10092=Sett\n10093=Nullstill\n10094=Gruppert\n"
                                    "10095=Sett analog\n10096=\xd8k analog\n10097=Senk analog\n10098=Analog inn\n"
                                    "452=Verdi\n453=Gruppe nr.\n11255=Vis alarmliste\n11264=Les oppskrift\n");
    {
        // A key on a bit, which a group number can drive.
        DGrTouchKey& key = NewKey(TouchKeyFunction::IO, TouchKeyEvent::Grouped);
        key.IOEventType().SetValue(TouchKeyEvent::Momentary);
        auto sheet = OpenKey(key);
        DiaGrTouchKeyGeneral& page = *sheet->general;
        QStringList expected;
        for (const auto& [value, text] : std::vector<std::pair<int32_t, QString>>{
                 {1, "Kortvarig"}, {2, "Veksle"}, {3, "Sett"}, {4, "Nullstill"}, {5, "Gruppert"},
                 {6, "Sett analog"}, {7, QString::fromLatin1("\xd8k analog")}, {8, "Senk analog"}, {9, "Analog inn"}})
            if (key.IOEventType().IsValueAllowed(value))
                expected << text;
        EXPECT_EQ(Items(page.EventCombo()), expected);
        EXPECT_EQ(page.EventCombo()->currentText(), "Kortvarig");

        struct Case {
            QString event;
            const char* label;
            bool value;
            bool scaling;
        };
        const Case cases[] = {
            {"Gruppert", "Gruppe nr.", true, false},
            {"Sett analog", "Verdi", true, false},
            {QString::fromLatin1("\xd8k analog"), "Verdi", true, false},
            {"Senk analog", "Verdi", true, false},
            {"Analog inn", "", false, true},
            {"Veksle", "", false, false},
            {"Gruppert", "Gruppe nr.", true, false},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.event.toStdString());
            Choose(page.EventCombo(), c.event);
            EXPECT_EQ(page.ValueLabel()->text(), c.label);
            EXPECT_EQ(page.ValueEdit()->isEnabled(), c.value);
            EXPECT_EQ(page.ScalingGroup()->isEnabled(), c.scaling);
        }
        Type(page.ValueEdit(), "12");
        Click(*sheet, QDialogButtonBox::Ok);
        ASSERT_EQ(sheet->result(), QDialog::Accepted);
        EXPECT_EQ(key.IOEventType().GetValue(), TouchKeyEvent::Grouped);
        EXPECT_EQ(key.EventValue().Get(), "12");
        const std::string record = FirstKeyRecord(ProjectBytes());
        EXPECT_NE(record.find("IOEvent=Grouped\n"), std::string::npos) << record;
        EXPECT_NE(record.find("EventValue=12"), std::string::npos) << record;
    }
    {
        // Leaving the I/O action shows "Momentary" again, without a value label.
        DGrTouchKey& key = NewKey(TouchKeyFunction::IO, TouchKeyEvent::Grouped);
        auto sheet = OpenKey(key);
        ClickAction(*sheet->general, KeyAction::Function);
        EXPECT_EQ(sheet->general->EventCombo()->currentText(), "Kortvarig");
        EXPECT_EQ(sheet->general->ValueLabel()->text(), "");
        Click(*sheet, QDialogButtonBox::Cancel);
    }
    {
        DGrTouchKey& key = NewKey(TouchKeyFunction::AlarmList);
        auto sheet = OpenKey(key);
        EXPECT_EQ(sheet->general->FunctionCombo()->currentText(), "Vis alarmliste");
        Choose(sheet->general->FunctionCombo(), "Les oppskrift");
        Click(*sheet, QDialogButtonBox::Ok);
        ASSERT_EQ(sheet->result(), QDialog::Accepted);
        EXPECT_EQ(key.Type().GetValue(), 15);
        const std::string record = FirstKeyRecord(ProjectBytes());
        EXPECT_NE(record.find("Type=RecRead\n"), std::string::npos) << record;
    }
}

} // namespace
} // namespace td::test
