// The rectangle's general page hosted in a sheet over a rectangle of the populated project's
// graphic block: every control shows its field, OK writes each change and marks the project
// modified, Cancel leaves the saved project as it was, and the model's checks refuse what it
// does not accept.

#include "ui-sheets/TouchKeyAccessRectSheets.h"

#include "core/Validation.h"
#include "support/ClickButton.h"
#include "ui/controls/CColorSelectButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace td::test {
namespace {

// A model with borders and colours but one pattern setting, and one with patterns alone.
constexpr const char* kFramedModel = "TAVIRO70_420";
constexpr const char* kPatternModel = "TAVIRO30_420";

class RectPage : public HostedPageTest {
protected:
    DGrRectangle& NewRectangle()
    {
        auto* rectangle = new DGrRectangle;
        rectangle->SetCorners(GrPoint {10, 10}, GrPoint {50, 30});
        rectangle->Pattern().SetValue(DGrPrimitive::kSolid);
        rectangle->LineWidth().SetValue(1u);
        rectangle->Frame().SetValue(0);
        rectangle->Filled().SetValue(false);
        return Place(rectangle);
    }
};

// The controls show the rectangle's values; a field the model does not support has its
// controls disabled, and the pattern list offers what the model accepts.
TEST_F(RectPage, ControlsShowTheFieldsAndFollowTheModel)
{
    for (const char* model : {kFramedModel, kPatternModel}) {
        SCOPED_TRACE(model);
        UseModel(model);
        DGrRectangle& rectangle = NewRectangle();
        rectangle.Pattern().SetValue(DGrPrimitive::kDashed);
        rectangle.LineWidth().SetValue(1u);
        rectangle.Frame().SetValue(2);
        rectangle.Filled().SetValue(true);
        auto sheet = Open<RectangleSheet>(rectangle);
        DiaGrRectGeneral& page = *sheet->general;
        QStringList patterns;
        for (int i = 0; i < page.PatternCombo()->count(); ++i)
            patterns << page.PatternCombo()->itemText(i);
        QStringList accepted;
        for (const int32_t value : {DGrPrimitive::kSolid, DGrPrimitive::kDashed})
            if (rectangle.Pattern().IsValueAllowed(value))
                accepted << (value == DGrPrimitive::kSolid ? "Solid" : "Dashed");
        EXPECT_EQ(patterns, accepted);
        EXPECT_EQ(page.PatternCombo()->currentText(), "Dashed");
        EXPECT_EQ(page.PatternCombo()->isEnabled(), rectangle.Pattern().IsSupported());
        EXPECT_EQ(page.LineWidthEdit()->text(), "1");
        EXPECT_TRUE(page.FilledBox()->isChecked());
        EXPECT_TRUE(page.BorderButton(2)->isChecked());
        EXPECT_EQ(page.ColorButton()->GetColor().GetValue(), rectangle.FgColor().GetValue());
        EXPECT_EQ(page.ColorButton()->isEnabled(), rectangle.FgColor().IsSupported());
        // A border the model refuses has its radio disabled.
        for (int index = 0; index < 3; ++index)
            EXPECT_EQ(page.BorderButton(index)->isEnabled(),
                      rectangle.Frame().IsSupported() && rectangle.Frame().IsValueAllowed(index))
                << index;
        Click(*sheet, QDialogButtonBox::Cancel);
    }
}

// Each control changed alone, then OK: the field takes it and the project is modified.
TEST_F(RectPage, OkWritesEachChangedControlAndMarksTheProjectModified)
{
    struct Case {
        const char* name;
        const char* model;
        std::function<void(DiaGrRectGeneral&)> change;
        std::function<bool(DGrRectangle&)> written;
    };
    const Case cases[] = {
        {"filled", kFramedModel, [](DiaGrRectGeneral& page) { ClickIndicator(page.FilledBox()); },
         [](DGrRectangle& r) { return r.Filled().GetValue(); }},
        {"pattern", kPatternModel,
         [](DiaGrRectGeneral& page) {
             page.PatternCombo()->setFocus();
             QTest::keyClick(page.PatternCombo(), Qt::Key_Down);
         },
         [](DGrRectangle& r) { return r.Pattern().GetValue() == DGrPrimitive::kDashed; }},
        {"line width", kFramedModel, [](DiaGrRectGeneral& page) { Type(page.LineWidthEdit(), "4"); },
         [](DGrRectangle& r) { return r.LineWidth().GetValue() == 4u; }},
        {"raised border", kFramedModel, [](DiaGrRectGeneral& page) { ClickIndicator(page.BorderButton(1)); },
         [](DGrRectangle& r) { return r.Frame().GetValue() == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseModel(c.model);
        DGrRectangle& rectangle = NewRectangle();
        auto sheet = Open<RectangleSheet>(rectangle);
        c.change(*sheet->general);
        Click(*sheet, QDialogButtonBox::Ok);
        EXPECT_EQ(sheet->result(), QDialog::Accepted);
        EXPECT_TRUE(c.written(rectangle));
        EXPECT_TRUE(rectangle.IsModified());
        EXPECT_TRUE(m_document.modified);
    }
}

// Cancel after changes leaves the saved project byte for byte as it was.
TEST_F(RectPage, CancelLeavesTheProjectFileUnchanged)
{
    DGrRectangle& rectangle = NewRectangle();
    const std::string before = ProjectBytes();
    auto sheet = Open<RectangleSheet>(rectangle);
    ClickIndicator(sheet->general->FilledBox());
    Type(sheet->general->LineWidthEdit(), "5");
    ClickIndicator(sheet->general->BorderButton(1));
    Click(*sheet, QDialogButtonBox::Cancel);
    EXPECT_EQ(sheet->result(), QDialog::Rejected);
    EXPECT_FALSE(m_document.modified);
    EXPECT_TRUE(ProjectBytes() == before);
}

// A line width the model refuses keeps the sheet open on the page, the width edit focused,
// after the model's message.
TEST_F(RectPage, RefusedLineWidthKeepsThePageOnTheWidthEditWithTheMessage)
{
    DGrRectangle& rectangle = NewRectangle();
    // The message of the model's line width check.
    CheckValidationCode(1032);
    const std::string message = GetValidationMessage();
    ClearValidationMessage();
    auto sheet = Open<RectangleSheet>(rectangle);
    Type(sheet->general->LineWidthEdit(), "11");
    m_prompt.ClearAsked();
    Click(*sheet, QDialogButtonBox::Ok);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->GetActivePage(), sheet->general);
    EXPECT_EQ(QApplication::focusWidget(), sheet->general->LineWidthEdit());
    ASSERT_FALSE(m_prompt.Asked().empty());
    EXPECT_EQ(m_prompt.Asked().back().text, message);
    EXPECT_EQ(rectangle.LineWidth().GetValue(), 1u);
    Click(*sheet, QDialogButtonBox::Cancel);
}

} // namespace
} // namespace td::test
