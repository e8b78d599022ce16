#pragma once
// The kinds of view a project window shows. Menus, tool bars and palettes switch by the
// kind of the active window, and the open functions look for an open view of a kind
// before they make a new one. A new window takes the program-wide default kind, which the
// view opening sets just before it makes the window.

#include <cstdint>
#include <string_view>

namespace td {

enum ViewKind : int32_t {
    kViewBlockList = 0,
    kViewFunctionKeys = 1,
    kViewLeds = 2,
    kViewAlarms = 3,
    kViewTimeChannels = 4,
    kViewSymbolManager = 5,
    kViewTextBlockEditor = 6,
    kViewGraphicBlockEditor = 7,
    kViewTest = 8,
    kViewAlarmGroups = 9,
    kViewTextLibrary = 10,
    kViewTextLibraryTable = 11,
    kViewLanguageLibrary = 12,
    kViewBlockDiagram = 13,
    kViewIOXReference = 14,
    kViewSymbol = 15,
    kViewNameList = 16,
    kViewLangXref = 17,
    kViewLoggers = 18,
    // One past the last kind; also the kind the menus take when no window is open.
    kViewKindCount = 19
};

// The class name of the view of a kind ("CViewAlarm"); empty for a number that is no kind.
std::string_view GetViewClassName(int32_t kind);
// Whether views of the kind are told apart by a key: block number (text and graphic
// block editors), table index (text-library table), symbol number (symbol).
bool IsKeyedViewKind(int32_t kind);

void SetDefaultViewKind(int32_t kind);
int32_t GetDefaultViewKind();

} // namespace td
