// The designer started with a realistic project of about 10,000 and 100,000 objects on its
// command line (see RealisticProject.h), timed from the start of its process until its
// main window is idle: the real program, offscreen, beside all its driver plug-ins, with
// settings of its own in the benchmark's folder (no splash window, no start-up tip). The
// designer writes "<program>: first idle" to standard error once idle when
// TD_REPORT_FIRST_IDLE is set; that line ends the timing. It is then ended by SIGTERM, as
// from outside, untimed. Beside it, in the same repetition, OpenProjectFile of the same
// file in this process ("open_ms"); "over_open" is the start-up's time over the open's.
// "cpu_ms" is the CPU time the designer used up to its first idle.

#include "ProjectFileOfSize.h"

#include "FileYardstick.h"
#include "platform/SettingsStore.h"
#include "project/ProjectFile.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

using namespace td;
using namespace td::bench;

namespace {

constexpr char kIdleLine[] = ": first idle\n";

// The designer's configuration folder (XDG_CONFIG_HOME): no splash window, no start-up tip.
const std::filesystem::path& configFolder()
{
    static const std::filesystem::path folder = [] {
        const std::filesystem::path config = ProjectSurroundings().folder / "config";
        std::filesystem::create_directories(config / "terminal-designer");
        SettingsStore settings(config / "terminal-designer" / "settings.ini");
        settings.WriteProfileString("Settings", "NoSplash", "Yes");
        settings.WriteProfileInt("Tip", "StartUp", 1);
        return config;
    }();
    return folder;
}

// This process's environment without its display and configuration folder, offscreen, with
// the designer's configuration folder and the request for the idle line.
std::vector<std::string> designerEnvironment()
{
    std::vector<std::string> environment = {"XDG_CONFIG_HOME=" + configFolder().string(), "QT_QPA_PLATFORM=offscreen",
                                            "TD_REPORT_FIRST_IDLE=1"};
    for (char** variable = environ; *variable; ++variable) {
        const std::string text = *variable;
        if (!text.starts_with("XDG_CONFIG_HOME=") && !text.starts_with("QT_QPA_PLATFORM=") &&
            !text.starts_with("DISPLAY=") && !text.starts_with("WAYLAND_DISPLAY=") &&
            !text.starts_with("TD_REPORT_FIRST_IDLE="))
            environment.push_back(text);
    }
    return environment;
}

[[noreturn]] void fail(const std::string& what, const std::string& output)
{
    std::fprintf(stderr, "the designer's start-up cannot be timed: %s\n%s", what.c_str(), output.c_str());
    std::abort();
}

// The CPU time the process has used so far (user and system), in seconds.
double processCpuSeconds(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command name in parentheses: state is the first, utime the 12th.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int n = 1; n < 12; ++n)
        fields >> field;
    long long user = 0, system = 0;
    fields >> user >> system;
    return double(user + system) / double(sysconf(_SC_CLK_TCK));
}

// The designer started on a project, timed until it is idle.
class DesignerRun {
public:
    explicit DesignerRun(const std::filesystem::path& project)
    {
        static const std::vector<std::string> environment = designerEnvironment();
        int output[2];
        if (::pipe2(output, O_CLOEXEC) != 0)
            std::abort();
        m_output = output[0];
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
        std::string program = TD_DESIGNER;
        std::string file = project.string();
        char* argv[] = {program.data(), file.data(), nullptr};
        std::vector<char*> envp;
        for (const std::string& text : environment)
            envp.push_back(const_cast<char*>(text.c_str()));
        envp.push_back(nullptr);

        const Clock::time_point start = Clock::now();
        if (posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv, envp.data()) != 0)
            fail("it does not start", {});
        posix_spawn_file_actions_destroy(&actions);
        ::close(output[1]);
        while (m_said.find(kIdleLine) == std::string::npos) {
            const ssize_t n = ::read(m_output, m_buffer.data(), m_buffer.size());
            if (n <= 0)
                fail("it ended before its main window was idle", m_said);
            m_said.append(m_buffer.data(), size_t(n));
        }
        seconds = SecondsSince(start);
        cpuSeconds = processCpuSeconds(m_pid);
    }

    // Ends the designer by SIGTERM and checks that it ended cleanly.
    void End()
    {
        ::kill(m_pid, SIGTERM);
        for (ssize_t n = 1; n > 0;)
            n = ::read(m_output, m_buffer.data(), m_buffer.size());
        ::close(m_output);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            fail("it did not end cleanly on SIGTERM", m_said);
    }

    double seconds = 0;
    double cpuSeconds = 0;

private:
    pid_t m_pid = 0;
    int m_output = -1;
    std::string m_said;
    std::array<char, 4096> m_buffer;
};

double openSeconds(const std::filesystem::path& path)
{
    const Clock::time_point start = Clock::now();
    std::unique_ptr<DProject> project = OpenProjectFile(path);
    const double seconds = SecondsSince(start);
    if (!project)
        std::abort();
    return seconds;
}

void BM_DesignerStartUp(benchmark::State& state)
{
    ProjectFileOfSize& file = ProjectFile(int(state.range(0)));
    // One start and one open of each size first, so that the program, its libraries and
    // the file are in the page cache.
    static int warmSize = 0;
    if (warmSize != state.range(0)) {
        warmSize = int(state.range(0));
        DesignerRun(file.path).End();
        openSeconds(file.path);
    }
    double open = 0;
    double startUp = 0;
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        open = openSeconds(file.path);
        state.ResumeTiming();
        DesignerRun run(file.path);
        state.PauseTiming();
        run.End();
        startUp = run.seconds;
        cpu = run.cpuSeconds;
        state.ResumeTiming();
    }
    state.counters["open_ms"] = 1e3 * open;
    state.counters["over_open"] = startUp / open;
    state.counters["cpu_ms"] = 1e3 * cpu;
    state.counters["MB"] = double(file.bytes) / 1e6;
    state.counters["objects"] = file.shape.Objects();
}
BENCHMARK(BM_DesignerStartUp)->Apply(ThreeRepetitions)->Iterations(1)->Arg(10000)->Arg(100000);

} // namespace
