/*
 * Sends network records one message at a time and reads uploaded fields back into project
 * settings. Each reader consumes one field from the message and then asks the message whether that
 * field was empty or its number too large, so those questions must follow the read. Callers must
 * read in the order the fields were sent.
 */
#include "compiler/settings/NetRecords.h"

#include "compiler/SharedConversions.h"
#include "compiler/settings/SettingsRecordFields.h"
#include "core/DDataField.h"
#include "core/fields/DIOValue.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"

namespace td {

bool SendNetRecord(TransferMessage& message, int32_t type)
{
    // Taken before Reset, so that the next message continues the count: after 7 comes 8.
    const int32_t sequence = message.GetSequenceNo();
    const bool acknowledged = message.Send(0, false);
    if (!acknowledged)
        message.status = TransferStatus::Error;
    // The next message is opened even when the send failed, so the caller has to look at the
    // result or the status.
    message.Reset(type);
    message.SetSequenceNo(sequence + 1);
    return acknowledged;
}

void ReadNetBoolean(TransferMessage& message, DBoolean& field, bool emptyIsTrue)
{
    int32_t value = 0;
    if (!message.ReadInt(value))
        return;
    if (message.WasFieldEmpty()) {
        if (emptyIsTrue)
            field.SetValue(true);
    } else if (message.WasNumberBeyond()) {
        LeaveOutSetting(message);
    } else {
        field.SetValue(value != 0);
    }
}

void ReadNetUnsigned(TransferMessage& message, DUnsigned& field)
{
    int32_t value = 0;
    if (!message.ReadInt(value) || message.WasFieldEmpty())
        return;
    // Holds is asked about the signed value, before the cast would turn -1 into 4294967295.
    if (message.WasNumberBeyond() || !field.Holds(value))
        LeaveOutSetting(message);
    else
        field.SetValue(uint32_t(value));
}

void ReadNetInteger(TransferMessage& message, DInteger& field)
{
    int32_t value = 0;
    if (!message.ReadInt(value) || message.WasFieldEmpty())
        return;
    if (message.WasNumberBeyond() || !field.Holds(value))
        LeaveOutSetting(message);
    else
        field.SetValue(value);
}

void ReadNetText(TransferMessage& message, DDataField& field)
{
    std::string text;
    if (message.ReadString(text) && !message.WasFieldEmpty())
        field.SetText(text);
}

void ReadNetIO(TransferMessage& message, DIOValue& io)
{
    std::string text;
    if (message.ReadString(text) && !message.WasFieldEmpty())
        io.SetText(TranslateIOText(text));
}

} // namespace td
