/*
 * Reads the text of a tag address into a TagAddress, writes it back, and steps, measures and
 * orders such records. TagParse cuts the text at its first colon, then searches the part behind it
 * separately for element, bit and suffix; TagFormat puts the fields together again in a fixed
 * order. An element or bit that was not given is held as a marker value, and the stepping,
 * distance and ordering functions choose their unit by those markers. Nothing is kept between
 * calls.
 */
#include "TagAddress.h"

#include "LdAddressText.h"
#include "LdDatatypes.h"

#include <optional>

namespace td {

namespace {

constexpr std::string_view kNameStart = "_ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kAddressCharacters =
    "+[]:.,!0123456789_ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int kHighestStation = 2;
constexpr int kHighestBit = 31;
constexpr int kElementBits = 16;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// An "I" right behind a number names the index register by its digit; digits above 8, or
// anything else, give none.
std::uint8_t indexRegisterAt(std::string_view text, std::size_t at)
{
    // Testing at + 1 covers both characters, so a position at or just behind the end of the text
    // may be passed.
    if (at + 1 >= text.size() || text[at] != 'I' || !isDigit(text[at + 1]))
        return 0;
    const int digit = text[at + 1] - '0';
    return digit <= 8 ? static_cast<std::uint8_t>(digit) : 0;
}

bool readStation(std::string_view prefix, TagAddress& address)
{
    std::size_t length = 0;
    if (!prefix.empty() && prefix[0] == 'I') {
        const auto number = LdLeadingNumber(prefix.substr(1), 8, &length);
        // The register number must fill the prefix: "I3" gives station 0x83, while "I3x" and "I0"
        // are refused.
        if (!number || *number < 1 || length + 1 != prefix.size())
            return false;
        address.station = static_cast<std::uint8_t>(kTagIndexStation + *number);
        return true;
    }
    // A prefix that starts with a digit is read as atoi reads it ("2a" is station 2).
    const std::int32_t number = LdAtoi(prefix);
    // The first character must be a digit because atoi alone would also take blanks or a sign.
    if (prefix.empty() || prefix[0] < '0' || prefix[0] > '9' || number > kHighestStation)
        return false;
    address.station = static_cast<std::uint8_t>(number);
    return true;
}

int compareNumbers(long a, long b)
{
    return a < b ? -1 : a > b ? 1 : 0;
}

} // namespace

bool TagParse(std::string_view text, TagAddress& address)
{
    // Cleared first so that parts the text lacks keep their "none" values. After a false return
    // the record may be partly filled.
    address = TagAddress{};
    if (text.empty() || text == "\n")
        return true;

    const std::size_t colon = text.find(':');
    const std::size_t nameStart = colon == std::string_view::npos ? 0 : colon + 1;
    if (nameStart >= text.size() || kNameStart.find(text[nameStart]) == std::string_view::npos)
        return false;
    // Starts at 1 because the first character meets a stricter test: kNameStart without a colon,
    // readStation with one.
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (kAddressCharacters.find(text[i]) == std::string_view::npos)
            return false;
    }
    if (colon != std::string_view::npos && !readStation(text.substr(0, colon), address))
        return false;
    const std::string_view rest = text.substr(nameStart);

    std::size_t length = 0;
    const std::size_t open = rest.find('[');
    if (open != std::string_view::npos) {
        const std::size_t close = rest.find(']', open);
        if (close == std::string_view::npos)
            return false;
        // Read as atoi reads it: "Tag[]" is element 0, "Tag[3x]" element 3. A tag name as the
        // index would read as element 0 and a number outside 0 to 32767 as none or another
        // element of the 16-bit field, so these name no element.
        const std::string_view inside = rest.substr(open + 1, close - open - 1);
        if (!inside.empty() && kNameStart.find(inside.front()) != std::string_view::npos)
            return false;
        const std::int32_t index = LdAtoi(inside);
        if (index < 0 || index > 0x7FFF)
            return false;
        address.arrayIndex = static_cast<std::int16_t>(index);
        address.index = indexRegisterAt(rest, close + 1);
    }

    const std::size_t point = rest.find('.');
    if (point != std::string_view::npos) {
        // Read as atoi reads it ("Tag." is bit 0); a member name behind the point would read
        // as bit 0 as well and is no bit.
        const std::string_view behind = rest.substr(point + 1);
        if (!behind.empty() && kNameStart.find(behind.front()) != std::string_view::npos)
            return false;
        const std::int32_t bit = LdAtoi(behind, &length);
        if (bit < 0 || bit > kHighestBit)
            return false;
        address.bit = static_cast<std::uint8_t>(bit);
        // A register behind the bit replaces one behind the bracket, but a missing one does not
        // clear it: "T[3]I2.5" keeps 2, "T[3]I2.5I4" gives 4.
        if (const std::uint8_t index = indexRegisterAt(rest, point + 1 + length))
            address.index = index;
        // Only a preset: a known suffix, read below, replaces it.
        address.typeCode = kTagBitCode;
    }

    std::size_t typeMark = rest.find(',');
    if (typeMark == std::string_view::npos)
        typeMark = rest.find('!');
    if (typeMark != std::string_view::npos) {
        const std::string_view suffix = rest.substr(typeMark + 1);
        // The whole suffix must match, and the higher code wins if two share a text. An unknown
        // suffix is no error; the code stays 0, or 17 with a bit.
        for (int code = kLdHighestDatatypeCode; code >= 1; --code) {
            if (suffix == LdDatatypeSuffix(code)) {
                address.typeCode = static_cast<std::uint8_t>(code);
                break;
            }
        }
    }

    // Without any of these marks the whole rest is the name. So "TagI3" is a plain name, as an
    // index register is looked for only behind an element or a bit.
    const std::size_t nameEnd = rest.find_first_of("[.,!");
    const std::string_view name = rest.substr(0, nameEnd);
    if (name.size() > kTagNameLength)
        return false;
    address.name = name;
    return true;
}

bool TagFormat(const TagAddress& address, std::string& text)
{
    text.clear();
    if (address.name.empty())
        return false;
    // The high bit marks an index register, the low four bits its number: 0x83 is written "I3:".
    // Station 0 is the default and gets no prefix, so "0:Tag" comes back as "Tag".
    if (address.station & kTagIndexStation)
        text += "I" + std::to_string(address.station & 0x0F) + ":";
    else if (address.station != 0)
        text += std::to_string(address.station) + ":";
    text += address.name;
    if (address.HasArrayIndex())
        text += "[" + std::to_string(address.arrayIndex) + "]";
    if (address.HasBit()) {
        text += "." + std::to_string(address.bit);
        // An inverted bit shows its "R" behind the number as well.
        if (address.typeCode == 4)
            text += "R";
    }
    if (address.index != 0)
        text += "I" + std::to_string(address.index);
    // The code preset for a bit is written too, so "T.5" comes back as "T.5,BI".
    if (address.typeCode != 0)
        text += std::string(",") + LdDatatypeSuffix(address.typeCode);
    return true;
}

bool TagAddOffset(TagAddress& address, std::int32_t offset)
{
    if (!address.HasBit()) {
        // A whole scalar tag has nothing to step: the offset is ignored and the address stays as
        // it is.
        if (!address.HasArrayIndex())
            return true;
        // Added in 64 bits so that a large offset cannot overflow before the range test. The
        // address is changed only after that test.
        const std::int64_t index = std::int64_t{address.arrayIndex} + offset;
        if (index < 0 || index > 0x7FFF)
            return false;
        address.arrayIndex = static_cast<std::int16_t>(index);
        return true;
    }
    if (!address.HasArrayIndex()) {
        // A scalar tag stays scalar: the bit moves inside the tag's own bits.
        const std::int64_t bit = std::int64_t{address.bit} + offset;
        if (bit < 0 || bit > kHighestBit)
            return false;
        address.bit = static_cast<std::uint8_t>(bit);
        return true;
    }
    // Element and bit become one bit count: T[3].14 plus 5 is 3 x 16 + 14 + 5 = 67, which is
    // T[4].3. A bit above 15 carries over even with offset 0, so T[0].20 becomes T[1].4.
    const std::int64_t value = std::int64_t{address.arrayIndex} * kElementBits + address.bit + offset;
    // The test for a negative count must come before the division, since % would give a negative
    // bit.
    if (value < 0 || value / kElementBits > 0x7FFF)
        return false;
    address.bit = static_cast<std::uint8_t>(value % kElementBits);
    address.arrayIndex = static_cast<std::int16_t>(value / kElementBits);
    return true;
}

bool TagDistance(const TagAddress& a, const TagAddress& b, std::int32_t& distance)
{
    // The unit follows a alone: T[2].3 minus T[1].15 is 35 - 31 = 4 bits. Station and name are not
    // compared, so the caller has to know that both addresses belong to the same tag.
    if (a.HasBit()) {
        if (!b.HasBit())
            distance = -1;
        else if (!a.HasArrayIndex())
            distance = std::int32_t{a.bit} - std::int32_t{b.bit};
        else if (!b.HasArrayIndex())
            distance = -1;
        else
            distance = (std::int32_t{a.arrayIndex} * kElementBits + a.bit) -
                       (std::int32_t{b.arrayIndex} * kElementBits + b.bit);
        return true;
    }
    if (!a.HasArrayIndex())
        return false;
    distance = b.HasArrayIndex() ? std::int32_t{a.arrayIndex} - std::int32_t{b.arrayIndex} : -1;
    return true;
}

// Index register and type code do not count, so addresses differing only there are equal. On one
// tag, elements sort before the scalar form and bits before the whole: T[0].1, T[0], T.1, T.
int TagCompare(const TagAddress& a, const TagAddress& b)
{
    if (a.station != b.station)
        return compareNumbers(a.station, b.station);
    if (const int names = a.name.compare(b.name); names != 0)
        return names < 0 ? -1 : 1;
    if (a.HasArrayIndex() != b.HasArrayIndex())
        return a.HasArrayIndex() ? -1 : 1;
    if (a.arrayIndex != b.arrayIndex)
        return compareNumbers(a.arrayIndex, b.arrayIndex);
    if (a.HasBit() != b.HasBit())
        return a.HasBit() ? -1 : 1;
    return compareNumbers(a.bit, b.bit);
}

} // namespace td
