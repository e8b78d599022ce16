/*
 * Holds the installed block options dialog and mail recipients chooser as replaceable callbacks,
 * so the header dialog can run them without knowing their classes. Installing replaces the earlier
 * callback.
 */
#include "ui/project/BlockHeaderSeam.h"

#include "ui/shell/TextCodec.h"

#include <QListWidget>
#include <QRegularExpression>

namespace td {

namespace {

BlockOptionsDialog& blockOptions()
{
    // Built on first use, so installing works at any point of start-up.
    static BlockOptionsDialog dialog;
    return dialog;
}

MailRecipientsChooser& mailChooser()
{
    static MailRecipientsChooser chooser;
    return chooser;
}

} // namespace

void SetBlockOptionsDialog(BlockOptionsDialog dialog)
{
    blockOptions() = std::move(dialog);
}

bool RunBlockOptionsDialog(DBlock& block, bool graphic, QWidget* parent)
{
    // The callback is tested first because calling an empty std::function throws.
    return blockOptions() && blockOptions()(block, graphic, parent);
}

void SetMailRecipientsChooser(MailRecipientsChooser chooser)
{
    mailChooser() = std::move(chooser);
}

void FillMailRecipients(QListWidget& list, const std::string& mailTo)
{
    list.clear();
    if (mailChooser().fill) {
        mailChooser().fill(list, mailTo);
        return;
    }
    // "1; 2,,3" gives the rows 1, 2 and 3.
    for (const QString& recipient : FromAnsi(mailTo).split(QRegularExpression("[;,]"), Qt::SkipEmptyParts)) {
        if (!recipient.trimmed().isEmpty())
            list.addItem(recipient.trimmed());
    }
}

bool ChooseMailRecipients(std::string& mailTo, QWidget* parent)
{
    return mailChooser().choose && mailChooser().choose(mailTo, parent);
}

} // namespace td
