/*
 * Checks network accounts and carries them between an account list and the transfer, one account
 * to a message. Sending walks the whole list within one Put, whereas a Get reads a single account
 * and appends it, so a list is rebuilt by one call per received message. A record holds the user
 * name, the password and a bit mask of access rights, in that order. IsAccessRightSupported
 * filters the mask in both directions, so a right the model lacks is neither sent nor taken over.
 */
#include "compiler/settings/TOSetupNetAccount.h"

#include "compiler/ValidationCodes.h"
#include "compiler/settings/NetRecords.h"
#include "compiler/settings/NetTextLength.h"
#include "compiler/settings/TOSetupObject.h"
#include "core/CharFilters.h"
#include "core/TypeRegistrySeam.h"
#include "setup/DSetupNetAccount.h"
#include "setup/DSetupNetAccounts.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

namespace td {

namespace {

constexpr int32_t kAccountMessage = 47;
constexpr int32_t kAccountStatus = 26;

} // namespace

int32_t TOSetupNetAccount::GetMaxTextLength()
{
    return NetTextLength(GetTerminal());
}

int32_t TOSetupNetAccount::CheckPassword(DString& text)
{
    // Length is tested before the characters, so a text that breaks both rules reports the length.
    if (text.Get().size() > size_t(GetMaxTextLength()))
        return kSetupStringTooLong;
    return AllCharsMatch(text.Get(), &IsPrintable7Bit) ? 0 : kSetupInvalidCharacter;
}

int32_t TOSetupNetAccount::CheckUsername(DString& text)
{
    if (text.Get().size() > size_t(GetMaxTextLength()))
        return kSetupStringTooLong;
    if (text.Get().empty())
        return kValidationMustNotBeBlank;
    return AllCharsMatch(text.Get(), &IsPrintable7Bit) ? 0 : kSetupInvalidCharacter;
}

int32_t TOSetupNetAccount::CheckAll(DSetupNetAccount& account, DDataField** field)
{
    return TOSetupObject::CheckFields(
        {
            {&account.username, true, [&] { return CheckUsername(account.username); }},
            {&account.password, true, [&] { return CheckPassword(account.password); }},
        },
        field);
}

void TOSetupNetAccount::SetDefaults(DSetupNetAccount& account)
{
    // Rights 0 and 1 come on and the rest go off, whether or not the model supports them.
    for (int32_t n = 0; n < account.GetAccessRightCount(); ++n)
        account.SetAccessRight(n, n < 2);
}

int32_t TOSetupNetAccount::GetCompiledSize(DBase& object)
{
    Terminal* terminal = GetTerminal();
    const int32_t counts = terminal->GetRecordSizePartD() + terminal->GetRecordSizePartE();
    auto* account = dynamic_cast<DSetupNetAccount*>(&object);
    if (!account)
        return 1 + counts;
    // A user name of 3 and a password of 5 characters give 3 + 5 + 7 = 15, plus the terminal's two
    // record sizes.
    return int32_t(account->username.Get().size() + account->password.Get().size()) + 7 + counts;
}

int32_t TOSetupNetAccount::WriteAccounts(TransferMessage& message, DSetupNetAccounts& list)
{
    message.Reset(kAccountMessage);
    message.status = kAccountStatus;
    std::vector<DBase*> children;
    list.CollectChildren(children);
    for (DBase* child : children) {
        auto* account = dynamic_cast<DSetupNetAccount*>(child);
        if (!account)
            continue;
        uint32_t mask = 0;
        // Right n is bit n: rights 0 and 1 give 3, and all four give 15 on a model that supports
        // them. An unsupported right stays 0 even when it is set in the account.
        for (int32_t n = 0; n < account->GetAccessRightCount(); ++n)
            if (IsAccessRightSupported(n) && account->accessRights[size_t(n)].GetValue())
                mask |= 1u << n;
        // The password goes as stored: the terminal checks logins against it.
        if (!message.AddString(account->username.Get()) || !message.AddString(account->password.Get()) ||
            !message.AddWord(mask)) {
            std::string name;
            account->GetTypeDisplayName(name);
            return message.FailCutRecord(name + " " + account->username.Get());
        }
        // A failed send ends the walk; the accounts before it have already gone out.
        if (!SendNetRecord(message, kAccountMessage))
            return 0;
    }
    return 1;
}

int32_t TOSetupNetAccount::ReadAccount(TransferMessage& message, DSetupNetAccounts& list)
{
    message.status = kAccountStatus;
    // The account is held here until the list takes it, so an early return frees it.
    auto account = std::make_unique<DSetupNetAccount>();
    ReadNetText(message, account->username);
    ReadNetText(message, account->password);
    uint32_t mask = 0;
    // An empty or missing mask leaves the rights as the new account was built with them.
    if (message.ReadUnsignedLong(mask) && !message.WasFieldEmpty()) {
        // A mask beyond 32 bits reads as every bit set: the account is left out, not given
        // rights it was never sent with.
        if (message.WasNumberBeyond()) {
            message.LeaveOutOfList(DSetupNetAccount::kTypeId, list.GetCount());
            return 1;
        }
        // A mask of 2 turns right 0 off and right 1 on. Unsupported rights keep their initial
        // value whatever their bit says.
        for (int32_t n = 0; n < account->GetAccessRightCount(); ++n)
            if (IsAccessRightSupported(n))
                account->SetAccessRight(n, (mask >> n) & 1u);
    }
    if (!list.AddTail(account.get()))
        return 0;
    // From here the list holds the account. The release must follow a successful AddTail: before
    // it, a refused account would leak, and without it the account would be deleted while still in
    // the list.
    account.release();
    return 1;
}

int32_t TOSetupNetAccount::Put(TransferMessage& message, DBase& object)
{
    auto* list = dynamic_cast<DSetupNetAccounts*>(&object);
    return list ? WriteAccounts(message, *list) : 0;
}

int32_t TOSetupNetAccount::Get(TransferMessage& message, DBase& object)
{
    auto* list = dynamic_cast<DSetupNetAccounts*>(&object);
    return list ? ReadAccount(message, *list) : 0;
}

} // namespace td
