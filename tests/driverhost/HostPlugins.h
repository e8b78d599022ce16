#pragma once
// The test plug-ins of the driver host and a fixture around them: a temporary driver
// folder named in a settings file of the test's own, a scripted prompt that records the
// catalogue's messages, and a log file through which the test plug-ins report the
// instances they create and end.

#include "support/DriverFolderTest.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace td::test {

// Set, it makes drv_host_full refuse the small terminals' series "Q50 v1.0".
inline constexpr char kRefuseSmallSeries[] = "TD_HOST_REFUSE_SMALL_SERIES";

// A test plug-in as built, e.g. "drv_host_full.so" or "newer/drv_host_full.so".
inline std::filesystem::path HostPlugin(const std::string& relative)
{
    return std::filesystem::path(TD_HOST_PLUGIN_DIR) / relative;
}

// Whether the library at path is loaded in this process right now.
inline bool IsLibraryLoaded(const std::filesystem::path& path)
{
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr)
        return false;
    ::dlclose(handle);
    return true;
}

class DriverHostTest : public DriverFolderTest {
protected:
    void SetUp() override
    {
        DriverFolderTest::SetUp();
        ::setenv("TD_HOST_DRIVER_LOG", m_log.c_str(), 1);
    }
    void TearDown() override
    {
        ::unsetenv("TD_HOST_DRIVER_LOG");
        ::unsetenv(kRefuseSmallSeries);
        DriverFolderTest::TearDown();
    }

    // Copies a built test plug-in into the driver folder (or another folder), optionally
    // under another file name; returns its path there.
    std::filesystem::path Install(const std::string& plugin, const std::string& fileName = {},
                                  const std::filesystem::path& folder = {})
    {
        const auto source = HostPlugin(plugin);
        const auto target = (folder.empty() ? m_folder : folder) /
                            (fileName.empty() ? source.filename().string() : fileName);
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing);
        return target;
    }
    void Register(const std::string& name, const std::filesystem::path& path)
    {
        SettingsStore::Instance().WriteProfileString("HMI Drivers", name, path.string());
    }
    std::vector<std::string> LogLines() const
    {
        std::vector<std::string> lines;
        std::ifstream in(m_log);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    std::filesystem::path m_log = m_temp / "driver.log";
};

} // namespace td::test
