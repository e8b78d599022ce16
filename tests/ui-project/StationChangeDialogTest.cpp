// The JDTP station change on the populated project of the 70-line model, whose JDTP client
// the test gives servers 2 and 5 and whose data exchange channel the test points at those
// stations, run through its Edit-menu command and driven as a user does: the stations
// offered, a station changed to none and to another, and station texts refused.

#include "ListPanelFixture.h"

#include "driverhost/CRefIOTable.h"
#include "objects/lists/DDDXContainer.h"
#include "objects/lists/DDriverDataExchange.h"
#include "setup/DSetupNetService.h"
#include "setup/DSetupNetServices.h"
#include "setup/SetupAccessors.h"
#include "ui/project/CDiaConfirmIOChange.h"
#include "ui/project/CDiaJDTPStationChange.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>

#include <algorithm>
#include <functional>
#include <vector>

namespace td::test {
namespace {

// Runs the dialog that moves IO addresses from one JDTP station to another and compares the
// project's addresses before and after. The station is the number before ">" in an address:
// "2>D8192" is D8192 on station 2, and an address without the prefix has station "None". SetUp
// plants three prefixed addresses in a data exchange channel, and Run opens the dialog by its
// command, lets the test act in it and leaves by Exit. Start applies a change at once and keeps
// the dialog open, so one run can make several changes.
constexpr uint32_t kStationChangeCommand = 30184;
constexpr int32_t kIOChangedHint = 4;
using S = CDiaJDTPStationChange;
using C = CDiaConfirmIOChange;

class StationChangeDialog : public ListPanelTest<CListPanelView> {
protected:
    void SetUp() override
    {
        ListPanelTest::SetUp();
        ASSERT_TRUE(OpenPopulated("TAVIRO70_420"));
        DSetupNetServices* services = GetSetupNetServices();
        ASSERT_NE(services, nullptr);
        auto* client =
            dynamic_cast<DSetupNetServiceJDTPClient*>(services->FindService(DSetupNetService::kJDTPClient));
        ASSERT_NE(client, nullptr);
        // The array counts from 0 and stations from 1, so station 2 is servers[1] and station 5 is
        // servers[4].
        client->servers[1].SetText("192.168.0.2");
        client->servers[4].SetText("192.168.0.5");
        // Two signals on station 2 and one on station 5, so that a change of one station shows
        // whether the other was left alone.
        Channel().area1.SetText("2>D8192");
        Channel().area2.SetText("5>D8193");
        Channel().trigg1_2.SetText("2>M8192");
        // Cleared last, so that the flag later tells only what the dialog did.
        m_document->SetModifiedFlag(false);
    }

    DDriverDataExchange& Channel()
    {
        return *dynamic_cast<DDDXContainer*>(Project().GetPart(DProject::Part::DataExchange))->GetAt(0);
    }
    // The expected lists in the tests follow this order: area1, area2, trigg1_2.
    std::vector<std::string> Signals()
    {
        return {Channel().area1.GetAddress(), Channel().area2.GetAddress(), Channel().trigg1_2.GetAddress()};
    }
    // Every address the project's references use, in IO order.
    std::vector<std::string> Addresses()
    {
        CRefIOTable table;
        EXPECT_TRUE(Project().CollectIOReferences(table));
        std::vector<std::string> addresses;
        // The texts are collected as strings because the table and its entries end with this
        // function.
        for (const DIOValue* io = table.FirstEntry(); io; io = table.NextEntry())
            addresses.push_back(io->GetAddress());
        return addresses;
    }

    // Runs the dialog through its command: act works in it, then Exit closes it.
    void Run(const std::function<void(QWidget&)>& act)
    {
        WhenModal([act](QWidget* dialog) {
            act(*dialog);
            Click(*dialog, S::kExit);
            // Without this a dialog that ignores Exit would keep the command from returning, and
            // the test would hang instead of fail.
            if (dialog->isVisible()) {
                ADD_FAILURE() << "Exit left the dialog open";
                static_cast<QDialog*>(dialog)->done(QDialog::Rejected);
            }
        });
        App().GetMainFrame()->GetMdiArea()->setActiveSubWindow(m_document->GetFrames().front());
        App().GetMainFrame()->OnCommand(kStationChangeCommand);
    }
    static void Choose(QWidget& dialog, int32_t list, const QString& station)
    {
        // Typed into the edit field and not picked from the list, so that stations the list does
        // not offer can be tried too.
        Type(Item<QComboBox>(dialog, list)->lineEdit(), station);
    }
    static QStringList Offered(QWidget& dialog, int32_t list)
    {
        QStringList stations;
        const auto* combo = Item<QComboBox>(dialog, list);
        for (int row = 0; row < combo->count(); ++row)
            stations << combo->itemText(row);
        return stations;
    }
};

TEST_F(StationChangeDialog, OffersNoneAndTheClientsServers)
{
    Run([&](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "JDTP Station change");
        for (int32_t list : {S::kFromStation, S::kToStation})
            EXPECT_EQ(Offered(dialog, list), QStringList({"None", "2", "5"})) << list;
        EXPECT_TRUE(Item<QAbstractButton>(dialog, S::kWholeProject)->isChecked());
        EXPECT_FALSE(Item<QCheckBox>(dialog, S::kConfirmEach)->isChecked());
        // Choosing stations without Start must not touch the project, which the modified flag
        // confirms after Exit.
        Choose(dialog, S::kFromStation, "2");
        Choose(dialog, S::kToStation, "None");
        dialog.grab().save(
            QString::fromStdString((std::filesystem::current_path() / "station-change.png").string()));
    });
    EXPECT_FALSE(DocumentModified());
}

TEST_F(StationChangeDialog, StationTwoToNoneStripsOnlyItsPrefix)
{
    HintRecorder& views = Recorder(kViewTest);
    std::vector<std::string> expected;
    // The expected addresses are worked out before the change: "2>D8192" loses its two-character
    // prefix, while "5>D8193" stays.
    for (const std::string& address : Addresses())
        expected.push_back(address.starts_with("2>") ? address.substr(2) : address);
    std::sort(expected.begin(), expected.end());
    // Stripping can make two addresses equal, such as "2>D8192" where "D8192" is already in use.
    // The table is expected to list such an address once.
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    Run([&](QWidget& dialog) {
        Choose(dialog, S::kFromStation, "2");
        // Typed in small letters on purpose: the list offers "None", and case does not matter.
        Choose(dialog, S::kToStation, "none");
        Click(dialog, S::kStart);
        EXPECT_EQ(Messages(), std::vector<std::string>{"Done."});
        EXPECT_TRUE(dialog.isVisible());
    });
    EXPECT_EQ(Signals(), (std::vector<std::string>{"D8192", "5>D8193", "M8192"}));
    std::vector<std::string> addresses = Addresses();
    std::sort(addresses.begin(), addresses.end());
    EXPECT_EQ(addresses, expected);
    EXPECT_TRUE(DocumentModified());
    const std::vector<int32_t> hints = views.Hints();
    // Other hints may come with it, so the list is searched and no position is assumed.
    EXPECT_NE(std::find(hints.begin(), hints.end(), kIOChangedHint), hints.end());
    ExpectReopensEqualAndResavesIdentical();
}

TEST_F(StationChangeDialog, ConfirmedChangeShowsThePrefixedPair)
{
    Run([&](QWidget& dialog) {
        Choose(dialog, S::kFromStation, "5");
        // Station 3 is not among the client's servers, but it is accepted as a target.
        Choose(dialog, S::kToStation, "3");
        Click(dialog, S::kConfirmEach);
        // Set up before Start is clicked, because the confirmation opens inside that click.
        WhenModal([](QWidget* confirm) {
            // Both fields show the full address with its "@1" ending, and only the station before
            // ">" differs.
            EXPECT_EQ(Item<QLineEdit>(*confirm, C::kAddressFrom)->text(), "5>D8193@1");
            EXPECT_EQ(Item<QLineEdit>(*confirm, C::kAddressTo)->text(), "3>D8193@1");
            confirm->grab().save(
                QString::fromStdString((std::filesystem::current_path() / "station-change-confirm.png").string()));
            Click(*confirm, C::kYes);
            EXPECT_FALSE(confirm->isVisible());
        });
        Click(dialog, S::kStart);
        EXPECT_EQ(Messages(), std::vector<std::string>{"Done."});
    });
    EXPECT_EQ(Signals(), (std::vector<std::string>{"2>D8192", "3>D8193", "2>M8192"}));
    EXPECT_TRUE(DocumentModified());
}

// A station text that starts with no number is refused; one that does names the number it
// starts with, station 0 and stations past the client's sixteen servers too (they were
// refused as invalid).
TEST_F(StationChangeDialog, StationTextsThatStartWithNoNumberAreRefused)
{
    HintRecorder& views = Recorder(kViewTest);
    const std::string bytes = SavedBytes();
    // The focus column names the field that must get the focus after the refusal. "None" is valid
    // as the source, so "None" to "a5" fails on the target, and "-1" is refused because a minus
    // sign is no digit.
    const struct {
        const char* from;
        const char* to;
        int32_t focus;
    } cases[] = {
        {"x", "None", S::kFromStation}, {"", "2", S::kFromStation}, {"2", "x", S::kToStation},
        {"5", "-1", S::kToStation},     {"None", "a5", S::kToStation},
    };
    Run([&](QWidget& dialog) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.from + std::string(" to ") + c.to);
            // Cleared in each round, since the whole message list is compared.
            m_prompt.ClearAsked();
            Choose(dialog, S::kFromStation, c.from);
            Choose(dialog, S::kToStation, c.to);
            Click(dialog, S::kStart);
            ASSERT_EQ(Messages(), std::vector<std::string>{"Invalid station"});
            EXPECT_EQ(m_prompt.Asked().back().icon, UserPrompt::Icon::Error);
            EXPECT_EQ(dialog.focusWidget(), Item<QComboBox>(dialog, c.focus));
        }
        // Nothing of station 16 is used.
        m_prompt.ClearAsked();
        // Station 16 is a valid number that no address uses, so Start reports "Done." but changes
        // no bytes and sends no change hint.
        Choose(dialog, S::kFromStation, "16");
        Choose(dialog, S::kToStation, "2");
        Click(dialog, S::kStart);
        EXPECT_EQ(Messages(), std::vector<std::string>{"Done."});
    });
    EXPECT_EQ(SavedBytes(), bytes);
    EXPECT_FALSE(DocumentModified());
    const std::vector<int32_t> hints = views.Hints();
    EXPECT_EQ(std::find(hints.begin(), hints.end(), kIOChangedHint), hints.end());

    Run([&](QWidget& dialog) {
        Choose(dialog, S::kFromStation, "2");
        // Station 0 is a station of its own and gets a prefix, unlike "None", which removes it:
        // "2>D8192" becomes "0>D8192".
        Choose(dialog, S::kToStation, "0");
        Click(dialog, S::kStart);
        EXPECT_EQ(Signals(), (std::vector<std::string>{"0>D8192", "5>D8193", "0>M8192"}));
        // Only the leading number counts, so this means station 0. The addresses just moved there
        // go on to 17, and "0>D8192" becomes "17>D8192".
        Choose(dialog, S::kFromStation, "0 and on");
        Choose(dialog, S::kToStation, "17");
        Click(dialog, S::kStart);
    });
    EXPECT_EQ(Signals(), (std::vector<std::string>{"17>D8192", "5>D8193", "17>M8192"}));
    EXPECT_TRUE(DocumentModified());
}

} // namespace
} // namespace td::test
