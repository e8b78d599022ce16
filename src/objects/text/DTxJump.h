#pragma once
// A jump in a text: one cell from which the operator goes to the block "BlockNo".

#include "core/fields/SharedFields.h"
#include "objects/text/TxFieldObject.h"

namespace td {

class TOTxJump;

class DTxJump : public TxFieldObject<DTxJump, TOTxJump> {
public:
    static constexpr int32_t kTypeId = 67;

    // Asks the jump converter of the current model whether the model has the field and
    // whether it takes a value.
    class BlockNoField : public SharedBlockNoField {
    public:
        bool IsSupported() const override;
        bool IsInRange(uint32_t value) const override;
    };

    DTxJump();
    DTxJump(int32_t row, int32_t column);

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;
    // One "Block jump" from the block that holds the jump to "BlockNo".
    bool AddDiagramReferences(BlockReferenceSink& diagram) override;
    // The number of digits the entry of "BlockNo" takes on the current model; 0 without
    // a converter.
    int32_t GetBlockNoEditLimit() const;

    BlockNoField blockNo;
};

} // namespace td
