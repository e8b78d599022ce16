#pragma once
// A message box owned by the host's main window. T is the tool class (a KalvoIDEClient).

#include "IdeHost.h"
#include "ToolMessageBox.h"

namespace td {

template <class T>
class CJQMessageBoxTemplate {
public:
    // text and caption are 8-bit text in the ANSI code page; type and the answer are the
    // platform's message box type and button id. Without the host's window the box has no
    // owner; anything thrown on the way gives 0.
    int JQMessageBox(const char* text, const char* caption, uint32_t type)
    {
        try {
            int32_t owner = 0;
            ComPtr<IJQIde> ide;
            if (SUCCEEDED(static_cast<T*>(this)->IdeGetIde(ide.Put())) && FAILED(ide->GetMainWindow(&owner)))
                owner = 0;
            return ShowToolMessageBox(owner, text, caption, type);
        } catch (...) {
            return 0;
        }
    }

protected:
    ~CJQMessageBoxTemplate() = default;
};

} // namespace td
