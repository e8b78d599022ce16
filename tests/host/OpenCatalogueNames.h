#pragma once
// The names of the catalogues a catalogue control holds open, in the order of its
// collection of open catalogue files.

#include "IJQCatalogue.h"
#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace td::testing {

inline std::vector<std::string> OpenCatalogueNames(IJQCatalogue& control)
{
    ComPtr<IJQOpenCatalogueStrings> strings;
    EXPECT_EQ(control.GetOpenCatalogueStrings(strings.Put()), S_OK);
    int32_t count = 0;
    strings->get_Count(&count);
    std::vector<std::string> names;
    for (int32_t i = 1; i <= count; ++i) {
        std::u16string name;
        strings->get_Item(i, &name);
        names.push_back(WideToUtf8(name));
    }
    return names;
}

} // namespace td::testing
