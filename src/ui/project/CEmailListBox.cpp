/*
 * Turns a mail-to list of address numbers into the rows a list widget shows. ChosenRecipients
 * walks the mail client's addresses and takes each number it can show off its own copy of the
 * list, so what is left at the end is what could not be resolved. FillList puts the resulting
 * texts into a widget.
 */
#include "ui/project/CEmailListBox.h"

#include "core/CommaList.h"
#include "platform/StringTable.h"
#include "setup/DSetupNetService.h"
#include "setup/DSetupNetServices.h"
#include "setup/SetupAccessors.h"
#include "ui/shell/TextCodec.h"

namespace td {

namespace {

constexpr uint32_t kEmpty = 21016;
constexpr uint32_t kIllegal = 21017;

} // namespace

DSetupNetServiceSMTPClient* FindMailClient()
{
    DSetupNetServices* services = GetSetupNetServices();
    return services ? dynamic_cast<DSetupNetServiceSMTPClient*>(services->FindService(DSetupNetService::kSMTPClient))
                    : nullptr;
}

// For "20,5,2" with address 2 filled and 5 empty, the rows are address 2, then the empty text for
// 5, then one illegal row for 20. Without a mail client the numbers 1 to 16 all come out as empty.
std::vector<EmailRecipient> ChosenRecipients(CCommaList list, std::vector<EmailRecipient>* predefined)
{
    std::vector<EmailRecipient> chosen;
    if (DSetupNetServiceSMTPClient* client = FindMailClient()) {
        DSetupNetServiceSMTPClient::EmailAddressField* field = nullptr;
        int32_t number = 0;
        for (bool more = client->FirstEmailAddress(field, number); more;
             more = client->NextEmailAddress(field, number)) {
            if (list.Remove(std::to_string(number)))
                chosen.push_back({number, field->GetText()});
            else if (predefined)
                predefined->push_back({number, field->GetText()});
        }
    }
    for (int number = 1; number <= DSetupNetServiceSMTPClient::kAddresses && !list.Items().empty(); ++number) {
        if (list.Remove(std::to_string(number)))
            chosen.push_back({number, LoadResString(kEmpty)});
    }
    // One row stands for all leftovers, however many there are.
    if (!list.Items().empty())
        chosen.push_back({0, LoadResString(kIllegal)});
    return chosen;
}

void CEmailListBox::FillList(QListWidget& list, const std::string& mailTo)
{
    list.clear();
    for (const EmailRecipient& recipient : ChosenRecipients(CCommaList(mailTo)))
        list.addItem(FromAnsi(recipient.text));
}

void CEmailListBox::Fill(const std::string& mailTo)
{
    FillList(*this, mailTo);
}

} // namespace td
