/*
 * Swaps driver 1 of a project for the second variant of its legacy entry, and swaps it back on
 * destruction. m_original links the two halves: it stays null when the constructor returns early,
 * and the destructor then does nothing. Both directions register the outgoing driver as the
 * previous one before converting the IO.
 */
#include "project/SubstituteDriverScope.h"

#include "core/ProjectAccessors.h"
#include "driverhost/CDriverSelection.h"
#include "driverhost/CPLCDriver.h"
#include "driverhost/DriverCatalogue.h"
#include "project/DProject.h"
#include "project/ProjectFileSeam.h"
#include "terminal/Terminal.h"

namespace td {

namespace {

// The legacy models whose first variant runs on their second one during a transfer.
bool needsSubstitute(const CDriverSelection& selection)
{
    const int32_t model = selection.GetLegacyModelId();
    return (model == 36 || model == 37) && selection.GetLegacyVariant() == 0;
}

} // namespace

SubstituteDriverScope::SubstituteDriverScope(DProject& project, bool onlyWithoutLoadableDrivers)
    : m_project(project)
{
    Terminal* terminal = project.GetTerminal();
    int32_t modelId = 0;
    CDriverSelection selection;
    if (!terminal || !project.GetDriverSelection(&modelId, &selection, 1) || !needsSubstitute(selection) ||
        (onlyWithoutLoadableDrivers && terminal->SupportsLoadableDrivers()))
        return;
    std::unique_ptr<CPLCDriver> substitute = OpenDriverByLegacyIds(
        selection.GetLegacyModelId(), 1, 0, selection.GetLegacyProtocolId(), modelId);
    if (!substitute)
        return;
    CurrentProjectScope current(&project);
    // Must be read before the swap, while the original driver is still installed.
    m_nameFile = GetIONamingNameFile(project, 1);
    m_original = project.SetPlcDriver(std::move(substitute), 1);
    m_previousDriver = GetPreviousPlcDriver();
    SetPreviousPlcDriver(m_original.get());
    project.ConvertIOToNewDriver();
}

SubstituteDriverScope::~SubstituteDriverScope()
{
    if (!m_original)
        return;
    CurrentProjectScope current(&m_project);
    std::unique_ptr<CPLCDriver> present = m_project.SetPlcDriver(std::move(m_original), 1);
    // Reattaches only when the restored driver has no name file, so an existing one is kept.
    if (!m_nameFile.empty() && GetIONamingNameFile(m_project, 1).empty())
        AttachIONamingNameFile(m_project, 1, m_nameFile);
    SetPreviousPlcDriver(present.get());
    m_project.ConvertIOToNewDriver();
    // Drops the raw pointer to present before that driver is destroyed at the end of this scope.
    SetPreviousPlcDriver(m_previousDriver);
}

} // namespace td
