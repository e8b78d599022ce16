// The open list views while the user changes the languages: the keys fixture in English
// and "Deutsch" (different wordings of the alarms, groups and the time channel), the alarm,
// time channel and alarm group views open, a third language added through the wizard of
// "Multi Language Setup" (it becomes current) and deleted again in its tree, as a user
// does it. Each view shows the current language at once, every language is checked after
// each step, and an Update writes only into a language that still exists.

#include "ListPanelFixture.h"

#include "objects/lists/DAlarm.h"
#include "objects/lists/DAlarmContainer.h"
#include "objects/lists/DTimeChContainer.h"
#include "objects/lists/DTimeChannel.h"
#include "objects/text/DTxStaticString.h"
#include "support/ChooseLanguage.h"
#include "support/LanguageTables.h"
#include "support/TreeItems.h"
#include "support/WhenModal.h"
#include "ui/controls/CAlarmEdit.h"
#include "ui/project/AlarmControls.h"
#include "ui/project/CMultiLangSetup.h"
#include "ui/project/CMultilangTreeCtrl.h"
#include "ui/project/CNewLanguage.h"
#include "ui/project/CViewAlarm.h"
#include "ui/project/CViewAlarmGroup.h"
#include "ui/project/CViewTimeCh.h"
#include "ui/project/MultiLangSheet.h"
#include "ui/shell/CMainFrame.h"

#include <QAbstractButton>
#include <QComboBox>

namespace td::test {
namespace views_follow_languages {

constexpr uint32_t kAlarmCommand = 30015;
constexpr uint32_t kTimeChannelCommand = 30016;
constexpr uint32_t kAlarmGroupCommand = 30078;
constexpr uint32_t kSetupCommand = 30251;
constexpr uint32_t kLanguageBox = 20016;
constexpr const char* kDeleteQuestion = "Selected language will be deleted. Proceed?";
constexpr const char* kDiscardQuestion = "Changes have been made. These will be discarded. Proceed?";
constexpr const char* kDeletedLanguageMessage =
    "The language these texts were typed in has been deleted. The changes are not stored; "
    "the texts are shown in the current language.";

// What the three views show in their first rows (alarm, time channel, alarm groups).
struct ViewRows {
    std::string alarm;
    std::string channel;
    std::string groups;
    bool operator==(const ViewRows&) const = default;
};

void PrintTo(const ViewRows& shown, std::ostream* out)
{
    *out << "{" << shown.alarm << " / " << shown.channel << " / " << shown.groups << "}";
}

// An alarm line is as long as its longest wording.
const ViewRows kEnglish{"1|M8192|1|Pump 1 overload  ", "1|M8193|Pump, hall 2", "DEFAULT PUMPS VALVES"};
const ViewRows kGerman{"1|M8192|1|Pumpe 1 Ueberlast", "1|M8193|Pumpe, Halle 2", "DEFAULT PUMPEN VENTILE"};

class LanguageChangeViews : public ListPanelTest<CViewAlarm> {
protected:
    void OpenTwoLanguages()
    {
        m_path = OpenKeysInTwoLanguages({{11, "PUMPEN"},
                                         {13, "VENTILE"},
                                         {14, "Pumpe 1 Ueberlast"},
                                         {15, "Ventil klemmt"},
                                         {17, "Pumpe, Halle 2"}});
        ASSERT_FALSE(m_path.empty());
        m_expected = ReadLanguageTables(m_path);
        ASSERT_EQ(m_expected.at(1001).at(14), "Pumpe 1 Ueberlast");
    }
    // The three views, the alarm view last (active).
    void OpenViews()
    {
        App().GetMainFrame()->OnCommand(kAlarmGroupCommand);
        m_groups = dynamic_cast<CViewAlarmGroup*>(FindViewOfKind(kViewAlarmGroups));
        ASSERT_NE(m_groups, nullptr);
        App().GetMainFrame()->OnCommand(kTimeChannelCommand);
        m_channels = dynamic_cast<CViewTimeCh*>(FindViewOfKind(kViewTimeChannels));
        ASSERT_NE(m_channels, nullptr);
        ASSERT_NE(OpenView(kAlarmCommand, kViewAlarms), nullptr);
    }
    ViewRows RowsNow()
    {
        ViewRows shown{Row(0), RowText(*m_channels->GetList(), 0), {}};
        for (int row = 0; row < m_groups->GetList()->topLevelItemCount(); ++row)
            shown.groups += (row ? " " : "") + RowText(*m_groups->GetList(), row).substr(2);
        return shown;
    }
    std::string LanguageBox()
    {
        App().GetMainFrame()->UpdateCommandStates();
        auto* combo = qobject_cast<QComboBox*>(App().GetMainFrame()->GetBarControl(kLanguageBox));
        return combo ? combo->currentText().toStdString() : "no box";
    }
    int32_t CurrentLanguage() { return Project().GetCurrentLanguageIndex(); }

    // Runs "Setup" of the multi-language menu and acts on its tree; Escape closes it.
    void InSetup(const std::function<void(CMultilangTreeCtrl&)>& act)
    {
        bool shown = false;
        WhenModal([&](QWidget* widget) {
            auto* dialog = dynamic_cast<CMultiLangSetup*>(widget);
            if (!dialog) {
                ADD_FAILURE() << "a modal " << widget->metaObject()->className() << " came up instead";
                if (auto* other = qobject_cast<QDialog*>(widget))
                    other->done(QDialog::Rejected);
                return;
            }
            shown = true;
            act(*dialog->GetTree());
            if (dialog->isVisible())
                QTest::keyClick(dialog->GetTree(), Qt::Key_Escape);
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the set-up stayed open";
                dialog->done(QDialog::Rejected);
            }
        });
        App().GetMainFrame()->OnCommand(kSetupCommand);
        EXPECT_TRUE(shown) << "the set-up did not open";
    }
    static void ClickItem(CMultilangTreeCtrl& tree, const std::string& caption)
    {
        for (QTreeWidgetItem* item : TreeItems(tree)) {
            if (item->text(0).toStdString().starts_with(caption)) {
                QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(item).center());
                return;
            }
        }
        ADD_FAILURE() << "no item " << caption;
    }
    static void Press(MultiLangSheet& sheet, QWizard::WizardButton which)
    {
        QAbstractButton* button = sheet.button(which);
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << which;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // "New language" (Insert on the root) in the set-up: the wizard's pages passed with
    // Next, the name typed on the new-language page (copied from the first language), then
    // Finish.
    void AddLanguage(const QString& name)
    {
        InSetup([&](CMultilangTreeCtrl& tree) {
            WhenModal([&](QWidget* widget) {
                auto* sheet = dynamic_cast<MultiLangSheet*>(widget);
                if (!sheet) {
                    ADD_FAILURE() << "a modal " << widget->metaObject()->className() << " came up instead";
                    if (auto* other = qobject_cast<QDialog*>(widget))
                        other->done(QDialog::Rejected);
                    return;
                }
                for (int n = 0; n < 3 && sheet->currentId() != MultiLangSheet::kFirstNewLanguagePage; ++n)
                    Press(*sheet, QWizard::NextButton);
                Type(Item<QLineEdit>(*sheet->currentPage(), CNewLanguage::kName), name);
                Press(*sheet, QWizard::FinishButton);
                if (sheet->isVisible()) {
                    ADD_FAILURE() << "the wizard stayed open";
                    sheet->reject();
                }
            });
            ClickItem(tree, "User language");
            QTest::keyClick(&tree, Qt::Key_Insert);
        });
    }
    // Delete on the language's item in the set-up, the question answered Yes; then the
    // answers given to the questions that follow.
    void DeleteLanguage(const std::string& caption, std::vector<UserPrompt::Answer> then = {})
    {
        InSetup([&](CMultilangTreeCtrl& tree) {
            ClickItem(tree, caption);
            m_prompt.Script(UserPrompt::Answer::Yes);
            for (const UserPrompt::Answer answer : then)
                m_prompt.Script(answer);
            QTest::keyClick(&tree, Qt::Key_Delete);
        });
    }
    void RetypeAlarm(int row, const char* text)
    {
        ClickRow(row);
        CAlarmEdit* edit = m_view->GetTextEdit();
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 4, edit->height() / 2));
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
    }
    // The languages of the open project are those expected; after the third language was
    // added it is a copy of English.
    void ExpectLanguages(bool withCopy)
    {
        LanguageTables expected = m_expected;
        if (withCopy)
            expected[1002] = expected.at(1000);
        EXPECT_EQ(LanguageTablesOf(Project()), expected);
    }
    std::vector<std::string> Asked()
    {
        std::vector<std::string> texts = Messages();
        m_prompt.ClearAsked();
        return texts;
    }

    std::filesystem::path m_path;
    LanguageTables m_expected;
    CViewAlarmGroup* m_groups = nullptr;
    CViewTimeCh* m_channels = nullptr;
};

// With German current, a third language added (and so current) and deleted again, the
// views kept listing the German wordings and group names while the language box and the
// project were in the new language and then in English; an Update then wrote the typed
// text into German. Each view now follows each change at once, and an Update writes into
// English only.
TEST_F(LanguageChangeViews, EveryOpenViewFollowsALanguageAddedMadeCurrentAndDeleted)
{
    ASSERT_NO_FATAL_FAILURE(OpenTwoLanguages());
    ChooseLanguage(*App().GetMainFrame(), 1);
    ASSERT_NO_FATAL_FAILURE(OpenViews());
    EXPECT_EQ(RowsNow(), kGerman);

    AddLanguage("Francais");
    EXPECT_EQ(CurrentLanguage(), 2);
    EXPECT_EQ(LanguageBox(), "Francais");
    EXPECT_EQ(RowsNow(), kEnglish) << "the new language copies English";
    ExpectLanguages(true);

    DeleteLanguage("(2) Francais");
    EXPECT_EQ(Asked(), std::vector<std::string>{kDeleteQuestion});
    EXPECT_EQ(CurrentLanguage(), 0);
    EXPECT_EQ(LanguageBox(), "English");
    EXPECT_EQ(RowsNow(), kEnglish);
    ExpectLanguages(false);

    // Back in German, the views show German again.
    ChooseLanguage(*App().GetMainFrame(), 1);
    EXPECT_EQ(RowsNow(), kGerman);
    ChooseLanguage(*App().GetMainFrame(), 0);
    EXPECT_EQ(RowsNow(), kEnglish);

    // An Update in English changes English only; the alarm keeps its text and its group.
    RetypeAlarm(0, "Pump 1 hot");
    Click(*m_view, CViewAlarm::kIdUpdate);
    EXPECT_EQ(Asked(), std::vector<std::string>{});
    EXPECT_EQ(Row(0), "1|M8192|1|Pump 1 hot       ");
    DAlarm* alarm = GetAlarmContainer()->GetAlarmAt(0);
    ASSERT_NE(alarm, nullptr);
    EXPECT_EQ(alarm->groupName.GetCurrentText(), "PUMPS");
    EXPECT_EQ(alarm->groupName.GetValue().GetLibraryIndex(), 11u);
    m_expected[1000][14] = "Pump 1 hot";
    ExpectLanguages(false);
    m_document->OnFileSave();
    EXPECT_EQ(ReadLanguageTables(m_path), m_expected);
    EXPECT_EQ(UnusedLanguageTexts(m_path), std::set<uint32_t>{});
}

// An alarm edit typed in the third language and kept at the question when that language
// was deleted went, at Update, into a new library text holding the typed wording in every
// language, and the alarm's own text was left without a user. The Update now tells that
// the language is gone and shows the alarm again in English; no language changes.
TEST_F(LanguageChangeViews, AnAlarmEditOfADeletedLanguageIsNotStored)
{
    ASSERT_NO_FATAL_FAILURE(OpenTwoLanguages());
    ASSERT_NO_FATAL_FAILURE(OpenViews());
    AddLanguage("Francais");
    ASSERT_EQ(CurrentLanguage(), 2);
    RetypeAlarm(0, "Pompe 1 chaude");
    Asked();
    DeleteLanguage("(2) Francais", {UserPrompt::Answer::No});
    EXPECT_EQ(Asked(), (std::vector<std::string>{kDeleteQuestion, kDiscardQuestion}));
    EXPECT_EQ(m_view->GetTextEdit()->text(), "Pompe 1 chaude") << "the edit was kept";
    ExpectLanguages(false);
    QTest::keyClick(m_view->GetTextEdit(), Qt::Key_End);
    QTest::keyClicks(m_view->GetTextEdit(), "!");

    Click(*m_view, CViewAlarm::kIdUpdate);
    EXPECT_EQ(Asked(), std::vector<std::string>{kDeletedLanguageMessage});
    EXPECT_EQ(m_view->GetTextEdit()->text(), "Pump 1 overload");
    EXPECT_EQ(Row(0), kEnglish.alarm);
    auto* line = dynamic_cast<DTxStaticString*>(GetAlarmContainer()->GetAlarmAt(0)->GetFirst());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetTextField().GetValue().GetLibraryIndex(), 14u);
    ExpectLanguages(false);
    // Nothing is left to store: the next row is chosen without a question.
    ClickRow(1);
    EXPECT_EQ(Asked(), std::vector<std::string>{});
    m_document->OnFileSave();
    EXPECT_EQ(ReadLanguageTables(m_path), m_expected);
    EXPECT_EQ(UnusedLanguageTexts(m_path), std::set<uint32_t>{});
}

// The same for a list view whose panel edits a copy: the time channel's text typed in the
// deleted language became a new library text in every language at Update.
TEST_F(LanguageChangeViews, ATimeChannelEditOfADeletedLanguageIsNotStored)
{
    ASSERT_NO_FATAL_FAILURE(OpenTwoLanguages());
    ASSERT_NO_FATAL_FAILURE(OpenViews());
    m_channels->window()->activateWindow();
    AddLanguage("Francais");
    ASSERT_EQ(CurrentLanguage(), 2);
    ClickListRow(*m_channels->GetList(), 0);
    Type(Item<QLineEdit>(*m_channels, CViewTimeCh::kIdText), "Pompe, salle 2");
    Asked();
    DeleteLanguage("(2) Francais", {UserPrompt::Answer::No});
    EXPECT_EQ(Asked(), (std::vector<std::string>{kDeleteQuestion, kDiscardQuestion}));
    EXPECT_EQ(Item<QLineEdit>(*m_channels, CViewTimeCh::kIdText)->text(), "Pompe, salle 2");

    Click(*m_channels, CViewTimeCh::kIdUpdate);
    EXPECT_EQ(Asked(), std::vector<std::string>{kDeletedLanguageMessage});
    EXPECT_EQ(Item<QLineEdit>(*m_channels, CViewTimeCh::kIdText)->text(), "Pump, hall 2");
    EXPECT_EQ(RowText(*m_channels->GetList(), 0), kEnglish.channel);
    ExpectLanguages(false);
    m_document->OnFileSave();
    EXPECT_EQ(ReadLanguageTables(m_path), m_expected);
    EXPECT_EQ(UnusedLanguageTexts(m_path), std::set<uint32_t>{});
}

} // namespace views_follow_languages
} // namespace td::test
