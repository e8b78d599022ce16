#pragma once
// What DBase needs of its function container (DFuncContainer, a container of dynamics,
// events, moves and sizes). DFuncContainer.cpp defines these, so that DBase, the root of
// the containers, does not depend on the container classes.

#include <cstdint>

namespace td {

class DBase;
class DFuncContainer;

// A new, empty function container (owned by the caller); null when none can be made.
DFuncContainer* CreateFuncContainer();
// The container as the object it is.
DBase& FuncContainerAsBase(DFuncContainer& functions);
int32_t GetFuncContainerChildCount(const DFuncContainer& functions);

} // namespace td
