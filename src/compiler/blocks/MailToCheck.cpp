#include "compiler/blocks/MailToCheck.h"

#include "setup/DSetupNetService.h"
#include "setup/DSetupNetServices.h"
#include "setup/SetupAccessors.h"

#include <algorithm>
#include <vector>

namespace td {

namespace {

constexpr int32_t kUndefinedEmailAddress = 1075;

// The comma-separated entries of a list of e-mail address numbers; empty entries are none.
std::vector<std::string> SplitAtCommas(const std::string& text)
{
    std::vector<std::string> entries;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t comma = std::min(text.find(',', start), text.size());
        if (comma > start)
            entries.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return entries;
}

} // namespace

int32_t CheckMailToNumbers(const std::string& mailTo)
{
    std::vector<std::string> entries = SplitAtCommas(mailTo);
    if (entries.empty())
        return 0;
    // The numbers of the project's mail client addresses that are set.
    DSetupNetServices* services = GetSetupNetServices();
    auto* client = services ? dynamic_cast<DSetupNetServiceSMTPClient*>(services->FindService(DSetupNetService::kSMTPClient))
                            : nullptr;
    DSetupNetServiceSMTPClient::EmailAddressField* address = nullptr;
    int32_t number = 0;
    for (bool more = client && client->FirstEmailAddress(address, number); more;
         more = client->NextEmailAddress(address, number))
        std::erase(entries, std::to_string(number));
    return entries.empty() ? 0 : kUndefinedEmailAddress;
}

} // namespace td
