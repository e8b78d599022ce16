// Which fields each terminal model offers. A field of a project object answers through the
// converter of its family that the current model hands out, as the property pages, the
// export and the terminal change ask it; a model without that converter offers none of
// the type's fields. Each table names real models of each generation and the answer the
// model's converter gives for the field.

#include "core/DBase.h"
#include "core/DDataField.h"
#include "core/TypeRegistrySeam.h"
#include "objects/graphics/DGrTouchKey.h"
#include "objects/lists/DKey.h"
#include "platform/SettingsStore.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/ModelFactory.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace td {
namespace {

// One row of a support table. The tables fill it by position, so the order of the members is part
// of how they are written. The last one may be left out: {"ZEVQ700_200", "Man", true} asks for any
// element, while the same row ending in 7 asks for element 7 only.
struct Case {
    const char* model;
    const char* field;
    bool supported;
    int32_t index = -1; // element of a field array ("Text_3"), -1 for a plain field
};

// The field of the object with the keyword (and element), over every level of its
// enumerators; null when it has none.
DDataField* findField(DBase& object, const std::string& keyword, int32_t index)
{
    // Levels count up from 0 and the first null enumerator ends the search. A type must therefore
    // return null past its last level, and a level behind a gap would not be found.
    for (int32_t level = 0; FieldEnumerator enumerate = object.GetFieldEnumerator(level); ++level) {
        FieldRef ref;
        // The counter n is only the position in the enumeration, which runs until the enumerator
        // returns false. The element number of an array field comes back in ref.index, so one
        // keyword can turn up at several positions.
        for (int n = 0; enumerate(object, n, &ref); ++n) {
            // The keyword is a std::string, so the comparison is by content and not by pointer.
            // With index -1 the first field of that name wins, whichever element it is; with index
            // 7 the walk passes over the others until ref.index is 7.
            if (keyword == ref.field->GetKeyword() && (index < 0 || ref.index == index))
                return ref.field;
        }
    }
    // Null means that the object does not list the field at the moment, which is not the same as a
    // model that refuses it. Keys, for example, list some fields only while their function uses
    // them.
    return nullptr;
}

// Asks each case's field of a new object of the type on a project of the case's model.
void expectSupport(const char* type, const std::vector<Case>& cases)
{
    // The type id is looked up once, before any project exists, and 0 stands for an unknown
    // keyword. A failed ASSERT leaves only this helper: the rest of this table is skipped, but the
    // calling test goes on with its next table.
    const int32_t typeId = GetTypeIdOfKeyword(type);
    ASSERT_NE(typeId, 0) << type;
    for (const Case& c : cases) {
        // IsSupported takes no model, so the project has to be in place before the field is asked.
        // A project per row keeps one row's model from answering for the next. It is declared
        // before the object, so the object is destroyed first, while its project still exists.
        test::ProjectWithTerminal project(test::CreateModel(c.model));
        ASSERT_NE(project.GetTerminal(), nullptr) << c.model;
        std::unique_ptr<DBase> object(CreateObjectOfType(typeId));
        ASSERT_NE(object, nullptr) << type;
        // A field that is not found fails the table instead of counting as unsupported. Otherwise
        // a misspelt keyword in a row that expects false would pass unnoticed.
        DDataField* field = findField(*object, c.field, c.index);
        ASSERT_NE(field, nullptr) << type << " has no field " << c.field;
        // EXPECT lets the remaining rows run, so one run reports each wrong answer of the table.
        // The message gives type, field and model but not the element: a wrong row for element 7
        // of Man reads like one for the plain field.
        EXPECT_EQ(field->IsSupported(), c.supported) << type << "." << c.field << " on " << c.model;
    }
}

// The fixture keeps no state. It only checks, before each test, what the tables assume about the
// models' hardware, so that a changed model shows up here as well as in the rows that depend on
// it.
class FieldSupport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The colour answers below rest on these displays.
        EXPECT_TRUE(test::CreateModel("ZEVQ700_100")->IsColorDisplay());
        // The two models without colour come from different generations. GrStaticText shows the
        // effect: TextColor is expected on ZEVQ700_100 and refused on both of these.
        EXPECT_FALSE(test::CreateModel("ZEVQ300_100")->IsColorDisplay());
        EXPECT_FALSE(test::CreateModel("ZEV90_100")->IsColorDisplay());
        // Touch screens answer the operator-input questions differently.
        EXPECT_TRUE(test::CreateModel("ZEVQ710_200")->HasTouchScreen());
        // These two models are paired in the tables to separate touch from firmware. In the
        // graphic block, CursorThickness is true on ZEVQ700_200 and false on ZEVQ710_200, although
        // both carry the suffix 200.
        EXPECT_FALSE(test::CreateModel("ZEVQ700_200")->HasTouchScreen());
    }
};

// Graphic and text blocks are asked separately because the same field can differ between them on
// one model: PreloadBlock on ZEVQ700_200 is true for the graphic block and false for the text
// block.
TEST_F(FieldSupport, BlockHeaderFieldsFollowTheModelsBlockConverter)
{
    // The number after the underscore does not settle an answer by itself. MailTo is false on
    // ZEVQ700_400 but true on TAVIRO69_400, so a new row has to be worked out for its own model.
    expectSupport("GraphicBlock", {
        {"ZEV90_100", "Name", false},
        {"ZEVQ700_100", "Name", true},
        // The password of the 50_3 header passes on to the models that follow it until
        // the named headers of the Q700.
        {"ZEV90_100", "Password", true},
        {"ZEVQ700_100", "Password", false},
        {"ZEV90_100", "IOPrinter", true},
        {"ZEV90_100", "IOPrCompl", true},
        {"ZEVQ700_100", "FgColor", true},
        {"ZEVQ700_100", "BgColor", true},
        {"ZEVQ300_100", "FgColor", false},
        {"ZEVQ300_100", "BgColor", false},
        {"ZEVQ700_400", "MailTo", false},
        {"ZEVQ900_100", "MailTo", false},
        {"TAVIRO69_400", "MailTo", true},
        {"TAVIRO69_400", "MailAttach", true},
        {"TAVIRO30_300", "MailTo", true},
        {"TAVIRO90_300", "MailToSignal", true},
        {"TAVIRO90_300", "IOMailCompl", true},
        // The background block and the cursor come with the graphic header of the 200
        // firmware; a touch screen has no input cursor.
        {"ZEVQ700_120", "PreloadBlock", false},
        {"ZEVQ700_200", "PreloadBlock", true},
        {"ZEVQ700_200", "PreloadBlockNo", true},
        {"ZEVQ700_200", "CursorThickness", true},
        {"ZEVQ700_200", "CursorColor", true},
        {"ZEVQ710_200", "PreloadBlock", true},
        {"ZEVQ710_200", "CursorThickness", false},
        {"ZEVQ710_200", "CursorColor", false},
    });
    // The ScreenSize rows at the end of the next table rest on these two display kinds: true for
    // ZEVQ200_100 and false for ZEVQ700_100.
    EXPECT_EQ(test::CreateModel("ZEVQ200_100")->GetDisplay()->GetDisplayKind(), TDisplay::kCharacterDisplay);
    EXPECT_NE(test::CreateModel("ZEVQ700_100")->GetDisplay()->GetDisplayKind(), TDisplay::kCharacterDisplay);
    // Password changes within one model here, from false on ZEV50_230 to true on ZEV50_300.
    // Blockwidth does not follow age: ZEVQ50_100 still has it, like ZEV50_230, while ZEVQ300_100
    // and ZEVQ700_100 do not.
    expectSupport("TextBlock", {
        {"ZEV50_230", "IOPrinter", true},
        {"ZEV50_230", "Password", false},
        {"ZEV50_300", "Password", true},
        {"ZEV50_230", "Blockwidth", true},
        {"ZEVQ700_100", "Blockwidth", false},
        {"ZEVQ300_100", "Blockwidth", false},
        {"ZEVQ50_100", "Blockwidth", true},
        {"ZEVQ700_200", "PreloadBlock", false},
        {"ZEVQ700_200", "CursorThickness", false},
        // The screen size is a character display's.
        {"ZEVQ200_100", "ScreenSize", true},
        {"ZEVQ700_100", "ScreenSize", false},
    });
}

TEST_F(FieldSupport, TextObjectFieldsFollowTheirVersions)
{
    // ZeroFill and SecurityLevel are independent. TAVIRO70_400 has only the first, ZEVQ300_100
    // only the second and TAVIRO30_400 both, so neither answer can be derived from the other.
    expectSupport("TxAnaNumeric", {
        {"ZEV50_230", "Gain", true},
        {"ZEV50_230", "ZeroFill", false},
        {"ZEVQ700_100", "SecurityLevel", false},
        {"ZEVQ300_100", "SecurityLevel", true},
        {"ZEVQ300_100", "ZeroFill", false},
        {"ZEVQ50_100", "Gain", false},
        {"ZEVQ50_100", "Offset", false},
        {"ZEVQ50_100", "Decimals", false},
        {"ZEVQ50_100", "MaxValue", true},
        {"ZEVQ50_100", "SecurityLevel", false},
        {"TAVIRO70_400", "ZeroFill", true},
        {"TAVIRO70_400", "SecurityLevel", false},
        {"TAVIRO30_400", "ZeroFill", true},
        {"TAVIRO30_400", "SecurityLevel", true},
        {"ZEVQ700_200", "Man", true},
        {"ZEVQ710_200", "Man", false},
    });
    // ZEVQ50_100 accepts TextOn, so it does have a converter for this type, and its false for
    // SecurityLevel concerns that field alone.
    expectSupport("TxDigText", {
        {"ZEVQ700_100", "SecurityLevel", false},
        {"ZEVQ700_200", "SecurityLevel", false},
        {"ZEVQ300_100", "SecurityLevel", true},
        {"ZEVQ200_100", "SecurityLevel", true},
        {"ZEVQ50_100", "SecurityLevel", false},
        {"ZEVQ50_100", "TextOn", true},
        {"ZEVQ710_200", "Man", false},
    });
    // The fourth value picks one element of the array. A new object must already list that
    // element, here up to 7, or the lookup fails before support is asked.
    expectSupport("TxMultipleChoice", {
        {"ZEVQ300_100", "SecurityLevel", true},
        {"ZEVQ200_100", "SecurityLevel", true},
        {"ZEVQ700_200", "SecurityLevel", false},
        {"ZEVQ700_200", "Man", true, 7},
        {"ZEVQ710_200", "Man", false, 7},
        {"ZEVQ700_200", "Text", true, 7},
        // The model has no multiple choice of text blocks at all.
        {"ZEVQ50_100", "Text", false, 0},
    });
    // ZEVQ50_100 is left out here because its answer depends on a setting, which has a test of its
    // own.
    expectSupport("TxText", {
        {"ZEVQ700_100", "SecurityLevel", false},
        {"ZEVQ200_100", "SecurityLevel", true},
        {"ZEVQ200_100", "Man", true},
    });
    expectSupport("TxDateTime", {
        {"ZEVQ700_100", "SecurityLevel", false},
        {"ZEVQ300_100", "SecurityLevel", true},
        {"ZEVQ300_100", "Time", true},
        {"ZEVQ50_100", "Time", false},
    });
    // On the ZEVQ300, StartIndex and SecurityLevel are both false at 100 and true at 400. The
    // ZEVQ700_400 gains StartIndex without SecurityLevel, so the two do not arrive together on
    // each family.
    expectSupport("TxLibText", {
        {"ZEVQ700_100", "IO", false},
        {"ZEVQ300_100", "StartIndex", false},
        {"ZEVQ300_100", "SecurityLevel", false},
        {"ZEVQ300_400", "StartIndex", true},
        {"ZEVQ300_400", "EndIndex", true},
        {"ZEVQ300_400", "SecurityLevel", true},
        {"ZEVQ700_400", "StartIndex", true},
        {"ZEVQ700_400", "SecurityLevel", false},
        {"ZEVQ710_400", "EndIndex", false},
    });
    expectSupport("TxAnaBar", {
        {"ZEVQ300_100", "Direction", true},
        {"ZEVQ50_100", "Direction", false},
    });
}

TEST_F(FieldSupport, TextObjectOfTextTerminalsSwitchedBySettings)
{
    // The smallest text terminal offers text entry only while its setting asks for it.
    SettingsStore::Instance().WriteProfileString("General", "Q50 Support ASCII", "YES");
    // The setting has to be written before this call, since the fields are asked inside it. It
    // brings Positions but neither Man nor SecurityLevel.
    expectSupport("TxText", {{"ZEVQ50_100", "Positions", true}, {"ZEVQ50_100", "Man", false},
                             {"ZEVQ50_100", "SecurityLevel", false}});
    // The store is a single shared instance, so the first value would stay in force for later
    // tests in the same process. This line is reached even if the table above fails, because a
    // failed ASSERT there leaves only the helper.
    SettingsStore::Instance().WriteProfileString("General", "Q50 Support ASCII", "");
    // Model and field are the same as before and only the setting differs. An answer remembered
    // from the first call would still be true and fail here.
    expectSupport("TxText", {{"ZEVQ50_100", "Positions", false}});
}

TEST_F(FieldSupport, ListFieldsFollowTheirVersions)
{
    // Several alarm fields arrive in steps within one family: TAVIRO70_300 has MailTo but not
    // Repeat, and TAVIRO70_400 adds Repeat and Condition.
    expectSupport("Alarm", {
        {"ZEV50_230", "IOActive", true},
        {"ZEV50_230", "GroupName", false},
        {"ZEV50_230", "TagID", true},
        {"ZEVQ700_100", "GroupName", true},
        {"ZEVQ700_100", "BlockNo", false},
        {"ZEVQ700_200", "BlockNo", true},
        {"ZEVQ700_200", "AlarmOnFalling", false},
        {"ZEVQ200_100", "GroupName", false},
        {"TAVIRO20_100", "IORemoteAck", true},
        {"TAVIRO20_100", "AlarmOnFalling", false},
        {"ZEVQ200_400", "AlarmOnFalling", true},
        {"ZEVQ700_400", "AlarmOnFalling", true},
        {"ZEVQ700_400", "IORemoteAck", true},
        {"ZEVQ700_400", "MailTo", false},
        {"TAVIRO70_300", "MailTo", true},
        {"TAVIRO70_300", "Repeat", false},
        {"TAVIRO70_400", "Repeat", true},
        {"TAVIRO70_400", "Condition", true},
        {"TAVIRO70_400", "ConditionValue", true},
        {"ZEVQ900_400", "MailTo", false},
        {"TAVIRO90_300", "MailTo", true},
        {"TAVIRO90_400", "Condition", true},
        // The alarm's own fields stand on every model, so that a project keeps its alarms
        // whole where the model's alarms are switched off.
        {"ZEVQ50_100", "IOActive", true},
        {"ZEVQ50_100", "GroupName", false},
    });
    // ZEVQ300_100 accepts GroupName while refusing NormalFgColor, so alarm groups exist there and
    // only their colours are missing.
    expectSupport("AlarmGroup", {
        {"ZEVQ700_100", "NormalFgColor", true},
        {"ZEVQ700_100", "ActiveBgColor", true},
        {"ZEVQ300_100", "NormalFgColor", false},
        {"ZEVQ300_100", "GroupName", true},
        {"ZEVQ200_100", "NormalFgColor", false},
    });
    // The ZEVQ300 line shows the growth: 100 has no PasswordRunProg, 110 adds it together with
    // IOCurrentLevel, and AutoLogin is still false there but true on TAVIRO30_400. ConfirmText is
    // an array, and these rows ask its element 1.
    expectSupport("Password", {
        {"ZEVQ700_100", "ConfirmText", false, 1},
        {"ZEVQ700_100", "TimeoutLimit", true},
        {"ZEVQ300_100", "ConfirmText", true, 1},
        {"ZEVQ300_100", "PasswordRunProg", false},
        {"ZEVQ300_110", "PasswordRunProg", true},
        {"ZEVQ300_110", "IOCurrentLevel", true},
        {"ZEVQ300_110", "AutoLogin", false},
        {"TAVIRO30_400", "AutoLogin", true},
        {"TAVIRO30_400", "IOLoginLevel", true},
        {"ZEVQ700_200", "IOCurrentLevel", true},
        {"ZEVQ700_200", "IOLoginLevel", false},
        {"TAVIRO70_400", "IOLoginLevel", true},
        {"ZEVQ200_100", "PasswordRunProg", true},
        {"TAVIRO20_400", "AutoLogin", true},
        {"ZEVQ100_400", "IOCurrentLevel", true},
        {"TAVIRO10_400", "AutoLogin", true},
        {"ZEVQ50_100", "TimeoutLimit", false},
    });
    // Colour fields and the long name are separate matters. TAVIRO30_420 takes LongName but
    // refuses NbrOfColors, which the older suffix ZEVQ700_200 already has.
    expectSupport("Symbol", {
        {"ZEV90_100", "MaskColor", false},
        {"ZEVQ700_100", "MaskColor", true},
        {"ZEVQ700_100", "NbrOfColors", false},
        {"ZEVQ300_100", "MaskColor", false},
        {"ZEVQ700_200", "NbrOfColors", true},
        {"ZEVQ700_200", "LongName", false},
        {"TAVIRO70_420", "LongName", true},
        {"TAVIRO30_420", "LongName", true},
        {"TAVIRO30_420", "NbrOfColors", false},
    });
    // ZEVQ100_400 has Size without ShowEmpty, so the two fields need separate answers.
    expectSupport("KeyField", {
        {"ZEVQ300_100", "ShowEmpty", true},
        {"ZEVQ200_100", "ShowEmpty", false},
        {"ZEVQ100_400", "ShowEmpty", false},
        {"ZEVQ100_400", "Size", true},
        {"ZEVQ700_100", "Size", false},
    });
}

TEST_F(FieldSupport, TextFieldsOfGraphicBlocksFollowTheirVersions)
{
    // Frame does not bring a background colour with it: TAVIRO30_410 has Frame but not BgColor,
    // while TAVIRO70_410 has both. ZEVQ200_100, the character display of the block test, refuses
    // even Text.
    expectSupport("GrStaticText", {
        {"ZEV90_100", "TextColor", false},
        {"ZEVQ700_100", "TextColor", true},
        {"ZEVQ300_100", "TextColor", false},
        {"ZEVQ700_100", "Frame", false},
        {"ZEVQ700_100", "Adjust", false},
        {"TAVIRO70_410", "Frame", true},
        {"TAVIRO70_410", "Adjust", true},
        {"TAVIRO70_410", "BgColor", true},
        {"TAVIRO30_410", "Frame", true},
        {"TAVIRO30_410", "BgColor", false},
        {"ZEVQ200_100", "Text", false},
    });
    expectSupport("GrDigText", {
        {"ZEV90_100", "BgColor", false},
        {"ZEVQ700_100", "BgColor", true},
        {"ZEVQ300_100", "TextColor", false},
        {"ZEVQ300_100", "TextOn", true},
    });
    // The trailing z belongs to the model name, so ZEVQ700_120 and ZEVQ700_120z are different
    // models. The first refuses even IO, while the second takes TextColor but not yet EndIndex.
    expectSupport("GrLibText", {
        {"ZEVQ700_120", "IO", false},
        {"ZEVQ300_100", "StartIndex", false},
        {"ZEVQ300_400", "StartIndex", true},
        {"ZEVQ300_400", "SecurityLevel", true},
        {"ZEVQ700_120z", "EndIndex", false},
        {"ZEVQ700_400", "EndIndex", true},
        {"TAVIRO70_410", "SecurityLevel", true},
        {"ZEVQ300_100", "Frame", true},
        {"ZEVQ700_120z", "TextColor", true},
        {"ZEVQ300_100", "TextColor", false},
    });
}

TEST_F(FieldSupport, InstrumentAndChartFieldsFollowTheirVersions)
{
    // The signals come one after another on the ZEVQ700: YMaxValueIO is false at 100 and true at
    // 200, and EraseTrendDataIO is false at 200 and true at 400. ZEVQ600_400 has the latter and
    // Name, yet no Grid.
    expectSupport("GrTrend", {
        {"ZEV90_100", "Name", false},
        {"ZEV90_110", "Name", true},
        {"ZEV90_110", "Frame", false},
        {"ZEVQ700_100", "Frame", true},
        {"ZEVQ700_100", "Grid", true},
        {"ZEVQ700_100", "BgColor", true},
        {"ZEVQ300_100", "Grid", false},
        {"ZEVQ300_100", "Name", false},
        {"ZEVQ300_100", "BgColor", false},
        {"ZEVQ700_100", "YMaxValueIO", false},
        {"ZEVQ700_200", "YMaxValueIO", true},
        {"ZEVQ700_200", "EraseTrendDataIO", false},
        {"ZEVQ700_400", "EraseTrendDataIO", true},
        {"ZEVQ600_400", "EraseTrendDataIO", true},
        {"ZEVQ600_400", "Grid", false},
        {"ZEVQ600_400", "Name", true},
        {"ZEVQ200_100", "Name", false},
    });
    // On the TAVIRO70, ShowActiveOnly is there at 400 while SortDescending needs 420, so the two
    // must not be tied to one version check.
    expectSupport("GrAlarmBanner", {
        {"ZEV90_110", "GroupName", false},
        {"ZEVQ700_100", "GroupName", true},
        {"ZEVQ700_100", "BgColor", true},
        {"ZEVQ300_100", "BgColor", false},
        {"ZEVQ700_100", "ShowActiveOnly", false},
        {"TAVIRO70_400", "ShowActiveOnly", true},
        {"TAVIRO70_400", "SortDescending", false},
        {"TAVIRO70_420", "SortDescending", true},
        {"TAVIRO30_400", "ShowRepeatCount", true},
        {"TAVIRO30_420", "SortDescending", true},
    });
    // A higher suffix is no guarantee: ZEVQ900_100 has CurrentCursorIO and ZEVQ910_400 does not.
    expectSupport("GrDiagram", {
        {"ZEV90_110", "Frame", false},
        {"ZEVQ700_100", "Frame", true},
        {"ZEVQ700_100", "Grid", true},
        {"ZEVQ300_100", "Grid", false},
        {"ZEVQ700_100", "CurveThickness", false},
        {"ZEVQ700_400", "CurveThickness", true},
        {"ZEVQ700_400", "CurrentCursorIO", false},
        {"ZEVQ900_100", "CurrentCursorIO", true},
        {"ZEVQ900_100", "Man", true, 0},
        {"ZEVQ910_400", "CurrentCursorIO", false},
    });
    expectSupport("GrAnaSMeter", {
        {"ZEV90_100", "NeedleColor", false},
        {"ZEVQ700_100", "NeedleColor", true},
        {"ZEVQ700_100", "ShowBar", false},
        {"TAVIRO70_400", "ShowBar", true},
        {"TAVIRO41_420", "ShowBar", true},
        {"ZEVQ300_100", "ScaleColor", false},
        // The values where the bar segments meet come with the segments.
        {"ZEVQ700_100", "BarValue1", false},
        {"ZEVQ700_100", "BarValue2", false},
        {"TAVIRO70_400", "BarValue1", true},
        {"TAVIRO41_420", "BarValue2", true},
    });
}

TEST_F(FieldSupport, ScaleAndClockFieldsFollowTheirVersions)
{
    // The free-size objects have no font on any model.
    expectSupport("GrAnaBar", {
        {"ZEV90_100", "Pattern", true},
        {"ZEVQ700_100", "Pattern", false},
        {"ZEVQ700_100", "FillColor", true},
        {"ZEVQ300_100", "Pattern", true},
        {"ZEVQ300_100", "FillColor", false},
        {"ZEVQ700_100", "Font", false},
        {"TAVIRO70_420", "Font", false},
    });
    expectSupport("GrAnaSlide", {
        {"ZEV90_110", "ButtonColor", false},
        {"ZEVQ700_100", "ButtonColor", true},
        {"ZEVQ300_100", "ButtonColor", false},
    });
    // MinValue is no colour field, so the refusal by ZEVQ200_100 cannot be put down to a display
    // without colour.
    expectSupport("GrAnaVU", {
        {"ZEV90_100", "NeedleColor", false},
        {"ZEVQ700_100", "NeedleColor", true},
        {"ZEVQ200_100", "MinValue", false},
    });
    expectSupport("GrClockAnalog", {
        {"ZEV90_100", "HandColor", false},
        {"ZEVQ700_100", "HandColor", true},
        {"ZEVQ700_100", "Seconds", true},
    });
    // AMPM does not depend on colour: ZEVQ300_100 has it while refusing TextColor.
    expectSupport("GrClockDigital", {
        {"ZEV90_100", "AMPM", false},
        {"ZEVQ700_100", "AMPM", true},
        {"ZEVQ300_100", "AMPM", true},
        {"ZEVQ300_100", "TextColor", false},
    });
    // The colour depends on the version as well as the family: ZEVQ700_120 refuses TextColor and
    // ZEVQ700_200 accepts it.
    expectSupport("GrNumericTable", {
        {"ZEVQ700_200", "TextColor", true},
        {"ZEVQ600_400", "TextColor", false},
        {"ZEVQ700_120", "TextColor", false},
    });
    // Unicode language tables come with the 610 firmware.
    expectSupport("Text library table", {
        {"TAVIRO30_400", "UniCode", false},
        {"TAVIRO30_410", "UniCode", true},
        {"TAVIRO70_410", "UniCode", true},
        {"ZEVQ300_100", "Descr", true},
    });
}

TEST_F(FieldSupport, ShapeFieldsFollowTheirVersions)
{
    // In these rows Pattern is the opposite of Frame: ZEV90_100 and ZEVQ300_100 have the pattern,
    // ZEVQ700_100 the frame. A change that offers both on one model breaks the table.
    expectSupport("GrRectangle", {
        {"ZEV90_100", "Pattern", true},
        {"ZEV90_100", "Frame", false},
        {"ZEVQ700_100", "Pattern", false},
        {"ZEVQ700_100", "Frame", true},
        {"ZEVQ700_100", "FgColor", true},
        {"ZEVQ300_100", "Pattern", true},
        {"ZEVQ300_100", "Frame", false},
        {"ZEVQ300_100", "FgColor", false},
    });
    // The pattern of every shape asks the drawing primitives' converter.
    expectSupport("GrEllipse", {
        {"ZEVQ700_100", "Pattern", false},
        {"ZEVQ300_100", "Pattern", true},
    });
    expectSupport("GrArc", {
        {"ZEV90_100", "StartAngle", true},
        {"ZEVQ200_100", "StartAngle", false},
    });
    // Pattern and the fill colours exclude each other here: ZEVQ700_100 has OnColor without
    // Pattern, ZEVQ300_100 has Pattern without OffColor.
    expectSupport("GrDigFill", {
        {"ZEVQ700_100", "Pattern", false},
        {"ZEVQ700_100", "OnColor", true},
        {"ZEVQ300_100", "Pattern", true},
        {"ZEVQ300_100", "OffColor", false},
    });
    expectSupport("GrMultiSymbol", {
        {"ZEV90_100", "IOMoveY", false},
        {"ZEVQ700_100", "IOMoveY", true},
    });
}

// A key lists its value, block and event value only while its function uses them, so each
// is asked directly.
TEST_F(FieldSupport, KeyFieldsFollowTheirVersions)
{
    // The four answers are filled by position and are all bool, so two swapped columns still
    // compile. Keep new rows in the order of the members.
    struct KeyCase {
        const char* model;
        // Also the expected answer for the signal, key.io.
        bool type;
        bool blockNo;
        bool value;     // also the IO event type
        bool eventValue;
    };
    // Each column can change without the next: ZEV90_110 adds the block number to ZEV90_100,
    // ZEVQ700_200 adds the value, and TAVIRO70_300 adds the event value. TAVIRO20_400 stops before
    // the last step.
    const KeyCase cases[] = {
        {"ZEV90_100", true, false, false, false},
        {"ZEV90_110", true, true, false, false},
        {"ZEVQ700_100", true, true, false, false},
        {"ZEVQ700_200", true, true, true, false},
        {"TAVIRO70_300", true, true, true, true},
        {"TAVIRO70_400", true, true, true, true},
        {"ZEVQ200_100", true, true, true, false},
        {"TAVIRO20_400", true, true, true, false},
        // Without key converter the number, the function and the signal stay.
        {"TAVIRO67_400", true, false, false, false},
    };
    for (const KeyCase& c : cases) {
        // The expectations below do not print the model. The trace adds its name to any failure in
        // this pass of the loop.
        SCOPED_TRACE(c.model);
        // The key has no link to a model of its own here, so the project must exist before the
        // first question. Declared first, it also outlives the key.
        test::ProjectWithTerminal project(test::CreateModel(c.model));
        DKey key;
        EXPECT_EQ(key.type.IsSupported(), c.type);
        EXPECT_EQ(key.io.IsSupported(), c.type);
        EXPECT_EQ(key.blockNo.IsSupported(), c.blockNo);
        EXPECT_EQ(key.value.IsSupported(), c.value);
        EXPECT_EQ(key.ioEventType.IsSupported(), c.value);
        EXPECT_EQ(key.eventValue.IsSupported(), c.eventValue);
    }
}

// The touch key lists a field only while its function uses it, so each is asked directly.
TEST_F(FieldSupport, TouchKeyFieldsComeWithItsVersions)
{
    struct KeyCase {
        const char* model;
        // Also the expected answer for the background colour.
        bool io;
        // Also the expected answer for the event value.
        bool value;
        // Stands for four fields that arrive together: text, symbol, text colour and gain.
        bool texts;
        // Equal to the io column in each row below, but asked through a separate field.
        bool font;
    };
    // The TAVIRO71 rows show the order of arrival: 300 has the signal and font, 400 adds the
    // values, 420 adds the texts. ZEVQ700_200 has no touch screen and refuses them all.
    const KeyCase cases[] = {
        {"ZEVQ700_200", false, false, false, false},
        {"ZEVQ710_200", true, false, false, true},
        {"TAVIRO71_300", true, false, false, true},
        {"TAVIRO71_400", true, true, false, true},
        {"TAVIRO71_420", true, true, true, true},
        {"TAVIRO41_420", true, true, true, true},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.model);
        test::ProjectWithTerminal project(test::CreateModel(c.model));
        DGrTouchKey key;
        EXPECT_EQ(key.IO().IsSupported(), c.io);
        EXPECT_EQ(key.BgColor().IsSupported(), c.io);
        EXPECT_EQ(key.Value().IsSupported(), c.value);
        EXPECT_EQ(key.EventValue().IsSupported(), c.value);
        // Element 0 stands for the whole text array; the other elements are not asked.
        EXPECT_EQ(key.Text(0).IsSupported(), c.texts);
        EXPECT_EQ(key.Symbol().IsSupported(), c.texts);
        EXPECT_EQ(key.TextColor().IsSupported(), c.texts);
        EXPECT_EQ(key.Gain().IsSupported(), c.texts);
        // Every touch key has a font, whether the record sends it or not.
        EXPECT_EQ(key.Font().IsSupported(), c.font);
    }
}

} // namespace
} // namespace td
