#pragma once
// The update tool's warning box: the text under the tool's own title, with no owner window.

#include "ToolMessageBox.h"
#include "UpdateToolStrings.h"

#include <QString>

namespace td::update {

inline void ShowFrameworkMessage(const QString& text)
{
    ShowToolMessageBox(0, text.toLocal8Bit().constData(), LoadToolString(kToolTitleString).toLocal8Bit().constData(),
                       MB_OK | MB_ICONWARNING);
}

} // namespace td::update
