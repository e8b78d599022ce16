// The object sheets offer the fields the project's model has: projects of two generations
// opened from tests/data/sheets hold the same objects, and each sheet, opened through the
// object's EditProperties and driven offscreen, enables exactly the controls of the fields
// the model's converter supports.

#include "ui-sheets/OpenedProjectSheet.h"

#include "objects/graphics/DGrAlarmBanner.h"
#include "objects/graphics/DGrStaticText.h"
#include "ui/sheets/DiaGrAlarmBannerGeneral.h"

#include <QCheckBox>

#include <string>
#include <vector>

namespace td::test {
namespace {

constexpr const char* kOlderProject = "sheets/taviro70-300.hna";
constexpr const char* kTaviroProject = "sheets/taviro70-420.hna";

class ModelFieldsSheet : public OpenedProjectSheet {
protected:
    // Whether each bound control of the field named keyword is enabled; none when the
    // sheet binds no control to it.
    static std::vector<bool> EnabledRows(CPropertySheetGeneral& sheet, const std::string& keyword)
    {
        std::vector<bool> enabled;
        for (const FieldBinding& row : Rows(sheet))
            if (row.GetField() && keyword == row.GetField()->GetKeyword())
                enabled.push_back(row.GetControl()->isEnabled());
        return enabled;
    }
};

TEST_F(ModelFieldsSheet, EachModelsSheetEnablesTheFieldsItsConverterSupports)
{
    struct Case {
        const char* project;
        int32_t typeId;
        const char* field;
        bool enabled;
    };
    const Case cases[] = {
        // The static text of the 610 firmware takes a border, an alignment and a background.
        {kOlderProject, DGrStaticText::kTypeId, "Frame", false},
        {kOlderProject, DGrStaticText::kTypeId, "Adjust", false},
        {kOlderProject, DGrStaticText::kTypeId, "BgColor", false},
        {kOlderProject, DGrStaticText::kTypeId, "TextColor", true},
        {kTaviroProject, DGrStaticText::kTypeId, "Frame", true},
        {kTaviroProject, DGrStaticText::kTypeId, "Adjust", true},
        {kTaviroProject, DGrStaticText::kTypeId, "BgColor", true},
        {kTaviroProject, DGrStaticText::kTypeId, "TextColor", true},
        // The alarm banner of the 600 firmware shows active alarms only and repeat counts.
        {kOlderProject, DGrAlarmBanner::kTypeId, "ShowActiveOnly", false},
        {kOlderProject, DGrAlarmBanner::kTypeId, "ShowRepeatCount", false},
        {kOlderProject, DGrAlarmBanner::kTypeId, "Positions", true},
        {kTaviroProject, DGrAlarmBanner::kTypeId, "ShowActiveOnly", true},
        {kTaviroProject, DGrAlarmBanner::kTypeId, "ShowRepeatCount", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.project) + " " + c.field);
        Open(c.project);
        DBase& object = Object(c.typeId);
        // Every field the model lacks answers so through its converter.
        ASSERT_EQ(FindField(object, c.field)->IsSupported(), c.enabled);
        Edit(object, [&](CPropertySheetGeneral& sheet) {
            const std::vector<bool> enabled = EnabledRows(sheet, c.field);
            EXPECT_FALSE(enabled.empty());
            for (bool each : enabled)
                EXPECT_EQ(each, c.enabled);
            Click(sheet, QDialogButtonBox::Cancel);
        });
        EXPECT_FALSE(m_document.modified);
    }
}

// Sorting applies to the list of active alarms: the box opens with "Show active alarms
// only" on a model that sorts, and stays closed on one that does not.
TEST_F(ModelFieldsSheet, SortDescendingOpensWithActiveOnlyWhereTheModelSorts)
{
    Open(kTaviroProject);
    auto& banner = static_cast<DGrAlarmBanner&>(Object(DGrAlarmBanner::kTypeId));
    ASSERT_FALSE(banner.showActiveOnly.GetValue());
    bool accepted = Edit(banner, [&](CPropertySheetGeneral& sheet) {
        QWidget* sort = Item(sheet, DiaGrAlarmBannerGeneral::kSortDescendingId);
        EXPECT_FALSE(sort->isEnabled());
        ClickItem(sheet, DiaGrAlarmBannerGeneral::kActiveOnlyId);
        EXPECT_TRUE(sort->isEnabled());
        ClickItem(sheet, DiaGrAlarmBannerGeneral::kSortDescendingId);
        Click(sheet, QDialogButtonBox::Ok);
    });
    EXPECT_TRUE(accepted);
    EXPECT_TRUE(banner.showActiveOnly.GetValue());
    EXPECT_TRUE(banner.sortDescending.GetValue());
    EXPECT_TRUE(m_document.modified);

    // Cancel keeps the object as it was.
    m_document.modified = false;
    accepted = Edit(banner, [&](CPropertySheetGeneral& sheet) {
        ClickItem(sheet, DiaGrAlarmBannerGeneral::kActiveOnlyId);
        EXPECT_FALSE(Item(sheet, DiaGrAlarmBannerGeneral::kSortDescendingId)->isEnabled());
        Click(sheet, QDialogButtonBox::Cancel);
    });
    EXPECT_FALSE(accepted);
    EXPECT_TRUE(banner.showActiveOnly.GetValue());
    EXPECT_FALSE(m_document.modified);

    Open(kOlderProject);
    auto& older = static_cast<DGrAlarmBanner&>(Object(DGrAlarmBanner::kTypeId));
    Edit(older, [&](CPropertySheetGeneral& sheet) {
        for (int32_t id : {DiaGrAlarmBannerGeneral::kActiveOnlyId, DiaGrAlarmBannerGeneral::kRepeatCountId,
                           DiaGrAlarmBannerGeneral::kSortDescendingId})
            EXPECT_FALSE(Item(sheet, id)->isEnabled()) << id;
        Click(sheet, QDialogButtonBox::Cancel);
    });
}

} // namespace
} // namespace td::test
