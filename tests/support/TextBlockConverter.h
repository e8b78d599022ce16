#pragma once
// The text block family's converter of the current model.

#include "compiler/TObject.h"
#include "compiler/blocks/TOTextBlock.h"
#include "objects/blocks/DTextBlock.h"

namespace td::test {

inline TOTextBlock& TextBlockConverter()
{
    return *GetFamilyConverter<TOTextBlock>(DTextBlock::kTypeId);
}

} // namespace td::test
