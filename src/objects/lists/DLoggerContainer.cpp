/*
 * Keeps the project's loggers as copies of its own and exchanges them with the terminal. Compile
 * opens a group, puts and sends the loggers one by one and closes the group with the last.
 * CheckCompile is the reverse step for a single received message and appends at most one logger.
 * Both fail when the model has no logger converter.
 */
#include "objects/lists/DLoggerContainer.h"

#include "compiler/blocks/TOLogger.h"
#include "core/PrintContext.h"
#include "core/TypeRegistry.h"
#include "core/ChildSections.h"
#include "core/TypeRegistrySeam.h"
#include "core/VerifySeam.h"
#include "objects/lists/DLogger.h"
#include "platform/StringTable.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"

#include <memory>
#include <vector>

namespace td {

namespace {

constexpr int32_t kLoggerMessage = 50;
constexpr uint32_t kLoggerListHeading = 985;

} // namespace

DLoggerContainer::DLoggerContainer()
{
    SetValid(true);
}

DLogger* DLoggerContainer::AddLogger(const DLogger& logger)
{
    // The copy belongs to the unique_ptr until AddTail has accepted it; if the list refuses, it is
    // deleted here.
    auto copy = std::make_unique<DLogger>(logger);
    return AddTail(copy.get()) ? copy.release() : nullptr;
}

int32_t DLoggerContainer::FindPosition(const DLogger& logger) const
{
    std::vector<DBase*> children;
    CollectChildren(children);
    for (size_t n = 0; n < children.size(); ++n) {
        if (children[n] == &logger)
            return static_cast<int32_t>(n);
    }
    return -1;
}

bool DLoggerContainer::CanContain(int32_t typeId) const
{
    return typeId == DLogger::kTypeId;
}

bool DLoggerContainer::IsEqualTo(const DBase& other) const
{
    return AddVerifyPointIfFailed(*this, CompareContents(other), std::string());
}

bool DLoggerContainer::Compile(TransferMessage& message)
{
    TOLogger* converter = GetFamilyConverter<TOLogger>(DLogger::kTypeId);
    if (!converter)
        return false;
    // The status is set before the test for an empty list, so the step is recorded even when there
    // is nothing to send.
    message.status = kTransferStatus;
    if (GetCount() == 0)
        return true;
    message.Reset(kLoggerMessage);
    if (!message.BeginGroup())
        return false;
    Position at;
    DBase* child = GetFirst(at);
    while (child) {
        auto* logger = static_cast<DLogger*>(child);
        // The next child is fetched before the record is put, so child is null exactly while the
        // last logger is handled. With three loggers, EndGroup runs only for the third, after its
        // record and before its Send.
        child = GetNext(at);
        // One logger a message: a record that does not fit is not sent cut short.
        if (converter->Put(message, *logger) == 0 || (!child && !message.EndGroup())) {
            std::string name;
            logger->GetTypeDisplayName(name);
            return message.FailCutRecord(name) != 0;
        }
        if (!message.Send(0, true))
            return false;
    }
    return true;
}

bool DLoggerContainer::CheckCompile(TransferMessage& message)
{
    message.status = kTransferStatus;
    TOLogger* converter = GetFamilyConverter<TOLogger>(DLogger::kTypeId);
    if (!converter)
        return false;
    const TransferFrame& frame = message.GetReceiveFrame();
    // The length and pointer are tested before the first byte is read. A frame with the group
    // start is read from inside the group; one without it is accepted with no logger added if its
    // sequence is 0, and otherwise read as a continuation.
    const bool startsGroup = frame.dataLength > 0 && frame.data && frame.data[0] == message.GetGroupStart();
    if (startsGroup)
        message.SkipToGroup();
    else if (frame.sequence == 0)
        return true;
    DLogger logger;
    if (!converter->Get(message, logger)) {
        // A logger that cannot be read is left out; the upload goes on.
        message.LeaveOutOfList(DLogger::kTypeId, GetCount());
        return false;
    }
    // The logger read above is a local object, so the list gets a copy of it.
    if (!AddLogger(logger)) {
        message.status = TransferStatus::AllocFailed;
        return false;
    }
    return true;
}

bool DLoggerContainer::PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range)
{
    if (GetCount() == 0)
        return true;
    return page.PrintDoubleSeparator() && page.PrintHeading(LoadResString(kLoggerListHeading))
           && DContainer::PrintBody(page, layout, range);
}

void RegisterLoggerTypes()
{
    TypeRegistry::SetFactory(DLogger::kTypeId, [] { return static_cast<DBase*>(new DLogger); });
    TypeRegistry::SetFactory(DLoggerContainer::kTypeId, [] { return static_cast<DBase*>(new DLoggerContainer); });
}

} // namespace td
