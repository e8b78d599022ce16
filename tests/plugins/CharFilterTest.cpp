// The character filters on real edit boxes and combo boxes: typing and pasting as a user.
#include "LdCharFilter.h"
#include "support/TypeKeys.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Types the keys into a filtered edit box that starts with text.
QString typed(LdCharTest test, const QString& keys, const QString& text = {})
{
    QLineEdit edit(text);
    LdInstallEditFilter(&edit, test);
    // Puts the cursor behind the starting text so that the keys append to it; with the default
    // empty text this is position 0.
    edit.setCursorPosition(text.size());
    td::test::TypeKeys(&edit, keys);
    return edit.text();
}

// Pastes with Ctrl+V as a key event, so the clip takes the path a user's paste takes. The
// clipboard is shared by the whole application, hence it is set anew on every call.
QString pasted(LdCharTest test, const QString& clip)
{
    QLineEdit edit;
    LdInstallEditFilter(&edit, test);
    QApplication::clipboard()->setText(clip);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    return edit.text();
}

} // namespace

// A refused key is dropped and the keys after it still arrive: "-12x" under ValidUnsignedChar
// loses the sign and the x and leaves "12".
TEST(CharFilter, RefusedCharactersAreNotTyped)
{
    const struct {
        LdCharTest test;
        const char* keys;
        const char* result;
    } cases[] = {
        {LdCharTest::ValidIntegerChar, "a", ""},
        {LdCharTest::ValidIntegerChar, "1-2 3", "1-2 3"},
        {LdCharTest::ValidUnsignedChar, "-12x", "12"},
        {LdCharTest::ValidFloatChar, "-1.5e+3x", "-1.5e+3"},
        // Only the test upper-cases: the letter arrives as typed.
        {LdCharTest::ValidSetupDateFormatChar, "y1m-dq", "ym-d"},
        {LdCharTest::ValidSetupTimeFormatChar, "hh:mm:ss9x", "hh:mm:ss"},
        {LdCharTest::ValidSymbolNameChar, "a b.c", "ab.c"},
        {LdCharTest::ValidSymbolNameCharInsensitive, "ab .c", "ABC"},
        {LdCharTest::ValidTimeFieldChar, "12:30a", "12:30"},
        {LdCharTest::ValidTextChar, "Any text.", "Any text."},
    };
    // All rows share one EXPECT_EQ, so the trace names the keys of the row that failed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(typed(c.test, QString::fromLatin1(c.keys)), QString::fromLatin1(c.result));
    }
}

// Characters above ASCII pass even the date format filter, which drops plain letters such as q.
TEST(CharFilter, TypedTextKeepsCharactersAboveAscii)
{
    EXPECT_EQ(typed(LdCharTest::ValidChar, QString::fromUtf8("Grüße")), QString::fromUtf8("Grüße"));
    EXPECT_EQ(typed(LdCharTest::ValidSetupDateFormatChar, QString::fromUtf8("ä")), QString::fromUtf8("ä"));
}

// A clip with refused characters is thinned out, not rejected as a whole: "-4 5\t6" loses its tab
// but keeps the blank and becomes "-4 56".
TEST(CharFilter, PasteRemovesRefusedCharacters)
{
    EXPECT_EQ(pasted(LdCharTest::ValidUnsignedChar, "12a3"), "123");
    EXPECT_EQ(pasted(LdCharTest::ValidSymbolNameCharInsensitive, "my sym.bol"), "MYSYMBOL");
    EXPECT_EQ(pasted(LdCharTest::ValidIntegerChar, "-4 5\t6"), "-4 56");
}

TEST(CharFilter, EditingKeysAlwaysWork)
{
    QLineEdit edit;
    LdInstallEditFilter(&edit, LdCharTest::ValidUnsignedChar);
    QTest::keyClicks(&edit, "123");
    // Left puts the cursor between 2 and 3, so Backspace removes the 2.
    QTest::keyClick(&edit, Qt::Key_Left);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "13");
    QTest::keyClick(&edit, Qt::Key_Home);
    // Delete takes the 1 at the front, and the 9 typed there gives "93".
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClicks(&edit, "9");
    EXPECT_EQ(edit.text(), "93");
}

TEST(CharFilter, ComboBoxesTakeTheTextFiltersWhenEditable)
{
    QComboBox combo;
    combo.setEditable(true);
    ASSERT_TRUE(LdInstallComboFilter(&combo, LdCharTest::ValidSymbolNameCharInsensitive));
    QTest::keyClicks(combo.lineEdit(), "ab c.d");
    EXPECT_EQ(combo.currentText(), "ABCD");

    QComboBox numbers;
    numbers.setEditable(true);
    // The result tells whether the filter was installed: a number test is refused on an editable
    // box, and a text test on a box that is not editable.
    EXPECT_FALSE(LdInstallComboFilter(&numbers, LdCharTest::ValidIntegerChar));
    QComboBox fixed;
    EXPECT_FALSE(LdInstallComboFilter(&fixed, LdCharTest::ValidChar));
}
