// The block converters' versions on the models that create them: which header fields a
// model has, the status word bits it offers, the defaults of new blocks, the checks of the
// later versions and the bytes blocks take in the terminal.

#include "compiler/ModelMaker.h"
#include "compiler/blocks/TOBlock.h"
#include "compiler/blocks/TOGraphicBlock.h"
#include "compiler/blocks/TOSystemBlock.h"
#include "core/DDataField.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/blocks/DSystemBlock.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/graphics/GraphicTypes.h"
#include "objects/lists/DKey.h"
#include "objects/lists/DKeyContainer.h"
#include "project/ProjectFixture.h"
#include "setup/DSetupRecipeSignals.h"
#include "setup/DSetupNetService.h"
#include "setup/DSetupNetServices.h"
#include "setup/SetupAccessors.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/models/Taviro30.h"
#include "terminal/models/Taviro41.h"
#include "terminal/models/Taviro67.h"
#include "terminal/models/Taviro69.h"
#include "terminal/models/Taviro70.h"
#include "terminal/models/Taviro91.h"
#include "terminal/models/ZevModels.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace td {
namespace {

using test::make;
using test::ModelMaker;

// The status word bits 0 to 9 a converter offers for block 5, as a string of 0 and 1.
std::string statusBits(TOBlock& converter, int32_t blockNo = 5)
{
    // The position in the string is the bit number, so "1110011001" reads as bits 0, 1, 2, 5, 6
    // and 9 offered. The expected strings in the tables below are read the same way, left to right
    // from bit 0.
    std::string bits;
    for (int32_t bit = 0; bit <= 9; ++bit)
        bits += converter.IsStatusWordBitSupported(bit, blockNo) ? '1' : '0';
    return bits;
}

// Each test builds its own project around a model. The converters and many block defaults depend
// on the current terminal, so the project has to exist before a block or converter is asked for.
class BlockVersions : public test::ProjectTest {
protected:
    void SetUp() override
    {
        // The base set-up runs only because it is called here; an override in a derived fixture
        // replaces it otherwise.
        ProjectTest::SetUp();
        RegisterGraphicTypes();
    }
};

// For every row the model is made the current terminal, its block converter is fetched, and the
// class name, the field questions, the status word bits and the name length are compared with the
// table. A new model version needs a row with all of these values.
TEST_F(BlockVersions, EachModelsBlockConverterOffersItsVersionsFields)
{
    struct Case {
        const char* name;
        // A maker and not a finished terminal: each pass calls it for a fresh terminal that the
        // project takes over. Terminals held by unique_ptr could not be listed here either, since
        // a braced vector copies its elements.
        ModelMaker model;
        const char* converter;
        bool blockName;
        // One flag stands for both the foreground and the background question, so a version
        // offering only one of the two colours would need a second flag.
        bool colors;
        bool password;
        // One flag stands for five mail questions: attachment, addresses, completion reset,
        // completion signal and mail signal. They are expected to agree on every listed model.
        bool mail;
        const char* bits;  // status word bits 0 to 9 for block 5
        // This limit is answered even where block names are not supported: the ZEV50 rows expect
        // 30 although their blockName is false.
        int32_t maxNameLength;
    };
    const std::vector<Case> cases = {
        {"ZEV50_230", make<ZEV50_230>(), "TOBlock", false, false, false, false, "1111111000", 30},
        {"ZEV50_300", make<ZEV50_300>(), "TOBlock_50_3", false, false, true, false, "1111111000", 30},
        {"ZEVQ700_100", make<ZEVQ700_100>(), "TOBlock_Q700", true, true, false, false, "1111111000", 30},
        {"ZEVQ700_120", make<ZEVQ700_120>(), "TOBlock_Q700_120", true, true, false, false, "1111111010", 30},
        {"ZEVQ300_100", make<ZEVQ300_100>(), "TOBlock_Q300", true, false, false, false, "1111111010", 30},
        {"ZEVQ200_100", make<ZEVQ200_100>(), "TOBlock_Q200", true, false, false, false, "1111111000", 20},
        {"ZEVQ100_400", make<ZEVQ100_400>(), "TOBlock_Q100", true, false, false, false, "1110011000", 20},
        {"ZEVQ900_100", make<ZEVQ900_100>(), "TOBlock_Q900", true, true, false, false, "1111111010", 30},
        // Touch keys take features 3, 4 and 8; languages add feature 9.
        {"TAVIRO69_420", make<TAVIRO69_420>(), "TOBlock_Q700_500", true, true, false, true, "1110011001", 30},
        {"TAVIRO30_420", make<TAVIRO30_420>(), "TOBlock_Q900_500", true, false, false, true, "1111111011", 30},
        {"TAVIRO67_420", make<TAVIRO67_420>(), "TOBlock_Q610_600", true, true, false, true, "1110011001", 30},
        {"TAVIRO41_420", make<TAVIRO41_420>(), "TOBlock_TAVIRO41_420", true, true, false, true, "1110011001", 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The project lives for one pass, and the converter is looked up after it because the
        // lookup goes by the current terminal. Fetching the converter before the loop would test
        // one model again and again.
        test::ProjectWithTerminal project(c.model());
        TOBlock& converter = *GetTOBlockForCurrentTerminal();
        EXPECT_EQ(converter.GetClassName(), c.converter);
        EXPECT_EQ(converter.IsBlockNameSupported(), c.blockName);
        EXPECT_EQ(converter.IsFgColorSupported(), c.colors);
        EXPECT_EQ(converter.IsBgColorSupported(), c.colors);
        EXPECT_EQ(converter.IsPasswordSupported(), c.password);
        for (bool supported : {converter.IsMailAttachSupported(), converter.IsMailToSupported(),
                               converter.IsMailComplIOResetSupported(), converter.IsIOMailComplSupported(),
                               converter.IsMailToSignalSupported()})
            EXPECT_EQ(supported, c.mail);
        // These three printer questions have no column because every row expects yes. The older
        // versions in the next test answer no to the same three.
        EXPECT_TRUE(converter.IsPrComplIOResetSupported() && converter.IsIOPrComplSupported() &&
                    converter.IsIOPrinterSupported());
        EXPECT_EQ(statusBits(converter), c.bits);
        EXPECT_EQ(converter.GetMaxBlockNameLength(), c.maxNameLength);
    }
}

// These converters are constructed by hand on some terminal, as no model lookup leads to them.
// Expected bits: version 10 has 0, 1, 2, 6 and 7; version 12 adds 5; version 40 has 0, 1, 2, 3, 5
// and 6.
TEST_F(BlockVersions, VersionsNoModelCreatesKeepTheirOwnFieldsAndBits)
{
    test::ProjectWithTerminal project(std::make_unique<ZEV50_300>());
    // The converters below get this plain pointer. They are declared after the project, so they
    // are destroyed before it and the terminal outlasts them.
    Terminal* terminal = GetCurrentTerminal();
    TOBlock_10 ten(terminal);
    TOBlock_12 twelve(terminal);
    TOBlock_40 forty(terminal);
    TOBlock_Q300_500 mail(terminal);
    TOSystemBlock_10 systemTen(terminal);
    TOSystemBlock_40 systemForty(terminal);
    EXPECT_EQ(statusBits(ten), "1110001100");
    EXPECT_EQ(statusBits(twelve), "1110011100");
    EXPECT_EQ(statusBits(forty), "1111011000");
    // The system block converters are asked through the same base type as the block converters.
    // The mail version stays out of the list, since only its mail fields and its defaults are
    // checked.
    for (TOBlock* converter : std::vector<TOBlock*>{&ten, &twelve, &forty, &systemTen, &systemForty}) {
        EXPECT_FALSE(converter->IsIOPrinterSupported());
        EXPECT_FALSE(converter->IsIOPrComplSupported());
        EXPECT_FALSE(converter->IsPrComplIOResetSupported());
        EXPECT_TRUE(converter->IsIODisplaySupported());
        EXPECT_TRUE(converter->IsStatusWordSupported());
    }
    EXPECT_FALSE(systemTen.IsPasswordSupported());
    EXPECT_FALSE(systemForty.IsPasswordSupported());
    EXPECT_TRUE(mail.IsMailToSupported());
    EXPECT_TRUE(mail.IsMailToSignalSupported());
    DGraphicBlock block;
    // The block was created while a ZEV50_300 is current, so the defaults of the version under
    // test have to be applied by an explicit call before the colours are compared.
    mail.SetDefaults(block);
    EXPECT_EQ(block.bgColor.GetValue(), 15u);
    EXPECT_EQ(block.fgColor.GetValue(), 0u);
}

// No defaults are set by hand here: constructing the block under the current terminal is enough to
// give it the colours. Versions of one model can differ, as ZEVQ700_100 expects 15 on 0 reversed
// to roles 15 and 0, while ZEVQ700_110 expects 1 and 15.
TEST_F(BlockVersions, NewBlocksTakeTheColoursOfTheirVersion)
{
    struct Case {
        const char* name;
        ModelMaker model;
        uint32_t background;
        uint32_t foreground;
    };
    const std::vector<Case> cases = {
        {"ZEVQ700_100", make<ZEVQ700_100>(), 15, 0}, {"ZEVQ700_110", make<ZEVQ700_110>(), 1, 15},
        {"ZEVQ300_100", make<ZEVQ300_100>(), 15, 0}, {"TAVIRO69_420", make<TAVIRO69_420>(), 1, 15},
        {"TAVIRO67_420", make<TAVIRO67_420>(), 0, 0}, {"TAVIRO41_420", make<TAVIRO41_420>(), 15, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ProjectWithTerminal project(c.model());
        DGraphicBlock block;
        EXPECT_EQ(block.bgColor.GetValue(), c.background);
        EXPECT_EQ(block.fgColor.GetValue(), c.foreground);
        // Cursor thickness and colour are expected to be 1 and 15 on every listed model, whatever
        // the block colours are, so they have no columns.
        EXPECT_EQ(block.cursorThickness.GetValue(), 1u);
        EXPECT_EQ(block.cursorColor.GetValue(), 15u);
    }
}

TEST_F(BlockVersions, LaterVersionsCheckColoursAndAnyPasswordLength)
{
    struct Case {
        const char* name;
        ModelMaker model;
        // The code expected for a password of seven characters; six are accepted in both rows. On
        // ZEV50_300 the limit therefore lies exactly between "123456" and "1234567".
        int32_t longPassword;
        // The code expected for colour number 999, which the earlier version lets pass and the
        // later one refuses.
        int32_t badColor;
    };
    const std::vector<Case> cases = {
        {"ZEV50_300", make<ZEV50_300>(), 1015, kValidationOk},
        {"TAVIRO69_420", make<TAVIRO69_420>(), kValidationOk, 1034},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ProjectWithTerminal project(c.model());
        TOBlock& converter = *GetTOBlockForCurrentTerminal();
        DGraphicBlock block;
        auto& password = block.password;
        password.SetText("123456");
        // The row holds only the code for the long password, so the one for six characters is
        // derived from it: a row with 1015 expects 0 here, the other expects the same
        // kValidationOk as for seven.
        EXPECT_EQ(converter.CheckPassword(password), c.longPassword == 1015 ? 0 : kValidationOk);
        password.SetText("1234567");
        EXPECT_EQ(converter.CheckPassword(password), c.longPassword);
        // Both colour checks judge the field handed to them, so one field of the block serves for
        // the foreground and the background check.
        auto& color = block.cursorColor;
        color.SetValue(999);
        EXPECT_EQ(converter.CheckFgColor(color), c.badColor);
        EXPECT_EQ(converter.CheckBgColor(color), c.badColor);
    }
}

// The list is split at commas and each entry must name an address that is set. Empty entries and
// repeats pass, as "1,,1" shows with address 1 set, but "01" is refused although address 1 exists.
TEST_F(BlockVersions, MailAddressesMustBeDefinedInTheMailClient)
{
    struct Case {
        std::string mailTo;
        std::vector<int32_t> defined;  // the mail client's addresses that are set
        int32_t code;
    };
    const std::vector<Case> cases = {
        {"1,3", {1, 3}, 0},
        {"1,3", {1}, 1075},
        {"", {}, 0},
        {"2", {}, 1075},  // without a mail client no address is defined
        {"1,,1", {1}, 0},
        {"01", {1}, 1075},
    };
    test::ProjectWithTerminal project(std::make_unique<TAVIRO69_420>());
    TOBlock& converter = *GetTOBlockForCurrentTerminal();
    ASSERT_TRUE(project.Project().CreateParts(0));
    DSetupNetServices& services = *GetSetupNetServices();
    // The cast to a reference throws if the service found is of another type, so the test stops
    // here and does not go on with the wrong object.
    auto& client = dynamic_cast<DSetupNetServiceSMTPClient&>(*services.FindService(DSetupNetService::kSMTPClient));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mailTo);
        // All cases share one mail client, so the addresses are emptied first. Without this,
        // address 3 set by the first case would still be there in the second, and "1,3" would be
        // accepted where 1075 is expected.
        for (auto& address : client.addresses)
            address.SetText("");
        for (const int32_t number : c.defined)
            client.addresses[size_t(number - 1)].SetText("operator@plant.example");
        DGraphicBlock block;
        block.mailTo.SetText(c.mailTo);
        EXPECT_EQ(converter.CheckMailTo(block.mailTo), c.code);
    }
    test::ProjectWithTerminal withoutMail(std::make_unique<ZEVQ700_100>());
    DGraphicBlock block;
    block.mailTo.SetText("7");
    // The converter is looked up again because the one above belongs to the first model.
    // ZEVQ700_100 has no mail fields, so an address that nobody defined is not objected to.
    EXPECT_EQ(GetTOBlockForCurrentTerminal()->CheckMailTo(block.mailTo), kValidationOk);
}

TEST_F(BlockVersions, GraphicBlockVersionsAnswerTheirOwnQuestions)
{
    struct Case {
        const char* name;
        ModelMaker model;
        const char* converter;
        int32_t mark;
        int32_t maxSize;
        // Covers both preload questions, the number of the background block and the flag beside
        // it.
        bool preload;
        bool cursor;
        const char* bits;
    };
    const std::vector<Case> cases = {
        {"ZEV90_100", make<ZEV90_100>(), "TOGraphicBlock", 0, 65535, false, false, "1001100000"},
        {"ZEV90_110", make<ZEV90_110>(), "TOGraphicBlock_90_11", 0, 65535, false, false, "1001101000"},
        {"ZEVQ700_100", make<ZEVQ700_100>(), "TOGraphicBlock_Q700", 1, -1, false, false, "1001101000"},
        {"ZEVQ700_120", make<ZEVQ700_120>(), "TOGraphicBlock_Q700_120", 1, -1, false, false, "1001101010"},
        {"TAVIRO70_420", make<TAVIRO70_420>(), "TOGraphicBlock_Q700_200", 1, -1, true, true, "1001101011"},
        // Touch keys: no cursor, no features 3, 4, 6 and 8.
        {"TAVIRO69_420", make<TAVIRO69_420>(), "TOGraphicBlock_Q700_200", 1, -1, true, false, "1000000001"},
        {"TAVIRO91_420", make<TAVIRO91_420>(), "TOGraphicBlock_Q900", 1, -1, true, false, "1000000001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ProjectWithTerminal project(c.model());
        // The lookup by type id and family gives the graphic block converter with its own
        // questions, such as the generation mark, which the general block converter type used in
        // the first test is not asked for.
        auto& converter = *GetFamilyConverter<TOGraphicBlock>(DGraphicBlock::kTypeId);
        EXPECT_EQ(converter.GetClassName(), c.converter);
        EXPECT_EQ(converter.GetGenerationMark(), c.mark);
        EXPECT_EQ(converter.GetMaxBlockSize(), c.maxSize);
        DGraphicBlock block;
        EXPECT_EQ(converter.IsPreloadBlockNoSupported(block), c.preload);
        EXPECT_EQ(converter.IsPreloadBlockSupported(block), c.preload);
        // The converter class alone does not decide this: TAVIRO70_420 and TAVIRO69_420 both get
        // TOGraphicBlock_Q700_200, yet only the first has a cursor. The status word bits of the
        // two differ as well.
        EXPECT_EQ(block.cursorColor.IsSupported(), c.cursor);
        EXPECT_EQ(block.cursorThickness.IsSupported(), c.cursor);
        EXPECT_EQ(statusBits(converter), c.bits);
    }
}

// The numbers sit on both sides of the limit: 989 is the last one accepted and 990 the first
// refused with 1004. Zero is accepted too.
TEST_F(BlockVersions, BackgroundBlockOfTheLaterGraphicBlocksIsAUserBlock)
{
    test::ProjectWithTerminal project(std::make_unique<TAVIRO70_420>());
    auto& converter = *GetFamilyConverter<TOGraphicBlock>(DGraphicBlock::kTypeId);
    const std::vector<std::pair<uint32_t, int32_t>> cases = {{0, 0}, {5, 0}, {989, 0}, {990, 1004}, {991, 1004},
                                                             {1000, 1004}};
    DGraphicBlock block;
    for (const auto& [number, code] : cases) {
        block.preloadBlockNo.SetValue(number);
        EXPECT_EQ(converter.CheckPreloadBlockNo(block.preloadBlockNo), code) << number;
    }
}

TEST_F(BlockVersions, GraphicBlockSizesCountWhatDiffersFromANewBlock)
{
    struct Case {
        const char* what;
        // Applied to a new block 5 before it is measured. A change to a field that the model lacks
        // must leave the size alone: colours add 4 on TAVIRO70_420 (119 to 123) and nothing on
        // TAVIRO30_420 (123).
        std::function<void(DBlock&)> change;
        int32_t taviro70;  // colours, 16 keys, background block
        int32_t taviro30;  // no colours, 8 keys, a key field
    };
    // A new block 5: memory overhead 109, the number 3, the graphic block 2 and the object
    // overhead 5; the key field of the model with soft keys adds its 4.
    const std::vector<Case> cases = {
        {"new", [](DBlock&) {}, 119, 123},
        {"name", [](DBlock& b) { b.name.SetText("Pumps"); }, 127, 131},
        {"colours", [](DBlock& b) { b.bgColor.SetValue(3); b.fgColor.SetValue(4); }, 123, 123},
        {"object", [](DBlock& b) { b.AddTail(new DGrRectangle); }, 122, 126},
        {"key", [](DBlock& b) {
             // One stored key makes all keys of the model count at 26 each, not just the one set:
             // 119 + 416 = 535 with 16 keys and 123 + 208 = 331 with 8.
             DKey key(2);
             key.type.SetValue(KeyFunction::Main);
             b.GetKeyContainer().StoreKey(2, key);
         }, 119 + 16 * 26, 123 + 8 * 26},
        {"background block", [](DBlock& b) { b.preloadBlockNo.SetValue(3); }, 122, 123},
        {"cursor thickness", [](DBlock& b) { b.cursorThickness.SetValue(2); }, 123, 123},
        {"mail", [](DBlock& b) { b.mailAttach.SetText("a.txt"); b.mailTo.SetText("1"); }, 136, 140},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool soft : {false, true}) {
            // One branch is converted to the base pointer explicitly because the two model
            // pointers have no common type for the conditional operator to settle on.
            test::ProjectWithTerminal project(soft ? std::unique_ptr<Terminal>(std::make_unique<TAVIRO30_420>())
                                                   : std::make_unique<TAVIRO70_420>());
            // Created after the project, so that its defaults are those of the model; the size
            // counts what differs from them.
            DGraphicBlock block(5);
            c.change(block);
            EXPECT_EQ(GetTOBlockForCurrentTerminal()->GetCompiledSize(block), soft ? c.taviro30 : c.taviro70) << soft;
        }
    }
    // A recipe directory counts where the recipes have directories.
    test::ProjectWithTerminal project(std::make_unique<TAVIRO70_420>());
    DGraphicBlock block(5);
    block.recipeDirectory.SetValue(2);
    // The directory number is already set but adds nothing until directories are switched on
    // below; then the same block takes 3 more, 122.
    EXPECT_EQ(GetTOBlockForCurrentTerminal()->GetCompiledSize(block), 119);
    ASSERT_TRUE(project.Project().CreateParts(0));
    GetSetupRecipeSignals()->enableDirectories.SetValue(true);
    EXPECT_EQ(GetTOBlockForCurrentTerminal()->GetCompiledSize(block), 122);
    // The first generation's blocks all take the same.
    test::ProjectWithTerminal old(std::make_unique<ZEV90_100>());
    // The same block is measured under another terminal: its directory number is still 2, but the
    // size here is the fixed 51.
    EXPECT_EQ(GetTOBlockForCurrentTerminal()->GetCompiledSize(block), 51);
}

// In the first part a system block costs nothing while empty and a fixed amount as soon as it
// holds a password or a key. The second part covers the later generation, where even a block
// without keys or password has a size.
TEST_F(BlockVersions, SystemBlocksTakeRoomOnlyWhenTheyCarrySomething)
{
    struct Case {
        const char* name;
        ModelMaker model;
        int32_t empty;
        int32_t carrying;
    };
    const std::vector<Case> cases = {
        {"ZEV50_230", make<ZEV50_230>(), 0, 19},
        {"ZEV50_300", make<ZEV50_300>(), 0, 44},
        {"ZEV90_100", make<ZEV90_100>(), 0, 51},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ProjectWithTerminal project(c.model());
        auto& converter = *GetFamilyConverter<TOSystemBlock>(DSystemBlock::kTypeId);
        DSystemBlock block(991);
        EXPECT_EQ(converter.GetCompiledSize(block), c.empty);
        block.password.SetText("12");
        EXPECT_EQ(converter.GetCompiledSize(block), c.carrying);
        // The password is taken out again so that the key alone has to bring the size back to the
        // carrying value.
        block.password.SetText("");
        DKey key(1);
        key.type.SetValue(KeyFunction::Main);
        block.GetKeyContainer().StoreKey(1, key);
        EXPECT_EQ(converter.GetCompiledSize(block), c.carrying);
        // An ordinary number such as 5 is refused for a system block with 1048, while 991 is
        // accepted.
        block.SetNo(5);
        EXPECT_EQ(converter.CheckNo(block.no), 1048);
        block.SetNo(991);
        EXPECT_EQ(converter.CheckNo(block.no), 0);
    }
    // The later generation counts field by field: 109, the number 3, the object overhead
    // 5, then what differs.
    test::ProjectWithTerminal project(std::make_unique<TAVIRO70_420>());
    auto& converter = *GetFamilyConverter<TOSystemBlock>(DSystemBlock::kTypeId);
    DSystemBlock block(991);
    // The name's length is read from the block, so the test does not depend on which name a new
    // system block gets. A name of 5 characters would give 117 + 5 + 3 = 125.
    const int32_t named = 117 + static_cast<int32_t>(block.name.Get().size()) + 3;
    EXPECT_EQ(converter.GetCompiledSize(block), named);
    block.statusWord.SetValue(1);
    EXPECT_EQ(converter.GetCompiledSize(block), named + 3);
    DKey key(1);
    key.type.SetValue(KeyFunction::Main);
    block.GetKeyContainer().StoreKey(1, key);
    // The changes add up, since the status word is still set: 3 for it and 16 * 20 = 320 for the
    // keys. A key takes 20 here, against 26 in the graphic block on the same model.
    EXPECT_EQ(converter.GetCompiledSize(block), named + 3 + 16 * 20);
}

} // namespace
} // namespace td
