#pragma once
// The object encoding of catalogue files on a BinaryArchive. Counts are 16 bits, or 0xFFFF
// and 32 bits from 0xFFFF on; strings go through BinaryArchive's counted strings. An
// object is written as a 16-bit tag: 0 for a null object; 0xFFFF for the first object of
// its class, followed by the class's schema, the 16-bit length of its name and the name;
// 0x8000 + n for an object of class number n; then the object's own Serialize. An object
// written before is written again only as its number n (below 0x7FFF). Classes and objects
// are numbered together from 1 in the order they appear, one table per archive; numbers
// from 0x7FFF on are written as 0x7FFF and a 32-bit number (with 0x80000000 for a class).
//
// Damaged records (an unknown or unexpected class, another schema, a number that is not
// in the table) throw ArchiveException, as reading past the end does.

#include "CObject.h"

#include "platform/BinaryArchive.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace td {

class ObjectArchive {
public:
    explicit ObjectArchive(BinaryArchive& bytes);

    bool IsStoring() const { return m_bytes.IsStoring(); }
    bool IsLoading() const { return m_bytes.IsLoading(); }
    // The numbers and bytes of the records.
    BinaryArchive& Bytes() { return m_bytes; }

    void WriteCount(uint32_t count);
    uint32_t ReadCount();
    void WriteString(std::string_view text) { m_bytes.WriteCountedString(text); }
    std::string ReadString() { return m_bytes.ReadCountedString(); }

    void WriteObject(const CObject* object);
    // Reads an object record of the expected class: null for a null record. A new object
    // belongs to the caller; a record that refers to an object read before gives that
    // object's pointer again.
    CObject* ReadObject(const CRuntimeClass& expected);
    // The same for a record that must hold a new object (or null): a record that refers to
    // an object read before throws, so that no object gets two owners.
    CObject* ReadNewObject(const CRuntimeClass& expected);

private:
    void writeNumber(uint32_t number, bool isClass);
    CObject* readObject(const CRuntimeClass& expected, bool allowReference);

    BinaryArchive& m_bytes;
    // Storing: the number of every class and object written so far.
    std::map<const void*, uint32_t> m_written;
    // Loading: by number, the class of a class entry or the object of an object entry.
    struct Entry {
        const CRuntimeClass* runtimeClass = nullptr;
        CObject* object = nullptr;
    };
    std::vector<Entry> m_read;
};

} // namespace td
