// Touch keys on real terminal models of each converter version: defaults and the fields
// written per version, the functions and events each version accepts, the fields each
// function lists, text lengths, the whole-object check with its failing field, the size
// rules, diagram references, the terminal change to key boxes, the project file and the
// clipboard archive.

#include "ListFixture.h"

#include "compiler/graphics/TOGrTouchKey.h"
#include "core/Validation.h"
#include "objects/ScreenFixture.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DDigProp.h"
#include "objects/graphics/DGrDigFill.h"
#include "objects/graphics/DGrGroup.h"
#include "objects/graphics/DGrKeyBox.h"
#include "objects/graphics/DGrTouchKey.h"
#include "objects/lists/DKey.h"
#include "objects/lists/DMacrosContainer.h"
#include "objects/lists/DSymbol.h"
#include "objects/lists/DSymbolContainer.h"
#include "core/DFuncContainer.h"
#include "platform/SettingsStore.h"
#include "platform/Files.h"
#include "project/ProjectFile.h"
#include "setup/DSetupPrinter.h"
#include "setup/DSetupRecipeSignals.h"
#include "setup/SetupAccessors.h"
#include "support/ObjectRect.h"
#include "support/PrintCanvas.h"
#include "terminal/TDisplay.h"
#include "terminal/models/Taviro41.h"
#include "terminal/models/Taviro71.h"
#include "terminal/models/ZevModels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace td::test {
namespace {

using ModelMaker = std::function<std::unique_ptr<Terminal>()>;

// Gives back a function that builds a terminal, not a terminal. The version table can then be set
// up statically, and each test that walks it gets a new model to hand over to UseModel, which
// takes ownership.
template <class Model>
ModelMaker make()
{
    return [] { return std::make_unique<Model>(); };
}

// One row per converter version. The converter name is compared with what GetClassName returns and
// also picks the expectations that differ between versions. The position of a row matters too,
// because EachVersionAcceptsItsFunctionsAndEvents uses it as the index into its accepted columns.
struct ConverterVersion {
    const char* converter;
    ModelMaker model;
};

// One model of each converter version, oldest first.
const ConverterVersion kVersions[] = {
    {"TOGrTouchKey_Q710_200", make<ZEVQ710_200>()},   {"TOGrTouchKey_Q710_400", make<ZEVQ710_400>()},
    {"TOGrTouchKey_Q910_500", make<TAVIRO71_300>()},  {"TOGrTouchKey_Q910_600", make<TAVIRO71_400>()},
    {"TOGrTouchKey_Q910_620", make<TAVIRO71_420>()},  {"TOGrTouchKey_TAVIRO41_420", make<TAVIRO41_420>()},
};

// A ZEVQ710_400 whose colour check has nothing to say (1001).
class NoColorCheckModel : public ZEVQ710_400 {
public:
    // Answers 1001 for whatever colour field it is handed, so a whole-object check on this model
    // gets no further than its colour step.
    int32_t CheckColor(DDataField&) override { return 1001; }
};

// The tests choose a model with UseModel before they build a key, because a new key takes its
// defaults from the current terminal. State that outlives one helper call is the current project
// with its terminal, the settings store and the terminal kept in m_previous.
class TouchKeys : public ListTest {
protected:
    // The settings store is a singleton and outlasts the test. If "Yes" stayed in AppendRecipe, a
    // later test would see function 31 accepted on TAVIRO71_300, where the table of accepted
    // functions expects a refusal.
    void TearDown() override
    {
        SettingsStore::Instance().WriteProfileString("General", "AppendRecipe", "");
        ListTest::TearDown();
    }

    // Swaps the model and then adapts just the object passed in, not the rest of the project. The
    // result is that of the object's own OnTerminalChange.
    bool ChangeTo(std::unique_ptr<Terminal> model, DBase& object, bool apply = true)
    {
        // SetTerminal hands back the terminal it replaced. It must stay alive here because the
        // scope on the next line holds only a raw pointer to it while the object compares old and
        // new model.
        m_previous = m_project->SetTerminal(std::move(model));
        PreviousDriverAndTerminalScope scope(nullptr, m_previous.get());
        return object.OnTerminalChange(apply);
    }

    // Finds the block or creates it on first use, so repeated calls with one number reach the same
    // block. The result is null when the block can't be made or is not a graphic block; callers
    // use it without asking.
    DGraphicBlock* Block(int32_t no = 10)
    {
        auto* block = dynamic_cast<DGraphicBlock*>(GetBlockContainer()->FindBlock(no));
        return block ? block : dynamic_cast<DGraphicBlock*>(GetBlockContainer()->CreateBlock(no, true));
    }

    // The assertions leave only this helper when they fail, not the calling test. The test runs on
    // without the symbol and its later expectations fail as well.
    void AddSymbol(const std::string& name, int32_t width, int32_t height)
    {
        DSymbol symbol;
        symbol.name.SetText(name);
        ASSERT_TRUE(symbol.AllocBitmap(width, height));
        ASSERT_TRUE(GetSymbolContainer()->AddSymbol(symbol));
    }

    // The field pointer is cleared first, so a pointer left from an earlier check can't be
    // mistaken for the answer when the converter names no field.
    static int32_t CheckAll(DGrTouchKey& key, DDataField*& failing)
    {
        failing = nullptr;
        return DGrTouchKey::Converter()->CheckAll(key, failing);
    }

    // One way to spoil a key and what the check must say about it. The field is given as a
    // function because the key does not exist yet when the table is written; an empty function
    // means that no field may be reported.
    struct CheckCase {
        const char* what;
        std::function<void(DGrTouchKey&)> shape;
        int32_t code;
        std::function<DDataField*(DGrTouchKey&)> field;
    };
    // Each case on a new key with the address: the whole-object check's code and field, and
    // the key's own check passing exactly for an accepting code.
    static void ExpectChecks(const char* address, std::initializer_list<CheckCase> cases)
    {
        for (const CheckCase& c : cases) {
            SCOPED_TRACE(c.what);
            DGrTouchKey key;
            // The address goes in before the case shapes the key, so a case can replace it or
            // empty it.
            key.IO().SetText(address);
            c.shape(key);
            DDataField* failing = nullptr;
            EXPECT_EQ(CheckAll(key, failing), c.code);
            // The field is compared for accepting codes too: code 0 comes with none, while 1001 is
            // expected to leave the colour field set.
            EXPECT_EQ(failing, c.field ? c.field(key) : nullptr);
            EXPECT_EQ(key.CheckSelf(), IsAcceptingCode(c.code));
            // Drops the message of a refused key, so that the next case starts without it.
            ClearValidationMessage();
        }
    }

    std::unique_ptr<Terminal> m_previous;
};

// Counts how often the line occurs, overlapping hits included.
size_t count(const std::string& text, const std::string& line)
{
    size_t n = 0;
    // The search moves on by one character, not by the length of the match, because neighbouring
    // lines share a newline. With newline, a, newline, a, newline and a search for newline, a,
    // newline the hits are at 0 and 2; skipping the whole match would count only the first.
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
        ++n;
    return n;
}

// ---- defaults and fields -------------------------------------------------------------------

TEST_F(TouchKeys, NewKeysTakeTheirVersionsDefaultsAndWriteOnlyTheirFields)
{
    for (const ConverterVersion& v : kVersions) {
        SCOPED_TRACE(v.converter);
        // The model has to be current before the key is built: the background colour below is 15
        // on one version and 7 on the others, and the key takes it in its constructor.
        UseModel(v.model());
        ASSERT_NE(GetCurrentTerminal()->GetTOGrTouchKey(), nullptr);
        EXPECT_EQ(GetCurrentTerminal()->GetTOGrTouchKey()->GetClassName(), v.converter);
        DGrTouchKey key;
        EXPECT_TRUE(key.IsSupportedByTerminal());
        EXPECT_EQ(RectOf(key), GrRect(0, 0, 40, 40));
        EXPECT_EQ(key.Type().GetValue(), 1);
        EXPECT_EQ(key.IOEventType().GetValue(), 1);
        EXPECT_EQ(key.ButtonType().GetValue(), 2);
        const bool taviro41 = std::string(v.converter) == "TOGrTouchKey_TAVIRO41_420";
        EXPECT_EQ(key.BgColor().GetValue(), taviro41 ? 15u : 7u);
        EXPECT_EQ(key.EventValue().Get(), "0");
        EXPECT_EQ(key.Gain().GetValue(), 1.0);
        // Only the last two versions of the table write texts and symbol, so the same seven lines
        // are expected once there and not at all on the four older ones.
        const bool texts = std::string(v.converter).find("_Q910_620") != std::string::npos || taviro41;
        const std::string text = ExportOf(key);
        // Type 1 with the momentary event: the texts, the settings and the IO, each once.
        for (const char* line : {"Text_0=", "Text_4=", "SymbolPosition=", "TextPosition=", "TextColor=", "Adjust=",
                                 "Symbol="}) {
            EXPECT_EQ(count(text, std::string("\n") + line), texts ? 1u : 0u) << line << "\n" << text;
        }
        // Every touch key has its font, also where the record sends it only with the texts.
        for (const char* line :
             {"Type=I/O\n", "BgColor=", "ButtonType=Rectangular\n", "IOEvent=Momentary\n", "IO=", "Font="})
            EXPECT_EQ(count(text, std::string("\n") + line), 1u) << line << "\n" << text;
        // The newline in front ties the match to the start of a line. Without it a search for
        // Value= would also hit EventValue= or MinValue=.
        for (const char* line : {"\nBlockNo=", "\nValue=", "\nEventValue=", "\nMinValue="})
            EXPECT_EQ(count(text, line), 0u) << line;
    }
}

// Row 31 expects a refusal on the third version, TAVIRO71_300. That holds only while the
// AppendRecipe setting is not "Yes", which is why TearDown empties it.
TEST_F(TouchKeys, EachVersionAcceptsItsFunctionsAndEvents)
{
    struct Case {
        int32_t type;
        // The columns follow the order of kVersions and are indexed by the same counter. A new
        // version needs a wider array and a new column in each row; a column left out would read
        // as false.
        bool accepted[6];  // per version, oldest first
    } functions[] = {
        {1, {true, true, true, true, true, true}},       {21, {true, true, true, true, true, true}},
        {9, {false, false, false, false, false, false}}, {10, {false, false, false, false, false, false}},
        {22, {true, true, true, true, true, true}},      {14, {false, true, true, true, true, true}},
        {29, {false, false, true, true, true, true}},    {31, {false, false, false, true, true, true}},
        {32, {false, false, false, true, true, true}},   {33, {false, false, false, false, false, false}},
        {36, {false, false, false, false, false, false}},
    }, events[] = {
        {4, {true, true, true, true, true, true}},      {5, {false, false, false, true, true, true}},
        {8, {false, false, false, true, true, true}},   {9, {false, false, false, false, true, true}},
        {10, {false, false, false, false, false, false}},
    };
    for (size_t n = 0; n < std::size(kVersions); ++n) {
        SCOPED_TRACE(kVersions[n].converter);
        UseModel(kVersions[n].model());
        // One key serves both tables, because IsValueAllowed only asks about a value and the key
        // keeps its function and event.
        DGrTouchKey key;
        for (const Case& c : functions)
            EXPECT_EQ(key.Type().IsValueAllowed(c.type), c.accepted[n]) << "function " << c.type;
        for (const Case& c : events)
            EXPECT_EQ(key.IOEventType().IsValueAllowed(c.type), c.accepted[n]) << "event " << c.type;
    }
}

TEST_F(TouchKeys, AppendingNeedsTheSettingOnTheFiveHundredAndDirectoriesTheRecipeSettings)
{
    UseModel(std::make_unique<TAVIRO71_300>());
    DGrTouchKey key;
    // The setting is compared exactly: an empty value, lower case and a trailing blank are each
    // refused. Only "Yes" opens function 31.
    for (const char* setting : {"", "yes", "Yes "})  {
        SettingsStore::Instance().WriteProfileString("General", "AppendRecipe", setting);
        EXPECT_FALSE(key.Type().IsValueAllowed(31)) << setting;
    }
    SettingsStore::Instance().WriteProfileString("General", "AppendRecipe", "Yes");
    // The key was built before the setting was written and still answers differently now, so the
    // allowed functions are worked out at the moment of asking. Function 32 stays closed on this
    // version.
    EXPECT_TRUE(key.Type().IsValueAllowed(31));
    EXPECT_FALSE(key.Type().IsValueAllowed(32));

    UseModel(std::make_unique<TAVIRO71_420>());
    for (const int32_t type : {33, 34, 35})
        EXPECT_FALSE(key.Type().IsValueAllowed(type)) << type;
    // Functions 33 to 35 depend on the project's recipe setup and not only on the version. The
    // same key refuses them just before this line and accepts them right after it.
    GetSetupRecipeSignals()->enableDirectories.SetValue(true);
    for (const int32_t type : {33, 34, 35})
        EXPECT_TRUE(key.Type().IsValueAllowed(type)) << type;
}

TEST_F(TouchKeys, TheFunctionListsItsOwnFieldsOnly)
{
    UseModel(std::make_unique<TAVIRO71_420>());
    DGrTouchKey key;
    key.Type().SetValue(11);
    key.BlockNo().SetValue(12);
    // The address is stored in the key although a block jump has no use for it. The export below
    // must leave it out, so what is written follows from the function and not from which fields
    // hold a value.
    key.IO().SetText(kBit);
    std::string text = ExportOf(key);
    EXPECT_EQ(count(text, "\nBlockNo=12\n"), 1u) << text;
    EXPECT_EQ(count(text, "\nIO="), 0u) << text;

    // A stray IO line of a block jump is ignored; copying keeps the target's IO.
    DGrTouchKey read;
    // A word address is set beforehand, so that after the import it is clear whether the IO line
    // was skipped or taken: D8192 must still be there, not the M address of the line.
    read.IO().SetText(kWord);
    ImportInto(read, "[GrTouchKey]\nType=BlockJump\nBlockNo=7\nIO=M1@8\n");
    EXPECT_EQ(read.Type().GetValue(), 11);
    EXPECT_EQ(read.BlockNo().GetValue(), 7u);
    EXPECT_EQ(read.IO().GetAddress(), "D8192");
    DGrTouchKey target;
    target.IO().SetText(kWord);
    // Copying takes over just the fields of the source's function. The source holds a bit address
    // and the target a word address, yet the two count as equal afterwards, since the comparison
    // looks at the same set of fields.
    target.CopyFrom(key);
    EXPECT_EQ(target.BlockNo().GetValue(), 12u);
    EXPECT_EQ(target.IO().GetAddress(), "D8192");
    EXPECT_TRUE(target.IsEqualTo(key));

    // Which lines must and must not appear for a function and event. With function 1 the event
    // decides: 7 adds EventValue, 9 adds the two limits, offset and gain, 2 leaves the address
    // alone. Function 32 uses Value in place of BlockNo, and function 3 lists none of these
    // fields.
    struct Case {
        int32_t type, event;
        std::vector<const char*> present, absent;
    } cases[] = {
        {1, 7, {"\nIO=", "\nEventValue=0\n"}, {"\nMinValue=", "\nBlockNo=", "\nValue="}},
        {1, 9, {"\nMinValue=", "\nMaxValue=", "\nOffset=", "\nGain="}, {"\nEventValue=", "\nValue="}},
        {1, 2, {"\nIO="}, {"\nEventValue=", "\nMinValue="}},
        {32, 1, {"\nValue=0\n"}, {"\nIO=", "\nEventValue=", "\nBlockNo="}},
        {3, 7, {}, {"\nIO=", "\nEventValue=", "\nValue=", "\nBlockNo=", "\nMinValue="}},
    };
    for (const Case& c : cases) {
        // Function and event in one number for the failure output: 109 is function 1 with event 9,
        // 3201 is function 32 with event 1.
        SCOPED_TRACE(c.type * 100 + c.event);
        // The same key goes through the rows and still holds block 12 and the bit address from
        // above. The absent lines are therefore real omissions and not just empty fields.
        key.Type().SetValue(c.type);
        key.IOEventType().SetValue(c.event);
        text = ExportOf(key);
        for (const char* line : c.present)
            EXPECT_EQ(count(text, line), 1u) << line << "\n" << text;
        for (const char* line : c.absent)
            EXPECT_EQ(count(text, line), 0u) << line << "\n" << text;
    }
}

TEST_F(TouchKeys, OnAndOffReadAsSetAndResetAndAreWrittenAsSuch)
{
    UseModel(std::make_unique<TAVIRO71_420>());
    DGrTouchKey key;
    // On and Off are second spellings understood only when reading. They end up as the values 3
    // and 4, and the export writes these as Set and Reset, so a file changes its wording after one
    // load and save.
    ImportInto(key, "[GrTouchKey]\nIOEvent=On\n");
    EXPECT_EQ(key.IOEventType().GetValue(), 3);
    EXPECT_EQ(count(ExportOf(key), "\nIOEvent=Set\n"), 1u);
    ImportInto(key, "[GrTouchKey]\nIOEvent=Off\n");
    EXPECT_EQ(key.IOEventType().GetValue(), 4);
    EXPECT_EQ(count(ExportOf(key), "\nIOEvent=Reset\n"), 1u);
    // The keyword match is exact.
    ImportInto(key, "[GrTouchKey]\nIOEvent=on\n");
    // The value is still 4 from the Off line before. A match that ignored case would have turned
    // it into 3.
    EXPECT_EQ(key.IOEventType().GetValue(), 4);
}

TEST_F(TouchKeys, TextsHoldFortyCharactersAndCountTheirLines)
{
    UseModel(std::make_unique<TAVIRO71_420>());
    DGrTouchKey key;
    EXPECT_TRUE(key.Text(0).IsValidText(std::string(40, 'a')));
    ClearValidationMessage();
    // Forty characters is the last length taken and 41 the first refused. The message is cleared
    // after both calls so that nothing carries over.
    EXPECT_FALSE(key.Text(0).IsValidText(std::string(41, 'a')));
    ClearValidationMessage();
    EXPECT_EQ(key.GetTextLineCount(), 0);
    key.Text(0).SetText("Start");
    key.Text(2).SetText("Pump 2");
    // The count runs up to the last text that is set, so the empty text 1 between "Start" and
    // "Pump 2" counts as a line: texts 0 and 2 give 3 and not 2. The longest text is "Pump 2" with
    // 6 characters.
    EXPECT_EQ(key.GetTextLineCount(), 3);
    EXPECT_EQ(key.GetMaxTextLength(), 6);
    // A text property counts in the longest text.
    auto* prop = new DDigProp;
    // The property name picks the text it replaces at run time. Its on value "Running fast" has 12
    // characters and so beats the 6 of the key's own texts.
    prop->propertyName.SetText("TEXT3");
    prop->onValue.SetText("Running fast");
    key.GetOrCreateFunctions()->AddTail(prop);
    EXPECT_EQ(key.GetMaxTextLength(), 12);
    // Where the model has no texts the limit is 0.
    UseModel(std::make_unique<TAVIRO71_400>());
    // The key still holds its texts from the former model. The limit and the support of a text are
    // asked of the current terminal, so both change without the key being touched.
    EXPECT_EQ(key.GetMaxTextLength(), 0);
    EXPECT_FALSE(key.Text(0).IsSupported());
}

// ---- the check -----------------------------------------------------------------------------

TEST_F(TouchKeys, TheLimitsAndTheScalingRefuseWhatTheConverterRefuses)
{
    UseModel(std::make_unique<TAVIRO71_420>());
    DGrTouchKey key;
    // The field pointers lead into the one key above, so it has to outlive the table.
    struct Case {
        DDouble* field;
        double value;
        int32_t code;  // 0: taken
    };
    // The four fields took every value: their checks had no caller, and a key went to the
    // terminal with a gain of 0.
    const Case cases[] = {
        {&key.Gain(), 0.0, 1003},      {&key.Gain(), 1e-38, 1041},     {&key.Gain(), 2.5, 0},
        {&key.MinValue(), 0.0, 0},     {&key.MinValue(), -1e39, 1042}, {&key.MaxValue(), 1e-38, 1041},
        {&key.MaxValue(), 32767.0, 0}, {&key.Offset(), 5e38, 1042},    {&key.Offset(), -3.5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field->GetKeyword()) + " " + std::to_string(c.value));
        EXPECT_EQ(c.field->IsInRange(c.value), c.code == 0);
        // The code is read only after a refusal; after an accepted value it says nothing about
        // this case.
        if (c.code != 0) {
            EXPECT_EQ(GetLastValidationCode(), c.code);
        }
    }
}

// The check stops at the first broken rule, so some cases break two at once to pin the order: the
// function comes before the symbol, the security level before the colour, and the colour before
// the address. Moving a rule in the converter changes which field the user is sent to.
TEST_F(TouchKeys, TheCheckReportsTheFirstFailingRuleWithItsField)
{
    UseModel(std::make_unique<TAVIRO71_420>());
    TDisplay& display = *GetCurrentTerminal()->GetDisplay();
    // Sizes are taken from the display so that the cases follow the model. A symbol needs 12
    // pixels around it: on a display 320 wide, 308 would just fit, while 310 would need 322 and is
    // refused.
    AddSymbol("WIDE", display.GetWidth() - 10, 10);
    AddSymbol("FITS", display.GetWidth() - 12, display.GetHeight() - 12);
    // Each case starts from a momentary key on a bit address. Event and address must agree in
    // kind, and a mismatch is blamed on the event, not the address. A block jump passes without
    // any address. Symbol position 10 stretches the symbol to the key, so even the wide one passes
    // there.
    ExpectChecks(kBit, {
        {"sound", [](DGrTouchKey&) {}, 0, nullptr},
        {"increment", [](DGrTouchKey& k) { k.Type().SetValue(9); }, 1005, [](DGrTouchKey& k) { return &k.Type(); }},
        {"unknown symbol", [](DGrTouchKey& k) { k.Symbol().SetText("NOPE"); k.Type().SetValue(9); }, 1005,
         [](DGrTouchKey& k) { return &k.Type(); }},
        {"unknown symbol", [](DGrTouchKey& k) { k.Symbol().SetText("NOPE"); k.ButtonType().SetValue(7); }, 1018,
         [](DGrTouchKey& k) { return &k.Symbol(); }},
        {"button", [](DGrTouchKey& k) { k.ButtonType().SetValue(4); }, 1005,
         [](DGrTouchKey& k) { return &k.ButtonType(); }},
        {"security level", [](DGrTouchKey& k) { k.SecurityLevel().SetValue(99999); k.BgColor().SetValue(70000); }, 1035,
         [](DGrTouchKey& k) { return &k.SecurityLevel(); }},
        {"colour", [](DGrTouchKey& k) { k.BgColor().SetValue(70000); k.IO().SetText(""); }, 1034,
         [](DGrTouchKey& k) { return &k.BgColor(); }},
        {"block", [](DGrTouchKey& k) { k.Type().SetValue(11); k.BlockNo().SetValue(5000); }, 1048,
         [](DGrTouchKey& k) { return &k.BlockNo(); }},
        {"block jump without IO", [](DGrTouchKey& k) { k.Type().SetValue(11); k.IO().SetText(""); }, 0, nullptr},
        {"no IO", [](DGrTouchKey& k) { k.IO().SetText(""); }, 1031, [](DGrTouchKey& k) { return &k.IO(); }},
        {"bad IO", [](DGrTouchKey& k) { k.IO().SetText("QQ7"); }, 1009, [](DGrTouchKey& k) { return &k.IO(); }},
        {"event", [](DGrTouchKey& k) { k.IOEventType().SetValue(10); }, 1005,
         [](DGrTouchKey& k) { return &k.IOEventType(); }},
        {"analog event on a bit", [](DGrTouchKey& k) { k.IOEventType().SetValue(7); }, 1076,
         [](DGrTouchKey& k) { return &k.IOEventType(); }},
        {"digital event on a word", [](DGrTouchKey& k) { k.IO().SetText(kWord); }, 1077,
         [](DGrTouchKey& k) { return &k.IOEventType(); }},
        {"analog input on a word", [](DGrTouchKey& k) { k.IO().SetText(kWord); k.IOEventType().SetValue(9); }, 0,
         nullptr},
        {"symbol too wide", [](DGrTouchKey& k) { k.Symbol().SetText("WIDE"); }, 1019,
         [](DGrTouchKey& k) { return &k.Symbol(); }},
        {"stretched symbol", [](DGrTouchKey& k) { k.Symbol().SetText("WIDE"); k.SymbolPosition().SetValue(10); }, 0,
         nullptr},
        {"largest symbol", [](DGrTouchKey& k) { k.Symbol().SetText("FITS"); }, 0, nullptr},
    });
}

// A colour check that has nothing to say (1001) ends the whole-object check as valid: the
// rules after it are not asked. The checks before it still refuse.
TEST_F(TouchKeys, OlderVersionsDriveBitsOnlyAndAColourCheckWithoutVerdictEndsTheCheck)
{
    UseModel(std::make_unique<ZEVQ710_400>());
    DGrTouchKey key;
    key.IO().SetText(kWord);
    DDataField* failing = nullptr;
    // This version refuses the word address itself, with 1010 on the IO field. On TAVIRO71_420 the
    // same address gets past that rule and only the event is refused, with 1077.
    EXPECT_EQ(CheckAll(key, failing), 1010);
    EXPECT_EQ(failing, &key.IO());

    // Without the mend the walk went on past 1001 and refused these keys.
    UseModel(std::make_unique<NoColorCheckModel>());
    // The cases show where the colour step sits. Function and button are judged before it and
    // still give 1005; address, block number and event come after it and are not reached. The
    // colour field stays reported although the code accepts the key.
    ExpectChecks("", {
        {"no IO", [](DGrTouchKey&) {}, 1001, [](DGrTouchKey& k) { return &k.BgColor(); }},
        {"bad IO", [](DGrTouchKey& k) { k.IO().SetText("QQ7"); }, 1001, [](DGrTouchKey& k) { return &k.BgColor(); }},
        {"word IO", [](DGrTouchKey& k) { k.IO().SetText(kWord); }, 1001, [](DGrTouchKey& k) { return &k.BgColor(); }},
        {"bad block", [](DGrTouchKey& k) { k.Type().SetValue(11); k.BlockNo().SetValue(5000); }, 1001,
         [](DGrTouchKey& k) { return &k.BgColor(); }},
        {"bad event", [](DGrTouchKey& k) { k.IOEventType().SetValue(10); }, 1001,
         [](DGrTouchKey& k) { return &k.BgColor(); }},
        {"bad function", [](DGrTouchKey& k) { k.Type().SetValue(9); }, 1005, [](DGrTouchKey& k) { return &k.Type(); }},
        {"bad button", [](DGrTouchKey& k) { k.ButtonType().SetValue(4); }, 1005,
         [](DGrTouchKey& k) { return &k.ButtonType(); }},
    });
}

// ---- size ----------------------------------------------------------------------------------

TEST_F(TouchKeys, ResizingKeepsTheMinimumTheTextsAndTheSymbolNeed)
{
    UseModel(std::make_unique<TAVIRO71_420>());
    AddSymbol("PUMP", 30, 20);
    DFFont font;
    // A font of the model is fixed here so that the expected sizes can be worked out from its
    // cell; the text cases with a normal position copy it into their key.
    GetCurrentTerminal()->GetFontName(1, font);
    const int32_t cellWidth = static_cast<int32_t>(font.GetWidth());
    const int32_t cellHeight = static_cast<int32_t>(font.GetHeight());
    // With a cell width of 0 the text would add nothing to the expected width, and the cases could
    // not show that it counts.
    ASSERT_GT(cellWidth, 0);
    using Shape = std::function<void(DGrTouchKey&)>;
    // Smallest sizes by content. With a cell of 8 by 16, two lines of at most four characters need
    // 12 + 8 * 4 = 44 by 2 * (16 + 2) + 12 = 48. A circular key adds no 12-pixel border: 32 by 18.
    // Stretched text ignores the font and takes 5 pixels a character: 6 * 5 + 12 = 42 by 17. The
    // 30 by 20 symbol gives 42 by 32.
    struct Case {
        const char* what;
        Shape shape;
        int32_t width, height;
    } cases[] = {
        {"nothing", [](DGrTouchKey&) {}, 12, 12},
        {"two lines on a rectangular key",
         [&](DGrTouchKey& k) { k.Font().CopyFrom(font); k.Text(0).SetText("abcd"); k.Text(1).SetText("x"); },
         12 + cellWidth * 4, 2 * (cellHeight + 2) + 12},
        {"a circular key", [&](DGrTouchKey& k) { k.Font().CopyFrom(font); k.ButtonType().SetValue(1); k.Text(0).SetText("abcd"); },
         cellWidth * 4, cellHeight + 2},
        {"stretched text", [](DGrTouchKey& k) { k.TextPosition().SetValue(10); k.Text(0).SetText("abcdef"); },
         12 + 30, 5 + 12},
        {"a symbol", [](DGrTouchKey& k) { k.Symbol().SetText("PUMP"); }, 42, 32},
        {"a stretched symbol", [](DGrTouchKey& k) { k.Symbol().SetText("PUMP"); k.SymbolPosition().SetValue(10); }, 14, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DGrTouchKey key;
        c.shape(key);
        // The rectangle must be set after the shape, since the minimum depends on what the key
        // holds by then. The request is 3 by 2 pixels, as both corners belong to the rectangle.
        key.SetRect(GrRect(20, 30, 22, 31));
        // The upper left corner stays and the key grows to the right and down. The plain key ends
        // at 20 + 12 - 1 = 31 and 30 + 12 - 1 = 41. The maximum with 3 and 2 covers a minimum
        // smaller than the request.
        EXPECT_EQ(RectOf(key), GrRect(20, 30, 20 + std::max(c.width, 3) - 1, 30 + std::max(c.height, 2) - 1));
        // A larger rectangle is taken as it is.
        key.SetRect(GrRect(5, 6, 304, 205));
        EXPECT_EQ(RectOf(key), GrRect(5, 6, 304, 205));
    }
}

// ---- references ----------------------------------------------------------------------------

TEST_F(TouchKeys, KeysReportTheirJumpsFromTheirBlock)
{
    UseModel(std::make_unique<TAVIRO71_420>());
    DMacroEventContainer macro;
    macro.no.SetValue(4);
    // The macro gets two jump steps so that the test sees each step reported by itself and in
    // order.
    for (const uint32_t target : {20u, 21u}) {
        DMacroKey step;
        step.type.SetValue(KeyFunction::BlockJump);
        step.blockNo.SetValue(target);
        ASSERT_NE(macro.AddStep(step), nullptr);
    }
    ASSERT_NE(GetMacrosContainer()->AddMacro(macro), nullptr);
    // Blocks 3 and 7 are shown by this bit. A key that drives the same bit therefore leads to both
    // of them, though it names neither.
    Block(3)->ioDisplay.SetText(kBit);
    Block(7)->ioDisplay.SetText(kBit);
    struct Case {
        const char* what;
        int32_t type;
        uint32_t number;
        const char* io;
        // Each reference reads as from block, to block, kind. In the rows below, 4 is a jump of
        // the touch key itself, 2 a jump inside its macro and 5 a block shown through the key's
        // signal.
        std::vector<RecordingDiagram::Reference> references;
    } cases[] = {
        {"block jump", 11, 12, "", {{10, 12, 4}}},
        {"alarm list", 6, 0, "", {{10, 990, 4}}},
        {"main", 8, 0, "", {{10, 0, 4}}},
        // A macro's block jumps are steps of a key: they come as key jumps, not as the touch
        // key's own.
        {"macro", 32, 4, "", {{10, 20, 2}, {10, 21, 2}}},
        {"missing macro", 32, 5, "", {}},
        {"display signal", 1, 0, kBit, {{10, 3, 5}, {10, 7, 5}}},
        {"no signal", 1, 0, "", {}},
        {"return", 2, 0, kBit, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* key = new DGrTouchKey;
        key->Type().SetValue(c.type);
        // The number goes into both fields, and the function decides which one is used: a block
        // jump reads BlockNo, a macro key reads Value. In the same way the "return" case carries
        // an address that must not lead to a reference.
        key->BlockNo().SetValue(c.number);
        key->Value().SetValue(c.number);
        key->IO().SetText(c.io);
        Block()->RemoveAll();
        // The key has to be in its block before it is asked, because the 10 at the start of each
        // reference is the number of that block. The block is emptied first, so it holds just the
        // key of this case.
        ASSERT_TRUE(Block()->AddTail(key));
        RecordingDiagram diagram;
        key->AddDiagramReferences(diagram);
        EXPECT_EQ(diagram.references, c.references);
    }
}

// ---- terminal change -----------------------------------------------------------------------

TEST_F(TouchKeys, AKeyBecomesAKeyBoxOfOnePositionInItsPlace)
{
    // The replacement goes through the list that owns the key, which is either the block or a
    // group. Both are tried because each keeps its own order.
    for (const bool grouped : {false, true}) {
        SCOPED_TRACE(grouped ? "in a group" : "in the block");
        UseModel(std::make_unique<TAVIRO71_420>());
        Block()->RemoveAll();
        // Neighbours mark the key's place. A box that was appended instead of put in the same
        // position would show up at the wrong index.
        auto* before = new DGrDigFill(1, 1);
        auto* key = new DGrTouchKey;
        key->SetRect(GrRect(280, 10, 319, 99));
        key->BgColor().SetValue(9);
        key->Text(0).SetText("Go");
        DGrGroup* group = nullptr;
        // The group takes ownership of its members through the unique pointers. The raw pointers
        // are kept only to compare with later.
        if (grouped) {
            group = new DGrGroup(0, 0, 320, 240);
            group->AddMember(std::unique_ptr<DGrObject>(before));
            group->AddMember(std::unique_ptr<DGrObject>(key));
            ASSERT_TRUE(Block()->AddTail(group));
        } else {
            ASSERT_TRUE(Block()->AddTail(before));
            ASSERT_TRUE(Block()->AddTail(key));
            ASSERT_TRUE(Block()->AddTail(new DGrDigFill(2, 2)));
        }
        // After this call the list holds a key box where the key was, so the rest of the test
        // works on what is listed and no longer uses the key.
        EXPECT_TRUE(ChangeTo(std::make_unique<ZEVQ700_100>(), *key));
        std::vector<DGrObject*> listed;
        if (grouped) {
            listed = group->GetMembers();
        } else {
            std::vector<DBase*> children;
            Block()->CollectChildren(children);
            for (DBase* child : children)
                listed.push_back(static_cast<DGrObject*>(child));
        }
        // The count must be what it was before: the key was replaced, not joined by the box.
        ASSERT_EQ(listed.size(), grouped ? 2u : 3u);
        EXPECT_EQ(listed[0], before);
        auto* box = dynamic_cast<DGrKeyBox*>(listed[1]);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Positions().GetValue(), 1u);
        EXPECT_EQ(box->BgColor().GetValue(), 9u);
        // One position of the 240-pixel display's four.
        EXPECT_EQ(RectOf(*box), GrRect(280, 10, 319, 69));
        // The box has to know its group as the key did; in the block case both sides are null.
        EXPECT_EQ(box->GetGroup(), group);
    }
}

TEST_F(TouchKeys, KeyBoxesBecomeRealTouchKeysAndUnsupportedFieldsReset)
{
    UseModel(std::make_unique<ZEVQ700_100>());
    Block()->RemoveAll();
    auto* box = new DGrKeyBox;
    // The box is 120 pixels high, two positions of 60 each, so two keys must come out of it.
    box->SetRect(GrRect(280, 10, 319, 10 + 120 - 1));
    box->BgColor().SetValue(9);
    ASSERT_TRUE(Block()->AddTail(box));
    EXPECT_TRUE(ChangeTo(std::make_unique<TAVIRO71_420>(), *box));
    std::vector<DBase*> children;
    Block()->CollectChildren(children);
    ASSERT_EQ(children.size(), 2u);
    std::vector<int32_t> ys;
    for (DBase* child : children) {
        auto* key = dynamic_cast<DGrTouchKey*>(child);
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->BgColor().GetValue(), 9u);
        EXPECT_EQ(RectOf(*key).Width(), 40);
        EXPECT_EQ(RectOf(*key).Height(), 60);
        // The new keys are judged by position and not by list order: the tops are collected and
        // sorted below, and 10 and 70 show that they stand directly one under the other.
        ys.push_back(key->GetY());
    }
    std::sort(ys.begin(), ys.end());
    EXPECT_EQ(ys, (std::vector<int32_t> {10, 70}));

    // To a model without texts: the texts and the symbol take a new key's values.
    // The font is every touch key's and stays.
    auto* key = new DGrTouchKey;
    key->Text(1).SetText("Stop");
    key->TextColor().SetValue(3);
    ASSERT_TRUE(Block()->AddTail(key));
    // A font of the model other than a new key's.
    DFFont font;
    for (int32_t index = 0; index < 8 && font.GetTextValue() == key->Font().GetTextValue(); ++index)
        GetCurrentTerminal()->GetFontName(index, font);
    // If the two fonts were the same, the last expectation could not tell a font that was kept
    // from one that was reset to the default.
    ASSERT_NE(font.GetTextValue(), key->Font().GetTextValue());
    key->Font().CopyFrom(font);
    // Text and text colour are set to values a new key does not have, so the expected "" and 0
    // prove that they were reset on the way to the new model.
    EXPECT_TRUE(ChangeTo(std::make_unique<TAVIRO71_400>(), *key));
    EXPECT_EQ(key->Text(1).GetCurrentText(), "");
    EXPECT_EQ(key->TextColor().GetValue(), 0u);
    EXPECT_EQ(key->Font().GetTextValue(), font.GetTextValue());
}

// ---- files ---------------------------------------------------------------------------------

TEST_F(TouchKeys, EveryFieldTravelsThroughTheProjectTextAndTheClipboard)
{
    UseModel(std::make_unique<TAVIRO71_420>());
    AddSymbol("PUMP", 16, 16);
    DGrTouchKey key;
    key.SetRect(GrRect(10, 20, 109, 69));
    key.Text(0).SetText("Pump");
    key.Text(4).SetText("on/off");
    key.SecurityLevel().SetValue(2);
    key.BgColor().SetValue(4);
    key.ButtonType().SetValue(1);
    // Event 9 together with the word address below brings the two limits, offset and gain into the
    // export. With the default event these four would not be written, and the test would not cover
    // them.
    key.IOEventType().SetValue(9);
    key.Symbol().SetText("PUMP");
    key.SymbolPosition().SetValue(3);
    key.TextPosition().SetValue(8);
    key.TextColor().SetValue(5);
    key.Adjust().SetValue(3);
    key.IO().SetText(kWord);
    key.MinValue().SetValue(-5.5);
    key.MaxValue().SetValue(99.25);
    key.Offset().SetValue(2);
    key.Gain().SetValue(0.5);
    const std::string text = ExportOf(key);
    DGrTouchKey read;
    ImportInto(read, text);
    EXPECT_TRUE(read.IsEqualTo(key)) << text;
    // Exporting the key just read must give the same text again, which also catches a field that
    // IsEqualTo does not compare.
    EXPECT_EQ(ExportOf(read), text);
    DGrTouchKey copied;
    CopyThroughArchive(key, copied);
    EXPECT_TRUE(copied.IsEqualTo(key));
    // Two values are checked directly, so that the result does not rest on IsEqualTo alone.
    EXPECT_EQ(copied.Text(4).GetCurrentText(), "on/off");
    EXPECT_EQ(copied.Gain().GetValue(), 0.5);
}

// Unknown keywords of the value tables change nothing; a text longer than a key shows is
// kept, as the file holds it, and shown cut to the longest text.
TEST_F(TouchKeys, ProjectLinesOutsideTheTablesChangeNothingAndLongTextsAreKept)
{
    UseModel(std::make_unique<TAVIRO71_420>());
    DGrTouchKey key;
    DGrTouchKey before;
    before.CopyFrom(key);
    // Each line has a known field name but a value its table or range does not hold, a bare number
    // in place of a keyword included. A line like this is skipped and the field keeps its value.
    ImportInto(key, "[GrTouchKey]\nType=Jump\nIOEvent=Sideways\nButtonType=4\nSymbolPosition=Middle\n"
                    "TextPosition=11\nBlockNo=-1\n");
    EXPECT_TRUE(key.IsEqualTo(before));
    ImportInto(key, "[GrTouchKey]\nText_0=" + std::string(50, 'x') + "\n");
    // Reading from a file does not apply the 40-character limit that IsValidText enforces for
    // input. The 50 characters stay in the key, and only the length for display is cut to 40.
    EXPECT_EQ(key.Text(0).GetCurrentText(), std::string(50, 'x'));
    EXPECT_EQ(key.GetMaxTextLength(), 40);
}

} // namespace
} // namespace td::test

namespace td::test {
namespace {

// A block jump is printed with its number and with the text it shows, both looked for anywhere in
// the joined lines. The event value belongs to function 1 and must not appear.
TEST_F(TouchKeys, ThePrintOutListsTheSupportedFieldsThatAreSet)
{
    UseModel(std::make_unique<TAVIRO71_420>());
    NoLayout layout;
    PrintRange range;
    DGrTouchKey key;
    key.Type().SetValue(11);
    key.BlockNo().SetValue(12);
    key.Text(0).SetText("Go");
    PrintCanvas page;
    ASSERT_TRUE(key.PrintBody(page, layout, range));
    std::string all;
    for (const std::string& line : page.lines)
        all += line + "\n";
    EXPECT_NE(all.find("Go"), std::string::npos) << all;
    EXPECT_NE(all.find("12"), std::string::npos) << all;
    // The field of another function is not printed.
    EXPECT_EQ(all.find("EventValue"), std::string::npos) << all;
}

// A key's signal was missing from the section of a project opened from its file: the
// signal had no display text until a window showed it.
TEST_F(TouchKeys, AKeyReadFromItsFilePrintsItsSignal)
{
    UseModel(std::make_unique<TAVIRO71_420>());
    Block()->RemoveAll();
    auto* io = new DGrTouchKey;
    // The qualified call runs the base class's SetRect directly, whatever the key class does in
    // its own. The size is large enough for either.
    io->DGrObject::SetRect(GrRect(10, 20, 109, 69));
    io->IO().SetText(kBit);
    ASSERT_TRUE(Block()->AddTail(io));
    const auto file = m_temp / "signal.tdp";
    ASSERT_TRUE(WriteProjectFile(*m_project, file));
    std::unique_ptr<DProject> reopened = OpenProjectFile(file);
    ASSERT_NE(reopened, nullptr);
    // Makes the reopened project the current one, so GetBlockContainer below searches there and
    // not in the fixture's project. It is declared after the project pointer and is therefore
    // undone before that project is destroyed.
    CurrentProjectScope current(reopened.get());
    std::vector<DBase*> children;
    ASSERT_NE(GetBlockContainer()->FindBlock(10), nullptr);
    GetBlockContainer()->FindBlock(10)->CollectChildren(children);
    ASSERT_EQ(children.size(), 1u);
    NoLayout layout;
    PrintCanvas page;
    ASSERT_TRUE(children[0]->PrintBody(page, layout, PrintRange()));
    // The whole line is compared, with its tabs and the readable form of the address. That form
    // must be worked out from the loaded address alone, as no window has shown the key.
    EXPECT_NE(std::find(page.lines.begin(), page.lines.end(), "\tIO\t:  (I/O: Internal variables: M8192)"),
              page.lines.end())
        << ::testing::PrintToString(page.lines);
}

} // namespace
} // namespace td::test

namespace td::test {
namespace {

TEST_F(TouchKeys, ProjectFilesKeepTouchKeysExactly)
{
    UseModel(std::make_unique<TAVIRO71_420>());
    GetSetupPrinter()->Init();
    {
        // The project as opening makes it: adapted to its model.
        PreviousDriverAndTerminalScope previous(nullptr, m_project->GetTerminal());
        m_project->OnTerminalChange(true);
    }
    Block()->RemoveAll();
    auto* io = new DGrTouchKey;
    io->DGrObject::SetRect(GrRect(10, 20, 109, 69));
    io->IO().SetText(kWord);
    io->IOEventType().SetValue(9);
    io->Gain().SetValue(0.25);
    io->Text(0).SetText("Flow");
    io->Text(3).SetText("l/min");
    io->TextPosition().SetValue(10);
    io->Adjust().SetValue(1);
    auto* jump = new DGrTouchKey;
    jump->Type().SetValue(11);
    jump->BlockNo().SetValue(20);
    jump->ButtonType().SetValue(3);
    jump->SecurityLevel().SetValue(4);
    auto* macro = new DGrTouchKey;
    macro->Type().SetValue(32);
    macro->Value().SetValue(6);
    macro->BgColor().SetValue(12);
    // The three keys have different functions, and so different lines in the file. They are kept
    // in the order they are added, because the reopened keys are compared with them by index.
    const std::vector<DBase*> objects = {io, jump, macro};
    for (DBase* object : objects)
        ASSERT_TRUE(Block()->AddTail(object));

    const auto first = m_temp / "keys.tdp";
    ASSERT_TRUE(WriteProjectFile(*m_project, first));
    // A file that can't be read becomes an empty text, which then fails the search for the event
    // line.
    const std::string bytes = ReadWholeFile(first).value_or("");
    EXPECT_NE(bytes.find("IOEvent=InpAnalog\n"), std::string::npos);
    std::unique_ptr<DProject> reopened = OpenProjectFile(first);
    ASSERT_NE(reopened, nullptr);
    {
        CurrentProjectScope current(reopened.get());
        // The whole project is compared first and the keys one by one after it, so that a failure
        // also names the key that differs.
        EXPECT_TRUE(reopened->IsEqualTo(*m_project));
        std::vector<DBase*> children;
        ASSERT_NE(GetBlockContainer()->FindBlock(10), nullptr);
        GetBlockContainer()->FindBlock(10)->CollectChildren(children);
        ASSERT_EQ(children.size(), objects.size());
        for (size_t i = 0; i < children.size(); ++i)
            EXPECT_TRUE(children[i]->IsEqualTo(*objects[i])) << i;
    }
    const auto second = m_temp / "again.tdp";
    ASSERT_TRUE(WriteProjectFile(*reopened, second));
    // Saving what was just loaded must give the same bytes. The substitute text differs from the
    // empty one used for the first file, so two failed reads can't pass as equal. Comparing inside
    // EXPECT_TRUE keeps both files out of the failure output.
    EXPECT_TRUE(ReadWholeFile(second).value_or("<missing>") == bytes);
}

} // namespace
} // namespace td::test
