#pragma once
// Addresses of PiC and MMC controllers, read and written alike by the Ethernet and the
// serial driver: an optional node "n:" (1 to 255), an IEC data type name, then an area and
// an index ("INT 1_5" or "INT 1 5"), then an optional index register and data-type suffix.
// The data-type suffix is fitted to the width of the data type. Each driver keeps its own
// checks, arithmetic and ordering on top of this record.

#include <cstdint>
#include <string>
#include <string_view>

namespace td {

// The data types in the order the parser tries them; the kind is the position + 1.
enum PicKind : std::uint8_t {
    PicNone = 0, // the empty address
    PicBool = 1,
    PicByte,
    PicWord,
    PicDword,
    PicSint,
    PicInt,
    PicDint,
    PicUsint,
    PicUint,
    PicUdint,
    PicReal,
    PicString,
    PicTimeOfDay,
    PicDateAndTime,
    PicDate,
    PicTime,
};

inline constexpr int kPicKindCount = 16;
inline constexpr short kPicMaxLength = 30;

struct PicAddress {
    std::uint8_t wordFlag = 0; // 0 for BOOL, 1 for every other kind
    std::uint8_t typeCode = 0;
    std::uint8_t index = 0; // index register
    std::uint8_t node = 0;  // 0: none
    std::uint8_t kind = PicNone;
    std::uint8_t area = 0;    // 1, 2 or 4 (any value for STRING)
    std::uint16_t number = 0; // the index within the area

    bool IsEmpty() const { return kind == PicNone; }
    bool IsDigital() const { return kind == PicBool; }
    bool IsAnalog() const { return !IsEmpty() && kind != PicBool; }
};

// Whether the data-type code is one of the 32-bit suffixes ("L", "L+", "RB", "RF", "LB", "LH",
// "RD", "LM").
bool PicIsWideSuffix(std::uint8_t code);

// The name of a kind ("" for none).
const char* PicKindName(int kind);

// False when the text is not an address (longer than 30 characters, a node that is 0 or no
// number up to 255, no known data type, no two numbers up to 65535, an area other than 1, 2
// or 4); the record then holds what was read of it. Blanks and the empty text are the empty
// address.
bool PicParse(std::string_view text, PicAddress& address);
// False for the empty address and unknown kinds.
bool PicFormat(const PicAddress& address, std::string& text);
// Moves the index by the offset; false, changing nothing, when it would leave low to high.
bool PicAddOffset(PicAddress& address, std::int32_t offset, std::uint32_t low, std::uint32_t high);

} // namespace td
