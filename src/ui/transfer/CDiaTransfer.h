#pragma once
// The transfer dialog: sends the project to the terminal, receives it back, verifies the
// terminal's project against the open one, changes the communication settings and stops
// a running transfer. The commands run in the user-interface thread; while one runs the
// dialog is the message's pump, so painting, the progress and Stop go on. In language mode
// it only receives the language texts.

#include "project/TransferSession.h"
#include "transfer/TransferPump.h"
#include "ui/dialogs/CDiaGeneral.h"

#include <QTime>

#include <cstdint>
#include <memory>
#include <string>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace td {

class DMain;
class DProject;

class CDiaTransfer : public CDiaGeneral, public TransferPump, private TransferSessionView {
    Q_OBJECT
public:
    // Control ids of the dialog's items.
    enum ItemId : int32_t {
        kTerminalVersion = 451, kStatus = 452, kRetries = 453, kKiloBytes = 454, kElapsed = 455, kInfo = 456,
        kTestOnSend = 505, kAutoSwitch = 506, kCheckVersion = 507, kSetClock = 509, kComplete = 698,
        kBlocksNone = 687, kBlocksAll = 1004, kBlocksFrom = 1005, kFirstBlock = 1006, kLastBlock = 1007,
        kAlarms = 622, kDataLoggers = 1558, kSymbols = 623, kTimeChannels = 627, kLeds = 629, kMacros = 631,
        kTextLibrary = 625, kSetup = 626, kFunctionKeys = 628, kPasswords = 630, kDataExchange = 632,
        kTrendData = 619, kRecipeData = 620, kDelete = 621, kDriverNever = 1003, kDriverAlways = 1008,
        kDriverAuto = 1009, kProgressBar = 442, kPercent = 465, kSend = 446, kReceive = 4, kVerify = 26,
        kStop = 462, kSettings = 463, kExit = 1, kBlocksGroup = 1010, kToLabel = 1011, kPartsGroup = 1012,
        kDriverGroup = 1013, kLeftOut = 1014,
    };

    // projectMode: the project (true) or the language texts (false) of the current project.
    CDiaTransfer(bool projectMode, DMain& main, QWidget* parent = nullptr);
    ~CDiaTransfer() override;

    // The message's pump while a command runs.
    int32_t DispatchEvents(int32_t n) override;
    void UpdateProgress(const TransferMessage& message) override;

    void UpdateControls();
    void ApplyCompleteProject();
    void EnableBlockRange();
    void DrawProgressBar(int32_t percent, bool force);
    void ShowTerminalVersion();

    void OnSend();
    void OnReceive();
    void OnVerify();
    void OnStop();
    void OnSettings();

    TransferSession* Session() { return m_session.get(); }
    bool IsBusy() const { return m_busy; }
    // The widget of an item id (null for none).
    QWidget* Item(int32_t id) const;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool DoDataExchange(bool save) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A dialog that grew (a long status, the list of left-out objects) stays on its screen.
    void resizeEvent(QResizeEvent* event) override;

private:
    void CommandStarted(const std::string& name) override;
    void CommandEnded(bool sound) override;
    void ShowStatusText(const std::string& text) override;
    bool AskLogin(const std::string& caption, bool checkRights, std::string& password) override;
    void RefreshViews() override;
    void ForceCompleteProject(TransferValues& values) override;

    void buildControls();
    void onFirstTick();
    void refreshDisplays();
    void setStatusText(const std::string& text);
    void fitStatusField();
    // The list under the status of the objects a receive left out, one a line; hidden while
    // there are none.
    void showLeftOut(const TransferMessage& message);
    // Moves the dialog back onto its screen where it grew beyond it.
    void keepOnScreen();
    TransferValues takeValues();
    // A block edit's text as the number it holds; a text that is no number is refused
    // with the framework's message and the focus on the edit.
    bool readBlockNumber(int32_t id, std::string& text);
    std::string documentTitle() const;

    DMain& m_main;
    DProject* m_project;
    bool m_projectMode;
    std::unique_ptr<TransferSession> m_session;
    TransferChoices m_choices;
    bool m_partialPossible;
    bool m_clockPossible;
    bool m_busy = false;
    bool m_ticking = false;
    int32_t m_lastPercent = 100;
    uint32_t m_kiloBytes = UINT32_MAX;
    QTime m_start;
    QTimer* m_timer;
    QWidget* m_bar = nullptr;
    QLabel* m_percent = nullptr;
    QPlainTextEdit* m_leftOut = nullptr;
};

} // namespace td
