// The IO address entry on a real dialog, driven offscreen with Qt Test input, over a
// project whose controllers are bound to the real register test plug-ins ("D100" and
// "MW100"): typed addresses, names and station prefixes, the data-type list, the index
// registers, the scaling controls, the button's colours and the internal-variables
// configuration.

#include "core/ActiveDocumentSeam.h"
#include "core/Validation.h"
#include "core/fields/DIOValue.h"
#include "driverhost/IORefFixture.h"
#include "setup/DPortSel.h"
#include "setup/DSetupNetService.h"
#include "setup/DSetupNetServices.h"
#include "setup/SetupAccessors.h"
#include "support/ReplaceText.h"
#include "ui/dialogs/CIOButton.h"
#include "ui/dialogs/CIOEdit.h"
#include "ui/dialogs/IOAddressEntry.h"
#include "ui/dialogs/IOBrowserSeam.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace td::test {
namespace {

constexpr int32_t kNetworkModel = 137; // TAVIRO70_420: two controllers, internal variables, index registers, JDTP
constexpr int32_t kNoIndexModel = 87;   // TAVIRO5_100: no index registers

// A dialog with one address entry and an edit the focus can move on to.
class EntryDialog : public QDialog {
public:
    explicit EntryDialog(DIOValue& field, bool typedLists = false)
    {
        auto* layout = new QVBoxLayout(this);
        address = new CIOEdit(this);
        button = new CIOButton(this);
        index = new QComboBox(this);
        datatype = new QComboBox(this);
        name = new QLineEdit(this);
        next = new QLineEdit(this);
        index->setEditable(typedLists);
        datatype->setEditable(typedLists);
        for (QWidget* w : std::vector<QWidget*>{address, button, index, datatype, name, next})
            layout->addWidget(w);
        entry.Init(nullptr, address, button, index, datatype, name, &field);
    }

    // Types the text into the emptied address edit and leaves it with Tab.
    void Type(const QString& text)
    {
        test::Type(address, text);
        next->setFocus();
    }
    QStringList DatatypeItems() const
    {
        QStringList items;
        for (int i = 0; i < datatype->count(); ++i)
            items << datatype->itemText(i);
        return items;
    }

    CIOEdit* address;
    CIOButton* button;
    QComboBox* index;
    QComboBox* datatype;
    QLineEdit* name;
    QLineEdit* next;
    IOAddressEntry entry;
};

class Document : public ActiveDocument {
public:
    bool IsModified() const override { return modified; }
    void SetModified(bool on) override { modified = on; }
    bool modified = false;
};

class IOAddressEntryTest : public IORefTest {
protected:
    int32_t Model() const override { return kNetworkModel; }
    void SetUp() override
    {
        IORefTest::SetUp();
        Bind("drv_ioref_d", 1);
        Bind("drv_ioref_mw", 2);
        ASSERT_NE(GetSetupNetServices(), nullptr);
        GetSetupNetServices()->Init();
        auto* client = dynamic_cast<DSetupNetServiceJDTPClient*>(GetSetupNetServices()->FindService(122));
        ASSERT_NE(client, nullptr);
        client->servers[2].SetText("10.0.0.3"); // station 3
        GetSetupPortSel()->plcPort.SetPortValue(DPortSel::PortRS232);
        DIONaming named(1);
        named.SetIOAddress("D200");
        named.SetIOName("PumpOn");
        ASSERT_NE(NameList(1)->AddNew(named), nullptr);
        ClearValidationMessage();
    }
};

struct TypedCase {
    const char* typed;
    bool valid;
    const char* address;  // the field's address afterwards
    const char* shown;    // the address edit afterwards
    const char* datatype; // the data-type combo afterwards
    const char* name;     // the name edit afterwards
    const char* message;  // the validation message of a refusal
};

TEST_F(IOAddressEntryTest, TypedTextsGiveFieldShownTextsAndMessages)
{
    const TypedCase cases[] = {
        {"", true, "", "", "", "", ""},
        {"D100", true, "D100", "D100", "Signed 16-bit", "", ""},
        {"D100/L", true, "D100/L", "D100", "Signed 32-bit", "", ""},
        {"PumpOn", true, "D200", "D200", "Signed 16-bit", "PumpOn", ""},
        {"0>D7", true, "0>D7", "0>D7", "Signed 16-bit", "", ""},
        {"3>D7/U", true, "3>D7/U", "3>D7", "Unsigned 16-bit", "", ""},
        {"-2>D7", false, nullptr, "-2>D7", nullptr, nullptr, "Invalid JDTP station specified"},
        {"5>D7", false, nullptr, "5>D7", nullptr, nullptr, "Invalid JDTP station specified"},
        {"X100", false, nullptr, "X100", nullptr, nullptr, "Validation error"}, // the driver's text
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.typed);
        DIOValue field;
        field.SetText("D1");
        EntryDialog dialog(field);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        dialog.Type(c.typed);
        ClearValidationMessage();
        EXPECT_EQ(dialog.entry.CheckAddress(true), c.valid);
        EXPECT_EQ(dialog.address->text().toStdString(), c.shown);
        if (c.valid) {
            // Fault: the field kept its old address or the controls showed another one.
            EXPECT_EQ(field.GetAddress(), c.address);
            EXPECT_EQ(dialog.datatype->currentText().toStdString(), c.datatype);
            EXPECT_EQ(dialog.name->text().toStdString(), c.name);
            EXPECT_TRUE(dialog.entry.UpdateData(true));
            EXPECT_EQ(field.GetAddress(), c.address);
        } else {
            // Fault: a refused address was taken, or the user was not led back to it.
            EXPECT_EQ(GetValidationMessage(), c.message);
            EXPECT_TRUE(dialog.address->hasFocus());
            EXPECT_EQ(dialog.address->selectedText(), dialog.address->text());
        }
    }
}

TEST_F(IOAddressEntryTest, TheDefaultStationPrefixesATypedAddressUnlessResolutionIsOff)
{
    auto* client = dynamic_cast<DSetupNetServiceJDTPClient*>(GetSetupNetServices()->FindService(122));
    client->enabled.SetValue(true);
    m_project->defaultJdtpStation.SetValue(3);
    DIOValue field;
    EntryDialog dialog(field);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.Type("D7");
    EXPECT_EQ(field.GetAddress(), "3>D7");
    EXPECT_EQ(dialog.address->text(), "3>D7");
    // A station the user typed stays as it is.
    dialog.Type("0>D8");
    EXPECT_EQ(field.GetAddress(), "0>D8");

    dialog.entry.SetStationResolution(false);
    dialog.Type("D9");
    EXPECT_EQ(field.GetAddress(), "D9");
}

TEST_F(IOAddressEntryTest, DatatypeListFollowsTheDriversSortNumbersAndKeepsTheFieldsAddress)
{
    DIOValue field;
    field.SetText("D100/UL");
    EntryDialog dialog(field);
    // Fault: types listed by their codes (Unsigned 16-bit before Signed 16-bit's order, or
    // Preset 32-bit before Unsigned 32-bit), or the trial types left on the field.
    EXPECT_EQ(dialog.DatatypeItems(),
              QStringList({"Signed 16-bit", "Unsigned 16-bit", "Signed 32-bit", "Unsigned 32-bit", "Preset 32-bit",
                           "Float with exponent", "BCD Float"}));
    for (int i = 1; i < dialog.datatype->count(); ++i)
        EXPECT_LT(dialog.datatype->itemData(i - 1).toInt(), dialog.datatype->itemData(i).toInt());
    EXPECT_EQ(field.GetAddress(), "D100/UL");
    EXPECT_EQ(dialog.datatype->currentText(), "Unsigned 32-bit");

    // Choosing another type rebuilds the address with it.
    dialog.datatype->setCurrentIndex(dialog.datatype->findText("Float with exponent"));
    emit dialog.datatype->activated(dialog.datatype->currentIndex());
    EXPECT_EQ(field.GetAddress(), "D100/F");
    EXPECT_EQ(dialog.address->text(), "D100");
}

TEST_F(IOAddressEntryTest, IndexRegistersAreOfferedAndTakenOnlyWhereTheTerminalHasThem)
{
    DIOValue field;
    field.SetText("D100#2");
    EntryDialog dialog(field);
    ASSERT_TRUE(dialog.index->isEnabled());
    EXPECT_EQ(dialog.index->itemText(0), "");
    EXPECT_EQ(dialog.index->itemText(1), "I1");
    EXPECT_EQ(dialog.index->currentText(), "I2");
    dialog.index->setCurrentIndex(dialog.index->findText("I3"));
    emit dialog.index->activated(dialog.index->currentIndex());
    EXPECT_EQ(field.GetAddress(), "D100#3");
    dialog.entry.Enable(false);
    dialog.entry.Enable(true);
    EXPECT_TRUE(dialog.index->isEnabled());
}

TEST_F(IOAddressEntryTest, ATypedIndexOrTypeIsTakenWhenTheUserLeavesTheList)
{
    DIOValue field;
    field.SetText("D100");
    EntryDialog dialog(field, true);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.index->setFocus();
    QTest::keyClicks(dialog.index->lineEdit(), "I4");
    dialog.next->setFocus();
    EXPECT_EQ(field.GetAddress(), "D100#4");
    dialog.datatype->lineEdit()->selectAll();
    dialog.datatype->setFocus();
    QTest::keyClicks(dialog.datatype->lineEdit(), "signed 32-BIT");
    dialog.next->setFocus();
    // Fault: the typed type was ignored, or its case made it unknown.
    EXPECT_EQ(field.GetAddress(), "D100/L#4");
    EXPECT_EQ(dialog.datatype->currentText(), "Signed 32-bit");

    // A type the driver cannot build the typed address with gives way to the address's
    // own type.
    dialog.datatype->lineEdit()->setText("HEX 16-bit");
    dialog.Type("D5");
    // Fault: the field kept D100 while the edit showed D5.
    EXPECT_EQ(field.GetAddress(), "D5#4");
    EXPECT_EQ(dialog.datatype->currentText(), "Signed 16-bit");
}

// The data-type list is filled again whenever it takes the focus, for the address the
// field holds then, with its text selected; it kept the types of the address it was filled
// for.
TEST_F(IOAddressEntryTest, TheDatatypeListIsFilledAgainWhenItTakesTheFocus)
{
    DIOValue field;
    EntryDialog dialog(field, true);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_TRUE(dialog.DatatypeItems().isEmpty());
    // The field and its address change behind the list, as another control of a page
    // changes them.
    field.SetText("D100/UL");
    dialog.address->setText("D100");
    dialog.datatype->setFocus();
    EXPECT_EQ(dialog.DatatypeItems(),
              QStringList({"Signed 16-bit", "Unsigned 16-bit", "Signed 32-bit", "Unsigned 32-bit", "Preset 32-bit",
                           "Float with exponent", "BCD Float"}));
    dialog.datatype->setCurrentIndex(dialog.datatype->findText("Unsigned 32-bit"));
    dialog.next->setFocus();
    dialog.datatype->setFocus();
    EXPECT_EQ(dialog.datatype->currentText(), "Unsigned 32-bit");
    EXPECT_EQ(dialog.datatype->lineEdit()->selectedText(), "Unsigned 32-bit");
    EXPECT_EQ(field.GetAddress(), "D100/UL");
}

class NoIndexEntryTest : public IORefTest {
protected:
    int32_t Model() const override { return kNoIndexModel; }
    void SetUp() override
    {
        IORefTest::SetUp();
        Bind("drv_ioref_d", 1);
    }
};

TEST_F(NoIndexEntryTest, TheIndexComboStaysDisabledWithoutIndexRegisters)
{
    DIOValue field;
    EntryDialog dialog(field);
    EXPECT_EQ(dialog.index->count(), 1);
    EXPECT_FALSE(dialog.index->isEnabled());
    dialog.entry.Enable(true);
    EXPECT_FALSE(dialog.index->isEnabled());
}

// The buttons are enabled, and show their colours, only while an IO browser is installed.
struct InstalledBrowser {
    InstalledBrowser() { SetIOBrowserDialog([](IOAddressEntry&, QWidget*) { return false; }); }
    ~InstalledBrowser() { SetIOBrowserDialog(nullptr); }
};

QColor faceOf(CIOButton& button)
{
    return button.grab().toImage().pixelColor(5, button.height() / 2);
}

TEST_F(IOAddressEntryTest, TheButtonShowsTheControllerAndAMissingDriverFallsBackToOne)
{
    const InstalledBrowser browser;
    DIOValue field;
    field.SetText("MW100@2");
    EntryDialog dialog(field);
    dialog.button->resize(60, 24);
    EXPECT_EQ(dialog.entry.GetController(), 2);
    EXPECT_EQ(faceOf(*dialog.button), QColor(0, 0, 128));
    dialog.entry.SetDriverIndex(1);
    EXPECT_EQ(faceOf(*dialog.button), dialog.button->palette().color(QPalette::Button));

    m_project->SetPlcDriver(nullptr, 2);
    dialog.entry.SetDriverIndex(2);
    // Fault: an entry whose controller lost its driver asked a driver that is not there.
    EXPECT_EQ(dialog.entry.GetController(), 1);
    EXPECT_EQ(dialog.button->ColorIndex(), 0);
}

TEST_F(IOAddressEntryTest, HexadecimalTypesFixGainAndOffsetAndOthersFreeThem)
{
    DIOValue field;
    field.SetText("D100");
    EntryDialog dialog(field);
    QLineEdit gain, offset, rangeMin, rangeMax, width, decimals;
    double gainValue = 5, offsetValue = 7, minValue = -1, maxValue = -1;
    IOAddressEntry::Scaling scaling;
    scaling.gain = &gain;
    scaling.offset = &offset;
    scaling.rangeMin = &rangeMin;
    scaling.rangeMax = &rangeMax;
    scaling.width = &width;
    scaling.decimals = &decimals;
    scaling.fillRange = true;
    scaling.gainValue = &gainValue;
    scaling.offsetValue = &offsetValue;
    scaling.rangeMinValue = &minValue;
    scaling.rangeMaxValue = &maxValue;
    dialog.entry.AttachScaling(scaling);

    dialog.datatype->setCurrentIndex(dialog.datatype->findText("Unsigned 16-bit"));
    emit dialog.datatype->activated(dialog.datatype->currentIndex());
    EXPECT_TRUE(gain.isEnabled());
    EXPECT_EQ(rangeMin.text(), "0");
    EXPECT_EQ(rangeMax.text(), "65535");
    EXPECT_EQ(width.text(), "6");
    EXPECT_EQ(maxValue, 65535);

    // The register driver has no hexadecimal type: its list offers none, and the entry
    // applies one chosen through the edit of an editable list.
    dialog.datatype->setEditable(true);
    dialog.datatype->setEditText("HEX 16-bit");
    dialog.entry.ApplyDatatypeToScaling(true);
    EXPECT_FALSE(gain.isEnabled());
    EXPECT_FALSE(offset.isEnabled());
    EXPECT_EQ(gain.text(), "1");
    EXPECT_EQ(offset.text(), "0");
    EXPECT_EQ(gainValue, 1);
    EXPECT_EQ(offsetValue, 0);
    EXPECT_EQ(rangeMax.text(), "65535");
}

bool g_browserOpened = false;

TEST_F(IOAddressEntryTest, TheButtonOpensTheInstalledBrowserAndNothingWithoutOne)
{
    DIOValue field;
    EntryDialog dialog(field);
    g_browserOpened = false;
    // Whatever an earlier test of the process installed.
    SetIOBrowserDialog(nullptr);
    QTest::mouseClick(dialog.button, Qt::LeftButton);
    EXPECT_FALSE(g_browserOpened);
    SetIOBrowserDialog([](IOAddressEntry& entry, QWidget*) {
        g_browserOpened = entry.GetAddressEdit() != nullptr;
        return true;
    });
    QTest::mouseClick(dialog.button, Qt::LeftButton);
    SetIOBrowserDialog(nullptr);
    EXPECT_TRUE(g_browserOpened);
}

TEST_F(IOAddressEntryTest, InternalVariablesOfferTheirDriversConfigurationOncePerProject)
{
    auto intern = std::make_unique<CPLCDriver>((std::filesystem::path(TD_DRIVER_DIR) / "Intern.so").string());
    ASSERT_TRUE(intern->IsBound());
    m_project->SetPlcDriver(std::move(intern), 8);
    ASSERT_NE(m_project->GetPlcDriver(8), nullptr);
    Document document;
    ActiveDocument* previous = SetActiveDocument(&document);

    const InstalledBrowser browser;
    DIOValue field;
    EntryDialog dialog(field);
    int opened = 0;
    const auto cancelSheet = [&] {
        QTimer::singleShot(0, [&] {
            if (QWidget* sheet = QApplication::activeModalWidget()) {
                ++opened;
                sheet->close();
            }
        });
    };
    cancelSheet();
    dialog.entry.SetDriverIndex(8);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(document.modified);
    EXPECT_EQ(dialog.button->ColorIndex(), 2);
    EXPECT_EQ(faceOf(*dialog.button), QColor(0, 128, 0));

    // Fault: the configuration opened again on every switch to the internal variables.
    cancelSheet();
    dialog.entry.SetDriverIndex(8);
    QApplication::processEvents();
    EXPECT_EQ(opened, 1);
    SetActiveDocument(previous);
}

} // namespace
} // namespace td::test
