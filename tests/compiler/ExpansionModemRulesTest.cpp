// The rules of the expansion ports, the card setups, the modem and the no-protocol
// settings on real terminal models: card types per converter version, slot checks and
// the field they report, slot counts, defaults, the terminal change to a one-slot model,
// the card port ids, the card setup checks with a real plug-in's addresses and the model's
// key constant, the memory-card codes both ways, and the modem and no-protocol checks.

#include "SetupRulesFixture.h"

#include "compiler/settings/TOSetupCardMemory.h"
#include "compiler/settings/TOSetupExpansionPorts.h"
#include "core/Validation.h"
#include "setup/DSetup.h"
#include "setup/DSetupExpansionPorts.h"
#include "setup/DSetupModem.h"
#include "setup/DSetupNoProt.h"
#include "setup/SetupAccessors.h"
#include "terminal/ExpansionSettingsSeam.h"
#include "core/ProjectSetupSeam.h"
#include "support/PrintCanvas.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/ModelFactory.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace td::test {
namespace {

using Type = TOSetupExpansionPorts::CardType;

// Returns an owning pointer that the callers hand on to a project. An unknown name is reported
// with that name but does not stop the test here, since the expectation is not fatal and the
// pointer is returned either way.
std::unique_ptr<Terminal> model(const char* name)
{
    auto terminal = CreateModel(name);
    EXPECT_NE(terminal, nullptr) << name;
    return terminal;
}

// The card types 1 to 11 the model's converter accepts in a slot.
std::set<int32_t> acceptedTypes()
{
    // No model is passed in: a fresh field is asked, and its answer follows the project that is
    // current at the time. The caller must therefore keep its project alive and have its parts
    // created before calling this.
    std::set<int32_t> types;
    // The loop also covers type 5, which no row of the table below lists, so each row checks as
    // well that this card is refused.
    for (int32_t type = 1; type <= 11; ++type) {
        if (DFCardType().IsValueAllowed(type))
            types.insert(type);
    }
    return types;
}

// Walks one model after another through slot count, accepted card types and default cards, each in
// a project of its own.
TEST(ExpansionRules, CardTypesSlotsAndDefaultsFollowTheConverterVersion)
{
    struct Row {
        const char* model;
        int32_t slots;
        std::set<int32_t> types;
        // 0 marks a model without slots. Slot 1 is still expected to read as not used there,
        // because the settings object exists even where the terminal does not support it.
        int32_t default1;
    };
    // Neighbouring rows show what a converter version changes: ZEVQ300_100 and ZEVQ300_110 differ
    // only in type 6. TAVIRO41_420 accepts nothing but type 11, so even "not used" (type 1) is
    // refused there and slot 1 has to start with the CF/ET card.
    const std::vector<Row> rows = {
        {"ZEVQ700_110", 2, {1, 2, 3, 4}, 1},
        {"ZEVQ300_100", 1, {1, 2, 3, 4}, 1},
        {"ZEVQ300_110", 1, {1, 2, 3, 4, 6}, 1},
        {"ZEVQ700_200", 2, {1, 2, 3, 4, 6}, 1},
        {"ZEVQ900_100", 2, {1, 2, 3, 4, 6, 7, 8}, 1},
        // The model has no port 14, so no CF/ET card.
        {"ZEVQ900_400", 2, {1, 2, 4, 6, 7, 8, 9, 10}, 1},
        {"TAVIRO30_100", 2, {1, 2, 6}, 1},
        // Rule A by the model's ports: no CF/ET card where port 14 is missing.
        {"TAVIRO70_400", 2, {1, 2, 6, 8, 9, 10}, 1},
        {"TAVIRO41_420", 1, {11}, Type::CFET},
        {"ZEVQ700_100", 0, {}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.model);
        // The project lives for one pass of the loop, so the accessors below answer for this row's
        // model and nothing carries over to the next.
        ProjectWithTerminal project(model(row.model));
        // The parts must exist before the setup accessor is asked, since the expansion settings
        // belong to them.
        project.Project().CreateParts(0);
        auto* ports = GetSetupExpansionPorts();
        // A fatal check, because the pointer is used straight away.
        ASSERT_NE(ports, nullptr);
        EXPECT_EQ(ports->IsSupportedByTerminal(), row.slots > 0);
        EXPECT_EQ(GetExpansionSlotCount(), row.slots);
        // The sets are compared as a whole, so a card accepted too many fails just like a missing
        // one.
        EXPECT_EQ(acceptedTypes(), row.types);
        EXPECT_EQ(ports->card1Type.GetValue(), row.default1 ? row.default1 : int32_t(Type::NotUsed));
        EXPECT_EQ(ports->card2Type.GetValue(), int32_t(Type::NotUsed));
    }
}

TEST(ExpansionRules, SlotChecksReportTheFailingField)
{
    // This model accepts types 9 and 10 but neither 3 nor 11, which lets one terminal show both a
    // refused card and a refused pair.
    ProjectWithTerminal project(model("ZEVQ900_400"));
    project.Project().CreateParts(0);
    DSetupExpansionPorts& ports = *GetSetupExpansionPorts();
    auto* rules = DSetupExpansionPorts::Converter();
    ASSERT_NE(rules, nullptr);
    struct Case {
        const char* name;
        int32_t card1;
        int32_t card2;
        int32_t code;
        DDataField* field;
    };
    // Code 1005 refuses a single card and names its own slot; 1059 refuses the pair and names slot
    // 2. With 9 and 11 the expected answer is the pair code, although type 11 is not in this
    // model's accepted list, while type 3 in slot 2 gives 1005.
    const Case cases[] = {
        {"both unused", 1, 1, 0, nullptr},
        {"both fieldbus cards", 2, 2, 1059, &ports.card2Type},
        {"twisted pair and coaxial Ethernet", 9, 10, 1059, &ports.card2Type},
        {"Ethernet and CF/ET", 9, 11, 1059, &ports.card2Type},
        {"XBC-50E refused in slot 1", 3, 1, 1005, &ports.card1Type},
        {"XBC-50E refused in slot 2", 1, 3, 1005, &ports.card2Type},
        {"two different cards", 2, 6, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ports.card1Type.SetValue(c.card1);
        ports.card2Type.SetValue(c.card2);
        // Starts as null in each case, so a passing check must leave no field behind and a failing
        // one must name its own.
        DDataField* field = nullptr;
        EXPECT_EQ(rules->CheckAll(ports, &field), c.code);
        EXPECT_EQ(field, c.field);
        // The yes-or-no check of the settings has to agree with the converter's code for the same
        // two cards.
        EXPECT_EQ(ports.Check(nullptr), c.code == 0);
    }
}

TEST(ExpansionRules, CardPortIdsFollowTheCardInTheSlot)
{
    // The model's accepted list lacks types 9 to 11, yet the ports of the Ethernet and CF/ET cards
    // are expected below: the port id depends on the card type stored in the slot, not on whether
    // the terminal takes that card.
    ProjectWithTerminal project(model("ZEVQ900_100"));
    project.Project().CreateParts(0);
    DSetupExpansionPorts& ports = *GetSetupExpansionPorts();
    struct Case {
        int32_t type;
        // The ids of the card's ports 1 to 3, with 0 where the card has no such port.
        int32_t ports[3];
    };
    const Case cases[] = {
        {Type::PBDP, {11, 0, 0}}, {Type::XBC50E, {4, 5, 6}},      {Type::GA, {10, 0, 0}},       {Type::PI, {7, 8, 9}},
        {Type::EthernetTP, {12, 0, 0}}, {Type::EthernetCX, {13, 0, 0}}, {Type::CFET, {14, 0, 0}}, {Type::Memory, {0, 0, 0}},
        {Type::NotUsed, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        ports.card2Type.SetValue(c.type);
        // Ports count from 1 and the array from 0. For the XBC-50E card, ports 1, 2 and 3 give 4,
        // 5 and 6.
        for (int32_t port = 1; port <= 3; ++port)
            EXPECT_EQ(ports.GetCardPortId(2, port), c.ports[port - 1]) << c.type << " port " << port;
        // A port beyond 3 and a slot beyond 2 give 0, the same answer as for a card without ports.
        // This holds for the cards that fill all three places too.
        EXPECT_EQ(ports.GetCardPortId(2, 4), 0);
        EXPECT_EQ(ports.GetCardPortId(3, 1), 0);
    }
    // The free functions take no settings object and must reach the same record through the
    // current project: port 2 of the XBC-50E card is 5.
    ports.card2Type.SetValue(Type::XBC50E);
    EXPECT_EQ(GetCardPortId(2, 2), 5);
    EXPECT_EQ(GetExpansionCardType(2), int32_t(Type::XBC50E));
}

TEST(ExpansionRules, ATerminalChangeToOneSlotEmptiesTheSecondSlotAndDropsTheXBC64E)
{
    ProjectWithTerminal project(model("ZEVQ700_200"));
    project.Project().CreateParts(0);
    DSetupExpansionPorts& ports = *GetSetupExpansionPorts();
    ports.card1Type.SetValue(Type::XBC64E);
    ports.card2Type.SetValue(Type::Memory);
    // On the two-slot model only the XBC-64E card goes, which no model takes.
    EXPECT_TRUE(ports.OnTerminalChange(false));
    EXPECT_EQ(ports.card1Type.GetValue(), int32_t(Type::XBC64E));
    EXPECT_TRUE(ports.OnTerminalChange(true));
    EXPECT_EQ(ports.card1Type.GetValue(), int32_t(Type::NotUsed));
    EXPECT_EQ(ports.card2Type.GetValue(), int32_t(Type::Memory));

    // Changing the terminal alone does not touch the cards. The memory card stays in slot 2, which
    // this model no longer has, until the change is applied with true.
    project.Project().SetTerminal(model("ZEVQ300_110"));
    EXPECT_TRUE(ports.OnTerminalChange(false));
    EXPECT_EQ(ports.card2Type.GetValue(), int32_t(Type::Memory));
    EXPECT_TRUE(ports.OnTerminalChange(true));
    EXPECT_EQ(ports.card2Type.GetValue(), int32_t(Type::NotUsed));
}

TEST(ExpansionRules, MemoryCardCodesGoBothWays)
{
    ProjectWithTerminal project(model("ZEVQ700_400"));
    project.Project().CreateParts(0);
    // A reference into the expansion settings, so the values set here are those of the project's
    // own card record.
    DSetupCardMemory& card = GetSetupExpansionPorts()->memory;
    auto* rules = DSetupCardMemory::Converter();
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(card.use.GetValue(), int32_t(DSetupCardMemory::UseBackup));
    // The default size is 4 MB: 4 * 1024 * 1024 = 4194304 bytes.
    EXPECT_EQ(card.GetSizeBytes(), 4194304u);
    card.use.SetValue(DSetupCardMemory::UseMemExp);
    EXPECT_EQ(rules->UseToCode(card.use), 1);
    card.use.SetValue(DSetupCardMemory::UseBackup);
    EXPECT_EQ(rules->UseToCode(card.use), 2);
    // Codes 1 and 2 are read back as themselves. A code outside them, here 0 and 7, falls back to
    // use 2 instead of leaving the field at its previous value.
    for (const auto& [code, use] : {std::pair{1, 1}, {2, 2}, {0, 2}, {7, 2}}) {
        rules->UseFromCode(code, card.use);
        EXPECT_EQ(card.use.GetValue(), use) << code;
    }
    // The device code is made from the manufacturer and the size, both still at their defaults.
    EXPECT_EQ(rules->DeviceCode(card.manufacturer, card.size), 15677);
    // The device code is the same in all four cases, so the byte count alone decides between the
    // sizes: 8388608 gives size 2, and 4194304 or an unknown count such as 0 or 123 gives size 1.
    for (const auto& [bytes, size] : {std::pair{8388608u, 2}, {4194304u, 1}, {0u, 1}, {123u, 1}}) {
        // Cleared first, so that finding 1 afterwards proves that the call itself wrote the
        // manufacturer.
        card.manufacturer.SetValue(0);
        rules->SizeFromDeviceCode(15677, bytes, card.manufacturer, card.size);
        EXPECT_EQ(card.size.GetValue(), size) << bytes;
        EXPECT_EQ(card.manufacturer.GetValue(), 1);
    }
    // A size outside the list would send a card of 0 bytes: refused.
    card.size.SetValue(3);
    EXPECT_EQ(card.GetSizeBytes(), 0u);
    DDataField* field = nullptr;
    EXPECT_EQ(rules->CheckAll(card, &field), 1005);
    EXPECT_EQ(field, &card.size);
    EXPECT_FALSE(card.Check(nullptr));
}

// Adds nothing to the fixture; it gives these tests their own suite name while they share its
// project, scope and helpers.
class ExpansionCardRules : public SetupRules {};

// The slot caption had one blank before the slot number, and the XBC 64E card's two lines
// had no captions.
TEST_F(ExpansionCardRules, SlotsPrintTheirCaptionsAndTheirCardsLines)
{
    OpenModel("TAVIRO71_300");
    DSetupExpansionPorts& ports = *GetSetupExpansionPorts();
    // The setter stores the number without asking whether the model takes the card, so a card that
    // the converter refuses can still be printed.
    ports.card1Type.SetValue(5);
    ports.card2Type.SetValue(1);
    ports.xbc64e.startIO.SetText("M10");
    ports.xbc64e.startIOLed.SetText("M20");
    test::PrintCanvas page;
    test::NoLayout layout;
    ASSERT_TRUE(ports.PrintBody(page, layout, PrintRange()));
    // A rule line comes before the heading and again between the slots. A slot with a card prints
    // the card's own lines below its caption, and an unused slot prints the caption alone.
    const std::vector<std::string> expected = {"---", "EXPANSION SLOTS", "Expansion card slot  1\t: XBC 64E",
                                               "\tStart IO\t: M10", "\tStart IO LEDs\t: M20", "---",
                                               "Expansion card slot  2\t: Not used"};
    EXPECT_EQ(page.lines, expected);
}

// Checks the limits of the key card in the order in which the converter applies them, then those
// of the fieldbus card.
TEST_F(ExpansionCardRules, CardSetupChecksUseThePlugInsAddressesAndTheModelsKeyCount)
{
    OpenModel("TAVIRO71_300");
    DSetupExpansionPorts& ports = *GetSetupExpansionPorts();
    DSetupCardXBC128E& card = ports.xbc128e;
    auto* rules = DSetupCardXBC128E::Converter();
    ASSERT_NE(rules, nullptr);
    EXPECT_TRUE(card.allKeysOnExp.IsSupported());
    struct Case {
        const char* name;
        const char* start;
        uint32_t keys;
        bool allKeys;
        int32_t code;
        DDataField* field;
    };
    // The start is judged before the number of keys, so an empty or word start gives 1010 whatever
    // the count. With a bit start, 0 keys give 1021, 129 give 1004, and 128 is the highest count
    // accepted.
    const Case cases[] = {
        // The start's bit test comes first: a card at its defaults fails on its start.
        {"the defaults", "", 0, false, 1010, &card.startIO},
        {"a bit start with keys", "M10", 8, false, 0, nullptr},
        {"a word start", "D10", 8, false, 1010, &card.startIO},
        {"129 keys", "M10", 129, false, 1004, &card.numberOfKeys},
        {"keys without a start", "", 8, false, 1010, &card.startIO},
        {"a start without keys", "M10", 0, false, 1021, &card.numberOfKeys},
        {"all keys, 128 of them", "M10", 128, true, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        card.startIO.SetText(c.start);
        card.numberOfKeys.SetValue(c.keys);
        card.allKeysOnExp.SetValue(c.allKeys);
        DDataField* field = nullptr;
        EXPECT_EQ(rules->CheckAll(card, &field), c.code);
        EXPECT_EQ(field, c.field);
    }
    // With all keys on the card, the model's own key count is the least.
    const int32_t minimum = GetCurrentTerminal()->GetXBC128EMinimum();
    // The minimum must be above 1 so that one key less is still at least 1. At 0 keys the count
    // would meet the rule for a missing count, 1021, and not the lower limit tested here.
    ASSERT_GT(minimum, 1);
    card.startIO.SetText("M10");
    card.allKeysOnExp.SetValue(true);
    card.numberOfKeys.SetValue(uint32_t(minimum));
    DDataField* field = nullptr;
    EXPECT_EQ(rules->CheckAll(card, &field), 0);
    card.numberOfKeys.SetValue(uint32_t(minimum - 1));
    EXPECT_EQ(rules->CheckAll(card, &field), 1003);
    EXPECT_EQ(field, &card.numberOfKeys);
    // The same count that was just refused passes without the flag, so the model's minimum binds
    // only when all keys are on the card.
    card.allKeysOnExp.SetValue(false);
    EXPECT_EQ(rules->CheckAll(card, &field), 0);
    // The fieldbus card's area: 1 to 200 bytes.
    for (const auto& [size, valid] : {std::pair{0u, false}, {1u, true}, {200u, true}, {201u, false}}) {
        // Both ends are tried from either side, and the card's check must give the same verdict as
        // the field's own range.
        ports.pbdp[0].ioAreaSize.SetValue(size);
        EXPECT_EQ(ports.pbdp[0].ioAreaSize.IsValid(), valid) << size;
        EXPECT_EQ(ports.pbdp[0].Check(nullptr), valid) << size;
    }
}

// The XBC-50E card is refused beside an Allen-Bradley DF1 controller, and a slot's card
// check comes before the comparison of the two slots.
TEST_F(ExpansionCardRules, SlotChecksGiveTheFirstCodeOfTheCardBeforeTheSlotComparison)
{
    // The plug-in has to be installed before the loop builds a project that selects it.
    Install("drv_ab_serial");
    const CDriverSelection df1{"drv_ab_serial", "Allen Bradley DF1", "MicroLogix"};
    struct Case {
        const char* name;
        const char* model;
        // Only a reference is kept, so the selection must outlive the table. Both selections used
        // here do.
        const CDriverSelection& driver;
        int32_t card1;
        int32_t card2;
        int32_t code;
        int32_t failingSlot;  // 0: none
    };
    // The third row shows the order: two XBC-50E cards would also fail the slot comparison, but
    // 1067 on slot 1 is found first. The same pair reaches 1059 on slot 2 only with a controller
    // and a model that both allow the card.
    const Case cases[] = {
        {"XBC-50E beside DF1 in slot 1", "ZEVQ700_110", df1, 3, 1, 1067, 1},
        {"XBC-50E beside DF1 in slot 2", "ZEVQ700_110", df1, 1, 3, 1067, 2},
        {"XBC-50E twice beside DF1", "ZEVQ700_110", df1, 3, 3, 1067, 1},
        {"other cards beside DF1", "ZEVQ700_110", df1, 4, 2, 0, 0},
        {"XBC-50E beside another controller", "ZEVQ700_110", kBitWordDriver, 3, 1, 0, 0},
        {"XBC-50E twice beside another controller", "ZEVQ700_110", kBitWordDriver, 3, 3, 1059, 2},
        {"XBC-50E twice where the model refuses it", "ZEVQ900_400", kBitWordDriver, 3, 3, 1005, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The scope holds a plain pointer to the project, so it is dropped before the assignment
        // below destroys the old project, and a new one is made once the new project exists.
        m_scope.reset();
        m_project = std::make_unique<DProject>(TerminalCatalogue::GetModelId("TAVIRO20_420"), &c.driver);
        m_scope = std::make_unique<CurrentProjectScope>(m_project.get());
        ASSERT_TRUE(m_project->CreateParts(0));
        // The project is built on one fixed model with the row's controller, and only then given
        // the row's terminal, so the checks must read the terminal that is current when they run.
        m_project->SetTerminal(CreateModel(c.model));
        // Makes sure that a controller driver is really loaded. Without one, the rows beside DF1
        // would test nothing about the controller.
        ASSERT_NE(GetPlcDriver(1), nullptr);
        DSetupExpansionPorts& ports = *GetSetupExpansionPorts();
        ports.card1Type.SetValue(c.card1);
        ports.card2Type.SetValue(c.card2);
        DDataField* field = nullptr;
        EXPECT_EQ(DSetupExpansionPorts::Converter()->CheckAll(ports, &field), c.code);
        EXPECT_EQ(field, c.failingSlot == 0   ? nullptr
                         : c.failingSlot == 1 ? static_cast<DDataField*>(&ports.card1Type)
                                              : &ports.card2Type);
        // The settings' own check refuses what the slots' check refuses.
        if (c.code != 0) {
            EXPECT_FALSE(ports.Check(nullptr));
        }
    }
    // The check of the code comes first because it sets the message that the next line reads; a
    // code other than 0 makes it return false.
    EXPECT_FALSE(CheckValidationCode(1067));
    EXPECT_EQ(GetValidationMessage(), "Cannot combine chosen Controller with XBC_50E");
}

// Puts several faults into the modem record at once and repairs them one by one, so each step
// shows which fault is reported first.
TEST_F(ExpansionCardRules, ModemAndNoProtocolChecks)
{
    OpenModel("TAVIRO71_300");
    auto& setup = *dynamic_cast<DSetup*>(m_project->GetPart(DProject::Part::Setup));
    auto& modem = *dynamic_cast<DSetupModem*>(setup.GetMember(DSetup::Modem));
    auto& noProt = *dynamic_cast<DSetupNoProt*>(setup.GetMember(DSetup::NoProt));
    auto* rules = DSetupModem::Converter();
    ASSERT_NE(rules, nullptr);
    EXPECT_TRUE(modem.timeOut.IsSupported());
    // The control block takes two registers.
    for (const auto& [address, code] : {std::pair<const char*, int32_t>{"", 0}, {"D10", 0}, {"D9998", 0},
                                        {"D9999", 1068}, {"M10", 1012}}) {
        modem.controlBlockReg.SetText(address);
        EXPECT_EQ(rules->CheckControlBlockReg(modem.controlBlockReg), code) << address;
    }
    // Forty characters is the longest text accepted, for the setup string and for a telephone
    // number alike; one more is refused.
    const std::string forty(40, '7');
    EXPECT_TRUE(modem.init.IsValidText(forty));
    EXPECT_FALSE(modem.init.IsValidText(forty + "7"));
    EXPECT_TRUE(modem.phoneNo[9].IsValidText(forty));
    EXPECT_FALSE(modem.phoneNo[9].IsValidText(forty + "7"));
    // The loop above left a bit address here, which would be reported before the telephone number.
    modem.controlBlockReg.SetText("");
    // Setting the text does not apply the length limit, so the over-long number is stored and it
    // is left to the check to find it.
    modem.phoneNo[4].SetText(forty + "7");
    DDataField* field = nullptr;
    EXPECT_EQ(rules->CheckAll(modem, &field), 1015);
    EXPECT_EQ(field, &modem.phoneNo[4]);
    EXPECT_FALSE(modem.Check(nullptr));
    // A register of the wrong kind, then an over-long setup string, are reported before
    // the telephone number.
    const std::string init = modem.init.Get();
    modem.controlBlockReg.SetText("M10");
    modem.init.SetText(forty + "7");
    EXPECT_EQ(rules->CheckAll(modem, &field), 1012);
    EXPECT_EQ(field, &modem.controlBlockReg);
    modem.controlBlockReg.SetText("");
    EXPECT_EQ(rules->CheckAll(modem, &field), 1015);
    EXPECT_EQ(field, &modem.init);
    // The dial mode comes after the setup string and before the telephone numbers.
    for (const auto& [mode, code] : {std::pair{0, 0}, {2, 0}, {3, 1002}}) {
        modem.dialMode.SetValue(mode);
        EXPECT_EQ(rules->CheckDialMode(modem.dialMode), code) << mode;
    }
    EXPECT_EQ(rules->CheckAll(modem, &field), 1015);
    EXPECT_EQ(field, &modem.init);
    // With the setup string restored, the dial mode is reported although telephone number 4 of the
    // array is still too long, which fixes its place between the two.
    modem.init.SetText(init);
    EXPECT_EQ(rules->CheckAll(modem, &field), 1002);
    EXPECT_EQ(field, &modem.dialMode);
    modem.dialMode.SetValue(2);
    modem.phoneNo[4].SetText(forty);
    // All the faults are repaired by now, so the record as a whole must pass again.
    EXPECT_TRUE(modem.Check(nullptr));

    struct Case {
        const char* ctrl;
        const char* on;
        int32_t code;
        DDataField* field;
    };
    // The control address must be a word and the other one a bit: the wrong kind gives 1012 for
    // the first and 1010 for the second. Both may stay empty.
    const Case cases[] = {
        {"", "", 0, nullptr},
        {"D5", "M5", 0, nullptr},
        {"M5", "M5", 1012, &noProt.noProtCtrl},
        {"D5", "D5", 1010, &noProt.noProtOn},
    };
    for (const Case& c : cases) {
        noProt.noProtCtrl.SetText(c.ctrl);
        noProt.noProtOn.SetText(c.on);
        DDataField* failed = nullptr;
        EXPECT_EQ(DSetupNoProt::Converter()->CheckAll(noProt, &failed), c.code) << c.ctrl << c.on;
        EXPECT_EQ(failed, c.field);
    }
}

TEST(ModemRules, TimeOutAndSupportFollowTheModel)
{
    struct Row {
        const char* model;
        bool supported;
        bool timeOut;
    };
    // Support for the modem and for its time-out are separate: ZEVQ700_400 has the modem without
    // the time-out.
    const Row rows[] = {
        {"ZEVQ700_400", true, false}, {"TAVIRO70_300", true, true}, {"TAVIRO20_400", true, true},
        {"ZEVQ700_200", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.model);
        ProjectWithTerminal project(model(row.model));
        project.Project().CreateParts(0);
        auto& setup = *dynamic_cast<DSetup*>(project.Project().GetPart(DProject::Part::Setup));
        // Must run before the values are read, since it is the settings root that puts the
        // initialisation command into the modem record.
        setup.Init();
        auto& modem = *dynamic_cast<DSetupModem*>(setup.GetMember(DSetup::Modem));
        EXPECT_EQ(modem.IsSupportedByTerminal(), row.supported);
        EXPECT_EQ(modem.timeOut.IsSupported(), row.timeOut);
        EXPECT_EQ(modem.init.Get(), DSetupModem::kInitCommand);
        // The defaults for dial mode and time-out are checked only where the modem is supported;
        // the initialisation command above is expected on each model.
        if (row.supported) {
            EXPECT_EQ(modem.dialMode.GetValue(), 2);
            EXPECT_EQ(modem.timeOut.GetValue(), 30u);
        }
        // A fresh record holds no initialisation command until the settings root's.
        EXPECT_EQ(DSetupModem().init.Get(), "");
    }
}

} // namespace
} // namespace td::test
