// The settings record of the Q700 line over the transfer protocol: each version's record
// of a default and of a populated project sent to the terminal simulator on a real
// pseudo-terminal pair, and the frame it received uploaded into a fresh project with the
// same drivers (test plug-ins under the titles of two controller families); the CPU family
// code re-selecting controller 1's driver; empty fields; and cut, garbled and over-long
// uploads.

#include "Q700SettingsValues.h"

#include "compiler/settings/TOSetup.h"
#include "project/ProjectFixture.h"
#include "setup/DPortSel.h"
#include "support/SimulatorLine.h"
#include "terminal/ModelFactory.h"
#include "terminal/Terminal.h"
#include "terminal/TerminalCatalogue.h"
#include "transfer/TransferMessage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace td::test {
namespace {


// Families 8 and 6, with bit addresses "M<n>" and word addresses "D<n>".
const CDriverSelection kQCpu{"drv_mitsubishi_q_cpu", "Melsec Q CPU", "Melsec_QnA"};
const CDriverSelection kDF1{"drv_ab_serial", "Allen Bradley DF1", "MicroLogix"};

// One model of each version of the line, the short Q50 record last.
const char* const kModels[] = {"ZEVQ700_100", "ZEVQ700_110", "ZEVQ700_120", "ZEVQ300_100", "ZEVQ200_100",
                               "ZEVQ700_200", "ZEVQ300_110", "ZEVQ900_100", "ZEVQ50_100"};

class Q700Transfer : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        m_line.UseAsCom1();
        Install("drv_mitsubishi_q_cpu");
        Install("drv_ab_serial");
    }

    // A project of the model class with the driver on controller 1.
    static std::unique_ptr<DProject> Open(const std::string& model, const CDriverSelection& driver)
    {
        // A catalogue model's project, which the model class then takes over.
        auto project = std::make_unique<DProject>(TerminalCatalogue::GetModelId("TAVIRO20_420"), &driver);
        CurrentProjectScope current(project.get());
        EXPECT_TRUE(project->CreateParts(0));
        project->SetTerminal(CreateModel(model));
        // The settings take the model's defaults, as in a new project of the model, and a
        // memory card size the card's record carries (a new project has none, which the
        // card's record sends as 0 bytes and reads back as 4 MB).
        SettingsOf(*project).Init();
        {
            CurrentProjectScope current(project.get());
            GetSetupExpansionPorts()->memory.size.SetValue(DSetupCardMemory::Size4MB);
        }
        EXPECT_EQ(SelectionOf(*project, 1), driver);
        return project;
    }

    static DSetup& SettingsOf(DProject& project)
    {
        CurrentProjectScope current(&project);
        return static_cast<DSetup&>(*GetProjectSetup());
    }
    static TOSetup& ConverterOf(DProject& project)
    {
        auto* converter = dynamic_cast<TOSetup*>(project.GetTerminal()->GetTOSetup());
        EXPECT_NE(converter, nullptr);
        return *converter;
    }

    static std::unique_ptr<TransferMessage> OpenMessage(DProject& project)
    {
        std::unique_ptr<TransferMessage> message = project.GetTerminal()->CreateTransferMessage();
        EXPECT_TRUE(SimulatorLine::OpenOn(*message));
        return message;
    }

    // Downloads the project's settings; the data of the frame the terminal received.
    std::string Download(DProject& project)
    {
        CurrentProjectScope current(&project);
        const size_t before = m_terminal.Frames().size();
        auto message = OpenMessage(project);
        EXPECT_EQ(ConverterOf(project).Put(*message, SettingsOf(project)), 1);
        EXPECT_EQ(message->status, 6);
        EXPECT_TRUE(m_terminal.WaitForFrames(before + 1, kEventually));
        const auto frames = m_terminal.Frames();
        EXPECT_EQ(frames.size(), before + 1);
        EXPECT_EQ(frames.back().type, "SU");
        return frames.back().data;
    }

    // The record of the project's settings as written, without sending it.
    static std::string Written(DProject& project)
    {
        CurrentProjectScope current(&project);
        std::unique_ptr<TransferMessage> message = project.GetTerminal()->CreateTransferMessage();
        message->Reset(MessageType::Setup);
        EXPECT_EQ(ConverterOf(project).WriteSettings(*message, SettingsOf(project)), 1);
        const TransferFrame& frame = message->GetTransmitFrame();
        return std::string(reinterpret_cast<const char*>(frame.data), size_t(frame.dataLength));
    }

    // Uploads a frame of the data from the terminal into the project's settings and, with
    // convertPorts, turns the received port codes into port choices (the upload does so
    // once the whole record is in); the reader's answer, or false when the frame was
    // refused.
    bool Upload(DProject& project, const std::string& data, bool convertPorts = true)
    {
        return UploadFrame(project, m_terminal, m_terminal.DataFrame("SU", data), convertPorts);
    }
    static bool UploadFrame(DProject& project, TerminalSimulator& terminal, const std::string& frame,
                            bool convertPorts = true)
    {
        CurrentProjectScope current(&project);
        auto message = OpenMessage(project);
        terminal.QueueUpload(frame);
        if (message->ReceiveAndAcknowledge() != TransferMessage::kAcknowledged)
            return false;
        EXPECT_TRUE(terminal.WaitForUploadDone(kEventually));
        const bool read = ConverterOf(project).Get(*message, SettingsOf(project)) == 1;
        if (convertPorts)
            static_cast<DPortSel&>(*SettingsOf(project).GetMember(DSetup::PortSel)).ConvertCodesToPorts();
        return read;
    }

    TerminalSimulator m_terminal;
    SimulatorLine m_line {m_terminal};
};

// The fields of a record, each with its line feed.
std::vector<std::string> FieldLinesOf(const std::string& record)
{
    std::vector<std::string> fields;
    for (size_t start = 0; start < record.size();) {
        const size_t end = record.find('\n', start);
        fields.push_back(record.substr(start, end - start + 1));
        start = end + 1;
    }
    return fields;
}

TEST_F(Q700Transfer, EverySettingTheRecordCarriesComesBackIntoAFreshProject)
{
    for (const char* model : kModels) {
        for (bool populated : {false, true}) {
            SCOPED_TRACE(std::string(model) + (populated ? " populated" : " default"));
            std::unique_ptr<DProject> project = Open(model, kQCpu);
            if (populated) {
                CurrentProjectScope current(project.get());
                PopulateQ700Settings(SettingsOf(*project));
            }
            const std::string sent = Download(*project);
            EXPECT_EQ(sent, Written(*project));
            // The signals travel with their addresses.
            EXPECT_EQ(sent.find("\nD2\n") != std::string::npos, populated);

            // The fresh project has the other driver: the family code binds the first again.
            std::unique_ptr<DProject> fresh = Open(model, kDF1);
            ASSERT_TRUE(Upload(*fresh, sent));
            if (std::string(model) != "ZEVQ50_100") {
                EXPECT_EQ(SelectionOf(*fresh, 1), kQCpu);
            }
            EXPECT_EQ(Written(*fresh), sent);
            if (populated) {
                CurrentProjectScope current(fresh.get());
                // The letters outside ASCII come back in the ANSI code page.
                EXPECT_EQ(GetSetupSystemSignals()->commands.Get(), kCommandsWithUmlauts);
            }
        }
    }
}

TEST_F(Q700Transfer, AnEmptyDumpRegisterFieldClearsItWhileOtherEmptyFieldsKeepTheirSettings)
{
    for (const char* model : {"ZEVQ700_100", "ZEVQ900_100"}) {
        SCOPED_TRACE(model);
        std::unique_ptr<DProject> source = Open(model, kQCpu);
        const std::vector<std::string> defaults = FieldLinesOf(Written(*source));
        std::unique_ptr<DProject> project = Open(model, kQCpu);
        {
            CurrentProjectScope current(project.get());
            PopulateQ700Settings(SettingsOf(*project));
        }
        std::vector<std::string> expected = FieldLinesOf(Written(*project));
        std::string record;
        for (const std::string& field : defaults)
            record += field;
        ASSERT_TRUE(Upload(*project, record));
        CurrentProjectScope current(project.get());
        EXPECT_EQ(GetSetupClock()->ioDump.GetAddress(), "");
        EXPECT_EQ(GetSetupSystemSignals()->ioDisplay.GetAddress(), "D2");
        EXPECT_EQ(GetSetupIndex()->registers[0].GetAddress(), "D20");
        EXPECT_EQ(GetSetupSystemSignals()->commands.Get(), kCommandsWithUmlauts);
        // A field the default record carries with a value takes that value.
        ASSERT_EQ(defaults.size(), expected.size());
        for (size_t n = 0; n < defaults.size(); ++n) {
            if (defaults[n] != "\n")
                expected[n] = defaults[n];
        }
        expected[5] = "\n"; // IODump
        EXPECT_EQ(FieldLinesOf(Written(*project)), expected);
    }
}

TEST_F(Q700Transfer, TheClockSourceReadsPAsTheTerminalsClockAndAnyOtherTextAsTheControllers)
{
    struct Case {
        const char* text;
        uint32_t before;
        uint32_t after;
    };
    // An empty field keeps the setting like every other field of the record.
    const Case cases[] = {{"P", 0, 1}, {"M", 1, 0}, {"2", 1, 0}, {"X", 1, 0}, {"", 1, 1}};
    for (const char* model : {"ZEVQ700_200", "ZEVQ900_100"}) {
        std::unique_ptr<DProject> source = Open(model, kQCpu);
        std::vector<std::string> fields = FieldLinesOf(Written(*source));
        ASSERT_EQ(fields[3], "M\n");
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(model) + " \"" + c.text + "\"");
            fields[3] = std::string(c.text) + "\n";
            std::string record;
            for (const std::string& field : fields)
                record += field;
            std::unique_ptr<DProject> fresh = Open(model, kQCpu);
            CurrentProjectScope current(fresh.get());
            GetSetupClock()->useTermClock.SetValue(c.before);
            ASSERT_TRUE(Upload(*fresh, record));
            EXPECT_EQ(GetSetupClock()->useTermClock.GetValue(), c.after);
        }
    }
}

TEST_F(Q700Transfer, ACutRecordChangesNothingAfterItsEnd)
{
    for (const char* model : {"ZEVQ700_120", "ZEVQ700_200", "ZEVQ900_100", "ZEVQ50_100"}) {
        SCOPED_TRACE(model);
        std::unique_ptr<DProject> source = Open(model, kQCpu);
        const std::vector<std::string> defaults = FieldLinesOf(Written(*source));
        {
            CurrentProjectScope current(source.get());
            PopulateQ700Settings(SettingsOf(*source));
        }
        const std::vector<std::string> populated = FieldLinesOf(Written(*source));
        ASSERT_EQ(populated.size(), defaults.size());
        // The port selection of the short record keeps codes until the whole record is in,
        // so that record is cut only where its ports are read.
        const bool shortRecord = std::string(model) == "ZEVQ50_100";
        for (size_t cut = shortRecord ? populated.size() - 1 : 1; cut < populated.size(); ++cut) {
            SCOPED_TRACE(cut);
            std::string head;
            for (size_t n = 0; n < cut; ++n)
                head += populated[n];
            std::unique_ptr<DProject> fresh = Open(model, kQCpu);
            ASSERT_TRUE(Upload(*fresh, head, shortRecord));
            std::vector<std::string> expected(populated.begin(), populated.begin() + std::ptrdiff_t(cut));
            expected.insert(expected.end(), defaults.begin() + std::ptrdiff_t(cut), defaults.end());
            EXPECT_EQ(FieldLinesOf(Written(*fresh)), expected);
        }
    }
}

TEST_F(Q700Transfer, GarbledAndOverLongUploadsNeitherCrashNorReadPastTheFrame)
{
    std::unique_ptr<DProject> source = Open("ZEVQ700_200", kQCpu);
    const std::string record = Written(*source);
    const std::vector<std::string> bad = {
        // Letters where numbers belong, numbers where texts belong, bytes outside ASCII.
        "x\ny\nz\n?\n-\n" + std::string(40, '9') + "\n\xFF\xFE\n",
        // Fields longer than any setting.
        std::string(150, 'D') + "\n" + std::string(60, '7') + "\n",
        // Line feeds only.
        std::string(120, '\n'),
        // The whole record and more fields after it.
        record + "1\n2\nextra\n",
    };
    for (const std::string& data : bad) {
        SCOPED_TRACE(data.substr(0, 20));
        std::unique_ptr<DProject> fresh = Open("ZEVQ700_200", kQCpu);
        EXPECT_TRUE(Upload(*fresh, data));
        // The settings still make a whole record.
        Written(*fresh);
    }
    // The whole record came back as it was; the fields after it were never read.
    std::unique_ptr<DProject> fresh = Open("ZEVQ700_200", kDF1);
    ASSERT_TRUE(Upload(*fresh, record + "1\n2\nextra\n"));
    EXPECT_EQ(Written(*fresh), record);

    // A frame longer than the terminal's frames, or one whose checksum does not hold, is
    // refused before anything is read. Each goes to a terminal of its own, which keeps
    // offering it.
    for (bool garbled : {false, true}) {
        SCOPED_TRACE(garbled ? "garbled" : "over-long");
        TerminalSimulator terminal;
        SimulatorLine(terminal).UseAsCom1();
        std::unique_ptr<DProject> target = Open("ZEVQ700_200", kQCpu);
        {
            CurrentProjectScope current(target.get());
            PopulateQ700Settings(SettingsOf(*target));
        }
        const std::string before = Written(*target);
        const std::string frame = garbled ? TerminalSimulator::Garbled(terminal.DataFrame("SU", record))
                                          : terminal.DataFrame("SU", record + std::string(600, 'x') + "\n");
        EXPECT_FALSE(UploadFrame(*target, terminal, frame));
        EXPECT_EQ(Written(*target), before);
    }
}

} // namespace
} // namespace td::test
