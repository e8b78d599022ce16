#include "platform/LargePageHeapScope.h"

#include "platform/LargePages.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <unistd.h>

#include <vector>

namespace td {

namespace {

#if defined(__GLIBC__)
// glibc's own padding of each heap growth (its documented default).
constexpr size_t kDefaultTopPad = 128 * 1024;
constexpr size_t kLargePage = size_t(2) << 20;
constexpr size_t kMaximum = size_t(1) << 30;
// Requests small enough to come from the heap, not from a mapping of their own.
constexpr size_t kProbeBytes = 64 * 1024;

// The pad the innermost scope set, which the scope restores when it ends.
size_t g_topPad = kDefaultTopPad;
#endif

} // namespace

LargePageHeapScope::LargePageHeapScope([[maybe_unused]] size_t bytes)
{
#if defined(__GLIBC__)
    if (bytes < 2 * kLargePage || bytes > kMaximum)
        return;
    // Each growth of the heap takes the pad on top, and no trim gives back less than the
    // pad. A sanitizer's allocator refuses the setting.
    if (::mallopt(M_TOP_PAD, int(bytes)) == 0)
        return;
    m_previousPad = g_topPad;
    g_topPad = bytes;
    m_padded = true;
    // Requests that use up the free end of the heap make it grow by the whole pad at once;
    // a free end that holds enough already (an outer scope's) is left as it is.
    const size_t free = ::mallinfo2().keepcost;
    if (free >= bytes)
        return;
    char* const before = static_cast<char*>(::sbrk(0));
    std::vector<void*> probes;
    probes.reserve(free / kProbeBytes + 2);
    while (probes.size() < probes.capacity() && static_cast<char*>(::sbrk(0)) == before)
        probes.push_back(::malloc(kProbeBytes));
    char* const after = static_cast<char*>(::sbrk(0));
    if (after > before)
        AdviseLargePages(before, size_t(after - before));
    for (auto probe = probes.rbegin(); probe != probes.rend(); ++probe)
        ::free(*probe);
#endif
}

LargePageHeapScope::~LargePageHeapScope()
{
#if defined(__GLIBC__)
    if (!m_padded)
        return;
    ::mallopt(M_TOP_PAD, int(m_previousPad));
    g_topPad = m_previousPad;
#endif
}

} // namespace td
