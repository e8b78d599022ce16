#pragma once
// A driver's configuration: a packed byte record, the key table that names its values, and
// the canonical keys and defaults most drivers share.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// How a value is held in the record and written as text.
enum LdConfigKind : short {
    LdConfigUnsigned16 = 3, // decimal
    LdConfigAddress = 4,    // the driver's parsed address; its address text
    LdConfigUnsigned8 = 5,  // decimal
    LdConfigText = 6,       // zero-terminated text in place
    LdConfigFloat = 7,      // 32-bit float, "%g"
    LdConfigProtocol = 8,   // 8-bit copy of the selected protocol index
    LdConfigModel = 9,      // 8-bit copy of the selected model index
    LdConfigInteger32 = 10, // signed 32-bit, decimal; a value beyond 32 bits stops at its end
};

struct LdConfigKeyEntry {
    LdConfigKind kind;
    const char* key;     // with its trailing "="
    std::uint32_t offset; // of the value in the record
    std::uint32_t size;   // bytes of the value; a text's size counts its terminator
};

class LdConfigBlock {
public:
    explicit LdConfigBlock(std::size_t size = 0) : m_bytes(size) {}

    std::size_t Size() const { return m_bytes.size(); }
    std::uint8_t U8(std::size_t offset) const;
    void SetU8(std::size_t offset, std::uint8_t value);
    std::uint16_t U16(std::size_t offset) const;
    void SetU16(std::size_t offset, std::uint16_t value);
    std::int32_t I32(std::size_t offset) const;
    void SetI32(std::size_t offset, std::int32_t value);
    float Float(std::size_t offset) const;
    void SetFloat(std::size_t offset, float value);
    // The text up to its terminator or the end of the field.
    std::string Text(std::size_t offset, std::size_t size) const;
    // Fails, writing nothing, when the text with its terminator does not fit the field.
    bool SetText(std::size_t offset, std::size_t size, const std::string& text);
    std::span<unsigned char> Field(std::size_t offset, std::size_t size);
    std::span<const unsigned char> Field(std::size_t offset, std::size_t size) const;

private:
    std::vector<unsigned char> m_bytes;
};

// The driver's default serial port.
struct LdSerialCommPar {
    std::uint16_t baud = 0;
    char parity = 'N';
    std::uint8_t stopBits = 0;
    std::uint8_t dataBits = 0;
};

enum class LdMissingTransactionKey { TakesDefault, TakesDefaultElseKeeps, SetsZero };

// Everything the framework needs to keep a driver's configuration.
struct LdConfigDescription {
    std::span<const LdConfigKeyEntry> keys;
    std::size_t blockSize;
    void (*setDefaults)(LdConfigBlock& block);
    // Fills the parameters; 0 when the default port is of kind 1, 1 for kind 2.
    int (*defaultPort)(LdSerialCommPar& par);
    // The keys of the transaction text where they differ from those of the configuration
    // strings (the same values in the same order); empty: the same keys.
    std::span<const LdConfigKeyEntry> transactionKeys = {};
    // How a transaction text treats a key it does not name: it takes its default (the record
    // is reset before the text is read), it takes its default where the defaults set one and
    // else keeps its value, or it is set to 0 (a text to empty) while the record keeps every
    // value no key holds.
    LdMissingTransactionKey missingTransactionKey = LdMissingTransactionKey::TakesDefault;

    std::span<const LdConfigKeyEntry> TransactionKeys() const
    {
        return transactionKeys.empty() ? keys : transactionKeys;
    }
};

// The canonical record: default station, "LowPoll", timeout and retries.
inline constexpr std::size_t kLdDefaultStationOffset = 0;
inline constexpr std::size_t kLdLowPollOffset = 2;
inline constexpr std::size_t kLdTimeoutOffset = 4;
inline constexpr std::size_t kLdRetriesOffset = 6;
inline constexpr std::size_t kLdCanonicalBlockSize = 8;

inline constexpr LdConfigKeyEntry kLdCanonicalKeys[] = {
    {LdConfigUnsigned8, "DefaultStation=", kLdDefaultStationOffset, 1},
    {LdConfigUnsigned16, "LowPoll=", kLdLowPollOffset, 2},
    {LdConfigUnsigned16, "Timeout=", kLdTimeoutOffset, 2},
    {LdConfigUnsigned8, "Retries=", kLdRetriesOffset, 1},
};

// Station 0, "LowPoll" 10 s, timeout 2000 ms, 3 retries; clears byte 1.
void LdTelegramDefaults(LdConfigBlock& block);
// 9600 baud, no parity, 1 stop bit, 8 data bits on a port of kind 1.
int LdCanonicalDefaultPort(LdSerialCommPar& par);
// The same at 38400 baud.
int LdDefaultPort38400(LdSerialCommPar& par);
// 9600 baud, even parity, 1 stop bit, 7 data bits on a port of kind 1.
int LdDefaultPortSevenEvenOne(LdSerialCommPar& par);

inline constexpr LdConfigDescription kLdCanonicalConfig = {kLdCanonicalKeys, kLdCanonicalBlockSize,
                                                           LdTelegramDefaults, LdCanonicalDefaultPort};
