// The time channel view on the 70-line fixture project (one channel on M8193, Monday to
// Friday 0800 to 1700), on a new project and on the populated projects: the rows, Append,
// Insert, Update and Delete with their questions, the check of the interval times, the
// panel of several rows, Copy, Cut and Paste, Unicode texts and a refused discard question.

#include "ListPanelFixture.h"

#include "objects/lists/DTimeChContainer.h"
#include "support/ChooseLanguage.h"
#include "support/LanguageTables.h"
#include "objects/lists/DTimeChannel.h"
#include "ui/controls/CUniCodeEdit.h"
#include "ui/panels/EditProjectObject.h"
#include "ui/project/CViewTest.h"
#include "support/LongestAddress.h"
#include "ui/dialogs/CIOEdit.h"
#include "ui/project/CViewTimeCh.h"
#include "ui/shell/ObjectClipboard.h"
#include "ui/shell/ViewSelections.h"

#include <QComboBox>
#include <fstream>
#include <QLineEdit>
#include <QPushButton>

namespace td::test {
namespace {

constexpr uint32_t kTimeChannelCommand = 30016;
constexpr uint32_t kProjectTest = 30064;

class TimeChannelView : public ListPanelTest<CViewTimeCh> {
protected:
    CViewTimeCh* Open() { return OpenView(kTimeChannelCommand, kViewTimeChannels); }
    DTimeChContainer& Channels() { return *GetTimeChContainer(); }
    // Channels with the texts and signals M8194 on, after the fixture's channel.
    void AddChannels(std::initializer_list<const char*> texts)
    {
        int bit = 8194;
        for (const char* text : texts) {
            DTimeChannel channel;
            channel.io.SetText("M" + std::to_string(bit++));
            channel.text.SetTextString(text, false);
            ASSERT_NE(Channels().AppendCopy(channel), nullptr);
        }
    }
    // The fixture in English and "Deutsch" (text 17 reading "Pumpe, Halle 2"), German
    // current and the view open; the language tables as the file holds them.
    LanguageTables OpenInGerman(std::filesystem::path& path)
    {
        path = OpenKeysInTwoLanguages({{17, "Pumpe, Halle 2"}});
        EXPECT_FALSE(path.empty());
        if (path.empty())
            return {};
        LanguageTables tables = ReadLanguageTables(path);
        ChooseLanguage(*App().GetMainFrame(), 1);
        EXPECT_NE(Open(), nullptr);
        return tables;
    }
    std::string TextOf(int32_t index)
    {
        DTimeChannel* channel = Channels().GetAt(index);
        return channel ? channel->text.GetCurrentText() : "<none>";
    }
};

TEST_F(TimeChannelView, EmptyProjectAppendsChannelOne)
{
    OpenModel("TAVIRO70_420");
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(m_view->GetViewTitle(), "Timechannels");
    ASSERT_EQ(List().columnCount(), 3);
    EXPECT_EQ(List().headerItem()->text(0), "No:");
    EXPECT_EQ(List().headerItem()->text(1), "I/O");
    EXPECT_EQ(List().headerItem()->text(2), "Interval text");
    EXPECT_EQ(Rows(), 0);
    for (const int32_t id : {CViewTimeCh::kIdUpdate, CViewTimeCh::kIdInsert, CViewTimeCh::kIdDelete})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(CViewTimeCh::kIdAppend));

    TypeInto(CViewTimeCh::kIdText, "Night");
    TypeInto(CViewTimeCh::kIdAddress, "M8192");
    Item<QComboBox>(*m_view, CViewTimeCh::kIdFromDay[0])->setCurrentText("Monday");
    Item<QComboBox>(*m_view, CViewTimeCh::kIdToDay[0])->setCurrentText("Sunday");
    TypeInto(CViewTimeCh::kIdFromTime[0], "2200");
    TypeInto(CViewTimeCh::kIdToTime[0], "2400");
    Click(*m_view, CViewTimeCh::kIdAppend);
    ASSERT_EQ(Channels().GetCount(), 1);
    EXPECT_EQ(Row(0), "1|M8192|Night");
    EXPECT_EQ(Selected(), std::vector<int>{0});
    DTimeChannel& stored = *Channels().GetAt(0);
    EXPECT_EQ(stored.intervals[0].startDay.GetValue(), 1);
    EXPECT_EQ(stored.intervals[0].endDay.GetValue(), 7);
    EXPECT_EQ(stored.intervals[0].endTime.GetTextValue(), "2400");
    EXPECT_TRUE(DocumentModified());
    EXPECT_FALSE(m_view->IsModified());
    ExpectReopensEqualAndResavesIdentical();
}

TEST_F(TimeChannelView, TimesAreCheckedBeforeTheyAreStored)
{
    OpenFixture(kKeysProject);
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Row(0), "1|M8193|" + TextOf(0));
    EXPECT_EQ(Item<QLineEdit>(*m_view, CViewTimeCh::kIdFromTime[0])->text(), "0800");
    EXPECT_EQ(Item<QComboBox>(*m_view, CViewTimeCh::kIdFromDay[0])->currentText(), "Monday");
    // Interval 1 as days and times; an interval without days and times is not in use.
    const struct {
        const char* fromDay;
        const char* toDay;
        const char* from;
        const char* to;
        bool accepted;
    } cases[] = {{"Monday", "Friday", "0800", "2400", true}, {"", "", "", "", true},
                 {"Monday", "Friday", "0800", "2401", false}, {"Monday", "Friday", "0800", "2360", false},
                 {"Monday", "Friday", "0800", "", false},
                 {"Monday", "Friday", "0800", "1700", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        const std::string before = SavedBytes();
        const size_t asked = m_prompt.Asked().size();
        Item<QComboBox>(*m_view, CViewTimeCh::kIdFromDay[0])->setCurrentText(c.fromDay);
        Item<QComboBox>(*m_view, CViewTimeCh::kIdToDay[0])->setCurrentText(c.toDay);
        TypeInto(CViewTimeCh::kIdFromTime[0], c.from);
        TypeInto(CViewTimeCh::kIdToTime[0], c.to);
        Click(*m_view, CViewTimeCh::kIdUpdate);
        if (c.accepted) {
            EXPECT_EQ(Channels().GetAt(0)->intervals[0].endTime.GetTextValue(), c.to);
            EXPECT_EQ(Selected(), std::vector<int>{0}) << "the last row stays selected";
            EXPECT_FALSE(m_view->IsModified());
        } else {
            ExpectBytesAsBefore(before);
            EXPECT_GT(m_prompt.Asked().size(), asked) << "the refusal is explained";
            EXPECT_EQ(QApplication::focusWidget(), Item(*m_view, CViewTimeCh::kIdFromDay[0]));
        }
    }
    // A time typed with a colon takes the form the edit shows; the colon was kept, cut the
    // time at four characters and the view refused "22:00" as an entry that is not valid.
    TypeInto(CViewTimeCh::kIdToTime[0], "22:00");
    EXPECT_EQ(Item<QLineEdit>(*m_view, CViewTimeCh::kIdToTime[0])->text(), "2200");
    Click(*m_view, CViewTimeCh::kIdUpdate);
    EXPECT_EQ(Channels().GetAt(0)->intervals[0].endTime.GetTextValue(), "2200");
    ExpectReopensEqualAndResavesIdentical();

    // An incomplete fourth interval puts the focus on the interval's from-day box.
    m_view->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_view->window()));
    TypeInto(CViewTimeCh::kIdFromTime[3], "0900");
    Click(*m_view, CViewTimeCh::kIdUpdate);
    EXPECT_EQ(QApplication::focusWidget(), Item(*m_view, CViewTimeCh::kIdFromDay[3]))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "no focus");
    EXPECT_TRUE(Channels().GetAt(0)->intervals[3].startTime.GetTextValue().empty());
}

// The day boxes offer the language file's day names; a name longer than a time may be is
// still a day, and the file keeps the days' keywords.
TEST_F(TimeChannelView, ALanguageFileTranslatesTheDays)
{
    UseLanguage("11800=Segunda-feira\n11801=Ter\xe7" "a-feira\n11804=Sexta-feira\n11806=Domingo\n");
    OpenFixture(kKeysProject);
    ASSERT_NE(Open(), nullptr);
    auto* from = Item<QComboBox>(*m_view, CViewTimeCh::kIdFromDay[0]);
    auto* to = Item<QComboBox>(*m_view, CViewTimeCh::kIdToDay[0]);
    EXPECT_EQ(from->currentText(), "Segunda-feira");
    EXPECT_EQ(to->currentText(), "Sexta-feira");
    ASSERT_GE(from->count(), 8);
    EXPECT_EQ(from->itemText(2), QString::fromLatin1("Ter\xe7" "a-feira"));
    EXPECT_EQ(from->itemText(7), "Domingo");
    to->setCurrentText("Domingo");
    from->setCurrentText(QString::fromLatin1("Ter\xe7" "a-feira"));
    Click(*m_view, CViewTimeCh::kIdUpdate);
    const DTimeChannel::IntervalField& interval = Channels().GetAt(0)->intervals[0];
    EXPECT_EQ(interval.startDay.GetValue(), 2);
    EXPECT_EQ(interval.endDay.GetValue(), 7);
    from->setCurrentText("Segunda-feira");
    Click(*m_view, CViewTimeCh::kIdUpdate);
    EXPECT_EQ(interval.startDay.GetValue(), 1) << "a day name of 13 characters";
    const std::string saved = SavedBytes();
    EXPECT_NE(saved.find("StartDay_0=MO"), std::string::npos);
    EXPECT_NE(saved.find("EndDay_0=SU"), std::string::npos);
}

// A stored time whose minutes are 60 to 99 passed the project test and was sent as such;
// the view refuses such a time as it is typed, the stored file met no check.
TEST_F(TimeChannelView, TheProjectTestRefusesStoredMinutesAboveFiftyNine)
{
    const std::string fixture = ReadBytes(std::filesystem::path(TD_TEST_DATA_DIR) / "panels" / kKeysProject);
    const std::string original = "StartTime_0=0800\n";
    ASSERT_NE(fixture.find(original), std::string::npos);
    const struct {
        const char* line;
        bool refused;
    } cases[] = {{"StartTime_0=0800\n", false}, {"StartTime_0=2359\n", false}, {"StartTime_0=2375\n", true},
                 {"StartTime_0=1275\n", true},  {"EndTime_0=2360\n", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::string edited = fixture;
        const std::string line = c.line;
        const std::string key = line.substr(0, line.find('=') + 1);
        const size_t at = edited.find(key);
        edited.replace(at, edited.find('\n', at) + 1 - at, line);
        const std::filesystem::path path = m_temp / ("times" + std::to_string(&c - cases) + ".hna");
        std::ofstream(path, std::ios::binary) << edited;
        if (!m_app) {
            ASSERT_TRUE(Start());
        }
        m_document = App().GetDocTemplate()->OpenDocumentFile(path.string());
        ASSERT_NE(m_document, nullptr);
        App().GetMainFrame()->OnCommand(kProjectTest);
        QApplication::processEvents();
        auto* result = dynamic_cast<CViewTest*>(FindViewOfKind(kViewTest));
        int intervalRows = 0;
        for (int row = 0; result && row < result->GetList()->CountItems(); ++row)
            intervalRows += result->GetList()->topLevelItem(row)->text(0).endsWith("- Time interval is not valid");
        EXPECT_EQ(intervalRows, c.refused ? 1 : 0);
        if (result)
            result->CloseIfDiscarded();
        QApplication::processEvents();
    }
}

TEST_F(TimeChannelView, InsertPlacesTheNewChannelAtTheSelectedRow)
{
    OpenFixture(kKeysProject);
    AddChannels({"B", "C"});
    ASSERT_NE(Open(), nullptr);
    ClickRow(1);
    TypeInto(CViewTimeCh::kIdText, "New");
    Click(*m_view, CViewTimeCh::kIdInsert);
    ASSERT_EQ(Channels().GetCount(), 4);
    EXPECT_EQ(TextOf(1), "New");
    EXPECT_EQ(TextOf(2), "B");
    EXPECT_EQ(Row(1), "2|M8194|New");
    EXPECT_EQ(Row(2), "3|M8194|B");
    EXPECT_EQ(Row(3), "4|M8195|C");
    EXPECT_EQ(Selected(), std::vector<int>{1});
    ExpectReopensEqualAndResavesIdentical();

    // Update of another row moves the selection on.
    TypeInto(CViewTimeCh::kIdText, "Newer");
    Click(*m_view, CViewTimeCh::kIdUpdate);
    EXPECT_EQ(TextOf(1), "Newer");
    EXPECT_EQ(Selected(), std::vector<int>{2});
}

TEST_F(TimeChannelView, DeletingTwoOfFiveAsksOnceAndNoKeepsThem)
{
    OpenFixture(kKeysProject);
    AddChannels({"B", "C", "D", "E"});
    HintRecorder& views = Recorder(kViewIOXReference);
    ASSERT_NE(Open(), nullptr);
    m_document->SetModifiedFlag(false);
    ClickRow(1);
    CtrlClickRow(3);
    ASSERT_EQ(Selected(), (std::vector<int>{1, 3}));
    // Several rows: a blank, disabled panel; only Delete.
    EXPECT_FALSE(Enabled(CViewTimeCh::kIdText));
    EXPECT_FALSE(Enabled(CViewTimeCh::kIdFromDay[0]));
    EXPECT_TRUE(Item<QLineEdit>(*m_view, CViewTimeCh::kIdText)->text().isEmpty());
    for (const int32_t id : {CViewTimeCh::kIdUpdate, CViewTimeCh::kIdInsert, CViewTimeCh::kIdAppend})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(CViewTimeCh::kIdDelete));

    const std::string before = SavedBytes();
    const size_t asked = m_prompt.Asked().size();
    m_prompt.Script(UserPrompt::Answer::No);
    Click(*m_view, CViewTimeCh::kIdDelete);
    EXPECT_EQ(m_prompt.Asked().size(), asked + 1);
    EXPECT_EQ(m_prompt.Asked().back().text, "Selected timechannel will be deleted. Proceed?");
    ExpectBytesAsBefore(before);
    EXPECT_FALSE(DocumentModified());

    m_prompt.Script(UserPrompt::Answer::Yes);
    Click(*m_view, CViewTimeCh::kIdDelete);
    EXPECT_EQ(m_prompt.Asked().size(), asked + 2) << "one question for both";
    ASSERT_EQ(Channels().GetCount(), 3);
    EXPECT_EQ(TextOf(1), "C");
    EXPECT_EQ(TextOf(2), "E");
    EXPECT_EQ(Selected(), std::vector<int>{1});
    EXPECT_EQ(views.Hints(), (std::vector<int32_t>{18, 18}));
    EXPECT_TRUE(DocumentModified());
    ExpectReopensEqualAndResavesIdentical();
}

TEST_F(TimeChannelView, PasteInsertsAppendsOrReplacesTheSelection)
{
    OpenFixture(kKeysProject);
    AddChannels({"B", "C", "D", "E"});
    ASSERT_NE(Open(), nullptr);
    ClickRow(1);
    CtrlClickRow(2);
    ListCommand(kEditCopy);
    EXPECT_TRUE(ClipboardHasObjectsOfType(DTimeChContainer::kTypeId));

    // One row selected: both go before it.
    ClickRow(4);
    ListCommand(kEditPaste);
    ASSERT_EQ(Channels().GetCount(), 7);
    EXPECT_EQ(TextOf(4), "B");
    EXPECT_EQ(TextOf(5), "C");
    EXPECT_EQ(TextOf(6), "E");
    EXPECT_EQ(Selected(), std::vector<int>{4});

    // None selected: at the end.
    List().SelectItem(-1, false);
    m_view->ShowSelection();
    ListCommand(kEditPaste);
    ASSERT_EQ(Channels().GetCount(), 9);
    EXPECT_EQ(TextOf(7), "B");
    EXPECT_EQ(TextOf(8), "C");
    EXPECT_TRUE(Selected().empty());

    // Three selected: they are replaced.
    ClickRow(0);
    CtrlClickRow(1);
    CtrlClickRow(2);
    ListCommand(kEditPaste);
    ASSERT_EQ(Channels().GetCount(), 8);
    EXPECT_EQ(TextOf(0), "B");
    EXPECT_EQ(TextOf(1), "C");
    EXPECT_EQ(TextOf(2), "D");
    EXPECT_EQ(Selected(), std::vector<int>{0});
    EXPECT_TRUE(DocumentModified());
    ExpectReopensEqualAndResavesIdentical();

    // Cut takes the rows away without a question.
    const size_t asked = m_prompt.Asked().size();
    ClickRow(0);
    ListCommand(kEditCut);
    EXPECT_EQ(Channels().GetCount(), 7);
    EXPECT_EQ(m_prompt.Asked().size(), asked);
}

// A refused discard question once dropped the edits of a new channel the user had kept.
TEST_F(TimeChannelView, RefusedDiscardKeepsTheEditsOfANewChannel)
{
    OpenFixture(kKeysProject);
    ASSERT_NE(Open(), nullptr);
    List().SelectItem(-1, false);
    m_view->ShowSelection();
    TypeInto(CViewTimeCh::kIdText, "Kept");
    ASSERT_TRUE(m_view->IsModified());
    List().SelectSingle(0);
    m_prompt.Script(UserPrompt::Answer::No);
    m_view->ShowSelection();
    EXPECT_TRUE(Selected().empty()) << "the selection the panel was made for";
    EXPECT_EQ(Item<QLineEdit>(*m_view, CViewTimeCh::kIdText)->text(), "Kept");
    EXPECT_TRUE(m_view->IsModified());
    EXPECT_TRUE(Enabled(CViewTimeCh::kIdText));
}

TEST_F(TimeChannelView, EditProjectObjectSelectsTheChannel)
{
    OpenFixture(kKeysProject);
    AddChannels({"B", "C"});
    EXPECT_EQ(EditProjectObject(Channels().GetAt(2), 0), 1);
    m_view = dynamic_cast<CViewTimeCh*>(FindViewOfKind(kViewTimeChannels));
    ASSERT_NE(m_view, nullptr);
    EXPECT_EQ(Selected(), std::vector<int>{2});
    EXPECT_EQ(GetViewSelections().TimeChannelViewSelection, nullptr) << "read once";
}

// Opening and leaving the view changes nothing; a Unicode project shows wide texts.
TEST_F(TimeChannelView, PopulatedProjectsOpenUnchangedAndShowWideTextsInUnicodeMode)
{
    int opened = 0;
    for (const std::string& model : PopulatedModels()) {
        SCOPED_TRACE(model);
        if (!OpenPopulated(model))
            continue;
        ++opened;
        const std::string before = SavedBytes();
        if (!Open())
            continue;
        EXPECT_EQ(Rows(), Channels().GetCount());
        if (Project().IsUnicodeTextMode() && Rows() > 0) {
            EXPECT_TRUE(List().IsColumnUnicode(1));
            EXPECT_EQ(List().GetCellTextW(0, 2), Channels().GetAt(0)->text.GetWideText());
            EXPECT_TRUE(Item<CUniCodeEdit>(*m_view, CViewTimeCh::kIdText)->IsUnicodeMode());
        }
        if (Rows() > 0)
            ClickRow(0);
        m_view->CloseIfDiscarded();
        ExpectBytesAsBefore(before);
        EXPECT_FALSE(DocumentModified());
    }
    EXPECT_GE(opened, 3) << "the models of this edition open";
}

// The fixture in English and "Deutsch", the channel's text 17 reading "Pump, hall 2" and
// "Pumpe, Halle 2". Update in German copied the channel as a new library text holding the
// typed wording in every language: English showed the German wording, and text 17 was
// left without a user. Append gives a new text the typed wording in every language.
TEST_F(TimeChannelView, UpdateChangesTheCurrentLanguageOnlyAndAppendEvery)
{
    const std::filesystem::path path = OpenKeysInTwoLanguages({{17, "Pumpe, Halle 2"}});
    ASSERT_FALSE(path.empty());
    LanguageTables expected = ReadLanguageTables(path);
    ASSERT_EQ(expected.at(1000).at(17), "Pump, hall 2");
    ChooseLanguage(*App().GetMainFrame(), 1);
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(Row(0), "1|M8193|Pumpe, Halle 2");
    ClickRow(0);
    TypeInto(CViewTimeCh::kIdText, "Pumpe, Halle 3");
    Click(*m_view, CViewTimeCh::kIdUpdate);
    EXPECT_EQ(Row(0), "1|M8193|Pumpe, Halle 3");
    EXPECT_EQ(Channels().GetAt(0)->text.GetValue().GetLibraryIndex(), 17u);
    ChooseLanguage(*App().GetMainFrame(), 0);
    EXPECT_EQ(Row(0), "1|M8193|Pump, hall 2");
    expected[1001][17] = "Pumpe, Halle 3";

    // Appended in German, the new channel's text reads the same in both languages.
    ChooseLanguage(*App().GetMainFrame(), 1);
    List().SelectItem(-1, false);
    TypeInto(CViewTimeCh::kIdText, "Licht");
    TypeInto(CViewTimeCh::kIdAddress, "M8194");
    Click(*m_view, CViewTimeCh::kIdAppend);
    ASSERT_EQ(Channels().GetCount(), 2);
    EXPECT_EQ(Row(1), "2|M8194|Licht");
    const uint32_t added = Channels().GetAt(1)->text.GetValue().GetLibraryIndex();
    ASSERT_NE(added, 0u);
    ASSERT_EQ(expected.at(1000).count(added), 0u) << "a number of its own";
    ChooseLanguage(*App().GetMainFrame(), 0);
    EXPECT_EQ(Row(0), "1|M8193|Pump, hall 2");
    EXPECT_EQ(Row(1), "2|M8194|Licht");
    expected[1000][added] = expected[1001][added] = "Licht";
    m_document->OnFileSave();
    EXPECT_EQ(ReadLanguageTables(path), expected);
}

// The fixture in English and "Deutsch", the channel's text 17 reading "Pump, hall 2" and
// "Pumpe, Halle 2". Inserted in German without typing, the copy's text was a new library
// text holding the German wording in both languages: English read "Pumpe, Halle 2". An
// unchanged copy keeps each language's wording in a text of its own; a typed text reads as
// typed in every language.
TEST_F(TimeChannelView, InsertKeepsEachLanguageOfAnUnchangedCopyAndTheTypedTextInEvery)
{
    std::filesystem::path path;
    LanguageTables expected = OpenInGerman(path);
    ASSERT_NE(m_view, nullptr);
    ClickRow(0);
    Click(*m_view, CViewTimeCh::kIdInsert);
    ASSERT_EQ(Channels().GetCount(), 2);
    EXPECT_EQ(Row(0), "1|M8193|Pumpe, Halle 2");
    EXPECT_EQ(Row(1), "2|M8193|Pumpe, Halle 2");
    EXPECT_EQ(Selected(), std::vector<int>{0});
    EXPECT_TRUE(DocumentModified());
    EXPECT_FALSE(m_view->IsModified());
    const uint32_t copy = Channels().GetAt(0)->text.GetValue().GetLibraryIndex();
    ASSERT_NE(copy, 0u);
    ASSERT_EQ(expected.at(1000).count(copy), 0u) << "a number of its own";
    EXPECT_EQ(Channels().GetAt(1)->text.GetValue().GetLibraryIndex(), 17u);
    ChooseLanguage(*App().GetMainFrame(), 0);
    EXPECT_EQ(Row(0), "1|M8193|Pump, hall 2");
    EXPECT_EQ(Row(1), "2|M8193|Pump, hall 2");

    // Typed in English over the copy's text, inserted before the original.
    ClickRow(1);
    TypeInto(CViewTimeCh::kIdText, "Hall light");
    Click(*m_view, CViewTimeCh::kIdInsert);
    ASSERT_EQ(Channels().GetCount(), 3);
    EXPECT_EQ(Row(1), "2|M8193|Hall light");
    EXPECT_EQ(Row(2), "3|M8193|Pump, hall 2");
    const uint32_t typed = Channels().GetAt(1)->text.GetValue().GetLibraryIndex();
    ASSERT_NE(typed, 0u);
    EXPECT_NE(typed, copy);
    EXPECT_EQ(Channels().GetAt(2)->text.GetValue().GetLibraryIndex(), 17u);
    ChooseLanguage(*App().GetMainFrame(), 1);
    EXPECT_EQ(Row(0), "1|M8193|Pumpe, Halle 2");
    EXPECT_EQ(Row(1), "2|M8193|Hall light");
    EXPECT_EQ(Row(2), "3|M8193|Pumpe, Halle 2");

    m_document->OnFileSave();
    expected[1000][copy] = "Pump, hall 2";
    expected[1001][copy] = "Pumpe, Halle 2";
    expected[1000][typed] = expected[1001][typed] = "Hall light";
    EXPECT_EQ(ReadLanguageTables(path), expected);
}

// A pasted channel's text came as a new library text of the pasted copy, which the
// container then copied once more into a library text of the added channel's own: every
// paste left one library text without a user. Pasted in German, the channel's text held
// the German wording in both languages: it keeps each language's wording.
TEST_F(TimeChannelView, PasteMakesOneLibraryTextPerPastedText)
{
    std::filesystem::path path;
    LanguageTables expected = OpenInGerman(path);
    ASSERT_NE(m_view, nullptr);
    ClickRow(0);
    ListCommand(kEditCopy);
    List().SelectItem(-1, false);
    ListCommand(kEditPaste);
    ASSERT_EQ(Channels().GetCount(), 2);
    EXPECT_EQ(Row(1), "2|M8193|Pumpe, Halle 2");
    const uint32_t pasted = Channels().GetAt(1)->text.GetValue().GetLibraryIndex();
    ASSERT_NE(pasted, 0u);
    ASSERT_EQ(expected.at(1000).count(pasted), 0u) << "a number of its own";
    ChooseLanguage(*App().GetMainFrame(), 0);
    EXPECT_EQ(Row(0), "1|M8193|Pump, hall 2");
    EXPECT_EQ(Row(1), "2|M8193|Pump, hall 2");
    expected[1000][pasted] = "Pump, hall 2";
    expected[1001][pasted] = "Pumpe, Halle 2";
    m_document->OnFileSave();
    EXPECT_EQ(ReadLanguageTables(path), expected);
}

TEST_F(TimeChannelView, PictureOfTheView)
{
    OpenFixture(kKeysProject);
    ASSERT_NE(Open(), nullptr);
    m_view->GetFrame()->grab().save(
        QString::fromStdString((std::filesystem::current_path() / "time-channel-view.png").string()));
    EXPECT_GE(m_view->width(), 100);
}

// The signal field shows the longest address of the project's driver whole beside its
// "I/O" button: it was 120 pixels wide.
TEST_F(TimeChannelView, TheSignalFieldShowsTheLongestAddressWhole)
{
    OpenModel("TAVIRO70_420");
    ASSERT_NE(Open(), nullptr);
    const QString longest = LongestAddressText();
    ASSERT_FALSE(longest.isEmpty());
    EXPECT_EQ(AddressEditsTooNarrowOrCovered<CIOEdit>(*m_view, longest), std::vector<std::string>{});
    EXPECT_TRUE(ShowsWhole(*Item<QLineEdit>(*m_view, CViewTimeCh::kIdAddress), longest));
}

} // namespace
} // namespace td::test
