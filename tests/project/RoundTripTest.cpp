// Round trips of a populated project through the terminal simulator: downloaded over a
// real pseudo-terminal pair (on one model also over loopback TCP/IP with login, and as an
// exported transfer file loaded into the terminal), verified unchanged and uploaded back
// into an open project, which then saves, reopens and saves again; changes made after the
// download show in the verification list.

#include "ProjectFixture.h"

#include "core/Validation.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/graphics/DGrDiagram.h"
#include "objects/graphics/DGrNumericTable.h"
#include "objects/graphics/DGrObject.h"
#include "objects/graphics/DGrTrend.h"
#include "objects/lists/DLogger.h"
#include "objects/lists/DLoggerContainer.h"
#include "objects/lists/DSymbol.h"
#include "objects/lists/DSymbolContainer.h"
#include "objects/text/DTxStaticString.h"
#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/SettingsStore.h"
#include "platform/UserPrompt.h"
#include "project/ProjectFile.h"
#include "project/TransferFile.h"
#include "project/TransferOptions.h"
#include "setup/DSetupAlarm.h"
#include "support/PopulatedProject.h"
#include "support/ProjectTerminal.h"
#include "support/SimulatorLine.h"
#include "support/VerifyPoints.h"
#include "terminal/ConverterSettings.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace td::test {
namespace {

TransferOptions completeProject()
{
    TransferOptions options;
    options.complete = true;
    return options;
}

std::string fileBytes(const std::filesystem::path& path)
{
    return ReadWholeFile(path).value_or("<unreadable>");
}

// The wording of the row "Valve" in each language of a project with languages, each ending
// in a blank as a user types it.
const std::vector<std::string> kBlankEndedWordings = {"Valve ", "Ventil "};

class RoundTrip : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        line.UseAsCom1();
        Install("Intern", true);
        // The default driver, which the received project starts with.
        Install("drv_sample_plc");
        prompt.emplace(scripted);
    }
    void TearDown() override
    {
        prompt.reset();
        ProjectTest::TearDown();
    }

    // A message of the project's model on the simulator's line, the terminal answering as
    // the project's own.
    std::unique_ptr<TransferMessage> openSerial(DProject& project)
    {
        AnswerLikeTheProjectsTerminal(terminal, project);
        terminal.AnswerEndOfDownload(project.GetTerminal()->SupportsModemTransfer());
        std::unique_ptr<TransferMessage> message = project.GetTerminal()->CreateTransferMessage();
        EXPECT_TRUE(SimulatorLine::OpenOn(*message));
        message->SetPump(&pump);
        return message;
    }

    // The same over loopback TCP/IP, logged in to the terminal's control port.
    std::unique_ptr<TransferMessage> openTcp(DProject& project)
    {
        AnswerLikeTheProjectsTerminal(terminal, project);
        terminal.AnswerEndOfDownload(project.GetTerminal()->SupportsModemTransfer());
        std::unique_ptr<TransferMessage> message = project.GetTerminal()->CreateTransferMessage();
        message->SetReplyTimeout(kAnswerTimeoutMs);
        message->SetMaxRetries(1);
        EXPECT_EQ(message->OpenTCP("127.0.0.1", terminal.DataPort(), terminal.ControlPort(), true, kUser, kPassword),
                  0);
        return message;
    }

    // Ends the session once the terminal has read the last answer: opening the line for the
    // next session purges what the terminal has not read yet.
    void close(TransferMessage& message)
    {
        message.CloseTCPSession();
        message.CloseChannel();
        EXPECT_TRUE(terminal.WaitForUploadDone(kEventually));
    }

    void download(DProject& project, std::unique_ptr<TransferMessage> message)
    {
        ASSERT_TRUE(project.Download(*message, completeProject())) << message->status << " " << message->currentItem;
        close(*message);
        terminal.AnswerEndOfDownload(false);
    }

    // Verify of the project against what the terminal holds; the verification list's
    // points in `report`.
    bool verify(DProject& project, std::unique_ptr<TransferMessage> message, std::string& report)
    {
        VerifyScope list(true);
        const bool equal = project.Verify(*message, completeProject());
        report = VerifyReport() + "status " + std::to_string(message->status);
        close(*message);
        return equal;
    }

    // The project's upload from the terminal into `target` (over the serial line, or over
    // TCP/IP) equals the original.
    void uploadEqual(DProject& original, DProject& target, bool overTcp = false)
    {
        std::unique_ptr<TransferMessage> message = overTcp ? openTcp(target) : openSerial(target);
        ASSERT_TRUE(target.Upload(*message, completeProject(), false)) << message->status;
        close(*message);
        CurrentProjectScope current(&target);
        VerifyScope list(true);
        EXPECT_TRUE(target.IsEqualTo(original)) << VerifyReport();
    }

    // The same over the serial line, and the upload saves, reopens equal and saves again
    // to the same bytes.
    void uploadSavesAndReopensEqual(DProject& original, DProject& target)
    {
        uploadEqual(original, target);
        if (HasFatalFailure())
            return;
        const auto first = m_temp / "uploaded.tdp";
        ASSERT_TRUE(WriteProjectFile(target, first));
        std::unique_ptr<DProject> reopened = OpenProjectFile(first);
        ASSERT_NE(reopened, nullptr);
        {
            CurrentProjectScope current(reopened.get());
            VerifyScope list(true);
            EXPECT_TRUE(reopened->IsEqualTo(target)) << VerifyReport();
        }
        const auto second = m_temp / "again.tdp";
        ASSERT_TRUE(WriteProjectFile(*reopened, second));
        EXPECT_EQ(fileBytes(second), fileBytes(first));
    }

    // The wordings of the row "Valve" that the project's saved file holds, in the order it
    // holds them: a text of an 8-bit language table as it stands, one of a Unicode table as
    // its units in hexadecimal.
    std::vector<std::string> savedWordings(DProject& project, const char* name)
    {
        const auto path = m_temp / name;
        EXPECT_TRUE(WriteProjectFile(project, path));
        std::vector<std::string> wordings;
        std::istringstream lines(fileBytes(path));
        for (std::string line; std::getline(lines, line);) {
            const std::string value = line.substr(line.find('=') + 1);
            for (const std::string& wording : kBlankEndedWordings) {
                std::string units;
                for (const char c : wording)
                    units += FormatC("%04X ", static_cast<unsigned>(static_cast<unsigned char>(c)));
                if (line.find('=') != std::string::npos && (value == wording || value == units))
                    wordings.push_back(wording);
            }
        }
        return wordings;
    }

    static constexpr const char* kUser = "operator";
    static constexpr const char* kPassword = "pump-room";

    TerminalSimulator terminal;
    SimulatorLine line {terminal};
    DownloadPump pump;
    ScriptedUserPrompt scripted;
    std::optional<UserPromptScope> prompt;
};

class RoundTripOnModel : public RoundTrip, public ::testing::WithParamInterface<std::string> {};

TEST_P(RoundTripOnModel, TheUnchangedProjectVerifiesEqualAndUploadsEqual)
{
    PopulatedProject original(GetParam());
    download(original.Project(), openSerial(original.Project()));
    std::string report;
    EXPECT_TRUE(verify(original.Project(), openSerial(original.Project()), report)) << report;
    // The open project the user receives into: the same project, built again.
    PopulatedProject target(GetParam());
    uploadSavesAndReopensEqual(original.Project(), target.Project());
}

TEST_P(RoundTripOnModel, AProjectWithAUnicodeLanguageUploadsItsTextBlocks)
{
    PopulatedProject original(GetParam());
    download(original.Project(), openSerial(original.Project()));
    PopulatedProject target(GetParam());
    std::unique_ptr<TransferMessage> message = openSerial(target.Project());
    // Without the receive making the text block the terminal sends, the open project's
    // Unicode language asked the editing question, the block was refused and the upload
    // ended with an error at its first text block.
    ASSERT_TRUE(target.Project().Upload(*message, completeProject(), false)) << message->status;
    close(*message);
    for (const auto& question : scripted.Asked())
        EXPECT_EQ(question.text.find("Text blocks are not supported"), std::string::npos) << question.text;
    auto& blocks = *static_cast<DBlockContainer*>(target.Project().GetPart(DProject::Part::Blocks));
    const DBlock* text = blocks.FindBlock(PopulatedProject::kTextBlockNo);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->IsTextBlock());
    EXPECT_GT(text->GetCount(), 0);
}

// The models with loadable drivers, the small one among them.
INSTANTIATE_TEST_SUITE_P(Models, RoundTripOnModel, ::testing::Values("TAVIRO70_420", "TAVIRO30_420", "TAVIRO5_100"));

DGrObject* firstGraphicObject(DProject& project)
{
    auto& blocks = *static_cast<DBlockContainer*>(project.GetPart(DProject::Part::Blocks));
    DBlock* block = blocks.FindBlock(PopulatedProject::kGraphicBlockNo);
    return block ? dynamic_cast<DGrObject*>(block->GetFirst()) : nullptr;
}

// The static string of the text block that holds "Valve" (in the current language).
DTxStaticString* valveString(DProject& project)
{
    auto& blocks = *static_cast<DBlockContainer*>(project.GetPart(DProject::Part::Blocks));
    DBlock* block = blocks.FindBlock(PopulatedProject::kTextBlockNo);
    DContainer::Position at;
    for (DBase* child = block ? block->GetFirst(at) : nullptr; child; child = block->GetNext(at)) {
        auto* string = dynamic_cast<DTxStaticString*>(child);
        if (string && string->GetText().find("Valve") != std::string::npos)
            return string;
    }
    return nullptr;
}

// Gives the row "Valve" a trailing blank, as a user types it, in the first language; in a
// project with languages the second language's wording ends in a blank too.
void typeTrailingBlank(DProject& project)
{
    CurrentProjectScope current(&project);
    if (project.IsMultiLanguageOn())
        project.SetCurrentLanguage(0, true);
    DTxStaticString* string = valveString(project);
    ASSERT_NE(string, nullptr);
    std::string text = string->GetText();
    text.insert(text.find("Valve") + 5, " ");
    string->SetText(std::string_view(text));
    if (project.IsMultiLanguageOn()) {
        const auto number = static_cast<int32_t>(string->GetTextField().GetValue().GetLibraryIndex());
        ASSERT_TRUE(project.SetLangText(number, kBlankEndedWordings[1], 1));
    }
}

// The wording of the row "Valve" in each language of the project, as its library holds it.
std::vector<std::string> valveWordings(DProject& project)
{
    CurrentProjectScope current(&project);
    project.SetCurrentLanguage(0, false);
    DTxStaticString* string = valveString(project);
    if (!string)
        return {};
    const auto number = static_cast<int32_t>(string->GetTextField().GetValue().GetLibraryIndex());
    std::vector<std::string> wordings;
    for (int32_t language = 0; language < project.GetTextTableCount(); ++language) {
        std::string text;
        std::u16string wide;
        bool isUnicode = false;
        project.GetLibraryText(number, text, wide, isUnicode, language);
        wordings.push_back(isUnicode ? WideToOem(wide) : text);
    }
    return wordings;
}

TEST_F(RoundTrip, AChangeAfterTheDownloadShowsInTheVerificationList)
{
    const struct {
        const char* what;
        std::function<void()> apply;
        const char* point;
    } changes[] = {
        {"object",
         [] {
             DGrObject& object = *firstGraphicObject(*GetCurrentProject());
             object.SetX(object.GetX() + 5);
         },
         "found in the terminal has been moved or doesn't exist in the project."},
        {"symbol", [] { GetSymbolContainer()->FindSymbol("PUMP")->SetPixel(0, 0, 1); }, "PUMP: Bitmap differs"},
        {"setting", [] { GetSetupAlarm()->ioActive.SetText("M8199"); }, "IOActive:[M8199] != [M8193]"},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.what);
        PopulatedProject original("TAVIRO70_420");
        download(original.Project(), openSerial(original.Project()));
        change.apply();
        std::string report;
        EXPECT_FALSE(verify(original.Project(), openSerial(original.Project()), report));
        EXPECT_NE(report.find(change.point), std::string::npos) << report;
    }
}

// A row that ends in a blank comes back from the terminal with it over the serial line (a
// model without languages, whose rows travel as pieces) and over TCP/IP (a project with two
// languages, whose rows travel whole with their texts in the language tables): the upload
// saves as the project does. Without the mend the pieces were laid out anew without the
// blank, and Verify called the projects equal all the same; with languages the received
// copy lost the blank in its current language only, so Verify reported a difference that
// was none and the received project saved another text in that language.
TEST_F(RoundTrip, ARowEndingInABlankComesBackWithItAndVerifyComparesIt)
{
    terminal.SetLogin(kUser, kPassword);
    const struct {
        const char* model;
        bool tcp;
    } cases[] = {{"TAVIRO5_100", false}, {"TAVIRO70_420", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        const auto open = [&](DProject& project) { return c.tcp ? openTcp(project) : openSerial(project); };
        PopulatedProject original(c.model);
        typeTrailingBlank(original.Project());
        download(original.Project(), open(original.Project()));
        std::string report;
        EXPECT_TRUE(verify(original.Project(), open(original.Project()), report)) << report;
        PopulatedProject target(c.model);
        if (target.Project().IsMultiLanguageOn()) {
            // The open project has a text changed in the library since its last layout, so
            // the received texts are laid out anew.
            CurrentProjectScope current(&target.Project());
            target.Project().SetCurrentLanguage(0, true);
            DTxStaticString* string = valveString(target.Project());
            ASSERT_NE(string, nullptr);
            const auto number = static_cast<int32_t>(string->GetTextField().GetValue().GetLibraryIndex());
            ASSERT_TRUE(target.Project().SetLangText(number, "Klappe", 1));
        }
        if (!c.tcp) {
            uploadSavesAndReopensEqual(original.Project(), target.Project());
        } else {
            uploadEqual(original.Project(), target.Project(), true);
            EXPECT_EQ(valveWordings(target.Project()), kBlankEndedWordings);
            EXPECT_EQ(savedWordings(original.Project(), "sent.tdp"), kBlankEndedWordings);
            EXPECT_EQ(savedWordings(target.Project(), "received.tdp"), kBlankEndedWordings);
            // Opened again, the received project keeps the blank in its current language too
            // and saves the same bytes.
            std::unique_ptr<DProject> reopened = OpenProjectFile(m_temp / "received.tdp");
            ASSERT_NE(reopened, nullptr);
            EXPECT_EQ(valveWordings(*reopened), kBlankEndedWordings);
            const auto again = m_temp / "received-again.tdp";
            ASSERT_TRUE(WriteProjectFile(*reopened, again));
            EXPECT_TRUE(fileBytes(again) == fileBytes(m_temp / "received.tdp")) << "the reopened project saves other bytes";
        }
        {
            CurrentProjectScope current(&target.Project());
            DTxStaticString* received = valveString(target.Project());
            ASSERT_NE(received, nullptr);
            EXPECT_NE(received->GetText().find("Valve "), std::string::npos) << received->GetText();
        }

        // A terminal whose block lacks the blank holds another project.
        PopulatedProject plain(c.model);
        download(plain.Project(), open(plain.Project()));
        typeTrailingBlank(plain.Project());
        EXPECT_FALSE(verify(plain.Project(), open(plain.Project()), report));
        EXPECT_TRUE(report.find("Textblock 7") != std::string::npos || report.find("Text:[Valve ]") != std::string::npos)
            << report;
    }
}

TEST_F(RoundTrip, OverLoopbackTCPWithLoginTheProjectVerifiesEqual)
{
    terminal.SetLogin(kUser, kPassword);
    PopulatedProject original("TAVIRO70_420");
    download(original.Project(), openTcp(original.Project()));
    std::string report;
    EXPECT_TRUE(verify(original.Project(), openTcp(original.Project()), report)) << report;
    EXPECT_FALSE(terminal.AcceptedCommands().empty());
}

// A terminal that reset the connection under a download was taken for a silent one: the
// download waited out its retries and ended with the time-out and no word from the channel.
TEST_F(RoundTrip, ADownloadWhoseConnectionTheTerminalResetsEndsAsALostConnectionAtOnce)
{
    PopulatedProject original("TAVIRO70_420");
    DProject& project = original.Project();
    for (const size_t frames : {size_t(5), size_t(30)}) {
        SCOPED_TRACE(frames);
        TerminalSimulator peer;
        peer.SetLogin(kUser, kPassword);
        AnswerLikeTheProjectsTerminal(peer, project);
        peer.SetReplyAt(frames, TerminalSimulator::Reply::Reset);
        std::unique_ptr<TransferMessage> message = project.GetTerminal()->CreateTransferMessage();
        message->SetReplyTimeout(kAnswerTimeoutMs);
        message->SetMaxRetries(3);
        ASSERT_EQ(message->OpenTCP("127.0.0.1", peer.DataPort(), peer.ControlPort(), true, kUser, kPassword), 0);
        message->SetPump(&pump);

        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(project.Download(*message, completeProject()));
        // Not one reply time-out was waited out.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(kAnswerTimeoutMs));
        EXPECT_EQ(message->status, TransferStatus::Error);
        EXPECT_EQ(message->GetChannelErrorText(), "Connection lost");
        EXPECT_EQ(peer.Frames().size(), frames + 1);
        message->CloseChannel();
    }
}

TEST_F(RoundTrip, AnExportedTransferFileLoadedIntoTheTerminalVerifiesEqual)
{
    PopulatedProject original("TAVIRO70_420");
    const auto path = m_temp / "project.dat";
    ASSERT_TRUE(WriteTransferFile(original.Project(), path));
    const std::string file = fileBytes(path);
    const std::string section = "\x02[PROJECTDATA]\x03";
    const size_t at = file.find(section);
    ASSERT_NE(at, std::string::npos);
    terminal.LoadProjectSection(file.substr(at + section.size()));
    ASSERT_FALSE(terminal.ProjectFrames().empty());
    std::string report;
    EXPECT_TRUE(verify(original.Project(), openSerial(original.Project()), report)) << report;
}

// The program makes no terminal of a ZEV model (its catalogue answers none), so the
// project a ZEV terminal sends back cannot be made: the upload and the verify end with the
// allocation status, and the open project stays as it was.
TEST_F(RoundTrip, AModelTheProgramMakesNoTerminalOfIsNotReceivedAndTheProjectStays)
{
    PopulatedProject original("ZEVQ700_200");
    download(original.Project(), openSerial(original.Project()));
    const auto before = m_temp / "before.tdp";
    ASSERT_TRUE(WriteProjectFile(original.Project(), before));

    std::unique_ptr<TransferMessage> message = openSerial(original.Project());
    EXPECT_FALSE(original.Project().Upload(*message, completeProject(), false));
    EXPECT_EQ(message->status, TransferStatus::AllocFailed);
    close(*message);
    std::string report;
    EXPECT_FALSE(verify(original.Project(), openSerial(original.Project()), report));
    EXPECT_NE(report.find("status 41"), std::string::npos) << report;

    const auto after = m_temp / "after.tdp";
    ASSERT_TRUE(WriteProjectFile(original.Project(), after));
    EXPECT_EQ(fileBytes(after), fileBytes(before));
}

// A trend with `curves` curves in the populated graphic block and `loggers` data loggers,
// each with values other than its defaults, in the current project.
void addTrendAndLoggers(DProject& project, size_t curves, int32_t loggers)
{
    auto& blocks = *static_cast<DBlockContainer*>(project.GetPart(DProject::Part::Blocks));
    DBlock* block = blocks.FindBlock(PopulatedProject::kGraphicBlockNo);
    ASSERT_NE(block, nullptr);
    auto* trend = new DGrTrend;
    trend->SetRect(GrRect(20, 20, 219, 139));
    for (size_t n = 0; n < curves; ++n) {
        trend->io[n].SetText("D819" + std::to_string(2 + n));
        trend->gain[n].SetValue(1.0 + double(n) / 4);
    }
    trend->minValue.SetValue(-5);
    trend->maxValue.SetValue(95);
    trend->xSampleCount.SetValue(300);
    trend->xSampleInt.SetText("00:00:05");
    trend->name.SetText("OVEN");
    trend->sampleFullIO.SetText("M8192");
    trend->eraseTrendDataIO.SetText("M8193");
    ASSERT_TRUE(block->AddTail(trend));
    EXPECT_TRUE(trend->Check(nullptr)) << GetValidationMessage();
    auto& list = *static_cast<DLoggerContainer*>(project.GetPart(DProject::Part::DataLoggers));
    for (int32_t n = 0; n < loggers; ++n) {
        DLogger logger;
        logger.name.SetText("LOG" + std::to_string(n + 1));
        logger.io[0].SetText("D8196");
        logger.io[1].SetText("D819" + std::to_string(7 + n));
        logger.sampleInt.SetText("01:02:03");
        logger.sampleCount.SetValue(uint32_t(500 + n));
        logger.storeAll.SetValue(n == 0);
        logger.enableIO.SetText("M8194");
        ASSERT_NE(list.AddLogger(logger), nullptr);
    }
    EXPECT_EQ(list.GetCount(), loggers);
}

struct TrendCase {
    const char* model;
    size_t curves;
    int32_t loggers;
};

class TrendsAndLoggersOnModel : public RoundTrip, public ::testing::WithParamInterface<TrendCase> {
protected:
    void TearDown() override
    {
        RoundTrip::TearDown();
        ConverterSettings::Reset();
    }
};

// The TAVIRO30 has its historical trend and its loggers only with the tool's two settings,
// which are read once per run.
TEST_P(TrendsAndLoggersOnModel, TrendsAndLoggersVerifyAndUploadEqual)
{
    const TrendCase& c = GetParam();
    SettingsStore::Instance().WriteProfileString("General", "T30HistoricalTrend", "Yes");
    SettingsStore::Instance().WriteProfileString("General", "T30HistoricalLogger", "Yes");
    ConverterSettings::Reset();
    PopulatedProject original(c.model);
    addTrendAndLoggers(original.Project(), c.curves, c.loggers);
    download(original.Project(), openSerial(original.Project()));
    // One logger a message.
    const std::vector<TerminalSimulator::Frame> frames = terminal.ProjectFrames();
    EXPECT_EQ(std::count_if(frames.begin(), frames.end(), [](const auto& frame) { return frame.type == "LG"; }),
              c.loggers);
    // The trend travels in its block's message.
    EXPECT_NE(std::find_if(frames.begin(), frames.end(),
                           [](const auto& frame) { return frame.data.find("\nOVEN\n") != std::string::npos; }),
              frames.end());
    std::string report;
    EXPECT_TRUE(verify(original.Project(), openSerial(original.Project()), report)) << report;
    PopulatedProject target(c.model);
    uploadSavesAndReopensEqual(original.Project(), target.Project());
}

INSTANTIATE_TEST_SUITE_P(Models, TrendsAndLoggersOnModel,
                         ::testing::Values(TrendCase {"TAVIRO70_420", 6, 2}, TrendCase {"TAVIRO30_420", 2, 1}));

// A numeric table, left-adjusted, and a two-curve diagram in the populated graphic block,
// each with values other than its defaults.
void addTableAndDiagram(DProject& project)
{
    auto& blocks = *static_cast<DBlockContainer*>(project.GetPart(DProject::Part::Blocks));
    DBlock* block = blocks.FindBlock(PopulatedProject::kGraphicBlockNo);
    ASSERT_NE(block, nullptr);
    auto* table = new DGrNumericTable(30, 150);
    table->startIO.SetText("D8192");
    table->columns.SetValue(3);
    table->rows.SetValue(2);
    table->positions.SetValue(6);
    table->decimals.SetValue(1);
    table->minValue.SetValue(-100);
    table->maxValue.SetValue(250);
    table->man.SetValue(true);
    table->adjust.SetValue(2);
    table->direction.SetValue(DGrNumericTable::kVertical);
    ASSERT_TRUE(block->AddTail(table));
    EXPECT_TRUE(table->Check(nullptr)) << GetValidationMessage();
    auto* diagram = new DGrDiagram;
    diagram->SetRect(GrRect(200, 20, 399, 159));
    diagram->regCount[0].SetValue(4);
    diagram->xIO[0].SetText("D8192");
    diagram->yIO[0].SetText("D8196");
    diagram->regCount[1].SetValue(2);
    diagram->xIO[1].SetText("D8194");
    diagram->yIO[1].SetText("D8198");
    diagram->yMinValue.SetValue(-50);
    diagram->yMaxValue.SetValue(150);
    diagram->yScaleDiv.SetValue(50);
    diagram->xMaxValue.SetValue(1000);
    diagram->xScaleDiv.SetValue(250);
    diagram->xScaleTic.SetValue(50);
    diagram->valueForm[1].SetValue(DGrDiagram::kBar);
    diagram->curveThickness.SetValue(DGrDiagram::kThick);
    diagram->frame.SetValue(2);
    diagram->graphName[0].SetText("FLOW");
    diagram->graphName[1].SetText("HEAT");
    // The operator's input where the model offers it.
    if (diagram->man[1].IsSupported()) {
        diagram->man[1].SetValue(true);
        diagram->currentCursorIO.SetText("D8193");
        diagram->xEditStep.SetValue(5);
    }
    ASSERT_TRUE(block->AddTail(diagram));
    EXPECT_TRUE(diagram->Check(nullptr)) << GetValidationMessage();
}

class TableAndDiagramOnModel : public RoundTrip, public ::testing::WithParamInterface<std::string> {};

// Both objects travel to the terminal and back into a new project, which saves, reopens
// equal and saves to the same bytes. The table's record has no left adjustment: it comes
// back right-adjusted.
TEST_P(TableAndDiagramOnModel, TablesAndDiagramsUploadEqual)
{
    PopulatedProject original(GetParam());
    ASSERT_EQ(DGrDiagram::CurveCount(), 2);
    addTableAndDiagram(original.Project());
    download(original.Project(), openSerial(original.Project()));
    std::vector<DBase*> objects;
    auto& blocks = *static_cast<DBlockContainer*>(original.Project().GetPart(DProject::Part::Blocks));
    blocks.FindBlock(PopulatedProject::kGraphicBlockNo)->CollectChildren(objects);
    int tables = 0;
    for (DBase* object : objects) {
        if (auto* table = dynamic_cast<DGrNumericTable*>(object)) {
            table->adjust.SetValue(1);
            ++tables;
        }
    }
    EXPECT_EQ(tables, 1);
    PopulatedProject target(GetParam());
    uploadSavesAndReopensEqual(original.Project(), target.Project());
}

INSTANTIATE_TEST_SUITE_P(Models, TableAndDiagramOnModel, ::testing::Values("TAVIRO90_420", "TAVIRO70_420"));

} // namespace
} // namespace td::test

