/*
 * Turns a check result into test points while a project test runs. The object's own failure is
 * recorded first, and the attached functions are checked even then, so one call can add two
 * points.
 */
#include "core/ReportCheckResult.h"

#include "core/DBase.h"
#include "core/FuncContainerSeam.h"
#include "core/ProjectTestSeam.h"
#include "core/TestPointSeam.h"
#include "platform/StringTable.h"

namespace td {

namespace {

constexpr uint32_t kDynamics = 539;

} // namespace

bool ReportCheckResult(DBase& object, bool result)
{
    if (!IsProjectTestActive())
        return result;
    if (!result) {
        std::string typeName;
        object.GetTypeDisplayName(typeName);
        AddTestPoint(typeName, &object);
    }
    if (DFuncContainer* functions = object.GetFunctions(); functions && !FuncContainerAsBase(*functions).CheckSelf()) {
        AddTestPoint(LoadResString(kDynamics), &object);
        result = false;
    }
    return result;
}

} // namespace td
