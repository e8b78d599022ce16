// The open list views while the user changes the languages: the keys fixture in English
// and "Deutsch" (different wordings of the alarms, groups and the time channel), the alarm,
// time channel and alarm group views open, a third language added through the wizard of
// "Multi Language Setup" (it becomes current) and deleted again in its tree, chosen in the
// language box, made by an import or by the character set, as a user does it. Each view
// shows the current language at once with every other field as it was, asks once about
// its edits, every language is checked after each step, and an Update writes only into a
// language that still exists. Also the alarm view's edit at a group deletion and the texts
// that Adds leave.

#include "ListPanelFixture.h"

#include "objects/lists/DAlarm.h"
#include "objects/lists/DAlarmContainer.h"
#include "objects/lists/DTimeChContainer.h"
#include "objects/lists/DTimeChannel.h"
#include "objects/lists/CLangTool.h"
#include "objects/text/DTxStaticString.h"
#include "project/LanguageTextFiles.h"
#include "support/ChooseLanguage.h"
#include "support/LanguageTables.h"
#include "support/TreeItems.h"
#include "support/WhenModal.h"
#include "ui/controls/CAlarmEdit.h"
#include "ui/controls/CUniComboBox.h"
#include "ui/project/AlarmControls.h"
#include "ui/project/CDiaLrmGrpDeletion.h"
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
#include <QDialogButtonBox>

#include <fstream>

namespace td::test {
namespace views_follow_languages {

constexpr uint32_t kAlarmCommand = 30015;
constexpr uint32_t kTimeChannelCommand = 30016;
constexpr uint32_t kAlarmGroupCommand = 30078;
constexpr uint32_t kSetupCommand = 30251;
constexpr uint32_t kLanguageBox = 20016;
constexpr uint32_t kImportTexts = 30249;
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
    // The keys fixture with English alone, 8-bit.
    void OpenEnglishOnly()
    {
        Settings().WriteProfileInt("General", "BlockListAsDefault", 1);
        ASSERT_TRUE(Start());
        m_path = WriteKeysWithoutUnicodeLanguage();
        ASSERT_FALSE(m_path.empty());
        m_document = OpenProjectDocument(m_path);
        ASSERT_NE(m_document, nullptr);
        m_document->SetModifiedFlag(false);
    }
    // "Import Multi language texts" of the file's user texts, as a user runs it: "Choose
    // for Import" with OK, the file in ANSI, the separator Tab; the questions that follow
    // take the answers scripted.
    void ImportTexts(const std::filesystem::path& path)
    {
        WhenModal([&path](QWidget* choice) {
            WhenModal([&path](QWidget* files) {
                WhenModal([](QWidget* separators) {
                    separators->findChild<QComboBox*>()->setCurrentIndex(0);
                    QTest::mouseClick(separators->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                                      Qt::LeftButton);
                });
                files->findChild<QComboBox*>("encodingCombo")->setCurrentIndex(1);
                files->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path.string()));
                static_cast<QDialog*>(files)->accept();
            });
            QTest::mouseClick(choice->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        App().GetMainFrame()->OnCommand(kImportTexts);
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
    // The lines of the saved project's section under the heading (the first when count is
    // 0), up to its first child or the next section, without the times of making and change.
    std::vector<std::string> SavedSection(const std::string& heading, int count = 0)
    {
        std::ifstream file(m_path);
        std::vector<std::string> lines;
        int seen = -1;
        for (std::string line; std::getline(file, line);) {
            const size_t start = line.find_first_not_of(' ');
            const std::string text = start == std::string::npos ? std::string() : line.substr(start);
            if (text == heading) {
                ++seen;
                continue;
            }
            if (seen != count)
                continue;
            if (text.empty() || text.starts_with("["))
                break;
            if (!text.starts_with("CreateTime=") && !text.starts_with("ModTime="))
                lines.push_back(text);
        }
        EXPECT_FALSE(lines.empty()) << "no section " << heading;
        return lines;
    }
    // What the view's controls show but the language texts (the controls of the ids
    // given): each edit's text, each box's choice and each button's check, in their order.
    static std::vector<std::string> OtherFields(QWidget& view, std::initializer_list<int32_t> texts)
    {
        std::vector<std::string> shown;
        for (QWidget* control : view.findChildren<QWidget*>()) {
            if (std::find(texts.begin(), texts.end(), control->objectName().toInt()) != texts.end())
                continue;
            if (auto* edit = qobject_cast<QLineEdit*>(control); edit && !qobject_cast<QComboBox*>(edit->parent()))
                shown.push_back(edit->text().toStdString());
            else if (auto* box = qobject_cast<QComboBox*>(control))
                shown.push_back(box->currentText().toStdString());
            else if (auto* button = qobject_cast<QAbstractButton*>(control); button && button->isCheckable())
                shown.push_back(button->isChecked() ? "checked" : "unchecked");
        }
        return shown;
    }
    std::string GroupBox()
    {
        auto* box = Item<CUniComboBox>(*m_view, CViewAlarm::kIdGroup);
        return box->IsUnicodeMode() ? QString::fromStdU16String(box->GetItemTextW(box->currentIndex())).toStdString()
                                    : box->currentText().toStdString();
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

// With an alarm selected, another language made current (in the language box or added in
// the wizard) left the "Alarm group" box empty, and an Update of the text alone saved the
// alarm without its group. The alarm keeps its group and every other field.
TEST_F(LanguageChangeViews, ALanguageChangeKeepsTheSelectedAlarmsGroupAndFields)
{
    ASSERT_NO_FATAL_FAILURE(OpenTwoLanguages());
    const std::vector<std::string> alarmBefore = SavedSection("[[[Alarm]]]");
    ASSERT_NO_FATAL_FAILURE(OpenViews());
    ClickRow(0);
    ASSERT_EQ(GroupBox(), "PUMPS");
    ClickListRow(*m_groups->GetList(), 1);
    ClickListRow(*m_channels->GetList(), 0);
    const auto otherFields = [this] {
        return std::vector<std::vector<std::string>>{
            OtherFields(*m_view, {CViewAlarm::kIdText, CViewAlarm::kIdGroup}),
            OtherFields(*m_groups, {CViewAlarmGroup::kIdName}), OtherFields(*m_channels, {CViewTimeCh::kIdText})};
    };
    const std::vector<std::vector<std::string>> fieldsBefore = otherFields();
    ASSERT_NE(std::find(fieldsBefore[0].begin(), fieldsBefore[0].end(), "M8192"), fieldsBefore[0].end());

    ChooseLanguage(*App().GetMainFrame(), 1);
    EXPECT_EQ(GroupBox(), "PUMPEN");
    EXPECT_EQ(Item<QLineEdit>(*m_groups, CViewAlarmGroup::kIdName)->text(), "PUMPEN");
    EXPECT_EQ(Item<QLineEdit>(*m_channels, CViewTimeCh::kIdText)->text(), "Pumpe, Halle 2");
    EXPECT_EQ(otherFields(), fieldsBefore);
    EXPECT_EQ(m_view->GetTextEdit()->text(), "Pumpe 1 Ueberlast");
    EXPECT_EQ(Item<QLineEdit>(*m_view, CViewAlarm::kIdSignal)->text(), "M8192");
    EXPECT_TRUE(Item<QAbstractButton>(*m_view, CViewAlarm::kIdAckRequired)->isChecked());
    EXPECT_TRUE(Item<QAbstractButton>(*m_view, CViewAlarm::kIdHistory)->isChecked());
    EXPECT_FALSE(m_view->IsModified());

    RetypeAlarm(0, "Pumpe 1 heiss");
    Click(*m_view, CViewAlarm::kIdUpdate);
    EXPECT_EQ(Asked(), std::vector<std::string>{});
    EXPECT_EQ(Row(0), "1|M8192|1|Pumpe 1 heiss  ");
    DAlarm* alarm = GetAlarmContainer()->GetAlarmAt(0);
    ASSERT_NE(alarm, nullptr);
    EXPECT_EQ(alarm->groupName.GetValue().GetLibraryIndex(), 11u);
    m_expected[1001][14] = "Pumpe 1 heiss";
    ExpectLanguages(false);
    EXPECT_TRUE(m_document->IsModified());

    // A language added in the wizard is current at once; the alarm keeps its group there.
    ClickRow(0);
    AddLanguage("Francais");
    ASSERT_EQ(CurrentLanguage(), 2);
    EXPECT_EQ(GroupBox(), "PUMPS");
    EXPECT_EQ(m_view->GetTextEdit()->text(), "Pump 1 overload");
    RetypeAlarm(0, "Pompe 1 chaude");
    Click(*m_view, CViewAlarm::kIdUpdate);
    EXPECT_EQ(Asked(), std::vector<std::string>{});
    EXPECT_EQ(alarm->groupName.GetValue().GetLibraryIndex(), 11u);
    m_expected[1002] = m_expected.at(1000);
    m_expected[1002][14] = "Pompe 1 chaude";
    EXPECT_EQ(LanguageTablesOf(Project()), m_expected);

    // Saved in English, the alarm reads as before in every field.
    ClickRow(0);
    ChooseLanguage(*App().GetMainFrame(), 0);
    EXPECT_EQ(GroupBox(), "PUMPS");
    m_document->OnFileSave();
    EXPECT_EQ(SavedSection("[[[Alarm]]]"), alarmBefore);
    EXPECT_EQ(ReadLanguageTables(m_path), m_expected);
    EXPECT_EQ(UnusedLanguageTexts(m_path), std::set<uint32_t>{});
}

// An alarm text typed but not stored was lost without a question when an alarm group was
// deleted with its alarms: the alarm view refilled and showed a blank alarm. It now asks;
// kept, the edit stays on its alarm and an Update stores it there.
TEST_F(LanguageChangeViews, DeletingAnAlarmGroupAsksBeforeTheAlarmEditGoes)
{
    ASSERT_NO_FATAL_FAILURE(OpenTwoLanguages());
    ASSERT_NO_FATAL_FAILURE(OpenViews());
    ChooseLanguage(*App().GetMainFrame(), 1);
    RetypeAlarm(0, "Pumpe 1 heiss");
    Asked();
    ClickListRow(*m_groups->GetList(), 2);
    WhenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<CDiaLrmGrpDeletion*>(modal);
        ASSERT_NE(dialog, nullptr);
        Click(*dialog, CDiaLrmGrpDeletion::kDelete);
    });
    m_prompt.Script(UserPrompt::Answer::No);
    Click(*m_groups, CViewAlarmGroup::kIdDelete);
    EXPECT_EQ(Asked(), std::vector<std::string>{kDiscardQuestion});
    EXPECT_EQ(GetAlarmContainer()->GetCount(), 1) << "the alarm of VALVES went with it";
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(Selected(), std::vector<int>{0});
    EXPECT_EQ(m_view->GetTextEdit()->text(), "Pumpe 1 heiss");
    EXPECT_EQ(GroupBox(), "PUMPEN");
    EXPECT_TRUE(m_view->IsModified());

    Click(*m_view, CViewAlarm::kIdUpdate);
    EXPECT_EQ(Asked(), std::vector<std::string>{});
    DAlarm* alarm = GetAlarmContainer()->GetAlarmAt(0);
    ASSERT_NE(alarm, nullptr);
    EXPECT_EQ(alarm->groupName.GetValue().GetLibraryIndex(), 11u);
    auto* line = dynamic_cast<DTxStaticString*>(alarm->GetFirst());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetTextField().GetValue().GetLibraryIndex(), 14u);
    m_expected[1001][14] = "Pumpe 1 heiss";
    LanguageTables tables = LanguageTablesOf(Project());
    for (const uint32_t table : {1000u, 1001u}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(tables[table][14], m_expected[table][14]);
        EXPECT_EQ(tables[table][11], m_expected[table][11]);
    }
    EXPECT_TRUE(m_document->IsModified());
}

// Three views with edits asked five times whether to discard them when a language was
// deleted, a view asking again at each hint of the change. Each view with an edit now asks
// once per change; kept, its edit stays.
TEST_F(LanguageChangeViews, EachEditedViewAsksOnceAtALanguageChange)
{
    ASSERT_NO_FATAL_FAILURE(OpenTwoLanguages());
    ASSERT_NO_FATAL_FAILURE(OpenViews());
    AddLanguage("Francais");
    ASSERT_EQ(CurrentLanguage(), 2);
    RetypeAlarm(0, "Pompe 1 chaude");
    ClickListRow(*m_channels->GetList(), 0);
    Type(Item<QLineEdit>(*m_channels, CViewTimeCh::kIdText), "Pompe, salle 2");
    ClickListRow(*m_groups->GetList(), 1);
    Type(Item<QLineEdit>(*m_groups, CViewAlarmGroup::kIdName), "POMPES");
    Asked();
    const auto edits = [this] {
        return std::vector<std::string>{m_view->GetTextEdit()->text().toStdString(),
                                        Item<QLineEdit>(*m_channels, CViewTimeCh::kIdText)->text().toStdString(),
                                        Item<QLineEdit>(*m_groups, CViewAlarmGroup::kIdName)->text().toStdString()};
    };
    const std::vector<std::string> typed{"Pompe 1 chaude", "Pompe, salle 2", "POMPES"};
    ASSERT_EQ(edits(), typed);

    // A switch in the language box: one question per view, each answered No.
    for (int n = 0; n < 3; ++n)
        m_prompt.Script(UserPrompt::Answer::No);
    ChooseLanguage(*App().GetMainFrame(), 1);
    EXPECT_EQ(Asked(), std::vector<std::string>(3, kDiscardQuestion));
    EXPECT_EQ(edits(), typed);
    for (CFormViewGeneral* view : std::initializer_list<CFormViewGeneral*>{m_view, m_channels, m_groups})
        EXPECT_TRUE(view->IsModified());

    // The language the edits were typed in deleted: again one question per view.
    DeleteLanguage("(2) Francais", std::vector<UserPrompt::Answer>(3, UserPrompt::Answer::No));
    EXPECT_EQ(Asked(), (std::vector<std::string>{kDeleteQuestion, kDiscardQuestion, kDiscardQuestion,
                                                 kDiscardQuestion}));
    EXPECT_EQ(edits(), typed);
    ExpectLanguages(false);
}

// An import of the user texts that made a new language (current at once) told the views
// only to refill: the alarm view's "Alarm group" box kept the former language's names and
// showed none for the alarm. The views follow as at any language change.
TEST_F(LanguageChangeViews, AnImportThatAddsALanguageIsFollowedByTheViews)
{
    ASSERT_NO_FATAL_FAILURE(OpenTwoLanguages());
    ASSERT_NO_FATAL_FAILURE(OpenViews());
    ClickRow(0);
    // The German column under a new name.
    const std::filesystem::path path = m_temp / "texts.txt";
    {
        CurrentProjectScope current(&Project());
        ASSERT_TRUE(ExportLanguageTexts(Project(), {1, path.string(), LanguageTextEncoding::Ansi, '\t'}));
    }
    std::string content = ReadBytes(path);
    const size_t at = content.find("\"Deutsch\"");
    ASSERT_NE(at, std::string::npos) << content;
    content.replace(at, 9, "\"Francais\"");
    std::ofstream(path, std::ios::binary) << content;
    Asked();
    // "Update language English", "Update language Deutsch" does not come, "Create new
    // language Francais".
    m_prompt.Script(UserPrompt::Answer::Yes);
    m_prompt.Script(UserPrompt::Answer::Yes);
    ImportTexts(path);
    EXPECT_EQ(Asked(), (std::vector<std::string>{"Update language \"English\" ?", "Create new language \"Francais\" ?",
                                                 "\"English\": 14 rows taken.\n\"Francais\": 14 rows taken."}));
    ASSERT_EQ(CurrentLanguage(), 2);
    EXPECT_EQ(LanguageBox(), "Francais");
    EXPECT_EQ(RowsNow(), kGerman);
    EXPECT_EQ(GroupBox(), "PUMPEN");
    EXPECT_EQ(m_view->GetTextEdit()->text(), "Pumpe 1 Ueberlast");
    m_expected[1002] = m_expected.at(1001);
    EXPECT_EQ(LanguageTablesOf(Project()), m_expected);
}

// Choosing Unicode in Multi-language > Character set converted the only language, and an
// 8-bit set then deleted it, with only the fonts of the views told: they kept their 8-bit
// and then their Unicode entry, and an alarm edit in progress went without a question. The
// views follow both changes; a kept edit is stored as typed.
TEST_F(LanguageChangeViews, TheCharacterSetsLanguageChangesAreFollowedByTheViews)
{
    ASSERT_NO_FATAL_FAILURE(OpenEnglishOnly());
    ASSERT_NO_FATAL_FAILURE(OpenViews());
    ClickRow(0);
    ASSERT_FALSE(m_view->GetTextEdit()->IsUnicodeMode());
    Asked();

    m_prompt.Script(UserPrompt::Answer::Ok);
    App().GetMainFrame()->OnCommand(CLangTool::kFirstUnicodeCommand);
    std::vector<std::string> asked = Asked();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].starts_with("Current language will be converted to Unicode.")) << asked[0];
    ASSERT_TRUE(Project().IsUnicodeTextMode());
    EXPECT_TRUE(m_view->GetTextEdit()->IsUnicodeMode());
    EXPECT_EQ(m_view->GetList()->GetCellTextW(0, 3), u"Pump 1 overload");
    EXPECT_EQ(GroupBox(), "PUMPS");

    RetypeAlarm(0, "Pump 1 hot");
    Asked();
    m_prompt.Script(UserPrompt::Answer::Ok);
    m_prompt.Script(UserPrompt::Answer::No);
    App().GetMainFrame()->OnCommand(CLangTool::kFirstCharSetCommand);
    asked = Asked();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_TRUE(asked[0].starts_with("Current language will be converted from  Unicode.")) << asked[0];
    EXPECT_EQ(asked[1], kDiscardQuestion);
    EXPECT_EQ(Project().GetTextTableCount(), 0);
    EXPECT_FALSE(m_view->GetTextEdit()->IsUnicodeMode());
    EXPECT_EQ(m_view->GetTextEdit()->text(), "Pump 1 hot") << "the edit was kept";
    EXPECT_EQ(GroupBox(), "PUMPS");
    const std::vector<std::string> fields = OtherFields(*m_view, {CViewAlarm::kIdText});
    Click(*m_view, CViewAlarm::kIdUpdate);
    EXPECT_EQ(Asked(), std::vector<std::string>{});
    EXPECT_EQ(Row(0), "1|M8192|1|Pump 1 hot");
    ClickRow(0);
    EXPECT_EQ(OtherFields(*m_view, {CViewAlarm::kIdText}), fields);
    m_document->OnFileSave();
    const std::vector<std::string> saved = SavedSection("[[[Alarm]]]");
    for (const char* line : {"GroupName=PUMPS", "IOActive=M8192", "Text=Pump 1 hot"})
        EXPECT_NE(std::find(saved.begin(), saved.end(), line), saved.end()) << line;
}

// Each Add in the alarm view left a library text "PUMPS" in both languages that nothing
// used (the copy's own group name before it took the group's), and the first group of the
// user's own left the text of the "DEFAULT" it replaced. No saved text is left unused.
TEST_F(LanguageChangeViews, AddingAnAlarmAndAGroupLeavesNoUnusedText)
{
    ASSERT_NO_FATAL_FAILURE(OpenTwoLanguages());
    ASSERT_NO_FATAL_FAILURE(OpenViews());
    RetypeAlarm(0, "Pump 3 dry");
    Click(*m_view, CViewAlarm::kIdAdd);
    EXPECT_EQ(Asked(), std::vector<std::string>{});
    ASSERT_EQ(GetAlarmContainer()->GetCount(), 3);
    DAlarm* added = GetAlarmContainer()->GetAlarmAt(2);
    EXPECT_EQ(added->groupName.GetValue().GetLibraryIndex(), 11u);
    EXPECT_EQ(added->groupName.GetCurrentText(), "PUMPS");

    ClickListRow(*m_groups->GetList(), 1);
    Type(Item<QLineEdit>(*m_groups, CViewAlarmGroup::kIdName), "MOTORS");
    Click(*m_groups, CViewAlarmGroup::kIdAppend);
    EXPECT_EQ(Asked(), std::vector<std::string>{});
    EXPECT_EQ(RowsNow().groups, "PUMPS VALVES MOTORS");

    m_document->OnFileSave();
    EXPECT_EQ(UnusedLanguageTexts(m_path), std::set<uint32_t>{});
    // Every language has the new wordings once and "DEFAULT" no longer.
    for (const auto& [table, texts] : ReadLanguageTables(m_path)) {
        SCOPED_TRACE(table);
        std::multiset<std::string> wordings;
        for (const auto& [number, text] : texts)
            wordings.insert(text);
        EXPECT_EQ(wordings.count("Pump 3 dry"), 1u);
        EXPECT_EQ(wordings.count("MOTORS"), 1u);
        EXPECT_EQ(wordings.count("DEFAULT"), 0u);
    }
}

} // namespace views_follow_languages
} // namespace td::test
