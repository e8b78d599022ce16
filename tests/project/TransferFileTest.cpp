// The transfer file: its header and driver sections as written for models with and
// without loadable drivers (real plug-ins), the proposed file name, and an export that
// fails or is cancelled leaving the old file as it was.

#include "FailureInjection.h"
#include "ProjectFileFixture.h"

#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/ProgressSink.h"
#include "project/TransferFile.h"
#include "support/PopulatedProject.h"
#include "support/SimulatorLine.h"
#include "terminal/EditionTables.h"
#include "terminal/Terminal.h"
#include "terminal/models/ZevModels.h"
#include "transfer/TransferMessage.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace td::test {
namespace {


std::string Section(const std::string& text)
{
    return "\x02" + text + "\x03";
}

std::string FileText(const std::filesystem::path& path)
{
    return ReadWholeFile(path).value_or("<unreadable>");
}

// The progress window of an export: what it shows, and a Cancel the test can press.
class ExportProgress : public ProgressSink {
public:
    void SetRange(int64_t) override {}
    void SetPosition(int64_t value) override { position = value; }
    void Advance(int64_t) override {}
    void SetText(const std::string& value) override { text = value; }
    bool IsCancelled() const override { return cancelled; }

    int64_t position = 0;
    std::string text;
    bool cancelled = false;
};

class TransferFile : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        Install("drv_sample_plc");
        Install("drv_second_plc");
        std::filesystem::create_directories(m_exports);
    }

    // Header items 1 to 5 of a project's terminal.
    static std::string Header(Terminal& terminal)
    {
        return Section("[FILEVERSION]1") + Section("[BREAKBAUDRATE]" + std::to_string(terminal.GetDefaultBaudRate())) +
               Section("[HIGESTBAUDRATE]57600") + Section(std::string("[TERMINALVERSION]") + terminal.GetVersionText()) +
               Section("[REGISTRYKEY]" + GetEditionBrandString(18) + "\\terminal-designer");
    }

    // Writes project's transfer file and returns its content.
    std::string Export(DProject& project)
    {
        EXPECT_TRUE(WriteTransferFile(project, m_target));
        EXPECT_EQ(filesIn(m_exports), std::vector<std::string>{"project.dat"});
        return FileText(m_target);
    }

    // A project stream with the clock message's date and time taken out: two exports a
    // second apart differ only there.
    static std::string WithoutClock(std::string stream)
    {
        for (size_t at = stream.find('\x02'); at != std::string::npos; at = stream.find('\x02', at + 1)) {
            const size_t end = stream.find('\x03', at);
            if (end == std::string::npos)
                break;
            if (stream.compare(at + 7, 2, "SC") == 0)
                stream.replace(at, end + 1 - at, "<clock>");
        }
        return stream;
    }

    // The end-of-transfer control frame the streams close with.
    static std::string EndFrame(const std::string& stream)
    {
        const size_t at = stream.rfind('\x04');
        return at == std::string::npos ? std::string() : stream.substr(at);
    }

    std::filesystem::path m_exports = m_temp / "exports";
    std::filesystem::path m_target = m_exports / "project.dat";
};

TEST_F(TransferFile, ProposedNameReplacesAThreeLetterExtensionOnly)
{
    const struct {
        const char* project;
        const char* proposed;
    } cases[] = {
        {"/home/user/line.kda", "/home/user/line.dat"},
        {"/home/user/line.hna", "/home/user/line.dat"},
        {"line.dat", "line.dat"},
        {"/home/user/line.project", "/home/user/line.project"},
        {"/home/user/line.ab", "/home/user/line.ab"},
        {"/home/user/line", "/home/user/line"},
        {".kda", ".dat"},
        {"kda", "kda"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProposeTransferFilePath(c.project), c.proposed) << c.project;
}

TEST_F(TransferFile, ModelWithoutLoadableDriversGetsTheHeaderAndTheProjectSectionOnly)
{
    // The catalogue offers the first-generation models for no new project: the test puts
    // one's terminal in itself. It has no loadable drivers.
    DProject project(kTaviro30_410, &kSample);
    project.SetTerminal(std::make_unique<ZEV90_110>());
    ASSERT_FALSE(project.GetTerminal()->SupportsLoadableDrivers());
    ASSERT_NE(project.GetPlcDriver(1), nullptr);

    const std::string file = Export(project);
    const std::string head = Header(*project.GetTerminal()) + Section("[PROJECTDATA]");
    ASSERT_EQ(file.substr(0, head.size()), head);
    // The project stream holds no version query, starts with the designer information and
    // closes with the end-of-transfer frame.
    const std::string stream = file.substr(head.size());
    ASSERT_GT(stream.size(), 10u);
    EXPECT_EQ(stream.find("VQ"), std::string::npos);
    EXPECT_EQ(stream.substr(7, 2), "VS");
    EXPECT_EQ(EndFrame(stream), std::string("\x04") + "0165\x03");
}

TEST_F(TransferFile, OneDriverGivesEmptySecondDriverSectionsAndNoSecondImage)
{
    DProject project(kTaviro30_410, &kSample);
    ASSERT_TRUE(project.GetTerminal()->SupportsLoadableDrivers());
    ASSERT_EQ(project.GetPlcDriver(2), nullptr);

    ExportProgress progress;
    ProgressScope scope(&progress);
    const std::string file = Export(project);
    const std::string head = Header(*project.GetTerminal()) +
                             Section("[DRIVER1PATH]" + project.GetPlcDriver(1)->GetPath()) +
                             Section("[DRIVER1IDENTIFICATION]2561\nDEMO DRIVER\n2\n1\n3\n") +
                             Section("[DRIVER2PATH]") + Section("[DRIVER2IDENTIFICATION]") + Section("[DRIVER1DATA]");
    ASSERT_EQ(file.substr(0, head.size()), head);
    const size_t project_at = file.find(Section("[PROJECTDATA]"));
    ASSERT_NE(project_at, std::string::npos);
    const std::string driverStream = file.substr(head.size(), project_at - head.size());
    // The image announcement, then the image's frames, closed by the end-of-transfer frame.
    EXPECT_NE(driverStream.find("2561\nDEMO DRIVER\n2.01.3\n"), std::string::npos);
    EXPECT_GT(driverStream.size(), size_t(project.GetPlcDriver(1)->GetDriverBinarySizeForTerminal("DRIVER 1")));
    const std::string projectStream = file.substr(project_at + Section("[PROJECTDATA]").size());
    EXPECT_EQ(EndFrame(driverStream), EndFrame(projectStream));
    EXPECT_EQ(file.find("[DRIVER2DATA]"), std::string::npos);
    // The window shows the export and the bytes the last stream wrote.
    EXPECT_EQ(progress.text, "Exporting Transfer File");
    EXPECT_EQ(progress.position, int64_t(projectStream.size()));
}

TEST_F(TransferFile, TwoDriversGiveBothIdentificationsAndBothImagesInOrder)
{
    DProject project(kTaviro30_410, &kSample);
    project.BindDriver(&kSecond, 2);
    ASSERT_NE(project.GetPlcDriver(2), nullptr);

    const std::string file = Export(project);
    const std::string head = Header(*project.GetTerminal()) +
                             Section("[DRIVER1PATH]" + project.GetPlcDriver(1)->GetPath()) +
                             Section("[DRIVER1IDENTIFICATION]2561\nDEMO DRIVER\n2\n1\n3\n") +
                             Section("[DRIVER2PATH]" + project.GetPlcDriver(2)->GetPath()) +
                             Section("[DRIVER2IDENTIFICATION]2562\nDEMO DRIVER\n1\n4\n0\n") + Section("[DRIVER1DATA]");
    ASSERT_EQ(file.substr(0, head.size()), head);
    const size_t second_at = file.find(Section("[DRIVER2DATA]"));
    const size_t project_at = file.find(Section("[PROJECTDATA]"));
    ASSERT_NE(second_at, std::string::npos);
    ASSERT_NE(project_at, std::string::npos);
    ASSERT_LT(second_at, project_at);
    const std::string first = file.substr(head.size(), second_at - head.size());
    const size_t second_start = second_at + Section("[DRIVER2DATA]").size();
    const std::string second = file.substr(second_start, project_at - second_start);
    EXPECT_NE(first.find("2561\nDEMO DRIVER\n2.01.3\n"), std::string::npos);
    EXPECT_EQ(first.find("2562\n"), std::string::npos);
    EXPECT_NE(second.find("2562\nDEMO DRIVER\n1.04"), std::string::npos) << second.substr(0, 80);
    EXPECT_FALSE(EndFrame(first).empty());
    EXPECT_EQ(EndFrame(first), EndFrame(second));
}

// The export refused every project whose driver the terminal serves itself: such a driver
// has no image for the terminal, which the download passes over.
TEST_F(TransferFile, DriverWithoutAnImageForTheTerminalGivesAnEmptyDriverStream)
{
    Install("Intern", true);
    const CDriverSelection intern {"Intern", "Intern", "Intern"};
    DProject project(137, &intern); // TAVIRO70_420
    ASSERT_TRUE(project.GetTerminal()->SupportsLoadableDrivers());
    ASSERT_NE(project.GetPlcDriver(1), nullptr);

    const std::string file = Export(project);
    const std::string data = Section("[DRIVER1DATA]");
    const size_t data_at = file.find(data);
    const size_t project_at = file.find(Section("[PROJECTDATA]"));
    ASSERT_NE(data_at, std::string::npos);
    ASSERT_NE(project_at, std::string::npos);
    const std::string driverStream = file.substr(data_at + data.size(), project_at - data_at - data.size());
    // The driver settings of the slot and the end-of-transfer frame, no image.
    const std::string end = EndFrame(driverStream);
    ASSERT_FALSE(end.empty());
    const std::string settings = driverStream.substr(0, driverStream.size() - end.size());
    EXPECT_EQ(std::count(settings.begin(), settings.end(), '\x02'), 1) << settings;
    EXPECT_EQ(settings.substr(7, 2), "DS") << settings;
}

// Without the temporary file the export truncated the old file first, so any failure or a
// Cancel left a cut file and lost the old one.
TEST_F(TransferFile, FailedOrCancelledExportLeavesTheOldFileAndNoTemporaryFile)
{
    DProject project(kTaviro30_410, &kSample);
    const std::string old = "the old transfer file\n";
    ASSERT_TRUE(WriteFileAtomically(m_target, old));

    // Counts the file calls of a whole export, then fails each of them in turn.
    ArmFailure(0, m_exports.string());
    EXPECT_TRUE(WriteTransferFile(project, m_target));
    const int calls = DisarmFailure();
    ASSERT_GE(calls, 6);
    const std::string exported = FileText(m_target);
    ASSERT_TRUE(WriteFileAtomically(m_target, old));

    for (int failing = 1; failing <= calls; ++failing) {
        ArmedFailure armed(failing, m_exports.string());
        EXPECT_THROW(WriteTransferFile(project, m_target), FileException) << "call " << failing;
        EXPECT_EQ(FileText(m_target), old) << "call " << failing;
        EXPECT_EQ(filesIn(m_exports), std::vector<std::string>{"project.dat"}) << "call " << failing;
    }

    ExportProgress cancelled;
    cancelled.cancelled = true;
    DProject* const current = GetCurrentProject();
    {
        ProgressScope scope(&cancelled);
        EXPECT_THROW(WriteTransferFile(project, m_target), FileException);
    }
    // The download the Cancel broke off gives the current project back.
    EXPECT_EQ(GetCurrentProject(), current);
    EXPECT_EQ(FileText(m_target), old);
    EXPECT_EQ(filesIn(m_exports), std::vector<std::string>{"project.dat"});

    // The same export without a failure replaces the old file whole.
    EXPECT_TRUE(WriteTransferFile(project, m_target));
    EXPECT_EQ(WithoutClock(FileText(m_target)), WithoutClock(exported));
}

TEST_F(TransferFile, ProjectSectionHoldsTheFramesTheDownloadSendsATerminal)
{
    Install("Intern", true);
    PopulatedProject populated("ZEVQ700_200");
    DProject& project = populated.Project();
    const std::string file = Export(project);
    const std::string marker = Section("[PROJECTDATA]");
    const size_t at = file.find(marker);
    ASSERT_NE(at, std::string::npos);
    const std::string section = file.substr(at + marker.size());

    // The same stream to a terminal on the line, less the version query a file cannot ask.
    TerminalSimulator terminal;
    SimulatorLine line(terminal);
    line.UseAsCom1();
    const std::string version = project.GetTerminal()->GetVersionText();
    terminal.AnswerVersionQuery(version.substr(version.find(' ') + 1), version.substr(0, version.find(' ')));
    std::unique_ptr<TransferMessage> message = project.GetTerminal()->CreateTransferMessage();
    ASSERT_TRUE(SimulatorLine::OpenOn(*message));
    ASSERT_TRUE(WriteProjectDownloadStream(project, *message));
    ASSERT_TRUE(terminal.WaitForFrames(2, kEventually));
    std::string sent;
    for (int wait = 0; wait < 10000 && terminal.Frames().back().type != "EOT"; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (const auto& frame : terminal.Frames()) {
        if (frame.type != "VQ")
            sent += frame.raw;
    }
    EXPECT_EQ(WithoutClock(section), WithoutClock(sent));
    // Everything of the project is in it: settings, blocks, symbols, libraries and the end.
    for (const char* type : {"SU", "TX", "SY", "TL", "SC"})
        EXPECT_NE(section.find(std::string(type)), std::string::npos) << type;
    EXPECT_EQ(EndFrame(section), std::string("\x04") + "0165\x03");
}

TEST_F(TransferFile, ExportIntoAMissingFolderFailsWithThePath)
{
    DProject project(kTaviro10_200, &kSample);
    const std::filesystem::path target = m_temp / "no-such-folder" / "project.dat";
    try {
        WriteTransferFile(project, target);
        ADD_FAILURE() << "the export did not fail";
    } catch (const FileException& error) {
        EXPECT_EQ(error.GetPath(), target.string());
    }
    EXPECT_FALSE(std::filesystem::exists(target.parent_path()));
}

// --- the file channel --------------------------------------------------------------------

TEST_F(TransferFile, FileChannelAppendsBehindWhatTheFileHoldsAndNeverReads)
{
    const std::filesystem::path path = m_exports / "garbage.dat";
    const char bytes[] = "\x02[PROJECTDATA\xff\x00\x17truncated";
    const std::string garbage(bytes, sizeof bytes - 1);
    ASSERT_TRUE(WriteFileAtomically(path, garbage));

    Q300_TransferMessage message;
    EXPECT_EQ(message.OpenFile(path), int64_t(garbage.size()));
    EXPECT_TRUE(message.IsFileMode());
    // Nothing is read from a transfer file: a receive ends at once with nothing.
    uint8_t buffer[16] = {};
    EXPECT_EQ(message.GetChannel()->Read(buffer, sizeof buffer, 1000), 0);
    EXPECT_EQ(message.GetChannel()->ReadUntil(buffer, sizeof buffer, 0x03, 1000), 0);
    EXPECT_EQ(message.ReceiveAndAcknowledge(), 0);
    std::string text;
    EXPECT_FALSE(message.ReadString(text));
    // Every frame counts as acknowledged, and nothing reaches the file before the close.
    message.Reset(MessageType::Eot);
    EXPECT_TRUE(message.Send(0, false));
    EXPECT_EQ(FileText(path), garbage);
    message.CloseChannel();
    EXPECT_FALSE(message.IsFileMode());
    EXPECT_EQ(message.GetChannel(), nullptr);
    const std::string file = FileText(path);
    EXPECT_EQ(file.substr(0, garbage.size()), garbage);
    EXPECT_EQ(file[garbage.size()], '\x04');
}

TEST_F(TransferFile, FileChannelOnAMissingFileThrowsAndCreatesNothing)
{
    const std::filesystem::path path = m_exports / "missing.dat";
    Q300_TransferMessage message;
    try {
        message.OpenFile(path);
        ADD_FAILURE() << "a missing file was opened";
    } catch (const FileException& error) {
        EXPECT_EQ(error.GetCause(), FileException::FileNotFound);
        EXPECT_EQ(error.GetPath(), path.string());
    }
    EXPECT_FALSE(message.IsFileMode());
    EXPECT_EQ(message.GetChannel(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(path));
}

} // namespace
} // namespace td::test
