#pragma once
// The test plug-in, loaded once per test program with dlopen, and a fixture that exits
// every driver object a test created, so each test starts with an empty instance table.

#include "support/PluginLibrary.h"

#include <string>
#include <vector>

struct LoadedDriver {
    static const td::test::PluginLibrary& Get()
    {
        static const td::test::PluginLibrary driver(TD_TEST_PLUGIN);
        return driver;
    }
};

// Calls an export of the test plug-in by its plain name, typed by the interface header.
#define LD(name) (reinterpret_cast<decltype(&::name)>(LoadedDriver::Get().Symbol(#name)))

class DriverTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(LoadedDriver::Get().Loaded()) << LoadedDriver::Get().Error(); }
    void TearDown() override
    {
        for (int handle : m_handles)
            LD(ld_Exit)(handle);
    }

    int Open()
    {
        short out1 = 0, out2 = 0;
        const int handle = LD(ld_Init)(4096, &out1, &out2);
        if (handle != 0)
            m_handles.push_back(handle);
        return handle;
    }
    void Close(int handle)
    {
        EXPECT_EQ(LD(ld_Exit)(handle), 1);
        std::erase(m_handles, handle);
    }

    static int LastError() { return LD(ld_GetLastError)(0); }
    static std::string LastErrorText()
    {
        char text[256];
        return LD(ld_GetLastErrorText)(0, text, sizeof text) ? text : "<no text>";
    }

    std::vector<int> m_handles;
};
