#pragma once
// Large buffers (a project text runs to tens of megabytes) ask the system for large
// pages: filling a big buffer page by page costs more than reading a file into it.

#include <cstddef>

namespace td {

// Advice only: the whole pages inside the buffer are marked for large pages; nothing
// happens for a buffer smaller than a page or where the system does not offer them.
void AdviseLargePages(char* buffer, size_t size);

} // namespace td
