#pragma once
// The models whose converters of the symbol objects and the digital fill the tests meet:
// the root versions (ZEV90_100), the Q700 versions without scaled symbols (ZEVQ700_100),
// the Q700 and multiple symbol Q700_620 versions with them (TAVIRO70_420), the Q300
// versions (TAVIRO30_420) and a model that takes dynamic bitmaps (TAVIRO90_420).

#include "terminal/models/Taviro30.h"
#include "terminal/models/Taviro70.h"
#include "terminal/models/Taviro90.h"
#include "terminal/models/ZevModels.h"

#include <memory>

namespace td::test {

enum class SymbolModel { Zev90, ZevQ700, Taviro70, Taviro30, Taviro90 };

inline std::unique_ptr<Terminal> MakeSymbolModel(SymbolModel model)
{
    switch (model) {
    case SymbolModel::Zev90: return std::make_unique<ZEV90_100>();
    case SymbolModel::ZevQ700: return std::make_unique<ZEVQ700_100>();
    case SymbolModel::Taviro70: return std::make_unique<TAVIRO70_420>();
    case SymbolModel::Taviro30: return std::make_unique<TAVIRO30_420>();
    case SymbolModel::Taviro90: return std::make_unique<TAVIRO90_420>();
    }
    return nullptr;
}

} // namespace td::test
