#include "compiler/blocks/TODDX.h"

#include "compiler/SharedConversions.h"
#include "compiler/ValidationCodes.h"
#include "platform/Numbers.h"
#include "transfer/TransferMessage.h"

#include <cstdint>

namespace td {

namespace {

constexpr int32_t kDeviceNeeded = 1013;

// A received number, read as far as its text is one; an empty or missing field keeps the
// default. False for a number below 0 or beyond the field's largest value, which it cannot
// hold.
bool readFieldNumber(TransferMessage& message, DUnsigned& field)
{
    std::string text;
    if (!message.ReadString(text) || text.empty())
        return true;
    const int64_t number = ParseLongWide(text);
    if (number < 0 || number > int64_t(field.GetMax()))
        return false;
    field.SetValue(static_cast<uint32_t>(number));
    return true;
}

} // namespace

int32_t TODDX::Put(TransferMessage& message, DBase& object)
{
    auto* channel = dynamic_cast<DDriverDataExchange*>(&object);
    return channel ? Write(message, *channel) : 0;
}

int32_t TODDX::Get(TransferMessage& message, DBase& object)
{
    auto* channel = dynamic_cast<DDriverDataExchange*>(&object);
    if (!channel)
        return 0;
    // Read into a copy, so that a broken record leaves the channel as it was.
    DDriverDataExchange received(*channel);
    if (!Read(message, received))
        return 0;
    channel->Assign(received);
    return 1;
}

int32_t TODDX::Write(TransferMessage& message, DDriverDataExchange& channel)
{
    return message.AddShort(static_cast<int32_t>(channel.channelNumber.GetValue())) &&
           message.AddString(channel.digitalChannel.GetValue() ? "Y" : "N") &&
           message.AddString(GetTerminalIOText(channel.trigg1_2)) && message.AddWord(channel.interval1_2.GetValue()) &&
           message.AddString(GetTerminalIOText(channel.trigg2_1)) && message.AddWord(channel.interval2_1.GetValue()) &&
           message.AddString(GetTerminalIOText(channel.area1)) && message.AddString(GetTerminalIOText(channel.area2)) &&
           message.AddWord(channel.size.GetValue());
}

int32_t TODDX::Read(TransferMessage& message, DDriverDataExchange& channel)
{
    // A record that ends early keeps the defaults of the fields after its end: every read
    // after the end finds no field. Only a number its field cannot hold refuses the channel.
    SetDefaults(channel);
    bool fits = readFieldNumber(message, channel.channelNumber);
    std::string digital;
    if (message.ReadString(digital) && !digital.empty())
        channel.digitalChannel.SetValue(IsYesText(digital));
    ReadTerminalIO(message, channel.trigg1_2);
    fits = readFieldNumber(message, channel.interval1_2) && fits;
    ReadTerminalIO(message, channel.trigg2_1);
    fits = readFieldNumber(message, channel.interval2_1) && fits;
    ReadTerminalIO(message, channel.area1);
    ReadTerminalIO(message, channel.area2);
    fits = readFieldNumber(message, channel.size) && fits;
    return fits ? 1 : 0;
}

int32_t TODDX::CheckAreaIO(DIOValue& io)
{
    if (const int32_t code = CheckIO(io))
        return code;
    return IsIOSet(io) ? 0 : kDeviceNeeded;
}

int32_t TODDX::CheckTriggerIO(DIOValue& io)
{
    if (const int32_t code = CheckIO(io))
        return code;
    return IsIOSet(io) && !IsDigitalIO(io) ? kValidationMustBeBit : 0;
}

int32_t TODDX::CheckAll(DDriverDataExchange& channel, DDataField** failing)
{
    auto fails = [&](int32_t code, DDataField& field) {
        if (code == 0)
            return false;
        if (failing)
            *failing = &field;
        return true;
    };
    if (failing)
        *failing = nullptr;
    int32_t code = 0;
    if (fails(code = CheckTrigg1_2(channel.trigg1_2), channel.trigg1_2) ||
        fails(code = CheckTrigg2_1(channel.trigg2_1), channel.trigg2_1) ||
        fails(code = CheckArea1(channel.area1), channel.area1) || fails(code = CheckArea2(channel.area2), channel.area2))
        return code;
    const bool digital = channel.digitalChannel.GetValue();
    const int32_t kindCode = digital ? kValidationMustBeBit : kValidationMustBeWord;
    auto matchesKind = [&](const DIOValue& io) { return digital ? IsDigitalIO(io) : IsAnalogIO(io); };
    if (fails(matchesKind(channel.area1) ? 0 : kindCode, channel.area1) ||
        fails(matchesKind(channel.area2) ? 0 : kindCode, channel.area2))
        return kindCode;
    return 0;
}

void TODDX::SetDefaults(DDriverDataExchange& channel)
{
    channel.channelNumber.SetValue(0);
    channel.digitalChannel.SetValue(false);
    for (DIOValue* io : {&channel.trigg1_2, &channel.trigg2_1, &channel.area1, &channel.area2})
        io->SetRawText("");
    channel.interval1_2.SetValue(0);
    channel.interval2_1.SetValue(0);
    channel.size.SetValue(1);
}

} // namespace td
