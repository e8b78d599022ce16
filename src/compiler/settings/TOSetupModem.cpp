/*
 * Checks the modem settings and carries them between the settings object and one transfer message.
 * Put and Get accept a modem object and return 0 for any other; they set the step's status and
 * hand over to WriteRecord and ReadRecord. These two must keep the same field order, since a field
 * is known by its place in the record. The time-out comes last and SupportsTimeOut guards it on
 * both sides, so a model without it has a shorter record.
 */
#include "compiler/settings/TOSetupModem.h"

#include "compiler/SharedConversions.h"
#include "core/ProjectAccessors.h"
#include "core/fields/DIOValue.h"
#include "driverhost/CPLCDriver.h"
#include "setup/DSetupModem.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

namespace td {

namespace {

constexpr int32_t kModemStatus = 13;
constexpr int32_t kEndIOOutOfRange = 1068;
constexpr int32_t kToneDialling = 2;
constexpr int32_t kPulseDialling = 1;
constexpr const char* kModemItem = "Modem";

int32_t checkLength(DString& text)
{
    // A maximum of 0 means no limit. The limit itself still passes: with a maximum of 40, a text
    // of 40 passes and one of 41 fails.
    const size_t max = text.GetMaxLength();
    return max > 0 && text.GetTextValue().size() > max ? kSetupStringTooLong : 0;
}

} // namespace

int32_t TOSetupModem::Put(TransferMessage& message, DBase& object)
{
    auto* modem = dynamic_cast<DSetupModem*>(&object);
    if (!modem)
        return 0;
    message.status = kModemStatus;
    message.Reset(MessageType::Modem);
    // A cut record would leave the terminal dialling with settings it was never given.
    if (!WriteRecord(message, *modem))
        return message.FailCutRecord(kModemItem);
    return SendAcknowledged(message);
}

int32_t TOSetupModem::Get(TransferMessage& message, DBase& object)
{
    auto* modem = dynamic_cast<DSetupModem*>(&object);
    if (!modem)
        return 0;
    message.status = kModemStatus;
    ReadRecord(message, *modem);
    message.progressBytes += static_cast<uint32_t>(GetCompiledSize(object));
    return 1;
}

bool TOSetupModem::SupportsTimeOut(DDataField&)
{
    return GetTerminal()->SupportsModemTransfer();
}

int32_t TOSetupModem::CheckAll(DSetupModem& modem, DDataField** field)
{
    // The returned check runs after this lambda has returned, so it holds its own copy of n; a
    // reference to n would dangle by then.
    auto phone = [&](size_t n) {
        return FieldCheck{&modem.phoneNo[n], SupportsPhoneNo(modem.phoneNo[n]),
                          [&, n] { return CheckPhoneNo(modem.phoneNo[n]); }};
    };
    return CheckFields({{&modem.controlBlockReg, true, [&] { return CheckControlBlockReg(modem.controlBlockReg); }},
                        {&modem.init, true, [&] { return CheckInit(modem.init); }},
                        {&modem.dialMode, true, [&] { return CheckDialMode(modem.dialMode); }},
                        phone(0), phone(1), phone(2), phone(3), phone(4), phone(5), phone(6), phone(7), phone(8),
                        phone(9)},
                       field);
}

int32_t TOSetupModem::CheckInit(DString& text)
{
    return checkLength(text);
}

int32_t TOSetupModem::CheckPhoneNo(DString& text)
{
    return checkLength(text);
}

int32_t TOSetupModem::CheckDialMode(DEnumerated& mode)
{
    const int32_t value = mode.GetValue();
    return value >= 0 && value <= 2 ? 0 : kSetupOutOfRange;
}

int32_t TOSetupModem::CheckControlBlockReg(DIOValue& io)
{
    if (const int32_t code = CheckIO(io))
        return code;
    // An empty register is allowed, so this test must come before the word test.
    if (!IsIOSet(io))
        return 0;
    if (!IsAnalogIO(io))
        return kSetupNotWordSignal;
    // The control block takes this register and the next one.
    CPLCDriver* driver = GetPlcDriver(io.GetDriverIndex(true));
    // A missing driver, an address that cannot be stepped on by 1 and a next address the driver
    // refuses all end in the same code.
    std::string next;
    if (!driver || !driver->AddIO(io.GetAddress(), 1, next) || !driver->ValidateIO(next))
        return kEndIOOutOfRange;
    return 0;
}

int32_t TOSetupModem::WriteRecord(TransferMessage& message, DSetupModem& modem)
{
    bool fitted = message.AddString(GetTerminalIOText(modem.controlBlockReg)) &&
                  message.AddInt(DialModeToCode(modem.dialMode)) && message.AddString(modem.init.GetTextValue());
    // Each number goes out behind its position, 1 to 10. The first field that does not fit ends
    // the loop and also keeps the time-out from being added.
    for (size_t n = 0; fitted && n < modem.phoneNo.size(); ++n)
        fitted = message.AddWord(uint32_t(n + 1)) && message.AddString(modem.phoneNo[n].GetTextValue());
    if (fitted && SupportsTimeOut(modem.timeOut))
        fitted = message.AddWord(modem.timeOut.GetValue());
    return fitted ? 1 : 0;
}

int32_t TOSetupModem::ReadRecord(TransferMessage& message, DSetupModem& modem)
{
    std::string text;
    if (message.ReadString(text) && !message.WasFieldEmpty())
        modem.controlBlockReg.SetText(TranslateIOText(text));
    int32_t number = 0;
    if (message.ReadInt(number) && !message.WasFieldEmpty())
        DialModeFromCode(number, modem.dialMode);
    if (message.ReadString(text) && !message.WasFieldEmpty())
        modem.init.SetText(text);
    for (DString& phone : modem.phoneNo) {
        uint32_t index = 0;
        // The position is read just to step past its field. Phone numbers are stored in the order
        // they arrive, whatever position they state.
        message.ReadUnsigned(index);
        if (message.ReadString(text) && !message.WasFieldEmpty())
            phone.SetText(text);
    }
    // The support test stands first so that no field is read on a model whose record has no
    // time-out.
    if (SupportsTimeOut(modem.timeOut) && message.ReadInt(number) && !message.WasFieldEmpty())
        modem.timeOut.SetValue(uint32_t(number));
    return 1;
}

void TOSetupModem::SetDefaults(DSetupModem& modem)
{
    modem.dialMode.SetValue(kToneDialling);
    modem.init.SetText(std::string());
    modem.timeOut.SetValue(30);
}

int32_t TOSetupModem::DialModeToCode(DEnumerated& mode)
{
    // Two codes stand for three accepted values: 2 gives 0, while 1 and 0 both give 1. A mode of 0
    // therefore comes back from the terminal as 1.
    return mode.GetValue() == kToneDialling ? 0 : 1;
}

void TOSetupModem::DialModeFromCode(int32_t code, DEnumerated& mode)
{
    mode.SetValue(code != 0 ? kPulseDialling : kToneDialling);
}

} // namespace td
