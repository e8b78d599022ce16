#pragma once
// Binary archive records of containers nested inside each other, built byte by byte from
// the record of one empty container, so that a hostile depth needs no deep store.

#include "platform/BinaryArchive.h"
#include "core/DBase.h"

#include <cstdint>
#include <string>

namespace td::test {

inline std::string StoredRecord(DBase& object)
{
    BinaryArchive archive;
    object.Serialize(archive);
    return archive.GetBytes();
}

inline std::string LittleEndian(uint32_t value, size_t bytes)
{
    std::string text;
    for (size_t n = 0; n < bytes; ++n)
        text.push_back(char(value >> (8 * n)));
    return text;
}

// The record of an empty container is its own part and a child count of 0.
inline std::string OwnPartOf(const std::string& emptyRecord)
{
    return emptyRecord.substr(0, emptyRecord.size() - 2);
}

// The own part of a container followed by one child of typeId whose record follows.
inline std::string WithOnlyChild(const std::string& emptyRecord, int32_t typeId, const std::string& childRecord)
{
    return OwnPartOf(emptyRecord) + LittleEndian(1, 2) + LittleEndian(uint32_t(typeId), 4) + childRecord;
}

// depth records of one container inside each other, each the only child of the one
// before, typeId being the container's own type.
inline std::string NestedRecords(const std::string& emptyRecord, int32_t typeId, int32_t depth)
{
    const std::string level = WithOnlyChild(emptyRecord, typeId, std::string());
    std::string bytes;
    bytes.reserve(level.size() * size_t(depth) + emptyRecord.size());
    for (int32_t n = 1; n < depth; ++n)
        bytes += level;
    return bytes + emptyRecord;
}

} // namespace td::test
