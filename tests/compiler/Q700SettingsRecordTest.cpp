// The settings record of the Q700 line as each version writes it: the exact fields of a
// default and of a populated project on one model of each version, with the conditions
// that add or drop fields (colour display, index registers, card slots, network port,
// disk settings, graphics printer fields), the CPU family code, the commands in the OEM
// code page, and a record that stops fitting into its message.

#include "SetupRulesFixture.h"

#include "compiler/settings/TOSetup.h"
#include "compiler/settings/TOSetupIndex.h"
#include "core/fields/DIOValue.h"
#include "setup/DPLCPort.h"
#include "setup/DPTNPort.h"
#include "setup/DSetup.h"
#include "setup/DSetupAlarm.h"
#include "setup/DSetupClock.h"
#include "setup/DSetupCountry.h"
#include "setup/DSetupDisk.h"
#include "setup/DSetupExpansionPorts.h"
#include "setup/DSetupIndex.h"
#include "setup/DSetupPrinter.h"
#include "setup/DSetupSystemSignals.h"
#include "setup/DSetupUI.h"
#include "setup/SetupAccessors.h"
#include "terminal/models/ZevModels.h"
#include "Q700SettingsValues.h"
#include "project/RecordReadBack.h"
#include "transfer/TransferMessage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace td::test {
namespace {

// The fields of a record, each without its line feed.
std::vector<std::string> FieldsOf(const TransferMessage& message)
{
    const TransferFrame& frame = message.GetTransmitFrame();
    const std::string data(reinterpret_cast<const char*>(frame.data), size_t(frame.dataLength));
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t end = data.find('\n'); end != std::string::npos; end = data.find('\n', start)) {
        fields.push_back(data.substr(start, end - start));
        start = end + 1;
    }
    EXPECT_EQ(start, data.size()) << "every field ends with a line feed";
    return fields;
}

class Q700Record : public SetupRules {
protected:
    DSetup& Settings() { return static_cast<DSetup&>(*GetProjectSetup()); }
    TOSetup& Converter()
    {
        auto* converter = dynamic_cast<TOSetup*>(GetCurrentTerminal()->GetTOSetup());
        EXPECT_NE(converter, nullptr);
        return *converter;
    }

    // The record of the current project's settings, written into a settings message of
    // the model.
    std::vector<std::string> Record(int32_t* result = nullptr)
    {
        std::unique_ptr<TransferMessage> message = GetCurrentTerminal()->CreateTransferMessage();
        message->Reset(Converter().GetMessageType());
        const int32_t written = Converter().WriteSettings(*message, Settings());
        if (result)
            *result = written;
        else
            EXPECT_EQ(written, 1);
        return FieldsOf(*message);
    }
};

using Fields = std::vector<std::string>;

Fields operator+(Fields head, const Fields& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The pieces of the records, by the settings they carry: Default the values of a new
// project, Populated those of PopulateQ700Settings.
struct Pieces {
    Fields head;        // rows 1-12: family, country, clock, three system signals
    Fields index;       // row 13: the eight index registers
    Fields signals;     // rows 14-15
    Fields cursor;      // row 16
    Fields colours;     // rows 17-19
    Fields flags;       // rows 20-28: online, beep, repeat, alarm settings
    Fields ports;       // rows 29-40: printer port and controller port
    Fields netPort;     // rows 41-46
    Fields printer;     // rows 47-50: screen saver, printer
    Fields grSize;      // row 51
    Fields grOrientation; // row 52
    Fields disk;        // rows 53-55 from the disk settings
    Fields daylight;    // rows 56-66: daylight saving and the commands
    Fields cards;       // two card slots
    Fields recipeKeys;  // recipe control, key delay
    Fields card128;     // the XBC-128E card's fields
    Fields thisNode;
    Fields backlight;
    Fields currentRecipe;
    Fields memoryCard;
};

const Fields kEmptyIndex(8, "");
const Fields kDiskFillers = {"0", "", "0"};
const Fields kDefaultNetPort = {"9600", "0", "1", "8", "0", "255"};
const Fields kNoPrinterCodes = {"0", "0", "0", "0", "0"};

const Pieces kDefault = {
    {"-1", "0", "0", "M", "N", "", "60", "YY-MM-DD", "HH:MM:SS", "", "", ""},
    kEmptyIndex,
    {"", ""},
    {""},
    {"15", "0", "3"},
    {"Y", "Y", "Y", "", "", "1", "32", "", "0"},
    {"9600", "0", "1", "8", "0", "0", "9600", "0", "1", "8", "0", "255"},
    kDefaultNetPort,
    {"0", "0", "60", "0"},
    {"0"},
    {"1"},
    {"0", "", "0"},
    {"0", "4", "3", "1", "2", "0", "4", "10", "-1", "3", ""},
    {"0", "0", "0", "0", "0", "0", "0", "0"},
    {"", "500"},
    {"", "0"},
    {"0"},
    {"0"},
    {""},
    {"2", "1", "15677", "0"},
};

const Pieces kPopulated = {
    {"-1", "0", "0", "P", "Y", "D1", "30", "YY-MM-DD", "HH:MM", "D2", "D3", "M4"},
    {"D20", "D21", "D22", "", "", "", "", ""},
    {"M5", "D6"},
    {"D7"},
    {"3", "12", "7"},
    {"N", "N", "Y", "M10", "M11", "3", "40", "M12", "4"},
    // 115200 baud travels as "115"; Even parity as 1, Odd as 2; RS-422 as 0, RS-232 as 1.
    {"115", "1", "2", "7", "5", "0", "19200", "2", "1", "8", "6", "1"},
    kDefaultNetPort,
    {"15", "2", "66", "0"},
    {"2"},
    {"0"},
    {"512", "LOG", "59"},
    // The commands in the OEM code page.
    {"1", "4", "3", "1.5", "2", "6", "4", "10", "-1.5", "3", "run \x84\x94"},
    {"1", "0", "64", "1", "2", "0", "32", "0"},
    {"D8", "250"},
    {"", "0"},
    {"9"},
    {"2"},
    {"D9"},
    {"2", "1", "15677", "0"},
};

// The fields one after the other, each ended by "|", to compare and show as one text.
std::string Joined(const Fields& fields)
{
    std::string text;
    for (const std::string& field : fields)
        text += field + "|";
    return text;
}

struct SettingsRecordCase {
    const char* model;
    const char* version;
    std::function<Fields(const Pieces&)> fields;
};

const std::vector<SettingsRecordCase> kRecordCases = {
    // Colour display, cursor signal, graphics printer fields, disk settings; no network port.
    {"ZEVQ700_100", "TOSetup_Q700",
     [](const Pieces& p) {
         return p.head + p.index + p.signals + p.cursor + p.colours + p.flags + p.ports + p.printer +
                p.grSize + p.grOrientation + p.disk + p.daylight;
     }},
    // The network port; the card slots, the recipe control signal and the key delay follow.
    {"ZEVQ700_110", "TOSetup_Q700_110",
     [](const Pieces& p) {
         return p.head + p.index + p.signals + p.cursor + p.colours + p.flags + p.ports + p.netPort + p.printer +
                p.grSize + p.grOrientation + p.disk + p.daylight + p.cards + p.recipeKeys;
     }},
    {"ZEVQ700_120", "TOSetup_Q700_120",
     [](const Pieces& p) {
         return p.head + p.index + p.signals + p.cursor + p.colours + p.flags + p.ports + p.netPort + p.printer +
                p.grSize + p.grOrientation + p.disk + p.daylight + p.cards + p.recipeKeys + p.card128;
     }},
    // No colour display: no colour fields.
    {"ZEVQ300_100", "TOSetup_Q300",
     [](const Pieces& p) {
         return p.head + p.index + p.signals + p.cursor + p.flags + p.ports + p.netPort + p.printer + p.grSize +
                p.grOrientation + p.disk + p.daylight + p.cards + p.recipeKeys + p.card128 + p.thisNode;
     }},
    // No colours, cursor signal, network port, graphics printer fields, disk, expansion cards.
    {"ZEVQ200_100", "TOSetup_Q200",
     [](const Pieces& p) {
         return p.head + p.index + p.signals + p.flags + p.ports + p.printer + p.daylight + p.recipeKeys + p.thisNode +
                p.currentRecipe;
     }},
    // No disk settings: the fillers stand in their place. The 128E card has three fields.
    {"ZEVQ700_200", "TOSetup_Q700_200",
     [](const Pieces& p) {
         return p.head + p.index + p.signals + p.cursor + p.colours + p.flags + p.ports + p.netPort + p.printer +
                p.grSize + p.grOrientation + kDiskFillers + p.daylight + p.cards + p.recipeKeys + p.card128 + Fields{"0"} +
                p.thisNode + p.backlight + p.currentRecipe + p.memoryCard;
     }},
    // The same version without colours and without the alarm backlight.
    {"ZEVQ300_110", "TOSetup_Q700_200",
     [](const Pieces& p) {
         return p.head + p.index + p.signals + p.cursor + p.flags + p.ports + p.netPort + p.printer + p.grSize +
                p.grOrientation + kDiskFillers + p.daylight + p.cards + p.recipeKeys + p.card128 + p.thisNode +
                p.currentRecipe + p.memoryCard;
     }},
    // Row 51 is always 0; the printer codes close the record.
    {"ZEVQ900_100", "TOSetup_Q900",
     [](const Pieces& p) {
         return p.head + p.index + p.signals + p.cursor + p.colours + p.flags + p.ports + p.netPort + p.printer +
                Fields{"0"} + p.grOrientation + kDiskFillers + p.daylight + p.cards + p.recipeKeys + p.card128 +
                Fields{"0"} + p.thisNode + p.backlight + p.currentRecipe + p.memoryCard + kNoPrinterCodes;
     }},
};

TEST_F(Q700Record, EachVersionWritesItsFieldListWithItsConditions)
{
    for (const SettingsRecordCase& c : kRecordCases) {
        SCOPED_TRACE(c.model);
        OpenModelObject(c.model);
        EXPECT_EQ(Converter().GetClassName(), c.version);
        EXPECT_EQ(Converter().GetMessageType(), MessageType::Setup);
        EXPECT_EQ(Joined(Record()), Joined(c.fields(kDefault))) << "default";
        PopulateQ700Settings(Settings());
        EXPECT_EQ(Joined(Record()), Joined(c.fields(kPopulated))) << "populated";
    }
}

TEST_F(Q700Record, TheShortQ50RecordCarriesCountrySignalsPortsAndCommands)
{
    OpenModelObject("ZEVQ50_100");
    EXPECT_EQ(Converter().GetClassName(), "TOSetup_Q50_100");
    const Fields ports = {"9600", "0", "1", "8", "9600", "0", "1", "8", "0", "0", "2", "1", "2"};
    EXPECT_EQ(Record(), Fields({"0", "0", "", "", ""}) + ports + Fields{""});
    PopulateQ700Settings(Settings());
    EXPECT_EQ(Record(), Fields({"0", "0", "D2", "D3", "M5"}) + ports + Fields{"run \x84\x94"});
}

// A model of the line that serves two controllers.
template <class Model>
class TwoControllers : public Model {
public:
    bool SupportsTwoControllers() override { return true; }
};

// An index converter that reports a given number of registers.
template <int32_t Count>
class CountedIndex : public TOSetupIndex {
public:
    using TOSetupIndex::TOSetupIndex;
    int32_t GetRegisterCount() override { return Count; }
};

template <int32_t Count>
class IndexedQ900 : public ZEVQ900_100 {
public:
    TObject* GetTOSetupIndex() override { return CreateConverter<CountedIndex<Count>>(ConverterSlot::SetupIndex); }
};

TEST_F(Q700Record, TheClockSourceFollowsTheControllersAndTheQ900TakesTheOneControllerRule)
{
    struct Case {
        uint32_t useTermClock;
        const char* oneController;
        const char* twoControllers;
    };
    const Case cases[] = {{0, "M", "M"}, {1, "P", "P"}, {2, "P", "2"}, {3, "P", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.useTermClock);
        OpenModelObject("ZEVQ700_200");
        GetSetupClock()->useTermClock.SetValue(c.useTermClock);
        EXPECT_EQ(Record()[3], c.oneController);
        m_project->SetTerminal(std::make_unique<TwoControllers<ZEVQ700_200>>());
        EXPECT_EQ(Record()[3], c.twoControllers);
        m_project->SetTerminal(std::make_unique<TwoControllers<ZEVQ900_100>>());
        EXPECT_EQ(Record()[3], c.oneController);
    }
}

TEST_F(Q700Record, TheQ900SendsAsManyIndexRegistersAsItsIndexConverterCounts)
{
    OpenModelObject("ZEVQ900_100");
    PopulateQ700Settings(Settings());
    const Fields full = Record();
    const auto withRegisters = [&](size_t count) {
        Fields fields(full.begin(), full.begin() + 12);
        fields.insert(fields.end(), full.begin() + 12, full.begin() + 12 + std::ptrdiff_t(count));
        fields.insert(fields.end(), full.begin() + 20, full.end());
        return fields;
    };
    m_project->SetTerminal(std::make_unique<IndexedQ900<0>>());
    // None at all on a model that reports no registers.
    EXPECT_EQ(Record(), withRegisters(0));
    m_project->SetTerminal(std::make_unique<IndexedQ900<3>>());
    EXPECT_EQ(Record(), withRegisters(3));
    // The other versions send all eight: without the printer codes the records match.
    OpenModelObject("ZEVQ700_200");
    EXPECT_EQ(Record().size(), full.size() - kNoPrinterCodes.size());
}

TEST_F(Q700Record, ARecordThatStopsFittingLosesEveryLaterFieldOfItsOwn)
{
    OpenModelObject("ZEVQ700_200");
    PopulateQ700Settings(Settings());
    const Fields full = Record();
    std::string whole;
    for (const std::string& field : full)
        whole += field + "\n";
    // Room for the first fields and part of the next one only.
    for (size_t room : {size_t(0), size_t(7), whole.size() / 2, whole.size() - 1}) {
        SCOPED_TRACE(room);
        auto message = RecordReadBack::Message(int32_t(room));
        const int32_t before = message->GetDataLength();
        EXPECT_EQ(Converter().WriteSettings(*message, Settings()), 0);
        const std::string written = RecordReadBack::Written(*message).substr(size_t(before));
        // What was written is the record's beginning, cut at a field's end.
        EXPECT_EQ(whole.compare(0, written.size(), written), 0) << written;
        EXPECT_TRUE(written.empty() || written.back() == '\n');
        EXPECT_LE(written.size(), room);
    }
}

TEST_F(Q700Record, TheQ50PortPartsAreStillHandedOnAfterAFailedAppend)
{
    OpenModelObject("ZEVQ50_100");
    PopulateQ700Settings(Settings());
    GetSetupSystemSignals()->ioBacklight.SetText("D123456");
    // Room for "0 0 D2 D3" and the RS-232 line's first field, not for the backlight signal.
    auto message = RecordReadBack::Message(int32_t(std::string("0\n0\nD2\nD3\n").size() + 5));
    const int32_t before = message->GetDataLength();
    EXPECT_EQ(Converter().WriteSettings(*message, Settings()), 0);
    EXPECT_EQ(RecordReadBack::Written(*message).substr(size_t(before)), "0\n0\nD2\nD3\n9600\n");
}

} // namespace
} // namespace td::test
