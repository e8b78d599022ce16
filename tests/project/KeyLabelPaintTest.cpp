// The key labels a block shows beside the soft keys, painted on a recording painter in
// the project's text mode: the rows Size asks for, empty labels where ShowEmpty asks for
// them, and wide texts in Unicode text mode.

#include "LanguageFixture.h"

#include "compiler/blocks/KeyLabelPainter.h"
#include "compiler/blocks/TOKeyField.h"
#include "objects/blocks/DKeyField.h"
#include "project/DisplayKeyLabelPainter.h"
#include "render/KeyObjects.h"
#include "render/RasterPaintScope.h"
#include "render/SmallDisplay.h"

#include <functional>
#include <string>
#include <vector>

namespace td::test {
namespace {

// Every label line drawn, in order.
class RecordingPainter : public KeyLabelPainter {
public:
    struct Label {
        int32_t keyIndex;
        int32_t line;
        std::string text;
        std::u16string wideText;
        bool operator==(const Label&) const = default;
    };

    void PaintKeyLabel(int32_t keyIndex, int32_t line, std::string_view text) override
    {
        labels.push_back({keyIndex, line, std::string(text), {}});
    }
    void PaintKeyLabelW(int32_t keyIndex, int32_t line, std::u16string_view text) override
    {
        labels.push_back({keyIndex, line, {}, std::u16string(text)});
    }

    std::vector<Label> labels;
};

class KeyLabelPaint : public LanguageTest {
protected:
    static TOKeyField& converter() { return *GetFamilyConverter<TOKeyField>(DKeyField::kTypeId); }
};

TEST_F(KeyLabelPaint, RowsAndEmptyLabelsFollowSizeAndShowEmpty)
{
    using Label = RecordingPainter::Label;
    struct Case {
        uint32_t size;
        bool showEmpty;
        std::vector<Label> painted;
    };
    // The model has six soft keys; key 0 has a lower label, key 2 an upper one.
    const std::vector<Case> cases = {
        {0, true, {}},
        {1, false, {{0, 0, "Go", {}}}},
        {2, false, {{0, 0, "Go", {}}, {2, 1, "Up", {}}}},
        {1, true, {{0, 0, "Go", {}}, {1, 0, "", {}}, {2, 0, "", {}}, {3, 0, "", {}}, {4, 0, "", {}}, {5, 0, "", {}}}},
        {2, true, {{0, 0, "Go", {}}, {0, 1, "", {}}, {1, 0, "", {}}, {1, 1, "", {}}, {2, 0, "", {}}, {2, 1, "Up", {}},
                   {3, 0, "", {}}, {3, 1, "", {}}, {4, 0, "", {}}, {4, 1, "", {}}, {5, 0, "", {}}, {5, 1, "", {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " " << c.showEmpty);
        DKeyField keyField;
        keyField.size.SetValue(c.size);
        keyField.showEmpty.SetValue(c.showEmpty);
        keyField.lower[0].SetTextString("Go", false);
        keyField.upper[2].SetTextString("Up", false);
        RecordingPainter painter;
        converter().PaintLabels(keyField, painter);
        EXPECT_EQ(painter.labels, c.painted);
    }
}

TEST_F(KeyLabelPaint, UnicodeTextModeDrawsTheWideTexts)
{
    ASSERT_EQ(m_project->AddLanguage(nullptr, "English"), 0);
    ASSERT_EQ(m_project->AddLanguage(nullptr, "Russian"), 1);
    m_project->GetTextTable(1)->SetUnicode(true);
    ASSERT_TRUE(m_project->IsUnicodeTextMode());
    DKeyField keyField;
    keyField.size.SetValue(2);
    keyField.lower[1].SetWideText(u"\u041f\u0443\u0441\u043a", true);
    RecordingPainter painter;
    converter().PaintLabels(keyField, painter);
    ASSERT_EQ(painter.labels.size(), 1u);
    EXPECT_EQ(painter.labels[0].keyIndex, 1);
    EXPECT_EQ(painter.labels[0].line, 0);
    EXPECT_EQ(painter.labels[0].wideText, u"\u041f\u0443\u0441\u043a");
}

TEST_F(KeyLabelPaint, TheDisplayPainterPutsEachLabelInItsSoftKeyBox)
{
    DKeyField keyField;
    keyField.size.SetValue(2);
    keyField.lower[0].SetTextString("Go", false);
    keyField.upper[2].SetTextString("Up", false);
    const auto pictureOf = [](const std::function<void()>& draw) {
        RasterPaintScope scope(1);
        draw();
        return Picture(scope.Screen(), 0);
    };
    DisplayKeyLabelPainter painter;
    // Without a language font the labels are in kind 1: key 0's lower line on the bottom
    // row, key 2's upper line on the row above.
    EXPECT_EQ(pictureOf([&] { converter().PaintLabels(keyField, painter); }), pictureOf([] {
                  RasterQ300::DrawKeyFieldLabel(0, 0, u"Go", -1);
                  RasterQ300::DrawKeyFieldLabel(2, 1, u"Up", -1);
              }));
    EXPECT_NE(pictureOf([] { RasterQ300::DrawKeyFieldLabel(2, 1, u"Up", -1); }), pictureOf([] {}));
}

} // namespace
} // namespace td::test
