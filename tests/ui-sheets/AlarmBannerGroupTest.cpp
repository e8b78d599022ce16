// The alarm banner's group box on projects opened from tests/data/sheets whose banner names
// a group that none of the box's entries shows: "TANKS", which is no alarm group of the
// project, and, with multi-language texts, library text 3, which has a wording in German
// but none in the current language, English. The box shows no selection for either name.
// OK without a choice keeps the name: the terminal's check refuses an undefined group and
// says so, a name without a wording passes and leaves the project and its file as they were.
// Cancel after a choice changes nothing; a group chosen with the keyboard, "ALL" included,
// is stored by its name or library number and marks the project modified. A group whose
// name has a character outside ASCII ("KÜHLUNG", OEM in the file) is listed, shown and
// stored as it is named.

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
        // A name no entry lists was shown as "ALL".
        EXPECT_EQ(Choose(banner, {}, "",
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
        EXPECT_FALSE(Choose(banner, {Qt::Key_Down, Qt::Key_Down}, "PUMPS", QDialogButtonBox::Cancel));
        EXPECT_EQ(banner.groupName.GetStoredText(), c.unlisted);
        EXPECT_FALSE(m_document.modified);
        EXPECT_TRUE(Written("cancel.hna") == opened);

        // "ALL" chosen is the user's choice: all groups.
        EXPECT_TRUE(Choose(banner, {Qt::Key_Down}, "ALL", QDialogButtonBox::Ok));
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

// In a project without multi-language texts or Unicode the OEM name "K\x9aHLUNG" was listed
// as "KšHLUNG": the banner's own group was not found, and OK was refused.
TEST_F(AlarmBannerGroup, AGroupNameOutsideAsciiIsListedShownAndStoredAsNamed)
{
    Open("sheets/banner-oem-group.hna");
    ASSERT_FALSE(m_project->IsMultiLanguageOn());
    ASSERT_FALSE(m_project->IsUnicodeTextMode());
    auto& banner = static_cast<DGrAlarmBanner&>(Object(DGrAlarmBanner::kTypeId));
    const std::string cooling = "K\x9aHLUNG";
    ASSERT_EQ(banner.groupName.GetStoredText(), cooling);
    const std::string opened = Written("opened.hna");
    const auto choose = [&](const std::vector<Qt::Key>& keys, const QString& shown, QDialogButtonBox::StandardButton button) {
        return Edit(banner, [&](CPropertySheetGeneral& sheet) {
            auto* group = qobject_cast<QComboBox*>(Item(sheet, DiaGrAlarmBannerGeneral::kGroupComboId));
            ASSERT_NE(group, nullptr);
            ASSERT_EQ(group->count(), 3);
            EXPECT_EQ(group->itemText(1), QString::fromUtf8("KÜHLUNG"));
            EXPECT_EQ(group->itemText(2), "PUMPS");
            EXPECT_EQ(group->currentText(), QString::fromUtf8("KÜHLUNG"));
            for (Qt::Key key : keys)
                QTest::keyClick(group, key);
            EXPECT_EQ(group->currentText(), shown);
            m_prompt.ClearAsked();
            Click(sheet, button);
            EXPECT_TRUE(m_prompt.Asked().empty());
            EXPECT_FALSE(sheet.isVisible());
        });
    };

    // OK without a change takes the sheet and keeps the group.
    EXPECT_TRUE(choose({}, QString::fromUtf8("KÜHLUNG"), QDialogButtonBox::Ok));
    EXPECT_EQ(banner.groupName.GetStoredText(), cooling);
    EXPECT_FALSE(m_document.modified);
    EXPECT_TRUE(Written("ok.hna") == opened);

    // Cancel after choosing another group.
    EXPECT_FALSE(choose({Qt::Key_Down}, "PUMPS", QDialogButtonBox::Cancel));
    EXPECT_EQ(banner.groupName.GetStoredText(), cooling);
    EXPECT_FALSE(m_document.modified);

    // Another group and back: the name written is the group's own.
    EXPECT_TRUE(choose({Qt::Key_Down}, "PUMPS", QDialogButtonBox::Ok));
    EXPECT_EQ(banner.groupName.GetStoredText(), "PUMPS");
    EXPECT_TRUE(m_document.modified);
    m_document.modified = false;
    EXPECT_TRUE(Edit(banner, [&](CPropertySheetGeneral& sheet) {
        auto* group = qobject_cast<QComboBox*>(Item(sheet, DiaGrAlarmBannerGeneral::kGroupComboId));
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->currentText(), "PUMPS");
        QTest::keyClick(group, Qt::Key_Up);
        EXPECT_EQ(group->currentText(), QString::fromUtf8("KÜHLUNG"));
        Click(sheet, QDialogButtonBox::Ok);
    }));
    EXPECT_EQ(banner.groupName.GetStoredText(), cooling);
    EXPECT_TRUE(m_document.modified);
    EXPECT_TRUE(Written("back.hna") == opened);
}

} // namespace
} // namespace td::test
