#pragma once
// The alarm import projects of one controller; the controller's IO naming object owns the
// list. Copy and compare are the container's; nothing depends on the terminal model.

#include "core/DContainer.h"
#include "objects/lists/DAlarmImportProject.h"

namespace td {

// A controller's list of alarm import projects, in list order.
class DAlarmImportProjectContainer : public DContainer {
public:
    static constexpr int32_t kTypeId = 135;

    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DAlarmImportProjectContainer>(); }
    bool IsSupportedByTerminal() const override { return true; }
    bool CanContain(int32_t typeId) const override { return typeId == DAlarmImportProject::kTypeId; }
    void CopyFrom(const DBase& other) override { CopyContentsFrom(other); }
};

} // namespace td
