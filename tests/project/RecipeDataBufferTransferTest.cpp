// The recipe settings ("RS") and data buffer ("DL") messages over a real pseudo-terminal
// pair against the terminal simulator: their exact bytes, the same messages read back into
// a fresh project, refused and unanswered messages and records that do not fit ending the
// transfer failed; the multi-language parts and transparent-mode fields that the settings
// record carries, in exact bytes and read back; and truncated or hostile uploads.

#include "RecordReadBack.h"
#include "SetupTransferFixture.h"

#include "compiler/SharedConversions.h"
#include "compiler/settings/TOSetupCountry.h"
#include "compiler/settings/TOSetupDataBuffert.h"
#include "compiler/settings/TOSetupMultiLanguage.h"
#include "compiler/settings/TOSetupRecipeSignals.h"
#include "compiler/settings/TOSetupTranspCfg.h"
#include "core/fields/DFFont.h"
#include "setup/DSetup.h"
#include "setup/DSetupDataBuffert.h"
#include "setup/DSetupMultiLanguage.h"
#include "setup/DSetupRecipeSignals.h"
#include "setup/DSetupTranspCfg.h"
#include "setup/SetupAccessors.h"
#include "terminal/ModelFactory.h"
#include "terminal/TerminalCatalogue.h"
#include "transfer/TerminalSimulator.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace td::test {
namespace {

using Reply = TerminalSimulator::Reply;

// Fixture for whole transfers: connect() gives a message to the simulator m_terminal, which logs
// what is sent, while m_line feeds terminal data into a message for the upload direction. The
// tests release one message before they connect the next.
class RecipeDataBufferTransfer : public SetupTransfer {
protected:
    void open(const char* model) { openProject(model); }
    // A message that has received one data frame of the type from the terminal.
    std::unique_ptr<TransferMessage> receive(const std::string& type, const std::string& data)
    {
        // The message is connected first, as m_line delivers the frame into an existing message.
        // The caller owns the result and hands it to CheckCompile or to a converter's Get, which
        // do the reading.
        auto message = connect();
        m_line.Receive(*message, type, data);
        return message;
    }
    // Picks the logged frames of one type, in the order they arrived. They are copies, so a test
    // can still use them after its message and project are gone.
    std::vector<TerminalSimulator::Frame> framesOf(const std::string& type) const
    {
        std::vector<TerminalSimulator::Frame> frames;
        for (const auto& frame : m_terminal.Frames()) {
            if (frame.type == type)
                frames.push_back(frame);
        }
        return frames;
    }
};

// Each case sends the recipe settings from one project, then feeds the very bytes the simulator
// logged into a new project of the same model. The record is the switch followed by one line per
// directory, 8 or 32 of them depending on the model.
TEST_F(RecipeDataBufferTransfer, RecipeSettingsCarryTheSwitchAndTheDirectoriesTheTerminalKeeps)
{
    struct Case {
        const char* model;
        size_t directories;
    };
    for (const Case& c : {Case{"TAVIRO20_420", 8}, Case{"TAVIRO30_400", 32}}) {
        SCOPED_TRACE(c.model);
        // The simulator's log runs on through both cases, so the second one has to count and slice
        // from where the first left off.
        const size_t before = framesOf("RS").size();
        open(c.model);
        DSetupRecipeSignals* sent = GetSetupRecipeSignals();
        ASSERT_NE(sent, nullptr);
        sent->enableDirectories.SetValue(true);
        // The indexes are chosen around the limits: 7 is the last directory of the 8-directory
        // model, 8 the first it leaves out, and 31 the last of the larger model.
        sent->directory[1].SetText("BATCH_1");
        sent->directory[7].SetText("LAST8");
        sent->directory[8].SetText("NINTH");
        sent->directory[31].SetText("END");
        auto message = connect();
        ASSERT_TRUE(sent->Compile(*message));
        EXPECT_EQ(message->status, 28);
        // The log is filled on the simulator's side of the line, so the test waits for the frame
        // to turn up before it looks at the log.
        ASSERT_TRUE(m_terminal.WaitForFrames(before + 1, kEventually));
        const auto all = framesOf("RS");
        ASSERT_EQ(all.size(), before + 1);
        const std::vector<TerminalSimulator::Frame> frames(all.begin() + ptrdiff_t(before), all.end());
        // DEFAULT is directory 0, which the test leaves as the project made it. After BATCH_1 come
        // five empty lines for directories 2 to 6, since an unused directory still takes its line
        // and keeps the later ones in position.
        std::string expected = "1\nDEFAULT\nBATCH_1\n\n\n\n\n\nLAST8\n";
        if (c.directories == 32) {
            expected += "NINTH\n";
            for (int n = 10; n <= 31; ++n)
                expected += "\n";
            expected += "END\n";
        }
        EXPECT_EQ(frames[0].data, expected);
        message.reset();

        // A new project holds none of the names set above, so whatever the checks below find in it
        // came out of the frame.
        open(c.model);
        DSetupRecipeSignals* fresh = GetSetupRecipeSignals();
        ASSERT_NE(fresh, nullptr);
        auto received = receive("RS", frames[0].data);
        EXPECT_TRUE(fresh->CheckCompile(*received));
        EXPECT_EQ(received->status, 28);
        EXPECT_TRUE(fresh->enableDirectories.GetValue());
        EXPECT_EQ(fresh->directory[7].Get(), "LAST8");
        if (c.directories == 32) {
            EXPECT_TRUE(fresh->IsEqualTo(*sent));
        } else {
            // Directories the terminal does not keep stay as they were.
            EXPECT_EQ(fresh->directory[8].Get(), "");
        }
    }
}

// Covers a record larger than its frame: 32 names of seven characters take 256 bytes with their
// line ends, before the switch is counted. Compile must give up before it sends, leaving the error
// status and the name of the item that failed.
TEST_F(RecipeDataBufferTransfer, ARecipeRecordThatDoesNotFitSendsNothingAndFailsTheTransfer)
{
    open("TAVIRO30_400");
    DSetupRecipeSignals* recipes = GetSetupRecipeSignals();
    ASSERT_NE(recipes, nullptr);
    for (auto& directory : recipes->directory)
        directory.SetText("NAME_OK");
    auto message = connect<TinyFrames>();
    // The cut record used to be sent as a success.
    EXPECT_FALSE(recipes->Compile(*message));
    EXPECT_EQ(message->status, TransferStatus::Error);
    EXPECT_EQ(message->currentItem, "Recipes");
    EXPECT_TRUE(m_terminal.Frames().empty());
    // The converter's writer reports the same on its own.
    TinyFrames tiny;
    tiny.Reset(43);
    // Put answers with a number, 0 for failure and 1 for success, where Compile turns the outcome
    // into a bool.
    EXPECT_EQ(DSetupRecipeSignals::Converter()->Put(tiny, *recipes), 0);
    EXPECT_EQ(tiny.status, TransferStatus::Error);
}

// This model's project still has a recipe part, but the model has no converter for it. Both
// directions must then return false and leave the part's values alone.
TEST_F(RecipeDataBufferTransfer, WithoutARecipeConverterNothingIsSentOrReceived)
{
    open("ZEVQ700_400");
    DSetupRecipeSignals* recipes = GetSetupRecipeSignals();
    ASSERT_NE(recipes, nullptr);
    recipes->directory[0].SetText("KEPT");
    auto message = connect();
    EXPECT_FALSE(recipes->Compile(*message));
    EXPECT_NE(message->status, 28);
    message.reset();
    // This record would change both the first directory and the switch if it were read, so the two
    // checks below would notice even a partial read.
    auto received = receive("RS", "1\nOTHER\n");
    EXPECT_FALSE(recipes->CheckCompile(*received));
    EXPECT_EQ(recipes->directory[0].Get(), "KEPT");
    EXPECT_FALSE(recipes->enableDirectories.GetValue());
    EXPECT_TRUE(framesOf("RS").empty());
}

// The data buffer travels as two lines, control register and size. The test sends them, compares
// the bytes and reads the same frame into a new project.
TEST_F(RecipeDataBufferTransfer, DataBufferMessageCarriesTheControlRegisterAndTheSize)
{
    open("ZEV90_100");
    DSetupDataBuffert* sent = GetSetupDataBuffert();
    ASSERT_NE(sent, nullptr);
    sent->ioControl.SetText("D100");
    sent->ioRead.SetText("D200");
    sent->size.SetValue(200);
    auto message = connect();
    // The record hands itself to the model's converter.
    ASSERT_TRUE(sent->Compile(*message));
    EXPECT_EQ(message->status, 14);
    ASSERT_TRUE(m_terminal.WaitForFrames(1, kEventually));
    const auto frames = framesOf("DL");
    ASSERT_EQ(frames.size(), 1u);
    // The read register never travels.
    EXPECT_EQ(frames[0].data, "D100\n200\n");
    message.reset();

    open("ZEV90_100");
    DSetupDataBuffert* fresh = GetSetupDataBuffert();
    ASSERT_NE(fresh, nullptr);
    auto received = receive("DL", frames[0].data);
    // Taken after the frame has come in and before it is read, so the difference below counts only
    // what CheckCompile adds to the progress.
    const uint32_t before = received->progressBytes;
    EXPECT_TRUE(fresh->CheckCompile(*received));
    EXPECT_EQ(received->status, 14);
    EXPECT_EQ(received->progressBytes - before, 405u);
    EXPECT_EQ(fresh->ioControl.GetAddress(), "D100");
    EXPECT_EQ(fresh->size.GetValue(), 200u);
    // The read register is not in the frame, so it is set by hand here; without that the
    // whole-record comparison would fail on it.
    fresh->ioRead.SetText("D200");
    EXPECT_TRUE(fresh->IsEqualTo(*sent));
}

// Runs both message types against a terminal that refuses and one that never answers. In all four
// combinations Compile must return false and the message must end in the error status.
TEST_F(RecipeDataBufferTransfer, ARefusedOrUnansweredMessageEndsTheTransferFailed)
{
    struct Case {
        Reply reply;
        uint32_t timeoutMs;
    };
    // A refusal comes back as an answer, so it can use the normal time-out. The silent case has to
    // run into its time-out, and 300 ms keeps that wait short.
    for (const Case& c : {Case{Reply::Refuse, kAnswerTimeoutMs}, Case{Reply::Silent, 300}}) {
        SCOPED_TRACE(c.reply == Reply::Refuse ? "refused" : "silent");
        m_terminal.SetDefaultReply(c.reply);
        open("TAVIRO30_400");
        auto recipe = connect(c.timeoutMs);
        EXPECT_FALSE(GetSetupRecipeSignals()->Compile(*recipe));
        EXPECT_EQ(recipe->status, TransferStatus::Error);
        recipe.reset();

        open("ZEV90_100");
        GetSetupDataBuffert()->size.SetValue(10);
        auto buffer = connect(c.timeoutMs);
        // The data buffer's status used to stay behind, and the download ended as a
        // success.
        EXPECT_FALSE(GetSetupDataBuffert()->Compile(*buffer));
        EXPECT_EQ(buffer->status, TransferStatus::Error);
    }
    // Puts the simulator back to acknowledging, since the reply set in the loop stays in force
    // until it is changed.
    m_terminal.SetDefaultReply(Reply::Acknowledge);
}

// A control register of 600 characters does not fit the message. Put must return 0 and send no
// frame at all, because a shortened register would name a different address.
TEST_F(RecipeDataBufferTransfer, AnOverLongControlRegisterIsNotSentCutShort)
{
    open("ZEV90_100");
    DSetupDataBuffert* buffer = GetSetupDataBuffert();
    buffer->ioControl.SetRawText(std::string(600, 'D'));
    auto message = connect();
    EXPECT_EQ(DSetupDataBuffert::Converter()->Put(*message, *buffer), 0);
    EXPECT_EQ(message->status, TransferStatus::Error);
    EXPECT_EQ(message->currentItem, "Setup of databuffert");
    EXPECT_TRUE(m_terminal.Frames().empty());
}

TEST_F(RecipeDataBufferTransfer, TruncatedAndHostileUploadsNeverReadPastTheirFrame)
{
    open("ZEV90_100");
    DSetupDataBuffert* buffer = GetSetupDataBuffert();
    const std::string full = "D100\n200\n";
    // Cuts the nine-byte record at each length from 0 to 8. Both fields are set to D7 and 9 before
    // each round, so a value left over from the previous cut cannot pass for one that was read.
    for (size_t cut = 0; cut < full.size(); ++cut) {
        buffer->ioControl.SetText("D7");
        buffer->size.SetValue(9);
        auto received = receive("DL", full.substr(0, cut));
        EXPECT_EQ(DSetupDataBuffert::Converter()->Get(*received, *buffer), 1);
        // What the cut frame holds is read, nothing after it.
        EXPECT_EQ(buffer->ioControl.GetAddress(), cut == 0 ? "D7" : full.substr(0, std::min(cut, size_t(4)))) << cut;
        // Up to cut 5 the frame ends before the first digit of the size, so 9 stays. Cuts 6, 7 and
        // 8 leave the digits 2, 20 and 200: a number without its line end is still taken as far as
        // it goes.
        EXPECT_EQ(buffer->size.GetValue(), cut <= 5 ? 9u : uint32_t(std::stoul(full.substr(5, cut - 5)))) << cut;
    }
    // An empty field is the terminal's value: no control register, a size of 0. A size the
    // field cannot hold changes nothing. The empty register used to leave the project's.
    struct Case {
        const char* data;
        const char* ioControl;
        uint32_t size;
    };
    // 65535 is the largest size the field takes, and 65536 and 99999999999 leave the 9 in place.
    // In 12x the reading stops at the first character that is not a digit, giving 12.
    for (const Case& c : {Case{"\n99999999999\n", "", 9}, Case{"\n65536\n", "", 9}, Case{"\n\n", "", 0},
                          Case{"\n65535\n", "", 65535}, Case{"D9\n\n", "D9", 0}, Case{"\n12x\n", "", 12}}) {
        SCOPED_TRACE(testing::PrintToString(c.data));
        buffer->ioControl.SetText("D7");
        buffer->size.SetValue(9);
        auto received = receive("DL", c.data);
        EXPECT_EQ(DSetupDataBuffert::Converter()->Get(*received, *buffer), 1);
        EXPECT_EQ(buffer->size.GetValue(), c.size);
        EXPECT_EQ(buffer->ioControl.GetAddress(), c.ioControl);
    }

    open("TAVIRO20_420");
    DSetupRecipeSignals* recipes = GetSetupRecipeSignals();
    const std::string names = "1\nA\nB\nC\nD\nE\nF\nG\nH\n";
    // The same cutting for the recipe record of 18 bytes. Directory 7 is the last one this model
    // keeps and gets its H only at cut 17, where just the final line end is missing; at cut 16 the
    // data ends after G.
    for (size_t cut = 0; cut < names.size(); ++cut) {
        // Clears the names read in the previous round, so that directory 7 can only be filled by
        // the current cut.
        recipes->Init();
        auto received = receive("RS", names.substr(0, cut));
        EXPECT_TRUE(recipes->CheckCompile(*received));
        // Nothing after the cut was taken.
        EXPECT_EQ(recipes->directory[7].Get(), cut == names.size() - 1 ? "H" : "") << cut;
    }
    // An over-long name in a full frame is taken whole and fails the check afterwards;
    // a hostile switch number still reads as on.
    auto received = receive("RS", "4294967296\n" + std::string(200, 'X') + "\n");
    EXPECT_TRUE(recipes->CheckCompile(*received));
    EXPECT_TRUE(recipes->enableDirectories.GetValue());
    EXPECT_EQ(recipes->directory[0].Get(), std::string(200, 'X'));
    EXPECT_FALSE(recipes->Check(nullptr));
}

// The multi-language parts and the transparent-mode fields, appended by the settings
// record writers to the record they build and read back from it.
class SettingsRecordParts : public ProjectTest {
protected:
    // The driver plug-in is installed once the base fixture is up and before open() creates a
    // project with its driver selection.
    void SetUp() override
    {
        ProjectTest::SetUp();
        Install("drv_sample_plc");
        m_readBack = std::make_unique<RecordReadBack>();
    }
    // The order matters: the scope holds a plain pointer to the project and so goes first, then
    // the project, and the base fixture is taken down last.
    void TearDown() override
    {
        m_readBack.reset();
        m_scope.reset();
        m_project.reset();
        ProjectTest::TearDown();
    }
    // Replaces the current project. The old scope is dropped before the project it points to, and
    // the new scope is in place before the parts are created. The returned setup belongs to the
    // project, so references into it end with the next call.
    DSetup& open(const char* model)
    {
        m_scope.reset();
        m_project = std::make_unique<DProject>(TerminalCatalogue::GetModelId(model), &kSample);
        m_scope = std::make_unique<CurrentProjectScope>(m_project.get());
        EXPECT_TRUE(m_project->CreateParts(0));
        return *dynamic_cast<DSetup*>(m_project->GetPart(DProject::Part::Setup));
    }
    // Asks the current terminal on each call, so the converter belongs to the project that open()
    // made last. A project must be open.
    static TOSetupMultiLanguage& languages()
    {
        return *dynamic_cast<TOSetupMultiLanguage*>(GetCurrentTerminal()->GetTOSetupMultiLanguage());
    }
    static int32_t charSetCode(int32_t value)
    {
        return dynamic_cast<TOSetupCountry*>(GetCurrentTerminal()->GetTOSetupCountry())->CharacterSetToCode(value);
    }
    // Gives the number the current model's font list has for a size, which is the form a font
    // takes in the record.
    static int32_t fontNumber(const char* size)
    {
        DFFont font;
        font.SetSizeText(size);
        return GetCurrentTerminal()->GetFontIndex(&font);
    }

    std::unique_ptr<RecordReadBack> m_readBack;
    std::unique_ptr<DProject> m_project;
    // Declared after the project, so it is also destroyed before it if TearDown does not get to
    // run.
    std::unique_ptr<CurrentProjectScope> m_scope;
};

// Writes both parts behind a field that is already in the record, compares the whole text, then
// reads it into a second project. Expected codes and font numbers come from the model's own
// converters, not from fixed values.
TEST_F(SettingsRecordParts, MultiLanguagePartsTravelInExactBytesAndComeBackWithTheSwitchOff)
{
    DSetup& setup = open("TAVIRO30_400");
    DSetupMultiLanguage& sent = *setup.GetMultiLanguage();
    sent.enable.SetValue(true);
    sent.io.SetText("D12");
    // Character sets the model's country converter accepts, besides "Swedish".
    std::vector<int32_t> accepted;
    // Slot 9 serves only as a place to try each value; CheckCharSet returns 0 for one the model
    // accepts. The slot gets its real value after the loop.
    for (int32_t value = 2; value <= 12; ++value) {
        sent.charSet[9].SetValue(value);
        if (languages().CheckCharSet(sent.charSet[9]) == 0)
            accepted.push_back(value);
    }
    ASSERT_GE(accepted.size(), 2u);
    sent.charSet[0].SetValue(1);
    sent.charSet[1].SetValue(accepted.front());
    sent.charSet[9].SetValue(accepted.back());
    for (uint32_t n = 0; n < 10; ++n) {
        sent.sysLang[n].SetValue(n + 1);
        sent.unicodeLang[n].SetValue(n % 4);
    }
    sent.font[0].SetText("8x8");
    sent.font[1].SetText("16x16");
    sent.font[2].SetText("8x8");
    auto message = RecordReadBack::Message();
    // Stands for the fields that precede these parts in a settings record. It shows that the
    // writers append, and the reading half has to take it off again before the first part.
    ASSERT_TRUE(message->AddShort(77));
    ASSERT_EQ(languages().WriteFirstPart(*message, sent), 1);
    ASSERT_EQ(languages().WriteSecondPart(*message, sent), 1);

    // "Swedish" is code 0 in every country converter.
    EXPECT_EQ(charSetCode(1), 0);
    std::string expected = "77\n1\n" + GetTerminalIOText(sent.io) + "\n";
    EXPECT_EQ(GetTerminalIOText(sent.io), "D12");
    for (size_t n = 0; n < 10; ++n)
        expected += std::to_string(charSetCode(sent.charSet[n].GetValue())) + "\n";
    // System languages are n + 1 and so run from 1 to 10; the line after this holds n % 4, which
    // starts over at 0 after every fourth entry.
    expected += "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n";
    expected += "0\n1\n2\n3\n0\n1\n2\n3\n0\n1\n";
    // Only the first three fonts were set; the other seven go out with the default size 8x16.
    for (const char* font : {"8x8", "16x16", "8x8", "8x16", "8x16", "8x16", "8x16", "8x16", "8x16", "8x16"})
        expected += std::to_string(fontNumber(font)) + "\n";
    EXPECT_EQ(RecordReadBack::Written(*message), expected);
    // The model's font list gives the sizes numbers of their own.
    EXPECT_NE(fontNumber("8x8"), fontNumber("16x16"));

    // The next open() destroys the project that sent refers into, so the values are copied for the
    // comparisons that follow.
    DSetupMultiLanguage kept;
    kept.CopyFrom(sent);
    DSetup& fresh = open("TAVIRO30_400");
    DSetupMultiLanguage& read = *fresh.GetMultiLanguage();
    auto received = m_readBack->Received(RecordReadBack::Written(*message));
    uint32_t lead = 0;
    ASSERT_TRUE(received->ReadUnsignedLong(lead));
    // Switched on beforehand, so that finding it off afterwards shows that the reader did it. The
    // record itself carries 1 here.
    read.enable.SetValue(true);
    EXPECT_EQ(languages().ReadFirstPart(*received, read), 1);
    EXPECT_EQ(languages().ReadSecondPart(*received, read), 1);
    // The switch reads off whatever the terminal sent.
    EXPECT_FALSE(read.enable.GetValue());
    for (size_t n = 0; n < 10; ++n) {
        EXPECT_EQ(read.charSet[n].GetValue(), kept.charSet[n].GetValue()) << n;
        EXPECT_EQ(read.font[n].Get(), kept.font[n].Get()) << n;
    }
    EXPECT_EQ(read.io.GetAddress(), "D12");
    // The reader leaves the switch off while the copy has it on, so it is set by hand to let the
    // comparison cover all the other fields.
    read.enable.SetValue(true);
    EXPECT_TRUE(read.IsEqualTo(kept));
    // Nothing left over means that the two readers take exactly the fields the two writers put in,
    // so whatever follows in a settings record would start at the right place.
    EXPECT_EQ(received->GetUnreadCount(), 0);
}

TEST_F(SettingsRecordParts, EmptyMultiLanguageFieldsKeepTheirValues)
{
    DSetup& setup = open("TAVIRO30_400");
    DSetupMultiLanguage& settings = *setup.GetMultiLanguage();
    settings.io.SetText("D5");
    settings.charSet[0].SetValue(3);
    settings.sysLang[0].SetValue(7);
    settings.unicodeLang[0].SetValue(2);
    settings.font[0].SetText("16x8");
    DSetupMultiLanguage before;
    before.CopyFrom(settings);
    // The 21 empty fields after the switch are the register, ten character sets and ten system
    // languages. The second part has 20: ten Unicode languages and ten fonts.
    EXPECT_EQ(languages().ReadFirstPart(*m_readBack->Received(std::string("1\n") + std::string(21, '\n')), settings), 1);
    EXPECT_EQ(languages().ReadSecondPart(*m_readBack->Received(std::string(20, '\n')), settings), 1);
    EXPECT_FALSE(settings.enable.GetValue());
    EXPECT_TRUE(settings.IsEqualTo(before));
    // Truncated parts and hostile numbers: nothing read past the frame, values kept.
    for (const std::string& data : {std::string(), std::string("0\nD9"), std::string("0\nD9\n4294967295\n99999\n")}) {
        auto received = m_readBack->Received(data);
        EXPECT_EQ(languages().ReadFirstPart(*received, settings), 1);
        // Reads on from where the first part stopped, which here is the end of the data, so the
        // Unicode languages and fonts must keep their values.
        EXPECT_EQ(languages().ReadSecondPart(*received, settings), 1);
        EXPECT_EQ(settings.sysLang[0].GetValue(), 7u);
        EXPECT_EQ(settings.unicodeLang[0].GetValue(), 2u);
        EXPECT_EQ(settings.font[0].Get(), "16x8");
    }
    EXPECT_EQ(settings.io.GetAddress(), "D9");
    // A character-set code the model does not know reads as the first set, however large.
    settings.charSet[0].SetValue(3);
    settings.charSet[1].SetValue(3);
    // The empty register field keeps D9, and the two codes go to character sets 0 and 1. Both held
    // 3, so the 1 shows that an unknown code replaces the value, unlike an empty field, which
    // keeps it.
    EXPECT_EQ(languages().ReadFirstPart(*m_readBack->Received("0\n\n99\n4294967295\n"), settings), 1);
    EXPECT_EQ(settings.charSet[0].GetValue(), 1);
    EXPECT_EQ(settings.charSet[1].GetValue(), 1);
}

TEST_F(SettingsRecordParts, MultiLanguageWritersStopAtTheFirstFieldThatDoesNotFit)
{
    DSetup& setup = open("TAVIRO30_400");
    DSetupMultiLanguage& settings = *setup.GetMultiLanguage();
    // Even the largest room is too small: the first part has 22 fields and the second 20, nearly
    // all of them numbers that need at least a digit and a line end.
    for (int32_t room : {0, 1, 3, 20}) {
        auto message = RecordReadBack::Message(room);
        // Remembers how much the message holds before writing, so that only what the writer added
        // is examined below.
        const int32_t length = message->GetDataLength();
        EXPECT_EQ(languages().WriteFirstPart(*message, settings), 0) << room;
        // The fields that fitted stay; nothing was written cut in half.
        const std::string written = RecordReadBack::Written(*message).substr(size_t(length));
        EXPECT_TRUE(written.empty() || written.back() == '\n') << room;
        auto second = RecordReadBack::Message(room);
        EXPECT_EQ(languages().WriteSecondPart(*second, settings), 0) << room;
    }
}

// Mode and controller have the values 1 and 2 in the project but travel as flags, where 1 stands
// for the second choice. The time-out travels as a plain number, so 2, 2 and 300 become 1, 1 and
// 300.
TEST_F(SettingsRecordParts, TransparentModeFieldsTravelAsFlagsAndComeBack)
{
    open("TAVIRO70_410");
    auto* converter = dynamic_cast<TOSetupTranspCfg*>(GetCurrentTerminal()->GetTOSetupTranspCfg());
    ASSERT_NE(converter, nullptr);
    DSetupTranspCfg sent;
    sent.mode.SetValue(2);
    sent.controller.SetValue(2);
    sent.timeOut.SetValue(300);
    auto message = RecordReadBack::Message();
    ASSERT_EQ(converter->WriteFields(*message, sent), 1);
    EXPECT_EQ(RecordReadBack::Written(*message), "1\n1\n300\n");

    DSetupTranspCfg read;
    EXPECT_EQ(converter->ReadFields(*m_readBack->Received(RecordReadBack::Written(*message)), read), 1);
    EXPECT_TRUE(read.IsEqualTo(sent));
    // Any code but 1 gives the first choice; empty fields and a time-out the field cannot
    // hold keep their values.
    EXPECT_EQ(converter->ReadFields(*m_readBack->Received("7\n\n70000\n"), read), 1);
    EXPECT_EQ(read.mode.GetValue(), 1);
    EXPECT_EQ(read.controller.GetValue(), 2);
    EXPECT_EQ(read.timeOut.GetValue(), 300u);
    // The data ends right after the flag, without a line end: the mode is still read, and the
    // controller, which has no field at all, stays at 2.
    EXPECT_EQ(converter->ReadFields(*m_readBack->Received("0"), read), 1);
    EXPECT_EQ(read.mode.GetValue(), 1);
    EXPECT_EQ(read.controller.GetValue(), 2);
}

} // namespace
} // namespace td::test
