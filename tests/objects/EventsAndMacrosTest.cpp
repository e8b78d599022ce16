// Events of input objects and the project's macros: their project-file sections, checks,
// table look-ups, comparisons, list operations and print-outs; the MC message both ways
// over the terminal simulator on the two step record layouts; the block-diagram jumps of
// macros run by events and keys; and the older-format step reader.

#include "ListFixture.h"

#include "compiler/blocks/TOMacroKey.h"
#include "core/BlockReferenceSink.h"
#include "core/DFuncContainer.h"
#include "core/ImportLineReader.h"
#include "core/Validation.h"
#include "objects/ScreenFixture.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DEvent.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/lists/DMacrosContainer.h"
#include "objects/lists/MacroEventText.h"
#include "support/PrintCanvas.h"
#include "terminal/models/Taviro20.h"
#include "terminal/models/Taviro30.h"
#include "terminal/models/Taviro69.h"
#include "transfer/TransferStatus.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace td::test {
namespace {

// The list model speaking the M2 step records.
class StepEventModel : public DefaultModel {
public:
    // Replaces just the macro step converter. Every other slot falls through to DefaultModel, so
    // differences between the two models come from the step records.
    TObject* ProvideConverter(ConverterSlot slot) override
    {
        if (slot == ConverterSlot::MacroKey)
            return CreateConverter<TOMacroKey_1200>(slot);
        return DefaultModel::ProvideConverter(slot);
    }
};

// Builds an I/O step whose own number is left at its default; MacroOf numbers the steps when they
// go into a macro.
DMacroKey IOStep(const char* io, int32_t event, const char* eventValue = "")
{
    DMacroKey step;
    step.type.SetValue(KeyFunction::IO);
    step.io.SetText(io);
    step.ioEventType.SetValue(event);
    step.eventValue.SetText(eventValue);
    return step;
}

DMacroKey JumpStep(uint32_t block)
{
    DMacroKey step;
    step.type.SetValue(KeyFunction::BlockJump);
    step.blockNo.SetValue(block);
    return step;
}

// Numbers the steps from 1 in list order, so {toggle, jump} becomes steps 1 and 2. A failed add is
// reported with EXPECT rather than ASSERT, because the fatal form of the macro cannot be used in a
// function that returns a value.
DMacroEventContainer MacroOf(uint32_t number, const std::string& name, std::initializer_list<DMacroKey> steps)
{
    DMacroEventContainer macro;
    macro.no.SetValue(number);
    macro.name.SetText(name);
    uint32_t stepNo = 1;
    for (const DMacroKey& step : steps) {
        // The number is set through the returned pointer, on the step held by the macro, because
        // the entries of an initializer list are const.
        DMacroKey* added = macro.AddStep(step);
        EXPECT_NE(added, nullptr);
        if (added)
            added->no.SetValue(stepNo++);
    }
    return macro;
}

// The own key lines of an exported object (base fields and signal name lines aside).
std::vector<std::string> OwnKeys(const DBase& object)
{
    std::vector<std::string> keys;
    std::istringstream lines(ExportOf(object));
    for (std::string line; std::getline(lines, line);) {
        // Skips indentation, so nested lines count too; blank lines and section headers carry no
        // key.
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '[')
            continue;
        // A line without '=' gives npos, which makes the count run past the end, and substr then
        // returns the rest of the line.
        const std::string key = line.substr(start, line.find('=') - start);
        // The length test keeps compare() from starting before the text. "IO_Name" has 7
        // characters, its last 5 match and it is dropped, while a key that is just "_Name" would
        // be kept.
        const bool nameLine = key.size() > 5 && key.compare(key.size() - 5, 5, "_Name") == 0;
        if (!nameLine && key != "CreateTime" && key != "ModTime" && key != "Doc" && key != "ObjectId")
            keys.push_back(key);
    }
    return keys;
}

using Keys = std::vector<std::string>;

class EventsAndMacros : public ListTest {
protected:
    // The project's own list. Tests that need a source or target apart from it create a local
    // DMacrosContainer instead.
    DMacrosContainer& Macros() { return *GetMacrosContainer(); }
};

TEST_F(EventsAndMacros, EventStoresTheSignalOrTheParameterByItsAction)
{
    // The expected keys are an ordered list, so a changed order in the export fails just like a
    // missing or extra key.
    struct Case {
        const char* action;
        Keys keys;
    };
    const Case cases[] = {
        {"DIGIO", {"EventName", "ConditionValue", "Action", "IO", "Parameter2"}},
        {"ANAIO", {"EventName", "ConditionValue", "Action", "IO", "Parameter2"}},
        {"RUNMACRO", {"EventName", "ConditionValue", "Action", "Parameter", "Parameter2"}},
        {"OTHER", {"EventName", "ConditionValue", "Action", "Parameter", "Parameter2"}},
    };
    for (const Case& c : cases) {
        DEvent event;
        event.eventName.SetText("INPVAL");
        event.conditionValue.SetText(">100");
        event.action.SetText(c.action);
        // Both the signal and the parameter are filled for every action, so that a missing key
        // shows the export left it out, not that the field was empty.
        event.io.SetText(kWord);
        event.parameter.SetText("p");
        event.parameter2.SetText("4");
        EXPECT_EQ(OwnKeys(event), c.keys) << c.action;
        DEvent reopened;
        ImportInto(reopened, ExportOf(event));
        EXPECT_TRUE(reopened.IsEqualTo(event)) << c.action;
        // Exporting the reopened event again catches a difference that IsEqualTo would overlook.
        EXPECT_EQ(ExportOf(reopened), ExportOf(event)) << c.action;
        // The field the action does not list is neither read nor compared.
        if (event.IsIOAction()) {
            EXPECT_EQ(reopened.parameter.Get(), "");
        } else {
            EXPECT_TRUE(reopened.io.IsEmpty());
        }
    }
}

TEST_F(EventsAndMacros, EventChecksWantASignalOfTheActionsKind)
{
    // The digital action wants a bit and fails with 1010, the analog one wants a word and fails
    // with 1012; an empty signal fails both. Lower-case "digio" passes without a signal because it
    // is not recognised as the I/O action.
    struct Case {
        const char* action;
        const char* io;
        int32_t code;
    };
    const Case cases[] = {
        {"DIGIO", "", 1010}, {"DIGIO", kWord, 1010}, {"DIGIO", kBit, 0}, {"ANAIO", "", 1012},
        {"ANAIO", kBit, 1012}, {"ANAIO", kWord, 0},  {"RUNMACRO", "", 0}, {"digio", "", 0},
    };
    for (const Case& c : cases) {
        DEvent event;
        event.action.SetText(c.action);
        event.io.SetText(c.io);
        // Preset to null, so the passing cases also prove that a successful check leaves the
        // caller's pointer alone.
        DDataField* failing = nullptr;
        EXPECT_EQ(event.GetCheckCode(&failing), c.code) << c.action << " " << c.io;
        EXPECT_EQ(failing, c.code ? static_cast<DDataField*>(&event.io) : nullptr);
        EXPECT_EQ(event.Check(&event), c.code == 0);
    }
    DEvent event;
    event.SetRunMacro();
    EXPECT_TRUE(event.IsRunMacro());
    EXPECT_FALSE(event.IsIOAction());
}

TEST_F(EventsAndMacros, EventTablesAnswerByteForByte)
{
    std::string text;
    // Each size is pinned from both sides: for the condition table, index 3 must answer and index
    // 4 must fail.
    const std::pair<DEvent::Table, int32_t> sizes[] = {
        {DEvent::Table::Kind, 1}, {DEvent::Table::Condition, 4}, {DEvent::Table::Action, 3}};
    for (const auto& [table, size] : sizes) {
        EXPECT_TRUE(DEvent::GetTableText(table, size - 1, text));
        EXPECT_FALSE(DEvent::GetTableText(table, size, text));
    }
    EXPECT_TRUE(DEvent::GetTableText(DEvent::Table::Kind, 0, text));
    EXPECT_EQ(text, "Input value");
    EXPECT_TRUE(DEvent::GetDisplayTextOfKeyword(DEvent::Table::Action, "RUNMACRO", text));
    EXPECT_EQ(text, "Run macro");
    EXPECT_FALSE(DEvent::GetDisplayTextOfKeyword(DEvent::Table::Action, "runmacro", text));
    // A keyword that is not found comes back as its own display text, so a caller can still show
    // it although the result is false.
    EXPECT_EQ(text, "runmacro");
    std::string keyword = "kept";
    EXPECT_TRUE(DEvent::GetKeywordOfDisplayText(DEvent::Table::Action, "Analog I/O", keyword));
    EXPECT_EQ(keyword, "ANAIO");
    keyword = "kept";
    EXPECT_FALSE(DEvent::GetKeywordOfDisplayText(DEvent::Table::Condition, "greater than", keyword));
    // The reverse look-up behaves differently: on failure it leaves the caller's keyword
    // untouched. The text fails here because the table spells it "Greater than".
    EXPECT_EQ(keyword, "kept");

    struct Split {
        const char* value;
        const char* display;
        const char* rest;
    };
    // A leading operator is translated and cut off, so ">100" gives "Greater than" and "100".
    // Without one the whole value goes to the rest, and an operator alone leaves the rest empty.
    const Split splits[] = {{">100", "Greater than", "100"}, {"100", "", "100"}, {"=", "Equal to", ""}, {"", "", ""}};
    for (const Split& s : splits) {
        // The "x" values show that both outputs are overwritten, even for an empty condition.
        std::string display = "x", rest = "x";
        DEvent::SplitCondition(s.value, display, rest);
        EXPECT_EQ(display, s.display) << s.value;
        EXPECT_EQ(rest, s.rest) << s.value;
    }
}

TEST_F(EventsAndMacros, StepsListTheFieldsOfTheirKeyFunction)
{
    struct Case {
        int32_t type;
        int32_t event;
        Keys keys;
    };
    // The first four keys are common to these steps; the rest depends on the key function. For
    // I/O, event 6 adds the value while event 2 does not, and type 5 lists no further field even
    // with event 6.
    const Case cases[] = {
        {KeyFunction::BlockJump, 1, {"No", "Type", "SecurityLevel", "IOEventType", "BlockNo"}},
        {KeyFunction::IO, 6, {"No", "Type", "SecurityLevel", "IOEventType", "IO", "EventValue"}},
        {KeyFunction::IO, 2, {"No", "Type", "SecurityLevel", "IOEventType", "IO"}},
        {5, 6, {"No", "Type", "SecurityLevel", "IOEventType"}},
        {KeyFunction::Macro, 1, {"No", "Type", "SecurityLevel", "IOEventType", "Value"}},
    };
    for (const Case& c : cases) {
        DMacroKey step;
        step.type.SetValue(c.type);
        step.ioEventType.SetValue(c.event);
        EXPECT_EQ(OwnKeys(step), c.keys) << c.type;
    }
}

TEST_F(EventsAndMacros, StepsCompareByWhatTheyDo)
{
    // The two steps differ in number, in event type (2 against 3) and in the value "9", yet
    // compare equal. Code that must detect such changes cannot rely on IsEqualTo; a different
    // security level does count, as the last check on this pair shows.
    DMacroKey first = IOStep(kBit, 2);
    DMacroKey second = IOStep(kBit, 3, "9");
    first.no.SetValue(1);
    second.no.SetValue(5);
    EXPECT_TRUE(first.IsEqualTo(second));
    EXPECT_FALSE(first.IsEqualTo(JumpStep(0)));
    EXPECT_FALSE(JumpStep(3).IsEqualTo(JumpStep(4)));
    second.securityLevel.SetValue(2);
    EXPECT_FALSE(first.IsEqualTo(second));

    // Macros compare their numbers and their steps in order, not their names. Keys and
    // events run a macro by its number: one under another number compared equal.
    const DMacroEventContainer a = MacroOf(1, "A", {IOStep(kBit, 2), JumpStep(3)});
    const DMacroEventContainer b = MacroOf(1, "B", {IOStep(kBit, 2), JumpStep(3)});
    const DMacroEventContainer c = MacroOf(1, "A", {JumpStep(3), IOStep(kBit, 2)});
    const DMacroEventContainer d = MacroOf(2, "A", {IOStep(kBit, 2), JumpStep(3)});
    EXPECT_TRUE(a.IsEqualTo(b));
    EXPECT_FALSE(a.IsEqualTo(c));
    EXPECT_FALSE(a.IsEqualTo(d));
}

TEST_F(EventsAndMacros, StepChecksOfTheStepConverter)
{
    struct Case {
        const char* what;
        DMacroKey step;
        int32_t code;
        const char* field;
    };
    DMacroKey alarmAck;
    alarmAck.type.SetValue(5);
    DMacroKey badAddress = IOStep("X1@8", 2);
    // An event type the converters cannot send is blamed on IOEventType, a signal of the wrong
    // kind on IO: 1077 for toggling a word, 1076 for setting an analog value on a bit or on
    // nothing. An unsupported key function is blamed on Type.
    const Case cases[] = {
        {"toggle a bit", IOStep(kBit, 2), 0, ""},
        {"momentary", IOStep(kBit, 1), 1005, "IOEventType"},
        {"grouped", IOStep(kBit, 5, "3"), 1005, "IOEventType"},
        {"toggle a word", IOStep(kWord, 2), 1077, "IO"},
        {"set analog on a bit", IOStep(kBit, 6, "3"), 1076, "IO"},
        {"set analog without signal", IOStep("", 6, "3"), 1076, "IO"},
        {"increment analog", IOStep(kWord, 7, "1"), 0, ""},
        {"jump", JumpStep(12), 0, ""},
        {"other key function", alarmAck, 1005, "Type"},
        {"invalid address", badAddress, 1009, "IO"},
    };
    for (const Case& c : cases) {
        // Both step converters must give the same answer, so every case runs once with each. The
        // model is switched before the converter is fetched, because the look-up goes by the
        // current terminal.
        for (const bool secondLayout : {false, true}) {
            if (secondLayout)
                UseModel(std::make_unique<StepEventModel>());
            else
                UseModel(std::make_unique<DefaultModel>());
            // The cases are const and the check hands back a pointer to a mutable field of the
            // step, so each run works on its own copy.
            DMacroKey step(c.step);
            DDataField* failing = nullptr;
            EXPECT_EQ(GetTOMacroKeyForCurrentTerminal()->CheckAll(step, &failing), c.code) << c.what;
            // A passing check leaves the pointer null, which is mapped to the empty field name
            // used in the table.
            EXPECT_STREQ(failing ? failing->GetKeyword() : "", c.field) << c.what;
            // The step's own check has to agree with the converter of the model set above.
            EXPECT_EQ(step.Check(&step), c.code == 0) << c.what;
        }
    }
}

TEST_F(EventsAndMacros, AStepTakesItsSignalTheObjectOverheadsAndElevenBytes)
{
    // The list model without the digital property converter saves three of them.
    class NoDigitalPropertyModel : public DefaultModel {
    public:
        // A null answer means the model has no converter for that slot, which is how the size
        // calculation is made to take its shorter form.
        TObject* ProvideConverter(ConverterSlot slot) override
        {
            return slot == ConverterSlot::DigitalProperty ? nullptr : DefaultModel::ProvideConverter(slot);
        }
    };
    Terminal* terminal = m_project->GetTerminal();
    ASSERT_NE(terminal->GetTODigitalProperty(), nullptr);
    // The sizes are taken from the default model and used again after the switch. That works
    // because the second model changes just one converter.
    const int32_t signal = terminal->GetIOReferenceSize();
    const int32_t overheads = terminal->GetRecordSizePartD() + terminal->GetRecordSizePartE();
    // If the overheads were zero, a size that forgot to add them would still match.
    ASSERT_GT(overheads, 0);
    DMacroKey step = JumpStep(4);
    // The eleven bytes drop to eight further down, so three of them depend on the digital property
    // converter.
    EXPECT_EQ(GetTOMacroKeyForCurrentTerminal()->GetCompiledSize(step), signal + overheads + 11);

    UseModel(std::make_unique<NoDigitalPropertyModel>());
    EXPECT_EQ(GetTOMacroKeyForCurrentTerminal()->GetCompiledSize(step), signal + overheads + 8);
}

TEST_F(EventsAndMacros, MacroListOperationsKeepTheirOrderUntilSorted)
{
    ASSERT_NE(Macros().AddMacro(MacroOf(3, "abc", {})), nullptr);
    ASSERT_NE(Macros().AddMacro(MacroOf(1, "ABD", {JumpStep(2)})), nullptr);
    ASSERT_NE(Macros().InsertMacroAt(0, MacroOf(7, "zeta", {})), nullptr);
    // Position 9 lies beyond the three macros present, and the macro is appended rather than
    // refused.
    ASSERT_NE(Macros().InsertMacroAt(9, MacroOf(8, "Alpha", {})), nullptr);
    auto names = [this] {
        std::vector<std::string> list;
        for (int32_t i = 0; DMacroEventContainer* macro = Macros().GetMacroAt(i); ++i)
            list.push_back(macro->name.Get());
        return list;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"zeta", "abc", "ABD", "Alpha"}));
    EXPECT_EQ(Macros().FindMacro("ABD")->no.GetValue(), 1u);
    // Look-up by name is case-sensitive, in contrast to the sort below.
    EXPECT_EQ(Macros().FindMacro("abd"), nullptr);
    EXPECT_EQ(Macros().FindMacroByNumber(3)->name.Get(), "abc");
    EXPECT_EQ(Macros().FindMacroByNumber(4), nullptr);
    EXPECT_EQ(Macros().GetMacroName(7), "zeta");
    // An unknown number yields an empty name, and an unknown name yields -1, so neither result
    // needs a prior existence check.
    EXPECT_EQ(Macros().GetMacroName(4), "");
    EXPECT_EQ(Macros().GetMacroNumber("Alpha"), 8);
    EXPECT_EQ(Macros().GetMacroNumber("alpha"), -1);
    // Overwrites "Alpha" at index 3, steps included. Index 4 is one past the end of the four
    // macros and is refused, where InsertMacroAt would append.
    EXPECT_TRUE(Macros().CopyIntoMacroAt(3, MacroOf(9, "Beta", {JumpStep(1)})));
    EXPECT_EQ(Macros().GetMacroAt(3)->GetCount(), 1);
    EXPECT_FALSE(Macros().CopyIntoMacroAt(4, MacroOf(9, "Beta", {})));
    Macros().SortByName();
    // The order ignores case: by plain byte values "ABD" and "Beta" would both come before "abc".
    EXPECT_EQ(names(), (std::vector<std::string>{"abc", "ABD", "Beta", "zeta"}));
    EXPECT_TRUE(Macros().RemoveMacroAt(0));
    EXPECT_FALSE(Macros().RemoveMacroAt(3));
    EXPECT_EQ(names(), (std::vector<std::string>{"ABD", "Beta", "zeta"}));

    DMacroEventContainer& macro = *Macros().GetMacroAt(0);
    // This macro is "ABD", which already holds a jump to block 2; inserting at index 0 pushes that
    // jump to index 1.
    ASSERT_NE(macro.InsertStepAt(0, IOStep(kBit, 2)), nullptr);
    EXPECT_EQ(macro.GetStepAt(0)->type.GetValue(), KeyFunction::IO);
    EXPECT_EQ(macro.GetStepAt(1)->type.GetValue(), KeyFunction::BlockJump);
    EXPECT_TRUE(macro.RemoveStepAt(1));
    EXPECT_EQ(macro.GetStepAt(1), nullptr);
    // Nine characters are too long for a macro name, eight still fit.
    EXPECT_FALSE(macro.name.IsValidText("ABCDEFGHI"));
    EXPECT_TRUE(macro.name.IsValidText("ABCDEFGH"));
}

TEST_F(EventsAndMacros, MacroWithMoreThanEightStepsFailsItsCheckAndIsNotSent)
{
    DMacroEventContainer macro = MacroOf(1, "Long", {});
    // AddStep accepts the ninth step; the limit is applied by Check and Compile, not while the
    // macro is being edited.
    for (int i = 0; i < 9; ++i)
        ASSERT_NE(macro.AddStep(IOStep(kBit, 2)), nullptr);
    // Sent as it was, the ninth step would have been cut off and the download succeed.
    EXPECT_FALSE(macro.Check(&macro));
    ASSERT_NE(Macros().AddMacro(macro), nullptr);
    auto message = OpenMessage();
    EXPECT_FALSE(Macros().Compile(*message));
    EXPECT_EQ(message->status, TransferStatus::Error);
    // The message names the macro that stopped the download, so the user can find it in the list.
    EXPECT_EQ(message->currentItem, "Long");
    EXPECT_TRUE(m_terminal.Frames().empty());
    // Index 8 is the ninth step; with eight left the same macro passes.
    macro.RemoveStepAt(8);
    EXPECT_TRUE(macro.Check(&macro));
}

TEST_F(EventsAndMacros, MacrosGoOutAsOneMessageEachWithEightPositions)
{
    struct Case {
        bool secondLayout;
        const char* first;   // the record of the first macro
        const char* second;  // of the second
    };
    // A record holds the macro number, its name and eight positions, used or not. In the first
    // layout a position has its number, a text and the security level, with event and value joined
    // to the signal: "D8192@8;5;17". The second puts signal, level, event and value on separate
    // lines. The event goes out one lower than stored: toggle is 2 in the step and 1 in the
    // record, set analog is 6 and 5.
    const Case cases[] = {
        {false, "MC\n4\nRUN\n1\nM8192@8;1\n0\n2\nD8192@8;5;17\n0\n3\nBL12\n2\n4\n\n0\n5\n\n0\n6\n\n0\n7\n\n0\n8\n\n0\n",
         "MC\n9\nB\n1\n\n0\n2\n\n0\n3\n\n0\n4\n\n0\n5\n\n0\n6\n\n0\n7\n\n0\n8\n\n0\n"},
        {true,
         "MC\n4\nRUN\n1\nM8192@8\n0\n1\n\n2\nD8192@8\n0\n5\n17\n3\nBL12\n2\n0\n\n4\n\n0\n0\n\n5\n\n0\n0\n\n6\n\n0\n0\n\n"
         "7\n\n0\n0\n\n8\n\n0\n0\n\n",
         "MC\n9\nB\n1\n\n0\n0\n\n2\n\n0\n0\n\n3\n\n0\n0\n\n4\n\n0\n0\n\n5\n\n0\n0\n\n6\n\n0\n0\n\n7\n\n0\n0\n\n8\n\n0\n0\n\n"},
    };
    for (const Case& c : cases) {
        if (c.secondLayout)
            UseModel(std::make_unique<TAVIRO20_420>());
        else
            UseModel(std::make_unique<TAVIRO69_420>());
        // The source is a local list, so the macros read back into the project's list are compared
        // with separate objects.
        DMacrosContainer list;
        DMacroKey jump = JumpStep(12);
        jump.securityLevel.SetValue(2);
        list.AddMacro(MacroOf(4, "RUN", {IOStep(kBit, 2), IOStep(kWord, 6, "17"), jump}));
        list.AddMacro(MacroOf(9, "B", {}));
        auto message = OpenMessage();
        // The simulator's frame list may already hold entries, for instance from the first layout,
        // so the earlier ones are counted here and cut off after compiling.
        const size_t before = m_terminal.Frames().size();
        ASSERT_TRUE(list.Compile(*message));
        auto frames = m_terminal.Frames();
        frames.erase(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(before));
        ASSERT_EQ(frames.size(), 2u);
        EXPECT_EQ(frames[0].type, "MC");
        EXPECT_EQ(frames[0].data, c.first);
        EXPECT_EQ(frames[1].data, c.second);

        // Read back, the macro has its name, number and the steps that do something.
        for (size_t n = 0; n < 2; ++n) {
            Receive(*message, "MC", frames[n].data);
            ASSERT_TRUE(Macros().CheckCompile(*message));
        }
        ASSERT_EQ(Macros().GetCount(), 2);
        EXPECT_EQ(Macros().GetMacroAt(0)->name.Get(), "RUN");
        EXPECT_EQ(Macros().GetMacroAt(0)->no.GetValue(), 4u);
        EXPECT_TRUE(Macros().GetMacroAt(0)->IsEqualTo(*list.GetMacroAt(0)));
        // Checked separately because steps can compare equal although their values differ.
        EXPECT_EQ(Macros().GetMacroAt(0)->GetStepAt(1)->eventValue.Get(), "17");
        EXPECT_EQ(Macros().GetMacroAt(1)->name.Get(), "B");
        // The eight empty positions of the second macro do not turn into steps.
        EXPECT_EQ(Macros().GetMacroAt(1)->GetCount(), 0);
        // Both layouts fill the same project list; without emptying it the count of 2 would fail
        // on the second pass.
        Macros().RemoveAll();
    }
}

TEST_F(EventsAndMacros, ReceivedMacrosAreNamedOrDroppedAndBadNumbersRefused)
{
    auto message = OpenMessage();
    // Seven empty positions; the records below add the eighth themselves, either empty or with a
    // bad number.
    const std::string empty = "1\n\n0\n2\n\n0\n3\n\n0\n4\n\n0\n5\n\n0\n6\n\n0\n7\n\n0\n";
    // This macro has no name but does have a step, so it is kept and named after its number. The
    // next one has neither name nor step and is dropped, although CheckCompile still returns true.
    Receive(*message, "MC", "MC\n5\n\n1\nBL3\n0\n2\n\n0\n3\n\n0\n4\n\n0\n5\n\n0\n6\n\n0\n7\n\n0\n8\n\n0\n");
    EXPECT_TRUE(Macros().CheckCompile(*message));
    Receive(*message, "MC", "MC\n6\n\n" + empty + "8\n\n0\n");
    EXPECT_TRUE(Macros().CheckCompile(*message));
    ASSERT_EQ(Macros().GetCount(), 1);
    EXPECT_EQ(Macros().GetMacroAt(0)->name.Get(), "Macro 5");

    // A macro number its field cannot hold leaves the macro out, counted as skipped; before,
    // it ended the whole upload.
    message->status = 0;
    // Status and left-out entries accumulate in the message, so both are cleared before a record
    // whose skips are to be counted.
    message->leftOut.clear();
    Receive(*message, "MC", "MC\n70000\nX\n" + empty + "8\n\n0\n");
    EXPECT_FALSE(Macros().CheckCompile(*message));
    // A status below FirstFinal is not a final one, so the skipped macro does not end the
    // transfer.
    EXPECT_LT(message->status, TransferStatus::FirstFinal);
    EXPECT_EQ(message->GetLeftOutCount(), 1);
    EXPECT_EQ(Macros().GetCount(), 1);
    // A step whose position or block its field cannot hold is left out of its macro, counted
    // as skipped; the macro and its other steps are kept.
    const std::string badSteps[] = {
        "MC\n7\nX\n" + empty + "70000\nBL4\n0\n",
        "MC\n7\nX\n1\nBL70000\n0\n8\nBL4\n0\n",
        "MC\n7\nX\n1\nBL99999999999\n0\n8\nBL4\n0\n",
    };
    for (const std::string& data : badSteps) {
        DMacrosContainer macros;
        message->status = 0;
        message->leftOut.clear();
        Receive(*message, "MC", data);
        EXPECT_TRUE(macros.CheckCompile(*message)) << data;
        EXPECT_LT(message->status, TransferStatus::FirstFinal) << data;
        EXPECT_EQ(message->GetLeftOutCount(), 1) << data;
        ASSERT_EQ(macros.GetCount(), 1) << data;
        DMacroEventContainer& macro = *macros.GetMacroAt(0);
        EXPECT_EQ(macro.name.Get(), "X");
        // The good step sits at position 8 of the record but at index 0 of the macro, since empty
        // and refused positions take no place in the list.
        const int32_t jumps = macro.GetStepAt(0) && macro.GetStepAt(0)->blockNo.GetValue() == 4 ? 1 : 0;
        // The expectation comes from the record itself: the first has BL4 at the bad position
        // 70000 and keeps no jump, the other two have it at position 8 and keep one.
        EXPECT_EQ(jumps, data.find("\n8\nBL4") != std::string::npos ? 1 : 0) << data;
    }
    // A record cut after a step's text keeps that step and the defaults of the rest.
    DMacrosContainer cut;
    // The data ends before the security level of step 1 and before positions 2 to 8.
    Receive(*message, "MC", "MC\n8\nY\n1\nBL3\n");
    EXPECT_TRUE(cut.CheckCompile(*message));
    ASSERT_EQ(cut.GetCount(), 1);
    ASSERT_NE(cut.GetMacroAt(0)->GetStepAt(0), nullptr);
    EXPECT_EQ(cut.GetMacroAt(0)->GetStepAt(0)->blockNo.GetValue(), 3u);
}

// A model without macros reported the macros as sent.
TEST_F(EventsAndMacros, ModelWithoutMacrosSendsNoneAndSaysSo)
{
    // The list is not empty, so the refusal below comes from the model and not from having nothing
    // to send.
    Macros().AddMacro(MacroOf(1, "A", {JumpStep(2)}));
    UseModel(std::make_unique<TAVIRO30_300>());
    auto message = OpenMessage();
    EXPECT_FALSE(Macros().Compile(*message));
    EXPECT_EQ(message->status, 27);
    EXPECT_TRUE(m_terminal.Frames().empty());
}

TEST_F(EventsAndMacros, RunMacroEventsAndMacroKeysJumpThroughTheMacro)
{
    // The two toggles ahead of the jump show that the whole macro is searched, and that I/O steps
    // add no reference.
    Macros().AddMacro(MacroOf(4, "JUMPS", {IOStep(kBit, 2), IOStep(kBit, 3), JumpStep(12)}));
    // The cast is unchecked and relies on block 7 being created as a graphic block.
    auto& block = static_cast<DGraphicBlock&>(*GetBlockContainer()->CreateBlock(7, true));
    auto* rectangle = new DGrRectangle;
    ASSERT_TRUE(block.AddTail(rectangle));
    auto* event = new DEvent;
    event->SetRunMacro();
    event->parameter2.SetText("4");
    ASSERT_TRUE(rectangle->GetOrCreateFunctions()->AddTail(event));
    auto* other = new DEvent;
    other->SetRunMacro();
    // No macro has number 5, so this event adds no reference, and the call still succeeds.
    other->parameter2.SetText("5");
    ASSERT_TRUE(rectangle->GetFunctions()->AddTail(other));

    RecordingDiagram diagram;
    EXPECT_TRUE(block.AddDiagramReferences(diagram));
    using Reference = RecordingDiagram::Reference;
    // One reference is expected, from block 7, which holds the shape, to block 12, the target of
    // the jump inside macro 4.
    EXPECT_EQ(diagram.references, (std::vector<Reference>{{7, 12, BlockReferenceSink::kEventMacro}}));
}

TEST_F(EventsAndMacros, MacroPrintOutsInBothLayouts)
{
    // Block 12 has to exist so that the jump to it prints without a mark; block 30 is never
    // created and gets the missing-block text.
    GetBlockContainer()->CreateBlock(12, true);
    DMacroKey increment;
    increment.type.SetValue(KeyFunction::Macro);
    Macros().AddMacro(MacroOf(4, "RUN", {IOStep(kWord, 6, "17"), JumpStep(12), JumpStep(30)}));
    DMacroEventContainer& macro = *Macros().GetMacroAt(0);
    EXPECT_EQ(GetEventText(*macro.GetStepAt(0)), "I/O Set Analog: 17 D8192");
    EXPECT_EQ(GetEventText(*macro.GetStepAt(2)), "Jump to specified block 30 *** MISSING BLOCK ***");

    class TableCanvas : public PrintCanvas {
    public:
        // Table mode is what selects the compact print-out; the same macro is printed in full
        // through PrintedLines further down.
        bool IsTableMode() const override { return true; }
    } compact;
    NoLayout layout;
    ASSERT_TRUE(Macros().PrintBody(compact, layout, PrintRange()));
    // Seven lines: the first three belong to the list's head, then comes the macro name and one
    // line for each of the three steps.
    ASSERT_EQ(compact.lines.size(), 7u);
    EXPECT_EQ(compact.lines[0], "===");
    EXPECT_EQ(compact.lines[1], "# Macros");
    EXPECT_EQ(compact.lines[3], "RUN");
    EXPECT_EQ(compact.lines[4], "Event 1\t: I/O Set Analog: 17 D8192");

    const std::vector<std::string> full = PrintedLines(macro);
    ASSERT_EQ(full.size(), 6u);
    EXPECT_EQ(full[1], "Macro:   RUN");
    EXPECT_EQ(full[2], "\tEvent\tFunction\tI/O\tValue\tName");
    EXPECT_EQ(full[3], "\t1\t:I/O SetAnalog\tD8192\t17\t");
    // For a jump the I/O column stays empty, the block number takes the value column and the
    // missing-block mark takes the name column.
    EXPECT_EQ(full[5], "\t3\t:BlockJump\t\t30\t*** MISSING BLOCK ***");

    DMacrosContainer none;
    EXPECT_TRUE(PrintedLines(none).empty());
}

TEST_F(EventsAndMacros, OlderFormatStepsReadTheirNumberAndFunction)
{
    struct Case {
        int32_t type;
        uint32_t no;
        const char* io;
        bool more;  // the reader stopped at a further section
    };
    const Case cases[] = {
        {KeyFunction::IO, 12, "M8192", true},
        {KeyFunction::PageUp, 3, "", true},
        {KeyFunction::Return, 0, "", true},  // digits beyond the field read as none
    };
    std::ifstream input(std::string(TD_TEST_DATA_DIR) + "/lists/macro-steps.old");
    ASSERT_TRUE(input);
    ImportLineReader reader(input);
    // One reader runs through the file and each call takes the next section, so the cases must
    // stay in the order of the file.
    for (const Case& c : cases) {
        DMacroKey step;
        EXPECT_EQ(step.ImportLegacySection(reader), c.more) << c.no;
        EXPECT_EQ(step.type.GetValue(), c.type) << c.no;
        EXPECT_EQ(step.no.GetValue(), c.no);
        EXPECT_EQ(step.io.GetAddress(), c.io);
    }
    DMacroKey led;
    // The fourth section is read by the same reader, and false here means it did not stop at a
    // further one.
    EXPECT_FALSE(led.ImportLegacySection(reader));
}

} // namespace
} // namespace td::test
