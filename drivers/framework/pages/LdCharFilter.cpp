/*
 * Decides which characters a configuration field takes and attaches that decision to edit boxes
 * and combo boxes. A Unicode character from the box is first converted to its OEM byte, then
 * judged by the chosen test, and the verdict goes back to the shared input filter. The tests keep
 * no state, so one may serve several boxes.
 */
#include "LdCharFilter.h"

#include "CharInputFilter.h"
#include "platform/CodePage.h"

#include <QComboBox>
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
    // Both cases match because the byte is raised first: with "YMD", 'd' becomes 'D' and passes,
    // while 'H' is refused.
    const int upper = std::toupper(c);
    if (std::isalpha(upper))
        return upper == letters[0] || upper == letters[1] || upper == letters[2];
    return !isDigit(c);
}

// The character as the terminal will hold it.
unsigned char toOem(QChar c)
{
    // Only the first byte counts. An empty conversion gives 0, which the printable tests refuse as
    // it lies below 32.
    const std::string oem = td::WideToOem(std::u16string(1, static_cast<char16_t>(c.unicode())));
    return oem.empty() ? 0 : static_cast<unsigned char>(oem[0]);
}

// The test of a character as the terminal will hold it.
CharInputTest oemTest(LdCharTest test)
{
    return [test](QChar c) { return LdCharAccepted(test, toOem(c)); };
}

} // namespace

bool LdCharAccepted(LdCharTest test, unsigned char c)
{
    // The byte is unsigned, so codes from 128 on count as printable; as a signed char they would
    // be negative and fail.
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
    // Upper-casing happens before the test runs, so the test and the box both get the capital.
    InstallCharInputFilter(edit, oemTest(test), test == LdCharTest::ValidSymbolNameCharInsensitive);
}

bool LdInstallComboFilter(QComboBox* combo, LdCharTest test)
{
    const bool hasComboForm = test == LdCharTest::ValidChar || test == LdCharTest::ValidTextChar ||
                              test == LdCharTest::ValidSymbolNameChar ||
                              test == LdCharTest::ValidSymbolNameCharInsensitive;
    // A combo box that is not editable has no line edit to carry the filter.
    if (!hasComboForm || combo->lineEdit() == nullptr)
        return false;
    LdInstallEditFilter(combo->lineEdit(), test);
    return true;
}
