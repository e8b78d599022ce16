#pragma once
// The picture editor the bitmap editor command starts: an application setting, shared by
// the command and the dialog that chooses the editor.

#include "platform/SettingsStore.h"

#include <string>

namespace td {

// The program the setting names when none is stored, and the one the command falls back to
// when the chosen program does not start.
inline constexpr char kDefaultGraphEditor[] = "MSPaint";

// The chosen program's path (ANSI), the default when none is stored.
inline std::string GetGraphEditorFile()
{
    return SettingsStore::Instance().GetProfileString("Settings", "GraphEditorFile", kDefaultGraphEditor);
}

// Stores the path as it is, an empty one included.
inline void SetGraphEditorFile(const std::string& path)
{
    SettingsStore::Instance().WriteProfileString("Settings", "GraphEditorFile", path);
}

} // namespace td
