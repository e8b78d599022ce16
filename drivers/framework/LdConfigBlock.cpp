/*
 * Stores a driver's configuration values at byte offsets in one packed record and supplies default
 * values and default serial ports. The typed reads and writes go through Field, which hands out
 * the bytes of one value, and copy between those bytes and a local variable. The record does not
 * know what lies where, so reader and writer must use the same offset and size.
 */
#include "LdConfigBlock.h"

#include <cassert>
#include <cstring>

std::span<unsigned char> LdConfigBlock::Field(std::size_t offset, std::size_t size)
{
    // The assert is gone in builds with NDEBUG, so the caller has to keep offset + size within the
    // record.
    assert(offset + size <= m_bytes.size() && "key table names a field outside the record");
    return std::span<unsigned char>(m_bytes).subspan(offset, size);
}

std::span<const unsigned char> LdConfigBlock::Field(std::size_t offset, std::size_t size) const
{
    assert(offset + size <= m_bytes.size() && "key table names a field outside the record");
    return std::span<const unsigned char>(m_bytes).subspan(offset, size);
}

std::uint8_t LdConfigBlock::U8(std::size_t offset) const
{
    return Field(offset, 1)[0];
}

void LdConfigBlock::SetU8(std::size_t offset, std::uint8_t value)
{
    Field(offset, 1)[0] = value;
}

std::uint16_t LdConfigBlock::U16(std::size_t offset) const
{
    std::uint16_t value = 0;
    // Copied bytewise because an offset in a packed record need not be aligned for the type; the
    // bytes stay in the machine's own order.
    std::memcpy(&value, Field(offset, sizeof value).data(), sizeof value);
    return value;
}

void LdConfigBlock::SetU16(std::size_t offset, std::uint16_t value)
{
    std::memcpy(Field(offset, sizeof value).data(), &value, sizeof value);
}

std::int32_t LdConfigBlock::I32(std::size_t offset) const
{
    std::int32_t value = 0;
    std::memcpy(&value, Field(offset, sizeof value).data(), sizeof value);
    return value;
}

void LdConfigBlock::SetI32(std::size_t offset, std::int32_t value)
{
    std::memcpy(Field(offset, sizeof value).data(), &value, sizeof value);
}

float LdConfigBlock::Float(std::size_t offset) const
{
    float value = 0;
    std::memcpy(&value, Field(offset, sizeof value).data(), sizeof value);
    return value;
}

void LdConfigBlock::SetFloat(std::size_t offset, float value)
{
    std::memcpy(Field(offset, sizeof value).data(), &value, sizeof value);
}

std::string LdConfigBlock::Text(std::size_t offset, std::size_t size) const
{
    const auto field = Field(offset, size);
    // The search is bounded by the field, so a text without a zero cannot run into the next value.
    const void* end = std::memchr(field.data(), 0, field.size());
    const std::size_t length = end ? static_cast<const unsigned char*>(end) - field.data() : field.size();
    return std::string(reinterpret_cast<const char*>(field.data()), length);
}

bool LdConfigBlock::SetText(std::size_t offset, std::size_t size, const std::string& text)
{
    if (text.size() + 1 > size)
        return false;
    const auto field = Field(offset, size);
    // Bytes behind the new terminator keep their old content: "XY" written over "ABCDEF" leaves
    // "DEF" there, which Text does not read.
    std::memcpy(field.data(), text.c_str(), text.size() + 1);
    return true;
}

void LdTelegramDefaults(LdConfigBlock& block)
{
    // Writes up to offset 6, so the record needs at least 7 bytes.
    block.SetU8(kLdDefaultStationOffset, 0);
    block.SetU8(kLdDefaultStationOffset + 1, 0);
    block.SetU16(kLdLowPollOffset, 10);
    block.SetU16(kLdTimeoutOffset, 2000);
    block.SetU8(kLdRetriesOffset, 3);
}

namespace {

// 8 data bits, 1 stop bit, no parity at the baud rate on a port of kind 1.
int eightNoneOne(LdSerialCommPar& par, std::uint16_t baud)
{
    par.baud = baud;
    par.parity = 'N';
    par.stopBits = 1;
    par.dataBits = 8;
    return 0;
}

} // namespace

int LdCanonicalDefaultPort(LdSerialCommPar& par)
{
    return eightNoneOne(par, 9600);
}

int LdDefaultPort38400(LdSerialCommPar& par)
{
    return eightNoneOne(par, 38400);
}

int LdDefaultPortSevenEvenOne(LdSerialCommPar& par)
{
    par.baud = 9600;
    par.parity = 'E';
    par.stopBits = 1;
    par.dataBits = 7;
    return 0;
}
