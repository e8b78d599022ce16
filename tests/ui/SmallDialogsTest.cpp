// The small shared dialogs driven as a user drives them: symbol names on real projects of
// models with and without long or case-blind names, the overwrite question, new file names,
// the colour conversion and rebind choices.

#include "compiler/blocks/TOSymbol.h"
#include "core/ProjectAccessors.h"
#include "objects/lists/DSymbol.h"
#include "objects/lists/DSymbolContainer.h"
#include "platform/UserPrompt.h"
#include "project/DMain.h"
#include "project/DProject.h"
#include "support/ClickButton.h"
#include "support/InternDriverProject.h"
#include "support/ReplaceText.h"
#include "support/TypeKeys.h"
#include "terminal/Terminal.h"
#include "terminal/TerminalCatalogue.h"
#include "terminal/BuiltInSymbol.h"
#include "ui/controls/CZEVEdit.h"
#include "ui/dialogs/CDiaColorRes.h"
#include "ui/dialogs/CDiaNewFilename.h"
#include "ui/dialogs/CRebind.h"
#include "ui/dialogs/CSymbolAlreadyExistDlg.h"
#include "ui/dialogs/CSymbolNameDlg.h"
#include "ui/shell/TextCodec.h"
#include "platform/CodePage.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace td::test {
namespace {

// The dialog must own a QDialogButtonBox that holds the wanted button, because neither lookup is
// checked before the click.
void Press(QDialog& dialog, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(which), Qt::LeftButton);
}

// Types over the edit's whole text, as a user does after selecting it.
void Retype(QLineEdit* edit, const QString& text)
{
    // The old text has to go first, or "pump" typed over "START" would end up joined to it. An
    // empty text stops here in effect and leaves the edit empty.
    test::Type(edit, QString());
    test::TypeKeys(edit, text);
}

// Joins text and caption of each question in the order asked, so that one vector comparison checks
// number, order and wording at once. The icon is not part of the string and has to be checked
// separately.
std::vector<std::string> Texts(const ScriptedUserPrompt& prompt)
{
    std::vector<std::string> texts;
    for (const auto& question : prompt.Asked())
        texts.push_back(question.text + " | " + question.caption);
    return texts;
}

// The first model whose symbol converter answers the condition.
std::unique_ptr<Terminal> ModelWhere(const std::function<bool(const TOSymbol&)>& condition)
{
    // Ids 1 to 399 are tried in rising order. An id that gives no model, or a model whose
    // converter is no TOSymbol, is passed over. A model that fails the condition is destroyed
    // before the next one is built, and the caller owns the one returned. It gets null when none
    // fits, which is why both callers assert on the result.
    for (int32_t id = 1; id < 400; ++id) {
        std::unique_ptr<Terminal> model = TerminalCatalogue::CreateTerminal(id);
        auto* converter = model ? dynamic_cast<const TOSymbol*>(model->GetTOSymbol()) : nullptr;
        if (converter && condition(*converter))
            return model;
    }
    return nullptr;
}

// Gives each test a DMain of its own and catches the message boxes in a scripted prompt. A test
// then builds its project, adds the symbols to collide with, and only after that opens the dialog.
class SymbolNames : public ::testing::Test {
protected:
    // SetMain hands back the object it replaces. TearDown must put that one back, since it runs
    // before m_main is destroyed and the global would otherwise point at a dead object.
    void SetUp() override { m_previous = SetMain(&m_main); }
    void TearDown() override { SetMain(m_previous); }

    // Call this only after the InternDriverProject exists, as the symbol goes into the container
    // that GetSymbolContainer() hands out. The long name is left alone when none is given. A
    // failed ASSERT leaves only this helper, not the test that called it.
    void AddSymbol(const std::string& name, const std::string& longName = {})
    {
        DSymbol symbol;
        symbol.name.SetText(name);
        if (!longName.empty())
            symbol.longName.SetText(longName);
        ASSERT_TRUE(symbol.AllocBitmap(4, 4));
        ASSERT_NE(GetSymbolContainer()->AddSymbol(symbol), nullptr);
    }

    DMain m_main;
    DMain* m_previous = nullptr;
    ScriptedUserPrompt m_prompt;
    // Has to stay below m_prompt: members are destroyed in reverse order, so the scope ends while
    // the prompt it refers to still exists.
    UserPromptScope m_scope{m_prompt};
};

TEST_F(SymbolNames, RefusesEmptyBuiltInAndExistingNamesAndSelectsTheTextAgain)
{
    // The test needs both properties: case blindness for "pump" to meet "PUMP", and no long names
    // so that the short name is the one compared.
    std::unique_ptr<Terminal> model =
        ModelWhere([](const TOSymbol& s) { return s.IsNameCaseInsensitive() && !s.IsLongNameSupported(); });
    ASSERT_NE(model, nullptr);
    const BuiltInSymbol* builtIn = nullptr;
    // Asked before the model is moved into the project, because the local pointer is null from
    // then on. A model without a built-in symbol at index 0 merely skips the third refusal below.
    const bool hasBuiltIn = model->GetBuiltInSymbol(0, builtIn) && builtIn;
    InternDriverProject project(std::move(model), true);
    AddSymbol("PUMP");

    CSymbolNameDlg dialog("New symbol", "Name:", "START");
    dialog.show();
    auto* edit = dialog.findChild<CZEVEditOem*>("1452");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(dialog.findChild<QLabel*>("1552")->text(), "Name:");
    EXPECT_EQ(edit->text(), "START");

    // Typed lower case shows upper case: a name differing only in case is the same name.
    Retype(edit, "pump");
    EXPECT_EQ(edit->text(), "PUMP");
    Press(dialog, QDialogButtonBox::Ok);
    Retype(edit, "");
    Press(dialog, QDialogButtonBox::Ok);
    // The order follows the typing above: "pump" collides with PUMP first, then the emptied edit
    // is refused. A refusal leaves the dialog open, so the same edit serves for every attempt.
    std::vector<std::string> expected = {"A symbol with that name already exists. | Symbol name",
                                         "Symbol name may not be empty. | Symbol name"};
    if (hasBuiltIn) {
        // The built-in name is held in the OEM code page and must become UTF-8 before Qt can type
        // it.
        Retype(edit, QString::fromStdString(OemToUtf8(builtIn->name)));
        Press(dialog, QDialogButtonBox::Ok);
        expected.push_back("Symbol name must not be same as a predefined symbol. | Symbol name");
    }
    EXPECT_EQ(Texts(m_prompt), expected);
    for (const auto& asked : m_prompt.Asked())
        EXPECT_EQ(asked.icon, UserPrompt::Icon::Warning);
    // State after the last refusal: still open, with the focus back in the edit and its whole text
    // marked for typing over. If the empty name was the last attempt, both sides of the selection
    // check are empty.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.focusWidget(), edit);
    EXPECT_EQ(edit->selectedText(), edit->text());

    Retype(edit, "PUMP2");
    Press(dialog, QDialogButtonBox::Ok);
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(dialog.GetName(), "PUMP2");
}

// The stored symbol has the short name VALVE and the long name MainValve. Typing VALVE must
// therefore be accepted and typing MainValve refused, which shows that only the long name is
// compared.
TEST_F(SymbolNames, LongNamesAreComparedByTheLongNameAndLimitedByItsLength)
{
    std::unique_ptr<Terminal> model = ModelWhere([](const TOSymbol& s) { return s.IsLongNameSupported(); });
    ASSERT_NE(model, nullptr);
    InternDriverProject project(std::move(model), true);
    AddSymbol("VALVE", "MainValve");

    CSymbolNameDlg dialog("New symbol", "Name:", "");
    dialog.show();
    auto* edit = dialog.findChild<CZEVEditOem*>("1452");
    EXPECT_EQ(edit->maxLength(), DSymbol().GetMaxLongNameLength());
    Retype(edit, "VALVE");
    Press(dialog, QDialogButtonBox::Ok);
    EXPECT_EQ(dialog.result(), 1) << "the short name is no long name";

    // The first dialog closed on OK, so the second name needs a new one. The single message
    // expected below also proves that the first dialog asked nothing.
    CSymbolNameDlg again("New symbol", "Name:", "");
    again.show();
    Retype(again.findChild<CZEVEditOem*>("1452"), "MainValve");
    Press(again, QDialogButtonBox::Ok);
    EXPECT_EQ(Texts(m_prompt), std::vector<std::string>{"A symbol with that name already exists. | Symbol name"});
    EXPECT_TRUE(again.isVisible());
}

TEST(SymbolAlreadyExists, EachButtonAnswersAndNeitherEnterNorEscapeCloses)
{
    // Each pair is the object name of a button and the result its click must give: clicking "758",
    // for example, ends the dialog with 4.
    const std::pair<int, int> cases[] = {{1553, 1}, {758, 4}, {1554, 2}};
    for (const auto& [id, result] : cases) {
        CSymbolAlreadyExistDlg dialog("Symbol PUMP exists.");
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), "Question");
        EXPECT_EQ(dialog.findChild<QLabel*>("1552")->text(), "Symbol PUMP exists.");
        // Return, Escape and close() all come before the click, so the dialog has to survive the
        // three of them and still be there to be answered by a button.
        QTest::keyClick(&dialog, Qt::Key_Return);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        dialog.close();
        EXPECT_TRUE(dialog.isVisible()) << id;
        QTest::mouseClick(dialog.findChild<QPushButton*>(QString::number(id)), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible()) << id;
        EXPECT_EQ(dialog.result(), result) << id;
    }
}

TEST(NewFilename, ChecksLengthAndCharactersAndKeepsTheDialogOpenOnAFault)
{
    // The cases sit on the limits: "AB-_1234" has exactly 8 characters and passes, "ABCDEFGHI" has
    // 9 and fails. A capital umlaut is accepted while an accented small e is not, so not every
    // letter beyond ASCII is valid.
    struct Case {
        QString typed;
        const char* message;  // empty: accepted
    } const cases[] = {
        {"AB-_1234", ""},
        {"ABCDEFGHI", "Please do not enter more than 8 characters."},
        {"A B", "Name contains invalid characters."},
        {"", "Name cannot be empty."},
        {QString::fromUtf8("\xc3\x84pfel!#"), ""},
        {QString::fromUtf8("caf\xc3\xa9"), "Name contains invalid characters."},
        {"a.b", "Name contains invalid characters."},
    };
    for (const Case& test : cases) {
        // Prompt, scope and dialog are new for each case, so a question from one case cannot be
        // counted in the next.
        ScriptedUserPrompt prompt;
        UserPromptScope scope(prompt);
        CDiaNewFilename dialog;
        dialog.SetTexts("Save color scheme", "Color scheme");
        dialog.SetName("Old");
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), "Save color scheme");
        EXPECT_EQ(dialog.findChild<QGroupBox*>("868")->title(), "Color scheme");
        auto* edit = dialog.findChild<QLineEdit*>("528");
        EXPECT_EQ(edit->selectedText(), "Old");
        Retype(edit, test.typed);
        Press(dialog, QDialogButtonBox::Ok);
        // An empty message marks an accepted name: nothing was asked and the dialog closed, so the
        // checks for a refusal below do not apply.
        if (*test.message == 0) {
            EXPECT_TRUE(prompt.Asked().empty()) << test.typed.toStdString();
            EXPECT_EQ(dialog.result(), 1);
            // GetName() answers in the ANSI code page, so the typed text is converted before the
            // comparison.
            EXPECT_EQ(dialog.GetName(), ToAnsi(test.typed));
            continue;
        }
        // Asserted, not just expected, because the next lines read element 0.
        ASSERT_EQ(prompt.Asked().size(), 1u) << test.typed.toStdString();
        EXPECT_EQ(prompt.Asked()[0].text, test.message);
        EXPECT_EQ(prompt.Asked()[0].caption, "Save color scheme");
        EXPECT_EQ(prompt.Asked()[0].icon, UserPrompt::Icon::None);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(edit->selectedText(), test.typed);
    }
}

// SetTexts is not called here, which leaves the title at its default. Escape must end with 2, not
// with the 0 that a plain QDialog gives on rejection, and the typed "Day" must be dropped.
TEST(NewFilename, CancelGivesTheInitialNameBack)
{
    CDiaNewFilename dialog;
    dialog.SetName("Night");
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "New name");
    Retype(dialog.findChild<QLineEdit*>("528"), "Day");
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), 2);
    EXPECT_EQ(dialog.GetName(), "Night");
}

// Button "702" stands for choice 0 and "703" for choice 1. The click alone moves only the radio
// button; GetChoice() follows when OK is pressed.
TEST(ChoiceDialogs, ColourConversionStartsOnErrorDiffusionAndOkStoresTheChoice)
{
    CDiaColorRes dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Color conversion");
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("702")->isChecked());
    ClickIndicator(dialog.findChild<QRadioButton*>("703"));
    EXPECT_EQ(dialog.GetChoice(), 0) << "the choice changes only on OK";
    Press(dialog, QDialogButtonBox::Ok);
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(dialog.GetChoice(), 1);
}

// A choice of -1 means that neither button is set; "1511" is choice 0 and "1512" choice 1. The
// second dialog starts at 0, has "1512" clicked and is cancelled, so it must still answer 0.
TEST(ChoiceDialogs, RebindStartsWithNeitherAndTakesTheClickedChoiceOnOk)
{
    CRebind dialog;
    dialog.show();
    EXPECT_EQ(dialog.GetChoice(), -1);
    auto* keepName = dialog.findChild<QRadioButton*>("1511");
    auto* keepAddress = dialog.findChild<QRadioButton*>("1512");
    EXPECT_FALSE(keepName->isChecked());
    EXPECT_FALSE(keepAddress->isChecked());
    ClickIndicator(keepAddress);
    Press(dialog, QDialogButtonBox::Ok);
    EXPECT_EQ(dialog.GetChoice(), 1);

    CRebind preselected;
    preselected.SetChoice(0);
    preselected.show();
    EXPECT_TRUE(preselected.findChild<QRadioButton*>("1511")->isChecked());
    ClickIndicator(preselected.findChild<QRadioButton*>("1512"));
    Press(preselected, QDialogButtonBox::Cancel);
    EXPECT_EQ(preselected.result(), 2);
    EXPECT_EQ(preselected.GetChoice(), 0);
}

} // namespace
} // namespace td::test
