/*
 * Pins the texts, the remembered code and the pending message of the validation functions.
 * CheckValidationCode takes a result code, returns whether it counts as valid, and leaves the code
 * and a text behind for GetLastValidationCode, GetValidationMessage and ShowValidationMessage.
 * That remembered pair outlives the call, so the fixture clears it around its tests. Texts are
 * compared exactly, odd spellings included, so even a corrected typo fails here until the table
 * below is changed with it.
 */
#include "core/Validation.h"
#include "platform/UserPrompt.h"

#include <gtest/gtest.h>

#include <string>

using namespace td;

namespace {

// Clears the remembered code and message on both sides of a test, so neither a leftover from an
// earlier test nor one from this fixture can decide a result elsewhere.
class ValidationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearValidationMessage();
    }
    void TearDown() override
    {
        ClearValidationMessage();
    }
};

// Pairs a failing code with the full text it must leave behind.
struct CodeCase {
    int32_t code;
    const char* text;
};

// Codes 0 and 1001 are absent because they count as valid, and 1074 because it keeps the caller's
// own text; they have tests of their own below. The %d marks in 1071 and 1072 are expected
// unfilled, since CheckValidationCode receives only the code and has no numbers to put in.
const CodeCase kCodeCases[] = {
    {2, "IO is blank"},
    {3, "All strings are blank"},
    {1002, "Value is too small or too large"},
    {1003, "Value is too small"},
    {1004, "Value is too large"},
    {1005, "Entry is not valid"},
    {1006, "Min value must be smaller than max value"},
    {1007, "From value must be smaller than To value"},
    {1008, "Syntax error"},
    {1009, "Invalid I/O"},
    {1010, "I/O must be of bit type"},
    {1011, "Must be M device"},
    {1012, "I/O must be of word type"},
    {1013, "Device needed"},
    {1014, "Must be D device"},
    {1015, "String is too long"},
    {1016, "String is too short"},
    {1017, "One option must be selected"},
    {1018, "Symbol not found"},
    {1019, "Symbol too big"},
    {1020, "Value must be positive or zero"},
    {1021, "Value must be positive"},
    {1022, "Value must be negative or zero"},
    {1023, "Value must be negative"},
    {1024, "Invalid date format"},
    {1025, "Invalid time format"},
    {1026, "Project size is too large"},
    {1027, "The block is too large"},
    {1028, "The object size is too large"},
    {1029, "The object is not inside the screen"},
    {1030, "The object size is too small"},
    {1031, "The object is not connected to an IO"},
    {1032, "The line width is not valid"},
    {1033, "The pattern is not valid"},
    {1034, "Illegal color"},
    {1035, "Illegal securitylevel"},
    {1036, "Illegal frametype"},
    {1037, "Illegal font"},
    {1038, "The combination of line width and pattern is not valid"},
    {1039, "Must not be blank"},
    {1040, "Field must not be blank"},
    {1041, "Absolute value too small"},
    {1042, "Absolute value too large"},
    {1043, "Invalid character in string"},
    {1044, "Too many rows"},
    {1045, "Too many columns"},
    {1046, "Invalid time"},
    {1047, "Time interval is not valid"},
    {1048, "Block number is not valid"},
    {1049, "Min value cannot be equal to max value"},
    {1050, "Scale division can not be greater than max minus min"},
    {1051, "Scale tic can not be greater than max minus min"},
    {1052, "The combination of max,min & scale division gives too many scale divisions"},
    {1053, "The combination og max,min & scale tic gives too many scale tics"},
    {1054, "Double word not supported"},
    {1055, "Device long word not supported"},
    {1056, "Reference to undefined alarmlistlineno"},
    {1057, "Reference to undefined block"},
    {1058, "Name is not unique"},
    {1059, "Can't be same as the other one"},
    {1060, "Too many choices"},
    {1061, "Too many trends in project"},
    {1062, "Reference to undefined message library"},
    {1063, "Different types of I/O in same data file"},
    {1064, "Scale ticks must not be greater than scale division"},
    {1065, "Reference to undefined alarm group"},
    {1066, "The choice is not valid"},
    {1067, "Cannot combine chosen Controller with XBC_50E"},
    {1068, "End IO exceeds upper bound"},
    {1069, "Illegal phone number character"},
    {1070, "May not be main block"},
    {1071, "Too many IOs used in block and alarmlist (%d IOs) Max is %d."},
    {1072, "Too many objects used in block  (%d objects) Max is %d."},
    {1073, "Positions must not be zero when library index (in System signals) is enabled"},
    {1075, "Reference to undefined email address"},
    {1076, "Analog event can not be used together with a Digital I/O"},
    {1077, "Digital event can not be used together with an Analog I/O"},
    {1078, "More than 8 function keys grouped together."},
    {1079, "JDTP Client must not use the terminals own TCP/IP address as server address"},
    {1080, "Baudrate setting to low"},
    {1081, "Language table too large"},
    {1082, "Driver for controller 1 must support dual drivers if driver for controller 2 is configured"},
    {1083, "Driver for controller 2 must support dual drivers"},
    {1084, "Invalid Background block, should be graphic"},
    {1085, "Invalid alignment value"},
};

// Without a project there is no driver, so 1009 gives its plain text here; the driver's
// text after it is tested with real plug-ins in tests/project.
TEST_F(ValidationTest, EveryCodeGivesItsText)
{
    for (const CodeCase& c : kCodeCases) {
        // Names the code in a failure report; without it a mismatch in this loop would not say
        // which row it came from.
        SCOPED_TRACE(c.code);
        EXPECT_FALSE(CheckValidationCode(c.code));
        EXPECT_EQ(GetLastValidationCode(), c.code);
        EXPECT_EQ(GetValidationMessage(), c.text);
    }
}

TEST_F(ValidationTest, ValidCodesEmptyAPendingMessage)
{
    for (const int32_t code : {0, 1001}) {
        // Set again on each pass, because the check before it has already emptied the message and
        // the second code would otherwise prove nothing.
        SetValidationMessage("pending");
        EXPECT_TRUE(CheckValidationCode(code));
        EXPECT_EQ(GetValidationMessage(), "");
        EXPECT_EQ(GetLastValidationCode(), code);
    }
}

TEST_F(ValidationTest, UnknownCodesGiveTheGenericText)
{
    // Picks the gaps and edges: 1 and 4 lie around the known codes 2 and 3, 1000 just below the
    // valid 1001, and 1086 just past the last known 1085. A negative code is treated the same way,
    // so -5 gives "Validation::-5".
    for (const int32_t code : {1999, 1086, 1000, 1, 4, -5}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(CheckValidationCode(code));
        EXPECT_EQ(GetValidationMessage(), "Validation::" + std::to_string(code));
    }
}

TEST_F(ValidationTest, OwnMessageCodeKeepsTheCallersText)
{
    // The text has to be set before the check: 1074 fails like other codes but leaves the pending
    // message alone, where a code such as 1003 would replace it.
    SetValidationMessage("Illegal symbol size");
    EXPECT_FALSE(CheckValidationCode(1074));
    EXPECT_EQ(GetValidationMessage(), "Illegal symbol size");
    EXPECT_EQ(GetLastValidationCode(), 1074);
}

TEST_F(ValidationTest, InvalidIOWithoutDriverGivesThePlainText)
{
    EXPECT_FALSE(CheckValidationCode(1009));
    EXPECT_EQ(GetValidationMessage(), "Invalid I/O");
}

TEST_F(ValidationTest, LoadValidationMessageTakesTheStringTableText)
{
    // Takes a string table id, not a validation code; 17437 holds the same text that code 1049
    // gives.
    LoadValidationMessage(17437);
    EXPECT_EQ(GetValidationMessage(), "Min value cannot be equal to max value");
}

TEST_F(ValidationTest, ShowValidationMessageShowsAFailureOnceAsAWarning)
{
    ScriptedUserPrompt prompt;
    // Sends message boxes to the scripted prompt while this scope lives, so the test can count
    // them and no real box opens.
    UserPromptScope scope(prompt);

    // A valid code leaves the message empty, so there is nothing to show and the prompt is not
    // asked.
    CheckValidationCode(1001);
    EXPECT_FALSE(ShowValidationMessage());
    EXPECT_TRUE(prompt.Asked().empty());

    CheckValidationCode(1003);
    EXPECT_TRUE(ShowValidationMessage());
    // The first call uses the message up. Without that, a caller further up that also reports
    // failures would show the same box twice.
    EXPECT_FALSE(ShowValidationMessage());
    // Must stop the test on failure, because the lines below index the first recorded box.
    ASSERT_EQ(prompt.Asked().size(), 1u);
    EXPECT_EQ(prompt.Asked()[0].text, "Value is too small");
    EXPECT_EQ(prompt.Asked()[0].caption, "Entry is not valid");
    EXPECT_EQ(prompt.Asked()[0].icon, UserPrompt::Icon::Warning);
    EXPECT_EQ(prompt.Asked()[0].buttons, UserPrompt::Buttons::Ok);
    // Showing resets the code as well as the message, so code that needs the number has to read it
    // before the box is shown.
    EXPECT_EQ(GetLastValidationCode(), 0);
}

TEST_F(ValidationTest, ClearResetsMessageAndCode)
{
    // Leaves both a code and a text behind, so the clear has something to remove from each.
    CheckValidationCode(1004);
    ClearValidationMessage();
    EXPECT_EQ(GetValidationMessage(), "");
    EXPECT_EQ(GetLastValidationCode(), 0);
}

TEST(ValidationCodes, ValidationAndPositiveCodeTests)
{
    // Validation codes start at 1000, which is lower than the first code with a meaning of its
    // own: 1000 passes this test although CheckValidationCode gives it only the generic text.
    EXPECT_FALSE(IsValidationCode(999));
    EXPECT_TRUE(IsValidationCode(1000));
    EXPECT_TRUE(IsValidationCode(1085));
    // Zero is not positive, so only codes from 1 up pass.
    EXPECT_FALSE(IsPositiveCode(0));
    EXPECT_FALSE(IsPositiveCode(-1));
    EXPECT_TRUE(IsPositiveCode(1));
}

} // namespace
