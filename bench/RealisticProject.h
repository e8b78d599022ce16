#pragma once
// The projects the benchmarks share, built through the designer's own classes on a colour
// model with the program's internal-variables driver as controller 1, as an engineer's
// project looks: graphic blocks of shapes, symbols and texts, every fifth object with a
// digital property bound to an address; text blocks of 40 text objects; alarms in two
// groups; function keys; a symbol library; two languages in the text library. The size is
// given in objects (about 1,000, 10,000 or 100,000); the project passes the project check.
// The surroundings (settings, driver folder, catalogue, prompt) are the benchmark's own.
// Beside it smaller projects for the drawings: blocks as an operator's menus (the Block
// Manager) and one block of many objects (the graphic editor).

#include "core/DFuncContainer.h"
#include "core/ProjectAccessors.h"
#include "core/Validation.h"
#include "driverhost/CDriverSelection.h"
#include "driverhost/DriverCatalogue.h"
#include "driverhost/DIONaming.h"
#include "driverhost/DIONamingContainer.h"
#include "driverhost/IONamingDrvInt.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/blocks/DTextBlock.h"
#include "objects/graphics/DDigProp.h"
#include "objects/graphics/DGrDigSymbol.h"
#include "objects/graphics/DGrEllipse.h"
#include "objects/graphics/DGrJump.h"
#include "objects/graphics/DGrLine.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/graphics/DGrStaticSymbol.h"
#include "objects/graphics/DGrStaticText.h"
#include "objects/graphics/GraphicTypes.h"
#include "objects/lists/DAlarm.h"
#include "objects/lists/DAlarmContainer.h"
#include "objects/lists/DAlarmGroup.h"
#include "objects/lists/DAlarmGroupContainer.h"
#include "objects/lists/CLangTool.h"
#include "objects/lists/DKey.h"
#include "objects/lists/DKeyContainer.h"
#include "objects/lists/DSymbol.h"
#include "objects/lists/DSymbolContainer.h"
#include "objects/lists/DTextLibrary.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/lists/DTextLibraryText.h"
#include "objects/text/DTxAnaNumeric.h"
#include "objects/text/DTxStaticString.h"
#include "platform/SettingsStore.h"
#include "setup/DSetupExpansionPorts.h"
#include "setup/SetupAccessors.h"
#include "platform/UserPrompt.h"
#include "project/DMain.h"
#include "project/DProject.h"
#include "project/ProgramDefaults.h"
#include "terminal/THardware.h"
#include "terminal/Terminal.h"
#include "terminal/TerminalCatalogue.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace td::bench {

// A colour model with two controllers and internal variables.
inline constexpr int32_t kModelId = 130;
inline const CDriverSelection kInternDriver {"Intern", "Intern", "Intern"};
// The card type of a memory card in an expansion slot.
inline constexpr int32_t kMemoryCard = 6;

// The program's surroundings in a folder of the benchmark's own: settings (new projects on
// the benchmark's model and driver), no shipped
// settings, the program's driver plug-ins as the driver folder, the terminal catalogue, a
// prompt that gives every question its default answer and shows every message on standard
// error, and the application root.
struct Surroundings {
    explicit Surroundings(const char* name)
    {
        folder = std::filesystem::temp_directory_path() / (std::string("td-bench-") + name + "-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        SettingsStore::UseFile(folder / "settings.ini");
        SettingsStore::Instance().WriteProfileString("HMI Drivers", "Dir", TD_DRIVER_DIR);
        // The user's choice for new projects: the benchmark's model and driver.
        SettingsStore::Instance().WriteProfileString("General", "Terminal", "TAVIRO60_420");
        SettingsStore::Instance().WriteProfileString("General", "DefaultPLCDriverName", kInternDriver.GetDriver());
        SettingsStore::Instance().WriteProfileString("General", "DefaultPLCProtocol", kInternDriver.GetProtocol());
        SettingsStore::Instance().WriteProfileString("General", "DefaultPLCModel", kInternDriver.GetModel());
        ResetDriverCatalogue();
        SetProgramDefaultsFile(folder / "no-shipped-settings.ini");
        TerminalCatalogue::Clear();
        TerminalCatalogue::ReadModelSwitches(SettingsStore::Instance());
        SetMain(&main);
    }
    ~Surroundings()
    {
        SetMain(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path folder;
    StandardErrorPrompt prompt {"benchmark"};
    UserPromptScope promptScope {prompt};
    DMain main;
};

// How a project of about the given number of objects is made up. Objects counted: blocks,
// their objects and properties, alarms and their texts.
struct ProjectShape {
    static constexpr int kObjectsPerGraphicBlock = 100;  // and one property on every fifth
    static constexpr int kObjectsPerTextBlock = 40;

    explicit ProjectShape(int objects)
        : graphicBlocks(std::max(1, objects * 3 / 400)),
          textBlocks(std::max(1, objects * 3 / 2000)),
          alarms(std::max(2, objects * 3 / 400))
    {
    }

    double Objects() const
    {
        return double(graphicBlocks) * (1 + kObjectsPerGraphicBlock + kObjectsPerGraphicBlock / 5) +
               double(textBlocks) * (1 + kObjectsPerTextBlock) + 2.0 * alarms;
    }

    int graphicBlocks;
    int textBlocks;
    int alarms;
    // Entries of controller 1's IO name list (not counted as objects).
    int ioNames = 0;
    // The two languages; without them texts are the project's own (a language table holds
    // no more than about a thousand alarm texts).
    bool languages = true;
};

namespace detail {

// prefix and the number (built by appending: g++ 12 warns wrongly on "text" + string).
inline std::string numbered(const char* prefix, int n)
{
    std::string text(prefix);
    text += std::to_string(n);
    return text;
}

inline const char* bitAddress(int n)
{
    static const char* const bits[] = {"M8192", "M8193", "M8194", "M8195", "M8196", "M8197", "M8198", "M8199"};
    return bits[n % 8];
}
inline const char* wordAddress(int n)
{
    static const char* const words[] = {"D8192", "D8193", "D8194", "D8195", "D8196", "D8197", "D8198", "D8199"};
    return words[n % 8];
}

[[noreturn]] inline void fail(const std::string& what)
{
    std::fprintf(stderr, "the benchmark project cannot be built: %s\n", what.c_str());
    std::abort();
}

// A project of the benchmark's model and driver with its parts, the graphic types registered.
inline std::unique_ptr<DProject> emptyProject()
{
    auto project = std::make_unique<DProject>(kModelId, &kInternDriver);
    CurrentProjectScope current(project.get());
    if (!project->CreateParts(0))
        fail("the project's parts");
    RegisterGraphicTypes();
    return project;
}

inline void add(DBlock& block, DBase* object)
{
    if (!block.AddTail(object))
        fail(numbered("block ", int(block.no.GetValue())) + numbered(" refuses type ", object->GetTypeId()));
}

inline void symbolLibrary()
{
    for (const auto& [name, width, height] : {std::tuple {"VALVE", 12, 9}, std::tuple {"PUMP", 20, 14}}) {
        DSymbol symbol;
        symbol.name.SetText(name);
        if (symbol.longName.IsSupported())
            symbol.longName.SetText(name);
        if (!symbol.AllocBitmap(width, height))
            fail("symbol bitmap");
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x)
                symbol.SetPixel(uint32_t(x), uint32_t(y), uint32_t(x + 2 * y) % 2);
        if (!GetSymbolContainer()->AddSymbol(symbol))
            fail("symbol " + std::string(name));
    }
}

// Ten rows of ten objects, each further hundred a layer over them 3 pixels further right
// and down: rectangles, ellipses, lines, static texts, static and digital symbols; every
// fifth object shows itself by a digital property.
inline void graphicBlock(DBlockContainer& blocks, int32_t blockNo, int objects = ProjectShape::kObjectsPerGraphicBlock)
{
    DBlock* block = blocks.CreateBlock(blockNo, true);
    if (!block)
        fail(numbered("graphic block ", blockNo));
    block->name.SetText(numbered("Screen ", blockNo));
    for (int n = 0; n < objects; ++n) {
        const int32_t x = (n % 10) * 30 + (n / 100) * 3;
        const int32_t y = (n / 10 % 10) * 22 + (n / 100) * 3;
        DGrObject* object = nullptr;
        switch (n % 6) {
        case 0: {
            auto* rectangle = new DGrRectangle;
            rectangle->SetCorners(GrPoint {x, y}, GrPoint {x + 25, y + 15});
            object = rectangle;
            break;
        }
        case 1: {
            auto* ellipse = new DGrEllipse;
            ellipse->SetCorners(GrPoint {x, y}, GrPoint {x + 20, y + 12});
            object = ellipse;
            break;
        }
        case 2: {
            auto* line = new DGrLine;
            line->SetCorners(GrPoint {x, y}, GrPoint {x + 28, y + 18});
            object = line;
            break;
        }
        case 3: {
            auto* text = new DGrStaticText(x, y);
            text->text.SetText(numbered("Pump ", n));
            object = text;
            break;
        }
        case 4: {
            auto* symbol = new DGrStaticSymbol(x, y);
            symbol->Symbol().SetText("VALVE");
            object = symbol;
            break;
        }
        default: {
            auto* symbol = new DGrDigSymbol(x, y);
            symbol->IO().SetText(bitAddress(n));
            symbol->SymbolOff().SetText("PUMP");
            symbol->SymbolOn().SetText("VALVE");
            object = symbol;
            break;
        }
        }
        if (n % 5 == 0) {
            auto* shown = new DDigProp;
            shown->propertyName.SetText("SHOW");
            shown->io.SetText(bitAddress(n / 5));
            shown->offValue.SetText("0");
            shown->onValue.SetText("1");
            object->GetOrCreateFunctions()->AddTail(shown);
        }
        add(*block, object);
    }
}

// Twenty rows of a label and a numeric value.
inline void textBlock(DBlockContainer& blocks, int32_t blockNo)
{
    auto* block = dynamic_cast<DTextBlock*>(blocks.CreateBlock(blockNo, false));
    if (!block)
        fail(numbered("text block ", blockNo));
    block->name.SetText(numbered("Values ", blockNo));
    for (int row = 0; row < ProjectShape::kObjectsPerTextBlock / 2; ++row) {
        add(*block, new DTxStaticString(std::string_view(numbered("Tank ", row)), row, 0));
        auto* numeric = new DTxAnaNumeric(row, 12);
        numeric->io.SetText(wordAddress(row));
        if (numeric->positions.IsSupported())
            numeric->positions.SetValue(6u);
        numeric->Refresh();
        add(*block, numeric);
    }
}

inline void alarms(int count)
{
    DAlarmGroupContainer& groups = *GetAlarmGroupContainer();
    DAlarmGroup* added[2] = {};
    const char* const names[2] = {"PUMPS", "VALVES"};
    for (int g = 0; g < 2; ++g) {
        DAlarmGroup group;
        group.groupName.SetTextString(names[g], false);
        added[g] = groups.AddGroupCopy(group);
        if (!added[g])
            fail("alarm group");
    }
    DAlarmContainer& list = *GetAlarmContainer();
    for (int n = 0; n < count; ++n) {
        DAlarm alarm;
        alarm.ioActive.SetText(bitAddress(n));
        alarm.AddTail(new DTxStaticString(std::string_view(numbered("Alarm ", n + 1)), 0, 0));
        alarm.groupName.AssignFrom(added[n % 2]->groupName, true);
        AssignModeScope sharing(CLangTool::kShareIndex);
        if (!list.AddAlarmCopy(alarm))
            fail(numbered("alarm ", n + 1));
    }
}

// "Tag n" on the word D n, with a comment.
inline void ioNames(DProject& project, int count)
{
    IONamingDrvInt* naming = project.GetControllerIONaming(1);
    DIONamingContainer* names = naming ? naming->GetNamingContainer() : nullptr;
    if (count > 0 && !names)
        fail("controller 1 has no IO name list");
    for (int n = 0; n < count; ++n) {
        DIONaming entry(1);
        entry.SetIOName(numbered("Tag ", n));
        entry.SetIOAddress(numbered("D", n));
        entry.SetIOComment(numbered("Value of station ", n % 64));
        if (!names->AddNew(entry))
            fail(numbered("IO name ", n));
    }
}

inline void functionKeys(int32_t jumpTo)
{
    TFKey* hardware = GetCurrentTerminal()->GetFunctionKeys();
    if (!hardware)
        fail("the model has no function keys");
    for (int32_t n = 0; n < std::min(hardware->GetKeyCount(), 8); ++n) {
        DKey key;
        if (n % 2 == 0) {
            key.type.SetValue(KeyFunction::IO);
            key.io.SetText(bitAddress(n));
        } else {
            key.type.SetValue(KeyFunction::BlockJump);
            key.blockNo.SetValue(uint32_t(jumpTo));
        }
        if (!GetKeyContainer()->StoreKey(hardware->GetFirstKeyNo() + n, key))
            fail("function key");
    }
}

// A memory card of 4 MB in slot 1, used for the project: the model's own memory holds
// about 80,000 objects.
inline void memoryCard()
{
    DSetupExpansionPorts* ports = GetSetupExpansionPorts();
    if (!ports)
        fail("the model has no expansion slots");
    ports->GetCardType(1).SetValue(kMemoryCard);
    ports->memory.use.SetValue(DSetupCardMemory::UseMemExp);
    ports->memory.size.SetValue(DSetupCardMemory::Size4MB);
}

inline void languages(DProject& project)
{
    DTextLibraryTable messages;
    messages.no.SetValue(5u);
    messages.descr.SetText("Messages");
    DTextLibraryTable* table = project.GetTextLibrary()->GetOrCreateTable(messages);
    if (!table)
        fail("text library table");
    uint32_t number = 1;
    for (const char* wording : {"Start", "Stop", "Pump running"}) {
        DTextLibraryText text;
        text.SetNumber(number++);
        text.text.SetStoredText(wording);
        table->GetOrCreateText(text);
    }
    if (project.AddLanguage(nullptr, "English") != 0 || project.AddLanguage(nullptr, "Deutsch") != 1)
        fail("languages");
}

// The screens of a menu tree: a title on each, a jump to each of the fan-out screens below
// it and, below the top, one back to the top screen.
inline void menuScreens(DBlockContainer& blocks, const std::vector<int32_t>& screens, size_t fanOut)
{
    for (size_t n = 0; n < screens.size(); ++n) {
        DBlock* block = blocks.FindBlock(screens[n]);
        block->name.SetText(numbered("Menu ", screens[n]));
        add(*block, new DGrStaticText(0, 0));
        int32_t y = 20;
        for (size_t child = n * fanOut + 1; child <= n * fanOut + fanOut && child < screens.size(); ++child, y += 20) {
            auto* jump = new DGrJump(0, y);
            jump->BlockNo().SetValue(uint32_t(screens[child]));
            add(*block, jump);
        }
        if (n != 0) {
            auto* home = new DGrJump(200, 0);
            home->BlockNo().SetValue(uint32_t(screens[0]));
            add(*block, home);
        }
    }
}

} // namespace detail

// The project of the given shape, checked; aborts with the reason when it cannot be built
// or fails the check.
inline std::unique_ptr<DProject> MakeRealisticProject(const ProjectShape& shape)
{
    std::unique_ptr<DProject> project = detail::emptyProject();
    CurrentProjectScope current(project.get());
    detail::symbolLibrary();
    DBlockContainer& blocks = *GetBlockContainer();
    int32_t blockNo = 1;
    for (int b = 0; b < shape.graphicBlocks; ++b)
        detail::graphicBlock(blocks, blockNo++);
    for (int b = 0; b < shape.textBlocks; ++b)
        detail::textBlock(blocks, blockNo++);
    detail::alarms(shape.alarms);
    detail::functionKeys(1);
    detail::memoryCard();
    if (shape.languages)
        detail::languages(*project);
    detail::ioNames(*project, shape.ioNames);
    project->AdjustMultiLanguageTexts();
    if (!project->Check(nullptr))
        detail::fail("the project check fails: " + GetValidationMessage() + " (size " +
                     std::to_string(project->GetSize()) + " of " +
                     std::to_string(project->GetTerminal()->GetProjectMemorySize()) + ")");
    return project;
}

// A project of the given number of blocks: the model's system blocks and graphic blocks
// from number 0 on as an operator's menus, each screen leading to four below it and back
// to the main screen (block 0). Aborts when it cannot be built.
inline std::unique_ptr<DProject> MakeMenuTreeProject(int32_t blockCount)
{
    std::unique_ptr<DProject> project = detail::emptyProject();
    CurrentProjectScope current(project.get());
    DBlockContainer& blocks = *GetBlockContainer();
    std::vector<int32_t> screens;
    for (int32_t blockNo = 0; blocks.GetCount() < blockCount; ++blockNo) {
        if (blocks.FindBlock(blockNo))
            continue;
        if (!blocks.CreateBlock(blockNo, true))
            detail::fail(detail::numbered("graphic block ", blockNo));
        screens.push_back(blockNo);
    }
    detail::menuScreens(blocks, screens, 4);
    return project;
}

// A project of one graphic block (number 1) of the given number of objects, laid out as the
// realistic project's blocks are; aborts when it cannot be built.
inline std::unique_ptr<DProject> MakeGraphicBlockProject(int objects)
{
    std::unique_ptr<DProject> project = detail::emptyProject();
    CurrentProjectScope current(project.get());
    detail::symbolLibrary();
    detail::graphicBlock(*GetBlockContainer(), 1, objects);
    return project;
}

} // namespace td::bench
