/*
 * Chooses a project's terminal model, one or two PLC drivers and the colour scheme, and converts
 * the project to them. The choosers change only the dialog's own members; Validate is where they
 * reach the project, with the old driver and model kept at hand for the conversions. For a new
 * project the dialog creates a working project in its constructor, replaces it in Validate, and
 * removes it in the destructor if it was never applied. Each change of model or first driver must
 * be followed by UpdateController2Controls, since both decide whether a second controller is
 * possible.
 */
#include "ui/project/CDiaProjSet.h"

#include "core/ProjectAccessors.h"
#include "core/Validation.h"
#include "driverhost/CPLCDriver.h"
#include "driverhost/DDriverConfig.h"
#include "driverhost/DriverCatalogue.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/lists/DAlarmGroupContainer.h"
#include "objects/lists/DKeyContainer.h"
#include "platform/CodePage.h"
#include "platform/Exceptions.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "project/DMain.h"
#include "project/DProject.h"
#include "project/ProjectFileSeam.h"
#include "setup/DPortSel.h"
#include "setup/DSetup.h"
#include "setup/SetupAccessors.h"
#include "terminal/EditionTables.h"
#include "terminal/Terminal.h"
#include "terminal/TerminalCatalogue.h"
#include "ui/controls/CColorButton.h"
#include "ui/project/CDiaColorScheme.h"
#include "ui/project/CDialogSelectTerminal.h"
#include "ui/project/CDiaSelectPLC.h"
#include "ui/project/ColorSchemeList.h"
#include "ui/shell/CKDMdiChildWnd.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewOpening.h"
#include "ui/shell/WaitCursor.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

namespace td {

namespace {

constexpr uint32_t kCurrentDefault = 18075;
constexpr uint32_t kTerminalChange = 18003;
constexpr uint32_t kControllerNotSupported = 19001;
constexpr uint32_t kObjectsDeleted = 19004;
constexpr char kColorSchemeSection[] = "ColorScheme";
constexpr char kGeneralSection[] = "General";
constexpr char kSharesTerminal[] = "DRIVER 1";

// The hints of a model change and of a driver change.
constexpr int32_t kSettingsChangedHint = 10;
constexpr int32_t kRedrawHint = 4;
constexpr int32_t kModelChangedHint = 14;
constexpr int32_t kDriversChangedHint = 16;

// The controllers whose IO namings may hold a name file.
constexpr int32_t kNameFileControllers[] = {1, 2, 8};

// The object type whose converter decides whether a view of the kind stays open when the
// model changes; 0 for the kinds that always stay.
int32_t typeShownByViewKind(int32_t kind)
{
    static constexpr std::pair<int32_t, int32_t> kTable[] = {
        {1, 8},    {2, 9},    {3, 6},    {4, 17},   {5, 16},   {6, 5},   {7, 3},
        {9, 7},    {10, 105}, {11, 106}, {12, 142}, {17, 142}, {18, 145},
    };
    for (const auto& [viewKind, type] : kTable) {
        if (viewKind == kind)
            return type;
    }
    // Kind 9 gives type 7, for example, while kind 8 is not in the table and gives 0, so its view
    // stays open.
    return 0;
}

// The settings records a model change gives their defaults when the previous model had
// none of them, in this order.
constexpr DSetup::Member kInitialisedWithNewModel[] = {
    DSetup::Index,   DSetup::SystemSignals, DSetup::Clock,   DSetup::Country, DSetup::Online,
    DSetup::Alarm,   DSetup::UI,            DSetup::Printer, DSetup::PLCPort, DSetup::NetPort,
    DSetup::PTNPort, DSetup::Disk,          DSetup::DataBuffert,
};

std::string currentDefaultName()
{
    // Scheme names are kept in the OEM code page by the dialog, while the list shows them as
    // Unicode; the conversion is made here so that the default can be compared like any other
    // name.
    return Utf8ToOem(LoadResString(kCurrentDefault));
}

// The scheme remembered for a model, by its class name.
std::string rememberedScheme(int32_t modelId)
{
    // An empty result means that no scheme has been remembered for the model yet.
    return SettingsStore::Instance().GetProfileString(kColorSchemeSection, TerminalCatalogue::GetModelName(modelId), "");
}

QGroupBox* groupBox(const char* id, const QString& title, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(id);
    return box;
}

// A group box holding a text and its "Change..." button.
QGroupBox* choiceBox(const char* id, const QString& title, QLabel* text, QPushButton* change, QWidget* parent)
{
    QGroupBox* box = groupBox(id, title, parent);
    auto* layout = new QHBoxLayout(box);
    layout->addWidget(text, 1);
    layout->addWidget(change);
    return box;
}

// Returns the widget with its own type, so that a widget can be created and named within the
// constructor's initialiser list.
template <class Widget>
Widget* named(Widget* widget, const char* id)
{
    widget->setObjectName(id);
    return widget;
}

} // namespace

CDiaProjSet::CDiaProjSet(QWidget* parent) : CDiaProjSet(false, parent) {}

CDiaProjSet::CDiaProjSet(bool newProject, QWidget* parent)
    : CDiaGeneral(parent), m_newProject(newProject), m_model(named(new QLabel(this), "1004")),
      m_driver1(named(new QLabel(this), "1005")), m_driver2(named(new QLabel(this), "1008")),
      m_change2(named(new CColorButton(this), "979")), m_scheme(named(new QLabel(this), "1006")),
      m_changeScheme(named(new QPushButton("Change...", this), "483")), m_models(named(new QComboBox(this), "480")),
      m_schemes(named(new QComboBox(this), "865")), m_driverText(named(new QLineEdit(this), "520"))
{
    Flags() &= ~kTrackEdits;
    setWindowTitle("Project Settings");
    auto* changeModel = named(new QPushButton("Change...", this), "1007");
    auto* change1 = named(new QPushButton("Change...", this), "978");
    m_change2->setText("Change...");
    // The model and scheme lists and the driver text are the dialog's own: never shown.
    m_models->hide();
    // They still serve as data: the model list maps a display name to its model id, and the scheme
    // list's current row is the chosen scheme.
    m_schemes->hide();
    m_driverText->hide();
    m_driverText->setEnabled(false);

    auto* controllers = groupBox("-1", "Controller systems", this);
    auto* controllerLayout = new QVBoxLayout(controllers);
    controllerLayout->addWidget(choiceBox("1041", "Controller &1", m_driver1, change1, controllers));
    m_controller2 = choiceBox("1043", "Controller &2", m_driver2, m_change2, controllers);
    controllerLayout->addWidget(m_controller2);
    m_schemeGroup = choiceBox("1042", "&Color scheme", m_scheme, m_changeScheme, this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(choiceBox("1040", "&Terminal", m_model, changeModel, this));
    layout->addWidget(controllers);
    layout->addWidget(m_schemeGroup);
    layout->addWidget(m_models);
    layout->addWidget(m_schemes);
    layout->addWidget(m_driverText);
    layout->addWidget(buttons);

    // The dialog opens on the terminal's "Change..." and Enter presses OK wherever the focus
    // is: the "Change..." buttons open their choosers only when clicked or given Space.
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setDefault(true);
    QWidget* previous = changeModel;
    // Walking the buttons in this order also builds the tab order, from the terminal's button
    // through the controllers and the scheme to OK and Cancel.
    for (QPushButton* change : {changeModel, change1, static_cast<QPushButton*>(m_change2), m_changeScheme}) {
        change->setAutoDefault(false);
        setTabOrder(previous, change);
        previous = change;
    }
    setTabOrder(previous, ok);
    setTabOrder(ok, buttons->button(QDialogButtonBox::Cancel));

    connect(buttons, &QDialogButtonBox::accepted, this, &CDiaProjSet::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDiaProjSet::reject);
    connect(changeModel, &QPushButton::clicked, this, &CDiaProjSet::OnChangeTerminal);
    connect(change1, &QPushButton::clicked, this, [this] { OnChangeController(1); });
    connect(m_change2, &QPushButton::clicked, this, [this] { OnChangeController(2); });
    connect(m_changeScheme, &QPushButton::clicked, this, &CDiaProjSet::OnChangeColorScheme);

    // The project that was current is remembered before NewProject replaces it. If no project can
    // be created, m_working stays null and the dialog works with empty selections.
    if (m_newProject) {
        DMain* main = GetMain();
        m_previous = GetCurrentProject();
        if (main && main->NewProject())
            m_working = GetCurrentProject();
    } else {
        m_working = GetCurrentProject();
    }
}

// A new project that was not applied is dropped and the earlier one becomes current again. The
// order matters, because discardWorkingProject leaves no current project behind.
CDiaProjSet::~CDiaProjSet()
{
    if (!m_newProject || m_applied)
        return;
    discardWorkingProject();
    SetCurrentProject(m_previous);
}

void CDiaProjSet::discardWorkingProject()
{
    DMain* main = GetMain();
    // The member is cleared at once, so a second call finds nothing left to remove.
    DProject* working = std::exchange(m_working, nullptr);
    if (!main || !working)
        return;
    if (DContainer::Position at = main->Find(working)) {
        // The project is made current for its own removal, and the current project is cleared
        // afterwards so that nothing goes on using the removed one.
        main->SetCurrentProject(working);
        main->RemoveAt(at);
    }
    main->SetCurrentProject(nullptr);
}

// Creates a fresh model object for the chosen id on each call, separate from the one the project
// owns. The caller owns the result and has to expect null.
std::unique_ptr<Terminal> CDiaProjSet::chosenModel() const
{
    return TerminalCatalogue::CreateTerminal(m_modelId);
}

bool CDiaProjSet::DoDataExchange(bool save)
{
    if (save) {
        // With no row selected, as for a model without colours, the last scheme name is kept. The
        // other fields are only shown, so there is nothing else to read back.
        if (m_schemes->currentIndex() >= 0)
            m_schemeName = Utf8ToOem(m_schemes->currentText().toStdString());
        return true;
    }
    m_model->setText(QString::fromStdString(m_displayName));
    // The texts come in different encodings: the driver texts are ANSI, the scheme name is OEM and
    // the model's name is UTF-8.
    m_driver1->setText(FromAnsi(m_text1));
    m_driver2->setText(FromAnsi(m_text2));
    m_driverText->setText(FromAnsi(m_text1));
    m_scheme->setText(QString::fromStdString(OemToUtf8(m_schemeShown)));
    return true;
}

void CDiaProjSet::OnInitItems()
{
    const int bevel = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_change2);
    m_change2->SetColors(QColor(0, 0, 128), Qt::white, Qt::white, QColor(128, 128, 128), bevel);

    DProject* project = m_working;
    if (project) {
        // Only the first call asks for the model id, which belongs to the project as a whole; the
        // second fetches just the driver of controller 2.
        project->GetDriverSelection(&m_modelId, &m_selection1, 1);
        project->GetDriverSelection(nullptr, &m_selection2, 2);
    }
    m_models->clear();
    CatalogueEntry entry;
    // The catalogue is read until it has no entry n. Rows are added in the same order, so n is
    // also the row to select.
    for (int32_t n = 0; GetCatalogueModel(n, entry); ++n) {
        m_models->addItem(QString::fromStdString(entry.text), entry.modelId);
        if (entry.modelId == m_modelId) {
            m_models->setCurrentIndex(n);
            m_displayName = entry.text;
        }
    }
    // A project of a model the catalogue does not offer shows that model by its own name.
    if (m_displayName.empty() && project && project->GetTerminal()) {
        m_displayName = project->GetTerminal()->GetModelName();
        m_models->addItem(QString::fromStdString(m_displayName), m_modelId);
        m_models->setCurrentIndex(m_models->count() - 1);
    }
    if (project) {
        project->GetDriverDescription(nullptr, &m_text1, 1);
        project->GetDriverDescription(nullptr, &m_text2, 2);
    }

    std::unique_ptr<Terminal> model = chosenModel();
    // The scheme list has to be filled for the model before a scheme can be selected in it.
    UpdateColorSchemeControls(model.get());
    if (model && model->IsColorDisplay()) {
        std::string name = project ? project->colorScheme.Get() : std::string();
        // The project's own scheme wins, then the one remembered for the model, then the default
        // entry.
        if (name.empty())
            name = rememberedScheme(m_modelId);
        selectSchemeExactly(name.empty() ? currentDefaultName() : name);
    }
    // This runs after the texts and selections were loaded, because it clears those of controller
    // 2 when the model or the first driver rules it out.
    UpdateController2Controls(model.get());
    UpdateData(false);
}

void CDiaProjSet::selectSchemeExactly(const std::string& oemName)
{
    const int found = m_schemes->findText(QString::fromStdString(OemToUtf8(oemName)), Qt::MatchFixedString);
    // A name that is not found gives -1, which is raised to 0 and selects the first entry; an
    // empty list keeps -1, meaning no selection. MatchFixedString without the case flag ignores
    // upper and lower case.
    m_schemes->setCurrentIndex(m_schemes->count() > 0 ? std::max(found, 0) : -1);
    showSelectedScheme();
}

void CDiaProjSet::showSelectedScheme()
{
    m_schemeShown = m_schemes->currentIndex() >= 0 ? Utf8ToOem(m_schemes->currentText().toStdString()) : std::string();
    // An empty selection clears the shown text only. m_schemeName keeps the last real name, so it
    // is still there as the starting point for the scheme dialog.
    if (!m_schemeShown.empty())
        m_schemeName = m_schemeShown;
}

void CDiaProjSet::UpdateColorSchemeControls(Terminal* model)
{
    const bool colour = model && model->IsColorDisplay();
    m_changeScheme->setEnabled(colour);
    m_schemes->setEnabled(colour);
    m_schemeGroup->setEnabled(colour);
    if (colour) {
        FillColorSchemeList(m_schemes, *model);
    } else {
        m_schemes->clear();
        m_schemeShown.clear();
    }
}

// A second controller needs two things: a model that supports two, and a first driver that answers
// 1 when asked whether it shares the terminal. If either is missing, any second driver already
// chosen is dropped, so Validate does not pass on a selection the user can no longer see or
// change.
void CDiaProjSet::UpdateController2Controls(Terminal* model)
{
    bool possible = false;
    if (model && model->SupportsTwoControllers()) {
        // The driver is opened just for this question and released at the end of the block. When
        // it cannot be opened, a second controller counts as impossible.
        std::unique_ptr<CPLCDriver> driver1 = OpenDriver(m_selection1, m_modelId);
        possible = driver1 && driver1->GetDriverSupportsTerminal(kSharesTerminal) == 1;
    }
    m_controller2->setEnabled(possible);
    m_change2->setEnabled(possible);
    if (!possible) {
        m_text2.clear();
        m_selection2 = CDriverSelection();
    }
}

void CDiaProjSet::OnChangeTerminal()
{
    CDialogSelectTerminal dialog(this);
    dialog.SetCatalogue(*m_models, m_displayName);
    if (dialog.exec() != 1)
        return;
    m_displayName = dialog.GetCurrent();
    UpdateData(false);
    OnTerminalSelected();
}

void CDiaProjSet::OnTerminalSelected()
{
    // The list holds the catalogue and, when the project's model is not in it, that model.
    const int row = m_models->findText(QString::fromStdString(m_displayName), Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (row < 0)
        return;
    m_modelId = m_models->itemData(row).toInt();
    // Set only when the user picks a terminal here; StoreToProject relies on that to leave the
    // default terminal alone otherwise.
    m_modelName = TerminalCatalogue::GetModelName(m_modelId);
    m_models->setCurrentIndex(row);
    std::unique_ptr<Terminal> model = chosenModel();
    UpdateColorSchemeControls(model.get());
    // The selection is cleared first, so that a scheme of the previous model cannot be taken over.
    // A colour model then gets its remembered scheme or the default.
    m_schemes->setCurrentIndex(-1);
    if (model && model->IsColorDisplay()) {
        const std::string remembered = rememberedScheme(m_modelId);
        selectSchemeExactly(remembered.empty() ? currentDefaultName() : remembered);
    }
    showSelectedScheme();
    UpdateController2Controls(model.get());
    UpdateData(false);
}

void CDiaProjSet::OnChangeController(int controller)
{
    std::unique_ptr<Terminal> model = chosenModel();
    if (!model)
        return;
    // The references pick the members of the controller in question, so the code below writes the
    // result back without asking again which one it is.
    CDriverSelection& selection = controller == 1 ? m_selection1 : m_selection2;
    std::string& text = controller == 1 ? m_text1 : m_text2;
    // Controller 2's chooser gets selection 2 for both.
    CDiaSelectPLC dialog(*model, selection, m_selection2, controller, this);
    if (dialog.exec() == QDialog::Accepted) {
        selection = dialog.GetSelection();
        text = dialog.GetResultText();
    }
    // A new first driver may allow or forbid the second controller, so the check runs after either
    // chooser, even when it was cancelled.
    UpdateController2Controls(model.get());
    UpdateData(false);
}

void CDiaProjSet::OnChangeColorScheme()
{
    // Reads the selected scheme into m_schemeName, from which the scheme dialog starts.
    UpdateData(true);
    std::unique_ptr<Terminal> model = chosenModel();
    if (!model)
        return;
    // The scheme dialog works for the chosen model; the project keeps its own model object,
    // which its open views hold.
    CDiaColorScheme dialog(this);
    dialog.SetTerminal(model.get());
    dialog.SetSchemeName(m_schemeName);
    // Apply stays available only while the current terminal has a colour display and belongs to
    // the same family as the chosen model; otherwise the scheme could not be shown on the open
    // project.
    Terminal* current = GetCurrentTerminal();
    if (!current || !current->IsColorDisplay() || current->GetFamilyName() != model->GetFamilyName())
        dialog.DisableApply();
    if (dialog.exec() == QDialog::Accepted) {
        m_schemeName = dialog.GetSchemeName();
        // The list is filled again before the selection, so that the dialog's scheme is looked up
        // among the current entries rather than those from before it opened.
        FillColorSchemeList(m_schemes, *model);
        SelectColorScheme(m_schemes, m_schemeName);
        showSelectedScheme();
    }
    UpdateData(false);
}

void CDiaProjSet::OnOK()
{
    try {
        CDiaGeneral::OnOK();
    } catch (const UserException&) {
        // No driver could be loaded for the model and the user was told: the dialog stays open.
    }
}

// Applies the choices to the project in a fixed order: create the new project if needed, note the
// old model and drivers, check the new ones, set them, convert, refresh the driver configurations
// and set the colours. It returns false as soon as a step fails.
bool CDiaProjSet::Validate()
{
    // Cleared here and set only at the very end, so an early return or an exception leaves a new
    // project marked for removal by the destructor.
    m_applied = false;
    if (m_newProject) {
        // The working project made earlier, by the constructor or by a previous OK that failed, is
        // replaced by one created with the chosen model and first driver.
        discardWorkingProject();
        DMain* main = GetMain();
        if (!main || !main->NewProject(m_modelId, &m_selection1))
            return false;
        m_working = GetCurrentProject();
    }
    DProject* project = GetCurrentProject();
    if (!project || !project->GetTerminal())
        return false;
    // These have to be read before SetTerminalAndDrivers overwrites them: they decide what counts
    // as changed and are what changeModel goes back to.
    int32_t oldModelId = 0;
    CDriverSelection old1, old2;
    project->GetDriverSelection(&oldModelId, &old1, 1);
    project->GetDriverSelection(nullptr, &old2, 2);

    std::unique_ptr<Terminal> newModel = chosenModel();
    if (!newModel)
        return false;
    // No second driver is no driver the model could refuse.
    if (!newModel->IsDriverSupported(m_selection1) ||
        (newModel->SupportsTwoControllers() && m_selection2 != CDriverSelection() &&
         !newModel->IsDriverSupported(m_selection2))) {
        SetValidationMessage(LoadResString(kControllerNotSupported));
        return false;
    }
    // The name files are noted while the old drivers are still in place, because changeModel may
    // have to attach them again after going back.
    keepNameFiles(*project);
    if (!project->SetTerminalAndDrivers(m_modelId, &m_selection1, &m_selection2))
        return false;

    WaitCursor wait;
    const bool driversChanged = m_selection1 != old1 || m_selection2 != old2;
    {
        // The conversions read the old driver and model while they run.
        std::unique_ptr<CPLCDriver> previousDriver = OpenDriver(old1, oldModelId);
        std::unique_ptr<Terminal> previousModel =
            previousDriver ? TerminalCatalogue::CreateTerminal(oldModelId) : nullptr;
        // The conversions get both the old driver and the old model or neither, so they do not
        // meet a half-filled pair.
        if (!previousModel)
            previousDriver.reset();
        // Declared after the two objects it points to, so it is destroyed before them and the
        // scope ends while both still exist.
        PreviousDriverAndTerminalScope previous(previousDriver.get(), previousModel.get());

        // The project already carries the new model at this point, so comparing its id with the
        // saved one shows whether the model really changed.
        if (project->GetTerminal()->GetModelId() != oldModelId) {
            if (!changeModel(*project, oldModelId, old1, old2, *newModel))
                return false;
            // Without the previous model it cannot be told which settings are new, so they are
            // left as they are.
            if (previousModel)
                initSettingsNewInModel(*project, *previousModel);
            if (!m_newProject) {
                for (int32_t hint : {kSettingsChangedHint, kRedrawHint, kModelChangedHint})
                    UpdateAllViewsOfActiveDoc(nullptr, hint, nullptr);
            }
        } else if (m_newProject) {
            // A new project that already has the chosen model goes through no model change, so its
            // default keys and setup are filled in here.
            if (auto* keys = dynamic_cast<DKeyContainer*>(project->GetPart(DProject::Part::FunctionKeys)))
                keys->StoreModelDefaultKeys();
            if (DBase* setup = project->GetPart(DProject::Part::Setup))
                setup->Init();
        }
        if (auto* setup = dynamic_cast<DSetup*>(project->GetPart(DProject::Part::Setup))) {
            // Only the port of a controller whose driver changed is synchronised; the other keeps
            // its settings.
            if (m_selection1 != old1)
                setup->SyncControllerPort(1);
            if (m_selection2 != old2)
                setup->SyncControllerPort(2);
        }
        if (CMainFrame* frame = GetMainFrame())
            frame->PostRebuildMenus();
        if (!m_newProject && driversChanged) {
            // This must stay inside the block: the conversion of the I/O addresses needs the old
            // driver that the scope provides. The views are told only once it is done.
            project->ConvertIOToNewDriver();
            UpdateAllViewsOfActiveDoc(nullptr, kDriversChangedHint, nullptr);
            if (DPortSel* ports = GetSetupPortSel())
                ports->SyncPortConfigs();
        }
        project->GetTerminal()->ResetCodePage();
    }
    for (int32_t controller : {1, 2, 8}) {
        // A controller without a driver or without a configuration is skipped; 8 is handled like
        // the two PLC controllers.
        CPLCDriver* driver = project->GetPlcDriver(controller);
        if (DDriverConfig* config = project->GetDriverConfig(controller); driver && config)
            config->ReadFromDriver(driver);
    }
    // The scheme comes last, when the project has its final model and its parts are ready to take
    // the colours.
    applyColorScheme(*project, *newModel);
    m_applied = true;
    return true;
}

// Moves the project from the old model to the new one. On true the project has the new model; when
// the user declines or the adaptation does not finish, it returns false with the name files
// attached again and kEndAsCancel set, which the other failures in Validate do not set.
bool CDiaProjSet::changeModel(DProject& project, int32_t oldModelId, const CDriverSelection& old1,
                              const CDriverSelection& old2, Terminal& newModel)
{
    // The test run needs the new model in place; the change itself starts from the old one.
    const bool removesObjects = project.OnTerminalChange(false);
    project.SetTerminalAndDrivers(oldModelId, &old1, &old2);
    // The question is put only for an existing project that would lose objects. It comes before
    // any view is closed or any object converted, so declining costs nothing.
    if (removesObjects && !m_newProject &&
        GetUserPrompt().Ask(LoadResString(kObjectsDeleted), LoadResString(kTerminalChange),
                            UserPrompt::Buttons::OkCancel, UserPrompt::Icon::Warning,
                            UserPrompt::Answer::Ok) != UserPrompt::Answer::Ok) {
        restoreNameFiles(project);
        Flags() |= kEndAsCancel;
        return false;
    }
    if (!m_newProject)
        closeViewsWithoutConverter(newModel);
    // A Cancel of the adaptation's progress puts the project back as it was.
    if (!project.ChangeTerminalModel(m_modelId, &m_selection1, &m_selection2)) {
        restoreNameFiles(project);
        Flags() |= kEndAsCancel;
        return false;
    }
    return true;
}

// Slot n belongs to entry n of kNameFileControllers, so slot 2 holds the file of controller 8. An
// empty string means that the controller had none.
void CDiaProjSet::keepNameFiles(const DProject& project)
{
    for (size_t n = 0; n < m_nameFiles.size(); ++n)
        m_nameFiles[n] = GetIONamingNameFile(project, kNameFileControllers[n]);
}

void CDiaProjSet::restoreNameFiles(DProject& project) const
{
    for (size_t n = 0; n < m_nameFiles.size(); ++n) {
        const int32_t controller = kNameFileControllers[n];
        // Only a file that was there before and is missing now is attached again; a controller
        // that still has its name file is left alone, which avoids reading it a second time.
        if (!m_nameFiles[n].empty() && GetIONamingNameFile(project, controller).empty())
            AttachIONamingNameFile(project, controller, m_nameFiles[n]);
    }
}

void CDiaProjSet::closeViewsWithoutConverter(Terminal& newModel)
{
    CKDWinDoc* document = GetActiveDoc();
    if (!document)
        return;
    // The loop runs over a copy, because closing a frame or opening the block list changes the
    // document's own list.
    const std::vector<CKDMdiChildWnd*> frames = document->GetFrames();
    for (CKDMdiChildWnd* frame : frames) {
        const int32_t type = typeShownByViewKind(frame->GetViewKind());
        // A view stays if its kind has no deciding type, or if the new model has a converter for
        // that type.
        if (type == 0 || newModel.GetTOForType(type))
            continue;
        // The document keeps a window: the block list opens before its last one closes.
        if (document->GetFrames().back() == frame) {
            OpenBlockListView();
            // Still one frame means that the block list added no window, so this one is kept. With
            // two unsupported views, the first closes, the block list opens for the second, the
            // count is 2 and the second closes as well.
            if (document->GetFrames().size() == 1)
                continue;
        }
        frame->CloseFromDocument();
    }
    // The document stays the active one when its active window closed.
    CMainFrame* mainFrame = GetMainFrame();
    if (mainFrame && GetActiveDoc() != document && !document->GetFrames().empty())
        mainFrame->GetMdiArea()->setActiveSubWindow(document->GetFrames().front());
}

// Gives defaults to what the new model adds. The function keys are set in any case; a settings
// record is initialised only if the new model supports it and the previous one had no converter
// for its type, so values the user entered under the old model survive.
void CDiaProjSet::initSettingsNewInModel(DProject& project, Terminal& previous)
{
    if (auto* keys = dynamic_cast<DKeyContainer*>(project.GetPart(DProject::Part::FunctionKeys)))
        keys->StoreModelDefaultKeys();
    auto* setup = dynamic_cast<DSetup*>(project.GetPart(DProject::Part::Setup));
    if (!setup || !setup->IsSupportedByTerminal())
        return;
    for (DSetup::Member member : kInitialisedWithNewModel) {
        DBase* record = setup->GetMember(member);
        if (record && record->IsSupportedByTerminal() && !previous.GetTOForType(record->GetTypeId()))
            record->Init();
    }
}

// A model without colours gets an empty scheme name and nothing is remembered for it. For a colour
// model the name is stored both in the project and in the settings, under the class name that
// rememberedScheme looks up the next time the model is chosen.
void CDiaProjSet::applyColorScheme(DProject& project, Terminal& newModel)
{
    if (!newModel.IsColorDisplay()) {
        project.SetColorScheme("");
        return;
    }
    SettingsStore::Instance().WriteProfileString(kColorSchemeSection, TerminalCatalogue::GetModelName(m_modelId),
                                                 m_schemeName);
    project.SetColorScheme(m_schemeName);
    // An existing project keeps the colours its objects already have; only the scheme's name
    // changes there.
    if (!m_newProject)
        return;
    // The default alarm group and the blocks of a new project take the scheme's colours.
    if (auto* groups = dynamic_cast<DAlarmGroupContainer*>(project.GetPart(DProject::Part::AlarmGroups))) {
        // The group is removed and created again after SetColorScheme, since it takes its colours
        // when it is created.
        groups->RemoveDefaultGroup();
        groups->CreateDefaultGroup();
    }
    if (auto* blocks = dynamic_cast<DBlockContainer*>(project.GetPart(DProject::Part::Blocks)))
        blocks->ApplyColorSchemeToBlocks();
}

void CDiaProjSet::StoreToProject()
{
    // Empty unless a terminal was picked in this dialog, so a mere change of driver or scheme does
    // not alter the default terminal for later projects.
    if (!m_modelName.empty())
        SettingsStore::Instance().WriteProfileString(kGeneralSection, "Terminal", m_modelName);
    // Only the first controller's driver becomes the default; the second is not remembered.
    m_selection1.SaveAsDefault();
}

} // namespace td
