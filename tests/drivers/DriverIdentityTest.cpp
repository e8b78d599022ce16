/*
 * Queries the identity of the test driver: its protocols and models by index and by name, the
 * current selection, and the driver images with their version. Lists and lookups work on fixed
 * tables, while driver info and image reads depend on the model selected in that driver object.
 * Tests that need the protocol without images therefore call ld_SelectPLCModel first. The error
 * code tells the failures apart: a bad index, an unknown name, a missing image or an operation
 * that is not supported.
 */
#include "LoadedDriver.h"
#include "LdStandInImage.h"

#include <climits>
#include <cstring>
#include <vector>

TEST_F(DriverTest, ProtocolsAreListedAndFoundExactly)
{
    const int h = Open();
    EXPECT_EQ(LD(ld_GetNoOfProtocols)(h), 2);
    char ui[64], name[64];
    // Index 1 is the second protocol. The display name comes out in the first buffer and the
    // internal name in the second.
    ASSERT_EQ(LD(ld_GetProtocol)(h, 1, ui, sizeof ui, name, sizeof name), 1);
    EXPECT_STREQ(ui, "Plain protocol");
    EXPECT_STREQ(name, "PLAIN");
    // 2 equals the number of protocols, so it is the first index past the end; -1 must not be
    // taken for a large unsigned index.
    for (const short bad : {short(2), short(-1)}) {
        EXPECT_EQ(LD(ld_GetProtocol)(h, bad, ui, sizeof ui, name, sizeof name), 0);
        EXPECT_EQ(LastError(), LD_ERR_INDEX_OUT_OF_RANGE);
    }

    // Starts at a value no lookup can return, so the 1 below must have been written by the call.
    // The next lookup in turn has to change that 1 to 0.
    short index = -1;
    EXPECT_EQ(LD(ld_FindProtocol)(h, "PLAIN", &index), 1);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(LD(ld_FindProtocolUI)(h, "Test link", &index), 1);
    EXPECT_EQ(index, 0);
    // Near misses in case, trailing blank and length, and last a display name handed to the lookup
    // for internal names. An exact comparison rejects all four.
    for (const char* near : {"plain", "PLAIN ", "PLAI", "Test link"}) {
        SCOPED_TRACE(near);
        EXPECT_EQ(LD(ld_FindProtocol)(h, near, &index), 0);
        EXPECT_EQ(LastError(), LD_ERR_NAME_NOT_FOUND);
    }
    EXPECT_EQ(LD(ld_FindProtocolUI)(h, "test link", &index), 0);
    EXPECT_EQ(LastError(), LD_ERR_NAME_NOT_FOUND);
}

TEST_F(DriverTest, ModelsAreListedAndFoundExactly)
{
    const int h = Open();
    EXPECT_EQ(LD(ld_GetNoOfPLCModels)(h, 0), 2);
    // The argument is the protocol index: the first protocol has two models, the second has one.
    EXPECT_EQ(LD(ld_GetNoOfPLCModels)(h, 1), 1);
    EXPECT_EQ(LD(ld_GetNoOfPLCModels)(h, 2), 0);
    EXPECT_EQ(LastError(), LD_ERR_INDEX_OUT_OF_RANGE);

    char ui[64], name[64];
    ASSERT_EQ(LD(ld_GetPLCModel)(h, 0, 1, ui, sizeof ui, name, sizeof name), 1);
    EXPECT_STREQ(ui, "Model 200");
    EXPECT_STREQ(name, "T200");
    // The limit for the model depends on the protocol: model 1 exists under protocol 0 but not
    // under protocol 1. The other pairs go one past the models, one past the protocols and below
    // zero.
    for (const auto& [protocol, model] : {std::pair<short, short>{0, 2}, {1, 1}, {2, 0}, {0, -1}}) {
        EXPECT_EQ(LD(ld_GetPLCModel)(h, protocol, model, ui, sizeof ui, name, sizeof name), 0);
        EXPECT_EQ(LastError(), LD_ERR_INDEX_OUT_OF_RANGE);
    }

    short index = -1;
    EXPECT_EQ(LD(ld_FindPLCModel)(h, 0, "T200", &index), 1);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(LD(ld_FindPLCModelUI)(h, 1, "Plain model", &index), 1);
    // Model indices start again at 0 within each protocol, so an index is meaningful only together
    // with its protocol.
    EXPECT_EQ(index, 0);
    EXPECT_EQ(LD(ld_FindPLCModel)(h, 0, "t200", &index), 0);
    EXPECT_EQ(LastError(), LD_ERR_NAME_NOT_FOUND);
    // Internal and display names are separate: "Model 200" and "T200" name the same entry, yet
    // each is found only by its own lookup.
    EXPECT_EQ(LD(ld_FindPLCModel)(h, 0, "Model 200", &index), 0);
    EXPECT_EQ(LD(ld_FindPLCModelUI)(h, 0, "T200", &index), 0);
    // The protocol index is checked before the name, so the result is an index error and not an
    // unknown name.
    EXPECT_EQ(LD(ld_FindPLCModel)(h, 2, "T200", &index), 0);
    EXPECT_EQ(LastError(), LD_ERR_INDEX_OUT_OF_RANGE);
}

TEST_F(DriverTest, SelectionStartsAtTheFirstModelAndRoundTrips)
{
    const int h = Open();
    char protocol[64], model[64];
    // Nothing has been selected by hand yet; the driver's Init has already chosen the first model
    // of the first protocol.
    ASSERT_EQ(LD(ld_GetSelectedPLCModel)(h, protocol, sizeof protocol, model, sizeof model), 1);
    EXPECT_STREQ(protocol, "TESTLINK");
    EXPECT_STREQ(model, "T100");

    ASSERT_EQ(LD(ld_SelectPLCModel)(h, "PLAIN", "N1"), 1);
    ASSERT_EQ(LD(ld_GetSelectedPLCModel)(h, protocol, sizeof protocol, model, sizeof model), 1);
    EXPECT_STREQ(protocol, "PLAIN");
    EXPECT_STREQ(model, "N1");

    // A model of another protocol, or a display name, selects nothing.
    EXPECT_EQ(LD(ld_SelectPLCModel)(h, "TESTLINK", "N1"), 0);
    EXPECT_EQ(LastError(), LD_ERR_NAME_NOT_FOUND);
    EXPECT_EQ(LD(ld_SelectPLCModel)(h, "Test link", "T100"), 0);
    // The failed calls above leave PLAIN selected. A selection is replaced only when both names
    // match, not cleared first.
    ASSERT_EQ(LD(ld_GetSelectedPLCModel)(h, protocol, sizeof protocol, model, sizeof model), 1);
    EXPECT_STREQ(protocol, "PLAIN");

    // Each driver object keeps its own selection.
    const int other = Open();
    ASSERT_EQ(LD(ld_GetSelectedPLCModel)(other, protocol, sizeof protocol, model, sizeof model), 1);
    EXPECT_STREQ(protocol, "TESTLINK");
}

TEST_F(DriverTest, InterfaceVersionsFunctionsAndLanguageFollowTheSelection)
{
    const int h = Open();
    // The expected numbers are the four versions in the table entry of TESTLINK, written to the
    // outputs in table order.
    short v[4] = {};
    ASSERT_EQ(LD(ld_GetInterfaceVersions)(h, &v[0], &v[1], &v[2], &v[3]), 1);
    EXPECT_EQ(std::vector<short>(v, v + 4), (std::vector<short>{1, 3, 2, 5}));

    EXPECT_EQ(LD(ld_IsFunctionSupported)(h, 0), 0);
    EXPECT_EQ(LD(ld_IsFunctionSupported)(h, 2), 1);
    EXPECT_EQ(LD(ld_IsFunctionSupported)(h, 4), 0);
    EXPECT_EQ(LD(ld_IsFunctionValidOnPort)(h, 5, 3), 1);
    EXPECT_EQ(LD(ld_IsFunctionValidOnPort)(h, 2, 5), 0);
    EXPECT_EQ(LD(ld_IsFunctionValidOnPort)(h, 2, 8), 0);
    EXPECT_EQ(LD(ld_IsFunctionValidOnPort)(h, 1, 1), 0);

    // One array serves three calls, and the count decides how much of it matters: it passes with
    // all three entries and fails with the first two or with none.
    short resources[] = {0, 3, 2};
    EXPECT_EQ(LD(ld_CanRunWithResources)(h, 3, resources), 1);
    EXPECT_EQ(LD(ld_CanRunWithResources)(h, 2, resources), 0);
    EXPECT_EQ(LD(ld_CanRunWithResources)(h, 0, resources), 0);

    // A new object reports language 0; the -1 makes sure that this 0 was really written.
    short language = -1;
    EXPECT_EQ(LD(ld_GetLanguage)(h, &language), 1);
    EXPECT_EQ(language, 0);
    EXPECT_EQ(LD(ld_SetLanguage)(h, 3), 1);
    EXPECT_EQ(LD(ld_GetLanguage)(h, &language), 1);
    EXPECT_EQ(language, 3);
}

TEST_F(DriverTest, OperationsNoClassImplementsAreNotSupported)
{
    const int h = Open();
    char buf[64];
    int datatype = 0;
    EXPECT_EQ(LD(ld_NeedsCompoundValidate)(h), 0);
    EXPECT_EQ(LD(ld_CompoundValidate)(h), 0);
    EXPECT_EQ(LastError(), LD_ERR_NOT_SUPPORTED);
    EXPECT_EQ(LD(ld_GetDefaultDatatype)(h, "D1", &datatype), 0);
    EXPECT_EQ(LastError(), LD_ERR_NOT_SUPPORTED);
    EXPECT_EQ(LD(ld_IOEntry)(h, "D1", buf, sizeof buf, 0), 0);
    EXPECT_EQ(LD(ld_BWC_GetMelsecIONaming)(h, buf, sizeof buf), 0);
    EXPECT_EQ(LD(ld_GetBitmaps)(h, 1, 2, 3), 0);
    EXPECT_EQ(LastError(), LD_ERR_NOT_SUPPORTED);
    // Configuration pages are not part of the framework yet: the export exists and fails.
    short ids[] = {0, 1, 2};
    // Three ids and three names agree with the count of 3, so the failure below is not caused by
    // the arguments.
    const char* names[] = {"None", "RS232", "RS422"};
    EXPECT_EQ(LD(ld_Configure)(h, 3, ids, names), 0);
    EXPECT_EQ(LastError(), LD_ERR_NOT_SUPPORTED);
}

TEST_F(DriverTest, CompoundListsKeepHostReferences)
{
    const int h = Open();
    EXPECT_EQ(LD(ld_CompoundClear)(h), 1);
    EXPECT_EQ(LD(ld_CompoundAddIO)(h, "D1", 17, 42), 1);
    // Adding an address records no error. The error list is still empty, and so index 0 is already
    // out of range.
    EXPECT_EQ(LD(ld_GetNCompoundValidateErrors)(h), 0);
    short code = 0;
    char t1[8], t2[8];
    int r1 = 0, r2 = 0;
    EXPECT_EQ(LD(ld_GetCompoundValidationError)(h, 0, &code, t1, 8, t2, 8, &r1, &r2), 0);
    EXPECT_EQ(LastError(), LD_ERR_INDEX_OUT_OF_RANGE);
}

TEST_F(DriverTest, DriverInfoReadsTheImageVersionAndDriverId)
{
    const int h = Open();
    char name[64];
    int version = 0, id = 0;
    ASSERT_EQ(LD(ld_GetDriverInfo)(h, name, sizeof name, &version, &id), 1);
    EXPECT_STREQ(name, "TESTDRV");
    // Built from the first three bytes of the image, 3, 1 and 7: 3 << 16 | 1 << 8 | 7 gives
    // 0x030107. The id next to it comes from the protocol table instead.
    EXPECT_EQ(version, 0x030107);
    EXPECT_EQ(id, 0x4711);

    // Without an image there is no version: an index error, not a missing image.
    ASSERT_EQ(LD(ld_SelectPLCModel)(h, "PLAIN", "N1"), 1);
    EXPECT_EQ(LD(ld_GetDriverInfo)(h, name, sizeof name, &version, &id), 0);
    EXPECT_EQ(LastError(), LD_ERR_INDEX_OUT_OF_RANGE);
    // The same missing image has another code here than in the driver info, so a caller has to
    // expect both.
    EXPECT_EQ(LD(ld_GetDriverBinarySize)(h), 0);
    EXPECT_EQ(LastError(), LD_ERR_IMAGE_MISSING);
    char byte = 0;
    EXPECT_EQ(LD(ld_GetDriverBinary)(h, &byte, 0, 1), 0);
    EXPECT_EQ(LastError(), LD_ERR_IMAGE_MISSING);
}

TEST_F(DriverTest, ImageReadsStopExactlyAtTheEnd)
{
    const int h = Open();
    const int size = LD(ld_GetDriverBinarySize)(h);
    ASSERT_EQ(size, 5120);
    std::vector<unsigned char> image(size);
    ASSERT_EQ(LD(ld_GetDriverBinary)(h, image.data(), 0, size), 1);
    EXPECT_EQ(image[0], 3);
    EXPECT_EQ(image[1], 1);
    EXPECT_EQ(image[2], 7);
    // The expected filler depends on the offset, so a copy that is shifted or ends early does not
    // match at the last byte.
    EXPECT_EQ(image[size - 1], LdStandInFiller(1111, size - 1));

    unsigned char tail[16];
    // Starts at 5104 and ends at 5120, exactly the image size. The empty read at offset 5120 is
    // valid too, because it also ends there.
    EXPECT_EQ(LD(ld_GetDriverBinary)(h, tail, size - 16, 16), 1);
    EXPECT_EQ(std::memcmp(tail, image.data() + size - 16, 16), 0);
    EXPECT_EQ(LD(ld_GetDriverBinary)(h, tail, size, 0), 1);

    // The first read would end at 5121, one byte too far. INT_MAX + 16 does not fit in an int, and
    // INT_MIN twice would wrap to 0 and look like an empty read. With offset 4 and length -1 the
    // sum 3 is inside the image, so each value must be checked by itself and not only their sum.
    struct Read {
        int offset;
        int len;
    };
    // Negative values and sums that wrap around must not reach the copy.
    for (const Read read : {Read{size - 15, 16}, Read{size, 1}, Read{-1, 4}, Read{4, -1}, Read{INT_MAX, 16},
                            Read{16, INT_MAX}, Read{INT_MIN, INT_MIN}}) {
        SCOPED_TRACE(std::to_string(read.offset) + "+" + std::to_string(read.len));
        // Refilled for each case, so a byte written by an earlier call cannot hide or fake a
        // result. The array is unsigned because 0xee in a signed char would compare as a negative
        // number.
        std::memset(tail, 0xee, sizeof tail);
        EXPECT_EQ(LD(ld_GetDriverBinary)(h, tail, read.offset, read.len), 0);
        EXPECT_EQ(LastError(), LD_ERR_INDEX_OUT_OF_RANGE);
        EXPECT_EQ(tail[0], 0xee);
    }
}

TEST_F(DriverTest, TerminalNamesChooseTheirImages)
{
    const int h = Open();
    EXPECT_EQ(LD(ld_GetDriverBinarySizeForTerminal)(h, "DRIVER 1"), 7168);
    EXPECT_EQ(LD(ld_GetDriverBinarySizeForTerminal)(h, "DRIVER 2"), 8192);
    // A null name is no error: it gives the size of the single image, the same 5120 bytes as the
    // call without a terminal.
    EXPECT_EQ(LD(ld_GetDriverBinarySizeForTerminal)(h, nullptr), 5120);
    unsigned char bytes[8];
    // Reads offsets 8184 to 8191, the last eight bytes of this image. One offset further the read
    // would end at 8193 and is refused.
    ASSERT_EQ(LD(ld_GetDriverBinaryForTerminal)(h, "DRIVER 2", bytes, 8192 - 8, 8), 1);
    EXPECT_EQ(bytes[7], LdStandInFiller(1114, 8191));
    EXPECT_EQ(LD(ld_GetDriverBinaryForTerminal)(h, "DRIVER 2", bytes, 8192 - 7, 8), 0);
    EXPECT_EQ(LastError(), LD_ERR_INDEX_OUT_OF_RANGE);

    // A Q-series terminal is served, but through the single image.
    EXPECT_EQ(LD(ld_GetDriverSupportsTerminal)(h, "Q-series"), 1);
    EXPECT_EQ(LD(ld_GetDriverBinarySizeForTerminal)(h, "Q-series"), 0);
    EXPECT_EQ(LastError(), LD_ERR_IMAGE_MISSING);
    EXPECT_EQ(LD(ld_GetDriverSupportsTerminal)(h, "DRIVER 1"), 1);
    // Terminal names are compared with their case.
    EXPECT_EQ(LD(ld_GetDriverSupportsTerminal)(h, "q-series"), 0);
    EXPECT_EQ(LD(ld_GetDriverBinaryForTerminal)(h, "Q50 v1.0", bytes, 0, 1), 0);
    EXPECT_EQ(LastError(), LD_ERR_IMAGE_MISSING);
}
