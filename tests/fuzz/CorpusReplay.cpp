// Replays every fuzz target's committed corpus as ordinary tests, one test per file: the
// seeds and every input that once found a fault go through the same entry point as under
// libFuzzer, so a mended fault stays mended. TD_FUZZ_CORPUS_DIR names the folder holding a
// folder per target.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#define FUZZ_TARGET(target)                                     \
    extern "C" int td_fuzz_##target##_Initialize(int*, char***); \
    extern "C" int td_fuzz_##target##_TestOneInput(const uint8_t*, size_t);
#include "FuzzTargets.inc"
#undef FUZZ_TARGET

namespace {

// A target's name (its corpus folder's too) and its entry points.
struct FuzzTarget {
    const char* name;
    int (*initialize)(int*, char***);
    int (*testOneInput)(const uint8_t*, size_t);
};

struct CorpusInput {
    const FuzzTarget* target;
    std::filesystem::path file;
};

std::vector<CorpusInput> corpusInputs(const FuzzTarget& target)
{
    std::vector<CorpusInput> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TD_FUZZ_CORPUS_DIR) / target.name))
        if (entry.is_regular_file())
            inputs.push_back({&target, entry.path()});
    std::sort(inputs.begin(), inputs.end(), [](const CorpusInput& a, const CorpusInput& b) { return a.file < b.file; });
    return inputs;
}

void PrintTo(const CorpusInput& input, std::ostream* out)
{
    *out << input.file;
}

std::string testNameOf(const ::testing::TestParamInfo<CorpusInput>& info)
{
    std::string name = info.param.file.filename().string();
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

// A target sets the process up as libFuzzer would for it alone (registries, stand-in
// factories, loaded plug-ins), so each target's inputs need a process of their own; ctest
// runs each target's inputs in one.
const FuzzTarget* initializedTarget = nullptr;

class CorpusReplay : public ::testing::TestWithParam<CorpusInput> {
};

TEST_P(CorpusReplay, InputIsReadWithoutFault)
{
    const FuzzTarget& target = *GetParam().target;
    if (initializedTarget == nullptr) {
        initializedTarget = &target;
        target.initialize(nullptr, nullptr);
    }
    if (initializedTarget != &target)
        GTEST_SKIP() << "set up for " << initializedTarget->name << " in this process; run " << target.name
                     << " in a process of its own";
    std::ifstream file(GetParam().file, std::ios::binary);
    ASSERT_TRUE(file) << GetParam().file;
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(target.testOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
}

// The target's name heads the test names.
#define FUZZ_TARGET(target)                                                                              \
    const FuzzTarget target##Target{#target, &td_fuzz_##target##_Initialize, &td_fuzz_##target##_TestOneInput}; \
    INSTANTIATE_TEST_SUITE_P(target, CorpusReplay, ::testing::ValuesIn(corpusInputs(target##Target)), testNameOf);
#include "FuzzTargets.inc"
#undef FUZZ_TARGET

} // namespace
