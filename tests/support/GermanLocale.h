#pragma once
// Runs a test body under the German locale, whose decimal separator is ','. Numbers in
// files and frames must not change with it. A missing locale fails the test rather than
// letting it pass without having checked anything.

#include <clocale>
#include <gtest/gtest.h>
#include <string>

namespace td::test {

class GermanLocaleScope {
public:
    GermanLocaleScope()
    {
        const char* previous = std::setlocale(LC_ALL, nullptr);
        m_previous = previous ? previous : "C";
        m_active = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }
    ~GermanLocaleScope() { std::setlocale(LC_ALL, m_previous.c_str()); }
    GermanLocaleScope(const GermanLocaleScope&) = delete;
    GermanLocaleScope& operator=(const GermanLocaleScope&) = delete;

    bool Active() const { return m_active; }

private:
    std::string m_previous;
    bool m_active = false;
};

} // namespace td::test

// Declares a scope named `locale` and fails the test when de_DE.UTF-8 is not installed.
#define TD_UNDER_GERMAN_LOCALE()                                                          \
    ::td::test::GermanLocaleScope germanLocale;                                           \
    ASSERT_TRUE(germanLocale.Active()) << "the de_DE.UTF-8 locale is not installed"
