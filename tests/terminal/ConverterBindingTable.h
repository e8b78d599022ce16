#pragma once
// The versions each terminal model binds to each converter getter, as the model tables
// give them, and the model tree those tables follow. Tests resolve a model's version
// from these rows by walking up the tree, independently of the model classes.

#include "terminal/Terminal.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace td::test {

// A version made only while a setting of section "General" holds exactly a given text.
struct BindingCondition {
    std::string setting; // empty: no condition
    std::string text;
    std::string otherwise; // the version made when the setting differs; empty: none
};

struct VersionBinding {
    std::string version;
    std::vector<std::string> models; // the first models that make this version
    BindingCondition condition;
};

struct GetterBindings {
    std::string getter;
    TObject* (Terminal::*get)();
    std::vector<int32_t> typeIds; // the object types it serves; none for direct calls only
    std::vector<VersionBinding> versions;
    std::vector<std::string> withdrawnBy; // models that give none again
};

// Each model class with the class it continues; "Terminal" for the first.
const std::vector<std::pair<std::string, std::string>>& ModelParents();
// One row per converter getter, in the terminal's getter order.
const std::vector<GetterBindings>& ConverterBindings();

} // namespace td::test
