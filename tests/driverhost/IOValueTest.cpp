// The IO reference field against real driver plug-ins: controller suffixes, text format,
// validation, ordering, address arithmetic, parts of addresses, names and the conversion
// of addresses to another driver's notation.

#include "IORefFixture.h"

#include "platform/BinaryArchive.h"
#include "core/TextArchive.h"
#include "core/fields/DFIODisplay.h"
#include "core/fields/DFIOPrinter.h"
#include "core/fields/DIOValue.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

namespace td::test {
namespace {

// Checks how an I/O field splits typed text into an address and a controller number, and how it
// leaves questions of notation, order and arithmetic to the driver bound to that controller. The
// fixture tests bind one or two plug-ins first and then set a text, because the answers depend on
// which controllers have a driver. Two helpers carry fields through an in-memory text archive, so
// that export and import are compared as plain lines. The last two tests use no fixture and show
// what a field answers with no driver bound.
std::string exported(const DIOValue& field, int32_t index = -1)
{
    TextArchive archive;
    archive.OpenMemoryWrite();
    field.Export(archive, index);
    archive.Close();
    return archive.GetWrittenText();
}

// Offers every line of text to the field; returns how many it took.
int imported(DIOValue& field, const std::string& text, int32_t index = -1)
{
    // Every line is offered, including those of foreign keys, so the count shows which ones the
    // field claimed. An index of -1 stands for keys without a number.
    TextArchive archive;
    archive.OpenMemoryRead(text);
    int taken = 0;
    while (archive.NextLine())
        taken += field.Import(archive, index) ? 1 : 0;
    return taken;
}

// One typed text with the address and the controller number expected after SetText. Controller 0
// means that the text chose none.
struct SuffixCase {
    const char* text;
    const char* stored;
    int32_t controller;  // with the field at controller 0 before
};

// IORefTest derives from the plain gtest Test, so the parameter interface has to be added here for
// TEST_P to work.
class IOValueSuffixTest : public IORefTest, public ::testing::WithParamInterface<SuffixCase> {};

TEST_P(IOValueSuffixTest, SuffixSelectsControllerAndIsNotStored)
{
    Bind("drv_ioref_d", 1);
    Bind("drv_ioref_mw", 2);
    DIOValue field;
    field.SetText(GetParam().text);
    EXPECT_EQ(field.GetAddress(), GetParam().stored);
    EXPECT_EQ(field.GetDriverIndex(false), GetParam().controller);
}

// A suffix counts only with text on both sides of the "@": "@8" and "D100@" stay whole and leave
// controller 0. An unreadable number gives controller 1, and "@25" gives 2. A prefix such as "3>"
// stays part of the stored address.
INSTANTIATE_TEST_SUITE_P(Texts, IOValueSuffixTest,
                         ::testing::Values(SuffixCase{"D100@2", "D100", 2}, SuffixCase{"D100@1", "D100", 1},
                                           SuffixCase{"D100@x", "D100", 1}, SuffixCase{"D100@25", "D100", 2},
                                           SuffixCase{"@8", "@8", 0}, SuffixCase{"D100@", "D100@", 0},
                                           SuffixCase{"3>D100@2", "3>D100", 2}, SuffixCase{"D100", "D100", 0}));

TEST_F(IORefTest, TextEqualToStoredAddressKeepsController)
{
    Bind("drv_ioref_d", 1);
    Bind("drv_ioref_mw", 2);
    DIOValue field;
    field.SetText("D100@2");
    // The suffix was cut off before storing, so "D100" equals the stored address here and the
    // earlier choice of controller 2 must survive. In a new field the same text leaves controller
    // 0.
    field.SetText("D100");
    EXPECT_EQ(field.GetDriverIndex(false), 2);
}

TEST_F(IORefTest, ControllerWithoutDriverFallsBackToOne)
{
    Bind("drv_ioref_d", 1);
    DIOValue field;
    // Controller 2 has no plug-in in this test, so both forms of the query answer 1 instead of the
    // number typed.
    field.SetText("D100@2");
    EXPECT_EQ(field.GetDriverIndex(true), 1);
    EXPECT_EQ(field.GetDriverIndex(false), 1);
}

TEST_F(IORefTest, ExportWritesResolvedControllerAndNameLine)
{
    Bind("drv_ioref_d", 1);
    Bind("drv_ioref_mw", 2);
    DIOValue field;
    field.SetText("D100");
    // The field itself stays at controller 0. The project's default is looked up at export time,
    // so the same field gains "@2" or loses it as the default changes; controller 1 is written
    // without a suffix.
    m_project->SetDefaultDriverIndex(2);
    EXPECT_EQ(exported(field), "IO=D100@2\nIO_Name=\n");
    m_project->SetDefaultDriverIndex(1);
    EXPECT_EQ(exported(field), "IO=D100\nIO_Name=\n");
    // The index goes at the end of both keys, after "_Name" as well.
    EXPECT_EQ(exported(field, 3), "IO_3=D100\nIO_Name_3=\n");
}

TEST_F(IORefTest, ExportOfEmptyFieldCarriesNoSuffix)
{
    Bind("drv_ioref_d", 1);
    Bind("drv_ioref_mw", 2);
    DIOValue field;
    field.SetDriverIndex(2);
    // Without this rule the line read "IO=@2", which reads back as the address "@2".
    EXPECT_EQ(exported(field), "IO=\nIO_Name=\n");
}

TEST_F(IORefTest, ImportReadsAddressSuffixAndName)
{
    Bind("drv_ioref_d", 1);
    Bind("drv_ioref_mw", 2);
    DIOValue field;
    // Two of the three lines are taken, as "Other" is not a key of this field.
    EXPECT_EQ(imported(field, "IO=MW5@2\nIO_Name=Pump\nOther=1\n"), 2);
    EXPECT_EQ(field.GetAddress(), "MW5");
    EXPECT_EQ(field.GetDriverIndex(false), 2);
    EXPECT_EQ(field.GetName(), "Pump");

    DIOValue copy;
    // The name is compared on its own after the round trip, in addition to IsEqual.
    EXPECT_EQ(imported(copy, exported(field)), 2);
    EXPECT_TRUE(copy.IsEqual(field));
    EXPECT_EQ(copy.GetName(), "Pump");
}

TEST_F(IORefTest, ImportOfEmptyValueLeavesField)
{
    Bind("drv_ioref_d", 1);
    DIOValue field;
    field.SetText("D7");
    // The line counts as taken although it changes nothing, so a caller cannot read the count as a
    // number of changes.
    EXPECT_EQ(imported(field, "IO=\n"), 1);
    EXPECT_EQ(field.GetAddress(), "D7");
}

TEST_F(IORefTest, ImportSurvivesDamagedLines)
{
    Bind("drv_ioref_d", 1);
    DIOValue field;
    const std::string longValue(5000, '@');
    // Mixes lines without "=", an empty key, bytes outside ASCII and very long values. The count
    // is left unchecked; what matters is that the long values arrive uncut, and that 5000 "@"
    // signs are not split as a suffix.
    imported(field, "IO\nIO=" + longValue + "\n=\nIO_Name\nIO_Name=" + std::string(3000, 'x') + "\n\x01\xff=\x80\n");
    EXPECT_EQ(field.GetAddress(), longValue);
    EXPECT_EQ(field.GetName().size(), 3000u);
}

TEST_F(IORefTest, ValidTextIsJudgedByThisFieldsDriver)
{
    Bind("drv_ioref_d", 1);
    Bind("drv_ioref_mw", 2);
    DIOValue field;
    field.SetDriverIndex(1);
    EXPECT_TRUE(field.IsValidText(""));
    EXPECT_TRUE(field.IsValidText("D100"));
    EXPECT_FALSE(field.IsValidText("MW100"));
    // The suffix does not choose the validating driver.
    EXPECT_TRUE(field.IsValidText("D100@2"));
    EXPECT_FALSE(field.IsValidText("MW100@2"));
    // SetText stores an address the driver refuses; only IsValid reports it. Callers that need a
    // valid address have to ask.
    field.SetText("X1");
    EXPECT_FALSE(field.IsValid());
}

TEST_F(IORefTest, CompareOrdersByControllerThenByDriver)
{
    Bind("drv_ioref_d", 1);
    Bind("drv_ioref_mw", 2);
    DIOValue one, two;
    // The controller number decides before the address does, so D900 on controller 1 comes before
    // MW1 on controller 2.
    one.SetText("D900@1");
    two.SetText("MW1@2");
    EXPECT_TRUE(one.IsLess(two));
    EXPECT_TRUE(two.IsGreater(one));

    DIOValue small, large;
    small.SetText("D2@1");
    large.SetText("D10@1");
    // As text D10 would come first; the driver orders the numbers.
    EXPECT_LT(small.Compare(large), 0);
    EXPECT_TRUE(small.IsLessOrEqual(large));
    EXPECT_TRUE(large.IsGreaterOrEqual(small));
    EXPECT_TRUE(small != large);
    EXPECT_FALSE(small.IsEqual(large));
}

TEST_F(IORefTest, CompareWithoutDriverAnswerOrdersValidBeforeInvalid)
{
    Bind("drv_ioref_d", 1);
    DIOValue valid, invalid, otherInvalid;
    valid.SetText("D5@1");
    invalid.SetText("abc@1");
    otherInvalid.SetText("ABD@1");
    EXPECT_LT(valid.Compare(invalid), 0);
    EXPECT_GT(invalid.Compare(valid), 0);
    // Invalid addresses are ordered as text without regard to case: "abc" comes before "ABD"
    // because c precedes d, whereas a comparison by bytes would put the capitals first.
    EXPECT_LT(invalid.Compare(otherInvalid), 0);
    DIOValue same;
    same.SetText("ABC@1");
    EXPECT_EQ(invalid.Compare(same), 0);
}

TEST_F(IORefTest, AddressArithmeticFollowsDriver)
{
    Bind("drv_ioref_d", 1);
    DIOValue field;
    field.SetText("D9@1");
    // Add returns a new value and leaves the field at D9. PostIncrement returns the old D9 while
    // the field moves to D10, and Increment then returns the moved field, D11.
    EXPECT_EQ(field.Add(5).GetAddress(), "D14");
    EXPECT_EQ(field.GetAddress(), "D9");
    EXPECT_EQ(field.PostIncrement().GetAddress(), "D9");
    EXPECT_EQ(field.GetAddress(), "D10");
    EXPECT_EQ(field.Increment().GetAddress(), "D11");

    DIOValue other;
    other.SetText("D4@1");
    // The field stands at D11 by now, so the distance to D4 is 11 - 4 = 7.
    EXPECT_EQ(field.Distance(other), 7);
    EXPECT_EQ(field.Distance(field), 0);
    // A distance of 0 the driver gave is told apart from one it could not give.
    DIOValue unknown;
    unknown.SetText("abc@1");
    const struct {
        const DIOValue* to;
        int32_t distance;
        bool known;
    } distances[] = {{&other, 7, true}, {&field, 0, true}, {&unknown, 0, false}};
    for (const auto& d : distances) {
        // Starts as the opposite of the expected value, so a call that never writes the flag fails
        // the check.
        bool known = !d.known;
        EXPECT_EQ(field.Distance(*d.to, &known), d.distance) << d.to->GetAddress();
        EXPECT_EQ(known, d.known) << d.to->GetAddress();
    }

    DIOValue top;
    // At the driver's upper end an increment leaves the address alone; it neither wraps round nor
    // becomes invalid.
    top.SetText("D65535@1");
    EXPECT_EQ(top.Increment().GetAddress(), "D65535");
    DIOValue empty;
    EXPECT_EQ(empty.Increment().GetAddress(), "");
}

TEST_F(IORefTest, PartsOfAnAddressSplitAndRebuild)
{
    Bind("drv_ioref_d", 1);
    DIOValue field;
    // The base ends at "/", the data type follows it and the second part comes after "#". The
    // driver turns "UL" into 0x40, and the "@1" is gone before the split.
    field.SetText("D100/UL#3@1");
    std::string base, name;
    int16_t second = 0;
    uint32_t datatype = 0;
    EXPECT_TRUE(field.SplitIO(base, &second, &datatype, &name));
    EXPECT_EQ(base, "D100");
    EXPECT_EQ(second, 3);
    EXPECT_EQ(datatype, 0x40u);
    EXPECT_EQ(field.GetDatatype(), 0x40u);
    EXPECT_EQ(field.GetSecondPart(), 3);
    EXPECT_FALSE(field.IsWordType());

    // Replacing one part keeps the others: "/UL#3" becomes "/U#3", then "/U#7".
    EXPECT_EQ(field.SetDatatype(0x8), 0x8u);
    EXPECT_EQ(field.GetAddress(), "D100/U#3");
    EXPECT_TRUE(field.IsWordType());
    EXPECT_EQ(field.SetSecondPart(7), 7);
    EXPECT_EQ(field.GetAddress(), "D100/U#7");
    // A type the driver refuses is answered with 0, and the address keeps its former type.
    EXPECT_EQ(field.SetDatatype(0x4000), 0u);
    EXPECT_EQ(field.GetAddress(), "D100/U#7");

    EXPECT_TRUE(field.SetFromParts("D5", 2, 0x10));
    EXPECT_EQ(field.GetAddress(), "D5/L#2");
    EXPECT_EQ(field.GetDatatypeText(), "L");
}

TEST_F(IORefTest, FailedSplitGivesWholeAddressAndZeros)
{
    Bind("drv_ioref_d", 1);
    DIOValue field;
    field.SetText("nonsense@1");
    // The outputs start with values other than the expected ones, which proves that a failed split
    // overwrites them too.
    std::string base, name = "kept";
    int16_t second = 9;
    uint32_t datatype = 9;
    EXPECT_FALSE(field.SplitIO(base, &second, &datatype, &name));
    EXPECT_EQ(base, "nonsense");
    EXPECT_EQ(second, 0);
    EXPECT_EQ(datatype, 0u);
    EXPECT_EQ(name, "");
    // Outputs other than the base may be null when the caller does not need them.
    EXPECT_FALSE(field.SplitIO(base, nullptr, nullptr, nullptr));
}

TEST_F(IORefTest, DataTypesOfEachFamily)
{
    Bind("drv_ioref_d", 1);
    DIOValue plain;
    plain.SetText("D1@1");
    DIOValueSystem system;
    system.SetText("D1@1");
    DIOValueNumTable table;
    table.SetText("D1@1");
    // All the fields hold the same D1 on the same driver, so differing answers come from the field
    // classes. A type must pass both the class and the driver: 0x8 is accepted by the plain field
    // but refused by the system one.
    EXPECT_TRUE(plain.IsDatatypeSupported(0x8));
    EXPECT_FALSE(plain.IsDatatypeSupported(0x4000));  // the driver refuses it
    EXPECT_TRUE(system.IsDatatypeSupported(0x2));
    EXPECT_FALSE(system.IsDatatypeSupported(0x8));
    EXPECT_TRUE(table.IsDatatypeSupported(0x8));
    EXPECT_FALSE(table.IsDatatypeSupported(0x10));
    EXPECT_FALSE(plain.IsDatatypeSupported(0x10000));
    // The analog numeric's signal refuses arrays, strings and inverted bits.
    DIOValueAnaNum number;
    number.SetText("D1@1");
    for (uint32_t refused : {0x10000u, 0x20000u, 0x40000u})
        EXPECT_FALSE(number.IsDatatypeSupported(refused)) << refused;
    EXPECT_TRUE(number.IsDatatypeSupported(0x8));
    EXPECT_TRUE(number.PrintsDatatype());
}

TEST_F(IORefTest, NamesComeFromTheProjectNameList)
{
    Bind("drv_ioref_d", 1);
    Bind("drv_ioref_mw", 2);
    DIONamingContainer* list = NameList(2);
    ASSERT_NE(list, nullptr);
    DIONaming entry(2);
    entry.SetIOAddress("MW100");
    entry.SetIOName("PumpOn");
    ASSERT_NE(list->AddNew(entry), nullptr);

    DIOValue field;
    field.SetText("MW100@2");
    EXPECT_EQ(field.GetName(), "PumpOn");
    // The description stays empty until FormatDisplayText(false) has run, which fills it as a side
    // effect. The order of these checks therefore matters.
    EXPECT_EQ(field.GetDescription(), "");
    EXPECT_EQ(field.FormatDisplayText(false), "Controller2: MW100");
    EXPECT_EQ(field.GetDescription(), " (I/O: Controller2: MW100, PumpOn)");
    EXPECT_EQ(field.FormatDisplayText(true), "MW100@2");

    DIOValue byName;
    byName.SetDriverIndex(2);
    std::string text = "PumpOn", name;
    int16_t second = 0;
    uint32_t datatype = 0;
    // The text is an in-out argument: a name found in the list of the field's controller is
    // replaced by its address, and the name comes back separately.
    EXPECT_TRUE(byName.EnterText(text, second, datatype, name));
    EXPECT_EQ(text, "MW100");
    EXPECT_EQ(name, "PumpOn");
    EXPECT_EQ(byName.GetAddress(), "MW100");

    DIOValue byAddress;
    // The suffix picks the controller for this field, which had none set. The caller gets the bare
    // base and the type apart, while the field stores them joined as "MW100/L".
    text = "MW100/L@2";
    name.clear();
    datatype = 0;
    EXPECT_TRUE(byAddress.EnterText(text, second, datatype, name));
    EXPECT_EQ(text, "MW100");
    EXPECT_EQ(datatype, 0x10u);
    EXPECT_EQ(byAddress.GetAddress(), "MW100/L");
    EXPECT_EQ(name, "PumpOn");

    text = "garbage";
    // A refused entry leaves the field with its last good address.
    EXPECT_FALSE(byAddress.EnterText(text, second, datatype, name));
    EXPECT_EQ(byAddress.GetAddress(), "MW100/L");
}

TEST_F(IORefTest, DisplayTextOfSingleControllerProjectIsTheAddress)
{
    Bind("drv_ioref_d", 1);
    DIOValue field;
    EXPECT_EQ(field.FormatDisplayText(false), "");
    field.SetText("D3");
    // With only one controller bound, the "Controller2:" kind of prefix is left out, and the
    // description has no name to add.
    EXPECT_EQ(field.FormatDisplayText(false), "D3");
    EXPECT_EQ(field.GetDescription(), " (I/O: D3)");
}

TEST_F(IORefTest, FieldsConvertBetweenTheNotationsOfTwoDrivers)
{
    Bind("drv_ioref_d", 1);
    DIOValue field;
    field.SetText("D100");
    DIOValue empty;
    EXPECT_TRUE(empty.ConvertToNewDriver());
    // Conversion needs the previous driver to read the old notation. Without one it fails and
    // keeps the address, while an empty field has nothing to convert and succeeds.
    EXPECT_FALSE(field.ConvertToNewDriver());  // no previous driver
    EXPECT_EQ(field.GetAddress(), "D100");

    // SetPlcDriver hands back the replaced driver. It must outlive the scope that points to it,
    // which holds here because locals are destroyed in reverse order.
    std::unique_ptr<CPLCDriver> previous = m_project->SetPlcDriver(OpenTestDriver("drv_ioref_mw"), 1);
    PreviousDriverAndTerminalScope scope(previous.get(), m_project->GetTerminal());
    EXPECT_TRUE(field.ConvertToNewDriver());
    EXPECT_EQ(field.GetAddress(), "MW100");
    EXPECT_EQ(field.GetDriverIndex(false), 1);

    DIOValue stray;
    stray.SetRawText("MW1");
    EXPECT_FALSE(stray.ConvertToNewDriver());  // not in the previous driver's notation
    EXPECT_EQ(stray.GetAddress(), "MW1");
}

TEST_F(IORefTest, ArchiveKeepsAddressNameAndController)
{
    Bind("drv_ioref_d", 1);
    Bind("drv_ioref_mw", 2);
    DIOValue field;
    field.SetText("MW7@2");
    BinaryArchive out;
    field.Serialize(out);

    BinaryArchive in(out.GetBytes());
    DIOValue copy;
    copy.Serialize(in);
    EXPECT_EQ(copy.GetAddress(), "MW7");
    EXPECT_EQ(copy.GetDriverIndex(false), 2);
    EXPECT_TRUE(copy.IsEqual(field));

    // A cut archive fails with the archive's error and leaves the field as it was.
    BinaryArchive cut(out.GetBytes().substr(0, out.GetBytes().size() - 2));
    DIOValue untouched;
    // Gives the field a known address first, so that a partial read would show as a change.
    untouched.SetText("D1");
    EXPECT_THROW(untouched.Serialize(cut), ArchiveException);
    EXPECT_EQ(untouched.GetAddress(), "D1");
}

TEST_F(IORefTest, CopyTakesUnresolvedController)
{
    Bind("drv_ioref_d", 1);
    Bind("drv_ioref_mw", 2);
    DIOValue source;
    source.SetText("D3");
    DIOValue target;
    target.SetDriverIndex(2);
    // The source's 0 replaces the target's 2 instead of being skipped, so the copy has no
    // controller of its own.
    target.CopyFrom(source);
    EXPECT_EQ(target.GetDriverIndex(false), 0);
    EXPECT_EQ(target.GetAddress(), "D3");
}

// Even without a driver an empty text is valid, but no address is. Queries give zero, false or
// empty text, changes leave the address as it is, and comparison falls back to text without regard
// to case.
TEST(IOValueWithoutProject, OperationsWithoutDriverGiveSafeAnswers)
{
    DIOValue field;
    field.SetText("D100@2");
    EXPECT_EQ(field.GetAddress(), "D100");
    EXPECT_EQ(field.GetDriverIndex(true), 1);
    EXPECT_TRUE(field.IsValidText(""));
    EXPECT_FALSE(field.IsValid());
    EXPECT_FALSE(field.IsDatatypeSupported(0x2));
    EXPECT_EQ(field.GetDatatype(), 0u);
    EXPECT_EQ(field.SetDatatype(0x8), 0u);
    EXPECT_EQ(field.Increment().GetAddress(), "D100");
    EXPECT_FALSE(field.ConvertToNewDriver());
    EXPECT_EQ(field.GetDatatypeText(), "");
    EXPECT_FALSE(field.IsDigital());
    EXPECT_EQ(field.FormatDisplayText(false), "D100");
    DIOValue other;
    other.SetText("d100");
    EXPECT_EQ(field.Compare(other), 0);
    EXPECT_EQ(field.Distance(other), 0);
}

TEST(IODisplayFields, AnswerTheirKindsAndKeywords)
{
    DFIODisplay display;
    DFIOPrinter printer;
    EXPECT_STREQ(display.GetKeyword(), "IODisplay");
    EXPECT_STREQ(printer.GetKeyword(), "IOPrinter");
    // Each derived field answers to its own kind and to the general IOValue, but not to its
    // sibling's.
    EXPECT_TRUE(display.IsFieldKind(FieldKind::IODisplay));
    EXPECT_TRUE(display.IsFieldKind(FieldKind::IOValue));
    EXPECT_FALSE(display.IsFieldKind(FieldKind::IOPrinter));
    EXPECT_TRUE(printer.IsFieldKind(FieldKind::IOPrinter));
    EXPECT_TRUE(printer.IsFieldKind(FieldKind::IOValue));
    display.SetText("D1@8");
    // The keyword takes the place of "IO" in both keys. No driver is bound at 8, so the controller
    // falls back to 1 and no suffix is written.
    EXPECT_EQ(exported(display), "IODisplay=D1\nIODisplay_Name=\n");
}

} // namespace
} // namespace td::test
