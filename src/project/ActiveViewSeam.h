#pragma once
// How the project reaches the view the user works in: the application shell installs a
// router to its active child view here. Without one no view answers.

#include <cstdint>

namespace td {

class CRefIOTable;

class ActiveViewRouter {
public:
    virtual ~ActiveViewRouter() = default;
    // Hands the table to the active child view's selection; the view's answer, 0 when no
    // view of a kind that keeps a selection is active.
    virtual int32_t RouteToActiveView(CRefIOTable& table) = 0;
};

// Installs the router (not owned; null removes it) and returns the previous one.
ActiveViewRouter* SetActiveViewRouter(ActiveViewRouter* router);
ActiveViewRouter* GetActiveViewRouter();

} // namespace td
