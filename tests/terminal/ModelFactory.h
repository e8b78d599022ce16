#pragma once
// Terminals of any model class by class name, for tests that walk every model.

#include "terminal/Terminal.h"

#include <memory>
#include <string>
#include <vector>

namespace td::test {

// Null for a name that is no model class.
std::unique_ptr<Terminal> CreateModel(const std::string& className);
// The names of every model class, in name order.
std::vector<std::string> GetModelClassNames();

} // namespace td::test
