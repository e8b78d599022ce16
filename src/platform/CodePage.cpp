/*
 * Converts texts between two single-byte code pages, UTF-8 and UTF-16. Each page is a pair of
 * lookup tables filled through iconv on first use, and a UTF-16 unit is the common form between
 * them: a byte goes forward to its unit, and a unit goes back to a byte of the other page.
 * Conversions from page to page use a 256-byte table derived from both, while UTF-8 input is first
 * decoded to code points. What the target cannot hold is replaced, not reported, so callers get no
 * error.
 */
#include "platform/CodePage.h"

#include <array>
#include <iconv.h>
#include <vector>

namespace td {

namespace {

// One single-byte code page: its 256 characters as UTF-16 units and the reverse map.
class SingleByteCodePage {
public:
    // When iconv does not know the name, the object is still usable: every byte then keeps its own
    // value as its unit.
    explicit SingleByteCodePage(const char* name)
    {
        m_reverse.fill(0);
        iconv_t cd = iconv_open("UTF-16LE", name);
        for (int b = 0; b < 256; ++b) {
            // Bytes a code page leaves undefined keep their own value, as the system
            // conversion does.
            char16_t unit = char16_t(b);
            // Bytes below 0x80 are taken as ASCII without asking iconv.
            if (cd != iconv_t(-1) && b >= 0x80) {
                char in = char(b);
                unsigned char out[4] = {};
                char* inPtr = &in;
                char* outPtr = reinterpret_cast<char*>(out);
                size_t inLeft = 1, outLeft = sizeof out;
                // Puts the converter back in its initial state, so that a byte that failed cannot
                // influence the next one.
                iconv(cd, nullptr, nullptr, nullptr, nullptr);
                // One unit fills two of the four output bytes, so two left over means exactly one
                // unit was produced.
                if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != size_t(-1) && outLeft == 2)
                    unit = char16_t(out[0] | (out[1] << 8));
            }
            m_forward[size_t(b)] = unit;
        }
        if (cd != iconv_t(-1))
            iconv_close(cd);
        // Runs downwards so that the lowest byte wins when several bytes share a unit.
        for (int b = 255; b >= 0; --b)
            m_reverse[m_forward[size_t(b)]] = static_cast<unsigned char>(b);
        m_reverse[0] = 0;
    }

    char16_t ToWide(char c) const { return m_forward[static_cast<unsigned char>(c)]; }

    char FromWide(char16_t unit) const
    {
        // Answered before the lookup, because a 0 in the reverse map means that the page lacks the
        // character.
        if (unit == 0)
            return '\0';
        const unsigned char b = m_reverse[unit];
        return b == 0 ? '?' : char(b);
    }

private:
    // Indexed by the byte, which must be made unsigned first: a plain char may be negative.
    std::array<char16_t, 256> m_forward{};
    // Has an entry for every 16-bit value, so a lookup needs no range check; 0 marks a unit
    // without a byte.
    std::array<unsigned char, 65536> m_reverse{};
};

// Built at the first call and kept until the program ends; the language makes this initialization
// run once even with several threads.
const SingleByteCodePage& oem()
{
    static const SingleByteCodePage page("CP850");
    return page;
}

const SingleByteCodePage& ansi()
{
    static const SingleByteCodePage page("CP1252");
    return page;
}

// Each byte of one code page as the other's byte of the same character, made once: the
// lists and print-outs convert their texts a character at a time by the hundred thousand.
using ByteTranslation = std::array<char, 256>;

// Goes through UTF-16: byte 0x84 of page 850 is U+00E4, which is 0xE4 in page 1252, so entry 0x84
// becomes 0xE4. A character the target page lacks gets '?', so converting there and back can lose
// text.
ByteTranslation byteTranslation(const SingleByteCodePage& from, const SingleByteCodePage& to)
{
    ByteTranslation table{};
    for (int b = 0; b < 256; ++b)
        table[size_t(b)] = to.FromWide(from.ToWide(char(b)));
    return table;
}

const ByteTranslation& oemToAnsiBytes()
{
    static const ByteTranslation table = byteTranslation(oem(), ansi());
    return table;
}

const ByteTranslation& ansiToOemBytes()
{
    static const ByteTranslation table = byteTranslation(ansi(), oem());
    return table;
}

// One byte gives one byte, so the length stays the same and the copy can be changed in place.
std::string translateBytes(const ByteTranslation& table, std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = table[static_cast<unsigned char>(c)];
    return out;
}

// Splits the code point into groups of six bits, lowest last: U+20AC gives E2 82 AC.
void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Decodes UTF-8; malformed sequences give U+FFFD for each bad byte.
std::vector<char32_t> decodeUtf8(std::string_view text)
{
    std::vector<char32_t> result;
    result.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits tell how many bytes follow; -1 stands for a continuation byte
        // in lead position or a value from 0xF8 up.
        const int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if (extra < 0) {
            result.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 following bytes. C3
        // A4 gives 3, then 3 << 6 | 0x24 = 0xE4.
        char32_t cp = extra == 0 ? b : char32_t(b & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + size_t(k) >= text.size()) { ok = false; break; }
            const auto c = static_cast<unsigned char>(text[i + size_t(k)]);
            if ((c & 0xC0) != 0x80) { ok = false; break; }
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok) {
            result.push_back(0xFFFD);
            // Steps over the lead byte alone, so the bytes after it are looked at afresh: E2 41
            // gives U+FFFD and then 'A'.
            ++i;
            continue;
        }
        result.push_back(cp);
        i += size_t(extra) + 1;
    }
    return result;
}

std::string singleByteToUtf8(const SingleByteCodePage& page, std::string_view text)
{
    std::string out;
    out.reserve(text.size() * 2);
    for (char c : text)
        appendUtf8(out, page.ToWide(c));
    return out;
}

std::u16string singleByteToWide(const SingleByteCodePage& page, std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (char c : text)
        out += page.ToWide(c);
    return out;
}

std::string utf8ToSingleByte(const SingleByteCodePage& page, std::string_view text)
{
    std::string out;
    // The reverse map covers 16 bits, so a larger code point must not be cut down to a unit, which
    // could match a wrong character; it becomes one '?'.
    for (char32_t cp : decodeUtf8(text))
        out += cp > 0xFFFF ? '?' : page.FromWide(char16_t(cp));
    return out;
}

} // namespace

char OemToAnsiChar(char c) { return oemToAnsiBytes()[static_cast<unsigned char>(c)]; }
char AnsiToOemChar(char c) { return ansiToOemBytes()[static_cast<unsigned char>(c)]; }

std::string OemToAnsi(std::string_view text)
{
    return translateBytes(oemToAnsiBytes(), text);
}

std::string AnsiToOem(std::string_view text)
{
    return translateBytes(ansiToOemBytes(), text);
}

std::string OemToUtf8(std::string_view text) { return singleByteToUtf8(oem(), text); }
std::string Utf8ToOem(std::string_view text) { return utf8ToSingleByte(oem(), text); }
std::string AnsiToUtf8(std::string_view text) { return singleByteToUtf8(ansi(), text); }
std::string Utf8ToAnsi(std::string_view text) { return utf8ToSingleByte(ansi(), text); }

std::u16string OemToWide(std::string_view text) { return singleByteToWide(oem(), text); }

std::string WideToOem(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    // Maps each unit alone, so a surrogate pair gives two '?' here, where WideToAnsi gives one.
    for (char16_t unit : text)
        out += oem().FromWide(unit);
    return out;
}

std::u16string AnsiToWide(std::string_view text) { return singleByteToWide(ansi(), text); }

std::string WideToAnsi(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const bool pair = text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size() &&
                          text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
        if (pair) {
            out += '?';
            // Skips the low half, already covered by the one '?'.
            ++i;
        } else {
            out += ansi().FromWide(text[i]);
        }
    }
    return out;
}

std::string WideToUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            // Joins the ten low bits of both halves: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
            // 0x1F600. The high half was copied to unit before, so advancing i inside the
            // expression does not disturb it.
            appendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[++i]) - 0xDC00));
        } else {
            // Half of a pair standing alone has no UTF-8 form and is replaced.
            appendUtf8(out, unit >= 0xD800 && unit <= 0xDFFF ? 0xFFFD : unit);
        }
    }
    return out;
}

std::u16string Utf8ToWide(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (char32_t cp : decodeUtf8(text)) {
        // The reverse of the joining in WideToUtf8: 0x1F600 less 0x10000 is 0xF600, whose upper
        // bits 0x3D and lower bits 0x200 give D83D DE00.
        if (cp >= 0x10000 && cp <= 0x10FFFF) {
            out += char16_t(0xD800 + ((cp - 0x10000) >> 10));
            out += char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            // decodeUtf8 looks only at lead and continuation bits, so surrogate values and numbers
            // above 0x10FFFF can arrive here and are replaced.
            out += cp > 0xFFFF || (cp >= 0xD800 && cp <= 0xDFFF) ? u'\xFFFD' : char16_t(cp);
        }
    }
    return out;
}

} // namespace td
