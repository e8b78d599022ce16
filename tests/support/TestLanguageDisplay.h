#pragma once
// The main window's language answers for tests below the user interface: two switches
// the test sets, installed for the life of the object.

#include "objects/lists/LanguageDisplaySeam.h"

#include <vector>

namespace td::test {

class TestLanguageDisplay : public LanguageDisplay {
public:
    TestLanguageDisplay() : m_previous(SetLanguageDisplay(this)) {}
    ~TestLanguageDisplay() override { SetLanguageDisplay(m_previous); }
    TestLanguageDisplay(const TestLanguageDisplay&) = delete;
    TestLanguageDisplay& operator=(const TestLanguageDisplay&) = delete;

    bool IsLanguageIndexShown() const override { return indexShown; }
    bool IsOemDisplayAsked() const override { return oemDisplay; }
    void RefreshLanguageList() override { ++listRefreshes; }
    void RebuildMultiLanguageMenu() override { ++menuRebuilds; }
    void UpdateAllViews(int32_t hint) override { viewHints.push_back(hint); }

    bool indexShown = false;
    bool oemDisplay = false;
    int listRefreshes = 0;
    int menuRebuilds = 0;
    std::vector<int32_t> viewHints;

private:
    LanguageDisplay* m_previous;
};

} // namespace td::test
