/*
 * Writes and reads object graphs so that each object and each class description is stored once and
 * later referred to by number. The writer finds numbers by address in m_written, while the reader
 * finds entries by position in m_read. Both sides must add classes and objects in the same order,
 * or later references would point at the wrong entry.
 */
#include "ObjectArchive.h"

#include "platform/Exceptions.h"

#include <cstring>

namespace td {

namespace {

constexpr uint16_t kNullTag = 0;
constexpr uint16_t kNewClassTag = 0xFFFF;
constexpr uint16_t kClassTag = 0x8000;
constexpr uint16_t kBigObjectTag = 0x7FFF;
constexpr uint32_t kBigClassFlag = 0x80000000;
constexpr uint16_t kCountEscape = 0xFFFF;

} // namespace

// The one empty entry fills index 0, so that the first class read gets number 1.
ObjectArchive::ObjectArchive(BinaryArchive& bytes) : m_bytes(bytes), m_read(1) {}

void ObjectArchive::WriteCount(uint32_t count)
{
    // 0xFFFE still fits in two bytes; 0xFFFF itself takes the long form, six bytes in all, because
    // it is the escape.
    if (count < kCountEscape) {
        m_bytes.WriteUInt16(uint16_t(count));
        return;
    }
    m_bytes.WriteUInt16(kCountEscape);
    m_bytes.WriteUInt32(count);
}

uint32_t ObjectArchive::ReadCount()
{
    const uint16_t count = m_bytes.ReadUInt16();
    return count != kCountEscape ? count : m_bytes.ReadUInt32();
}

void ObjectArchive::writeNumber(uint32_t number, bool isClass)
{
    // Object 3 is written as 0x0003 and class 3 as 0x8003. Class 0x7FFF must take the long form
    // (0x7FFF, then 0x80007FFF), since its short form would equal the new-class tag.
    if (number < kBigObjectTag) {
        m_bytes.WriteUInt16(uint16_t(number | (isClass ? kClassTag : 0)));
        return;
    }
    m_bytes.WriteUInt16(kBigObjectTag);
    m_bytes.WriteUInt32(number | (isClass ? kBigClassFlag : 0));
}

void ObjectArchive::WriteObject(const CObject* object)
{
    if (!object) {
        m_bytes.WriteUInt16(kNullTag);
        return;
    }
    if (const auto known = m_written.find(object); known != m_written.end()) {
        writeNumber(known->second, false);
        return;
    }
    const CRuntimeClass& runtimeClass = object->GetRuntimeClass();
    if (const auto known = m_written.find(&runtimeClass); known != m_written.end()) {
        writeNumber(known->second, true);
    } else {
        m_bytes.WriteUInt16(kNewClassTag);
        m_bytes.WriteUInt16(runtimeClass.schema);
        const size_t length = std::strlen(runtimeClass.className);
        m_bytes.WriteUInt16(uint16_t(length));
        m_bytes.WriteBytes(reinterpret_cast<const uint8_t*>(runtimeClass.className), length);
        m_written.emplace(&runtimeClass, uint32_t(m_written.size() + 1));
    }
    // The object is numbered before its contents, so an object it holds can refer back to it. In a
    // new archive the first class gets 1 and its object 2; a second object of that class is
    // written as 0x8001 and gets 3.
    m_written.emplace(object, uint32_t(m_written.size() + 1));
    // Serialize only stores; the object itself stays as it is.
    const_cast<CObject*>(object)->Serialize(*this);
}

CObject* ObjectArchive::ReadObject(const CRuntimeClass& expected)
{
    const uint16_t tag = m_bytes.ReadUInt16();
    if (tag == kNullTag)
        return nullptr;
    if (tag == kNewClassTag) {
        const uint16_t schema = m_bytes.ReadUInt16();
        std::string name(m_bytes.ReadUInt16(), '\0');
        m_bytes.ReadBytes(reinterpret_cast<uint8_t*>(name.data()), name.size());
        if (name != expected.className)
            throw ArchiveException(ArchiveException::BadClass, "the archive holds a " + name + " where a "
                                   + expected.className + " belongs");
        if (schema != expected.schema)
            throw ArchiveException(ArchiveException::BadSchema, "the archive holds another version of " + name);
        m_read.push_back({&expected, nullptr});
    } else {
        // Both forms are brought to the 32-bit one: 0x8001 becomes 0x80000001, and object tag
        // 0x0002 stays 2.
        const uint32_t number = tag == kBigObjectTag ? m_bytes.ReadUInt32()
                                                     : ((tag & kClassTag) ? kBigClassFlag : 0) | (tag & 0x7FFF);
        const uint32_t index = number & ~kBigClassFlag;
        if (index == 0 || index >= m_read.size())
            throw ArchiveException(ArchiveException::BadIndex, "an object record refers to nothing read before");
        // This reference may be used only until the push_back below, which can move the table.
        const Entry& entry = m_read[index];
        if (!(number & kBigClassFlag)) {
            // Classes are compared by the address of their description, so expected must be the
            // very one that GetRuntimeClass returns. A class entry has no object and is refused
            // here too.
            if (!entry.object || &entry.object->GetRuntimeClass() != &expected)
                throw ArchiveException(ArchiveException::BadIndex, "an object record refers to no object of its class");
            return entry.object;
        }
        if (entry.runtimeClass != &expected)
            throw ArchiveException(ArchiveException::BadClass, "an object record names a class that does not belong there");
    }
    // The object is owned here until its record is complete, so an exception from Serialize
    // deletes it.
    std::unique_ptr<CObject> object = expected.createObject();
    m_read.push_back({nullptr, object.get()});
    object->Serialize(*this);
    return object.release();
}

} // namespace td
