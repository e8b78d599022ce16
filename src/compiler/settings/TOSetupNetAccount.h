#pragma once
// The TOSetupNetAccount converter family: which access rights a model offers, the checks
// of user names and passwords, the defaults and size of an account, and the
// network-account messages ("NA") that carry the accounts to the terminal and back, one
// account per message. Passwords go to the terminal as stored.

#include "compiler/TObject.h"

namespace td {

class DDataField;
class DSetupNetAccount;
class DSetupNetAccounts;
class DString;

class TOSetupNetAccount : public TObject {
public:
    using TObject::TObject;

    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    int32_t GetCompiledSize(DBase& object) override;

    // Rights 0 (serial connect) and 1 (terminal controller).
    virtual bool IsAccessRightSupported(int32_t index) { return index == 0 || index == 1; }
    // 1015 when too long, 1043 for a character outside 0x20-0x7F; empty passes.
    virtual int32_t CheckPassword(DString& text);
    // As the password, and 1039 when empty.
    virtual int32_t CheckUsername(DString& text);
    virtual int32_t CheckAll(DSetupNetAccount& account, DDataField** field);
    // One message per account, while each fits and is acknowledged; 0 otherwise, with
    // status 38 (and, for a record that did not fit, the current item naming it).
    virtual int32_t WriteAccounts(TransferMessage& message, DSetupNetAccounts& list);
    // Appends one new account read from the message.
    virtual int32_t ReadAccount(TransferMessage& message, DSetupNetAccounts& list);
    // Rights 0 and 1 on, 2 and 3 off; the texts stay.
    virtual void SetDefaults(DSetupNetAccount& account);
    // 50 on a model with multi-language settings, else 20.
    virtual int32_t GetMaxTextLength();

protected:
    bool IsRecordBuilt() const override { return true; }
};

// All four rights, the FTP rights included.
class TOSetupNetAccount_Q900_500 : public TOSetupNetAccount {
public:
    using TOSetupNetAccount::TOSetupNetAccount;
    bool IsAccessRightSupported(int32_t index) override { return index >= 0 && index <= 3; }
};

} // namespace td
