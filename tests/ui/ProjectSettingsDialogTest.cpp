// The project settings dialog driven as a user drives it, through the main frame, on real
// projects opened from files and the sample driver plug-ins in a driver folder of the
// test's own: File > New with its choices, OK and Cancel; the settings mode's model
// change with its question, the views it closes and the hints it sends, the driver
// change, the second controller and the colour scheme.

#include "ui/ShellFixture.h"

#include "core/ProjectAccessors.h"
#include "driverhost/CDriverSelection.h"
#include "driverhost/CPLCDriver.h"
#include "driverhost/ProjectTest.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/lists/DAlarmGroup.h"
#include "objects/lists/DAlarmGroupContainer.h"
#include "platform/Files.h"
#include "project/ColorSchemeFile.h"
#include "project/DColorScheme.h"
#include "project/DMain.h"
#include "project/DProject.h"
#include "project/ProjectFile.h"
#include "project/TransferOptions.h"
#include "support/PopulatedProject.h"
#include "support/ProjectTerminal.h"
#include "support/SimulatorLine.h"
#include "support/VerifyPoints.h"
#include "setup/DSetup.h"
#include "terminal/EditionTables.h"
#include "terminal/Terminal.h"
#include "terminal/TerminalCatalogue.h"
#include "ui/project/CColorFieldListBox.h"
#include "ui/project/CDiaColorScheme.h"
#include "ui/project/CDiaProjSet.h"
#include "ui/project/CDiaSelectPLC.h"
#include "ui/project/CDialogSelectTerminal.h"
#include "ui/shell/CKDDocTemplate.h"
#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CKDView.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/ViewRegistry.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace td::test {
namespace {

// Run hands this number to the main frame's OnCommand to open the dialog in settings mode. The
// view kinds below are the numbers CreateViewFrame takes and GetViewKind gives back.
constexpr uint32_t kProjectSettings = 30058;
constexpr int32_t kBlockListView = 0;
constexpr int32_t kFunctionKeyView = 1;
constexpr int32_t kTextLibraryView = 10;
constexpr int32_t kCrossReferenceView = 14;
// Compared word for word, both with the prompt's text and with the whole list of Messages(), so a
// change to the wording in the dialog needs the same change here.
constexpr char kQuestion[] = "The project contains objects not supported by this terminal. These will be deleted.";

// A project window that records the hints its document sends.
class HintNumberView : public QWidget, public CKDView {
public:
    // Keeps the hint numbers in the order they arrive and ignores sender and object, so a test can
    // look for one number such as 16 or for a run such as 10, 4, 14.
    void OnUpdate(CKDView*, int32_t hint, DBase*) override { hints.push_back(hint); }
    std::vector<int32_t> hints;
};

// Goes from model name to model id to catalogue entry. A model the catalogue lacks is recorded as
// a failure, and the test goes on with whatever text the entry then holds.
std::string displayName(const std::string& model)
{
    CatalogueEntry entry;
    EXPECT_TRUE(IsModelInCatalogue(TerminalCatalogue::GetModelId(model), entry)) << model;
    return entry.text;
}

// Reads the driver from the project and not from the dialog's labels, so it shows what OK really
// stored. The null stands where the upload test passes a pointer to receive the model id.
std::string driverOf(DProject& project, int32_t controller)
{
    CDriverSelection selection;
    project.GetDriverSelection(nullptr, &selection, controller);
    return selection.GetDriver();
}

// Every object the project's parts hold, at any depth.
size_t countObjects(DProject& project)
{
    // Parts that are not containers add nothing, so the number serves for comparing a project
    // before and after a change, not as a full count. Each part fills a vector of its own, whose
    // size is that part's share.
    size_t count = 0;
    for (size_t part = 0; part < size_t(DProject::Part::Count); ++part) {
        if (const auto* container = dynamic_cast<const DContainer*>(project.GetPart(DProject::Part(part)))) {
            std::vector<DBase*> children;
            container->CollectChildren(children);
            count += children.size();
        }
    }
    return count;
}

// The project test finds nothing to report.
bool passesProjectTest(DProject& project)
{
    // The check runs with the project as the current one, and the scope puts the earlier one back
    // on return. The points must be read before ClearTestPoints empties them, hence the local
    // result; a null list counts as nothing found.
    CurrentProjectScope current(&project);
    StartProjectTest(true, true);
    project.Check(nullptr);
    const bool clean = !GetTestPointList() || GetTestPointList()->empty();
    StartProjectTest(false, true);
    ClearTestPoints();
    return clean;
}

// Fixture for the dialog tests. A click or command that opens a modal dialog returns only when
// that dialog closes, so WhenModal is given the work first and the opening call follows. Widgets
// are found by object name: "1007", "978", "979" and "483" are the change buttons of model,
// controller 1, controller 2 and scheme; labels "1004", "1005", "1008" and "1006" show their
// values. The driver chooser reuses "979" for its brand list, so the dialog passed to Item
// matters.
class ProjectSettingsDialog : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // The sample drivers (one of them serving as no second driver) and the internal one.
        std::filesystem::create_directories(m_drivers);
        for (const char* title : {"drv_sample_plc", "drv_second_plc", "drv_single_plc"})
            std::filesystem::copy_file(std::filesystem::path(TD_PROJECT_PLUGIN_DIR) / (std::string(title) + ".so"),
                                       m_drivers / (std::string(title) + ".so"));
        std::filesystem::copy_file(std::filesystem::path(TD_DRIVER_DIR) / "Intern.so", m_drivers / "Intern.so");
        // The folder is filled and entered in the settings before the catalogue is reset, and all
        // of it before Start, so the shell comes up with the four plug-ins copied here.
        Settings().WriteProfileString("HMI Drivers", "Dir", m_drivers.string());
        ResetDriverCatalogue();
        SetProgramDirectory(m_programFolder);
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs on
        // a shell that did not start.
        ASSERT_TRUE(Start());
    }
    void TearDown() override
    {
        RegisterViewFactory(kBlockListView, {});
        // The program directory is set through a free function and outlives the fixture object, so
        // it is emptied here for the next test.
        SetProgramDirectory({});
        ShellTest::TearDown();
    }

    // A project file on the model with the sample driver as controller 1, or another.
    CKDWinDoc* OpenModel(const std::string& model,
                         const std::string& driver = "PLCDriver=drv_sample_plc\nPLCProtocol=DEMO\nPLCModel=DEMO\n")
    {
        // The file is named after the model, so opening the same model twice in one test writes
        // over the first file.
        const std::filesystem::path path = m_temp / (model + ".hna");
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the next line opens the file. The driver argument is raw project text and
        // brings its own line ends.
        std::ofstream(path) << "; TAVIRO PROG project\n\n[Project]\nTerminal=" << model << "\n" << driver;
        return Activate(App().GetDocTemplate()->OpenDocumentFile(path.string()));
    }
    CKDWinDoc* Activate(CKDWinDoc* document)
    {
        // A function that returns a value cannot use the ASSERT macros, so a failed open is
        // recorded here and null goes back to the caller, which asserts on it.
        EXPECT_NE(document, nullptr);
        if (document) {
            // The settings command names no document, so the one under test is made the active
            // window first. The modified mark is cleared afterwards, so a mark found later comes
            // from the step being tested.
            App().GetMainFrame()->GetMdiArea()->setActiveSubWindow(document->GetFrames().front());
            document->SetModifiedFlag(false);
        }
        return document;
    }
    // A window of the kind in the active document, recording hints.
    HintNumberView* OpenView(int32_t kind)
    {
        // The factory is passed by pointer and is a local, so it serves just this one call. The
        // result is null when no window of this class comes back.
        const ViewFactory factory = [](CKDWinDoc&) -> QWidget* { return new HintNumberView; };
        return dynamic_cast<HintNumberView*>(App().GetMainFrame()->CreateViewFrame(kind, &factory));
    }
    std::vector<int32_t> ViewKinds(CKDWinDoc& document)
    {
        // Qt deletes a widget closed with deleteLater only when the deferred event is handled.
        // Sending those events first keeps a window that has just closed out of the list. The
        // kinds follow the order of GetFrames, and the tests compare that order too.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::vector<int32_t> kinds;
        for (CKDMdiChildWnd* frame : document.GetFrames())
            kinds.push_back(frame->GetViewKind());
        return kinds;
    }
    // Gives the project as the bytes it would be saved as, which makes two calls a comparison of
    // the whole content. SaveProjectFile clears the modified mark, as the keyboard test checks, so
    // IsModified has to be tested before this call. Each call writes over the same copy.
    std::string Saved(CKDWinDoc& document)
    {
        const std::filesystem::path copy = m_temp / "copy.hna";
        EXPECT_TRUE(document.SaveProjectFile(copy.string()));
        return ReadBytes(copy);
    }

    template <class Widget = QWidget>
    static Widget* Item(QWidget* dialog, const char* id)
    {
        // Searches the dialog's children at any depth for both name and class. The plain QWidget
        // default is enough where a test needs just the enabled state or the focus.
        auto* widget = dialog->findChild<Widget*>(id);
        EXPECT_NE(widget, nullptr) << id;
        return widget;
    }
    static std::string Text(QWidget* dialog, const char* id)
    {
        return Item<QLabel>(dialog, id)->text().toStdString();
    }
    static void Press(QWidget* dialog, QDialogButtonBox::StandardButton which)
    {
        // The button is looked up by its standard role, so the tests do not depend on its label or
        // place.
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(which), Qt::LeftButton);
    }
    // Runs act in the project settings dialog the command opens (File > New when newProject).
    void Run(bool newProject, std::function<void(QWidget*)> act)
    {
        // The callback runs inside the modal loop that the command below starts. When Run returns
        // the dialog is closed, so results that belong to the dialog object have to be taken
        // inside act.
        WhenModal([this, act](QWidget* dialog) {
            ASSERT_NE(dynamic_cast<CDiaProjSet*>(dialog), nullptr);
            act(dialog);
            // An OK the dialog refuses, or an act that presses nothing, would leave the modal loop
            // running and hang the test. The dialog is ended by force and the messages shown so
            // far go into the failure.
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the dialog stayed open: " << testing::PrintToString(Messages());
                static_cast<QDialog*>(dialog)->done(QDialog::Rejected);
            }
        });
        if (newProject)
            App().OnFileNew();
        else
            App().GetMainFrame()->OnCommand(kProjectSettings);
    }
    // "Change..." of the model: the terminal chooser takes the model's family and version.
    static void ChooseModel(QWidget* dialog, const std::string& model)
    {
        // The chooser lists family and version separately, so the display name is split the same
        // way before the search.
        const std::pair<std::string, std::string> name = SplitTerminalName(displayName(model));
        WhenModal([family = name.first, version = name.second](QWidget* chooser) {
            auto* families = Item<QListWidget>(chooser, "984");
            auto* versions = Item<QListWidget>(chooser, "985");
            const auto found = families->findItems(QString::fromStdString(family), Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1) << family;
            // The family is selected before the versions are searched, since the version list
            // belongs to the selected family. Exactly one exact match is required in both lists,
            // so a similar name cannot be taken by mistake.
            families->setCurrentItem(found.front());
            const auto shown = versions->findItems(QString::fromStdString(version), Qt::MatchExactly);
            ASSERT_EQ(shown.size(), 1) << version;
            versions->setCurrentItem(shown.front());
            Press(chooser, QDialogButtonBox::Ok);
        });
        // Returns after the chooser has closed, so the caller can read the new model's texts on
        // the next line.
        QTest::mouseClick(Item<QPushButton>(dialog, "1007"), Qt::LeftButton);
    }
    // "Change..." of a controller: the driver chooser takes the driver file's model, "<None>"
    // for an empty title. The brand's files show alike protocol rows: a user who took the
    // wrong one chooses again.
    static void ChooseDriver(QWidget* dialog, int controller, const std::string& title)
    {
        // The start value equals no title. Starting empty would end the loop before its first pass
        // when "<None>" is wanted, because the empty title would match at once.
        std::string chosen = "?";
        // Three sample drivers are in the folder, so three rows are enough. If the wanted file is
        // in the second row, pass 0 accepts another driver, pass 1 accepts the right one and the
        // loop stops. If no row gives the title, the comparison at the end fails.
        for (int row = 0; row < 3 && chosen != title; ++row) {
            WhenModal([title, row, &chosen](QWidget* chooser) {
                auto* brands = Item<QListWidget>(chooser, "979");
                if (title.empty()) {
                    brands->setCurrentRow(0);
                } else {
                    brands->setCurrentItem(brands->findItems("DEMOVENDOR", Qt::MatchExactly).value(0));
                    Item<QListWidget>(chooser, "980")->setCurrentRow(row);
                    Item<QListWidget>(chooser, "981")->setCurrentRow(0);
                }
                Press(chooser, QDialogButtonBox::Ok);
                // Read after OK but still inside the callback, while the chooser object exists.
                // The driver name is what tells apart rows that look alike.
                chosen = static_cast<CDiaSelectPLC*>(chooser)->GetSelection().GetDriver();
            });
            QTest::mouseClick(Item<QPushButton>(dialog, controller == 1 ? "978" : "979"), Qt::LeftButton);
        }
        EXPECT_EQ(chosen, title);
    }

    // Presses Enter where the dialog's focus is, as a user does; gives the title of a
    // dialog that Enter opened instead (closed again at once), empty when none came up.
    static std::string PressEnter(QWidget* dialog)
    {
        std::string opened;
        QTimer guard;
        guard.setSingleShot(true);
        // If Enter opens another dialog, keyClick does not return until that dialog closes. The
        // timer fires inside the nested loop, notes the title and rejects the dialog, which lets
        // keyClick return. If Enter just closes this dialog, the timer is destroyed unfired at the
        // end of the function.
        QObject::connect(&guard, &QTimer::timeout, [&opened, dialog] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal != dialog) {
                opened = modal->windowTitle().toStdString();
                static_cast<QDialog*>(modal)->reject();
            }
        });
        guard.start(500);
        // The key goes to the widget with the focus, since a focused button may take Enter for
        // itself. With no focus the dialog receives it.
        QWidget* focus = dialog->focusWidget();
        QTest::keyClick(focus ? focus : dialog, Qt::Key_Return);
        return opened;
    }
    // The chooser a click on the button opens takes Enter as OK.
    static void ExpectEnterAccepts(QWidget* dialog, const char* button)
    {
        // Stays false when the click opens nothing, because the callback then does not run, so a
        // disabled button fails this check too.
        bool accepted = false;
        WhenModal([&accepted](QWidget* chooser) {
            EXPECT_EQ(PressEnter(chooser), "");
            accepted = !chooser->isVisible() && static_cast<QDialog*>(chooser)->result() == QDialog::Accepted;
        });
        QTest::mouseClick(Item<QPushButton>(dialog, button), Qt::LeftButton);
        EXPECT_TRUE(accepted) << button;
    }

    // Built from the base class's m_temp, which exists before this member is initialised. SetUp
    // creates the folder itself.
    std::filesystem::path m_drivers = m_temp / "drivers";
};

// Enter in the dialogs of File > New presses OK: without the fix the dialog opened with the
// focus on controller 2's "Change...", which took Enter and opened the driver chooser.
TEST_F(ProjectSettingsDialog, FileNewEnterPressesOkInEachDialog)
{
    Settings().WriteProfileString("General", "Terminal", "TAVIRO70_410");
    // File > New starts from the stored model and driver, so both are set before the dialog opens.
    // The two together are what enable the second controller's button below.
    CDriverSelection("drv_sample_plc", "DEMO", "DEMO").SaveAsDefault();
    std::unique_ptr<Terminal> model = TerminalCatalogue::CreateTerminalByName("TAVIRO70_410");
    ASSERT_NE(model, nullptr);
    std::filesystem::create_directories(BuildColorFolderPath(*model));
    Run(true, [&](QWidget* dialog) {
        // A disabled button ignores the click and no chooser would open, so this is asserted
        // before the loop, where the failure would be harder to read.
        ASSERT_TRUE(Item(dialog, "979")->isEnabled()) << "the model and driver offer a second controller";
        ASSERT_NE(dialog->focusWidget(), nullptr);
        EXPECT_EQ(dialog->focusWidget()->objectName(), "1007");
        // Each chooser is accepted with its selection untouched, so the model shown after the loop
        // must still be the one from the settings.
        for (const char* change : {"1007", "978", "979", "483"})
            ExpectEnterAccepts(dialog, change);
        EXPECT_EQ(Text(dialog, "1004"), displayName("TAVIRO70_410"));
        // The empty result says only that no other dialog opened. That this Enter closed the
        // dialog is shown by Run, which reports one that is still visible.
        EXPECT_EQ(PressEnter(dialog), "");
    });
    ASSERT_NE(GetActiveDoc(), nullptr) << testing::PrintToString(Messages());
    EXPECT_EQ(GetActiveDoc()->GetProject()->GetTerminal()->GetModelName(), "TAVIRO70_410");
}

// Enter with the focus on a "Change..." button is OK too, and OK in settings mode leaves
// an unchanged project as it was.
TEST_F(ProjectSettingsDialog, EnterOnAChangeButtonPressesOk)
{
    CKDWinDoc* document = OpenModel("TAVIRO70_410");
    ASSERT_NE(document, nullptr);
    // The saved bytes are the reference for all four passes, so a change left behind by one pass
    // would show in the next ones as well.
    const std::string before = Saved(*document);
    for (const char* change : {"1007", "978", "979", "483"}) {
        // OK closes the dialog, so every button gets a newly opened one.
        Run(false, [&](QWidget* dialog) {
            Item(dialog, change)->setFocus();
            EXPECT_EQ(PressEnter(dialog), "") << change;
        });
        EXPECT_EQ(Saved(*document), before) << change;
    }
}

// The dialog took its size before its texts were written: it opened too narrow, the
// model, the drivers and "[Current default]" cut short.
TEST_F(ProjectSettingsDialog, TheDialogOpensWideEnoughForItsTexts)
{
    CKDWinDoc* document = OpenModel("TAVIRO70_410");
    ASSERT_NE(document, nullptr);
    Run(false, [&](QWidget* dialog) {
        // The label of controller 2, "1008", is left out because this project has no second driver
        // and the label is empty.
        for (const char* id : {"1004", "1005", "1006"}) {
            auto* label = Item<QLabel>(dialog, id);
            // An empty label would meet the width check without proving anything.
            ASSERT_FALSE(label->text().isEmpty()) << id;
            EXPECT_GE(label->width(), label->sizeHint().width()) << id << " " << label->text().toStdString();
        }
        Press(dialog, QDialogButtonBox::Cancel);
    });
}

TEST_F(ProjectSettingsDialog, FileNewShowsTheDefaultsAndOkOpensAProjectForTheChoice)
{
    // The default differs from the model chosen below, so the TAVIRO70_410 found after OK can only
    // come from the choice.
    Settings().WriteProfileString("General", "Terminal", "TAVIRO30_410");
    CDriverSelection("drv_sample_plc", "DEMO", "DEMO").SaveAsDefault();
    std::string before;
    Run(true, [&](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Project Settings");
        EXPECT_EQ(Text(dialog, "1004"), displayName("TAVIRO30_410"));
        // rfind with start position 0 can match only at the beginning, so this tests the prefix
        // and leaves the rest of the text open.
        EXPECT_EQ(Text(dialog, "1005").rfind("Demo protocol/Demo PLC ", 0), 0u) << Text(dialog, "1005");
        ChooseModel(dialog, "TAVIRO70_410");
        EXPECT_EQ(Text(dialog, "1004"), displayName("TAVIRO70_410"));
        ChooseDriver(dialog, 1, "drv_second_plc");
        EXPECT_EQ(Text(dialog, "1005"), "Demo PLC");
        // The colour model lists its schemes with the default first.
        auto* schemes = Item<QComboBox>(dialog, "865");
        ASSERT_GT(schemes->count(), 0);
        EXPECT_EQ(schemes->itemText(0), "[Current default]");
        EXPECT_EQ(Text(dialog, "1006"), "[Current default]");
        EXPECT_TRUE(Item(dialog, "1042")->isEnabled());
        Press(dialog, QDialogButtonBox::Ok);
    });
    CKDWinDoc* document = GetActiveDoc();
    ASSERT_NE(document, nullptr) << testing::PrintToString(Messages());
    DProject& project = *document->GetProject();
    EXPECT_EQ(GetCurrentProject(), &project);
    // The dialog works on a project of its own while it is open. A count of one shows that OK
    // leaves no second project beside the document's.
    EXPECT_EQ(GetMain()->GetCount(), 1);
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(project.GetTerminal()->GetModelName(), "TAVIRO70_410");
    EXPECT_EQ(driverOf(project, 1), "drv_second_plc");
    // The choice is the default of the next new project.
    EXPECT_EQ(Settings().GetProfileString("General", "Terminal", ""), "TAVIRO70_410");
    EXPECT_EQ(Settings().GetProfileString("General", "DefaultPLCDriverName", ""), "drv_second_plc");
    // The new project saves, reopens equal, saves to the same bytes and passes the test.
    const std::filesystem::path first = m_temp / "new.hna";
    ASSERT_TRUE(WriteProjectFile(project, first));
    std::unique_ptr<DProject> reopened = OpenProjectFile(first);
    ASSERT_NE(reopened, nullptr);
    {
        // The reopened project is current just for the comparison. The end of the block makes the
        // new project current again.
        CurrentProjectScope current(reopened.get());
        EXPECT_TRUE(reopened->IsEqualTo(project));
    }
    const std::filesystem::path second = m_temp / "again.hna";
    ASSERT_TRUE(WriteProjectFile(*reopened, second));
    EXPECT_EQ(ReadBytes(second), ReadBytes(first));
    // The reopened copy is destroyed first, so the project test runs with the new project alone.
    reopened.reset();
    EXPECT_TRUE(passesProjectTest(project));
}

TEST_F(ProjectSettingsDialog, FileNewCancelLeavesTheProjectsAndTheCurrentOne)
{
    CKDWinDoc* document = OpenModel("TAVIRO70_410");
    ASSERT_NE(document, nullptr);
    DProject* current = GetCurrentProject();
    // The stored default differs from the model chosen in the dialog. If Cancel wrote the choice,
    // the setting would read TAVIRO70_410 at the end and not TAVIRO30_410.
    Settings().WriteProfileString("General", "Terminal", "TAVIRO30_410");
    Run(true, [&](QWidget* dialog) {
        // The new project exists only while the dialog is open.
        EXPECT_EQ(GetMain()->GetCount(), 2);
        ChooseModel(dialog, "TAVIRO70_410");
        Press(dialog, QDialogButtonBox::Cancel);
    });
    EXPECT_EQ(GetMain()->GetCount(), 1);
    EXPECT_EQ(GetCurrentProject(), current);
    EXPECT_EQ(App().GetDocTemplate()->GetDocuments().size(), 1u);
    EXPECT_EQ(Settings().GetProfileString("General", "Terminal", ""), "TAVIRO30_410");
    EXPECT_FALSE(document->IsModified());
}

TEST_F(ProjectSettingsDialog, FileNewOkLeavesTheOtherDocumentUnmarked)
{
    // OpenModel leaves the document unmarked, so a mark found at the end would come from File >
    // New.
    CKDWinDoc* document = OpenModel("TAVIRO70_420");
    ASSERT_NE(document, nullptr);
    Run(true, [&](QWidget* dialog) { Press(dialog, QDialogButtonBox::Ok); });
    EXPECT_EQ(App().GetDocTemplate()->GetDocuments().size(), 2u);
    EXPECT_FALSE(document->IsModified());
}

TEST_F(ProjectSettingsDialog, FileNewOnAColourModelGivesTheDefaultGroupTheSchemesColours)
{
    Settings().WriteProfileString("General", "Terminal", "TAVIRO30_410");
    std::unique_ptr<Terminal> model = TerminalCatalogue::CreateTerminalByName("TAVIRO70_410");
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(model->IsColorDisplay());
    std::filesystem::create_directories(BuildColorFolderPath(*model));
    // The scheme file has to exist before the dialog looks for schemes. It sets a single colour,
    // to 5, which can be followed through to the new project.
    std::ofstream(BuildColorFolderPath(*model) / "Night.clr") << "[ColorScheme]\nAlarmGroupActiveBgColor=5\n";
    // The scheme last chosen for the model is preselected.
    Settings().WriteProfileString("ColorScheme", "TAVIRO70_410", "Night");
    Run(true, [&](QWidget* dialog) {
        // Starting on a monochrome model means the scheme has to be preselected by the model
        // change, not by the opening of the dialog.
        EXPECT_FALSE(Item(dialog, "1042")->isEnabled()) << "the default model is monochrome";
        EXPECT_EQ(Text(dialog, "1006"), "");
        ChooseModel(dialog, "TAVIRO70_410");
        EXPECT_TRUE(Item(dialog, "1042")->isEnabled());
        EXPECT_EQ(Text(dialog, "1006"), "Night");
        Press(dialog, QDialogButtonBox::Ok);
    });
    ASSERT_NE(GetActiveDoc(), nullptr) << testing::PrintToString(Messages());
    DProject& project = *GetActiveDoc()->GetProject();
    EXPECT_EQ(project.colorScheme.Get(), "Night");
    ASSERT_NE(project.GetColorScheme(), nullptr);
    auto* groups = dynamic_cast<DAlarmGroupContainer*>(project.GetPart(DProject::Part::AlarmGroups));
    ASSERT_NE(groups, nullptr);
    DAlarmGroup* group = groups->FindGroup("DEFAULT");
    ASSERT_NE(group, nullptr);
    // The 5 from Night.clr has passed through the chosen scheme into the alarm group the new
    // project starts with.
    EXPECT_EQ(group->activeBgColor.GetValue(), 5u);
}

TEST_F(ProjectSettingsDialog, ModelChangeAsksCancelKeepsTheProjectAndOkRemovesAndClosesViews)
{
    const std::filesystem::path path = m_temp / "populated.hna";
    {
        // The inner block destroys the source project before its file is opened, so the document's
        // project is independent of it.
        PopulatedProject populated("TAVIRO70_420");
        ASSERT_TRUE(WriteProjectFile(populated.Project(), path));
    }
    CKDWinDoc* document = Activate(App().GetDocTemplate()->OpenDocumentFile(path.string()));
    ASSERT_NE(document, nullptr);
    DProject& project = *document->GetProject();
    HintNumberView* blockList = OpenView(kBlockListView);
    ASSERT_NE(blockList, nullptr);
    ASSERT_NE(OpenView(kCrossReferenceView), nullptr);
    // The text library's window is the active one when it closes.
    ASSERT_NE(OpenView(kTextLibraryView), nullptr);
    // Taken after the last window is opened; both halves of the test compare with this list.
    const std::vector<int32_t> kinds = ViewKinds(*document);
    const size_t objectsBefore = countObjects(project);
    const std::string before = Saved(*document);
    document->SetModifiedFlag(false);
    // Kept to show that Cancel writes no default. The file's own model need not be the stored one.
    const std::string defaultModel = Settings().GetProfileString("General", "Terminal", "");

    // Cancel of the question: the dialog ends as Cancel does, nothing changed or written.
    m_prompt.Script(UserPrompt::Answer::Cancel);
    int result = -1;
    Run(false, [&](QWidget* dialog) {
        ChooseModel(dialog, "TAVIRO30_420");
        Press(dialog, QDialogButtonBox::Ok);
        // Read in the callback, while the dialog object still exists.
        result = static_cast<QDialog*>(dialog)->result();
    });
    ASSERT_EQ(m_prompt.Asked().size(), 1u) << testing::PrintToString(Messages());
    EXPECT_EQ(m_prompt.Asked()[0].text, kQuestion);
    EXPECT_EQ(m_prompt.Asked()[0].caption, "Terminal change");
    EXPECT_EQ(m_prompt.Asked()[0].buttons, UserPrompt::Buttons::OkCancel);
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(project.GetTerminal()->GetModelName(), "TAVIRO70_420");
    EXPECT_EQ(Settings().GetProfileString("General", "Terminal", ""), defaultModel);
    EXPECT_EQ(ViewKinds(*document), kinds);
    EXPECT_EQ(countObjects(project), objectsBefore);
    EXPECT_EQ(Saved(*document), before);

    // OK: the objects go, the text library's view closes, the block list stays and hears
    // of the change.
    m_prompt.ClearAsked();
    m_prompt.Script(UserPrompt::Answer::Ok);
    // Hints from opening the windows and from the cancelled run are dropped, so those found below
    // belong to the accepted change.
    blockList->hints.clear();
    Run(false, [&](QWidget* dialog) {
        ChooseModel(dialog, "TAVIRO30_420");
        Press(dialog, QDialogButtonBox::Ok);
        result = static_cast<QDialog*>(dialog)->result();
    });
    EXPECT_EQ(Messages(), std::vector<std::string>{kQuestion});
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(project.GetTerminal()->GetModelName(), "TAVIRO30_420");
    EXPECT_EQ(Settings().GetProfileString("General", "Terminal", ""), "TAVIRO30_420");
    std::vector<int32_t> remaining = kinds;
    // The expected list is the old one without the text library, so the comparison also proves
    // that the other windows stayed, in their order.
    std::erase(remaining, kTextLibraryView);
    EXPECT_EQ(ViewKinds(*document), remaining);
    const std::vector<int32_t> modelHints = {10, 4, 14};
    // Looks for the three hints next to each other and in this order, with others allowed around
    // them: 1, 10, 4, 14 would pass, while 10, 4, 1, 14 would not.
    EXPECT_TRUE(std::search(blockList->hints.begin(), blockList->hints.end(), modelHints.begin(),
                            modelHints.end()) != blockList->hints.end())
        << testing::PrintToString(blockList->hints);
    // Only the direction is checked, so the test does not depend on how many objects the populated
    // project holds.
    EXPECT_LT(countObjects(project), objectsBefore);
}

// Between two versions of one model, both ways, a project that holds only what both versions
// support changes without the question and keeps every object; a logger, which the older
// version lacks, is asked about and goes on OK. Before, the question came both ways between
// TAVIRO70_410 and TAVIRO70_400 although nothing was deleted.
TEST_F(ProjectSettingsDialog, AChangeBetweenVersionsAsksOnlyWhenSomethingWouldBeDeleted)
{
    struct Step {
        const char* model;
        // Whether the question comes, and whether the logger is in the project afterwards.
        bool asks;
        bool logger;
    };
    struct Case {
        const char* fixture;
        // Whether the file holds a logger before the first step, asserted after opening so that a
        // changed fixture is noticed.
        bool logger;
        std::vector<Step> steps;
    };
    // The steps run one after another on the same open document. In the second case the change to
    // TAVIRO70_410 asks and removes the logger, so the next one, to TAVIRO70_400, finds nothing to
    // delete and must be silent.
    const Case cases[] = {
        {"shell/taviro70-410.hna", false, {{"TAVIRO70_400", false, false}, {"TAVIRO70_410", false, false}}},
        {"shell/taviro70-420-logger.hna", true, {{"TAVIRO70_410", true, false}, {"TAVIRO70_400", false, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        CKDWinDoc* document =
            Activate(App().GetDocTemplate()->OpenDocumentFile(CopyTestProject(c.fixture).string()));
        ASSERT_NE(document, nullptr);
        DProject& project = *document->GetProject();
        ASSERT_EQ(Saved(*document).find("[[[Logger]]]") != std::string::npos, c.logger);
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.model);
            const size_t objects = countObjects(project);
            m_prompt.ClearAsked();
            // An answer is queued only where a question is expected. A question in a silent step
            // would appear in Messages() and fail the comparison with the empty list.
            if (step.asks)
                m_prompt.Script(UserPrompt::Answer::Ok);
            document->SetModifiedFlag(false);
            int result = -1;
            Run(false, [&](QWidget* dialog) {
                ChooseModel(dialog, step.model);
                Press(dialog, QDialogButtonBox::Ok);
                result = static_cast<QDialog*>(dialog)->result();
            });
            EXPECT_EQ(Messages(), step.asks ? std::vector<std::string>{kQuestion} : std::vector<std::string>{});
            EXPECT_EQ(result, QDialog::Accepted);
            EXPECT_EQ(project.GetTerminal()->GetModelName(), step.model);
            // A change that deletes nothing still marks the document. The check stands before
            // Saved, which clears the mark.
            EXPECT_TRUE(document->IsModified());
            const std::string saved = Saved(*document);
            EXPECT_EQ(saved.find("[[[Logger]]]") != std::string::npos, step.logger);
            EXPECT_NE(saved.find("Text=PUMP"), std::string::npos);
            // With the question objects do go, so equal counts are required just for the silent
            // steps.
            if (!step.asks) {
                EXPECT_EQ(countObjects(project), objects);
            }
        }
    }
}

// The keyboards a project's settings hold.
const DContainer* keyboardsOf(const DProject& project)
{
    // Gives null both when the part is not a DSetup and when the member is not a container. The
    // tests assert on the result before reading a count.
    const auto* setup = dynamic_cast<const DSetup*>(project.GetPart(DProject::Part::Setup));
    return setup ? dynamic_cast<const DContainer*>(setup->GetMember(DSetup::QkeyContainer)) : nullptr;
}

// A project with an expansion keyboard, changed within its family to the version without
// expansion keyboards and back, is saved over its own file after each change, and the file
// reopens with the new model, the block's text and the keyboards the project holds.
TEST_F(ProjectSettingsDialog, AProjectWithAnExpansionKeyboardIsSavedAfterEachChangeWithinItsFamily)
{
    // The test saves over this path twice, so it works on a copy and leaves the fixture as it is.
    const std::filesystem::path path = CopyTestProject("shell/taviro70-410-keyboard.hna");
    CKDWinDoc* document = Activate(App().GetDocTemplate()->OpenDocumentFile(path.string()));
    ASSERT_NE(document, nullptr);
    DProject& project = *document->GetProject();
    ASSERT_NE(keyboardsOf(project), nullptr);
    ASSERT_EQ(keyboardsOf(project)->GetCount(), 1);
    for (const char* model : {"TAVIRO70_400", "TAVIRO70_410"}) {
        SCOPED_TRACE(model);
        int result = -1;
        Run(false, [&](QWidget* dialog) {
            ChooseModel(dialog, model);
            Press(dialog, QDialogButtonBox::Ok);
            result = static_cast<QDialog*>(dialog)->result();
        });
        ASSERT_EQ(result, QDialog::Accepted);
        ASSERT_EQ(project.GetTerminal()->GetModelName(), model);
        // Needs no reset before the change: the document is unmarked after opening, and the save
        // at the end of the first pass clears the mark for the second.
        ASSERT_TRUE(document->IsModified());
        // Messages of the model change are dropped, so those printed for a failed save come from
        // the save.
        m_prompt.ClearAsked();
        ASSERT_TRUE(document->SaveProjectFile(path.string())) << testing::PrintToString(Messages());
        EXPECT_FALSE(document->IsModified());

        // Reads the file from disk while the document stays open, so it checks what was written
        // and not what is in memory.
        const std::unique_ptr<DProject> reopened = OpenProjectFile(path);
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(reopened->GetTerminal()->GetModelName(), model);
        ASSERT_NE(keyboardsOf(*reopened), nullptr);
        // The expected number comes from the project in memory and is not fixed at 1, so the test
        // demands that file and project agree, whatever the model change did with the keyboard.
        EXPECT_EQ(keyboardsOf(*reopened)->GetCount(), keyboardsOf(project)->GetCount());
        EXPECT_NE(ReadBytes(path).find("Text=PUMP"), std::string::npos);
    }
}

TEST_F(ProjectSettingsDialog, DriverChangeTellsTheViewsAndOneControllerDropsDriverTwo)
{
    CKDWinDoc* document = OpenModel("TAVIRO30_410");
    ASSERT_NE(document, nullptr);
    DProject& project = *document->GetProject();
    // The second half relies on this: when controller 2 is switched off there, the reason is the
    // chosen driver and not the model.
    ASSERT_TRUE(project.GetTerminal()->SupportsTwoControllers());
    HintNumberView* view = OpenView(kCrossReferenceView);
    ASSERT_NE(view, nullptr);
    Run(false, [&](QWidget* dialog) {
        EXPECT_TRUE(Item(dialog, "1043")->isEnabled());
        EXPECT_EQ(Text(dialog, "1008"), "");
        ChooseDriver(dialog, 2, "drv_second_plc");
        EXPECT_EQ(Text(dialog, "1008"), "Demo PLC");
        Press(dialog, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(driverOf(project, 1), "drv_sample_plc");
    EXPECT_EQ(driverOf(project, 2), "drv_second_plc");
    // Hint 16 may come anywhere among the others; only its arrival counts.
    EXPECT_NE(std::ranges::find(view->hints, 16), view->hints.end()) << testing::PrintToString(view->hints);

    // A first driver that serves as no one of two drivers takes the second one away.
    view->hints.clear();
    Run(false, [&](QWidget* dialog) {
        // The same driver read "Demo PLC" just after it was chosen. When the dialog opens again on
        // the project, the text also has the protocol in front, so only the beginning is compared.
        EXPECT_EQ(Text(dialog, "1008").rfind("Demo protocol/Demo PLC ", 0), 0u) << Text(dialog, "1008");
        ChooseDriver(dialog, 1, "drv_single_plc");
        EXPECT_FALSE(Item(dialog, "1043")->isEnabled());
        EXPECT_FALSE(Item(dialog, "979")->isEnabled());
        EXPECT_EQ(Text(dialog, "1008"), "");
        Press(dialog, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(driverOf(project, 1), "drv_single_plc");
    // The second driver is gone altogether: there is no object for controller 2, not one with an
    // empty name.
    EXPECT_EQ(project.GetPlcDriver(2), nullptr);
    EXPECT_NE(std::ranges::find(view->hints, 16), view->hints.end());
    // The stored default follows controller 1.
    EXPECT_EQ(Settings().GetProfileString("General", "DefaultPLCDriverName", ""), "drv_single_plc");
}

TEST_F(ProjectSettingsDialog, AModelWithOneControllerOffersNoSecondDriver)
{
    ASSERT_NE(OpenModel("TAVIRO30_200"), nullptr);
    // Here the model rules out a second controller, although the project's driver is the one that
    // allowed it on TAVIRO30_410.
    ASSERT_FALSE(GetCurrentTerminal()->SupportsTwoControllers());
    Run(false, [&](QWidget* dialog) {
        EXPECT_FALSE(Item(dialog, "1043")->isEnabled());
        EXPECT_FALSE(Item(dialog, "979")->isEnabled());
        EXPECT_EQ(Text(dialog, "1008"), "");
        Press(dialog, QDialogButtonBox::Cancel);
    });
}

TEST_F(ProjectSettingsDialog, TheSchemeDialogWorksForTheChosenModelAndOkSetsOrClearsTheScheme)
{
    CKDWinDoc* document = OpenModel("TAVIRO70_420");
    ASSERT_NE(document, nullptr);
    DProject& project = *document->GetProject();
    // Kept to compare addresses later. An equal model in a new object would not pass, since what
    // is tested is that the project's own object stays.
    Terminal* terminal = project.GetTerminal();
    ASSERT_TRUE(terminal->IsColorDisplay());
    std::filesystem::create_directories(BuildColorFolderPath(*terminal));
    std::ofstream(BuildColorFolderPath(*terminal) / "Night.clr") << "[ColorScheme]\nGraphicBlockBgColor=3\n";
    Run(false, [&](QWidget* dialog) {
        auto* schemes = Item<QComboBox>(dialog, "865");
        // Two entries: the default line and the Night.clr written above, which therefore has to
        // exist before the dialog opens.
        ASSERT_EQ(schemes->count(), 2);
        EXPECT_EQ(schemes->itemText(0), "[Current default]");
        EXPECT_EQ(Text(dialog, "1006"), "[Current default]");
        WhenModal([&](QWidget* colours) {
            auto* scheme = dynamic_cast<CDiaColorScheme*>(colours);
            ASSERT_NE(scheme, nullptr);
            // The project keeps its model object while the scheme dialog is open.
            EXPECT_EQ(project.GetTerminal(), terminal);
            auto* names = Item<QComboBox>(colours, "865");
            names->setCurrentIndex(names->findText("Night"));
            // Qt sends activated only when a user picks an entry, not on setCurrentIndex, so the
            // test sends it itself to make the dialog react to the choice.
            emit names->activated(names->currentIndex());
            Press(colours, QDialogButtonBox::Ok);
        });
        QTest::mouseClick(Item<QPushButton>(dialog, "483"), Qt::LeftButton);
        EXPECT_EQ(project.GetTerminal(), terminal);
        EXPECT_EQ(Text(dialog, "1006"), "Night");
        Press(dialog, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(project.colorScheme.Get(), "Night");
    ASSERT_NE(project.GetColorScheme(), nullptr);
    // The file's GraphicBlockBgColor=3 arrives as colour 0 of the scheme, which shows that the
    // file was loaded and not just its name stored.
    EXPECT_EQ(project.GetColorScheme()->GetColor(0), 3u);
    EXPECT_EQ(Settings().GetProfileString("ColorScheme", "TAVIRO70_420", ""), "Night");

    // A monochrome model has no scheme.
    m_prompt.Script(UserPrompt::Answer::Ok);
    Run(false, [&](QWidget* dialog) {
        ChooseModel(dialog, "TAVIRO30_410");
        EXPECT_FALSE(Item(dialog, "1042")->isEnabled());
        EXPECT_EQ(Item<QComboBox>(dialog, "865")->count(), 0);
        EXPECT_EQ(Text(dialog, "1006"), "");
        Press(dialog, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(project.GetTerminal()->GetModelName(), "TAVIRO30_410");
    EXPECT_EQ(project.colorScheme.Get(), "");
    // Both have to go: the stored name is empty and the loaded scheme object is gone as well.
    EXPECT_EQ(project.GetColorScheme(), nullptr);
}

TEST_F(ProjectSettingsDialog, ANewProjectDownloadsToTheTerminalSimulatorAndUploadsEqual)
{
    TerminalSimulator terminal;
    SimulatorLine line {terminal};
    // The simulator has to stand in for the port before a transfer opens its channel.
    line.UseAsCom1();
    Settings().WriteProfileString("General", "Terminal", "TAVIRO70_410");
    Run(true, [](QWidget* dialog) { Press(dialog, QDialogButtonBox::Ok); });
    ASSERT_NE(GetActiveDoc(), nullptr) << testing::PrintToString(Messages());
    DProject& project = *GetActiveDoc()->GetProject();
    ASSERT_EQ(project.GetTerminal()->GetModelName(), "TAVIRO70_410");
    // Both transfers use this pump through a pointer, so it is declared outside the block that
    // ends the first message.
    DownloadPump pump;
    TransferOptions options;
    options.complete = true;
    // Prepares the simulator's answers for the target's terminal before the channel opens, since
    // the terminal must be ready for the first telegram. Serves both directions: the download
    // opens with the new project, the upload with the empty target.
    const auto open = [&](DProject& target) {
        AnswerLikeTheProjectsTerminal(terminal, target);
        terminal.AnswerEndOfDownload(target.GetTerminal()->SupportsModemTransfer());
        std::unique_ptr<TransferMessage> message = target.GetTerminal()->CreateTransferMessage();
        EXPECT_TRUE(SimulatorLine::OpenOn(*message));
        message->SetPump(&pump);
        return message;
    };
    // The channel is closed first, and then the simulator gets up to kEventually to finish, so the
    // next transfer does not start while it is still busy.
    const auto close = [&](TransferMessage& message) {
        message.CloseChannel();
        EXPECT_TRUE(terminal.WaitForUploadDone(kEventually));
    };
    {
        // The block ends the download's message before the upload opens another one on the same
        // line.
        std::unique_ptr<TransferMessage> message = open(project);
        ASSERT_TRUE(project.Download(*message, options)) << message->status << " " << message->currentItem;
        close(*message);
        terminal.AnswerEndOfDownload(false);
    }
    int32_t modelId = 0;
    CDriverSelection driver;
    project.GetDriverSelection(&modelId, &driver, 1);
    // The target is built from the new project's model id and driver, so any difference found at
    // the end comes from the transfer and not from another setup.
    DProject target(modelId, &driver);
    // Declared after the target and therefore destroyed before it, so the earlier project is
    // current again before the target goes.
    CurrentProjectScope current(&target);
    // The parts have to exist before the upload can fill them.
    ASSERT_TRUE(target.CreateParts(0));
    std::unique_ptr<TransferMessage> message = open(target);
    ASSERT_TRUE(target.Upload(*message, options, false)) << message->status;
    close(*message);
    // Opened before the comparison, so that a failure can print the differences through
    // VerifyReport and not just a false.
    VerifyScope list(true);
    EXPECT_TRUE(target.IsEqualTo(project)) << VerifyReport();
}

} // namespace
} // namespace td::test
