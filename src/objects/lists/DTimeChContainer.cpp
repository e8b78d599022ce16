/*
 * Edits, receives and prints the ordered list of time channels. The list holds its own copies: the
 * editing methods take a source channel and copy it or its values, so the caller's object stays
 * the caller's. Received channels are read into a temporary object and reach the list through the
 * same append as edited ones.
 */
#include "objects/lists/DTimeChContainer.h"

#include "core/PrintContext.h"
#include "core/TabStopsScope.h"
#include "core/TypeRegistry.h"
#include "core/TypeRegistrySeam.h"
#include "objects/lists/DTimeChannel.h"
#include "platform/StringTable.h"
#include "transfer/TransferMessage.h"

namespace td {

namespace {

// The heading of the list, "TIMECHANNELS".
constexpr uint32_t kTimeChannelListHeading = 21467;

// The status of the time channel step of a transfer.
constexpr int32_t kTimeChannelStatus = 9;

} // namespace

DTimeChannel* DTimeChContainer::GetAt(int32_t position)
{
    Position at;
    // A negative position is sorted out here, before the list is asked.
    return position < 0 ? nullptr : static_cast<DTimeChannel*>(GetAtIndex(position, at));
}

DTimeChannel* DTimeChContainer::AppendCopy(const DTimeChannel& source)
{
    auto copy = std::make_unique<DTimeChannel>(source);
    // The smart pointer gives up the copy only after the list has accepted it; on a refusal the
    // copy is deleted and null returned.
    return AddTail(copy.get()) ? copy.release() : nullptr;
}

DTimeChannel* DTimeChContainer::SetAt(int32_t position, const DTimeChannel& source)
{
    DTimeChannel* channel = GetAt(position);
    if (channel)
        channel->Assign(source);
    return channel;
}

DTimeChannel* DTimeChContainer::InsertCopyAt(int32_t position, const DTimeChannel& source)
{
    Position at;
    // A position past the end appends: with 3 channels, position 3 or 7 adds a fourth.
    if (position < 0 || !GetAtIndex(position, at))
        return AppendCopy(source);
    auto copy = std::make_unique<DTimeChannel>(source);
    return InsertBefore(at, copy.get()) ? copy.release() : nullptr;
}

bool DTimeChContainer::DeleteAt(int32_t position)
{
    Position at;
    return position >= 0 && GetAtIndex(position, at) && RemoveAt(at);
}

bool DTimeChContainer::CanContain(int32_t typeId) const
{
    return typeId == DTimeChannel::kTypeId;
}

bool DTimeChContainer::CheckCompile(TransferMessage& message)
{
    message.status = kTimeChannelStatus;
    message.SetCurrentItemNumber(message.NextListNumber(td::GetTypeDisplayName(DTimeChannel::kTypeId), GetCount()));
    DTimeChannel received;
    // Reading comes first, so a message that fails leaves the list unchanged.
    return received.CheckCompile(message) && AppendCopy(received) != nullptr;
}

bool DTimeChContainer::PrintStartsNewPage(PrintContext& page, const PrintRange&)
{
    return !page.IsTableMode();
}

bool DTimeChContainer::PrintKeepsTogether(PrintContext& page, const PrintRange&)
{
    return !page.IsTableMode();
}

bool DTimeChContainer::PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range)
{
    // An empty list prints nothing, not even its heading, and counts as success.
    if (GetCount() == 0)
        return true;
    // A named object, so that it lives until the channels below the heading are printed.
    TabStopsScope tabs(page, {9, 14, 26, 43, 8, 1, 1, 1, 1, 5, 1, 1, 3, 5, 5, 5, 5});
    return page.PrintDoubleSeparator() && page.PrintHeading(LoadResString(kTimeChannelListHeading)) && page.PrintSeparator() &&
           DContainer::PrintBody(page, layout, range);
}

void RegisterTimeChannelTypes()
{
    TypeRegistry::SetFactory(DTimeChannel::kTypeId, [] { return static_cast<DBase*>(new DTimeChannel); });
    TypeRegistry::SetFactory(DTimeChContainer::kTypeId, [] { return static_cast<DBase*>(new DTimeChContainer); });
}

} // namespace td
