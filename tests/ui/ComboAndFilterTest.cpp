// The combo box utilities and the character filters of the program's edit boxes, on real
// widgets typed into as a user types.
#include "core/DDataField.h"
#include "objects/lists/DPassword.h"
#include "objects/lists/DSymbol.h"
#include "objects/lists/DSymbolContainer.h"
#include "terminal/models/Taviro30.h"
#include "terminal/models/ZevModels.h"
#include "ui/controls/CJQComboBox.h"
#include "ui/dialogs/ComboChoices.h"
#include "support/ProjectWithTerminal.h"
#include "support/TypeKeys.h"
#include "ui/dialogs/ControlFilters.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QStyle>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace td;

namespace {

// Display texts in the ANSI code page: "Groß" carries a byte above 127.
EnumEntry g_sizeRows[] = {
    {0, "", "None", 0, 0},
    {1, "Small", "Small", 0, 0},
    {2, "Gro\xDF", "Large", 0, 0},
    {3, "Huge", "Huge", 0, 0},
};
// The count is passed apart from the rows, so a new row needs this 4 and the one in GetEnumCount
// raised together.
EnumArray g_sizeTable(g_sizeRows, 4);

// A size field that refuses the huge size, as a model refuses a choice it lacks.
class SizeField : public DEnumerated {
public:
    const char* GetKeyword() const override { return "Size"; }
    int32_t& GetValueStorage() override { return m_value; }
    EnumArray& GetEnumArray() const override { return g_sizeTable.LoadTexts(); }
    int GetEnumCount() const override { return 4; }
    // Refuses 3 before the base class is asked. Any other number is left to the base class,
    // including 0, which the filled combos below lack as well.
    bool IsValueAllowed(int32_t value) const override { return value != 3 && DEnumerated::IsValueAllowed(value); }

private:
    // Starts at 2, so the tests that never set a value can rely on the field's text being "Groß".
    int32_t m_value = 2;
};

QStringList itemTexts(const QComboBox& combo)
{
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i)
        texts << combo.itemText(i);
    return texts;
}

} // namespace

TEST(ComboChoices, FillOffersTheAcceptedChoicesWithTheirNumbers)
{
    SizeField field;
    QComboBox combo;
    FillComboFromChoices(field, combo);
    EXPECT_EQ(itemTexts(combo), (QStringList{"Small", QString::fromUtf8("Groß")}));
    // The item data is the choice number, which skips the refused choices.
    EXPECT_EQ(combo.itemData(0).toInt(), 1);
    // Position 1 carries choice number 2, so an item's index can't stand in for the choice it
    // means.
    EXPECT_EQ(combo.itemData(1).toInt(), 2);
}

TEST(ComboChoices, SelectFindsTheFieldTextWholeAndWithoutCase)
{
    SizeField field;
    QComboBox combo;
    ASSERT_TRUE(FillComboAndSelect(field, combo));
    EXPECT_EQ(combo.currentText(), QString::fromUtf8("Groß"));

    // The field's text is "Groß" in each case. "GROß" matches it at index 1, while "Gro" is too
    // short and "Große" too long.
    const struct {
        QStringList items;
        bool found;
        int index;
    } cases[] = {
        {{"small", "GROß"}, true, 1},
        {{"Gro", "Große"}, false, -1},  // parts of texts and longer texts do not match
        {{}, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items.join(",").toStdString());
        QComboBox other;
        other.addItems(c.items);
        // Begins with an item selected, so the -1 expected after a miss shows that the call itself
        // clears the selection.
        if (!c.items.isEmpty())
            other.setCurrentIndex(0);
        EXPECT_EQ(SelectFieldTextInCombo(field, other), c.found);
        EXPECT_EQ(other.currentIndex(), c.index);
    }
}

TEST(ComboChoices, SelectingAGivenTextFindsItOrLeavesNothingSelected)
{
    SizeField field;
    QComboBox combo;
    // The field still holds 2, yet index 0 is selected: the text passed in decides, not the
    // field's value.
    EXPECT_TRUE(FillComboAndSelectText(field, combo, "small"));
    EXPECT_EQ(combo.currentIndex(), 0);
    QComboBox other;
    // "Huge" is the choice the field refuses, so it is missing from the list. The combo is filled
    // with its two items all the same, and only the selection fails.
    EXPECT_FALSE(FillComboAndSelectText(field, other, "Huge"));
    EXPECT_EQ(other.count(), 2);
    EXPECT_EQ(other.currentIndex(), -1);
}

TEST(ComboChoices, SymbolNamesComeFromTheLibraryThenTheTerminal)
{
    // What one terminal model should yield: the text shown for the first library symbol, the
    // number of names the terminal adds, and one of those names with its index counted from the
    // first terminal name.
    struct Case {
        const char* what;
        std::unique_ptr<Terminal> model;
        QString first;
        int builtIn;
        int knownIndex;
        QString known;
    };
    Case cases[] = {
        {"a model that shows long names", std::make_unique<TAVIRO30_420>(), "Main pump", 13, 12, "A_RIGHT"},
        {"a model of short names only", std::make_unique<ZEV90_100>(), "PUMP", 27, 25, "tolvanes"},
    };
    // A non-const reference, because the model is moved out of the case and into the project.
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ProjectWithTerminal project(std::move(c.model));
        ASSERT_TRUE(project.Project().CreateParts(0));
        // VALVE has an empty long name, so it must appear under its short name even on the model
        // that shows long names.
        for (const auto& [name, longName] : {std::pair{"PUMP", "Main pump"}, std::pair{"VALVE", ""}}) {
            DSymbol symbol;
            symbol.name.SetText(name);
            symbol.longName.SetText(longName);
            ASSERT_NE(GetSymbolContainer()->AddSymbol(symbol), nullptr);
        }
        QComboBox combo;
        FillSymbolNameCombo(combo);
        // The two symbols added above plus the terminal's own: 2 + 13 = 15 items for the first
        // model and 2 + 27 = 29 for the second.
        ASSERT_EQ(combo.count(), 2 + c.builtIn);
        EXPECT_EQ(combo.itemText(0), c.first);
        EXPECT_EQ(combo.itemText(1), "VALVE");
        // The terminal's names start at index 2, after the library. "A_RIGHT" is thus expected at
        // 2 + 12 = 14, the last of 15 items.
        EXPECT_EQ(combo.itemText(2 + c.knownIndex), c.known);

        DSymbol::NameField wanted;
        // Lower case on purpose: it has to find "VALVE", which stands at index 1 for both models.
        wanted.SetText("valve");
        QComboBox selecting;
        EXPECT_TRUE(FillSymbolNameComboAndSelect(wanted, selecting));
        EXPECT_EQ(selecting.currentIndex(), 1);
    }
}

TEST(JQComboBox, TheListIsAsWideAsTheWidestItemAndNeverNarrowerThanTheBox)
{
    CJQComboBox combo;
    const int edge = combo.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &combo);
    // No items: only the frame.
    EXPECT_EQ(combo.GetDroppedWidth(), 2 * edge + 2);
    // The combo is still empty, so its list needs almost no width and the 120 pixels can only come
    // from the box.
    combo.resize(120, 24);
    combo.show();
    combo.showPopup();
    EXPECT_GE(combo.view()->width(), 120);
    combo.hidePopup();

    const QString longest = QString(60, QChar('W'));
    combo.addItems({"Short", longest, "Mid size"});
    // The widest item counts wherever it stands, here in the middle. Its text advance is widened
    // by the frame on both sides and 2 more pixels.
    EXPECT_EQ(combo.GetDroppedWidth(), QFontMetrics(combo.font()).horizontalAdvance(longest) + 2 * edge + 2);
    combo.showPopup();
    EXPECT_GE(combo.view()->width(), combo.GetDroppedWidth());
    combo.hidePopup();
}

TEST(ComboChoices, LanguageTextCombosHoldTheLevelsAndTheirNames)
{
    DPassword passwords;
    passwords.names[0].SetText("Operator");
    // The escape ends at the "s", which is no hexadecimal digit, so exactly one byte, 0x84, is
    // stored.
    passwords.names[7].SetText("Ma\x84ster");  // an OEM 850 a-umlaut
    QComboBox numbers;
    QComboBox names;
    FillLanguageTextCombos(numbers, names, passwords);
    EXPECT_EQ(itemTexts(numbers), (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8"}));
    ASSERT_EQ(names.count(), 9);
    // Level 0 has no name in the password list, so names[0] appears at item 1 and names[7] at item
    // 8. Both combos then have nine items, and equal indexes mean the same level.
    EXPECT_EQ(names.itemText(0), "");
    EXPECT_EQ(names.itemText(1), "Operator");
    EXPECT_EQ(names.itemText(8), QString::fromUtf8("Maäster"));
}

TEST(EditFilters, TypedCharactersPassOnlyTheirFilter)
{
    // A refused key is dropped on its own and typing goes on: "1a 2-" loses the "a" and the "-"
    // but keeps the space between the digits.
    const struct {
        CharFilter filter;
        const char* keys;
        const char* result;
    } cases[] = {
        {IsDigitOrSpace, "1a 2-", "1 2"},
        {IsSignedDigitChar, "-1x2 ", "-12 "},
        {IsRealChar, "-1.5E+3x", "-1.5E+3"},
        {IsHexDigitChar, "1aFg", "1aF"},
        {IsTimeDigitChar, "12:3x", "12:3"},
        {IsDateFormatChar, "YY-mq1", "YY-m"},
        {IsPrintableNonSpace, "a b", "ab"},
        {IsNameChar, "a_b.c d", "a_bcd"},
        {IsSymbolNameChar, "sym 1.x", "sym1x"},
        // Typed letters are upper-cased before the filter sees them.
        {IsUpperNameChar, "ab_c", "AB_C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        QLineEdit edit;
        ASSERT_TRUE(SubclassEditFilter(&edit, c.filter));
        QTest::keyClicks(&edit, c.keys);
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.result));
    }
}

TEST(EditFilters, CharactersAreJudgedInTheTerminalCodePage)
{
    QLineEdit names;
    ASSERT_TRUE(SubclassEditFilter(&names, IsSymbolNameChar));
    // Of these four characters only "é" is refused. "Å" and "ö" pass although they lie outside
    // ASCII.
    td::test::TypeKeys(&names, QString::fromUtf8("ÅöéX"));
    EXPECT_EQ(names.text(), QString::fromUtf8("ÅöX"));

    QLineEdit ascii;
    ASSERT_TRUE(SubclassEditFilter(&ascii, IsPrintable7Bit));
    // The typed "?" must stay while "ä" goes, which shows that a refused character is left out and
    // not replaced by a question mark.
    td::test::TypeKeys(&ascii, QString::fromUtf8("aä?b"));
    EXPECT_EQ(ascii.text(), "a?b");

    // Without this, a character missing from the code page passed as the '?' it becomes.
    QLineEdit text;
    ASSERT_TRUE(SubclassEditFilter(&text, IsPrintableChar));
    td::test::TypeKeys(&text, QString::fromUtf8("a€ä"));
    EXPECT_EQ(text.text(), QString::fromUtf8("aä"));
}

TEST(EditFilters, PasteKeepsOnlyAcceptedCharacters)
{
    QLineEdit edit;
    ASSERT_TRUE(SubclassEditFilter(&edit, IsUpperNameChar));
    // The paste below reads the clipboard, so the text is set first. Its space and dot are refused
    // and its letters are raised: "my sym.bol" gives "MYSYMBOL".
    QApplication::clipboard()->setText("my sym.bol");
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "MYSYMBOL");
}

TEST(EditFilters, UnknownFiltersInstallNothing)
{
    const CharFilter own = [](unsigned char c) { return c == 'x'; };
    QLineEdit edit;
    // Having the right signature is not enough: this filter is turned down just as a null one is.
    EXPECT_FALSE(SubclassEditFilter(&edit, own));
    EXPECT_FALSE(SubclassEditFilter(&edit, nullptr));
    // Had the refused filter been installed, none of these letters would get in, since it accepts
    // only "x".
    QTest::keyClicks(&edit, "abc");
    EXPECT_EQ(edit.text(), "abc");
}

TEST(EditFilters, ComboBoxesTakeTheirFourFiltersWhenEditable)
{
    const struct {
        CharFilter filter;
        bool installed;
    } cases[] = {
        {IsPrintableChar, true}, {IsDigitOrSpace, true}, {IsSymbolNameChar, true},
        {IsUpperNameChar, true}, {IsHexDigitChar, false}, {IsRealChar, false},
    };
    for (const auto& c : cases) {
        QComboBox combo;
        // A combo box has a line edit only while it is editable, and the filter needs one to act
        // on.
        combo.setEditable(true);
        EXPECT_EQ(SubclassComboFilter(&combo, c.filter), c.installed);
    }

    QComboBox combo;
    combo.setEditable(true);
    ASSERT_TRUE(SubclassComboFilter(&combo, IsDigitOrSpace));
    QTest::keyClicks(combo.lineEdit(), "12a 3");
    EXPECT_EQ(combo.currentText(), "12 3");

    // Not editable, so even a filter that was installed above is turned down.
    QComboBox fixed;
    EXPECT_FALSE(SubclassComboFilter(&fixed, IsPrintableChar));
}
