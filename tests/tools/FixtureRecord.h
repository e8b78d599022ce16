#pragma once
// The persistable test classes of libsatchel_fixtures.so. One class answers as each kind
// of persistence; its record holds what it writes on saving and what it found on loading.

#include "Persistence.h"

#include <string>
#include <vector>

namespace td::fixture {

struct Property {
    std::u16string name;
    VARIANT value;
    HRESULT result = S_OK;
};

class IFixtureRecord : public IUnknown {
public:
    // Saved as they stand; loading through IPropertyBag2 replaces them with every property
    // of the bag, loading through IPropertyBag reads the ones listed (their types as asked).
    virtual std::vector<Property>& Properties() = 0;
    // Saved and loaded by the stream kinds.
    virtual std::string& Bytes() = 0;
    // The class id the object reports (its own by default).
    virtual void SetClassID(const CLSID& clsid) = 0;

protected:
    ~IFixtureRecord() = default;
};
inline constexpr IID IID_IFixtureRecord{0x7A11E000, 0x0001, 0x4000, {0x80, 0, 0, 0, 0, 0, 0, 0x01}};

// IPersistPropertyBag2, IPersistPropertyBag, IPersistStream, IPersistStreamInit; a designer
// (IPersistPropertyBag2) that names the first as its run-time class.
inline constexpr CLSID CLSID_FixtureBag2{0x7A11E000, 0x0002, 0x4000, {0x80, 0, 0, 0, 0, 0, 0, 0x02}};
inline constexpr CLSID CLSID_FixtureBag{0x7A11E000, 0x0002, 0x4000, {0x80, 0, 0, 0, 0, 0, 0, 0x03}};
inline constexpr CLSID CLSID_FixtureStream{0x7A11E000, 0x0002, 0x4000, {0x80, 0, 0, 0, 0, 0, 0, 0x04}};
inline constexpr CLSID CLSID_FixtureStreamInit{0x7A11E000, 0x0002, 0x4000, {0x80, 0, 0, 0, 0, 0, 0, 0x05}};
inline constexpr CLSID CLSID_FixtureDesigner{0x7A11E000, 0x0002, 0x4000, {0x80, 0, 0, 0, 0, 0, 0, 0x06}};
// Registered with the ProgID "Fixture.Bag2.1" only, no library: created through its ProgID.
inline constexpr CLSID CLSID_FixtureProgIdOnly{0x7A11E000, 0x0002, 0x4000, {0x80, 0, 0, 0, 0, 0, 0, 0x07}};

} // namespace td::fixture
