#pragma once
// The update tool's warning box: the text under the library's name, with no owner window.

#include "ToolMessageBox.h"

#include <QString>

namespace td::update {

inline void ShowFrameworkMessage(const QString& text)
{
    ShowToolMessageBox(0, text.toLocal8Bit().constData(), "pkg_download_addin", MB_OK | MB_ICONWARNING);
}

} // namespace td::update
