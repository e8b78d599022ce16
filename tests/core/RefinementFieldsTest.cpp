/*
 * Checks the refinement field classes through what they share: keyword, kind, text, validity, the
 * key line in a text file and the binary archive. A field goes through exportLine into an
 * in-memory TextArchive and comes back through importLine, so a test can compare the literal line
 * and the value read from it. Answers about colours, security levels and fonts depend on the
 * terminal that is current at the moment of the call. Tests therefore open a scope with a Current
 * object, ask the field inside it, and often ask the same field again after the scope has ended.
 */
#include "platform/BinaryArchive.h"
#include "core/TextArchive.h"
#include "core/Validation.h"
#include "core/fields/DFBgColor.h"
#include "core/fields/DFColor.h"
#include "core/fields/DFDecimal.h"
#include "core/fields/DFDirection.h"
#include "core/fields/DFFgColor.h"
#include "core/fields/DFFixedFont.h"
#include "core/fields/DFFont.h"
#include "core/fields/DFFrame.h"
#include "core/fields/DFGain.h"
#include "core/fields/DFLOGFONT.h"
#include "core/fields/DFLineWidth.h"
#include "core/fields/DFMan.h"
#include "core/fields/DFMaxValue.h"
#include "core/fields/DFMinValue.h"
#include "core/fields/DFMultiLineText.h"
#include "core/fields/DFName.h"
#include "core/fields/DFOffset.h"
#include "core/fields/DFParity.h"
#include "core/fields/DFPassword.h"
#include "core/fields/DFPattern.h"
#include "core/fields/DFPosition.h"
#include "core/fields/DFRgb.h"
#include "core/fields/DFScaleDiv.h"
#include "core/fields/DFScaleTic.h"
#include "core/fields/DFSecurityLevel.h"
#include "core/fields/DFSymbol.h"
#include "core/fields/DFTCPIPAddress.h"
#include "core/fields/DFTextAdjust.h"
#include "core/fields/DFTextColor.h"
#include "core/fields/DFTextW.h"
#include "core/fields/DFTimeStamp.h"
#include "core/fields/DFValueForm.h"
#include "core/fields/SharedFields.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/models/Taviro30.h"
#include "terminal/models/Taviro5.h"
#include "terminal/models/Taviro67.h"
#include "terminal/models/Taviro70.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

using namespace td;

namespace {

// Gives the key line with its line feed, such as "Frame=Inset" plus "\n". An index of -1 writes
// the bare keyword, and another index is added as a suffix, as in "TextW_2". The check is an
// EXPECT because an ASSERT can't be used in a function that returns a value.
std::string exportLine(const DDataField& field, int32_t index = -1)
{
    TextArchive archive;
    archive.OpenMemoryWrite();
    EXPECT_TRUE(field.Export(archive, index));
    return archive.GetWrittenText();
}

// Import works on the archive's current line, so NextLine has to come first. The result is the
// field's own: false when the keyword isn't its own or the value is refused, and tests use that to
// check that the old value stays.
bool importLine(DDataField& field, const std::string& line, int32_t index = -1)
{
    TextArchive archive;
    archive.OpenMemoryRead(line);
    archive.NextLine();
    return field.Import(archive, index);
}

// Makes a new terminal of the model current through a project for the object's life.
// The models used differ where the fields ask: TAVIRO5_100 has 2 colours, no security
// levels and no resizable fonts; TAVIRO67_400 has 16 colours; TAVIRO70_200 has security
// levels but no resizable fonts; TAVIRO70_400 has 256 colours, security levels and
// resizable fonts.
template <typename Model>
class Current : public test::ProjectWithTerminal {
public:
    // The new model is handed over to the base class with its ownership, so a test needs no more
    // than the Current object in its scope.
    Current() : ProjectWithTerminal(std::make_unique<Model>()) {}
};

// Supplies the keyword with which the multi-line field is written to a key line and found again.
class Doc : public DFMultiLineText {
public:
    const char* GetKeyword() const override { return "Doc"; }
};

// Its text is read straight after construction, where it has to be the current UTC date.
class Stamp : public DFTimeStamp {
public:
    const char* GetKeyword() const override { return "ModTime"; }
};

class Address : public DFTCPIPAddress {
public:
    const char* GetKeyword() const override { return "IPAddress"; }
};

class Rgb : public DFRgb {
public:
    const char* GetKeyword() const override { return "Rgb"; }
};

class PrintFont : public DFLOGFONT {
public:
    const char* GetKeyword() const override { return "PrintFont"; }
};

// An enumerated field like DFPattern, so it takes part in the table of choices below under the
// keyword "Scale".
class Form : public DFValueForm {
public:
    const char* GetKeyword() const override { return "Scale"; }
};

} // namespace

// Builds each field with no terminal current and compares keyword, kinds and starting text with
// its row in the table.
TEST(RefinementFields, KeywordsKindsAndDefaults)
{
    struct Case {
        // A factory lets fields of different classes share one table, and the field is built when
        // its row is checked.
        std::function<std::unique_ptr<DDataField>()> make;
        const char* keyword;
        // DFBgColor, for example, answers to 14, to 16, which is DFColor's own kind, and to 4,
        // which the other number fields answer to as well.
        std::vector<int> kinds;  // own kind first, then the bases'
        const char* text;        // GetText at construction
    };
    // Rows that pass a constructor argument check that it arrives: DFBgColor(5) has to show "5"
    // and SharedBaudrateField(9600) has to show "9600". A new field class belongs here with its
    // own kind and those of its bases.
    const Case cases[] = {
        {[] { return std::make_unique<DFColor>(); }, "Color", {16, 4}, "0"},
        {[] { return std::make_unique<DFBgColor>(5); }, "BgColor", {14, 16, 4}, "5"},
        {[] { return std::make_unique<DFFgColor>(); }, "FgColor", {20, 16, 4}, "0"},
        {[] { return std::make_unique<DFTextColor>(); }, "TextColor", {55, 16, 4}, "0"},
        {[] { return std::make_unique<DFLineWidth>(); }, "LineWidth", {30, 4}, "0"},
        {[] { return std::make_unique<DFPosition>(); }, "Positions", {41, 4}, "0"},
        {[] { return std::make_unique<DFDecimal>(); }, "Decimals", {18, 4}, "0"},
        {[] { return std::make_unique<DFSecurityLevel>(); }, "SecurityLevel", {46, 4}, "0"},
        {[] { return std::make_unique<DFGain>(); }, "Gain", {22, 8}, "0"},
        {[] { return std::make_unique<DFOffset>(); }, "Offset", {37, 8}, "0"},
        {[] { return std::make_unique<DFMinValue>(); }, "MinValue", {33, 8}, "0"},
        {[] { return std::make_unique<DFMaxValue>(); }, "MaxValue", {32, 8}, "0"},
        {[] { return std::make_unique<DFScaleDiv>(); }, "ScaleDiv", {44, 8}, "0"},
        {[] { return std::make_unique<DFScaleTic>(); }, "ScaleTic", {45, 8}, "0"},
        {[] { return std::make_unique<DFMan>(); }, "Man", {31, 7}, "FALSE"},
        {[] { return std::make_unique<DFSymbol>(); }, "Symbol", {49, 1}, ""},
        {[] { return std::make_unique<DFName>(); }, "Name", {34, 1}, ""},
        {[] { return std::make_unique<DFPassword>(); }, "Password", {39, 1}, ""},
        {[] { return std::make_unique<DFTextW>(); }, "TextW", {53, 2}, ""},
        {[] { return std::make_unique<DFParity>(); }, "Parity", {38, 6}, "None"},
        {[] { return std::make_unique<DFPattern>(); }, "Pattern", {40, 6}, "Solid"},
        {[] { return std::make_unique<DFTextAdjust>(); }, "Adjust", {54, 6}, "Left"},
        {[] { return std::make_unique<DFFrame>(); }, "Frame", {21, 6}, "None"},
        {[] { return std::make_unique<Form>(); }, "Scale", {60, 6}, "Linear"},
        {[] { return std::make_unique<DFFixedFont>(); }, "Font", {10}, "Standard,8x8"},
        {[] { return std::make_unique<DFFont>(); }, "Font", {11, 10}, "Standard,8x8"},
        {[] { return std::make_unique<Rgb>(); }, "Rgb", {63, 1}, "0,0,0"},
        {[] { return std::make_unique<PrintFont>(); }, "PrintFont", {64, 1},
         "8,-11,0,0,0,0,0,0,0,0,4,0,0,0,Arial"},
        {[] { return std::make_unique<Address>(); }, "IPAddress", {1}, ""},
        {[] { return std::make_unique<SharedNoField>(); }, "No", {36, 4}, "0"},
        {[] { return std::make_unique<SharedBlockNoField>(); }, "BlockNo", {15, 4}, "0"},
        {[] { return std::make_unique<SharedSizeField>(); }, "Size", {47, 4}, "0"},
        {[] { return std::make_unique<SharedStationField>(); }, "Station", {48, 4}, "0"},
        {[] { return std::make_unique<SharedBaudrateField>(9600); }, "Baudrate", {13, 5}, "9600"},
        {[] { return std::make_unique<SharedReverseField>(); }, "Reverse", {42, 7}, "FALSE"},
        {[] { return std::make_unique<SharedGridField>(); }, "Grid", {23, 7}, "FALSE"},
        {[] { return std::make_unique<SharedTimeField>(); }, "Time", {58, 7}, "FALSE"},
        {[] { return std::make_unique<SharedWeekdayField>(); }, "Weekday", {61, 7}, "FALSE"},
        {[] { return std::make_unique<SharedDateField>(); }, "Date", {17, 7}, "FALSE"},
        {[] { return std::make_unique<SharedGridColorField>(); }, "GridColor", {24, 16, 4}, "0"},
        {[] { return std::make_unique<SharedScaleColorField>(); }, "ScaleColor", {43, 16, 4}, "0"},
        {[] { return std::make_unique<SharedNeedleColorField>(); }, "NeedleColor", {35, 16, 4}, "0"},
        {[] { return std::make_unique<SharedSymbolOffField>(); }, "SymbolOff", {50, 1}, ""},
        {[] { return std::make_unique<SharedSymbolOnField>(); }, "SymbolOn", {51, 1}, ""},
        {[] { return std::make_unique<SharedTextField>(); }, "Text", {52, 1}, ""},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<DDataField> field = c.make();
        SCOPED_TRACE(c.text);
        EXPECT_STREQ(field->GetKeyword(), c.keyword);
        for (int kind : c.kinds)
            EXPECT_TRUE(field->IsFieldKind(kind)) << kind;
        // 3 and 57 occur in none of the rows, so a field that answered yes to any number would
        // fail here.
        EXPECT_FALSE(field->IsFieldKind(3));
        EXPECT_FALSE(field->IsFieldKind(57));
        EXPECT_EQ(field->GetTextValue(), c.text);
    }
}

// 2 and 10 are chosen because the two orders differ: as text "10" comes before "2", as numbers it
// comes after. Swapping the operands has to turn the sign.
TEST(RefinementFields, NumbersCompareByValueForSorting)
{
    EXPECT_LT(SharedNoField(2).Compare(SharedNoField(10)), 0);
    EXPECT_GT(SharedNoField(10).Compare(SharedNoField(2)), 0);
    EXPECT_EQ(SharedNoField(7).Compare(SharedNoField(7)), 0);
}

// The highest index is the number of colours less one: 2 colours give 1, 16 give 15 and 256 give
// 255. Without a current terminal it is 0.
TEST(RefinementFieldsOnTerminal, ColourFieldsAskTheTerminalForTheirHighestIndex)
{
    EXPECT_EQ(DFColor().GetMaxColor(), 0u);
    {
        // The braces end this terminal's life before the next model is made current.
        Current<TAVIRO5_100> current;
        EXPECT_EQ(DFFgColor().GetMaxColor(), 1u);
    }
    {
        Current<TAVIRO67_400> current;
        EXPECT_EQ(DFFgColor().GetMaxColor(), 15u);
    }
    Current<TAVIRO70_400> current;
    // 300 lies above the terminal's highest index of 255 but well inside 16 bits, so it separates
    // the two limits.
    DFBgColor background(300);
    EXPECT_EQ(background.GetMaxColor(), 255u);
    // The range is the unsigned 16-bit one; the highest index is for the dialogs.
    EXPECT_TRUE(background.IsValid());
    const std::unique_ptr<DDataField> clone = background.Clone();
    ASSERT_NE(clone, nullptr);
    // typeid compares the dynamic type: the clone of a DFBgColor is a plain DFColor, not another
    // DFBgColor. It still carries the value 300, which is read through the cast.
    EXPECT_EQ(typeid(*clone), typeid(DFColor));
    EXPECT_EQ(static_cast<DFColor&>(*clone).GetValue(), 300u);
}

// One field object is asked under no terminal, under one with levels and under one without, so its
// answers can't have been fixed at construction.
TEST(RefinementFieldsOnTerminal, SecurityLevelsFollowTheTerminalDescriptor)
{
    DFSecurityLevel level(3);
    // With no terminal current even the field's own value 3 is out of range.
    EXPECT_FALSE(level.IsSupported());
    EXPECT_FALSE(level.IsInRange(3));
    {
        Current<TAVIRO70_200> current;
        EXPECT_TRUE(level.IsSupported());
        EXPECT_TRUE(level.IsValid());
        // The range is 0 to 8 with both ends included, so 9 is the first level refused.
        EXPECT_TRUE(level.IsInRange(0));
        EXPECT_TRUE(level.IsInRange(8));
        EXPECT_FALSE(level.IsInRange(9));
        // The code belongs to the check that failed last, so it has to be read before IsValidText
        // below fails in its turn.
        EXPECT_EQ(GetLastValidationCode(), 1035);
        EXPECT_FALSE(level.IsValidText("12"));
    }
    Current<TAVIRO5_100> withoutLevels;
    EXPECT_FALSE(level.IsSupported());
    EXPECT_FALSE(level.IsInRange(3));
}

TEST(RefinementFields, EnumeratedFieldsUseTheirKeywordsInFiles)
{
    // A new frame has the value 0. It shows as "None" but is written as "FALSE", so display text
    // and file keyword are separate.
    DFFrame frame;
    EXPECT_EQ(exportLine(frame), "Frame=FALSE\n");
    EXPECT_TRUE(importLine(frame, "Frame=Inset"));
    EXPECT_EQ(frame.GetValue(), 2);
    EXPECT_EQ(exportLine(frame), "Frame=Inset\n");
    // "TRUE" in a file selects value 1, whose display text is "Raised", while "Inset" is the same
    // word in both places.
    EXPECT_TRUE(importLine(frame, "Frame=TRUE"));
    EXPECT_EQ(frame.GetValue(), 1);
    EXPECT_EQ(frame.GetTextValue(), "Raised");
    EXPECT_TRUE(importLine(frame, "Frame=FALSE"));
    EXPECT_EQ(frame.GetValue(), 0);
    // The default "FALSE" is never a valid choice.
    EXPECT_FALSE(frame.IsValid());
    // "None" is what value 0 displays, yet typing it isn't accepted either.
    EXPECT_FALSE(frame.IsValidText("None"));
    EXPECT_TRUE(frame.IsValidText("Inset"));
    // Keywords are exact: another case or an unknown word leaves the value.
    EXPECT_FALSE(importLine(frame, "Frame=inset"));
    EXPECT_EQ(frame.GetValue(), 0);
    // The constructor takes the value itself, so 2 is the same choice as "Inset".
    EXPECT_EQ(DFFrame(2).GetValue(), 2);

    // In these four fields the file keyword and the display text are the same word. The order of
    // the rows matters, because it gives the value of each choice.
    const struct {
        std::function<std::unique_ptr<DEnumerated>()> make;
        std::vector<std::pair<const char*, const char*>> rows;  // keyword, display text
    } tables[] = {
        {[] { return std::make_unique<DFParity>(); }, {{"None", "None"}, {"Odd", "Odd"}, {"Even", "Even"}}},
        {[] { return std::make_unique<DFPattern>(); }, {{"Solid", "Solid"}, {"Dashed", "Dashed"}}},
        {[] { return std::make_unique<DFTextAdjust>(); }, {{"Right", "Right"}, {"Left", "Left"}, {"Center", "Center"}}},
        {[] { return std::make_unique<Form>(); }, {{"Linear", "Linear"}, {"Logaritm", "Logaritm"}}},
    };
    for (const auto& table : tables) {
        const std::unique_ptr<DEnumerated> field = table.make();
        // The rows have to cover the field's choices exactly, so a choice added to the class
        // without a row here stops the test.
        ASSERT_EQ(field->GetChoiceCount(), int(table.rows.size()));
        for (size_t n = 0; n < table.rows.size(); ++n) {
            const std::string line = std::string(field->GetKeyword()) + "=" + table.rows[n].first;
            EXPECT_TRUE(importLine(*field, line)) << line;
            // Choices are numbered from 1, so the row at n = 0 has the value 1 and "Center", the
            // third row of DFTextAdjust, has the value 3.
            EXPECT_EQ(field->GetValue(), int32_t(n + 1)) << line;
            EXPECT_EQ(field->GetTextValue(), table.rows[n].second);
            EXPECT_EQ(exportLine(*field), line + "\n");
        }
    }
}

// The text is a name, a comma and a size, and the size is width by height: "16x8" gives width 16
// and height 8.
TEST(RefinementFieldsOnTerminal, FixedFontTextAndKeyLine)
{
    DFFixedFont font;
    EXPECT_EQ(exportLine(font), "Font=Standard,8x8\n");
    // What follows the second comma is ignored by the fixed font; the line is still accepted.
    EXPECT_TRUE(importLine(font, "Font=Standard,16x8,junk"));
    EXPECT_EQ(font.GetSizeText(), "16x8");
    EXPECT_EQ(font.GetWidth(), 16u);
    EXPECT_EQ(font.GetHeight(), 8u);
    // A size that does not parse keeps the numbers.
    font.SetSizeText("Resizable");
    EXPECT_EQ(font.GetWidth(), 16u);
    // The size text does change to the new word. Text and numbers can therefore disagree, with
    // "Resizable" shown while the width is still 16.
    EXPECT_EQ(font.GetTextValue(), "Standard,Resizable");
    // Each part holds at most 99 characters.
    font.SetText(std::string(150, 'N') + ",8x16");
    // The cut applies to the name by itself: the 51 characters dropped from it don't reach the
    // size, which is still read from behind the comma.
    EXPECT_EQ(font.GetName(), std::string(99, 'N'));
    EXPECT_EQ(font.GetSizeText(), "8x16");

    DFFixedFont other;
    other.CopyFrom(font);
    EXPECT_TRUE(other.IsEqual(font));
    // Equality takes in the size, so changing 8x16 to 8x8 with the same name is enough to tell the
    // two apart.
    other.SetSizeText("8x8");
    EXPECT_FALSE(other.IsEqual(font));

    // Valid positions run from 0 to 7. A position outside them, on either side, gives an empty
    // string instead of reading past the table.
    EXPECT_EQ(font.GetSizeCount(), 8);
    const char* names[] = {"5x5", "6x8", "8x8", "8x16", "12x16", "16x8", "16x16", "32x32"};
    for (int n = 0; n < 8; ++n)
        EXPECT_EQ(font.GetSizeName(n), names[n]);
    EXPECT_EQ(font.GetSizeName(8), "");
    EXPECT_EQ(font.GetSizeName(-1), "");

    // Serialize works in both directions: an archive made empty collects bytes, and one made from
    // bytes hands them back in the same order.
    BinaryArchive store;
    font.Serialize(store);
    DFFixedFont loaded;
    BinaryArchive load(store.GetBytes());
    loaded.Serialize(load);
    EXPECT_TRUE(loaded.IsEqual(font));
    EXPECT_EQ(loaded.GetHeight(), 16u);

    // Validity is a question to the terminal, so the size 8x16 is refused here and accepted in the
    // scope below without any change to the field.
    EXPECT_FALSE(font.IsValid());  // no terminal
    {
        // Fixed fonts of 8x16 but not of 12x16.
        Current<TAVIRO70_400> current;
        EXPECT_TRUE(font.IsValid());
        EXPECT_FALSE(font.IsValidText("12x16"));
        // 1037 is the code left by the refused size and has to be read before another check is
        // made.
        EXPECT_EQ(GetLastValidationCode(), 1037);
    }
    Current<TAVIRO30_410> withTwelveBySixteen;
    EXPECT_TRUE(font.IsValidText("12x16"));
}

TEST(RefinementFieldsOnTerminal, FontsAndFixedFontsPassTheirOwnChecks)
{
    // TAVIRO5_100 takes 12x16 for fonts with style but not for fixed fonts.
    Current<TAVIRO5_100> current;
    // Both calls get the same text on the same terminal, so the different answers come from the
    // classes. A size list shared between them would break one of the two.
    EXPECT_TRUE(DFFont().IsValidText("12x16"));
    EXPECT_FALSE(DFFixedFont().IsValidText("12x16"));
}

// Four numbers may follow the size. In "1,4,1,0" the first marks the font as resizable, the second
// is the effect value, the third is italic and the fourth is underline.
TEST(RefinementFieldsOnTerminal, FontKeyLineInBothDirections)
{
    DFFont font;
    ASSERT_TRUE(importLine(font, "Font=Standard,16x16"));
    EXPECT_EQ(font.GetWidth(), 16u);
    EXPECT_EQ(font.GetHeight(), 16u);
    // Without the four numbers the size text stays as written and the style is plain.
    EXPECT_EQ(font.GetSizeText(), "16x16");
    EXPECT_EQ(font.GetEffectValue(), 0);
    EXPECT_FALSE(font.GetItalic());

    // A first number of 1 replaces the size text by "Resizable", while 8x8 still supplies width
    // and height. Effect value 4 splits into effect 1 and shadow 3.
    ASSERT_TRUE(importLine(font, "Font=Standard,8x8,1,4,1,0"));
    EXPECT_EQ(font.GetSizeText(), "Resizable");
    EXPECT_EQ(font.GetWidth(), 8u);
    EXPECT_EQ(font.GetEffectValue(), 4);
    EXPECT_EQ(font.GetEffect(), 1);
    EXPECT_EQ(font.GetShadow(), 3);
    EXPECT_TRUE(font.GetItalic());
    EXPECT_FALSE(font.GetUnderline());
    EXPECT_FALSE(font.IsResizable());  // only on terminals with resizable fonts
    {
        Current<TAVIRO70_200> withoutResizableFonts;
        EXPECT_FALSE(font.IsResizable());
        // The call reports success although it changes nothing on this terminal: the width is
        // still the 8 from the key line.
        EXPECT_TRUE(font.SetResizableSize(24, 40));
        EXPECT_EQ(font.GetWidth(), 8u);
        EXPECT_EQ(font.GetSizeCount(), 8);
    }
    {
        Current<TAVIRO70_400> withResizableFonts;
        EXPECT_TRUE(font.IsResizable());
        // Resizable fonts add a ninth entry to the size list, at position 8 behind the eight fixed
        // sizes.
        EXPECT_EQ(font.GetSizeCount(), 9);
        EXPECT_EQ(font.GetSizeName(8), "Resizable");
        EXPECT_TRUE(font.SetResizableSize(24, 40));
        EXPECT_EQ(font.GetWidth(), 24u);
        EXPECT_EQ(font.GetHeightClass(), 2u);
        // The four numbers are written because the current terminal has resizable fonts. The same
        // font written after this scope gives just name and size, so an export needs the right
        // terminal to be current.
        EXPECT_EQ(exportLine(font), "Font=Standard,24x40,1,4,1,0\n");
    }
    EXPECT_EQ(exportLine(font), "Font=Standard,24x40\n");

    // Any trailing number out of range, or one missing, drops all four.
    for (const char* value : {"Standard,8x8,1,9,1,1", "Standard,8x8,2,4,1,1", "Standard,8x8,1,4,1",
                              "Standard,8x8,0,4,2,0", "Standard,8x8,1,4,1,x"}) {
        // The values fail in turn by effect value 9, first number 2, a missing fourth number,
        // italic 2 and a letter. Import still succeeds and takes the size. The font comes in with
        // effect 4 and italic set, so the first round also proves that an old style is cleared.
        ASSERT_TRUE(importLine(font, std::string("Font=") + value)) << value;
        EXPECT_EQ(font.GetSizeText(), "8x8") << value;
        EXPECT_EQ(font.GetEffectValue(), 0) << value;
        EXPECT_FALSE(font.GetItalic()) << value;
        EXPECT_FALSE(font.GetUnderline()) << value;
    }
    // With a first number of 0 the written size is kept while the style still counts. Effect value
    // 8, the highest accepted in this test, splits into effect 2 and shadow 4.
    ASSERT_TRUE(importLine(font, "Font=Standard,8x16,0,8,0,1"));
    EXPECT_EQ(font.GetSizeText(), "8x16");
    EXPECT_EQ(font.GetEffect(), 2);
    EXPECT_EQ(font.GetShadow(), 4);
    EXPECT_TRUE(font.GetUnderline());
    // A name longer than any part the field keeps does not overrun.
    ASSERT_TRUE(importLine(font, "Font=" + std::string(500, 'Q') + ",8x8"));
    EXPECT_EQ(font.GetName().size(), 99u);
}

// Effect and shadow share one value: effect 1 with shadows 3 and 4 gives 4 and 5, and effect 2
// gives 7 and 8. One more effect adds 3, one more shadow adds 1.
TEST(RefinementFields, FontStyleOperations)
{
    DFFont font;
    font.SetEffect(2);
    font.SetShadow(3);
    EXPECT_EQ(font.GetEffectValue(), 7);
    font.SetEffect(5);  // anything else: no 3D effect, the shadow stays
    EXPECT_EQ(font.GetEffect(), 0);
    EXPECT_EQ(font.GetShadow(), 3);
    // With the effect already at 0, taking the shadow away as well brings the shared value back to
    // 0.
    font.SetShadow(0);
    EXPECT_EQ(font.GetEffectValue(), 0);
    font.SetEffect(1);
    font.SetShadow(4);
    font.SetItalic(true);
    // The packed byte keeps the effect value in its low bits, with 0x80 for italic and 0x40 for
    // underline. Effect 1 and shadow 4 make 5, so italic gives 0x85.
    EXPECT_EQ(font.PackStyle(), 0x80 | 5);
    DFFont unpacked;
    // 0x47 is underline with effect value 7, which comes apart into effect 2 and shadow 3.
    unpacked.UnpackStyle(0x40 | 7);
    EXPECT_TRUE(unpacked.GetUnderline());
    EXPECT_FALSE(unpacked.GetItalic());
    EXPECT_EQ(unpacked.GetEffect(), 2);
    EXPECT_EQ(unpacked.GetShadow(), 3);

    // The class doesn't simply grow with the height: 24 gives 3 but 32 gives 2. The last round
    // leaves the font at 8x32, and the archive check further down relies on that height.
    for (auto [height, heightClass] : {std::pair{8u, 1u}, {16u, 2u}, {24u, 3u}, {32u, 2u}}) {
        font.SetSizeText("8x" + std::to_string(height));
        EXPECT_EQ(font.GetHeightClass(), heightClass) << height;
        EXPECT_EQ(font.GetWidthClass(), 1u);
    }

    // The style is copied and archived, but not compared.
    DFFont copy;
    copy.CopyFrom(font);
    EXPECT_EQ(copy.PackStyle(), font.PackStyle());
    // The two styles now differ, yet the fonts have to stay equal.
    copy.SetItalic(false);
    EXPECT_TRUE(copy.IsEqual(font));
    BinaryArchive store;
    font.Serialize(store);
    DFFont loaded;
    BinaryArchive load(store.GetBytes());
    loaded.Serialize(load);
    EXPECT_EQ(loaded.PackStyle(), font.PackStyle());
    EXPECT_EQ(loaded.GetHeight(), 32u);
    // The name at position 8 can be asked for without a terminal, but the count leaves it out, so
    // a loop over the count stays within the eight fixed sizes.
    EXPECT_EQ(loaded.GetSizeName(8), "Resizable");
    EXPECT_EQ(loaded.GetSizeCount(), 8);
}

// The text holds the points, then the numbers of the font, then the face name. In the defaults the
// second part, -11, is the height and the 4 near the end is outPrecision.
TEST(RefinementFields, LogFontTextRoundTrip)
{
    PrintFont field;
    LogFont font;
    int32_t points = 0;
    field.GetLogFont(font, points);
    EXPECT_EQ(points, 8);
    EXPECT_EQ(font.height, -11);
    EXPECT_EQ(font.outPrecision, 4);
    EXPECT_EQ(font.faceName, "Arial");

    font.weight = 700;
    font.italic = 1;
    font.charSet = 238;
    font.faceName = "Courier New";
    // The points are an argument of their own and don't recompute the height: 12 points are stored
    // beside the unchanged -11.
    field.SetLogFont(font, 12);
    EXPECT_EQ(field.Get(), "12,-11,0,0,0,700,1,0,0,238,4,0,0,0,Courier New");
    LogFont read;
    field.GetLogFont(read, points);
    EXPECT_EQ(points, 12);
    EXPECT_EQ(read.weight, 700);
    EXPECT_EQ(read.charSet, 238);
    EXPECT_EQ(read.faceName, "Courier New");

    // As far as it parses; a face name longer than fonts have is cut.
    field.SetText("10,-13,x,Verdana" + std::string(40, 'a'));
    // Reading numbers stops at "x", so the width and what follows it have their defaults, such as
    // outPrecision 4. The face name is still taken from the last part, 47 characters long before
    // the cut.
    field.GetLogFont(read, points);
    EXPECT_EQ(points, 10);
    EXPECT_EQ(read.height, -13);
    EXPECT_EQ(read.width, 0);
    EXPECT_EQ(read.outPrecision, 4);
    EXPECT_EQ(read.faceName.size(), LogFont::kMaxFaceLength);
}

// A part is read up to its first character that isn't a digit. "12pt" gives 12 and ends the
// numbers, so height and weight fall back to -11 and 0, while "700x" still gives the weight 700. A
// text that ends in a comma has an empty face; one with no face part at all gets Arial.
TEST(RefinementFields, LogFontTextReadsNumbersAsFarAsTheyGoAndKeepsAnEmptyFace)
{
    struct Case {
        const char* text;
        int32_t points;
        int32_t height;
        int32_t weight;
        const char* face;
    };
    // "12pt" read as no number at all (8 points), and an empty face became Arial.
    const Case cases[] = {
        {"12pt,-16,0,0,0,700,0,0,0,0,4,0,0,0,Tahoma", 12, -11, 0, "Tahoma"},
        {"14,-19,0,0,0,700x,1,0,0,0,4,0,0,0,Tahoma", 14, -19, 700, "Tahoma"},
        {"10,-13,0,0,0,400,0,0,0,0,4,0,0,0,", 10, -13, 400, ""},
        {"16", 16, -11, 0, "Arial"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new field for each row keeps one row's values out of the next.
        PrintFont field;
        field.SetText(c.text);
        LogFont font;
        int32_t points = 0;
        field.GetLogFont(font, points);
        EXPECT_EQ(points, c.points);
        EXPECT_EQ(font.height, c.height);
        EXPECT_EQ(font.weight, c.weight);
        EXPECT_EQ(font.faceName, c.face);
    }
}

// Red is the lowest byte and blue the third. "12,34" gives red 0x0C and green 0x22 with blue left
// at 0, hence 0x0000220C. A text without numbers reads as black.
TEST(RefinementFields, RgbTextAndColourValue)
{
    Rgb rgb;
    rgb.SetRgb(0x00FF8000);  // red 0, green 128, blue 255
    EXPECT_EQ(rgb.Get(), "0,128,255");
    EXPECT_EQ(rgb.GetRgb(), 0x00FF8000u);
    rgb.SetText("12,34");
    EXPECT_EQ(rgb.GetRgb(), 0x0000220Cu);
    rgb.SetText("junk");
    EXPECT_EQ(rgb.GetRgb(), 0u);
}

// An address is four decimal groups from 0 to 255 with single dots between them. Leading zeros are
// accepted, while blanks, signs, empty groups and a fifth group are not.
TEST(RefinementFields, AddressValidation)
{
    const Address address;
    for (const char* good : {"192.168.0.1", "0.0.0.0", "255.255.255.255", "010.1.1.1"})
        EXPECT_TRUE(address.IsValidAddress(good)) << good;
    for (const char* bad : {"192.168.0", "192.168.0.256", "1.2.3.4.5", "1..2.3", "a.b.c.d", "",
                            "1.2.3.4.", ".1.2.3", "1.2.3.1000", "1.2.3.4 ", "1.2.3.-4"})
        EXPECT_FALSE(address.IsValidAddress(bad)) << bad;
}

TEST(RefinementFields, TimeStampTakesTheUtcDate)
{
    // 00:30 UTC on 1 March 2026 is still 28 February west of Greenwich.
    const char* previous = std::getenv("TZ");
    // The text is copied because setenv may make the pointer from getenv invalid. The pointer
    // itself is used later just to tell whether the variable existed.
    const std::string saved = previous ? previous : "";
    setenv("TZ", "EST5", 1);
    // Makes the time functions take up the changed zone, five hours behind UTC.
    tzset();
    const std::time_t afterMidnight = 1772325000;  // 2026-03-01 00:30 UTC
    std::tm local{};
    localtime_r(&afterMidnight, &local);
    // Confirms that local time really is on the other day, at 19:30; otherwise the next line
    // couldn't tell a UTC date from a local one.
    EXPECT_EQ(local.tm_mday, 28);
    EXPECT_EQ(DFTimeStamp::DateOf(afterMidnight), "20260301");
    Stamp stamp;
    EXPECT_EQ(stamp.Get(), DFTimeStamp::DateOf(std::time(nullptr)));
    // The zone applies to the whole process, so tests that run later would inherit it. A variable
    // that wasn't set is removed again, since an empty one isn't the same.
    if (previous)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

// The text contains backslashes, carriage returns and line feeds. importLine reads one line, so
// the export has to encode the line ends, and the backslash too must come back as it was.
TEST(RefinementFields, LongDocTextRoundTripsWhole)
{
    // A 3000-character Doc with line ends used to be cut at 699 characters on reading.
    Doc doc;
    std::string text;
    // Each row carries the length so far as its number, so a lost or repeated piece shows in the
    // comparison.
    while (text.size() < 3000)
        text += "row \\ " + std::to_string(text.size()) + "\r\n";
    doc.SetText(text);
    Doc read;
    ASSERT_TRUE(importLine(read, exportLine(doc)));
    EXPECT_EQ(read.Get(), text);
}

// A wide text is written as four hexadecimal digits and a blank per unit, with the blank after the
// last unit as well.
TEST(RefinementFields, WideTextInFilesAndArchives)
{
    DFTextW field;
    field.SetWideText(u"AB");
    EXPECT_EQ(exportLine(field), "TextW=0041 0042 \n");
    EXPECT_EQ(exportLine(field, 2), "TextW_2=0041 0042 \n");

    // A 1000-unit text with every kind of unit reads back whole.
    std::u16string wide;
    // The units run from 1 to 64936, so they stay within 16 bits and pass through the surrogate
    // range, where a conversion by character would fail.
    for (int n = 0; n < 1000; ++n)
        wide.push_back(char16_t(n * 65 + 1));
    field.SetWideText(wide);
    DFTextW read;
    ASSERT_TRUE(importLine(read, exportLine(field, 0), 0));
    EXPECT_EQ(read.GetWideText(), wide);
    EXPECT_TRUE(read.IsEqual(field));
    // The keyword has to match whole: "Text" isn't accepted for "TextW".
    EXPECT_FALSE(importLine(read, "Text=0041 "));

    // Archived as the count and the units from the last to the first.
    DFTextW ab;
    ab.SetWideText(u"AB");
    BinaryArchive store;
    ab.Serialize(store);
    // The length 8 is given because the bytes contain zeros, at which a plain C string would end.
    // The count 2 takes four bytes, low byte first, followed by 0x42 and then 0x41.
    EXPECT_EQ(store.GetBytes(), std::string("\x02\x00\x00\x00\x42\x00\x41\x00", 8));
    DFTextW loaded;
    BinaryArchive load(store.GetBytes());
    loaded.Serialize(load);
    EXPECT_EQ(loaded.GetWideText(), u"AB");

    // 8-bit text in, ANSI text out.
    loaded.SetText("K\xE4se");
    EXPECT_EQ(loaded.GetWideText(), u"K\u00E4se");
    // The euro sign has a place in the ANSI code page, 0x80, while the Chinese character has none
    // and becomes a question mark.
    loaded.SetWideText(u"\u20AC 5 \u4E00");
    EXPECT_EQ(loaded.GetTextValue(), "\x80 5 ?");
}

TEST(RefinementFields, WideTextLongerThanItsMaximumIsInvalid)
{
    // The check asks the virtual GetMaxLength, so a derived field sets its limit by overriding it.
    // Three units are still valid here and the fourth makes the text invalid.
    class ShortText : public DFTextW {
    public:
        size_t GetMaxLength() const override { return 3; }
    } text;
    text.SetWideText(u"abc");
    EXPECT_TRUE(text.IsValid());
    EXPECT_FALSE(text.IsValidWideText(u"abcd"));
    EXPECT_EQ(GetLastValidationCode(), 1015);
}
