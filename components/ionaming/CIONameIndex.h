#pragma once
// The entries of a text name file in file order, with a view sorted by name and one sorted
// by address for the lookups and walks.

#include "IONameArray.h"
#include "IONameList.h"

#include <memory>
#include <string>

namespace td::ionaming {

// Which device order the addresses follow.
enum class AddressKeys { Melsec, Mewtocol };

class CIONameIndex {
public:
    CIONameIndex() = default;
    ~CIONameIndex();
    CIONameIndex(const CIONameIndex&) = delete;
    CIONameIndex& operator=(const CIONameIndex&) = delete;

    // Names compare without regard to the case of A to Z.
    static int CompareNames(const IONameEntry& a, const IONameEntry& b);
    // Addresses compare by device order key, then by what follows the device letter,
    // right-aligned so that numbers compare by value (X5 before X10); an address of a form
    // the keys do not know (key 0) compares as it stands. Every character counts: only
    // addresses equal but for the case of A to Z compare equal.
    static IONameCompare AddressComparison(AddressKeys keys);
    // The device order key of an address; 0 for an unknown device.
    static int DeviceOrderKey(AddressKeys keys, const std::string& io);

    // Takes ownership of the entry.
    void AppendEntry(std::unique_ptr<IONameEntry> entry);
    // Builds both views and removes their duplicates; false when there is no entry.
    bool Build(const IONameCompare& nameCompare, const IONameCompare& addressCompare);
    bool IsBuilt() const { return m_built; }

    IONameEntry* FindName(const std::string& name) { return m_names.Find(IONameEntry(name, {})); }
    IONameEntry* FindIO(const std::string& io) { return m_io.Find(IONameEntry({}, io)); }
    IONameEntry* FindNameGE(const std::string& name) { return m_names.FindGE(IONameEntry(name, {})); }
    IONameEntry* FindIOGE(const std::string& io) { return m_io.FindGE(IONameEntry({}, io)); }
    IONameArray& Names() { return m_names; }
    IONameArray& IO() { return m_io; }

private:
    IONameList m_entries;
    bool m_built = false;
    IONameArray m_names;
    IONameArray m_io;
};

} // namespace td::ionaming
