/*
 * Free functions that give the rest of the program the current project and what hangs on it, so
 * that callers need not hold a DProject themselves. Nearly all go from GetMain to the current
 * project and on to one part, and a missing link on the way yields null, false or a neutral number
 * instead of a failure. Two things are kept here rather than in the project: the previous driver
 * and terminal, and a function counter for work outside a project. The scope classes at the end
 * swap the current project or the previous pair and put the former values back when they are
 * destroyed.
 */
#include "core/ProjectAccessors.h"

#include "core/ProjectSeam.h"
#include "core/ReverseDisplay.h"
#include "driverhost/CPLCDriver.h"
#include "objects/blocks/DBlockContainer.h"
#include "objects/lists/DAlarmContainer.h"
#include "objects/lists/DAlarmGroupContainer.h"
#include "objects/lists/DKeyContainer.h"
#include "objects/lists/DLEDContainer.h"
#include "objects/lists/DSymbolContainer.h"
#include "objects/lists/DMacrosContainer.h"
#include "objects/lists/DPassword.h"
#include "objects/lists/DTextStripContainer.h"
#include "objects/lists/DTimeChContainer.h"
#include "project/DMain.h"
#include "project/DProject.h"
#include "setup/DSetup.h"
#include "setup/DSetupAlarm.h"
#include "setup/DSetupRecipeSignals.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"

namespace td {

namespace {

// Plain pointers that own nothing: whoever sets them must keep the objects alive, or reset the
// pair, for as long as the getters may be asked.
CPLCDriver* g_previousDriver = nullptr;
Terminal* g_previousTerminal = nullptr;
// Numbers objects with functions that are compiled outside any project.
uint16_t g_functionCounterWithoutProject = 0;

// Null when the project, its terminal or the terminal's display is missing; the size and dithering
// queries below turn that into their own fallback.
TDisplay* currentDisplay()
{
    Terminal* terminal = GetCurrentTerminal();
    return terminal ? terminal->GetDisplay() : nullptr;
}

} // namespace

DProject* GetCurrentProject()
{
    DMain* main = GetMain();
    return main ? main->GetCurrentProject() : nullptr;
}

// CurrentProjectScope stores the result and later sets it again, so it has to be the project that
// was current before the call.
DProject* SetCurrentProject(DProject* project)
{
    DMain* main = GetMain();
    return main ? main->SetCurrentProject(project) : nullptr;
}

// Returned as the base class; a caller that needs setup members casts it to DSetup, as
// GetSetupAlarm does.
DBase* GetProjectSetup()
{
    DProject* project = GetCurrentProject();
    return project ? project->GetPart(DProject::Part::Setup) : nullptr;
}

DSetupAlarm* GetSetupAlarm()
{
    // Either cast may give null: for a setup part that is missing or of another class, and again
    // for the member.
    auto* setup = dynamic_cast<DSetup*>(GetProjectSetup());
    return setup ? dynamic_cast<DSetupAlarm*>(setup->GetMember(DSetup::Alarm)) : nullptr;
}

DSetupRecipeSignals* GetSetupRecipeSignals()
{
    DProject* project = GetCurrentProject();
    return project ? dynamic_cast<DSetupRecipeSignals*>(project->GetPart(DProject::Part::RecipeSignals)) : nullptr;
}

// A dynamic_cast of null is null, so here and in the getters built the same way a missing part and
// a part of another class look alike to the caller.
DBlockContainer* GetBlockContainer()
{
    DProject* project = GetCurrentProject();
    return project ? dynamic_cast<DBlockContainer*>(project->GetPart(DProject::Part::Blocks)) : nullptr;
}

DContainer* GetLoggerContainer()
{
    DProject* project = GetCurrentProject();
    return project ? dynamic_cast<DContainer*>(project->GetPart(DProject::Part::DataLoggers)) : nullptr;
}

DAlarmContainer* GetAlarmContainer()
{
    DProject* project = GetCurrentProject();
    return project ? dynamic_cast<DAlarmContainer*>(project->GetPart(DProject::Part::Alarms)) : nullptr;
}

DAlarmGroupContainer* GetAlarmGroupContainer()
{
    DProject* project = GetCurrentProject();
    return project ? dynamic_cast<DAlarmGroupContainer*>(project->GetPart(DProject::Part::AlarmGroups)) : nullptr;
}

DKeyContainer* GetKeyContainer()
{
    DProject* project = GetCurrentProject();
    return project ? dynamic_cast<DKeyContainer*>(project->GetPart(DProject::Part::FunctionKeys)) : nullptr;
}

DLEDContainer* GetLEDContainer()
{
    DProject* project = GetCurrentProject();
    return project ? dynamic_cast<DLEDContainer*>(project->GetPart(DProject::Part::Leds)) : nullptr;
}

DTextStripContainer* GetTextStripContainer()
{
    DProject* project = GetCurrentProject();
    return project ? dynamic_cast<DTextStripContainer*>(project->GetPart(DProject::Part::TextStrips)) : nullptr;
}

DTimeChContainer* GetTimeChContainer()
{
    DProject* project = GetCurrentProject();
    return project ? dynamic_cast<DTimeChContainer*>(project->GetPart(DProject::Part::TimeChannels)) : nullptr;
}

DSymbolContainer* GetSymbolContainer()
{
    DProject* project = GetCurrentProject();
    return project ? dynamic_cast<DSymbolContainer*>(project->GetPart(DProject::Part::Symbols)) : nullptr;
}

DUnicodeCharacters* GetUnicodeCharacters()
{
    DProject* project = GetCurrentProject();
    return project ? &project->GetUnicodeCharacters() : nullptr;
}

DMacrosContainer* GetMacrosContainer()
{
    DProject* project = GetCurrentProject();
    return project ? dynamic_cast<DMacrosContainer*>(project->GetPart(DProject::Part::Macros)) : nullptr;
}

DPassword* GetProjectPassword()
{
    DProject* project = GetCurrentProject();
    return project ? dynamic_cast<DPassword*>(project->GetPart(DProject::Part::Password)) : nullptr;
}

DTextLibrary* GetTextLibrary()
{
    DProject* project = GetCurrentProject();
    return project ? project->GetTextLibrary() : nullptr;
}

LanguageProject* GetCurrentLanguageProject()
{
    return GetCurrentProject();
}

Terminal* GetCurrentTerminal()
{
    DProject* project = GetCurrentProject();
    return project ? project->GetTerminal() : nullptr;
}

// Gives null without a project or driver, except that during an upload a request for controller 2
// falls back to driver 1. A caller therefore cannot take a non-null result for 2 as proof that a
// second driver exists; HasSecondPlcDriver answers that.
CPLCDriver* GetPlcDriver(int32_t controller)
{
    DProject* project = GetCurrentProject();
    if (!project)
        return nullptr;
    CPLCDriver* driver = project->GetPlcDriver(controller);
    // An upload fills controller 2's addresses before it knows whether there is a driver 2.
    if (!driver && controller == 2 && project->IsReceiving())
        return project->GetPlcDriver(1);
    return driver;
}

DDriverConfig* GetDriverConfig(int32_t controller)
{
    DProject* project = GetCurrentProject();
    return project ? project->GetDriverConfig(controller) : nullptr;
}

// Controller numbers start at 1, so the answer without a project is still a number that
// GetPlcDriver can be asked with.
int32_t GetDefaultDriverIndex()
{
    const DProject* project = GetCurrentProject();
    return project ? project->GetDefaultDriverIndex() : 1;
}

// Asks the project directly and not through GetPlcDriver above, whose fallback to driver 1 during
// an upload would make this true for a project with one driver.
bool HasSecondPlcDriver()
{
    const DProject* project = GetCurrentProject();
    return project && project->GetPlcDriver(2);
}

bool IsProjectReceiving()
{
    const DProject* project = GetCurrentProject();
    return project && project->IsReceiving();
}

void SetUploadedOrientation(int32_t portrait)
{
    if (DProject* project = GetCurrentProject())
        project->SetUploadedOrientation(portrait);
}

// The fallback is 1 and not 0, so a caller that divides by the width still gets a defined result.
// The height does the same.
int32_t GetDisplayWidth()
{
    TDisplay* display = currentDisplay();
    return display ? display->GetWidth() : 1;
}

int32_t GetDisplayHeight()
{
    TDisplay* display = currentDisplay();
    return display ? display->GetHeight() : 1;
}

int32_t GetScreenWidth() { return GetDisplayWidth(); }
int32_t GetScreenHeight() { return GetDisplayHeight(); }

bool GetDisplayDithersGrey()
{
    TDisplay* display = currentDisplay();
    return display && display->HasGreyDither();
}

bool GetProjectReverseDisplay()
{
    DProject* project = GetCurrentProject();
    return project && project->reverse.GetValue();
}

CPLCDriver* GetPreviousPlcDriver() { return g_previousDriver; }
CPLCDriver* SetPreviousPlcDriver(CPLCDriver* driver) { return g_previousDriver = driver; }
Terminal* GetPreviousTerminal() { return g_previousTerminal; }
Terminal* SetPreviousTerminal(Terminal* terminal) { return g_previousTerminal = terminal; }

// Without a project the counter is raised before it is returned, so the first number is 1; after
// 65535 the 16-bit counter wraps to 0.
uint16_t NextProjectFunctionNumber()
{
    DProject* project = GetCurrentProject();
    return project ? project->NextFunctionNumber() : ++g_functionCounterWithoutProject;
}

// Reads the number handed out last without using up a new one; outside a project that is 0 until
// the first call of NextProjectFunctionNumber.
uint16_t CurrentProjectFunctionNumber()
{
    DProject* project = GetCurrentProject();
    return project ? project->GetFunctionCounter() : g_functionCounterWithoutProject;
}

// The switch happens in the initializer: SetCurrentProject makes the new project current and its
// result is kept for the destructor. Scopes may nest, but must end in reverse order, or an outer
// project is restored too early.
CurrentProjectScope::CurrentProjectScope(DProject* project)
    : m_previous(SetCurrentProject(project))
{
}

CurrentProjectScope::~CurrentProjectScope()
{
    SetCurrentProject(m_previous);
}

// The members copy the old pair before the body overwrites it; both values are replaced and
// restored together, so the driver and terminal stay a matching pair.
PreviousDriverAndTerminalScope::PreviousDriverAndTerminalScope(CPLCDriver* driver, Terminal* terminal)
    : m_previousDriver(g_previousDriver), m_previousTerminal(g_previousTerminal)
{
    g_previousDriver = driver;
    g_previousTerminal = terminal;
}

PreviousDriverAndTerminalScope::~PreviousDriverAndTerminalScope()
{
    g_previousDriver = m_previousDriver;
    g_previousTerminal = m_previousTerminal;
}

} // namespace td
