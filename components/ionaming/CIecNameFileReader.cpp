/*
 * Loads a declaration file in one pass at construction and answers every later lookup from memory.
 * The text becomes tokens and one-line comments, each with its line number; the global blocks turn
 * tokens into entries, and the comments are then matched to entries by line. Building the index
 * comes last, and its success alone decides IsValid. The three working vectors serve only this
 * load and are emptied after it. Lookups return 1 or 0, and the walks rely on the current position
 * kept in the index's two sorted views.
 */
#include "CIecNameFileReader.h"

#include "ProtocolRules.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>

namespace td::ionaming {

namespace {

bool isWhiteSpace(char c)
{
    // Plain character comparison keeps this independent of the locale, and bytes above 127 in a
    // name are never taken for blanks.
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The decimal number at the start of the text: leading white space and a sign allowed,
// reading stops at the first other character; held within the range of a 32-bit number.
long long leadingNumber(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && isWhiteSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    // Clamping at every digit keeps value * 10 far from overflowing, however many digits follow.
    // The limit is one above INT_MAX so that a negative number can still reach INT_MIN; the
    // positive case is cut to INT_MAX on return.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<long long>(value * 10 + (text[i] - '0'), static_cast<long long>(INT_MAX) + 1);
    return negative ? -value : std::min<long long>(value, INT_MAX);
}

std::string formatNumber(long long value, int radix)
{
    // Large enough for a sign and 64 binary digits, so the conversion cannot run out of room and
    // its error code needs no check.
    char text[72];
    const auto result = std::to_chars(std::begin(text), std::end(text), value, radix);
    std::string formatted(text, result.ptr);
    // to_chars writes digits above 9 in lower case, while device numbers use capitals: 31 in radix
    // 16 becomes 1F.
    for (char& c : formatted)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return formatted;
}

// The number after the first "." of the number text, 0 when there is none.
long long bitNumber(std::string_view number)
{
    // Reading stops at the next character that is not a digit, so 5.12 and 5.12.3 both give 12.
    const size_t dot = number.find('.');
    return dot == std::string_view::npos ? 0 : leadingNumber(number.substr(dot + 1));
}

std::string formatAddress(const std::string& device, std::string_view number, const std::string& protocol)
{
    // The word part, or the whole number when there is no dot; an empty text counts as 0.
    const long long value = leadingNumber(number);
    if (IsMewtocol(protocol)) {
        // Ld is a word device that happens to start with L, so it has to be excluded from the bit
        // devices by name.
        const bool bitDevice = std::string_view("LRXY").find(device[0]) != std::string_view::npos && !device.starts_with("Ld");
        if (!bitDevice)
            return device + formatNumber(value, 10);
        // Bit devices join a decimal word number and one hexadecimal bit without a separator: 1.15
        // on X gives X1F. A word number of 0 is dropped, so 0.5 gives X5 and not X05.
        const std::string bit = formatNumber(bitNumber(number), 16);
        return device + (value != 0 ? formatNumber(value, 10) + bit : bit);
    }
    // A bit inside a word register keeps its dot, with the bit in hexadecimal: 5.12 on D gives
    // D5.C. The test looks at the first letter only, which leaves SD and SW out.
    if ((device[0] == 'D' || device[0] == 'R') && number.find('.') != std::string_view::npos)
        return device + formatNumber(value, 10) + "." + formatNumber(bitNumber(number), 16);
    int radix = 10;
    // The radix depends on the PLC family: 31 on X becomes X37 (octal) for FX and X1F
    // (hexadecimal) otherwise. For FX, B, W, SB and SW stay decimal, which is why the family is
    // tested before the device.
    if (IsMelsecFx(protocol)) {
        if (device == "X" || device == "Y")
            radix = 8;
    } else if (device == "B" || device == "SB" || device == "SW" || device == "W" || device == "X" || device == "Y") {
        radix = 16;
    }
    return device + formatNumber(value, radix);
}

// A device and where its number starts in the address; no device: not mapped, or cleared.
struct Mapping {
    enum Kind { Unmapped, Cleared, Mapped } kind = Unmapped;
    std::string device;
    size_t number = 0;
};

Mapping mapped(const char* device, size_t number)
{
    return {Mapping::Mapped, device, number};
}

Mapping cleared()
{
    return {Mapping::Cleared, {}, 0};
}

// Chooses the device from the characters after the percent sign; c1 to c4 are NUL past the end of
// the address. The number position skips the area digits and their dot: 5 after a one-digit area,
// 6 after a two-digit one. An empty Mapping leaves the address as written, while cleared() makes
// it empty.
Mapping mapMelsec(const std::string& s, char c1, char c2, char c3, char c4)
{
    if ((c1 == 'I' || c1 == 'Q') && c2 == 'X')
        return mapped(c1 == 'I' ? "X" : "Y", 3);
    if (c1 != 'M')
        return {};
    // Both tables are indexed by the area digit itself. The null slots are digits handled before
    // the table is reached, so the range checks below must stay in step with the table sizes.
    static constexpr const char* kWordAreas[] = {nullptr, nullptr, "R", "T", "C", "A", "V", "Z"};
    static constexpr const char* kBitAreas[] = {nullptr, nullptr, nullptr, "T", "C", "T", "C", "F", "L"};
    switch (c2) {
    case '0': return mapped("D", 3);
    case '1': return mapped("W", 3);
    case '5': return mapped("A", 3);
    case '6': return mapped("V", 3);
    case '7': return mapped("Z", 3);
    case 'D':
    case 'W':
        if (c3 == '0')
            return mapped("D", 5);
        // Area 1 is W only when a dot follows directly; a second digit selects a special device.
        // %MW1.31 gives W1F, %MW10.5 gives SD5, %MW11.5 gives SW5, and %MW12.5 is cleared.
        if (c3 == '1')
            return c4 == '.' ? mapped("W", 5) : c4 == '0' ? mapped("SD", 6) : c4 == '1' ? mapped("SW", 6) : cleared();
        if (c3 >= '2' && c3 <= '7')
            return mapped(kWordAreas[c3 - '0'], 5);
        return {};
    case 'X':
        // A second dot tells a bit of a data register from a plain relay: %MX0.5.3 becomes D5.3,
        // while %MX0.100 becomes M100.
        if (c3 == '0')
            return c4 == '.' && s.find('.', 5) != std::string::npos ? mapped("D", 5) : mapped("M", 5);
        if (c3 == '1')
            return c4 == '.' ? mapped("B", 5) : c4 == '0' ? mapped("SM", 6) : c4 == '1' ? mapped("SB", 6) : cleared();
        if (c3 == '2')
            return s.find('.', 4) != std::string::npos ? mapped("R", 5) : mapped("S", 5);
        if (c3 >= '3' && c3 <= '8')
            return mapped(kBitAreas[c3 - '0'], 5);
        return {};
    default: return {};
    }
}

Mapping mapMewtocol(char c1, char c2, char c3)
{
    if (c1 == 'I' || c1 == 'Q') {
        const bool in = c1 == 'I';
        switch (c2) {
        case 'D': return mapped(in ? "DWX" : "DWY", 3);
        case 'W': return mapped(in ? "WX" : "WY", 3);
        case 'X': return mapped(in ? "X" : "Y", 3);
        default: return {};
        }
    }
    if (c1 != 'M')
        return {};
    // The position of the area digit in this text is the index into both tables below, so all
    // three must change together. Digit 5 is at position 3: %MW5.100 gives DT100 and %MD5.100
    // gives DDT100. Digits not listed leave a word address unmapped.
    static constexpr std::string_view kAreas = "0345789";
    static constexpr const char* kDoubleWords[] = {"DWR", "DSV", "DEV", "DDT", "DWL", "DLd", "DFL"};
    static constexpr const char* kWords[] = {"WR", "SV", "EV", "DT", "WL", "Ld", "FL"};
    const size_t area = c3 == '\0' ? std::string_view::npos : kAreas.find(c3);
    if (c2 == 'D' && area != std::string_view::npos)
        return mapped(kDoubleWords[area], 5);
    if (c2 == 'W' && area != std::string_view::npos)
        return mapped(kWords[area], 5);
    if (c2 == 'X') {
        switch (c3) {
        case '0': return mapped("R", 5);
        case '1': return mapped("T", 5);
        case '2': return mapped("C", 5);
        case '7': return mapped("L", 5);
        default: return {};
        }
    }
    return {};
}

} // namespace

std::string CIecNameFileReader::MapAddress(const std::string& address, const std::string& protocol)
{
    if (!address.starts_with('%'))
        return address;
    // Reads past the end give NUL, which matches no area, so short addresses need no length checks
    // in the mapping functions.
    const auto at = [&address](size_t i) { return i < address.size() ? address[i] : '\0'; };
    const Mapping mapping = IsMewtocol(protocol) ? mapMewtocol(at(1), at(2), at(3))
                                                 : mapMelsec(address, at(1), at(2), at(3), at(4));
    switch (mapping.kind) {
    case Mapping::Unmapped: return address;
    case Mapping::Cleared: return {};
    case Mapping::Mapped: break;
    }
    // The number position may lie at or past the end of a short address; the number is then empty
    // and counts as 0, so %IX gives X0.
    const std::string_view number = mapping.number < address.size() ? std::string_view(address).substr(mapping.number)
                                                                     : std::string_view();
    return formatAddress(mapping.device, number, protocol);
}

CIecNameFileReader::CIecNameFileReader(const std::string& path, const std::string& protocol) : m_path(path)
{
    std::ifstream file(path, std::ios::binary);
    // Returning early leaves the index unbuilt, which is how IsValid reports an unreadable file.
    if (!file)
        return;
    std::ostringstream content;
    content << file.rdbuf();
    if (file.bad())
        return;
    readTokens(content.str());
    parse(protocol);
    attachComments();
    // The result is not needed here because the index remembers it, and it is false when nothing
    // was declared. The address order must follow the same protocol test as MapAddress, since the
    // device order keys depend on the notation.
    m_index.Build(&CIONameIndex::CompareNames,
                  CIONameIndex::AddressComparison(IsMewtocol(protocol) ? AddressKeys::Mewtocol : AddressKeys::Melsec));
    m_tokens.clear();
    m_comments.clear();
    m_declared.clear();
}

// Splits the text into tokens, line by line. A (* *) comment separates tokens and may span
// lines; one left open runs to the end of the input. Comments that close on their own line
// are kept for the declarations near them.
void CIecNameFileReader::readTokens(const std::string& content)
{
    bool inComment = false;
    int line = 0;
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        const size_t next = end == std::string::npos ? content.size() : end + 1;
        if (end == std::string::npos)
            end = content.size();
        std::string_view text(content.data() + start, end - start);
        // The carriage return goes first, then everything from the first NUL on; the line is still
        // counted, so line numbers stay true for comment matching.
        if (text.ends_with('\r'))
            text.remove_suffix(1);
        text = text.substr(0, text.find('\0'));
        ++line;
        const size_t tokensBefore = m_tokens.size();
        const size_t commentsBefore = m_comments.size();
        size_t pos = 0;
        // Equality is allowed because a comment may end exactly at the end of the line; the
        // remaining segment is then empty and yields no token.
        while (pos <= text.size()) {
            if (inComment) {
                const size_t close = text.find("*)", pos);
                if (close == std::string_view::npos)
                    break;
                inComment = false;
                pos = close + 2;
            }
            const size_t open = text.find("(*", pos);
            tokenizeSegment(text.substr(pos, open == std::string_view::npos ? std::string_view::npos : open - pos), line);
            if (open == std::string_view::npos)
                break;
            inComment = true;
            pos = open + 2;
            // This search only records the comment; the next turn of the loop finds the same end
            // again and moves past it. Searching starts behind the opening mark, so its star
            // cannot also close the comment.
            const size_t close = text.find("*)", pos);
            if (close != std::string_view::npos)
                m_comments.push_back({line, std::string(text.substr(pos, close - pos)), false});
        }
        // Known only once the whole line is read, as a declaration may follow the comment. The
        // flag covers every comment recorded on this line.
        if (m_tokens.size() == tokensBefore)
            for (size_t i = commentsBefore; i < m_comments.size(); ++i)
                m_comments[i].alone = true;
        start = next;
    }
}

void CIecNameFileReader::tokenizeSegment(std::string_view text, int line)
{
    size_t i = 0;
    const auto ends = [](char c) { return isWhiteSpace(c) || c == ';' || c == ':'; };
    while (i < text.size()) {
        const char c = text[i];
        if (isWhiteSpace(c)) {
            ++i;
        } else if (c == ';') {
            m_tokens.push_back({";", line});
            ++i;
        } else if (c == ':') {
            // Taking := as one token keeps an initial value's sign apart from the colon before a
            // type.
            const bool assign = i + 1 < text.size() && text[i + 1] == '=';
            m_tokens.push_back({assign ? ":=" : ":", line});
            i += assign ? 2 : 1;
        } else if (c == '@' && i + 1 < text.size() && text[i + 1] == '\'') {
            // A quoted name: blanks belong to it.
            i += 2;
            // The first character after the quote is taken whatever it is; after that the name
            // ends at a quote, a semicolon, a colon or white space other than a blank. @'Motor 1'
            // gives the single token Motor 1.
            const size_t from = i;
            if (i < text.size())
                ++i;
            while (i < text.size() && (text[i] == ' ' || (!ends(text[i]) && text[i] != '\'')))
                ++i;
            if (i > from)
                m_tokens.push_back({std::string(text.substr(from, i - from)), line});
            if (i < text.size() && text[i] == '\'')
                ++i;
        } else {
            const size_t from = i;
            while (i < text.size() && !ends(text[i]))
                ++i;
            m_tokens.push_back({std::string(text.substr(from, i - from)), line});
        }
    }
}

void CIecNameFileReader::parse(const std::string& protocol)
{
    size_t at = 0;
    const auto skipTo = [this, &at](const char* keyword) {
        while (at < m_tokens.size() && m_tokens[at].text != keyword)
            ++at;
    };
    // Keywords match exactly, including case. If either one is missing, the position runs to the
    // end, no block is read and the reader stays invalid.
    skipTo("CONFIGURATION");
    skipTo("RESOURCE");
    while (at < m_tokens.size()) {
        if (m_tokens[at].text == "VAR_GLOBAL")
            at = parseGlobalBlock(at + 1, protocol);
        else
            ++at;
    }
}

// Every token of the block is tried as a name in turn: a name followed by AT and an
// address declares an entry; the tokens after the address are passed over the same way.
// Returns the place after the block's END_VAR.
size_t CIecNameFileReader::parseGlobalBlock(size_t at, const std::string& protocol)
{
    const auto is = [this, &at](const char* keyword) { return at < m_tokens.size() && m_tokens[at].text == keyword; };
    if (is("CONSTANT"))
        ++at;
    if (is("RETAIN"))
        ++at;
    while (at < m_tokens.size()) {
        if (is("END_VAR"))
            return at + 1;
        // The reference stays valid because the token vector does not change while parsing.
        const std::string& name = m_tokens[at++].text;
        if (!is("AT")) {
            if (is(";"))
                ++at;
            continue;
        }
        ++at;
        if (at >= m_tokens.size())
            break;
        // The position stays on the address, so the next round passes over it as a name not
        // followed by AT. The line kept is that of the address, which matters when a declaration
        // spans lines.
        const Token& address = m_tokens[at];
        std::string io = address.text.starts_with('%') ? MapAddress(address.text, protocol) : address.text;
        if (is(";"))
            ++at;
        // An address that names no device declares nothing, so no entry has an empty address.
        if (io.empty())
            continue;
        auto entry = std::make_unique<IONameEntry>(name, std::move(io));
        // The plain pointer is taken before ownership moves to the index, which keeps the entry
        // alive while comments are attached.
        m_declared.push_back({entry.get(), address.line});
        m_index.AppendEntry(std::move(entry));
    }
    return at;
}

// A comment belongs to the last declaration on its own line, or, alone on the line after a
// declaration, to that declaration; a declaration keeps only the first comment that
// qualifies.
void CIecNameFileReader::attachComments()
{
    // The declarations are in file order, so their lines never decrease: the last one on a
    // line is found by a binary search, and the comments attach in O(m log n).
    const auto lastOnLine = [this](int line) -> IONameEntry* {
        const auto after = std::upper_bound(m_declared.begin(), m_declared.end(), line,
                                            [](int wanted, const Declared& declared) { return wanted < declared.line; });
        return after == m_declared.begin() || std::prev(after)->line != line ? nullptr : std::prev(after)->entry;
    };
    for (const Comment& comment : m_comments) {
        IONameEntry* entry = lastOnLine(comment.line);
        if (!entry && comment.alone)
            entry = lastOnLine(comment.line - 1);
        // Being set is what counts, not having text: an empty (**) also keeps later comments away.
        if (entry && !entry->comment)
            entry->comment = comment.text;
    }
}

// Shared by the walks and the nearest-match lookups; without an entry, both outputs keep their
// former values.
int CIecNameFileReader::give(const IONameEntry* entry, std::string& io, std::string& name)
{
    if (!entry)
        return 0;
    io = entry->io;
    name = entry->name;
    return 1;
}

int CIecNameFileReader::IOToName(const std::string& io, std::string& name)
{
    // The address is expected in device notation, as it is not mapped here: X1F can be found where
    // %IX31 was declared. The case of A to Z does not matter.
    const IONameEntry* entry = io.empty() ? nullptr : m_index.FindIO(io);
    if (!entry)
        return 0;
    name = entry->name;
    return 1;
}

int CIecNameFileReader::NameToIO(const std::string& name, std::string& io)
{
    const IONameEntry* entry = name.empty() ? nullptr : m_index.FindName(name);
    if (!entry)
        return 0;
    io = entry->io;
    return 1;
}

int CIecNameFileReader::IOToComment(const std::string& io, std::string& comment)
{
    const IONameEntry* entry = io.empty() ? nullptr : m_index.FindIO(io);
    if (!entry || !entry->comment)
        return 0;
    comment = *entry->comment;
    return 1;
}

int CIecNameFileReader::GetCommentLength(const std::string& io)
{
    const IONameEntry* entry = io.empty() ? nullptr : m_index.FindIO(io);
    // Length in bytes of the stored text, with the blanks inside the comment marks included.
    return entry && entry->comment ? static_cast<int>(entry->comment->size()) : 0;
}

int CIecNameFileReader::IOFindGE(const std::string& key, std::string& io, std::string& name)
{
    // An empty key is passed on, unlike in the exact lookups: it orders before every entry, since
    // no stored address is empty.
    return give(m_index.FindIOGE(key), io, name);
}

int CIecNameFileReader::NameFindGE(const std::string& key, std::string& io, std::string& name)
{
    // The same holds for names: tokens are never empty, so an empty key orders before all of them.
    return give(m_index.FindNameGE(key), io, name);
}

} // namespace td::ionaming
