/*
 * Keeps the data exchange channels as a list, edits them by position and moves the whole list to
 * and from the terminal. The positional methods turn an index into a list position through
 * GetAtIndex and then work on that position. Compile and CheckCompile are the two directions of
 * the transfer: both ask GetTODDXForCurrentTerminal for a converter that handles one channel at a
 * time, while the list itself takes care of records and groups.
 */
#include "objects/lists/DDDXContainer.h"

#include "compiler/blocks/TODDX.h"
#include "core/ChildSections.h"
#include "core/PrintContext.h"
#include "core/ProjectAccessors.h"
#include "core/TypeRegistry.h"
#include "core/TypeRegistrySeam.h"
#include "core/VerifySeam.h"
#include "objects/lists/DDriverDataExchange.h"
#include "platform/StringTable.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"

#include <vector>

namespace td {

namespace {

constexpr int32_t kDataExchangeMessage = 44;
constexpr uint32_t kListHeading = 21198;
constexpr uint32_t kChannelName = 21197;

} // namespace

DDriverDataExchange* DDDXContainer::AddNew(const DDriverDataExchange& channel)
{
    auto copy = std::make_unique<DDriverDataExchange>(channel);
    // The copy is released only once the list has taken it; when AddTail fails, the unique_ptr
    // still owns the copy and deletes it.
    return AddTail(copy.get()) ? copy.release() : nullptr;
}

DDriverDataExchange* DDDXContainer::AddNewAt(int32_t n, const DDriverDataExchange& channel)
{
    Position at;
    // With two channels in the list, n = 0 inserts at the front, while n = 2 or n = -1 has no
    // position and appends.
    if (n < 0 || !GetAtIndex(n, at))
        return AddNew(channel);
    auto copy = std::make_unique<DDriverDataExchange>(channel);
    return InsertBefore(at, copy.get()) ? copy.release() : nullptr;
}

bool DDDXContainer::RemoveAt(int32_t n)
{
    Position at;
    return n >= 0 && GetAtIndex(n, at) && RemoveAt(at);
}

DDriverDataExchange* DDDXContainer::CopyInto(int32_t n, const DDriverDataExchange& channel)
{
    DDriverDataExchange* target = GetAt(n);
    // The object stays in its place in the list; its channel number is overwritten too, until
    // Compile numbers the list again.
    if (target)
        target->Assign(channel);
    return target;
}

DDriverDataExchange* DDDXContainer::GetAt(int32_t n)
{
    Position at;
    return n < 0 ? nullptr : static_cast<DDriverDataExchange*>(GetAtIndex(n, at));
}

bool DDDXContainer::CanContain(int32_t typeId) const
{
    return typeId == DDriverDataExchange::kTypeId;
}

bool DDDXContainer::Compile(TransferMessage& message)
{
    TODDX* converter = GetTODDXForCurrentTerminal();
    if (!converter)
        return true;
    // Set before the empty test, so an empty list still reports this step, while a model without a
    // converter leaves the status as it was.
    message.status = kTransferStatus;
    if (GetCount() == 0)
        return true;
    message.Reset(kDataExchangeMessage);
    bool fits = message.BeginGroup();
    uint32_t number = 0;
    Position at;
    for (DBase* child = GetFirst(at); child && fits; child = GetNext(at)) {
        auto* channel = static_cast<DDriverDataExchange*>(child);
        // The number is written into the stored channel itself, so it stays changed even when the
        // message is not sent.
        channel->channelNumber.SetValue(++number);
        // EndRecord runs before each channel except the first, so three channels take two calls.
        // When a step fails the loop ends with number still at the channel that did not fit.
        fits = (number == 1 || message.EndRecord()) && converter->Put(message, *channel) != 0;
    }
    // All channels travel in one message: one that does not fit would reach the terminal
    // cut or not at all, so nothing is sent.
    if (!fits || !message.EndGroup())
        return message.FailCutRecord(LoadResString(kChannelName) + " " + std::to_string(number)) != 0;
    return message.Send(0, false);
}

bool DDDXContainer::CheckCompile(TransferMessage& message)
{
    message.status = kTransferStatus;
    TODDX* converter = GetTODDXForCurrentTerminal();
    if (!converter)
        return false;
    const TransferFrame& frame = message.GetReceiveFrame();
    if (frame.dataLength > 0 && frame.data && frame.data[0] == message.GetGroupStart())
        message.SkipToGroup();
    std::vector<std::unique_ptr<DDriverDataExchange>> received;
    do {
        // An empty group, or an empty record, holds no channel.
        const uint8_t next = message.PeekByte();
        // In a do-while, continue jumps to the SkipRecord test, so an empty record is passed over
        // and the next one is read.
        if (next == 0 || next == message.GetGroupEnd() || next == message.GetRecordEnd())
            continue;
        auto channel = std::make_unique<DDriverDataExchange>();
        // A channel with a number its field cannot hold is left out; the others are read.
        const std::string kind = td::GetTypeDisplayName(DDriverDataExchange::kTypeId);
        const int32_t number = message.NextListNumber(kind, static_cast<int32_t>(received.size()));
        if (converter->Get(message, *channel))
            received.push_back(std::move(channel));
        else
            message.LeaveOut(kind, number);
    } while (message.SkipRecord());
    for (auto& channel : received) {
        // Channels join the list only after the whole message has been read. If one cannot be
        // added, those before it stay in the list and the vector deletes the rest.
        if (!AddTail(channel.get())) {
            message.status = TransferStatus::AllocFailed;
            return false;
        }
        channel.release();
    }
    return !received.empty();
}

bool DDDXContainer::IsEqualTo(const DBase& other) const
{
    const bool validateAll = IsValidateAll();
    // Validate-all is switched off while the contents are compared and put back before the verify
    // point is added, so the caller's mode applies to that one report.
    SetValidateAll(false);
    const bool result = CompareContents(other);
    SetValidateAll(validateAll);
    return AddVerifyPointIfFailed(*this, result, std::string());
}

void DDDXContainer::ComputeSize()
{
    DContainer::ComputeSize();
    // Only a model with a data exchange converter has the list in its memory.
    Terminal* terminal = GetCurrentTerminal();
    if (!terminal || !GetTODDXForCurrentTerminal()) {
        SetSizeMember(0);
        return;
    }
    // With counts of 2 and 3 this gives (2 + 3) * 8 + 632 = 672.
    SetSizeMember((terminal->GetRecordSizePartD() + terminal->GetRecordSizePartE()) * 8 + 632);
}

bool DDDXContainer::PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range)
{
    if (GetCount() == 0)
        return true;
    return page.PrintDoubleSeparator() && page.PrintHeading(LoadResString(kListHeading)) &&
           DContainer::PrintBody(page, layout, range);
}

void RegisterDataExchangeTypes()
{
    TypeRegistry::SetFactory(DDriverDataExchange::kTypeId, [] { return static_cast<DBase*>(new DDriverDataExchange); });
    TypeRegistry::SetFactory(DDDXContainer::kTypeId, [] { return static_cast<DBase*>(new DDDXContainer); });
}

} // namespace td
