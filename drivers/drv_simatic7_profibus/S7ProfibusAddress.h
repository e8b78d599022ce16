#pragma once
// Addresses of SIMATIC S7 controllers on Profibus DP: inputs (I or E), outputs (Q or A) and
// flags (M) as byte.bit or as a word (W) or double word (D) with its byte address, and data
// blocks: with multi data-block access "DBn.DBXbyte.bit" and "DBn.DBWbyte" or "DBn.DBDbyte",
// with single data-block access "DBXbyte.bit" and "DBWbyte" or "DBDbyte". Then an optional
// index register and data-type suffix. Both English and German mnemonics are read; the
// model's are written.

#include <cstdint>
#include <string>
#include <string_view>

namespace td {

enum S7Area : char {
    S7None = 0, // the empty address
    S7Inputs = 'X',
    S7Outputs = 'Y',
    S7Flags = 'M',
    S7DataBlock = 'D',
};

struct S7Address {
    char area = S7None;
    bool bit = false;          // a bit address, else a word or double-word address
    std::uint16_t number = 0;  // byte * 8 + bit of a bit address, the byte of a word address
    std::uint16_t dataBlock = 0; // with multi data-block access only
    std::uint8_t valueClass = 0; // 1 word, 2 word with "+", 3 double word, 4 double word with "+"
    std::uint8_t typeCode = 0;
    std::uint8_t index = 0; // index register

    bool IsEmpty() const { return area == S7None; }
    bool IsDigital() const { return !IsEmpty() && bit; }
    bool IsAnalog() const { return !IsEmpty() && !bit; }
};

// The addresses as the driver object's address operations use them, for the selected model
// (English or German mnemonics) and data-block access.
struct S7AddressModel {
    using Address = S7Address;
    // The longest address written back: "DB65535.DBX8191.7I8ALARM".
    static constexpr short kMaxLength = 24;
    static constexpr bool kEmptyIsNoOperand = true;
    // ld_BuildIO refuses a base that does not parse without a new error code.
    static constexpr bool kBuildParseFailureKeepsError = true;
    static constexpr bool kOrderNeedsAddresses = true;

    std::string modelName;
    bool german = false;
    bool multiDataBlock = false;

    // False when the text is not an address; the record then holds what was read of it.
    bool Parse(std::string_view text, S7Address& address) const;
    // False for the empty address.
    bool Format(const S7Address& address, std::string& text) const;
    // Bit addresses by bits, word and double-word addresses by two bytes a step; false when
    // the result leaves the range table.
    bool AddOffset(S7Address& address, std::int32_t offset) const;
    // a's number minus b's, halved (toward zero) when b is a word address.
    bool Distance(const S7Address& a, const S7Address& b, std::int32_t& distance) const;
    // By area letter, data block, bit or word, number.
    int Compare(const S7Address& a, const S7Address& b) const;
    // What a split keeps of the data type: the double-word width.
    std::uint8_t BaseTypeCode(const S7Address& address) const;

    // Whether the number lies in the range table of the model (found by its name, without
    // regard to case).
    bool InModelRange(const S7Address& address) const;
};

} // namespace td
