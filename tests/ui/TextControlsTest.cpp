// The OEM and Unicode text controls offscreen, typed into with Qt Test keys and bound to
// real fields: the two forms of an OEM text with the main frame's "Use terminal font"
// option off and on, the character list, and the wide texts of the Unicode edit and
// combo box with their binding.

#include "TestFields.h"
#include "core/fields/DWString.h"
#include "platform/CodePage.h"
#include "platform/SettingsStore.h"
#include "support/TestLanguageDisplay.h"
#include "ui/controls/COemCharComboBox.h"
#include "ui/controls/CUniCodeEdit.h"
#include "ui/controls/CUniComboBox.h"
#include "ui/controls/CZEVComboBox.h"
#include "ui/controls/CZEVEdit.h"
#include "ui/dialogs/FieldBinding.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace td::test {
namespace {

// Types the characters one key at a time, as a keyboard with those keys would.
void TypeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

class TextControls : public ::testing::Test {
protected:
    void SetUp() override
    {
        SettingsStore::UseFile(std::filesystem::path(m_temp.path().toStdString()) / "settings.ini");
        SettingsStore::Instance().WriteProfileString("General", "UnicodeFontFaceName", "DejaVu Sans");
    }

    // Loads the OEM text into the control through a string field, then stores the
    // control's text back into the field.
    static std::string RoundTrip(QWidget& control, const std::string& oem, const std::function<void()>& edit = {})
    {
        Named<DString> field;
        field.SetText(oem);
        std::string variable;
        FieldBinding record;
        record.BindFieldKind6(field);
        record.BindVariable(variable);
        record.SetControl(&control);
        record.Exchange(FieldBinding::kLoad);
        EXPECT_TRUE(record.ExchangeControl(false));
        if (edit)
            edit();
        EXPECT_TRUE(record.ExchangeControl(true));
        EXPECT_TRUE(record.Store(false));
        return field.GetTextValue();
    }

    QTemporaryDir m_temp;
    TestLanguageDisplay m_display;
};

TEST_F(TextControls, OemEditShowsTheAnsiFormWhileTheTerminalFontIsOff)
{
    CZEVEditOem edit;
    // "Grüße, 25°C" in the OEM code page.
    const std::string oem = "Gr\x81\xe1" "e, 25\xf8" "C";
    EXPECT_TRUE(ControlNeedsOemConversion(&edit));
    EXPECT_EQ(RoundTrip(edit, oem), oem);
    EXPECT_EQ(edit.text(), QString::fromUtf8("Grüße, 25°C"));
    EXPECT_EQ(edit.GetText(), oem);
    // A box-drawing character has no ANSI form and comes back as '?'.
    EXPECT_EQ(RoundTrip(edit, "\xc9\xcd"), "??");
}

TEST_F(TextControls, OemEditHoldsTheTerminalCharactersWhileTheTerminalFontIsOn)
{
    m_display.oemDisplay = true;
    CZEVEditOem edit;
    CZEVEditAnsi ansi;
    QLineEdit plain;
    EXPECT_TRUE(edit.IsTerminalFontMode());
    EXPECT_FALSE(ControlNeedsOemConversion(&edit));
    EXPECT_TRUE(ControlNeedsOemConversion(&ansi));
    EXPECT_TRUE(ControlNeedsOemConversion(&plain));
    // Every OEM character is kept, also those without an ANSI form.
    EXPECT_EQ(RoundTrip(edit, "\xc9\xcd\x81"), "\xc9\xcd\x81");
    // A typed character above 127 is stored as its OEM code.
    edit.clear();
    edit.show();
    TypeText(&edit, QString::fromUtf8("ä€"));
    EXPECT_EQ(edit.GetText(), "\x84?");
    EXPECT_EQ(ansi.GetText(), "");
    TypeText(&ansi, QString::fromUtf8("ä€"));
    EXPECT_EQ(ansi.GetText(), AnsiToOem("\xe4\x80"));
    EXPECT_EQ(RoundTrip(edit, "A", [&edit] { TypeText(&edit, QString::fromUtf8("é")); }), "A\x82");

    // Switched off, the edit holds the ANSI form again in the dialog's font.
    QWidget dialog;
    dialog.setFont(QFont("DejaVu Serif", 13));
    auto* child = new CZEVEditOem(&dialog);
    m_display.oemDisplay = false;
    child->RefreshFont();
    EXPECT_FALSE(child->IsTerminalFontMode());
    EXPECT_EQ(child->font(), dialog.font());
    EXPECT_TRUE(ControlNeedsOemConversion(child));
}

// Ctrl+A and typing replace the whole text, with the Insert key pressed before as well,
// in the terminal font and without it.
TEST_F(TextControls, SelectAllAndTypingReplaceTheTextOfEveryTextEdit)
{
    for (const bool terminalFont : {false, true}) {
        m_display.oemDisplay = terminalFont;
        CZEVEditOem oem;
        CZEVEditAnsi ansi;
        CUniCodeEdit unicode;
        unicode.SetUnicodeMode(true);
        for (QLineEdit* edit : std::initializer_list<QLineEdit*>{&oem, &ansi, &unicode}) {
            for (const bool insertKey : {false, true}) {
                SCOPED_TRACE(testing::Message() << edit->metaObject()->className() << ", terminal font "
                                                << terminalFont << ", Insert " << insertKey);
                edit->setText("Pump 1 overload");
                edit->show();
                if (insertKey)
                    QTest::keyClick(edit, Qt::Key_Insert);
                QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                TypeText(edit, QString::fromUtf8("Tä"));
                EXPECT_EQ(edit->text(), QString::fromUtf8("Tä"));
            }
        }
    }
}

TEST_F(TextControls, OemComboBoxConvertsWhatIsTypedWhileTheTerminalFontIsOn)
{
    m_display.oemDisplay = true;
    CZEVComboBox combo;
    combo.setEditable(true);
    combo.show();
    EXPECT_FALSE(ControlNeedsOemConversion(&combo));
    TypeText(combo.lineEdit(), QString::fromUtf8("ü€"));
    EXPECT_EQ(combo.currentText(), QString::fromUtf8("ü?"));
    EXPECT_EQ(RoundTrip(combo, "\xdb\x81"), "\xdb\x81");
}

TEST_F(TextControls, CharacterListHoldsTheCodes32To255InSixteenPixelItems)
{
    COemCharComboBox combo;
    ASSERT_EQ(combo.count(), 224);
    EXPECT_EQ(combo.itemText(0), " ");
    EXPECT_EQ(combo.itemText(0x81 - 32), QString::fromUtf8("ü"));
    EXPECT_EQ(combo.itemText(223), QString::fromUtf8("\u00a0"));
    const QModelIndex item = combo.model()->index(65 - 32, 0);
    EXPECT_EQ(combo.view()->itemDelegate()->sizeHint(QStyleOptionViewItem(), item), QSize(16, 16));
}

TEST_F(TextControls, UnicodeEditGivesBackTheWholeTextAndLeavesAnEqualTextAlone)
{
    // Without a project in Unicode text mode the edit starts in its 8-bit mode.
    CUniCodeEdit edit;
    EXPECT_FALSE(edit.IsUnicodeMode());
    const QFont own = edit.font();
    edit.SetUnicodeMode(true);

    // Texts of any length come back whole (they used to be cut to 149 characters).
    const std::u16string longText = std::u16string(300, u'\u0416') + u"end";
    edit.SetText(longText);
    EXPECT_EQ(edit.font().family(), "DejaVu Sans");
    EXPECT_EQ(edit.font().pixelSize(), 16);
    std::u16string text;
    edit.GetText(text);
    EXPECT_EQ(text, longText);

    edit.SetText(u"\u0424\u0430\u043d");
    edit.SetSel(1, 2);
    int changes = 0;
    QObject::connect(&edit, &QLineEdit::textChanged, [&changes] { ++changes; });
    edit.SetText(u"\u0424\u0430\u043d");
    EXPECT_EQ(changes, 0);
    int start = 0;
    int end = 0;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 2);
    edit.DeleteSelection();
    edit.GetText(text);
    EXPECT_EQ(text, u"\u0424\u043d");
    edit.SetSel(0, -1);
    edit.GetSel(start, end);
    EXPECT_EQ(end, 2);

    // Typed characters stay Unicode even while the terminal font is on.
    m_display.oemDisplay = true;
    edit.show();
    edit.SetSel(-1, 0);
    TypeText(&edit, QString::fromUtf8("€"));
    edit.GetText(text);
    EXPECT_EQ(text.back(), u'\u20ac');

    edit.SetUnicodeMode(false);
    EXPECT_EQ(edit.font(), own);
}

TEST_F(TextControls, UnicodeComboKeepsAWideTextPerItem)
{
    CUniComboBox combo;
    combo.SetUnicodeMode(true);
    EXPECT_EQ(combo.AddString("Plain"), 0);
    EXPECT_EQ(combo.AddStringW(u"\u0424\u0430\u043d"), 1);
    EXPECT_EQ(combo.AddStringW(u"\u0424\u0430"), 2);
    EXPECT_EQ(combo.GetItemText(1), "WWW");
    EXPECT_EQ(combo.GetItemText(7), "");
    EXPECT_EQ(combo.GetItemTextW(0), u"");
    EXPECT_EQ(combo.GetItemTextW(-1), u"");
    EXPECT_EQ(combo.GetItemTextW(9), u"");
    // Start -1 searches from the first item; a text equal only up to a shorter length is
    // no match.
    EXPECT_EQ(combo.FindStringW(-1, u"\u0424\u0430"), 2);
    EXPECT_EQ(combo.FindStringW(-1, u"\u0424"), -1);
    EXPECT_EQ(combo.FindStringW(2, u"\u0424\u0430\u043d"), -1);
    EXPECT_EQ(combo.font().family(), "DejaVu Sans");
    // Deleting an item moves the later wide texts up with their items.
    combo.DeleteString(0);
    EXPECT_EQ(combo.GetItemTextW(0), u"\u0424\u0430\u043d");
    EXPECT_EQ(combo.FindStringW(0, u"\u0424\u0430"), 1);
}

TEST_F(TextControls, BindingMovesWideTextsOnlyInUnicodeTextMode)
{
    QWidget dialog;
    auto* edit = new CUniCodeEdit(&dialog);
    auto* combo = new CUniComboBox(&dialog);
    combo->AddStringW(u"\u0391");
    combo->AddStringW(u"\u0392");
    combo->setCurrentIndex(0);
    edit->setText("shown");
    Named<DWString> field;
    std::u16string member = u"\u0392";
    auto exchange = [&member, &field](QWidget* control, bool save) {
        FieldBinding record;
        record.BindFieldKind10(field);
        record.BindVariable(member);
        record.SetControl(control);
        return record.ExchangeControl(save);
    };
    // Outside Unicode text mode neither the member nor the controls change.
    for (bool save : {false, true}) {
        EXPECT_TRUE(exchange(edit, save));
        EXPECT_TRUE(exchange(combo, save));
    }
    EXPECT_EQ(member, u"\u0392");
    EXPECT_EQ(edit->text(), "shown");
    EXPECT_EQ(combo->currentIndex(), 0);

    edit->SetUnicodeMode(true);
    combo->SetUnicodeMode(true);
    EXPECT_TRUE(exchange(edit, false));
    EXPECT_EQ(edit->text(), QString::fromStdU16String(u"\u0392"));
    EXPECT_TRUE(exchange(combo, false));
    EXPECT_EQ(combo->currentIndex(), 1);
    // A text that is not in the list keeps the selection.
    member = u"\u0393";
    EXPECT_TRUE(exchange(combo, false));
    EXPECT_EQ(combo->currentIndex(), 1);
    combo->setCurrentIndex(0);
    EXPECT_TRUE(exchange(combo, true));
    EXPECT_EQ(member, u"\u0391");
    edit->setText(QString::fromStdU16String(u"\u03a9x"));
    EXPECT_TRUE(exchange(edit, true));
    EXPECT_EQ(member, u"\u03a9x");
}

} // namespace
} // namespace td::test
