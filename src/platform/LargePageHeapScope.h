#pragma once
// A project read from its file makes some hundred thousand small objects in memory the
// process has never touched, and the system faults that memory in a small page at a time.
// For the length of a scope the heap grows at once by about what the objects will take,
// and that part is marked for large pages, so that it is faulted in a large page at a time.

#include <cstddef>

namespace td {

class LargePageHeapScope {
public:
    // Advice only: nothing happens for less than a few large pages, where the heap is not
    // glibc's own (a sanitizer's allocator) or where the system offers no large pages.
    explicit LargePageHeapScope(size_t bytes);
    // The heap grows in the steps of the scope around this one again (its usual steps
    // outside any) and gives back what stayed unused beyond them.
    ~LargePageHeapScope();

    LargePageHeapScope(const LargePageHeapScope&) = delete;
    LargePageHeapScope& operator=(const LargePageHeapScope&) = delete;

private:
    bool m_padded = false;
    size_t m_previousPad = 0;
};

} // namespace td
