/*
 * Turns view kind numbers into class names and keeps the default kind that a new window reads.
 */
#include "ui/shell/ViewKind.h"

#include <array>

namespace td {

namespace {

// Indexed by the ViewKind value, so the order must follow the enum: kind 3, kViewAlarms, gives
// "CViewAlarm". An entry left out at the end would compile and yield an empty name.
constexpr std::array<std::string_view, kViewKindCount> kViewClassNames = {
    "CViewBlockList",   "CViewFKey",         "CViewLed",        "CViewAlarm",
    "CViewTimeCh",      "CSymbolManager",    "CViewText",       "CViewGraph",
    "CViewTest",        "CViewAlarmGroup",   "CViewTextLibrary", "CViewTextLibraryTable",
    "CViewTextLanguageLibrary", "CViewBlockDiagram", "CViewIOXReference", "CSymbolView",
    "CViewNameList",    "CLangXref",         "CLoggersView"};

// A new document shows the block diagram unless the user chose the block list.
int32_t g_defaultViewKind = kViewBlockDiagram;

} // namespace

std::string_view GetViewClassName(int32_t kind)
{
    // The range test guards the cast: a negative kind would become a huge index.
    return kind >= 0 && kind < kViewKindCount ? kViewClassNames[static_cast<size_t>(kind)] : std::string_view();
}

bool IsKeyedViewKind(int32_t kind)
{
    return kind == kViewTextBlockEditor || kind == kViewGraphicBlockEditor || kind == kViewTextLibraryTable;
}

void SetDefaultViewKind(int32_t kind)
{
    g_defaultViewKind = kind;
}

int32_t GetDefaultViewKind()
{
    return g_defaultViewKind;
}

} // namespace td
