#include "project/ProjectFile.h"

#include "core/ProjectAccessors.h"
#include "core/ProjectSetupSeam.h"
#include "core/SizeTracking.h"
#include "core/TextArchive.h"
#include "core/TypeRegistry.h"
#include "core/TypeRegistrySeam.h"
#include "driverhost/CDriverSelection.h"
#include "driverhost/CPLCDriver.h"
#include "driverhost/DDriverConfig.h"
#include "driverhost/DIONamingContainer.h"
#include "driverhost/DriverCatalogue.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/blocks/SystemBlockDefaults.h"
#include "objects/lists/CLangTool.h"
#include "objects/lists/StoredTextsScope.h"
#include "platform/Exceptions.h"
#include "platform/FileReader.h"
#include "platform/Files.h"
#include "platform/LargePageHeapScope.h"
#include "platform/Numbers.h"
#include "platform/ProgramVersion.h"
#include "platform/ProgressSink.h"
#include "platform/StringTable.h"
#include "platform/TextCompare.h"
#include "platform/UserPrompt.h"
#include "project/DProject.h"
#include "project/GenericProjectPart.h"
#include "project/LegacyControllerUnit.h"
#include "project/ProjectFileSeam.h"
#include "terminal/EditionTables.h"
#include "terminal/Terminal.h"
#include "terminal/TerminalCatalogue.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace td {

namespace {

constexpr int32_t kHeaderLine = 12;  // the edition string that opens the file
constexpr uint32_t kUnknownTerminal = 34001;
constexpr uint32_t kFileWasCreatedWith = 34002;
constexpr uint32_t kFileWillBeSavedAs = 34003;
constexpr uint32_t kFile = 34004;
constexpr uint32_t kStillSave = 34005;
constexpr uint32_t kOlderVersion = 34006;
constexpr uint32_t kReading = 34007;

constexpr int32_t kControllers[] = {1, 2, 8};
constexpr int32_t kDriverConfigType = DDriverConfig::kTypeId;
constexpr int32_t kNameListType = 114;
constexpr int32_t kSetupType = 72;

bool g_directoryBatchSave = false;

// The sub-sections of the project in the order they are written: a part, the driver
// configuration of a controller, or the IO naming of a controller.
enum class Slot { Part, DriverConfig, IONaming };
struct Section {
    Slot slot;
    DProject::Part part;
    int32_t controller;
};
constexpr Section kWriteOrder[] = {
    {Slot::Part, DProject::Part::Setup, 0},
    {Slot::DriverConfig, DProject::Part::Count, 1},
    {Slot::DriverConfig, DProject::Part::Count, 2},
    {Slot::DriverConfig, DProject::Part::Count, 8},
    {Slot::IONaming, DProject::Part::Count, 1},
    {Slot::IONaming, DProject::Part::Count, 2},
    {Slot::IONaming, DProject::Part::Count, 8},
    {Slot::Part, DProject::Part::TextLibrary, 0},
    {Slot::Part, DProject::Part::Password, 0},
    {Slot::Part, DProject::Part::Blocks, 0},
    {Slot::Part, DProject::Part::TimeChannels, 0},
    {Slot::Part, DProject::Part::Alarms, 0},
    {Slot::Part, DProject::Part::FunctionKeys, 0},
    {Slot::Part, DProject::Part::Leds, 0},
    {Slot::Part, DProject::Part::Symbols, 0},
    {Slot::Part, DProject::Part::AlarmGroups, 0},
    {Slot::Part, DProject::Part::DocHeader, 0},
    {Slot::Part, DProject::Part::PrintSettings, 0},
    {Slot::Part, DProject::Part::BlockDiagramSettings, 0},
    {Slot::Part, DProject::Part::TextStrips, 0},
    {Slot::Part, DProject::Part::IONameList1, 0},
    {Slot::Part, DProject::Part::IONameList2, 0},
    {Slot::Part, DProject::Part::IONameList8, 0},
    {Slot::Part, DProject::Part::Macros, 0},
    {Slot::Part, DProject::Part::RecipeSignals, 0},
    {Slot::Part, DProject::Part::DataExchange, 0},
    {Slot::Part, DProject::Part::DataLoggers, 0},
};

// A text of the running program's version record; fallback when it has none.
std::string programVersionString(const char* key, const std::string& fallback)
{
    std::string value = GetProgramVersionString(key);
    return value.empty() ? fallback : value;
}

DProject::Part nameListOf(int32_t controller)
{
    switch (controller) {
    case 1: return DProject::Part::IONameList1;
    case 2: return DProject::Part::IONameList2;
    case 8: return DProject::Part::IONameList8;
    default: return DProject::Part::Count;
    }
}

bool isPartType(int32_t typeId)
{
    for (size_t n = 0; n < static_cast<size_t>(DProject::Part::Count); ++n) {
        if (DProject::GetPartTypeId(static_cast<DProject::Part>(n)) == typeId)
            return true;
    }
    return false;
}

// The object a sub-section is read into. Parts whose classes are not built yet are read
// into their generic form, so their contents survive a load and a save. A nested project
// section is never read as an object.
std::unique_ptr<DBase> createSectionObject(int32_t typeId)
{
    if (typeId == 0 || typeId == DProject::kTypeId)
        return nullptr;
    // Controller 0: a section without a valid DriverIndex names no controller.
    if (typeId == kDriverConfigType)
        return std::make_unique<DDriverConfig>(0);
    if (isPartType(typeId))
        return CreateProjectPart(typeId);
    return std::unique_ptr<DBase>(CreateObjectOfType(typeId));
}

// The value of an object's "DriverIndex" field; false when it has none.
bool findDriverIndex(DBase& object, int32_t& controller)
{
    for (int32_t level = 0; FieldEnumerator enumerator = object.GetFieldEnumerator(level); ++level) {
        FieldRef ref;
        for (int n = 0; enumerator(object, n, &ref); ++n) {
            if (std::string_view(ref.field->GetKeyword()) == "DriverIndex") {
                controller = ParseLong32(ref.field->GetTextValue());
                return true;
            }
        }
    }
    return false;
}

// Hands a read sub-section to the part of the project that takes it over; sections of
// other types and of controllers other than 1, 2 and 8 are dropped.
void takeOver(DProject& project, int32_t typeId, DBase& object, int32_t& nameListsRead)
{
    if (typeId == kDriverConfigType) {
        const auto& config = static_cast<const DDriverConfig&>(object);
        const int32_t controller = config.GetController();
        DDriverConfig* target = project.GetDriverConfig(controller);
        if (!target)
            return;
        target->CopyFrom(config);
        if (CPLCDriver* driver = project.GetPlcDriver(controller); driver && target->GetCount() > 0)
            target->WriteToDriver(driver);
        return;
    }
    if (typeId == kNameListType) {
        // A name list without its DriverIndex field takes the controllers in write order.
        int32_t controller = 0;
        if (!findDriverIndex(object, controller))
            controller = nameListsRead < 3 ? kControllers[nameListsRead] : 0;
        ++nameListsRead;
        const DProject::Part part = nameListOf(controller);
        DBase* target = part != DProject::Part::Count ? project.GetPart(part) : nullptr;
        if (!target)
            return;
        target->CopyFrom(object);
        // The list and its entries belong to the controller whose section this was.
        if (auto* names = dynamic_cast<DIONamingContainer*>(target))
            names->SetController(controller);
        return;
    }
    for (size_t n = 0; n < static_cast<size_t>(DProject::Part::Count); ++n) {
        const auto part = static_cast<DProject::Part>(n);
        if (DProject::GetPartTypeId(part) != typeId || !project.GetPart(part))
            continue;
        // The read block list hands its blocks over instead of having them copied: a large
        // project holds most of its objects there.
        auto* readBlocks = dynamic_cast<DBlockContainer*>(&object);
        auto* blocks = dynamic_cast<DBlockContainer*>(project.GetPart(part));
        // The read texts keep the library references they were read with: a copy in the
        // standing mode would give each reference (such as an alarm group name) a second,
        // unused library entry.
        AssignModeScope share(CLangTool::kShareIndex);
        if (readBlocks && blocks)
            blocks->TakeOverFrom(*readBlocks);
        else
            project.GetPart(part)->CopyFrom(object);
        if (typeId == kSetupType)
            ResolvePortConflicts(*project.GetPart(part));
        return;
    }
}

void setSelection(DProject& project, int32_t controller, DString& driver, DString& protocol, DString& model)
{
    CDriverSelection selection;
    project.GetDriverSelection(nullptr, &selection, controller);
    driver.SetText(selection.GetDriver());
    protocol.SetText(selection.GetProtocol());
    model.SetText(selection.GetModel());
}

void bindDrivers(DProject& project)
{
    if (!BindControlUnitDriver(project)) {
        const CDriverSelection selection1(project.plcDriver.Get(), project.plcProtocol.Get(), project.plcModel.Get());
        project.BindDriver(&selection1, 1);
    }
    const CDriverSelection selection2(project.plcDriver2.Get(), project.plcProtocol2.Get(), project.plcModel2.Get());
    project.BindDriver(&selection2, 2);
    const CDriverSelection none;
    project.BindDriver(&none, 8);
}

// The writer ends every line with a line end: a file that does not was cut short.
bool endsWithLineEnd(std::string_view data)
{
    return !data.empty() && (data.back() == '\n' || data.back() == '\r');
}

// Whether the project section at depth holds the part the writer writes last, and the
// file's last line is no section line (the writer writes every section with its fields).
// The lines are looked at from the end, where the writer puts that part, so that a sound
// file is not read through a second time.
bool holdsLastPart(std::string_view data, uint32_t depth)
{
    const std::string_view lastPart = KeywordFromTypeId(DProject::GetPartTypeId(std::end(kWriteOrder)[-1].part));
    bool lastLineSeen = false;
    for (size_t stop = data.size(); stop > 0;) {
        const size_t before = data.find_last_of("\n\r", stop - 1);
        const size_t start = before == std::string_view::npos ? 0 : before + 1;
        std::string_view line = data.substr(start, stop - start);
        stop = before == std::string_view::npos ? 0 : before;
        const size_t text = line.find_first_not_of(" \t");
        if (text == std::string_view::npos)
            continue;
        line.remove_prefix(text);
        const size_t brackets = line.find_first_not_of('[');
        const bool isSection = brackets > 0;
        if (!lastLineSeen && isSection)
            return false;
        lastLineSeen = true;
        if (isSection && brackets == depth + 1 && brackets != std::string_view::npos &&
            EqualsNoCase(line.substr(brackets, line.find(']', brackets) - brackets), lastPart))
            return true;
    }
    return false;
}

// The last bytes of a project file read for the checks of its end: a file this program
// wrote has its last part within them.
constexpr size_t kTailBytes = 65536;

// holdsLastPart for the file whose last bytes are tail: a tail that is not the whole file
// is looked at from its first whole line on, and when the part is not found there the
// whole file is read after all (a damaged file).
bool fileHoldsLastPart(const std::filesystem::path& path, std::string_view tail, bool whole, uint32_t depth)
{
    if (whole)
        return holdsLastPart(tail, depth);
    const size_t firstLineEnd = tail.find_first_of("\n\r");
    if (firstLineEnd != std::string_view::npos && holdsLastPart(tail.substr(firstLineEnd + 1), depth))
        return true;
    const std::optional<std::string> data = ReadWholeFile(path);
    return data && holdsLastPart(*data, depth);
}

[[noreturn]] void throwIncomplete(const std::filesystem::path& path)
{
    throw ArchiveException(ArchiveException::EndOfFile,
                           "The project file " + path.string() + " is incomplete: it ends before the project does.");
}

} // namespace

bool IsDirectoryBatchSave()
{
    return g_directoryBatchSave;
}

void SetDirectoryBatchSave(bool on)
{
    g_directoryBatchSave = on;
}

// ---- writing ----------------------------------------------------------------------------

bool ExportProjectText(DProject& project, TextArchive& archive)
{
    project.distrCompany.SetText(programVersionString("CompanyName", std::string()));
    for (int32_t controller : kControllers) {
        if (DDriverConfig* config = project.GetDriverConfig(controller))
            config->ReadFromDriver(project.GetPlcDriver(controller));
    }
    if (Terminal* terminal = project.GetTerminal())
        project.terminalName.SetText(terminal->GetModelName());
    project.ctrlUnit.SetText("");
    project.ctrlUnitVersion.SetText("");
    setSelection(project, 1, project.plcDriver, project.plcProtocol, project.plcModel);
    setSelection(project, 2, project.plcDriver2, project.plcProtocol2, project.plcModel2);
    if (Terminal* terminal = project.GetTerminal(); terminal && !terminal->SupportsLoadableDrivers())
        SyncLegacyControllerUnit(project, false);
    project.ioNaming.SetText(GetIONamingNameFile(project, 1));
    project.ioNaming2.SetText(GetIONamingNameFile(project, 2));
    project.ioNaming8.SetText(GetIONamingNameFile(project, 8));

    // Every text of the project is written in the stored form the languages give now.
    StoredTextsScope storedTexts;
    if (!project.ExportText(archive))
        return false;
    archive.EnterLevel();
    bool written = true;
    for (const Section& section : kWriteOrder) {
        if (section.slot == Slot::IONaming) {
            written = ExportIONaming(project, section.controller, archive);
        } else {
            const DBase* object = section.slot == Slot::DriverConfig ? project.GetDriverConfig(section.controller)
                                                                     : project.GetPart(section.part);
            if (!object)
                continue;
            archive.WriteBlankLine();
            written = object->ExportText(archive);
        }
        if (!written)
            break;
    }
    archive.LeaveLevel();
    return written;
}

bool WriteProjectFile(DProject& project, const std::filesystem::path& path)
{
    CurrentProjectScope current(&project);
    project.supportsLoadable.SetValue(true);
    const std::string fileVersion = GetProgramVersionText("FileVersion");
    if (IsDirectoryBatchSave())
        project.productVersion.SetText(fileVersion);
    if (project.productVersion.Get() != fileVersion) {
        const std::string question = LoadResString(kFileWasCreatedWith) + " " + project.productVersion.Get() + ".\n" +
                                     LoadResString(kFileWillBeSavedAs) + " " + fileVersion + " " +
                                     LoadResString(kFile) + ".\n" + LoadResString(kStillSave);
        // No leaves the file as it was; the caller hears that nothing was saved, so the
        // edits keep their modified mark.
        if (GetUserPrompt().Ask(question, std::string(), UserPrompt::Buttons::YesNo, UserPrompt::Icon::Question,
                                UserPrompt::Answer::Yes) != UserPrompt::Answer::Yes)
            return false;
        project.productVersion.SetText(fileVersion);
    }
    project.productName.SetText(programVersionString("ProductName", std::string()));

    TextArchive archive;
    archive.Open(path, false);
    archive.WriteLine(GetEditionString(kHeaderLine));
    archive.WriteBlankLine();
    // A project whose export failed part-way is not written at all: the archive is
    // abandoned and the old file stays as it was.
    if (!ExportProjectText(project, archive))
        return false;
    archive.Close();
    return true;
}

// ---- reading ----------------------------------------------------------------------------

bool ImportProjectText(DProject& project, TextArchive& archive)
{
    // The blocks are made as the file holds them, the system blocks without the defaults
    // their model would give a new project.
    SystemBlockDefaultsScope asRead(false);
    bool result = project.ImportText(archive);
    if (const std::string programProductVersion = GetProgramVersionText("ProductVersion");
        programProductVersion != project.productVersion.Get()) {
        if (ProgressSink* progress = GetProgressSink())
            progress->SetText(LoadResString(kReading) + "... (" + project.productVersion.Get() + " " +
                              LoadResString(kFile) + ")");
    }
    std::unique_ptr<Terminal> terminal = TerminalCatalogue::CreateTerminalByName(project.terminalName.Get());
    // Thrown rather than shown: the reader's progress window closes before the message.
    if (!terminal)
        throw ArchiveException(ArchiveException::BadClass, LoadResString(kUnknownTerminal) + " \"" +
                                                               project.terminalName.Get() + "\" (" +
                                                               archive.GetFileName().string() + ")");
    project.SetTerminal(std::move(terminal));
    // The parts were made for the model of a new project: the parts this file lacks take
    // the defaults of its own model instead.
    project.RemakeParts();
    bindDrivers(project);

    int32_t tagbridgesRead = 0;
    int32_t nameListsRead = 0;
    while (result && !archive.IsEof()) {
        // A key line at the project's own level after a sub-section is stepped over.
        if (!archive.IsSectionLine()) {
            archive.NextLine();
            continue;
        }
        if (!archive.IsDeeperSection())
            break;
        const std::string keyword(archive.GetSectionKeyword());
        const int32_t typeId = TypeIdFromKeyword(keyword);
        if (std::unique_ptr<DBase> object = createSectionObject(typeId)) {
            archive.NextLine();
            archive.EnterLevel();
            result = object->ImportText(archive);
            archive.LeaveLevel();
            if (result)
                takeOver(project, typeId, *object, nameListsRead);
        } else if (EqualsNoCase(keyword, "Tagbridge") && tagbridgesRead < 3) {
            archive.NextLine();
            archive.EnterLevel();
            result = ImportIONaming(project, kControllers[tagbridgesRead++], archive);
            archive.LeaveLevel();
        } else {
            archive.SkipSection();
        }
    }

    AttachIONamingNameFile(project, 1, project.ioNaming.Get());
    AttachIONamingNameFile(project, 2, project.ioNaming2.Get());
    AttachIONamingNameFile(project, 8, project.ioNaming8.Get());
    if (!project.supportsLoadable.GetValue())
        SyncLegacyControllerUnit(project, true);
    return result;
}

bool ReadProjectFile(DProject& project, const std::filesystem::path& path)
{
    CurrentProjectScope current(&project);
    // The containers keep no sizes for the time of a read.
    SizeTrackingScope sizes(false);
    // A file without these keys was written by an older program.
    project.productVersion.SetText(LoadResString(kOlderVersion));
    project.supportsLoadable.SetValue(false);

    TextArchive archive;
    try {
        archive.Open(path, true);
    } catch (const FileException&) {
        return false;
    }
    // The objects read take about one and a half times the file's length.
    std::error_code sizeError;
    const auto length = std::filesystem::file_size(path, sizeError);
    const LargePageHeapScope heap(sizeError ? 0 : size_t(length + length / 2));
    // The last bytes, for the checks of what the writer leaves at the end of every file.
    bool whole = false;
    const std::optional<std::string> tail = FileReader::ReadTail(path, kTailBytes, whole);
    if (!tail || !endsWithLineEnd(*tail))
        throwIncomplete(path);
    const std::string keyword = project.GetKeyword() ? project.GetKeyword() : "";
    uint32_t depth = 0;
    while (archive.NextLine()) {
        if (archive.IsSectionLine() && EqualsNoCase(archive.GetSectionKeyword(), keyword)) {
            depth = archive.GetSectionDepth();
            break;
        }
    }
    if (depth == 0)
        throw ArchiveException(ArchiveException::BadClass,
                               "The file " + path.string() + " is no project file: it has no [" + keyword + "] section.");
    archive.NextLine();
    // The archive's level is the section's depth, wherever the section stands.
    for (uint32_t n = 0; n < depth; ++n)
        archive.EnterLevel();
    if (!ImportProjectText(project, archive)) {
        const uint32_t line = std::max<uint32_t>(archive.GetLineNumber(), 1);
        throw ArchiveException(ArchiveException::Generic, "The project file " + path.string() +
                                                              " cannot be read at line " + std::to_string(line) +
                                                              ": " + archive.GetLine());
    }
    // Every file this program version writes names that version and holds its last part;
    // a file of another version may end before parts that version did not know.
    if (project.productVersion.Get() == GetProgramVersionText("FileVersion") && !fileHoldsLastPart(path, *tail, whole, depth))
        throwIncomplete(path);
    archive.CloseRead();

    project.RebuildLanguageTables();
    project.RestoreSavedLanguage();
    {
        // The texts are laid out as the file holds them: a blank that ends a text in one
        // language stays as it does in the others, and the file saves the same again.
        DTextBlock::KeepEdgeBlanksScope keepBlanks;
        project.AdjustMultiLanguageTexts();
    }
    {
        // The project adapts to the terminal it names without a previous terminal: what a
        // terminal change resets or converts stays as the file holds it.
        SymbolSizingScope symbolSizing(false);
        // The adaptation ends by computing every part's compiled size.
        project.OnTerminalChange(true);
    }
    LoadColorScheme(project, project.colorScheme.Get());
    return true;
}

std::unique_ptr<DProject> OpenProjectFile(const std::filesystem::path& path)
{
    try {
        std::unique_ptr<DProject> project = DProject::MakeReadTarget();
        CurrentProjectScope current(project.get());
        if (!project->CreateParts(0) || !ReadProjectFile(*project, path))
            return nullptr;
        return project;
    } catch (const UserException&) {
        // The user has been told already (a driver that cannot be replaced).
        return nullptr;
    }
}

} // namespace td
