#include "CIONameIndex.h"

#include <algorithm>
#include <string_view>

namespace td::ionaming {

namespace {

unsigned char fold(char c)
{
    return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
}

int compareFolded(std::string_view a, std::string_view b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
        if (fold(a[i]) != fold(b[i]))
            return fold(a[i]) < fold(b[i]) ? -1 : 1;
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

char upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

int melsecKey(const std::string& io)
{
    if (io.empty())
        return 0;
    const char device = upper(io[0]);
    if (device == 'S') {
        switch (io.size() > 1 ? upper(io[1]) : '\0') {
        case 'M': return 85;
        case 'D': return 86;
        case 'B': return 88;
        case 'W': return 89;
        default: return 73;
        }
    }
    // S itself was decided above by its second letter.
    static constexpr std::string_view kDevices = "XYMLBTCFSDWRPIKHAZVN";
    const size_t at = kDevices.find(device);
    return at == std::string_view::npos ? 0 : 65 + static_cast<int>(at);
}

int mewtocolKey(const std::string& io)
{
    if (io.empty())
        return 0;
    switch (upper(io[0])) {
    case 'X': return 65;
    case 'Y': return 68;
    case 'R': return 71;
    case 'T': return 74;
    case 'C': return 75;
    default: break;
    }
    struct Prefix {
        std::string_view text;
        int key;
    };
    static constexpr Prefix kPrefixes[] = {
        {"WX", 66}, {"DWX", 67}, {"WY", 69}, {"DWY", 70}, {"WR", 72}, {"DWR", 73}, {"SV", 76}, {"DSV", 77},
        {"EV", 78}, {"DEV", 79}, {"DT", 80}, {"DDT", 81}, {"FL", 82}, {"DFL", 83}, {"L", 84}, {"WL", 85},
        {"DWL", 86}, {"Ld", 88}, {"LD", 88}, {"DLd", 89}, {"DLD", 89},
    };
    int key = 0;
    size_t longest = 0;
    for (const Prefix& prefix : kPrefixes)
        if (prefix.text.size() > longest && io.starts_with(prefix.text)) {
            longest = prefix.text.size();
            key = prefix.key;
        }
    return key;
}

// Two texts right-aligned against each other, the shorter padded with blanks in front,
// so that numbers of different lengths compare by value (5 before 10, 1F before 20), A to
// Z folded; every character counts, however long the texts. Texts equal so that differ
// in length (blanks in front of one) order the shorter first, so that only equal texts
// compare equal.
int compareRightAligned(std::string_view a, std::string_view b)
{
    const size_t length = std::max(a.size(), b.size());
    const size_t padA = length - a.size();
    const size_t padB = length - b.size();
    for (size_t i = 0; i < length; ++i) {
        const unsigned char ca = i < padA ? ' ' : fold(a[i - padA]);
        const unsigned char cb = i < padB ? ' ' : fold(b[i - padB]);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace

CIONameIndex::~CIONameIndex()
{
    while (IONameNode* node = m_entries.Last())
        delete static_cast<IONameEntry*>(node);
}

int CIONameIndex::CompareNames(const IONameEntry& a, const IONameEntry& b)
{
    return compareFolded(a.name, b.name);
}

int CIONameIndex::DeviceOrderKey(AddressKeys keys, const std::string& io)
{
    return keys == AddressKeys::Mewtocol ? mewtocolKey(io) : melsecKey(io);
}

IONameCompare CIONameIndex::AddressComparison(AddressKeys keys)
{
    return [keys](const IONameEntry& a, const IONameEntry& b) {
        const int keyA = DeviceOrderKey(keys, a.io);
        const int keyB = DeviceOrderKey(keys, b.io);
        if (keyA != keyB)
            return keyA < keyB ? -1 : 1;
        // A known device: what follows its letter, right-aligned (the letter decided the key).
        if (keyA != 0)
            return compareRightAligned(std::string_view(a.io).substr(1), std::string_view(b.io).substr(1));
        // An address of a form the keys do not know compares whole, as it stands.
        return compareFolded(a.io, b.io);
    };
}

void CIONameIndex::AppendEntry(std::unique_ptr<IONameEntry> entry)
{
    m_entries.Append(*entry.release());
}

bool CIONameIndex::Build(const IONameCompare& nameCompare, const IONameCompare& addressCompare)
{
    m_built = m_names.Build(m_entries, nameCompare) && m_io.Build(m_entries, addressCompare);
    if (m_built) {
        m_names.RemoveDuplicates();
        m_io.RemoveDuplicates();
    }
    return m_built;
}

} // namespace td::ionaming
