#pragma once
// Filters on the edit boxes and editable combo boxes of a driver's configuration pages:
// a typed character that the field's test refuses is dropped with a beep, and after a
// paste (or any other edit of the user) every refused character is removed from the text.

class QComboBox;
class QLineEdit;

// The character tests of the filter family. The Text, AlarmText and TimeChannelText
// variants accept what ValidChar accepts; they exist so that a page names what its field
// holds.
enum class LdCharTest {
    ValidChar,                      // printable (code 32 and up, every code from 128 on)
    ValidTextChar,                  // printable
    ValidAlarmTextChar,             // printable
    ValidTimeChannelTextChar,       // printable
    ValidIntegerChar,               // digits, blank, "-"
    ValidUnsignedChar,              // digits, blank
    ValidFloatChar,                 // digits, blank, "-", "+", ".", "E", "e"
    ValidSetupDateFormatChar,       // of the letters only Y, M, D (either case); no digits
    ValidSetupTimeFormatChar,       // of the letters only H, M, S (either case); no digits
    ValidSymbolNameChar,            // printable except the blank
    ValidSymbolNameCharInsensitive, // printable except blank and "."; upper-cased
    ValidTimeFieldChar,             // digits, blank, ":"
};

// The test of one character of the OEM code page.
bool LdCharAccepted(LdCharTest test, unsigned char oem);

// Installs the filter of the test on the edit box (owned by it).
void LdInstallEditFilter(QLineEdit* edit, LdCharTest test);
// Combo boxes have filters only for ValidChar, ValidTextChar, ValidSymbolNameChar and
// ValidSymbolNameCharInsensitive, and only when they are editable; false when the control
// was left alone.
bool LdInstallComboFilter(QComboBox* combo, LdCharTest test);
