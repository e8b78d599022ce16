// Stand-ins for the project services ProjectFileSeam.h names. The language tables, the
// colour schemes, the IO naming component and the setup objects of the legacy control
// unit are not built yet: their steps do nothing, the IO namings write no section and
// skip the ones they read, and the name files are the project's own fields. The terminal
// change after a read lets every part adapt itself with the project's terminal as the
// previous one.

#include "core/ProjectFileSeam.h"

#include "core/DProject.h"
#include "core/ProjectAccessors.h"
#include "core/TextArchive.h"

namespace td {

void RebuildLanguageTables(DProject&) {}

void AdjustMultiLanguageTexts(DProject&) {}

void AdaptProjectToTerminal(DProject& project)
{
    PreviousDriverAndTerminalScope previous(GetPreviousPlcDriver(), project.GetTerminal());
    for (size_t n = 0; n < static_cast<size_t>(DProject::Part::Count); ++n) {
        if (DBase* part = project.GetPart(static_cast<DProject::Part>(n)))
            part->OnTerminalChange(true);
    }
}

void LoadColorScheme(DProject&, const std::string&) {}

void SyncLegacyControllerUnit(DProject&, bool) {}

void SetIONamingLoading(DProject&, bool) {}

bool ImportIONaming(DProject&, int32_t, TextArchive& archive)
{
    while (!archive.IsEof() && (!archive.IsSectionLine() || archive.IsDeeperSection()))
        archive.NextLine();
    return true;
}

bool ExportIONaming(const DProject&, int32_t, TextArchive&)
{
    return true;
}

void AttachIONamingNameFile(DProject&, int32_t, const std::string&) {}

std::string GetIONamingNameFile(const DProject& project, int32_t controller)
{
    switch (controller) {
    case 1: return project.ioNaming.Get();
    case 2: return project.ioNaming2.Get();
    case 8: return project.ioNaming8.Get();
    default: return {};
    }
}

} // namespace td
