#pragma once
// The free accessors through which all code reaches the current project and what it
// owns. Every accessor answers null (or the stated neutral value) when there is no
// DMain or no current project, so callers test the result, not the application state.
// Code of every layer calls them; the project defines them (project/ProjectAccessors.cpp).

#include <cstdint>

namespace td {

class CPLCDriver;
class DAlarmContainer;
class DAlarmGroupContainer;
class DBase;
class DBlockContainer;
class DDriverConfig;
class DKeyContainer;
class DLEDContainer;
class DMacrosContainer;
class DContainer;
class DMain;
class DPassword;
class DProject;
class DSetupAlarm;
class DSetupRecipeSignals;
class DSymbolContainer;
class DTextLibrary;
class DTextStripContainer;
class DTimeChContainer;
class DUnicodeCharacters;
class Terminal;

// The application's root object; null before it was created (see DMain::SetMain).
DMain* GetMain();
DProject* GetCurrentProject();
// Makes project (may be null) current and returns the previous one; requires a DMain
// (without one nothing changes and null is returned).
DProject* SetCurrentProject(DProject* project);

// The settings object of the current project (generic until the settings land).
DBase* GetProjectSetup();
// The alarm settings of the current project's settings; null without a project.
DSetupAlarm* GetSetupAlarm();
// The recipe settings the current project owns; null without a project.
DSetupRecipeSignals* GetSetupRecipeSignals();
// The block list of the current project; null when no project is open.
DBlockContainer* GetBlockContainer();
// The data logger list of the current project; null when no project is open.
DContainer* GetLoggerContainer();
// The alarm list and the alarm group list of the current project.
DAlarmContainer* GetAlarmContainer();
DAlarmGroupContainer* GetAlarmGroupContainer();
// The function key list, the LED list and the passwords object of the current project.
DKeyContainer* GetKeyContainer();
DLEDContainer* GetLEDContainer();
// The macro list of the current project.
DMacrosContainer* GetMacrosContainer();
// The symbol library of the current project; null when no project is open.
DSymbolContainer* GetSymbolContainer();
// The terminal Unicode font of the current project; null when no project is open.
DUnicodeCharacters* GetUnicodeCharacters();
DPassword* GetProjectPassword();
// The text strips of the terminal's own front and the time channel list of the current
// project.
DTextStripContainer* GetTextStripContainer();
DTimeChContainer* GetTimeChContainer();
// The text library of the current project; null when no project is open.
DTextLibrary* GetTextLibrary();
// The terminal of the current project; null when no project is open.
Terminal* GetCurrentTerminal();
// Driver of controller 1, 2 or 8; null for any other number. While an upload fills a
// project without a driver 2, controller 2 answers driver 1.
CPLCDriver* GetPlcDriver(int32_t controller);
DDriverConfig* GetDriverConfig(int32_t controller);
// The controller an IO field without one refers to; 1 without a project.
int32_t GetDefaultDriverIndex();
// Whether the current project has a driver 2 of its own (the upload fallback aside).
bool HasSecondPlcDriver();
// Whether an upload is filling the current project; false without one.
bool IsProjectReceiving();
// Stores the portrait flag an uploaded settings record reported into the current project;
// nothing without one.
void SetUploadedOrientation(int32_t portrait);

// Width and height in pixels of the current terminal's display; 1 without one.
int32_t GetDisplayWidth();
int32_t GetDisplayHeight();
// The same sizes under the names the screens use.
int32_t GetScreenWidth();
int32_t GetScreenHeight();
// Whether the display shows grey (colour 7) dithered; false without a display.
bool GetDisplayDithersGrey();

// The process-wide previous driver and terminal, set only while a driver change or a
// terminal change is applied; the setters return their argument.
CPLCDriver* GetPreviousPlcDriver();
CPLCDriver* SetPreviousPlcDriver(CPLCDriver* driver);
Terminal* GetPreviousTerminal();
Terminal* SetPreviousTerminal(Terminal* terminal);

// Makes a project current for the life of a scope and restores the previous one on every
// way out, an exception included.
class CurrentProjectScope {
public:
    explicit CurrentProjectScope(DProject* project);
    ~CurrentProjectScope();
    CurrentProjectScope(const CurrentProjectScope&) = delete;
    CurrentProjectScope& operator=(const CurrentProjectScope&) = delete;

private:
    DProject* m_previous;
};

// Sets the previous driver and terminal for the life of a scope (a driver or terminal
// change) and restores both on every way out.
class PreviousDriverAndTerminalScope {
public:
    PreviousDriverAndTerminalScope(CPLCDriver* driver, Terminal* terminal);
    ~PreviousDriverAndTerminalScope();
    PreviousDriverAndTerminalScope(const PreviousDriverAndTerminalScope&) = delete;
    PreviousDriverAndTerminalScope& operator=(const PreviousDriverAndTerminalScope&) = delete;

private:
    CPLCDriver* m_previousDriver;
    Terminal* m_previousTerminal;
};

} // namespace td
