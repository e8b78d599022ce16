#pragma once
// The TOPassword converter family: the project's password settings as the record of the
// PW message, their checks, defaults and limits. The root and one version class per
// terminal generation or firmware that changed the record or what it holds, each deriving
// from the version it continues. A field's check is real exactly where its version
// supports the field.

#include "compiler/TObject.h"

namespace td {

class DDataField;
class DIOValue;
class DPassword;
class DString;
class DUnsigned;

class TOPassword : public TObject {
public:
    using TObject::TObject;

    // Sends the record in its own acknowledged exchange; 0, status 38, when the record
    // does not fit or the terminal does not acknowledge it.
    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    int32_t GetCompiledSize(DBase& object) override;
    const char* GetTypeCode() override { return "PW"; }

    virtual bool IsAutoLoginSupported() const { return false; }
    virtual bool IsIOLoginLevelSupported() const { return false; }
    virtual bool IsPasswordRunProgSupported() const { return false; }
    virtual bool IsIOCurrentLevelSupported() const { return false; }
    virtual bool IsConfirmTextSupported() const { return false; }
    // The first failing code of the object's check and its field (null when it passes).
    virtual int32_t CheckAll(DPassword& password, DDataField** failing);
    virtual int32_t CheckPasswordRunProg(DString& text);
    virtual int32_t CheckIOCurrentLevel(DIOValue& io);
    virtual int32_t CheckConfirmText(DString& text);
    virtual int32_t CheckPassword(DString& text);
    virtual int32_t CheckTimeoutLimit(DUnsigned& minutes);
    virtual int32_t CheckIOLogout(DIOValue& io);
    virtual int32_t CheckIOLogin(DIOValue& io);
    virtual void SetDefaults(DPassword& password);
    // One record of the version into the message, and back; 0 when a field does not fit
    // or cannot be read.
    virtual int32_t Write(TransferMessage& message, DPassword& password);
    virtual int32_t Read(TransferMessage& message, DPassword& password);
    virtual int32_t GetMaxPasswordLength() const { return 8; }
    virtual int32_t GetMaxConfirmTextLength() const { return 20; }
    virtual int32_t GetLevelCount() const { return 8; }
    // The login and logout signals: a valid address of a digital signal.
    int32_t CheckBitIO(DIOValue& io);

protected:
    bool IsRecordBuilt() const override { return true; }
    // Whether a password may hold characters other than the digits 0 to 9.
    virtual bool AllowsAnyCharacter() const { return true; }

    // The parts the records are built of.
    int32_t WriteSignalsAndTimeout(TransferMessage& message, DPassword& password);
    int32_t ReadSignalsAndTimeout(TransferMessage& message, DPassword& password);
    int32_t WriteRunProg(TransferMessage& message, DPassword& password);
    int32_t ReadRunProg(TransferMessage& message, DPassword& password);
    // End of record, login level register and automatic login, where supported.
    int32_t WriteLoginLevel(TransferMessage& message, DPassword& password);
    int32_t ReadLoginLevel(TransferMessage& message, DPassword& password);
    // For each level: its number and the level's texts (password, then confirm question
    // when withConfirm), or its number and confirm question alone (confirmOnly).
    int32_t WriteLevels(TransferMessage& message, DPassword& password, bool withPassword, bool withConfirm);
    int32_t ReadLevels(TransferMessage& message, DPassword& password, bool withPassword, bool withConfirm);
};

// P2: the confirm question follows each level's password.
class TOPassword_Q300 : public TOPassword {
public:
    using TOPassword::TOPassword;
    int32_t GetCompiledSize(DBase& object) override;
    bool IsConfirmTextSupported() const override { return true; }
    int32_t Write(TransferMessage& message, DPassword& password) override;
    int32_t Read(TransferMessage& message, DPassword& password) override;
};

// P5: signals, timeout, current level register and run password first, then the levels.
class TOPassword_Q200 : public TOPassword_Q300 {
public:
    using TOPassword_Q300::TOPassword_Q300;
    bool IsPasswordRunProgSupported() const override { return true; }
    bool IsIOCurrentLevelSupported() const override { return true; }
    int32_t Write(TransferMessage& message, DPassword& password) override;
    int32_t Read(TransferMessage& message, DPassword& password) override;
};

// P3: P2, then the current level register and the run password.
class TOPassword_Q300_110 : public TOPassword_Q300 {
public:
    using TOPassword_Q300::TOPassword_Q300;
    bool IsPasswordRunProgSupported() const override { return true; }
    bool IsIOCurrentLevelSupported() const override { return true; }
    int32_t Write(TransferMessage& message, DPassword& password) override;
    int32_t Read(TransferMessage& message, DPassword& password) override;
};

// P4: the passwords of every level, then the confirm questions of every level.
class TOPassword_Q700_200 : public TOPassword_Q300 {
public:
    using TOPassword_Q300::TOPassword_Q300;
    bool IsPasswordRunProgSupported() const override { return true; }
    bool IsIOCurrentLevelSupported() const override { return true; }
    int32_t Write(TransferMessage& message, DPassword& password) override;
    int32_t Read(TransferMessage& message, DPassword& password) override;
};

// Passwords of digits only.
class TOPassword_Q100 : public TOPassword_Q200 {
public:
    using TOPassword_Q200::TOPassword_Q200;

protected:
    bool AllowsAnyCharacter() const override { return false; }
};

class TOPassword_Q200_600 : public TOPassword_Q200 {
public:
    using TOPassword_Q200::TOPassword_Q200;
    bool IsAutoLoginSupported() const override { return true; }
    bool IsIOLoginLevelSupported() const override { return true; }
};

class TOPassword_Q300_600 : public TOPassword_Q300_110 {
public:
    using TOPassword_Q300_110::TOPassword_Q300_110;
    bool IsAutoLoginSupported() const override { return true; }
    bool IsIOLoginLevelSupported() const override { return true; }
};

class TOPassword_Q700_600 : public TOPassword_Q700_200 {
public:
    using TOPassword_Q700_200::TOPassword_Q700_200;
    bool IsAutoLoginSupported() const override { return true; }
    bool IsIOLoginLevelSupported() const override { return true; }
};

class TOPassword_Q100_600 : public TOPassword_Q100 {
public:
    using TOPassword_Q100::TOPassword_Q100;
    bool IsAutoLoginSupported() const override { return true; }
    bool IsIOLoginLevelSupported() const override { return true; }
};

} // namespace td
