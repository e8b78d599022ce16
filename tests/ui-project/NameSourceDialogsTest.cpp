// The dialogs that choose where a controller's names come from, opened as a user opens
// them (the name list's "&Connect file..." and the File menu's "&MELSEC I/O naming..."):
// the NAiS dialog detaching a name file and the tag server, its refusal without the IO
// naming module, the MELSEC dialog's start and its tag server choice with the fake tag
// server component, and the tag server's errors dialog.

#include "NameListFixture.h"

#include "ITagbridgeServer.h"
#include "support/TagbridgeConnections.h"
#include "terminal/EditionTables.h"
#include "terminal/TerminalCatalogue.h"
#include "ui/project/CDiaMelsecIONaming.h"
#include "ui/project/CDiaMewIONaming.h"
#include "ui/project/CDiaTagbridgeErrors.h"
#include "ui/project/CDialogSelectTerminal.h"

#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

namespace td::test {
namespace {

// Both numbers go straight to the main frame's OnCommand, so the tests run the command's handler
// without walking the menu.
constexpr uint32_t kMelsecNamingCommand = 30164;
constexpr uint32_t kProjectSettingsCommand = 30058;

// Works on controller 1 of the open project. A dialog blocks the call that opens it, so each test
// first hands WhenModal the steps to perform inside the dialog and only then sends the command or
// click; the checks after that call see the state the closed dialog left.
class NameSourceDialogs : public NameListTest {
protected:
    // Dereferences without a check, so a project with a controller 1 must be open before any test
    // calls this.
    IONamingDrvInt& Naming() { return *Project().GetControllerIONaming(1); }
    // One variable is enough to tell the file's list from the project's own: with drv_mew_naming,
    // %IX2 shows up in the name list as address X2.
    std::filesystem::path NameFile()
    {
        return WriteFile("plant.txt", "CONFIGURATION C\nRESOURCE R\nVAR_GLOBAL\n  Start AT %IX2 : BOOL;\nEND_VAR\n");
    }
    // Attaches without any dialog. The project is the current one only while this function runs,
    // as it is around the PollTagbridge calls further down.
    void Attach(const std::filesystem::path& path)
    {
        CurrentProjectScope current(&Project());
        Naming().AttachNameFile(path.string());
    }
    // click() runs the connected slots before it returns, so the dialog has already handled the
    // button when Press comes back. The button must exist in the box: button() gives null for one
    // that is missing.
    static void Press(QWidget* dialog, QDialogButtonBox::StandardButton which)
    {
        dialog->findChild<QDialogButtonBox*>()->button(which)->click();
    }
    static QRadioButton* Radio(QWidget* dialog, int32_t id) { return Item<QRadioButton>(*dialog, id); }
};

// The second controller's name file stays when a model change is cancelled at its
// question, although the chosen model, without a second controller, let it go with the
// driver while the change was tried.
TEST_F(NameSourceDialogs, ACancelledModelChangeKeepsTheSecondControllersNameFile)
{
    ASSERT_TRUE(Start());
    const std::filesystem::path file = NameFile();
    const std::filesystem::path path = m_temp / "two.hna";
    // The stream is a temporary that ends with this statement, which flushes and closes the file
    // before OpenDocumentFile reads it. The keys ending in 2 describe the second controller, and
    // IONaming2 carries its name file.
    std::ofstream(path) << "; TAVIRO PROG project\n\n[Project]\nTerminal=TAVIRO70_420\n"
                           "PLCDriver=drv_sample_plc\nPLCProtocol=DEMO\nPLCModel=DEMO\n"
                           "PLCDriver2=drv_melsec_naming\nPLCProtocol2=DEMO\nPLCModel2=DEMO\nIONaming2="
                        << file.string() << "\n";
    m_document = App().GetDocTemplate()->OpenDocumentFile(path.string());
    ASSERT_NE(m_document, nullptr) << testing::PrintToString(Messages());
    // Taken before the model change and read again after it, so the closing checks concern this
    // same object and not one made anew.
    IONamingDrvInt& second = *Project().GetControllerIONaming(2);
    ASSERT_TRUE(second.UsesNameFile());

    CatalogueEntry oneController;
    ASSERT_TRUE(IsModelInCatalogue(TerminalCatalogue::GetModelId("TAVIRO30_300"), oneController));
    // The chooser lists family and version separately, so the catalogue's text is split to find
    // one entry in each list.
    const auto [family, version] = SplitTerminalName(oneController.text);
    // The question comes up while OnCommand is still running, so its answer has to be scripted
    // beforehand.
    m_prompt.Script(UserPrompt::Answer::Cancel);
    WhenModal([family, version](QWidget* dialog) {
        // Set before button 1007 is clicked, because that click opens the chooser and returns only
        // when it has closed. The outer OK then applies the model picked here.
        WhenModal([family, version](QWidget* chooser) {
            auto* families = chooser->findChild<QListWidget*>("984");
            auto* versions = chooser->findChild<QListWidget*>("985");
            ASSERT_TRUE(families && versions);
            // The family is selected first, and the version is looked up only afterwards, in the
            // list as that selection leaves it. Without a match value(0) is null and no item
            // becomes current.
            families->setCurrentItem(families->findItems(QString::fromStdString(family), Qt::MatchExactly).value(0));
            versions->setCurrentItem(versions->findItems(QString::fromStdString(version), Qt::MatchExactly).value(0));
            Press(chooser, QDialogButtonBox::Ok);
        });
        dialog->findChild<QPushButton*>("1007")->click();
        Press(dialog, QDialogButtonBox::Ok);
    });
    App().GetMainFrame()->OnCommand(kProjectSettingsCommand);
    // Exactly one question proves that the change was really tried. Without this check the rest
    // would also pass if the dialog had never got as far as asking.
    ASSERT_EQ(m_prompt.Asked().size(), 1u) << testing::PrintToString(Messages());
    EXPECT_EQ(Project().GetTerminal()->GetModelName(), "TAVIRO70_420");
    EXPECT_NE(Project().GetPlcDriver(2), nullptr);
    EXPECT_TRUE(second.UsesNameFile());
    EXPECT_EQ(second.GetNameFile(), file.string());
}

TEST_F(NameSourceDialogs, NaisOkWithAnEmptyPathDetachesFileAndTagServer)
{
    TagbridgeConnections connections;
    OpenWithDriver("drv_mew_naming");
    const std::filesystem::path file = NameFile();
    Attach(file);
    // With the file attached above, controller 1 now has both sources, so a single OK has two
    // things to let go.
    connections.Connect(Project(), 1);
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(m_view->IsEditable());
    EXPECT_TRUE(m_view->IsTagbridgeMode());
    // A row is its five columns joined by bars: name, address, comment, data type and tag server
    // name. The file gives only the first two here, hence the three bars at the end.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Start|X2|||"}));

    WhenModal([&file](QWidget* modal) {
        auto* dialog = qobject_cast<CDiaMewIONaming*>(modal);
        ASSERT_NE(dialog, nullptr);
        auto* path = Item<QLineEdit>(*dialog, CDiaNameFileSource::kIdPath);
        EXPECT_EQ(path->text().toStdString(), file.string());
        EXPECT_FALSE(Item<QPushButton>(*dialog, CDiaNameFileSource::kIdBrowse)->toolTip().isEmpty());
        dialog->grab().save("nais-naming-dialog.png");
        Type(path, "");
        Press(dialog, QDialogButtonBox::Ok);
    });
    Click(*m_view, CViewNameList::kIdConnectFile);
    EXPECT_FALSE(Naming().UsesNameFile());
    EXPECT_FALSE(Naming().IsTagbridgeConnected());
    EXPECT_TRUE(DocumentModified());
    EXPECT_TRUE(m_view->IsEditable()) << "the view shows the project's own list again";
    // The project's own list never got an entry, so an empty view shows that the file's row Start
    // is gone.
    EXPECT_TRUE(Rows().empty());
}

TEST_F(NameSourceDialogs, NaisDoesNotOpenWithoutTheModule)
{
    OpenWithDriver("drv_mew_naming");
    // Points the module setting at a file that does not exist. The message expected below names
    // only the file, without its directory.
    Settings().WriteProfileString(IONamingDrvInt::kModuleSection, IONamingDrvInt::kModuleKey,
                                  (m_temp / "libmissing.so").string());
    ASSERT_NE(Open(), nullptr);
    Click(*m_view, CViewNameList::kIdConnectFile);
    EXPECT_EQ(LastMessage(), "libmissing.so not registred");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(DocumentModified());
}

TEST_F(NameSourceDialogs, MelsecStartsOnTheAttachedFileAndOffersNoTagServerOutsideItsEdition)
{
    OpenWithDriver("drv_melsec_naming");
    const std::filesystem::path file = NameFile();
    Attach(file);
    // Attaching may not count as a change here: the flag is cleared so that the later checks see
    // only what the dialog does.
    m_document->SetModifiedFlag(false);
    bool shown = false;
    WhenModal([&](QWidget* modal) {
        // Set before the first check can leave the lambda. If the command opened no dialog, none
        // of the checks in here would run, and only this flag would tell.
        shown = true;
        auto* dialog = qobject_cast<CDiaMelsecIONaming*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Select MELSEC I/O Naming");
        EXPECT_TRUE(Radio(dialog, CDiaMelsecIONaming::kIdFile)->isChecked());
        EXPECT_EQ(Item<QLineEdit>(*dialog, CDiaNameFileSource::kIdPath)->text().toStdString(), file.string());
        EXPECT_FALSE(Radio(dialog, CDiaMelsecIONaming::kIdTagbridge)->isEnabled());
        EXPECT_FALSE(Item(*dialog, CDiaMelsecIONaming::kIdConfigure)->isEnabled());
        // The internal list only: the path goes grey.
        Click(*dialog, CDiaMelsecIONaming::kIdInternal);
        EXPECT_FALSE(Item(*dialog, CDiaNameFileSource::kIdPath)->isEnabled());
        dialog->grab().save("melsec-naming-dialog.png");
        Press(dialog, QDialogButtonBox::Cancel);
    });
    App().GetMainFrame()->OnCommand(kMelsecNamingCommand);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(Naming().UsesNameFile()) << "Cancel changes nothing";
    EXPECT_FALSE(DocumentModified());

    // Second round, with the file still attached after Cancel: the same choice confirmed with OK
    // detaches it.
    WhenModal([](QWidget* modal) {
        Click(*modal, CDiaMelsecIONaming::kIdInternal);
        Press(modal, QDialogButtonBox::Ok);
    });
    App().GetMainFrame()->OnCommand(kMelsecNamingCommand);
    EXPECT_FALSE(Naming().UsesNameFile());
    EXPECT_TRUE(DocumentModified());
}

// OK on "MELSEC file:" gives whatever path is typed, an empty one too, to a new IO naming
// object, which becomes the controller's name file server in place of the tag server and
// of the file attached before; an empty path did nothing but mark the project changed.
TEST_F(NameSourceDialogs, MelsecFileChoiceServesThePathTypedEvenAnEmptyOne)
{
    TagbridgeConnections connections;
    OpenWithDriver("drv_melsec_naming");
    const std::filesystem::path file = NameFile();
    const std::filesystem::path other = WriteFile("other.txt", "CONFIGURATION C\nRESOURCE R\nVAR_GLOBAL\n"
                                                               "  Stop AT %IX3 : BOOL;\nEND_VAR\n");
    // fileBefore picks the source that is to be replaced, typed goes into the path field, and
    // served is the path the naming must report afterwards.
    struct Case {
        bool fileBefore;
        std::string typed;
        std::string served;
    };
    // The cases run on one document, each starting from what the last one left. The third types
    // the path with two spaces before and one after, and expects it served without them.
    for (const Case& c : {Case{true, "", ""}, Case{false, "", ""}, Case{true, "  " + other.string() + " ", other.string()}}) {
        SCOPED_TRACE(c.typed + (c.fileBefore ? " over a file" : " over the tag server"));
        if (c.fileBefore)
            Attach(file);
        else
            connections.Connect(Project(), 1);
        // Holding the old object keeps it alive until the comparison, so a new one cannot happen
        // to get the same address and pass for the old.
        const std::shared_ptr<IIONaming> before = Naming().GetNameFileServer();
        m_document->SetModifiedFlag(false);
        // Cleared so that the last check sees this case's messages only: an empty path must bring
        // at least one, the readable other.txt none.
        m_prompt.ClearAsked();
        WhenModal([&c](QWidget* modal) {
            ASSERT_NE(qobject_cast<CDiaMelsecIONaming*>(modal), nullptr);
            EXPECT_FALSE(Item<QLabel>(*modal, CDiaMelsecIONaming::kIdPicture)->pixmap().isNull());
            Click(*modal, CDiaMelsecIONaming::kIdFile);
            Type(Item<QLineEdit>(*modal, CDiaNameFileSource::kIdPath), QString::fromStdString(c.typed));
            Press(modal, QDialogButtonBox::Ok);
        });
        App().GetMainFrame()->OnCommand(kMelsecNamingCommand);
        EXPECT_TRUE(Naming().UsesNameFile());
        EXPECT_NE(Naming().GetNameFileServer(), before) << "a new IO naming object";
        EXPECT_EQ(Naming().GetNameFile(), c.served);
        EXPECT_FALSE(Naming().IsTagbridgeConnected());
        EXPECT_TRUE(DocumentModified());
        // The module tells what it cannot read.
        EXPECT_EQ(m_prompt.Asked().empty(), !c.served.empty()) << testing::PrintToString(Messages());
    }
}

TEST_F(NameSourceDialogs, MelsecTagServerChoiceConfiguresConnectsAndDropsTheOldProjectsTags)
{
    TagbridgeConnections connections;
    // Names the fake as the tag server component. The dialog then offers its tag server choice,
    // and the server it makes can be cast to FakeTagbridgeServer below.
    Settings().WriteProfileString(kComponentSection, IONamingDrvInt::kTagbridgeKey, TD_TAGBRIDGE_COMPONENT);
    OpenWithDriver("drv_melsec_naming");

    // OK on "Tagbridge:" without a server: a server is made and connected.
    WhenModal([](QWidget* modal) {
        EXPECT_TRUE(Radio(modal, CDiaMelsecIONaming::kIdInternal)->isChecked());
        ASSERT_TRUE(Radio(modal, CDiaMelsecIONaming::kIdTagbridge)->isEnabled());
        Click(*modal, CDiaMelsecIONaming::kIdTagbridge);
        EXPECT_TRUE(Item(*modal, CDiaMelsecIONaming::kIdConfigure)->isEnabled());
        Press(modal, QDialogButtonBox::Ok);
    });
    App().GetMainFrame()->OnCommand(kMelsecNamingCommand);
    ASSERT_TRUE(Naming().IsTagbridgeConnected());
    auto* made = static_cast<FakeTagbridgeServer*>(Naming().GetTagbridgeServer());
    ASSERT_FALSE(made->calls.empty());
    // A find result of 0 means the text starts with it: the project information was the first call
    // the new server got.
    EXPECT_EQ(made->calls.front().find("ProjectInfo:"), 0u);

    // A present server: its projects are kept unless the tag server's project changed.
    struct Case {
        std::string now;
        bool dropped;
    };
    const std::string chosen = std::string("KDPROJECT=Plant\x05") + "PLCID=1\x05";
    // The first case leaves the configuration as it was and keeps the entry. The other two differ
    // from it in KDPROJECT alone and in PLCID alone, and either difference is enough to drop the
    // entry.
    for (const Case& c : {Case{chosen, false}, Case{std::string("KDPROJECT=Mill\x05") + "PLCID=1\x05", true},
                          Case{std::string("KDPROJECT=Plant\x05") + "PLCID=2\x05", true}}) {
        FakeTagbridgeServer& server = connections.Connect(Project(), 1);
        // This is the configuration when the command starts; c.now replaces it while the dialog is
        // open, so OK meets a difference only in the second and third case.
        server.settings[kTagbridgeConfigList] = {chosen};
        Names().RemoveAll();
        DIONaming tagged(1);
        tagged.SetIOName("Pump");
        tagged.SetIOAddress("D1");
        // The tag server name marks the entry as coming from the tag server. It is the only entry
        // after RemoveAll, so the count ends as 1 when kept and 0 when dropped.
        tagged.SetTagbridgeName("PLANT.PUMP");
        Names().AddNew(tagged);
        WhenModal([&server, &c](QWidget* modal) {
            EXPECT_TRUE(Radio(modal, CDiaMelsecIONaming::kIdTagbridge)->isChecked());
            // Meanwhile the tag server moved on to another project.
            server.settings[kTagbridgeConfigList] = {c.now};
            Press(modal, QDialogButtonBox::Ok);
        });
        App().GetMainFrame()->OnCommand(kMelsecNamingCommand);
        {
            CurrentProjectScope current(&Project());
            Naming().PollTagbridge();
        }
        EXPECT_EQ(Names().GetCount(), c.dropped ? 0 : 1) << c.now;
    }
}

TEST_F(NameSourceDialogs, WaitingErrorsOpenTheErrorsDialogWithOneRowPerText)
{
    TagbridgeConnections connections;
    OpenWithDriver("drv_melsec_naming");
    FakeTagbridgeServer& server = connections.Connect(Project(), 1);
    // With this status the poll below opens the dialog itself, and returns only after the lambda
    // has rejected it. By then rows is filled.
    server.status = kTagbridgeErrors;
    server.errorTexts = {"Tag PUMP unknown", "Login expired"};
    std::vector<std::string> rows;
    WhenModal([&rows](QWidget* modal) {
        auto* dialog = qobject_cast<CDiaTagbridgeErrors*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Tagbridge errors");
        for (int row = 0; row < dialog->GetList()->CountItems(); ++row)
            rows.push_back(dialog->GetList()->topLevelItem(row)->text(0).toStdString());
        EXPECT_EQ(dialog->GetList()->headerItem()->text(0), "Error text");
        // The one column had the list's whole width, not the width less 20.
        EXPECT_EQ(dialog->GetList()->columnWidth(0), dialog->GetList()->width() - 20);
        dialog->grab().save("tagbridge-errors-dialog.png");
        dialog->reject();
    });
    {
        CurrentProjectScope current(&Project());
        Naming().PollTagbridge();
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"Tag PUMP unknown", "Login expired"}));

    // Without the status bit nothing is read.
    server.status = 0;
    server.errorTexts = {"later"};
    // Never shown: the constructor alone decides whether texts are fetched. The size check also
    // catches a text taken from the server without becoming a row.
    CDiaTagbridgeErrors quiet(server);
    EXPECT_EQ(quiet.GetList()->CountItems(), 0);
    EXPECT_EQ(server.errorTexts.size(), 1u);
}

// The name list's column headers and the errors dialog's column are
// the string table's texts, so that a language file translates them.
TEST_F(NameSourceDialogs, ALanguageFileTranslatesTheColumnHeadersOfTheNameListAndTheErrorsDialog)
{
    // Loaded before the list and the dialog are created. In column order the texts are 578, 581,
    // 587, 709 and 708, so the data type's number comes before the tag name's although it is
    // higher.
    UseLanguage("578=Navn\n581=Adresse\n587=Kommentar\n709=Datatype\n708=Tagbridge-navn\n721=Feiltekst\n");
    TagbridgeConnections connections;
    OpenWithDriver("drv_melsec_naming");
    FakeTagbridgeServer& server = connections.Connect(Project(), 1);
    ASSERT_NE(Open(), nullptr);
    std::vector<std::string> headers;
    for (int column = 0; column < List().columnCount(); ++column)
        headers.push_back(List().headerItem()->text(column).toStdString());
    EXPECT_EQ(headers, (std::vector<std::string>{"Navn", "Adresse", "Kommentar", "Datatype", "Tagbridge-navn"}));

    server.status = kTagbridgeErrors;
    server.errorTexts = {"Tag PUMP unknown"};
    CDiaTagbridgeErrors errors(server);
    EXPECT_EQ(errors.GetList()->headerItem()->text(0), "Feiltekst");
}

TEST_F(NameSourceDialogs, NameListViewPicture)
{
    OpenPlant();
    AddEntry("Pump", "M10", "main pump");
    AddEntry("Level", "D100", "tank level");
    ASSERT_NE(Open(), nullptr);
    // Grabs the whole top-level window, so the picture shows the view in its frame.
    m_view->window()->grab().save("name-list-view.png");
    // Covers every push button below the view, nested ones too, so a button added later needs both
    // an icon and a tooltip. The button's text tells which one failed.
    for (QPushButton* button : m_view->findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->icon().isNull()) << button->text().toStdString();
        EXPECT_FALSE(button->toolTip().isEmpty()) << button->text().toStdString();
    }
}

} // namespace
} // namespace td::test
