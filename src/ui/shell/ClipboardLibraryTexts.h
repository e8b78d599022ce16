#pragma once
// A copy or a paste of objects goes through blocks of its own (the selection's copy, the
// clipboard's block, the pasted objects' copies) whose texts enter the text library like
// any other; so does an Add that copies an edited object into the project. Held over the
// command, this keeps of the library texts made meanwhile only those the project uses
// once the command is done.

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

// Removes the library text of the number from every language when no text of the project
// refers to it any longer (an object that used it was removed).
inline void RemoveLibraryTextIfUnused(DProject* project, uint32_t number)
{
    if (!project || number == 0)
        return;
    std::set<uint32_t> kept = project->LibraryTextNumbers();
    kept.erase(number);
    project->RemoveUnusedLibraryTexts(kept);
}

} // namespace td
