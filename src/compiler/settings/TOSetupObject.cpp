/*
 * Gates download and upload behind IsRecordBuilt and supplies the checks and message helpers that
 * settings converters share. Put and Get answer 0 until a family reports its record as built, then
 * hand over to the virtual WriteFields and ReadFields. The check helpers answer 0 or a code, and
 * CheckFields runs a list of such checks up to the first failure.
 */
#include "compiler/settings/TOSetupObject.h"

#include "core/DDataField.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"

namespace td {

int32_t TOSetupObject::Put(TransferMessage& message, DBase& object)
{
    return IsRecordBuilt() ? WriteFields(message, object) : 0;
}

int32_t TOSetupObject::Get(TransferMessage& message, DBase& object)
{
    return IsRecordBuilt() ? ReadFields(message, object) : 0;
}

int32_t TOSetupObject::WriteFields(TransferMessage&, DBase&) { return 1; }

int32_t TOSetupObject::ReadFields(TransferMessage&, DBase&) { return 1; }

const char* TOSetupObject::GetObjectCode(DBase&)
{
    return GetTypeCode();
}

const char* TOSetupObject::GetTypeCode()
{
    return "??";
}

int32_t TOSetupObject::CheckBitSignal(DIOValue& io)
{
    return CheckBitSignalOf(*this, io);
}

int32_t TOSetupObject::CheckWordSignal(DIOValue& io)
{
    return CheckWordSignalOf(*this, io);
}

int32_t TOSetupObject::CheckBitSignalOf(TObject& rules, DIOValue& io)
{
    // A non-zero CheckIO answer is passed on unchanged, so the bit test below sees only IOs that
    // passed it.
    if (const int32_t code = rules.CheckIO(io))
        return code;
    return !rules.IsIOSet(io) || rules.IsDigitalIO(io) ? 0 : kSetupNotBitSignal;
}

int32_t TOSetupObject::CheckWordSignalOf(TObject& rules, DIOValue& io)
{
    if (const int32_t code = rules.CheckIO(io))
        return code;
    return !rules.IsIOSet(io) || rules.IsAnalogIO(io) ? 0 : kSetupNotWordSignal;
}

int32_t TOSetupObject::CheckChoice(const DEnumerated& choice, int32_t first, int32_t last)
{
    const int32_t value = choice.GetValue();
    return value >= first && value <= last ? 0 : kSetupEntryNotValid;
}

int32_t TOSetupObject::CheckLimits(int64_t value, int64_t min, int64_t max)
{
    if (value < min)
        return kSetupTooSmall;
    return value > max ? kSetupTooLarge : 0;
}

bool TOSetupObject::ReadWordField(TransferMessage& message, uint32_t& n)
{
    uint32_t value = 0;
    // The caller's number is written only on success: 65535 is stored, while 65536 leaves it as it
    // was.
    if (!message.ReadUnsignedLong(value) || message.WasFieldEmpty() || value > 0xFFFF)
        return false;
    n = value;
    return true;
}

int32_t TOSetupObject::SendAcknowledged(TransferMessage& message)
{
    message.BuildFrame();
    // Both conditions count: an acknowledged wait whose received frame has another type still ends
    // in Error.
    if (message.SendAndWait() == TransferMessage::kAcknowledged &&
        message.GetReceiveFrame().GetType() == MessageType::Ack)
        return 1;
    message.status = TransferStatus::Error;
    return 0;
}

int32_t TOSetupObject::CheckFields(std::initializer_list<FieldCheck> steps, DDataField** failed,
                                   bool notCheckedPasses)
{
    for (const FieldCheck& step : steps) {
        if (!step.supported)
            continue;
        const int32_t code = step.check();
        // Without notCheckedPasses a 1001 stops the walk like any other code and its field is
        // reported.
        if (code == 0 || (notCheckedPasses && code == kValidationOk))
            continue;
        if (failed)
            *failed = step.field;
        return code;
    }
    return 0;
}

} // namespace td
