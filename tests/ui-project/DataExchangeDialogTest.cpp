// The controller data exchange dialog on the 70-line fixture project (one channel: analog,
// D8192 to D8193, size 1, trigger 1=>2 M8192, intervals 10 and 20): its columns, the
// first channel loaded on opening, the range checks, Add, Update and Delete straight into
// the project and the limit of eight channels.

#include "BlockDialogFixture.h"

#include "objects/lists/DDDXContainer.h"
#include "objects/lists/DDriverDataExchange.h"
#include "project/DProject.h"
#include "widgets/CJQListCtrl.h"
#include "ui/project/CDriverDataExchange.h"
#include "ui/shell/DialogRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>

namespace td::test {
namespace {

constexpr uint32_t kDataExchangeCommand = 30174;

// Holds the dialog under test together with its project. Open() has to run first in a test that
// uses List(), Edit(), Enabled() or Row(), since they all reach through m_dialog, which is null
// until then.
class DataExchangeDialog : public BlockDialogTest {
protected:
    // The dialog goes before the main window that is its parent.
    void TearDown() override
    {
        // The main window is the dialog's Qt parent and would delete it as a child; m_dialog would
        // then delete it a second time.
        m_dialog.reset();
        BlockDialogTest::TearDown();
    }
    // The project is opened before the dialog is built, because the dialog fills its list and
    // controls from it. show() does not block, so the test goes on to type and click by itself.
    void Open()
    {
        OpenFixture(kKeysProject);
        m_dialog = std::make_unique<CDriverDataExchange>(App().GetMainFrame());
        m_dialog->show();
    }
    // Looked up in the project on each call, so the checks see what was really stored and not the
    // dialog's list or controls.
    DDDXContainer& Channels()
    {
        return *dynamic_cast<DDDXContainer*>(Project().GetPart(DProject::Part::DataExchange));
    }
    CJQListCtrl& List() { return m_dialog->GetList(); }
    QLineEdit* Edit(int32_t id) { return Item<QLineEdit>(*m_dialog, id); }
    bool Enabled(int32_t id) { return Item(*m_dialog, id)->isEnabled(); }
    // The cells of a row are joined with bars, and an empty cell leaves two bars side by side, as
    // the missing trigger 2=>1 does in "10||20".
    std::string Row(int row) { return RowText(List(), row); }

    std::unique_ptr<CDriverDataExchange> m_dialog;
};

TEST_F(DataExchangeDialog, ColumnsAndTheFirstChannelShownOnOpening)
{
    Open();
    QTreeWidgetItem* header = List().headerItem();
    const char* headers[] = {"Mode", "Area 1", "Area 2", "Size", "Trigger 1=>2", "Interval 1=>2", "Trigger 2=>1",
                             "Interval 2=>1"};
    // Column widths in shares of the list's width. They add up to 36, the divisor below; the first
    // column also takes the remainder of the division less 4, so the columns together are
    // kListWidth - 4 wide.
    const int units[] = {3, 4, 4, 3, 6, 5, 6, 5};
    const int unit = CDriverDataExchange::kListWidth / 36;
    ASSERT_EQ(List().columnCount(), 8);
    for (int n = 0; n < 8; ++n) {
        EXPECT_EQ(header->text(n).toStdString(), headers[n]);
        EXPECT_EQ(List().columnWidth(n), units[n] * unit + (n == 0 ? CDriverDataExchange::kListWidth % 36 - 4 : 0));
    }
    EXPECT_EQ(Row(0), "Analog|D8192|D8193|1|M8192|10||20");
    // The controls once showed a blank record here while the working copy was the last
    // record, and Update then wrote the blanks over the first channel.
    EXPECT_EQ(List().GetSingleSelection(), 0);
    EXPECT_EQ(Edit(CDriverDataExchange::kArea1)->text(), "D8192");
    EXPECT_EQ(Edit(CDriverDataExchange::kInterval2_1)->text(), "20");
    EXPECT_TRUE(Item<QRadioButton>(*m_dialog, CDriverDataExchange::kAnalogRadio)->isChecked());
    // Update with nothing typed has to write back the very record that was loaded, so the saved
    // project stays the same byte for byte.
    const std::string before = SavedBytes();
    Click(*m_dialog, CDriverDataExchange::kUpdate);
    EXPECT_EQ(SavedBytes(), before);
    EXPECT_TRUE(Enabled(CDriverDataExchange::kUpdate));
    EXPECT_TRUE(Enabled(CDriverDataExchange::kDelete));
    EXPECT_TRUE(Enabled(CDriverDataExchange::kAdd));
}

TEST_F(DataExchangeDialog, NumbersOutOfRangeGiveTheRangeMessageAndChangeNothing)
{
    Open();
    const std::string before = SavedBytes();
    const struct {
        int32_t edit;
        const char* typed;
        const char* message;
    } cases[] = {
        {CDriverDataExchange::kSize, "0", "Please enter an integer between 1 and 255."},
        {CDriverDataExchange::kSize, "256", "Please enter an integer between 1 and 255."},
        {CDriverDataExchange::kInterval1_2, "65536", "Please enter an integer between 0 and 65535."},
        {CDriverDataExchange::kInterval2_1, "65536", "Please enter an integer between 0 and 65535."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The old text is put back at the end of each round, so that a case has only its own
        // number out of range.
        const QString old = Edit(c.edit)->text();
        Type(Edit(c.edit), c.typed);
        Click(*m_dialog, CDriverDataExchange::kUpdate);
        Click(*m_dialog, CDriverDataExchange::kAdd);
        ASSERT_FALSE(Messages().empty());
        EXPECT_EQ(Messages().back(), c.message);
        // An Add that got through would show in the count, an Update only in the saved bytes.
        EXPECT_EQ(Channels().GetCount(), 1);
        EXPECT_EQ(SavedBytes(), before);
        EXPECT_FALSE(DocumentModified());
        Type(Edit(c.edit), old);
    }
}

// An address its driver refuses is told with the entry's message and takes the focus; it
// once stopped Add and Update without a word.
TEST_F(DataExchangeDialog, ARefusedAddressIsToldAndChangesNothing)
{
    Open();
    const std::string before = SavedBytes();
    QLineEdit* area = Edit(CDriverDataExchange::kArea2);
    Type(area, "Q99999");
    for (int32_t button : {CDriverDataExchange::kUpdate, CDriverDataExchange::kAdd}) {
        SCOPED_TRACE(button);
        // Messages are cleared for each button, so the count of one below belongs to this click
        // alone.
        m_prompt.ClearAsked();
        // The focus is first moved away from the area; otherwise the second round would find it
        // there from the first and prove nothing.
        Edit(CDriverDataExchange::kSize)->setFocus();
        Click(*m_dialog, button);
        EXPECT_EQ(Messages().size(), 1u);
        EXPECT_EQ(m_dialog->focusWidget(), area);
        EXPECT_EQ(Channels().GetCount(), 1);
        EXPECT_EQ(SavedBytes(), before);
        EXPECT_FALSE(DocumentModified());
    }
    EXPECT_EQ(Row(0), "Analog|D8192|D8193|1|M8192|10||20");

    // A size out of range as well: the numbers are read first.
    Type(Edit(CDriverDataExchange::kSize), "0");
    // Area 2 still holds the refused address, so two entries are wrong now, yet only the size is
    // reported and focused.
    m_prompt.ClearAsked();
    Click(*m_dialog, CDriverDataExchange::kUpdate);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages().back(), "Please enter an integer between 1 and 255.");
    EXPECT_EQ(m_dialog->focusWidget(), Edit(CDriverDataExchange::kSize));
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(DataExchangeDialog, AddUpdateAndDeleteGoIntoTheProjectAtOnce)
{
    Open();
    // A digital channel exchanges bits: its areas are bit addresses.
    Type(Edit(CDriverDataExchange::kArea1), "M8194");
    Type(Edit(CDriverDataExchange::kArea2), "M8195");
    Type(Edit(CDriverDataExchange::kInterval1_2), "30");
    Click(*m_dialog, CDriverDataExchange::kDigitalRadio);
    // One Update carries the areas, the interval and the mode together; the size, the trigger and
    // the other interval keep their loaded values.
    Click(*m_dialog, CDriverDataExchange::kUpdate);
    EXPECT_TRUE(DocumentModified()) << testing::PrintToString(Messages());
    EXPECT_EQ(Channels().GetAt(0)->interval1_2.GetValue(), 30u);
    EXPECT_TRUE(Channels().GetAt(0)->digitalChannel.GetValue());
    EXPECT_EQ(Row(0), "Digital|M8194|M8195|1|M8192|30||20");
    ExpectReopensEqualAndResavesIdentical();

    // The new size is never sent with Update, only with Add: it appears in the added rows.
    Type(Edit(CDriverDataExchange::kSize), "4");
    // One channel exists already, so n runs from 1 to 7 and seven clicks fill the list to eight.
    // The added channels are all alike; duplicates are accepted.
    for (int n = 1; n < CDriverDataExchange::kMaxRecords; ++n)
        Click(*m_dialog, CDriverDataExchange::kAdd);
    EXPECT_EQ(Channels().GetCount(), 8);
    EXPECT_EQ(List().CountItems(), 8);
    EXPECT_EQ(Row(7), "Digital|M8194|M8195|4|M8192|30||20");
    EXPECT_FALSE(Enabled(CDriverDataExchange::kAdd));

    // Two rows selected: no Update, Delete takes both.
    List().SelectSingle(6);
    List().SelectItem(7, true);
    // The signal is sent by hand so that the dialog sets its buttons for the two selected rows
    // before they are checked.
    emit List().selectionChanged();
    EXPECT_FALSE(Enabled(CDriverDataExchange::kUpdate));
    EXPECT_TRUE(Enabled(CDriverDataExchange::kDelete));
    Click(*m_dialog, CDriverDataExchange::kDelete);
    EXPECT_EQ(Channels().GetCount(), 6);
    EXPECT_EQ(List().CountItems(), 6);
    // With 8 - 2 = 6 channels the list is below its limit, and Add is offered again.
    EXPECT_TRUE(Enabled(CDriverDataExchange::kAdd));
    ExpectReopensEqualAndResavesIdentical();
}

TEST_F(DataExchangeDialog, ChannelTheConverterRefusesFocusesItsControl)
{
    Open();
    const std::string before = SavedBytes();
    // The channel is still analog, and M8192 is a bit address like those the digital channel above
    // takes. The same address stands as this channel's trigger, so it is refused here for its
    // place in Area 1.
    Type(Edit(CDriverDataExchange::kArea1), "M8192");
    Click(*m_dialog, CDriverDataExchange::kAdd);
    EXPECT_EQ(Channels().GetCount(), 1);
    EXPECT_EQ(SavedBytes(), before);
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(m_dialog->focusWidget(), Edit(CDriverDataExchange::kArea1)) << Messages().back();
}

TEST_F(DataExchangeDialog, CommandRunsTheRegisteredDialog)
{
    OpenFixture(kKeysProject);
    // The handler is set up before the command because the dialog runs modally inside OnCommand;
    // reject() closes it and lets the call return.
    WhenModal([](QWidget* modal) {
        EXPECT_NE(qobject_cast<CDriverDataExchange*>(modal), nullptr);
        qobject_cast<QDialog*>(modal)->reject();
    });
    App().GetMainFrame()->OnCommand(kDataExchangeCommand);
    EXPECT_FALSE(DocumentModified());
}

TEST_F(DataExchangeDialog, PictureForAPerson)
{
    Open();
    // The picture is written to the working directory for someone to look at. The test itself
    // checks only that the dialog is at least as wide as its list.
    m_dialog->grab().save(QString::fromStdString((std::filesystem::current_path() / "data-exchange.png").string()));
    EXPECT_GE(m_dialog->width(), List().width());
}

} // namespace
} // namespace td::test
