// The time channel view on the 70-line fixture project (one channel on M8193, Monday to
// Friday 0800 to 1700), on a new project and on the populated projects: the rows, Append,
// Insert, Update and Delete with their questions, the check of the interval times, the
// panel of several rows, Copy, Cut and Paste, Unicode texts and a refused discard question.

#include "ListPanelFixture.h"

#include "objects/lists/DTimeChContainer.h"
#include "objects/lists/DTimeChannel.h"
#include "ui/controls/CUniCodeEdit.h"
#include "ui/panels/EditProjectObject.h"
#include "ui/project/CViewTimeCh.h"
#include "ui/shell/ObjectClipboard.h"
#include "ui/shell/ViewSelections.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace td::test {
namespace {

constexpr uint32_t kTimeChannelCommand = 30016;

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

TEST_F(TimeChannelView, PictureOfTheView)
{
    OpenFixture(kKeysProject);
    ASSERT_NE(Open(), nullptr);
    m_view->GetFrame()->grab().save(
        QString::fromStdString((std::filesystem::current_path() / "time-channel-view.png").string()));
    EXPECT_GE(m_view->width(), 100);
}

} // namespace
} // namespace td::test
