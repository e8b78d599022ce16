#pragma once
// The two entry points every fuzz target defines, as libFuzzer calls them. Under
// `make fuzz` libFuzzer drives them; in the test build CorpusReplay.cpp feeds them each
// file of the target's committed corpus. An input the reader refuses with a clear error
// returns 0 like any other; a broken rule of the reader traps.

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace td::fuzz {

// Ends the run as a found fault when a rule does not hold.
inline void Require(bool rule)
{
    if (!rule)
        __builtin_trap();
}

} // namespace td::fuzz
