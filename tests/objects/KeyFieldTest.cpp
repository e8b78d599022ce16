// Key labels on a model built here whose label keys start at 21: defaults and limits of
// the key-field converter's root, the labels a terminal change empties, the print-out on
// the recording canvas, and the block that owns its key field.

#include "ListFixture.h"
#include "support/PrintCanvas.h"

#include "compiler/blocks/TOKeyField.h"
#include "core/PrintWalker.h"
#include "core/TextArchive.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/blocks/DKeyField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace td::test {
namespace {

// The list model with label keys from 21 (0: none) and, when asked, a key-field converter.
class LabelModel : public DefaultModel {
public:
    LabelModel(int32_t labelKeys, bool converter) : m_labelKeys(labelKeys), m_converter(converter) {}

    TFKey* GetKeyFieldKeys() override
    {
        // Zero label keys give no key set at all instead of an empty one, so a caller has to allow
        // for null. Otherwise the set counts up from 21: three keys are F21 to F23.
        return m_labelKeys ? CreateOnce<TFKey>(m_keyFieldKeys, 21, m_labelKeys) : nullptr;
    }
    TObject* ProvideConverter(ConverterSlot slot) override
    {
        if (slot == ConverterSlot::KeyField)
            return m_converter ? CreateConverter<TOKeyField>(slot) : nullptr;
        return DefaultModel::ProvideConverter(slot);
    }

private:
    int32_t m_labelKeys;
    bool m_converter;
};

// Every test picks a model with UseLabels and then builds a key field, or a block that owns one.
// Later calls swap the model under the living object; the field answers by the converter of the
// current terminal, not by the one it was built with.
class KeyFields : public ListTest {
protected:
    void UseLabels(int32_t labelKeys, bool converter = true)
    {
        UseModel(std::make_unique<LabelModel>(labelKeys, converter));
    }
    // Labels "U<n>" and "L<n>" on all ten keys.
    static void Label(DKeyField& keyField)
    {
        for (size_t n = 0; n < DKeyField::kLabelCount; ++n) {
            keyField.upper[n].SetTextString("U" + std::to_string(n), false);
            keyField.lower[n].SetTextString("L" + std::to_string(n), false);
        }
    }
    static std::vector<std::string> Print(DKeyField& keyField) { return PrintedLines(keyField); }
};

TEST_F(KeyFields, NewKeyFieldsTakeTheConvertersDefaultsAndInitRestoresThem)
{
    UseLabels(6);
    DKeyField keyField;
    EXPECT_TRUE(keyField.IsSupportedByTerminal());
    EXPECT_EQ(keyField.size.GetValue(), 1u);
    EXPECT_FALSE(keyField.showEmpty.GetValue());
    Label(keyField);
    // Size and showEmpty are moved off their defaults of 1 and false, and the labels are filled
    // above. Without that the expectations after Init would hold even if it did nothing.
    keyField.size.SetValue(2);
    keyField.showEmpty.SetValue(true);
    keyField.Init();
    EXPECT_EQ(keyField.size.GetValue(), 1u);
    EXPECT_FALSE(keyField.showEmpty.GetValue());
    for (size_t n = 0; n < DKeyField::kLabelCount; ++n) {
        EXPECT_EQ(keyField.upper[n].GetCurrentText(), "") << n;
        EXPECT_EQ(keyField.lower[n].GetCurrentText(), "") << n;
    }
    EXPECT_TRUE(keyField.Check(nullptr));
}

TEST_F(KeyFields, LabelsTakeTheConvertersLabelLength)
{
    UseLabels(6);
    DKeyField keyField;
    for (DMultiLangString* label : {static_cast<DMultiLangString*>(&keyField.upper[3]),
                                    static_cast<DMultiLangString*>(&keyField.lower[9])}) {
        EXPECT_EQ(label->GetMaxLength(), 6u);
        // The limit is inclusive: "Pump 1" has exactly 6 characters and passes, "Pump 12" has 7
        // and fails.
        EXPECT_TRUE(label->IsValidText("Pump 1"));
        EXPECT_FALSE(label->IsValidText("Pump 12"));
    }
    EXPECT_TRUE(keyField.size.IsSupported());
    EXPECT_TRUE(keyField.showEmpty.IsSupported());
    // A model without a key-field converter offers no field and checks none.
    UseLabels(6, false);
    EXPECT_FALSE(keyField.IsSupportedByTerminal());
    EXPECT_FALSE(keyField.size.IsSupported());
    EXPECT_FALSE(keyField.upper[0].IsSupported());
    EXPECT_EQ(keyField.upper[0].GetMaxLength(), 0u);
    EXPECT_FALSE(keyField.Check(nullptr));
}

TEST_F(KeyFields, TerminalChangeEmptiesTheLabelsPastTheNewLabelKeys)
{
    UseLabels(10);
    DKeyField keyField;
    Label(keyField);
    UseLabels(8);
    keyField.OnTerminalChange(true);
    for (size_t n = 0; n < DKeyField::kLabelCount; ++n) {
        // Index 0 goes with the first label key, so eight keys keep the indices 0 to 7, while U8,
        // U9, L8 and L9 become empty.
        EXPECT_EQ(keyField.upper[n].GetCurrentText(), n < 8 ? "U" + std::to_string(n) : "") << n;
        EXPECT_EQ(keyField.lower[n].GetCurrentText(), n < 8 ? "L" + std::to_string(n) : "") << n;
    }
    // Without label keys the labels stay.
    Label(keyField);
    UseLabels(0);
    // The model now returns no key set, so there is no count to cut the labels by, and even index
    // 9 survives a real change.
    keyField.OnTerminalChange(true);
    EXPECT_EQ(keyField.upper[9].GetCurrentText(), "U9");
    // Asking only changes nothing.
    UseLabels(2);
    // With true, two label keys would leave only the indices 0 and 1. With false the text must not
    // be touched, so L9 is still there.
    keyField.OnTerminalChange(false);
    EXPECT_EQ(keyField.lower[9].GetCurrentText(), "L9");
}

TEST_F(KeyFields, PrintOutShowsTheRowsSizeAsks)
{
    UseLabels(3);
    DKeyField keyField;
    Label(keyField);
    struct Case {
        uint32_t size;
        std::vector<std::string> lines;
    };
    // Size picks the rows: 0 prints nothing, not even the key names, 1 prints the lower labels,
    // and 2 puts the upper labels above them. Each entry ends in a tab, the last one of a line
    // too.
    const Case cases[] = {
        {0, {}},
        {1, {"F21\tF22\tF23\t", "L0\tL1\tL2\t"}},
        {2, {"F21\tF22\tF23\t", "U0\tU1\tU2\t", "L0\tL1\tL2\t"}},
    };
    for (const Case& c : cases) {
        keyField.size.SetValue(c.size);
        EXPECT_EQ(Print(keyField), c.lines) << c.size;
    }
    // Twelve label columns: 9 characters for the first, 10 for each following.
    PrintCanvas canvas;
    NoLayout layout;
    // The stops are not part of the printed lines, so the body is printed straight onto a canvas.
    // The field still has size 2 from the last case and therefore produces output.
    ASSERT_TRUE(keyField.PrintBody(canvas, layout, PrintRange()));
    ASSERT_FALSE(canvas.stopsSeen.empty());
    const PrintContext::TabStops& stops = canvas.stopsSeen.front();
    // Twelve stops are set although this model has three label keys, so the columns do not follow
    // the key count. The first stop is at 9, the second at 19.
    ASSERT_EQ(stops.size(), 12u);
    EXPECT_EQ(stops[0], 9);
    EXPECT_EQ(stops[1] - stops[0], 10);

    // A model without label keys prints nothing.
    UseLabels(0);
    EXPECT_TRUE(Print(keyField).empty());
}

TEST_F(KeyFields, PrintOutOfMoreLabelKeysThanLabelsStopsAtTheTenth)
{
    // The print-out read past the ten labels on a model with more label keys.
    UseLabels(12);
    DKeyField keyField;
    Label(keyField);
    keyField.size.SetValue(2);
    const std::vector<std::string> lines = Print(keyField);
    ASSERT_EQ(lines.size(), 3u);
    // F31 and F32 have no label to go with them and are left out of the heading as well, which
    // keeps the key names above their labels.
    EXPECT_EQ(lines[0], "F21\tF22\tF23\tF24\tF25\tF26\tF27\tF28\tF29\tF30\t");
    EXPECT_EQ(lines[1], "U0\tU1\tU2\tU3\tU4\tU5\tU6\tU7\tU8\tU9\t");
    // Collecting the labels stops there too.
    std::vector<DMultiLangString*> labels;
    // The key set may be dereferenced because a model with twelve label keys returns one. Ten
    // upper and ten lower labels make the 20 expected below.
    keyField.CollectLabels(*GetCurrentTerminal()->GetKeyFieldKeys(), labels);
    ASSERT_EQ(labels.size(), 20u);
    EXPECT_EQ(labels.back(), &keyField.lower[9]);
}

TEST_F(KeyFields, EveryBlockOwnsAKeyFieldThatTravelsWithItsHeader)
{
    UseLabels(6);
    DGraphicBlock block(5);
    DKeyField& keyField = block.GetKeyField();
    EXPECT_EQ(keyField.GetParent(), &block);
    std::string blockName;
    block.GetTypeDisplayName(blockName);
    std::string name;
    keyField.GetTypeDisplayName(name);
    EXPECT_EQ(name, "Key field, " + blockName);

    keyField.lower[2].SetTextString("Start", false);
    DGraphicBlock other(6);
    EXPECT_FALSE(other.IsEqualTo(block));
    // The label text moves with the header, but ownership and number do not: the key field still
    // has its own block as parent, and the block stays number 6. A parent copied from the source
    // would tie the field to the wrong block.
    other.CopyHeaderFrom(block);
    EXPECT_EQ(other.GetKeyField().lower[2].GetCurrentText(), "Start");
    EXPECT_EQ(other.GetKeyField().GetParent(), &other);
    EXPECT_EQ(other.GetNo(), 6);

    // A copy of the block carries the key field.
    DGraphicBlock copy(7);
    copy.CopyFrom(block);
    EXPECT_TRUE(copy.IsEqualTo(block));
    EXPECT_EQ(copy.GetKeyField().lower[2].GetCurrentText(), "Start");
}

TEST_F(KeyFields, KeyFieldIsReadWhereTheModelHasNoneAndWrittenOnlyWhereItHasOne)
{
    const auto exportText = [](const DBase& object) {
        TextArchive archive;
        archive.OpenMemoryWrite();
        EXPECT_TRUE(object.ExportText(archive));
        return archive.GetWrittenText();
    };
    UseLabels(6);
    DGraphicBlock block(5);
    block.GetKeyField().size.SetValue(2);
    block.GetKeyField().upper[3].SetTextString("Fill", false);
    const std::string text = exportText(block);
    EXPECT_NE(text.find("[KeyField]"), std::string::npos);
    EXPECT_NE(text.find("Upper_3=Fill\n"), std::string::npos);

    UseLabels(6, false);
    DGraphicBlock read(7);
    TextArchive archive;
    archive.OpenMemoryRead(text);
    // ImportText is called with the reader already inside the block's section, so the opening
    // lines are passed and the level is entered by hand.
    archive.NextLine();  // the line after the block's own section line
    archive.NextLine();
    archive.EnterLevel();
    DBase::ResetImportCache();
    ASSERT_TRUE(read.ImportText(archive));
    EXPECT_EQ(read.GetNo(), 5);
    EXPECT_EQ(read.GetKeyField().size.GetValue(), 2u);
    EXPECT_EQ(read.GetKeyField().upper[3].GetCurrentText(), "Fill");
    EXPECT_EQ(read.GetKeyField().GetParent(), &read);
    // The values are held in the object, yet this model has no key-field converter, so the export
    // leaves the section out. Reading does not depend on the converter, and so nothing is lost on
    // import.
    EXPECT_EQ(exportText(read).find("[KeyField]"), std::string::npos);
}

} // namespace
} // namespace td::test
