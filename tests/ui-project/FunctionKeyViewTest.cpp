// The function key view on the 70-line fixture project (global keys F1 I/O, F2 jump to
// block 12, F3 jump to the missing block 99; macros "Start" and "Stop"): opened through
// the document's command, by EditProjectObject and not at all for a model without
// function keys; its rows of both key ranges, Update and Clear with the hints the other
// views get, the enabling of several selected rows and the macro list after "Edit macros".

#include "BlockDialogFixture.h"

#include "objects/lists/DKey.h"
#include "objects/lists/DKeyContainer.h"
#include "objects/lists/DMacrosContainer.h"
#include "objects/lists/KeySteps.h"
#include "support/ReplaceText.h"
#include "terminal/ModelFactory.h"
#include "terminal/THardware.h"
#include "widgets/CJQListCtrl.h"
#include "ui/panels/EditProjectObject.h"
#include "ui/project/CDiaMacro.h"
#include "ui/project/CDiaNewMacro.h"
#include "ui/project/CViewFKey.h"
#include "ui/shell/ViewOpening.h"
#include "ui/shell/ViewSelections.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace td::test {
namespace {

constexpr uint32_t kFunctionKeyCommand = 30013;

class FunctionKeyView : public BlockDialogTest {
protected:
    CViewFKey* OpenView()
    {
        App().GetMainFrame()->OnCommand(kFunctionKeyCommand);
        m_view = dynamic_cast<CViewFKey*>(FindViewOfKind(kViewFunctionKeys));
        return m_view;
    }
    CJQListCtrl& List() { return *m_view->GetEditor().GetListControl(); }
    std::string Row(int row) { return RowText(List(), row); }
    void ClickRow(int row) { ClickListRow(List(), row); }
    int Selected() { return m_view->GetEditor().GetSelectedRow(); }
    bool Enabled(int32_t id) { return Item(*m_view, id)->isEnabled(); }
    DKeyContainer& Keys() { return *GetKeyContainer(); }
    int FirstRangeCount() { return Model().GetFunctionKeys()->GetKeyCount(); }

    CViewFKey* m_view = nullptr;
};

TEST_F(FunctionKeyView, CommandShowsBothKeyRangesInFourColumns)
{
    OpenFixture(kKeysProject);
    ASSERT_NE(OpenView(), nullptr);
    EXPECT_EQ(m_view->GetViewTitle(), "Function keys");
    QTreeWidgetItem* header = List().headerItem();
    ASSERT_EQ(List().columnCount(), 4);
    EXPECT_EQ(header->text(0), "Key");
    EXPECT_EQ(header->text(1), "Function");
    EXPECT_EQ(header->text(2), "Value");
    EXPECT_EQ(header->text(3), "Name");
    const int w = List().columnWidth(0);
    EXPECT_GT(w, 0);
    // The unit is a fifth of the list's width less 20, as the list is shown.
    EXPECT_EQ(w, (List().width() - 20) / 5);
    EXPECT_EQ(List().columnWidth(1), 2 * w);
    EXPECT_EQ(List().columnWidth(2), w);
    EXPECT_EQ(List().columnWidth(3), w);

    EXPECT_EQ(Row(0), "F1|I/O Momentary|M8192|");
    EXPECT_EQ(Row(1), "F2|Jump to specified block|12|");
    EXPECT_EQ(Row(2), "F3|Jump to specified block|99|*** MISSING BLOCK ***");
    ASSERT_EQ(List().topLevelItemCount(), FirstRangeCount()) << "the model's second range is empty";
    EXPECT_EQ(Selected(), 0);
    EXPECT_FALSE(Item(*m_view, CViewFKey::kKeyField)->isVisible());
}

// A block renamed in its header dialog while the view is open: the jump key's row and the
// block names to choose from kept the old name until the view was opened again.
TEST_F(FunctionKeyView, ARenamedBlockShowsItsNewNameAtOnce)
{
    OpenFixture(kKeysProject);
    ASSERT_NE(OpenView(), nullptr);
    ClickRow(1);
    ASSERT_EQ(Row(1), "F2|Jump to specified block|12|");
    ASSERT_FALSE(m_view->IsModified());
    ASSERT_NO_FATAL_FAILURE(RenameInHeaderDialog(12, "FILLING"));
    EXPECT_EQ(Row(1), "F2|Jump to specified block|12|FILLING");
    EXPECT_EQ(Item<QComboBox>(*m_view, CViewFKey::kBlockName)->currentText(), "FILLING");
    EXPECT_EQ(Selected(), 1);
    EXPECT_FALSE(m_view->IsModified());
}

// Selecting keys is no edit: showing a key marked the view modified, so the click on F2
// asked at once whether to discard changes, and so did Exit.
TEST_F(FunctionKeyView, ClickingKeysAsksNothing)
{
    int opened = 0;
    for (const std::string& model : PopulatedModels()) {
        SCOPED_TRACE(model);
        if (!OpenPopulated(model) || !OpenView())
            continue;
        ++opened;
        m_prompt.ClearAsked();
        EXPECT_FALSE(m_view->IsModified());
        for (int row = 1; row < List().topLevelItemCount(); ++row) {
            SCOPED_TRACE(row);
            ClickRow(row);
            EXPECT_EQ(Selected(), row);
            EXPECT_FALSE(m_view->IsModified());
            EXPECT_FALSE(m_view->GetFrame()->windowTitle().contains('*'));
        }
        ClickRow(0);
        EXPECT_TRUE(Messages().empty()) << Messages().front();
        m_view->CloseIfDiscarded();
        QApplication::processEvents();
        EXPECT_TRUE(Messages().empty()) << Messages().front();
        EXPECT_FALSE(DocumentModified());
    }
    EXPECT_GE(opened, 2) << "the models with function keys";
}

// Showing an I/O key puts the focus into its address; leaving the address untouched for
// the next key, or for Exit, refilled the address's lists and that counted as an edit.
TEST_F(FunctionKeyView, LeavingAnUntouchedAddressAsksNothing)
{
    OpenFixture(kKeysProject);
    ASSERT_NE(OpenView(), nullptr);
    m_view->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_view->window()));
    auto* address = Item<QLineEdit>(*m_view, CViewFKey::kAddress);
    m_prompt.ClearAsked();
    ClickRow(1);
    ClickRow(0);
    ASSERT_EQ(QApplication::focusWidget(), address);
    ClickRow(2);
    EXPECT_EQ(Selected(), 2);
    EXPECT_FALSE(m_view->IsModified());
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    ClickRow(0);
    ASSERT_EQ(QApplication::focusWidget(), address);
    Item<QPushButton>(*m_view, CViewFKey::kExit)->click();
    QApplication::processEvents();
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(FindViewOfKind(kViewFunctionKeys), nullptr) << "Exit closed the view";

    // A typed address is an edit: leaving the key asks.
    ASSERT_NE(OpenView(), nullptr);
    m_view->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_view->window()));
    ClickRow(0);
    Type(Item<QLineEdit>(*m_view, CViewFKey::kAddress), "M8193");
    m_prompt.Script(UserPrompt::Answer::No);
    ClickRow(1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Changes have been made. These will be discarded. Proceed?"});
    EXPECT_EQ(Selected(), 0);
    EXPECT_FALSE(DocumentModified());
}

// Alt+U and Alt+E opened the Functions and Edit menus instead of pressing "&Update" and
// "&Edit macros".
TEST_F(FunctionKeyView, AltAndAButtonsLetterPressesTheButtonNotTheMenu)
{
    OpenFixture(kKeysProject);
    ASSERT_NE(OpenView(), nullptr);
    m_view->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_view->window()));
    ClickRow(4);
    Click(*m_view, CViewFKey::kMacroRadio);
    bool macros = false;
    WhenModal([&macros](QWidget* modal) {
        macros = qobject_cast<CDiaMacro*>(modal) != nullptr;
        static_cast<QDialog*>(modal)->reject();
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
    EXPECT_TRUE(macros) << "Alt+E is Edit macros";
    // The closed dialog gave the focus back to the view's window.
    m_view->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_view->window()));
    Item(*m_view, CViewFKey::kMacroList)->setFocus();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    ASSERT_NE(Keys().FindKey(5), nullptr) << "Alt+U is Update";
    EXPECT_EQ(Keys().FindKey(5)->type.GetValue(), KeyFunction::Macro);
    EXPECT_EQ(Selected(), 5);
    // A letter of no control of the view still opens its menu.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
    QWidget* menu = QApplication::activePopupWidget();
    EXPECT_NE(menu, nullptr) << "Alt+F opens the File menu";
    if (menu)
        menu->close();
}

TEST_F(FunctionKeyView, ClickingKeysOfANewModbusProjectAsksNothing)
{
    OpenModel("TAVIRO71_410", "drv_modbus_responder", "ModBus S RTU", "ModBus");
    ASSERT_EQ(Project().AddLanguage(nullptr, "English"), 0);
    ASSERT_EQ(Project().AddLanguage(nullptr, "Swedish"), 1);
    Project().SetCurrentLanguage(0, false);
    ASSERT_NE(OpenView(), nullptr);
    m_prompt.ClearAsked();
    EXPECT_FALSE(m_view->IsModified());
    for (int row = 1; row < 4; ++row) {
        SCOPED_TRACE(row);
        ClickRow(row);
        EXPECT_EQ(Selected(), row);
        EXPECT_FALSE(m_view->IsModified());
    }
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(FunctionKeyView, ModelWithoutFunctionKeysOpensNoView)
{
    OpenModel("TAVIRO67_400");
    EXPECT_EQ(OpenView(), nullptr);
}

TEST_F(FunctionKeyView, UpdateStoresRemovesAndMovesOnWithItsHints)
{
    OpenFixture(kKeysProject);
    HintRecorder& views = Recorder(kViewIOXReference);
    ASSERT_NE(OpenView(), nullptr);
    ClickRow(3);
    Click(*m_view, CViewFKey::kIORadio);
    Type(Item<QLineEdit>(*m_view, CViewFKey::kAddress), "M8195");
    Click(*m_view, CViewFKey::kUpdate);
    ASSERT_NE(Keys().FindKey(4), nullptr);
    EXPECT_EQ(Keys().FindKey(4)->io.GetAddress(), "M8195");
    EXPECT_EQ(views.Hints(), (std::vector<int32_t>{19, 23}));
    EXPECT_EQ(Row(3), "F4|I/O Momentary|M8195|");
    EXPECT_EQ(Selected(), 4);
    EXPECT_TRUE(DocumentModified());
    ExpectReopensEqualAndResavesIdentical();

    // An I/O key without a signal defines nothing: the stored key goes.
    views.hints.clear();
    ClickRow(0);
    Type(Item<QLineEdit>(*m_view, CViewFKey::kAddress), "");
    Click(*m_view, CViewFKey::kUpdate);
    EXPECT_EQ(Keys().FindKey(1), nullptr);
    EXPECT_EQ(views.Hints(), std::vector<int32_t>{24});
    EXPECT_EQ(Row(0), "F1|||");
    ExpectReopensEqualAndResavesIdentical();

    // Updating the last row selects the first.
    const int last = List().topLevelItemCount() - 1;
    ClickRow(last);
    Click(*m_view, CViewFKey::kMomentaryRadio);
    Click(*m_view, CViewFKey::kUpdate);
    EXPECT_EQ(Selected(), 0);
    ExpectReopensEqualAndResavesIdentical();
}

// The key functions and events are the language file's texts in the rows and the choices;
// a translated event chosen still enables its value, and the file keeps the keywords.
TEST_F(FunctionKeyView, ALanguageFileTranslatesTheFunctionsAndEvents)
{
    UseLanguage("11250=I/U\n10090=Kortvarig\n10094=Gruppert\n453=Gruppe nr.\n11260=Hopp til blokk\n"
                "11264=Les oppskrift\n");
    OpenFixture(kKeysProject);
    ASSERT_NE(OpenView(), nullptr);
    EXPECT_EQ(Row(0), "F1|I/U Kortvarig|M8192|");
    EXPECT_EQ(Row(1), "F2|Hopp til blokk|12|");
    ClickRow(0);
    auto* event = Item<QComboBox>(*m_view, CViewFKey::kEvent);
    EXPECT_EQ(event->currentText(), "Kortvarig");
    event->setCurrentIndex(event->findText("Gruppert", Qt::MatchExactly));
    ASSERT_GE(event->currentIndex(), 0);
    emit event->activated(event->currentIndex());
    EXPECT_EQ(Item<QLabel>(*m_view, CViewFKey::kEventValueLabel)->text(), "Gruppe nr.");
    ASSERT_TRUE(Enabled(CViewFKey::kEventValue));
    Type(Item<QLineEdit>(*m_view, CViewFKey::kEventValue), "3");
    Click(*m_view, CViewFKey::kUpdate);
    ASSERT_NE(Keys().FindKey(1), nullptr);
    EXPECT_EQ(Keys().FindKey(1)->ioEventType.GetValue(), KeyIOEvent::Grouped);
    EXPECT_EQ(Row(0), "F1|I/U Gruppert: 3|M8192|");

    ClickRow(3);
    Click(*m_view, CViewFKey::kOtherRadio);
    auto* other = Item<QComboBox>(*m_view, CViewFKey::kOtherList);
    other->setCurrentIndex(other->findText("Les oppskrift", Qt::MatchExactly));
    ASSERT_GE(other->currentIndex(), 0);
    Click(*m_view, CViewFKey::kUpdate);
    ASSERT_NE(Keys().FindKey(4), nullptr);
    EXPECT_EQ(Keys().FindKey(4)->type.GetValue(), 16);
    const std::string saved = SavedBytes();
    EXPECT_NE(saved.find("IOEventType=Grouped"), std::string::npos);
    EXPECT_NE(saved.find("Type=RecRead"), std::string::npos);
    EXPECT_EQ(saved.find("Gruppert"), std::string::npos);
}

// An event without a value empties the value box: the number typed for "Grouped" stayed
// in the disabled box, was stored with "Toggle" and came back when "Grouped" was chosen
// again.
TEST_F(FunctionKeyView, AnEventWithoutAValueEmptiesTheValueBox)
{
    OpenFixture(kKeysProject);
    ASSERT_NE(OpenView(), nullptr);
    ClickRow(0);
    auto* event = Item<QComboBox>(*m_view, CViewFKey::kEvent);
    auto* value = Item<QLineEdit>(*m_view, CViewFKey::kEventValue);
    const auto choose = [event](const QString& text) {
        const int index = event->findText(text, Qt::MatchExactly);
        ASSERT_GE(index, 0) << text.toStdString();
        event->setFocus();
        while (event->currentIndex() != index)
            QTest::keyClick(event, event->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    };
    choose("Grouped");
    ASSERT_TRUE(value->isEnabled());
    Type(value, "5");
    choose("Toggle");
    EXPECT_FALSE(value->isEnabled());
    EXPECT_EQ(value->text(), "");
    Click(*m_view, CViewFKey::kUpdate);
    ASSERT_NE(Keys().FindKey(1), nullptr);
    EXPECT_EQ(Keys().FindKey(1)->ioEventType.GetTextValue(), "Toggle");
    EXPECT_EQ(Keys().FindKey(1)->eventValue.GetTextValue(), DKey(1).eventValue.GetTextValue());
    EXPECT_EQ(Row(0), "F1|I/O Toggle|M8192|");
    EXPECT_TRUE(DocumentModified());
    ExpectReopensEqualAndResavesIdentical();

    ClickRow(0);
    choose("Grouped");
    EXPECT_TRUE(value->isEnabled());
    EXPECT_EQ(value->text(), "");
}

// A value typed after the function click was once stored without the key converter's check.
TEST_F(FunctionKeyView, TypedValuesAreCheckedBeforeTheyAreStored)
{
    OpenFixture(kKeysProject);
    ASSERT_NE(OpenView(), nullptr);
    ClickRow(4);
    Click(*m_view, CViewFKey::kIncrementRadio);
    Type(Item<QLineEdit>(*m_view, CViewFKey::kIncrementValue), "4");
    auto* level = Item<QComboBox>(*m_view, CViewFKey::kSecurityNumber);
    ASSERT_TRUE(level->isEnabled());
    level->lineEdit()->selectAll();
    QTest::keyClicks(level->lineEdit(), "9");
    Click(*m_view, CViewFKey::kUpdate);
    EXPECT_EQ(Keys().FindKey(5), nullptr) << "the refused key is not stored";
    EXPECT_EQ(Selected(), 4);
    level->lineEdit()->selectAll();
    QTest::keyClicks(level->lineEdit(), "2");
    Click(*m_view, CViewFKey::kUpdate);
    ASSERT_NE(Keys().FindKey(5), nullptr);
    EXPECT_EQ(Keys().FindKey(5)->value.GetValue(), 4u);
    ExpectReopensEqualAndResavesIdentical();
}

// A refused Update left the focus on the button: the user had to find the refused value.
TEST_F(FunctionKeyView, ARefusedValueTakesTheFocusToItsControl)
{
    OpenFixture(kKeysProject);
    ASSERT_NE(OpenView(), nullptr);
    m_view->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_view->window()));
    ClickRow(4);
    Click(*m_view, CViewFKey::kIncrementRadio);
    auto* level = Item<QComboBox>(*m_view, CViewFKey::kSecurityNumber);
    level->lineEdit()->selectAll();
    QTest::keyClicks(level->lineEdit(), "9");
    auto* update = Item<QPushButton>(*m_view, CViewFKey::kUpdate);
    update->setFocus(Qt::TabFocusReason);
    QTest::keyClick(update, Qt::Key_Space);
    EXPECT_EQ(Keys().FindKey(5), nullptr) << "the refused key is not stored";
    const QWidget* focused = QApplication::focusWidget();
    EXPECT_TRUE(focused == level || focused == level->lineEdit());
    EXPECT_FALSE(m_document->IsModified());
}

TEST_F(FunctionKeyView, TwoRowsDisableTheFunctionsButKeepTheMacroControls)
{
    OpenFixture(kKeysProject);
    ASSERT_NE(OpenView(), nullptr);
    ClickRow(4);
    Click(*m_view, CViewFKey::kMacroRadio);
    EXPECT_EQ(Item<QComboBox>(*m_view, CViewFKey::kMacroList)->currentText(), "Start");
    // A second row joins the selection without the panel being reloaded.
    List().topLevelItem(5)->setSelected(true);
    ASSERT_EQ(List().selectedItems().size(), 2);
    m_view->GetEditor().UpdateControls();
    for (const int32_t id : {CViewFKey::kIORadio, CViewFKey::kSetRadio, CViewFKey::kIncrementRadio,
                             CViewFKey::kDecrementRadio, CViewFKey::kMomentaryRadio, CViewFKey::kJumpRadio,
                             CViewFKey::kOtherRadio, CViewFKey::kMacroRadio, CViewFKey::kUpdate, CViewFKey::kClear})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(CViewFKey::kMacroList));
    EXPECT_TRUE(Enabled(CViewFKey::kEditMacros));

    // Choosing two rows as a user does shows an empty key: nothing is enabled.
    QTreeWidgetItem* other = List().topLevelItem(7);
    m_prompt.Script(UserPrompt::Answer::Yes);
    QTest::mouseClick(List().viewport(), Qt::LeftButton, Qt::ControlModifier, List().visualItemRect(other).center());
    ASSERT_GE(List().selectedItems().size(), 2);
    for (const int32_t id : {CViewFKey::kIORadio, CViewFKey::kMacroRadio, CViewFKey::kMacroList, CViewFKey::kUpdate})
        EXPECT_FALSE(Enabled(id)) << id;
}

TEST_F(FunctionKeyView, ClearAsksAndShowsTheNextRowsKey)
{
    OpenFixture(kKeysProject);
    HintRecorder& views = Recorder(kViewTest);
    ASSERT_NE(OpenView(), nullptr);
    ClickRow(0);
    m_prompt.Script(UserPrompt::Answer::No);
    Click(*m_view, CViewFKey::kClear);
    ASSERT_FALSE(m_prompt.Asked().empty());
    EXPECT_EQ(m_prompt.Asked().back().text, "Selected function key will be deleted. Proceed?");
    EXPECT_NE(Keys().FindKey(1), nullptr) << "No keeps the key";
    EXPECT_TRUE(views.hints.empty());

    m_prompt.Script(UserPrompt::Answer::Yes);
    Click(*m_view, CViewFKey::kClear);
    EXPECT_EQ(Keys().FindKey(1), nullptr);
    EXPECT_EQ(views.Hints(), (std::vector<int32_t>{18, 24}));
    EXPECT_EQ(Row(0), "F1|||");
    EXPECT_EQ(Selected(), 1);
    // The panel shows the selected row's key (the jump to block 12), not the cleared one.
    EXPECT_TRUE(Item<QRadioButton>(*m_view, CViewFKey::kJumpRadio)->isChecked());
    EXPECT_EQ(Item<QComboBox>(*m_view, CViewFKey::kBlockNumber)->currentText(), "12");
    EXPECT_TRUE(DocumentModified());
    ExpectReopensEqualAndResavesIdentical();
}

TEST_F(FunctionKeyView, EditMacrosRefillsTheMacroList)
{
    OpenFixture(kKeysProject);
    ASSERT_NE(OpenView(), nullptr);
    ClickRow(4);
    Click(*m_view, CViewFKey::kMacroRadio);
    WhenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<CDiaMacro*>(modal);
        ASSERT_NE(dialog, nullptr);
        WhenModal([](QWidget* name) {
            Type(Item<QLineEdit>(*name, CDiaNewMacro::kName), "Fill");
            Click(*name, 1);
        });
        Click(*dialog, CDiaMacro::kAddMacro);
        Click(*dialog, 1);
    });
    Click(*m_view, CViewFKey::kEditMacros);
    auto* macros = Item<QComboBox>(*m_view, CViewFKey::kMacroList);
    ASSERT_EQ(macros->count(), 3);
    EXPECT_EQ(macros->itemText(0), "Fill") << "macro 0 comes first";
    EXPECT_NE(GetMacrosContainer()->FindMacro("Fill"), nullptr);
}

TEST_F(FunctionKeyView, EditProjectObjectSelectsTheKeysRow)
{
    OpenFixture(kKeysProject);
    EXPECT_EQ(EditProjectObject(Keys().FindKey(3), 0), 1);
    m_view = dynamic_cast<CViewFKey*>(FindViewOfKind(kViewFunctionKeys));
    ASSERT_NE(m_view, nullptr);
    EXPECT_EQ(Selected(), 2);
    EXPECT_EQ(GetViewSelections().FunctionKeyViewStartRow, 0) << "read once";
}

// The row of a key was once taken as its number minus 1, wrong for the second range.
TEST_F(FunctionKeyView, SecondRangeFollowsTheFirstAndItsKeysAreFoundByNumber)
{
    // No model of this edition has a second range; an older model class has.
    OpenModel("TAVIRO70_420");
    Project().SetTerminal(CreateModel("ZEV90_110"));
    const TFKey* first = Model().GetFunctionKeys();
    const TFKey* second = Model().GetMacroKeys();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_GT(second->GetKeyCount(), 1);
    const int32_t keyNo = second->GetFirstKeyNo() + 1;
    DKey key(keyNo);
    key.type.SetValue(KeyFunction::Return);
    Keys().StoreKey(keyNo, key);
    EXPECT_EQ(EditProjectObject(Keys().FindKey(keyNo), 0), 1);
    m_view = dynamic_cast<CViewFKey*>(FindViewOfKind(kViewFunctionKeys));
    ASSERT_NE(m_view, nullptr);
    ASSERT_EQ(List().topLevelItemCount(), first->GetKeyCount() + second->GetKeyCount());
    EXPECT_EQ(Row(first->GetKeyCount()), "F" + std::to_string(second->GetFirstKeyNo()) + "|||");
    EXPECT_EQ(Selected(), first->GetKeyCount() + 1);
    EXPECT_EQ(Row(Selected()), "F" + std::to_string(keyNo) + "|Return to previous block||");
}

TEST_F(FunctionKeyView, PictureOfTheView)
{
    OpenFixture(kKeysProject);
    ASSERT_NE(OpenView(), nullptr);
    m_view->GetFrame()->grab().save(
        QString::fromStdString((std::filesystem::current_path() / "function-key-view.png").string()));
    EXPECT_GE(m_view->width(), 100);
}

} // namespace
} // namespace td::test
