// The open-catalogue string collection, created for real from libobjshelf_addin.so through
// a temporary component registry, and its persistence template on a real JQSatchel bag.

#include "CJQOpenCatalogueStrings.h"
#include "ComRuntime.h"
#include "ComponentRegistry.h"
#include "ConnectionPoints.h"
#include "IJQCatalogue.h"
#include "ISatchel.h"
#include "platform/DynamicLibrary.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace td::objshelf {
namespace {

const std::string kAddinLibrary = std::string(TD_COMPONENT_DIR) + "/libobjshelf_addin.so";
const std::string kSatchelLibrary = std::string(TD_COMPONENT_DIR) + "/libSatchel.so";

// Each test runs on a fresh collection and a registry of its own. SetUp opens the registry,
// registers both libraries in it and then creates the collection by its class id. A fatal failure
// in SetUp makes GoogleTest skip the test body, so the tests can use the strings pointer
// unchecked.
class OpenCatalogueStrings : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The scope has to be open before the servers register, because the later class lookups
        // depend on what they write there.
        m_registry = std::make_unique<ComponentRegistry::Scope>(folder.filePath("registry.ini").toStdString());
        for (const std::string& library : {kAddinLibrary, kSatchelLibrary}) {
            DynamicLibrary module(library);
            ASSERT_TRUE(module.IsLoaded()) << library;
            const auto registerServer = reinterpret_cast<DllRegisterServerFunction>(module.Symbol(kDllRegisterServerName));
            ASSERT_TRUE(registerServer && registerServer() == S_OK) << library;
        }
        ASSERT_EQ(CoCreateInstance(CLSID_JQOpenCatalogueStrings, nullptr, CLSCTX_ALL, IID_IJQOpenCatalogueStrings,
                                   strings.PutVoid()),
                  S_OK);
    }

    // Reads the collection through its public calls, with positions counted from 1. The text is
    // declared inside the loop, so a failed read would show up as an empty string and not as a
    // repeat of the one before.
    std::vector<std::u16string> All()
    {
        std::vector<std::u16string> all;
        int32_t count = 0;
        strings->get_Count(&count);
        for (int32_t i = 1; i <= count; ++i) {
            std::u16string text;
            strings->get_Item(i, &text);
            all.push_back(text);
        }
        return all;
    }

    // Members are destroyed in reverse order: the collection is released first, then the registry
    // scope ends, and the folder holding its file goes last.
    QTemporaryDir folder;
    std::unique_ptr<ComponentRegistry::Scope> m_registry;
    ComPtr<IJQOpenCatalogueStrings> strings;
};

TEST_F(OpenCatalogueStrings, TheLibraryRegistersAndServesTheClass)
{
    std::u16string progId;
    ASSERT_EQ(ProgIDFromCLSID(CLSID_JQOpenCatalogueStrings, &progId), S_OK);
    EXPECT_EQ(progId, u"objshelf_addin.JQOpenCatalogueStrings.1");
    EXPECT_EQ(ComponentRegistry::GetValue("CLSID\\" + StringFromCLSID(CLSID_JQOpenCatalogueStrings)),
              "JQOpenCatalogueStrings Class");

    ComPtr<ISupportErrorInfo> errors;
    ASSERT_EQ(strings.As(IID_ISupportErrorInfo, errors), S_OK);
    EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IID_IJQOpenCatalogueStrings), S_OK);
    EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IID_IDispatch), S_FALSE);
    ComPtr<IPersistPropertyBag> persist;
    EXPECT_EQ(strings.As(IID_IPersistPropertyBag, persist), E_NOINTERFACE) << "the collection is persisted by its owner";
    // A connection point container that offers no point.
    ComPtr<IConnectionPointContainer> points;
    ASSERT_EQ(strings.As(IID_IConnectionPointContainer, points), S_OK);
    IConnectionPoint* point = nullptr;
    EXPECT_EQ(points->FindConnectionPoint(IID_IPropertyNotifySink, &point), CONNECT_E_NOCONNECTION);
    EXPECT_EQ(point, nullptr);
    EXPECT_EQ(points->FindConnectionPoint(IID_IJQOpenCatalogueStrings, nullptr), E_POINTER);
    // This reference, like the two reset further down, has to go before the library can report
    // that it may unload; one left over would keep the answer at S_FALSE.
    points.Reset();

    DynamicLibrary module(kAddinLibrary);
    const auto canUnload = reinterpret_cast<DllCanUnloadNowFunction>(module.Symbol(kDllCanUnloadNowName));
    ASSERT_NE(canUnload, nullptr);
    EXPECT_EQ(canUnload(), S_FALSE) << "an object is alive";
    errors.Reset();
    strings.Reset();
    EXPECT_EQ(canUnload(), S_OK);
    const auto unregisterServer = reinterpret_cast<DllRegisterServerFunction>(module.Symbol(kDllUnregisterServerName));
    ASSERT_NE(unregisterServer, nullptr);
    EXPECT_EQ(unregisterServer(), S_OK);
    EXPECT_EQ(ProgIDFromCLSID(CLSID_JQOpenCatalogueStrings, &progId), REGDB_E_CLASSNOTREG);
}

TEST_F(OpenCatalogueStrings, AddFindInsertRemoveAndItem)
{
    EXPECT_EQ(strings->InsertString(u"c", 1), E_INVALIDARG) << "an empty collection takes no insertion";
    std::u16string text;
    EXPECT_EQ(strings->get_Item(1, &text), E_FAIL);
    ASSERT_EQ(strings->Add(u"a"), S_OK);
    ASSERT_EQ(strings->Add(u"b"), S_OK);
    // Duplicates are refused, and the comparison is case-sensitive, as the search for "B" below
    // shows.
    EXPECT_EQ(strings->Add(u"a"), E_FAIL);

    int32_t index = -1;
    EXPECT_EQ(strings->FindString(u"b", &index), S_OK);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(strings->FindString(u"B", &index), S_FALSE);
    // A miss overwrites the 2 left by the search before with 0, which is no valid position for
    // Remove.
    EXPECT_EQ(index, 0);

    // Reading at 0 gives the first string, just as 1 does, whereas Remove refuses 0.
    EXPECT_EQ(strings->get_Item(0, &text), S_OK);
    EXPECT_EQ(text, u"a");
    EXPECT_EQ(strings->get_Item(3, &text), E_FAIL);
    EXPECT_EQ(strings->get_Item(1, nullptr), E_POINTER);

    // Insertion needs the position of an existing string. With two strings, 3 would mean
    // appending, which is left to Add.
    EXPECT_EQ(strings->InsertString(u"c", 3), E_INVALIDARG);
    EXPECT_EQ(strings->InsertString(u"a", 1), E_FAIL);
    EXPECT_EQ(strings->InsertString(u"c", 1), S_OK);
    EXPECT_EQ(All(), (std::vector<std::u16string>{u"c", u"a", u"b"}));

    EXPECT_EQ(strings->Remove(0), E_INVALIDARG);
    EXPECT_EQ(strings->Remove(4), E_INVALIDARG);
    EXPECT_EQ(All(), (std::vector<std::u16string>{u"c", u"a", u"b"}));
    // Positions close up after a removal: taking "a" from c, a, b moves "b" from 3 to 2.
    EXPECT_EQ(strings->Remove(2), S_OK);
    EXPECT_EQ(All(), (std::vector<std::u16string>{u"c", u"b"}));
    EXPECT_EQ(strings->Clear(), S_OK);
    EXPECT_TRUE(All().empty());

    // U+00DF lies outside ASCII but has a code in that code page, so it must survive the
    // conversion both ways.
    EXPECT_EQ(strings->Add(u"Stra\u00DFe"), S_OK) << "kept in code page 1252";
    EXPECT_EQ(strings->get_Item(1, &text), S_OK);
    EXPECT_EQ(text, u"Stra\u00DFe");
}

// The enumerator walks by position: strings removed meanwhile end the walk early.
TEST_F(OpenCatalogueStrings, EnumerationWhileRemoving)
{
    for (const char16_t* text : {u"a", u"b", u"c"})
        strings->Add(text);
    ComPtr<IUnknown> unknown;
    ASSERT_EQ(strings->get__NewEnum(unknown.Put()), S_OK);
    ComPtr<IEnumVARIANT> walk;
    ASSERT_EQ(unknown.As(IID_IEnumVARIANT, walk), S_OK);
    VARIANT value;
    uint32_t fetched = 0;
    ASSERT_EQ(walk->Next(1, &value, &fetched), S_OK);
    EXPECT_EQ(value.vt, VT_BSTR);
    EXPECT_EQ(value.text, u"a");

    // The higher position goes first. Removing 2 first would move "c" down to 2, and the call for
    // 3 would then be refused.
    strings->Remove(3);
    strings->Remove(2);
    // The walk stands at the second string, but just "a" is left, so nothing is fetched.
    EXPECT_EQ(walk->Next(1, &value, &fetched), S_FALSE);
    EXPECT_EQ(fetched, 0u);

    // "d" becomes the second string, exactly where the walk stopped, so a walk that had ended can
    // go on.
    strings->Add(u"d");
    ComPtr<IEnumVARIANT> again;
    // The clone is taken before the Reset, so it keeps the position after "a" while the original
    // starts over.
    ASSERT_EQ(walk->Clone(again.Put()), S_OK);
    walk->Reset();
    VARIANT both[3];
    // Asking for three with two left delivers both and still returns S_FALSE, so a caller has to
    // go by the fetched count.
    EXPECT_EQ(walk->Next(3, both, &fetched), S_FALSE);
    EXPECT_EQ(fetched, 2u);
    EXPECT_EQ(both[1].text, u"d");
    EXPECT_EQ(again->Next(1, &value, &fetched), S_OK) << "the clone goes on where it was";
    EXPECT_EQ(value.text, u"d");

    // The enumerator keeps the collection alive.
    strings.Reset();
    walk->Reset();
    EXPECT_EQ(walk->Next(1, &value, &fetched), S_OK);
    EXPECT_EQ(value.text, u"a");
}

// The template's persistence on a real JQSatchel bag: a missing "String2" is skipped and
// its failure returned.
TEST_F(OpenCatalogueStrings, LoadingFromABagWithAMissingString)
{
    ComPtr<IPropertyBag> bag;
    ASSERT_EQ(CoCreateInstance(CLSID_JQSatchel, nullptr, CLSCTX_ALL, IID_IPropertyBag, bag.PutVoid()), S_OK);
    // The count says 3 although just the first and third strings are written, which leaves the gap
    // at "String2".
    const VARIANT count = VARIANT::I4(3), first = VARIANT::Bstr(u"one"), third = VARIANT::Bstr(u"three");
    ASSERT_EQ(bag->Write(u"NoOfStrings", &count), S_OK);
    ASSERT_EQ(bag->Write(u"String1", &first), S_OK);
    ASSERT_EQ(bag->Write(u"String3", &third), S_OK);

    // Made directly and not through the registry, because Load, Save and IsDirty belong to the
    // class and cannot be reached by querying the collection for IPersistPropertyBag.
    auto* collection = new CJQOpenCatalogueStrings();
    // Attach takes over the reference the new object starts with, so the plain pointer stays
    // usable as long as this owner lives.
    ComPtr<IJQOpenCatalogueStrings> owned = ComPtr<IJQOpenCatalogueStrings>::Attach(collection);
    // Must vanish on loading: the size of 2 checked below shows that Load replaces the contents
    // and does not add to them.
    collection->Add(u"gone");
    VARIANT missing;
    // The bag is asked first for its own failure code, so that Load can be compared with that code
    // and not with a fixed one.
    const HRESULT missingResult = bag->Read(u"String2", &missing, nullptr);
    ASSERT_TRUE(FAILED(missingResult));
    EXPECT_EQ(collection->Load(bag.Get(), nullptr), missingResult);
    int32_t size = 0;
    collection->get_Count(&size);
    ASSERT_EQ(size, 2);
    std::u16string text;
    collection->get_Item(2, &text);
    // The gap is closed in memory: "String3" of the bag becomes item 2.
    EXPECT_EQ(text, u"three");
    // Loading leaves the collection unmodified even when it returns a failure.
    EXPECT_EQ(collection->IsDirty(), S_FALSE);

    collection->Add(u"four");
    EXPECT_EQ(collection->IsDirty(), S_OK);
    ComPtr<IPropertyBag> saved;
    // A new bag, so that no entry of the first one can stand in for something Save failed to
    // write.
    ASSERT_EQ(CoCreateInstance(CLSID_JQSatchel, nullptr, CLSCTX_ALL, IID_IPropertyBag, saved.PutVoid()), S_OK);
    // The first flag asks Save to clear the modified state, which the next check relies on.
    EXPECT_EQ(collection->Save(saved.Get(), true, true), S_OK);
    EXPECT_EQ(collection->IsDirty(), S_FALSE);
    auto* reloaded = new CJQOpenCatalogueStrings();
    ComPtr<IJQOpenCatalogueStrings> reloadedOwned = ComPtr<IJQOpenCatalogueStrings>::Attach(reloaded);
    // S_OK here means that the three strings were saved under consecutive numbers, without the gap
    // of the first bag.
    EXPECT_EQ(reloaded->Load(saved.Get(), nullptr), S_OK);
    reloaded->get_Count(&size);
    EXPECT_EQ(size, 3);
    reloaded->get_Item(3, &text);
    EXPECT_EQ(text, u"four");
    CLSID clsid;
    EXPECT_EQ(reloaded->GetClassID(&clsid), S_OK);
    EXPECT_EQ(clsid, CLSID_JQOpenCatalogueStrings);
}

} // namespace
} // namespace td::objshelf
