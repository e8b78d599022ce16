#pragma once
// Tables of cases run through a driver's ld_* exports: addresses and how they are written
// back, stepping, distances, order, bit and word, configuration keys and port answers.

#include "DriverSession.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#define LDP(name) (reinterpret_cast<decltype(&::name)>(driver.Plugin().Symbol(#name)))

// The last error a test sets before a call whose failure must leave it as it was: a vendor
// name that does not fit a one-byte buffer.
inline constexpr short kKnownError = LD_ERR_BUFFER_TOO_SMALL;
inline void SetKnownError(const DriverSession& driver)
{
    char vendor[1];
    LDP(ld_GetVendor)(driver.Handle(), vendor, sizeof vendor);
    ASSERT_EQ(driver.LastError(), kKnownError);
}

// text, and how the driver writes it back; null: the text is no address.
struct FormatCase {
    const char* text;
    const char* formatted;
};

// invalidText null: a text that is no address is refused without a new error code.
inline void ExpectFormats(const DriverSession& driver, const std::vector<FormatCase>& cases,
                          const char* invalidText = "Invalid I/O")
{
    for (const FormatCase& c : cases) {
        if (c.formatted == nullptr) {
            if (invalidText == nullptr) {
                SetKnownError(driver);
                EXPECT_EQ(driver.Validate(c.text), 0) << c.text;
                EXPECT_EQ(driver.LastError(), kKnownError) << c.text;
                continue;
            }
            EXPECT_EQ(driver.Validate(c.text), 0) << c.text;
            EXPECT_EQ(driver.LastError(), LD_ERR_VALIDATION) << c.text;
            EXPECT_EQ(driver.LastErrorText(), invalidText) << c.text;
            continue;
        }
        EXPECT_EQ(driver.Validate(c.text), 1) << c.text << ": " << driver.LastErrorText();
        EXPECT_EQ(driver.Add(c.text, 0).value_or("<failed>"), c.formatted) << c.text;
    }
}

// io plus offset; null: the step fails with error.
struct StepCase {
    const char* io;
    int offset;
    const char* result;
    short error = LD_ERR_ARITHMETIC;
};

inline void ExpectSteps(const DriverSession& driver, const std::vector<StepCase>& cases)
{
    for (const StepCase& c : cases) {
        const auto result = driver.Add(c.io, c.offset);
        if (c.result == nullptr) {
            EXPECT_FALSE(result) << c.io << " + " << c.offset << " gave " << result.value_or("");
            EXPECT_EQ(driver.LastError(), c.error) << c.io << " + " << c.offset;
        } else {
            EXPECT_EQ(result.value_or("<failed>"), c.result) << c.io << " + " << c.offset;
        }
    }
}

// a - b; empty: the subtraction fails with error.
struct DistanceCase {
    const char* a;
    const char* b;
    std::optional<int> distance;
    short error = LD_ERR_ARITHMETIC;
};

inline void ExpectDistances(const DriverSession& driver, const std::vector<DistanceCase>& cases)
{
    for (const DistanceCase& c : cases) {
        EXPECT_EQ(driver.Subtract(c.a, c.b), c.distance) << c.a << " - " << c.b;
        if (!c.distance) {
            EXPECT_EQ(driver.LastError(), c.error) << c.a << " - " << c.b;
        }
    }
}

struct OrderCase {
    const char* a;
    const char* b;
    short order;
};

inline void ExpectOrder(const DriverSession& driver, const std::vector<OrderCase>& cases)
{
    for (const OrderCase& c : cases) {
        EXPECT_EQ(driver.Compare(c.a, c.b), c.order) << c.a << " vs " << c.b;
        EXPECT_EQ(driver.Compare(c.b, c.a), static_cast<short>(-c.order)) << c.b << " vs " << c.a;
    }
}

struct KindCase {
    const char* io;
    short digital;
    short analog;
};

inline void ExpectKinds(const DriverSession& driver, const std::vector<KindCase>& cases)
{
    for (const KindCase& c : cases) {
        EXPECT_EQ(driver.IsDigital(c.io), c.digital) << c.io;
        EXPECT_EQ(driver.IsAnalog(c.io), c.analog) << c.io;
    }
}

struct SplitCase {
    const char* io;
    const char* base;
    int datatype;
    short index;
};

inline void ExpectSplits(const DriverSession& driver, const std::vector<SplitCase>& cases)
{
    for (const SplitCase& c : cases) {
        const auto split = driver.SplitIO(c.io);
        ASSERT_TRUE(split) << c.io << ": " << driver.LastErrorText();
        EXPECT_EQ(split->base, c.base) << c.io;
        EXPECT_EQ(split->datatype, c.datatype) << c.io;
        EXPECT_EQ(split->index, c.index) << c.io;
    }
}

// The empty address (each of empties) is valid, neither bit nor word, and no operand of any
// operation.
inline void ExpectEmptyAddressHasNoOperations(const DriverSession& driver, const char* other,
                                              const std::vector<const char*>& empties = {"", "   ", "\n"})
{
    for (const char* empty : empties) {
        EXPECT_EQ(driver.Validate(empty), 1) << '"' << empty << '"';
        EXPECT_EQ(driver.IsDigital(empty), 0);
        EXPECT_EQ(driver.IsAnalog(empty), 0);
        EXPECT_FALSE(driver.Add(empty, 1));
        EXPECT_EQ(driver.LastError(), LD_ERR_VALIDATION);
        EXPECT_FALSE(driver.Subtract(empty, other));
        EXPECT_EQ(driver.LastError(), LD_ERR_VALIDATION);
        EXPECT_FALSE(driver.Subtract(other, empty));
        EXPECT_EQ(driver.LastError(), LD_ERR_VALIDATION);
        EXPECT_FALSE(driver.SplitIO(empty));
        EXPECT_EQ(driver.LastError(), LD_ERR_VALIDATION);
        EXPECT_FALSE(driver.BuildIO(empty, 2, 0));
        EXPECT_EQ(driver.LastError(), LD_ERR_VALIDATION);
    }
}

// Texts no driver takes, or that push at their limits: none may crash or read past its end.
inline void ExpectBadInputIsRefusedSafely(const DriverSession& driver, const std::vector<std::string>& extra = {})
{
    std::vector<std::string> texts = {std::string(300, 'A'), std::string(40, '9'), "99999999999999999999",
                                      ":", "::::", "1:", ".", "...", "I", "I9", "+", "\t", "\x7f\x80\xff",
                                      std::string(31, ' ') + "X", "-1", "1:-1"};
    texts.insert(texts.end(), extra.begin(), extra.end());
    for (const std::string& text : texts) {
        driver.Validate(text);
        driver.IsDigital(text);
        driver.IsAnalog(text);
        driver.Add(text, 1);
        driver.Add(text, -70000);
        driver.Subtract(text, text);
        driver.Compare(text, "");
        driver.SplitIO(text);
        driver.BuildIO(text, 0x10, 3);
    }
    EXPECT_EQ(driver.Validate(std::string(300, 'A')), 0);
}

// The configuration strings by index, in order, and the transaction text they make. An index
// past them fails with -5, or where pastTableKeepsError says so without a new error code.
inline void ExpectConfiguration(const DriverSession& driver,
                                const std::vector<std::pair<std::string, std::string>>& expected,
                                bool pastTableKeepsError = false)
{
    EXPECT_EQ(LDP(ld_GetNoOfConfigurationStrings)(driver.Handle()), static_cast<short>(expected.size()));
    std::string transaction;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(driver.ConfigString(static_cast<short>(i)), expected[i]) << i;
        transaction += expected[i].first + "=" + expected[i].second + "\n";
    }
    if (pastTableKeepsError)
        SetKnownError(driver);
    EXPECT_FALSE(driver.ConfigString(static_cast<short>(expected.size())));
    EXPECT_EQ(driver.LastError(), pastTableKeepsError ? kKnownError : LD_ERR_INDEX_OUT_OF_RANGE);
    char text[1024];
    ASSERT_EQ(LDP(ld_GetConfigurationTransactionString)(driver.Handle(), text, sizeof text), 1);
    EXPECT_EQ(text, transaction);
    EXPECT_EQ(LDP(ld_GetConfigurationTransactionStringLen)(driver.Handle()), static_cast<short>(transaction.size()));
}

// A transaction text naming only some keys: the others take their defaults.
inline short SetTransaction(const DriverSession& driver, const std::string& text)
{
    return LDP(ld_SetConfigurationTransactionString)(driver.Handle(), text.c_str());
}

inline short ResetConfiguration(const DriverSession& driver)
{
    return LDP(ld_SetDefaultConfiguration)(driver.Handle());
}

// function, port, answer of ld_IsFunctionValidOnPort
struct PortCase {
    short function;
    short port;
    short valid;
};

inline void ExpectFunctionPorts(const DriverSession& driver, const std::vector<PortCase>& cases)
{
    for (const PortCase& c : cases)
        EXPECT_EQ(LDP(ld_IsFunctionValidOnPort)(driver.Handle(), c.function, c.port), c.valid)
            << "function " << c.function << " on port " << c.port;
}

inline short CanRunWith(const DriverSession& driver, std::vector<short> ports)
{
    return LDP(ld_CanRunWithResources)(driver.Handle(), static_cast<short>(ports.size()), ports.data());
}

struct SerialPar {
    short portKind;
    int baud;
    short dataBits;
    short stopBits;
    char parity;
    bool operator==(const SerialPar&) const = default;
};

inline SerialPar DefaultSerialPar(const DriverSession& driver)
{
    SerialPar par{};
    EXPECT_EQ(LDP(ld_GetDefaultSerialCommPar)(driver.Handle(), &par.portKind, &par.baud, &par.dataBits,
                                              &par.stopBits, &par.parity),
              1);
    return par;
}

// Functions 1 and 3 only, addresses in base 10, no default data type, an empty clock.
inline void ExpectCommonAnswers(const DriverSession& driver, short maxLength)
{
    const int h = driver.Handle();
    for (short function = 0; function <= 5; ++function)
        EXPECT_EQ(LDP(ld_IsFunctionSupported)(h, function), function == 1 || function == 3) << function;
    EXPECT_EQ(LDP(ld_MaxLenAddress)(h), maxLength);
    EXPECT_EQ(LDP(ld_AddressBase)(h, ""), 10);
    int datatype = 0;
    EXPECT_EQ(LDP(ld_GetDefaultDatatype)(h, "", &datatype), 0);
    EXPECT_EQ(driver.LastError(), LD_ERR_NOT_SUPPORTED);
    char clock[8] = "x";
    ASSERT_EQ(LDP(ld_GetDefaultClockIO)(h, clock, sizeof clock), 1);
    EXPECT_STREQ(clock, "");
}
