/*
 * Counts a library's live objects and server locks atomically; either count above zero keeps it in
 * use.
 */
#include "ComRuntime.h"

namespace td::com {

namespace {

std::atomic<int> g_objects{0};
std::atomic<int> g_locks{0};

} // namespace

void ObjectCreated() { ++g_objects; }
void ObjectDestroyed() { --g_objects; }
void LockModule(bool lock) { lock ? ++g_locks : --g_locks; }
bool ModuleInUse() { return g_objects > 0 || g_locks > 0; }

} // namespace td::com
