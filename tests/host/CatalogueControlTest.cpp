// The catalogue control inside the real host, with the real help tool and property bag:
// its COM surface, its keys, and its state kept in bags, streams and between host starts.

#include "CatalogueHostEnvironment.h"

#include "CCatalogue.h"
#include "ConnectionPoints.h"
#include "ControlWindow.h"
#include "IJQCatalogue.h"
#include "OpenCatalogueNames.h"
#include "UserAnswers.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>

using namespace td;
using namespace td::testing;

namespace {

// Runs act, accepting each message box that comes up and cancelling each file dialog; what
// came up, in order: "message: " and the box's text, or "save as".
std::vector<std::string> answerSaveQuestions(const std::function<void()>& act)
{
    // The act blocks inside the nested event loop of the dialog it opens, so the answers have to
    // come from a timer that fires in that loop. The result is empty when nothing came up, which
    // lets a test compare the whole conversation at once.
    std::vector<std::string> asked;
    QTimer poll;
    poll.setInterval(5);
    // The captured list is declared before the timer and so outlives it, and the connection ends
    // when the timer is destroyed on return. A tick without a modal window does nothing, because
    // qobject_cast of null gives null.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            asked.push_back("message: " + box->text().toStdString());
            // Closing the box ends its nested loop and lets the act run on, perhaps into the next
            // dialog, which a later tick answers.
            box->accept();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            asked.push_back("save as");
            dialog->reject();
        }
    });
    poll.start();
    act();
    return asked;
}

// Closes the next message box and keeps its text (and its title in title).
QString answerBox(const std::function<void()>& act, QString* title = nullptr)
{
    // Stays empty when no box came up. If several come up they are all closed and the text of the
    // last one is kept, so a test that cares about the number must count for itself.
    QString text;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            if (title)
                *title = box->windowTitle();
            box->accept();
        }
    });
    poll.start();
    act();
    return text;
}

} // namespace

// The fixture works on the files from outside the control: write and labelsOnDisk use a catalogue
// object of their own, while the tests change the files through the hosted control's keys, menus
// and interface. The window helpers need a running host with the control in its first tab, so
// startControl, or startHost and hostedObject, comes before them.
class CatalogueControlTest : public CatalogueHostEnvironment {
protected:
    // A catalogue file in the libraries folder with items of these labels.
    std::string write(const std::string& name, const std::vector<std::string>& labels) const
    {
        // Each item goes in at the current size, which is the end, so the labels stand in the file
        // in the order given. Truncate replaces a file of the same name. The file object closes as
        // the function returns, so the caller can open the returned path at once.
        catalogue::CCatalogue shelf;
        for (const std::string& label : labels) {
            auto item = std::make_unique<catalogue::CCatalogueOb>();
            item->SetLabel(label);
            shelf.InsertAt(shelf.GetSize(), std::move(item));
        }
        QFile file(QString::fromStdString((libraries() / name).string()));
        EXPECT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
        shelf.Store(file, true);
        return file.fileName().toStdString();
    }
    static std::vector<std::string> labelsOnDisk(const std::string& path)
    {
        // Reads through a fresh catalogue object rather than the control, so it shows what was
        // really saved and not what the control holds in memory. Open gives 0 for success.
        catalogue::CCatalogue shelf;
        EXPECT_EQ(shelf.Open(QString::fromStdString(path)), 0);
        std::vector<std::string> all;
        for (int i = 0; i < shelf.GetSize(); ++i)
            all.push_back(shelf.GetAt(i)->GetLabel());
        return all;
    }

    // Starts the host with the catalogue control only and draws it once.
    void startControl()
    {
        // The window gets a fixed size because the clicks go to fixed pixel positions, and it must
        // be active before keys are sent to it. The ASSERT macros return without a value, which is
        // why the helper returns void.
        startHost();
        m_window->resize(400, 500);
        m_window->show();
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        control = hostedObject<IJQCatalogue>(IID_IJQCatalogue);
        ASSERT_TRUE(control);
        drawn();
    }
    void drawn()
    {
        // repaint paints at once instead of waiting for the event loop, which matters because the
        // control opens the catalogues of a loaded state when it is first drawn. The events posted
        // by that drawing are then handled before the test looks.
        controlWindow()->repaint();
        QApplication::processEvents();
    }
    QWidget* controlWindow() const { return m_window->Controls()->widget(0); }
    // Found by its object name, and looked up anew on every call because the window can change as
    // catalogues open and close. The result is null while there is no such child, so tests check
    // it before they use it.
    QWidget* catalogueWindow() const { return controlWindow()->findChild<QWidget*>("28610"); }
    std::vector<std::string> collection() { return OpenCatalogueNames(*control.Get()); }
    ComPtr<IPropertyBag> bagOf(ComPtr<IJQSatchel> satchel)
    {
        // The returned interface holds a reference of its own, so a temporary satchel can be
        // passed in, as in bagOf(newBag()), and both interfaces reach the same stored values.
        ComPtr<IPropertyBag> bag;
        satchel.As(IID_IPropertyBag, bag);
        return bag;
    }
    // The first item's icon: the window is 4 cells of 50 pixels wide, icons at the top.
    void clickFirstItem()
    {
        // The first cell covers x from 0 to 49, so 25 is its middle, and 19 lies on the icon
        // rather than on the label below it.
        ASSERT_TRUE(catalogueWindow());
        QTest::mouseClick(catalogueWindow(), Qt::LeftButton, Qt::NoModifier, QPoint(25, 19));
    }

    // Opens the catalogue, copies its first item and makes its file read-only behind the
    // control's back.
    void copyFirstItemOfReadOnly(const std::string& path)
    {
        // The order matters: the file is opened while it is still writable and the item is copied,
        // and only then are the write permissions removed. The next paste is therefore the first
        // save that meets the read-only file.
        control->Open(Utf8ToWide(path));
        clickFirstItem();
        QTest::keyClick(catalogueWindow(), Qt::Key_C, Qt::ControlModifier);
        const QString file = QString::fromStdString(path);
        QFile::setPermissions(file, QFile::permissions(file) & ~(QFileDevice::WriteOwner | QFileDevice::WriteUser |
                                                                 QFileDevice::WriteGroup | QFileDevice::WriteOther));
    }

    // The test's own reference to the hosted object. Tests that go on after closing the host reset
    // it, so that this reference does not keep the object alive beyond its host.
    ComPtr<IJQCatalogue> control;
};

TEST_F(CatalogueControlTest, TheHostShowsTheControlTitledByItsUserTypeName)
{
    startControl();
    ASSERT_EQ(m_window->Controls()->count(), 1);
    // The tab read the class's registry name "JQCatalogue Class".
    EXPECT_EQ(m_window->Controls()->tabText(0), "Library");
    // The short form of the user type and the tool's title must both agree with the tab's text,
    // while the full form still gives the class's registry name.
    ComPtr<IOleObject> embedded;
    ASSERT_EQ(control.As(IID_IOleObject, embedded), S_OK);
    std::u16string userType;
    EXPECT_EQ(embedded->GetUserType(USERCLASSTYPE_SHORT, &userType), S_OK);
    EXPECT_EQ(userType, u"Library");
    EXPECT_EQ(embedded->GetUserType(USERCLASSTYPE_FULL, &userType), S_OK);
    EXPECT_EQ(userType, u"JQCatalogue Class");
    ComPtr<IJQTool> tool;
    ASSERT_EQ(control.As(IID_IJQTool, tool), S_OK);
    std::u16string title;
    tool->GetTitle(&title);
    EXPECT_EQ(title, u"Library");
    EXPECT_TRUE(catalogueWindow());
    uint32_t colour = 0;
    control->get_BackColor(&colour);
    EXPECT_EQ(colour, 0x00C08000u);
}

TEST_F(CatalogueControlTest, OpenActiveActiveNameAndTheLocks)
{
    startControl();
    const std::string pumps = write("Pumps.cat", {"Pump"});
    const std::string valves = write("Valves.cat", {"Valve"});
    // Open reports S_OK even for a file that does not exist and tells the user in a message box
    // instead. Without the timer in answerBox the call would wait for that box for ever.
    answerBox([&] { EXPECT_EQ(control->Open(Utf8ToWide((libraries() / "none.cat").string())), S_OK); });
    EXPECT_TRUE(collection().empty()) << "a file that does not open is not kept";
    EXPECT_EQ(control->Open(Utf8ToWide(pumps)), S_OK);
    EXPECT_EQ(control->Open(Utf8ToWide(valves)), S_OK);
    EXPECT_EQ(collection(), (std::vector<std::string>{pumps, valves}));
    // Starts at -1 so that a call that writes nothing shows up. The catalogue opened last becomes
    // the active one, here index 1 of two.
    int32_t active = -1;
    control->get_Active(&active);
    EXPECT_EQ(active, 1);
    // With two catalogues only 0 and 1 are valid. The 7 must be ignored and leave index 0 active,
    // which the name read next proves.
    control->put_Active(0);
    control->put_Active(7);
    std::u16string name;
    control->get_ActiveName(&name);
    EXPECT_EQ(WideToUtf8(name), pumps);

    // The lock acts on the active catalogue, here Pumps, and is the write permission of its file
    // rather than a flag in memory. IsLocked answers yes with S_OK.
    EXPECT_EQ(control->Lock(), S_OK);
    EXPECT_FALSE(QFile::permissions(QString::fromStdString(pumps)) & QFileDevice::WriteOwner);
    EXPECT_EQ(control->IsLocked(), S_OK);
    EXPECT_EQ(control->Unlock(), S_OK);
    EXPECT_TRUE(QFile::permissions(QString::fromStdString(pumps)) & QFileDevice::WriteOwner);

    // Close also takes the active catalogue, so Pumps goes and Valves stays. One catalogue is
    // left, so no dialog for a new file comes up.
    EXPECT_EQ(control->Close(), S_OK);
    EXPECT_EQ(collection(), std::vector<std::string>{valves});
}

TEST_F(CatalogueControlTest, F1AsksTheHelpToolForTheControlAndPassesTheKeyOn)
{
    startControl();
    control->Open(Utf8ToWide(write("Pumps.cat", {"Pump"})));
    clickFirstItem();
    catalogueWindow()->setFocus();
    // Takes away the requests gathered up to here, so that the list read after the key press holds
    // only what F1 caused.
    takeRequests();
    QTest::keyClick(catalogueWindow(), Qt::Key_F1);
    const auto requests = takeRequests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.front().file, "help.chm");
    EXPECT_EQ(requests.front().context, 410000);
    // The key passed on to the catalogue window's parents asked for the help once at each,
    // three times in all.
    const auto asked = std::count_if(requests.begin(), requests.end(), [](const HelpRequest& request) {
        return request.file == "help.chm" && request.context == 410000;
    });
    EXPECT_EQ(asked, 1);
}

TEST_F(CatalogueControlTest, KeysCopyPasteAndRemoveInTheWindowAndEditInTheLabelEditor)
{
    startControl();
    const std::string pumps = write("Pumps.cat", {"Pump", "Valve"});
    control->Open(Utf8ToWide(pumps));
    clickFirstItem();
    QTest::keyClick(catalogueWindow(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(catalogueWindow(), Qt::Key_V, Qt::ControlModifier);
    // The paste goes to the end, not beside the copied item: Pump, Valve becomes Pump, Valve,
    // Pump. The check reads the file, so every key must have saved its change before it returns.
    EXPECT_EQ(labelsOnDisk(pumps), (std::vector<std::string>{"Pump", "Valve", "Pump"}));
    // Selects index 0 explicitly, so that Delete does not depend on what the paste left selected.
    // Removing it from Pump, Valve, Pump leaves Valve, Pump.
    clickFirstItem();
    QTest::keyClick(catalogueWindow(), Qt::Key_Delete);
    EXPECT_EQ(labelsOnDisk(pumps), (std::vector<std::string>{"Valve", "Pump"}));

    // A click on the selected item's label opens the editor; Delete there deletes text.
    clickFirstItem();
    const QPoint label(25, 50);
    QTest::mouseClick(catalogueWindow(), Qt::LeftButton, Qt::NoModifier, label);
    auto* editor = catalogueWindow()->findChild<QPlainTextEdit*>();
    ASSERT_TRUE(editor && editor->isVisible());
    // Home puts the cursor in front of the text, Delete takes the V of Valve, and Return ends the
    // edit and saves it. Had the window handled Delete itself, the whole item would be gone
    // instead of one letter.
    QTest::keyClick(editor, Qt::Key_Home);
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(labelsOnDisk(pumps), (std::vector<std::string>{"alve", "Pump"}));
}

TEST_F(CatalogueControlTest, ABagOpensItsExistingCataloguesAtTheFirstDrawing)
{
    // Must come before startHost. The control under test is created and placed by the test itself,
    // so that loading and first drawing can be looked at separately.
    setHostValue("Controls", "");
    startHost();
    const std::string pumps = write("Pumps.cat", {"Pump"});
    auto satchel = newBag();
    auto bag = bagOf(satchel);
    // The bag holds a count and then one name for each number from 1 up to it. The spelling
    // OpenCatalougeString is part of the stored format and has to match letter for letter.
    const VARIANT two = VARIANT::I4(2);
    bag->Write(u"NumberOfStrings", &two);
    const VARIANT missing = VARIANT::Bstr(Utf8ToWide((libraries() / "gone.cat").string()));
    const VARIANT existing = VARIANT::Bstr(Utf8ToWide(pumps));
    bag->Write(u"OpenCatalougeString1", &missing);
    bag->Write(u"OpenCatalougeString2", &existing);

    auto created = create<IJQCatalogue>(CLSID_JQCatalogue, IID_IJQCatalogue);
    ComPtr<IPersistPropertyBag> persist;
    ASSERT_EQ(created.As(IID_IPersistPropertyBag, persist), S_OK);
    ASSERT_EQ(persist->Load(bag.Get(), nullptr), S_OK);
    // Starts at 1, so the 0 expected below can only come from the control.
    uint32_t colour = 1;
    created->get_BackColor(&colour);
    EXPECT_EQ(colour, 0u) << "no BackColor loads black";
    control = created;
    // Both names are counted here, even that of the missing file, since no file has been touched
    // yet.
    EXPECT_EQ(collection().size(), 2u) << "opened at the first drawing, not on loading";

    ComPtr<IControlWindow> placed;
    ASSERT_EQ(created.As(IID_IControlWindow, placed), S_OK);
    QWidget* window = nullptr;
    placed->CreateControlWindow(nullptr, &window);
    // The first drawing opens the files, and the missing one brings up a message box in the middle
    // of painting, so showing and repainting have to run under answerBox. Afterwards only the
    // existing catalogue is left in the collection.
    answerBox([&] {
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        window->repaint();
    });
    EXPECT_EQ(collection(), std::vector<std::string>{pumps});

    // Saving writes what is open now, not what was loaded: the count falls from 2 to 1 because the
    // missing file was dropped at the drawing.
    auto saved = newBag();
    ASSERT_EQ(persist->Save(bagOf(saved).Get(), true, true), S_OK);
    VARIANT number;
    ASSERT_EQ(bagOf(saved)->Read(u"NumberOfStrings", &number, nullptr), S_OK);
    EXPECT_EQ(number.integer, 1);
    VARIANT back;
    ASSERT_EQ(bagOf(saved)->Read(u"BackColor", &back, nullptr), S_OK);
    EXPECT_EQ(back.vt, VT_R8);
    // The window was created without a parent and does not belong to the host, so the test has to
    // take it down itself.
    placed->DestroyControlWindow();
}

TEST_F(CatalogueControlTest, TheDefaultColourIsSavedAsANumberAndDuplicateNamesAreReportedOnce)
{
    auto created = create<IJQCatalogue>(CLSID_JQCatalogue, IID_IJQCatalogue);
    ComPtr<IPersistPropertyBag> persist;
    ASSERT_EQ(created.As(IID_IPersistPropertyBag, persist), S_OK);
    auto saved = newBag();
    ASSERT_EQ(persist->Save(bagOf(saved).Get(), true, true), S_OK);
    VARIANT back;
    ASSERT_EQ(bagOf(saved)->Read(u"BackColor", &back, nullptr), S_OK);
    EXPECT_EQ(back.vt, VT_R8);
    // The default colour 0x00C08000 as a decimal number: 0xC0 * 65536 + 0x80 * 256 = 12582912 +
    // 32768 = 12615680. A double holds every 32-bit colour exactly.
    EXPECT_EQ(back.real, 12615680.0);

    auto bag = bagOf(newBag());
    const VARIANT two = VARIANT::I4(2);
    const VARIANT same = VARIANT::Bstr(u"/a/b.cat");
    bag->Write(u"NumberOfStrings", &two);
    bag->Write(u"OpenCatalougeString1", &same);
    bag->Write(u"OpenCatalougeString2", &same);
    // None of the three fits an unsigned 32-bit colour: one is below 0, one above 4294967295 and
    // one is no number. Each must load as black and not fail the whole load, so Load still gives
    // S_OK.
    for (const double damaged : {-1.0, 1e20, std::numeric_limits<double>::quiet_NaN()}) {
        const VARIANT colour = VARIANT::R8(damaged);
        bag->Write(u"BackColor", &colour);
        // Counted anew for each load. answerBox would keep only the last text and could not show
        // that a second box came up.
        int boxes = 0;
        QString text;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++boxes;
                text = box->text();
                box->accept();
            }
        });
        poll.start();
        EXPECT_EQ(persist->Load(bag.Get(), nullptr), S_OK);
        EXPECT_EQ(boxes, 1);
        // "Error PropBag->Read", naming neither the name nor what was wrong with it.
        EXPECT_EQ(text.toStdString(), "The saved state of the catalogue control could not be read in full: the "
                                      "catalogue /a/b.cat is named more than once. The catalogues it names that "
                                      "could be read are open.");
        uint32_t colourRead = 1;
        created->get_BackColor(&colourRead);
        EXPECT_EQ(colourRead, 0u) << damaged;
    }
    control = created;
    // Two equal names loaded three times still give one entry, so a load replaces the names held
    // before instead of adding to them. The control is never drawn here, so it does not matter
    // that the file does not exist.
    EXPECT_EQ(collection(), std::vector<std::string>{"/a/b.cat"});
}

TEST_F(CatalogueControlTest, TheStreamHoldsVersionExtentAndTheBagsText)
{
    auto created = create<IJQCatalogue>(CLSID_JQCatalogue, IID_IJQCatalogue);
    ComPtr<IPersistStreamInit> persist;
    ASSERT_EQ(created.As(IID_IPersistStreamInit, persist), S_OK);
    auto stream = newText();
    ASSERT_EQ(persist->Save(stream.Get(), true), S_OK);
    const std::string text = textOf(stream.Get());
    ASSERT_GT(text.size(), 12u);
    uint32_t version = 0;
    // The version is the first four bytes of the stream. It is copied out because the text's bytes
    // need not be aligned for a 32-bit read; the size check above makes sure they are there.
    std::memcpy(&version, text.data(), 4);
    EXPECT_EQ(version, 0x0300u);
    EXPECT_NE(text.find("BackColor"), std::string::npos);
    EXPECT_NE(text.find("12615680"), std::string::npos);

    // A different colour is set before loading, so that finding the default again proves that it
    // came from the stream.
    created->put_BackColor(0x123456);
    stream->Seek(0, STREAM_SEEK_SET, nullptr);
    ASSERT_EQ(persist->Load(stream.Get()), S_OK);
    uint32_t colour = 0;
    created->get_BackColor(&colour);
    EXPECT_EQ(colour, 0x00C08000u);

    std::string newer = text;
    // The version is stored low byte first, as 00 03 00 00, so a 4 in the second byte turns 0x0300
    // into 0x0400. A later version must be refused, since its layout cannot be known.
    newer[1] = 0x04;
    auto future = newText(newer);
    EXPECT_EQ(persist->Load(future.Get()), E_FAIL) << "a later version";
}

TEST_F(CatalogueControlTest, TheHostKeepsTheCataloguesAndColourBetweenStarts)
{
    startControl();
    const std::string pumps = write("Pumps.cat", {"Pump"});
    const std::string valves = write("Valves.cat", {"Valve"});
    control->Open(Utf8ToWide(pumps));
    control->Open(Utf8ToWide(valves));
    control->put_BackColor(0x00336699);
    // Each view mode chosen from the window's context menu by its mnemonics, as a user does.
    const std::pair<const char*, Qt::Key> modes[] = {
        {"icons", Qt::Key_I}, {"names", Qt::Key_N}, {"icons-and-names", Qt::Key_A}};
    for (const auto& [name, key] : modes) {
        QTimer poll;
        poll.setInterval(5);
        int step = 0;
        // The key is copied by name because C++17 lambdas cannot capture a structured binding
        // directly. The right click below blocks while the menu is open, so the timer presses the
        // keys: the first tick that finds a popup sends V, and later ones send the mode's own key.
        QObject::connect(&poll, &QTimer::timeout, [&, key = key] {
            QWidget* popup = QApplication::activePopupWidget();
            if (!popup)
                return;
            QTest::keyClick(popup, step++ == 0 ? Qt::Key_V : key);
        });
        poll.start();
        QTest::mouseClick(catalogueWindow(), Qt::RightButton, Qt::NoModifier, QPoint(25, 19));
        // Stopped before the events are processed in drawn, so that no further tick runs after the
        // menu has closed.
        poll.stop();
        drawn();
        // The pictures go to the temporary folder for a person to look at; no check depends on
        // them.
        m_window->grab().save(
            QString::fromStdString((std::filesystem::temp_directory_path() / ("catalogue-host-" + std::string(name) + ".png")).string()));
    }
    // Closing comes first and lets the host store the control's state, then the test lets go of
    // its reference. The second start thus gets a new control that knows only what was stored.
    m_window->close();
    control.Reset();

    startControl();
    EXPECT_EQ(collection(), (std::vector<std::string>{pumps, valves}));
    uint32_t colour = 0;
    control->get_BackColor(&colour);
    EXPECT_EQ(colour, 0x00336699u);
    std::u16string name;
    control->get_ActiveName(&name);
    EXPECT_FALSE(name.empty());
}

TEST_F(CatalogueControlTest, ClosingTheOnlyCatalogueAsksForANewFileInTheLibraries)
{
    startControl();
    const std::string pumps = write("Pumps.cat", {"Pump"});
    control->Open(Utf8ToWide(pumps));
    QString started;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            started = dialog->directory().absolutePath();
            // This is the name field inside Qt's own file dialog; a dialog of the desktop would
            // not have it. The name is typed without a folder, so the file lands in the folder the
            // dialog started in, which is what the test is about.
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_TRUE(name);
            QTest::keyClicks(name, "Fresh.cat");
            QTest::keyClick(name, Qt::Key_Return);
        }
    });
    poll.start();
    EXPECT_EQ(control->Close(), S_OK);
    poll.stop();
    EXPECT_EQ(started.toStdString(), libraries().string());
    const std::string fresh = (libraries() / "Fresh.cat").string();
    EXPECT_TRUE(std::filesystem::exists(fresh));
    EXPECT_EQ(collection(), std::vector<std::string>{fresh});
    std::u16string name;
    control->get_ActiveName(&name);
    EXPECT_EQ(WideToUtf8(name), fresh);
}

TEST_F(CatalogueControlTest, SetIconGivesTheActiveCatalogueTheFilesIcon)
{
    startControl();
    const std::string pumps = write("Pumps.cat", {"Pump"});
    control->Open(Utf8ToWide(pumps));
    EXPECT_EQ(control->SetIcon(Utf8ToWide(pumps)), S_OK);
    // A second catalogue object reads the file, so the icon has to be on disk and not only in the
    // control.
    catalogue::CCatalogue reread;
    ASSERT_EQ(reread.Open(QString::fromStdString(pumps)), 0);
    EXPECT_FALSE(reread.GetIcon().isNull()) << "saved with the catalogue";
}

namespace {

// Each window of the host, its second catalogue's button kept at the foot of the control.
struct HostSize {
    // A width of 0 means that the host keeps the size it has; the loop looks at the width alone.
    int width;
    int height;
};

} // namespace

TEST_F(CatalogueControlTest, TheBarAndItsWindowFollowTheHostAtEveryResize)
{
    // startControl is not used because it would resize the host, and the first round must see the
    // host's own size.
    startHost();
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    control = hostedObject<IJQCatalogue>(IID_IJQCatalogue);
    ASSERT_TRUE(control);
    QApplication::processEvents();
    control->Open(Utf8ToWide(write("Pumps.cat", {"Pump"})));
    control->Open(Utf8ToWide(write("Valves.cat", {"Valve"})));
    // With the first catalogue active, the second one's button has to stand below the catalogue
    // window, which is the case the loop measures.
    control->put_Active(0);
    // The host at its own size first, then grown and shrunk as a user drags its frame.
    const HostSize sizes[] = {{0, 0}, {1000, 800}, {500, 400}, {320, 260}, {900, 700}};
    for (const HostSize& size : sizes) {
        if (size.width)
            m_window->resize(size.width, size.height);
        QApplication::processEvents();
        SCOPED_TRACE(std::to_string(m_window->width()) + " x " + std::to_string(m_window->height()));
        ASSERT_TRUE(catalogueWindow());
        QWidget* bar = catalogueWindow()->parentWidget();
        // The second catalogue's button below the first one's window was off the control
        // at the host's size, and shrinking left the bar, its titles and padlocks wider.
        EXPECT_EQ(bar->geometry(), controlWindow()->rect());
        const QRect shown = catalogueWindow()->geometry();
        EXPECT_EQ(shown.width(), controlWindow()->width());
        // The space above the window holds the first catalogue's button and the space below it the
        // second's, so both must be equally high. With buttons of 20 pixels in a control 400 high,
        // the window would run from 20 to 380 and leave 20.
        EXPECT_EQ(controlWindow()->height() - (shown.y() + shown.height()), shown.y()) << "one button below";
    }
}

TEST_F(CatalogueControlTest, ARightClickOnAnEmptyCatalogueOffersPasteAndNew)
{
    startControl();
    control->Open(Utf8ToWide(write("Empty.cat", {})));
    // Gives the clipboard something to paste, since the test expects the Paste entry to be
    // enabled.
    QApplication::clipboard()->setText("Pump");
    bool paste = false;
    bool fresh = false;
    bool shown = false;
    // The right click does not return while the menu is open, so this call waits in the queue and
    // runs in the menu's own event loop. It only notes what it sees and closes the menu; the flags
    // are checked after the click returns.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        shown = true;
        for (const QAction* action : menu->actions()) {
            if (action->text() == "&Paste")
                paste = action->isEnabled();
            if (action->menu() && action->text() == "Cata&logue")
                for (const QAction* entry : action->menu()->actions())
                    fresh = fresh || (entry->text() == "&New" && entry->isEnabled());
        }
        menu->close();
    });
    // Nothing happened on a right click that hit no item.
    QTest::mouseClick(catalogueWindow(), Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(paste);
    EXPECT_TRUE(fresh);
}

TEST_F(CatalogueControlTest, LeavingTheHostLeavesTheCataloguesAsTheyWere)
{
    startControl();
    const std::string pumps = write("Pumps.cat", {"Pump", "Valve"});
    const std::string valves = write("Valves.cat", {"Valve"});
    control->Open(Utf8ToWide(valves));
    control->Open(Utf8ToWide(pumps));
    clickFirstItem();
    QTest::keyClick(catalogueWindow(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(catalogueWindow(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(labelsOnDisk(pumps), (std::vector<std::string>{"Pump", "Valve", "Pump"}));
    // Both files are compared byte for byte: one catalogue that was changed and saved, and one
    // that was only opened. Closing the host must write to neither.
    const std::string changed = fileText(pumps);
    const std::string unchanged = fileText(valves);
    // Every exit appended a header and an item table to each open catalogue.
    m_window->close();
    control.Reset();
    EXPECT_EQ(fileText(pumps), changed);
    EXPECT_EQ(fileText(valves), unchanged);
}

TEST_F(CatalogueControlTest, AChangeToACatalogueMadeReadOnlySaysSoBeforeAskingForAnotherFile)
{
    startControl();
    const std::string pumps = write("Pumps.cat", {"Pump"});
    copyFirstItemOfReadOnly(pumps);
    // The Save As dialog came without a word of why, and Cancel took the change back silently.
    const std::vector<std::string> asked =
        answerSaveQuestions([&] { QTest::keyClick(catalogueWindow(), Qt::Key_V, Qt::ControlModifier); });
    // The number is asserted before the entries are used, since reading asked[0] from an empty
    // list would be undefined.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_NE(asked[0].find("read-only"), std::string::npos) << asked[0];
    EXPECT_NE(asked[0].find(pumps), std::string::npos) << asked[0];
    EXPECT_EQ(asked[1], "save as");
    EXPECT_EQ(labelsOnDisk(pumps), std::vector<std::string>{"Pump"});
}

TEST_F(CatalogueControlTest, AChangeInAReadOnlyFolderSaysSoWhenItsFileMustBeWrittenAnew)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into read-only folders";
    startControl();
    const std::string pumps = write("Pumps.cat", {"Pump"});
    control->Open(Utf8ToWide(pumps));
    clickFirstItem();
    // Only the folder loses its write permission; the file itself stays writable. Saves in place
    // therefore still work, and only creating a new file beside the old one fails.
    std::filesystem::permissions(libraries(), std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                                  std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    // Ten saves in place, then the eleventh writes the file anew beside the old one.
    const std::vector<std::string> asked = answerSaveQuestions([&] {
        for (int i = 0; i < 11; ++i) {
            QTest::keyClick(catalogueWindow(), Qt::Key_C, Qt::ControlModifier);
            QTest::keyClick(catalogueWindow(), Qt::Key_V, Qt::ControlModifier);
        }
    });
    // Put back before the first ASSERT, which may leave the test early and would otherwise leave a
    // folder in which nothing can be deleted.
    std::filesystem::permissions(libraries(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
    // One message and one dialog for all eleven rounds, so the first ten saves asked nothing.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1], "save as");
    EXPECT_NE(asked[0].find("read-only"), std::string::npos) << asked[0];
    EXPECT_NE(asked[0].find(libraries().string()), std::string::npos) << asked[0];
}

namespace {

// The changes the control reports, in order.
class RecordingSink final : public com::SingleInterfaceObject<IPropertyNotifySink, IID_IPropertyNotifySink> {
public:
    // Called after a change has been made. The order of the list is the order of the changes.
    HRESULT OnChanged(int32_t dispid) override
    {
        changed.push_back(dispid);
        return S_OK;
    }
    // Asked before a change is made. Any answer but S_OK forbids it, and the question is recorded
    // even when it is refused.
    HRESULT OnRequestEdit(int32_t dispid) override
    {
        asked.push_back(dispid);
        return refuse ? S_FALSE : S_OK;
    }
    std::vector<int32_t> changed;
    std::vector<int32_t> asked;
    bool refuse = false;
};

// The number under which the control reports that its set of open catalogues has changed.
constexpr int32_t kOpenCatalogueStringsId = 1;

} // namespace

TEST_F(CatalogueControlTest, PropertyChangesReachTheContainerAndTheHostKeepsThemAtOnce)
{
    startControl();
    ComPtr<IConnectionPointContainer> container;
    ASSERT_EQ(control.As(IID_IConnectionPointContainer, container), S_OK);
    ComPtr<IConnectionPoint> point;
    ASSERT_EQ(container->FindConnectionPoint(IID_IPropertyNotifySink, point.Put()), S_OK);
    ComPtr<IConnectionPoint> none;
    // The control offers notifications of property changes but no connection point for its event
    // interface, and it must say so with this code.
    EXPECT_EQ(container->FindConnectionPoint(DIID__IJQCatalogueEvents, none.Put()), CONNECT_E_NOCONNECTION);
    IID iid;
    EXPECT_EQ(point->GetConnectionInterface(&iid), S_OK);
    EXPECT_EQ(iid, IID_IPropertyNotifySink);
    auto sink = ComPtr<RecordingSink>::Attach(new RecordingSink());
    uint32_t cookie = 0;
    ASSERT_EQ(point->Advise(sink.Get(), &cookie), S_OK);

    EXPECT_EQ(control->put_BackColor(0x00336699), S_OK);
    EXPECT_EQ(sink->asked, std::vector<int32_t>{DISPID_BACKCOLOR});
    EXPECT_EQ(sink->changed, std::vector<int32_t>{DISPID_BACKCOLOR});
    const std::string pumps = write("Pumps.cat", {"Pump"});
    control->Open(Utf8ToWide(pumps));
    EXPECT_EQ(sink->changed, (std::vector<int32_t>{DISPID_BACKCOLOR, kOpenCatalogueStringsId}));
    // The host wrote the control's state only when it closed.
    QApplication::processEvents();
    const auto state = m_window->Settings().StateFile(u"objshelf_addin.JQCatalogue");
    const std::string kept = fileText(state);
    // The colour stands in the file as a decimal number: 0x336699 = 51 * 65536 + 102 * 256 + 153 =
    // 3368601.
    EXPECT_NE(kept.find("3368601"), std::string::npos) << "the colour";
    EXPECT_NE(kept.find(pumps), std::string::npos) << "the open catalogue";

    // A container may refuse a change it is asked about.
    sink->refuse = true;
    // The refusal comes back to the caller as S_FALSE, and the colour must stay as it was.
    EXPECT_EQ(control->put_BackColor(0x00FF0000), S_FALSE);
    uint32_t colour = 0;
    control->get_BackColor(&colour);
    EXPECT_EQ(colour, 0x00336699u);
    EXPECT_EQ(point->Unadvise(cookie), S_OK);
    // A cookie is good for one withdrawal; the second use finds no connection.
    EXPECT_EQ(point->Unadvise(cookie), CONNECT_E_NOCONNECTION);
    control->put_BackColor(0x00123456);
    // The two are the first colour and the opened catalogue. Neither the refused colour nor the
    // one set after Unadvise may add to them.
    EXPECT_EQ(sink->changed.size(), 2u) << "no word after the sink was withdrawn";
}

TEST_F(CatalogueControlTest, ACatalogueSavedInAnotherFileIsKeptInTheHostsStateAtOnce)
{
    startControl();
    const std::string pumps = write("Pumps.cat", {"Pump"});
    copyFirstItemOfReadOnly(pumps);
    const std::string moved = (libraries() / "Moved.cat").string();
    UserAnswers answers;
    answers.file = QString::fromStdString(moved);
    answers.run([&] { QTest::keyClick(catalogueWindow(), Qt::Key_V, Qt::ControlModifier); });
    ASSERT_EQ(answers.boxes.size(), 1) << answers.boxes.join('|').toStdString();
    // The new file gets the whole catalogue with the pasted item, and the control goes on with
    // that file in place of the old one.
    ASSERT_EQ(labelsOnDisk(moved), (std::vector<std::string>{"Pump", "Pump"}));
    EXPECT_EQ(collection(), std::vector<std::string>{moved});
    // The host's state named the old file until the host closed: a host that died before
    // that opened the old file again.
    QApplication::processEvents();
    const std::string kept = fileText(m_window->Settings().StateFile(u"objshelf_addin.JQCatalogue"));
    EXPECT_NE(kept.find(moved), std::string::npos) << kept;
    EXPECT_EQ(kept.find(pumps), std::string::npos) << kept;
}

TEST_F(CatalogueControlTest, TheNewCatalogueDialogStartsInTheLibrariesAfterAnotherFileDialog)
{
    startControl();
    const std::string pumps = write("Pumps.cat", {"Pump"});
    control->Open(Utf8ToWide(pumps));
    // A file dialog used in another folder: Qt's dialogs start where the last one was left.
    const auto elsewhere = m_dir / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    const QString bitmap = QString::fromStdString((elsewhere / "pump.bmp").string());
    QImage picture(32, 32, QImage::Format_RGB888);
    picture.fill(qRgb(0, 128, 255));
    ASSERT_TRUE(picture.save(bitmap, "BMP"));
    UserAnswers changing;
    changing.file = bitmap;
    changing.popupKeys = {Qt::Key_I, Qt::Key_I};
    changing.run([&] {
        clickFirstItem();
        QTest::mouseClick(catalogueWindow(), Qt::RightButton, Qt::NoModifier, QPoint(25, 19));
    });
    ASSERT_TRUE(changing.boxes.isEmpty()) << changing.boxes.join('|').toStdString();
    ASSERT_TRUE(changing.file.isEmpty()) << "the icon's file dialog was used";
    QStringList started;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            started << dialog->directory().absolutePath();
            dialog->reject();
        }
    });
    poll.start();
    // Closing the only catalogue brings up the dialog for a new one. It is cancelled at once, as
    // only its starting folder matters.
    control->Close();
    poll.stop();
    // Without the mend the dialog opened in the folder of the icon.
    EXPECT_EQ(started, QStringList{QString::fromStdString(libraries().string())});
}

TEST_F(CatalogueControlTest, ClosingEveryCatalogueAndCancellingNewKeepsNoEmptyName)
{
    startControl();
    const std::string pumps = write("Pumps.cat", {"Pump"});
    control->Open(Utf8ToWide(pumps));
    const std::vector<std::string> asked = answerSaveQuestions([&] { control->Close(); });
    EXPECT_EQ(asked, std::vector<std::string>{"save as"});
    EXPECT_TRUE(collection().empty());
    QApplication::processEvents();
    // The catalogue without a file stood in the state as an empty name.
    const auto state = m_window->Settings().StateFile(u"objshelf_addin.JQCatalogue");
    // Looked at twice, because the state is written both after the change and again when the host
    // closes; a pair of empty quotes would be a name without a file.
    EXPECT_EQ(fileText(state).find("\"\""), std::string::npos) << fileText(state);
    m_window->close();
    control.Reset();
    EXPECT_EQ(fileText(state).find("\"\""), std::string::npos) << fileText(state);
    EXPECT_NE(fileText(state).find("NumberOfStrings = 0"), std::string::npos) << fileText(state);
}

TEST_F(CatalogueControlTest, ACatalogueThatCannotBeWrittenSaysWhatTheSystemSaid)
{
    startControl();
    const std::string pumps = write("Pumps.cat", {"Pump"});
    control->Open(Utf8ToWide(pumps));
    clickFirstItem();
    QTest::keyClick(catalogueWindow(), Qt::Key_C, Qt::ControlModifier);
    // The file may not grow, as on a full disk.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with EFBIG, which the control can then report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old;
    // The limit is the file's present size, so adding an item cannot fit. Only the soft limit is
    // lowered, because an ordinary process may raise that again but not the hard one.
    limit.rlim_cur = std::filesystem::file_size(pumps);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const std::vector<std::string> asked =
        answerSaveQuestions([&] { QTest::keyClick(catalogueWindow(), Qt::Key_V, Qt::ControlModifier); });
    // The limit and the handler belong to the whole process, so both are put back before any
    // ASSERT can leave the test. The limit goes first, so that no write can meet it with the
    // signal active again.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1], "save as");
    // The box named the file twice: "... cannot be saved in <file>: The catalogue <file>
    // could not be written: File too large."
    EXPECT_EQ(asked[0], "message: The catalogue Pumps cannot be saved in " + pumps + ": " + std::strerror(EFBIG) +
                            ".\nSave it in another file; Cancel takes the change back.");
    EXPECT_EQ(labelsOnDisk(pumps), std::vector<std::string>{"Pump"});
}

TEST_F(CatalogueControlTest, TheCataloguesBoxesAreTitledAsTheHost)
{
    startControl();
    const std::string pumps = write("Pumps.cat", {"Pump"});
    const std::string whole = fileText(pumps);
    // Half of the file is enough to be found but not to be read, so Open has to bring up a box.
    // The temporary stream closes at the end of this statement, before the control opens the file.
    std::ofstream(pumps, std::ios::binary | std::ios::trunc) << whole.substr(0, whole.size() / 2);
    QString title;
    answerBox([&] { control->Open(Utf8ToWide(pumps)); }, &title);
    // The box was titled with the program's file name, "td_component_host" (here the test's).
    EXPECT_EQ(title.toStdString(), "Component Host");
    EXPECT_EQ(m_window->windowTitle().toStdString(), "Component Host");
}
