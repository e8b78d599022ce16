/*
 * Turns S7 address text into S7Address records and back, and does the offset, distance, order and
 * range work on them. Parse takes the mnemonic first, then picks one of four forms by the area,
 * the data-block access and the next characters, and last searches the same text for data type and
 * index register. A bit address keeps one running bit number and a word address a byte number, so
 * the arithmetic always has to look at the bit flag. Parse does not consult the range table;
 * InModelRange does, and AddOffset through it.
 */
#include "S7ProfibusAddress.h"

#include "LdAddressText.h"
#include "LdDatatypes.h"
#include "LdModelRanges.h"

#include <array>

namespace td {

namespace {

struct Mnemonic {
    const char* text;
    char area;
};

// Read in either language: the two languages swap the letters of inputs and outputs, so no
// text is ambiguous.
constexpr std::array<Mnemonic, 6> kMnemonics = {{
    {"I", S7Inputs},
    {"E", S7Inputs},
    {"Q", S7Outputs},
    {"A", S7Outputs},
    {"M", S7Flags},
    {"DB", S7DataBlock},
}};

// Device numbers that tie the rows of kRanges to the choice InModelRange makes from the bit flag
// and the area.
enum RangeDevice : int {
    RangeAreaBit = 1,
    RangeDataBlockBit = 2,
    RangeWord = 3,
};

// The word limit 65534 leaves room for the second byte of a word at 65535. The data-block bit
// limit 65535 is 8191.7, the last bit number that fits the 16-bit number field.
constexpr LdRangeRow kRanges[] = {
    {RangeAreaBit, 0, 524287},
    {RangeDataBlockBit, 0, 65535},
    {RangeWord, 0, 65534},
};

// Looked up by modelName. A model without a row here fails every InModelRange call, and with it
// every AddOffset.
constexpr LdModelRanges kModelRanges[] = {
    {"S7_SIMATIC_ENG", kRanges, nullptr},
    {"S7_SIMATIC_GER", kRanges, nullptr},
};

constexpr std::size_t kLongestText = 63;
// 8191 * 8 + 7 is 65535, the highest bit number the record can hold.
constexpr std::uint32_t kHighestByte = 8191;
constexpr std::uint32_t kHighestBit = 7;
constexpr std::uint32_t kHighestNumber = 0xFFFF;

const char* mnemonicOf(char area, bool german)
{
    switch (area) {
    case S7Inputs:
        return german ? "E" : "I";
    case S7Outputs:
        return german ? "A" : "Q";
    case S7Flags:
        return "M";
    default:
        return "DB";
    }
}

// "byte.bit" at the start of the text, each read as "%hu" reads it (blanks and a sign before
// the digits): the bit number byte * 8 + bit, with the byte up to highestByte and the bit 0
// to 7.
bool readByteAndBit(std::string_view text, std::uint32_t highestByte, std::uint16_t& number)
{
    std::size_t length = 0;
    const auto byte = LdScanUnsigned(text, highestByte, &length);
    if (!byte || length >= text.size() || text[length] != '.')
        return false;
    const auto bit = LdScanUnsigned(text.substr(length + 1), kHighestBit);
    if (!bit)
        return false;
    // "10.3" becomes 83. Data-block callers allow bytes up to 65535, so the product is formed in
    // 32 bits and checked before narrowing: 8192.0 would be 65536 and is refused instead of
    // wrapping to 0.
    const std::uint32_t position = *byte * 8 + *bit;
    if (position > kHighestNumber)
        return false;
    number = static_cast<std::uint16_t>(position);
    return true;
}

// A word ('W') or double word ('D') with its byte address read as "%hu" reads it; where
// digitFirst says so the byte must begin with its digit.
bool readWord(char width, std::string_view byteText, S7Address& address, bool digitFirst)
{
    if (width != 'W' && width != 'D')
        return false;
    // The scan alone would accept blanks or a sign before the digits.
    if (digitFirst && (byteText.empty() || byteText[0] < '0' || byteText[0] > '9'))
        return false;
    const auto byte = LdScanUnsigned(byteText, kHighestNumber);
    if (!byte)
        return false;
    address.number = static_cast<std::uint16_t>(*byte);
    // Parse adds 1 to this for a closing "+", which turns 1 into 2 and 3 into 4.
    address.valueClass = width == 'W' ? 1 : 3;
    return true;
}

// "n.DB" then a width letter and the byte, and ".bit" for a bit; the suffix area follows
// "DB" behind the point.
bool readMultiDataBlock(std::string_view rest, S7Address& address)
{
    std::size_t length = 0;
    const auto block = LdScanUnsigned(rest, kHighestNumber, &length);
    if (!block)
        return false;
    address.dataBlock = static_cast<std::uint16_t>(*block);
    const std::string_view tail = rest.substr(length);
    // The length check also covers tail[3], the width letter, and the substr(4) below.
    if (tail.size() < 4 || tail.substr(0, 3) != ".DB")
        return false;
    const std::string_view item = tail.substr(4);
    std::size_t byteLength = 0;
    // This scan only measures the number. A point right behind it makes the item a bit: in
    // "5.DBX10.3" the item is "10.3" and the number becomes 83. Without the point, as in
    // "5.DBW10", the width letter decides.
    LdScanUnsigned(item, kHighestNumber, &byteLength);
    if (byteLength > 0 && byteLength < item.size() && item[byteLength] == '.') {
        // Any width letter before a bit.
        address.bit = true;
        return readByteAndBit(item, kHighestNumber, address.number);
    }
    return readWord(tail[3], item, address, false);
}

} // namespace

bool S7AddressModel::Parse(std::string_view original, S7Address& address) const
{
    address = S7Address{};
    const auto upper = LdAddressWorkingCopy(original, kLongestText, LdEmptyAddress::EmptyOrLoneLineFeed);
    // Empty text succeeds and leaves the empty address; a refused working copy fails.
    if (!upper || upper->empty())
        return upper.has_value();
    const std::string_view text = *upper;
    std::string_view rest = text;
    // The result counts from 1, with 0 for no match, hence the found - 1 below. From here on rest
    // begins behind the mnemonic, while text stays whole for the searches at the end.
    const std::uint8_t found = LdTakeMnemonic(rest, kMnemonics, [](const Mnemonic& m) { return m.text; });
    if (found == 0)
        return false;
    address.area = kMnemonics[found - 1].area;

    // Start of the data-type search, which keeps the area letters out of it. "DBW10" is searched
    // from "W10"; "DB5.DBW10" has its point at 3 and is searched from 3 + 3, again "W10".
    std::size_t suffixFrom = 2;
    if (address.area != S7DataBlock && rest.find('.') != std::string_view::npos) {
        address.bit = true;
        // A point was found in rest, so rest[0] exists. The digit test refuses the blanks and
        // signs the scan would take.
        if (rest[0] < '0' || rest[0] > '9' || !readByteAndBit(rest, kHighestByte, address.number))
            return false;
        suffixFrom = 0;
    } else if (address.area == S7DataBlock && multiDataBlock) {
        // The two access forms exclude each other: here "DBW10" fails for want of a block number,
        // and with single access "DB5.DBW10" fails because '5' is no width letter.
        if (!readMultiDataBlock(rest, address))
            return false;
        suffixFrom = text.find('.') + 3;
    } else if (!rest.empty() && rest[0] == 'X') {
        // A data-block bit without data-block number.
        if (address.area != S7DataBlock)
            return false;
        address.bit = true;
        if (!readByteAndBit(rest.substr(1), kHighestNumber, address.number))
            return false;
    } else if (rest.empty() || !readWord(rest[0], rest.substr(1), address, true)) {
        return false;
    }

    if (!address.bit && text.back() == '+')
        ++address.valueClass;
    std::uint8_t code = LdFindDatatypeCode(text.substr(std::min(suffixFrom, text.size())));
    // Makes the type code agree with the width read: double words turn 0, 1, 9 and 11 into 2, 3,
    // 10 and 12, and words do the reverse. Bit addresses have class 0 and keep their code.
    if (address.valueClass >= 3) {
        code = code == 0 ? 2 : code == 1 ? 3 : code == 9 ? 10 : code == 11 ? 12 : code;
    } else if (address.valueClass >= 1) {
        code = code == 2 ? 0 : code == 3 ? 1 : code == 10 ? 9 : code == 12 ? 11 : code;
    }
    address.typeCode = code;
    // Skips the first letter, so that the input mnemonic of "I8.0" is not taken for an index
    // register such as "I8".
    const std::string_view behindFirst = text.substr(1);
    address.index = LdFindIndexRegister(behindFirst);
    return !LdIndexRegisterIsNine(behindFirst);
}

bool S7AddressModel::Format(const S7Address& address, std::string& text) const
{
    text.clear();
    if (address.IsEmpty())
        return false;
    const bool dataBlock = address.area == S7DataBlock;
    // The second "DB" comes from the mnemonic appended next, so block 5 gives "DB5.DB" before the
    // width letter.
    if (dataBlock && multiDataBlock)
        text = "DB" + std::to_string(address.dataBlock) + ".";
    // Written in the model's language whatever was read: "E10.3" comes back as "I10.3" under the
    // English model.
    text += mnemonicOf(address.area, german);
    if (address.bit) {
        if (dataBlock)
            text += 'X';
        text += std::to_string(address.number / 8) + "." + std::to_string(address.number % 8);
    } else {
        // The width letter follows typeCode, not valueClass, so changing the type code of a record
        // can change the width written.
        text += LdIsDoubleWordCode(address.typeCode) ? 'D' : 'W';
        text += std::to_string(address.number);
    }
    // The double-word width already says "L".
    const std::uint8_t written = address.typeCode == 3 ? 1 : address.typeCode == 2 ? 0 : address.typeCode;
    LdAppendIndexAndSuffix(text, address.index, written);
    return true;
}

bool S7AddressModel::AddOffset(S7Address& address, std::int32_t offset) const
{
    // Computed in 64 bits so that no offset can overflow. An offset of 3 takes byte 10 of a word
    // or double word to 16, but bit number 83 to 86.
    const std::int64_t step = address.bit ? std::int64_t{offset} : std::int64_t{offset} * 2;
    const std::int64_t number = std::int64_t{address.number} + step;
    if (number < 0 || number > kHighestNumber)
        return false;
    // Range checking is done on a copy, so a refused step leaves the caller's address unchanged.
    S7Address stepped = address;
    stepped.number = static_cast<std::uint16_t>(number);
    if (!InModelRange(stepped))
        return false;
    address = stepped;
    return true;
}

bool S7AddressModel::Distance(const S7Address& a, const S7Address& b, std::int32_t& distance) const
{
    // Undoes AddOffset's step: word bytes 16 and 10 give 3. Bytes 11 and 10 give 0, since the
    // division drops the remainder.
    distance = std::int32_t{a.number} - std::int32_t{b.number};
    if (!b.bit)
        distance /= 2;
    return true;
}

int S7AddressModel::Compare(const S7Address& a, const S7Address& b) const
{
    // Areas rank by the character values of S7Area: data blocks 'D', flags 'M', inputs 'X',
    // outputs 'Y'. Data type and index register do not count.
    return LdCompareInOrder({a.area, a.dataBlock, a.bit, a.number}, {b.area, b.dataBlock, b.bit, b.number});
}

std::uint8_t S7AddressModel::BaseTypeCode(const S7Address& address) const
{
    return LdIsDoubleWordCode(address.typeCode) ? 2 : 0;
}

bool S7AddressModel::InModelRange(const S7Address& address) const
{
    const LdModelRanges* ranges = LdFindModelRanges(kModelRanges, modelName);
    if (!ranges)
        return false;
    // Only bit addresses distinguish data blocks from the other areas; words and double words
    // share one row.
    const int device = !address.bit ? RangeWord : address.area == S7DataBlock ? RangeDataBlockBit : RangeAreaBit;
    return LdInModelRange(*ranges, device, address.number);
}

} // namespace td
