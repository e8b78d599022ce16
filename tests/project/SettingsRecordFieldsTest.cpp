// The field kinds of the settings records: the CPU family code of controller 1's driver
// written from a real project and read back into one, re-binding the driver it names; the
// writer's success flag; the reader's empty-field rule and the end of a cut frame.

#include "ProjectFixture.h"
#include "RecordReadBack.h"

#include "compiler/settings/SettingsRecordFields.h"
#include "core/DDataField.h"
#include "core/fields/DIOValue.h"
#include "transfer/TransferMessage.h"

#include <gtest/gtest.h>

namespace td::test {
namespace {

// ZEV90_110: one controller, the first-generation record.
constexpr int32_t kFirstGeneration = 8;

const CDriverSelection kDirectDriver{"drv_mitsubishi_a_direct", "Melsec A CPU", "MelsecA"};
const CDriverSelection kLinkDriver{"drv_mitsubishi_a_link", "Melsec A C24", "MelsecA"};
const CDriverSelection kProgPort{"drv_simatic5_progport", "SIS5PG", "S5PG_GER"};

struct Flag : DBoolean {
    const char* GetKeyword() const override { return "Flag"; }
};
struct Text : DString {
    const char* GetKeyword() const override { return "Text"; }
};

class SettingsRecordFields : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        for (const char* title : {"drv_sample_plc", "drv_mitsubishi_a_direct", "drv_mitsubishi_a_link",
                                  "drv_simatic5_progport"})
            Install(title);
    }
};

TEST_F(SettingsRecordFields, FamilyCodeOfController1GoesOutAsTheTableSaysAndReducedByOne)
{
    struct Case {
        CDriverSelection driver;
        const char* sent;
        const char* sentReduced;
    };
    // A driver outside the table is family 0: "0", or "-1" where the record reduces it.
    const Case cases[] = {{kDirectDriver, "2\n", "1\n"}, {kLinkDriver, "3\n", "2\n"}, {kProgPort, "4\n", "3\n"}, {kSample, "0\n", "-1\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.driver.GetDriver());
        DProject project(kFirstGeneration, &kSample);
        project.BindDriver(&c.driver, 1);
        ASSERT_EQ(SelectionOf(project, 1), c.driver);
        CurrentProjectScope current(&project);
        auto message = RecordReadBack::Message();
        SettingsRecordWriter writer(*message);
        writer.CPUFamily(0);
        writer.CPUFamily(-1);
        EXPECT_TRUE(writer.Ok());
        EXPECT_EQ(RecordReadBack::Written(*message), std::string(c.sent) + c.sentReduced);
    }
}

TEST_F(SettingsRecordFields, ReceivedFamilyCodeBindsItsDriverToController1OnlyWhenItDiffers)
{
    DProject project(kFirstGeneration, &kSample);
    CurrentProjectScope current(&project);
    RecordReadBack readBack;
    struct Step {
        const char* data; // the code, then one more field
        int32_t offset;
        CDriverSelection bound;
    };
    const Step steps[] = {
        {"3\nend\n", 0, kLinkDriver},
        {"3\nend\n", -1, kProgPort},
        // Family 0 and an unknown family name the A-series direct driver.
        {"-1\nend\n", -1, kDirectDriver},
        {"77\nend\n", 0, kDirectDriver},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.data);
        CPLCDriver* before = project.GetPlcDriver(1);
        const bool alreadyBound = SelectionOf(project, 1) == step.bound;
        auto message = readBack.Received(step.data);
        SettingsRecordReader reader(*message, false);
        reader.CPUFamily(step.offset);
        EXPECT_EQ(reader.Text(), "end");
        EXPECT_EQ(SelectionOf(project, 1), step.bound);
        // The driver already bound stays bound as it was.
        if (alreadyBound) {
            EXPECT_EQ(project.GetPlcDriver(1), before);
        }
    }
}

TEST_F(SettingsRecordFields, WriterSkipsEveryFieldAfterTheFirstThatDoesNotFit)
{
    auto message = RecordReadBack::Message(6);
    SettingsRecordWriter writer(*message);
    writer.YesNo(true);
    writer.Short(-12);
    writer.Text("long text");
    // A shorter field would still fit, but the record is already cut.
    writer.Word(7);
    EXPECT_FALSE(writer.Ok());
    EXPECT_EQ(RecordReadBack::Written(*message).substr(RecordReadBack::Written(*message).size() - 6), "Y\n-12\n");

    auto roomy = RecordReadBack::Message();
    SettingsRecordWriter parts(*roomy);
    parts.Unsigned(115200);
    parts.Part(false);
    EXPECT_FALSE(parts.Ok());
}

TEST_F(SettingsRecordFields, EmptyFieldsAreStoredOrKeptByTheRecordsRuleAndACutFrameChangesNothingAfterItsEnd)
{
    DProject project(kFirstGeneration, &kSample);
    CurrentProjectScope current(&project);
    RecordReadBack readBack;
    for (bool keepOnEmpty : {false, true}) {
        SCOPED_TRACE(keepOnEmpty ? "empty fields keep" : "empty fields are stored");
        Flag yes;
        yes.SetValue(true);
        Text text;
        text.SetText("kept");
        DIOValue io;
        io.SetText("D5");
        DIOValue forced;
        forced.SetText("D6");
        DIOValue afterEnd;
        afterEnd.SetText("D7");
        auto message = readBack.Received("\n\n\n\n\n");
        SettingsRecordReader reader(*message, keepOnEmpty);
        reader.YesNo(yes);
        reader.Text(text);
        reader.IO(io);
        reader.IO(forced, true);
        EXPECT_EQ(reader.Unsigned(), keepOnEmpty ? std::nullopt : std::optional<uint32_t>(0));
        EXPECT_TRUE(reader.IsWhole());
        // The frame ends here: nothing after it changes.
        reader.IO(afterEnd, true);
        EXPECT_EQ(reader.Text(), std::nullopt);
        EXPECT_FALSE(reader.IsWhole());
        EXPECT_EQ(yes.GetValue(), keepOnEmpty);
        EXPECT_EQ(text.Get(), keepOnEmpty ? "kept" : "");
        EXPECT_EQ(io.GetAddress(), keepOnEmpty ? "D5" : "");
        EXPECT_EQ(forced.GetAddress(), "");
        EXPECT_EQ(afterEnd.GetAddress(), "D7");
    }
}

// Without the refusal a number beyond 32 bits was stored as the 32-bit end (4294967299 as
// 4294967295, a flag as set): the setting keeps its value, the receive counts it as left
// out, and the fields after it are read.
TEST_F(SettingsRecordFields, ANumberBeyond32BitsLeavesItsSettingAsItWasAndIsCounted)
{
    DProject project(kFirstGeneration, &kSample);
    CurrentProjectScope current(&project);
    RecordReadBack readBack;
    auto message = readBack.Received("4294967299\n-2147483649\n7\nY\n");
    message->status = 11;
    SettingsRecordReader reader(*message, true);
    EXPECT_EQ(reader.Unsigned(), std::nullopt);
    EXPECT_EQ(reader.Int(), std::nullopt);
    EXPECT_EQ(reader.Unsigned(), std::optional<uint32_t>(7));
    Flag yes;
    reader.YesNo(yes);
    EXPECT_TRUE(yes.GetValue());
    EXPECT_TRUE(reader.IsWhole());
    ASSERT_EQ(message->GetLeftOutCount(), 2);
    EXPECT_EQ(message->leftOut[0].kind, "Setting");
    EXPECT_EQ(message->leftOut[0].status, 11);
}

struct Word : DUnsigned {
    const char* GetKeyword() const override { return "Word"; }
};
struct Signed : DInteger {
    const char* GetKeyword() const override { return "Signed"; }
};
struct Choice : DEnumerated {
    const char* GetKeyword() const override { return "Choice"; }
    int32_t& GetValueStorage() override { return value; }
    EnumArray& GetEnumArray() const override
    {
        static EnumEntry rows[] = {{0, {}, "Zero", 0, 0}, {1, {}, "One", 0, 0}, {2, {}, "Two", 0, 0}};
        static EnumArray table(rows, 3);
        return table;
    }
    int GetEnumCount() const override { return 3; }
    int32_t value = 1;
};

// A number within 32 bits that its field cannot hold was stored as read: 70000 in a word
// kept cut to the word, -1 in a word sent signed as 4294967295, 40000 in a signed field, a
// choice that no row has. Each keeps its setting and is told as a setting left out.
TEST_F(SettingsRecordFields, ANumberItsFieldCannotHoldLeavesItsSettingAsItWasAndIsCounted)
{
    DProject project(kFirstGeneration, &kSample);
    CurrentProjectScope current(&project);
    RecordReadBack readBack;
    struct Case {
        std::string fields;  // a word, a word sent signed, a signed field, a choice, a choice less 1
        uint32_t word, signedWord;
        int32_t signedValue, choice, offsetChoice;
        int32_t leftOut;
    };
    const Case cases[] = {
        {"70000\n-1\n40000\n7\n3\n", 5, 5, -3, 1, 1, 5},
        {"-1\n65536\n-32769\n-1\n-2\n", 5, 5, -3, 1, 1, 5},
        {"65535\n4\n-32768\n2\n-1\n", 65535, 4, -32768, 2, 0, 0},
        {"0\n0\n32767\n0\n1\n", 0, 0, 32767, 0, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        auto message = readBack.Received(c.fields);
        message->status = 11;
        Word word;
        word.SetValue(5);
        Word signedWord;
        signedWord.SetValue(5);
        Signed signedValue;
        signedValue.SetValue(-3);
        Choice choice;
        Choice offsetChoice;
        SettingsRecordReader reader(*message, true);
        reader.Number(word);
        reader.SignedNumber(signedWord);
        reader.Number(signedValue);
        reader.Number(choice);
        reader.Number(offsetChoice, 1);
        EXPECT_TRUE(reader.IsWhole());
        EXPECT_EQ(word.GetValue(), c.word);
        EXPECT_EQ(signedWord.GetValue(), c.signedWord);
        EXPECT_EQ(signedValue.GetValue(), c.signedValue);
        EXPECT_EQ(choice.GetValue(), c.choice);
        EXPECT_EQ(offsetChoice.GetValue(), c.offsetChoice);
        ASSERT_EQ(message->GetLeftOutCount(), c.leftOut);
        for (const LeftOutObject& object : message->leftOut) {
            EXPECT_EQ(object.kind, "Setting");
            EXPECT_EQ(object.status, 11);
        }
    }
}

} // namespace
} // namespace td::test
