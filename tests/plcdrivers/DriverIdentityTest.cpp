// Identity of the drivers as the host reads it: vendor and brand, protocols and models,
// driver information, terminal images and the version record of the library file.

#include "DriverSession.h"
#include "platform/VersionLibrary.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// Compares what each driver library says about itself with a table of expected identities. Every
// entry of kIdentities is run through the parameterized tests, which open the library by name and
// ask its exports for names, ids and images, or read the version record from the library file by
// its path. The version appears in three places that have to agree with the entry: the driver
// information, the first three bytes of the image and the record in the file. A separate test
// holds the image sizes of some of the drivers.
struct Identity {
    const char* library;
    const char* vendor;
    const char* brand;
    // ld_GetProtocol returns this name in its second buffer, and ld_GetSelectedPLCModel reports
    // the same one for the selection.
    const char* protocolName;
    const char* protocolUiName;
    // This need not be the library's name: drv_dmc_motion calls itself GALIL DMC-14xx.
    const char* driverName;
    int driverId;
    // The order matters, as the position is the model index passed to ld_GetPLCModel. The list
    // must not be empty, because its first entry is expected as the selection after opening.
    std::vector<std::pair<const char*, const char*>> models; // name, display name
    // Each part takes one byte, so 0x030B01 is 3.11.1.
    int imageVersion; // major << 16 | minor << 8 | build of the single image
    // This has a fourth part that the image version lacks: drv_pic_mmc_tcp has 3.13.1 in its image
    // and 3, 13, 1, 1 here.
    std::array<unsigned, 4> fixedVersion;
    // Only the keys listed are looked up. An entry without DriverPlatform makes no statement about
    // that key.
    std::vector<std::pair<const char*, const char*>> texts;
    bool slotImages; // the images of the two driver slots besides the single one
    // It stands last and has a default, so that entries can leave it out; drv_idec_plc gives 3.
    short protocolCount = 1; // the first protocol is the one described
};

const Identity kIdentities[] = {
    {"drv_pdo_fieldbus_adapter",
     "CAN Open",
     "CAN Open",
     "CAN Open adapter",
     "CAN Open adapter",
     "drv_pdo_fieldbus_adapter",
     0x01000000,
     {{"Generic CAN Open", "Generic CAN Open"}},
     0x010000,
     {1, 0, 0, 0},
     {{"FileDescription", "drv_pdo_fieldbus_adapter - loadable driver"}, {"FileVersion", "1.00.00"},
      {"ProductVersion", "1.00.00"}, {"InternalName", "drv_pdo_fieldbus_adapter"},
      {"ProductName", "drv_pdo_fieldbus_adapter"}, {"DriverPlatform", "2"}},
     false},
    {"drv_simatic_fetchwrite_tcp",
     "Siemens",
     "SIMATIC",
     "TCP/IP",
     "TCP/IP Ethernet",
     "drv_simatic_fetchwrite_tcp",
     0x01000209,
     {{"S5_S7_SIMATIC", "SIMATIC S5/S7-series"}},
     0x010006,
     {1, 0, 6, 0},
     {{"FileDescription", "drv_simatic_fetchwrite_tcp - Dualdriver"}, {"FileVersion", "1.00.06"},
      {"ProductVersion", "1.00.06"}, {"DriverPlatform", "2"}},
     true},
    {"drv_dmc_motion",
     "GALIL",
     "GALIL",
     "GALIL",
     "GALIL",
     "GALIL DMC-14xx",
     0x02002d00,
     {{"DMC-14xx", "DMC-Series"}},
     0x010001,
     {1, 0, 1, 0},
     {{"FileDescription", "GALIL DMC-14xx - Dualdriver"}, {"FileVersion", "1.00.01"}, {"ProductVersion", "1.00.01"},
      {"DriverPlatform", "2"}},
     true},
    {"drv_movilink",
     "SEW Eurodrive",
     "SEW Eurodrive",
     "drv_movilink",
     "MOVILINK",
     "drv_movilink",
     0x02001901,
     {{"drv_movilink", "MOVIDRIVE"}, {"SEW_MTR07", "MOVITRAC07"}},
     0x030B01,
     {3, 11, 1, 0},
     {{"FileDescription", "drv_movilink - Dualdriver"}, {"FileVersion", "3.11.01"}, {"ProductVersion", "3.11.01"},
      {"DriverPlatform", "2"}},
     true},
    {"drv_din66019",
     "KEB",
     "KEB",
     "KEB",
     "DIN66019 II",
     "KEB",
     0x01002e00,
     {{"KEB", "COMBIVERT F5"}},
     0x010500,
     {1, 5, 0, 0},
     {{"FileDescription", "KEB - Dualdriver"}, {"FileVersion", "1.05"}, {"ProductVersion", "1.05"},
      {"DriverPlatform", "2"}},
     true},
    {"drv_lenze_drive",
     "LENZE",
     "LENZE",
     "drv_lenze_drive",
     "drv_lenze_drive",
     "Lenze drv_lenze_drive",
     0x02003600,
     {{"drv_lenze_drive", "drv_lenze_drive"}},
     0x010000,
     {1, 0, 0, 0},
     {{"FileDescription", "drv_lenze_drive - Dualdriver"}, {"FileVersion", "1.00.00"}, {"ProductVersion", "1.00.00"},
      {"InternalName", "drv_lenze_drive"}, {"ProductName", "drv_lenze_drive"}, {"DriverPlatform", "2"}},
     true},
    {"drv_danfoss_fc",
     "Danfoss",
     "Danfoss",
     "drv_danfoss_fc",
     "drv_danfoss_fc FC Drive",
     "drv_danfoss_fc",
     0x02002501,
     {{"drv_danfoss_fc", "drv_danfoss_fc FC Drive"}},
     0x010200,
     {1, 2, 0, 0},
     {{"FileDescription", "drv_danfoss_fc - Dualdriver"}, {"FileVersion", "1.02.00"}, {"ProductVersion", "1.02.00"},
      {"InternalName", "drv_danfoss_fc"}, {"ProductName", "drv_danfoss_fc"}, {"DriverPlatform", "2"}},
     true},
    {"drv_rk512_serial",
     "Siemens",
     "SIMATIC",
     "S5_3964R/RK512",
     "S5 3964R/RK512",
     "S5_3964R",
     0x01000205,
     {{"S5_3964R/RK512_GER", "SIMATIC S5-series (German)"}, {"S5_3964R/RK512_ENG", "SIMATIC S5-series (English)"}},
     0x010000,
     {1, 0, 0, 0},
     {{"FileDescription", "drv_rk512_serial - Dualdriver"}, {"FileVersion", "1.00.00"}, {"ProductVersion", "1.00.00"},
      {"InternalName", "drv_rk512_serial"}, {"ProductName", "drv_rk512_serial"}, {"DriverPlatform", "2"}},
     true},
    {"drv_koyo_serial",
     "Koyo",
     "Koyo",
     "DNET",
     "DirectNET",
     "DirectNET",
     0x02000602,
     {{"Dnet", "DL Series"}, {"Dnet 305", "DL 305"}},
     0x010000,
     {1, 0, 0, 0},
     {{"FileDescription", "drv_koyo_serial - Dualdriver"}, {"FileVersion", "1.00.00"}, {"ProductVersion", "1.00.00"},
      {"InternalName", "drv_koyo_serial"}, {"ProductName", "drv_koyo_serial"}, {"DriverPlatform", "2"}},
     true},
    {"drv_copco_ctl",
     "Atlas Copco",
     "Atlas Copco",
     "Atlas",
     "Atlas",
     "Atlas",
     0x02001101,
     {{"Atlas DMC", "Atlas DMC"}, {"Atlas DMC2", "Atlas DMC2"}},
     0x010000,
     {1, 0, 0, 0},
     {{"FileDescription", "drv_copco_ctl - Dualdriver"}, {"FileVersion", "1.00.00"}, {"ProductVersion", "1.00.00"},
      {"InternalName", "drv_copco_ctl"}, {"ProductName", "drv_copco_ctl"}, {"DriverPlatform", "2"}},
     true},
    {"drv_iai_serial",
     "IAI",
     "IAI",
     "RoboCylinder",
     "Serial Communication Protocol",
     "RoboCylinder",
     0x02000d02,
     {{"RoboCylinder", "RoboCylinder"}},
     0x010000,
     {1, 0, 0, 0},
     {{"FileDescription", "drv_iai_serial - Dualdriver"}, {"FileVersion", "1.00.00"}, {"ProductVersion", "1.00.00"},
      {"InternalName", "drv_iai_serial"}, {"ProductName", "drv_iai_serial"}, {"DriverPlatform", "2"}},
     true},
    {"drv_hostlink_c_cs1",
     "OMRON",
     "OMRON",
     "OMRON Host Link",
     "Host Link",
     "OMRON Host Link",
     0x01000501,
     {{"C Series", "C Series"}, {"CS1 Series", "CS1 Series"}},
     0x010000,
     {1, 0, 0, 0},
     {{"FileDescription", "drv_hostlink_c_cs1 - OMRON Host Link driver"}, {"FileVersion", "1.00.00"},
      {"ProductVersion", "1.00.00"}, {"InternalName", "drv_hostlink_c_cs1"}, {"ProductName", "drv_hostlink_c_cs1"},
      {"DriverPlatform", "2"}},
     true},
    {"drv_idec_plc",
     "Idec",
     "Idec",
     "MICRO",
     "MICRO3 series protocol",
     "MICRO",
     0x01000c05,
     {{"MICRO3", "MICRO3/3C"}, {"FC3A", "FC3A"}},
     0x010000,
     {1, 0, 0, 0},
     {{"FileDescription", "drv_idec_plc - IDEC PLC driver"}, {"FileVersion", "1.00.00"},
      {"ProductVersion", "1.00.00"}, {"InternalName", "drv_idec_plc"}, {"ProductName", "drv_idec_plc"},
      {"DriverPlatform", "2"}},
     true,
     3},
    {"drv_iai_controller",
     "IAI",
     "IAI",
     "X-Sel",
     "X-Sel",
     "X-SEL",
     0x02000d03,
     {{"X-Sel", "X-Sel"}},
     0x010000,
     {1, 0, 0, 0},
     {{"FileDescription", "drv_iai_controller - Dualdriver"}, {"FileVersion", "1.00.00"},
      {"ProductVersion", "1.00.00"}, {"InternalName", "drv_iai_controller"}, {"ProductName", "drv_iai_controller"},
      {"DriverPlatform", "2"}},
     true},
    {"drv_simatic7_profibus",
     "Siemens",
     "SIMATIC",
     "SIS7DP",
     "S7 Profibus DP",
     "S7 Profibus DP",
     0x01000202,
     {{"S7_SIMATIC_ENG", "SIMATIC S7-series (English)"}, {"S7_SIMATIC_GER", "SIMATIC S7-series (German)"}},
     0x030A01,
     {3, 10, 1, 0},
     {{"FileDescription", "S7 Profibus DP - Dualdriver"}, {"FileVersion", "3.10.1"}, {"ProductVersion", "3.10.1"},
      {"DriverPlatform", "1"}},
     true},
    // The images are stored under the upper-case name and found without regard to case.
    {"drv_anybus_card",
     "PROFIBUS",
     "PROFIBUS",
     "Profibus DP",
     "Profibus DP Expansion card",
     "Profibus DP",
     0x01002401,
     {{"Profibus DP", "Generic Profibus DP"}},
     0x010000,
     {1, 0, 0, 0},
     {{"FileDescription", "drv_anybus_card - Dualdriver"}, {"FileVersion", "1.00.00"}, {"ProductVersion", "1.00.00"},
      {"InternalName", "drv_anybus_card"}, {"ProductName", "drv_anybus_card"}, {"DriverPlatform", "2"}},
     true},
    {"drv_pic_mmc_tcp",
     "Giddings & Lewis",
     "Giddings & Lewis",
     "Gidd_ethernet",
     "Op.Interface Eth.Protocol",
     "drv_pic_mmc_tcp",
     0x01000F02,
     {{"PiC", "MMC/PiC"}},
     0x030D01,
     {3, 13, 1, 1},
     {{"FileDescription", "Giddings&Lewis Eth - Dualdriver"}, {"FileVersion", "3.13.01"},
      {"ProductVersion", "3.13.01"}, {"InternalName", "Giddings&Lewis Eth"}, {"ProductName", "Giddings&Lewis Eth"}},
     true},
    {"drv_pic_serial",
     "Giddings & Lewis",
     "Giddings & Lewis",
     "GiddProtocol",
     "Op.Interface Comm.Protocol",
     "Giddings&Lewis PiC",
     0x01000F01,
     {{"PiC", "PiC"}},
     0x030B03,
     {3, 11, 3, 1},
     {{"FileDescription", "GIDDING & LEWIS - Dualdriver support"}, {"FileVersion", "3.11.3"},
      {"ProductVersion", "3.11.3"}, {"InternalName", "GIDD"}, {"ProductName", "Giddings & Lewis PiC driver"}},
     true},
};

// The fixture holds no session, because the library's name is known only from the parameter; the
// tests that load a driver create their own.
class PlcDriverIdentity : public ::testing::TestWithParam<Identity> {};

// Looks an export up by name and gives it the type of the function declared under that name, so
// that the arguments are checked by the compiler. It needs a variable called driver in scope and
// does not test whether the symbol was found.
#define LDS(name) (reinterpret_cast<decltype(&::name)>(driver.Plugin().Symbol(#name)))

TEST_P(PlcDriverIdentity, TablesMatchTheLibrary)
{
    const Identity& identity = GetParam();
    DriverSession driver(identity.library);
    ASSERT_TRUE(driver.Open()) << driver.LoadError();
    const int h = driver.Handle();
    char text[256], other[256];
    // The return value is asserted first: the buffers are not initialized, and after a failed call
    // the comparison would read whatever they held.
    ASSERT_EQ(LDS(ld_GetVendor)(h, text, sizeof text), 1);
    EXPECT_STREQ(text, identity.vendor);
    ASSERT_EQ(LDS(ld_GetBrandName)(h, text, sizeof text), 1);
    EXPECT_STREQ(text, identity.brand);
    ASSERT_EQ(LDS(ld_GetNoOfProtocols)(h), identity.protocolCount);
    // The name for display comes in the first buffer and the internal name in the second.
    ASSERT_EQ(LDS(ld_GetProtocol)(h, 0, text, sizeof text, other, sizeof other), 1);
    EXPECT_STREQ(text, identity.protocolUiName);
    EXPECT_STREQ(other, identity.protocolName);
    ASSERT_EQ(LDS(ld_GetNoOfPLCModels)(h, 0), static_cast<short>(identity.models.size()));
    for (short m = 0; m < static_cast<short>(identity.models.size()); ++m) {
        // The buffers have the same order here, display name first, while the table's pairs hold
        // the internal name first. That is why text is compared with second and other with first.
        ASSERT_EQ(LDS(ld_GetPLCModel)(h, 0, m, text, sizeof text, other, sizeof other), 1);
        EXPECT_STREQ(other, identity.models[m].first);
        EXPECT_STREQ(text, identity.models[m].second);
    }
    // ld_Init selects the first model of the protocol.
    ASSERT_EQ(LDS(ld_GetSelectedPLCModel)(h, text, sizeof text, other, sizeof other), 1);
    // This call fills its buffers with internal names, the protocol's first and then the model's,
    // so text does not hold a display name here.
    EXPECT_STREQ(text, identity.protocolName);
    EXPECT_STREQ(other, identity.models.front().first);
    int version = 0, driverId = 0;
    ASSERT_EQ(LDS(ld_GetDriverInfo)(h, text, sizeof text, &version, &driverId), 1);
    EXPECT_STREQ(text, identity.driverName);
    EXPECT_EQ(driverId, identity.driverId);
    // This is the same packed number that CarriesItsImages puts together from the image's bytes.
    EXPECT_EQ(version, identity.imageVersion);
    short v[4] = {};
    ASSERT_EQ(LDS(ld_GetInterfaceVersions)(h, &v[0], &v[1], &v[2], &v[3]), 1);
    // Copied into vectors, the four numbers are compared by value and printed together on a
    // failure; comparing the bare arrays would compare their addresses.
    EXPECT_EQ(std::vector<short>(v, v + 4), (std::vector<short>{1, 1, 1, 1}));
}

TEST_P(PlcDriverIdentity, CarriesItsImages)
{
    const Identity& identity = GetParam();
    DriverSession driver(identity.library);
    ASSERT_TRUE(driver.Open()) << driver.LoadError();
    const int h = driver.Handle();
    const int single = LDS(ld_GetDriverBinarySize)(h);
    // The first three bytes are read below, so a size of 3 or less has to end the test here.
    ASSERT_GT(single, 3);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(single));
    ASSERT_EQ(LDS(ld_GetDriverBinary)(h, bytes.data(), 0, single), 1);
    // The bytes are promoted to int before the shift, and the shifts bind tighter than the bars:
    // 3, 0x0B and 1 give 0x030B01.
    EXPECT_EQ(bytes[0] << 16 | bytes[1] << 8 | bytes[2], identity.imageVersion);
    // Index 0 holds the whole single image, so index 1 already lies past the end and has to give
    // the index error.
    EXPECT_EQ(LDS(ld_GetDriverBinary)(h, bytes.data(), 1, single), 0);
    EXPECT_EQ(driver.LastError(), LD_ERR_INDEX_OUT_OF_RANGE);
    if (!identity.slotImages) {
        // Without terminal exports the host can ask for nothing but the single image.
        EXPECT_EQ(driver.Plugin().Symbol("ld_GetDriverSupportsTerminal"), nullptr);
        EXPECT_EQ(driver.Plugin().Symbol("ld_GetDriverBinarySizeForTerminal"), nullptr);
        EXPECT_EQ(driver.Plugin().Symbol("ld_GetDriverBinaryForTerminal"), nullptr);
        // The checks below call the terminal exports through LDS, which would mean calling a null
        // pointer for a library that does not have them.
        return;
    }
    // Q-series counts as a supported terminal although no image of its own exists for it, as the
    // last two checks of this test show.
    for (const char* terminal : {"Q-series", "DRIVER 1", "DRIVER 2"})
        EXPECT_EQ(LDS(ld_GetDriverSupportsTerminal)(h, terminal), 1) << terminal;
    const int slot1 = LDS(ld_GetDriverBinarySizeForTerminal)(h, "DRIVER 1");
    const int slot2 = LDS(ld_GetDriverBinarySizeForTerminal)(h, "DRIVER 2");
    ASSERT_GT(slot1, 3);
    ASSERT_GT(slot2, 3);
    // The two slots have images of their own (which may be of one size).
    std::vector<unsigned char> image1(static_cast<std::size_t>(slot1)), image2(static_cast<std::size_t>(slot2));
    ASSERT_EQ(LDS(ld_GetDriverBinaryForTerminal)(h, "DRIVER 1", image1.data(), 0, slot1), 1);
    ASSERT_EQ(LDS(ld_GetDriverBinaryForTerminal)(h, "DRIVER 2", image2.data(), 0, slot2), 1);
    // The comparison covers the contents as well as the length, so two images of 24194 bytes each
    // pass as long as their bytes differ.
    EXPECT_NE(image1, image2);
    EXPECT_EQ(LDS(ld_GetDriverBinarySizeForTerminal)(h, "Q-series"), 0);
    // A size of 0 alone does not tell why; the error separates a missing image from an unsupported
    // terminal.
    EXPECT_EQ(driver.LastError(), LD_ERR_IMAGE_MISSING);
}

TEST_P(PlcDriverIdentity, LibraryFileCarriesItsVersionRecord)
{
    const Identity& identity = GetParam();
    // No session is opened in this test. The path is put together from the driver folder and the
    // library's name, so that name must match the file name without its extension.
    const std::string path = std::string(TD_DRIVER_DIR) + "/" + identity.library + ".so";
    std::uint32_t high = 0, low = 0;
    ASSERT_TRUE(jq_ChkVersion(path, high, low));
    const auto& v = identity.fixedVersion;
    // The four parts are checked as two pairs: for 3, 13, 1, 1 the high word takes 3 and 13, the
    // low word 1 and 1.
    EXPECT_EQ(high, td::VersionHigh(v[0], v[1]));
    EXPECT_EQ(low, td::VersionLow(v[2], v[3]));
    for (const auto& [key, value] : identity.texts) {
        // Declared inside the loop, so that a key that is not found is compared as an empty text
        // and not with the value of the key before it.
        std::string read;
        EXPECT_TRUE(jq_GetVerStr(path, key, read)) << key;
        EXPECT_EQ(read, value) << key;
    }
}

// The sheets need the program's Qt application; without one the drivers say so.
TEST_P(PlcDriverIdentity, ConfigureWithoutAnApplicationIsNotSupported)
{
    DriverSession driver(GetParam().library);
    ASSERT_TRUE(driver.Open()) << driver.LoadError();
    // One port is offered, with its id and name at the same position of the two arrays. The
    // expected refusal depends on the test program not having created a Qt application in this
    // process.
    short ids[] = {1};
    const char* names[] = {"RS232"};
    EXPECT_EQ(LDS(ld_Configure)(driver.Handle(), 1, ids, names), 0);
    EXPECT_EQ(driver.LastError(), LD_ERR_NOT_SUPPORTED);
}

// The library name becomes the suffix of the test's name. GoogleTest accepts only letters, digits
// and underscores there and wants each name once, so two entries cannot share a library.
INSTANTIATE_TEST_SUITE_P(Drivers, PlcDriverIdentity, ::testing::ValuesIn(kIdentities),
                         [](const auto& info) { return std::string(info.param.library); });

// The stand-in images have the sizes of the images each driver carries: the single image and
// those of the two driver slots (none for a driver with one image). They had sizes of their own.
TEST(PlcDriverImages, StandInsHaveTheSizesOfTheDriversImages)
{
    // A slot1 of 0 marks a library with a single image and no terminal exports.
    struct Sizes {
        const char* library;
        int single, slot1, slot2;
    };
    // The slot sizes cannot be worked out from the single size. In the first four rows 32768 and
    // 32766 add up to 65534, but twice 24194 is 48388 and not 35434.
    const Sizes cases[] = {
        {"drv_simatic_fetchwrite_tcp", 65534, 32768, 32766}, {"drv_dmc_motion", 65534, 32768, 32766},
        {"drv_movilink", 65534, 32768, 32766},               {"drv_din66019", 65534, 32768, 32766},
        {"drv_simatic7_profibus", 35434, 24194, 24194},      {"drv_pic_serial", 33410, 22128, 22128},
        {"drv_pdo_fieldbus_adapter", 65534, 0, 0},
    };
    for (const Sizes& c : cases) {
        SCOPED_TRACE(c.library);
        // The session lives for one pass of the loop, so each library gets a new one. A failed
        // open ends the whole test, and the rows after it are then not checked.
        DriverSession driver(c.library);
        ASSERT_TRUE(driver.Open()) << driver.LoadError();
        const int h = driver.Handle();
        EXPECT_EQ(LDS(ld_GetDriverBinarySize)(h), c.single);
        // This has to come before the terminal calls, since LDS would yield a null pointer for
        // this library.
        if (c.slot1 == 0)
            continue; // one image, and no terminal exports to ask for others
        EXPECT_EQ(LDS(ld_GetDriverBinarySizeForTerminal)(h, "DRIVER 1"), c.slot1);
        EXPECT_EQ(LDS(ld_GetDriverBinarySizeForTerminal)(h, "DRIVER 2"), c.slot2);
    }
}

} // namespace
