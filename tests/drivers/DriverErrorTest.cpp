/*
 * Exercises the failure side of the plug-in's exports: a failing call returns 0 and leaves a code
 * and a text in one last error shared by the whole library. The tests provoke a failure and then
 * read it back through LastError and LastErrorText, which ask with handle 0. Because a successful
 * call does not reset that error, a return value has to be examined before the code means
 * something. Driver objects come from Open, so the fixture can exit them after each test.
 */
#include "LoadedDriver.h"

#include <cstring>
#include <functional>
#include <string>

namespace {

// One call of each export family with the handle given; all answer 0 to a bad handle.
std::vector<std::pair<const char*, std::function<int(int)>>> exportsTakingAHandle()
{
    // The lambdas run after this function has returned and capture nothing, so the outputs they
    // write to must have static storage; ordinary locals would be gone by then. Sharing them
    // between calls does no harm, since no test reads their contents.
    static char buf[64];
    static short s;
    static int i;
    static double d;
    return {
        {"ld_Exit", [](int h) { return LD(ld_Exit)(h); }},
        {"ld_GetVendor", [](int h) { return LD(ld_GetVendor)(h, buf, sizeof buf); }},
        {"ld_GetBrandName", [](int h) { return LD(ld_GetBrandName)(h, buf, sizeof buf); }},
        {"ld_GetNoOfProtocols", [](int h) { return LD(ld_GetNoOfProtocols)(h); }},
        {"ld_GetProtocol", [](int h) { return LD(ld_GetProtocol)(h, 0, buf, 32, buf + 32, 32); }},
        {"ld_FindProtocol", [](int h) { return LD(ld_FindProtocol)(h, "TESTLINK", &s); }},
        {"ld_GetNoOfPLCModels", [](int h) { return LD(ld_GetNoOfPLCModels)(h, 0); }},
        {"ld_FindPLCModel", [](int h) { return LD(ld_FindPLCModel)(h, 0, "T100", &s); }},
        {"ld_SelectPLCModel", [](int h) { return LD(ld_SelectPLCModel)(h, "TESTLINK", "T100"); }},
        {"ld_IsFunctionSupported", [](int h) { return LD(ld_IsFunctionSupported)(h, 1); }},
        {"ld_GetDriverInfo", [](int h) { return LD(ld_GetDriverInfo)(h, buf, sizeof buf, &i, &i); }},
        {"ld_GetDriverBinarySize", [](int h) { return LD(ld_GetDriverBinarySize)(h); }},
        {"ld_GetDriverBinary", [](int h) { return LD(ld_GetDriverBinary)(h, buf, 0, 3); }},
        {"ld_GetDriverBinarySizeForTerminal", [](int h) { return LD(ld_GetDriverBinarySizeForTerminal)(h, "DRIVER 1"); }},
        {"ld_ValidateIO", [](int h) { return LD(ld_ValidateIO)(h, "D1"); }},
        {"ld_GetDatatypeInfo",
         [](int h) { return LD(ld_GetDatatypeInfo)(h, 1, &s, &s, &d, &d, &d, &d, &d, &d, &s, &s); }},
        {"ld_ION_IsIONamingEnabled", [](int h) { return LD(ld_ION_IsIONamingEnabled)(h); }},
        {"ld_NeedsCompoundValidate", [](int h) { return LD(ld_NeedsCompoundValidate)(h); }},
        {"ld_GetNCompoundValidateErrors", [](int h) { return LD(ld_GetNCompoundValidateErrors)(h); }},
        {"ld_Configure", [](int h) { return LD(ld_Configure)(h, 0, nullptr, nullptr); }},
        {"ld_CanRunWithResources", [](int h) { return LD(ld_CanRunWithResources)(h, 0, nullptr); }},
        {"ld_SetDefaultConfiguration", [](int h) { return LD(ld_SetDefaultConfiguration)(h); }},
        {"ld_GetConfigurationTransactionStringLen",
         [](int h) { return LD(ld_GetConfigurationTransactionStringLen)(h); }},
        {"ld_BWC_TerminalSupportsPreset", [](int h) { return LD(ld_BWC_TerminalSupportsPreset)(h, 1); }},
        {"ld_GetBitmaps", [](int h) { return LD(ld_GetBitmaps)(h, 0, 0, 0); }},
    };
}

} // namespace

TEST_F(DriverTest, BadHandlesFailWithInvalidHandle)
{
    // The table starts empty, so the first object gets handle 1; after Close the second Open gets
    // 1 again. That leaves 2 as a small handle with no object behind it, while 16391 lies just
    // past the largest handle the table can give out.
    const int freed = Open();
    Close(freed);
    const int living = Open();
    for (const int bad : {0, -1, 2, 16391, INT32_MIN}) {
        for (const auto& [name, call] : exportsTakingAHandle()) {
            SCOPED_TRACE(std::string(name) + " with handle " + std::to_string(bad));
            // For a count or a yes/no question 0 could also be an ordinary answer, so the return
            // value alone proves nothing and the code is compared as well.
            EXPECT_EQ(call(bad), 0);
            EXPECT_EQ(LastError(), LD_ERR_INVALID_HANDLE);
            EXPECT_EQ(LastErrorText(), "Invalid handle");
        }
    }
    // The loop has also called ld_Exit with the bad handles. The living object still answering
    // with its two protocols shows that none of those calls reached it.
    EXPECT_EQ(LD(ld_GetNoOfProtocols)(living), 2);
}

TEST_F(DriverTest, LastErrorExportsAndHelpAnswerWithoutADriverObject)
{
    // No object exists yet, so 7 is invalid. The buffer is null as well, but the handle is judged
    // first, which is why the code is about the handle and not about a parameter.
    LD(ld_GetVendor)(7, nullptr, 0);
    EXPECT_EQ(LD(ld_GetLastError)(0), LD_ERR_INVALID_HANDLE);
    // The text has 14 characters and needs 15 bytes with its terminator, so 20 are enough.
    char text[20];
    EXPECT_EQ(LD(ld_GetLastErrorText)(0, text, sizeof text), 1);
    EXPECT_STREQ(text, "Invalid handle");
    EXPECT_EQ(LD(ld_ShowHelp)(0, 0), 1);
    EXPECT_EQ(LD(ld_ShowHelp)(12345, 0x20001), 1);

    // An invalid non-zero handle is refused with 0, not with the code.
    EXPECT_EQ(LD(ld_GetLastError)(9), 0);
    // Asking for the text with a bad handle fails too, and the code read afterwards through handle
    // 0 is again the one for an invalid handle.
    EXPECT_EQ(LD(ld_GetLastErrorText)(9, text, sizeof text), 0);
    EXPECT_EQ(LastError(), LD_ERR_INVALID_HANDLE);

    // A valid handle reads the same library-wide error.
    const int handle = Open();
    EXPECT_EQ(LD(ld_GetLastError)(handle), LD_ERR_INVALID_HANDLE);
}

TEST_F(DriverTest, LastErrorTextIntoTooSmallBufferLeavesBufferTooSmall)
{
    // Puts "Invalid handle" in place as the text to fetch; it needs 15 bytes and the array below
    // has 5.
    LD(ld_GetNoOfProtocols)(0);
    char text[5] = "abcd";
    EXPECT_EQ(LD(ld_GetLastErrorText)(0, text, sizeof text), 0);
    EXPECT_STREQ(text, "abcd");
    // The failed fetch replaces the error it was asked about. A caller that retries with a larger
    // buffer therefore reads the complaint about the buffer, and the first text is lost; the
    // fixture's helper avoids this by passing 256 bytes.
    EXPECT_EQ(LastError(), LD_ERR_BUFFER_TOO_SMALL);
    EXPECT_EQ(LastErrorText(), "Too small output buffer");
}

TEST_F(DriverTest, ErrorTextsAreExact)
{
    const int h = Open();
    char buf[64];
    short index = 0;
    int diff = 0;
    struct Case {
        // Held as a callable so that the failure happens inside the loop, right before its code is
        // read. Run while the table is built, the calls would overwrite each other's error, as
        // there is only one.
        std::function<int()> fail;
        int code;
        const char* text;
    };
    // The codes are written as numbers to pin the values a host sees, not just the names of the
    // constants. Some causes: D1 and M1 lie in different areas, so they have no difference;
    // protocol index 2 follows the last index, 1; D9999 plus 1 would be 10000, above the highest
    // address number. Codes -12 and -13 have no text of their own and share "Unknown error code".
    const Case cases[] = {
        {[&] { return LD(ld_SubtractIO)(h, "D1", "M1", &diff); }, -1, "Undefined error"},
        {[&] { return LD(ld_GetVendor)(0, buf, sizeof buf); }, -2, "Invalid handle"},
        {[&] { return LD(ld_GetVendor)(h, buf, 3); }, -3, "Too small output buffer"},
        {[&] { return LD(ld_ION_NameToIO)(h, "Motor", buf, sizeof buf); }, -4, "Not supported/implemented"},
        {[&] { return LD(ld_GetNoOfPLCModels)(h, 2); }, -5, "Index value out of range"},
        {[&] { return LD(ld_ValidateIO)(h, "X1"); }, -6, "Invalid I/O"},
        {[&] { return LD(ld_ValidateIO)(h, nullptr); }, -7, "Invalid parameter"},
        {[&] { return LD(ld_AddIO)(h, "D9999", 1, buf, sizeof buf); }, -8, "Arithmetic impossible"},
        {[&] { return LD(ld_GetDriverBinarySizeForTerminal)(h, "Q-series"); }, -12, "Unknown error code"},
        {[&] { return LD(ld_FindProtocol)(h, "testlink", &index); }, -13, "Unknown error code"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(c.fail(), 0);
        EXPECT_EQ(LastError(), c.code);
        // One side is a std::string, so this compares characters and not pointers.
        EXPECT_EQ(LastErrorText(), c.text);
    }
}

TEST_F(DriverTest, SuccessLeavesTheLastErrorAsItWas)
{
    const int h = Open();
    // Only protocol indices 0 and 1 exist, so 9 leaves an index error behind. The successful call
    // that follows must not clear it.
    LD(ld_GetNoOfPLCModels)(h, 9);
    EXPECT_EQ(LD(ld_GetNoOfProtocols)(h), 2);
    EXPECT_EQ(LastError(), LD_ERR_INDEX_OUT_OF_RANGE);
}

TEST_F(DriverTest, TooSmallOutputBufferCopiesNothing)
{
    const int h = Open();
    const std::string vendor = "TESTVENDOR";
    // The vendor name has 10 characters, so a capacity of 10 lacks just the byte for the
    // terminator. The negative values check that a capacity is not turned into a huge unsigned
    // size, which would let the copy go ahead.
    for (const short capacity : {short(0), short(1), short(-1), short(-32768), short(vendor.size())}) {
        SCOPED_TRACE(capacity);
        char buf[32];
        // With the buffer filled, even a lone terminator written to its first byte would show up
        // below.
        std::memset(buf, 'x', sizeof buf);
        EXPECT_EQ(LD(ld_GetVendor)(h, buf, capacity), 0);
        EXPECT_EQ(LastError(), LD_ERR_BUFFER_TOO_SMALL);
        EXPECT_EQ(buf[0], 'x');
    }
    char buf[32];
    // Eleven bytes, ten characters and the terminator, are the smallest capacity that succeeds.
    EXPECT_EQ(LD(ld_GetVendor)(h, buf, short(vendor.size() + 1)), 1);
    EXPECT_EQ(buf, vendor);
    EXPECT_EQ(LD(ld_GetBrandName)(h, buf, sizeof buf), 1);
    EXPECT_EQ(buf, vendor);
}

TEST_F(DriverTest, SecondBufferTooSmallKeepsTheFirstText)
{
    const int h = Open();
    char ui[32] = "old", name[32] = "old";
    // The display name is copied first and fits; the internal name "TESTLINK" does not fit in 3
    // bytes. A return of 0 thus does not mean that both outputs are untouched, and a caller must
    // not use either of them.
    EXPECT_EQ(LD(ld_GetProtocol)(h, 0, ui, sizeof ui, name, 3), 0);
    EXPECT_EQ(LastError(), LD_ERR_BUFFER_TOO_SMALL);
    EXPECT_STREQ(ui, "Test link");
    EXPECT_STREQ(name, "old");

    char protocol[32] = "old", model[32] = "old";
    // The same order holds here: the protocol is written before the one-byte model buffer is found
    // too small for "T100".
    EXPECT_EQ(LD(ld_GetSelectedPLCModel)(h, protocol, sizeof protocol, model, 1), 0);
    EXPECT_STREQ(protocol, "TESTLINK");
    EXPECT_STREQ(model, "old");
}

TEST_F(DriverTest, MissingEmptyAndHugeArgumentsNeverCrash)
{
    const int h = Open();
    // Longer than a short can count, so a length squeezed into the interface's short type would
    // come out wrong.
    const std::string huge(100000, 'D');
    char buf[64];
    short index = 0;
    EXPECT_EQ(LD(ld_FindProtocol)(h, nullptr, &index), 0);
    EXPECT_EQ(LastError(), LD_ERR_INVALID_PARAMETER);
    EXPECT_EQ(LD(ld_FindProtocol)(h, "TESTLINK", nullptr), 0);
    EXPECT_EQ(LD(ld_GetVendor)(h, nullptr, 64), 0);
    EXPECT_EQ(LD(ld_GetDriverBinary)(h, nullptr, 0, 3), 0);
    EXPECT_EQ(LD(ld_SetConfigurationTransactionString)(h, nullptr), 0);
    EXPECT_EQ(LastError(), LD_ERR_INVALID_PARAMETER);
    // A count of 2 promises two entries, so a null array is a parameter error and must not be
    // read.
    EXPECT_EQ(LD(ld_CanRunWithResources)(h, 2, nullptr), 0);
    EXPECT_EQ(LastError(), LD_ERR_INVALID_PARAMETER);

    // Neither string is a name or an address: the empty one is too short, and in the huge one no
    // digit follows the first D.
    for (const std::string& text : {std::string(), huge}) {
        EXPECT_EQ(LD(ld_FindProtocol)(h, text.c_str(), &index), 0);
        EXPECT_EQ(LD(ld_FindPLCModelUI)(h, 0, text.c_str(), &index), 0);
        EXPECT_EQ(LD(ld_ValidateIO)(h, text.c_str()), 0);
        EXPECT_EQ(LD(ld_IOToConvNotation)(h, text.c_str(), buf, sizeof buf), 0);
        // Text without a "SimplIO=" entry is accepted, so even the huge string succeeds with the
        // 64-byte buffer. The string built after the loop has such an entry, and there the size of
        // its value matters.
        EXPECT_EQ(LD(ld_IOFromConvNotation)(h, text.c_str(), buf, sizeof buf), 1);
        EXPECT_EQ(LD(ld_SelectPLCModel)(h, text.c_str(), text.c_str()), 0);
        EXPECT_EQ(LD(ld_GetDriverSupportsTerminal)(h, text.c_str()), 0);
        // Configuration strings are sent between a start and an end call. A key that matches
        // nothing, empty or huge, is not reported as a failure.
        EXPECT_EQ(LD(ld_StartConfigurationStrings)(h), 1);
        EXPECT_EQ(LD(ld_SetConfigurationString)(h, text.c_str(), text.c_str()), 1);
        EXPECT_EQ(LD(ld_EndConfigurationStrings)(h), 1);
        EXPECT_EQ(LD(ld_SetConfigurationTransactionString)(h, text.c_str()), 1);
    }
    const std::string conv = "SimplIO=" + huge + ";";
    EXPECT_EQ(LD(ld_IOFromConvNotation)(h, conv.c_str(), buf, sizeof buf), 0);
    EXPECT_EQ(LastError(), LD_ERR_BUFFER_TOO_SMALL);
}

TEST_F(DriverTest, DecoratedQuestionsAreNotExported)
{
    // The last two names follow the Windows stdcall pattern, an underscore in front and the
    // argument bytes after the @. Neither the plain nor the decorated spelling may resolve.
    for (const char* name : {"ld_SupportsTagbridge", "ld_SupportsMelsecIONaming", "ld_SupportsMewIONaming",
                             "ld_TerminalSupportsLoadableDrivers", "_ld_SupportsTagbridge@4",
                             "_ld_TerminalSupportsLoadableDrivers@8"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(LoadedDriver::Get().Symbol(name), nullptr);
    }
    // The framework's own functions stay inside the library.
    EXPECT_EQ(LoadedDriver::Get().Symbol("_Z10LdSetErrori"), nullptr);
    // These are the mangled names of LdSetError(int) and LdCreateDriver(). Parameter types are
    // part of such a name, so a changed signature needs a new string here, or the lookup would
    // find nothing for the wrong reason.
    EXPECT_EQ(LoadedDriver::Get().Symbol("_Z14LdCreateDriverv"), nullptr);
}
