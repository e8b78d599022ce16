#pragma once
// The chosen e-mail recipients of a mail-to list (the comma-separated numbers of the mail
// client's addresses): the addresses the list names in address order, "<empty>" for each
// number 1 to 16 whose address is empty, and one "<illegal>" for anything else left.

#include <QListWidget>

#include <string>
#include <vector>

namespace td {

class CCommaList;
class DSetupNetServiceSMTPClient;

class CEmailListBox : public QListWidget {
    Q_OBJECT
public:
    explicit CEmailListBox(QWidget* parent = nullptr) : QListWidget(parent) {}

    // Empties the list and shows the recipients of the mail-to text.
    void Fill(const std::string& mailTo);
    // Fills any list widget the same way.
    static void FillList(QListWidget& list, const std::string& mailTo);
};

// A recipient row: its number (0 for "<illegal>") and its text.
struct EmailRecipient {
    int number;
    std::string text;
};
// The project's mail client; null without one.
DSetupNetServiceSMTPClient* FindMailClient();
// The rows a mail-to list shows, taking each shown number off the list: the client's
// non-empty addresses the list names (and, when predefined is given, the others into it),
// then "<empty>" rows for the numbers 1 to 16 still held, then one "<illegal>" row when
// anything is left.
std::vector<EmailRecipient> ChosenRecipients(CCommaList list, std::vector<EmailRecipient>* predefined = nullptr);

} // namespace td
