#pragma once
// The input filter of an edit box, shared by the designer's dialogs and the drivers'
// configuration pages: a typed character that the test refuses is dropped with a beep,
// and after a paste (or any other edit of the user) every refused character is removed
// from the text. The test sees each character as the terminal holds it, in the OEM code
// page; the caller supplies that conversion with the test.

#include <functional>

class QChar;
class QLineEdit;

// Whether a character may stand in the edit box.
using CharInputTest = std::function<bool(QChar c)>;

// Installs the filter on the edit box (owned by it). With upperCase, typed and pasted
// letters are upper-cased before the test.
void InstallCharInputFilter(QLineEdit* edit, CharInputTest test, bool upperCase);
