// The project download against the terminal simulator over a real pseudo-terminal pair:
// populated projects on every test model with the internal-variables driver plug-in, the
// order of the messages, the options, the line's faults, Stop, the version question and the
// substitute driver of legacy control units (real plug-ins under the legacy titles).

#include "ProjectFixture.h"

#include "core/DBase.h"
#include "core/DContainer.h"
#include "driverhost/IONamingDrvInt.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "platform/SettingsStore.h"
#include "project/ProjectFileSeam.h"
#include "project/TransferOptions.h"
#include "support/InternDriverProject.h"
#include "support/PopulatedProject.h"
#include "support/ProjectTerminal.h"
#include "support/SimulatorLine.h"
#include "terminal/ModelFactory.h"
#include "terminal/TerminalCatalogue.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferPump.h"
#include "transfer/TransferStatus.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

namespace td::test {
namespace {

using Reply = TerminalSimulator::Reply;
using Answer = UserPrompt::Answer;

// Where each message type belongs in the download's order; frames of equal rank may mix.
const std::map<std::string, int> kStepRank = {
    {"VQ", 0},  {"VS", 1},  {"DD", 2},  {"SC", 3},  {"PM", 5},  {"DS", 6},  {"DC", 6},  {"ET", 7},
    {"ER", 8},  {"SU", 9},  {"SN", 9},  {"EX", 10}, {"NC", 11}, {"NS", 12}, {"NA", 13}, {"KE", 14},
    {"TX", 15}, {"AD", 16}, {"AG", 17}, {"AO", 17}, {"TO", 18}, {"FK", 19}, {"EK", 19}, {"LD", 20},
    {"PW", 21}, {"TL", 22}, {"UC", 23}, {"SD", 24}, {"SY", 25}, {"MO", 26}, {"DL", 26}, {"MC", 27},
    {"DX", 28}, {"LG", 29}, {"RS", 30}, {"EOT", 31},
};

// The ObjectIds of the project's objects with functions, in block order; none are 0.
std::vector<uint32_t> FunctionIds(DProject& project)
{
    std::vector<uint32_t> ids;
    auto* blocks = dynamic_cast<DContainer*>(project.GetPart(DProject::Part::Blocks));
    for (DBase* block = blocks ? blocks->GetFirst() : nullptr; block; block = blocks->GetNext()) {
        auto* objects = dynamic_cast<DContainer*>(block);
        if (!objects)
            continue;
        DContainer::Position at;
        for (DBase* object = objects->GetFirst(at); object; object = objects->GetNext(at)) {
            if (object->GetObjectId().GetValue() != 0)
                ids.push_back(object->GetObjectId().GetValue());
        }
    }
    return ids;
}

class Download : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        line.UseAsCom1();
        Install("Intern", true);
        // The small models' driver.
        Install("drv_sample_plc");
        Install("drv_simatic5_progport");
    }

    // A message of the project's model, open on the simulator's line, pumped by `pump`.
    std::unique_ptr<TransferMessage> OpenFor(DProject& project)
    {
        std::unique_ptr<TransferMessage> message = project.GetTerminal()->CreateTransferMessage();
        EXPECT_NE(message, nullptr);
        if (message) {
            EXPECT_TRUE(SimulatorLine::OpenOn(*message));
            message->SetPump(&pump);
        }
        return message;
    }

    void AnswerLikeTheProjectsTerminal(DProject& project) { test::AnswerLikeTheProjectsTerminal(terminal, project); }

    // Waits until the frames of the download's end came: the EOT, and after a terminal's
    // closing frame the program's acknowledgement.
    void WaitForTheEnd(TerminalSimulator& sim) const
    {
        const auto deadline = std::chrono::steady_clock::now() + kEventually;
        while (std::chrono::steady_clock::now() < deadline) {
            const auto frames = sim.Frames();
            if (!frames.empty() && frames.back().type == "EOT" && !sim.AnswersEndOfDownload())
                return;
            if (!frames.empty() && frames.back().type == "ACK")
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // The frame types so far, for failure messages.
    std::string Trace() const
    {
        std::string text;
        for (const auto& frame : terminal.Frames()) {
            std::string data = frame.data.size() < 40 ? frame.data : frame.data.substr(0, 40);
            std::replace(data.begin(), data.end(), '\n', '|');
            text += frame.type + "(" + data + ") ";
        }
        return text;
    }

    // A message for the project, to a terminal that answers like the project's own.
    std::unique_ptr<TransferMessage> ReadyToSend(DProject& project)
    {
        AnswerLikeTheProjectsTerminal(project);
        terminal.AnswerEndOfDownload(project.GetTerminal()->SupportsModemTransfer());
        return OpenFor(project);
    }

    std::vector<std::string> Types() const
    {
        std::vector<std::string> types;
        for (const auto& frame : terminal.Frames())
            types.push_back(frame.type);
        return types;
    }
    int Count(const std::string& type) const
    {
        const auto types = Types();
        return int(std::count(types.begin(), types.end(), type));
    }
    size_t FirstOf(const std::string& type) const
    {
        const auto types = Types();
        return size_t(std::find(types.begin(), types.end(), type) - types.begin());
    }

    static TransferOptions Complete()
    {
        TransferOptions options;
        options.complete = true;
        return options;
    }

    // The ObjectIds the download gave the objects with functions, in block order: 1, 2, ...
    // They are in the terminal, which sends the project back into a new one of the model;
    // the project sent keeps its own.
    void ExpectDenseFunctionIdsOnTheTerminal(DProject& sent, const std::string& model)
    {
        WaitForTheEnd(terminal);
        EXPECT_EQ(FunctionIds(sent), std::vector<uint32_t> {});
        const uint16_t counter = sent.GetFunctionCounter();
        PopulatedProject received(model, false);
        auto message = OpenFor(received.Project());
        ASSERT_TRUE(received.Project().Upload(*message, Complete(), false));
        message->CloseChannel();
        const std::vector<uint32_t> ids = FunctionIds(received.Project());
        ASSERT_FALSE(ids.empty());
        for (size_t i = 0; i < ids.size(); ++i)
            EXPECT_EQ(ids[i], uint32_t(i + 1));
        EXPECT_EQ(counter, ids.size());
    }

    TerminalSimulator terminal;
    SimulatorLine line {terminal};
    DownloadPump pump;
};


TEST_F(Download, EveryModelReceivesItsPartsInTheDownloadOrder)
{
    for (const std::string& model : PopulatedModels()) {
        SCOPED_TRACE(model);
        PopulatedProject populated(model);
        DProject& project = populated.Project();
        Terminal& model_ = *project.GetTerminal();
        AnswerLikeTheProjectsTerminal(project);
        auto message = OpenFor(project);
        const size_t before = terminal.Frames().size();
        TransferOptions options = Complete();
        options.setClock = true;

        terminal.AnswerEndOfDownload(model_.SupportsModemTransfer());
        ASSERT_TRUE(project.Download(*message, options)) << message->status << " " << message->currentItem << " "
                                                         << Trace();
        WaitForTheEnd(terminal);
        EXPECT_EQ(message->status, TransferStatus::Ready);
        EXPECT_EQ(message->GetDirection(), TransferDirection::Idle);
        EXPECT_EQ(message->GetProject(), &project);

        auto frames = terminal.Frames();
        frames.erase(frames.begin(), frames.begin() + long(before));
        ASSERT_GE(frames.size(), 4u);
        EXPECT_EQ(frames.front().type, "VQ");
        EXPECT_EQ(frames[1].type, "VS");
        EXPECT_EQ(frames.back().type, frames.back().type == "ACK" ? "ACK" : "EOT");
        int rank = 0;
        std::map<std::string, int> seen;
        for (const auto& frame : frames) {
            if (frame.type == "ACK")
                continue;  // the program's answer to the terminal's closing frame
            const auto step = kStepRank.find(frame.type);
            ASSERT_NE(step, kStepRank.end()) << frame.type;
            EXPECT_GE(step->second, rank) << frame.type << " after rank " << rank;
            rank = std::max(rank, step->second);
            ++seen[frame.type];
        }
        for (const char* type : {"TX", "FK", "PM", "SC", "EOT"})
            EXPECT_GT(seen[type], 0) << type << " " << Trace();
        EXPECT_GT(seen["SU"] + seen["SN"], 0);
        // Only terminals with loadable drivers hear of drivers; a complete send erases nothing.
        const bool loadable = model_.SupportsLoadableDrivers();
        EXPECT_EQ(seen["DD"] > 0, loadable);
        EXPECT_EQ(seen["DS"] > 0 && seen["DC"] > 0, loadable);
        EXPECT_EQ(seen["AD"] + seen["SD"] + seen["ET"] + seen["ER"], 0);
        // With an alarm group converter the groups carry the alarms: both of the project's
        // alarms follow their groups (the list sends none of its own).
        if (model_.GetTOAlarmGroup()) {
            EXPECT_EQ(seen["AO"], 2);
        }
        // Small frames carry the same project in more messages, none longer than allowed.
        for (const auto& frame : frames)
            EXPECT_LE(int32_t(frame.raw.size()), message->GetMaxFrameSize()) << frame.type;
        EXPECT_GT(message->progressBytes, 0u);
        EXPECT_EQ(message->GetTotalBytes(), uint32_t(project.GetSize()));
    }
}

TEST_F(Download, ObjectIdsAreDenseFromOneInEveryDownload)
{
    PopulatedProject populated("TAVIRO30_420");
    DProject& project = populated.Project();
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        auto message = ReadyToSend(project);
        ASSERT_TRUE(project.Download(*message, Complete()));
        message->CloseChannel();
        ExpectDenseFunctionIdsOnTheTerminal(project, "TAVIRO30_420");
    }
}

TEST_F(Download, BackToBackDownloadsSendTheSameFramesAndAcknowledgeEveryEnd)
{
    // Each download starts by purging the channel right after the previous one wrote the
    // acknowledgement of the terminal's closing frame: that acknowledgement must still
    // reach the terminal, or the terminal keeps waiting for it and never closes the next
    // download.
    PopulatedProject populated("TAVIRO30_420");
    DProject& project = populated.Project();
    ASSERT_TRUE(project.GetTerminal()->SupportsModemTransfer());
    auto message = ReadyToSend(project);
    constexpr int kRuns = 4;
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(project.Download(*message, Complete())) << message->status << " " << Trace();
        EXPECT_EQ(message->GetLastResult(), TransferMessage::kAcknowledged);
    }
    ASSERT_TRUE(terminal.WaitForUploadDone(kEventually)) << terminal.PendingUploads() << " closing frames unanswered";
    WaitForTheEnd(terminal);

    // The frames of each run, split at the version query that opens it.
    std::vector<std::vector<std::string>> runs;
    for (const auto& frame : terminal.Frames()) {
        if (frame.type == "VQ")
            runs.emplace_back();
        ASSERT_FALSE(runs.empty()) << frame.type;
        runs.back().push_back(frame.raw);
    }
    ASSERT_EQ(runs.size(), size_t(kRuns));
    EXPECT_EQ(runs.front().back(), TerminalSimulator::ControlFrame(TerminalSimulator::kAck));
    for (const auto& later : runs)
        EXPECT_EQ(later, runs.front());
}

TEST_F(Download, OptionsChooseWhatIsSentAndWhatIsErasedFirst)
{
    PopulatedProject populated("ZEVQ700_200");
    DProject& project = populated.Project();
    ASSERT_TRUE(project.GetTerminal()->SupportsPartialSend());
    AnswerLikeTheProjectsTerminal(project);
    auto message = OpenFor(project);

    struct Case {
        const char* name;
        std::function<void(TransferOptions&)> choose;
        std::vector<std::string> present;  // in this order
        std::vector<std::string> absent;
    };
    const Case cases[] = {
        {"nothing chosen sends no part, no block",
         [](TransferOptions& o) { o.blocks = 0; },
         {"VQ", "VS", "EOT"},
         {"PM", "SU", "TX", "AG", "SY", "TL", "SC"}},
        {"erases come trends first",
         [](TransferOptions& o) { o.blocks = 0, o.eraseTrends = o.eraseRecipes = true; },
         {"ET", "ER", "EOT"},
         {"TX"}},
        {"a partial send erases alarms and symbols before sending them",
         [](TransferOptions& o) { o.blocks = 0, o.alarms = o.symbols = true; },
         {"AD", "AG", "SD", "SY", "EOT"},
         {"PM", "TX"}},
        {"a range sends the blocks in it",
         [](TransferOptions& o) {
             o.blocks = 2, o.blockFrom = PopulatedProject::kGraphicBlockNo;
             o.blockTo = PopulatedProject::kGraphicBlockNo;
         },
         {"TX", "EOT"},
         {"SU"}},
        {"a range without blocks sends none",
         [](TransferOptions& o) { o.blocks = 2, o.blockFrom = 100, o.blockTo = 200; },
         {"EOT"},
         {"TX"}},
        {"the setup brings the settings",
         [](TransferOptions& o) { o.blocks = 0, o.setup = true; },
         {"SU", "EOT"},
         {"TX", "PM"}},
        {"an unset block group counts as all",
         [](TransferOptions& o) { o.blocks = -1; },
         {"TX", "EOT"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = terminal.Frames().size();
        TransferOptions options;
        c.choose(options);
        ASSERT_TRUE(project.Download(*message, options)) << message->status << " " << message->GetLastResult() << " rx " << message->GetReceiveFrame().GetType() << " " << Trace();
        WaitForTheEnd(terminal);
        std::vector<std::string> types;
        for (size_t i = before; i < terminal.Frames().size(); ++i)
            types.push_back(terminal.Frames()[i].type);
        auto at = types.begin();
        for (const std::string& type : c.present) {
            at = std::find(at, types.end(), type);
            EXPECT_NE(at, types.end()) << type;
        }
        for (const std::string& type : c.absent)
            EXPECT_EQ(std::count(types.begin(), types.end(), type), 0) << type;
    }
}

TEST_F(Download, StopDuringTheBlocksEndsWithAnEotAndTheAbortedStatus)
{
    PopulatedProject populated("TAVIRO30_420");
    DProject& project = populated.Project();
    AnswerLikeTheProjectsTerminal(project);
    auto message = OpenFor(project);
    pump.onPump = [&] {
        if (message->status == 7 && !terminal.Frames().empty() && terminal.Frames().back().type == "TX")
            project.CancelTransfer(message.get());
    };

    // After a Stop the end frame goes out and the program does not wait for an answer.
    EXPECT_FALSE(project.Download(*message, Complete()));
    WaitForTheEnd(terminal);
    EXPECT_EQ(message->status, TransferStatus::Aborted);
    const auto types = Types();
    ASSERT_GE(types.size(), 2u);
    const size_t eot = FirstOf("EOT");
    ASSERT_LT(eot, types.size());
    EXPECT_EQ(types[eot - 1], "TX");
    for (size_t i = eot + 1; i < types.size(); ++i)
        EXPECT_EQ(types[i], "ACK");
    EXPECT_EQ(Count("SY"), 0);
    EXPECT_EQ(message->GetDirection(), TransferDirection::Idle);
}

TEST_F(Download, LineFaultsEndItWithTheirStatusButAnUnansweredClockDoesNot)
{
    struct Case {
        const char* name;
        std::function<void(TerminalSimulator&)> fault;
        bool result;
        int32_t status;
        const char* lastType;
    };
    const Case cases[] = {
        {"a silent terminal times out at the version query",
         [](TerminalSimulator& t) { t.SetReplyForType("VQ", Reply::Silent); }, false, TransferStatus::TimeOut, "VQ"},
        {"a wrong answer to the version query is an error",
         [](TerminalSimulator& t) { t.AnswerQuery("VQ", "PR", "1\n"); }, false, TransferStatus::Error, "VQ"},
        // Without it the designer information's own exchange result stood as the status, so
        // a terminal that never answered it was sent the whole project regardless.
        {"a terminal silent after the version query times out at the designer information",
         [](TerminalSimulator& t) { t.SetReplyForType("VS", Reply::Silent); }, false, TransferStatus::TimeOut, "VS"},
        {"a refused start of the send is an error",
         [](TerminalSimulator& t) { t.SetReplyForType("PM", Reply::Refuse); }, false, TransferStatus::Error, "PM"},
        {"a refused block is an error", [](TerminalSimulator& t) { t.SetReplyForType("TX", Reply::Refuse); }, false,
         TransferStatus::Error, "TX"},
        {"an unanswered clock leaves the download going",
         [](TerminalSimulator& t) { t.SetReplyForType("SC", Reply::Silent); }, true, TransferStatus::Ready, "EOT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case talks to a terminal of its own.
        TerminalSimulator faulty;
        SimulatorLine(faulty).UseAsCom1();
        PopulatedProject populated("ZEVQ700_200");
        DProject& project = populated.Project();
        const std::string version = project.GetTerminal()->GetVersionText();
        faulty.AnswerVersionQuery(version.substr(version.find(' ') + 1), version.substr(0, version.find(' ')));
        c.fault(faulty);
        std::unique_ptr<TransferMessage> message = project.GetTerminal()->CreateTransferMessage();
        // Short waits: a silent terminal is given up on quickly.
        ASSERT_TRUE(SimulatorLine::OpenOn(*message, 300, 1));
        TransferOptions options = Complete();
        options.setClock = true;

        EXPECT_EQ(project.Download(*message, options), c.result);
        EXPECT_EQ(message->status, c.status);
        if (c.result)
            WaitForTheEnd(faulty);
        const auto frames = faulty.Frames();
        ASSERT_FALSE(frames.empty());
        EXPECT_EQ(frames.back().type, c.lastType);
    }
}


TEST_F(Download, TheVersionQuestionStopsOnYesAndGoesOnOnNo)
{
    PopulatedProject populated("ZEVQ700_200");
    DProject& project = populated.Project();
    Terminal& model = *project.GetTerminal();
    ASSERT_TRUE(model.CanCheckTerminalVersion());
    const std::string own = model.GetVersionText();
    const std::string name = own.substr(0, own.find(' '));
    ASSERT_EQ(model.CompareTerminalVersion((name + " V9.90").c_str()), 1);
    ASSERT_EQ(model.CompareTerminalVersion("Q710 V1.00"), -1);
    auto message = OpenFor(project);
    TransferOptions options = Complete();
    options.checkVersion = true;

    struct Case {
        const char* name;
        const char* second;
        const char* first;
        std::vector<Answer> answers;
        bool result;
        UserPrompt::Buttons buttons;
    };
    const Case cases[] = {
        {"a newer terminal, Yes stops", name.c_str(), "V9.90", {Answer::Yes}, false, UserPrompt::Buttons::YesNo},
        {"a newer terminal, No goes on", name.c_str(), "V9.90", {Answer::No}, true, UserPrompt::Buttons::YesNo},
        {"another model is only shown and stops", "Q710", "V1.00", {}, false, UserPrompt::Buttons::Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_prompt.ClearAsked();
        for (Answer answer : c.answers)
            m_prompt.Script(answer);
        terminal.AnswerVersionQuery(c.first, c.second);
        const size_t before = terminal.Frames().size();

        EXPECT_EQ(project.Download(*message, options), c.result);
        ASSERT_EQ(m_prompt.Asked().size(), 1u);
        const std::string reported = std::string(c.second) + " " + c.first;
        EXPECT_EQ(m_prompt.Asked()[0].text, "The connected terminal (" + reported +
                                                ") doesn't match the selected terminaltype (" + own +
                                                "). Abort transfer!");
        EXPECT_EQ(m_prompt.Asked()[0].buttons, c.buttons);
        EXPECT_EQ(message->terminalVersionText, reported);
        if (!c.result) {
            EXPECT_EQ(message->status, TransferStatus::Error);
            // Nothing but the question went out.
            EXPECT_EQ(terminal.Frames().size(), before + 1);
        } else {
            WaitForTheEnd(terminal);
            EXPECT_EQ(terminal.Frames().back().type, "EOT");
        }
    }
    // The same version is not asked about.
    m_prompt.ClearAsked();
    terminal.AnswerVersionQuery(own.substr(own.find(' ') + 1), name);
    EXPECT_TRUE(project.Download(*message, options));
    EXPECT_TRUE(m_prompt.Asked().empty());
}

TEST_F(Download, ASecondDownloadWhileOneRunsIsRefusedAndChangesNothing)
{
    PopulatedProject populated("TAVIRO30_420");
    DProject& project = populated.Project();
    auto message = ReadyToSend(project);
    std::vector<bool> refused;
    uint16_t counterSeen = 0;
    // The user presses Send again while the blocks go out. Without the check coming first
    // the refused download reset the function counter the running one numbers with.
    pump.onPump = [&] {
        if (message->status == 7 && refused.empty()) {
            counterSeen = project.GetFunctionCounter();
            // The simulator takes frames in on its own thread, so its list may still grow
            // by the frame in flight: what the refused call sent shows in the bytes counted.
            const uint32_t sentBytes = message->progressBytes;
            refused.push_back(!project.Download(*message, Complete()));
            EXPECT_EQ(message->progressBytes, sentBytes);
            EXPECT_EQ(project.GetFunctionCounter(), counterSeen);
            EXPECT_EQ(message->status, 7);
        }
    };

    ASSERT_TRUE(project.Download(*message, Complete()));
    ASSERT_EQ(refused, std::vector<bool> {true});
    message->CloseChannel();
    ExpectDenseFunctionIdsOnTheTerminal(project, "TAVIRO30_420");
}

TEST_F(Download, ALegacyControlUnitRunsOnItsSubstituteForTheDownloadOnly)
{
    // Variant 0 of the legacy programming-port unit needs the substitute; a model with
    // loadable drivers keeps its driver.
    const CDriverSelection firstVariant {"drv_simatic5_progport", "SIS5PG", "S5PG_ENG"};
    // A name file of controller 1 stays with the project, although the substitute has no
    // IO naming to keep it.
    SettingsStore::Instance().WriteProfileString(IONamingDrvInt::kModuleSection, IONamingDrvInt::kModuleKey,
                                                 std::string(TD_COMPONENT_DIR) + "/libtagnames_srv.so");
    const std::filesystem::path nameFile = m_temp / "plant.txt";
    std::ofstream(nameFile) << "CONFIGURATION C RESOURCE R VAR_GLOBAL Start AT %IX0 : BOOL; END_VAR\n";
    for (const char* model : {"ZEVQ700_200", "TAVIRO30_420"}) {
        SCOPED_TRACE(model);
        // The program opens no such project from a file: it is made in memory.
        DProject project(TerminalCatalogue::GetModelId(model), nullptr);
        CurrentProjectScope current(&project);
        ASSERT_TRUE(project.CreateParts(0));
        project.SetTerminal(CreateModel(model));
        project.SetPlcDriver(OpenDriver(firstVariant, project.GetTerminal()->GetModelId()), 1);
        ASSERT_NE(project.GetPlcDriver(1), nullptr);
        AttachIONamingNameFile(project, 1, nameFile.string());
        ASSERT_TRUE(project.GetControllerIONaming(1)->UsesNameFile());
        const bool substituted = !project.GetTerminal()->SupportsLoadableDrivers();
        CPLCDriver* original = project.GetPlcDriver(1);
        AnswerLikeTheProjectsTerminal(project);
        auto message = OpenFor(project);
        terminal.AnswerEndOfDownload(project.GetTerminal()->SupportsModemTransfer());
        std::string modelDuring;
        CPLCDriver* previousDuring = nullptr;
        pump.onPump = [&] {
            if (!modelDuring.empty() || message->status < TransferStatus::InitSend)
                return;
            std::string protocol;
            project.GetPlcDriver(1)->GetSelectedPLCModel(protocol, modelDuring);
            previousDuring = GetPreviousPlcDriver();
        };

        EXPECT_TRUE(project.Download(*message, Complete())) << message->status << " last " << message->GetLastResult() << " rx " << message->GetReceiveFrame().GetType() << " " << Trace();
        EXPECT_EQ(modelDuring, substituted ? "S5PG_GER" : "S5PG_ENG");
        EXPECT_EQ(previousDuring, substituted ? original : nullptr);
        EXPECT_EQ(project.GetPlcDriver(1), original);
        EXPECT_EQ(GetPreviousPlcDriver(), nullptr);
        EXPECT_EQ(SelectionOf(project, 1), firstVariant);
        EXPECT_TRUE(project.GetControllerIONaming(1)->UsesNameFile());
        EXPECT_EQ(GetIONamingNameFile(project, 1), nameFile.string());
        pump.onPump = nullptr;
        terminal.AnswerEndOfDownload(false);
    }
}

TEST_F(Download, AProjectOfSizeZeroShowsProgressWithoutDividingByZero)
{
    // A project without parts counts nothing: its total is 0.
    DProject project(TerminalCatalogue::GetModelId("ZEVQ700_200"), nullptr);
    project.SetTerminal(CreateModel("ZEVQ700_200"));
    AnswerLikeTheProjectsTerminal(project);
    auto message = OpenFor(project);
    std::vector<int32_t> percents;
    pump.onPump = [&] { percents.push_back(message->GetProgressPercent()); };
    EXPECT_TRUE(project.Download(*message, Complete()));
    EXPECT_EQ(message->GetTotalBytes(), 0u);
    ASSERT_FALSE(percents.empty());
    for (int32_t percent : percents) {
        EXPECT_GE(percent, 0);
        EXPECT_LE(percent, 100);
    }
    EXPECT_EQ(message->GetProgressPercent(), 100);
}

TEST_F(Download, ModeAndSpeedMessagesReportTheirStatus)
{
    PopulatedProject populated("ZEVQ700_200");
    DProject& project = populated.Project();
    ASSERT_TRUE(project.GetTerminal()->SupportsSpeedNegotiation());
    auto message = OpenFor(project);
    // Every attempt begins with a break of about a second: one attempt is enough here.
    message->SetMaxRetries(0);

    EXPECT_TRUE(project.SendBaudRate(*message, 115200, 1));
    EXPECT_EQ(message->status, TransferStatus::SettingSpeed);
    EXPECT_TRUE(project.SendRunMode(*message, 1));
    EXPECT_EQ(message->status, TransferStatus::SwitchingToRun);
    EXPECT_TRUE(project.SendTransferMode(*message, 1));
    EXPECT_EQ(message->status, TransferStatus::SwitchingToTransfer);
    ASSERT_TRUE(terminal.WaitForFrames(3, kEventually));
    const auto frames = terminal.Frames();
    EXPECT_EQ(frames[0].type, "BS");
    EXPECT_EQ(frames[0].data, "115200\n");
    EXPECT_EQ(frames[1].type, "RU");
    EXPECT_EQ(frames[2].type, "TF");

    terminal.SetDefaultReply(Reply::Refuse);
    EXPECT_FALSE(project.SendRunMode(*message, 1));
    EXPECT_EQ(message->status, TransferStatus::Error);
    EXPECT_FALSE(project.SendTransferMode(*message, 1));
    EXPECT_EQ(message->status, TransferStatus::Error);

    // A Stop during the terminal's switching time ends the wait.
    terminal.SetDefaultReply(Reply::Acknowledge);
    const size_t sent = terminal.Frames().size();
    pump.onPump = [&] {
        if (message->status == TransferStatus::SwitchingToTransfer && terminal.Frames().size() > sent &&
            terminal.Frames().back().type == "TF")
            project.CancelTransfer(message.get());
    };
    EXPECT_FALSE(project.SendTransferMode(*message, 1));
    EXPECT_EQ(message->status, TransferStatus::Aborted);
}

// The terminal takes a driver image in binary blocks once it acknowledged the "DL"
// announcement, and frames again with the next message.
class ImageAwareMessage : public TransferMessage4k {
public:
    explicit ImageAwareMessage(TerminalSimulator& terminal) : m_terminal(terminal) {}

    int32_t SendAndWait() override
    {
        const bool announcement = GetTransmitFrame().GetType() == MessageType::DriverLoad;
        if (!announcement)
            m_terminal.SetBlockMode(TerminalSimulator::BlockMode::Frames);
        const int32_t result = TransferMessage4k::SendAndWait();
        if (announcement)
            m_terminal.SetBlockMode(TerminalSimulator::BlockMode::Binary);
        return result;
    }

private:
    TerminalSimulator& m_terminal;
};

TEST_F(Download, AlwaysModeSendsTheDriverImageAfterTheChecksAndBeforeTheProject)
{
    Install("drv_sample_plc");
    DProject project(InternDriverProject::kOpeningModel, &kSample);
    CurrentProjectScope current(&project);
    ASSERT_TRUE(project.CreateParts(0));
    CPLCDriver* driver = project.GetPlcDriver(1);
    ASSERT_NE(driver, nullptr);
    const int32_t size = driver->GetDriverBinarySizeForTerminal("DRIVER 1");
    ASSERT_GT(size, 0);
    std::string image(static_cast<size_t>(size), '\0');
    ASSERT_TRUE(driver->GetDriverBinaryForTerminal("DRIVER 1", image.data(), 0, size));
    AnswerLikeTheProjectsTerminal(project);
    ImageAwareMessage message(terminal);
    ASSERT_TRUE(SimulatorLine::OpenOn(message));
    message.SetPump(&pump);
    terminal.AnswerEndOfDownload(true);
    // The terminal answers the image's end block with its check of the whole image.
    bool checked = false;
    pump.onPump = [&] {
        const auto frames = terminal.Frames();
        if (!checked && !frames.empty() && frames.back().type == "BIN" && frames.back().blockAddress == 0xFFFFFF) {
            checked = true;
            const uint16_t crc = TerminalSimulator::Crc16(image);
            terminal.SendRaw(std::string {char(crc >> 8), char(crc & 0xFF)});
        }
    };
    TransferOptions options = Complete();
    options.driverMode = 1;
    // The user confirms replacing driver 1 and keeps the terminal's empty second slot.
    m_prompt.Script(Answer::Yes);
    m_prompt.Script(Answer::No);

    ASSERT_TRUE(project.Download(message, options)) << message.status << " " << Trace();
    WaitForTheEnd(terminal);
    const auto types = Types();
    const size_t announcement = FirstOf("DL");
    ASSERT_LT(announcement, types.size());
    EXPECT_LT(FirstOf("DD"), announcement);
    EXPECT_LT(announcement, FirstOf("PM"));
    std::string received;
    for (const auto& frame : terminal.Frames()) {
        if (frame.type == "BIN" && frame.blockAddress != 0xFFFFFF)
            received += frame.data;
    }
    EXPECT_EQ(received, image);
    EXPECT_TRUE(checked);
    EXPECT_EQ(types.back(), "ACK");
}

} // namespace
} // namespace td::test
