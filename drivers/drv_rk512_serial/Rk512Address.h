#pragma once
// Operands of SIMATIC S5 controllers as the RK512 interpreter names them: inputs, flags and
// outputs as bits "E4.3", words "EW10" or double words "ED10"; data-block bits, words and
// double words "DB10.DW5.3", "DB10.DW5", "DB10.DD5"; timers "T12" and counters "C100". The
// area letters are German (E, M, A) or English (I, F, Q) by the selected model; both are
// read, the model's are written. A data-type suffix and an index register may follow.

#include <cstdint>
#include <string>
#include <string_view>

namespace td {

struct Rk512Address {
    std::uint8_t typeCode = 0;
    std::uint8_t index = 0; // index register
    char area = 0;          // 'E', 'M', 'A', 'D', 'T', 'Z'; 0 for the empty address
    // Byte x 256 + bit of an area bit, data block x 256 + data word of a data-block
    // operand, else the byte, timer or counter number.
    std::uint16_t number = 0;
    std::uint8_t bit = 0;
    bool dataBlock = false;
    bool hasBit = false;

    // The empty address is a cleared record: an analog operand of no area, number 0, which
    // orders before every other and has no text.
    bool IsDigital() const { return hasBit; }
    bool IsAnalog() const { return !hasBit; }
    // Area words and double words, timers and counters step two numbers at a time.
    bool StepsByTwo() const { return area != 0 && !dataBlock && !hasBit; }
};

// Whether a data-type code is one of the 32-bit types, written as a double word.
bool Rk512IsLongType(std::uint8_t typeCode);

// The operands in the letters of one language, the English one when english is set.
struct Rk512AddressModel {
    using Address = Rk512Address;
    static constexpr short kMaxLength = 20;
    // A text that does not parse fails every address operation without a new error code.
    static constexpr bool kParseFailureKeepsError = true;
    static constexpr bool kOrderNeedsAddresses = true;

    bool english = false;

    // False when the text is not an operand; the record then holds what was read of it.
    bool Parse(std::string_view text, Rk512Address& address) const;
    // False for the empty address: stepping, splitting and building it fail.
    bool Format(const Rk512Address& address, std::string& text) const;
    // Area words, double words, timers and counters by two numbers per step; area bits by
    // bits at 8 to a byte; data-block operands by data words. False when the result leaves
    // its field (bytes and data words 0 to 255, numbers 0 to 65535).
    bool AddOffset(Rk512Address& address, std::int32_t offset) const;
    // a - b: stored numbers, halved when a steps by two; bits at 8 to a byte between area bits.
    bool Distance(const Rk512Address& a, const Rk512Address& b, std::int32_t& distance) const;
    // By area, then number, then the bit of data-block bits.
    int Compare(const Rk512Address& a, const Rk512Address& b) const;
};

} // namespace td
