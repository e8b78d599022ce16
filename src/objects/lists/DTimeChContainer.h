#pragma once
// The project's time channels in the order the user gives them; the time channel view
// works on them by position (from 0). Compiling sends every channel as a TO message of
// its own; each received TO message appends one channel.

#include "core/DContainer.h"

namespace td {

class DTimeChannel;

class DTimeChContainer : public DContainer {
public:
    static constexpr int32_t kTypeId = 25;

    // The channel at the position, or null.
    DTimeChannel* GetAt(int32_t position);
    // A new copy of source at the end; null when it cannot be appended.
    DTimeChannel* AppendCopy(const DTimeChannel& source);
    // The channel at the position takes source's values; null when there is none.
    DTimeChannel* SetAt(int32_t position, const DTimeChannel& source);
    // A new copy of source before the channel at the position, or at the end when there
    // is none; null when it cannot be inserted.
    DTimeChannel* InsertCopyAt(int32_t position, const DTimeChannel& source);
    // Removes and deletes the channel at the position; false when there is none.
    bool DeleteAt(int32_t position);

    // Object protocol.
    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DTimeChContainer>(); }
    bool CanContain(int32_t typeId) const override;
    void CopyFrom(const DBase& other) override { CopyContentsFrom(other); }
    // Reads one received channel and appends it; status 9, and 41 when reading fails.
    bool CheckCompile(TransferMessage& message) override;
    bool PrintStartsNewPage(PrintContext& page, const PrintRange& range) override;
    bool PrintKeepsTogether(PrintContext& page, const PrintRange& range) override;
    // The heading "TIMECHANNELS" and every channel.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;
};

// Fills the type registry's factories of time channels and their list.
void RegisterTimeChannelTypes();

} // namespace td
