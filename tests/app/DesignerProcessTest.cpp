// The designer as a process: started on a project it comes up and ends on SIGTERM, it
// re-saves a folder of projects and ends by itself, and it ends after a print request.

#include "platform/SettingsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace td::test {
namespace {

constexpr auto kPatience = std::chrono::seconds(120);

std::string readBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class DesignerProcess : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(m_temp.Path().empty());
        std::filesystem::create_directories(m_settingsFile.parent_path());
        // No splash and no start-up tip: nothing waits for the user.
        SettingsStore settings(m_settingsFile);
        settings.WriteProfileString("Settings", "NoSplash", "Yes");
        settings.WriteProfileInt("Tip", "StartUp", 1);
    }
    void TearDown() override
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }

    std::filesystem::path Fixture(const std::string& name, const std::filesystem::path& folder)
    {
        std::filesystem::create_directories(folder);
        const auto path = folder / name;
        std::filesystem::copy_file(std::filesystem::path(TD_TEST_DATA_DIR) / "shell" / name, path);
        return path;
    }

    void Launch(const std::vector<std::string>& arguments)
    {
        std::vector<std::string> environment = {"XDG_CONFIG_HOME=" + m_temp.Path().string(),
                                                "QT_QPA_PLATFORM=offscreen"};
        for (char** variable = environ; *variable; ++variable) {
            const std::string text = *variable;
            if (!text.starts_with("XDG_CONFIG_HOME=") && !text.starts_with("QT_QPA_PLATFORM="))
                environment.push_back(text);
        }
        std::vector<std::string> argv = {TD_DESIGNER};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        std::vector<char*> argvPointers, environmentPointers;
        for (auto& text : argv)
            argvPointers.push_back(text.data());
        argvPointers.push_back(nullptr);
        for (auto& text : environment)
            environmentPointers.push_back(text.data());
        environmentPointers.push_back(nullptr);
        ASSERT_EQ(::posix_spawn(&m_pid, TD_DESIGNER, nullptr, nullptr, argvPointers.data(),
                                environmentPointers.data()),
                  0);
    }

    // Whether the process has its SIGTERM handler: it does once it is up and waits for the
    // user.
    bool HandlesTermination() const
    {
        std::ifstream status("/proc/" + std::to_string(m_pid) + "/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("SigCgt:", 0) == 0)
                return (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1)) & 1;
        }
        return false;
    }

    bool WaitUntilUp() const
    {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            if (HandlesTermination())
                return true;
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    // The exit status once the process ended by itself; empty when it was killed or did
    // not end in time.
    std::optional<int> WaitForExit()
    {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                if (WIFEXITED(status))
                    return WEXITSTATUS(status);
                return std::nullopt;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return std::nullopt;
    }

    std::string Setting(const std::string& section, const std::string& name) const
    {
        return SettingsStore(m_settingsFile).GetProfileString(section, name);
    }

    TempDir m_temp;
    std::filesystem::path m_settingsFile = m_temp / "terminal-designer" / "settings.ini";
    pid_t m_pid = -1;
};

TEST_F(DesignerProcess, SigtermEndsARunningDesignerCleanlyAfterItKeptItsSettings)
{
    const auto project = Fixture("small.hna", m_temp / "projects");
    const std::string before = readBytes(project);
    Launch({project.string()});
    ASSERT_TRUE(WaitUntilUp());
    ASSERT_EQ(::kill(m_pid, SIGTERM), 0);
    EXPECT_EQ(WaitForExit(), 0);
    EXPECT_FALSE(Setting("General", "ScreenSize").empty());
    EXPECT_FALSE(Setting("General", "AppWindow").empty());
    EXPECT_EQ(Setting("General", "Maximized"), "0");
    EXPECT_EQ(Setting("Transfer communication", "Retries"), "3");
    EXPECT_EQ(Setting("Transfer communication", "TransferProtocol"), "Protocol_Serial");
    EXPECT_EQ(Setting("Recent File List", "File1"), project.string());
    EXPECT_EQ(readBytes(project), before);
}

TEST_F(DesignerProcess, SaveDemoDirResavesEveryProjectOfTheFolderAndEndsByItself)
{
    const auto folder = m_temp / "demos";
    const auto small = Fixture("small.hna", folder);
    const auto tiny = Fixture("tiny.hna", folder);
    // A sub-folder is no project: offered as one, it stopped the batch with a message.
    std::filesystem::create_directories(folder / "older");
    std::filesystem::last_write_time(small, std::filesystem::last_write_time(small) - std::chrono::hours(2));
    const auto stampBefore = std::filesystem::last_write_time(small);
    Launch({"-savedemodir", folder.string()});
    EXPECT_EQ(WaitForExit(), 0);
    EXPECT_NE(std::filesystem::last_write_time(small), stampBefore);
    EXPECT_EQ(readBytes(small), readBytes(std::filesystem::path(TD_TEST_DATA_DIR) / "shell" / "small.hna"));
    EXPECT_EQ(readBytes(tiny), readBytes(std::filesystem::path(TD_TEST_DATA_DIR) / "shell" / "tiny.hna"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "older"));
}

TEST_F(DesignerProcess, PrintRequestOpensTheProjectAndEnds)
{
    const auto project = Fixture("small.hna", m_temp / "projects");
    Launch({"-p", project.string()});
    EXPECT_EQ(WaitForExit(), 0);
    EXPECT_EQ(Setting("Recent File List", "File1"), project.string());
    // The main frame stayed hidden and was never closed by the user.
    EXPECT_EQ(Setting("General", "AppWindow"), "");
}

} // namespace
} // namespace td::test
