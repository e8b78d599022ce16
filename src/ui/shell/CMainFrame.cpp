/*
 * Runs the designer's main window: it owns the area of the project windows, the menu sets, tool
 * bars, status bar and floating palettes, and routes commands among them. A menu item, bar button
 * or palette control ends in OnCommand, which offers its id to the active view first and then to
 * the handlers that SetCommandHandler collected. The update handlers stored beside them feed
 * updateActionStates, which keeps enable states and check marks in step. Activating a project
 * window makes its document the active one and queues a menu rebuild, in which RebuildViewMenus
 * keeps the popups of that view kind. Palettes follow the view kind, the user's stored settings
 * and a nested suspension count. Settings are read in the constructor and written in closeEvent;
 * the stored bar layout is applied in the first queued rebuild, once the bars are docked.
 */
#include "ui/shell/CMainFrame.h"

#include "core/ActiveDocumentSeam.h"
#include "core/ProjectAccessors.h"
#include "core/ProjectLimitsSeam.h"
#include "core/fields/DFFont.h"
#include "driverhost/TagbridgeSeam.h"
#include "platform/Numbers.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "project/DMain.h"
#include "project/DProject.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/controls/COemCharComboBox.h"
#include "ui/controls/UnicodeFont.h"
#include "ui/shell/CChooseLanguage.h"
#include "ui/shell/CIconStatusBar.h"
#include "ui/shell/CKDDocTemplate.h"
#include "ui/shell/CKDFileDialog.h"
#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CKDView.h"
#include "ui/shell/CKDToolBar.h"
#include "ui/shell/CKDWinApp.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/DocumentCommands.h"
#include "ui/shell/GeneralSettings.h"
#include "ui/shell/HelpCommands.h"
#include "ui/shell/CPaletteBar.h"
#include "ui/shell/DialogRegistry.h"
#include "ui/shell/LanguageToolMenus.h"
#include "ui/shell/MenuResources.h"
#include "ui/shell/PaletteEditorView.h"
#include "ui/shell/StatusBarPanes.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewOpening.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace td {

namespace {

// Settings name of the dock and tool bar layout, kept as Base64 text by saveBarState and read by
// restoreBarState.
constexpr char kBarState[] = "BarState4";
constexpr uint32_t kAbout = 623;
// The view kind that viewKindOf gives when no project window is active. RebuildViewMenus tests for
// it and then leaves the document popups alone.
constexpr int kNoChildFrame = 19;
constexpr int kTimerMs = 1000;
// The room between palettes that float side by side, as between a palette and the screen.
constexpr int kPaletteGap = 5;
// The hint that tells views the font of their texts changed.
constexpr int32_t kFontChangedHint = 30;
// The hint that makes views repaint what they show.
constexpr int32_t kRepaintHint = 27;

// Where a palette floats when nothing placed it: at the right edge of the area, 5 pixels
// in; the tall palettes centred, the others at a third of the height.
QPoint paletteHome(CMainFrame::Palette palette, QSize size, const QRect& area)
{
    // With an area of top 0 and height 768, a tall palette of height 400 starts at (768 - 400) / 2
    // = 184, any other palette at 768 / 3 = 256.
    const bool tall = palette == CMainFrame::GraphicPalette || palette == CMainFrame::TextPalette ||
                      palette == CMainFrame::SymbolPalette;
    const int top = tall ? area.top() + (area.height() - size.height()) / 2 : area.top() + area.height() / 3;
    // QRect::right() is the last column inside the area: for an area from 0 to 1023 and a palette
    // 100 wide, the left edge is 1023 - 5 - 100 = 918. Both maxima keep the top left corner inside
    // when the palette is larger than the area, so its title stays in reach.
    return {std::max(area.left(), area.right() - kPaletteGap - size.width()), std::max(area.top(), top)};
}

// View kinds that the menus and palettes follow.
constexpr int kAlarmView = 3;
constexpr int kTextEditor = 6;
constexpr int kGraphicEditor = 7;
constexpr int kBlockDiagram = 13;
constexpr int kSymbolEditor = 15;

// Command ids of the frame.
enum : uint32_t {
    kUseBlockList = 30149, kUseTerminalFont = 30182, kDriversFromInternet = 30165, kDriversFromDisk = 30166,
    kMenuLanguage = 30168, kGraphicEditorSettings = 30069, kController1 = 30175, kController2 = 30176,
    kInternalVariables = 30290, kShowLanguageIndex = 30196, kReuseIndex = 30284, kFind = 30255,
    kUnicodeFont = 30197, kToolBar = 59392, kStatusBarCommand = 59393, kControllerToolBar = 30177,
    kLanguageToolBar = 30179, kLanguageCombo = 20016, kTerminalPane = 30190, kDriverPane = 30191,
    kSizePane = 30188, kFileNew = 57600, kFileOpen = 57601, kFileClose = 57602, kFilePrintSetup = 57606,
    kExit = 57665, kAppAbout = 57664, kTipOfTheDay = 30170, kRecentFirst = 57616, kWindowCascade = 57650,
    kWindowTile = 57651, kDataLogger = 30289, kMelsecNaming = 30164, kOBC = 30086,
};

// Palette controls.
enum : uint32_t {
    kLineStyleCombo = 20012, kLineWidthCombo = 20013, kFontCombo = 20014, kOemCharCombo = 20018,
    kBlockColour = 20020, kGraphicFg = 20021, kGraphicBg = 20022, kTextFg = 20023, kTextBg = 20024,
    kPenWidthCombo = 20032, kSymbolFg = 20033, kSymbolBg = 20034, kSymbolUpdate = 20035, kLibrary = 30150,
};
// The controls that makeButton builds as colour buttons. OnCommand keeps their commands from the
// view, and updateColourButtons takes their enable state from it, so a new colour button has to be
// listed here as well.
const uint32_t kColourButtons[] = {kBlockColour, kGraphicFg, kGraphicBg, kTextFg, kTextBg, kSymbolFg, kSymbolBg};

// The position in this list is the slot number used by createPalettes: 44 ids come before
// kLineStyleCombo, so that combo is slot 44, and with a 0 after each control the next ones are 46,
// 48 and so on to 56. Adding or removing a button in front shifts these numbers and the SetControl
// calls with them.
const std::vector<uint32_t> kGraphicButtons{
    30027, 30028, 30029, 30052, 30030, 30033, 30032, 30066, 30034, 30035, 30031, 30065, 30036, 30037, 30038,
    30057, 30039, 30040, 30070, 30041, 30047, 30043, 30042, 30044, 30071, 30075, 30048, 30049, 30045, 30046,
    30084, 30085, 30109, 30148, 30185, 20019, 30061, 30062, 30100, 30101, 30074, 30124, 20019, 20019,
    // The 14 slots that the palette's controls take, each followed by a separator.
    kLineStyleCombo, 0, kLineWidthCombo, 0, kFontCombo, 0, kBlockColour, 0, kGraphicFg, 0, kGraphicBg, 0, kLibrary, 0};
const std::vector<uint32_t> kRectWizardButtons{30082, 30076, 30083, 30077};
const std::vector<uint32_t> kAlignButtons{30088, 30089, 30090, 30091, 30092, 30093, 0, 30095, 30096, 30097, 30098, 30099};
const std::vector<uint32_t> kBlockButtons{30113, 30108, 30112, 30114, 30115, 30116, 30118, 30119, 30153, 30061, 30062, 20019};
// Twelve ids come before the character combo, so the controls sit in slots 12, 14 and 16 of the
// SetControl calls in createPalettes.
const std::vector<uint32_t> kTextButtons{30067, 30024, 30021, 30022, 30026, 30023, 30025, 30111, 20019, 20019, 30061, 30062,
                                         kOemCharCombo, 0, kTextFg, 0, kTextBg, 0};
// Twenty-one ids come before the pen width combo, which gives the slots 21, 23, 25 and 27 in
// createPalettes.
const std::vector<uint32_t> kSymbolButtons{30131, 30144, 30183, 30132, 30133, 30134, 30135, 30142, 30143, 30145,
                                           20019, 30146, 30136, 30137, 30138, 30140, 30139, 30141, 30130, 30061,
                                           30062, kPenWidthCombo, 0, kSymbolFg, 0, kSymbolBg, 0, kSymbolUpdate, 0};
const std::vector<uint32_t> kControllerButtons{kController1, kController2, 30300, 30301};
const std::vector<uint32_t> kLanguageButtons{30211, kShowLanguageIndex, kReuseIndex, 30212, 30249, 30251, 30254};
const std::vector<uint32_t> kStandardButtons{57600, 57601, 57603, 0, 57635, 57634, 57637, kFind, 57643, 0,
                                             57607, kAppAbout, 57669, 0, 30064, 30051, 30020, 30019, 30017};

// Commands shown with a check mark; the two default-controller items form a radio group.
const std::vector<uint32_t> kCheckable{kUseBlockList, kUseTerminalFont, kController1, kController2,
                                       kInternalVariables, kShowLanguageIndex, kReuseIndex, kToolBar,
                                       kStatusBarCommand, kControllerToolBar, kLanguageToolBar, 30125, 30152};

// Set for the life of the frame, so that answerWithoutQuestions, handed out as a plain function
// pointer, can reach it.
CMainFrame* g_frame = nullptr;
// How many suspensions of the tool palettes are open. Dialogs may nest, so this is a count and not
// a flag; palettes may show again when it is back at 0.
int g_paletteSuspensions = 0;

// False while there is no main frame, which leaves questions to be asked.
bool answerWithoutQuestions()
{
    return g_frame && g_frame->GetDisableSizeWarnings();
}

// Without a screen the result is an invalid QSize, whose width and height are -1; writePlacement
// stores it as it is.
QSize desktopSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

QString resString(uint32_t id)
{
    return FromAnsi(LoadResString(id));
}

// The area of the project windows, with the version watermark behind them.
class MdiClient : public QMdiArea {
public:
    MdiClient(QString watermark, QWidget* parent) : QMdiArea(parent), m_watermark(std::move(watermark)) {}

protected:
    // The base class paints first, so the watermark lies on the background and not under it.
    void paintEvent(QPaintEvent* event) override
    {
        QMdiArea::paintEvent(event);
        if (m_watermark.isEmpty())
            return;
        QPainter painter(viewport());
        QFont font("Arial");
        font.setWeight(QFont::Normal);
        // The text is a sixth of the area's height, 100 pixels in an area of 600. An area less
        // than 6 pixels high would give 0, which QFont refuses, hence the lower limit of 1.
        font.setPixelSize(std::max(1, viewport()->height() / 6));
        painter.setFont(font);
        painter.setPen(QColor(255, 0, 0));
        // Centred horizontally, the text's bottom on the area's centre.
        const QRect area = viewport()->rect();
        // The upper half of the area; aligning the text to the bottom of this rectangle puts its
        // lower edge on the centre line.
        const QRect above(area.left(), area.top(), area.width(), area.height() / 2);
        painter.drawText(above, Qt::AlignHCenter | Qt::AlignBottom, m_watermark);
    }

private:
    QString m_watermark;
};

// Accepts a null window, so callers can compare the kind without a check of their own. A match
// with a real editor kind also proves that the window exists.
int viewKindOf(const CKDMdiChildWnd* child)
{
    return child ? child->GetViewKind() : kNoChildFrame;
}

} // namespace

// The edition's text wins over the beta text. The search for "Beta" minds upper and lower case,
// and an empty result makes MdiClient paint no watermark.
QString GetWatermarkText(const std::string& versionText, bool kdEdition)
{
    if (kdEdition)
        return "For internal use only";
    if (versionText.find("Beta") != std::string::npos)
        return FromAnsi(versionText);
    return {};
}

// Example: 1536 bytes leave a remainder of 512, which is not above 512, and show as 1; 1537 bytes
// show as 2. A memory of 2047 bytes shows as 1, so the pane does not promise more room than there
// is.
std::string FormatSizePane(int32_t projectBytes, int32_t memoryBytes)
{
    // The project's size rounds up only past half a kilobyte; the memory is cut down.
    const int32_t projectKb = projectBytes / 1024 + (projectBytes % 1024 > 512 ? 1 : 0);
    return FormatC("%s %d/%d kB ", LoadResString(15502).c_str(), projectKb, memoryBytes / 1024);
}

// The order of the steps matters. The settings come first because the default view kind is taken
// from them; the status bar precedes the palettes and tool bars because their controls borrow its
// font; and handlers, palettes and bars must all exist before BuildMenus, which ends by running
// the update handlers, and these touch the bars and the language combo.
CMainFrame::CMainFrame(CKDWinApp& app)
    : m_app(app),
      m_mdiArea(new MdiClient(GetWatermarkText(app.GetVersionText(), CKDWinApp::IsKdEdition()), this))
{
    g_frame = this;
    readSettings();
    applyDefaultViewKind();
    setCentralWidget(m_mdiArea);
    setAcceptDrops(true);
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &CMainFrame::onChildActivated);
    registerCommands();
    RegisterDocumentCommands(*this);
    createStatusBar();
    createPalettes();
    createToolBars();
    BuildMenus();
    UpdateFrameTitle();
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &CMainFrame::OnTimer);
    m_timer->start(kTimerMs);
    // The frame registers itself as the display of the language tool and of the tag servers; the
    // destructor takes both registrations back.
    SetLanguageDisplay(this);
    SetTagbridgeUi(this);
    SetMainFrameWithoutQuestions(&answerWithoutQuestions);
    // A button's tip reaches it directly: the frame looks at every tip on its way.
    QCoreApplication::instance()->installEventFilter(this);
    // Queued, so the first real arrangement runs from the event loop. That run docks the
    // controller and language bars and applies the stored layout.
    PostRebuildMenus();
}

// The registrations are withdrawn first, so nothing calls into a frame that is being taken down.
// The find window has its own lifetime while the program runs and is deleted here explicitly.
CMainFrame::~CMainFrame()
{
    SetMainFrameWithoutQuestions(nullptr);
    SetLanguageDisplay(nullptr);
    SetTagbridgeUi(nullptr);
    delete m_findDialog;
    g_frame = nullptr;
}

// Null when no window is current or when the current one is not a CKDMdiChildWnd; callers have to
// check.
CKDMdiChildWnd* CMainFrame::GetActiveChildFrame() const
{
    // The current window stays the active one while a dialog or another program has the
    // focus.
    return qobject_cast<CKDMdiChildWnd*>(m_mdiArea->currentSubWindow());
}

// Shows the program's description alone, or "description - document title" while a window with a
// document is active. The document calls it when its title changes, onChildActivated when the
// window changes.
void CMainFrame::UpdateFrameTitle()
{
    QString title = FromAnsi(m_app.GetFileDescription());
    const CKDMdiChildWnd* child = GetActiveChildFrame();
    if (child && child->GetDocument())
        title += " - " + FromAnsi(child->GetDocument()->GetTitle());
    setWindowTitle(title);
}

// --- settings ---------------------------------------------------------------------------

// The view values read when the frame is made and written when it closes, in the order
// they are written.
std::array<std::pair<const char*, int*>, 12> CMainFrame::storedViewValues()
{
    // One table serves both directions, so a value added here is read and written without further
    // code. The pointers lead into this object. The array's size has to match the number of
    // entries: a spare element would hold null pointers, which the loops in readSettings and
    // writeSettings would follow. The names are the stored keys, so renaming one loses the user's
    // value.
    return {{{"ShowGraphicBlockPalette", &m_view.showGraphicBlockPalette},
             {"ShowTextBlockPalette", &m_view.showTextBlockPalette},
             {"ShowAlignPalette", &m_view.showAlignPalette},
             {"ShowDiagramPalette", &m_view.showDiagramPalette},
             {"MDIMaximized", &m_view.mdiMaximized},
             {"ShowBackgroundBlock", &m_view.showBackgroundBlock},
             {"ShowTerminalAround", &m_view.showTerminalAround},
             {"ReUseIndex", &m_view.reUseIndex},
             {"BlockListAsDefault", &m_view.blockListAsDefault},
             {"ShowToolTips", &m_showToolTips},
             {"UseOemFont", &m_view.useOemFont},
             {"ShowSymbolEditorPalette", &m_showSymbolEditorPalette}}};
}

// Each member's present value is passed as the default, so an entry that is not stored leaves the
// built-in value in place. DisableSizeWarnings stands apart from the table because writeSettings
// does not write it.
void CMainFrame::readSettings()
{
    SettingsStore& settings = SettingsStore::Instance();
    m_disableSizeWarnings = settings.GetProfileInt(kGeneralSettings, "DisableSizeWarnings", m_disableSizeWarnings);
    for (const auto& [name, value] : storedViewValues())
        *value = settings.GetProfileInt(kGeneralSettings, name, *value);
}

// Called from closeEvent while the bars still exist. Bar visibility, the table of view values and
// the layout are written together.
void CMainFrame::writeSettings()
{
    SettingsStore& settings = SettingsStore::Instance();
    auto write = [&settings](const char* name, int value) { settings.WriteProfileInt(kGeneralSettings, name, value); };
    // Whether each bar is shown, also while the frame itself is hidden (a print request).
    write("ShowToolBar", m_standardBar->isHidden() ? 0 : 1);
    write("ShowToolBarController", m_controllerBar->isHidden() ? 0 : 1);
    write("ShowToolBarLanguage", m_languageBar->isHidden() ? 0 : 1);
    write("ShowStatusBar", m_statusBar->isHidden() ? 0 : 1);
    for (const auto& [name, value] : storedViewValues())
        write(name, *value);
    saveBarState();
}

// Stores the desktop's size beside the window's rectangle, so a reader can tell whether the
// rectangle belongs to the present screen.
void CMainFrame::writePlacement()
{
    SettingsStore& settings = SettingsStore::Instance();
    const QSize desktop = desktopSize();
    settings.WriteProfileString(kGeneralSettings, "ScreenSize", FormatC("%d,%d", desktop.width(), desktop.height()));
    // A maximised window stores the rectangle it would return to, with the maximised state kept
    // separately below. Before there is such a rectangle the current geometry serves.
    const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    // The last two numbers are left plus width and top plus height: a window at 100 and 800 wide
    // stores 900, where QRect::right() would give 899. A reader gets the width back by plain
    // subtraction.
    settings.WriteProfileString(kGeneralSettings, "AppWindow",
                                FormatC("%d,%d,%d,%d", normal.left(), normal.top(), normal.left() + normal.width(),
                                        normal.top() + normal.height()));
    settings.WriteProfileInt(kGeneralSettings, "Maximized", isMaximized() ? 1 : 0);
}

// The state is binary, and Base64 makes it fit a text setting. Qt recognises bars and palettes in
// it by their object names, so renaming "StandardBar" or "Palette1" would lose their stored
// places.
void CMainFrame::saveBarState()
{
    SettingsStore::Instance().WriteProfileString(kGeneralSettings, kBarState, saveState().toBase64().toStdString());
}

// Works on bars that already belong to the frame, which is why RebuildViewMenus calls it after
// docking the last two tool bars.
void CMainFrame::restoreBarState()
{
    const std::string stored = SettingsStore::Instance().GetProfileString(kGeneralSettings, kBarState);
    if (stored.empty())
        return;
    // A damaged state is refused as a whole: the bars stay where they are.
    const QByteArray state = QByteArray::fromBase64(QByteArray::fromStdString(stored));
    restoreState(state);
}

// --- bars -------------------------------------------------------------------------------

void CMainFrame::createStatusBar()
{
    m_statusBar = new CIconStatusBar(this);
    m_statusBar->SetIndicators({0, kTerminalPane, kDriverPane, kSizePane, kOverwritePane,
                                CIconStatusBar::kTagServerPane});
    // The message pane's width comes from one string of the language file, so it depends on the
    // language loaded when the frame is made.
    m_statusBar->SetMessagePaneWidth(QFontMetrics(m_statusBar->font()).horizontalAdvance(resString(30054)));
    setStatusBar(m_statusBar);
}

QComboBox* CMainFrame::makeCombo(int dropDownHeight)
{
    auto* combo = new QComboBox;
    combo->setFont(m_statusBar->font());
    // Turns a height in pixels into a number of rows: 200 with a font 16 high gives 12. The inner
    // limit prevents a division by zero, the outer one keeps at least one row.
    combo->setMaxVisibleItems(std::max(1, dropDownHeight / std::max(1, combo->fontMetrics().height())));
    return combo;
}

// Makes a palette button, wires its click to OnCommand(id) and enters it in m_barControls, where
// GetBarControl, relabelBars and updateColourButtons find it.
QPushButton* CMainFrame::makeButton(uint32_t id, uint32_t captionString)
{
    // Colour buttons show their colour, 0 at the start; the palette's command opens the
    // colour dialog.
    const bool colour = isColourButton(id);
    // The class chosen here is what makes the casts to CColorSelectButton valid, both below and in
    // the colour commands.
    QPushButton* button = colour ? new CColorSelectButtonModeLess : new QPushButton;
    button->setText(resString(captionString));
    button->setFont(m_statusBar->font());
    // A control with a string of its own: the status bar's prompt, a line break, the tip.
    if (const QString text = resString(id); !text.isEmpty()) {
        // For a string "Prompt text\nTip" the last section, "Tip", is the tool tip and the first,
        // "Prompt text", goes to the status bar. Without a line break both get the whole string.
        button->setToolTip(text.section('\n', -1));
        button->setStatusTip(text.section('\n', 0, 0));
    }
    if (colour)
        static_cast<CColorSelectButton*>(button)->SetColor(DFColor(0));
    connect(button, &QPushButton::clicked, this, [this, id] { OnCommand(id); });
    m_barControls[id] = button;
    return button;
}

// Creates the palettes hidden and floating at their home places and then puts combos and colour
// buttons into their reserved slots. They appear later, through showPalette.
void CMainFrame::createPalettes()
{
    struct Spec {
        uint32_t title;
        uint32_t bitmap;
        const std::vector<uint32_t>* buttons;
        int columns;
        bool floatingOnly;
    };
    // The rows follow the order of the Palette enumeration, because the loop index is used as a
    // Palette. relabelBars repeats the title numbers in the same order.
    const Spec specs[PaletteCount] = {
        {898, 155, &kGraphicButtons, 4, true}, {897, 270, &kRectWizardButtons, 2, false},
        {896, 623, &kAlignButtons, 2, false},  {900, 387, &kBlockButtons, 3, false},
        {899, 177, &kTextButtons, 3, true},    {901, 382, &kSymbolButtons, 3, true},
    };
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                            : QRect(0, 0, 1024, 768);
    for (int i = 0; i < PaletteCount; ++i) {
        const Spec& spec = specs[i];
        auto* palette = new CPaletteBar(this);
        // The object name identifies the palette in the stored layout, so it depends on the
        // position in the table and not on the translated title.
        palette->setObjectName(QString("Palette%1").arg(i + 1));
        palette->setWindowTitle(resString(spec.title));
        palette->SetButtons(*spec.buttons, [this](uint32_t id, QObject* owner) { return barAction(id, owner); });
        palette->LoadBitmap(spec.bitmap);
        palette->SetColumns(spec.columns);
        // The graphic, text and symbol palettes cannot be docked; the other three may go to any
        // side.
        palette->setAllowedAreas(spec.floatingOnly ? Qt::NoDockWidgetArea : Qt::AllDockWidgetAreas);
        m_palettes[size_t(i)] = palette;
        // The close box turns the palette off as its Toolbox command does; otherwise the
        // next change in its editor would show it again at once.
        connect(palette, &CPaletteBar::ClosedByUser, this, [this, i] {
            if (int* setting = paletteSetting(Palette(i)))
                *setting = 0;
        });
        // The palette is docked once before it floats, which makes it part of the frame's layout,
        // and so of what saveState and restoreState cover.
        addDockWidget(Qt::RightDockWidgetArea, palette);
        palette->setFloating(true);
        palette->move(paletteHome(Palette(i), palette->sizeHint(), screen));
        palette->hide();
    }

    CPaletteBar* graphic = m_palettes[GraphicPalette];
    auto* lineStyle = makeCombo(200);
    lineStyle->addItems({resString(11000), resString(11001)});
    auto* lineWidth = makeCombo(200);
    auto* penWidth = makeCombo(200);
    // Entry 0 is width 1 and entry 9 is width 10. The combo command passes the index as its value,
    // so the editor receives one less than the width, with the width itself as text.
    for (int width = 1; width <= 10; ++width) {
        lineWidth->addItem(QString::number(width));
        penWidth->addItem(QString::number(width));
    }
    auto* font = makeCombo(200);
    auto* oemChar = new COemCharComboBox;
    oemChar->setFont(m_statusBar->font());
    oemChar->setMaxVisibleItems(250 / 16);
    // The list asks for the font whenever it needs one, so it follows the active text window. With
    // another kind of window, or none, it gets null.
    oemChar->SetFontSource([this]() -> const CTextFont* {
        CKDMdiChildWnd* child = GetActiveChildFrame();
        auto* view = viewKindOf(child) == kTextEditor ? dynamic_cast<PaletteEditorView*>(child->widget()) : nullptr;
        return view ? view->GetPaletteTextFont() : nullptr;
    });
    m_barControls[kLineStyleCombo] = lineStyle;
    m_barControls[kLineWidthCombo] = lineWidth;
    m_barControls[kFontCombo] = font;
    m_barControls[kOemCharCombo] = oemChar;
    m_barControls[kPenWidthCombo] = penWidth;
    // The slot numbers are positions in kGraphicButtons, kTextButtons and kSymbolButtons; a
    // control put in another slot would take the place of a button or a separator.
    graphic->SetControl(44, lineStyle);
    graphic->SetControl(46, lineWidth);
    graphic->SetControl(48, font);
    graphic->SetControl(50, makeButton(kBlockColour, 14400));
    graphic->SetControl(52, makeButton(kGraphicFg, 634));
    graphic->SetControl(54, makeButton(kGraphicBg, 635));
    graphic->SetControl(56, makeButton(kLibrary, 637));
    CPaletteBar* text = m_palettes[TextPalette];
    text->SetControl(12, oemChar);
    text->SetControl(14, makeButton(kTextFg, 634));
    text->SetControl(16, makeButton(kTextBg, 635));
    CPaletteBar* symbol = m_palettes[SymbolPalette];
    symbol->SetControl(21, penWidth);
    symbol->SetControl(23, makeButton(kSymbolFg, 634));
    symbol->SetControl(25, makeButton(kSymbolBg, 635));
    symbol->SetControl(27, makeButton(kSymbolUpdate, 636));

    const std::pair<QComboBox*, uint32_t> combos[] = {{lineStyle, kLineStyleCombo}, {lineWidth, kLineWidthCombo},
                                                      {font, kFontCombo}, {oemChar, kOemCharCombo},
                                                      {penWidth, kPenWidthCombo}};
    for (const auto& [combo, id] : combos) {
        // The signal activated comes from a choice of the user and not from a change by the
        // program, so refilling the font combo does not send a command to the editor.
        connect(combo, &QComboBox::activated, this, [this, id = id] { OnCommand(id); });
    }
}

// Makes the three tool bars, but docks the standard bar alone. The controller and language bars
// wait for the first RebuildViewMenus, which places them to its right before the stored layout is
// applied.
void CMainFrame::createToolBars()
{
    auto make = [this](uint32_t title, const char* name, const std::vector<uint32_t>& buttons, uint32_t bitmap) {
        auto* bar = new CKDToolBar(this);
        bar->setObjectName(name);
        bar->setWindowTitle(resString(title));
        bar->SetButtons(buttons, [this](uint32_t id, QObject* owner) { return barAction(id, owner); });
        bar->LoadBitmap(bitmap);
        return bar;
    };
    m_controllerBar = make(652, "ControllerBar", kControllerButtons, 619);
    m_languageBar = make(14981, "LanguageBar", kLanguageButtons, 103);
    // The language bar holds a combo box and stays horizontal, so the side areas are closed to it.
    m_languageBar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    m_languageCombo = makeCombo(200);
    m_languageCombo->setMinimumWidth(6 * 23);
    m_barControls[kLanguageCombo] = m_languageCombo;
    m_languageBar->addWidget(m_languageCombo);
    connect(m_languageCombo, &QComboBox::activated, this, [this] { OnCommand(kLanguageCombo); });
    m_standardBar = make(21328, "StandardBar", kStandardButtons, 31);
    addToolBar(Qt::TopToolBarArea, m_standardBar);
}

// Null for an id without a control. The palette controls and the language combo are entered during
// construction and stay, so the command code uses them without a check.
QWidget* CMainFrame::GetBarControl(uint32_t id) const
{
    const auto found = m_barControls.find(id);
    return found == m_barControls.end() ? nullptr : found->second;
}

void CMainFrame::SetMessageText(const QString& text)
{
    m_statusBar->SetPaneText(0, text);
}

void CMainFrame::SetPaneTip(uint32_t paneId, const QString& text)
{
    m_statusBar->SetTipText(paneId, text);
}

// A repeated report of the same state changes nothing and repaints nothing. After a change the
// widgets inside the status bar are repainted too, because an update of the bar does not reach
// them by itself.
void CMainFrame::SetTagbridgeOnline(bool online)
{
    if (m_statusBar->IsConnected() == online)
        return;
    m_statusBar->SetConnected(online);
    m_statusBar->update();
    for (QWidget* child : m_statusBar->findChildren<QWidget*>())
        child->update();
}

// Gives the titles and button captions in the language just chosen. The string numbers repeat
// those of createPalettes and createToolBars, so a change there is needed here too.
void CMainFrame::relabelBars()
{
    m_standardBar->setWindowTitle(resString(21328));
    m_controllerBar->setWindowTitle(resString(652));
    m_languageBar->setWindowTitle(resString(14981));
    const uint32_t titles[PaletteCount] = {898, 897, 896, 900, 899, 901};
    for (int i = 0; i < PaletteCount; ++i)
        m_palettes[size_t(i)]->setWindowTitle(resString(titles[i]));
    const std::pair<uint32_t, uint32_t> captions[] = {{kLibrary, 637}, {kGraphicFg, 634}, {kGraphicBg, 635},
                                                      {kBlockColour, 14400}, {kSymbolFg, 634}, {kSymbolBg, 635},
                                                      {kSymbolUpdate, 636}, {kTextFg, 634}, {kTextBg, 635}};
    for (const auto& [id, caption] : captions) {
        if (auto* button = qobject_cast<QPushButton*>(GetBarControl(id)))
            button->setText(resString(caption));
    }
}

// --- commands ---------------------------------------------------------------------------

QAction* CMainFrame::menuAction(uint32_t id, const QString& text)
{
    // The recent file commands have four actions of their own, whose texts change with the file
    // list. Handing these out puts the same action in both menu sets.
    if (id >= kRecentFirst && id < kRecentFirst + 4)
        return m_recentActions[id - kRecentFirst];
    // There is one action for each command id, shared by the frame's menu and the document menu.
    // The text is used on first creation only, so a later call with an empty text is a plain
    // lookup.
    auto found = m_menuActions.find(id);
    if (found != m_menuActions.end())
        return found->second;
    // "Text\tShortcut": the text shown, the key bound to the command.
    auto* action = new QAction(text.section('\t', 0, 0), this);
    // Example: "Open\tCtrl+O" shows "Open" and binds Ctrl+O. PortableText reads the key names in
    // their fixed English form, whatever the language of the system.
    if (text.contains('\t'))
        action->setShortcut(QKeySequence(text.section('\t', 1), QKeySequence::PortableText));
    action->setData(id);
    action->setStatusTip(CommandPrompt(id));
    action->setIconVisibleInMenu(false);
    if (std::find(kCheckable.begin(), kCheckable.end(), id) != kCheckable.end())
        action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
    m_menuActions.emplace(id, action);
    return action;
}

// Unlike menuAction, this makes a new action at each call, since a command may stand on several
// bars. The action belongs to the given owner and is entered under its id, so updateActionStates
// reaches every one of them.
QAction* CMainFrame::barAction(uint32_t id, QObject* owner)
{
    // The command's string: the status bar's prompt, a line break and the tool tip.
    const QString text = resString(id);
    auto* action = new QAction(text.section('\n', -1), owner);
    action->setToolTip(text.section('\n', -1));
    action->setStatusTip(text.section('\n', 0, 0));
    action->setData(id);
    if (std::find(kCheckable.begin(), kCheckable.end(), id) != kCheckable.end())
        action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
    m_barActions.emplace(id, action);
    return action;
}

// A later registration replaces the earlier one under the same id, and two empty functions remove
// it. A command without any handler is shown disabled unless the active view takes it.
void CMainFrame::SetCommandHandler(uint32_t id, CommandHandler run, UpdateHandler update)
{
    if (!run && !update)
        m_handlers.erase(id);
    else
        m_handlers[id] = {std::move(run), std::move(update)};
}

// Gathers the recent file action, the menu action and the bar actions of an id, in that order;
// RunningCommandText relies on the first being the best one for a name.
std::vector<QAction*> CMainFrame::GetCommandActions(uint32_t id) const
{
    std::vector<QAction*> actions;
    if (id >= kRecentFirst && id < kRecentFirst + 4)
        actions.push_back(m_recentActions[id - kRecentFirst]);
    if (const auto found = m_menuActions.find(id); found != m_menuActions.end())
        actions.push_back(found->second);
    for (auto [it, end] = m_barActions.equal_range(id); it != end; ++it)
        actions.push_back(it->second);
    return actions;
}

// Searches the popups that stand in the menu bar at the moment, so an item in a popup taken out
// for the current view kind is not found.
QAction* CMainFrame::FindMenuAction(uint32_t id) const
{
    for (QAction* top : menuBar()->actions()) {
        if (QMenu* popup = top->menu()) {
            if (QAction* found = FindMenuItem(*popup, id))
                return found;
        }
    }
    return nullptr;
}

// The single entry for menus, bars and palette controls. The active view has the first word, the
// registered handler the second, and an id that neither knows is ignored.
void CMainFrame::OnCommand(uint32_t id)
{
    bool viewEnabled = false;
    // A colour button's choice is the frame's to make; the view gives only its enable rule.
    if (CKDView* view = activeView(); !isColourButton(id) && view && view->HandlesCommand(id, viewEnabled)) {
        // A view that knows the command but has it disabled still ends the matter here: the
        // frame's handler of the same id must not run in its place.
        if (viewEnabled)
            view->OnCommand(id);
        return;
    }
    const auto found = m_handlers.find(id);
    if (found == m_handlers.end() || !found->second.first)
        return;
    // The enable rule is asked again at the moment of the command, because the state shown by the
    // action dates from the last update and may be out of date.
    CmdUI state;
    if (found->second.second)
        found->second.second(state);
    if (!state.enabled)
        return;
    SetMessageText({});
    // Remembered for RunningCommandText. A command can open a dialog from which another command
    // runs, so the outer id is kept and put back; after the outermost command it is 0 again.
    const uint32_t outer = std::exchange(m_runningCommand, id);
    found->second.first();
    m_runningCommand = outer;
}

// Names the command that is running by its path in the menus, for messages. The fallback is
// returned when no command runs, or when the command has no action with a visible text.
QString CMainFrame::RunningCommandText(const QString& fallback) const
{
    if (m_runningCommand == 0)
        return fallback;
    // Turns an item's text into plain words: "&Save && close...\tCtrl+S" loses the shortcut, then
    // the markers and the dots, and gives "Save & close". The doubled ampersand is parked as a
    // null character, because removing the single ones would otherwise take it away too.
    const auto shown = [](QString text) {
        text = text.section('\t', 0, 0);
        text.replace("&&", QString(QChar(0))).remove('&').replace(QChar(0), "&");
        if (text.endsWith("..."))
            text.chop(3);
        return text.trimmed();
    };
    // The menu item is preferred because it has a path; a command that stands on a bar alone is
    // named by its button's text.
    QAction* item = FindMenuAction(m_runningCommand);
    if (!item) {
        const std::vector<QAction*> actions = GetCommandActions(m_runningCommand);
        item = actions.empty() ? nullptr : actions.front();
    }
    if (!item || shown(item->text()).isEmpty())
        return fallback;
    // The item under the titles of its menus, from the menu bar down ("View > Block manager").
    QStringList path{shown(item->text())};
    // Climbs from the item to the menu that holds it and on to that menu's own action, until an
    // action lies in no menu or the menu has no title.
    for (QAction* step = item;;) {
        QMenu* menu = nullptr;
        for (QObject* object : step->associatedObjects()) {
            if ((menu = qobject_cast<QMenu*>(object)))
                break;
        }
        if (!menu || menu->menuAction()->text().isEmpty())
            break;
        step = menu->menuAction();
        path.prepend(shown(step->text()));
    }
    return path.join(" > ");
}

// Null without an active window and for a window without a CKDView.
CKDView* CMainFrame::activeView() const
{
    const CKDMdiChildWnd* frame = GetActiveChildFrame();
    return frame ? frame->GetView() : nullptr;
}

// Brings everything that follows the current state up to date: recent files, actions, colour
// buttons, language combo, status panes and the views' own idle work. Popups call it just before
// they open, so their items are right when they are seen.
void CMainFrame::UpdateCommandStates()
{
    const RecentFileList& recent = m_app.GetRecentFileList();
    for (size_t i = 0; i < std::size(m_recentActions); ++i) {
        const std::string path = recent.Entry(i);
        // An empty entry hides its action, so a short list leaves no blank items. The others read
        // "&1 path" to "&4 path", with the digit as access key.
        m_recentActions[i]->setVisible(!path.empty());
        m_recentActions[i]->setText(QString("&%1 %2").arg(i + 1).arg(FromPath(path)));
    }
    updateActionStates();
    updateColourButtons();
    updateLanguageCombo();
    updateStatusPanes();
    for (QMdiSubWindow* window : m_mdiArea->subWindowList()) {
        if (auto* frame = qobject_cast<CKDMdiChildWnd*>(window); frame && frame->GetView())
            frame->GetView()->OnIdleUpdate();
    }
    // The document's states take precedence while a document is active.
    UpdateDocumentCommandStates(*this);
}

// Applies one rule to menu and bar actions alike, so a button and a menu item of the same command
// cannot disagree.
void CMainFrame::updateActionStates()
{
    CKDView* view = activeView();
    auto apply = [this, view](uint32_t id, QAction* action) {
        const auto found = m_handlers.find(id);
        CmdUI state;
        state.enabled = found != m_handlers.end();
        // The answer of the view replaces the starting value through the reference. When the view
        // does not take the command, the frame's update handler decides. This relies on
        // HandlesCommand leaving the flag alone when it returns false: a true flag is taken below
        // as proof that a handler was found.
        const bool viewHandles = view && view->HandlesCommand(id, state.enabled);
        if (viewHandles)
            state.checked = view->IsCommandChecked(id);
        else if (state.enabled && found->second.second)
            found->second.second(state);
        // Set on a difference only, so the frequent updates do not send change signals to every
        // menu and button.
        if (action->isEnabled() != state.enabled)
            action->setEnabled(state.enabled);
        // A view's command shows a check mark from the first time it asks for one.
        if (state.checked && !action->isCheckable())
            action->setCheckable(true);
        // Qt flips a checkable action by itself when it is clicked; this line brings the mark back
        // to the real state if the command did not change it. setChecked does not trigger the
        // action, so no command runs.
        if (action->isCheckable() && action->isChecked() != state.checked)
            action->setChecked(state.checked);
    };
    for (const auto& [id, action] : m_menuActions)
        apply(id, action);
    for (const auto& [id, action] : m_barActions)
        apply(id, action);
}

bool CMainFrame::isColourButton(uint32_t id)
{
    return std::find(std::begin(kColourButtons), std::end(kColourButtons), id) != std::end(kColourButtons);
}

void CMainFrame::updateColourButtons()
{
    // The buttons of the editor whose view rules them follow its rule; the graphic editor
    // sets its own with its style bar.
    CKDView* view = activeView();
    bool enabled = false;
    // Buttons whose command the view does not take keep the state they have.
    for (uint32_t id : kColourButtons) {
        QWidget* button = GetBarControl(id);
        if (button && view && view->HandlesCommand(id, enabled) && button->isEnabled() != enabled)
            button->setEnabled(enabled);
    }
}

// The document template may not exist yet while the program starts; that counts as no open
// project.
bool CMainFrame::anyProjectOpen() const
{
    const CKDDocTemplate* docTemplate = m_app.GetDocTemplate();
    return docTemplate && !docTemplate->GetDocuments().empty();
}

// Null when no dialog is registered under the name. The status bar then names the command the user
// chose, with the class name as a fallback; callers have to check the result.
std::unique_ptr<QDialog> CMainFrame::createDialog(const std::string& className, const std::string& argument)
{
    std::unique_ptr<QDialog> dialog = CreateRegisteredDialog(className, this, argument);
    if (!dialog)
        SetMessageText(tr("%1 cannot be opened: its dialog is not available")
                           .arg(RunningCommandText(FromAnsi(className))));
    return dialog;
}

void CMainFrame::ShowHelpFor(QWidget* widget)
{
    if (m_helpCommands)
        m_helpCommands->ShowHelpFor(widget);
}

// True only for a dialog that could be made and was accepted. A dialog that is not available
// therefore looks like a cancelled one to the caller.
bool CMainFrame::runRegisteredDialog(const std::string& className, const std::string& argument)
{
    std::unique_ptr<QDialog> dialog = createDialog(className, argument);
    return dialog && dialog->exec() == QDialog::Accepted;
}

// Drivers are not exchanged while a project is open. From disk, the user picks a .kdd file first
// and its path goes to the same dialog that otherwise starts without an argument.
void CMainFrame::onDriverDownload(bool fromDisk)
{
    if (anyProjectOpen()) {
        GetUserPrompt().ShowMessage(LoadResString(621), {}, UserPrompt::Icon::Error);
        return;
    }
    if (!fromDisk) {
        runRegisteredDialog("CDiaDriverDownloadWEB");
        return;
    }
    CKDFileDialog dialog(true, "kdd", {}, CKDFileDialog::FileMustExist | CKDFileDialog::OverwritePrompt, this);
    dialog.AddFilter("Driver File", "*.kdd", true);
    if (dialog.DoModal() != QDialog::Accepted)
        return;
    runRegisteredDialog("CDiaDriverDownloadWEB", dialog.GetPathName());
}

// Keeps a single find window that does not block the program. When it is already open, the command
// brings it to the front.
void CMainFrame::onFind()
{
    if (!m_findDialog) {
        std::unique_ptr<QDialog> dialog = createDialog("CSearchView", {});
        if (!dialog)
            return;
        // From here the window deletes itself on closing, so the unique pointer has to give it up.
        m_findDialog = dialog.release();
        // A closed find window is gone: the next Find makes a new one.
        m_findDialog->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_findDialog->show();
    m_findDialog->raise();
    m_findDialog->activateWindow();
    m_findDialog->setFocus();
}

std::string CMainFrame::AskUnicodeFont()
{
    // A user who let the choice go once is not asked again for every further Unicode
    // control of the session: the default face serves, and View > Options still offers
    // the choice.
    if (!m_unicodeFontDeclined) {
        GetUserPrompt().ShowMessage(LoadResString(915), {}, UserPrompt::Icon::Information);
        onChooseUnicodeFont();
    }
    // The stored name is read back instead of relying on the dialog's result: a face chosen
    // earlier still serves when the user cancels this time. The refusal is noted only when nothing
    // is stored at all.
    const std::string face = SettingsStore::Instance().GetProfileString(kGeneralSettings, "UnicodeFontFaceName");
    if (!face.empty())
        return face;
    m_unicodeFontDeclined = true;
    return kDefaultUnicodeFace;
}

// False when the user cancels; nothing is stored then and no view is touched.
bool CMainFrame::onChooseUnicodeFont()
{
    SettingsStore& settings = SettingsStore::Instance();
    QFont initial(FromAnsi(settings.GetProfileString(kGeneralSettings, "UnicodeFontFaceName")));
    // The size is just what the dialog opens with; the family name alone is stored.
    initial.setPointSize(16);
    QFontDialog dialog(initial, this);
    dialog.setOption(QFontDialog::ScalableFonts);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    settings.WriteProfileString(kGeneralSettings, "UnicodeFontFaceName", ToAnsi(dialog.selectedFont().family()));
    // The font is the program's: the views of every open project show their texts in it.
    if (const CKDDocTemplate* docTemplate = m_app.GetDocTemplate()) {
        for (const std::unique_ptr<CKDWinDoc>& document : docTemplate->GetDocuments())
            document->UpdateAllViews(nullptr, kFontChangedHint, nullptr);
    }
    return true;
}

void CMainFrame::applyDefaultViewKind()
{
    // New document windows open on the block list or on the block diagram.
    SetDefaultViewKind(m_view.blockListAsDefault ? kViewBlockList : kViewBlockDiagram);
}

// Hands the choice made in a palette control to the active editor: the id, a number and a text. A
// choice that comes while a window of another kind is active is dropped, so it cannot reach an
// editor that gives the id another meaning.
void CMainFrame::onPaletteControl(uint32_t id, int viewKind, int value, const QString& text)
{
    if (viewKindOf(GetActiveChildFrame()) != viewKind)
        return;
    CKDMdiChildWnd* child = GetActiveChildFrame();
    if (auto* view = dynamic_cast<PaletteEditorView*>(child->widget()))
        view->OnPaletteCommand(id, value, ToAnsi(text));
}

// Pairs each command of the frame with its action and with the rule for its enable state and check
// mark. These rules run at every update and once more in OnCommand, so they must be quick and must
// not open anything.
void CMainFrame::registerCommands()
{
    auto always = [](CmdUI&) {};
    SetCommandHandler(kFileNew, [this] { m_app.OnFileNew(); }, always);
    SetCommandHandler(kFileOpen, [this] { m_app.OnFileOpen(); }, always);
    for (uint32_t i = 0; i < 4; ++i)
        SetCommandHandler(kRecentFirst + i, [this, i] { m_app.OnOpenRecentFile(int(i)); }, always);
    SetCommandHandler(kAppAbout, [this] { m_app.OnAppAbout(); }, always);
    SetCommandHandler(kTipOfTheDay, [this] { m_app.OnTipOfTheDay(); }, always);
    m_helpCommands = new HelpCommands(*this, m_app);
    SetCommandHandler(kFilePrintSetup, [this] { m_app.OnFilePrintSetup(); }, always);
    SetCommandHandler(kExit, [this] { close(); }, always);
    // For commands that need an active project window.
    auto withChild = [this](CmdUI& ui) { ui.enabled = GetActiveChildFrame() != nullptr; };
    SetCommandHandler(kFileClose, [this] { closeActiveDocument(); }, withChild);
    SetCommandHandler(kWindowCascade, [this] { cascadeWindows(); }, withChild);
    SetCommandHandler(kWindowTile, [this] { m_mdiArea->tileSubWindows(); }, withChild);

    SetCommandHandler(
        kUseBlockList,
        [this] {
            m_view.blockListAsDefault = !m_view.blockListAsDefault;
            applyDefaultViewKind();
        },
        [this](CmdUI& ui) { ui.checked = m_view.blockListAsDefault != 0; });
    // The switch changes how existing texts are drawn, so the views of the active document are
    // told at once. The switch above it concerns windows opened later and needs no such notice.
    SetCommandHandler(
        kUseTerminalFont,
        [this] {
            m_view.useOemFont = !m_view.useOemFont;
            UpdateAllViewsOfActiveDoc(nullptr, kFontChangedHint, nullptr);
        },
        [this](CmdUI& ui) { ui.checked = m_view.useOemFont != 0; });
    SetCommandHandler(kDriversFromInternet, [this] { onDriverDownload(false); }, always);
    SetCommandHandler(kDriversFromDisk, [this] { onDriverDownload(true); }, always);
    SetCommandHandler(kMenuLanguage, [this] { OnMenuLanguage(); }, always);
    SetCommandHandler(kGraphicEditorSettings, [this] { runRegisteredDialog("CDiaGrahpEdit"); }, always);
    for (int32_t controller : {1, 2}) {
        const uint32_t id = controller == 1 ? kController1 : kController2;
        SetCommandHandler(
            id,
            [controller] {
                if (DProject* project = GetCurrentProject())
                    project->SetDefaultDriverIndex(controller);
            },
            [controller](CmdUI& ui) {
                // A controller can be chosen only when the project has a driver for it; the check
                // mark shows which of the two is the project's default.
                DProject* project = GetCurrentProject();
                ui.enabled = project && project->GetPlcDriver(controller);
                ui.checked = project && project->GetDefaultDriverIndex() == controller;
            });
    }
    // The frame's rule keeps this item disabled and uses it as a display: it is checked when the
    // project's default driver index is 8.
    SetCommandHandler(kInternalVariables, [] {}, [](CmdUI& ui) {
        ui.enabled = false;
        DProject* project = GetCurrentProject();
        ui.checked = project && project->GetDefaultDriverIndex() == 8;
    });
    SetCommandHandler(
        kShowLanguageIndex, [this] { ToggleShowLanguageIndex(); },
        [this](CmdUI& ui) {
            // This rule also changes state: when the current project is not a multi-language one,
            // the index display is switched off, so it does not come back by itself with the next
            // such project. The button's picture is chosen here too, 7 while the indexes are shown
            // and 1 otherwise.
            DProject* project = GetCurrentProject();
            ui.enabled = project && project->IsMultiLanguageOn();
            if (!ui.enabled)
                m_showLanguageIndex = false;
            ui.checked = m_showLanguageIndex;
            m_languageBar->SetButtonImage(kShowLanguageIndex, m_showLanguageIndex ? 7 : 1);
        });
    SetCommandHandler(
        kReuseIndex,
        [] {
            if (LanguageToolMenus* menus = GetLanguageToolMenus())
                menus->OnCommand(kReuseIndex);
        },
        [this](CmdUI& ui) {
            // Reusing an index is not offered while the indexes themselves are shown. The check
            // mark comes from the language tool, and the picture follows it, 2 for on and 8 for
            // off.
            DProject* project = GetCurrentProject();
            ui.enabled = project && project->IsMultiLanguageOn() && !m_showLanguageIndex;
            const LanguageToolMenus* menus = GetLanguageToolMenus();
            ui.checked = menus && menus->IsReuseIndexOn();
            m_languageBar->SetButtonImage(kReuseIndex, ui.checked ? 2 : 8);
        });
    // The language popups' commands belong to the language tool.
    const std::pair<uint32_t, uint32_t> languageRanges[] = {
        {30213, 30227}, {30228, 30237}, {30256, 30275}, {30276, 30280}, {30248, 30248}};
    // First and last id both belong to a range, so {30248, 30248} is one command. No enable rule
    // is given for these commands here.
    for (const auto& [first, last] : languageRanges) {
        for (uint32_t id = first; id <= last; ++id) {
            SetCommandHandler(id, [id] {
                if (LanguageToolMenus* menus = GetLanguageToolMenus())
                    menus->OnCommand(id);
            });
        }
    }
    // Find depends on the widget in the active window: it has to be a SearchableView that reports
    // it can search now.
    SetCommandHandler(kFind, [this] { onFind(); }, [this](CmdUI& ui) {
        const CKDMdiChildWnd* child = GetActiveChildFrame();
        const auto* view = child ? dynamic_cast<const SearchableView*>(child->widget()) : nullptr;
        ui.enabled = view && view->CanSearch();
    });
    SetCommandHandler(kUnicodeFont, [this] { onChooseUnicodeFont(); }, always);
    // isHidden tells whether the bar itself was hidden, also while the whole frame is not on the
    // screen, so its value is exactly the new visibility.
    auto toggleBar = [this](QWidget* bar) { bar->setVisible(bar->isHidden()); };
    SetCommandHandler(kToolBar, [this, toggleBar] { toggleBar(m_standardBar); },
                      [this](CmdUI& ui) { ui.checked = !m_standardBar->isHidden(); });
    SetCommandHandler(kControllerToolBar, [this, toggleBar] { toggleBar(m_controllerBar); },
                      [this](CmdUI& ui) { ui.checked = !m_controllerBar->isHidden(); });
    SetCommandHandler(kLanguageToolBar, [this, toggleBar] { toggleBar(m_languageBar); },
                      [this](CmdUI& ui) { ui.checked = !m_languageBar->isHidden(); });
    SetCommandHandler(kStatusBarCommand, [this, toggleBar] { toggleBar(m_statusBar); },
                      [this](CmdUI& ui) { ui.checked = !m_statusBar->isHidden(); });
    SetCommandHandler(kLanguageCombo, [this] {
        LanguageToolMenus* menus = GetLanguageToolMenus();
        // The table number is stored as the entry's data and may differ from its position in the
        // list. An empty combo gives an invalid value, and no language is selected.
        const QVariant table = m_languageCombo->currentData();
        if (menus && table.isValid())
            menus->SelectLanguage(table.toInt());
    });

    // Palette controls pass their choice to the editor of their view kind.
    auto comboCommand = [this](uint32_t id, int viewKind) {
        SetCommandHandler(id, [this, id, viewKind] {
            auto* combo = qobject_cast<QComboBox*>(GetBarControl(id));
            // The character list starts at the OEM code 32: its entry's value is its code.
            const int value = combo->currentIndex() + (id == kOemCharCombo ? COemCharComboBox::kFirstCode : 0);
            // Example: entry 33 of the character list is passed as 33 + 32 = 65, while entry 33 of
            // any other combo would stay 33.
            onPaletteControl(id, viewKind, value, combo->currentText());
        });
    };
    comboCommand(kLineStyleCombo, kGraphicEditor);
    comboCommand(kLineWidthCombo, kGraphicEditor);
    comboCommand(kFontCombo, kGraphicEditor);
    comboCommand(kOemCharCombo, kTextEditor);
    comboCommand(kPenWidthCombo, kSymbolEditor);
    auto colourCommand = [this](uint32_t id, int viewKind) {
        SetCommandHandler(
            id,
            [this, id, viewKind] {
                activateWindow();
                auto* button = static_cast<CColorSelectButton*>(GetBarControl(id));
                // False when the user leaves the colour dialog without a choice; the editor is not
                // told then.
                if (button->PickColor())
                    onPaletteControl(id, viewKind, static_cast<int>(button->GetColor().GetValue()), {});
            },
            [this, id, viewKind](CmdUI& ui) {
                // Enabled in the button's own editor alone, where the view may still refuse.
                // OnCommand does not ask the view about colour buttons, so this is where its
                // refusal takes effect for them.
                CKDView* view = activeView();
                ui.enabled = viewKindOf(GetActiveChildFrame()) == viewKind;
                if (bool viewEnabled = true; ui.enabled && view && view->HandlesCommand(id, viewEnabled))
                    ui.enabled = viewEnabled;
            });
    };
    for (uint32_t id : {kBlockColour, kGraphicFg, kGraphicBg})
        colourCommand(id, kGraphicEditor);
    for (uint32_t id : {kTextFg, kTextBg})
        colourCommand(id, kTextEditor);
    for (uint32_t id : {kSymbolFg, kSymbolBg})
        colourCommand(id, kSymbolEditor);
    // A plain push button: it has no value to pass, so the editor gets 0 and an empty text.
    SetCommandHandler(kSymbolUpdate, [this] { onPaletteControl(kSymbolUpdate, kSymbolEditor, 0, {}); });
}

// --- menus ------------------------------------------------------------------------------

void CMainFrame::BuildMenus()
{
    // Takes the document popups out of the menu bar before anything is deleted; the bar is then
    // emptied, so it holds no entry of a popup that is about to go.
    showMenuSet(false);
    menuBar()->clear();
    for (QMenu* popup : m_framePopups)
        delete popup;
    for (QMenu* popup : m_docPopups)
        delete popup;
    // These submenus hang under the document popups just deleted. RebuildMultiLanguageMenu deletes
    // whatever the pointers name, so they must not keep the old addresses.
    m_characterSetMenu = m_systemLanguageMenu = m_fontSizeMenu = nullptr;
    // The menu actions belong to the frame and not to the popups, so they are deleted here, after
    // the popups that showed them. Bar actions are not touched, because the bars stay.
    for (auto& [id, action] : m_menuActions)
        delete action;
    m_menuActions.clear();
    for (uint32_t i = 0; i < 4; ++i) {
        delete m_recentActions[i];
        m_recentActions[i] = new QAction(this);
        m_recentActions[i]->setStatusTip(CommandPrompt(kRecentFirst + i));
    }
    for (uint32_t i = 0; i < 4; ++i)
        connect(m_recentActions[i], &QAction::triggered, this, [this, i] { OnCommand(kRecentFirst + i); });

    // Both menu sets get their actions from menuAction. A command that stands in both therefore
    // has one action, one state and one shortcut; two actions with the same key would make the key
    // ambiguous for Qt.
    auto make = [this](uint32_t id, const QString& text) { return menuAction(id, text); };
    m_framePopups = LoadMenuResource(kFrameMenu, this, make);
    m_docPopups = LoadMenuResource(kDocumentMenu, this, make);
    // The group makes the two default controllers exclude each other. It belongs to the Edit popup
    // and goes with it at the next rebuild.
    auto* controllers = new QActionGroup(m_docPopups[kEditPopup]);
    controllers->addAction(menuAction(kController1, {}));
    controllers->addAction(menuAction(kController2, {}));
    for (QMenu* popup : m_framePopups)
        connect(popup, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandStates);
    for (QMenu* popup : m_docPopups)
        connect(popup, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandStates);
    connect(m_docPopups[kWindowPopup], &QMenu::aboutToShow, this, &CMainFrame::fillWindowList);
    const QString about = resString(kAbout) + " " + FromAnsi(m_app.GetFileDescription());
    // The texts from the menu resource are replaced: the About item carries the program's
    // description, and the tip item takes its own string.
    menuAction(kAppAbout, {})->setText(about);
    menuAction(kTipOfTheDay, {})->setText(resString(kTipOfTheDay));
    removeEditionItems();
    m_documentMenuShown = true;
    showMenuSet(GetActiveChildFrame() != nullptr);
    UpdateCommandStates();
}

// Swaps the whole menu bar between the two sets and does nothing when the wanted one already
// stands. An empty bar is filled in any case, which is what BuildMenus needs after clearing it.
// Clearing removes the entries only; the popups live on in their lists.
void CMainFrame::showMenuSet(bool document)
{
    if (document == m_documentMenuShown && !menuBar()->actions().isEmpty())
        return;
    menuBar()->clear();
    m_documentMenuShown = document;
    const std::vector<QMenu*>& popups = document ? m_docPopups : m_framePopups;
    for (QMenu* popup : popups)
        menuBar()->addMenu(popup);
}

void CMainFrame::fillWindowList()
{
    // Below the Window menu's commands, one item a project window: "&1 title", the
    // active one checked; choosing one activates it.
    QMenu* menu = m_docPopups[kWindowPopup];
    // The entries of the previous opening carry the property windowItem and are deleted first; the
    // fixed commands of the menu do not have it. The loop runs over a copy of the list, so
    // deleting inside it is allowed.
    for (QAction* action : menu->actions()) {
        if (action->property("windowItem").toBool())
            delete action;
    }
    const QList<QMdiSubWindow*> windows = m_mdiArea->subWindowList();
    for (qsizetype n = 0; n < windows.size(); ++n) {
        QMdiSubWindow* window = windows[n];
        // The separator comes with the first window, so without windows the menu does not end in a
        // line.
        QAction* item = n == 0 ? menu->addSeparator() : nullptr;
        if (item)
            item->setProperty("windowItem", true);
        item = menu->addAction(QString("&%1 %2").arg(n + 1).arg(window->windowTitle()));
        item->setProperty("windowItem", true);
        item->setCheckable(true);
        item->setChecked(window == m_mdiArea->currentSubWindow());
        // A guarded pointer, because the window may be closed while its entry still exists until
        // the next opening of the menu.
        connect(item, &QAction::triggered, this, [this, window = QPointer<QMdiSubWindow>(window)] {
            if (window)
                m_mdiArea->setActiveSubWindow(window);
        });
    }
}

bool CMainFrame::IsPopupInMenuBar(const QMenu* popup) const
{
    return popup && menuBar()->actions().contains(popup->menuAction());
}

// The rebuild runs from the event loop after the caller has finished, so menus do not change under
// a command or an activation that is still in progress. Should the frame be destroyed first, Qt
// drops the call.
void CMainFrame::PostRebuildMenus()
{
    QMetaObject::invokeMethod(this, &CMainFrame::OnRebuildMenus, Qt::QueuedConnection);
}

void CMainFrame::OnRebuildMenus()
{
    const CKDMdiChildWnd* child = GetActiveChildFrame();
    showMenuSet(child != nullptr);
    // A maximised child's controls live in the menu bar's corner, not in its first place:
    // the popups keep their positions.
    RebuildViewMenus(viewKindOf(child), 0);
    menuBar()->update();
}

void CMainFrame::putBackPopups(int offset)
{
    (void)offset;
    // Covers the popups that depend on the view kind; they have to lie next to each other in the
    // order of the document menu. One that is still in the bar is left where it is.
    for (int popup = kGraphicObjectPopup; popup <= kDrawPopup; ++popup) {
        QMenu* menu = m_docPopups[size_t(popup)];
        if (IsPopupInMenuBar(menu))
            continue;
        // In front of the next popup that stands in the bar, so the order stays the menu's.
        QAction* before = nullptr;
        // Looks for the nearest later popup that is in the bar. If the direct neighbour is out as
        // well, the search goes on to the next; with none left, the popup is added at the end.
        for (size_t next = size_t(popup) + 1; next < m_docPopups.size() && !before; ++next) {
            if (IsPopupInMenuBar(m_docPopups[next]))
                before = m_docPopups[next]->menuAction();
        }
        menuBar()->insertMenu(before, menu);
    }
    // Three of these popups share string 628, so they carry the same title; only the one that fits
    // the view stays in the bar.
    m_docPopups[kGraphicObjectPopup]->setTitle(resString(628));
    m_docPopups[kLayoutPopup]->setTitle(resString(629));
    m_docPopups[kTextObjectPopup]->setTitle(resString(628));
    m_docPopups[kMessageObjectPopup]->setTitle(resString(628));
    m_docPopups[kBlockManagerPopup]->setTitle(resString(630));
    m_docPopups[kDrawPopup]->setTitle(resString(631));
}

// Takes the popup out of the bar without deleting it, so putBackPopups can insert it again for
// another view.
void CMainFrame::takeOutPopup(int popup)
{
    menuBar()->removeAction(m_docPopups[size_t(popup)]->menuAction());
}

// Removes the commands that are not offered outside the two editions tested here. It runs after
// every menu build and every view change; items already removed are simply not found again.
void CMainFrame::removeEditionItems()
{
    if (CKDWinApp::IsVendraEdition() || CKDWinApp::IsKdEdition())
        return;
    for (QMenu* file : {m_docPopups[kFilePopup]}) {
        const QList<QAction*> items = file->actions();
        const qsizetype at = items.indexOf(FindMenuItem(*file, kMelsecNaming));
        if (at < 0)
            continue;
        file->removeAction(items[at]);
        // The separator after the item goes with it, so that two lines do not follow each other.
        if (at + 1 < items.size() && items[at + 1]->isSeparator())
            file->removeAction(items[at + 1]);
    }
    for (uint32_t id : {30059u, 30073u, 30155u}) {
        if (QAction* item = FindMenuItem(*m_docPopups[kSetupPopup], id))
            m_docPopups[kSetupPopup]->removeAction(item);
    }
    if (QMenu* digital = FindSubMenu(*m_docPopups[kGraphicObjectPopup], "&Digital..."))
        digital->removeAction(FindMenuItem(*digital, kOBC));
}

// Fits the document menu to a view kind: all changeable popups are put back first, then those that
// do not belong to the kind are taken out. Starting from the full set makes the result independent
// of the window that was active before.
void CMainFrame::RebuildViewMenus(int viewKind, int offset)
{
    if (!m_barsPlaced) {
        m_barsPlaced = true;
        // The controller bar docks to the right of the standard bar, the language bar to
        // the right of the controller bar; the stored state may then move them.
        addToolBar(Qt::TopToolBarArea, m_controllerBar);
        addToolBar(Qt::TopToolBarArea, m_languageBar);
        // After the last bar is docked, since the stored state can move only bars that the frame
        // already has. Palettes that the state leaves in a bad place are then moved home.
        restoreBarState();
        for (int i = 0; i < PaletteCount; ++i)
            placeIfStray(Palette(i));
        // The restored state may have shown this palette again; it appears on request and not at
        // the start.
        m_palettes[RectWizardPalette]->hide();
        // The pair works as a refresh: the first call hides the palettes, the second shows those
        // that fit the active window. If a suspension is already open, the pair only counts up and
        // down and nothing appears.
        SuspendToolPalettes();
        ResumeToolPalettes();
    }
    if (viewKind == kNoChildFrame) {
        SuspendToolPalettes();
        ResumeToolPalettes();
        return;
    }
    putBackPopups(offset);
    menuAction(kAppAbout, {})->setText(resString(kAbout) + " " + FromAnsi(m_app.GetFileDescription()));
    removeEditionItems();
    if (LanguageToolMenus* menus = GetLanguageToolMenus())
        menus->UpdateMenus(*menuBar());

    // Example: the graphic editor keeps the Layout popup and its own object popup and loses the
    // other four; a kind named in none of these tests loses all six.
    if (viewKind != kSymbolEditor)
        takeOutPopup(kDrawPopup);
    if (viewKind != kBlockDiagram)
        takeOutPopup(kBlockManagerPopup);
    if (viewKind != kAlarmView)
        takeOutPopup(kMessageObjectPopup);
    if (viewKind != kTextEditor)
        takeOutPopup(kTextObjectPopup);
    // Even in the graphic editor one item depends on a setting: it is kept only when "OPCObject"
    // is stored as exactly "Yes"; a missing entry counts as "No".
    if (viewKind != kGraphicEditor) {
        takeOutPopup(kLayoutPopup);
        takeOutPopup(kGraphicObjectPopup);
    } else if (SettingsStore::Instance().GetProfileString(kGeneralSettings, "OPCObject", "No") != "Yes") {
        if (QMenu* digital = FindSubMenu(*m_docPopups[kGraphicObjectPopup], "&Digital..."))
            digital->removeAction(FindMenuItem(*digital, kOBC));
    }

    // Read once per run: a later rebuild of the menus from their resource keeps the item.
    if (!m_loggerChecked) {
        m_loggerChecked = true;
        if (SettingsStore::Instance().GetProfileString(kGeneralSettings, "T30HistoricalLogger") != "Yes") {
            QMenu* functions = m_docPopups[kFunctionsPopup];
            functions->removeAction(FindMenuItem(*functions, kDataLogger));
        }
    }
    m_lastViewKind = viewKind;
}

void CMainFrame::ToggleShowLanguageIndex()
{
    m_showLanguageIndex = !m_showLanguageIndex;
    ResetLanguageCombo();
    UpdateAllViewsOfActiveDoc(nullptr, kRepaintHint, nullptr);
}

void CMainFrame::UpdateAllViews(int32_t hint)
{
    UpdateAllViewsOfActiveDoc(nullptr, hint, nullptr);
}

// Qt keeps override cursors on a stack, so each call with true needs one with false, or the wait
// cursor stays.
void CMainFrame::ShowWaitCursor(bool show)
{
    if (show)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

void CMainFrame::ShowTagbridgeErrors(int32_t controller)
{
    // Asked at every poll while the server reports errors: without the dialog nothing is said.
    if (std::unique_ptr<QDialog> dialog = CreateRegisteredDialog("CDiaTagbridgeErrors", this, std::to_string(controller)))
        dialog->exec();
}

bool CMainFrame::IsAlarmSyncOn() const
{
    return m_app.IsSyncAlarms();
}

bool CMainFrame::IsAlarmSyncManual() const
{
    return m_app.IsSyncAlarmsManual();
}

// Fills the country submenu of the Setup popup anew for the current project, with the character
// sets, the system languages and, when the language tool offers them, the font sizes.
void CMainFrame::RebuildMultiLanguageMenu()
{
    QMenu* setup = m_docPopups[kSetupPopup];
    const QList<QAction*> items = setup->actions();
    // The submenu is found by its position, third in the Setup popup. If the menu resource changes
    // so that no submenu stands there, nothing is done.
    if (items.size() < 3 || !items[2]->menu())
        return;
    QAction* countryItem = items[2];
    DProject* project = GetCurrentProject();
    // With two or more text tables the whole submenu is disabled and its old content stays, since
    // it cannot be opened.
    if (project && project->GetTextTableCount() >= 2) {
        countryItem->setEnabled(false);
        return;
    }
    countryItem->setEnabled(true);
    QMenu* country = countryItem->menu();
    country->clear();
    delete m_characterSetMenu;
    delete m_systemLanguageMenu;
    // The font size menu is a child of the system language menu and was deleted with it, so the
    // pointer is just cleared.
    m_fontSizeMenu = nullptr;
    m_characterSetMenu = new QMenu(resString(14982), country);
    m_systemLanguageMenu = new QMenu(resString(942), country);
    if (LanguageToolMenus* menus = GetLanguageToolMenus()) {
        if (menus->FillCountryMenus(*m_characterSetMenu, *m_systemLanguageMenu)) {
            m_fontSizeMenu = new QMenu(resString(14504), m_systemLanguageMenu);
            menus->FillFontSizeMenu(*m_fontSizeMenu);
            m_systemLanguageMenu->addMenu(m_fontSizeMenu);
        }
    }
    country->addMenu(m_characterSetMenu);
    country->addMenu(m_systemLanguageMenu);
    menuBar()->update();
}

// The palettes are out of the way while the dialog is open and come back whatever the answer.
// After a choice the bars get new texts, the menus are built again and the view's popups are
// arranged by the queued rebuild.
void CMainFrame::OnMenuLanguage()
{
    SuspendToolPalettes();
    CChooseLanguage dialog(this);
    const bool chosen = dialog.exec() == QDialog::Accepted;
    ResumeToolPalettes();
    if (!chosen)
        return;
    relabelBars();
    // The find window still shows the texts of the old language; the next Find makes a new one.
    delete m_findDialog;
    saveBarState();
    m_app.ReloadDocumentMenus();
    PostRebuildMenus();
}

// --- status panes -----------------------------------------------------------------------

void CMainFrame::setPaneIfChanged(uint32_t paneId, const std::string& text, std::string& last)
{
    // The updates come often, so the pane is measured and set only when its text differs from the
    // one shown last. Each pane needs its own stored text for this.
    if (text == last)
        return;
    last = text;
    const QString shown = FromAnsi(text);
    m_statusBar->SetPaneText(paneId, shown);
    m_statusBar->SetPaneWidth(paneId, QFontMetrics(m_statusBar->font()).horizontalAdvance(shown));
    m_statusBar->SetTipText(paneId, shown);
}

// Refreshes the panes from the current project; without a project they are emptied, so nothing of
// a closed project stays.
void CMainFrame::updateStatusPanes()
{
    DProject* project = GetCurrentProject();
    std::string modelName, driverText;
    // The terminal pane takes the model's name from the description of controller 1 and leaves the
    // driver text unused. The driver pane below describes the project's default driver instead,
    // which may be another controller.
    if (project && project->GetDriverDescription(&modelName, &driverText, 1))
        setPaneIfChanged(kTerminalPane, modelName, m_terminalPaneText);
    else
        setPaneIfChanged(kTerminalPane, {}, m_terminalPaneText);

    std::string defaultDriverText;
    if (project && project->GetDriverDescription(nullptr, &defaultDriverText, project->GetDefaultDriverIndex()))
        setPaneIfChanged(kDriverPane, defaultDriverText, m_driverPaneText);
    else
        setPaneIfChanged(kDriverPane, {}, m_driverPaneText);

    Terminal* terminal = project ? project->GetTerminal() : nullptr;
    if (terminal)
        setPaneIfChanged(kSizePane, FormatSizePane(project->GetSize(), terminal->GetProjectMemorySize()),
                         m_sizePaneText);
    else
        setPaneIfChanged(kSizePane, {}, m_sizePaneText);

    // Every update clears the tip of this pane and sets it disabled, independent of the project.
    m_statusBar->SetTipText(CIconStatusBar::kTagServerPane, {});
    m_statusBar->EnablePane(CIconStatusBar::kTagServerPane, false);
}

void CMainFrame::updateLanguageCombo()
{
    DProject* project = GetCurrentProject();
    const bool enabled = project && project->IsMultiLanguageOn();
    m_languageCombo->setEnabled(enabled);
    // Without a project of several languages the box shows none.
    if (!enabled) {
        // Forgetting the project makes the list fill again when the same project later has several
        // languages.
        m_languageComboProject = nullptr;
        m_languageCombo->clear();
        return;
    }
    // The list is filled once for each change of project. Filling it at every update would reset
    // the user's choice and close an open list.
    if (m_languageComboProject == project)
        return;
    m_languageComboProject = project;
    m_languageCombo->clear();
    if (LanguageToolMenus* menus = GetLanguageToolMenus())
        menus->FillLanguageCombo(*m_languageCombo);
}

// --- timer ------------------------------------------------------------------------------

void CMainFrame::OnTimer()
{
    DMain* main = GetMain();
    if (!main)
        return;
    // The tag server calls work on the current project, so each project is made current in turn
    // and the user's own is put back at the end; otherwise commands would act on the last one
    // polled.
    DProject* previous = GetCurrentProject();
    for (int32_t i = 0; i < main->GetCount(); ++i) {
        DContainer::Position position;
        auto* project = dynamic_cast<DProject*>(main->GetAtIndex(i, position));
        if (!project)
            continue;
        SetCurrentProject(project);
        // The same three controller numbers that the document uses when it saves or closes.
        for (int32_t controller : {1, 2, 8})
            PollTagbridge(controller);
    }
    SetCurrentProject(previous);
}

// --- tool palettes ----------------------------------------------------------------------

bool CMainFrame::IsToolPalettesSuspended()
{
    return g_paletteSuspensions > 0;
}

// Hides the palettes while a dialog or a rebuild is in progress. The first suspension does the
// hiding, further ones only count, and each needs its own ResumeToolPalettes. The rectangle wizard
// palette is not part of this.
void CMainFrame::SuspendToolPalettes()
{
    if (g_paletteSuspensions == 0) {
        for (Palette palette : {GraphicPalette, TextPalette, AlignPalette, BlockPalette, SymbolPalette}) {
            if (!m_palettes[palette]->isHidden())
                m_palettes[palette]->hide();
        }
    }
    ++g_paletteSuspensions;
}

// A resume without a suspension is ignored, so the count cannot fall below 0. While an outer
// suspension is open, the Show calls below do nothing, and the last resume brings the palettes
// back.
void CMainFrame::ResumeToolPalettes()
{
    if (g_paletteSuspensions == 0)
        return;
    --g_paletteSuspensions;
    const CKDMdiChildWnd* child = GetActiveChildFrame();
    if (!child)
        return;
    // Shows only what belongs to the active view kind; it need not hide anything, because the
    // suspension did. The alarm view shares the text palette with the text editor.
    switch (child->GetViewKind()) {
    case kAlarmView:
    case kTextEditor:
        ShowTextBlockPalette(true);
        break;
    case kGraphicEditor:
        ShowGraphicBlockPalettes(true);
        break;
    case kBlockDiagram:
        ShowDiagramPalette(true);
        break;
    case kSymbolEditor:
        ShowSymbolEditorPalette(true);
        break;
    default:
        break;
    }
}

// Lists the font sizes that the font field accepts as valid now, and leaves the others out. The
// list is built from nothing each time, so an earlier selection in it is lost. Painting is held
// back meanwhile to avoid flicker.
void CMainFrame::FillFontCombo()
{
    auto* combo = qobject_cast<QComboBox*>(GetBarControl(kFontCombo));
    combo->setUpdatesEnabled(false);
    combo->clear();
    DFFont font;
    for (int n = 0; n < font.GetSizeCount(); ++n) {
        const std::string name = font.GetSizeName(n);
        if (font.IsValidText(name))
            combo->addItem(FromAnsi(name));
    }
    combo->setUpdatesEnabled(true);
}

// Calls every Show method with the answer for the active kind, so palettes of the previous window
// are hidden as well as the new ones shown. While suspended it does nothing; the last resume
// catches up.
void CMainFrame::UpdateToolPalettes()
{
    if (IsToolPalettesSuspended())
        return;
    FillFontCombo();
    // -1 is no view kind, so without a window all of them are hidden.
    const int kind = GetActiveChildFrame() ? GetActiveChildFrame()->GetViewKind() : -1;
    ShowGraphicBlockPalettes(kind == kGraphicEditor);
    ShowTextBlockPalette(kind == kTextEditor || kind == kAlarmView);
    ShowDiagramPalette(kind == kBlockDiagram);
    ShowSymbolEditorPalette(kind == kSymbolEditor);
}

// A minimised window counts as not shown, so its palettes disappear with it.
bool CMainFrame::childShown() const
{
    const CKDMdiChildWnd* child = GetActiveChildFrame();
    return child && !child->isMinimized();
}

// The one place that shows or hides a palette, so placing and focus are handled the same way for
// all of them.
void CMainFrame::showPalette(Palette palette, bool wanted)
{
    CPaletteBar* bar = m_palettes[palette];
    // isHidden is the opposite of shown: when it differs from wanted, the palette is already in
    // the wanted state.
    if (bar->isHidden() != wanted)
        return;
    // Noted before the palette appears, since showing it may change the active window; the last
    // step needs to know who had the keyboard.
    const QWidget* active = QApplication::activeWindow();
    bar->setVisible(wanted);
    if (wanted) {
        // The stored state may still move a palette once the frame is laid out.
        placeIfStray(palette);
        keepPaletteClear(*bar);
        // The window it comes with may be laid out only once the events of its showing
        // are done: its buttons are looked at again then.
        QMetaObject::invokeMethod(
            this,
            [this, bar = QPointer<CPaletteBar>(bar)] {
                // The palette may be gone or hidden again by the time the queued call runs.
                if (bar && bar->isVisible())
                    keepPaletteClear(*bar);
            },
            Qt::QueuedConnection);
    }
    // A palette that appears beside its editor leaves the keyboard with the editor, unless
    // a dialog has it.
    if (wanted && bar->isFloating() && isVisible() && (!active || active == this))
        activateWindow();
}

void CMainFrame::placeIfStray(Palette palette)
{
    // A window system that keeps no position for hidden windows gives back the screen's
    // corner, over the menus; a palette kept off the screen is lost to the user. Either goes
    // to its place inside the client area.
    CPaletteBar* bar = m_palettes[palette];
    const QRect placed = bar->frameGeometry();
    const QRect menus(menuBar()->mapToGlobal(QPoint(0, 0)), menuBar()->size());
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // The palette has to lie on the frame's screen as a whole; one that sticks out at an edge is
    // treated as astray. Docked palettes are left alone, because the layout places them.
    const bool onScreen = !screen || screen->availableGeometry().contains(placed);
    if (!bar->isFloating() || (onScreen && !placed.intersects(menus)))
        return;
    const QRect client(m_mdiArea->mapToGlobal(QPoint(0, 0)), m_mdiArea->size());
    bar->move(paletteHome(palette, placed.size(), client));
}

// Moves a floating palette off the others and off the visible buttons of the active window. It
// tries the left first, then below, and where neither is free it stays at the left, overlapping
// but on the screen.
void CMainFrame::keepPaletteClear(CPaletteBar& bar)
{
    if (!bar.isFloating())
        return;
    // A palette that comes up over another floating one, or over the buttons of the window
    // it serves, moves to their left, so that no palette hides the tools of another or the
    // commands of the form; where the screen leaves no room on the left, it moves below them.
    const QScreen* screen = bar.screen() ? bar.screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    // The rectangles that must stay free, in screen coordinates: the other floating palettes with
    // their frames, and the push buttons of the active window.
    std::vector<QRect> kept;
    for (const CPaletteBar* other : m_palettes) {
        if (other != &bar && !other->isHidden() && other->isFloating())
            kept.push_back(other->frameGeometry());
    }
    if (const CKDMdiChildWnd* child = GetActiveChildFrame(); child && !child->isMinimized()) {
        for (const QPushButton* button : child->findChildren<QPushButton*>()) {
            if (button->isVisible())
                kept.emplace_back(button->mapToGlobal(QPoint(0, 0)), button->size());
        }
    }
    const auto covers = [&kept](const QRect& placed) {
        return std::any_of(kept.begin(), kept.end(), [&placed](const QRect& taken) { return placed.intersects(taken); });
    };
    // Pushes the rectangle past each obstacle it meets and checks again, since the new place may
    // hit another one. Example: against an obstacle whose left edge is 800, the right edge goes to
    // 795. Each push goes the same way, so the search ends at a free place or past the edge of the
    // screen.
    const auto moved = [&](QRect placed, bool leftwards) {
        for (bool again = true; again && (leftwards ? placed.left() >= area.left() : placed.bottom() <= area.bottom());) {
            again = false;
            for (const QRect& taken : kept) {
                if (!placed.intersects(taken))
                    continue;
                if (leftwards)
                    placed.moveRight(taken.left() - kPaletteGap);
                else
                    placed.moveTop(taken.bottom() + 1 + kPaletteGap);
                again = true;
            }
        }
        return placed;
    };
    QRect placed = moved(bar.frameGeometry(), true);
    // The search may have run out over the left edge; this brings the palette back, possibly onto
    // an obstacle, which the next test finds.
    placed.moveLeft(std::max(placed.left(), area.left()));
    if (covers(placed)) {
        // Starts from the original place again and not from the result at the left. It is accepted
        // only when it is free and ends above the lower edge of the screen.
        const QRect below = moved(bar.frameGeometry(), false);
        if (!covers(below) && below.bottom() <= area.bottom())
            placed = below;
    }
    if (placed.topLeft() != bar.frameGeometry().topLeft())
        bar.move(placed.topLeft());
}

// Three things must agree: the caller, the user's setting and a window that is not minimised.
// While palettes are suspended the call neither shows nor hides; the other Show methods follow the
// same pattern.
void CMainFrame::ShowTextBlockPalette(bool show)
{
    if (!IsToolPalettesSuspended())
        showPalette(TextPalette, show && m_view.showTextBlockPalette && childShown());
}

void CMainFrame::ShowDiagramPalette(bool show)
{
    if (!IsToolPalettesSuspended())
        showPalette(BlockPalette, show && m_view.showDiagramPalette && childShown());
}

void CMainFrame::ShowSymbolEditorPalette(bool show)
{
    if (!IsToolPalettesSuspended())
        showPalette(SymbolPalette, show && m_showSymbolEditorPalette && childShown());
}

// Meant for the symbol and text palettes: any palette other than the symbol one changes the text
// palette's setting.
void CMainFrame::ToggleEditorPalette(Palette palette)
{
    int& setting = palette == SymbolPalette ? m_showSymbolEditorPalette : m_view.showTextBlockPalette;
    // The new setting comes from what is on the screen and not from the old setting. If the
    // setting is 1 but the palette is hidden, it stays 1 and the update tries to show it, so the
    // command does what the user sees.
    setting = GetPalette(palette)->isVisible() ? 0 : 1;
    UpdateToolPalettes();
}

// The setting behind a palette, or null for the rectangle wizard, which has none of its own; its
// close box therefore changes no setting.
int* CMainFrame::paletteSetting(Palette palette)
{
    switch (palette) {
    case GraphicPalette: return &m_view.showGraphicBlockPalette;
    case AlignPalette: return &m_view.showAlignPalette;
    case BlockPalette: return &m_view.showDiagramPalette;
    case TextPalette: return &m_view.showTextBlockPalette;
    case SymbolPalette: return &m_showSymbolEditorPalette;
    default: return nullptr;
    }
}

// Depends on the setting of the graphic palette, so turning that one off keeps this one away too.
void CMainFrame::ShowRectWizardPalette(bool show)
{
    if (!IsToolPalettesSuspended())
        showPalette(RectWizardPalette, show && m_view.showGraphicBlockPalette && childShown());
}

void CMainFrame::ShowGraphicBlockPalettes(bool show)
{
    if (IsToolPalettesSuspended())
        return;
    const bool graphic = show && m_view.showGraphicBlockPalette && childShown();
    showPalette(GraphicPalette, graphic);
    // The align palette comes with a selection it can align; a window without a view
    // has nothing against it.
    const CKDView* view = childShown() ? GetActiveChildFrame()->GetView() : nullptr;
    // The align palette has its own setting and can be shown while the graphic palette is turned
    // off.
    showPalette(AlignPalette, show && m_view.showAlignPalette && childShown() && (!view || view->WantsAlignPalette()));
    if (graphic) {
        // Line styles exist on two-colour displays only.
        Terminal* terminal = GetCurrentTerminal();
        const TDisplay* display = terminal ? terminal->GetDisplay() : nullptr;
        // Disabled as well when no terminal or display is known.
        GetBarControl(kLineStyleCombo)->setEnabled(display && display->GetColorCount() < 3);
    }
}

// --- window -----------------------------------------------------------------------------

void CMainFrame::closeActiveDocument()
{
    CKDMdiChildWnd* child = GetActiveChildFrame();
    CKDWinDoc* document = child ? child->GetDocument() : nullptr;
    CKDDocTemplate* docTemplate = m_app.GetDocTemplate();
    if (!document || !docTemplate)
        return;
    // Every window may keep the document open: a view asks about its unsaved edits first.
    for (CKDMdiChildWnd* frame : document->GetFrames()) {
        if (!frame->CanClose())
            return;
    }
    if (document->SaveModified())
        docTemplate->CloseDocument(document);
}

void CMainFrame::cascadeWindows()
{
    m_mdiArea->cascadeSubWindows();
    // Each window keeps its own size, as far as the area holds it from its new place.
    const QSize room = m_mdiArea->viewport()->size();
    for (QMdiSubWindow* window : m_mdiArea->subWindowList()) {
        if (!window->isVisible() || window->isMinimized())
            continue;
        const QRect placed = window->geometry();
        // Example: in an area of 1000 by 700, a window placed at 60, 60 with a size of 980 by 600
        // is cut to 940 by 600. The usable minimum is applied last, so it wins even when the
        // window then reaches past the area.
        const QSize size = placed.size()
                               .boundedTo(QSize(room.width() - placed.x(), room.height() - placed.y()))
                               .expandedTo(CKDMdiChildWnd::GetUsableMinimum());
        if (size != placed.size())
            window->resize(size);
    }
}

// close() calls closeEvent before it returns, so the flag is set just for this one close; a later
// close asks about unsaved projects again.
void CMainFrame::CloseWithoutQuestions()
{
    m_withoutQuestions = true;
    close();
    m_withoutQuestions = false;
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ToolTip && !GetShowToolTips()) {
        // The tip may be meant for a button deep inside a bar, so the parents are searched too.
        // Returning true swallows the event; tips of widgets outside the tool bars and palettes
        // are shown as usual.
        for (auto* widget = qobject_cast<QWidget*>(watched); widget; widget = widget->parentWidget()) {
            if (qobject_cast<CKDToolBar*>(widget) || qobject_cast<CPaletteBar*>(widget))
                return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // Written before the documents close, while windows and palettes still stand as the user left
    // them. If the close is then cancelled, the state is simply written again at the next one.
    writePlacement();
    writeSettings();
    CKDDocTemplate* docTemplate = m_app.GetDocTemplate();
    // The argument tells whether the user may be asked to save. When a document stays open, the
    // event is refused and the program goes on.
    if (docTemplate && !docTemplate->CloseAllDocuments(!m_withoutQuestions)) {
        event->ignore();
        return;
    }
    event->accept();
    // The program ends with its main window.
    QCoreApplication::quit();
}

// Also runs when the last window goes: the active document is then set to null, and the queued
// rebuild changes to the menu without a document.
void CMainFrame::onChildActivated()
{
    CKDMdiChildWnd* child = GetActiveChildFrame();
    SetActiveDocument(child ? child->GetDocument() : nullptr);
    CKDMdiChildWnd::OnMDIActivate(child);
    UpdateFrameTitle();
    PostRebuildMenus();
    // The palettes that came with the window show its view's tools from the start, not the
    // states of the window before it until the program is next idle.
    updateActionStates();
}

// Takes any drag that carries addresses; dropEvent sorts out which of them are files.
void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    CKDDocTemplate* docTemplate = m_app.GetDocTemplate();
    if (!docTemplate)
        return;
    // Each local file is opened as a project in turn, and other addresses in the same drop are
    // passed over.
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            docTemplate->OpenDocumentFile(url.toLocalFile().toStdString());
    }
    event->acceptProposedAction();
}

} // namespace td
