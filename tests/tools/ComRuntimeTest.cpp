// The component runtime: class ids as text, VARIANT conversion and creation through the
// component registry file.

#include "SatchelEnvironment.h"

#include "Variant.h"

#include <cmath>

using namespace td;
using namespace td::testing;

// Writing gives upper-case digits in braces, while reading accepts lower case too.
TEST(ComRuntime, ClassIdsReadBackAndBadTextIsRefused)
{
    EXPECT_EQ(StringFromCLSID(CLSID_JQSatchel), "{F6EE34CE-9EA2-11D4-BAFD-0020AF36E641}");
    CLSID read;
    EXPECT_EQ(CLSIDFromString("{f6ee34ce-9ea2-11d4-bafd-0020af36e641}", &read), S_OK);
    EXPECT_EQ(read, CLSID_JQSatchel);
    // Each text breaks one rule: nothing at all, no braces, a last group one digit short, a plus
    // sign in place of a dash, and a G among the hexadecimal digits.
    for (const char* bad : {"", "F6EE34CE-9EA2-11D4-BAFD-0020AF36E641", "{F6EE34CE-9EA2-11D4-BAFD-0020AF36E64}",
                            "{F6EE34CE-9EA2-11D4-BAFD+0020AF36E641}", "{G6EE34CE-9EA2-11D4-BAFD-0020AF36E641}"})
        EXPECT_EQ(CLSIDFromString(bad, &read), CO_E_CLASSSTRING) << bad;
}

TEST(ComRuntime, VariantConversionsFollowTheAutomationRules)
{
    // A row fills the field that its target type is checked by: text for VT_BSTR, real for VT_R8,
    // integer for the others. Rows that expect a failure leave all three at their defaults.
    struct Case {
        VARIANT source;
        VARTYPE type;
        HRESULT result;
        std::u16string text;  // for VT_BSTR
        int64_t integer;
        double real;
    };
    VARIANT array;
    array.vt = VT_ARRAY | VT_I4;
    VARIANT null;
    // Null is not the same as empty: a default VARIANT converts to an empty text, this one is a
    // type mismatch.
    null.vt = VT_NULL;
    // Halves round to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4. True is -1 as a
    // number. A VT_CY counts ten-thousandths, so 125000 reads 12.5. The value 40000 is beyond the
    // 32767 that a VT_I2 can hold.
    const Case cases[] = {
        {VARIANT::R8(12.5), VT_BSTR, S_OK, u"12.5", 0, 0},
        {VARIANT::R8(1e20), VT_BSTR, S_OK, u"1E+20", 0, 0},
        {VARIANT::Real(VT_R4, 0.1f), VT_BSTR, S_OK, u"0.1", 0, 0},
        {VARIANT::Bool(true), VT_BSTR, S_OK, u"-1", 0, 0},
        {VARIANT::Integer(VT_CY, 125000), VT_BSTR, S_OK, u"12.5", 0, 0},
        {VARIANT(), VT_BSTR, S_OK, u"", 0, 0},
        {null, VT_BSTR, DISP_E_TYPEMISMATCH, u"", 0, 0},
        {array, VT_BSTR, DISP_E_BADVARTYPE, u"", 0, 0},
        {VARIANT::I4(5), VT_BOOL, S_OK, u"", -1, 0},
        {VARIANT::Bstr(u"True"), VT_BOOL, S_OK, u"", -1, 0},
        {VARIANT::Bstr(u" 2.5 "), VT_I4, S_OK, u"", 2, 0},
        {VARIANT::R8(3.5), VT_I4, S_OK, u"", 4, 0},
        {VARIANT::R8(40000), VT_I2, DISP_E_OVERFLOW, u"", 0, 0},
        {VARIANT::Bstr(u"abc"), VT_I4, DISP_E_TYPEMISMATCH, u"", 0, 0},
        {VARIANT::Bstr(u"-1.25"), VT_R8, S_OK, u"", 0, -1.25},
        {VARIANT::Unknown(nullptr), VT_I4, DISP_E_TYPEMISMATCH, u"", 0, 0},
    };
    for (const Case& c : cases) {
        VARIANT result;
        // An unexpected code ends the test, since the result could not sensibly be checked after
        // it.
        ASSERT_EQ(VariantChangeType(result, c.source, c.type), c.result) << c.source.vt << "->" << c.type;
        if (FAILED(c.result))
            continue;
        EXPECT_EQ(result.vt, c.type);
        // The doubles can be compared exactly because -1.25 has an exact binary form.
        if (c.type == VT_BSTR)
            EXPECT_EQ(result.text, c.text);
        else if (c.type == VT_R8)
            EXPECT_EQ(result.real, c.real);
        else
            EXPECT_EQ(result.integer, c.integer);
    }
}

// Gives the registry tests a suite name of their own. The first test looks for the keys straight
// away, so the environment has to have registered the library before a test body runs.
class ComponentRegistryTest : public SatchelEnvironment {};

TEST_F(ComponentRegistryTest, RegistrationWritesTheKeysAndUnregistrationRemovesThem)
{
    const std::string key = "CLSID\\{F6EE34CE-9EA2-11D4-BAFD-0020AF36E641}";
    EXPECT_EQ(ComponentRegistry::GetValue("Satchel.JQSatchel.1"), "JQSatchel Class");
    // Asked in lower case on purpose: key names are found whatever their case.
    EXPECT_EQ(ComponentRegistry::GetValue("satchel.jqsatchel\\CurVer"), "Satchel.JQSatchel.1");
    EXPECT_EQ(ComponentRegistry::GetValue(key + "\\InprocServer32", "ThreadingModel"), "Apartment");
    EXPECT_EQ(ComponentRegistry::GetValue(key + "\\TypeLib"), "{F6EE34C1-9EA2-11D4-BAFD-0020AF36E641}");
    // Only the presence of the category key matters here, so its value is not compared.
    EXPECT_TRUE(ComponentRegistry::GetValue(key + "\\Implemented Categories\\{87DBC091-1B77-11D4-BAB1-006097650FEB}"));
    EXPECT_EQ(ComponentRegistry::GetValue("Component Categories\\{87DBC091-1B77-11D4-BAB1-006097650FEB}", "409"),
              "Kalvo Components");
    EXPECT_EQ(ComponentRegistry::GetValue("Satchel.JQFileStream\\CLSID"), "{B05D8CF1-A007-11D4-BAFF-0020AF36E641}");
    // Both paths are made canonical, so that a relative spelling or a symbolic link does not count
    // as a difference.
    EXPECT_EQ(std::filesystem::canonical(ComponentRegistry::LibraryOf(CLSID_JQSatchel)),
              std::filesystem::canonical(kSatchelLibrary));
    std::u16string progId;
    EXPECT_EQ(ProgIDFromCLSID(CLSID_JQFileStream, &progId), S_OK);
    EXPECT_EQ(progId, u"Satchel.JQFileStream.1");

    DynamicLibrary module(kSatchelLibrary);
    const auto unregisterServer = reinterpret_cast<DllRegisterServerFunction>(module.Symbol(kDllUnregisterServerName));
    ASSERT_EQ(unregisterServer(), S_OK);
    for (const std::string& gone : {key, key + "\\InprocServer32", std::string("Satchel.JQSatchel.1"),
                                    std::string("Satchel.JQFileStream\\CLSID")})
        EXPECT_FALSE(ComponentRegistry::GetValue(gone)) << gone;
    ComPtr<IUnknown> object;
    // The library is still loaded through module, yet creation fails, because CoCreateInstance
    // finds the class through the registry.
    EXPECT_EQ(CoCreateInstance(CLSID_JQSatchel, nullptr, CLSCTX_ALL, IID_IUnknown, object.PutVoid()), REGDB_E_CLASSNOTREG);
}

TEST_F(ComponentRegistryTest, ModuleServesItsTwoClassesAndCountsItsObjects)
{
    // Declared before the pointers and so destroyed after them: the factory's last Release runs
    // code of this library.
    DynamicLibrary module(kSatchelLibrary);
    const auto getClassObject = reinterpret_cast<DllGetClassObjectFunction>(module.Symbol(kDllGetClassObjectName));
    const auto canUnloadNow = reinterpret_cast<DllCanUnloadNowFunction>(module.Symbol(kDllCanUnloadNowName));
    ComPtr<IClassFactory> factory;
    EXPECT_EQ(getClassObject(fixture::CLSID_FixtureBag2, IID_IClassFactory, factory.PutVoid()), CLASS_E_CLASSNOTAVAILABLE);
    ASSERT_EQ(getClassObject(CLSID_JQFileStream, IID_IClassFactory, factory.PutVoid()), S_OK);
    // Any non-null outer object will do to ask for aggregation, so the factory itself is used. The
    // factory and CoCreateInstance must both refuse it.
    ComPtr<IUnknown> outer(factory.Get());
    ComPtr<IUnknown> object;
    EXPECT_EQ(factory->CreateInstance(outer.Get(), IID_IUnknown, object.PutVoid()), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(CoCreateInstance(CLSID_JQSatchel, outer.Get(), CLSCTX_ALL, IID_IUnknown, object.PutVoid()),
              CLASS_E_NOAGGREGATION);

    // The answer is S_OK although the factory is still held, so a factory alone does not keep the
    // module in use.
    EXPECT_EQ(canUnloadNow(), S_OK);
    {
        // A bag whose property took a node from its pool.
        ComPtr<IJQSatchel> bag = newBag();
        ComPtr<IPropertyBag> properties;
        bag->QueryInterface(IID_IPropertyBag, properties.PutVoid());
        const VARIANT value = VARIANT::I4(1);
        ASSERT_EQ(properties->Write(u"A", &value), S_OK);
        // From here only the bag pointer keeps the object alive, and that one reference must be
        // enough for S_FALSE.
        properties.Reset();
        EXPECT_EQ(canUnloadNow(), S_FALSE);
    }
    // The bag went with its scope. A node kept in its pool must not count as a living object.
    EXPECT_EQ(canUnloadNow(), S_OK);
    // A lock counts like an object, even with no object alive, until it is taken back.
    factory->LockServer(true);
    EXPECT_EQ(canUnloadNow(), S_FALSE);
    factory->LockServer(false);
    EXPECT_EQ(canUnloadNow(), S_OK);
}
