// The IO browser opened from a real IO address entry's "I/O" button, over a project whose
// controllers are bound to the real register test plug-ins ("D100" and "MW100") and whose
// IO name lists hold named signals: the opening row, finding by name and address, sorting
// by the header, what OK and Cancel hand back to the entry, and what the browser keeps
// between openings.

#include "core/fields/DIOValue.h"
#include "driverhost/IORefFixture.h"
#include "platform/SettingsStore.h"
#include "support/DialogControls.h"
#include "support/ReplaceText.h"
#include "support/TempDir.h"
#include "ui/dialogs/CIOButton.h"
#include "ui/dialogs/CIOEdit.h"
#include "ui/dialogs/IOAddressEntry.h"
#include "ui/dialogs/IOBrowserSeam.h"
#include "ui/settings/CDiaIOBrowser.h"
#include "widgets/CJQListCtrl.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace td::test {
namespace {

constexpr char kPlaceSection[] = "Position";
constexpr char kPlaceKey[] = "IOBrowser";

// A dialog with one address entry, as a settings dialog has it.
class BrowserEntryDialog : public QDialog {
public:
    explicit BrowserEntryDialog(DIOValue& field)
    {
        auto* layout = new QVBoxLayout(this);
        address = new CIOEdit(this);
        button = new CIOButton(this);
        index = new QComboBox(this);
        datatype = new QComboBox(this);
        name = new QLineEdit(this);
        for (QWidget* w : std::vector<QWidget*>{address, button, index, datatype, name})
            layout->addWidget(w);
        entry.Init(nullptr, address, button, index, datatype, name, &field);
    }

    CIOEdit* address;
    CIOButton* button;
    QComboBox* index;
    QComboBox* datatype;
    QLineEdit* name;
    IOAddressEntry entry;
};

QStringList Column(QWidget* browser, int column)
{
    auto* list = Item<CJQListCtrl>(browser, 984);
    QStringList texts;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        texts << list->topLevelItem(row)->text(column);
    return texts;
}

QString SelectedName(QWidget* browser)
{
    auto* list = Item<CJQListCtrl>(browser, 984);
    const int row = list->GetSingleSelection();
    return row < 0 ? QString() : list->topLevelItem(row)->text(CDiaIOBrowser::kNameColumn);
}

void ClickHeader(QWidget* browser, int column)
{
    QHeaderView* header = Item<CJQListCtrl>(browser, 984)->header();
    const QPoint at(header->sectionViewportPosition(column) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

class IOBrowserTest : public IORefTest {
protected:
    int32_t Model() const override { return 137; } // TAVIRO70_420: two controllers, index registers
    void SetUp() override
    {
        IORefTest::SetUp();
        Bind("drv_ioref_d", 1);
        Bind("drv_ioref_mw", 2);
        // Settings of this test's own: another process may run the same test.
        m_settingsFile = m_settingsFolder / "settings.ini";
        m_previousSettings = SettingsStore::Instance().File();
        SettingsStore::UseFile(m_settingsFile);
        CDiaIOBrowser::ResetSharedState();
        SetIOBrowserDialog(&CDiaIOBrowser::Run);
        Name(1, "D200", "PumpOn", "feeds the tank");
        Name(1, "D201", "Motor", "main drive");
        Name(1, "D202", "mot", "auxiliary");
        Name(1, "D203", "Gearmot", "belt");
        Name(2, "MW300", "Valve", "outlet");
    }
    void TearDown() override
    {
        SetIOBrowserDialog(nullptr);
        SettingsStore::UseFile(m_previousSettings);
        IORefTest::TearDown();
    }

    void Name(int32_t controller, const char* address, const char* name, const char* comment)
    {
        DIONaming entry(controller);
        entry.SetIOAddress(address);
        entry.SetIOName(name);
        entry.SetIOComment(comment);
        ASSERT_NE(NameList(controller)->AddNew(entry), nullptr);
    }

    // Clicks the entry's "I/O" button; act works in the browser, which it must close.
    void Browse(BrowserEntryDialog& dialog, std::function<void(CDiaIOBrowser&)> act)
    {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* browser = qobject_cast<CDiaIOBrowser*>(QApplication::activeModalWidget());
            ASSERT_NE(browser, nullptr);
            seen = true;
            QApplication::setActiveWindow(browser);
            act(*browser);
            if (browser->isVisible()) {
                ADD_FAILURE() << "the browser stayed open";
                browser->reject();
            }
        });
        QTest::mouseClick(dialog.button, Qt::LeftButton);
        EXPECT_TRUE(seen);
    }

    TempDir m_settingsFolder;
    std::filesystem::path m_settingsFile;
    std::filesystem::path m_previousSettings;
};

TEST_F(IOBrowserTest, OpensOnTheEntrysAddressAndFindsNamesExactThenByPrefixThenInside)
{
    DIOValue field;
    field.SetText("D203");
    BrowserEntryDialog dialog(field);
    dialog.show();
    ASSERT_TRUE(dialog.button->isEnabled());
    Browse(dialog, [](CDiaIOBrowser& browser) {
        // Fault: the opening address was not looked up in the list.
        EXPECT_EQ(SelectedName(&browser), "Gearmot");
        // The controller radios name their drivers in full: side by side, each half as wide
        // as the dialog, they cut the names.
        for (int id : {1455, 1456}) {
            auto* radio = Item<QRadioButton>(&browser, id);
            EXPECT_GE(radio->width(), radio->sizeHint().width()) << radio->text().toStdString();
        }
        EXPECT_EQ(Item<QLineEdit>(&browser, 328)->text(), "Gearmot");
        EXPECT_EQ(Column(&browser, CDiaIOBrowser::kNameColumn),
                  QStringList({"Gearmot", "mot", "Motor", "PumpOn"}));
        auto* name = Item<QLineEdit>(&browser, 328);
        const struct {
            const char* typed;
            const char* found;
        } cases[] = {{"mot", "mot"}, {"MOTO", "Motor"}, {"umpo", "PumpOn"}, {"xyz", ""}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            Type(name, c.typed);
            EXPECT_EQ(SelectedName(&browser), c.found);
        }
        // Leaving the name takes the row found: its name and address.
        Type(name, "moto");
        QTest::keyClick(name, Qt::Key_Tab);
        EXPECT_EQ(name->text(), "Motor");
        EXPECT_EQ(Item<QLineEdit>(&browser, 338)->text(), "D201");
        // Typing an address finds its row.
        Type(Item<QLineEdit>(&browser, 338), "D200");
        EXPECT_EQ(SelectedName(&browser), "PumpOn");
        Press(&browser, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(dialog.address->text(), "D200");
    EXPECT_EQ(dialog.name->text(), "PumpOn");
}

TEST_F(IOBrowserTest, HeaderClicksSortByAddressCommentAndName)
{
    DIOValue field;
    BrowserEntryDialog dialog(field);
    dialog.show();
    Browse(dialog, [](CDiaIOBrowser& browser) {
        ClickHeader(&browser, CDiaIOBrowser::kIOColumn);
        EXPECT_EQ(CDiaIOBrowser::GetSortOrder(), CDiaIOBrowser::kByAddress);
        EXPECT_EQ(Column(&browser, CDiaIOBrowser::kIOColumn), QStringList({"D200", "D201", "D202", "D203"}));
        EXPECT_EQ(Item<CJQListCtrl>(&browser, 984)->GetCurrentColumn(), CDiaIOBrowser::kIOColumn);
        ClickHeader(&browser, CDiaIOBrowser::kCommentColumn);
        EXPECT_EQ(Column(&browser, CDiaIOBrowser::kCommentColumn),
                  QStringList({"auxiliary", "belt", "feeds the tank", "main drive"}));
        ClickHeader(&browser, CDiaIOBrowser::kNameColumn);
        EXPECT_EQ(Column(&browser, CDiaIOBrowser::kNameColumn), QStringList({"Gearmot", "mot", "Motor", "PumpOn"}));
        ClickHeader(&browser, CDiaIOBrowser::kCommentColumn);
        Press(&browser, QDialogButtonBox::Cancel);
    });
    // The order holds for the next opening.
    Browse(dialog, [](CDiaIOBrowser& browser) {
        EXPECT_EQ(Column(&browser, CDiaIOBrowser::kNameColumn), QStringList({"mot", "Gearmot", "PumpOn", "Motor"}));
        Press(&browser, QDialogButtonBox::Cancel);
    });
}

TEST_F(IOBrowserTest, OkHandsBackControllerAddressIndexTypeAndNameCancelAndRefusedAddressesDoNot)
{
    DIOValue field;
    field.SetText("D201");
    BrowserEntryDialog dialog(field);
    dialog.show();
    // Controller 2's list, a row taken with the mouse.
    Browse(dialog, [](CDiaIOBrowser& browser) {
        auto* second = Item<QRadioButton>(&browser, 1456);
        ASSERT_TRUE(second->isEnabled());
        EXPECT_FALSE(Item<QRadioButton>(&browser, 1457)->isVisible());
        QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(5, second->height() / 2));
        EXPECT_EQ(Column(&browser, CDiaIOBrowser::kNameColumn), QStringList({"Valve"}));
        auto* list = Item<CJQListCtrl>(&browser, 984);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(0)).center());
        EXPECT_EQ(Item<QLineEdit>(&browser, 338)->text(), "MW300");
        EXPECT_EQ(Item<QLineEdit>(&browser, 328)->text(), "Valve");
        // A double click is OK.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(0)).center());
    });
    EXPECT_EQ(dialog.entry.GetController(), 2);
    EXPECT_EQ(dialog.address->text(), "MW300");
    EXPECT_EQ(dialog.name->text(), "Valve");
    EXPECT_EQ(dialog.button->ColorIndex(), 1);

    // A typed address with its index register and data type.
    Browse(dialog, [](CDiaIOBrowser& browser) {
        QTest::mouseClick(Item<QRadioButton>(&browser, 1455), Qt::LeftButton, {}, QPoint(5, 8));
        Type(Item<QLineEdit>(&browser, 338), "D7");
        Item<QLineEdit>(&browser, 328)->clear();
        auto* index = Item<QComboBox>(&browser, 334);
        index->setCurrentIndex(index->findText("I2"));
        auto* datatype = Item<QComboBox>(&browser, 335);
        datatype->setCurrentIndex(datatype->findText("Unsigned 16-bit"));
        Press(&browser, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(dialog.entry.GetController(), 1);
    EXPECT_EQ(dialog.address->text(), "D7");
    EXPECT_EQ(dialog.index->currentText(), "I2");
    EXPECT_EQ(dialog.datatype->currentText(), "Unsigned 16-bit");
    EXPECT_EQ(dialog.name->text(), "");

    // Cancel leaves the controls; an address the driver refuses is not handed back.
    for (const auto which : {QDialogButtonBox::Cancel, QDialogButtonBox::Ok}) {
        Browse(dialog, [which](CDiaIOBrowser& browser) {
            Type(Item<QLineEdit>(&browser, 338), which == QDialogButtonBox::Ok ? "X99" : "D202");
            Press(&browser, which);
        });
        EXPECT_EQ(dialog.address->text(), "D7");
        EXPECT_EQ(dialog.index->currentText(), "I2");
    }
}

// Controller 1's addresses are at most 12 characters long, controller 2's 20: the address
// edit of the browser and of the entry takes the length of the controller chosen. A typed
// controller-2 address was cut at controller 1's length.
TEST_F(IOBrowserTest, TheAddressEditTakesTheLengthOfTheChosenControllersAddresses)
{
    const QString longAddress = "MW65535/UL#99";
    ASSERT_GT(longAddress.size(), 12);
    DIOValue field;
    field.SetText("D201");
    BrowserEntryDialog dialog(field);
    dialog.show();
    EXPECT_EQ(dialog.address->maxLength(), 12);
    Browse(dialog, [&](CDiaIOBrowser& browser) {
        auto* address = Item<QLineEdit>(&browser, 338);
        EXPECT_EQ(address->maxLength(), 12);
        QTest::mouseClick(Item<QRadioButton>(&browser, 1456), Qt::LeftButton, {}, QPoint(5, 8));
        EXPECT_EQ(address->maxLength(), 20);
        address->selectAll();
        QTest::keyClicks(address, longAddress);
        EXPECT_EQ(address->text(), longAddress);
        Item<QLineEdit>(&browser, 328)->clear();
        Press(&browser, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(dialog.entry.GetController(), 2);
    EXPECT_EQ(dialog.address->maxLength(), 20);
    EXPECT_EQ(dialog.address->text(), longAddress);

    // Back on controller 1 the edit takes 12 characters again.
    Browse(dialog, [&](CDiaIOBrowser& browser) {
        QTest::mouseClick(Item<QRadioButton>(&browser, 1455), Qt::LeftButton, {}, QPoint(5, 8));
        auto* address = Item<QLineEdit>(&browser, 338);
        address->selectAll();
        QTest::keyClicks(address, "D65535/UL#9999");
        EXPECT_EQ(address->text(), "D65535/UL#99");
        Press(&browser, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(dialog.entry.GetController(), 1);
    EXPECT_EQ(dialog.address->text(), "D65535/UL#99");
}

TEST_F(IOBrowserTest, ColumnWidthsAndPlacementReturnAndUnusablePlacesAreIgnored)
{
    DIOValue field;
    BrowserEntryDialog dialog(field);
    dialog.show();
    QRect first;
    Browse(dialog, [&first](CDiaIOBrowser& browser) {
        // The first opening lays the Name column out at two fifths of the list; the list's
        // own default column width was once taken for a width the user had left.
        auto* list = Item<CJQListCtrl>(&browser, 984);
        EXPECT_EQ(list->columnWidth(CDiaIOBrowser::kNameColumn), 2 * ((list->width() - 20) / 5));
        browser.setGeometry(40, 50, 520, 470);
        Item<CJQListCtrl>(&browser, 984)->setColumnWidth(CDiaIOBrowser::kCommentColumn, 133);
        first = browser.geometry();
        EXPECT_TRUE(browser.grab().save("io-browser.png"));
        Press(&browser, QDialogButtonBox::Cancel);
    });
    EXPECT_EQ(SettingsStore::Instance().GetProfileString(kPlaceSection, kPlaceKey), "50,40,520,560");
    Browse(dialog, [&first](CDiaIOBrowser& browser) {
        EXPECT_EQ(browser.geometry(), first);
        EXPECT_EQ(Item<CJQListCtrl>(&browser, 984)->columnWidth(CDiaIOBrowser::kCommentColumn), 133);
        // The list grew with the dialog.
        EXPECT_GT(Item<CJQListCtrl>(&browser, 984)->width(), 444);
        Press(&browser, QDialogButtonBox::Cancel);
    });
    // A place lower than the opening size opened at the opening size instead.
    SettingsStore::Instance().WriteProfileString(kPlaceSection, kPlaceKey, "60,30,440,470");
    Browse(dialog, [](CDiaIOBrowser& browser) {
        EXPECT_EQ(browser.geometry(), QRect(30, 60, 440, 380));
        Press(&browser, QDialogButtonBox::Cancel);
    });
    // Fault: a place of no size, off every screen or without numbers moved the dialog there.
    for (const char* stored : {"50,40,50,560", "50,40,520,40", "-5000,-5000,-4000,-4000", "top"}) {
        SCOPED_TRACE(stored);
        SettingsStore::Instance().WriteProfileString(kPlaceSection, kPlaceKey, stored);
        Browse(dialog, [](CDiaIOBrowser& browser) {
            EXPECT_GT(browser.width(), 0);
            EXPECT_GT(browser.height(), 0);
            EXPECT_TRUE(browser.geometry().intersects(QGuiApplication::primaryScreen()->geometry()));
            Press(&browser, QDialogButtonBox::Cancel);
        });
    }
}

} // namespace
} // namespace td::test
