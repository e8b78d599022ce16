/*
 * Holds the process's single router pointer, null until one is installed; callers must handle that
 * null themselves.
 */
#include "project/ActiveViewSeam.h"

namespace td {

namespace {
ActiveViewRouter* g_router = nullptr;
} // namespace

ActiveViewRouter* SetActiveViewRouter(ActiveViewRouter* router)
{
    ActiveViewRouter* previous = g_router;
    g_router = router;
    return previous;
}

ActiveViewRouter* GetActiveViewRouter()
{
    return g_router;
}

} // namespace td
