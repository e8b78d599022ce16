#include "platform/LargePageHeapScope.h"

#include "platform/LargePages.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <unistd.h>

#include <array>

namespace td {

namespace {

#if defined(__GLIBC__)
// glibc's own padding of each heap growth (its documented default).
constexpr int kDefaultTopPad = 128 * 1024;
constexpr size_t kLargePage = size_t(2) << 20;
// Requests small enough to come from the heap, not from a mapping of their own.
constexpr size_t kProbeBytes = 64 * 1024;
#endif

} // namespace

LargePageHeapScope::LargePageHeapScope([[maybe_unused]] size_t bytes)
{
#if defined(__GLIBC__)
    constexpr size_t kMaximum = size_t(1) << 30;
    if (bytes < 2 * kLargePage || bytes > kMaximum)
        return;
    // Each growth of the heap takes the pad on top, and no trim gives back less than the
    // pad: a request the free end of the heap cannot serve grows it by the whole pad at
    // once. A sanitizer's allocator refuses the setting.
    if (::mallopt(M_TOP_PAD, int(bytes)) == 0)
        return;
    m_padded = true;
    char* const before = static_cast<char*>(::sbrk(0));
    std::array<void*, 64> probes {};
    size_t made = 0;
    while (made < probes.size() && static_cast<char*>(::sbrk(0)) == before)
        probes[made++] = ::malloc(kProbeBytes);
    char* const after = static_cast<char*>(::sbrk(0));
    if (after > before)
        AdviseLargePages(before, size_t(after - before));
    while (made > 0)
        ::free(probes[--made]);
#endif
}

LargePageHeapScope::~LargePageHeapScope()
{
#if defined(__GLIBC__)
    if (m_padded)
        ::mallopt(M_TOP_PAD, kDefaultTopPad);
#endif
}

} // namespace td
