// The colour button of an object page, on the alarm banner of a project opened from
// tests/data/sheets (its group one of the project's): a colour chosen through it marks the sheet's title, OK stores the colour
// and marks the project modified, Cancel leaves both; its caption stands left of its swatch.

#include "ui-sheets/OpenedProjectSheet.h"

#include "objects/graphics/DGrAlarmBanner.h"
#include "support/ColourChoice.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/sheets/DiaGrAlarmBannerGeneral.h"

#include <QImage>

namespace td::test {
namespace {

class ColourButtonPage : public OpenedProjectSheet {
protected:
    static CColorSelectButton* Button(CPropertySheetGeneral& sheet)
    {
        return qobject_cast<CColorSelectButton*>(Item(sheet, DiaGrAlarmBannerGeneral::kBgColorId));
    }
};

// The page was marked, the sheet's title was not; the colour choice's OK marked the project
// modified, also when the sheet was cancelled.
TEST_F(ColourButtonPage, AChosenColourMarksTheSheetsTitleAndOkStoresIt)
{
    Open("sheets/banner-oem-group.hna");
    auto& banner = static_cast<DGrAlarmBanner&>(Object(DGrAlarmBanner::kTypeId));
    const uint32_t before = banner.bgColor.GetValue();
    // A cell of another colour than the banner's.
    const int cell = before == 4 ? 2 : 4;
    for (const auto button : {QDialogButtonBox::Cancel, QDialogButtonBox::Ok}) {
        const bool ok = button == QDialogButtonBox::Ok;
        uint32_t chosen = 0;
        EXPECT_EQ(Edit(banner,
                       [&](CPropertySheetGeneral& sheet) {
                           CColorSelectButton* colour = Button(sheet);
                           ASSERT_NE(colour, nullptr);
                           const QString title = sheet.windowTitle();
                           ASSERT_FALSE(title.endsWith(" *"));
                           WhenColourChoiceClickCell(cell);
                           QTest::mouseClick(colour, Qt::LeftButton);
                           chosen = colour->GetColor().GetValue();
                           EXPECT_NE(chosen, before);
                           EXPECT_EQ(sheet.windowTitle(), title + " *");
                           Click(sheet, button);
                       }),
                  ok);
        EXPECT_EQ(banner.bgColor.GetValue(), ok ? chosen : before);
        EXPECT_EQ(m_document.modified, ok);
    }
}

// The caption was centred on the whole face, under the swatch on a narrow button.
TEST_F(ColourButtonPage, TheCaptionStandsLeftOfTheSwatch)
{
    Open("sheets/banner-oem-group.hna");
    auto& banner = static_cast<DGrAlarmBanner&>(Object(DGrAlarmBanner::kTypeId));
    Edit(banner, [&](CPropertySheetGeneral& sheet) {
        CColorSelectButton* colour = Button(sheet);
        ASSERT_NE(colour, nullptr);
        colour->resize(120, 30);
        const QImage face = colour->grab().toImage();
        const int swatchLeft = colour->GetSwatch()->geometry().left();
        int rightmost = -1;
        for (int y = 6; y < face.height() - 6; ++y)
            for (int x = 6; x < swatchLeft - 2; ++x)
                if (qGray(face.pixel(x, y)) < 96)
                    rightmost = std::max(rightmost, x);
        ASSERT_GE(rightmost, 0) << "no caption drawn";
        EXPECT_LT(rightmost, colour->width() / 2);
        EXPECT_EQ(colour->text(), "BG");
        Click(sheet, QDialogButtonBox::Cancel);
    });
    EXPECT_FALSE(m_document.modified);
}

} // namespace
} // namespace td::test
