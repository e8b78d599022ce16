// Bad address texts through every address export of the five drivers. Each text sits in a
// heap block of exactly its own size, so that a read past its terminator shows under the
// address sanitizer, and is compared afterwards, so that a parser that changes the
// caller's text shows too.

#include "DriverSession.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

#define LDS(name) (reinterpret_cast<decltype(&::name)>(driver.Plugin().Symbol(#name)))

struct BadTexts {
    const char* library;
    std::vector<const char*> texts;
};

const BadTexts kBadTexts[] = {
    {"drv_modbus_responder_bk", {"I4", "x", "40001.", "40001.x", "40001.99999999999", ":", ".", "I", "50000", "4000a"}},
    {"drv_modbus_responder", {"40001 ", "40001PRE", ":1", "-", "40001.16"}},
    {"drv_rtu_tcp_master_bk",
     {"4", "2-", "I-", "I", "i3:", "1-2:", "f", "40001.", "6-40001", "-", ":", "4ffff", "999999999999:40001"}},
    {"drv_ascii_data_eth", {"r", "rb", "7:", "1:", ":", "R65536", "r4096", "x", "0:INSP"}},
    {"drv_controllogix_cip", {"1", "I:", "I3:", "t[", "t[1", "t.-1", "t[x]", ":", "3:t", "t.99", "tag[99999]"}},
};

class BadAddress : public ::testing::TestWithParam<BadTexts> {};

TEST_P(BadAddress, IsRefusedWithATextAndNeitherOverreadNorChanged)
{
    DriverSession driver(GetParam().library);
    ASSERT_TRUE(driver.Open()) << driver.LoadError();
    const int h = driver.Handle();
    for (const char* bad : GetParam().texts) {
        const std::size_t size = std::strlen(bad) + 1;
        auto text = std::make_unique<char[]>(size);
        std::memcpy(text.get(), bad, size);
        char out[64];
        int number = 0;
        short index = 0, cmp = 0;

        EXPECT_EQ(LDS(ld_ValidateIO)(h, text.get()), 0) << "[" << bad << "]";
        EXPECT_EQ(driver.LastError(), LD_ERR_VALIDATION) << bad;
        EXPECT_FALSE(driver.LastErrorText().empty()) << bad;
        EXPECT_EQ(LDS(ld_AddIO)(h, text.get(), 1, out, sizeof out), 0) << bad;
        EXPECT_EQ(LDS(ld_SubtractIO)(h, text.get(), text.get(), &number), 0) << bad;
        EXPECT_EQ(LDS(ld_SplitIO)(h, text.get(), out, sizeof out, &number, &index), 0) << bad;
        EXPECT_EQ(LDS(ld_BuildIO)(h, text.get(), 0x10, 0, out, sizeof out), 0) << bad;
        EXPECT_EQ(LDS(ld_IsDigital)(h, text.get()), 0) << bad;
        EXPECT_EQ(LDS(ld_IsAnalog)(h, text.get()), 0) << bad;
        EXPECT_EQ(LDS(ld_IsDatatypeSupported)(h, text.get(), 0x2), 0) << bad;
        EXPECT_EQ(LDS(ld_IOToConvNotation)(h, text.get(), out, sizeof out), 0) << bad;
        EXPECT_EQ(LDS(ld_CmpIO)(h, text.get(), text.get(), &cmp), 1) << bad;
        EXPECT_STREQ(text.get(), bad);
    }
}

INSTANTIATE_TEST_SUITE_P(Drivers, BadAddress, ::testing::ValuesIn(kBadTexts),
                         [](const auto& info) { return std::string(info.param.library); });

// Lower-case texts are read in upper case without the caller's text being changed.
TEST(BadAddress, ValidLowerCaseTextStaysAsTheCallerWroteIt)
{
    for (const auto& [library, io] : std::initializer_list<std::pair<const char*, const char*>>{
             {"drv_rtu_tcp_master_bk", "i2-40001l"}, {"drv_ascii_data_eth", "2:rb5l"}, {"drv_controllogix_cip", "tag.3"}}) {
        DriverSession driver(library);
        ASSERT_TRUE(driver.Open()) << driver.LoadError();
        const std::size_t size = std::strlen(io) + 1;
        auto text = std::make_unique<char[]>(size);
        std::memcpy(text.get(), io, size);
        EXPECT_EQ(driver.Validate(text.get()), 1) << io;
        EXPECT_STREQ(text.get(), io);
    }
}

} // namespace
