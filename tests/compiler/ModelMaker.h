#pragma once
// A model for a test's project, made when the test opens it.

#include "terminal/Terminal.h"

#include <functional>
#include <memory>

namespace td::test {

using ModelMaker = std::function<std::unique_ptr<Terminal>()>;

template <class Model>
ModelMaker make()
{
    return [] { return std::make_unique<Model>(); };
}

} // namespace td::test
