#pragma once
// A block converter root that offers the header fields the roots of the real models leave
// out, the block name and the password, for the tests that show or compare them.

#include "compiler/blocks/TOBlock.h"

namespace td::test {

class FullHeaderBlock : public TOBlock {
public:
    using TOBlock::TOBlock;
    bool IsBlockNameSupported() override { return true; }
    bool IsPasswordSupported() override { return true; }
};

} // namespace td::test
