#pragma once
// What the block header dialog needs of dialogs built elsewhere: the block options dialog
// behind "St&atus..." (CDiaBlockOptions, installed at start-up) and the e-mail recipients
// behind the "&Mail to address:" list and its "..." button. Each dialog installs itself;
// until the recipients' chooser does, "..." opens nothing and the list shows the
// recipients of the mail-to text one per line.

#include <functional>
#include <string>

class QListWidget;
class QWidget;

namespace td {

class DBlock;

// Runs the block options of the block judged as a graphic block or not; true on OK.
using BlockOptionsDialog = std::function<bool(DBlock& block, bool graphic, QWidget* parent)>;
// Installs the dialog (empty removes it).
void SetBlockOptionsDialog(BlockOptionsDialog dialog);
// Runs the installed dialog; false when none is installed or it was cancelled.
bool RunBlockOptionsDialog(DBlock& block, bool graphic, QWidget* parent);

struct MailRecipientsChooser {
    // Fills the list from a mail-to text.
    std::function<void(QListWidget& list, const std::string& mailTo)> fill;
    // Lets the user choose the recipients into the mail-to text; true when it changed.
    std::function<bool(std::string& mailTo, QWidget* parent)> choose;
};
// Installs the chooser (empty members remove it).
void SetMailRecipientsChooser(MailRecipientsChooser chooser);
// The installed fill, else one line per recipient (the text split at ";" and ",").
void FillMailRecipients(QListWidget& list, const std::string& mailTo);
// The installed choice; false when none is installed or nothing changed.
bool ChooseMailRecipients(std::string& mailTo, QWidget* parent);

} // namespace td
