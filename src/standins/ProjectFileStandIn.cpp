// Stand-ins for the IO naming services ProjectFileSeam.h names. The Tagbridge settings of
// the IO namings are not built yet: their loading step does nothing, and the IO namings
// keep the sections they read as text and write them back unchanged.

#include "project/ProjectFileSeam.h"

#include "core/TextArchive.h"
#include "project/DProject.h"

namespace td {


void SetIONamingLoading(DProject&, bool) {}

namespace {

// The slot of a controller's "Tagbridge" section in the project; -1 for no controller.
int tagbridgeSlot(int32_t controller)
{
    switch (controller) {
    case 1: return 0;
    case 2: return 1;
    case 8: return 2;
    default: return -1;
    }
}

} // namespace

bool ImportIONaming(DProject& project, int32_t controller, TextArchive& archive)
{
    const int slot = tagbridgeSlot(controller);
    std::vector<std::string>* lines = slot < 0 ? nullptr : &project.tagbridgeSections[size_t(slot)];
    if (lines)
        lines->clear();
    while (!archive.IsEof() && (!archive.IsSectionLine() || archive.IsDeeperSection())) {
        if (lines)
            lines->push_back(archive.GetLine());
        archive.NextLine();
    }
    // The blank lines before the next section are the writer's separators, not content.
    while (lines && !lines->empty() && lines->back().find_first_not_of(" \t") == std::string::npos)
        lines->pop_back();
    return true;
}

bool ExportIONaming(const DProject& project, int32_t controller, TextArchive& archive)
{
    const int slot = tagbridgeSlot(controller);
    if (slot < 0 || project.tagbridgeSections[size_t(slot)].empty())
        return true;
    const std::vector<std::string>* lines = &project.tagbridgeSections[size_t(slot)];
    archive.WriteBlankLine();
    archive.WriteSection("Tagbridge");
    for (const std::string& line : *lines)
        archive.WriteLine(line);
    return true;
}

} // namespace td
