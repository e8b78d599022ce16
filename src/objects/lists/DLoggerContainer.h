#pragma once
// The project's data loggers in list order. Compiling sends each logger in a message LG
// of its own; the group starts in the first message and ends in the last.

#include "core/DContainer.h"

namespace td {

class DLogger;

class DLoggerContainer : public DContainer {
public:
    static constexpr int32_t kTypeId = 144;
    // The transfer status of the logger step.
    static constexpr int32_t kTransferStatus = 32;

    DLoggerContainer();

    // Appends a copy; null when it cannot be appended.
    DLogger* AddLogger(const DLogger& logger);
    // The list position of that very logger; -1 when it is not in the list.
    int32_t FindPosition(const DLogger& logger) const;

    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DLoggerContainer>(); }
    bool CanContain(int32_t typeId) const override;
    void CopyFrom(const DBase& other) override { CopyContentsFrom(other); }
    bool IsEqualTo(const DBase& other) const override;
    // False on a model without a logger converter. A logger that fits no message fails
    // with status 38 naming it.
    bool Compile(TransferMessage& message) override;
    // Appends the logger of a received message; a logger that cannot be read is left out,
    // counted as skipped (false).
    bool CheckCompile(TransferMessage& message) override;
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;
};

// Fills the type registry's factories of data loggers and their list.
void RegisterLoggerTypes();

} // namespace td
