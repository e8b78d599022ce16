#pragma once
// A copy or a paste of objects goes through blocks of its own (the selection's copy, the
// clipboard's block, the pasted objects' copies) whose texts enter the text library like
// any other. Held over the command, this keeps of the library texts made meanwhile only
// those the project uses once the command is done.

#include "project/DProject.h"

#include <cstdint>
#include <set>

namespace td {

class ClipboardLibraryTexts {
public:
    explicit ClipboardLibraryTexts(DProject* project)
        : m_project(project), m_before(project ? project->LibraryTextNumbers() : std::set<uint32_t>())
    {
    }
    ~ClipboardLibraryTexts()
    {
        if (m_project)
            m_project->RemoveUnusedLibraryTexts(m_before);
    }
    ClipboardLibraryTexts(const ClipboardLibraryTexts&) = delete;
    ClipboardLibraryTexts& operator=(const ClipboardLibraryTexts&) = delete;

private:
    DProject* m_project;
    std::set<uint32_t> m_before;
};

} // namespace td
