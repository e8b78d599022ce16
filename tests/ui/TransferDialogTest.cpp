// The transfer dialog, the communication settings and the TCP/IP login, driven offscreen
// as a user drives them: their controls on projects of several terminal models, the
// choices kept from one dialog to the next, Send, Receive and Verify of a populated
// project through the terminal simulator on a real pseudo-terminal pair, and the verify
// errors dialog over the differences a verify found.

#include "ShellFixture.h"
#include "ListRows.h"

#include "core/ProjectAccessors.h"
#include "core/Validation.h"
#include "core/VerifySeam.h"
#include "project/DMain.h"
#include "project/DProject.h"
#include "project/TransferSession.h"
#include "setup/DPortSel.h"
#include "setup/DSetupNetAccount.h"
#include "setup/DSetupNetAccounts.h"
#include "setup/DSetupNetConn.h"
#include "setup/DSetupNetConnections.h"
#include "setup/SetupAccessors.h"
#include "support/InternDriverProject.h"
#include "support/PopulatedProject.h"
#include "support/ProgramLanguageFile.h"
#include "support/ProjectTerminal.h"
#include "support/RefusedLoopbackPort.h"
#include "support/SimulatorLine.h"
#include "terminal/ModelFactory.h"
#include "transfer/DKDPort.h"
#include "transfer/SerialIO.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"
#include "ui/dialogs/FieldBinding.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/DialogRegistry.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewOpening.h"
#include "objects/blocks/DBlock.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/graphics/DGrAnaFill.h"
#include "objects/lists/DAlarm.h"
#include "objects/lists/DAlarmContainer.h"
#include "objects/lists/DTimeChContainer.h"
#include "widgets/CJQListCtrl.h"
#include "ui/project/CDiaVerifyErrors.h"
#include "ui/transfer/CDiaComParam.h"
#include "ui/transfer/CDiaTCPIPTransfer.h"
#include "ui/transfer/CDiaTransfer.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace td::test {
namespace {

bool isChecked(QWidget* widget)
{
    return static_cast<QAbstractButton*>(widget)->isChecked();
}

QString textOf(QWidget* widget)
{
    return static_cast<QLineEdit*>(widget)->text();
}

void clickBox(QWidget* widget)
{
    auto* button = static_cast<QAbstractButton*>(widget);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

class TransferDialogTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(Start());
        line.UseAsCom1();
        DKDPort& port = GetMain()->GetTransferPort();
        port.SetDefaults();
        port.GetTimeoutField().SetValue(kAnswerTimeoutMs);
        port.GetRetryField().SetValue(1);
        RememberedTransferChoices() = TransferChoices();
        RememberedTransferChoices().complete = true;
        SetTransferSpeedManual(false);
    }
    void TearDown() override
    {
        GetMain()->SetCurrentProject(nullptr);
        m_model.reset();
        m_populated.reset();
        ShellTest::TearDown();
    }

    // A project of the model, current in the application's root.
    DProject& useModel(const std::string& model)
    {
        m_model.emplace(CreateModel(model), true);
        GetMain()->SetCurrentProject(&m_model->Project());
        return m_model->Project();
    }
    DProject& usePopulated(const std::string& model = "TAVIRO70_420")
    {
        m_populated.emplace(model);
        GetMain()->SetCurrentProject(&m_populated->Project());
        AnswerLikeTheProjectsTerminal(terminal, m_populated->Project());
        return m_populated->Project();
    }

    std::unique_ptr<CDiaTransfer> open(bool projectMode = true)
    {
        auto dialog = std::make_unique<CDiaTransfer>(projectMode, *GetMain());
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        // The first tick opens the line; the TCP/IP road opens nothing before a command.
        EXPECT_TRUE(RunUntil([&] { return !dialog->Session() || dialog->Session()->IsChannelOpen() ||
                                          dialog->Session()->UsesTCP() || !dialog->isVisible(); },
                             5000));
        return dialog;
    }

    // The dialog of a project on a line where no terminal answers, set to send without
    // switching the terminal's mode. Short waits: no break pulses of the mode and speed
    // steps, two tries of 200 ms.
    std::unique_ptr<CDiaTransfer> openOnASilentLine()
    {
        useModel("TAVIRO70_420");
        terminal.SetDefaultReply(TerminalSimulator::Reply::Silent);
        GetMain()->GetTransferPort().GetTimeoutField().SetValue(200);
        SetTransferSpeedManual(true);
        auto dialog = open();
        if (isChecked(dialog->Item(CDiaTransfer::kAutoSwitch)))
            clickBox(dialog->Item(CDiaTransfer::kAutoSwitch));
        return dialog;
    }

    // Checks and closes the verify errors dialog once it is up; a verify reads the whole
    // project back first, so it may take a while.
    static void whenVerifyErrors(std::function<void(CDiaVerifyErrors&)> check)
    {
        auto* timer = new QTimer(QCoreApplication::instance());
        auto waited = std::make_shared<int>(0);
        QObject::connect(timer, &QTimer::timeout, [timer, waited, check] {
            auto* dialog = dynamic_cast<CDiaVerifyErrors*>(QApplication::activeModalWidget());
            if (!dialog && ++*waited < 3000)
                return;
            timer->stop();
            timer->deleteLater();
            ASSERT_NE(dialog, nullptr) << "no verify errors dialog came up";
            check(*dialog);
            QTest::mouseClick(static_cast<QAbstractButton*>(FindDialogItem(dialog, CDiaVerifyErrors::kIdExit)),
                              Qt::LeftButton);
        });
        timer->start(10);
    }

    TerminalSimulator terminal;
    SimulatorLine line {terminal};
    std::optional<InternDriverProject> m_model;
    std::optional<PopulatedProject> m_populated;
};

TEST_F(TransferDialogTest, TheCommandsRunTheRegisteredDialogs)
{
    useModel("TAVIRO70_420");
    auto transfer = CreateRegisteredDialog("CDiaTransfer", nullptr, "0");
    ASSERT_NE(dynamic_cast<CDiaTransfer*>(transfer.get()), nullptr);
    EXPECT_NE(dynamic_cast<CDiaComParam*>(CreateRegisteredDialog("CDiaComParam", nullptr).get()), nullptr);
    transfer->show();
    // Without the title the language dialogs would show a project transfer.
    EXPECT_EQ(transfer->windowTitle(), "Language Transfer");
}

// The enabled and checked states the models' capabilities give the controls.
TEST_F(TransferDialogTest, ControlsFollowTheModelsCapabilities)
{
    struct Expect {
        const char* model;
        bool receive;        // upload
        bool completeOpen;   // partial transfer
        bool clock;          // clock setting with loadable drivers
        bool driver;         // loadable drivers
        bool autoSwitch;     // offered; otherwise always on
    };
    const Expect models[] = {
        {"TAVIRO5_100", false, false, false, true, true},
        {"ZEVQ700_200", true, true, false, false, true},
        {"TAVIRO70_420", true, true, true, true, true},
        {"TAVIRO71_400", true, true, true, true, false},
    };
    for (const Expect& e : models) {
        SCOPED_TRACE(e.model);
        useModel(e.model);
        RememberedTransferChoices().complete = false;
        auto dialog = open();
        EXPECT_EQ(dialog->windowTitle(), "Project Transfer");
        EXPECT_TRUE(dialog->Item(CDiaTransfer::kSend)->isEnabled());
        EXPECT_EQ(dialog->Item(CDiaTransfer::kReceive)->isEnabled(), e.receive);
        EXPECT_EQ(dialog->Item(CDiaTransfer::kVerify)->isEnabled(), e.receive);
        EXPECT_FALSE(dialog->Item(CDiaTransfer::kStop)->isEnabled());
        EXPECT_EQ(dialog->Item(CDiaTransfer::kComplete)->isEnabled(), e.completeOpen);
        // Without partial transfer the project goes complete, every part box closed.
        EXPECT_EQ(isChecked(dialog->Item(CDiaTransfer::kComplete)), !e.completeOpen);
        EXPECT_EQ(dialog->Item(CDiaTransfer::kSetup)->isEnabled(), e.completeOpen);
        EXPECT_EQ(dialog->Item(CDiaTransfer::kBlocksFrom)->isEnabled(), e.completeOpen);
        EXPECT_EQ(dialog->Item(CDiaTransfer::kSetClock)->isEnabled(), e.clock);
        EXPECT_EQ(dialog->Item(CDiaTransfer::kDriverAuto)->isEnabled(), e.driver);
        if (!e.driver) {
            EXPECT_TRUE(isChecked(dialog->Item(CDiaTransfer::kDriverNever)));
        }
        EXPECT_EQ(dialog->Item(CDiaTransfer::kAutoSwitch)->isEnabled(), e.autoSwitch);
        if (!e.autoSwitch) {
            EXPECT_TRUE(isChecked(dialog->Item(CDiaTransfer::kAutoSwitch)));
        }
        EXPECT_FALSE(dialog->Item(CDiaTransfer::kFirstBlock)->isEnabled());
        dialog.reset();
        GetMain()->SetCurrentProject(nullptr);
    }
}

// Trend data is offered where the model's trends keep a sampled history in the terminal;
// a two-colour model draws trends without one.
TEST_F(TransferDialogTest, TrendDataIsOfferedWhereTrendsKeepSamples)
{
    const std::pair<const char*, bool> models[] = {{"TAVIRO70_420", true}, {"ZEVQ300_100", false}};
    for (const auto& [model, offered] : models) {
        SCOPED_TRACE(model);
        useModel(model);
        RememberedTransferChoices().eraseTrends = true;
        auto dialog = open();
        ASSERT_TRUE(dialog->Item(CDiaTransfer::kDelete)->isEnabled());
        EXPECT_EQ(dialog->Item(CDiaTransfer::kTrendData)->isEnabled(), offered);
        EXPECT_EQ(isChecked(dialog->Item(CDiaTransfer::kTrendData)), offered);
        dialog.reset();
        GetMain()->SetCurrentProject(nullptr);
    }
}

TEST_F(TransferDialogTest, LanguageModeOnlyReceives)
{
    useModel("TAVIRO70_420");
    auto dialog = open(false);
    EXPECT_FALSE(dialog->Item(CDiaTransfer::kSend)->isEnabled());
    EXPECT_FALSE(dialog->Item(CDiaTransfer::kVerify)->isEnabled());
    EXPECT_TRUE(dialog->Item(CDiaTransfer::kReceive)->isEnabled());
    EXPECT_FALSE(dialog->Item(CDiaTransfer::kTestOnSend)->isEnabled());
    EXPECT_FALSE(dialog->Item(CDiaTransfer::kComplete)->isEnabled());
    EXPECT_FALSE(dialog->Item(CDiaTransfer::kAlarms)->isEnabled());
}

TEST_F(TransferDialogTest, OpeningShowsTheTextsAgainInPlaceOfLibraryIndexes)
{
    DProject& project = useModel("TAVIRO70_420");
    ASSERT_GE(project.AddLanguage(nullptr, "English"), 0);
    ASSERT_TRUE(project.IsMultiLanguageOn());
    CMainFrame* frame = GetMainFrame();
    ASSERT_NE(frame, nullptr);
    frame->OnCommand(30196);
    ASSERT_TRUE(frame->GetShowLanguageIndex());
    auto dialog = open();
    EXPECT_FALSE(frame->GetShowLanguageIndex());
    dialog.reset();
    // Opened again, it leaves the texts shown.
    dialog = open();
    EXPECT_FALSE(frame->GetShowLanguageIndex());
}

TEST_F(TransferDialogTest, DisplaysDropTheFamilyPrefixAndCapThePercent)
{
    useModel("TAVIRO70_420");
    auto dialog = open();
    dialog->Session()->Message().terminalVersionText = "Q50 V1.00";
    dialog->ShowTerminalVersion();
    EXPECT_EQ(textOf(dialog->Item(CDiaTransfer::kTerminalVersion)), "V1.00");
    dialog->DrawProgressBar(150, false);
    EXPECT_EQ(static_cast<QLabel*>(dialog->Item(CDiaTransfer::kPercent))->text(), "100%");
    dialog->DrawProgressBar(40, false);
    EXPECT_EQ(static_cast<QLabel*>(dialog->Item(CDiaTransfer::kPercent))->text(), "40%");
    // The bar is filled in dark blue up to the percent.
    QWidget* bar = dialog->Item(CDiaTransfer::kProgressBar);
    const QImage image = bar->grab().toImage();
    const int inner = bar->width() - 2;
    EXPECT_EQ(image.pixelColor(1 + inner * 40 / 100 - 1, bar->height() / 2), QColor(0, 0, 128));
    EXPECT_NE(image.pixelColor(1 + inner * 40 / 100 + 1, bar->height() / 2), QColor(0, 0, 128));
}

TEST_F(TransferDialogTest, CompleteProjectAndTheBlockRange)
{
    useModel("TAVIRO70_420");
    auto dialog = open();
    ASSERT_TRUE(isChecked(dialog->Item(CDiaTransfer::kComplete)));
    EXPECT_TRUE(isChecked(dialog->Item(CDiaTransfer::kAlarms)));
    EXPECT_TRUE(isChecked(dialog->Item(CDiaTransfer::kBlocksAll)));
    // A partial send starts from nothing chosen.
    clickBox(dialog->Item(CDiaTransfer::kComplete));
    for (int32_t id : {CDiaTransfer::kAlarms, CDiaTransfer::kSymbols, CDiaTransfer::kSetup, CDiaTransfer::kMacros})
        EXPECT_FALSE(isChecked(dialog->Item(id))) << id;
    EXPECT_TRUE(isChecked(dialog->Item(CDiaTransfer::kBlocksNone)));
    EXPECT_TRUE(dialog->Item(CDiaTransfer::kSetup)->isEnabled());
    EXPECT_FALSE(dialog->Item(CDiaTransfer::kFirstBlock)->isEnabled());

    clickBox(dialog->Item(CDiaTransfer::kBlocksFrom));
    ASSERT_TRUE(dialog->Item(CDiaTransfer::kFirstBlock)->isEnabled());
    QTest::keyClicks(dialog->Item(CDiaTransfer::kFirstBlock), "12");
    // The range starts as one block.
    EXPECT_EQ(textOf(dialog->Item(CDiaTransfer::kLastBlock)), "12");
    clickBox(dialog->Item(CDiaTransfer::kBlocksNone));
    EXPECT_FALSE(dialog->Item(CDiaTransfer::kLastBlock)->isEnabled());

    clickBox(dialog->Item(CDiaTransfer::kComplete));
    EXPECT_EQ(textOf(dialog->Item(CDiaTransfer::kFirstBlock)), "0");
    EXPECT_EQ(textOf(dialog->Item(CDiaTransfer::kLastBlock)), "0");
    EXPECT_TRUE(isChecked(dialog->Item(CDiaTransfer::kBlocksAll)));
    EXPECT_FALSE(dialog->Item(CDiaTransfer::kSetup)->isEnabled());
}

TEST_F(TransferDialogTest, ChoicesAreKeptForTheNextDialogAndForcedByTheModel)
{
    useModel("TAVIRO70_420");
    {
        auto dialog = open();
        clickBox(dialog->Item(CDiaTransfer::kTestOnSend));
        clickBox(dialog->Item(CDiaTransfer::kSetClock));
        QTest::mouseClick(static_cast<QAbstractButton*>(dialog->Item(CDiaTransfer::kExit)), Qt::LeftButton);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
    }
    // "Test project on send" is kept without a Send; the others only by a Send.
    EXPECT_TRUE(RememberedTransferChoices().testOnSend);
    EXPECT_FALSE(RememberedTransferChoices().setClock);
    RememberedTransferChoices().setClock = true;
    RememberedTransferChoices().complete = false;
    {
        auto dialog = open();
        EXPECT_TRUE(isChecked(dialog->Item(CDiaTransfer::kTestOnSend)));
        EXPECT_TRUE(isChecked(dialog->Item(CDiaTransfer::kSetClock)));
        EXPECT_FALSE(isChecked(dialog->Item(CDiaTransfer::kComplete)));
    }
    GetMain()->SetCurrentProject(nullptr);
    useModel("TAVIRO5_100");
    {
        // The small model sends complete projects and sets no clock, whatever was chosen.
        auto dialog = open();
        EXPECT_TRUE(isChecked(dialog->Item(CDiaTransfer::kComplete)));
        EXPECT_FALSE(isChecked(dialog->Item(CDiaTransfer::kSetClock)));
    }
}

TEST_F(TransferDialogTest, APortThatCannotBeOpenedEndsTheDialog)
{
    Settings().WriteProfileString("Serial devices", "COM3", (m_temp / "no-such-tty").string());
    GetMain()->GetTransferPort().GetPortField().SetValue(3);
    const DKDPort before(GetMain()->GetTransferPort());
    useModel("TAVIRO70_420");
    auto dialog = open();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    ASSERT_FALSE(m_prompt.Asked().empty());
    EXPECT_EQ(m_prompt.Asked().back().text, "Failed to open port");
    EXPECT_EQ(m_prompt.Asked().back().caption, "Port Error");
    EXPECT_TRUE(GetMain()->GetTransferPort().IsEqualTo(before));
}

TEST_F(TransferDialogTest, ThePortFailureIsTheTextOfThatStatusInTheLanguageInUse)
{
    Settings().WriteProfileString("Serial devices", "COM3", (m_temp / "no-such-tty").string());
    GetMain()->GetTransferPort().GetPortField().SetValue(3);
    useModel("TAVIRO70_420");
    struct Case {
        const char* strings;  // the language file's lines; null: none in use
        const char* text;
    };
    for (const Case& c : {Case {nullptr, "Failed to open port"},
                          Case {"13022=Anschluss nicht offen\n", "Anschluss nicht offen"}}) {
        std::unique_ptr<ProgramLanguageFile> language;
        if (c.strings)
            language = std::make_unique<ProgramLanguageFile>(m_temp / "langdeu.lng", c.strings);
        auto dialog = open();
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        ASSERT_FALSE(m_prompt.Asked().empty());
        EXPECT_EQ(m_prompt.Asked().back().text, c.text);
    }
}

TEST_F(TransferDialogTest, SendShowsProgressWhileBusyAndTheFinalStatus)
{
    usePopulated();
    auto dialog = open();
    std::map<std::string, bool> whileBusy;
    bool sawBusy = false;
    // Runs inside the transfer's pump.
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (!dialog->IsBusy() || sawBusy)
            return;
        sawBusy = true;
        whileBusy["running"] = IsTransferRunning();
        whileBusy["stop"] = dialog->Item(CDiaTransfer::kStop)->isEnabled();
        whileBusy["send"] = dialog->Item(CDiaTransfer::kSend)->isEnabled();
        whileBusy["exit"] = dialog->Item(CDiaTransfer::kExit)->isEnabled();
        whileBusy["complete"] = dialog->Item(CDiaTransfer::kComplete)->isEnabled();
        whileBusy["settings"] = dialog->Item(CDiaTransfer::kSettings)->isEnabled();
        whileBusy["titled"] = dialog->windowTitle().startsWith("Sending");
    });
    probe.start(0);
    m_prompt.Script(UserPrompt::Answer::Yes);
    QTest::mouseClick(static_cast<QAbstractButton*>(dialog->Item(CDiaTransfer::kSend)), Qt::LeftButton);
    probe.stop();
    EXPECT_EQ(m_prompt.Asked().at(0).text, "Send project to terminal?");
    ASSERT_TRUE(sawBusy);
    EXPECT_TRUE(whileBusy["running"]);
    EXPECT_TRUE(whileBusy["stop"]);
    EXPECT_FALSE(whileBusy["send"]);
    EXPECT_FALSE(whileBusy["exit"]);
    EXPECT_FALSE(whileBusy["complete"]);
    EXPECT_FALSE(whileBusy["settings"]);
    EXPECT_TRUE(whileBusy["titled"]);

    EXPECT_FALSE(IsTransferRunning());
    EXPECT_EQ(textOf(dialog->Item(CDiaTransfer::kStatus)), "Ready");
    const TransferMessage& message = dialog->Session()->Message();
    EXPECT_EQ(textOf(dialog->Item(CDiaTransfer::kKiloBytes)).toUInt(), (message.progressBytes + 1023) / 1024);
    EXPECT_EQ(static_cast<QLabel*>(dialog->Item(CDiaTransfer::kPercent))->text(), "100%");
    EXPECT_EQ(textOf(dialog->Item(CDiaTransfer::kRetries)).toInt(), message.GetRetryCount());
    EXPECT_TRUE(textOf(dialog->Item(CDiaTransfer::kElapsed)).contains(QRegularExpression("^\\d\\d:\\d\\d$")));
    // No document is open: the title names the command alone.
    EXPECT_EQ(dialog->windowTitle(), "Sending ");
    // The terminal version without its family prefix.
    EXPECT_FALSE(textOf(dialog->Item(CDiaTransfer::kTerminalVersion)).isEmpty());
    EXPECT_TRUE(dialog->Item(CDiaTransfer::kSend)->isEnabled());
    EXPECT_FALSE(dialog->Item(CDiaTransfer::kStop)->isEnabled());

    // Verify of what was sent: no difference, and the document stays unmodified.
    m_prompt.ClearAsked();
    QTest::mouseClick(static_cast<QAbstractButton*>(dialog->Item(CDiaTransfer::kVerify)), Qt::LeftButton);
    EXPECT_EQ(textOf(dialog->Item(CDiaTransfer::kStatus)), "Ready");
    ASSERT_EQ(m_prompt.Asked().size(), 1u);
    EXPECT_EQ(m_prompt.Asked()[0].text, "No differences found");
    EXPECT_EQ(dialog->windowTitle(), "Verify ");

    // Receive takes the terminal's project back into the open one.
    m_prompt.ClearAsked();
    m_prompt.Script(UserPrompt::Answer::Yes);
    QTest::mouseClick(static_cast<QAbstractButton*>(dialog->Item(CDiaTransfer::kReceive)), Qt::LeftButton);
    ASSERT_EQ(m_prompt.Asked().size(), 1u);
    EXPECT_EQ(m_prompt.Asked()[0].text, "Receive project from terminal?");
    EXPECT_EQ(textOf(dialog->Item(CDiaTransfer::kStatus)), "Ready");
    EXPECT_EQ(dialog->windowTitle(), "Receive ");
    EXPECT_TRUE(isChecked(dialog->Item(CDiaTransfer::kComplete)));
    dialog->Session()->Message().CloseChannel();
    EXPECT_TRUE(terminal.WaitForUploadDone(kEventually));
}

// A line where no terminal answers: the dialog showed nothing while it waited, then a bare
// "Transmission error". The title keeps the command's name once it ended.
TEST_F(TransferDialogTest, ASilentLineShowsTheWaitAndSaysThatNoTerminalAnsweredOnWhichPort)
{
    auto dialog = openOnASilentLine();
    std::set<std::string> statusWhileBusy;
    std::set<std::string> titleWhileBusy;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (!dialog->IsBusy())
            return;
        statusWhileBusy.insert(textOf(dialog->Item(CDiaTransfer::kStatus)).toStdString());
        titleWhileBusy.insert(dialog->windowTitle().toStdString());
    });
    probe.start(20);
    m_prompt.Script(UserPrompt::Answer::Yes);
    QTest::mouseClick(static_cast<QAbstractButton*>(dialog->Item(CDiaTransfer::kSend)), Qt::LeftButton);
    probe.stop();
    EXPECT_TRUE(statusWhileBusy.count("Init send")) << testing::PrintToString(statusWhileBusy);
    ASSERT_EQ(titleWhileBusy.size(), 1u);
    EXPECT_EQ(titleWhileBusy.begin()->rfind("Sending ", 0), 0u) << *titleWhileBusy.begin();
    const QString status = textOf(dialog->Item(CDiaTransfer::kStatus));
    EXPECT_EQ(status.toStdString(), "Transmission time out: no terminal answered on the serial port COM1 (" +
                                        terminal.DevicePath() + ")");
    EXPECT_EQ(static_cast<QLineEdit*>(dialog->Item(CDiaTransfer::kStatus))->cursorPosition(), 0);
    EXPECT_EQ(dialog->windowTitle().toStdString(), *titleWhileBusy.begin());
    EXPECT_EQ(Messages(), std::vector<std::string>{"Send project to terminal?"});
    EXPECT_TRUE(dialog->Item(CDiaTransfer::kSend)->isEnabled());
}

// A send that no terminal answered left the project marked changed: closing it asked
// whether to save changes nobody had made.
TEST_F(TransferDialogTest, AFailedSendLeavesTheProjectUnchanged)
{
    CKDWinDoc* document = OpenProjectDocument(CopyTestProject("shell/small.hna"));
    ASSERT_NE(document, nullptr);
    document->SetModifiedFlag(false);
    terminal.SetDefaultReply(TerminalSimulator::Reply::Silent);
    GetMain()->GetTransferPort().GetTimeoutField().SetValue(200);
    SetTransferSpeedManual(true);
    bool sent = false;
    WhenModal([&](QWidget* modal) {
        auto* dialog = dynamic_cast<CDiaTransfer*>(modal);
        ASSERT_NE(dialog, nullptr);
        if (isChecked(dialog->Item(CDiaTransfer::kAutoSwitch)))
            clickBox(dialog->Item(CDiaTransfer::kAutoSwitch));
        m_prompt.Script(UserPrompt::Answer::Yes);
        QTest::mouseClick(static_cast<QAbstractButton*>(dialog->Item(CDiaTransfer::kSend)), Qt::LeftButton);
        sent = textOf(dialog->Item(CDiaTransfer::kStatus)).startsWith("Transmission time out");
        QTest::mouseClick(static_cast<QAbstractButton*>(dialog->Item(CDiaTransfer::kExit)), Qt::LeftButton);
    });
    App().GetMainFrame()->OnCommand(30051);
    EXPECT_TRUE(sent);
    EXPECT_FALSE(document->IsModified());
}

// The test that Send runs shows nothing: an open test view of an earlier test closes, and
// the send's own failures were once added to its rows and left there.
TEST_F(TransferDialogTest, TheTestOfASendClosesAnOpenTestViewAndShowsNothing)
{
    CKDWinDoc* document = OpenProjectDocument(CopyTestProject("shell/small.hna"));
    ASSERT_NE(document, nullptr);
    auto* alarm = new DAlarm;
    alarm->text.SetText("Pump");
    alarm->groupName.SetText("NOSUCHGROUP");
    ASSERT_TRUE(GetAlarmContainer()->AddTail(alarm));
    document->SetModifiedFlag(false);
    App().GetMainFrame()->OnCommand(30064);
    QCoreApplication::processEvents();
    ASSERT_NE(FindViewOfKind(kViewTest), nullptr);
    m_prompt.ClearAsked();
    WhenModal([&](QWidget* modal) {
        auto* dialog = dynamic_cast<CDiaTransfer*>(modal);
        ASSERT_NE(dialog, nullptr);
        if (!isChecked(dialog->Item(CDiaTransfer::kTestOnSend)))
            clickBox(dialog->Item(CDiaTransfer::kTestOnSend));
        m_prompt.Script(UserPrompt::Answer::Yes);
        m_prompt.Script(UserPrompt::Answer::No);
        QTest::mouseClick(static_cast<QAbstractButton*>(dialog->Item(CDiaTransfer::kSend)), Qt::LeftButton);
        QTest::mouseClick(static_cast<QAbstractButton*>(dialog->Item(CDiaTransfer::kExit)), Qt::LeftButton);
    });
    App().GetMainFrame()->OnCommand(30051);
    QCoreApplication::processEvents();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Send project to terminal?",
                                                     "The project is not valid. Do you still want to send it?"}));
    EXPECT_EQ(FindViewOfKind(kViewTest), nullptr);
    EXPECT_FALSE(document->IsModified());
}

// The final message of a transfer with no terminal on the line is longer than the status
// field was wide: only its beginning showed and the rest had to be scrolled to. The field
// grows with it: from its first character to its last the text is in view.
TEST_F(TransferDialogTest, TheFinalMessageOfASilentLineShowsWholeInTheStatusField)
{
    auto dialog = openOnASilentLine();
    auto* field = static_cast<QLineEdit*>(dialog->Item(CDiaTransfer::kStatus));
    const int widthBefore = field->width();
    m_prompt.Script(UserPrompt::Answer::Yes);
    QTest::mouseClick(static_cast<QAbstractButton*>(dialog->Item(CDiaTransfer::kSend)), Qt::LeftButton);
    QCoreApplication::processEvents();
    const QString status = field->text();
    ASSERT_NE(status.indexOf("no terminal answered on the serial port COM1"), -1) << status.toStdString();
    // The message was wider than the field the dialog opened with.
    ASSERT_GT(field->fontMetrics().horizontalAdvance(status), widthBefore);

    EXPECT_EQ(field->cursorPosition(), 0);
    auto cursorRect = [field] { return field->inputMethodQuery(Qt::ImCursorRectangle).toRect(); };
    const QRect first = cursorRect();
    field->end(false);
    const QRect last = cursorRect();
    field->home(false);
    // Had the field to scroll to its end, the last character would lie less than the text's
    // width from the first, and the first would have moved.
    EXPECT_NEAR(last.center().x() - first.center().x(), field->fontMetrics().horizontalAdvance(status), 1);
    EXPECT_GE(first.center().x(), 0);
    EXPECT_LE(last.center().x(), field->rect().right());
    EXPECT_EQ(cursorRect(), first);
    // The dialog made room for the field: it is all inside the window.
    EXPECT_TRUE(dialog->rect().contains(QRect(field->mapTo(dialog.get(), QPoint(0, 0)), field->size())));
}

// Receive and Verify read the whole project, so the dialog shows "Send complete project"
// for them; a Receive the user declined used to check it all the same, throwing away the
// parts chosen for a partial send.
TEST_F(TransferDialogTest, ReceiveAndVerifyTakeTheCompleteProjectOnlyOnceTheyStart)
{
    auto dialog = openOnASilentLine();
    auto choosePartialSetup = [&] {
        clickBox(dialog->Item(CDiaTransfer::kComplete));
        clickBox(dialog->Item(CDiaTransfer::kSetup));
        ASSERT_FALSE(isChecked(dialog->Item(CDiaTransfer::kComplete)));
        ASSERT_TRUE(isChecked(dialog->Item(CDiaTransfer::kSetup)));
    };

    // Verify asks nothing: it starts at once, on a line where nobody answers.
    ASSERT_NO_FATAL_FAILURE(choosePartialSetup());
    QTest::mouseClick(static_cast<QAbstractButton*>(dialog->Item(CDiaTransfer::kVerify)), Qt::LeftButton);
    ASSERT_FALSE(m_prompt.Asked().empty());
    EXPECT_EQ(m_prompt.Asked().back().caption, "Verify Error");
    EXPECT_TRUE(isChecked(dialog->Item(CDiaTransfer::kComplete)));
    EXPECT_TRUE(isChecked(dialog->Item(CDiaTransfer::kAlarms)));
    EXPECT_TRUE(isChecked(dialog->Item(CDiaTransfer::kBlocksAll)));
    EXPECT_FALSE(dialog->Item(CDiaTransfer::kSetup)->isEnabled());

    ASSERT_NO_FATAL_FAILURE(choosePartialSetup());
    m_prompt.ClearAsked();
    m_prompt.Script(UserPrompt::Answer::No);
    QTest::mouseClick(static_cast<QAbstractButton*>(dialog->Item(CDiaTransfer::kReceive)), Qt::LeftButton);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Receive project from terminal?"});
    EXPECT_FALSE(isChecked(dialog->Item(CDiaTransfer::kComplete)));
    EXPECT_TRUE(isChecked(dialog->Item(CDiaTransfer::kSetup)));
    EXPECT_FALSE(isChecked(dialog->Item(CDiaTransfer::kAlarms)));
    EXPECT_TRUE(isChecked(dialog->Item(CDiaTransfer::kBlocksNone)));
    EXPECT_TRUE(dialog->Item(CDiaTransfer::kSetup)->isEnabled());
}

TEST_F(TransferDialogTest, AVerifyOfAChangedProjectListsItsDifferences)
{
    usePopulated();
    auto dialog = open();
    m_prompt.Script(UserPrompt::Answer::Yes);
    QTest::mouseClick(static_cast<QAbstractButton*>(dialog->Item(CDiaTransfer::kSend)), Qt::LeftButton);
    ASSERT_EQ(textOf(dialog->Item(CDiaTransfer::kStatus)), "Ready");

    DBlock* block = GetBlockContainer()->FindBlock(PopulatedProject::kGraphicBlockNo);
    ASSERT_NE(block, nullptr);
    block->name.SetText("Changed");
    m_prompt.ClearAsked();
    std::vector<std::string> rows;
    QString copiedNone = "unset";
    QString copiedFirst;
    whenVerifyErrors([&](CDiaVerifyErrors& errors) {
        CJQListCtrl& list = *errors.GetList();
        EXPECT_EQ(errors.windowTitle(), "Verify failed - List of verify errors");
        EXPECT_EQ(list.headerItem()->text(0), "Object");
        EXPECT_EQ(list.headerItem()->text(1), "Error description");
        rows = ListRowTexts(list);
        auto* copy = static_cast<QAbstractButton*>(FindDialogItem(&errors, CDiaVerifyErrors::kIdCopy));
        QTest::mouseClick(copy, Qt::LeftButton);
        copiedNone = QApplication::clipboard()->text();
        if (list.CountItems() > 0) {
            ClickListRow(list, 0);
            QTest::mouseClick(copy, Qt::LeftButton);
            copiedFirst = QApplication::clipboard()->text();
        }
    });
    QTest::mouseClick(static_cast<QAbstractButton*>(dialog->Item(CDiaTransfer::kVerify)), Qt::LeftButton);
    EXPECT_TRUE(m_prompt.Asked().empty()) << testing::PrintToString(Messages());
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(copiedNone, "");
    const size_t bar = rows[0].find(" | ");
    ASSERT_NE(bar, std::string::npos);
    EXPECT_EQ(copiedFirst.toStdString(), rows[0].substr(0, bar) + "\t" + rows[0].substr(bar + 3) + "\r\n");
    dialog->Session()->Message().CloseChannel();
    EXPECT_TRUE(terminal.WaitForUploadDone(kEventually));
}

TEST_F(TransferDialogTest, MoreThanAThousandDifferencesEndWithTheStopRow)
{
    StartVerifyList();
    for (int i = 0; i < 1100; ++i)
        AddVerifyPoint("Value differs " + std::to_string(i), "Alarm", nullptr);
    std::vector<std::string> rows;
    whenVerifyErrors([&](CDiaVerifyErrors& errors) { rows = ListRowTexts(*errors.GetList()); });
    EXPECT_FALSE(ShowVerifyResult(true));
    ClearVerifyList();
    ASSERT_EQ(rows.size(), 1001u);
    EXPECT_EQ(rows[0], "Alarm | Value differs 0");
    EXPECT_EQ(rows[999], "Alarm | Value differs 999");
    EXPECT_EQ(rows[1000], "Verify stopped | Error count exceeds 1000");
}

TEST_F(TransferDialogTest, StopDuringABlockShowsTheAbort)
{
    usePopulated();
    auto dialog = open();
    QTimer stopper;
    QObject::connect(&stopper, &QTimer::timeout, [&] {
        if (dialog->Session()->Message().status == 7)
            QTest::mouseClick(static_cast<QAbstractButton*>(dialog->Item(CDiaTransfer::kStop)), Qt::LeftButton);
    });
    stopper.start(0);
    m_prompt.Script(UserPrompt::Answer::Yes);
    QTest::mouseClick(static_cast<QAbstractButton*>(dialog->Item(CDiaTransfer::kSend)), Qt::LeftButton);
    stopper.stop();
    EXPECT_EQ(textOf(dialog->Item(CDiaTransfer::kStatus)), "Transmission aborted");
    dialog->Session()->Message().CloseChannel();
}

TEST_F(TransferDialogTest, SettingsThatChangeReopenTheLineAndCancelChangesNothing)
{
    useModel("TAVIRO70_420");
    auto dialog = open();
    auto* settings = static_cast<QAbstractButton*>(dialog->Item(CDiaTransfer::kSettings));
    WhenModal([](QWidget* modal) {
        auto* retries = static_cast<QLineEdit*>(FindDialogItem(modal, CDiaComParam::kRetries));
        retries->selectAll();
        QTest::keyClicks(retries, "7");
        QTest::keyClick(modal, Qt::Key_Return);
    });
    QTest::mouseClick(settings, Qt::LeftButton);
    EXPECT_EQ(GetMain()->GetTransferPort().GetRetryField().GetValue(), 7u);
    EXPECT_EQ(dialog->Session()->Message().GetMaxRetries(), 7);
    EXPECT_TRUE(dialog->Session()->IsChannelOpen());

    WhenModal([](QWidget* modal) {
        auto* retries = static_cast<QLineEdit*>(FindDialogItem(modal, CDiaComParam::kRetries));
        retries->selectAll();
        QTest::keyClicks(retries, "2");
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    QTest::mouseClick(settings, Qt::LeftButton);
    EXPECT_EQ(GetMain()->GetTransferPort().GetRetryField().GetValue(), 7u);
    EXPECT_TRUE(m_prompt.Asked().empty());
}

// A Send that fails on the serial line shows its final status in the status field and no
// box of its own; the dialog is ready for the next command. A Send whose line could not be
// opened again did nothing at all after the user had said yes: the field kept the status
// of the command before.
TEST_F(TransferDialogTest, AFailedSerialSendShowsItsFinalStatusAndNoBox)
{
    enum class Fault { Refused, SilentSwitch, DeviceGone, PortNotOpened };
    const struct {
        Fault fault;
        const char* status;
    } cases[] = {
        {Fault::Refused, "Transmission error"},
        {Fault::SilentSwitch, "Transmission error: no terminal answered on the serial port COM1"},
        {Fault::DeviceGone, "Failed to open port"},
        {Fault::PortNotOpened, "Failed to open port"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        line.UseAsCom1();
        useModel("TAVIRO70_420");
        terminal.SetDefaultReply(c.fault == Fault::Refused ? TerminalSimulator::Reply::Refuse
                                                           : TerminalSimulator::Reply::Silent);
        GetMain()->GetTransferPort().GetTimeoutField().SetValue(200);
        SetTransferSpeedManual(true);
        auto dialog = open();
        ASSERT_TRUE(dialog->Session()->IsChannelOpen());
        const bool autoSwitch = c.fault == Fault::SilentSwitch || c.fault == Fault::DeviceGone;
        if (isChecked(dialog->Item(CDiaTransfer::kAutoSwitch)) != autoSwitch)
            clickBox(dialog->Item(CDiaTransfer::kAutoSwitch));
        if (c.fault == Fault::DeviceGone || c.fault == Fault::PortNotOpened)
            Settings().WriteProfileString("Serial devices", "COM1", (m_temp / "unplugged").string());
        if (c.fault == Fault::PortNotOpened) {
            // The line is opened again after new settings; that fails with its own box.
            WhenModal([](QWidget* modal) {
                auto* retries = static_cast<QLineEdit*>(FindDialogItem(modal, CDiaComParam::kRetries));
                retries->selectAll();
                QTest::keyClicks(retries, "2");
                QTest::keyClick(modal, Qt::Key_Return);
            });
            QTest::mouseClick(static_cast<QAbstractButton*>(dialog->Item(CDiaTransfer::kSettings)), Qt::LeftButton);
            ASSERT_EQ(Messages(), std::vector<std::string>{"Failed to open port"});
            m_prompt.ClearAsked();
        }
        m_prompt.Script(UserPrompt::Answer::Yes);
        QTest::mouseClick(static_cast<QAbstractButton*>(dialog->Item(CDiaTransfer::kSend)), Qt::LeftButton);
        EXPECT_EQ(Messages(), std::vector<std::string>{"Send project to terminal?"});
        const std::string status = textOf(dialog->Item(CDiaTransfer::kStatus)).toStdString();
        EXPECT_EQ(status.rfind(c.status, 0), 0u) << status;
        EXPECT_FALSE(IsTransferRunning());
        EXPECT_TRUE(dialog->Item(CDiaTransfer::kSend)->isEnabled());
        EXPECT_TRUE(dialog->Item(CDiaTransfer::kExit)->isEnabled());
        // A send that could not open its line did not start.
        EXPECT_EQ(dialog->windowTitle(), c.fault == Fault::PortNotOpened ? "Project Transfer" : "Sending ");
        dialog->Session()->Message().CloseChannel();
        dialog.reset();
        m_prompt.ClearAsked();
        GetMain()->GetTransferPort().GetRetryField().SetValue(1);
    }
}

// After a command the title went back to "Project Transfer": the command that ended and
// the document it was for were no longer named.
TEST_F(TransferDialogTest, AfterACommandTheTitleNamesItAndTheDocument)
{
    CKDWinDoc* document = OpenProjectDocument(CopyTestProject("shell/small.hna"));
    ASSERT_NE(document, nullptr);
    AnswerLikeTheProjectsTerminal(terminal, *document->GetProject());
    const std::string title = document->GetTitle();
    ASSERT_FALSE(title.empty());
    std::vector<std::string> titles;
    WhenModal([&](QWidget* modal) {
        auto* dialog = dynamic_cast<CDiaTransfer*>(modal);
        ASSERT_NE(dialog, nullptr);
        titles.push_back(dialog->windowTitle().toStdString());
        m_prompt.Script(UserPrompt::Answer::Yes);
        QTest::mouseClick(static_cast<QAbstractButton*>(dialog->Item(CDiaTransfer::kSend)), Qt::LeftButton);
        titles.push_back(textOf(dialog->Item(CDiaTransfer::kStatus)).toStdString());
        titles.push_back(dialog->windowTitle().toStdString());
        QTest::mouseClick(static_cast<QAbstractButton*>(dialog->Item(CDiaTransfer::kVerify)), Qt::LeftButton);
        titles.push_back(dialog->windowTitle().toStdString());
        dialog->Session()->Message().CloseChannel();
        QTest::mouseClick(static_cast<QAbstractButton*>(dialog->Item(CDiaTransfer::kExit)), Qt::LeftButton);
    });
    App().GetMainFrame()->OnCommand(30051);
    EXPECT_EQ(titles, (std::vector<std::string> {"Project Transfer", "Ready", "Sending " + title, "Verify " + title}));
    EXPECT_TRUE(terminal.WaitForUploadDone(kEventually));
}

// How many objects the project's blocks, alarms, keys, LEDs, symbols and alarm groups hold,
// the blocks one by one.
std::vector<int32_t> partCounts(DProject& project)
{
    std::vector<int32_t> counts;
    for (DProject::Part part : {DProject::Part::Blocks, DProject::Part::Alarms, DProject::Part::FunctionKeys,
                                DProject::Part::Leds, DProject::Part::Symbols, DProject::Part::AlarmGroups}) {
        auto* container = dynamic_cast<DContainer*>(project.GetPart(part));
        counts.push_back(container ? container->GetCount() : -1);
    }
    auto& blocks = *static_cast<DContainer*>(project.GetPart(DProject::Part::Blocks));
    DContainer::Position at;
    for (DBase* block = blocks.GetFirst(at); block; block = blocks.GetNext(at))
        counts.push_back(static_cast<DContainer*>(block)->GetCount());
    return counts;
}

// Tried as a new user would, over TCP/IP: a Receive from a terminal that holds no project
// emptied the open one (blocks, objects, alarms and keys gone), said "Ready" at 100 %, and
// one Yes to "Save changes?" then lost the file too. The dialog says that the terminal holds
// no project; the project, its document and its file stay as they were.
TEST_F(TransferDialogTest, AReceiveFromATerminalWithoutAProjectLeavesTheOpenOneAsItWas)
{
    const std::filesystem::path file = CopyTestProject("shell/small.hna");
    CKDWinDoc* document = OpenProjectDocument(file);
    ASSERT_NE(document, nullptr);
    DProject& project = *document->GetProject();
    AnswerLikeTheProjectsTerminal(terminal, project);
    GetMain()->GetTransferPort().SetProtocol(DKDPort::ProtocolTCPIP);
    project.tcpipAddress.SetText("127.0.0.1");
    project.tcpipTransferPort.SetValue(terminal.DataPort());
    project.tcpipMacCtrlPort.SetValue(terminal.ControlPort());
    project.userId.SetText("admin");
    const std::vector<int32_t> before = partCounts(project);
    ASSERT_GT(before.at(0), 0);
    document->SetModifiedFlag(false);

    std::string status;
    QString percent;
    bool loggedIn = false;
    WhenModal([&](QWidget* modal) {
        auto* dialog = dynamic_cast<CDiaTransfer*>(modal);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->Session()->UsesTCP());
        WhenModal([&](QWidget* login) {
            auto* password = static_cast<QLineEdit*>(FindDialogItem(login, CDiaTCPIPTransfer::kPassword));
            ASSERT_NE(password, nullptr);
            QTest::keyClicks(password, "secret");
            loggedIn = true;
            QTest::keyClick(login, Qt::Key_Return);
        });
        QTest::mouseClick(static_cast<QAbstractButton*>(dialog->Item(CDiaTransfer::kReceive)), Qt::LeftButton);
        status = textOf(dialog->Item(CDiaTransfer::kStatus)).toStdString();
        percent = static_cast<QLabel*>(dialog->Item(CDiaTransfer::kPercent))->text();
        QTest::mouseClick(static_cast<QAbstractButton*>(dialog->Item(CDiaTransfer::kExit)), Qt::LeftButton);
    });
    App().GetMainFrame()->OnCommand(30051);
    ASSERT_TRUE(loggedIn);
    EXPECT_EQ(status, "Transmission error: the terminal holds no project");
    EXPECT_NE(percent, "100%");
    EXPECT_TRUE(Messages().empty()) << testing::PrintToString(Messages());
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(partCounts(project), before);
}

// The lines of the list under the status, empty while it is hidden.
QStringList leftOutLines(CDiaTransfer& dialog)
{
    auto* list = static_cast<QPlainTextEdit*>(dialog.Item(CDiaTransfer::kLeftOut));
    return list->isVisible() ? list->toPlainText().split('\n') : QStringList();
}

// The record data with its field (from 0) replaced by value.
std::string withField(const std::string& data, size_t field, const std::string& value)
{
    size_t from = 0;
    for (size_t n = 0; n < field; ++n)
        from = data.find('\n', from) + 1;
    return data.substr(0, from) + value + data.substr(data.find('\n', from));
}

// The frames of a terminal that holds what was sent, but with an object code no model
// knows at the start of the graphic block's objects, an alarm whose printer flag is beyond
// what any field holds and a time channel whose start hour is 123.
std::string damagedProject(const TerminalSimulator& terminal)
{
    std::string bytes = terminal.DataFrame("PM", "");
    bool blockDone = false, alarmDone = false, channelDone = false;
    for (const TerminalSimulator::Frame& frame : terminal.ProjectFrames()) {
        std::string data = frame.data;
        const size_t body = data.find('\x05');
        if (frame.type == "TX" && !blockDone && data.rfind(std::to_string(PopulatedProject::kGraphicBlockNo) + "\n", 0) == 0 &&
            body != std::string::npos) {
            data.insert(body + 1, "ZZ\n1\n2\n\x01");
            blockDone = true;
        } else if (frame.type == "AO" && !alarmDone && frame.sequence == 0) {
            data = withField(data, 1, "4294967299");
            alarmDone = true;
        } else if (frame.type == "TO" && !channelDone) {
            data = withField(data, 4, "123");
            channelDone = true;
        }
        bytes += terminal.DataFrame(frame.type, data, frame.sequence);
    }
    EXPECT_TRUE(blockDone && alarmDone && channelDone);
    return bytes;
}

// Tried as a new user would: a Receive from a terminal holding a time channel whose start
// hour is 123 and a block with an object code the model does not list ended with "Ready",
// 100 %, the channel gone and the object dropped, and nothing told the user; an alarm's
// printer flag sent as 4294967299 came back set. The rest of the project still comes back;
// the status says, in the language in use, how many objects were left out, and the list
// under it each one's kind and where it was, after the Receive and after a Verify.
TEST_F(TransferDialogTest, AReceiveThatLeavesObjectsOutSaysWhatAndWhere)
{
    DProject& project = usePopulated();
    auto dialog = open();
    m_prompt.Script(UserPrompt::Answer::Yes);
    QTest::mouseClick(static_cast<QAbstractButton*>(dialog->Item(CDiaTransfer::kSend)), Qt::LeftButton);
    ASSERT_EQ(textOf(dialog->Item(CDiaTransfer::kStatus)), "Ready");
    const int32_t objects = GetBlockContainer()->FindBlock(PopulatedProject::kGraphicBlockNo)->GetCount();
    const int32_t alarms = GetAlarmContainer()->GetCount();
    ASSERT_EQ(GetTimeChContainer()->GetCount(), 1);
    ASSERT_GT(alarms, 0);
    terminal.LoadProjectSection(damagedProject(terminal));

    struct Case {
        const char* strings;  // the language file's lines; null: none in use
        std::string status;
        QStringList leftOut;
    };
    const Case cases[] = {
        {nullptr, "Ready: 3 objects could not be read and were left out",
         {"object code ZZ (Block 3, number 1)", "Alarm (Alarms, number 1)", "Time channel (Time channels, number 1)"}},
        {"13018=Fertig\n13004=Bild\n17108=Alarme\n17109=Zeitkanaele\n17143=Zeitkanal\n17145=Alarm\n"
         "29121=Objektcode %s\n29122=%s (%s, Nummer %s)\n29123=%s (%s)\n"
         "29127=1 Objekt war nicht lesbar und wurde ausgelassen\n"
         "29128=%s Objekte waren nicht lesbar und wurden ausgelassen\n",
         "Fertig: 3 Objekte waren nicht lesbar und wurden ausgelassen",
         {"Objektcode ZZ (Bild 3, Nummer 1)", "Alarm (Alarme, Nummer 1)", "Zeitkanal (Zeitkanaele, Nummer 1)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        std::unique_ptr<ProgramLanguageFile> language;
        if (c.strings)
            language = std::make_unique<ProgramLanguageFile>(m_temp / "langdeu.lng", c.strings);
        m_prompt.ClearAsked();
        m_prompt.Script(UserPrompt::Answer::Yes);
        QTest::mouseClick(static_cast<QAbstractButton*>(dialog->Item(CDiaTransfer::kReceive)), Qt::LeftButton);
        EXPECT_EQ(Messages(), std::vector<std::string> {"Receive project from terminal?"});
        EXPECT_EQ(textOf(dialog->Item(CDiaTransfer::kStatus)).toStdString(), c.status);
        EXPECT_EQ(leftOutLines(*dialog), c.leftOut);
        EXPECT_EQ(static_cast<QLabel*>(dialog->Item(CDiaTransfer::kPercent))->text(), "100%");
        // What could be read came back; what was left out is gone, nothing is changed.
        EXPECT_EQ(GetCurrentProject(), &project);
        EXPECT_EQ(GetBlockContainer()->FindBlock(PopulatedProject::kGraphicBlockNo)->GetCount(), objects);
        EXPECT_EQ(GetAlarmContainer()->GetCount(), alarms - 1);
        for (int32_t n = 0; n < GetAlarmContainer()->GetCount(); ++n)
            EXPECT_FALSE(GetAlarmContainer()->GetAlarmAt(n)->printer.GetValue());
        EXPECT_EQ(GetTimeChContainer()->GetCount(), 0);
        EXPECT_TRUE(terminal.WaitForUploadDone(kEventually));
    }

    // A Verify reads the same: the open project holds what came back, and the status says
    // what the terminal's project holds beyond it.
    m_prompt.ClearAsked();
    QTest::mouseClick(static_cast<QAbstractButton*>(dialog->Item(CDiaTransfer::kVerify)), Qt::LeftButton);
    EXPECT_EQ(Messages(), std::vector<std::string> {"No differences found"});
    EXPECT_EQ(textOf(dialog->Item(CDiaTransfer::kStatus)).toStdString(), cases[0].status);
    EXPECT_EQ(leftOutLines(*dialog), cases[0].leftOut);
    dialog->Session()->Message().CloseChannel();
    EXPECT_TRUE(terminal.WaitForUploadDone(kEventually));
}

// The frames of a terminal that holds what was sent, but with fifteen objects no project
// can take: the graphic block's fill (sent last) with an x beyond 32 bits, six object codes
// no model knows after it, an alarm and a time channel as in damagedProject, and three keys
// and three LEDs numbered -5, 70000 and -1.
std::string fifteenObjectsLeftOut(const TerminalSimulator& terminal, const std::string& fillCode)
{
    std::string bytes = terminal.DataFrame("PM", "");
    bool fillDone = false, alarmDone = false, channelDone = false, keysDone = false, ledsDone = false;
    for (const TerminalSimulator::Frame& frame : terminal.ProjectFrames()) {
        std::string data = frame.data;
        const std::string fill = "\x01" + fillCode + "\n";
        if (const size_t at = data.rfind(fill); frame.type == "TX" && !fillDone && at != std::string::npos) {
            const size_t end = data.find('\x01', at + 1);
            data = data.substr(0, at + fill.size()) + withField(data.substr(at + fill.size(), end - at - fill.size()), 0,
                                                                "4294967299") +
                   "\x01ZZ\n1\n\x01ZZ\n2\n\x01ZZ\n3\n\x01ZZ\n4\n\x01ZZ\n5\n\x01ZZ\n6\n" + data.substr(end);
            fillDone = true;
        } else if (frame.type == "AO" && !alarmDone && frame.sequence == 0) {
            data = withField(data, 1, "4294967299");
            alarmDone = true;
        } else if (frame.type == "TO" && !channelDone) {
            data = withField(data, 4, "123");
            channelDone = true;
        } else if (frame.type == "FK" && !keysDone) {
            data += "-5\nRET\n0\n70000\nRET\n0\n-1\nRET\n0\n";
            keysDone = true;
        } else if (frame.type == "LD" && !ledsDone) {
            // Each LED with the signal of the first one that has a signal: the records are
            // a number and a signal.
            std::string signal;
            for (size_t at = 0; signal.empty() && at < data.size();) {
                const size_t number = data.find('\n', at);
                const size_t end = data.find('\n', number + 1);
                signal = data.substr(number + 1, end - number - 1);
                at = end + 1;
            }
            EXPECT_FALSE(signal.empty());
            data += "-5\n" + signal + "\n70000\n" + signal + "\n-1\n" + signal + "\n";
            ledsDone = true;
        }
        bytes += terminal.DataFrame(frame.type, data, frame.sequence);
    }
    EXPECT_TRUE(fillDone && alarmDone && channelDone && keysDone && ledsDone);
    return bytes;
}

// Tried as a new user would: with fifteen objects left out a Receive made the dialog 1,608
// pixels wide, its buttons beyond the screen, and the list could be read only by scrolling
// the status field; a fill, the 8th of the block's 13 objects, was told as "number 16"
// (counted with the dynamics and events and where the fills are sent, last), keys and LEDs
// numbered -5, 70000 and -1 were told without their numbers, and the lists as "Timechannels"
// and "Leds". The status says how many; the list under it names each object as the user
// finds it; the dialog stays on the screen with its buttons.
TEST_F(TransferDialogTest, FifteenObjectsLeftOutAreListedAsTheUserFindsThem)
{
    usePopulated();
    auto dialog = open();
    m_prompt.Script(UserPrompt::Answer::Yes);
    QTest::mouseClick(static_cast<QAbstractButton*>(dialog->Item(CDiaTransfer::kSend)), Qt::LeftButton);
    ASSERT_EQ(textOf(dialog->Item(CDiaTransfer::kStatus)), "Ready");
    std::vector<DBase*> objects;
    GetBlockContainer()->FindBlock(PopulatedProject::kGraphicBlockNo)->CollectChildren(objects);
    ASSERT_EQ(objects.size(), 13u);
    ASSERT_EQ(objects[7]->GetTypeId(), DGrAnaFill::kTypeId);
    terminal.LoadProjectSection(fifteenObjectsLeftOut(terminal, GetCurrentTerminal()->GetObjectCode(*objects[7])));

    m_prompt.Script(UserPrompt::Answer::Yes);
    QTest::mouseClick(static_cast<QAbstractButton*>(dialog->Item(CDiaTransfer::kReceive)), Qt::LeftButton);
    EXPECT_EQ(textOf(dialog->Item(CDiaTransfer::kStatus)), "Ready: 15 objects could not be read and were left out");
    QStringList expected = {"Analog Fill (Block 3, number 8)",
                            "Alarm (Alarms, number 1)",
                            "Time channel (Time channels, number 1)",
                            "Function key (Function keys, number -5)",
                            "Function key (Function keys, number 70000)",
                            "Function key (Function keys, number -1)",
                            "LED (LEDs, number -5)",
                            "LED (LEDs, number 70000)",
                            "LED (LEDs, number -1)"};
    for (int n = 14; n <= 19; ++n)
        expected << QString("object code ZZ (Block 3, number %1)").arg(n);
    QStringList lines = leftOutLines(*dialog);
    lines.sort();
    expected.sort();
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(terminal.WaitForUploadDone(kEventually));

    // The dialog and each of its buttons lie within the screen; Exit closes it.
    const QRect screen = dialog->screen()->availableGeometry();
    EXPECT_TRUE(RunUntil([&] { return screen.contains(dialog->frameGeometry()); }, 5000))
        << dialog->frameGeometry().x() << "," << dialog->frameGeometry().y() << " "
        << dialog->frameGeometry().width() << "x" << dialog->frameGeometry().height();
    for (int32_t id : {CDiaTransfer::kSend, CDiaTransfer::kReceive, CDiaTransfer::kVerify, CDiaTransfer::kStop,
                       CDiaTransfer::kSettings, CDiaTransfer::kExit}) {
        QWidget* button = dialog->Item(id);
        EXPECT_TRUE(screen.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()))) << id;
    }
    QTest::mouseClick(static_cast<QAbstractButton*>(dialog->Item(CDiaTransfer::kExit)), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
}

// After a login the terminal refused with "Wrong password", or Stop pressed while the
// terminal left the login unanswered, the status said "Failed to open port", as if the
// terminal had not been there. It says how the login ended.
TEST_F(TransferDialogTest, AStatusAfterAFailedOrStoppedLoginSaysHowItEnded)
{
    DProject& project = usePopulated();
    GetMain()->GetTransferPort().SetProtocol(DKDPort::ProtocolTCPIP);
    project.tcpipAddress.SetText("127.0.0.1");
    project.tcpipTransferPort.SetValue(terminal.DataPort());
    project.tcpipMacCtrlPort.SetValue(terminal.ControlPort());
    project.userId.SetText("admin");
    auto dialog = open();
    const struct {
        const char* password;
        bool unanswered;  // the terminal sends no challenge; the user presses Stop
        std::string box;
        std::string status;
    } cases[] = {
        {"guess", false, "Wrong password", "Transmission error: Wrong password"},
        {"secret", true, "Cancelled by user", "Transmission aborted"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        if (c.unanswered)
            terminal.ScriptControlAnswer(TerminalSimulator::ControlStage::Challenge, "", false);
        // The command and the user name are what the terminal gets before its challenge.
        const size_t loginFrames = terminal.LoginFrames().size() + 2;
        QTimer stopper;
        QObject::connect(&stopper, &QTimer::timeout, [&] {
            if (dialog->Session()->Message().status == TransferStatus::LoggingIn &&
                terminal.LoginFrames().size() >= loginFrames) {
                stopper.stop();
                QTest::mouseClick(static_cast<QAbstractButton*>(dialog->Item(CDiaTransfer::kStop)), Qt::LeftButton);
            }
        });
        if (c.unanswered)
            stopper.start(0);
        m_prompt.ClearAsked();
        WhenModal([&](QWidget* login) {
            QTest::keyClicks(FindDialogItem(login, CDiaTCPIPTransfer::kPassword), c.password);
            QTest::keyClick(login, Qt::Key_Return);
        });
        QTest::mouseClick(static_cast<QAbstractButton*>(dialog->Item(CDiaTransfer::kReceive)), Qt::LeftButton);
        ASSERT_EQ(m_prompt.Asked().size(), 1u) << testing::PrintToString(Messages());
        EXPECT_EQ(m_prompt.Asked()[0].text.substr(0, c.box.size()), c.box);
        EXPECT_EQ(textOf(dialog->Item(CDiaTransfer::kStatus)).toStdString(), c.status);
        EXPECT_TRUE(dialog->Item(CDiaTransfer::kReceive)->isEnabled());
    }
}

// A Verify over TCP/IP whose login the user cancelled ended without a word; it ends with
// its "Verify Error" box, which says that nothing was transferred.
TEST_F(TransferDialogTest, AVerifyWhoseLoginIsCancelledShowsItsVerifyError)
{
    useModel("TAVIRO70_420");
    GetMain()->GetTransferPort().SetProtocol(DKDPort::ProtocolTCPIP);
    auto dialog = open();
    WhenModal([](QWidget* login) { QTest::keyClick(login, Qt::Key_Escape); });
    QTest::mouseClick(static_cast<QAbstractButton*>(dialog->Item(CDiaTransfer::kVerify)), Qt::LeftButton);
    ASSERT_EQ(m_prompt.Asked().size(), 1u) << testing::PrintToString(Messages());
    EXPECT_EQ(m_prompt.Asked()[0].caption, "Verify Error");
    EXPECT_EQ(m_prompt.Asked()[0].text, "Transmission aborted");
    EXPECT_EQ(textOf(dialog->Item(CDiaTransfer::kStatus)), "Transmission aborted");
}

// A "From:" or "To:" of "5a" or " 5" made Send do nothing without a word. Blanks around the
// number are read; any other text is refused with a message and the focus on its edit,
// before the send is asked for.
TEST_F(TransferDialogTest, TheBlockRangeIsReadAsANumberOrRefusedWithAMessage)
{
    usePopulated();
    const std::string block = std::to_string(PopulatedProject::kGraphicBlockNo);
    const struct {
        std::string first;
        std::string last;
        int32_t refused;   // the edit refused, 0 for none
    } cases[] = {
        {"5a", block, CDiaTransfer::kFirstBlock},
        {block, block + "x", CDiaTransfer::kLastBlock},
        {" " + block, block + " ", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first + "|" + c.last);
        m_prompt.ClearAsked();
        auto dialog = open();
        clickBox(dialog->Item(CDiaTransfer::kComplete));
        clickBox(dialog->Item(CDiaTransfer::kBlocksFrom));
        auto* first = static_cast<QLineEdit*>(dialog->Item(CDiaTransfer::kFirstBlock));
        auto* last = static_cast<QLineEdit*>(dialog->Item(CDiaTransfer::kLastBlock));
        QTest::keyClicks(first, QString::fromStdString(c.first));
        last->selectAll();
        QTest::keyClicks(last, QString::fromStdString(c.last));
        const size_t framesBefore = terminal.Frames().size();
        if (!c.refused)
            m_prompt.Script(UserPrompt::Answer::Yes);
        QTest::mouseClick(static_cast<QAbstractButton*>(dialog->Item(CDiaTransfer::kSend)), Qt::LeftButton);
        if (c.refused) {
            EXPECT_EQ(Messages(), std::vector<std::string> {"Please enter an integer."});
            EXPECT_EQ(QApplication::focusWidget(), dialog->Item(c.refused));
            EXPECT_EQ(terminal.Frames().size(), framesBefore);
        } else {
            EXPECT_EQ(Messages(), std::vector<std::string> {"Send project to terminal?"});
            EXPECT_EQ(textOf(dialog->Item(CDiaTransfer::kStatus)), "Ready");
            EXPECT_EQ(RememberedTransferChoices().blocks, 2);
        }
        dialog->Session()->Message().CloseChannel();
        dialog.reset();
    }
}

// --- communication settings ----------------------------------------------------------------

class ComParamTest : public TransferDialogTest {
protected:
    std::unique_ptr<CDiaComParam> openSettings()
    {
        auto dialog = std::make_unique<CDiaComParam>(GetMain()->GetTransferPort());
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return dialog;
    }
    static bool enabled(CDiaComParam& dialog, int32_t id) { return dialog.Item(id)->isEnabled(); }
    static bool checked(CDiaComParam& dialog, int32_t id) { return isChecked(dialog.Item(id)); }
};

TEST_F(ComParamTest, ChannelChoicesFollowTheModel)
{
    DKDPort& port = GetMain()->GetTransferPort();
    const struct {
        const char* model;
        int32_t stored;
        bool tcpip;   // network connections
        bool modem;   // modem channel
        int32_t shown;
    } cases[] = {
        {"TAVIRO10_200", DKDPort::ProtocolTCPIP, false, false, CDiaComParam::kUseSerial},
        {"TAVIRO71_420", DKDPort::ProtocolModem, true, true, CDiaComParam::kUseModem},
        {"TAVIRO5_100", DKDPort::ProtocolModem, false, false, CDiaComParam::kUseSerial},
        {"TAVIRO70_420", DKDPort::ProtocolTCPIP, true, true, CDiaComParam::kUseTCPIP},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        useModel(c.model);
        port.SetProtocol(c.stored);
        auto dialog = openSettings();
        EXPECT_EQ(enabled(*dialog, CDiaComParam::kUseTCPIP), c.tcpip);
        EXPECT_EQ(enabled(*dialog, CDiaComParam::kUseModem), c.modem);
        EXPECT_TRUE(checked(*dialog, c.shown));
        const bool line = c.shown != CDiaComParam::kUseTCPIP;
        for (int32_t id : {CDiaComParam::kPort, CDiaComParam::kBaudrate, CDiaComParam::kRetries,
                           CDiaComParam::kParityNone})
            EXPECT_EQ(enabled(*dialog, id), line) << id;
        // The time-out counts on every channel.
        EXPECT_TRUE(enabled(*dialog, CDiaComParam::kTimeout));
        QTest::keyClick(dialog.get(), Qt::Key_Return);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        const int32_t expected = c.shown == CDiaComParam::kUseTCPIP ? DKDPort::ProtocolTCPIP
                                 : c.shown == CDiaComParam::kUseModem ? DKDPort::ProtocolModem
                                                                      : DKDPort::ProtocolSerial;
        EXPECT_EQ(port.GetProtocol(), expected);
        dialog.reset();
        GetMain()->SetCurrentProject(nullptr);
    }
}

TEST_F(ComParamTest, WithoutManualSpeedTheLineIsNoParityAndOneStopBit)
{
    DKDPort& port = GetMain()->GetTransferPort();
    port.GetParityField().SetValue(3);
    port.GetStopbitField().SetValue(2);
    useModel("TAVIRO70_420");
    auto dialog = openSettings();
    EXPECT_TRUE(checked(*dialog, CDiaComParam::kParityNone));
    EXPECT_TRUE(checked(*dialog, CDiaComParam::kStopBits1));
    EXPECT_FALSE(enabled(*dialog, CDiaComParam::kParityEven));
    EXPECT_FALSE(enabled(*dialog, CDiaComParam::kStopBits2));
    ASSERT_TRUE(enabled(*dialog, CDiaComParam::kSpeedManual));
    clickBox(dialog->Item(CDiaComParam::kSpeedManual));
    EXPECT_TRUE(enabled(*dialog, CDiaComParam::kParityEven));
    clickBox(dialog->Item(CDiaComParam::kParityOdd));
    clickBox(dialog->Item(CDiaComParam::kStopBits2));
    auto* retries = static_cast<QLineEdit*>(dialog->Item(CDiaComParam::kRetries));
    retries->selectAll();
    QTest::keyClicks(retries, "5");
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(port.GetParityField().GetValue(), 2);
    EXPECT_EQ(port.GetStopbitField().GetValue(), 2u);
    EXPECT_EQ(port.GetDatabitField().GetValue(), 8u);
    EXPECT_EQ(port.GetRetryField().GetValue(), 5u);
    EXPECT_TRUE(IsTransferSpeedManual());
}

// The list read COM1 to COM9 alone: nothing told which device of this machine each stands
// for. Each entry names its device; the settings keep the port.
TEST_F(ComParamTest, ThePortListNamesTheDeviceOfEachPort)
{
    DKDPort& port = GetMain()->GetTransferPort();
    Settings().WriteProfileString("Serial devices", "COM3", "/dev/ttyUSB0");
    port.GetPortField().SetValue(3);
    useModel("TAVIRO70_420");
    port.SetProtocol(DKDPort::ProtocolSerial);
    auto dialog = openSettings();
    auto* list = static_cast<QComboBox*>(dialog->Item(CDiaComParam::kPort));
    // The serial devices of this machine follow the ports, each device once.
    std::set<std::string> named {terminal.DevicePath(), "/dev/ttyUSB0"};
    for (int n = 1; n < 9; ++n)
        named.insert("/dev/ttyS" + std::to_string(n));
    std::vector<std::string> others;
    for (const std::string& device : SerialIO::SystemSerialDevices())
        if (!named.count(device))
            others.push_back(device);
    ASSERT_EQ(list->count(), static_cast<int>(9 + others.size()));
    EXPECT_EQ(list->itemText(0).toStdString(), "COM1 (" + terminal.DevicePath() + ")");
    EXPECT_EQ(list->itemText(1), "COM2 (/dev/ttyS1)");
    EXPECT_EQ(list->itemText(8), "COM9 (/dev/ttyS8)");
    for (size_t n = 0; n < others.size(); ++n)
        EXPECT_EQ(list->itemText(static_cast<int>(9 + n)).toStdString(), others[n]);
    EXPECT_EQ(list->currentText(), "COM3 (/dev/ttyUSB0)");

    // The next entry, chosen with the arrow key, is stored as its port.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentText(), "COM4 (/dev/ttyS3)");
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(port.GetPortField().GetValue(), 4);

    // A port typed by its name alone is taken too, and shown with its device next time.
    dialog = openSettings();
    list = static_cast<QComboBox*>(dialog->Item(CDiaComParam::kPort));
    EXPECT_EQ(list->currentText(), "COM4 (/dev/ttyS3)");
    list->lineEdit()->selectAll();
    QTest::keyClicks(list->lineEdit(), "COM2");
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(port.GetPortField().GetValue(), 2);
    dialog = openSettings();
    EXPECT_EQ(static_cast<QComboBox*>(dialog->Item(CDiaComParam::kPort))->currentText(), "COM2 (/dev/ttyS1)");
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
}

// A USB adapter or a pseudo-terminal could be used only by editing the settings file and
// starting again. Its path is chosen in the port list, kept in the settings as the port and
// opened by the transfer; a COM port chosen again takes its place.
TEST_F(ComParamTest, ADevicePathChosenInTheListIsThePortOfTheTransfer)
{
    DKDPort& port = GetMain()->GetTransferPort();
    Settings().WriteProfileString("Serial devices", "COM1", (m_temp / "unplugged").string());
    DProject& project = usePopulated();
    port.SetProtocol(DKDPort::ProtocolSerial);
    auto settings = openSettings();
    auto* list = static_cast<QComboBox*>(settings->Item(CDiaComParam::kPort));
    list->lineEdit()->selectAll();
    QTest::keyClicks(list->lineEdit(), QString::fromStdString(terminal.DevicePath()));
    QTest::keyClick(settings.get(), Qt::Key_Return);
    ASSERT_EQ(settings->result(), QDialog::Accepted);
    EXPECT_EQ(port.GetDevice(), terminal.DevicePath());
    EXPECT_EQ(port.GetSerialPort(), terminal.DevicePath());
    ASSERT_TRUE(port.SaveProfile(Settings()));
    EXPECT_EQ(Settings().GetProfileString(DKDPort::kSettingsSection, "Port", ""), terminal.DevicePath());
    DKDPort reread;
    reread.LoadProfile(Settings());
    EXPECT_TRUE(reread.IsEqualTo(port));

    // The next settings show the device; the transfer sends through it.
    settings = openSettings();
    EXPECT_EQ(static_cast<QComboBox*>(settings->Item(CDiaComParam::kPort))->currentText().toStdString(),
              terminal.DevicePath());
    QTest::keyClick(settings.get(), Qt::Key_Escape);
    {
        auto dialog = open();
        ASSERT_TRUE(dialog->Session()->IsChannelOpen()) << textOf(dialog->Item(CDiaTransfer::kStatus)).toStdString();
        m_prompt.Script(UserPrompt::Answer::Yes);
        QTest::mouseClick(static_cast<QAbstractButton*>(dialog->Item(CDiaTransfer::kSend)), Qt::LeftButton);
        EXPECT_EQ(textOf(dialog->Item(CDiaTransfer::kStatus)), "Ready");
        EXPECT_FALSE(terminal.ProjectFrames().empty());
        dialog->Session()->Message().CloseChannel();
    }
    ASSERT_NE(project.GetTerminal(), nullptr);

    settings = openSettings();
    list = static_cast<QComboBox*>(settings->Item(CDiaComParam::kPort));
    list->setCurrentIndex(1);
    QTest::keyClick(settings.get(), Qt::Key_Return);
    ASSERT_EQ(settings->result(), QDialog::Accepted);
    EXPECT_EQ(port.GetDevice(), "");
    EXPECT_EQ(port.GetPortField().GetValue(), 2);
    ASSERT_TRUE(port.SaveProfile(Settings()));
    EXPECT_EQ(Settings().GetProfileString(DKDPort::kSettingsSection, "Port", ""), "COM2");
}

// The settings' Settings... reopen the line with the parity and stop bits chosen there.
TEST_F(ComParamTest, SettingsReopenTheLineWithTheChosenParityAndStopBits)
{
    useModel("TAVIRO70_420");
    auto dialog = open();
    ASSERT_FALSE(terminal.LineSettings().c_cflag & (PARODD | CSTOPB));
    WhenModal([](QWidget* modal) {
        auto* settings = static_cast<CDiaComParam*>(modal);
        clickBox(settings->Item(CDiaComParam::kSpeedManual));
        clickBox(settings->Item(CDiaComParam::kParityOdd));
        clickBox(settings->Item(CDiaComParam::kStopBits2));
        QTest::keyClick(modal, Qt::Key_Return);
    });
    QTest::mouseClick(static_cast<QAbstractButton*>(dialog->Item(CDiaTransfer::kSettings)), Qt::LeftButton);
    ASSERT_TRUE(dialog->Session()->IsChannelOpen());
    // A pseudo-terminal keeps which parity was asked for and the stop bits.
    EXPECT_TRUE(terminal.LineSettings().c_cflag & PARODD);
    EXPECT_TRUE(terminal.LineSettings().c_cflag & CSTOPB);
    EXPECT_EQ(GetMain()->GetTransferPort().GetParityField().GetValue(), 2);
    EXPECT_TRUE(m_prompt.Asked().empty()) << testing::PrintToString(Messages());
}

TEST_F(ComParamTest, BadEntriesAreRefusedAndCancelChangesNothing)
{
    DKDPort& port = GetMain()->GetTransferPort();
    useModel("TAVIRO71_420");
    port.SetProtocol(DKDPort::ProtocolModem);
    port.GetBaudrateField().SetValue(4800);
    const DKDPort before(port);
    auto dialog = openSettings();
    auto* baud = static_cast<QComboBox*>(dialog->Item(CDiaComParam::kBaudrate));
    // The modem talks at least at the terminal's own rate.
    const QString shown = baud->currentText();
    EXPECT_EQ(shown, "9600");
    baud->setEditText("4800");
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_FALSE(m_prompt.Asked().empty());
    EXPECT_EQ(m_prompt.Asked().back().text, "Baudrate setting to low");

    baud->setEditText(shown);
    auto* timeout = static_cast<QLineEdit*>(dialog->Item(CDiaComParam::kTimeout));
    timeout->selectAll();
    QTest::keyClicks(timeout, "1x0");
    // The letter never gets into the number.
    EXPECT_EQ(timeout->text(), "10");
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(port.IsEqualTo(before));
    EXPECT_EQ(port.GetProtocol(), DKDPort::ProtocolModem);
}

TEST_F(TransferDialogTest, ARefusedTCPIPConnectionShowsTheFailureAndLeavesTheDialogIdle)
{
    DProject& project = useModel("TAVIRO70_420");
    GetMain()->GetTransferPort().SetProtocol(DKDPort::ProtocolTCPIP);
    const uint32_t refused = RefusedLoopbackPort();
    ASSERT_NE(refused, 0u);
    project.tcpipAddress.SetText("127.0.0.1");
    project.tcpipTransferPort.SetValue(refused);
    project.tcpipMacCtrlPort.SetValue(refused);
    project.userId.SetText("operator");
    auto dialog = std::make_unique<CDiaTransfer>(true, *GetMain());
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    QTest::qWait(300);
    ASSERT_TRUE(dialog->isVisible());

    // The user takes two seconds over the login; that time is no part of the transfer.
    bool loggedIn = false;
    WhenModal([&](QWidget* login) {
        loggedIn = dynamic_cast<CDiaTCPIPTransfer*>(login) != nullptr;
        EXPECT_TRUE(dialog->windowTitle().startsWith("Sending"));
        QTest::qWait(2100);
        QTest::keyClick(login, Qt::Key_Return);
    });
    QTest::mouseClick(static_cast<QAbstractButton*>(dialog->Item(CDiaTransfer::kSend)), Qt::LeftButton);
    ASSERT_TRUE(loggedIn);
    ASSERT_EQ(m_prompt.Asked().size(), 1u);
    // The box said only that it could not connect, not where it had tried.
    EXPECT_EQ(m_prompt.Asked()[0].text, "Unable to connect to terminal\n\nTerminal 127.0.0.1, control port " +
                                            std::to_string(refused) + ", transfer port " + std::to_string(refused));
    EXPECT_EQ(m_prompt.Asked()[0].caption, "Error");
    EXPECT_EQ(dialog->Session()->Message().status, TransferStatus::PortFailed);
    EXPECT_EQ(textOf(dialog->Item(CDiaTransfer::kStatus)), "Failed to open port");
    EXPECT_EQ(dialog->windowTitle(), "Sending ");
    const QString elapsed = textOf(dialog->Item(CDiaTransfer::kElapsed));
    EXPECT_TRUE(elapsed == "00:00" || elapsed == "00:01") << elapsed.toStdString();
    EXPECT_FALSE(IsTransferRunning());
    EXPECT_TRUE(dialog->Item(CDiaTransfer::kSend)->isEnabled());
    EXPECT_TRUE(dialog->Item(CDiaTransfer::kExit)->isEnabled());
}

// --- the TCP/IP login -------------------------------------------------------------------------

TEST(TCPIPTransferHost, LeadingZerosOfAnAddressGoAndNamesStay)
{
    const std::pair<const char*, const char*> hosts[] = {
        {"192.168.001.010", "192.168.1.10"},
        {"010.020.030.040", "010.20.30.40"},
        {"10.0.0.0", "10.0.0.0"},
        {"192.168.1.10", "192.168.1.10"},
        // A name with zeros after its dots once lost them.
        {"plc.05x.lan", "plc.05x.lan"},
        {"", ""},
    };
    for (const auto& [host, cleaned] : hosts) {
        EXPECT_EQ(CDiaTCPIPTransfer::CleanHostAddress(host), cleaned) << host;
        EXPECT_EQ(CDiaTCPIPTransfer::CleanHostAddress(cleaned), cleaned) << host;
    }
}

class TCPIPLoginTest : public TransferDialogTest {
protected:
    std::unique_ptr<CDiaTCPIPTransfer> openLogin(DProject& project, bool checkRights, std::string* password)
    {
        auto dialog = std::make_unique<CDiaTCPIPTransfer>(&project, "Sending plant", password, checkRights);
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return dialog;
    }
    static QLineEdit* field(QDialog& dialog, int32_t id) { return static_cast<QLineEdit*>(FindDialogItem(&dialog, id)); }
};

TEST_F(TCPIPLoginTest, DefaultsComeFromTheProjectAndItsNetworkServices)
{
    DProject& project = useModel("TAVIRO70_420");
    project.tcpipAddress.SetText("192.168.001.010");
    project.userId.SetText("operator");
    std::string typed;
    auto dialog = openLogin(project, false, &typed);
    EXPECT_EQ(dialog->windowTitle(), "Sending plant");
    EXPECT_EQ(field(*dialog, CDiaTCPIPTransfer::kHost)->text(), "192.168.1.10");
    EXPECT_NE(field(*dialog, CDiaTCPIPTransfer::kTransferPort)->text(), "0");
    EXPECT_NE(field(*dialog, CDiaTCPIPTransfer::kControlPort)->text(), "0");
    EXPECT_EQ(field(*dialog, CDiaTCPIPTransfer::kPassword)->echoMode(), QLineEdit::Password);
    // The first empty field is the password.
    EXPECT_EQ(QApplication::focusWidget(), field(*dialog, CDiaTCPIPTransfer::kPassword));
    QTest::keyClicks(field(*dialog, CDiaTCPIPTransfer::kPassword), "pump-room");
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(typed, "pump-room");
    EXPECT_EQ(project.tcpipAddress.Get(), "192.168.1.10");
    // Not saved unless asked for.
    EXPECT_EQ(project.password.Get(), "");
}

TEST_F(TCPIPLoginTest, ChangingAManualPanelAddressIsAskedFirst)
{
    DProject& project = useModel("TAVIRO70_420");
    {
        CurrentProjectScope current(&project);
        GetSetupPortSel()->tcpipConn1Port.SetPortValue(12);
        DSetupNetConn* connection = GetSetupNetConnections()->FindConnection(1);
        ASSERT_NE(connection, nullptr);
        connection->configurationType.SetValue(0);
        connection->terminalAddress.SetText("10.0.0.5");
    }
    auto dialog = openLogin(project, false, nullptr);
    // The panel's own address is the default.
    EXPECT_EQ(field(*dialog, CDiaTCPIPTransfer::kHost)->text(), "10.0.0.5");
    field(*dialog, CDiaTCPIPTransfer::kHost)->setText("10.0.0.9");
    field(*dialog, CDiaTCPIPTransfer::kUser)->setText("operator");
    m_prompt.Script(UserPrompt::Answer::No);
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    ASSERT_EQ(m_prompt.Asked().size(), 1u);
    EXPECT_EQ(m_prompt.Asked()[0].text,
              "Do you want to change the IP address of the panel?\nfrom\t10.0.0.9\nto\t10.0.0.5");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(project.tcpipAddress.Get(), "");
    m_prompt.Script(UserPrompt::Answer::Yes);
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(project.tcpipAddress.Get(), "10.0.0.9");
    EXPECT_EQ(project.userId.Get(), "operator");
}

TEST_F(TCPIPLoginTest, PortsThatAreNoPortNumberAreRefusedWithTheFrameworksMessage)
{
    DProject& project = useModel("TAVIRO70_420");
    project.tcpipAddress.SetText("10.0.0.9");
    project.userId.SetText("operator");
    struct Case {
        int32_t port;
        const char* text;
        const char* message;
    };
    // The edits take digits only: what a user can leave in them is no text or too large a
    // number. The control port is read first, so a bad control port is the one named.
    const Case cases[] = {
        {CDiaTCPIPTransfer::kControlPort, "", "Please enter a positive integer."},
        {CDiaTCPIPTransfer::kTransferPort, "", "Please enter a positive integer."},
        {CDiaTCPIPTransfer::kTransferPort, "65536", "Please enter an integer between 0 and 65535."},
        {CDiaTCPIPTransfer::kControlPort, "99999", "Please enter an integer between 0 and 65535."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.port));
        m_prompt.ClearAsked();
        auto dialog = openLogin(project, false, nullptr);
        QLineEdit* edit = field(*dialog, c.port);
        edit->setFocus();
        edit->selectAll();
        if (*c.text)
            QTest::keyClicks(edit, c.text);
        else
            QTest::keyClick(edit, Qt::Key_Delete);
        // The other port is empty as well: the first refusal is the only message.
        if (c.port == CDiaTCPIPTransfer::kControlPort)
            field(*dialog, CDiaTCPIPTransfer::kTransferPort)->clear();
        QTest::keyClick(dialog.get(), Qt::Key_Return);
        EXPECT_TRUE(dialog->isVisible());
        ASSERT_EQ(m_prompt.Asked().size(), 1u);
        EXPECT_EQ(m_prompt.Asked()[0].text, c.message);
        EXPECT_EQ(m_prompt.Asked()[0].caption, "Sending plant");
        EXPECT_EQ(QApplication::focusWidget(), edit);
        EXPECT_EQ(project.tcpipTransferPort.GetValue(), 0u);
        EXPECT_EQ(project.tcpipMacCtrlPort.GetValue(), 0u);
    }
    // The largest port a project keeps is taken.
    m_prompt.ClearAsked();
    auto dialog = openLogin(project, false, nullptr);
    field(*dialog, CDiaTCPIPTransfer::kControlPort)->setText("65535");
    field(*dialog, CDiaTCPIPTransfer::kTransferPort)->setText("2001");
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(m_prompt.Asked().empty());
    EXPECT_EQ(project.tcpipMacCtrlPort.GetValue(), 65535u);
    EXPECT_EQ(project.tcpipTransferPort.GetValue(), 2001u);
}

TEST_F(TCPIPLoginTest, ALoginLongerThanTheEditTakesIsShownWholeAndRefused)
{
    DProject& project = useModel("TAVIRO70_420");
    project.tcpipAddress.SetText("10.0.0.9");
    const std::string user(35, 'u');
    project.userId.SetText(user);
    auto dialog = openLogin(project, false, nullptr);
    QLineEdit* edit = field(*dialog, CDiaTCPIPTransfer::kUser);
    // The edit once cut the user id to its 30 characters, and OK stored the cut id.
    EXPECT_EQ(edit->text().toStdString(), user);
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(m_prompt.Asked().size(), 1u);
    EXPECT_EQ(m_prompt.Asked()[0].text, "Please enter no more than 30 characters.");
    EXPECT_EQ(QApplication::focusWidget(), edit);
    EXPECT_EQ(project.userId.Get(), user);
    edit->setText("operator");
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(project.userId.Get(), "operator");
}

TEST_F(TCPIPLoginTest, CancelAndNoKeepTheProject)
{
    DProject& project = useModel("TAVIRO70_420");
    project.userId.SetText("guest");
    {
        CurrentProjectScope current(&project);
        DSetupNetAccounts* accounts = GetSetupNetAccounts();
        ASSERT_NE(accounts, nullptr);
        auto account = std::make_unique<DSetupNetAccount>();
        account->username.SetText("guest");
        account->SetAccessRight(1, false);
        accounts->AddTail(account.release());
    }
    std::string typed = "unchanged";
    auto dialog = openLogin(project, true, &typed);
    field(*dialog, CDiaTCPIPTransfer::kHost)->setText("10.1.1.1");
    m_prompt.Script(UserPrompt::Answer::No);
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(m_prompt.Asked().size(), 1u);
    EXPECT_NE(m_prompt.Asked()[0].text.find("The user guest has not permission"), std::string::npos);
    EXPECT_EQ(project.tcpipAddress.Get(), "");
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(project.tcpipAddress.Get(), "");
    EXPECT_EQ(typed, "unchanged");
}

} // namespace
} // namespace td::test
