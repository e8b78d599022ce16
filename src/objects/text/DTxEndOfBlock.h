#pragma once
// The mark at the end of a block cut out of a text block: where the cut ended. One cell
// wide, supported by every model, never sent to a terminal.

#include "objects/text/DTxObject.h"

#include <memory>

namespace td {

class DTxEndOfBlock : public DTxObject {
public:
    static constexpr int32_t kTypeId = 66;

    using DTxObject::DTxObject;

    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DTxEndOfBlock>(); }
    bool IsSupportedByTerminal() const override { return true; }
    bool IsEqualTo(const DBase& other) const override { return IsEqualTxObject(other); }
    bool IsEndOfBlock() const override { return true; }
};

} // namespace td
