// The designer as a process: started on a project it comes up, reports its first idle when
// asked to, and ends on SIGTERM, also while a message box of its start-up is open; it
// re-saves a folder of projects and ends by itself, it ends after a print request, and the
// forms of its command line that end by themselves report what went wrong on standard
// error with a non-zero status.

#include "platform/SettingsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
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

// POSIX leaves this declaration to the program; Launch walks the list to pass most of the test's
// own environment on.
extern char** environ;

namespace td::test {
namespace {

// The upper limit of each wait. The waits poll and return as soon as they have their answer, so
// only a process that hangs costs the whole time.
constexpr auto kPatience = std::chrono::seconds(120);

// Reads in binary mode so that files can be compared byte for byte; a file that cannot be opened
// reads as an empty string.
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
        // The paths below all lie in the temporary folder, so nothing may be written before it is
        // known to exist.
        ASSERT_FALSE(m_temp.Path().empty());
        std::filesystem::create_directories(m_settingsFile.parent_path());
        // No splash and no start-up tip: nothing waits for the user.
        SettingsStore settings(m_settingsFile);
        settings.WriteProfileString("Settings", "NoSplash", "Yes");
        settings.WriteProfileInt("Tip", "StartUp", 1);
    }
    void TearDown() override
    {
        // Still positive when a test stopped before WaitForExit collected the process. The check
        // matters because kill with -1 would signal every process the user may signal. SIGKILL
        // cannot be caught, so the blocking waitpid that follows returns.
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }

    // Gives the test a copy, so that the designer never saves over the shared test data. copy_file
    // throws when the target exists, so a name can be used once per folder.
    std::filesystem::path Fixture(const std::string& name, const std::filesystem::path& folder)
    {
        std::filesystem::create_directories(folder);
        const auto path = folder / name;
        std::filesystem::copy_file(std::filesystem::path(TD_TEST_DATA_DIR) / "shell" / name, path);
        return path;
    }

    // Starts the designer offscreen with its standard output and standard error in files;
    // withoutDisplay leaves it no display of any kind.
    void Launch(const std::vector<std::string>& arguments, bool withoutDisplay = false)
    {
        // Points the designer at the temporary folder for its settings, the place where SetUp
        // wrote them and Setting reads them back.
        std::vector<std::string> environment = {"XDG_CONFIG_HOME=" + m_temp.Path().string()};
        if (!withoutDisplay)
            environment.push_back("QT_QPA_PLATFORM=offscreen");
        for (char** variable = environ; *variable; ++variable) {
            const std::string text = *variable;
            // Variables set above are not taken over a second time, and the display variables are
            // dropped in both modes, so that a desktop running the tests cannot lend the designer
            // its display. The equals sign in each prefix keeps longer names, such as DISPLAY_X,
            // from matching.
            if (!text.starts_with("XDG_CONFIG_HOME=") && !text.starts_with("QT_QPA_PLATFORM=") &&
                !text.starts_with("DISPLAY=") && !text.starts_with("WAYLAND_DISPLAY="))
                environment.push_back(text);
        }
        std::vector<std::string> argv = {TD_DESIGNER};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        // The pointers lead into the strings of argv and environment, so both vectors must be
        // complete before the first is taken: growing a vector moves its strings. posix_spawn
        // finds the end of each list by its null pointer.
        std::vector<char*> argvPointers, environmentPointers;
        for (auto& text : argv)
            argvPointers.push_back(text.data());
        argvPointers.push_back(nullptr);
        for (auto& text : environment)
            environmentPointers.push_back(text.data());
        environmentPointers.push_back(nullptr);
        // The files are opened in the child in place of its two output streams. O_TRUNC empties
        // them at each launch, so a test that launches several times reads the output of the
        // latest process alone.
        posix_spawn_file_actions_t outputs;
        ::posix_spawn_file_actions_init(&outputs);
        ::posix_spawn_file_actions_addopen(&outputs, STDOUT_FILENO, m_stdout.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::posix_spawn_file_actions_addopen(&outputs, STDERR_FILENO, m_stderr.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Returns an error number instead of setting errno; 0 means that the process was started
        // and m_pid holds its id.
        const int spawned = ::posix_spawn(&m_pid, TD_DESIGNER, &outputs, nullptr, argvPointers.data(),
                                          environmentPointers.data());
        ::posix_spawn_file_actions_destroy(&outputs);
        ASSERT_EQ(spawned, 0);
    }

    // Whether the process has its SIGTERM handler: it does once it is up and waits for the
    // user.
    bool HandlesTermination() const
    {
        // Linux describes each process here. When the file cannot be read, or has no such line,
        // the answer is false and WaitUntilUp asks again.
        std::ifstream status("/proc/" + std::to_string(m_pid) + "/status");
        std::string line;
        while (std::getline(status, line)) {
            // The line holds a hexadecimal mask of the caught signals, in which signal n is bit n
            // - 1. SIGTERM is 15, so a mask of 4000 shifted right by 14 leaves 1. The 7 skips the
            // label, and stoull skips the white space after it.
            if (line.rfind("SigCgt:", 0) == 0)
                return (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1)) & 1;
        }
        return false;
    }

    // Tests call this before they send SIGTERM: without the handler the signal would kill the
    // process, and WaitForExit would have no exit status to give.
    bool WaitUntilUp() const
    {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            if (HandlesTermination())
                return true;
            int status = 0;
            // WNOHANG makes waitpid answer 0 at once while the process runs. A process that ended
            // before it was up therefore fails the wait immediately instead of using up kPatience.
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
        // The steady clock does not jump when the system time is set, so the limit holds.
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                // The id is free for reuse once the process has been collected, so TearDown must
                // no longer signal it.
                m_pid = -1;
                // False for a process that a signal ended; the empty result then differs from
                // every status a test expects.
                if (WIFEXITED(status))
                    return WEXITSTATUS(status);
                return std::nullopt;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // Out of time: m_pid is kept, so that TearDown kills the process.
        return std::nullopt;
    }

    // Opens the file anew at each call, so no store object from before the designer's run stands
    // in between.
    std::string Setting(const std::string& section, const std::string& name) const
    {
        return SettingsStore(m_settingsFile).GetProfileString(section, name);
    }

    // Must stay the first member: the paths below are initialised from it, in the order of
    // declaration.
    TempDir m_temp;
    std::filesystem::path m_stdout = m_temp / "stdout.txt";
    std::filesystem::path m_stderr = m_temp / "stderr.txt";
    std::filesystem::path m_settingsFile = m_temp / "terminal-designer" / "settings.ini";
    // The running process, or -1 while there is none to wait for or kill.
    pid_t m_pid = -1;
};

TEST_F(DesignerProcess, SigtermEndsARunningDesignerCleanlyAfterItKeptItsSettings)
{
    const auto project = Fixture("small.hna", m_temp / "projects");
    // Kept to show below that opening a project and ending by a signal does not change the file.
    const std::string before = readBytes(project);
    Launch({project.string()});
    ASSERT_TRUE(WaitUntilUp());
    ASSERT_EQ(::kill(m_pid, SIGTERM), 0);
    EXPECT_EQ(WaitForExit(), 0);
    // These settings were not written by SetUp, so finding them shows that the designer stored
    // them on its way out.
    EXPECT_FALSE(Setting("General", "ScreenSize").empty());
    EXPECT_FALSE(Setting("General", "AppWindow").empty());
    EXPECT_EQ(Setting("General", "Maximized"), "0");
    EXPECT_EQ(Setting("Transfer communication", "Retries"), "3");
    EXPECT_EQ(Setting("Transfer communication", "TransferProtocol"), "Protocol_Serial");
    EXPECT_EQ(Setting("Recent File List", "File1"), project.string());
    EXPECT_EQ(readBytes(project), before);
    // The report is made on request only, and this test did not ask for it.
    EXPECT_EQ(readBytes(m_stderr).find("first idle"), std::string::npos);
}

TEST_F(DesignerProcess, AskedInItsEnvironmentItReportsItsFirstIdleOnce)
{
    const auto project = Fixture("small.hna", m_temp / "projects");
    ::setenv("TD_REPORT_FIRST_IDLE", "1", 1);
    // Launch copies the environment when it is called, so the variable has to be set before it and
    // can be removed right after, which keeps it from the tests that follow.
    Launch({project.string()});
    ::unsetenv("TD_REPORT_FIRST_IDLE");
    const std::string line = std::string(TD_DESIGNER) + ": first idle\n";
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // The last condition stops the wait when the process has ended, as waitpid answers 0 only
    // while it is still running.
    while (readBytes(m_stderr).find(line) == std::string::npos && std::chrono::steady_clock::now() < deadline &&
           ::waitpid(m_pid, nullptr, WNOHANG) == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_NE(readBytes(m_stderr).find(line), std::string::npos) << readBytes(m_stderr);
    ASSERT_EQ(::kill(m_pid, SIGTERM), 0);
    EXPECT_EQ(WaitForExit(), 0);
    const std::string said = readBytes(m_stderr);
    // The second search starts one character past the first hit, so it finds nothing exactly when
    // the line was written once.
    EXPECT_EQ(said.find(line, said.find(line) + 1), std::string::npos);
}

TEST_F(DesignerProcess, SaveDemoDirResavesEveryProjectOfTheFolderAndEndsByItself)
{
    const auto folder = m_temp / "demos";
    const auto small = Fixture("small.hna", folder);
    const auto tiny = Fixture("tiny.hna", folder);
    // A sub-folder is no project: offered as one, it stopped the batch with a message.
    std::filesystem::create_directories(folder / "older");
    // Moved two hours back so that a save shows in the time stamp however coarse the file system's
    // clock is. The stamp is read back afterwards because the file system may round it.
    std::filesystem::last_write_time(small, std::filesystem::last_write_time(small) - std::chrono::hours(2));
    const auto stampBefore = std::filesystem::last_write_time(small);
    Launch({"-savedemodir", folder.string()});
    EXPECT_EQ(WaitForExit(), 0);
    EXPECT_NE(std::filesystem::last_write_time(small), stampBefore);
    // The time stamp shows that the file was written, and this that the save reproduced the
    // original bytes.
    EXPECT_EQ(readBytes(small), readBytes(std::filesystem::path(TD_TEST_DATA_DIR) / "shell" / "small.hna"));
    EXPECT_EQ(readBytes(tiny), readBytes(std::filesystem::path(TD_TEST_DATA_DIR) / "shell" / "tiny.hna"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "older"));
}

TEST_F(DesignerProcess, PrintRequestOpensTheProjectAndEnds)
{
    const auto project = Fixture("small.hna", m_temp / "projects");
    Launch({"-p", project.string()});
    // The request prints on the default printer; a machine without any says so and fails.
    const std::optional<int> status = WaitForExit();
    ASSERT_TRUE(status.has_value());
    // Both outcomes are accepted, as they depend on the machine: 0 with a printer, or 1 together
    // with the message.
    if (*status != 0) {
        EXPECT_EQ(*status, 1);
        EXPECT_NE(readBytes(m_stderr).find("No printer installed, add printer."), std::string::npos)
            << readBytes(m_stderr);
    }
    EXPECT_EQ(Setting("Recent File List", "File1"), project.string());
    // The main frame stayed hidden and was never closed by the user.
    EXPECT_EQ(Setting("General", "AppWindow"), "");
}

TEST_F(DesignerProcess, CommandLineFormsEndByThemselvesWithTheirStatusAndMessage)
{
    const auto folder = m_temp / "projects";
    const auto small = Fixture("small.hna", folder);
    const std::string whole = readBytes(small);
    // Cutting the project in the middle gives a file that begins like a project and then stops.
    std::ofstream(folder / "half.hna", std::ios::binary) << whole.substr(0, whole.size() / 2);
    std::ofstream(folder / "notes.txt") << "shopping list\n";
    const std::string missing = (m_temp / "no-such-file.hna").string();
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string message;  // in standard error
    };
    // Each of these waited at a message box for ever, or ended with 0 in silence.
    const Case cases[] = {
        {{"-p", missing}, 1, "The file " + missing + " does not exist."},
        {{"-pt", missing, "Office"}, 1, "The file " + missing + " does not exist."},
        {{"-p"}, 1, "No project file to print was given."},
        {{"-p", folder.string()}, 1, folder.string() + " is a folder, not a project file."},
        {{"-pt", (folder / "notes.txt").string(), "Office"}, 1, "is no project file"},
        {{"-p", (folder / "half.hna").string()}, 1, (folder / "half.hna").string() + " is incomplete"},
        {{"-savedemodir", (m_temp / "no-such-folder").string()}, 1,
         "The folder " + (m_temp / "no-such-folder").string() + " cannot be read"},
        {{"-savedemodir"}, 1, "No folder of projects to save was given."},
        {{"-nosuchswitch", small.string()}, 2, "unknown switch -nosuchswitch"},
    };
    // Each round starts with emptied output files and ends with the process collected, so a
    // message cannot be credited to the wrong case.
    for (const Case& c : cases) {
        Launch(c.arguments);
        EXPECT_EQ(WaitForExit(), c.status) << c.arguments[0];
        EXPECT_NE(readBytes(m_stderr).find(c.message), std::string::npos) << c.arguments[0] << ": " << readBytes(m_stderr);
    }
    // The last case names this project after an unknown switch; it must be refused without
    // touching the file.
    EXPECT_EQ(readBytes(small), whole);
}

TEST_F(DesignerProcess, HelpPrintsTheCommandLineAndEnds)
{
    // Launched without a display, which shows that the help text does not need one.
    Launch({"--help"}, true);
    EXPECT_EQ(WaitForExit(), 0);
    const std::string help = readBytes(m_stdout);
    for (const char* form : {"-p <file>", "-pt <file> <printer> [<driver> <port>]", "-savedemodir <folder>",
                             "-savesplash", "-syncalarms, -syncalarmsman"})
        EXPECT_NE(help.find(form), std::string::npos) << form;
    EXPECT_EQ(readBytes(m_stderr), "");
}

TEST_F(DesignerProcess, WithoutADisplayItSaysSoAndShowsTheOffscreenRecipe)
{
    // It stopped with the display library's abort.
    Launch({}, true);
    // An exit status of its own is required: an abort is a signal, for which WaitForExit returns
    // an empty result.
    EXPECT_EQ(WaitForExit(), 1);
    const std::string said = readBytes(m_stderr);
    EXPECT_NE(said.find("needs a display"), std::string::npos) << said;
    EXPECT_NE(said.find("QT_QPA_PLATFORM=offscreen " + std::string(TD_DESIGNER)), std::string::npos) << said;
}

TEST_F(DesignerProcess, SaveDemoDirSkipsFilesThatDoNotOpenAndLeavesThemAsTheyWere)
{
    const auto folder = m_temp / "demos";
    const auto small = Fixture("small.hna", folder);
    const std::string whole = readBytes(small);
    const std::string half = whole.substr(0, whole.size() / 2);
    std::ofstream(folder / "half.hna", std::ios::binary) << half;
    std::ofstream(folder / "notes.txt") << "shopping list\n";
    std::filesystem::last_write_time(small, std::filesystem::last_write_time(small) - std::chrono::hours(2));
    const auto stampBefore = std::filesystem::last_write_time(small);
    // Two of the three files cannot be opened as projects, yet the batch must still end with 0 and
    // save the third.
    Launch({"-savedemodir", folder.string()});
    EXPECT_EQ(WaitForExit(), 0);
    // The cut file was opened as a project and saved larger.
    EXPECT_EQ(readBytes(folder / "half.hna"), half);
    EXPECT_EQ(readBytes(folder / "notes.txt"), "shopping list\n");
    // The whole project was saved although the files beside it were skipped.
    EXPECT_NE(std::filesystem::last_write_time(small), stampBefore);
    const std::string said = readBytes(m_stderr);
    EXPECT_NE(said.find((folder / "half.hna").string() + " is incomplete"), std::string::npos) << said;
    EXPECT_NE(said.find((folder / "notes.txt").string() + " is no project file"), std::string::npos) << said;
}

TEST_F(DesignerProcess, SigtermWhileAStartUpMessageBoxIsOpenEndsWithStatusZero)
{
    const auto folder = m_temp / "projects";
    std::string unknown = readBytes(Fixture("small.hna", folder));
    // 21 is the length of the text replaced, 9 characters up to the equals sign and 12 for the
    // name. Should the fixture lose that line, find gives npos and replace throws, so the test
    // cannot pass on an unchanged project.
    unknown.replace(unknown.find("Terminal=TAVIRO30_410"), 21, "Terminal=NO SUCH PANEL");
    std::ofstream(folder / "unknown.hna", std::ios::binary) << unknown;
    std::string binary(4096, '\0');
    // A fixed pattern, the same on each run: n = 1 gives 7919 >> 3 = 989, whose low byte is 0xDD.
    for (size_t n = 0; n < binary.size(); ++n)
        binary[n] = char((n * 7919) >> 3);
    std::ofstream(folder / "binary.hna", std::ios::binary) << binary;
    // The third file is never written, so it stands for a project that does not exist.
    for (const auto& file : {folder / "unknown.hna", folder / "binary.hna", folder / "missing.hna"}) {
        Launch({file.string()});
        ASSERT_TRUE(WaitUntilUp()) << file;
        // The signal killed the program with status 143 while the box was open.
        ASSERT_EQ(::kill(m_pid, SIGTERM), 0);
        EXPECT_EQ(WaitForExit(), 0) << file;
    }
}

} // namespace
} // namespace td::test
