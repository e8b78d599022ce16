// The document's project commands: which are enabled for real terminal models, which
// dialog each runs through a recording dialog registry, and the Tagbridge status pane.

#include "ui/ShellFixture.h"

#include "core/ProjectAccessors.h"
#include "driverhost/IONamingDrvInt.h"
#include "objects/blocks/DBlock.h"
#include "objects/lists/DAlarmImportProject.h"
#include "project/DProject.h"
#include "setup/DPortSel.h"
#include "setup/SetupAccessors.h"
#include "terminal/models/Taviro30.h"
#include "transfer/TransferMessage.h"
#include "support/TagbridgeConnections.h"
#include "ui/shell/CIconStatusBar.h"
#include "ui/shell/CKDDocTemplate.h"
#include "ui/shell/CKDFileDialog.h"
#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/DialogRegistry.h"
#include "ui/shell/DocumentCommands.h"
#include "ui/shell/IsAlarmSyncAvailable.h"
#include "ui/shell/MenuResources.h"
#include "ui/shell/ViewOpening.h"

#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QTimer>

namespace td::test {
namespace {

class DocumentCommandsTest : public ShellTest {
protected:
    void TearDown() override
    {
        for (const std::string& name : m_registered)
            RegisterDialog(name, {});
        ShellTest::TearDown();
    }

    CMainFrame* Frame() { return App().GetMainFrame(); }

    CKDWinDoc* OpenModel(const std::string& model)
    {
        const auto path = m_temp / (model + ".hna");
        std::ofstream(path) << "; TAVIRO PROG project\n\n[Project]\nTerminal=" << model
                            << "\nPLCDriver=drv_modbus_responder\nPLCProtocol=ModBus S RTU\nPLCModel=ModBus\n";
        CKDWinDoc* document = App().GetDocTemplate()->OpenDocumentFile(path.string());
        if (document) {
            Frame()->GetMdiArea()->setActiveSubWindow(document->GetFrames().front());
            Frame()->OnRebuildMenus();
            Frame()->UpdateCommandStates();
        }
        return document;
    }

    // The dialog of the class records its argument and closes at once with OK.
    void Record(const std::string& className)
    {
        m_registered.push_back(className);
        RegisterDialog(className, [this, className](QWidget*, const std::string& argument) {
            m_runs.push_back(className + "(" + argument + ")");
            auto dialog = std::make_unique<QDialog>();
            QTimer::singleShot(0, dialog.get(), &QDialog::accept);
            return dialog;
        });
    }

    // File > Export project transfer file, with the target typed into the save dialog.
    void ExportTransferFileTo(const std::filesystem::path& target)
    {
        WhenDialog([&](QWidget* modal) {
            auto* dialog = dynamic_cast<CKDFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->SetFileNameText(target.string());
            dialog->accept();
        });
        Frame()->OnCommand(30285);
    }

    bool Enabled(uint32_t id)
    {
        const std::vector<QAction*> actions = Frame()->GetCommandActions(id);
        EXPECT_FALSE(actions.empty()) << id;
        return !actions.empty() && actions.front()->isEnabled();
    }

    std::vector<std::string> m_registered;
    std::vector<std::string> m_runs;
};

// The menu path of an item in the document menu resource, without mnemonics.
std::string MenuPathOf(const std::vector<QMenu*>& popups, uint32_t id)
{
    std::function<std::string(const QMenu&)> walk = [&](const QMenu& menu) -> std::string {
        for (QAction* action : menu.actions()) {
            // The accelerator after the tab is no part of the path.
            std::string text = action->text().remove('&').section('\t', 0, 0).toStdString();
            if (action->menu()) {
                if (std::string below = walk(*action->menu()); !below.empty())
                    return text + "/" + below;
            } else if (action->data().toUInt() == id) {
                return text;
            }
        }
        return {};
    };
    for (const QMenu* popup : popups) {
        if (std::string path = walk(*popup); !path.empty())
            return popup->title().remove('&').toStdString() + "/" + path;
    }
    return {};
}

TEST_F(DocumentCommandsTest, MenuPathsAreThoseOfTheDocumentMenu)
{
    QWidget parent;
    const std::vector<QMenu*> popups = LoadMenuResource(kDocumentMenu, &parent, [&parent](uint32_t id, const QString& text) {
        auto* action = new QAction(text, &parent);
        action->setData(id);
        return action;
    });
    for (const DocumentCommand& command : GetDocumentCommands()) {
        if (*command.menuPath != '\0') {
            EXPECT_EQ(MenuPathOf(popups, command.id), command.menuPath) << command.id;
        }
    }
}

TEST_F(DocumentCommandsTest, EnableRulesFollowTheTerminalModel)
{
    ASSERT_TRUE(Start());
    struct Case {
        const char* model;
        bool leds, symbols, alarms, services, accounts, network;
    };
    const Case cases[] = {
        {"TAVIRO30_410", true, true, true, true, true, true},
        {"TAVIRO10_400", false, false, false, false, false, false},
        {"TAVIRO67_410", false, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        ASSERT_NE(OpenModel(c.model), nullptr) << c.model;
        EXPECT_EQ(Enabled(30014), c.leds) << c.model;
        EXPECT_EQ(Enabled(30055), c.symbols) << c.model;
        EXPECT_EQ(Enabled(30015), c.alarms) << c.model;
        EXPECT_EQ(Enabled(30180), c.services) << c.model;
        EXPECT_EQ(Enabled(30181), c.accounts) << c.model;
        QMenu* network = FindSubMenu(*Frame()->GetDocumentPopup(kSetupPopup), "&Network");
        ASSERT_NE(network, nullptr);
        EXPECT_EQ(network->menuAction()->isEnabled(), c.network) << c.model;
        // Always enabled with a document.
        EXPECT_TRUE(Enabled(57603)) << c.model;
        EXPECT_TRUE(Enabled(30161)) << c.model;
        // Only the graphic editor offers the library.
        EXPECT_FALSE(Enabled(30150)) << c.model;
        // The projects have a driver for controller 1 only, which offers no MELSEC naming.
        EXPECT_TRUE(Enabled(30300)) << c.model;
        EXPECT_FALSE(Enabled(30301)) << c.model;
        EXPECT_TRUE(Enabled(30167)) << c.model;
        EXPECT_FALSE(Enabled(30164)) << c.model;
    }
    App().GetDocTemplate()->CloseAllDocuments(false);
    Frame()->UpdateCommandStates();
    EXPECT_FALSE(Enabled(57603));
}

TEST_F(DocumentCommandsTest, DialogCommandsRunTheirRegisteredDialogOrSaySo)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(OpenModel("TAVIRO30_410"), nullptr);
    for (const char* name : {"CDiaSetupPort", "DIASetupTCPIPSerConn", "DIASetupTCPIPEthConn", "CDiaTransfer"})
        Record(name);
    Frame()->OnCommand(30006);
    Frame()->OnCommand(30007);
    // A dialog nobody registered runs nothing; its rule still enables the command.
    m_registered.push_back("CDiaJDTPStationChange");
    RegisterDialog("CDiaJDTPStationChange", {});
    EXPECT_TRUE(Enabled(30184));
    Frame()->OnCommand(30184);
    // It named the dialog's class, and the text stayed after commands that ran.
    EXPECT_EQ(Frame()->GetStatusBar()->GetPaneText(0).toStdString(),
              "Edit > JDTP station change cannot be opened: its dialog is not available");
    for (int toggle = 0; toggle < 2; ++toggle)
        Frame()->OnCommand(59393);  // View > Status Bar
    EXPECT_EQ(Frame()->GetStatusBar()->GetPaneText(0).toStdString(), "");

    DPortSel* ports = GetSetupPortSel();
    ASSERT_NE(ports, nullptr);
    ASSERT_TRUE(Enabled(30126));
    for (int32_t choice : {2, 0}) {
        ports->tcpipConn1Port.SetPortValue(choice);
        Frame()->OnCommand(30126);
    }
    Frame()->OnCommand(30051);
    const std::vector<std::string> expected{"CDiaSetupPort(0)", "CDiaSetupPort(2)", "DIASetupTCPIPSerConn(1)",
                                            "DIASetupTCPIPEthConn(1)", "CDiaTransfer(1)"};
    EXPECT_EQ(m_runs, expected);
}

TEST_F(DocumentCommandsTest, TagbridgePaneShowsTheDefaultControllersConnection)
{
    ASSERT_TRUE(Start());
    CKDWinDoc* document = OpenModel("TAVIRO30_410");
    ASSERT_NE(document, nullptr);
    CIconStatusBar* bar = Frame()->GetStatusBar();
    const uint32_t pane = CIconStatusBar::kTagServerPane;
    struct Case {
        bool connected, online;
        const char* text;
    };
    const Case cases[] = {{false, false, ""}, {true, false, "Tagbridge: Offline"}, {true, true, "Tagbridge: Online"}};
    TagbridgeConnections connections;
    IONamingDrvInt* naming = document->GetProject()->GetControllerIONaming(1);
    for (const Case& c : cases) {
        naming->ReleaseTagbridgeServer();
        if (c.connected)
            connections.Connect(*document->GetProject(), 1).status = c.online ? kTagbridgeOnline : 0;
        naming->PollTagbridge();
        Frame()->UpdateCommandStates();
        EXPECT_EQ(bar->IsPaneEnabled(pane), c.connected) << c.text;
        EXPECT_EQ(bar->GetTipText(pane).toStdString(), c.text);
        EXPECT_EQ(bar->IsConnected(), c.online) << c.text;
    }
}

TEST_F(DocumentCommandsTest, ToolTipsFlipAndShowTerminalNeedsAFrontPainter)
{
    ASSERT_TRUE(Start());
    CKDWinDoc* document = OpenModel("TAVIRO30_410");
    ASSERT_NE(document, nullptr);
    QAction* toolTips = Frame()->FindMenuAction(30152);
    ASSERT_NE(toolTips, nullptr);
    const bool before = Frame()->GetShowToolTips();
    EXPECT_EQ(toolTips->isChecked(), before);
    Frame()->OnCommand(30152);
    Frame()->UpdateCommandStates();
    EXPECT_EQ(Frame()->GetShowToolTips(), !before);
    EXPECT_EQ(toolTips->isChecked(), !before);

    // Show terminal needs a model with a front painter, as this one has.
    ASSERT_NE(document->GetProject()->GetTerminal()->GetTerminalPainter(), nullptr);
    EXPECT_TRUE(Enabled(30125));
}

TEST_F(DocumentCommandsTest, NewLanguageNeedsRoomForOneMoreTable)
{
    ASSERT_TRUE(Start());
    CKDWinDoc* document = OpenModel("TAVIRO30_410");
    ASSERT_NE(document, nullptr);
    DProject* project = document->GetProject();
    int32_t added = 0;
    while (project->GetTextTableCount() < 9)
        ASSERT_GE(project->AddLanguage(nullptr, "L" + std::to_string(++added)), 0);
    Frame()->UpdateCommandStates();
    EXPECT_TRUE(Enabled(30288));
    ASSERT_GE(project->AddLanguage(nullptr, "L" + std::to_string(++added)), 0);
    ASSERT_EQ(project->GetTextTableCount(), 10);
    Frame()->UpdateCommandStates();
    EXPECT_FALSE(Enabled(30288));
    // The setup itself stays open to a model with the multi-language setup.
    EXPECT_TRUE(Enabled(30251));
}

TEST_F(DocumentCommandsTest, BlockHeaderNeedsAWindowThatShowsABlock)
{
    ASSERT_TRUE(Start());
    CKDWinDoc* document = OpenModel("TAVIRO30_410");
    ASSERT_NE(document, nullptr);
    CKDMdiChildWnd* child = document->GetFrames().front();
    struct Case {
        int32_t viewKind;
        bool enabled;
    };
    // The block list shows no block; the alarm view stands for the alarm system block.
    for (const Case& c : {Case{0, false}, Case{3, true}}) {
        child->SetViewKind(c.viewKind);
        Frame()->UpdateCommandStates();
        EXPECT_EQ(Enabled(30019), c.enabled) << c.viewKind;
    }
    // The header dialog runs on the block the window stands for.
    const DBlock* block = GetActiveFrameBlock();
    ASSERT_NE(block, nullptr);
    Record("CDiaBlockHeader");
    Frame()->OnCommand(30019);
    EXPECT_EQ(m_runs, std::vector<std::string>{"CDiaBlockHeader(" + std::to_string(block->GetNo()) + ")"});
}

TEST_F(DocumentCommandsTest, TransferAsksToSynchronizeAlarmsOnlyWhenManualAndPossible)
{
    ASSERT_TRUE(Start({"-syncalarms", "-syncalarmsman"}));
    CKDWinDoc* document = OpenModel("TAVIRO30_410");
    ASSERT_NE(document, nullptr);
    Record("CDiaTransfer");
    struct Case {
        bool offersAlarms;
        UserPrompt::Answer answer;
        bool asked, synchronised;
    };
    const Case cases[] = {
        {false, UserPrompt::Answer::No, false, false},
        {true, UserPrompt::Answer::No, true, false},
        {true, UserPrompt::Answer::Yes, true, true},
    };
    TagbridgeConnections connections;
    for (const Case& c : cases) {
        m_prompt.ClearAsked();
        m_runs.clear();
        FakeTagbridgeServer& server = connections.Connect(*document->GetProject(), 1, c.offersAlarms);
        // An automatically imported project gives the synchronisation something to exchange;
        // the server keeps everything as it is.
        auto* projects = static_cast<DContainer*>(document->GetProject()->GetControllerIONaming(1)->GetAlarmImportProjects());
        projects->RemoveAll();
        auto* imported = new DAlarmImportProject;
        imported->autoImport.SetValue(true);
        ASSERT_TRUE(projects->AddTail(imported));
        server.alarms.echo = true;
        if (c.asked)
            m_prompt.Script(c.answer);
        Frame()->OnCommand(30051);
        std::vector<std::string> messages;
        if (c.asked)
            messages.push_back("Do You want to synchronize alarms?");
        if (c.synchronised)
            messages.push_back("Vendra Alarm Tag Synchronisation made no changes to the project.");
        EXPECT_EQ(Messages(), messages);
        EXPECT_EQ(server.alarms.calls.empty(), !c.synchronised);
        if (c.synchronised) {
            EXPECT_EQ(server.alarms.calls.back(), "Exchange") << "synchronised, not imported";
        }
        EXPECT_EQ(m_runs, std::vector<std::string>{"CDiaTransfer(1)"});
    }
}

// The alarms can be synchronised only with the start-up switch and a tag server of the
// default controller that offers its alarm interface.
TEST_F(DocumentCommandsTest, AlarmSyncNeedsTheSwitchAConnectionAndTheAlarmInterface)
{
    for (const bool withSwitch : {false, true}) {
        Restart();
        ASSERT_TRUE(Start(withSwitch ? QStringList{"-syncalarms"} : QStringList{}));
        CKDWinDoc* document = OpenModel("TAVIRO30_410");
        ASSERT_NE(document, nullptr);
        DProject& project = *document->GetProject();
        CurrentProjectScope current(&project);
        EXPECT_FALSE(IsAlarmSyncAvailable());
        TagbridgeConnections connections;
        connections.Connect(project, 1, false);
        EXPECT_FALSE(IsAlarmSyncAvailable());
        connections.Connect(project, 1, true);
        EXPECT_EQ(IsAlarmSyncAvailable(), withSwitch);
    }
}

// A tag server reporting errors gets its errors dialog at every poll, for its controller;
// without the dialog the poll says nothing.
TEST_F(DocumentCommandsTest, TagServerErrorsOpenTheErrorsDialogOfTheController)
{
    ASSERT_TRUE(Start());
    CKDWinDoc* document = OpenModel("TAVIRO30_410");
    ASSERT_NE(document, nullptr);
    TagbridgeConnections connections;
    connections.Connect(*document->GetProject(), 8).status = kTagbridgeErrors;
    // The program registers the errors dialog at its start; the test records its runs.
    Record("CDiaTagbridgeErrors");
    Frame()->OnTimer();
    Frame()->OnTimer();
    EXPECT_EQ(m_runs, (std::vector<std::string>{"CDiaTagbridgeErrors(8)", "CDiaTagbridgeErrors(8)"}));
}

TEST_F(DocumentCommandsTest, ExportWritesTheTransferFileChosenInTheSaveDialog)
{
    ASSERT_TRUE(Start());
    const auto project = m_temp / "plant.hna";
    std::filesystem::copy_file(std::filesystem::path(TD_TEST_DATA_DIR) / "shell" / "small.hna", project);
    CKDWinDoc* document = App().GetDocTemplate()->OpenDocumentFile(project.string());
    ASSERT_NE(document, nullptr);
    const auto target = m_temp / "plant.dat";
    std::string proposed;
    WhenModal([&](QWidget* modal) {
        auto* dialog = dynamic_cast<CKDFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        proposed = dialog->GetFileNameText();
        dialog->SetFileNameText(target.string());
        dialog->accept();
    });
    // A text of an earlier command that could not run stays no longer.
    Frame()->SetMessageText("Functions > Passwords cannot be opened: its dialog is not available");
    Frame()->OnCommand(30285);
    EXPECT_EQ(std::filesystem::path(proposed).filename(), "plant.dat");
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    ASSERT_TRUE(std::filesystem::exists(target));
    EXPECT_GT(std::filesystem::file_size(target), 0u);
    EXPECT_EQ(Frame()->GetStatusBar()->GetPaneText(0).toStdString(), "Transfer file written to " + target.string());
}

// The export of the transfer file from the issue: File > Export project transfer file on a
// project whose alarms come on when their signal goes off, then File > Save. Without the
// copy the export gave the alarm's own signal the inverted bit and the file then held
// "IOActive=00012R".
TEST_F(DocumentCommandsTest, ExportingTheTransferFileLeavesTheSavedProjectAsItWas)
{
    ASSERT_TRUE(Start());
    const auto project = CopyTestProject("projectfile/inverted-bits.hna");
    CKDWinDoc* document = OpenProjectDocument(project);
    ASSERT_NE(document, nullptr);
    document->OnFileSave();
    const std::string before = ReadBytes(project);
    ASSERT_NE(before.find("IOActive=00012\n"), std::string::npos);
    const auto target = m_temp / "plant.dat";
    ExportTransferFileTo(target);
    ASSERT_TRUE(std::filesystem::exists(target));
    EXPECT_FALSE(document->IsModified());
    document->OnFileSave();
    EXPECT_EQ(ReadBytes(project), before);
}

// A model whose transfer message cannot be made.
class ModelWithoutTransferMessage : public TAVIRO30_410 {
public:
    std::unique_ptr<TransferMessage> CreateTransferMessage() override { return nullptr; }
};

// Without the result's check the status bar said "Transfer file written to ..." after the
// failure box, and nothing had been written.
TEST_F(DocumentCommandsTest, AnExportThatCannotMakeItsMessageSaysSoAndWritesNothing)
{
    ASSERT_TRUE(Start());
    const auto project = m_temp / "plant.hna";
    std::filesystem::copy_file(std::filesystem::path(TD_TEST_DATA_DIR) / "shell" / "small.hna", project);
    CKDWinDoc* document = App().GetDocTemplate()->OpenDocumentFile(project.string());
    ASSERT_NE(document, nullptr);
    document->GetProject()->SetTerminal(std::make_unique<ModelWithoutTransferMessage>());
    const auto exports = m_temp / "exports";
    std::filesystem::create_directories(exports);
    Frame()->SetMessageText("Transfer file written to " + QString::fromStdString((exports / "old.dat").string()));
    ExportTransferFileTo(exports / "plant.dat");
    EXPECT_EQ(Messages(), std::vector<std::string> {"Failed to allocate memory"});
    EXPECT_EQ(Frame()->GetStatusBar()->GetPaneText(0).toStdString(), "For Help, press F1");
    // No file, and no temporary one beside it.
    EXPECT_TRUE(std::filesystem::is_empty(exports));
}

TEST_F(DocumentCommandsTest, BitmapEditorFallsBackToTheDefaultProgramThenTheFileManager)
{
    ASSERT_TRUE(Start());
    const auto project = m_temp / "plant.hna";
    std::filesystem::copy_file(std::filesystem::path(TD_TEST_DATA_DIR) / "shell" / "small.hna", project);
    ASSERT_NE(App().GetDocTemplate()->OpenDocumentFile(project.string()), nullptr);
    const QByteArray path = qgetenv("PATH");
    struct Case {
        const char* setting;
        std::vector<const char*> programs;
        const char* started;
        std::string argument;
    };
    const Case cases[] = {
        {"editor", {"editor", "MSPaint", "xdg-open"}, "editor", ""},
        {"no-such-editor", {"MSPaint", "xdg-open"}, "MSPaint", ""},
        {"", {"MSPaint", "xdg-open"}, "MSPaint", ""},
        {"no-such-editor", {"xdg-open"}, "xdg-open", m_temp.Path().string()},
    };
    for (const Case& c : cases) {
        // Each program of the case records its name and its argument.
        const auto bin = m_temp / "bin";
        std::filesystem::remove_all(bin);
        std::filesystem::create_directories(bin);
        const auto record = m_temp / "started.txt";
        std::filesystem::remove(record);
        for (const char* program : c.programs) {
            const auto script = bin / program;
            std::ofstream(script) << "#!/bin/sh\necho \"" << program << " $1\" > " << record.string() << ".tmp\n/bin/mv "
                                  << record.string() << ".tmp " << record.string() << "\n";
            std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        }
        qputenv("PATH", QByteArray::fromStdString(bin.string()));
        Settings().WriteProfileString("Settings", "GraphEditorFile", c.setting);
        Frame()->OnCommand(30017);
        qputenv("PATH", path);
        ASSERT_TRUE(RunUntil([&] { return std::filesystem::exists(record); }, 30000)) << c.setting;
        std::string line;
        std::getline(std::ifstream(record), line);
        EXPECT_EQ(line, std::string(c.started) + " " + c.argument) << c.setting;
    }
}

} // namespace
} // namespace td::test
