// The settings root's converter family: the codes every version gives, the versions that
// fail until their records exist, and the run of put and get over a real pseudo-terminal
// pair with a terminal simulator, through the first-generation record and a test-only
// later version that writes a few fields.

#include "compiler/SharedConversions.h"
#include "compiler/settings/TOSetup.h"
#include "core/fields/DIOValue.h"
#include "project/ProjectFixture.h"
#include "setup/DSetup.h"
#include "setup/DSetupMultiLanguage.h"
#include "setup/DSetupSystemSignals.h"
#include "support/SimulatorLine.h"
#include "support/Taviro30Model.h"
#include "terminal/Terminal.h"
#include "terminal/models/ZevModels.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace td {
namespace {

using test::kTaviro30Model;

// A record of a few fields: the multi-language switch, its signal, a baud rate and a
// text that can be made too long for one frame.
template <class Version>
class FewFields : public Version {
public:
    using Version::Version;

    // Writes the switch, the signal, the baud rate and the filler in that order. The chain stops
    // at the first string the message does not take, and the result is then 0. ReadSettings relies
    // on the same order for the first three.
    int32_t WriteSettings(TransferMessage& message, DSetup& settings) override
    {
        DSetupMultiLanguage& languages = *settings.GetMultiLanguage();
        return message.AddString(YesNoOfBoolean(languages.enable)) &&
                       message.AddString(GetTerminalIOText(languages.io)) &&
                       message.AddString(this->BaudRateToText(baudrate)) && message.AddString(filler)
                   ? 1
                   : 0;
    }
    // Reads three fields into locals before it assigns any of them, so a record that breaks off
    // returns 0 and leaves the settings and the baud rate as they were. The filler is not read
    // back.
    int32_t ReadSettings(TransferMessage& message, DSetup& settings) override
    {
        DSetupMultiLanguage& languages = *settings.GetMultiLanguage();
        std::string enable;
        std::string io;
        uint32_t number = 0;
        if (!message.ReadString(enable) || !message.ReadString(io) || !message.ReadUnsignedLong(number))
            return 0;
        languages.enable.SetValue(IsYesText(enable));
        languages.io.SetText(TranslateIOText(io));
        baudrate = this->BaudRateFromText(number);
        return 1;
    }

    uint32_t baudrate = 115200;
    // Written last, so making it longer leaves the fields before it unchanged.
    std::string filler = "end";

protected:
    bool IsRecordBuilt() const override { return true; }
};

using SentOnce = FewFields<TOSetup_Q700_400>;

const CDriverSelection kPlainDriver{"drv_invbit_plain", "DEMO", "DEMO"};

class SetupConverter : public test::ProjectTest {
protected:
    // The simulated line becomes COM1 before any test opens a message. The switch is set to true
    // and the signal to D12, which differ from the N and D7 that the reading test receives, so
    // values left over from here cannot pass for values read.
    void SetUp() override
    {
        ProjectTest::SetUp();
        m_line.UseAsCom1();
        Install("drv_invbit_plain");
        m_project = std::make_unique<DProject>(kTaviro30Model, &kPlainDriver);
        m_scope = std::make_unique<CurrentProjectScope>(m_project.get());
        // The project has registered the settings' member types.
        m_settings = std::make_unique<DSetup>();
        ASSERT_NE(m_settings->GetMultiLanguage(), nullptr);
        m_settings->GetMultiLanguage()->enable.SetValue(true);
        m_settings->GetMultiLanguage()->io.SetText("D12");
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp: the settings and the scope go while the
        // project still exists.
        m_settings.reset();
        m_scope.reset();
        m_project.reset();
        ProjectTest::TearDown();
    }

    static std::unique_ptr<TransferMessage> OpenMessage() { return test::SimulatorLine::Open<ZEV90_TransferMessage>(); }
    // The record a version writes for the settings, as the frame carries it.
    std::string RecordOf(TOSetup& converter)
    {
        // A message of the same class as the one OpenMessage gives, but used only as a buffer: the
        // record is written into it and nothing is sent. The frame is a reference into this local
        // message, so its bytes are copied into the string before the message goes, with the
        // length taken from the frame and not from a terminating zero.
        ZEV90_TransferMessage message;
        message.Reset(converter.GetMessageType());
        EXPECT_EQ(converter.WriteSettings(message, *m_settings), 1);
        const TransferFrame& frame = message.GetTransmitFrame();
        return std::string(reinterpret_cast<const char*>(frame.data), size_t(frame.dataLength));
    }
    std::vector<std::string> SentTypes() const
    {
        std::vector<std::string> types;
        for (const auto& frame : m_terminal.Frames())
            types.push_back(frame.type);
        return types;
    }

    // Declared before m_line, which is built from it, so it is also destroyed after the line.
    test::TerminalSimulator m_terminal;
    test::SimulatorLine m_line {m_terminal};
    std::unique_ptr<DProject> m_project;
    std::unique_ptr<CurrentProjectScope> m_scope;
    std::unique_ptr<DSetup> m_settings;
};

TEST_F(SetupConverter, PutSendsTheRecordOnceOrTwiceByGeneration)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<TOSetup>(Terminal*)> make;
        std::vector<std::string> types;
    };
    const std::vector<Case> cases = {
        {"first generation", [](Terminal* t) { return std::make_unique<TOSetup>(t); }, {"SU", "SU"}},
        {"sent once", [](Terminal* t) { return std::make_unique<SentOnce>(t); }, {"SN"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own simulator, so the frames counted below are those of this case
        // alone.
        test::TerminalSimulator terminal;
        test::SimulatorLine(terminal).UseAsCom1();
        auto converter = c.make(GetCurrentTerminal());
        // Taken before Put, as an independent copy to compare with each frame that arrives.
        const std::string record = RecordOf(*converter);
        auto message = OpenMessage();
        // Starting from 10 and not 0 shows that Put adds the size of the settings to the count and
        // does not overwrite it.
        message->progressBytes = 10;
        ASSERT_EQ(converter->Put(*message, *m_settings), 1);
        EXPECT_EQ(message->status, 6);
        EXPECT_EQ(message->progressBytes, 10u + static_cast<uint32_t>(m_settings->GetSize()));
        // Waits for the expected number of frames before looking at them. The exact count is then
        // checked, and the loop below uses n to index both lists.
        ASSERT_TRUE(terminal.WaitForFrames(c.types.size(), test::kEventually));
        const auto frames = terminal.Frames();
        ASSERT_EQ(frames.size(), c.types.size());
        for (size_t n = 0; n < frames.size(); ++n) {
            EXPECT_EQ(frames[n].type, c.types[n]);
            EXPECT_EQ(frames[n].data, record);
        }
    }
}

TEST_F(SetupConverter, TheSecondSendOfTheFirstGenerationNeverChangesTheResult)
{
    // The first send is acknowledged and the second refused, while further frames would get no
    // answer. The result and the status must be those of the first send.
    m_terminal.ScriptReplies({test::TerminalSimulator::Reply::Acknowledge, test::TerminalSimulator::Reply::Refuse});
    m_terminal.SetDefaultReply(test::TerminalSimulator::Reply::Silent);
    TOSetup converter(GetCurrentTerminal());
    auto message = OpenMessage();
    EXPECT_EQ(converter.Put(*message, *m_settings), 1);
    EXPECT_EQ(message->status, 6);
}

TEST_F(SetupConverter, RefusedOrUnansweredRecordFailsWithStatus38)
{
    for (const auto reply : {test::TerminalSimulator::Reply::Refuse, test::TerminalSimulator::Reply::Silent}) {
        m_terminal.SetDefaultReply(reply);
        SentOnce converter(GetCurrentTerminal());
        auto message = OpenMessage();
        // A silent terminal ends the wait only through the timeout, so a short one keeps the test
        // quick.
        message->SetReplyTimeout(200);
        EXPECT_EQ(converter.Put(*message, *m_settings), 0);
        EXPECT_EQ(message->status, TransferStatus::Error);
        // A failed record adds nothing to the progress.
        EXPECT_EQ(message->progressBytes, 0u);
    }
}

TEST_F(SetupConverter, RecordThatDoesNotFitIsNotSent)
{
    // The two versions write different fields, so each needs its own way to overflow the frame.
    // The settings are shared between the passes and keep the 300-character commands text, but
    // FewFields does not write that member, so in the second pass only the filler can cause the
    // failure.
    for (bool firstGeneration : {true, false}) {
        SCOPED_TRACE(firstGeneration ? "first generation" : "sent once");
        std::unique_ptr<TOSetup> converter;
        if (firstGeneration) {
            converter = std::make_unique<TOSetup>(GetCurrentTerminal());
            dynamic_cast<DSetupSystemSignals&>(*m_settings->GetMember(DSetup::SystemSignals))
                .commands.SetText(std::string(300, 'x'));
        } else {
            auto version = std::make_unique<SentOnce>(GetCurrentTerminal());
            version->filler.assign(300, 'x');
            converter = std::move(version);
        }
        auto message = OpenMessage();
        // The cut record used to go out and the download went on as if it had succeeded.
        EXPECT_EQ(converter->Put(*message, *m_settings), 0);
        EXPECT_EQ(message->status, TransferStatus::Error);
        EXPECT_EQ(message->currentItem, "Setup");
    }
    // Checked after both passes: the record must fail while it is being written, before a frame
    // goes out.
    EXPECT_TRUE(m_terminal.Frames().empty());
}

TEST_F(SetupConverter, GetReadsTheRecordBack)
{
    auto message = OpenMessage();
    // Three fields, each ended by a newline: N turns the switch off, D7 is the signal and 115
    // stands for 115200 baud. The macro is needed because a fatal failure inside Receive would
    // only leave Receive and let this test run on.
    ASSERT_NO_FATAL_FAILURE(m_line.Receive(*message, "SU", "N\nD7\n115\n"));
    SentOnce converter(GetCurrentTerminal());
    // Cleared because the default is already 115200, which would satisfy the check below without
    // anything being read.
    converter.baudrate = 0;
    ASSERT_EQ(converter.Get(*message, *m_settings), 1);
    EXPECT_EQ(message->status, 6);
    EXPECT_FALSE(m_settings->GetMultiLanguage()->enable.GetValue());
    EXPECT_EQ(m_settings->GetMultiLanguage()->io.GetAddress(), "D7");
    EXPECT_EQ(m_settings->GetMultiLanguage()->io.GetDriverIndex(false), 1);
    EXPECT_EQ(converter.baudrate, 115200u);
    // A record that breaks off fails.
    EXPECT_EQ(converter.Get(*message, *m_settings), 0);
}

// Card types in the order of the code tables below: "XBC-PBDP", "XBC-50E", "XBC-128E",
// "XBC-64E", "XBC-MEM", "XBC-GA", "XBC-PI", and "Not used".
constexpr int32_t kCardTypes[] = {2, 3, 4, 5, 6, 7, 8, 1};

// Each case pairs a converter with its expected codes, and one loop checks them all. A new version
// needs a case here, and if it uses message type 12 its class name has to join the list in the
// loop as well.
TEST(TOSetupVersions, CardBacklightAndMessageCodesGrowByGeneration)
{
    struct Case {
        const char* name;
        std::unique_ptr<TOSetup> converter;
        std::vector<int32_t> cardCodes; // per kCardTypes
        int32_t variantType;            // card type of the second code
        bool backlight;                 // the backlight map is known
        bool sentOnce;
    };
    std::vector<Case> cases;
    // Code 0 means that the generation does not know the card.
    const std::vector<int32_t> none = {0, 0, 0, 0, 0, 0, 0, 0};
    cases.push_back({"TOSetup", std::make_unique<TOSetup>(nullptr), none, 1, false, false});
    cases.push_back({"TOSetup_50_3", std::make_unique<TOSetup_50_3>(nullptr), none, 1, false, false});
    cases.push_back({"TOSetup_90_110", std::make_unique<TOSetup_90_110>(nullptr), none, 1, false, false});
    cases.push_back({"TOSetup_10", std::make_unique<TOSetup_10>(nullptr), none, 1, false, false});
    cases.push_back({"TOSetup_12", std::make_unique<TOSetup_12>(nullptr), none, 1, false, false});
    cases.push_back({"TOSetup_40", std::make_unique<TOSetup_40>(nullptr), none, 1, false, false});
    cases.push_back({"TOSetup_Q700", std::make_unique<TOSetup_Q700>(nullptr), none, 1, false, true});
    cases.push_back({"TOSetup_Q700_110", std::make_unique<TOSetup_Q700_110>(nullptr), {1, 2, 0, 0, 0, 0, 0, 0}, 2,
                     false, true});
    // The elements of an initializer list cannot be moved out, so the list holds plain pointers
    // and the loop body gives each one to a unique_ptr.
    for (auto* version : std::initializer_list<TOSetup*>{
             new TOSetup_Q700_120(nullptr), new TOSetup_Q300(nullptr), new TOSetup_Q200(nullptr),
             new TOSetup_TAVIRO20(nullptr), new TOSetup_Q50_100(nullptr), new TOSetup_TAVIRO30(nullptr)})
        cases.push_back({"the 120 column", std::unique_ptr<TOSetup>(version), {1, 2, 3, 0, 0, 0, 0, 0}, 2, false, true});
    for (auto* version : std::initializer_list<TOSetup*>{new TOSetup_Q700_200(nullptr), new TOSetup_TAVIRO70(nullptr),
                                                         new TOSetup_Q700_400(nullptr)})
        cases.push_back({"the 200 column", std::unique_ptr<TOSetup>(version), {1, 2, 3, 0, 4, 0, 0, 0}, 2, true, true});
    // Codes follow the generation's own count and not the card type: type 5 has none, so type 6
    // gets 4, type 7 gets 5 and type 8 gets 6.
    cases.push_back({"TOSetup_Q900", std::make_unique<TOSetup_Q900>(nullptr), {1, 2, 3, 0, 4, 5, 6, 0}, 2, true, true});

    for (Case& c : cases) {
        // The class name is used for the trace because several cases share one column name.
        SCOPED_TRACE(c.converter->GetClassName());
        TOSetup& converter = *c.converter;
        EXPECT_EQ(converter.IsSentOnce(), c.sentOnce);
        const std::string name = converter.GetClassName();
        // The message type does not follow from being sent once: TOSetup_Q700 is sent once and
        // still uses 11.
        const bool sn = name == "TOSetup_TAVIRO20" || name == "TOSetup_TAVIRO30" || name == "TOSetup_TAVIRO70" ||
                        name == "TOSetup_Q700_400";
        EXPECT_EQ(converter.GetMessageType(), sn ? 12 : 11);
        for (size_t n = 0; n < std::size(kCardTypes); ++n) {
            const int32_t type = kCardTypes[n];
            EXPECT_EQ(converter.CardTypeToCode(type), c.cardCodes[n]) << "card " << type;
            // Every code maps back to its card; a card the generation lacks comes back unused.
            EXPECT_EQ(converter.CardTypeFromCode(converter.CardTypeToCode(type)), c.cardCodes[n] ? type : 1);
            EXPECT_EQ(converter.CardVariantToCode(type), 0);
        }
        // No generation here gives a code above 6, so 7 is the first one past the end. Like 0 and
        // a negative code, it yields the unused type 1.
        for (int32_t code : {0, 7, 99, -1})
            EXPECT_EQ(converter.CardTypeFromCode(code), 1) << code;
        EXPECT_EQ(converter.CardVariantFromCode(0), c.variantType);
        for (int32_t backlight : {1, 2, 3, 4}) {
            // With a map, backlight 2 becomes 1 and 3 becomes 2, while 1 and 4 both become 0.
            // Without one, every value tried gives 0.
            const int32_t code = c.backlight ? (backlight == 2 ? 1 : backlight == 3 ? 2 : 0) : 0;
            EXPECT_EQ(converter.BacklightToCode(backlight), code) << backlight;
        }
        if (c.backlight) {
            // Backlight 4 is left out because it shares code 0 with 1 and would come back as 1.
            for (int32_t backlight : {1, 2, 3})
                EXPECT_EQ(converter.BacklightFromCode(converter.BacklightToCode(backlight)), backlight);
            EXPECT_EQ(converter.BacklightFromCode(9), 1);
        }
        // Baud rates: 115200 and above travel as "115".
        EXPECT_EQ(converter.BaudRateToText(115200), "115");
        // The shortening loses the difference: 230400 is written as 115, which is read back as
        // 115200. Lower rates such as 57600 pass through unchanged.
        EXPECT_EQ(converter.BaudRateToText(230400), "115");
        EXPECT_EQ(converter.BaudRateToText(57600), "57600");
        EXPECT_EQ(converter.BaudRateFromText(115), 115200u);
        EXPECT_EQ(converter.BaudRateFromText(57600), 57600u);
        EXPECT_EQ(converter.BaudRateFromText(0), 0u);
    }
}

// A data buffer converter that gives every data buffer the same size.
class SizedDataBuffer : public TOSetupObject {
public:
    using TOSetupObject::TOSetupObject;
    // The same figure for whatever object is passed, so a 1234 in the totals below can only have
    // come through this converter.
    int32_t GetCompiledSize(DBase&) override { return 1234; }
};

// A model of the ninety series whose data buffer has a size.
class DataBufferModel : public ZEV90_110 {
public:
    TObject* GetTOSetupDataBuffert() override { return CreateConverter<SizedDataBuffer>(ConverterSlot::SetupDataBuffert); }
};

TEST(TOSetupVersions, TheNinetySeriesCountsTheDataBufferInTheCompiledSize)
{
    DSetup settings;
    DataBufferModel model;
    // The model offers the sized converter to all five versions, so a 0 here means that the
    // version itself does not ask for it.
    EXPECT_EQ(TOSetup(&model).GetCompiledSize(settings), 0);
    EXPECT_EQ(TOSetup_50_3(&model).GetCompiledSize(settings), 0);
    EXPECT_EQ(TOSetup_40(&model).GetCompiledSize(settings), 0);
    EXPECT_EQ(TOSetup_90(&model).GetCompiledSize(settings), 1234);
    EXPECT_EQ(TOSetup_90_110(&model).GetCompiledSize(settings), 1234);
    // Another object is no settings root: nothing to count.
    EXPECT_EQ(TOSetup_90_110(&model).GetCompiledSize(*settings.GetMember(DSetup::Alarm)), 0);
    // A model without a data buffer converter, and no terminal at all.
    ZEV90_110 plain;
    // The version counts the buffer, but it gets no size to add and falls back to 0. A null
    // terminal must give the same result without being dereferenced.
    EXPECT_EQ(TOSetup_90(&plain).GetCompiledSize(settings), 0);
    EXPECT_EQ(TOSetup_90(nullptr).GetCompiledSize(settings), 0);
}

} // namespace
} // namespace td
