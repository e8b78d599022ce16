// Documents and their project windows: new, open, dropped files and closing.

#include "ui/ShellFixture.h"

#include "core/ActiveDocumentSeam.h"
#include "platform/BinaryArchive.h"
#include "core/ProjectAccessors.h"
#include "driverhost/CDriverSelection.h"
#include "objects/lists/DKey.h"
#include "objects/lists/DKeyContainer.h"
#include "platform/Exceptions.h"
#include "platform/ProgressSink.h"
#include "project/DMain.h"
#include "project/DProject.h"
#include "support/FileSizeLimit.h"
#include "support/TagbridgeConnections.h"
#include "terminal/EditionTables.h"
#include "terminal/Terminal.h"
#include "ui/dialogs/CDiaProgress.h"
#include "ui/shell/CKDDocTemplate.h"
#include "ui/shell/CKDFileDialog.h"
#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ShellAccessors.h"

#include <QDropEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <sys/resource.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

namespace td::test {
namespace {

using DocumentTest = ShellTest;

TEST_F(DocumentTest, NewMakesAModifiedProjectCurrentInItsOwnWindow)
{
    ASSERT_TRUE(Start());
    // The project settings dialog comes first; its OK takes the defaults it shows.
    WhenModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
    // The dialog handler has to be in place before this call. OnFileNew does not return while its
    // modal dialog is open, so no statement after it could press OK.
    App().OnFileNew();
    CKDWinDoc* document = GetActiveDoc();
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(GetCurrentProject(), document->GetProject());
    EXPECT_EQ(GetMain()->GetCount(), 1);
    EXPECT_EQ(App().GetMainFrame()->windowTitle(), "TAVIRO PROG - Project1");
    // The question on closing names the project as its window does (it said "Untitled").
    m_prompt.Script(UserPrompt::Answer::Cancel);
    // Cancel is scripted beforehand because SaveModified asks and answers within the one call. Its
    // false result tells a caller that the document must stay open.
    EXPECT_FALSE(document->SaveModified());
    EXPECT_EQ(Messages(), std::vector<std::string>{"Save changes to Project1?"});
}

TEST_F(DocumentTest, NewProjectOffersTheChosenModelWhenADriverServesItAndElseTheOneItGets)
{
    ASSERT_TRUE(Start());
    // A row with kept set expects the project to have exactly the chosen model. A row without it
    // requires a different model, so simply accepting the chosen name fails the test.
    struct Case {
        const char* chosen;
        bool kept;
    };
    // A model that no installed driver serves, or that the catalogue does not offer, gives
    // way to one that a driver serves, which the dialog shows before anything is made.
    for (const Case c : {Case{"TAVIRO70_200", true}, Case{"TAVIRO60_420", false}, Case{"NO_SUCH_MODEL", false}}) {
        // The preselected model comes from this setting, so it has to be written before OnFileNew
        // opens the dialog in the same pass.
        Settings().WriteProfileString("General", "Terminal", c.chosen);
        m_prompt.ClearAsked();
        std::string shown;
        // The label is read before the dialog is accepted, so shown holds what the user saw before
        // any project existed.
        WhenModal([&shown](QWidget* dialog) {
            shown = dialog->findChild<QLabel*>("1004")->text().toStdString();
            static_cast<QDialog*>(dialog)->accept();
        });
        App().OnFileNew();
        CKDWinDoc* document = GetActiveDoc();
        ASSERT_NE(document, nullptr) << c.chosen;
        Terminal* terminal = document->GetProject()->GetTerminal();
        CDriverSelection driver;
        // The selection is filled in for controller 1. A driver name that is not empty proves that
        // the fallback model is one a driver really serves, not just some other model.
        document->GetProject()->GetDriverSelection(nullptr, &driver, 1);
        EXPECT_FALSE(driver.GetDriver().empty()) << c.chosen;
        EXPECT_EQ(terminal->GetModelName() == c.chosen, c.kept) << c.chosen;
        // The dialog showed the model the project is made for (by its own name when the
        // edition's catalogue does not offer it).
        CatalogueEntry entry;
        // The condition runs first and fills entry, so entry.text is read only when the catalogue
        // has the model. Otherwise the terminal's own name is expected.
        EXPECT_EQ(shown, IsModelInCatalogue(terminal->GetModelId(), entry) ? entry.text : terminal->GetModelName())
            << c.chosen;
        // Each pass closes its document, so GetActiveDoc in the next pass cannot return the one
        // made for the previous model.
        App().GetDocTemplate()->CloseAllDocuments(false);
    }
}

TEST_F(DocumentTest, DroppedFilesOpenAsDocuments)
{
    ASSERT_TRUE(Start());
    // Both events below keep only a pointer to this object, so it has to live until the drop has
    // been handled.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(WriteProject("one.hna").string())),
                  QUrl::fromLocalFile(QString::fromStdString(WriteProject("two.hna").string()))});
    CMainFrame* frame = App().GetMainFrame();
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers before it returns, which is why the event can live on the stack and its
    // accepted state can be read on the next line.
    QCoreApplication::sendEvent(frame, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    ASSERT_EQ(App().GetDocTemplate()->GetDocuments().size(), 2u);
    EXPECT_EQ(frame->GetMdiArea()->subWindowList().size(), 2);
    // Entry 0 is the file opened last. Finding two.hna there shows that the dropped files were
    // opened in the order of the URL list.
    EXPECT_EQ(App().GetRecentFileList().Entry(0), (m_temp / "two.hna").string());
}

TEST_F(DocumentTest, FailedOpenSaysSoLeavesNoWindowAndKeepsTheCurrentProject)
{
    ASSERT_TRUE(Start({QString::fromStdString(WriteProject("good.hna").string())}));
    DProject* before = GetCurrentProject();
    ASSERT_NE(before, nullptr);
    const auto bad = m_temp / "bad.hna";
    // The temporary stream is destroyed at the end of this statement, so the text is on disk
    // before the file is opened below.
    std::ofstream(bad) << "no project in here\n";
    EXPECT_EQ(App().GetDocTemplate()->OpenDocumentFile(bad.string()), nullptr);
    ASSERT_EQ(Messages().size(), 1u) << ::testing::PrintToString(Messages());
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // beginning of the message and leaves the rest open.
    EXPECT_EQ(Messages()[0].rfind("Failed to open document.", 0), 0u);
    // Objects given to deleteLater go away only when their deferred delete event is handled. No
    // event loop runs here, so without this line a window already given up could still be counted
    // below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(App().GetMainFrame()->GetMdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(GetCurrentProject(), before);
    EXPECT_EQ(GetMain()->GetCount(), 1);
}

TEST_F(DocumentTest, ActivatingAWindowMakesItsProjectCurrentAndClosingRemovesIt)
{
    ASSERT_TRUE(Start());
    CKDWinDoc* first = App().GetDocTemplate()->OpenDocumentFile(WriteProject("one.hna").string());
    CKDWinDoc* second = App().GetDocTemplate()->OpenDocumentFile(WriteProject("two.hna").string());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(GetCurrentProject(), second->GetProject());
    App().GetMainFrame()->GetMdiArea()->setActiveSubWindow(first->GetFrames().front());
    EXPECT_EQ(GetCurrentProject(), first->GetProject());
    EXPECT_EQ(App().GetMainFrame()->windowTitle(), "TAVIRO PROG - one.hna");

    // The pointer is kept only to be compared. Closing the last window of the document removes its
    // project, so nothing may be read through it afterwards.
    DProject* kept = second->GetProject();
    second->GetFrames().front()->close();
    EXPECT_EQ(App().GetDocTemplate()->GetDocuments().size(), 1u);
    EXPECT_EQ(GetMain()->GetCount(), 1);
    EXPECT_NE(GetCurrentProject(), kept);
}

} // namespace
} // namespace td::test

namespace td::test {
namespace {

constexpr int32_t kDefaultControllers[] = {1, 2, 8};

// A second designer: a process of its own that holds the file's lock until it is told to let
// go, or that only tries to take it.
class OtherDesigner {
public:
    // Two pipes connect the processes. The child reports one byte, 'L' for locked or 'N' for not,
    // and then waits on the release pipe until the parent closes its end. When the constructor
    // returns, the attempt has been decided. If a pipe cannot be made, Locked() stays false.
    explicit OtherDesigner(const std::filesystem::path& path)
    {
        int release[2];
        int report[2];
        if (::pipe(release) != 0 || ::pipe(report) != 0)
            return;
        // The string is built before the fork because it may allocate. In the child of a process
        // with threads, the allocator's lock could be held by a thread that no longer exists.
        const std::string file = path.string();
        m_child = ::fork();
        // The child leaves through _exit, so it runs no exit handlers and flushes no buffers
        // copied from the test process. It must never return into the test code.
        if (m_child == 0) {
            // Only system calls after the fork of a process with threads: the lock a designer
            // takes on the project it opens.
            ::close(release[1]);
            ::close(report[0]);
            // The braces set the start and length to zero, and a length of zero covers the file to
            // its end however far it grows. Open file description locks also require l_pid to be
            // zero.
            struct flock lock {};
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            // A write lock needs a descriptor opened for writing. Opening the file anew also gives
            // the child its own file description, so its lock conflicts with one the parent holds
            // although the parent's descriptors were inherited.
            const int fd = ::open(file.c_str(), O_RDWR);
            // F_OFD_SETLK does not wait: when someone else holds a conflicting lock it fails at
            // once and the child reports 'N'. A file that cannot be opened gives 'N' as well.
            const char result = fd >= 0 && ::fcntl(fd, F_OFD_SETLK, &lock) == 0 ? 'L' : 'N';
            (void)::write(report[1], &result, 1);
            // No byte is ever sent on this pipe. The read ends when the last write end is closed,
            // which is why the child closed its own copy of release[1] first; with that copy open
            // it would wait for ever.
            char ignored;
            (void)::read(release[0], &ignored, 1);
            ::_exit(0);
        }
        ::close(release[0]);
        ::close(report[1]);
        // As long as this end stays open, the child lives and keeps the lock it got.
        m_release = release[1];
        char result = 0;
        // This blocks until the child has reported. After a failed fork, or if the child dies
        // early, no write end is left, so the read returns 0 and m_locked becomes false.
        m_locked = ::read(report[0], &result, 1) == 1 && result == 'L';
        ::close(report[0]);
    }
    // The pipe has to be closed before the wait, because the child exits only when it sees the end
    // of the pipe; the other way round both processes would hang. Once waitpid returns, the
    // child's descriptor is closed and its lock is gone. The check on m_child matters because
    // waitpid with -1 would wait for any child.
    ~OtherDesigner()
    {
        ::close(m_release);
        if (m_child > 0)
            ::waitpid(m_child, nullptr, 0);
    }
    bool Locked() const { return m_locked; }

    // The temporary is destroyed before the caller gets the result, so the lock is taken, reported
    // and let go again. A probe that succeeds leaves nothing held.
    static bool CanLock(const std::filesystem::path& path) { return OtherDesigner(path).Locked(); }

private:
    // With both numbers at -1 after an early return of the constructor, the destructor's close
    // merely fails and its wait is skipped.
    pid_t m_child = -1;
    int m_release = -1;
    bool m_locked = false;
};

// Puts a recorder in place of the pause between attempts to open a file. Tests can then check how
// often and how long the program would have waited, without spending that time.
class DocumentFileTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // The previous wait function is kept for TearDown. The new one captures this fixture, so
        // it must not stay installed after the test ends.
        m_previousWait = CKDWinDoc::SetRetryWait([this](int ms) { m_waits.push_back(ms); });
    }
    void TearDown() override
    {
        // The recorder goes first, so that nothing the base class does while shutting down can
        // reach m_waits through it.
        CKDWinDoc::SetRetryWait(std::move(m_previousWait));
        ShellTest::TearDown();
    }

    // Works on a copy, so a test may overwrite or delete its project. copy_file throws when the
    // target exists, so each name can be fetched once per test; later uses go through the path in
    // m_temp.
    std::filesystem::path Fixture(const std::string& name)
    {
        const auto copy = m_temp / name;
        std::filesystem::copy_file(std::filesystem::path(TD_TEST_DATA_DIR) / "shell" / name, copy);
        return copy;
    }
    CKDWinDoc* Open(const std::filesystem::path& path)
    {
        return App().GetDocTemplate()->OpenDocumentFile(path.string());
    }
    // Directory iteration has no fixed order, so the names are sorted to make two listings
    // comparable. Tests compare a listing from before an operation with one from after it to find
    // leftover files.
    static std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder)
    {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            files.push_back(entry.path().filename());
        std::sort(files.begin(), files.end());
        return files;
    }

    // One entry in milliseconds for each wait between attempts; it stays empty when a file opens
    // at the first attempt.
    std::vector<int> m_waits;
    CKDWinDoc::RetryWait m_previousWait;
};

TEST_F(DocumentFileTest, NewProjectGetsTheModelsDefaultKeysAndKeepsDefinedOnes)
{
    ASSERT_TRUE(Start());
    // A current project that no document owns yet, with a defined key, an empty key and
    // another defined key.
    CDriverSelection driver("drv_modbus_responder", "ModBus S RTU", "ModBus");
    ASSERT_TRUE(GetMain()->NewProject(TerminalCatalogue::GetModelId("TAVIRO90_410"), &driver));
    DProject* project = GetCurrentProject();
    auto& keys = *dynamic_cast<DKeyContainer*>(project->GetPart(DProject::Part::FunctionKeys));
    keys.GetKey(3)->type.SetValue(9);
    // Asking for key 4 is enough to put it in the container. Its type is left alone, and that
    // makes it the empty key that has to disappear.
    keys.GetKey(4);
    keys.GetKey(15)->type.SetValue(3);

    // An empty path means a new document. It takes over the current project, which no document
    // owns yet, instead of making another one.
    CKDWinDoc* document = App().GetDocTemplate()->OpenDocumentFile({});
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetProject(), project);
    std::vector<std::pair<uint32_t, int32_t>> found;
    DContainer::Position position;
    // Collects number and type of each key in container order. A surviving key 4 would show up as
    // a third pair between 3 and 15.
    for (DBase* object = keys.GetFirst(position); object; object = keys.GetNext(position)) {
        auto* key = dynamic_cast<DKey*>(object);
        found.emplace_back(key->no.GetValue(), key->type.GetValue());
    }
    // The model's defaults define nothing: the empty key goes, the defined ones stay.
    const std::vector<std::pair<uint32_t, int32_t>> expected{{3, 9}, {15, 3}};
    EXPECT_EQ(found, expected);
    EXPECT_EQ(GetCurrentProject(), project);
    EXPECT_GT(project->GetSize(), 0);
    // Unlike the document that OnFileNew makes, this one starts out unmodified, although default
    // keys were applied to its project.
    EXPECT_FALSE(document->IsModified());
}

TEST_F(DocumentFileTest, FixtureProjectsOpenEqualToADirectRead)
{
    ASSERT_TRUE(Start());
    for (const char* name : {"small.hna", "tiny.hna"}) {
        const auto path = Fixture(name);
        CKDWinDoc* document = Open(path);
        ASSERT_NE(document, nullptr) << name;
        EXPECT_FALSE(document->IsModified()) << name;
        EXPECT_EQ(GetCurrentProject(), document->GetProject()) << name;
        // Reads the same file a second time without a document. Equality shows that opening it in
        // a window added nothing to the project and lost nothing.
        std::unique_ptr<DProject> direct = OpenProjectFile(path);
        ASSERT_NE(direct, nullptr) << name;
        EXPECT_TRUE(direct->IsEqualTo(*document->GetProject())) << name;
    }
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_EQ(m_waits, std::vector<int>{});
}

TEST_F(DocumentFileTest, MissingFileIsReportedAfterThreeAttempts)
{
    ASSERT_TRUE(Start());
    // A missing file opened nothing and said nothing.
    EXPECT_EQ(Open(m_temp / "missing.hna"), nullptr);
    // Three attempts have two pauses between them, and there is none after the last: hence two
    // entries of 1000 and not three.
    EXPECT_EQ(m_waits, (std::vector<int>{1000, 1000}));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Failed to open document.\nThe file " +
                                                   (m_temp / "missing.hna").string() + " does not exist."});
    EXPECT_TRUE(App().GetDocTemplate()->GetDocuments().empty());
}

TEST_F(DocumentFileTest, RefusedFilesAreReportedWithTheirReasonOnceTheReadingProgressClosed)
{
    // Records each message and whether the reading progress was still open under it.
    class ProgressWatch : public UserPrompt {
    public:
        // Returns the default answer, so no reply has to be scripted, and keeps the texts itself
        // because it stands in for the fixture's prompt.
        Answer Ask(const std::string& text, const std::string&, Buttons, Icon, Answer defaultAnswer) override
        {
            texts.push_back(text);
            // The flag is only ever switched on, so a later message shown without progress cannot
            // hide an earlier one shown over it.
            progressOpen = progressOpen || GetProgressSink() != nullptr;
            return defaultAnswer;
        }
        std::vector<std::string> texts;
        bool progressOpen = false;
    };
    ASSERT_TRUE(Start());
    CKDWinDoc* first = Open(Fixture("small.hna"));
    ASSERT_NE(first, nullptr);
    std::string unknown = ReadBytes(m_temp / "small.hna");
    // The 21 replaced characters are the 9 of "Terminal=" and the 12 of "TAVIRO30_410"; the new
    // text has 22, so the file grows by one byte. If the fixture lacked this text, find would
    // return npos and replace would throw.
    unknown.replace(unknown.find("Terminal=TAVIRO30_410"), 21, "Terminal=NO SUCH PANEL");
    const std::string whole = ReadBytes(m_temp / "small.hna");
    const std::pair<const char*, std::string> cases[] = {
        {"unknown.hna", unknown},
        {"half.hna", whole.substr(0, whole.size() / 2)},
    };
    for (const auto& [name, bytes] : cases) {
        const auto path = m_temp / name;
        std::ofstream(path, std::ios::binary) << bytes;
        ProgressWatch watch;
        // Declared after watch, so it is destroyed first and the prompt is never left pointing at
        // a dead object. Each pass starts with a fresh watch and therefore counts only its own
        // messages.
        UserPromptScope scope(watch);
        EXPECT_EQ(Open(path), nullptr) << name;
        EXPECT_FALSE(watch.progressOpen) << name;
        EXPECT_EQ(GetCurrentProject(), first->GetProject()) << name;
        ASSERT_EQ(watch.texts.size(), 1u) << name;
        // One side is made a std::string so that the names are compared by their text; two plain
        // character pointers would be compared by address.
        const std::string reason = name == std::string("unknown.hna")
                                       ? "Project contains unknown terminal \"NO SUCH PANEL\" (" + path.string() + ")"
                                       : "The project file " + path.string() + " is incomplete: it ends before the project does.";
        EXPECT_EQ(watch.texts[0], "Failed to open document.\n" + reason) << name;
    }
}

TEST_F(DocumentFileTest, BrokenFilesAreReportedAndThePreviousProjectIsCurrentAgain)
{
    ASSERT_TRUE(Start());
    CKDWinDoc* first = Open(Fixture("small.hna"));
    ASSERT_NE(first, nullptr);
    const std::string whole = ReadBytes(m_temp / "small.hna");
    std::string random(4096, '\0');
    // The fixed seed gives the same bytes in every run, so a failure can be repeated.
    uint32_t seed = 12345;
    for (char& byte : random) {
        // The unsigned product wraps modulo 2 to the 32nd, which is well defined. The first step
        // turns 12345 into 3554416254, whose bits 16 to 23 give the byte 0xDC. Higher bits are
        // taken because the lowest ones of such a generator repeat after a few steps.
        seed = seed * 1103515245 + 12345;
        byte = char(seed >> 16);
    }
    const std::pair<const char*, std::string> cases[] = {
        {"garbage", "[Project]\nTerminal=\x01\x02\nBlocks\n[[[[\n"},
        {"truncated", whole.substr(0, 20)},
        {"random", random},
    };
    for (const auto& [name, bytes] : cases) {
        m_prompt.ClearAsked();
        const auto path = m_temp / (std::string(name) + ".hna");
        std::ofstream(path, std::ios::binary) << bytes;
        EXPECT_EQ(Open(path), nullptr) << name;
        // The reader may have said what it did not understand; the report comes last.
        ASSERT_FALSE(Messages().empty()) << name;
        EXPECT_EQ(Messages().back().rfind("Failed to open document.", 0), 0u) << name;
        EXPECT_EQ(GetCurrentProject(), first->GetProject()) << name;
        // The count shows that a project which was only partly read is also taken out of the main
        // object, not just replaced as the current one.
        EXPECT_EQ(GetMain()->GetCount(), 1) << name;
    }
}

TEST_F(DocumentFileTest, CancelWhileReadingIsReportedAndThePreviousProjectIsCurrentAgain)
{
    ASSERT_TRUE(Start());
    CKDWinDoc* first = Open(Fixture("small.hna"));
    ASSERT_NE(first, nullptr);
    const auto second = m_temp / "second.hna";
    // The copy needs a name of its own: the first document still has small.hna open, and opening
    // that path again would be refused for that reason instead of being cancelled.
    std::filesystem::copy_file(m_temp / "small.hna", second);
    // The first events the reading progress lets run press its Cancel button.
    QMetaObject::invokeMethod(
        qApp,
        [] {
            // The queued call does not run here but when events are next handled, which happens
            // inside Open while the progress dialog is up. Called directly, it would find no
            // progress to cancel.
            auto* progress = dynamic_cast<CDiaProgress*>(GetProgressSink());
            ASSERT_NE(progress, nullptr);
            EXPECT_EQ(progress->windowTitle(), "Reading...");
            QTest::mouseClick(progress->GetCancelButton(), Qt::LeftButton);
        },
        Qt::QueuedConnection);
    EXPECT_EQ(Open(second), nullptr);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind("Failed to open document.", 0), 0u);
    EXPECT_EQ(GetCurrentProject(), first->GetProject());
    // A sink left behind here would make later work report to a dialog that has already closed.
    EXPECT_EQ(GetProgressSink(), nullptr);
}

TEST_F(DocumentFileTest, SecondDocumentsProjectIsCurrentAndClosingItRestoresTheFirst)
{
    ASSERT_TRUE(Start());
    CKDWinDoc* first = Open(Fixture("small.hna"));
    ASSERT_NE(first, nullptr);
    CKDWinDoc* second = Open(Fixture("tiny.hna"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(GetCurrentProject(), second->GetProject());
    App().GetDocTemplate()->CloseDocument(second);
    EXPECT_EQ(GetCurrentProject(), first->GetProject());
    EXPECT_EQ(GetMain()->GetCount(), 1);
}

TEST_F(DocumentFileTest, SavedProjectReopensEqualAndResavesByteIdentical)
{
    ASSERT_TRUE(Start());
    CKDWinDoc* document = Open(Fixture("small.hna"));
    ASSERT_NE(document, nullptr);
    TagbridgeConnections connections;
    const auto servers = connections.ConnectAll(*document->GetProject());
    SetDirectoryBatchSave(true);
    const auto once = m_temp / "once.hna";
    const auto twice = m_temp / "twice.hna";
    document->SetModifiedFlag();
    // With true as second argument the document takes over the new file: its path and title change
    // and its modified flag is cleared, as the next checks show.
    ASSERT_TRUE(document->DoSave(once.string(), true));
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(document->GetPathName(), once.string());
    EXPECT_EQ(document->GetTitle(), "once.hna");
    std::unique_ptr<DProject> reopened = OpenProjectFile(once);
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(reopened->IsEqualTo(*document->GetProject()));
    // A save under another name has to give the same bytes, so nothing in the file may depend on
    // its name or on how many saves went before.
    ASSERT_TRUE(document->DoSave(twice.string(), false));
    EXPECT_EQ(ReadBytes(twice), ReadBytes(once));
    // Each save told the tag servers of the three controllers.
    for (const FakeTagbridgeServer* server : servers)
        EXPECT_EQ(server->calls, (std::vector<std::string>{"BeforeSave", "BeforeSave"}));
}

TEST_F(DocumentFileTest, FailedSaveKeepsTheOldFileAndTheModifiedFlag)
{
    ASSERT_TRUE(Start());
    const auto path = Fixture("small.hna");
    CKDWinDoc* document = Open(path);
    ASSERT_NE(document, nullptr);
    SetDirectoryBatchSave(true);
    const auto other = m_temp / "other.hna";
    std::ofstream(other, std::ios::binary) << "an older project\n";
    const std::string before = ReadBytes(path);
    const std::string otherBefore = ReadBytes(other);
    // The listing is taken after both files exist, so the comparison at the end catches a
    // temporary file left by a failed save as well as a missing project.
    const auto filesBefore = FilesIn(m_temp.Path());
    // Without these guards an in-place save truncated the project and a failed Save As
    // deleted the file the user had chosen.
    for (const auto& target : {path, other}) {
        m_prompt.ClearAsked();
        document->SetModifiedFlag();
        {
            // The inner block ends the limit right after the save, so the checks and the next pass
            // run without it.
            FileSizeLimit limit(64);
            EXPECT_FALSE(document->DoSave(target.string(), true)) << target;
        }
        EXPECT_TRUE(document->IsModified()) << target;
        ASSERT_EQ(Messages().size(), 1u) << target;
        EXPECT_EQ(Messages()[0].rfind("Failed to save document.", 0), 0u) << target;
        // For the second target this means that a failed save under a new name leaves the document
        // tied to its old file.
        EXPECT_EQ(document->GetPathName(), path.string());
    }
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(ReadBytes(other), otherBefore);
    EXPECT_EQ(FilesIn(m_temp.Path()), filesBefore);
}

TEST_F(DocumentFileTest, DecliningTheVersionQuestionIsAFailedSaveWithoutMessage)
{
    ASSERT_TRUE(Start());
    const auto path = WriteProject("old.hna");
    CKDWinDoc* document = Open(path);
    ASSERT_NE(document, nullptr);
    const std::string before = ReadBytes(path);
    document->SetModifiedFlag();
    m_prompt.Script(UserPrompt::Answer::No);
    EXPECT_FALSE(document->DoSave(path.string(), true));
    EXPECT_TRUE(document->IsModified());
    // The version question alone was asked.
    EXPECT_EQ(Messages().size(), 1u);
    // The refusal takes effect before the file is touched, so its old bytes are all still there.
    EXPECT_EQ(ReadBytes(path), before);
}

TEST_F(DocumentFileTest, UntitledSaveProposesTheTitleCutAtItsFirstStopCharacter)
{
    ASSERT_TRUE(Start());
    CKDWinDoc* document = App().GetDocTemplate()->OpenDocumentFile({});
    ASSERT_NE(document, nullptr);
    const std::pair<const char*, const char*> cases[] = {
        {"Project1", "Project1.hna"}, {"Plant hall", "Plant.hna"}, {"Line#2", "Line.hna"},
        {"A;B", "A.hna"}, {"x%y", "x.hna"}, {"dir/name", "dir.hna"}, {"dir\\name", "dir.hna"},
    };
    // The title "Plant hall" is cut at the space to "Plant" and gets ".hna". Cutting at slashes
    // also keeps a title from naming a folder: "dir/name" left whole would give the file name
    // "name.hna" in the check below.
    for (const auto& [title, proposed] : cases) {
        document->SetTitle(title);
        std::string shown;
        WhenModal([&shown](QWidget* modal) {
            auto* dialog = dynamic_cast<CKDFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            shown = dialog->GetFileNameText();
            dialog->reject();
        });
        // With no path DoSave has to ask for one. The rejected dialog makes it return false with
        // nothing written, so the same document can serve for the next title.
        EXPECT_FALSE(document->DoSave({}, true)) << title;
        EXPECT_EQ(std::filesystem::path(shown).filename().string(), proposed) << title;
    }
}

TEST_F(DocumentFileTest, SaveModifiedAnswersYesNoAndCancel)
{
    ASSERT_TRUE(Start());
    const auto path = Fixture("small.hna");
    SetDirectoryBatchSave(true);
    // mayClose is the result SaveModified must return, and written says whether the file was
    // replaced. They differ for No, which lets the document close without saving it.
    struct Case {
        UserPrompt::Answer answer;
        bool mayClose;
        bool written;
    };
    const Case cases[] = {
        {UserPrompt::Answer::Yes, true, true},
        {UserPrompt::Answer::No, true, false},
        {UserPrompt::Answer::Cancel, false, false},
    };
    CKDWinDoc* document = Open(path);
    ASSERT_NE(document, nullptr);
    // An unmodified document may close at once and nobody is asked.
    EXPECT_TRUE(document->SaveModified());
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    for (const Case& c : cases) {
        // The marker text replaces the project on disk, so any save shows up as a change of the
        // file. It is written anew in each pass because the Yes case overwrites it.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << "stale";
        document->SetModifiedFlag();
        m_prompt.ClearAsked();
        m_prompt.Script(c.answer);
        EXPECT_EQ(document->SaveModified(), c.mayClose);
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0], "Save changes to " + path.string() + "?");
        EXPECT_EQ(ReadBytes(path) != "stale", c.written);
        // Only a save clears the flag; after No the document still counts as modified, although it
        // may close.
        EXPECT_EQ(document->IsModified(), !c.written);
    }
}

TEST_F(DocumentFileTest, ClosingAModifiedDocumentTellsTheTagServers)
{
    ASSERT_TRUE(Start());
    TagbridgeConnections connections;
    CKDWinDoc* clean = Open(Fixture("small.hna"));
    ASSERT_NE(clean, nullptr);
    const auto cleanServers = connections.ConnectAll(*clean->GetProject());
    App().GetDocTemplate()->CloseDocument(clean);
    // The servers are read after their document has closed, so they have to outlive its project.
    for (const FakeTagbridgeServer* server : cleanServers)
        EXPECT_EQ(server->calls, std::vector<std::string>{});

    // Opens the copy made above; fetching the fixture a second time would throw because the file
    // already exists.
    CKDWinDoc* modified = Open(m_temp / "small.hna");
    ASSERT_NE(modified, nullptr);
    const auto servers = connections.ConnectAll(*modified->GetProject());
    modified->SetModifiedFlag();
    App().GetDocTemplate()->CloseDocument(modified);
    for (const FakeTagbridgeServer* server : servers)
        EXPECT_EQ(server->calls, std::vector<std::string>{"DocumentClosed"});
    EXPECT_EQ(GetMain()->GetCount(), 0);
}

TEST_F(DocumentFileTest, ActiveWindowsDocumentIsTheActiveDocument)
{
    ASSERT_TRUE(Start());
    CKDWinDoc* first = Open(Fixture("small.hna"));
    CKDWinDoc* second = Open(Fixture("tiny.hna"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    QMdiArea* area = App().GetMainFrame()->GetMdiArea();
    area->setActiveSubWindow(second->GetFrames().front());
    // Both flags are cleared first, so a flag found set below can only come from the
    // SetActiveDocModified call.
    first->SetModifiedFlag(false);
    second->SetModifiedFlag(false);
    SetActiveDocModified(true);
    EXPECT_TRUE(second->IsModified());
    EXPECT_FALSE(first->IsModified());
    area->setActiveSubWindow(first->GetFrames().front());
    first->SetModifiedFlag(false);
    EXPECT_FALSE(IsActiveDocModified());
    SetActiveDocModified(true);
    EXPECT_TRUE(first->IsModified());
    App().GetDocTemplate()->CloseDocument(first);
    App().GetDocTemplate()->CloseDocument(second);
    EXPECT_FALSE(IsActiveDocModified());
    // With no document left there is nothing to mark, and the call simply has to return.
    SetActiveDocModified(true);
}

TEST_F(DocumentFileTest, SaveWritesInPlaceAndAsksForANameWhenTheFileIsGone)
{
    ASSERT_TRUE(Start());
    const auto path = Fixture("small.hna");
    CKDWinDoc* document = Open(path);
    ASSERT_NE(document, nullptr);
    SetDirectoryBatchSave(true);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "stale";
    document->SetModifiedFlag();
    // Runs the save as a menu command through the main frame, not through DoSave, so the routing
    // to the active document is tested too.
    App().GetMainFrame()->OnCommand(57603);
    EXPECT_NE(ReadBytes(path), "stale");
    EXPECT_FALSE(document->IsModified());

    // The document still has this path, but a save may not quietly recreate a file that has gone;
    // it has to ask for a name.
    std::filesystem::remove(path);
    document->SetModifiedFlag();
    bool asked = false;
    WhenModal([&asked](QWidget* modal) {
        asked = dynamic_cast<CKDFileDialog*>(modal) != nullptr;
        // Closing the dialog counts as cancelling, so no file appears and the document stays
        // modified. asked is set before that, while the dialog still exists.
        modal->close();
    });
    App().GetMainFrame()->OnCommand(57603);
    EXPECT_TRUE(asked);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(document->IsModified());
    // The palettes are back after the command.
    EXPECT_FALSE(CMainFrame::IsToolPalettesSuspended());
}

TEST_F(DocumentFileTest, FailedTransferFileExportIsReportedWithThePathAndLeavesNoFile)
{
    ASSERT_TRUE(Start());
    CKDWinDoc* document = Open(Fixture("small.hna"));
    ASSERT_NE(document, nullptr);
    const auto target = m_temp / "small.dat";
    const auto filesBefore = FilesIn(m_temp.Path());
    WhenModal([&target](QWidget* modal) {
        auto* dialog = dynamic_cast<CKDFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->SetFileNameText(target.string());
        dialog->accept();
    });
    {
        // The limit covers only the export, which the command finishes before it returns.
        FileSizeLimit limit(64);
        App().GetMainFrame()->OnCommand(30285);
    }
    ASSERT_EQ(Messages().size(), 1u);
    // The comparison stops after the path, so the wording of the reason behind it is left open.
    EXPECT_EQ(Messages()[0].rfind("Failed to open document.\n" + target.string(), 0), 0u);
    EXPECT_EQ(FilesIn(m_temp.Path()), filesBefore);
}

TEST_F(DocumentFileTest, AProjectOpenInOneDesignerIsRefusedByAnotherUntilItsWindowCloses)
{
    ASSERT_TRUE(Start());
    const auto path = Fixture("small.hna");
    const std::string inUse = "Failed to open document.\nThe file " + path.string() +
                              " is already open in a designer window.";
    {
        // The inner block matters: its end lets the other process go and waits for it, so the file
        // is free again before the next Open.
        OtherDesigner other(path);
        ASSERT_TRUE(other.Locked());
        EXPECT_EQ(Open(path), nullptr);
        EXPECT_EQ(Messages(), std::vector<std::string>{inUse});
        EXPECT_EQ(m_waits, (std::vector<int>{1000, 1000}));
    }
    CKDWinDoc* document = Open(path);
    ASSERT_NE(document, nullptr);
    EXPECT_FALSE(OtherDesigner::CanLock(path));
    // A save replaces the file: the new one is held as the old one was.
    SetDirectoryBatchSave(true);
    document->SetModifiedFlag();
    ASSERT_TRUE(document->DoSave(path.string(), true));
    // The lock belongs to the file, not to its name. Had the document kept holding only the
    // replaced file, the other process could now lock the new one under the same path.
    EXPECT_FALSE(OtherDesigner::CanLock(path));
    // A second window of this designer is refused too.
    m_prompt.ClearAsked();
    // Record locks owned by a process would not stop this on their own, since a process never
    // conflicts with itself. The refusal must therefore work within one program as well.
    EXPECT_EQ(Open(path), nullptr);
    EXPECT_EQ(Messages(), std::vector<std::string>{inUse});
    // Save As moves the lock to the new name.
    const auto renamed = m_temp / "renamed.hna";
    ASSERT_TRUE(document->DoSave(renamed.string(), true));
    // Once the document has moved to the new name, the old file must be free for others, even
    // though its window is still open.
    EXPECT_TRUE(OtherDesigner::CanLock(path));
    EXPECT_FALSE(OtherDesigner::CanLock(renamed));
    App().GetDocTemplate()->CloseDocument(document);
    EXPECT_TRUE(OtherDesigner::CanLock(renamed));
}

TEST_F(DocumentFileTest, SaveOverAProjectAnotherDesignerHoldsIsRefusedAndChangesNothing)
{
    ASSERT_TRUE(Start());
    CKDWinDoc* document = Open(Fixture("small.hna"));
    ASSERT_NE(document, nullptr);
    SetDirectoryBatchSave(true);
    const auto held = Fixture("tiny.hna");
    const std::string before = ReadBytes(held);
    // This object has to live to the end of the test, because its destructor gives up the lock
    // that the saves below must run into.
    OtherDesigner other(held);
    ASSERT_TRUE(other.Locked());
    document->SetModifiedFlag();
    // Both ways of saving must be refused, whether or not the document would take over the new
    // name.
    for (bool replace : {true, false}) {
        m_prompt.ClearAsked();
        EXPECT_FALSE(document->DoSave(held.string(), replace));
        EXPECT_EQ(Messages(), std::vector<std::string>{"Failed to save document.\nThe file " + held.string() +
                                                       " is already open in a designer window."});
    }
    EXPECT_EQ(ReadBytes(held), before);
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(document->GetPathName(), (m_temp / "small.hna").string());
}

TEST_F(DocumentFileTest, WindowsOpenMaximisedOnceTheUserMaximisedOneAlsoAtTheNextStart)
{
    ASSERT_TRUE(Start());
    const auto path = Fixture("small.hna");
    CKDWinDoc* document = Open(path);
    ASSERT_NE(document, nullptr);
    CKDMdiChildWnd* frame = document->GetFrames().front();
    EXPECT_FALSE(frame->isMaximized());
    frame->showMaximized();
    App().GetMainFrame()->CloseWithoutQuestions();
    // The default of -1 tells a setting that was never written from a stored 0 or 1.
    EXPECT_EQ(Settings().GetProfileInt("General", "MDIMaximized", -1), 1);
    Restart();
    ASSERT_TRUE(Start());
    // The setting was read and written back but every window still opened at its view's size.
    document = Open(path);
    // The pointers from before the restart belong to windows that are gone, so document and frame
    // are both fetched again.
    ASSERT_NE(document, nullptr);
    frame = document->GetFrames().front();
    EXPECT_TRUE(frame->isMaximized());
    // Restored, the next window opens at the size of its view again.
    frame->showNormal();
    // The first document stays open in its restored window, and the state of that window decides
    // how this one opens.
    CKDWinDoc* second = Open(Fixture("tiny.hna"));
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->GetFrames().front()->isMaximized());
    App().GetMainFrame()->CloseWithoutQuestions();
    // The choice is stored in both directions, so a user who restores a window is not given
    // maximised ones at the next start.
    EXPECT_EQ(Settings().GetProfileInt("General", "MDIMaximized", -1), 0);
}

TEST_F(DocumentFileTest, SerializeCarriesTheProjectIntoANewDocument)
{
    ASSERT_TRUE(Start());
    CKDWinDoc* source = Open(Fixture("small.hna"));
    ASSERT_NE(source, nullptr);
    BinaryArchive stored;
    // One function serves both directions: an archive made without bytes collects what is stored,
    // and one made from bytes is read from.
    source->Serialize(stored);
    // Made directly and not through the template, so it starts without a project and loading has
    // to supply one.
    CKDWinDoc target(*App().GetDocTemplate());
    BinaryArchive loading(stored.GetBytes());
    target.Serialize(loading);
    ASSERT_NE(target.GetProject(), nullptr);
    EXPECT_TRUE(target.GetProject()->IsEqualTo(*source->GetProject()));
    EXPECT_EQ(GetCurrentProject(), target.GetProject());
    // The source keeps its project and the loaded one is added beside it, which gives two.
    EXPECT_EQ(GetMain()->GetCount(), 2);
    // A fresh archive starts again at the first byte. The same bytes loaded well before, so the
    // exception below comes from the target already having a project and not from the data.
    BinaryArchive again(stored.GetBytes());
    EXPECT_THROW(target.Serialize(again), ArchiveException);
}

} // namespace
} // namespace td::test
