#include "compiler/settings/TOSetupDataBuffert.h"

#include "setup/DSetupDataBuffert.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

namespace td {

namespace {

constexpr int32_t kMemoryCap = 65535;
constexpr uint32_t kLargestSize = 65535;
constexpr const char* kDataBufferItem = "Setup of databuffert";

int32_t compiledSize(DBase& object, int32_t extra)
{
    auto* buffer = dynamic_cast<DSetupDataBuffert*>(&object);
    const uint32_t entries = buffer ? buffer->size.GetValue() : 0;
    return entries == 0 ? 0 : int32_t(2 * entries) + extra;
}

} // namespace

int32_t TOSetupDataBuffert::Put(TransferMessage& message, DBase& object)
{
    auto* buffer = dynamic_cast<DSetupDataBuffert*>(&object);
    if (!buffer)
        return 0;
    BeforePut();
    message.status = kDataBufferStatus;
    message.Reset(kMessageType);
    // The control register goes as the project stores it; the read register never goes.
    if (!message.AddString(buffer->ioControl.GetAddress()) || !message.AddWord(buffer->size.GetValue()))
        return message.FailCutRecord(kDataBufferItem);
    // A refused or unanswered message fails the transfer (status 38) instead of leaving
    // the data buffer's status behind as if it had gone.
    return SendAcknowledged(message);
}

int32_t TOSetupDataBuffert::Get(TransferMessage& message, DBase& object)
{
    auto* buffer = dynamic_cast<DSetupDataBuffert*>(&object);
    if (!buffer)
        return 0;
    BeforeGet();
    message.status = kDataBufferStatus;
    // Every field the message carries is taken, an empty one too: the terminal sends an
    // empty control register when it has none, and an empty size reads as 0.
    std::string text;
    if (message.ReadString(text))
        buffer->ioControl.SetText(text);
    uint32_t entries = 0;
    // A size beyond the field's 16 bits would be stored cut: it is passed over.
    if (message.ReadUnsignedLong(entries) && entries <= kLargestSize)
        buffer->size.SetValue(entries);
    message.progressBytes += static_cast<uint32_t>(GetCompiledSize(object));
    return 1;
}

int32_t TOSetupDataBuffert::GetCompiledSize(DBase& object) { return compiledSize(object, 5); }

int32_t TOSetupDataBuffert::CheckAll(DSetupDataBuffert& buffer, DDataField** field)
{
    // The read register answers 1001, which ends the check as valid: the size is checked
    // where it is entered.
    return CheckFields(
        {
            {&buffer.ioControl, true, [&] { return CheckIOControl(buffer.ioControl); }},
            {&buffer.ioRead, true, [&] { return CheckIORead(buffer.ioRead); }},
        },
        field);
}

int32_t TOSetupDataBuffert::CheckSize(DUnsigned& size)
{
    return int64_t(size.GetValue()) > GetMemoryLimit() / 2 ? kSetupTooLarge : 0;
}

int32_t TOSetupDataBuffert::GetMemoryLimit()
{
    const int32_t memory = GetTerminal() ? GetTerminal()->GetProjectMemorySize() : 0;
    return memory >= kMemoryCap ? kMemoryCap : memory;
}

void TOSetupDataBuffert::SetDefaults(DSetupDataBuffert& buffer)
{
    buffer.ioControl.SetText(std::string());
    buffer.ioRead.SetText(std::string());
    buffer.size.SetValue(0);
}

int32_t TOSetupDataBuffert_12::GetCompiledSize(DBase& object) { return compiledSize(object, 33); }

int32_t TOSetupDataBuffert_12::GetMemoryLimit()
{
    return GetTerminal() ? GetTerminal()->GetProjectMemorySize() : 0;
}

} // namespace td
