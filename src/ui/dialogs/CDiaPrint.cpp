/*
 * Adds a project tab to the system print dialog and moves the user's choices between its controls
 * and a PrintOptions held by reference. The constructor records what the model, the drivers and
 * the open views offer, builds the tab, then runs LoadOptions and UpdateControls, which both need
 * the finished box map and the table of offers. Later clicks on the boxes that govern others run
 * UpdateControls again. OK, the save button and the preview button share storeAndSave, which
 * refuses bad block numbers before it changes any option.
 */
#include "ui/dialogs/CDiaPrint.h"

#include "core/ProjectAccessors.h"
#include "driverhost/CPLCDriver.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "project/DProject.h"
#include "project/PrintOptions.h"
#include "project/ProjectFileSeam.h"
#include "render/front/TerminalPainter.h"
#include "terminal/Terminal.h"
#include "ui/controls/EditableCombo.h"
#include "ui/dialogs/FieldBinding.h"
#include "ui/dialogs/NumberRange.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewOpening.h"
#include "widgets/DialogItem.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cstdio>
#include <utility>

namespace td {

namespace {

constexpr uint32_t kNoPrinter = 983;
constexpr int kLastBlock = 999;

using Member = int32_t PrintOptions::*;

// The boxes that stand for one member each, with their labels.
struct Box {
    int32_t id;
    const char* label;
    Member member;
};

// Drives creation, loading and storing alike, so a new yes/no option needs an entry here and a
// place in one of buildTab's layouts. The blocks choice and the diagram scale are absent because
// several controls together make up their one value.
constexpr Box kListBoxes[] = {
    {CDiaPrint::kFlyLeaf, "C&over page", &PrintOptions::flyLeaf},
    {CDiaPrint::kContents, "&Contents", &PrintOptions::contents},
    {CDiaPrint::kBlockList, "Bl&ock list", &PrintOptions::blockList},
    {CDiaPrint::kAlarms, "A&larms", &PrintOptions::alarms},
    {CDiaPrint::kTimeChannels, "Ti&me Channels", &PrintOptions::timeChannels},
    {CDiaPrint::kFunctionKeys, "&Function keys", &PrintOptions::functionKeys},
    {CDiaPrint::kLeds, "L&EDs", &PrintOptions::leds},
    {CDiaPrint::kSetup, "Setu&p", &PrintOptions::setup},
    {CDiaPrint::kSymbols, "S&ymbols", &PrintOptions::symbols},
    {CDiaPrint::kTextLibrary, "&Message library", &PrintOptions::textLibrary},
    {CDiaPrint::kPasswords, "&Passwords", &PrintOptions::passwords},
    {CDiaPrint::kMacros, "&Macros", &PrintOptions::macros},
    {CDiaPrint::kDataExchange, "&Data exchange", &PrintOptions::dataExchange},
    {CDiaPrint::kLoggers, "Data loggers", &PrintOptions::loggers},
    {CDiaPrint::kTestList, "Test res&ult", &PrintOptions::testList},
    {CDiaPrint::kIONameList, "I/O name list 1", &PrintOptions::ioNameList},
    {CDiaPrint::kIONameList2, "I/O name list 2", &PrintOptions::ioNameList2},
    {CDiaPrint::kIONameListIntern, "I/O name list internal variables", &PrintOptions::ioNameListIntern},
    {CDiaPrint::kXRef, "I/O Cross &reference", &PrintOptions::xref},
    {CDiaPrint::kXRefAsView, "Print view contents", &PrintOptions::xrefAsView},
    {CDiaPrint::kTextStrips, "&Text strips", &PrintOptions::textStrips},
    {CDiaPrint::kFillTextStripPage, "&Fill textstrip page", &PrintOptions::fillTextStripPage},
    {CDiaPrint::kBlockDiagram, "&Block Manager", &PrintOptions::blockDiagram},
    {CDiaPrint::kBlockDiagramAsView, "Print view contents", &PrintOptions::blockDiagramAsView},
    {CDiaPrint::kDrawTerminal, "Draw terminal", &PrintOptions::drawTerminal},
    {CDiaPrint::kCompact, "C&ompact", &PrintOptions::compact},
};

// The boxes whose part the model may lack: checked at loading only when it offers them,
// and cleared and disabled while it does not.
constexpr int32_t kModelBoxes[] = {
    CDiaPrint::kBlockList, CDiaPrint::kBlocks, CDiaPrint::kSetup, CDiaPrint::kLeds,
    CDiaPrint::kSymbols, CDiaPrint::kAlarms, CDiaPrint::kFunctionKeys, CDiaPrint::kTimeChannels,
    CDiaPrint::kTextLibrary, CDiaPrint::kIONameList, CDiaPrint::kIONameList2,
    CDiaPrint::kIONameListIntern, CDiaPrint::kPasswords, CDiaPrint::kTextStrips,
};

// The boxes of parts the model may lack that are also cleared while the choices are fixed.
constexpr int32_t kFixedClearedBoxes[] = {CDiaPrint::kMacros, CDiaPrint::kDataExchange, CDiaPrint::kLoggers};

// What "Mark &all" and "Mark &none" set.
constexpr int32_t kMarkedBoxes[] = {
    CDiaPrint::kIONameList, CDiaPrint::kIONameList2, CDiaPrint::kIONameListIntern,
    CDiaPrint::kBlockList, CDiaPrint::kXRef, CDiaPrint::kTextStrips, CDiaPrint::kBlockDiagram,
    CDiaPrint::kTextLibrary, CDiaPrint::kSetup, CDiaPrint::kSymbols, CDiaPrint::kLeds,
    CDiaPrint::kFunctionKeys, CDiaPrint::kTimeChannels, CDiaPrint::kAlarms, CDiaPrint::kFlyLeaf,
    CDiaPrint::kContents, CDiaPrint::kPasswords, CDiaPrint::kTestList, CDiaPrint::kBlocks,
    CDiaPrint::kMacros, CDiaPrint::kDataExchange, CDiaPrint::kLoggers,
};

constexpr const char* kScaleTexts[] = {"25 %", "50 %", "75 %", "100 %", "150 %", "200 %", "300 %"};

// The driver of the controller leaves the naming to the designer.
bool NamesOwnIO(CPLCDriver* driver)
{
    // Only the low 16 bits of the answer count: a result of 0x10000 is taken as not enabled.
    return (driver->ION_IsIONamingEnabled() & 0xFFFF) == 0;
}

// The designer prints the controller's name list: its driver (when there is one, or
// always when required) names nothing itself and no name file serves the names.
bool ListsNames(int32_t controller, bool driverRequired)
{
    // Without a driver the answer depends on the caller alone: controller 1 passes false and its
    // list is still offered, controller 2 passes true and its list is not.
    CPLCDriver* driver = GetPlcDriver(controller);
    if (!driver)
        return !driverRequired;
    // With no project open there can be no name file, so the driver's answer decides alone.
    const DProject* project = GetCurrentProject();
    return NamesOwnIO(driver) && (!project || GetIONamingNameFile(*project, controller).empty());
}

// Selects "&Interval:" when the From or To edit takes the focus.
class IntervalOnFocus : public QObject {
public:
    IntervalOnFocus(QAbstractButton* interval, QAbstractButton* all, QObject* parent)
        : QObject(parent), m_interval(interval), m_all(all)
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            // Both radio buttons sit in one exclusive QButtonGroup, so checking the interval also
            // clears the other. setChecked emits no clicked signal, so UpdateControls does not run
            // from here.
            m_all->setChecked(false);
            m_interval->setChecked(true);
        }
        // The event is passed on rather than consumed, so the edit still receives its focus.
        return QObject::eventFilter(watched, event);
    }

private:
    QAbstractButton* m_interval;
    QAbstractButton* m_all;
};

} // namespace

CDiaPrint::CDiaPrint(QPrinter* printer, PrintOptions& options, QWidget* parent)
    : QPrintDialog(printer, parent), m_options(options)
{
    setOption(QAbstractPrintDialog::PrintToFile, true);
    setOption(QAbstractPrintDialog::PrintSelection, false);
    setMinMax(1, 65535);
    Terminal* model = GetCurrentTerminal();
    // Takes one of the model's getters as a member pointer and counts a null object as a part the
    // model lacks. Without a current model it answers false for every getter.
    const auto offers = [model](TObject* (Terminal::*kind)()) { return model && (model->*kind)() != nullptr; };
    TerminalPainter* painter = model ? model->GetTerminalPainter() : nullptr;
    // The lookups use at(), which throws for a missing id, so each id in kModelBoxes and
    // kFixedClearedBoxes needs an entry here, as do the two view boxes and the terminal drawing.
    // The values are a snapshot: a view opened or closed later does not change them.
    m_offered = {
        {kBlockList, offers(&Terminal::GetTOBlock)},
        {kBlocks, offers(&Terminal::GetTOBlock)},
        {kDrawTerminal, offers(&Terminal::GetTOGraphicBlock)},
        {kAlarms, offers(&Terminal::GetTOAlarm)},
        {kTimeChannels, offers(&Terminal::GetTOTimeChannel)},
        {kFunctionKeys, offers(&Terminal::GetTOKey)},
        {kLeds, offers(&Terminal::GetTOLED)},
        {kSetup, offers(&Terminal::GetTOSetup)},
        {kSymbols, offers(&Terminal::GetTOSymbol)},
        {kTextLibrary, offers(&Terminal::GetTOTextLibraryTable)},
        {kTextStrips, painter && !painter->GetTextStrips().empty()},
        {kIONameList, ListsNames(1, false)},
        {kIONameList2, ListsNames(2, true)},
        {kIONameListIntern, model && model->SupportsInternalVariables()},
        {kPasswords, offers(&Terminal::GetTOPassword)},
        {kMacros, offers(&Terminal::GetTOMacroEventContainer)},
        {kDataExchange, offers(&Terminal::GetTODDX)},
        {kLoggers, offers(&Terminal::GetTOLogger)},
        {kBlockDiagramAsView, FindViewOfKind(kViewBlockDiagram) != nullptr},
        {kXRefAsView, FindViewOfKind(kViewIOXReference) != nullptr},
    };
    m_tab = buildTab();
    setOptionTabs({m_tab});
    // The choices are what this dialog is about: their tab opens expanded and in front.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        // The button is recognised by the start of its label, so a label in another language is
        // not matched and the options then stay as the system dialog shows them.
        if (button->text().startsWith("&Options"))
            button->click();
    }
    for (QTabWidget* tabs : findChildren<QTabWidget*>()) {
        if (tabs->indexOf(m_tab) >= 0)
            tabs->setCurrentWidget(m_tab);
    }
    // Loading sets the boxes from code, which emits no clicked signal, so the enabling has to be
    // brought up to date by an explicit call afterwards.
    LoadOptions();
    UpdateControls();
}

// Creates the controls and registers the buttons in m_boxes. m_tab is assigned only after this
// returns, so code in here may use box() for an id already registered but not item(), which
// searches m_tab.
QWidget* CDiaPrint::buildTab()
{
    auto* tab = new QWidget;
    tab->setWindowTitle("Print project");
    auto* grid = new QGridLayout(tab);
    const auto addBox = [this](int32_t id, const char* label) {
        auto* check = DialogItem(new QCheckBox(label), id);
        m_boxes[id] = check;
        return check;
    };
    // All boxes of the table are created before any layout is filled, because the groups below
    // fetch them by id in an order of their own. They have no parent until a layout takes them in.
    for (const Box& entry : kListBoxes)
        addBox(entry.id, entry.label);

    // The lists in two columns.
    const int32_t lists[] = {kFlyLeaf, kContents, kBlockList, kAlarms, kTimeChannels, kFunctionKeys,
                             kLeds, kSetup, kSymbols, kTextLibrary, kPasswords, kMacros,
                             kDataExchange, kLoggers, kTestList, kIONameList, kIONameList2,
                             kIONameListIntern, kCompact};
    auto* listGroup = new QGroupBox("Lists");
    auto* listGrid = new QGridLayout(listGroup);
    int row = 0;
    // The counter runs over cells, not rows: index 2, the block list, lands in row 1, column 0.
    // The 19 entries fill ten rows, the last one standing alone in the left column.
    for (int32_t id : lists) {
        listGrid->addWidget(box(id), row / 2, row % 2);
        ++row;
    }
    grid->addWidget(listGroup, 0, 0, 3, 1);

    // The blocks with their range.
    auto* blocksGroup = new QGroupBox;
    auto* blocks = new QGridLayout(blocksGroup);
    blocks->addWidget(addBox(kBlocks, "&Blocks"), 0, 0, 1, 3);
    auto* include = DialogItem(new QGroupBox("Include"), kInclude);
    auto* includeGrid = new QGridLayout(include);
    auto* all = DialogItem(new QRadioButton("&All"), kAll);
    auto* interval = DialogItem(new QRadioButton("&Interval:"), kInterval);
    m_boxes[kAll] = all;
    m_boxes[kInterval] = interval;
    // Each pair of radio buttons gets a group of its own, so choosing a block range never disturbs
    // the choice between fitting and scaling the diagram.
    auto* range = new QButtonGroup(this);
    range->addButton(all);
    range->addButton(interval);
    m_from = DialogItem(new QLineEdit, kFrom);
    m_to = DialogItem(new QLineEdit, kTo);
    auto* fromLabel = DialogItem(new QLabel("F&rom:"), kFromLabel);
    auto* toLabel = DialogItem(new QLabel("&To:"), kToLabel);
    fromLabel->setBuddy(m_from);
    toLabel->setBuddy(m_to);
    // No length limit: a number out of range is refused with its message on OK.
    for (QLineEdit* edit : {m_from, m_to})
        edit->installEventFilter(new IntervalOnFocus(interval, all, edit));
    includeGrid->addWidget(all, 0, 0, 1, 4);
    includeGrid->addWidget(interval, 1, 0, 1, 4);
    includeGrid->addWidget(fromLabel, 2, 0);
    includeGrid->addWidget(m_from, 2, 1);
    includeGrid->addWidget(toLabel, 2, 2);
    includeGrid->addWidget(m_to, 2, 3);
    blocks->addWidget(include, 1, 0, 1, 3);
    blocks->addWidget(box(kDrawTerminal), 2, 0, 1, 3);
    grid->addWidget(blocksGroup, 0, 1);

    // The Block Manager diagram with its scale.
    auto* diagramGroup = new QGroupBox;
    auto* diagram = new QGridLayout(diagramGroup);
    diagram->addWidget(box(kBlockDiagram), 0, 0, 1, 2);
    auto* fit = DialogItem(new QRadioButton("Fit to page"), kFitToPage);
    auto* scale = DialogItem(new QRadioButton("Scale:"), kScale);
    m_boxes[kFitToPage] = fit;
    m_boxes[kScale] = scale;
    auto* scaling = new QButtonGroup(this);
    scaling->addButton(fit);
    scaling->addButton(scale);
    m_scaleText = DialogItem(new QComboBox, kScaleText);
    // The listed percentages are only suggestions; StoreOptions parses whatever text stands here.
    MakeEditable(*m_scaleText);
    for (const char* text : kScaleTexts)
        m_scaleText->addItem(text);
    diagram->addWidget(fit, 1, 0, 1, 2);
    diagram->addWidget(scale, 2, 0);
    diagram->addWidget(m_scaleText, 2, 1);
    diagram->addWidget(box(kBlockDiagramAsView), 3, 0, 1, 2);
    grid->addWidget(diagramGroup, 1, 1);

    // Cross reference and text strips.
    auto* otherGroup = new QGroupBox;
    auto* other = new QGridLayout(otherGroup);
    other->addWidget(box(kXRef), 0, 0);
    other->addWidget(box(kXRefAsView), 1, 0);
    other->addWidget(box(kTextStrips), 2, 0);
    other->addWidget(box(kFillTextStripPage), 3, 0);
    grid->addWidget(otherGroup, 2, 1);

    // The tab's own buttons.
    auto* buttons = new QHBoxLayout;
    // The push buttons go into m_boxes too, so enable() reaches them by id like the check boxes.
    // Auto-default is switched off so that Enter does not trigger one of them in place of the
    // dialog's own default button.
    const auto addButton = [this, buttons](int32_t id, const char* label, const char* tip) {
        auto* button = DialogItem(new QPushButton(label), id);
        button->setToolTip(tip);
        button->setAutoDefault(false);
        m_boxes[id] = button;
        buttons->addWidget(button);
        return button;
    };
    connect(addButton(kMarkAll, "Mark &all", "Choose every part that can be printed"), &QPushButton::clicked, this,
            [this] { MarkAll(true); });
    connect(addButton(kMarkNone, "Mark &none", "Clear every choice"), &QPushButton::clicked, this,
            [this] { MarkAll(false); });
    connect(addButton(kSaveSettings, "Sa&ve Settings", "Keep these choices without printing"),
            &QPushButton::clicked, this, [this] { storeAndSave(); });
    connect(addButton(kPreview, "Pre&view", "Show the pages with these choices instead of printing"),
            &QPushButton::clicked, this, &CDiaPrint::onPreview);
    connect(addButton(kHelp, "&Help", "Show the help page of this dialog"), &QPushButton::clicked, this, [this] {
        if (CMainFrame* frame = GetMainFrame())
            frame->ShowHelpFor(this);
    });
    buttons->addStretch();
    grid->addLayout(buttons, 3, 0, 1, 2);

    // The clicked signal comes from the user's clicks and not from setChecked, so UpdateControls
    // can clear boxes without calling itself again.
    for (int32_t id : {kBlocks, kAll, kInterval, kBlockDiagram, kFitToPage, kScale, kTextStrips, kXRef})
        connect(box(id), &QAbstractButton::clicked, this, &CDiaPrint::UpdateControls);
    // Typing a first block proposes the same number as the last one: 12 in From puts 12 into To,
    // which can then be raised. textEdited is not emitted by setText, so loading a stored range of
    // 5 to 9 keeps the 9.
    connect(m_from, &QLineEdit::textEdited, m_to, &QLineEdit::setText);
    return tab;
}

bool CDiaPrint::checked(int32_t id) const
{
    return box(id)->isChecked();
}

void CDiaPrint::setChecked(int32_t id, bool on)
{
    box(id)->setChecked(on);
}

QWidget* CDiaPrint::item(int32_t id) const
{
    // Finds a control by its object name, the id in decimal, such as "1016" for the Include group.
    // This serves the labels, edits and group box, which are no buttons and so are not in m_boxes.
    // The callers use the result unchecked, so the id must belong to a control of the tab.
    return m_tab->findChild<QWidget*>(QString::number(id));
}

void CDiaPrint::enable(int32_t id, bool on)
{
    box(id)->setEnabled(on);
}

void CDiaPrint::offerBox(int32_t id, bool editable, bool condition)
{
    // StoreOptions reads a box's tick whether or not it is enabled, so a box whose condition fails
    // must be cleared as well as disabled. When only editable is false the tick stays and is
    // merely locked.
    if (!condition)
        setChecked(id, false);
    enable(id, editable && condition);
}

int CDiaPrint::DoModal()
{
    // The check comes before exec(), so without a usable printer the dialog never appears, and its
    // choices are neither stored nor saved.
    if (!printer() || !printer()->isValid()) {
        GetUserPrompt().ShowMessage(LoadResString(kNoPrinter), {}, UserPrompt::Icon::Warning);
        return QDialog::Rejected;
    }
    return exec();
}

void CDiaPrint::LoadOptions()
{
    // The stored values go in first and the steps below take back what is not offered; in the
    // reverse order a stored choice would tick a missing part again.
    for (const Box& entry : kListBoxes)
        setChecked(entry.id, m_options.*entry.member != 0);
    for (const auto& [id, offered] : m_offered) {
        // The diagram's view box keeps its stored tick even when no such view is open.
        // UpdateControls only disables it, so StoreOptions writes the choice back unchanged.
        if (!offered && id != kBlockDiagramAsView)
            setChecked(id, false);
    }
    // The internal variables' list asks its driver as the other two do.
    if (CPLCDriver* intern = GetPlcDriver(8); !intern || !NamesOwnIO(intern))
        setChecked(kIONameListIntern, false);
    setChecked(kBlocks, m_options.printAll != 0 && m_offered.at(kBlocks));
    // printAll holds three states: 0 prints no blocks, 1 prints all of them, and any other value
    // means the interval. With 0 the All button is preselected, ready for when the user ticks the
    // blocks box.
    const bool interval = m_options.printAll != 0 && m_options.printAll != 1;
    setChecked(kInterval, interval);
    setChecked(kAll, !interval);
    m_from->setText(QString::number(m_options.fromBlock));
    m_to->setText(QString::number(m_options.toBlock));
    // A scale of 0 stands for fitting to the page, and the combo then shows 100 % as a starting
    // value. A stored 75 selects Scale and shows "75 %".
    const bool scaled = m_options.blockDiagramScale != 0;
    setChecked(kScale, scaled);
    setChecked(kFitToPage, !scaled);
    m_scaleText->setCurrentText(scaled ? QString::asprintf("%d %%", m_options.blockDiagramScale) : QString("100 %"));
}

void CDiaPrint::UpdateControls()
{
    // Works from the current ticks, the table of offers and fixedChoices, and can be run at any
    // time once the tab is built. The order matters: boxes that lack their part are cleared first,
    // since the dependent controls further down read those ticks.
    const bool editable = !m_options.fixedChoices;
    for (int32_t id : {kMarkAll, kMarkNone, kBlockDiagram, kXRef, kFlyLeaf, kContents, kTestList, kSaveSettings})
        enable(id, editable);
    for (int32_t id : kModelBoxes)
        offerBox(id, editable, m_offered.at(id));
    // Here fixed choices count as a failed condition, so these boxes lose their ticks, whereas the
    // loop above only locks its boxes.
    for (int32_t id : kFixedClearedBoxes)
        offerBox(id, true, editable && m_offered.at(id));
    // Depends on the text strips box, which the loop over the model's boxes may just have cleared.
    offerBox(kFillTextStripPage, editable, checked(kTextStrips));
    const bool blocks = editable && checked(kBlocks);
    for (int32_t id : {kAll, kInterval, kInclude})
        item(id)->setEnabled(blocks);
    const bool range = blocks && checked(kInterval);
    for (int32_t id : {kFrom, kTo, kFromLabel, kToLabel})
        item(id)->setEnabled(range);
    // Cleared as soon as the blocks are not printed, the choices are fixed or the model has no
    // graphic block, so no stale tick reaches the options.
    offerBox(kDrawTerminal, true, editable && checked(kBlocks) && m_offered.at(kDrawTerminal));
    const bool diagram = editable && checked(kBlockDiagram);
    enable(kBlockDiagramAsView, diagram && m_offered.at(kBlockDiagramAsView));
    enable(kFitToPage, diagram);
    enable(kScale, diagram);
    m_scaleText->setEnabled(diagram && checked(kScale));
    // Unlike the diagram's view box, this one loses its tick when no cross reference view was open
    // as the dialog was built.
    if (!m_offered.at(kXRefAsView))
        setChecked(kXRefAsView, false);
    enable(kXRefAsView, editable && checked(kXRef) && m_offered.at(kXRefAsView));
}

bool CDiaPrint::StoreOptions()
{
    // The framework's exchange: a text that is no whole number first, then the range.
    int32_t from = 0;
    int32_t to = 0;
    // Both numbers are read into locals, so a refusal leaves m_options untouched. The exchange
    // must run before the range check, because it fills the value being checked. Both edits are
    // checked whichever radio button is set.
    for (auto [edit, value] : {std::pair(m_from, &from), std::pair(m_to, &to)}) {
        FieldBinding number;
        number.BindVariable(*value);
        number.SetControl(edit);
        if (!number.ExchangeControl(true) || !CheckNumberRange(edit, *value, 0, kLastBlock))
            return false;
    }
    for (const Box& entry : kListBoxes)
        m_options.*entry.member = checked(entry.id) ? 1 : 0;
    // The counterpart of LoadOptions: 0 with the blocks box clear, 2 with Interval chosen,
    // otherwise 1.
    m_options.printAll = !checked(kBlocks) ? 0 : checked(kInterval) ? 2 : 1;
    m_options.fromBlock = from;
    m_options.toBlock = to;
    // Stays in force when the text does not begin with a number, since sscanf then leaves the
    // variable alone. "75 %" gives 75, as reading stops at the blank. A typed 0 equals the value
    // for fitting to the page and loads as that next time.
    int scale = 100;
    if (checked(kFitToPage))
        scale = 0;
    else
        std::sscanf(m_scaleText->currentText().toLatin1().constData(), "%d", &scale);
    m_options.blockDiagramScale = scale;
    return true;
}

bool CDiaPrint::storeAndSave()
{
    // Storing comes first, so a refused number reaches neither the options nor the settings, and
    // the false result keeps the dialog open for OK and the preview.
    if (!StoreOptions())
        return false;
    // Fixed choices are a view's own set for this print-out, not the user's: they are kept
    // out of the settings, which still hold the user's choices for the next print.
    if (!m_options.fixedChoices)
        m_options.WriteProfile(SettingsStore::Instance());
    return true;
}

void CDiaPrint::MarkAll(bool check)
{
    for (int32_t id : kMarkedBoxes) {
        // Disabled boxes keep their state, so a part the model lacks cannot be ticked this way.
        if (box(id)->isEnabled())
            setChecked(id, check);
    }
    if (!check && box(kDrawTerminal)->isEnabled())
        setChecked(kDrawTerminal, false);
    // The ticks were set from code, so the dependent controls must be updated here. After marking
    // all, this is what enables the range and scale controls.
    UpdateControls();
}

void CDiaPrint::accept()
{
    if (storeAndSave())
        QPrintDialog::accept();
}

void CDiaPrint::onPreview()
{
    if (!storeAndSave())
        return;
    // Set only after the choices were stored, and before the dialog closes, so the caller can rely
    // on it once DoModal returns.
    m_preview = true;
    // The queued call runs from the event loop after this handler has returned, not inside the
    // click while the dialog is still closing. As the frame is the call's context object, Qt drops
    // the call if the frame is destroyed first.
    if (CMainFrame* frame = GetMainFrame())
        QMetaObject::invokeMethod(frame, [frame] { frame->OnCommand(kFilePrintPreview); }, Qt::QueuedConnection);
    // Calls the base directly, because the dialog's own accept() would store and save the choices
    // a second time.
    QPrintDialog::accept();
}

} // namespace td
