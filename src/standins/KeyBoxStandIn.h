#pragma once
// Stand-in for the key-box converter's count until the converters are built: a count a
// scope puts in place for every terminal, 0 otherwise. Delete this file and
// KeyBoxStandIn.cpp when the key-box converter defines GetKeyBoxesPerSide.

#include "terminal/KeyBoxSeam.h"

namespace td {

class KeyBoxCountScope {
public:
    explicit KeyBoxCountScope(int32_t keyBoxesPerSide);
    ~KeyBoxCountScope();
    KeyBoxCountScope(const KeyBoxCountScope&) = delete;
    KeyBoxCountScope& operator=(const KeyBoxCountScope&) = delete;

private:
    int32_t m_previous;
};

} // namespace td
