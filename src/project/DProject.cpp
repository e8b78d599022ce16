/*
 * Builds a project around a terminal model and the drivers of controllers 1, 2 and 8, and copies,
 * compares and measures it. The constructors fill the fields and bind the model; the parts and
 * driver configurations come later, from CreateParts. Drivers, naming objects and configurations
 * lie in parallel arrays indexed by driverSlot. Changes of model or driver pass through
 * SetTerminal and SetPlcDriver, which keep the naming objects informed. Copying binds the drivers
 * before it copies the parts, and comparing adjusts both projects as it goes.
 */
#include "project/DProject.h"

#include "project/diagram/BlockDiagram.h"
#include "core/ChildSections.h"
#include "core/ProjectAccessors.h"
#include "core/ProjectSetupSeam.h"
#include "core/TextArchive.h"
#include "core/VerifySeam.h"
#include "driverhost/CDriverSelection.h"
#include "driverhost/CRefIOTable.h"
#include "driverhost/CPLCDriver.h"
#include "driverhost/DDriverConfig.h"
#include "driverhost/DIONamingContainer.h"
#include "driverhost/IONamingDrvInt.h"
#include "driverhost/TagbridgeUi.h"
#include "objects/graphics/GraphicTypes.h"
#include "driverhost/DriverCatalogue.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DBlockDiagramSettings.h"
#include "objects/blocks/DKeyField.h"
#include "objects/lists/DDocHeader.h"
#include "objects/lists/DKDPrinterSetup.h"
#include "objects/lists/DKeyContainer.h"
#include "objects/lists/DLEDContainer.h"
#include "objects/lists/DAlarmContainer.h"
#include "objects/lists/DAlarmGroupContainer.h"
#include "objects/lists/DSymbolContainer.h"
#include "objects/lists/DUnicodeCharacters.h"
#include "objects/lists/DMacrosContainer.h"
#include "objects/lists/DPassword.h"
#include "objects/lists/DQkeyContainer.h"
#include "objects/lists/CLangChange.h"
#include "objects/lists/CLangTool.h"
#include "objects/lists/DTextLibrary.h"
#include "objects/lists/DTextStripContainer.h"
#include "objects/lists/DLoggerContainer.h"
#include "objects/lists/DTimeChContainer.h"
#include "objects/lists/DDDXContainer.h"
#include "objects/text/TextTypes.h"
#include "platform/Exceptions.h"
#include "platform/ProgramVersion.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "project/ActiveViewSeam.h"
#include "project/DColorScheme.h"
#include "project/GenericProjectPart.h"
#include "project/ProgramDefaults.h"
#include "setup/DNetPort.h"
#include "setup/DPLCPort.h"
#include "setup/DPTNPort.h"
#include "setup/DPortConfig.h"
#include "setup/DPortSel.h"
#include "setup/DSetup.h"
#include "setup/DSetupAlarm.h"
#include "setup/DSetupMultiLanguage.h"
#include "setup/DSetupNetAccounts.h"
#include "setup/DSetupNetConnections.h"
#include "setup/DSetupNetServices.h"
#include "setup/DSetupUI.h"
#include "setup/SetupRecordTypes.h"
#include "terminal/EditionTables.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "terminal/TerminalCatalogue.h"

namespace td {

namespace {

constexpr const char* kGeneralSection = "General";
constexpr const char* kCurrentLanguageKey = "CurrentLanguage";
// The position is the slot: driverSlot gives the same 0, 1 and 2 for controllers 1, 2 and 8.
// CreateParts and RemakeParts take the controller number of a slot from here.
constexpr int32_t kControllers[] = {1, 2, 8};
// Type ids of the parts, in the order of DProject::Part.
constexpr int32_t kPartTypeIds[] = {72, 10, 21, 19, 25, 22, 23, 24, 20, 105, 96, 98, 109, 111,
                                    114, 114, 114, 26, 86, 12, 144};
// Only the lengths are compared. A new part needs its type id at the same position as its
// enumerator; a wrong order would still compile and create the wrong class.
static_assert(std::size(kPartTypeIds) == static_cast<size_t>(DProject::Part::Count));
// The display kind of a graphic display, whose projects take the model's default colours.
constexpr int32_t kGraphicDisplayKind = 2;

// Message texts of the driver binding.
constexpr uint32_t kTheDriver = 21214;
constexpr uint32_t kSelectingAnother = 786;
constexpr uint32_t kNoOtherDriver = 787;

// The terminal is made only to learn whether the model can be created and is dropped at once.
// Model id 0 is refused before the catalogue is asked.
bool isServedByADriver(int32_t modelId)
{
    std::vector<std::string> drivers;
    return modelId != 0 && TerminalCatalogue::CreateTerminal(modelId) && GetDriverList(drivers, modelId) > 0;
}

int32_t firstServedCatalogueModel()
{
    CatalogueEntry entry;
    for (int32_t index = 0; GetCatalogueModel(index, entry); ++index) {
        if (isServedByADriver(entry.modelId))
            return entry.modelId;
    }
    // The loop left the last model it read in entry, so the first one is read again. An empty
    // catalogue gives 0.
    return GetCatalogueModel(0, entry) ? entry.modelId : 0;
}

// The model of a new project: the chosen one when the edition's catalogue offers it and an
// installed driver serves it; else the first model of the catalogue that one serves (the
// first of the catalogue when none is served). fallback tells which.
int32_t newProjectModelId(bool& fallback)
{
    const int32_t chosen = TerminalCatalogue::GetModelId(GetProfileStringWithDefaults(kGeneralSection, "Terminal"));
    CatalogueEntry entry;
    // The drivers are listed only for a model that the catalogue offers.
    fallback = !IsModelInCatalogue(chosen, entry) || !isServedByADriver(chosen);
    return fallback ? firstServedCatalogueModel() : chosen;
}

CDriverSelection modelDefaultDriver(Terminal& terminal)
{
    std::string driver, protocol, model;
    terminal.GetDefaultDriver(driver, protocol, model);
    return CDriverSelection(driver, protocol, model);
}

// Parts copied one to one, in the order the project copies them; a comparison takes the
// same parts in its own order (below).
constexpr DProject::Part kCopiedParts[] = {
    DProject::Part::TextLibrary,   DProject::Part::Password,      DProject::Part::Blocks,
    DProject::Part::Alarms,        DProject::Part::TimeChannels,  DProject::Part::FunctionKeys,
    DProject::Part::Leds,          DProject::Part::Symbols,       DProject::Part::AlarmGroups,
    DProject::Part::DocHeader,     DProject::Part::PrintSettings, DProject::Part::BlockDiagramSettings,
    DProject::Part::TextStrips,    DProject::Part::IONameList1,   DProject::Part::IONameList2,
    DProject::Part::IONameList8,
};
// The parts a comparison takes after the setup, in the order its differences are listed.
constexpr DProject::Part kComparedParts[] = {
    DProject::Part::Password,    DProject::Part::Blocks,      DProject::Part::Alarms,
    DProject::Part::TimeChannels, DProject::Part::FunctionKeys, DProject::Part::Leds,
    DProject::Part::Symbols,     DProject::Part::AlarmGroups, DProject::Part::TextLibrary,
    DProject::Part::DocHeader,   DProject::Part::BlockDiagramSettings, DProject::Part::TextStrips,
    DProject::Part::PrintSettings, DProject::Part::IONameList1, DProject::Part::IONameList2,
    DProject::Part::IONameList8,
};
// These four are copied after the driver configurations have been written to the drivers, and
// compared at the very end.
constexpr DProject::Part kCopiedLater[] = {
    DProject::Part::Macros, DProject::Part::RecipeSignals, DProject::Part::DataExchange,
    DProject::Part::DataLoggers,
};
// The parts whose compiled size makes up the project's.
constexpr DProject::Part kSizedParts[] = {
    DProject::Part::Blocks,        DProject::Part::Leds,         DProject::Part::Macros,
    DProject::Part::Alarms,        DProject::Part::Symbols,      DProject::Part::TimeChannels,
    DProject::Part::AlarmGroups,   DProject::Part::RecipeSignals, DProject::Part::Password,
    DProject::Part::FunctionKeys,  DProject::Part::TextLibrary,  DProject::Part::DataExchange,
    DProject::Part::DataLoggers,   DProject::Part::Setup,
};

} // namespace

// The index is not checked, so part must be a real part and not Part::Count.
int32_t DProject::GetPartTypeId(Part part)
{
    return kPartTypeIds[static_cast<size_t>(part)];
}

// --- construction ----------------------------------------------------------------------

DProject::DProject()
{
    // The naming objects made here must exist before a driver is bound, because SetPlcDriver uses
    // the one of its slot without a null test.
    initFields();
    bool fallback = false;
    const int32_t modelId = newProjectModelId(fallback);
    std::unique_ptr<Terminal> model = TerminalCatalogue::CreateTerminal(modelId);
    if (model) {
        CDriverSelection selection;
        // A fallback model takes its own default driver. The saved driver settings are read only
        // when the chosen model itself is used.
        if (fallback) {
            selection = modelDefaultDriver(*model);
        } else {
            selection = CDriverSelection(GetProfileStringWithDefaults(kGeneralSection, "DefaultPLCDriverName"),
                                         GetProfileStringWithDefaults(kGeneralSection, "DefaultPLCProtocol"),
                                         GetProfileStringWithDefaults(kGeneralSection, "DefaultPLCModel"));
            // Converted before the tests, so that they and OpenDriver see the same names.
            selection.ConvertLegacyName();
            // Opening is only a trial here: the driver is destroyed at the end of the condition,
            // and SetTerminalAndDrivers opens it again. An incomplete selection is replaced
            // without trying to open it.
            if (selection.GetDriver().empty() || selection.GetProtocol().empty() || selection.GetModel().empty() ||
                !OpenDriver(selection, modelId))
                selection = modelDefaultDriver(*model);
        }
        const CDriverSelection none;
        if (model->IsDriverSupported(selection)) {
            SetTerminalAndDrivers(modelId, &selection, &none);
        } else {
            // A driver may open and still not be one that the model supports. SaveAsDefault is
            // called only on this path; a default chosen above that the model supports is bound
            // without being saved.
            selection = modelDefaultDriver(*model);
            SetTerminalAndDrivers(modelId, &selection, &none);
            selection.SaveAsDefault();
        }
    }
    // Also reached when no terminal could be made. DMain::adopt then sees an invalid project and
    // drops it.
    clearValidWithoutTerminalOrDriver();
}

// Sets a model but binds no driver, and leaves out clearValidWithoutTerminalOrDriver, which would
// mark the project invalid for want of driver 1.
DProject::DProject(ReadTarget)
{
    initFields();
    bool fallback = false;
    SetTerminal(TerminalCatalogue::CreateTerminal(newProjectModelId(fallback)));
}

std::unique_ptr<DProject> DProject::MakeReadTarget()
{
    return std::unique_ptr<DProject>(new DProject(ReadTarget{}));
}

DProject::DProject(int32_t modelId, const CDriverSelection* driver1)
{
    initFields();
    const CDriverSelection none;
    // A null driver1 becomes an empty selection. Controller 1 cannot stay without a driver, so a
    // replacement is then looked for, and the UserException thrown when there is none leaves this
    // constructor.
    SetTerminalAndDrivers(modelId, driver1 ? driver1 : &none, &none);
    clearValidWithoutTerminalOrDriver();
}

// Parts go before the drivers their configurations describe, the drivers last.
DProject::~DProject()
{
    for (auto& part : m_parts)
        part.reset();
    // Resetting by hand fixes the order whatever the class declares; left alone, members are
    // destroyed in the reverse order of their declaration.
    m_terminal.reset();
    for (auto& config : m_driverConfigs)
        config.reset();
    for (auto& driver : m_drivers)
        driver.reset();
}

// Common start of all constructors. The registrations are joined by comma operators that end in
// true, and the static variable makes them run once per process, however many projects follow.
void DProject::initFields()
{
    // The classes of the parts and their children are built in other folders; their
    // factories are filled before the first project is made, so that any project, one read
    // from an archive included, can create every child it stores.
    static const bool typesRegistered =
        (RegisterIONamingTypes(), RegisterTextLibraryTypes(), RegisterSetupMultiLanguageType(), RegisterSetupAlarmType(),
         RegisterSetupRecordTypes(), RegisterPLCPortType(), RegisterPTNPortType(), RegisterNetPortType(),
         RegisterPortConfigTypes(), RegisterPortSelType(), RegisterSetupType(),
         RegisterGraphicTypes(), RegisterPasswordType(), RegisterKeyTypes(), RegisterLEDTypes(), RegisterMacroTypes(), RegisterBlockTypes(),
         RegisterKeyFieldType(), RegisterBlockDiagramSettingsType(), RegisterDocHeaderType(), RegisterPrinterSetupType(),
         RegisterTextTypes(), RegisterTextStripTypes(),
         RegisterTimeChannelTypes(), RegisterQkeyTypes(), RegisterSymbolTypes(), RegisterSetupNetServiceTypes(),
         RegisterSetupNetConnectionTypes(), RegisterSetupNetAccountTypes(), RegisterAlarmTypes(), RegisterDataExchangeTypes(),
         RegisterLoggerTypes(), true);
    (void)typesRegistered;
    // The list is looked up when the callback runs, because the lists do not exist yet and
    // RemakeParts replaces them later. List numbers other than 2 and 8 give the first list. The
    // callback holds this project's address, so a naming object must not be used after the project
    // is gone.
    for (const int32_t controller : {1, 2, 8})
        m_ioNamings[driverSlot(controller)] = std::make_unique<IONamingDrvInt>(controller, [this](int32_t list) {
            const Part part = list == 2 ? Part::IONameList2 : list == 8 ? Part::IONameList8 : Part::IONameList1;
            return dynamic_cast<DIONamingContainer*>(GetPart(part));
        }, this);
    m_langTool = std::make_unique<CLangTool>(*this);
    m_unicodeCharacters = std::make_unique<DUnicodeCharacters>();
    m_langChange = std::make_unique<CLangChange>();
    // The counter is shared by all projects: the first gets 1, the second 2, so two projects in
    // one run can be told apart.
    static uint32_t identities = 0;
    m_languageIdentity = ++identities;
    supportsLoadable.SetValue(true);
    font.SetText("Standard,8x8");
    pattern.SetValue(1);
    lineWidth.SetValue(1);
    textBlockFontSize.SetValue(7);
    graphBlockZoom.SetValue(2);
    reverse.SetValue(false);
    // Starting values for both colours; CreateParts replaces them with the model's own on a
    // graphic display.
    defaultObjectBgColor.SetValue(0);
    defaultObjectFgColor.SetValue(15);
    distrCompany.SetText(GetProgramVersionString("CompanyName"));
    productName.SetText(GetProgramVersionString("ProductName"));
    productVersion.SetText(GetProgramVersionText("ProductVersion"));
    // The editor options the main window keeps in the settings.
    const SettingsStore& settings = SettingsStore::Instance();
    // The settings hold these options as integers: any value but 0 means on, and a missing entry
    // means off.
    showTerminalAround.SetValue(settings.GetProfileInt("Settings", "ShowTerminalAround", 0) != 0);
    reUseIndex.SetValue(settings.GetProfileInt("Settings", "ReUseIndex", 0) != 0);
    useAlarmStack.SetValue(true);
}

bool DProject::ReverseField::IsSupported() const
{
    // Asks a fresh field of the setup's class, so the project's field follows the same rule as the
    // setup's.
    return DSetupUI::ReverseField().IsSupported();
}

// Const because CopyFrom and IsEqualTo call it on projects they hold as const; what changes is the
// setup part, not a member of the project. Without multi-language settings it does nothing.
void DProject::switchOffMultiLanguage() const
{
    if (DSetupMultiLanguage* settings = setupMultiLanguage())
        settings->enable.SetValue(false);
}

void DProject::clearValidWithoutTerminalOrDriver()
{
    // Only controller 1 is required; missing drivers for 2 and 8 leave the project valid. The flag
    // is only cleared here, never set.
    if (!m_terminal || !GetPlcDriver(1))
        SetValid(false);
}

// Makes the parts, then the driver configurations, the default colours and the sizes. The later
// steps run even when a part failed; the result reports only whether all parts were made and are
// valid.
bool DProject::CreateParts(int32_t blockMode)
{
    CurrentProjectScope current(this);
    // Stored before RemakeParts, which reads it when it makes the block list.
    m_blockMode = blockMode;
    const bool complete = RemakeParts();
    // Slot n gets the controller number kControllers[n], so slot 2 is made for controller 8.
    // Configurations from an earlier call are deleted.
    for (size_t n = 0; n < m_driverConfigs.size(); ++n)
        m_driverConfigs[n] = std::make_unique<DDriverConfig>(kControllers[n]);
    if (m_terminal) {
        if (TDisplay* display = m_terminal->GetDisplay(); display && display->GetDisplayKind() == kGraphicDisplayKind) {
            defaultObjectBgColor.SetValue(static_cast<uint32_t>(m_terminal->GetDefaultBgColor()));
            defaultObjectFgColor.SetValue(static_cast<uint32_t>(m_terminal->GetDefaultTextColor()));
        }
    }
    ComputeSize();
    return complete;
}

bool DProject::RemakeParts()
{
    // The block list asks this project's terminal for its system blocks and main block.
    CurrentProjectScope current(this);
    bool complete = true;
    // Each assignment deletes the part that held the slot, so pointers taken from GetPart before
    // this call are no longer valid. One failed part makes the result false, but the loop goes on
    // and fills the other slots.
    for (size_t n = 0; n < m_parts.size(); ++n) {
        // The block mode says whether the block list starts with block 0.
        m_parts[n] = n == static_cast<size_t>(Part::Blocks) ? std::make_unique<DBlockContainer>(m_blockMode)
                                                           : CreateProjectPart(kPartTypeIds[n]);
        complete = complete && m_parts[n] && m_parts[n]->IsValid();
    }
    // The three name lists serve controllers 1, 2 and 8 in that order.
    const Part namingParts[] = {Part::IONameList1, Part::IONameList2, Part::IONameList8};
    // All three lists are made from the same type id, 114, so only SetController tells them apart.
    for (size_t n = 0; n < std::size(namingParts); ++n)
        if (auto* names = dynamic_cast<DIONamingContainer*>(m_parts[static_cast<size_t>(namingParts[n])].get()))
            names->SetController(kControllers[n]);
    // A new project on a model with alarm groups starts with the group "DEFAULT".
    if (auto* groups = dynamic_cast<DAlarmGroupContainer*>(GetPart(Part::AlarmGroups)))
        groups->CreateDefaultGroup();
    return complete;
}

// The new project has the user's model and driver but no parts; those come with CreateParts.
std::unique_ptr<DBase> DProject::CreateNew() const
{
    return std::make_unique<DProject>();
}

// --- fields ------------------------------------------------------------------------------

bool DProject::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DProject&>(object);
    *ref = FieldRef();
    // Export, import, copy and comparison all walk this list, so a field missing from it takes
    // part in none of them. It has 33 fields: n = 32 gives reUseIndex and n = 33 ends the walk.
    DDataField* fields[] = {
        &self.supportsLoadable, &self.plcDriver, &self.plcProtocol, &self.plcModel, &self.font,
        &self.pattern, &self.lineWidth, &self.textBlockFontSize, &self.graphBlockZoom,
        &self.defaultObjectBgColor, &self.defaultObjectFgColor, &self.ioNaming, &self.terminalName,
        &self.ctrlUnit, &self.ctrlUnitVersion, &self.reverse, &self.distrCompany, &self.productName,
        &self.productVersion, &self.colorScheme, &self.showTerminalAround, &self.userId, &self.password,
        &self.tcpipAddress, &self.tcpipTransferPort, &self.tcpipMacCtrlPort, &self.defaultJdtpStation,
        &self.useAlarmStack, &self.plcDriver2, &self.plcProtocol2, &self.plcModel2, &self.ioNaming2,
        &self.reUseIndex,
    };
    if (n < 0 || static_cast<size_t>(n) >= std::size(fields))
        return false;
    ref->field = fields[n];
    return true;
}

// The project adds one level of fields of its own to those of DBase, so a deeper level is passed
// on with one taken off. A null enumerator tells a caller to stop.
FieldEnumerator DProject::GetFieldEnumerator(int32_t level) const
{
    if (IsOwnFieldLevel(level))
        return &DProject::EnumerateFields;
    if (IsBelowFieldLevels(level))
        return nullptr;
    return DBase::GetFieldEnumerator(level - 1);
}

bool DProject::ExportFields(TextArchive& archive) const
{
    if (!DBase::ExportFields(archive) || !ExportFieldList(archive, *this, &DProject::EnumerateFields))
        return false;
    // Opening makes the first language current: a file saved in another one names it, so
    // that it opens in the language whose texts its alarm lines hold.
    // The language maps are a cache of the library, brought up to date before they answer.
    const DTextLibraryTable* current = const_cast<DProject&>(*this).GetCurrentTextTable();
    // With tables 0 and 1, current index 1 writes the pair, while 0 writes nothing and the file
    // stays without the key. Without a current table nothing is written either.
    const bool otherThanFirst = current && !m_userTables.empty() && m_currentIndex != m_userTables.begin()->first;
    return !otherThanFirst || archive.WritePair(kCurrentLanguageKey, std::to_string(m_currentIndex));
}

bool DProject::ImportField(TextArchive& archive)
{
    // The number is only noted here, not applied. The key counts as read even when its value
    // cannot be parsed, which leaves -1.
    if (archive.IsKey(kCurrentLanguageKey)) {
        int32_t index = -1;
        m_savedLanguage = archive.ReadInt(index) ? index : -1;
        return true;
    }
    // DBase is asked only about a key that none of the project's own fields took.
    return ImportFieldList(archive, *this, &DProject::EnumerateFields) || DBase::ImportField(archive);
}

// --- copy, compare, size ---------------------------------------------------------------------

void DProject::CopyFrom(const DBase& other)
{
    // A source of another type, or the project itself, changes nothing.
    const auto* source = dynamic_cast<const DProject*>(&other);
    if (source == nullptr || source == this)
        return;
    // The text library comes along, so every multi-language text keeps its library number;
    // copying each text into a new library entry left the copy with duplicates that no
    // longer compared equal with the source.
    AssignModeScope share(CLangTool::kShareIndex);
    CopyBaseFrom(*source);
    CopyFieldList(*this, *source, &DProject::EnumerateFields);

    // The selections come from the source's open drivers, not from its fields. Controller 8 is not
    // asked about, since SetTerminalAndDrivers decides on it from the model.
    int32_t modelId = 0;
    CDriverSelection selection1, selection2;
    source->GetDriverSelection(&modelId, &selection1, 1);
    source->GetDriverSelection(&modelId, &selection2, 2);
    // The drivers have to be in place before the copied configurations are written to them below.
    SetTerminalAndDrivers(modelId, &selection1, &selection2);

    DBase* setup = GetPart(Part::Setup);
    DBase* sourceSetup = source->GetPart(Part::Setup);
    if (setup && sourceSetup) {
        setup->CopyFrom(*sourceSetup);
        // The copied setup brings the source's setting along, so multi-language is switched off
        // here, and in the source too: copying changes the source's setup.
        switchOffMultiLanguage();
        source->switchOffMultiLanguage();
    }
    for (Part part : kCopiedParts) {
        // A part missing on either side is skipped, and the copy keeps what it had.
        if (GetPart(part) && source->GetPart(part))
            GetPart(part)->CopyFrom(*source->GetPart(part));
    }
    for (size_t n = 0; n < m_driverConfigs.size(); ++n) {
        if (m_driverConfigs[n] && source->m_driverConfigs[n])
            m_driverConfigs[n]->CopyFrom(*source->m_driverConfigs[n]);
    }
    // Written only after all configurations are copied. An empty one is not written, so the driver
    // keeps its own settings.
    for (size_t n = 0; n < m_driverConfigs.size(); ++n) {
        if (m_drivers[n] && m_driverConfigs[n] && m_driverConfigs[n]->GetCount() > 0)
            m_driverConfigs[n]->WriteToDriver(m_drivers[n].get());
    }
    for (Part part : kCopiedLater) {
        if (GetPart(part) && source->GetPart(part))
            GetPart(part)->CopyFrom(*source->GetPart(part));
    }
    // Both were copied with the field list already. Setting them again makes the source's names
    // stand, whatever the driver binding and the copying of parts did to them in between.
    ioNaming.SetText(source->ioNaming.Get());
    ioNaming2.SetText(source->ioNaming2.Get());
    RebuildLanguageTables();
    ComputeSize();
    const_cast<DProject*>(source)->RebuildLanguageTables();
}

// Compares fields, setup, the other parts, driver configurations and the later parts, in that
// order, and stops comparing at the first difference unless validate-all is on. Both projects
// change on the way although they are const: multi-language is switched off, language tables are
// reloaded and controller 8's configurations are read anew.
bool DProject::IsEqualTo(const DBase& other) const
{
    const auto* theirs = dynamic_cast<const DProject*>(&other);
    // An object of another type is reported as a difference of its own, before either project is
    // touched.
    if (theirs == nullptr)
        return AddVerifyPointIfFailed(*this, false, std::string());
    switchOffMultiLanguage();
    theirs->switchOffMultiLanguage();
    // Texts are compared by their wording: each project's references take it from its
    // own language table, whatever numbers the two projects gave them.
    const_cast<DProject*>(this)->ReloadLanguageTexts();
    const_cast<DProject*>(theirs)->ReloadLanguageTexts();

    // With validate-all every difference is reported, so the comparison goes on.
    bool equal = IsSameType(other);
    auto goOn = [&] { return equal || IsValidateAll(); };
    // The comparison stands before "&& equal" so that it still runs, and reports its differences,
    // after an earlier one was found.
    if (goOn())
        equal = CompareFieldList(*this, other, &DProject::EnumerateFields) && equal;
    // Two missing objects count as equal; an object missing on one side only is a difference.
    auto compare = [&](const DBase* mine, const DBase* their) {
        if (!goOn())
            return;
        if (mine && their)
            equal = mine->IsEqualTo(*their) && equal;
        else if (mine != their)
            equal = false;
    };
    compare(GetPart(Part::Setup), theirs->GetPart(Part::Setup));
    for (Part part : kComparedParts) {
        // Only the other project's library is trimmed. Unused texts in this project still count as
        // differences, so it matters which project is asked and which is passed.
        if (part == Part::TextLibrary && goOn()) {
            // The terminal keeps only the library texts that the project uses.
            auto* other = const_cast<DProject*>(theirs);
            other->RebuildLanguageTables();
            other->RemoveUnusedLibraryTexts();
            other->switchOffMultiLanguage();
        }
        compare(GetPart(part), theirs->GetPart(part));
    }
    compare(m_driverConfigs[0].get(), theirs->m_driverConfigs[0].get());
    compare(m_driverConfigs[1].get(), theirs->m_driverConfigs[1].get());
    // Controller 8's strings are what its driver holds now.
    if (goOn() && m_driverConfigs[2] && theirs->m_driverConfigs[2]) {
        m_driverConfigs[2]->ReadFromDriver(m_drivers[2].get());
        theirs->m_driverConfigs[2]->ReadFromDriver(theirs->m_drivers[2].get());
    }
    compare(m_driverConfigs[2].get(), theirs->m_driverConfigs[2].get());
    for (Part part : kCopiedLater)
        compare(GetPart(part), theirs->GetPart(part));
    // Nothing returns between the reload above and this point, so both projects get their tables
    // rebuilt even when they differ.
    const_cast<DProject*>(this)->RebuildLanguageTables();
    const_cast<DProject*>(theirs)->RebuildLanguageTables();
    return AddVerifyPointIfFailed(*this, equal, std::string());
}

int32_t DProject::GetSize() const
{
    // A project without a setup counts as 0, whatever other parts it has.
    if (!GetPart(Part::Setup))
        return 0;
    int32_t size = 0;
    // Missing parts add nothing, and parts outside the list, such as the name lists and the
    // document header, are not counted.
    for (Part part : kSizedParts) {
        if (const DBase* object = GetPart(part))
            size += object->GetSize();
    }
    return size + m_unicodeCharacters->GetSize();
}

// Takes in every part, also those GetSize leaves out. The Unicode characters are a member of their
// own and not in m_parts, so they follow separately.
void DProject::ComputeSize()
{
    for (auto& part : m_parts) {
        if (part)
            part->ComputeSize();
    }
    m_unicodeCharacters->ComputeSize();
}

// --- terminal and drivers ------------------------------------------------------------------

size_t DProject::driverSlot(int32_t controller)
{
    switch (controller) {
    case 1: return 0;
    case 2: return 1;
    case 8: return 2;
    // SIZE_MAX marks an unknown controller. Callers that take the number from outside test for it
    // before they index an array.
    default: return SIZE_MAX;
    }
}

// Returns the old terminal instead of deleting it, so it is still alive while the naming objects
// are given the new one. A caller that ignores the result deletes it.
std::unique_ptr<Terminal> DProject::SetTerminal(std::unique_ptr<Terminal> terminal)
{
    std::unique_ptr<Terminal> old = std::move(m_terminal);
    m_terminal = std::move(terminal);
    // A Tagbridge server hears of every new terminal.
    for (size_t slot = 0; slot < m_ioNamings.size(); ++slot)
        if (m_ioNamings[slot])
            m_ioNamings[slot]->SetProjectInfo(m_drivers[slot].get(), m_terminal.get());
    return old;
}

CPLCDriver* DProject::GetPlcDriver(int32_t controller) const
{
    const size_t slot = driverSlot(controller);
    return slot == SIZE_MAX ? nullptr : m_drivers[slot].get();
}

IONamingDrvInt* DProject::GetControllerIONaming(int32_t controller) const
{
    const size_t slot = driverSlot(controller);
    return slot == SIZE_MAX ? nullptr : m_ioNamings[slot].get();
}

DDriverConfig* DProject::GetDriverConfig(int32_t controller) const
{
    const size_t slot = driverSlot(controller);
    return slot == SIZE_MAX ? nullptr : m_driverConfigs[slot].get();
}

// Installs a driver, or removes the present one when driver is null, and tells the slot's naming
// object. The previous driver is returned, so it lives until the naming object has its successor.
std::unique_ptr<CPLCDriver> DProject::SetPlcDriver(std::unique_ptr<CPLCDriver> driver, int32_t controller)
{
    const size_t slot = driverSlot(controller);
    // The driver passed in is destroyed when an unknown controller is refused.
    if (slot == SIZE_MAX)
        return nullptr;
    std::unique_ptr<CPLCDriver> old = std::move(m_drivers[slot]);
    // Controller 1 exists on every model. The slot is already empty here, so a driver refused for
    // controller 2 or 8 leaves that controller without one.
    bool modelHasController = true;
    if (controller == 2)
        modelHasController = m_terminal && m_terminal->SupportsTwoControllers();
    else if (controller == 8)
        modelHasController = m_terminal && m_terminal->SupportsInternalVariables();
    // A driver for a controller the model lacks is closed at once.
    if (modelHasController)
        m_drivers[slot] = std::move(driver);
    IONamingDrvInt& naming = *m_ioNamings[slot];
    CPLCDriver* installed = m_drivers[slot].get();
    naming.SetDriver(installed);
    naming.SetProjectInfo(installed, m_terminal.get());
    // A driver with the MELSEC naming keeps the name file and the tag server. Without it
    // the tag server goes, and so does the name file unless the driver has the MEW naming;
    // only controller 1 is asked about a tag server.
    const bool tagServer = controller == 1 && naming.IsTagbridgeConnected();
    // No driver counts as supporting neither naming. With a name file and a driver that has only
    // the MEW naming, the file stays attached, but the tag server is still released and the views
    // are updated.
    if ((naming.UsesNameFile() || tagServer) && !(installed && installed->SupportsMelsecIONaming())) {
        if (naming.UsesNameFile() && !(installed && installed->SupportsMewIONaming()))
            naming.AttachNameFile(std::string());
        naming.ReleaseTagbridgeServer();
        if (TagbridgeUi* ui = GetTagbridgeUi())
            ui->UpdateAllViews(IONamingDrvInt::kNameListChangedHint);
    }
    return old;
}

// Fills in what is known even when the answer is false: with a terminal but no driver, modelId is
// set and the selection becomes empty. Without a terminal *modelId is left alone, so callers give
// it a starting value. Either pointer may be null.
bool DProject::GetDriverSelection(int32_t* modelId, CDriverSelection* selection, int32_t controller) const
{
    if (m_terminal && modelId)
        *modelId = m_terminal->GetModelId();
    CPLCDriver* driver = GetPlcDriver(controller);
    if (selection) {
        if (driver) {
            std::string protocol, model;
            driver->GetSelectedPLCModel(protocol, model);
            *selection = CDriverSelection(driver->GetFileTitle(), protocol, model);
        } else {
            *selection = CDriverSelection();
        }
    }
    return m_terminal && driver;
}

// Opens a driver for the model in place of one that could not be had, and tells the user which
// selection failed. The result is never null, because the method throws when no driver opens.
std::unique_ptr<CPLCDriver> DProject::openReplacementDriver(const CDriverSelection& selection, int32_t modelId)
{
    std::unique_ptr<CPLCDriver> replacement = OpenFirstDriver(modelId);
    const std::string text = LoadResString(kTheDriver) + " " + selection.GetDriver() + " -" + selection.GetProtocol() +
                             " -" + selection.GetModel() + " " +
                             LoadResString(replacement ? kSelectingAnother : kNoOtherDriver);
    // Shown before the throw, so the user learns the reason in both cases: a warning when another
    // driver is taken, an error when there is none.
    GetUserPrompt().ShowMessage(text, std::string(), replacement ? UserPrompt::Icon::Warning : UserPrompt::Icon::Error);
    if (!replacement)
        throw UserException();
    return replacement;
}

// Works out which drivers differ from the wanted ones, opens those, and only then installs the
// terminal and the drivers. A null selection counts as an empty one. False means that the model
// could not be made; a missing replacement driver leaves as a UserException instead.
bool DProject::SetTerminalAndDrivers(int32_t modelId, const CDriverSelection* selection1,
                                     const CDriverSelection* selection2)
{
    const CDriverSelection none;
    const CDriverSelection& wanted1 = selection1 ? *selection1 : none;
    const CDriverSelection& wanted2 = selection2 ? *selection2 : none;
    CDriverSelection current1, current2;
    GetDriverSelection(nullptr, &current1, 1);
    GetDriverSelection(nullptr, &current2, 2);

    std::unique_ptr<Terminal> terminal = TerminalCatalogue::CreateTerminal(modelId);
    if (!terminal)
        return false;
    const bool change1 = current1 != wanted1;
    const bool change2 = current2 != wanted2;
    // Compares what the new model can do with what is open now. A model with internal variables
    // and no driver 8 gives a change that opens one; a model without them while driver 8 is open
    // gives a change that removes it.
    const bool change8 = terminal->SupportsInternalVariables() != (GetPlcDriver(8) != nullptr);

    // Everything is opened before anything is installed, so that an abandoned binding
    // leaves the project as it was.
    std::unique_ptr<CPLCDriver> driver1 = change1 ? OpenDriver(wanted1, modelId) : nullptr;
    bool install1 = change1;
    // Controller 1 must end up with a driver. Besides a failed opening, this covers a new project
    // with an empty selection: nothing differs, yet no driver is there. When nothing differs and a
    // driver is open, that driver stays.
    if (!driver1 && (change1 || !GetPlcDriver(1))) {
        driver1 = openReplacementDriver(wanted1, modelId);
        install1 = true;
    }
    std::unique_ptr<CPLCDriver> driver2 = change2 && !wanted2.GetDriver().empty() ? OpenDriver(wanted2, modelId) : nullptr;
    bool install2 = change2;
    // Controller 2 may stay empty: an empty selection opens nothing and shows no message, and
    // install2 then puts null in the slot, which removes the old driver.
    if (!driver2 && change2 && !wanted2.GetDriver().empty())
        driver2 = openReplacementDriver(wanted2, modelId);
    std::unique_ptr<CPLCDriver> driver8 = change8 && terminal->SupportsInternalVariables() ? OpenFallbackDriver() : nullptr;

    // The terminal goes in first, because SetPlcDriver asks m_terminal whether the model has
    // controllers 2 and 8. In the other order the drivers would be judged by the old model.
    SetTerminal(std::move(terminal));
    if (install1)
        SetPlcDriver(std::move(driver1), 1);
    if (install2)
        SetPlcDriver(std::move(driver2), 2);
    if (change8)
        SetPlcDriver(std::move(driver8), 8);
    // The new model may lack controllers the old one had.
    if (!m_terminal->SupportsTwoControllers())
        SetPlcDriver(nullptr, 2);
    if (!m_terminal->SupportsInternalVariables())
        SetPlcDriver(nullptr, 8);
    // While a constructor runs there are no parts yet, so there are no ports to settle.
    if (DBase* setup = GetPart(Part::Setup))
        ResolvePortConflicts(*setup);
    return true;
}

// Opens and installs a driver without comparing it with the present one. Only controller 1 can
// give true, so false for 2 and 8 does not mean that the binding failed.
bool DProject::BindDriver(const CDriverSelection* selection, int32_t controller)
{
    if (driverSlot(controller) == SIZE_MAX)
        return false;
    const CDriverSelection none;
    const CDriverSelection& wanted = selection ? *selection : none;
    const int32_t modelId = m_terminal ? m_terminal->GetModelId() : 0;
    // Controller 8 ignores the selection and takes the fallback driver. Without a terminal the
    // model id passed on is 0.
    std::unique_ptr<CPLCDriver> driver = controller == 8 ? OpenFallbackDriver() : OpenDriver(wanted, modelId);
    if (!driver) {
        // With no driver named, controllers 2 and 8 keep what they have. In the other cases a
        // replacement is looked for, which may throw before anything is installed.
        if (controller != 1 && wanted.GetDriver().empty())
            return false;
        driver = openReplacementDriver(wanted, modelId);
    }
    SetPlcDriver(std::move(driver), controller);
    if (controller != 1)
        return false;
    // Port conflicts are settled only after a change of controller 1's driver, and only once the
    // setup exists.
    if (DBase* setup = GetPart(Part::Setup))
        ResolvePortConflicts(*setup);
    return true;
}

int32_t DProject::GetDefaultDriverIndex() const
{
    // An index of 2 counts only while driver 2 is open; otherwise the answer is 1. The stored
    // index is left as it is, so it counts again when that driver comes back.
    if (m_defaultDriverIndex == 1 || GetPlcDriver(m_defaultDriverIndex))
        return m_defaultDriverIndex;
    return 1;
}

int32_t DProject::RouteToActiveView(CRefIOTable& table)
{
    ActiveViewRouter* router = GetActiveViewRouter();
    // Without a router nothing is routed, and the answer is 0.
    return router ? router->RouteToActiveView(table) : 0;
}

} // namespace td
