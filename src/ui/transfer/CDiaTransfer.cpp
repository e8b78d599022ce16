/*
 * Runs the dialog that sends, receives and verifies a project: it builds its controls in code,
 * gathers their state into a TransferValues and hands that to a TransferSession. The session
 * reports back through the dialog's own methods, which show progress, ask for the login and mark
 * the start and end of a command. DoDataExchange carries the choices between m_choices and the
 * buttons, while UpdateControls derives from the terminal, the mode and m_busy what may be ticked
 * or pressed. The session is started during initialisation, and a one-shot timer opens the port
 * shortly afterwards.
 */
#include "ui/transfer/CDiaTransfer.h"

#include "core/ActiveDocumentSeam.h"
#include "core/ProjectAccessors.h"
#include "objects/graphics/DGrTrend.h"
#include "platform/UserPrompt.h"
#include "project/DMain.h"
#include "project/DProject.h"
#include "terminal/Terminal.h"
#include "transfer/DKDPort.h"
#include "transfer/TransferMessage.h"
#include "transfer/TransferStatus.h"
#include "ui/dialogs/FieldBinding.h"
#include "ui/dialogs/NumberRange.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/DialogRegistry.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewOpening.h"
#include "ui/transfer/CDiaTCPIPTransfer.h"
#include "ui/transfer/TransferDialogItem.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace td {

namespace {

// Milliseconds between OnInitDialog and onFirstTick, so that the port is opened from the event
// loop and not from within the initialisation.
constexpr int kFirstTickMs = 150;
// The lines the list of left-out objects shows without scrolling.
constexpr int kLeftOutLines = 6;
// What the views of a document redraw after a receive replaced its contents.
constexpr int32_t kReceivedHints[] = {10, 4, 8};
constexpr const char* kCaptionTransfer = "Transfer";
constexpr const char* kCaptionPortError = "Port Error";

// The transfer line's port could not be opened: the text of that status.
void showTransferPortFailure()
{
    GetUserPrompt().ShowMessage(TransferStepText(TransferStatus::PortFailed), kCaptionPortError,
                                UserPrompt::Icon::Warning);
}

// Whether the model's trends keep their sampled data in the terminal (a sample count),
// which a send can erase.
bool modelKeepsTrendSamples(Terminal& terminal)
{
    // A model without a trend converter, or with one of another type, yields null here and counts
    // as keeping no samples.
    auto* converter = dynamic_cast<TOGrTrend*>(terminal.GetTOGrTrend());
    if (!converter)
        return false;
    // A newly constructed trend supplies the sample count to ask about, so the answer depends on
    // the model and not on the trends in the project.
    DGrTrend trend;
    return converter->IsXSampleCountSupported(trend.xSampleCount);
}

// The transfer progress: a sunken frame filled from the left in dark blue.
class ProgressBarStatic : public QWidget {
public:
    // Expects 0 to 100 and does not check it; DrawProgressBar clamps the value before it calls.
    void SetPercent(int32_t percent)
    {
        m_percent = percent;
        // Schedules a repaint instead of painting at once, so during a command the bar moves when
        // DispatchEvents lets events through.
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // One pixel on each side is left for the frame, so the filling cannot paint over it.
        const QRect inner = rect().adjusted(1, 1, -1, -1);
        painter.fillRect(inner, palette().window());
        painter.setPen(palette().dark().color());
        // drawRect with a one pixel pen reaches one pixel past the width and height given, hence
        // the shortened rectangle.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        // Multiplying before dividing keeps the integer result useful: an inner width of 198 at 50
        // percent gives 99. A small share rounds down to 0, as 1 percent of 60 does, and then
        // nothing is filled.
        const int width = inner.width() * m_percent / 100;
        if (width > 0)
            painter.fillRect(QRect(inner.left(), inner.top(), width, inner.height()), QColor(0, 0, 128));
    }

private:
    int32_t m_percent = 0;
};

using Converter = TObject* (Terminal::*)();

// How a part box is enabled and checked.
enum class PartRule { Basic, Converter, Extended, Alarms, TextLibrary };

// Ties a check box to its TransferChoices member and to the Terminal getter whose null result
// means that the model lacks the part. The member pointers let building, exchange and enabling run
// as loops over one table.
struct PartBox {
    int32_t id;
    const char* label;
    bool TransferChoices::*choice;
    Converter converter;
    PartRule rule;
};

// A part added here gets its box, its exchange and its enabling from the loops over this table,
// but ApplyCompleteProject clears the parts by a list of ids of its own, which has to be extended
// as well.
constexpr PartBox kParts[] = {
    {CDiaTransfer::kAlarms, "Alarms", &TransferChoices::alarms, &Terminal::GetTOAlarm, PartRule::Alarms},
    {CDiaTransfer::kDataLoggers, "Data loggers", &TransferChoices::dataLoggers, &Terminal::GetTOLogger,
     PartRule::Extended},
    {CDiaTransfer::kSymbols, "Symbols", &TransferChoices::symbols, &Terminal::GetTOSymbol, PartRule::Converter},
    {CDiaTransfer::kTimeChannels, "Time channels", &TransferChoices::timeChannels, &Terminal::GetTOTimeChannel,
     PartRule::Basic},
    {CDiaTransfer::kLeds, "LEDs", &TransferChoices::leds, &Terminal::GetTOLED, PartRule::Converter},
    {CDiaTransfer::kMacros, "Macros", &TransferChoices::macros, &Terminal::GetTOMacroEventContainer,
     PartRule::Extended},
    {CDiaTransfer::kTextLibrary, "Message library/ multi language", &TransferChoices::textLibrary,
     &Terminal::GetTOTextLibraryTable, PartRule::TextLibrary},
    {CDiaTransfer::kSetup, "Setup", &TransferChoices::setup, &Terminal::GetTOSetup, PartRule::Basic},
    {CDiaTransfer::kFunctionKeys, "Function keys", &TransferChoices::functionKeys, &Terminal::GetTOKey,
     PartRule::Converter},
    {CDiaTransfer::kPasswords, "Passwords", &TransferChoices::passwords, &Terminal::GetTOPassword, PartRule::Basic},
    {CDiaTransfer::kDataExchange, "Data exchange", &TransferChoices::dataExchange, &Terminal::GetTODDX,
     PartRule::Extended},
};

// The plain check boxes besides the parts.
struct OptionBox {
    int32_t id;
    const char* label;
    bool TransferChoices::*choice;
};

// Two of these, trend and recipe data, are placed by buildControls in the row with "Delete"; the
// others stand above the blocks.
constexpr OptionBox kOptions[] = {
    {CDiaTransfer::kTestOnSend, "&Test project on send", &TransferChoices::testOnSend},
    {CDiaTransfer::kAutoSwitch, "&Automatic terminal RUN/TRANSFER switching", &TransferChoices::autoSwitch},
    {CDiaTransfer::kComplete, "Send complete project", &TransferChoices::complete},
    {CDiaTransfer::kCheckVersion, "Check terminal version", &TransferChoices::checkVersion},
    {CDiaTransfer::kTrendData, "Trend data", &TransferChoices::eraseTrends},
    {CDiaTransfer::kRecipeData, "Recipe Data", &TransferChoices::eraseRecipes},
    {CDiaTransfer::kSetClock, "Set terminal &clock", &TransferChoices::setClock},
};

// A missing widget, or one that is no button, counts as not checked.
bool isOn(QWidget* widget)
{
    auto* button = qobject_cast<QAbstractButton*>(widget);
    return button && button->isChecked();
}

// setChecked does not emit clicked, so handlers connected to that signal do not run and a caller
// has to invoke them itself. In an exclusive button group, unchecking the checked radio has no
// effect; checking another one is what clears it.
void check(QWidget* widget, bool on)
{
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setChecked(on);
}

void enable(QWidget* widget, bool on)
{
    if (widget)
        widget->setEnabled(on);
}

// A text longer than its edit shows its beginning, and the whole of it as the tip.
void showText(QWidget* widget, const std::string& text)
{
    auto* edit = qobject_cast<QLineEdit*>(widget);
    // An unchanged text is left alone, so repeated progress calls with the same value disturb
    // neither the cursor nor a selection in the field.
    if (edit && edit->text() != QString::fromStdString(text)) {
        edit->setText(QString::fromStdString(text));
        // setText leaves the cursor at the end, which would scroll a long text to its tail.
        edit->setCursorPosition(0);
        edit->setToolTip(edit->text());
    }
}

// The terminal's version without the first "Q50 ".
std::string shownVersion(std::string version)
{
    // Erases the four characters wherever they stand: "AB Q50 1.2" becomes "AB 1.2". A text
    // without them is returned unchanged.
    if (const size_t at = version.find("Q50 "); at != std::string::npos)
        version.erase(at, 4);
    return version;
}

// The title while no command runs.
QString idleTitle(bool projectMode)
{
    return projectMode ? "Project Transfer" : "Language Transfer";
}

} // namespace

// Fits the starting choices to the terminal before the controls exist, so that the first exchange
// shows values the terminal can carry out. Project and terminal may both be null; the
// possibilities then stay false.
CDiaTransfer::CDiaTransfer(bool projectMode, DMain& main, QWidget* parent)
    : CDiaGeneral(parent),
      m_main(main),
      m_project(main.GetCurrentProject()),
      m_projectMode(projectMode),
      m_choices(RememberedTransferChoices()),
      m_timer(new QTimer(this))
{
    Flags() &= ~kTrackEdits;
    Terminal* terminal = m_project ? m_project->GetTerminal() : nullptr;
    m_partialPossible = terminal && terminal->SupportsPartialSend();
    m_clockPossible = terminal && terminal->SupportsSetClock() && terminal->SupportsLoadableDrivers();
    if (terminal) {
        // The terminal's default replaces the remembered setting each time the dialog is created.
        m_choices.autoSwitch = terminal->GetAutoModeSwitchDefault();
        if (!m_partialPossible)
            m_choices.complete = true;
        if (!m_clockPossible)
            m_choices.setClock = false;
        if (!terminal->GetTOTextLibraryTable())
            m_choices.textLibrary = false;
    }
    // Without a project there is no session. OnInitDialog then closes the dialog, and the command
    // handlers test the pointer before using it.
    if (m_project)
        m_session = std::make_unique<TransferSession>(main.GetTransferPort(), *m_project, projectMode,
                                                      static_cast<TransferSessionView&>(*this));
    buildControls();
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &CDiaTransfer::onFirstTick);
}

CDiaTransfer::~CDiaTransfer()
{
    // "Test project on send" outlives the dialog even without a Send.
    RememberedTransferChoices().testOnSend = m_choices.testOnSend;
}

QWidget* CDiaTransfer::Item(int32_t id) const
{
    return FindDialogItem(this, id);
}

// Gives the controls their ids through TransferItem; the rest of the class finds them again by id
// through Item, so an id used here must match the one used in the tables and in UpdateControls.
void CDiaTransfer::buildControls()
{
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    layout->addLayout(left);
    layout->addLayout(right);

    auto* displays = new QGridLayout;
    const struct {
        int32_t id;
        const char* label;
    } edits[] = {{kStatus, "Status:"},          {kTerminalVersion, "Terminal Version:"},
                 {kRetries, "Retries:"},        {kKiloBytes, "Byte count (kB):"},
                 {kElapsed, "Time elapsed:"},   {kInfo, "Info:"}};
    // The list of left-out objects takes a row of its own after the status: status is row 0, the
    // list row 1, the terminal version row 2. After the loop row is 7, where the progress bar
    // goes.
    int row = 0;
    for (const auto& edit : edits) {
        auto* field = TransferItem(new QLineEdit, edit.id);
        field->setReadOnly(true);
        displays->addWidget(new QLabel(edit.label), row, 0);
        displays->addWidget(field, row++, 1);
        if (edit.id == kStatus) {
            // A few lines high, each object on its own line, wrapped at the width of the
            // status: a long list scrolls, and neither it nor a long line widens the dialog.
            m_leftOut = TransferItem(new QPlainTextEdit, kLeftOut);
            m_leftOut->setReadOnly(true);
            m_leftOut->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            m_leftOut->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            m_leftOut->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
            // Six text lines plus the frame and the document margin at top and bottom: with a line
            // spacing of 16, a frame of 1 and a margin of 4 that is 96 + 10 = 106 pixels.
            m_leftOut->setFixedHeight(m_leftOut->fontMetrics().lineSpacing() * kLeftOutLines +
                                      2 * (m_leftOut->frameWidth() + int(m_leftOut->document()->documentMargin())));
            // Stays hidden until showLeftOut has lines to show.
            m_leftOut->hide();
            displays->addWidget(m_leftOut, row++, 1);
        }
    }
    auto* bar = new ProgressBarStatic;
    bar->setMinimumHeight(16);
    m_bar = TransferItem(bar, kProgressBar);
    m_percent = TransferItem(new QLabel("0%"), kPercent);
    displays->addWidget(m_bar, row, 0, 1, 2);
    displays->addWidget(m_percent, row, 2);
    left->addLayout(displays);

    for (const auto& option : kOptions)
        if (option.id != kTrendData && option.id != kRecipeData)
            left->addWidget(TransferItem(new QCheckBox(option.label), option.id));

    auto* blocks = TransferItem(new QGroupBox("&Blocks"), kBlocksGroup);
    auto* blockRow = new QHBoxLayout(blocks);
    auto* blockRadios = new QButtonGroup(this);
    const std::pair<int32_t, const char*> radios[] = {{kBlocksNone, "None"}, {kBlocksAll, "All"}, {kBlocksFrom, "From:"}};
    for (const auto& [id, label] : radios) {
        auto* radio = TransferItem(new QRadioButton(label), id);
        blockRadios->addButton(radio);
        blockRow->addWidget(radio);
        // Only a click by the user arrives here. Code that sets the radios calls EnableBlockRange
        // itself, as ApplyCompleteProject and UpdateControls do.
        connect(radio, &QRadioButton::clicked, this, &CDiaTransfer::EnableBlockRange);
    }
    auto* first = TransferItem(new QLineEdit, kFirstBlock);
    auto* last = TransferItem(new QLineEdit, kLastBlock);
    blockRow->addWidget(first);
    blockRow->addWidget(TransferItem(new QLabel("To:"), kToLabel));
    blockRow->addWidget(last);
    left->addWidget(blocks);
    // Typing a first block repeats it as the last one, so a single block needs one entry and a
    // range is made by changing the second edit afterwards. textEdited is not emitted for setText,
    // so texts set by the program are not copied.
    connect(first, &QLineEdit::textEdited, last, &QLineEdit::setText);
    for (QLineEdit* edit : {first, last})
        edit->installEventFilter(this);

    auto* parts = TransferItem(new QGroupBox, kPartsGroup);
    auto* partGrid = new QGridLayout(parts);
    int n = 0;
    for (const auto& part : kParts) {
        // Fills two columns row by row: the part at index 3, "Time channels", lands in row 1,
        // column 1.
        partGrid->addWidget(TransferItem(new QCheckBox(part.label), part.id), n / 2, n % 2);
        ++n;
    }
    left->addWidget(parts);
    auto* erase = new QHBoxLayout;
    for (const auto& option : kOptions)
        if (option.id == kTrendData || option.id == kRecipeData)
            erase->addWidget(TransferItem(new QCheckBox(option.label), option.id));
    erase->addWidget(TransferItem(new QCheckBox("Delete"), kDelete));
    left->addLayout(erase);

    auto* driver = TransferItem(new QGroupBox("&Download driver"), kDriverGroup);
    auto* driverRow = new QHBoxLayout(driver);
    auto* driverRadios = new QButtonGroup(this);
    for (const auto& [id, label] : {std::pair<int32_t, const char*> {kDriverNever, "Never"},
                                    {kDriverAlways, "Always"}, {kDriverAuto, "Automatic"}}) {
        auto* radio = TransferItem(new QRadioButton(label), id);
        driverRadios->addButton(radio);
        driverRow->addWidget(radio);
    }
    left->addWidget(driver);

    const struct {
        int32_t id;
        const char* label;
        void (CDiaTransfer::*handler)();
    } buttons[] = {{kSend, "&Send", &CDiaTransfer::OnSend},        {kReceive, "&Receive", &CDiaTransfer::OnReceive},
                   {kVerify, "&Verify", &CDiaTransfer::OnVerify},  {kStop, "Sto&p", &CDiaTransfer::OnStop},
                   {kSettings, "S&ettings...", &CDiaTransfer::OnSettings}, {kExit, "Exit", &CDiaTransfer::OnOK}};
    for (const auto& button : buttons) {
        auto* push = TransferItem(new QPushButton(button.label), button.id);
        // Push buttons in a QDialog are auto-default and would claim the Enter key on receiving
        // the focus; UpdateControls chooses the default button explicitly.
        push->setAutoDefault(false);
        connect(push, &QPushButton::clicked, this, button.handler);
        right->addWidget(push);
    }
    right->addStretch();

    // Item has to find these boxes, so the connections follow the loops that create them.
    connect(static_cast<QCheckBox*>(Item(kComplete)), &QCheckBox::clicked, this, &CDiaTransfer::ApplyCompleteProject);
    // Recorded at the click and not at the next exchange, because the destructor stores this
    // choice even when the dialog is cancelled and the controls are not read.
    connect(static_cast<QCheckBox*>(Item(kTestOnSend)), &QCheckBox::clicked, this,
            [this](bool on) { m_choices.testOnSend = on; });
}

bool CDiaTransfer::eventFilter(QObject* watched, QEvent* event)
{
    // Focus on either block edit selects the range.
    if (event->type() == QEvent::FocusIn && (watched == Item(kFirstBlock) || watched == Item(kLastBlock))) {
        check(Item(kBlocksFrom), true);
        // 2 is the position of kBlocksFrom in the blockIds of DoDataExchange; OnSend tests for the
        // same value.
        m_choices.blocks = 2;
    }
    // The event is passed on, so the edit still receives its focus in the usual way.
    return CDiaGeneral::eventFilter(watched, event);
}

// With save the buttons are read into m_choices, without it they are set from there. The two block
// numbers are not part of this exchange; takeValues reads them from their edits.
bool CDiaTransfer::DoDataExchange(bool save)
{
    for (const auto& option : kOptions) {
        if (save)
            m_choices.*option.choice = isOn(Item(option.id));
        else
            check(Item(option.id), m_choices.*option.choice);
    }
    for (const auto& part : kParts) {
        if (save)
            m_choices.*part.choice = isOn(Item(part.id));
        else
            check(Item(part.id), m_choices.*part.choice);
    }
    const int32_t blockIds[] = {kBlocksNone, kBlocksAll, kBlocksFrom};
    const int32_t driverIds[] = {kDriverNever, kDriverAlways, kDriverAuto};
    if (save) {
        // No checked radio leaves -1 for the blocks, which matches none of the three, whereas the
        // driver mode falls back to 0, "Never".
        m_choices.blocks = -1;
        m_choices.driverMode = 0;
        for (int i = 0; i < 3; ++i) {
            if (isOn(Item(blockIds[i])))
                m_choices.blocks = i;
            if (isOn(Item(driverIds[i])))
                m_choices.driverMode = i;
        }
    } else {
        // The index in each array is the stored value: blocks 1 checks "All" and driverMode 2
        // checks "Automatic". With blocks at -1 no radio is checked here, and one already checked
        // stays so.
        for (int i = 0; i < 3; ++i) {
            check(Item(blockIds[i]), m_choices.blocks == i);
            check(Item(driverIds[i]), m_choices.driverMode == i);
        }
    }
    return true;
}

// Starts the session and prepares the first display. False means that the dialog is about to
// close: without a session silently, after a failed start with a message.
bool CDiaTransfer::OnInitDialog()
{
    setWindowTitle(idleTitle(m_projectMode));
    CDiaGeneral::OnInitDialog();
    if (!m_session || !m_session->Start()) {
        if (m_session)
            GetUserPrompt().ShowMessage("Failed to allocate memory", kCaptionTransfer, UserPrompt::Icon::Warning);
        // Closing is left to the event loop, so that done runs after the initialisation has
        // returned.
        QTimer::singleShot(0, this, [this] { done(QDialog::Rejected); });
        return false;
    }
    // The project is sent with its texts, never with library indexes in their place.
    if (CMainFrame* frame = GetMainFrame(); frame && frame->GetShowLanguageIndex())
        frame->ToggleShowLanguageIndex();
    m_session->Message().SetPump(this);
    // Forced, because DrawProgressBar otherwise skips a value equal to the last one drawn.
    DrawProgressBar(0, true);
    SetTransferRunning(false);
    m_timer->start(kFirstTickMs);
    UpdateControls();
    return true;
}

// Opens the channel unless it is open already; a failure is reported and closes the dialog as
// rejected. m_ticking turns away a second entry while opening the port or showing the message lets
// events run.
void CDiaTransfer::onFirstTick()
{
    if (m_ticking || !m_session)
        return;
    m_ticking = true;
    if (!m_session->IsChannelOpen() && !m_session->OpenChannel()) {
        showTransferPortFailure();
        done(QDialog::Rejected);
    }
    m_ticking = false;
}

// Also the handler of the "Exit" button. While a command runs the dialog must stay, because the
// session keeps reporting to it.
void CDiaTransfer::OnOK()
{
    if (m_busy)
        return;
    // Reads the controls while they still exist, so that m_choices holds their last state when the
    // destructor runs.
    UpdateData(true);
    m_timer->stop();
    QDialog::accept();
}

// Unlike OnOK this does not read the controls back, so m_choices keeps what the last exchange or
// click handler put there.
void CDiaTransfer::OnCancel()
{
    if (m_busy)
        return;
    m_timer->stop();
    CDiaGeneral::OnCancel();
}

// Answers -1 once the application is closing and 0 otherwise. Since waiting clicks are delivered
// from here, "Stop" works during a command, and for the same reason the command handlers have to
// check whether one is already running.
int32_t CDiaTransfer::DispatchEvents(int32_t)
{
    if (QCoreApplication::closingDown())
        return -1;
    // Every waiting event is dispatched, so none is left: the transfer may show its
    // progress now. Answering otherwise left the displays untouched for a whole command.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return 0;
}

// Brings the displays up to date with the message. It runs often during a command, so fields are
// written when their value has changed and not otherwise.
void CDiaTransfer::UpdateProgress(const TransferMessage& message)
{
    ShowTerminalVersion();
    if (const uint32_t kb = TransferSession::KiloBytes(message.progressBytes); kb != m_kiloBytes) {
        m_kiloBytes = kb;
        showText(Item(kKiloBytes), std::to_string(kb));
    }
    if (message.status == 6)
        UpdateControls();
    setStatusText(TransferSession::StatusLine(message));
    showLeftOut(message);
    showText(Item(kRetries), std::to_string(message.GetRetryCount()));
    DrawProgressBar(message.GetProgressPercent(), false);
    // m_start is invalid until the first command starts, and the time then shows as zero.
    const int seconds = m_start.isValid() ? m_start.secsTo(QTime::currentTime()) : 0;
    // Counts up from midnight to format the seconds: 75 becomes "01:15".
    showText(Item(kElapsed), QTime(0, 0).addSecs(seconds).toString("mm:ss").toStdString());
    // UpdateControls resets the default button and the focus, so it is called here for a new info
    // text and not at each report.
    if (auto* info = qobject_cast<QLineEdit*>(Item(kInfo)); info && info->text().toStdString() != message.infoText) {
        info->setText(QString::fromStdString(message.infoText));
        UpdateControls();
    }
}

void CDiaTransfer::setStatusText(const std::string& text)
{
    showText(Item(kStatus), text);
    fitStatusField();
}

void CDiaTransfer::fitStatusField()
{
    // A final message names the line that stayed silent or the record that did not fit:
    // the field grows until it shows the whole text, and the dialog makes room, up to the
    // width of the screen.
    auto* field = qobject_cast<QLineEdit*>(Item(kStatus));
    if (!field)
        return;
    // Gathers what the style needs to know about the edit, so that sizeFromContents can add the
    // frame and padding to the bare text width.
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    option.state |= QStyle::State_Sunken;
    const QMargins margins = field->textMargins();
    // The line edit keeps two pixels free on either side of its text, and one for the cursor.
    const int textWidth = field->fontMetrics().horizontalAdvance(field->text()) + 2 * 2 + 1 + margins.left() +
                          margins.right();
    int needed = field->style()
                     ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(textWidth, field->fontMetrics().height()), field)
                     .width();
    // The limit is the screen less whatever the window holds beside the field: on a screen 1920
    // wide, a window of 700 with a field of 400 leaves 1920 - 300 = 1620.
    if (const QScreen* screen = this->screen())
        needed = std::min(needed, screen->availableGeometry().width() - (frameGeometry().width() - field->width()));
    // The field grows but does not shrink: after a long message a shorter one keeps the width, so
    // the dialog does not jump between texts.
    if (needed <= field->width())
        return;
    field->setMinimumWidth(needed);
    // Applies the new minimum at once instead of waiting for the layout event. If the dialog
    // grows, resizeEvent moves it back onto the screen.
    if (QLayout* dialogLayout = layout())
        dialogLayout->activate();
}

void CDiaTransfer::showLeftOut(const TransferMessage& message)
{
    const std::vector<std::string> lines = TransferSession::LeftOutLines(message);
    QStringList shown;
    for (const std::string& line : lines)
        shown << FromAnsi(line);
    const QString text = shown.join('\n');
    // Setting the same text again would scroll the list back to its top. isVisibleTo asks about
    // the list's own state, which isVisible would report as false while the dialog itself is not
    // yet shown.
    if (text == m_leftOut->toPlainText() && m_leftOut->isVisibleTo(this) == !lines.empty())
        return;
    m_leftOut->setPlainText(text);
    // Without lines the list is hidden and gives its row back to the other displays.
    m_leftOut->setVisible(!lines.empty());
    if (QLayout* dialogLayout = layout())
        dialogLayout->activate();
}

void CDiaTransfer::resizeEvent(QResizeEvent* event)
{
    // The base class handles the new size first; then the position is corrected, since a growing
    // window can run over the right or bottom edge.
    CDiaGeneral::resizeEvent(event);
    keepOnScreen();
}

void CDiaTransfer::keepOnScreen()
{
    const QScreen* screen = this->screen();
    if (!screen || !isVisible())
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = frameGeometry();
    // The right and bottom edges first, so that a frame larger than the screen keeps its
    // title bar and its left edge on it.
    int x = std::min(frame.left(), area.right() - frame.width() + 1);
    // bottom() is the last row inside the area, hence the + 1: with rows 0 to 1079 and a frame 800
    // high at 400, y becomes 1079 - 800 + 1 = 280.
    int y = std::min(frame.top(), area.bottom() - frame.height() + 1);
    // Applied last, so it wins for an oversized frame: a height of 1200 on those rows gives -120
    // above, which the next line raises to 0.
    x = std::max(x, area.left());
    y = std::max(y, area.top());
    if (x != frame.left() || y != frame.top())
        move(pos() + QPoint(x - frame.left(), y - frame.top()));
}

void CDiaTransfer::ShowTerminalVersion()
{
    if (m_session)
        showText(Item(kTerminalVersion), shownVersion(m_session->Message().GetTerminalVersionText()));
}

void CDiaTransfer::DrawProgressBar(int32_t percent, bool force)
{
    if (percent == m_lastPercent && !force)
        return;
    // Keeps the value in the range that ProgressBarStatic relies on for its width.
    percent = std::clamp(percent, 0, 100);
    m_percent->setText(QString::number(percent) + "%");
    static_cast<ProgressBarStatic*>(m_bar)->SetPercent(percent);
    m_lastPercent = percent;
}

// Follows a change of "Send complete project". UpdateControls runs first, because it ticks parts
// and blocks from the new state of the box, and the lines after it adjust that result.
void CDiaTransfer::ApplyCompleteProject()
{
    UpdateControls();
    if (isOn(Item(kComplete))) {
        showText(Item(kFirstBlock), "0");
        showText(Item(kLastBlock), "0");
        return;
    }
    // Leaving the complete project starts from an empty selection, so the user ticks just the
    // parts to send.
    for (int32_t id : {kAlarms, kSymbols, kTextLibrary, kTimeChannels, kSetup, kPasswords, kLeds, kFunctionKeys,
                       kMacros, kDataExchange, kDataLoggers})
        check(Item(id), false);
    // Checking "None" is what clears the other two radios, as they share an exclusive group.
    check(Item(kBlocksNone), true);
    check(Item(kBlocksAll), false);
    check(Item(kBlocksFrom), false);
    EnableBlockRange();
}

// Opens the two number edits just while "From:" is selected.
void CDiaTransfer::EnableBlockRange()
{
    const bool range = isOn(Item(kBlocksFrom));
    enable(Item(kFirstBlock), range);
    enable(Item(kLastBlock), range);
}

// Recomputes the state of the controls from the terminal, m_busy and the boxes themselves, so it
// has to run after a change to one of these. It also corrects ticks the terminal cannot honour.
// Without a terminal nothing is touched.
void CDiaTransfer::UpdateControls()
{
    Terminal* terminal = m_project ? m_project->GetTerminal() : nullptr;
    if (!terminal)
        return;
    // b: a command runs; L: language transfer; P: the terminal accepts partial sends; C: the
    // selection is fixed to everything; F: send options are available; D: drivers can be loaded.
    const bool b = m_busy;
    const bool L = !m_projectMode;
    const bool P = m_partialPossible;
    // A terminal without partial sends and a language transfer both fix the selection whatever the
    // box says. In a project transfer to a terminal with partial sends, clearing the box makes C
    // false and opens the parts.
    const bool C = !P || L || isOn(Item(kComplete));
    const bool F = terminal->SupportsSendOptions() && !L;
    const bool D = terminal->SupportsLoadableDrivers() && !L;
    const bool upload = terminal->SupportsUpload();

    enable(Item(kSend), !b && !L);
    enable(Item(kExit), !b);
    enable(Item(kVerify), !b && upload && !L);
    enable(Item(kReceive), !b && upload);
    enable(Item(kSettings), !b);
    // In this state the terminal decides whether "Stop" is offered; otherwise the button is
    // enabled exactly while a command runs.
    const bool driverLoad = m_session && m_session->Message().status == 20;
    enable(Item(kStop), driverLoad ? terminal->CanStopTransfer() : b);
    // The choice follows what was just enabled: "Exit" is disabled during a command, so default
    // and focus move to "Stop" and return afterwards.
    auto* focus = static_cast<QPushButton*>(Item(b ? kStop : kExit));
    focus->setDefault(true);
    if (isVisible())
        focus->setFocus();

    const bool partsOpen = !b && !C && P;
    for (const auto& part : kParts) {
        const bool has = (terminal->*part.converter)() != nullptr;
        QWidget* box = Item(part.id);
        // With a fixed selection a box shows whether the model has the part; the rules below may
        // still replace that tick.
        if (C)
            check(box, has);
        switch (part.rule) {
        case PartRule::Basic:
            // Does not ask for the converter, so such a part can be chosen even where the getter
            // returned null.
            enable(box, partsOpen);
            break;
        case PartRule::Converter:
            enable(box, partsOpen && has);
            break;
        case PartRule::Extended:
            // Where the user cannot choose, the tick states what the model has, and the next
            // exchange reads that into m_choices.
            if (C || !P || !F)
                check(box, has);
            enable(box, partsOpen && F && has);
            break;
        case PartRule::Alarms:
            // The tick follows the alarm setup while enabling follows the alarm converter, so a
            // model with the setup alone shows a checked but disabled box.
            if (C || !P || !F)
                check(box, terminal->GetTOSetupAlarm() != nullptr);
            enable(box, partsOpen && F && has);
            break;
        case PartRule::TextLibrary:
            // A fixed selection needs no test here, as the tick was set before the switch.
            if (!F)
                check(box, has);
            enable(box, partsOpen && F && has);
            break;
        }
    }
    if (C) {
        // Must come before the two lines that uncheck, because an exclusive group does not let its
        // checked radio be cleared.
        check(Item(kBlocksAll), true);
        check(Item(kBlocksNone), false);
        check(Item(kBlocksFrom), false);
    }
    for (int32_t id : {kBlocksNone, kBlocksAll, kBlocksFrom, kBlocksGroup, kToLabel, kFirstBlock, kLastBlock,
                       kPartsGroup})
        enable(Item(id), partsOpen);

    enable(Item(kComplete), !b && P && !L);
    enable(Item(kDelete), !b && F);
    const bool trends = F && modelKeepsTrendSamples(*terminal);
    // A disabled box is still read by DoDataExchange, so its tick is removed to keep an erase the
    // terminal does not offer out of the choices.
    if (!trends)
        check(Item(kTrendData), false);
    enable(Item(kTrendData), trends && !b);
    if (!F)
        check(Item(kRecipeData), false);
    enable(Item(kRecipeData), !b && F);

    if (isOn(Item(kAutoSwitch)) || terminal->ForcesAutoModeSwitch())
        check(Item(kAutoSwitch), true);
    else if (!terminal->SupportsAutoModeSwitch())
        check(Item(kAutoSwitch), false);
    enable(Item(kAutoSwitch), !b && terminal->SupportsAutoModeSwitch());

    enable(Item(kTestOnSend), !b && !L);
    enable(Item(kCheckVersion), !b);
    for (int32_t id : {kDriverGroup, kDriverNever, kDriverAlways, kDriverAuto})
        enable(Item(id), !b && D);
    // With no loadable drivers the mode has to read back as 0, whatever was remembered.
    if (!D)
        check(Item(kDriverNever), true);
    enable(Item(kSetClock), !b && m_clockPossible && !L);
    // Comes last because the loop over the block controls enabled both edits along with the group.
    // While the group is disabled its edits stay unusable even if this enables them, since Qt
    // disables children with their parent.
    EnableBlockRange();
}

std::string CDiaTransfer::documentTitle() const
{
    CKDWinDoc* document = GetActiveDoc();
    return document ? document->GetTitle() : std::string();
}

// Reads the controls into m_choices and returns them with the block numbers as typed. The numbers
// are unchecked text here; OnSend validates them.
TransferValues CDiaTransfer::takeValues()
{
    UpdateData(true);
    TransferValues values;
    values.choices = m_choices;
    values.firstBlock = static_cast<QLineEdit*>(Item(kFirstBlock))->text().toStdString();
    values.lastBlock = static_cast<QLineEdit*>(Item(kLastBlock))->text().toStdString();
    return values;
}

void CDiaTransfer::CommandStarted(const std::string& name)
{
    SetTransferRunning(true);
    // Has to be set before UpdateControls, which reads it to disable the inputs and offer "Stop".
    m_busy = true;
    UpdateControls();
    m_start = QTime::currentTime();
    DrawProgressBar(0, true);
    // The name and the document's title are joined by a space; an empty name leaves the title as
    // it was.
    if (!name.empty())
        setWindowTitle(QString::fromStdString(name + " " + documentTitle()));
}

// Undoes CommandStarted: m_busy is cleared before UpdateControls so that the inputs open again,
// and the displays are refreshed last to show the final message.
void CDiaTransfer::CommandEnded(bool sound)
{
    SetTransferRunning(false);
    m_busy = false;
    // The title keeps the name of the command that ran and its document.
    UpdateControls();
    if (sound)
        QApplication::beep();
    refreshDisplays();
}

void CDiaTransfer::refreshDisplays()
{
    if (!m_session)
        return;
    UpdateProgress(m_session->Message());
    // Sets the buttons from m_choices again, which overrides ticks that UpdateControls changed
    // since the values were last read.
    UpdateData(false);
}

void CDiaTransfer::ShowStatusText(const std::string& text)
{
    setStatusText(text);
}

// Shows the login as a modal dialog, which writes the typed password through the pointer. False
// means that the user cancelled.
bool CDiaTransfer::AskLogin(const std::string& caption, bool checkRights, std::string& password)
{
    CDiaTCPIPTransfer login(m_project, caption + " " + documentTitle(), &password, checkRights, this);
    if (login.exec() != QDialog::Accepted)
        return false;
    // The time in the login is no part of the transfer.
    m_start = QTime::currentTime();
    return true;
}

void CDiaTransfer::RefreshViews()
{
    for (int32_t hint : kReceivedHints)
        UpdateAllViewsOfActiveDoc(nullptr, hint, nullptr);
}

bool CDiaTransfer::readBlockNumber(int32_t id, std::string& text)
{
    // An empty edit stays empty: the send then does nothing.
    int32_t number = 0;
    if (text.empty())
        return true;
    // Reads the edit and not the text passed in, so text must come from the same edit, as
    // takeValues ensures. On failure text is left as it was.
    if (!ReadInteger(static_cast<QLineEdit*>(Item(id)), number))
        return false;
    // Rewritten from the number read, so the session gets plain digits however the entry was
    // typed.
    text = std::to_string(number);
    return true;
}

void CDiaTransfer::OnSend()
{
    // A click can arrive while a running command dispatches events, so a second command is turned
    // away here.
    if (!m_session || m_session->IsCommandRunning())
        return;
    TransferValues values = takeValues();
    // The numbers matter for a range alone. The && stops at the first entry that cannot be read,
    // and the send is then dropped before the session hears of it.
    if (values.choices.blocks == 2 &&
        !(readBlockNumber(kFirstBlock, values.firstBlock) && readBlockNumber(kLastBlock, values.lastBlock)))
        return;
    m_session->Send(values);
}

// Switches the dialog to the complete project and replaces the caller's values by what the
// controls then say: "All" blocks, with both numbers "0".
void CDiaTransfer::ForceCompleteProject(TransferValues& values)
{
    check(Item(kComplete), true);
    // Called explicitly because ticking the box from code does not emit clicked.
    ApplyCompleteProject();
    values = takeValues();
}

void CDiaTransfer::OnReceive()
{
    if (m_session && !m_session->IsCommandRunning())
        m_session->Receive(takeValues());
}

void CDiaTransfer::OnVerify()
{
    if (!m_session || m_session->IsCommandRunning())
        return;
    // Kept across the verify and put back afterwards, so that comparing with the terminal does not
    // change whether the document counts as modified.
    const bool modified = IsActiveDocModified();
    m_session->Verify(takeValues());
    SetActiveDocModified(modified);
}

void CDiaTransfer::OnStop()
{
    if (m_session)
        m_session->Stop();
}

void CDiaTransfer::OnSettings()
{
    if (!m_session)
        return;
    // A copy, because the settings dialog works on the port itself and the old values are needed
    // for the comparison below.
    const DKDPort before(m_main.GetTransferPort());
    const bool manualBefore = IsTransferSpeedManual();
    std::unique_ptr<QDialog> settings = CreateRegisteredDialog("CDiaComParam", nullptr);
    if (settings)
        settings->exec();
    const DKDPort& after = m_main.GetTransferPort();
    // Protocol and manual speed are compared besides IsEqualTo, so a change in either of them is
    // also applied. With nothing changed, or no dialog created, the open channel is left alone.
    if (after.IsEqualTo(before) && after.GetProtocol() == before.GetProtocol() &&
        IsTransferSpeedManual() == manualBefore)
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    if (!m_session->ApplyChangedSettings())
        showTransferPortFailure();
    UpdateControls();
    // Qt stacks override cursors, so each one set needs its restore; a return added in between
    // would leave the wait cursor showing.
    QGuiApplication::restoreOverrideCursor();
}

} // namespace td
