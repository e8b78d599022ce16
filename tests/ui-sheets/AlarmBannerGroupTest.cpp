// The alarm banner's group box on projects opened from tests/data/sheets whose banner names
// a group that none of the box's entries shows: "TANKS", which is no alarm group of the
// project, and, with multi-language texts, library text 3, which has a wording in German
// but none in the current language, English. The box shows "ALL" for either name. OK
// without a choice keeps the name: the terminal's check refuses an undefined group and says
// so, a name without a wording passes and leaves the project and its file as they were.
// Cancel after a choice changes nothing; a group chosen with the keyboard, "ALL" included,
// is stored by its name or library number and marks the project modified.

#include "ui-sheets/OpenedProjectSheet.h"

#include "objects/graphics/DGrAlarmBanner.h"
#include "ui/sheets/DiaGrAlarmBannerGeneral.h"
#include "support/TempDir.h"

#include <QComboBox>

#include <string>
#include <vector>

namespace td::test {
namespace {

class AlarmBannerGroup : public OpenedProjectSheet {
protected:
    std::string Written(const std::string& name)
    {
        EXPECT_TRUE(WriteProjectFile(*m_project, m_temp / name));
        return FileBytes(m_temp / name);
    }
    // Opens the banner's sheet and presses the keys on the group box, which must then show
    // the entry shown; user closes the sheet. Answers whether the sheet was left with OK.
    bool Choose(DGrAlarmBanner& banner, const std::vector<Qt::Key>& keys, const QString& shown,
                const std::function<void(CPropertySheetGeneral&)>& user)
    {
        return Edit(banner, [&](CPropertySheetGeneral& sheet) {
            auto* group = qobject_cast<QComboBox*>(Item(sheet, DiaGrAlarmBannerGeneral::kGroupComboId));
            ASSERT_NE(group, nullptr);
            ASSERT_EQ(group->count(), 3);
            EXPECT_EQ(group->itemText(0), "ALL");
            EXPECT_EQ(group->itemText(1), "PUMPS");
            EXPECT_EQ(group->itemText(2), "VALVES");
            for (Qt::Key key : keys)
                QTest::keyClick(group, key);
            EXPECT_EQ(group->currentText(), shown);
            user(sheet);
        });
    }
    bool Choose(DGrAlarmBanner& banner, const std::vector<Qt::Key>& keys, const QString& shown,
                QDialogButtonBox::StandardButton button)
    {
        return Choose(banner, keys, shown, [&](CPropertySheetGeneral& sheet) { Click(sheet, button); });
    }

    TempDir m_temp;
};

TEST_F(AlarmBannerGroup, OkWithoutAChoiceKeepsAGroupNameTheBoxDoesNotShow)
{
    struct Case {
        const char* project;
        bool multiLanguage;
        // The banner's group and the group "PUMPS" as the file stores them.
        const char* unlisted;
        const char* pumps;
        // What the terminal's check says of the banner's group; empty when it passes.
        const char* refusal;
    };
    const Case cases[] = {
        {"sheets/banner-group.hna", false, "TANKS", "PUMPS", "Reference to undefined alarm group"},
        {"sheets/banner-group-languages.hna", true, "@3", "@1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.project);
        Open(c.project);
        ASSERT_EQ(m_project->IsMultiLanguageOn(), c.multiLanguage);
        auto& banner = static_cast<DGrAlarmBanner&>(Object(DGrAlarmBanner::kTypeId));
        ASSERT_TRUE(banner.groupName.IsSupported());
        ASSERT_EQ(banner.groupName.GetStoredText(), c.unlisted);
        const std::string opened = Written("opened.hna");

        // OK without a choice keeps the name: refused with the terminal's word, or taken
        // without a change.
        const bool refused = *c.refusal != '\0';
        EXPECT_EQ(Choose(banner, {}, "ALL",
                         [&](CPropertySheetGeneral& sheet) {
                             m_prompt.ClearAsked();
                             Click(sheet, QDialogButtonBox::Ok);
                             EXPECT_EQ(sheet.isVisible(), refused);
                             if (!refused)
                                 return;
                             ASSERT_EQ(m_prompt.Asked().size(), 1u);
                             EXPECT_EQ(m_prompt.Asked().back().text, c.refusal);
                             Click(sheet, QDialogButtonBox::Cancel);
                         }),
                  !refused);
        EXPECT_EQ(banner.groupName.GetStoredText(), c.unlisted);
        EXPECT_FALSE(m_document.modified);
        EXPECT_TRUE(Written("ok.hna") == opened);

        // Cancel after choosing a group.
        EXPECT_FALSE(Choose(banner, {Qt::Key_Down}, "PUMPS", QDialogButtonBox::Cancel));
        EXPECT_EQ(banner.groupName.GetStoredText(), c.unlisted);
        EXPECT_FALSE(m_document.modified);
        EXPECT_TRUE(Written("cancel.hna") == opened);

        // "ALL" chosen again after another entry is the user's choice: all groups.
        EXPECT_TRUE(Choose(banner, {Qt::Key_Down, Qt::Key_Up}, "ALL", QDialogButtonBox::Ok));
        EXPECT_EQ(banner.groupName.GetStoredText(), "");
        EXPECT_TRUE(m_document.modified);

        // A group chosen is stored by its name or its library number.
        m_document.modified = false;
        EXPECT_TRUE(Choose(banner, {Qt::Key_Down}, "PUMPS", QDialogButtonBox::Ok));
        EXPECT_EQ(banner.groupName.GetStoredText(), c.pumps);
        EXPECT_EQ(banner.groupName.GetCurrentText(), "PUMPS");
        EXPECT_TRUE(m_document.modified);
    }
}

} // namespace
} // namespace td::test
