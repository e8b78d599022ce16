// The converter root and its family bases without drivers: scale checks, the serial port
// checks and codes, the settings base's checks and forwarding, record tags, the generic
// field answers, the reach of the object protocol into the current terminal's converters,
// and text objects.

#include "compiler/blocks/TOTxObject.h"
#include "compiler/graphics/TOGrObject.h"
#include "compiler/settings/TOPortObject.h"
#include "compiler/settings/TOSetupAlarm.h"
#include "compiler/settings/TOSetupDisk.h"
#include "compiler/settings/TOSetupObject.h"
#include "core/DBase.h"
#include "core/fields/DFMaxValue.h"
#include "core/fields/DFMinValue.h"
#include "core/fields/DFName.h"
#include "core/fields/DFParity.h"
#include "core/fields/DFScaleDiv.h"
#include "core/fields/DFScaleTic.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/Terminal.h"
#include "terminal/TerminalCatalogue.h"
#include "transfer/TransferMessage.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace td {
namespace {

// A terminal of no particular model, which supports the types of the tests below.
class TestTerminal : public Terminal {
public:
    std::string GetFamilyName() override { return "test"; }
    int32_t GetModelId() override { return 0; }
};

// A graphic family whose record is built: it supports names only and checks them.
class TestGrFamily : public TOGrObject {
public:
    using TOGrObject::TOGrObject;
    // Answers as a number, 0 for the name "hidden" and 1 for other names. It overrides nothing and
    // is handed over as a member pointer to IsFieldSupportedBy, so its signature has to match what
    // that template takes.
    int32_t IsNameSupported(DFName& name) { return name.GetTextValue() != "hidden"; }
    // An empty name gives 1005, the code whose message the test of the field questions later reads
    // as "Entry is not valid"; 0 means accepted.
    int32_t CheckName(DFName& name) { return name.GetTextValue().empty() ? 1005 : 0; }

protected:
    // This answer turns on the generic field answers: with it IsFieldSupported is true and
    // CheckField gives 0, while a plain TOGrObject refuses the same field with 1005.
    bool IsRecordBuilt() const override { return true; }
};

// Offers a converter for one graphic type, so type id 60 leads to TestGrFamily while an id such as
// 30 still finds nothing.
class TrendTerminal : public TestTerminal {
public:
    // Has to give the same converter on repeated calls, because a test compares this pointer with
    // the one that GetConverterForType(60) returns.
    TObject* GetTOGrTrend() override { return CreateConverter<TestGrFamily>(ConverterSlot::GrTrend); }
};

// Stands in for both data bits and stop bits in the port tests, since those checks go by the
// number held and not by the keyword.
class DataBits : public DUnsigned {
public:
    const char* GetKeyword() const override { return "DataBits"; }
};

class Baudrate : public DUnsignedLong {
public:
    const char* GetKeyword() const override { return "Baudrate"; }
};

// An object whose type id is chosen by the test, so one class can be led to different converters.
// It derives straight from DBase and is therefore not a text object, which the TOTxObject test
// relies on.
class TestObject : public DBase {
public:
    explicit TestObject(int32_t type) : m_type(type) {}
    int32_t GetTypeId() const override { return m_type; }

private:
    int32_t m_type;
};

TEST(TOGrObjectCheckScale, GivesTheCodeOfTheLastFailingStepAndNamesItsField)
{
    struct Case {
        double division;
        double tic;
        double min;
        double max;
        // The largest number of marks allowed, where the marks are the range divided by the step:
        // 100 / 1 = 100 marks break a limit of 50, and 100 / 2 = 50 marks just meet it.
        int32_t limit;
        int32_t code;
        int failing; // 0 none, 1 the division, 2 the tic
    };
    // A step of 0 is left out of the checks, so a division of 0 with a tic of 200 gives 1051 and
    // not 1064. The order of the checks shows where several fail: for 300 and 200 on a range of
    // 100 the tic gives 1051 first and the division then replaces it with 1050. For 1 and 5 with
    // limit 50 the division's 100 marks give 1052, which 1064 replaces.
    const std::vector<Case> cases = {
        {0, 0, 0, 100, 320, 0, 0},
        {10, 20, 0, 100, 320, 1064, 2},
        {0, 200, 0, 100, 320, 1051, 2},
        // A tic or a division as wide as the range still fits.
        {0, 100, 0, 100, 320, 0, 0},
        {100, 0, 0, 100, 320, 0, 0},
        {200, 0, 0, 100, 320, 1050, 1},
        // The range is the distance of min and max, whichever is larger.
        {200, 0, 100, 0, 320, 1050, 1},
        {0, 1, 0, 100, 50, 1053, 2},
        {1, 0, 0, 100, 50, 1052, 1},
        // Exactly the limit of marks passes.
        {0, 2, 0, 100, 50, 0, 0},
        {2, 0, 0, 100, 50, 0, 0},
        // A failing division replaces a failing tic.
        {300, 200, 0, 100, 320, 1050, 1},
        // A division finer than the tic replaces every earlier result.
        {1, 5, 0, 100, 50, 1064, 2},
        {0, 0, -100, 100, 320, 0, 0},
    };
    TestTerminal terminal;
    TOGrObject converter(&terminal);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.division << " " << c.tic << " " << c.min << " " << c.max);
        DFScaleDiv division(c.division);
        DFScaleTic tic(c.tic);
        DFMinValue min(c.min);
        DFMaxValue max(c.max);
        DFName untouched;
        // Starts at a field that takes no part in the check, so a passing case also proves that
        // CheckScale leaves the pointer alone.
        DDataField* failing = &untouched;
        EXPECT_EQ(converter.CheckScale(division, tic, min, max, failing, c.limit), c.code);
        // The casts are needed because the division and the tic are different classes, and a
        // conditional expression needs one common pointer type.
        const DDataField* expected = c.failing == 1 ? static_cast<DDataField*>(&division)
                                     : c.failing == 2 ? static_cast<DDataField*>(&tic)
                                                      : &untouched;
        // Compares addresses, so the very field passed in must be named, not merely one of equal
        // value.
        EXPECT_EQ(failing, expected);
    }
}

TEST(TOGrObjectCheckScale, CodesHaveTheirMessages)
{
    const std::vector<std::pair<int32_t, const char*>> texts = {
        {1050, "Scale division can not be greater than max minus min"},
        {1051, "Scale tic can not be greater than max minus min"},
        {1052, "The combination of max,min & scale division gives too many scale divisions"},
        {1053, "The combination og max,min & scale tic gives too many scale tics"},
        {1064, "Scale ticks must not be greater than scale division"},
    };
    for (const auto& [code, text] : texts) {
        // Has to run before the message is read, because turning the code into false is also what
        // stores its text.
        EXPECT_FALSE(CheckValidationCode(code));
        EXPECT_EQ(GetValidationMessage(), text);
    }
    // The message is kept outside the test, so the last text would otherwise still be there for
    // whatever runs next.
    ClearValidationMessage();
}

TEST(TOPortObject, ChecksAcceptOnlyTheLineValuesOfASerialPort)
{
    TestTerminal terminal;
    TOPortObject port(&terminal);
    // The loop runs past both ends of the accepted values, so 6 and 9 are refused as data bits,
    // and 0 and 3 as stop bits.
    for (uint32_t bits = 0; bits <= 9; ++bits) {
        DataBits field;
        field.SetValue(bits);
        // The conditional binds more loosely than ||, so this reads as (7 or 8) ? 0 : 1005.
        EXPECT_EQ(port.CheckDataBits(field), bits == 7 || bits == 8 ? 0 : 1005) << bits;
        EXPECT_EQ(port.CheckStopBits(field), bits == 1 || bits == 2 ? 0 : 1005) << bits;
        EXPECT_EQ(port.IsTwoStopBits(field), bits == 2) << bits;
    }
    for (int32_t value = 0; value <= 4; ++value) {
        DFParity parity;
        parity.SetValue(value);
        EXPECT_EQ(port.CheckParity(parity), value >= 1 && value <= 3 ? 0 : 1005) << value;
        // In the base class the port field check accepts the same values as the parity check, 1 to
        // 3.
        EXPECT_EQ(port.CheckPortField(parity), value >= 1 && value <= 3 ? 0 : 1005) << value;
    }
    Baudrate baudrate;
    baudrate.SetValue(12345);
    // An unusual rate passes, so the base puts no list of rates on this field; a narrower choice
    // would have to come from a derived class.
    EXPECT_EQ(port.CheckBaudrate(baudrate), 0);
}

TEST(TOPortObject, ParityAndStopBitCodesGoBothWays)
{
    TestTerminal terminal;
    TOPortObject port(&terminal);
    struct Case {
        int32_t parity;
        int32_t netCode;
        int32_t portCode;
    };
    // The two code sets overlap but disagree: 0 means parity 1 as a net code and parity 3 as a
    // port code. A code must therefore be read back by the partner of the method that made it.
    // Parity 2, for example, becomes net code 2 and port code 1, and both lead back to 2.
    for (const Case& c : {Case{1, 0, 255}, Case{2, 2, 1}, Case{3, 1, 0}}) {
        SCOPED_TRACE(c.parity);
        DFParity parity;
        parity.SetValue(c.parity);
        EXPECT_EQ(port.ParityToCode(parity), c.netCode);
        EXPECT_EQ(port.PortToCode(parity), c.portCode);
        DFParity back;
        // ParityFromCode gives the parity twice, as its result and in the field.
        EXPECT_EQ(port.ParityFromCode(port.ParityToCode(parity), back), c.parity);
        EXPECT_EQ(back.GetValue(), c.parity);
        DFParity backFromPort;
        // Unlike ParityFromCode, the result here is 1 for success and not the parity, which has to
        // be taken from the field.
        EXPECT_EQ(port.PortFromCode(port.PortToCode(parity), backFromPort), 1);
        EXPECT_EQ(backFromPort.GetValue(), c.parity);
    }
    DataBits stopBits;
    // Code 1 means two stop bits, and the other codes tried, 0 and 7, fall back to one.
    EXPECT_EQ(port.StopBitsFromCode(1, stopBits), 2u);
    EXPECT_EQ(port.StopBitsFromCode(0, stopBits), 1u);
    EXPECT_EQ(port.StopBitsFromCode(7, stopBits), 1u);
    // The field holds the outcome of the last call, the one with code 7.
    EXPECT_EQ(stopBits.GetValue(), 1u);
}

TEST(TObjectRoot, RootAndSettingsAreNotSentAsTaggedRecords)
{
    TestTerminal terminal;
    TObject root(&terminal);
    TOSetupObject setup(&terminal);
    TestObject object(72);
    EXPECT_STREQ(root.GetTypeCode(), "??");
    EXPECT_STREQ(root.GetObjectCode(object), "??");
    EXPECT_STREQ(setup.GetObjectCode(object), "??");
    EXPECT_EQ(root.GetCompiledSize(object), 0);
    EXPECT_EQ(root.GetTerminal(), &terminal);
}

TEST(TObjectRoot, BuiltFamiliesAcceptEveryFieldAndPlaceholdersNone)
{
    TestTerminal terminal;
    TestGrFamily built(&terminal);
    TOGrObject placeholder(&terminal);
    DFName name("x");
    EXPECT_TRUE(built.IsFieldSupported(name));
    EXPECT_EQ(built.CheckField(name), 0);
    EXPECT_FALSE(placeholder.IsFieldSupported(name));
    // An unbuilt family uses the same 1005 as a refused value, so the code alone does not tell a
    // caller which of the two happened.
    EXPECT_EQ(placeholder.CheckField(name), 1005);
    // A base without the family's record writes and reads nothing.
    TransferMessage message;
    TestObject object(60);
    EXPECT_EQ(placeholder.Put(message, object), 0);
    EXPECT_EQ(placeholder.Get(message, object), 0);
}

TEST(TObjectRoot, FieldQuestionsGoToTheFamilyOfTheCurrentTerminal)
{
    DFName name("shown");
    DFName hidden("hidden");
    DFName empty("");
    // Without a terminal nothing is supported and nothing accepted.
    EXPECT_FALSE(IsFieldSupportedBy<TestGrFamily>(60, &TestGrFamily::IsNameSupported, name));
    // Must stay ahead of the project below, since creating the project is what makes a terminal
    // current.
    EXPECT_FALSE(IsValueAcceptedBy<TestGrFamily>(60, &TestGrFamily::CheckName, name));

    // From here on the questions travel from type id 60 to the terminal's trend converter and on
    // to the TestGrFamily method given by pointer.
    test::ProjectWithTerminal project(std::make_unique<TrendTerminal>());
    EXPECT_TRUE(IsFieldSupportedBy<TestGrFamily>(60, &TestGrFamily::IsNameSupported, name));
    EXPECT_FALSE(IsFieldSupportedBy<TestGrFamily>(60, &TestGrFamily::IsNameSupported, hidden));
    EXPECT_TRUE(IsValueAcceptedBy<TestGrFamily>(60, &TestGrFamily::CheckName, name));
    EXPECT_FALSE(IsValueAcceptedBy<TestGrFamily>(60, &TestGrFamily::CheckName, empty));
    // The text comes from the empty name just refused: CheckName gave 1005, which was stored as
    // the message and turned into false.
    EXPECT_EQ(GetValidationMessage(), "Entry is not valid");
    ClearValidationMessage();
    // A type the model does not support has no converter.
    EXPECT_FALSE(IsFieldSupportedBy<TestGrFamily>(30, &TestGrFamily::IsNameSupported, name));
    EXPECT_EQ(GetConverterForType(30), nullptr);
    // Proves that the lookup by type and the terminal's getter share one converter instead of
    // creating a second.
    EXPECT_EQ(GetConverterForType(60), project.GetTerminal()->GetTOGrTrend());
}

TEST(TObjectRoot, CompilingThroughAPlaceholderConverterFails)
{
    // Without it a download would report every graphic object as written while the
    // message stayed empty.
    test::ProjectWithTerminal project(TerminalCatalogue::CreateTerminalByName("TAVIRO30_410"));
    // Asserts instead of expecting, because the next line would go through a null pointer if the
    // catalogue did not know the name.
    ASSERT_NE(project.GetTerminal(), nullptr);
    ASSERT_NE(project.GetTerminal()->GetTOGrTrend(), nullptr);
    TestObject trend(60);
    TransferMessage message;
    message.Reset(1);
    // Taken after Reset and compared later, so the test does not depend on whether a fresh message
    // already has some length.
    const int32_t before = message.GetDataLength();
    EXPECT_FALSE(trend.Compile(message));
    EXPECT_FALSE(trend.CheckCompile(message));
    EXPECT_EQ(message.GetDataLength(), before);
    // Support only asks whether the model has a converter for the type. It stays true although
    // that converter cannot write the record, so it does not predict that Compile succeeds.
    EXPECT_TRUE(trend.IsSupportedByTerminal());
    // A type the model lacks is skipped with success.
    TestObject unknown(9999);
    EXPECT_TRUE(unknown.Compile(message));
    EXPECT_TRUE(unknown.CheckCompile(message));
    EXPECT_FALSE(unknown.IsSupportedByTerminal());
    // Static strings and text strips are always supported.
    EXPECT_TRUE(TestObject(70).IsSupportedByTerminal());
    EXPECT_TRUE(TestObject(110).IsSupportedByTerminal());
}

TEST(TOTxObject, AnObjectThatIsNoTextObjectIsNotWritten)
{
    class WritingText : public TOTxObject {
    public:
        using TOTxObject::TOTxObject;
        // Reports success without writing, so the 0 expected from Put can only come from the
        // refusal of the object before this method matters.
        int32_t PutAt(TransferMessage&, DBase&, int32_t, int32_t) override { return 1; }
    };
    TestTerminal terminal;
    WritingText converter(&terminal);
    TransferMessage message;
    TestObject object(62);
    EXPECT_EQ(converter.Put(message, object), 0);
    // The base's own record reader fails, so nothing is read.
    EXPECT_EQ(converter.Get(message, object), 0);
}

// A family that writes one field and reads it back.
class OneFieldFamily : public TOSetupObject {
public:
    using TOSetupObject::TOSetupObject;
    // The 1 or 0 follows AddShort, so a message that does not take the value makes Put fail.
    int32_t WriteFields(TransferMessage& message, DBase&) override { return message.AddShort(7) ? 1 : 0; }
    // Returns the running count, which is 1 on the first read and so also serves as the success
    // answer; a second read would return 2.
    int32_t ReadFields(TransferMessage&, DBase&) override { return ++reads; }
    int32_t reads = 0;

protected:
    // Without this, Put and Get would answer 0 as for an unbuilt family and never reach the two
    // methods above.
    bool IsRecordBuilt() const override { return true; }
};

// A built family whose object travels in another record.
class SilentFamily : public TOSetupObject {
public:
    using TOSetupObject::TOSetupObject;

protected:
    // WriteFields and ReadFields are left to the base here, whose versions answer success and add
    // nothing to the message.
    bool IsRecordBuilt() const override { return true; }
};

TEST(TOSetupObject, CheckOfAllFieldsAnswersTheFirstFailingSupportedField)
{
    // Three separate fields, declared before the table because its rows hold their addresses.
    DFParity a;
    DFParity b;
    DFParity c;
    struct Case {
        const char* name;
        bool supported[3];
        int32_t codes[3];
        // When set, code 1001 counts as passed and the walk goes on. With codes 1001, 1004, 0 the
        // first field is passed over and 1004 of the second is the answer; when not set, 1001
        // itself ends the walk.
        bool notCheckedPasses;
        int32_t expected;
        // Stays null where the whole list passes or no field is supported.
        DDataField* failed;
    };
    const std::vector<Case> cases = {
        {"all pass", {true, true, true}, {0, 0, 0}, false, 0, nullptr},
        {"first failure wins", {true, true, true}, {0, 1003, 1005}, false, 1003, &b},
        {"unsupported field skipped", {true, false, true}, {0, 1003, 1005}, false, 1005, &c},
        {"nothing to check fails by default", {true, true, true}, {1001, 0, 0}, false, 1001, &a},
        {"nothing to check passes on request", {true, true, true}, {1001, 1004, 0}, true, 1004, &b},
        {"nothing supported", {false, false, false}, {1005, 1005, 1005}, false, 0, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::vector<int> ran;
        DDataField* failed = nullptr;
        // Each check is handed over as a callable, so CheckFields can decide from the flag whether
        // to run it. The lambdas hold references to ran and k, which is sound because they are
        // called before this statement ends.
        const int32_t code = TOSetupObject::CheckFields(
            {
                {&a, k.supported[0], [&] { ran.push_back(0); return k.codes[0]; }},
                {&b, k.supported[1], [&] { ran.push_back(1); return k.codes[1]; }},
                {&c, k.supported[2], [&] { ran.push_back(2); return k.codes[2]; }},
            },
            &failed, k.notCheckedPasses);
        EXPECT_EQ(code, k.expected);
        EXPECT_EQ(failed, k.failed);
        // Looks at the calls themselves, since the returned code alone would not show a check that
        // ran and had its result dropped.
        for (int step : ran)
            EXPECT_TRUE(k.supported[step]) << "ran the check of an unsupported field " << step;
    }
    // The out field may be left out.
    EXPECT_EQ(TOSetupObject::CheckFields({{&a, true, [] { return 1005; }}}, nullptr), 1005);
}

TEST(TOSetupObject, LimitChecksTellTooSmallFromTooLarge)
{
    struct Case {
        int64_t value;
        int32_t code;
    };
    // Both limits belong to the range: 1 and 30 pass, 0 and -5 give 1003 for too small, and 31
    // gives 1004 for too large.
    for (const Case& k : std::vector<Case>{{0, 1003}, {1, 0}, {30, 0}, {31, 1004}, {-5, 1003}})
        EXPECT_EQ(TOSetupObject::CheckLimits(k.value, 1, 30), k.code) << k.value;
}

TEST(TOSetupObject, ChoiceCheckAcceptsOnlyTheGivenValues)
{
    DFParity choice;
    for (int32_t value : {0, 1, 2, 3, 4}) {
        // Writes the stored value directly instead of through SetValue, so 0 and 4 reach the check
        // exactly as given.
        choice.GetValueStorage() = value;
        // The two numbers are the ends of a range and not a list of choices, as 2 passes as well.
        // Either side gives 1005, without telling too small from too large as CheckLimits does.
        EXPECT_EQ(TOSetupObject::CheckChoice(choice, 1, 3), value >= 1 && value <= 3 ? 0 : 1005) << value;
    }
}

TEST(TOSetupObject, PutAndGetGoToTheFamilysWriterAndReader)
{
    TestTerminal terminal;
    TestObject object(73);
    OneFieldFamily family(&terminal);
    TransferMessage message;
    message.Reset(11);
    // Stops the test on failure, since reading back makes no sense when nothing was written.
    ASSERT_EQ(family.Put(message, object), 1);
    EXPECT_GT(message.GetDataLength(), 0);
    EXPECT_EQ(family.Get(message, object), 1);
    // Shows that Get reached the family's reader exactly once, and that Put did not call it.
    EXPECT_EQ(family.reads, 1);

    // A family carried by another record answers success and writes nothing.
    SilentFamily silent(&terminal);
    TransferMessage empty;
    empty.Reset(11);
    const int32_t before = empty.GetDataLength();
    EXPECT_EQ(silent.Put(empty, object), 1);
    EXPECT_EQ(silent.Get(empty, object), 1);
    EXPECT_EQ(empty.GetDataLength(), before);

    // A family not built yet fails both ways, so nothing reports success unwritten.
    TOSetupDisk placeholder(&terminal);
    // The 0 is what separates this case from the silent family: both write nothing, but only the
    // silent one may say so with success.
    EXPECT_EQ(placeholder.Put(empty, object), 0);
    EXPECT_EQ(placeholder.Get(empty, object), 0);
}

TEST(TOSetupObject, EverySettingsFamilyAnswersNoRecordTag)
{
    TestTerminal terminal;
    // One object serves all the families, as the tag is expected to come out the same whatever the
    // converter.
    TestObject object(73);
    // Held by base pointer, so the calls below go through virtual dispatch wherever a family
    // overrides them. Declared after the terminal, the converters are destroyed before the
    // terminal they were given.
    std::vector<std::unique_ptr<TOSetupObject>> families;
    families.push_back(std::make_unique<TOSetupObject>(&terminal));
    families.push_back(std::make_unique<SilentFamily>(&terminal));
    families.push_back(std::make_unique<TOSetupAlarm_Q700_600>(&terminal));
    for (auto& family : families) {
        EXPECT_STREQ(family->GetTypeCode(), "??");
        EXPECT_STREQ(family->GetObjectCode(object), "??");
    }
}

} // namespace
} // namespace td
