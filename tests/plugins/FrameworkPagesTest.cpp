// The framework's standard pages on their own, with the choices that drivers other than the
// two built here make: an editable interval, and an about page with a note line and no
// platform line. The tables below stand for a driver library's own.
#include "CLdConfigSheet.h"
#include "CLdStationPage.h"
#include "CLdTelegramPage.h"
#include "CLdVersionsDlg.h"
#include "LdMessageBox.h"
#include "LdProtocolTable.h"
#include "support/PluginLibrary.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

constexpr LdPLCModelEntry kModels[] = {{"M1", "Model 1"}};
// The two rows differ in their image name: "DRIVER" is in kResources below and "NOIMAGE" is not,
// so the about page has one protocol with a version to show and one without.
constexpr LdProtocolEntry kProtocols[] = {
    {"LINK", "Link protocol", kModels, "LINKDRV", "DRIVER", 0x42, {1, 1, 1, 1}},
    {"BARE", "Bare protocol", kModels, "BAREDRV", "NOIMAGE", 0x43, {1, 1, 1, 1}},
};
constexpr LdDriverTables kTables = {"PAGEVENDOR", kProtocols};
constexpr unsigned char kImage[] = {3, 1, 7, 0};
constexpr LdResource kResources[] = {{"DRIVER", kLdImageSingle, kImage}};

// Looks the field up by Qt object name, which is the control number written as text. The callers
// use the result unchecked, so the number must belong to a line edit on the page.
QLineEdit* pageField(QWidget* page, const char* controlId)
{
    return page->findChild<QLineEdit*>(controlId);
}

} // namespace

// The framework gets its tables through this function and the next one, so a program that links
// the pages without a driver library has to define both. They refer to constants that last as long
// as the program.
const LdDriverTables& LdGetDriverTables()
{
    return kTables;
}

std::span<const LdResource> LdGetResources()
{
    return kResources;
}

TEST(FrameworkPages, IntervalIsEditableOnlyWhenTheDriverKeepsOne)
{
    LdSetMessageHook(&td::test::RecordMessage);
    // The list is shared by the whole program, so messages of earlier tests must go before the
    // count below means anything.
    td::test::ShownMessages().clear();
    CLdTelegramPage page({250, 10, 2000, 3});
    EXPECT_FALSE(pageField(&page, "27000")->isEnabled());
    page.EnableInterval();
    EXPECT_TRUE(pageField(&page, "27000")->isEnabled());
    EXPECT_TRUE(page.findChild<QWidget*>("27001")->isEnabled());
    EXPECT_EQ(pageField(&page, "27000")->text(), "250");

    // One above the limit: leaving the page is refused with a single message, and Taken() still
    // holds the 250 the page was built with.
    pageField(&page, "27000")->setText("1001");
    EXPECT_FALSE(page.OnKillActive());
    ASSERT_EQ(td::test::ShownMessages().size(), 1u);
    EXPECT_EQ(td::test::ShownMessages()[0].text, "Please enter an integer between 0 and 1000.");
    EXPECT_EQ(page.Taken().interval, 250);

    // The limit itself is accepted, and the timeout passes through unchanged.
    pageField(&page, "27000")->setText("1000");
    EXPECT_TRUE(page.OnKillActive());
    EXPECT_EQ(page.Taken().interval, 1000);
    EXPECT_EQ(page.Taken().timeout, 2000);
    // The hook is global and would otherwise stay in place for the tests that follow.
    LdSetMessageHook(nullptr);
}

TEST(FrameworkPages, AboutPageListsEveryProtocolAndTakesANoteLine)
{
    CLdVersionsDlg page;
    auto* list = page.findChild<QTreeWidget*>("1004");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "Link protocol");
    EXPECT_EQ(list->topLevelItem(0)->text(1), "LINKDRV");
    EXPECT_EQ(list->topLevelItem(0)->text(2), "3.01.7");
    // A protocol without an image keeps only its name.
    EXPECT_EQ(list->topLevelItem(1)->text(0), "Bare protocol");
    EXPECT_EQ(list->topLevelItem(1)->text(1), "");

    EXPECT_EQ(page.findChild<QLabel*>("27024")->text(), "Driver platform 2");
    page.SetNoteLine("NRX version 3.01.1");
    EXPECT_EQ(page.findChild<QLabel*>("27020")->text(), "NRX version 3.01.1");
    // The platform label must be gone from the page, not just hidden: findChild would still find a
    // hidden one.
    page.ShowSeparatorInsteadOfPlatformLine();
    EXPECT_EQ(page.findChild<QLabel*>("27024"), nullptr);
}

TEST(FrameworkPages, HelpContextFollowsTheActivePage)
{
    CLdConfigSheet sheet({}, nullptr);
    sheet.AddPage(new CLdStationPage(0));
    sheet.AddPage(new CLdTelegramPage({}));
    sheet.AddPage(new CLdVersionsDlg);
    auto* tabs = sheet.findChild<QTabWidget*>();
    std::vector<int> contexts;
    for (int page = 0; page < 3; ++page) {
        tabs->setCurrentIndex(page);
        // HelpContext depends on the current tab, so it is read right after each switch.
        contexts.push_back(sheet.HelpContext());
    }
    // The values belong to the kind of page, not to its position: the second page answers 0x20008
    // and the third 0x20007.
    EXPECT_EQ(contexts, std::vector<int>({0x20001, 0x20008, 0x20007}));

    // A plain sheet numbers its pages by position, and its last page has no help.
    CLdPropertySheet plain("Plain");
    for (int page = 0; page < 10; ++page)
        plain.AddPage(new CLdPropertyPage(QString::number(page), 0));
    auto* plainTabs = plain.findChild<QTabWidget*>();
    contexts.clear();
    for (int page = 0; page < 10; ++page) {
        plainTabs->setCurrentIndex(page);
        contexts.push_back(plain.HelpContext());
    }
    // Positions 0 to 5 count up from 0x20001, positions 6 and 7 answer 0x20008 and 0x20007 in that
    // order, and positions 8 and 9 both answer 0.
    EXPECT_EQ(contexts,
              std::vector<int>({0x20001, 0x20002, 0x20003, 0x20004, 0x20005, 0x20006, 0x20008, 0x20007, 0, 0}));
}
