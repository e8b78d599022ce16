// The recipe, online, transparent-mode and data buffer converters on real terminal models:
// the online switches and defaults of every version, the transparent-mode fields that exist
// only with two controllers, the recipe directory names and the recipe walk over the
// system signals with a real plug-in's addresses, the data buffer limits from the project
// memory and its control register's word rule, and the compiled sizes.

#include "SetupRulesFixture.h"

#include "compiler/settings/TOSetup.h"
#include "compiler/settings/TOSetupDataBuffert.h"
#include "compiler/settings/TOSetupOnline.h"
#include "compiler/settings/TOSetupRecipeSignals.h"
#include "compiler/settings/TOSetupTranspCfg.h"
#include "core/Validation.h"
#include "setup/DSetup.h"
#include "setup/DSetupDataBuffert.h"
#include "setup/DSetupOnline.h"
#include "setup/DSetupRecipeSignals.h"
#include "setup/DSetupSystemSignals.h"
#include "setup/DSetupTranspCfg.h"
#include "setup/SetupAccessors.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/ModelFactory.h"
#include "transfer/TransferMessage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace td::test {
namespace {

// A terminal of no model whose project memory the test chooses.
class MemoryTerminal : public ChosenTerminal {
public:
    explicit MemoryTerminal(int32_t bytes) : m_bytes(bytes) {}
    // Stands in for a model's memory size, so a test can pick values on either side of the 65535
    // cap.
    int32_t GetProjectMemorySize() override { return m_bytes; }

private:
    int32_t m_bytes;
};

TEST(OnlineRules, EachVersionSupportsItsSwitchesAndSetsItsDefaults)
{
    // Switches as letters: T F O L (time channels, function keys, objects, LEDs); the
    // LED check's answer; the defaults in the same order.
    struct Row {
        const char* converter;
        // A plain function pointer, so rows for different converter classes fit in one array.
        std::unique_ptr<TOSetupOnline> (*make)(Terminal*);
        // Read by position: index 0 is T, 1 is F, 2 is O and 3 is L, and '-' in a place means the
        // switch is not supported.
        const char* supported;
        // Kept apart from the L above because the two answers are independent: the Q700 and Q710
        // versions do not support the LED switch, yet their check answers 0.
        int32_t ledCheck;
    };
    // The argument is a null pointer used for its type alone; it is never dereferenced.
    auto make = [](auto* tag) {
        using Class = std::remove_pointer_t<decltype(tag)>;
        // The unary plus turns the lambda, which captures nothing, into the function pointer that
        // the row stores.
        return +[](Terminal* t) -> std::unique_ptr<TOSetupOnline> { return std::make_unique<Class>(t); };
    };
    const Row rows[] = {
        {"TOSetupOnline", make((TOSetupOnline*)nullptr), "TFO-", 1001},
        {"TOSetupOnline_90", make((TOSetupOnline_90*)nullptr), "TFOL", 0},
        {"TOSetupOnline_Q700", make((TOSetupOnline_Q700*)nullptr), "T---", 0},
        {"TOSetupOnline_Q710", make((TOSetupOnline_Q710*)nullptr), "----", 0},
        {"TOSetupOnline_10", make((TOSetupOnline_10*)nullptr), "T---", 1001},
        {"TOSetupOnline_40", make((TOSetupOnline_40*)nullptr), "----", 1001},
    };
    // One project serves all rows: the version under test comes from the row, not from this model.
    ProjectWithTerminal project(NamedModel("ZEV90_100"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.converter);
        auto converter = row.make(project.GetTerminal());
        DSetupOnline online;
        EXPECT_EQ(converter->IsOnlineTimeChSupported(online.onlineTimeCh), row.supported[0] != '-');
        EXPECT_EQ(converter->IsOnlineFKeysSupported(online.onlineFKeys), row.supported[1] != '-');
        EXPECT_EQ(converter->IsOnlineObjectsSupported(online.onlineObjects), row.supported[2] != '-');
        EXPECT_EQ(converter->IsOnlineLEDsSupported(online.onlineLEDs), row.supported[3] != '-');
        EXPECT_EQ(converter->CheckOnlineLEDs(online.onlineLEDs), row.ledCheck);
        // All four switches are turned on first, so SetDefaults below has to clear them itself;
        // otherwise a version that left them alone could pass.
        for (DBoolean* flag : std::initializer_list<DBoolean*>{&online.onlineTimeCh, &online.onlineFKeys, &online.onlineObjects, &online.onlineLEDs})
            flag->SetValue(true);
        // The result is 0 in every row, including those whose LED check answers 1001, and with
        // switches on that the version does not support. The null second argument shows that a
        // caller may do without the failing field.
        EXPECT_EQ(converter->CheckAll(online, nullptr), 0);
        converter->SetDefaults(online);
        // Time channels on by default, except where no switch is offered by the Q710.
        EXPECT_EQ(online.onlineTimeCh.GetValue(), std::string(row.converter) != "TOSetupOnline_Q710");
        EXPECT_FALSE(online.onlineFKeys.GetValue());
        EXPECT_FALSE(online.onlineObjects.GetValue());
        EXPECT_FALSE(online.onlineLEDs.GetValue());
        TransferMessage message;
        // Both directions report success while the message stays empty, so these switches are not
        // carried by the converter's own Put and Get.
        EXPECT_EQ(converter->Put(message, online), 1);
        EXPECT_EQ(converter->Get(message, online), 1);
        EXPECT_EQ(message.GetDataLength(), 0);
    }
}

TEST(OnlineRules, ModelsCreateTheirVersionAndTheRecordFollowsIt)
{
    struct Row {
        const char* model;
        const char* converter;  // empty: none
        // Compared only when the model has a converter; in the rows without one it is a filler.
        bool timeCh;
    };
    const Row rows[] = {
        {"ZEV50_230", "TOSetupOnline", true},       {"ZEV90_110", "TOSetupOnline_90", true},
        {"ZEVQ700_100", "TOSetupOnline_Q700", true}, {"TAVIRO91_420", "TOSetupOnline_Q700", true},
        {"ZEVQ710_200", "TOSetupOnline_Q710", false}, {"ZEVQ50_100", "", false},
        {"TAVIRO5_100", "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.model);
        ProjectWithTerminal project(NamedModel(row.model));
        TObject* converter = project.GetTerminal()->GetTOSetupOnline();
        // A missing converter is turned into an empty name, so it can be compared with the empty
        // string in the row.
        EXPECT_EQ(converter ? converter->GetClassName() : std::string(), row.converter);
        // The record is given no terminal and follows the current project's, so it must be created
        // after the project of this row.
        DSetupOnline online;
        EXPECT_EQ(online.IsSupportedByTerminal(), converter != nullptr);
        if (converter) {
            // SetDefaults is not called here: a new record already starts with the defaults of the
            // model's version, which is off for the Q710.
            EXPECT_EQ(online.onlineTimeCh.GetValue(), row.timeCh);
        }
    }
}

TEST(TranspCfgRules, TheFieldsExistOnlyWithTwoControllersAndTheDefaultsKeepTheController)
{
    for (bool two : {false, true}) {
        SCOPED_TRACE(two);
        auto terminal = std::make_unique<ChosenTerminal>();
        // Must be set before the terminal is moved into the project, since the local pointer is
        // empty afterwards.
        terminal->twoControllers = two;
        ProjectWithTerminal project(std::move(terminal));
        TOSetupTranspCfg converter(project.GetTerminal());
        DSetupTranspCfg settings;
        EXPECT_EQ(converter.IsModeSupported(settings.mode), two);
        EXPECT_EQ(converter.IsControllerSupported(settings.controller), two);
        EXPECT_EQ(converter.IsTimeOutSupported(settings.timeOut), two);
        // None of the three is left at the value expected after SetDefaults for mode and time-out,
        // so 2 to 1 and 60 to 5 prove a reset, while the controller's 2 proves that it was left
        // alone.
        settings.mode.SetValue(2);
        settings.controller.SetValue(2);
        settings.timeOut.SetValue(60);
        // Passes for one controller as well, so fields that are not supported do not make the
        // whole check fail.
        EXPECT_EQ(converter.CheckAll(settings, nullptr), 0);
        converter.SetDefaults(settings);
        EXPECT_EQ(settings.mode.GetValue(), 1);
        EXPECT_EQ(settings.controller.GetValue(), 2);
        EXPECT_EQ(settings.timeOut.GetValue(), 5u);
    }
    // The real models: every model of the converter list answers by its controllers.
    for (const char* name : {"TAVIRO20_400", "TAVIRO70_410", "TAVIRO41_420"}) {
        SCOPED_TRACE(name);
        ProjectWithTerminal project(NamedModel(name));
        // The cast gives null both for a missing converter and for one of another class, so the
        // assertion below covers the two cases.
        auto* converter = dynamic_cast<TOSetupTranspCfg*>(project.GetTerminal()->GetTOSetupTranspCfg());
        ASSERT_NE(converter, nullptr);
        DSetupTranspCfg settings;
        // Compared with the model's own answer rather than a fixed value, so the rule holds
        // whichever of these models has two controllers.
        EXPECT_EQ(converter->IsTimeOutSupported(settings.timeOut), project.GetTerminal()->SupportsTwoControllers());
        // A time-out of 0 seconds is refused, 1 and 65535 are taken.
        EXPECT_FALSE(settings.timeOut.IsValidText("0"));
        EXPECT_TRUE(settings.timeOut.IsValidText("1"));
        EXPECT_TRUE(settings.timeOut.IsValidText("65535"));
    }
}

TEST(TranspCfgRules, TheThreeFieldsTravelAsFlagsAndTheTimeOut)
{
    ProjectWithTerminal project(NamedModel("TAVIRO70_410"));
    TOSetupTranspCfg converter(project.GetTerminal());
    DSetupTranspCfg settings;
    // Mode and controller count from 1 in the settings but from 0 in the message: 1 is sent as "0"
    // and 2 as "1". The time-out of 5 goes out unchanged.
    settings.mode.SetValue(1);
    settings.controller.SetValue(2);
    settings.timeOut.SetValue(5);
    TransferMessage message;
    message.Reset(MessageType::SetupMore);
    EXPECT_EQ(converter.WriteFields(message, settings), 1);
    const TransferFrame& frame = message.GetTransmitFrame();
    // The string is built from the frame's length, so the comparison also catches bytes too many
    // at the end.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(frame.data), size_t(frame.dataLength)), "0\n1\n5\n");

    // The writer used to answer 1 whatever its appends gave: a field that does not fit
    // is reported, so the settings record is not sent cut short.
    for (int32_t room : {0, 2, 4, 5}) {
        // The fields need six bytes, "0\n1\n5\n", so each room is too small at a different place:
        // 0 before the first field, 2 after it, 4 after the second, and 5 with space for the last
        // digit but not for its separator.
        TransferMessage full;
        full.Reset(MessageType::SetupMore);
        // Fills the message with separators until no more than the wanted room is left; the
        // assertion stops the test if one is refused earlier, which would otherwise loop for ever.
        while (full.GetRemainingSpace() > room)
            ASSERT_TRUE(full.AddSeparator());
        EXPECT_EQ(converter.WriteFields(full, settings), 0) << room;
    }
}

TEST(RecipeRules, DirectoryNamesAreShortAndPlain)
{
    ProjectWithTerminal project(NamedModel("TAVIRO30_400"));
    TOSetupRecipeSignals_Q700_600 converter(project.GetTerminal());
    struct Case {
        const char* name;
        int32_t code;
    };
    // Eight characters are the longest accepted name, as "Ab_12345" shows, and nine give 1015. A
    // hyphen, a space or a non-ASCII letter gives 1043. Length is judged before the characters:
    // "ABC-EFGH" has eight and gets 1043, while "ABCD-EFGHI" has ten and gets 1015 despite its
    // hyphen. An empty name is valid.
    for (const Case& c : {Case{"Ab_12345", 0}, Case{"", 0}, Case{"DEFAULT", 0}, Case{"ABCDEFGHI", 1015},
                          Case{"A-B", 1043}, Case{"A B", 1043}, Case{"\xe4pple", 1043}, Case{"ABC-EFGH", 1043},
                          Case{"ABCD-EFGHI", 1015}}) {
        DSetupRecipeSignals::DirectoryField name;
        name.SetText(c.name);
        EXPECT_EQ(converter.CheckDirectory(name), c.code) << c.name;
    }
}

TEST(RecipeRules, VersionsKeepTheirDirectoriesAndSupportTheirFields)
{
    struct Row {
        const char* model;
        const char* converter;
        // Zero for models without a converter, which the static count has to report as well.
        int32_t directories;
    };
    for (const Row& row : {Row{"TAVIRO10_400", "TOSetupRecipeSignals_Q100_600", 8},
                           Row{"TAVIRO20_420", "TOSetupRecipeSignals_Q100_600", 8},
                           Row{"TAVIRO30_400", "TOSetupRecipeSignals_Q700_600", 32},
                           Row{"TAVIRO91_420", "TOSetupRecipeSignals_Q700_600", 32}, Row{"TAVIRO30_100", "", 0},
                           Row{"ZEVQ700_400", "", 0}}) {
        SCOPED_TRACE(row.model);
        ProjectWithTerminal project(NamedModel(row.model));
        auto* converter = dynamic_cast<TOSetupRecipeSignals*>(project.GetTerminal()->GetTOSetupRecipeSignals());
        EXPECT_EQ(converter ? converter->GetClassName() : std::string(), row.converter);
        // Asked without any object, so the answer comes from the current terminal; it is checked
        // before the loop skips models that have no converter.
        EXPECT_EQ(DSetupRecipeSignals::GetTerminalDirectoryCount(), row.directories);
        if (!converter)
            continue;
        EXPECT_EQ(converter->GetDirectoryCount(), row.directories);
        DSetupRecipeSignals recipes;
        // The last of 32 fields is supported even by the version that keeps 8. Support is answered
        // for the kind of field, so the number a terminal keeps has to be taken from
        // GetDirectoryCount.
        EXPECT_TRUE(converter->IsDirectorySupported(recipes.directory[31]));
        EXPECT_TRUE(converter->IsEnableDirectoriesSupported(recipes.enableDirectories));
        EXPECT_FALSE(recipes.enableDirectories.GetValue());
        // A new record names the first directory and leaves the next one empty, so the compiled
        // size of an untouched record includes one name.
        EXPECT_EQ(recipes.directory[0].Get(), "DEFAULT");
        EXPECT_EQ(recipes.directory[1].Get(), "");
    }
    // The root supports nothing and keeps 32.
    ProjectWithTerminal project(NamedModel("TAVIRO30_400"));
    TOSetupRecipeSignals root(project.GetTerminal());
    DSetupRecipeSignals recipes;
    EXPECT_FALSE(root.IsDirectorySupported(recipes.directory[0]));
    EXPECT_FALSE(root.IsEnableDirectoriesSupported(recipes.enableDirectories));
    EXPECT_EQ(root.GetDirectoryCount(), 32);
}

TEST(RecipeRules, TheCompiledSizeCountsTheSwitchAndTheNamedDirectoriesTheTerminalKeeps)
{
    ProjectWithTerminal project(NamedModel("TAVIRO20_420"));
    // Both versions are built on the same terminal, so a difference between their sizes comes from
    // the version and not from the model.
    TOSetupRecipeSignals_Q100_600 small(project.GetTerminal());
    TOSetupRecipeSignals_Q700_600 large(project.GetTerminal());
    DSetupRecipeSignals recipes;
    // Counters 4, switch 1, "DEFAULT" 10, end 1.
    EXPECT_EQ(small.GetCompiledSize(recipes), 16);
    // Not a recipe settings object: the switch byte only.
    DSetupOnline other;
    // Counters 4, switch 1 and end 1 make 6, which is the 16 above without the 10 of "DEFAULT". An
    // object of another class is therefore accepted, not refused.
    EXPECT_EQ(small.GetCompiledSize(other), 6);
    recipes.enableDirectories.SetValue(true);
    recipes.directory[0].SetText("");
    recipes.directory[1].SetText("A");
    recipes.directory[4].SetText("B");
    // Index 7 is the last of the eight directories the small version keeps, so this name still
    // counts there.
    recipes.directory[7].SetText("C");
    EXPECT_EQ(small.GetCompiledSize(recipes), 38);
    // Directories the small panels do not keep are not counted.
    recipes.directory[20].SetText("D");
    EXPECT_EQ(small.GetCompiledSize(recipes), 38);
    // The version with 32 directories reaches index 20 and comes out 10 larger than the small one
    // for the same record.
    EXPECT_EQ(large.GetCompiledSize(recipes), 48);
}

// Adds nothing to the fixture; it gives the tests that need a plug-in a suite name of their own.
class RecipePlugInRules : public SetupRules {};

TEST_F(RecipePlugInRules, TheWalkChecksTheRecipeSignalsTheSwitchAndDirectoryOneOnly)
{
    OpenModel("TAVIRO30_400");
    DSetupSystemSignals* signals = GetSetupSystemSignals();
    ASSERT_NE(signals, nullptr);
    auto* converter = dynamic_cast<TOSetupRecipeSignals*>(GetCurrentTerminal()->GetTOSetupRecipeSignals());
    ASSERT_NE(converter, nullptr);
    DSetupRecipeSignals recipes;
    DDataField* failed = nullptr;
    // The walk is handed the recipe record alone and finds these signals through the current
    // project, so they are set there. The bit address "M3" is accepted for the current recipe.
    signals->ioRecipeCtrl.SetText("D10");
    signals->ioCurrentRecipe.SetText("M3");
    signals->ioCurrentRecipeDirectory.SetText("D11");
    EXPECT_EQ(converter->CheckAll(recipes, &failed), 0);
    // The pointer is left untouched when nothing fails, so the caller has to clear it beforehand.
    EXPECT_EQ(failed, nullptr);
    // Directory 2 is not part of the walk.
    recipes.directory[1].SetText("BAD NAME");
    EXPECT_EQ(converter->CheckAll(recipes, &failed), 0);
    recipes.directory[0].SetText("TOOLONGNAME");
    EXPECT_EQ(converter->CheckAll(recipes, &failed), 1015);
    // The pointer leads to the field inside the caller's record, not to a copy.
    EXPECT_EQ(failed, &recipes.directory[0]);
    // An address the driver cannot read fails first, in the signals' order.
    std::vector<DIOValue*> order = {&signals->ioRecipeCtrl, &signals->ioCurrentRecipe,
                                    &signals->ioCurrentRecipeDirectory};
    // The addresses are spoilt from last to first and stay spoilt. Each newly spoilt signal stands
    // before those already bad, so it must be the one reported; going forwards, the first signal
    // would be reported every time. Directory one still holds its overlong name, which shows that
    // the signals are checked before it.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        (*it)->SetRawText("Q?");
        // Cleared each time, so a pointer from the round before cannot pass for this round's
        // result.
        failed = nullptr;
        const int32_t code = converter->CheckAll(recipes, &failed);
        // The exact code is left open; what matters is that it is neither 0 nor 1001.
        EXPECT_FALSE(code == 0 || code == 1001);
        EXPECT_EQ(failed, *it);
    }
}

TEST(DataBufferRules, TheSizeIsLimitedToHalfTheProjectMemoryCappedAt65535)
{
    struct Case {
        int32_t memory;
        bool uncapped;  // the _12 version
        // Half the counted memory, rounded down: 200000 is capped to 65535, and half of that is
        // 32767. The _12 version has no cap, so 100000 gives 50000.
        uint32_t largest;
    };
    for (const Case& c : {Case{30000, false, 15000}, Case{200000, false, 32767}, Case{65535, false, 32767},
                          Case{30000, true, 15000}, Case{100000, true, 50000}}) {
        SCOPED_TRACE(std::to_string(c.memory) + (c.uncapped ? " _12" : ""));
        ProjectWithTerminal project(std::make_unique<MemoryTerminal>(c.memory));
        // The two branches have different pointer types; the derived one converts to the base one,
        // which gives the expression a single type.
        std::unique_ptr<TOSetupDataBuffert> converter =
            c.uncapped ? std::make_unique<TOSetupDataBuffert_12>(project.GetTerminal())
                       : std::make_unique<TOSetupDataBuffert>(project.GetTerminal());
        EXPECT_EQ(converter->GetMemoryLimit(), c.uncapped ? c.memory : std::min(c.memory, 65535));
        DSetupDataBuffert::SizeField size;
        // The largest size must pass and the next one must give 1004, which pins the limit to the
        // exact value.
        size.SetValue(c.largest);
        EXPECT_EQ(converter->CheckSize(size), 0);
        size.SetValue(c.largest + 1);
        EXPECT_EQ(converter->CheckSize(size), 1004);
    }
    // The real model: 110000 bytes counted as 65535.
    ProjectWithTerminal project(NamedModel("ZEV90_100"));
    // The field's text check applies the current model's limit by itself, so the same bound holds
    // where a user types the size: 65535 / 2 = 32767.
    DSetupDataBuffert buffer;
    EXPECT_TRUE(buffer.size.IsValidText("32767"));
    EXPECT_FALSE(buffer.size.IsValidText("32768"));
}

TEST(DataBufferRules, CompiledSizesAndTheNinetySeriesSettingsSize)
{
    ProjectWithTerminal project(NamedModel("ZEV90_100"));
    auto* converter = dynamic_cast<TOSetupDataBuffert*>(project.GetTerminal()->GetTOSetupDataBuffert());
    ASSERT_NE(converter, nullptr);
    EXPECT_EQ(converter->GetClassName(), "TOSetupDataBuffert");
    TOSetupDataBuffert_12 large(project.GetTerminal());
    DSetupDataBuffert buffer;
    EXPECT_EQ(buffer.size.GetValue(), 0u);
    // A size of 0 means no buffer, and then nothing is counted, not even the fixed part.
    EXPECT_EQ(converter->GetCompiledSize(buffer), 0);
    EXPECT_EQ(large.GetCompiledSize(buffer), 0);
    DSetupOnline other;
    // An object of another class counts as 0 here, unlike in the recipe converter, which still
    // adds its fixed bytes.
    EXPECT_EQ(converter->GetCompiledSize(other), 0);
    buffer.size.SetValue(200);
    // Two bytes for each unit of size plus a fixed part: 2 * 200 + 5 = 405. The _12 version has a
    // larger fixed part, 2 * 200 + 33 = 433.
    EXPECT_EQ(converter->GetCompiledSize(buffer), 405);
    EXPECT_EQ(large.GetCompiledSize(buffer), 433);
    buffer.size.SetValue(65535);
    // 2 * 65535 + 5 = 131075, more than 16 bits can hold. The size is also above this model's
    // limit of 32767, so the calculation does not depend on the size being valid.
    EXPECT_EQ(converter->GetCompiledSize(buffer), 131075);

    // The settings of the ninety series take the data buffer's size as theirs.
    project.Project().CreateParts(0);
    // This is the project's own record, not the local one above, so the project's parts have to be
    // created before it is fetched.
    DSetupDataBuffert* member = GetSetupDataBuffert();
    ASSERT_NE(member, nullptr);
    member->size.SetValue(200);
    auto* settings = dynamic_cast<DSetup*>(GetProjectSetup());
    ASSERT_NE(settings, nullptr);
    // Again 2 * 200 + 5. The local buffer still holds 65535, so 405 can only come from the
    // project's record.
    EXPECT_EQ(TOSetup_90(project.GetTerminal()).GetCompiledSize(*settings), 405);
    EXPECT_EQ(TOSetup_90_110(project.GetTerminal()).GetCompiledSize(*settings), 405);
    // Other models have no data buffer converter.
    for (const char* name : {"ZEVQ700_100", "TAVIRO30_400", "ZEV50_300"}) {
        ProjectWithTerminal other(NamedModel(name));
        EXPECT_EQ(other.GetTerminal()->GetTOSetupDataBuffert(), nullptr) << name;
    }
}

class DataBufferPlugInRules : public SetupRules {};

TEST_F(DataBufferPlugInRules, TheControlRegisterMustBeAWordAndTheReadRegisterEndsTheWalk)
{
    OpenModelObject("ZEV90_100");
    DSetupDataBuffert* buffer = GetSetupDataBuffert();
    ASSERT_NE(buffer, nullptr);
    // Obtained through the record's class, which looks it up for the current terminal, so the
    // model has to be open by now.
    auto* converter = DSetupDataBuffert::Converter();
    ASSERT_NE(converter, nullptr);
    // The read register answers 1001 whatever it holds, which ends the check of all fields
    // as valid: a size too large for the model is refused where it is entered, not there.
    // The walk went on to the size and refused it with 1004.
    buffer->size.SetValue(40000);
    // An empty control register and the word address "D100" both let the walk go on to the read
    // register, which ends it with 1001. The bit address "M10" is refused with 1012 before that.
    for (const auto& [address, code] : {std::pair<const char*, int32_t>{"", 1001}, {"D100", 1001}, {"M10", 1012}}) {
        buffer->ioControl.SetText(address);
        buffer->ioRead.SetText("M1");
        DDataField* failed = nullptr;
        EXPECT_EQ(converter->CheckAll(*buffer, &failed), code) << address;
        // With 1001 the pointer is set too, to the read register. A pointer that is not null is
        // therefore no proof of an error; the code has to be looked at.
        EXPECT_EQ(failed, code == 1001 ? static_cast<DDataField*>(&buffer->ioRead) : &buffer->ioControl);
        // The record's own check turns the code into yes or no and counts 1001 as yes.
        EXPECT_EQ(buffer->Check(nullptr), code == 1001) << address;
    }
    // Asked directly, the size check still refuses 40000, since the model's limit is 32767.
    EXPECT_EQ(converter->CheckSize(buffer->size), 1004);
    // The address is now unreadable rather than of the wrong kind, so the check has to fail,
    // though with a code that is left open.
    buffer->ioControl.SetRawText("Q?");
    const int32_t code = converter->CheckIOControl(buffer->ioControl);
    EXPECT_FALSE(code == 0 || code == 1001);
    EXPECT_EQ(converter->CheckIORead(buffer->ioRead), 1001);
    EXPECT_FALSE(converter->IsIOReadSupported(buffer->ioRead));
    // Starts from an unreadable control address, a filled read register and a size that is too
    // large, so all three fields have to be cleared for the lines below to hold.
    converter->SetDefaults(*buffer);
    EXPECT_EQ(buffer->ioControl.GetAddress(), "");
    EXPECT_EQ(buffer->ioRead.GetAddress(), "");
    EXPECT_EQ(buffer->size.GetValue(), 0u);
}

} // namespace
} // namespace td::test
