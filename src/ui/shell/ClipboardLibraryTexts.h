#pragma once
// A copy or a paste of objects goes through blocks of its own (the selection's copy, the
// clipboard's block, the pasted objects' copies) whose texts enter the text library like
// any other; so does an Add that copies an edited object into the project. Held over the
// command, this keeps of the library texts made meanwhile only those the project uses once
// the command is done.
//
// A copy of whole objects shares their library texts, so the clipboard names texts that
// stay in the library (after a cut too); a paste into the same project then gives each
// pasted text a library text of its own with every language's wording of the one it names.
// A copy that cuts texts to a range makes texts of its own: its pieces never write into
// the texts they were cut from.

#include "objects/lists/CLangTool.h"
#include "project/DProject.h"

#include <cstdint>
#include <optional>
#include <set>

namespace td {

class ClipboardLibraryTexts {
public:
    enum class Copies { OwnTexts, SharedTexts };

    ClipboardLibraryTexts(DProject* project, Copies copies)
        : m_project(project), m_before(project ? project->LibraryTextNumbers() : std::set<uint32_t>())
    {
        if (copies == Copies::SharedTexts)
            m_share.emplace(project, CLangTool::kShareIndex);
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
    std::optional<AssignModeScope> m_share;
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
