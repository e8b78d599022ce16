// Replays a fuzz target's committed corpus as ordinary tests, one test per file: the
// seeds and every input that once found a fault go through the same entry point as under
// libFuzzer, so a mended fault stays mended. TD_FUZZ_CORPUS_DIR names the folder.

#include "FuzzTarget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<std::filesystem::path> corpusFiles()
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(TD_FUZZ_CORPUS_DIR))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string testNameOf(const ::testing::TestParamInfo<std::filesystem::path>& info)
{
    std::string name = info.param.filename().string();
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

class CorpusReplay : public ::testing::TestWithParam<std::filesystem::path> {
protected:
    static void SetUpTestSuite() { LLVMFuzzerInitialize(nullptr, nullptr); }
};

TEST_P(CorpusReplay, InputIsReadWithoutFault)
{
    std::ifstream file(GetParam(), std::ios::binary);
    ASSERT_TRUE(file) << GetParam();
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
}

// The target's name (TD_FUZZ_TARGET) heads the test names.
#define REPLAY_CORPUS_OF(target) \
    INSTANTIATE_TEST_SUITE_P(target, CorpusReplay, ::testing::ValuesIn(corpusFiles()), testNameOf)
REPLAY_CORPUS_OF(TD_FUZZ_TARGET);

} // namespace
