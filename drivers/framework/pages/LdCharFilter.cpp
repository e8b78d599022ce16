#include "LdCharFilter.h"

#include "platform/CodePage.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <cctype>

namespace {

bool isDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

// A letter must be one of the allowed ones; digits are refused; anything else passes.
bool formatLetter(unsigned char c, const char* letters)
{
    const int upper = std::toupper(c);
    if (std::isalpha(upper))
        return upper == letters[0] || upper == letters[1] || upper == letters[2];
    return !isDigit(c);
}

bool upperCases(LdCharTest test)
{
    return test == LdCharTest::ValidSymbolNameCharInsensitive;
}

// The character as the terminal will hold it.
unsigned char toOem(QChar c)
{
    const std::string oem = td::WideToOem(std::u16string(1, static_cast<char16_t>(c.unicode())));
    return oem.empty() ? 0 : static_cast<unsigned char>(oem[0]);
}

class CharFilter : public QObject {
public:
    CharFilter(QLineEdit* edit, LdCharTest test) : QObject(edit), m_edit(edit), m_test(test)
    {
        edit->installEventFilter(this);
        // Pastes come by key, by the context menu and by dropping; every edit of the user
        // ends here, and typed characters have already passed the test.
        QObject::connect(edit, &QLineEdit::textEdited, this, [this] { Clean(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_edit || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Control combinations (the paste key among them), navigation and control
        // characters (backspace, return, escape) pass unchanged.
        if ((key->modifiers() & Qt::ControlModifier) || text.isEmpty() || text[0].unicode() < 32)
            return false;
        const QString typed = upperCases(m_test) ? text.toUpper() : text;
        for (const QChar c : typed) {
            if (!LdCharAccepted(m_test, toOem(c))) {
                QApplication::beep();
                return true;
            }
        }
        if (typed != text) {
            m_edit->insert(typed);
            return true;
        }
        return false;
    }

private:
    void Clean()
    {
        const QString text = m_edit->text();
        QString kept;
        int cursor = m_edit->cursorPosition();
        for (int i = 0; i < text.size(); ++i) {
            const QChar c = upperCases(m_test) ? text[i].toUpper() : text[i];
            if (LdCharAccepted(m_test, toOem(c)))
                kept += c;
            else if (i < m_edit->cursorPosition())
                --cursor;
        }
        if (kept != text) {
            m_edit->setText(kept);
            m_edit->setCursorPosition(cursor);
        }
    }

    QLineEdit* m_edit;
    LdCharTest m_test;
};

} // namespace

bool LdCharAccepted(LdCharTest test, unsigned char c)
{
    const bool printable = c >= 32;
    switch (test) {
    case LdCharTest::ValidChar:
    case LdCharTest::ValidTextChar:
    case LdCharTest::ValidAlarmTextChar:
    case LdCharTest::ValidTimeChannelTextChar:
        return printable;
    case LdCharTest::ValidIntegerChar:
        return isDigit(c) || c == ' ' || c == '-';
    case LdCharTest::ValidUnsignedChar:
        return isDigit(c) || c == ' ';
    case LdCharTest::ValidFloatChar:
        return isDigit(c) || c == ' ' || c == '-' || c == '+' || c == '.' || c == 'E' || c == 'e';
    case LdCharTest::ValidSetupDateFormatChar:
        return formatLetter(c, "YMD");
    case LdCharTest::ValidSetupTimeFormatChar:
        return formatLetter(c, "HMS");
    case LdCharTest::ValidSymbolNameChar:
        return printable && c != ' ';
    case LdCharTest::ValidSymbolNameCharInsensitive:
        return printable && c != ' ' && c != '.';
    case LdCharTest::ValidTimeFieldChar:
        return isDigit(c) || c == ' ' || c == ':';
    }
    return false;
}

void LdInstallEditFilter(QLineEdit* edit, LdCharTest test)
{
    new CharFilter(edit, test);
}

bool LdInstallComboFilter(QComboBox* combo, LdCharTest test)
{
    const bool hasComboForm = test == LdCharTest::ValidChar || test == LdCharTest::ValidTextChar ||
                              test == LdCharTest::ValidSymbolNameChar ||
                              test == LdCharTest::ValidSymbolNameCharInsensitive;
    if (!hasComboForm || combo->lineEdit() == nullptr)
        return false;
    new CharFilter(combo->lineEdit(), test);
    return true;
}
