/*
 * Moves the password settings between the project and a terminal as one message, and checks them
 * against the limits of the terminal version. Put and Get serve the whole family: they handle the
 * message and the scratch copy, and call the version's virtual Write or Read for the layout. Each
 * version strings the same few part methods together in its own order, so its Write and Read must
 * name the parts alike, with SkipRecord wherever EndRecord was written. A part returns 0 at the
 * first field that fails, which stops the && chain around it. CheckAll is separate from the
 * transfer and reports one failing field.
 */
#include "compiler/blocks/TOPassword.h"

#include "compiler/SharedConversions.h"
#include "compiler/ValidationCodes.h"
#include "compiler/blocks/CheckRun.h"
#include "compiler/settings/SettingsRecordFields.h"
#include "core/TypeRegistrySeam.h"
#include "objects/lists/DPassword.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"

#include <algorithm>
#include <memory>

namespace td {

namespace {

// The status of the password step of a transfer.
constexpr int32_t kPasswordStatus = 17;

// False only when the field could not be read. An empty field counts as read but leaves the stored
// text alone, so the result then depends on what the caller put there beforehand.
bool getText(TransferMessage& message, DString& field)
{
    std::string text;
    if (!message.ReadString(text))
        return false;
    if (!message.WasFieldEmpty())
        field.SetText(text);
    return true;
}

// The index of a received level number; -1 for a number outside the levels.
int32_t levelIndex(int32_t level, int32_t levelCount)
{
    // With eight levels, number 1 gives index 0 and number 8 gives index 7, while 0 and 9 give -1.
    // Taking the smaller limit keeps the index inside the arrays even for a version with more
    // levels than the settings hold.
    return level >= 1 && level <= std::min(levelCount, DPassword::kLevels) ? level - 1 : -1;
}

} // namespace

// ---- transfer ------------------------------------------------------------------------------

int32_t TOPassword::Put(TransferMessage& message, DBase& object)
{
    auto* password = dynamic_cast<DPassword*>(&object);
    if (!password)
        return 0;
    message.status = kPasswordStatus;
    message.Reset(MessageType::Passwords);
    // A cut record would give the terminal passwords it never had: nothing is sent.
    if (!Write(message, *password)) {
        std::string name;
        password->GetTypeDisplayName(name);
        return message.FailCutRecord(name);
    }
    // The frame is built only after the complete record has been added, because it closes the
    // message for sending.
    message.BuildFrame();
    const int32_t result = message.SendAndWait();
    // Two conditions must hold: the exchange ended as acknowledged and the frame that came back is
    // an Ack. A reply of another type therefore fails the transfer too.
    if (result != TransferMessage::kAcknowledged || message.GetReceiveFrame().type != MessageType::Ack) {
        message.status = TransferStatus::Error;
        return 0;
    }
    return 1;
}

int32_t TOPassword::Get(TransferMessage& message, DBase& object)
{
    auto* password = dynamic_cast<DPassword*>(&object);
    if (!password)
        return 0;
    message.status = kPasswordStatus;
    // A record that ends early keeps what was read and the defaults of the fields after
    // its end.
    DPassword received;
    // The scratch copy starts from the stored settings, so whatever the version's Read does not
    // touch survives the Assign back.
    received.Assign(*password);
    Read(message, received);
    password->Assign(received);
    // Progress grows by the fixed size of the version, 72 for the root and 320 for TOPassword_Q300
    // and the classes derived from it, not by the bytes received. A record that ended early counts
    // in full.
    message.progressBytes += static_cast<uint32_t>(GetCompiledSize(object));
    return 1;
}

int32_t TOPassword::GetCompiledSize(DBase&) { return 72; }

int32_t TOPassword::WriteSignalsAndTimeout(TransferMessage& message, DPassword& password)
{
    return AddTerminalIO(message, password.ioLogin) && AddTerminalIO(message, password.ioLogout) &&
           message.AddWord(password.timeoutLimit.GetValue());
}

int32_t TOPassword::ReadSignalsAndTimeout(TransferMessage& message, DPassword& password)
{
    if (!ReadTerminalIO(message, password.ioLogin) || !ReadTerminalIO(message, password.ioLogout))
        return 0;
    int32_t minutes = 0;
    if (!message.ReadInt(minutes))
        return 0;
    // The empty test comes before the range test, so an empty field keeps the timeout without
    // being reported as a setting left out.
    if (message.WasFieldEmpty())
        return 1;
    // A timeout no word holds (negative, past 65535, beyond 32 bits) would be kept cut: the
    // timeout keeps its value and the receive says it left a setting out.
    if (!message.WasWord(minutes))
        LeaveOutSetting(message);
    else
        password.timeoutLimit.SetValue(static_cast<uint32_t>(minutes));
    return 1;
}

int32_t TOPassword::WriteRunProg(TransferMessage& message, DPassword& password)
{
    return AddTerminalIO(message, password.ioCurrentLevel) && message.AddString(password.passwordRunProg.Get());
}

int32_t TOPassword::ReadRunProg(TransferMessage& message, DPassword& password)
{
    return ReadTerminalIO(message, password.ioCurrentLevel) && getText(message, password.passwordRunProg);
}

int32_t TOPassword::WriteLoginLevel(TransferMessage& message, DPassword& password)
{
    // A version without this part adds nothing but still returns 1, so callers can end their chain
    // with it unconditionally. TOPassword_Q200_600 gains the part this way: it overrides the
    // support query and inherits its Write unchanged.
    if (!IsIOLoginLevelSupported())
        return 1;
    return message.EndRecord() && AddTerminalIO(message, password.ioLoginLevel) &&
           message.AddShort(password.autoLogin.GetValue() ? 1 : 0);
}

int32_t TOPassword::ReadLoginLevel(TransferMessage& message, DPassword& password)
{
    // Must return before SkipRecord, as WriteLoginLevel writes no record end either when the part
    // is unsupported.
    if (!IsIOLoginLevelSupported())
        return 1;
    if (!message.SkipRecord() || !ReadTerminalIO(message, password.ioLoginLevel))
        return 0;
    int32_t automatic = 0;
    if (!message.ReadInt(automatic))
        return 0;
    // Any number but 0 logs in automatically; one beyond 32 bits was not sent as read.
    if (message.WasNumberBeyond())
        LeaveOutSetting(message);
    else if (!message.WasFieldEmpty())
        password.autoLogin.SetValue(automatic != 0);
    return 1;
}

int32_t TOPassword::WriteLevels(TransferMessage& message, DPassword& password, bool withPassword,
                                bool withConfirm)
{
    // Level numbers in the record count from 1 while the arrays count from 0, so passwords[0] goes
    // out behind the number 1. Both flags may be set, or just one when a version sends the texts
    // in separate passes.
    const int32_t levels = std::min(GetLevelCount(), DPassword::kLevels);
    for (int32_t n = 0; n < levels; ++n) {
        if (!message.AddWord(static_cast<uint32_t>(n + 1)))
            return 0;
        if (withPassword && !message.AddString(password.passwords[n].Get()))
            return 0;
        if (withConfirm && !message.AddString(password.confirmTexts[n].Get()))
            return 0;
    }
    return 1;
}

int32_t TOPassword::ReadLevels(TransferMessage& message, DPassword& password, bool withPassword,
                               bool withConfirm)
{
    // Runs over the version's full level count rather than the eight that can be stored: the
    // fields of further levels still have to be consumed, or the parts after them would be read
    // from the wrong place.
    for (int32_t n = 0; n < GetLevelCount(); ++n) {
        int32_t level = 0;
        if (!message.ReadInt(level))
            return 0;
        // The received number decides where the texts go, not the position in the record, so
        // levels may arrive in any order. If a number comes twice, the later non-empty text wins.
        const int32_t index = levelIndex(level, GetLevelCount());
        // The settings hold eight levels: the texts of any other level have no place; they
        // are read past and left out.
        if (index < 0) {
            message.LeaveOut(td::GetTypeDisplayName(DPassword::kTypeId), level);
            std::string unplaced;
            // Consumes exactly the fields a stored level would have, so that the next pass starts
            // on a level number again.
            if ((withPassword && !message.ReadString(unplaced)) || (withConfirm && !message.ReadString(unplaced)))
                return 0;
            continue;
        }
        if (withPassword && !getText(message, password.passwords[index]))
            return 0;
        if (withConfirm && !getText(message, password.confirmTexts[index]))
            return 0;
    }
    return 1;
}

// P1: signals, timeout, then each level's number and password.
int32_t TOPassword::Write(TransferMessage& message, DPassword& password)
{
    // With passwords 12 and 34 for the first two levels, the fields after the timeout begin 1, 12,
    // 2, 34.
    return WriteSignalsAndTimeout(message, password) && WriteLevels(message, password, true, false);
}

int32_t TOPassword::Read(TransferMessage& message, DPassword& password)
{
    // Resets the signals and texts before reading, so an empty or missing field ends up with its
    // default instead of the project's earlier value. SetDefaults does not touch the timeout,
    // which keeps the value Get copied in.
    SetDefaults(password);
    return ReadSignalsAndTimeout(message, password) && ReadLevels(message, password, true, false);
}

int32_t TOPassword_Q300::GetCompiledSize(DBase&) { return 320; }

int32_t TOPassword_Q300::Write(TransferMessage& message, DPassword& password)
{
    return WriteSignalsAndTimeout(message, password) && WriteLevels(message, password, true, true);
}

int32_t TOPassword_Q300::Read(TransferMessage& message, DPassword& password)
{
    return ReadSignalsAndTimeout(message, password) && ReadLevels(message, password, true, true);
}

int32_t TOPassword_Q300_110::Write(TransferMessage& message, DPassword& password)
{
    // The record end goes between the levels and the run part, and Read skips it at the same
    // point. Calling the TOPassword_Q300 version by name keeps the shared front of both layouts in
    // one place.
    return TOPassword_Q300::Write(message, password) && message.EndRecord() &&
           WriteRunProg(message, password) && WriteLoginLevel(message, password);
}

int32_t TOPassword_Q300_110::Read(TransferMessage& message, DPassword& password)
{
    return TOPassword_Q300::Read(message, password) && message.SkipRecord() &&
           ReadRunProg(message, password) && ReadLoginLevel(message, password);
}

int32_t TOPassword_Q700_200::Write(TransferMessage& message, DPassword& password)
{
    // The levels are walked twice, first with passwords and then with confirm questions. The
    // numbers are repeated in the second pass, so ReadLevels can place each question without
    // remembering anything from the first.
    return WriteSignalsAndTimeout(message, password) && WriteLevels(message, password, true, false) &&
           message.EndRecord() && WriteLevels(message, password, false, true) && message.EndRecord() &&
           WriteRunProg(message, password) && WriteLoginLevel(message, password);
}

int32_t TOPassword_Q700_200::Read(TransferMessage& message, DPassword& password)
{
    SetDefaults(password);
    return ReadSignalsAndTimeout(message, password) && ReadLevels(message, password, true, false) &&
           message.SkipRecord() && ReadLevels(message, password, false, true) && message.SkipRecord() &&
           ReadRunProg(message, password) && ReadLoginLevel(message, password);
}

int32_t TOPassword_Q200::Write(TransferMessage& message, DPassword& password)
{
    // Here the run part follows the timeout directly, with no record end between them. The only
    // record end in this layout is the one WriteLoginLevel adds.
    return WriteSignalsAndTimeout(message, password) && WriteRunProg(message, password) &&
           WriteLevels(message, password, true, true) && WriteLoginLevel(message, password);
}

int32_t TOPassword_Q200::Read(TransferMessage& message, DPassword& password)
{
    return ReadSignalsAndTimeout(message, password) && ReadRunProg(message, password) &&
           ReadLevels(message, password, true, true) && ReadLoginLevel(message, password);
}

// ---- checks and defaults -------------------------------------------------------------------

int32_t TOPassword::CheckBitIO(DIOValue& io)
{
    // A bad address is reported before a wrong kind of signal. A signal that is not set passes the
    // bit test, so login and logout signals may be left out.
    if (const int32_t code = CheckIO(io))
        return code;
    return IsIOSet(io) && !IsDigitalIO(io) ? kValidationMustBeBit : 0;
}

int32_t TOPassword::CheckIOLogin(DIOValue& io) { return CheckBitIO(io); }
int32_t TOPassword::CheckIOLogout(DIOValue& io) { return CheckBitIO(io); }

int32_t TOPassword::CheckTimeoutLimit(DUnsigned& minutes)
{
    // The field is unsigned, so a negative number sits in it as 2147483648 or more. The cast makes
    // it negative again: 4294967295 becomes -1 and fails, while 2147483647 passes.
    return static_cast<int32_t>(minutes.GetValue()) < 0 ? kValidationNotPositive : 0;
}

int32_t TOPassword::CheckPassword(DString& text)
{
    const std::string& value = text.Get();
    // Length is tested first and counts bytes: with the limit of 8, nine digits give the too-long
    // code and never reach the character test.
    if (value.size() > static_cast<size_t>(GetMaxPasswordLength()))
        return kValidationTooLong;
    // For a digits-only version 12a4 fails here. An empty password passes, since all_of is true
    // for an empty range.
    if (!AllowsAnyCharacter() && !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return kValidationInvalidCharacter;
    return 0;
}

int32_t TOPassword::CheckConfirmText(DString& text)
{
    if (!IsConfirmTextSupported())
        return kValidationOk;
    return text.Get().size() > static_cast<size_t>(GetMaxConfirmTextLength()) ? kValidationTooLong : 0;
}

int32_t TOPassword::CheckIOCurrentLevel(DIOValue& io)
{
    if (!IsIOCurrentLevelSupported())
        return kValidationOk;
    if (const int32_t code = CheckIO(io))
        return code;
    // The reverse of CheckBitIO: the level is a number, so a register that is set must be a word
    // and a bit is refused.
    return IsIOSet(io) && !IsAnalogIO(io) ? kValidationMustBeWord : 0;
}

int32_t TOPassword::CheckPasswordRunProg(DString& text)
{
    // The run password obeys the same length and character rules as the level passwords, including
    // digits only where the version demands it.
    return IsPasswordRunProgSupported() ? CheckPassword(text) : kValidationOk;
}

int32_t TOPassword::CheckAll(DPassword& password, DDataField** failing)
{
    // Tells whether a code ends the walk and, if so, hands its field to the caller. Codes that
    // EndsCheckWalk does not accept are passed over and the walk goes on.
    auto fails = [&](int32_t code, DDataField& field) {
        if (!EndsCheckWalk(code))
            return false;
        if (failing)
            *failing = &field;
        return true;
    };
    if (failing)
        *failing = nullptr;
    int32_t code = 0;
    // Each code is assigned inside the call, and || stops at the first failure, so the code
    // returned belongs to the field just stored in failing.
    if (fails(code = CheckIOLogin(password.ioLogin), password.ioLogin) ||
        fails(code = CheckIOLogout(password.ioLogout), password.ioLogout) ||
        fails(code = CheckTimeoutLimit(password.timeoutLimit), password.timeoutLimit))
        return code;
    const int32_t levels = std::min(GetLevelCount(), DPassword::kLevels);
    for (int32_t n = 0; n < levels; ++n)
        if (fails(code = CheckPassword(password.passwords[n]), password.passwords[n]))
            return code;
    if (IsConfirmTextSupported())
        for (auto& text : password.confirmTexts)
            if (fails(code = CheckConfirmText(text), text))
                return code;
    if (IsIOCurrentLevelSupported() &&
        (fails(code = CheckIOCurrentLevel(password.ioCurrentLevel), password.ioCurrentLevel) ||
         fails(code = CheckPasswordRunProg(password.passwordRunProg), password.passwordRunProg)))
        return code;
    return 0;
}

void TOPassword::SetDefaults(DPassword& password)
{
    password.ioLogin.SetRawText("");
    password.ioLogout.SetRawText("");
    password.ioCurrentLevel.SetRawText("");
    // Goes up to kLevels rather than GetLevelCount, so levels a version does not transfer are
    // reset as well.
    for (int32_t n = 0; n < DPassword::kLevels; ++n) {
        password.passwords[n].SetText("");
        password.names[n].SetText("");
        password.confirmTexts[n].SetText("");
    }
    password.passwordRunProg.SetText("");
}

} // namespace td
