#pragma once
// The project's controller data exchange channels in list order; the data exchange dialog
// works on them by position (from 0). Compiling sends them all in one "DX" message,
// numbered by their positions; an upload reads the channels of a received "DX" message.

#include "core/DContainer.h"

namespace td {

class DDriverDataExchange;

class DDDXContainer : public DContainer {
public:
    static constexpr int32_t kTypeId = 12;
    // The transfer status of the data exchange step.
    static constexpr int32_t kTransferStatus = 29;

    // A new copy of channel at the end; null when it cannot be appended.
    DDriverDataExchange* AddNew(const DDriverDataExchange& channel);
    // A new copy of channel before the n-th one, or at the end when there is none; null
    // when it cannot be inserted.
    DDriverDataExchange* AddNewAt(int32_t n, const DDriverDataExchange& channel);
    // Removes and deletes the n-th channel; false when there is none.
    using DContainer::RemoveAt;
    bool RemoveAt(int32_t n);
    // The n-th channel takes the fields of channel; null when there is none.
    DDriverDataExchange* CopyInto(int32_t n, const DDriverDataExchange& channel);
    // The n-th channel or null.
    DDriverDataExchange* GetAt(int32_t n);

    // Object protocol.
    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DDDXContainer>(); }
    bool CanContain(int32_t typeId) const override;
    void CopyFrom(const DBase& other) override { CopyContentsFrom(other); }
    // Every channel, renumbered 1, 2, ... in list order, as one record of one "DX" message.
    // True without sending for an empty list and for a model without a data exchange
    // converter. A record that does not fit fails with status 38 naming the channel, and
    // nothing is sent.
    bool Compile(TransferMessage& message) override;
    // Appends the channels of a received "DX" message; status 29. A channel with a number
    // its field cannot hold is left out, counted as skipped. False when none was read, and
    // (status 41) when a channel cannot be added.
    bool CheckCompile(TransferMessage& message) override;
    // The channels compared in list order, every difference recorded only in validate-all
    // mode of the channels themselves; the list reports one difference.
    bool IsEqualTo(const DBase& other) const override;
    // (The model's two data exchange counts) x 8 + 632, whatever the number of channels; 0
    // on a model without a data exchange converter.
    void ComputeSize() override;
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;
};

// Fills the type registry's factories of data exchange channels and their list.
void RegisterDataExchangeTypes();

} // namespace td
