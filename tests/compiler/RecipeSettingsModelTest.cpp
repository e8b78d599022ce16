// The recipe, online, transparent-mode and data buffer settings objects on real terminal
// models whose controller runs the converter test plug-in: which fields each model
// offers and their defaults, the recipe directory names and the recipe check walk over
// the system signals with the plug-in's addresses, the transparent-mode time-out, and the
// data buffer's control register and size.

#include "SetupRulesFixture.h"

#include "core/Validation.h"
#include "setup/DSetup.h"
#include "setup/DSetupDataBuffert.h"
#include "setup/DSetupOnline.h"
#include "setup/DSetupRecipeSignals.h"
#include "setup/DSetupSystemSignals.h"
#include "setup/DSetupTranspCfg.h"
#include "setup/SetupAccessors.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/models/Taviro70.h"
#include "transfer/TransferMessage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace td::test {
namespace {

TEST(RecipeOnlineModel, EachModelOffersItsFieldsAndDefaults)
{
    // Online fields as letters T F O L (time channels, function keys, objects, LEDs) and
    // their values after construction; the transparent-mode fields and the recipe settings.
    struct Row {
        const char* model;
        const char* online;
        const char* onlineValues;
        bool transparent;
        int32_t directories;
    };
    const Row rows[] = {
        {"ZEV50_300", "TFO-", "1000", false, 0},
        {"ZEV90_100", "TFOL", "1000", false, 0},
        {"ZEVQ700_100", "T---", "1000", false, 0},
        {"ZEVQ710_200", "----", "0000", false, 0},
        // No online converter: the constructed values, all off.
        {"ZEVQ50_100", "----", "0000", false, 0},
        {"TAVIRO5_100", "----", "0000", false, 0},
        {"TAVIRO20_400", "T---", "1000", true, 8},
        {"TAVIRO70_410", "T---", "1000", true, 32},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.model);
        ProjectWithTerminal project(CreateModel(row.model));
        DSetupOnline online;
        const DBoolean* fields[] = {&online.onlineTimeCh, &online.onlineFKeys, &online.onlineObjects,
                                    &online.onlineLEDs};
        for (size_t n = 0; n < std::size(fields); ++n) {
            EXPECT_EQ(fields[n]->IsSupported(), row.online[n] != '-') << n;
            EXPECT_EQ(fields[n]->GetValue(), row.onlineValues[n] == '1') << n;
        }
        EXPECT_EQ(online.IsSupportedByTerminal(), std::string(row.model) != "ZEVQ50_100" &&
                                                      std::string(row.model) != "TAVIRO5_100");

        DSetupTranspCfg transp;
        EXPECT_EQ(transp.IsSupportedByTerminal(), row.transparent);
        // Mode 1, controller 1 and 5 seconds with and without the converter.
        EXPECT_EQ(transp.mode.GetValue(), 1);
        EXPECT_EQ(transp.controller.GetValue(), 1);
        EXPECT_EQ(transp.timeOut.GetValue(), DSetupTranspCfg::kDefaultTimeOut);
        // Init puts the time-out and the mode back; the controller stays.
        transp.mode.SetValue(2);
        transp.controller.SetValue(2);
        transp.timeOut.SetValue(99);
        transp.Init();
        EXPECT_EQ(transp.timeOut.GetValue(), DSetupTranspCfg::kDefaultTimeOut);
        EXPECT_EQ(transp.mode.GetValue(), row.transparent ? 1 : 2);
        EXPECT_EQ(transp.controller.GetValue(), 2);

        DSetupRecipeSignals recipes;
        EXPECT_EQ(DSetupRecipeSignals::GetTerminalDirectoryCount(), row.directories);
        EXPECT_EQ(recipes.IsSupportedByTerminal(), row.directories > 0);
        EXPECT_EQ(recipes.enableDirectories.IsSupported(), row.directories > 0);
        EXPECT_EQ(recipes.directory[31].IsSupported(), row.directories > 0);
        EXPECT_EQ(recipes.directory[0].GetTextValue(), row.directories > 0 ? "DEFAULT" : "");
        EXPECT_FALSE(recipes.enableDirectories.GetValue());

        DSetupDataBuffert buffer;
        const bool hasBuffer = std::string(row.model) == "ZEV90_100";
        EXPECT_EQ(buffer.IsSupportedByTerminal(), hasBuffer);
        EXPECT_EQ(buffer.ioControl.IsSupported(), hasBuffer);
        EXPECT_EQ(buffer.size.IsSupported(), hasBuffer);
        EXPECT_FALSE(buffer.ioRead.IsSupported());
    }
}

TEST(RecipeOnlineModel, TransparentModeFieldsNeedASecondControllerAndATimeOutOfOneToAWord)
{
    ProjectWithTerminal project(CreateModel("TAVIRO70_410"));
    ASSERT_TRUE(GetCurrentTerminal()->SupportsTwoControllers());
    DSetupTranspCfg transp;
    for (DDataField* field : std::vector<DDataField*>{&transp.mode, &transp.controller, &transp.timeOut})
        EXPECT_TRUE(field->IsSupported()) << field->GetKeyword();
    struct Case {
        uint32_t timeOut;
        bool accepted;
    };
    for (const Case c : {Case{0, false}, Case{1, true}, Case{5, true}, Case{65535, true}, Case{65536, false}})
        EXPECT_EQ(transp.timeOut.IsInRange(c.timeOut), c.accepted) << c.timeOut;
    EXPECT_TRUE(transp.mode.IsValidText("Passtrough"));
    EXPECT_TRUE(transp.controller.IsValidText("Controller 2"));
    EXPECT_FALSE(transp.controller.IsValidText("Controller 3"));
    EXPECT_TRUE(transp.Check(nullptr));

    // A model with one controller keeps the record but offers none of its fields.
    struct OneController : TAVIRO70_410 {
        bool SupportsTwoControllers() override { return false; }
    };
    ProjectWithTerminal single(std::make_unique<OneController>());
    for (DDataField* field : std::vector<DDataField*>{&transp.mode, &transp.controller, &transp.timeOut})
        EXPECT_FALSE(field->IsSupported()) << field->GetKeyword();
    EXPECT_TRUE(transp.IsSupportedByTerminal());
}

TEST(RecipeOnlineModel, WithoutARecipeConverterNothingIsBegunSentOrReceived)
{
    ProjectWithTerminal project(CreateModel("TAVIRO5_100"));
    DSetupRecipeSignals recipes;
    recipes.directory[0].SetText("KEEP");
    Q300_TransferMessage message;
    message.status = 5;
    EXPECT_FALSE(recipes.Compile(message));
    EXPECT_FALSE(recipes.CheckCompile(message));
    EXPECT_EQ(message.status, 5);
    EXPECT_EQ(recipes.directory[0].GetTextValue(), "KEEP");
}

TEST_F(SetupRules, RecipeCheckTestsTheNameOfDirectoryOneOnly)
{
    OpenModel("TAVIRO30_410");
    DSetupRecipeSignals& recipes = *GetSetupRecipeSignals();
    struct Case {
        const char* name;
        bool passes;
    };
    const Case cases[] = {
        {"DEFAULT", true},   {"Abc_1239", true}, {"z", true},
        // The empty name passes.
        {"", true},
        {"ABCDEFGHI", false}, {"MY-DIR", false}, {"MY DIR", false}, {"Ä", false}, {"A.B", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recipes.directory[0].SetText(c.name);
        // Whatever test failed, the check reports the entry as not valid.
        EXPECT_EQ(recipes.Check(nullptr), c.passes);
        EXPECT_EQ(GetValidationMessage(), c.passes ? "" : "Entry is not valid");
        EXPECT_EQ(recipes.FindInvalidField(), c.passes ? nullptr : &recipes.directory[0]);
        EXPECT_EQ(recipes.directory[0].IsValid(), c.passes);
        // Directory 2 takes no part in the check.
        recipes.directory[0].SetText("DEFAULT");
        recipes.directory[1].SetText(c.name);
        EXPECT_TRUE(recipes.Check(nullptr));
        EXPECT_EQ(recipes.directory[1].IsValid(), c.passes);
    }
    // The field's own test tells the two faults apart.
    EXPECT_FALSE(recipes.directory[5].IsValidText("NINECHARS"));
    EXPECT_EQ(GetLastValidationCode(), 1015);
    EXPECT_FALSE(recipes.directory[5].IsValidText("A-B"));
    EXPECT_EQ(GetLastValidationCode(), 1043);
}

TEST_F(SetupRules, RecipeCheckWalksTheRecipeSignalsOfTheSystemSignalsFirst)
{
    OpenModel("TAVIRO30_410");
    DSetupRecipeSignals& recipes = *GetSetupRecipeSignals();
    DSetupSystemSignals& signals = *GetSetupSystemSignals();
    DIOValue* const walked[] = {&signals.ioRecipeCtrl, &signals.ioCurrentRecipe, &signals.ioCurrentRecipeDirectory};
    for (DIOValue* io : walked)
        ASSERT_TRUE(io->IsSupported()) << io->GetKeyword();
    recipes.directory[0].SetText("BAD-NAME");
    // Word signals pass; a bit signal or an address the plug-in refuses fails the walk at
    // that signal, before the directory.
    for (DIOValue* io : walked)
        io->SetText("D10");
    EXPECT_EQ(recipes.FindInvalidField(), &recipes.directory[0]);
    for (size_t n = 0; n < std::size(walked); ++n) {
        SCOPED_TRACE(walked[n]->GetKeyword());
        for (const char* address : {"M10", "Q10"}) {
            walked[n]->SetText(address);
            EXPECT_EQ(recipes.FindInvalidField(), walked[n]) << address;
            EXPECT_FALSE(recipes.Check(nullptr));
            EXPECT_EQ(GetValidationMessage(), "Entry is not valid");
        }
        walked[n]->SetText("D10");
    }
    // Signals the walk does not name take no part.
    signals.ioDisplay.SetText("M1");
    recipes.directory[0].SetText("GOOD");
    EXPECT_EQ(recipes.FindInvalidField(), nullptr);
    EXPECT_TRUE(recipes.Check(nullptr));
}

TEST_F(SetupRules, DataBufferControlRegisterIsAWordAndTheSizeHalfTheCappedMemory)
{
    OpenModelObject("ZEV90_100");
    DSetupDataBuffert& buffer = *GetSetupDataBuffert();
    ASSERT_TRUE(buffer.IsSupportedByTerminal());
    struct Case {
        const char* address;
        bool accepted;
        const char* message;
    };
    const Case cases[] = {
        {"", true, ""},
        {"D12", true, ""},
        {"M12", false, "I/O must be of word type"},
        {"Q12", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(buffer.ioControl.IsValidText(c.address), c.accepted);
        if (c.message) {
            EXPECT_EQ(GetValidationMessage(), c.message);
        }
        buffer.ioControl.SetText(c.address);
        EXPECT_EQ(buffer.Check(nullptr), c.accepted);
    }
    buffer.ioControl.SetText("D12");
    // The model's 110000 bytes of project memory count as 65535.
    EXPECT_TRUE(buffer.size.IsInRange(32767));
    EXPECT_FALSE(buffer.size.IsInRange(32768));
    EXPECT_EQ(GetValidationMessage(), "Value is too large");
    // The read register is never looked at.
    buffer.ioRead.SetText("Q12");
    EXPECT_TRUE(buffer.ioRead.IsValidText("Q12"));
    EXPECT_TRUE(buffer.Check(nullptr));
}

} // namespace
} // namespace td::test
