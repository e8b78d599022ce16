/*
 * Answers the driver interface for PiC addresses and for the configuration of panel node id and
 * node entries. Address calls parse the text with the address model, change fields of the parsed
 * address and format it again. The configuration travels in two forms, as numbered key and value
 * pairs or as one text of "key=value" lines, and both work on the same record behind Config().
 * Pairs are queued between StartConfigurationStrings and EndConfigurationStrings and reach the
 * record only at the end.
 */
#include "CPicSerialDriver.h"

#include "CSerialFormDriver.h"
#include "LdAddressText.h"
#include "PicSerialConfig.h"
#include "PicSerialPages.h"

#include <cstdint>
#include <optional>

namespace td {

namespace {

constexpr char kPanelKey[] = "NodePanel";
// The panel row comes first, then two rows per entry: 1 + 2 * 15 = 31, so valid indexes run from 0
// to 30.
constexpr short kStringCount = 1 + 2 * kPicSerialEntryCount;

// Type codes whose width a split base keeps (as "L"): the 32-bit ones except "LM".
bool keepsWideCode(std::uint8_t code)
{
    return PicIsWideSuffix(code) && code != 20;
}

// The value behind the first occurrence of the key in the text, up to the line's end.
std::optional<std::string> valueAfter(const std::string& text, const std::string& key)
{
    const std::size_t found = text.find(key);
    if (found == std::string::npos)
        return std::nullopt;
    const std::size_t start = found + key.size();
    const std::size_t end = text.find('\n', start);
    // A last line without a line feed yields the rest of the text. In "NodePanel=66" the key
    // "NodePanel=" gives "66".
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string entryKey(int entry, char which)
{
    return std::to_string(entry) + "_" + which;
}

} // namespace

CPicSerialDriver::CPicSerialDriver() : CLdAddressDriver(&kPicSerialConfig) {}

short CPicSerialDriver::ValidateIO(const char* io)
{
    if (*io == '\0')
        return 1;
    return CLdAddressDriver::ValidateIO(io);
}

short CPicSerialDriver::CheckAddress(const PicAddress& address)
{
    if (!AddressModel().InModelRange(address))
        return LdSetErrorText(LD_ERR_VALIDATION, kSerialRangeText);
    return 1;
}

short CPicSerialDriver::CmpIO(const char* a, const char* b, short* cmp)
{
    const PicSerialAddressModel model = AddressModel();
    PicAddress first, second;
    if (!model.Parse(a, first) || !model.Parse(b, second))
        return ParseFailed();
    *cmp = static_cast<short>(model.Compare(first, second));
    return 1;
}

short CPicSerialDriver::SplitIO(const char* io, char* base, short len, int* datatype, short* index)
{
    if (!ValidateIO(io))
        return 0;
    const PicSerialAddressModel model = AddressModel();
    PicAddress address;
    std::string text;
    // ValidateIO lets the empty text through, so an address without an operand has to be refused
    // here.
    if (!model.Parse(io, address) || address.IsEmpty())
        return InvalidIO();
    *index = address.index;
    if (address.IsDigital()) {
        *datatype = address.typeCode == 4 ? 0x40000 : 0x1;
    } else {
        *datatype = static_cast<int>(LdDatatypeCodeToMask(address.typeCode));
        // The mask above must be taken before this line, which reduces the type code to 2 or 0 and
        // loses the original. The index is likewise handed out before it is zeroed, so both
        // outputs are already written if formatting or copying the base fails.
        address.typeCode = keepsWideCode(address.typeCode) ? 2 : 0;
    }
    address.index = 0;
    if (!model.Format(address, text))
        return InvalidIO();
    return LdCopyString(base, len, text);
}

short CPicSerialDriver::BuildIO(const char* base, int datatype, short index, char* out, short len)
{
    const PicSerialAddressModel model = AddressModel();
    PicAddress address;
    std::string text;
    if (!model.Parse(base, address))
        return ParseFailed();
    // The data type replaces whatever type code the base text carried, so a suffix kept by SplitIO
    // does not decide the result.
    address.typeCode = static_cast<std::uint8_t>(LdDatatypeMaskToCode(static_cast<std::uint32_t>(datatype)));
    address.index = static_cast<std::uint8_t>(index);
    if (!model.Format(address, text))
        return InvalidIO();
    return LdCopyString(out, len, text);
}

short CPicSerialDriver::GetNoOfConfigurationStrings()
{
    return kStringCount;
}

short CPicSerialDriver::GetConfigurationString(short index, char* key, short keyLen, char* value, short valueLen)
{
    // An index past the table answers 0 and leaves the last error as it was; a negative one
    // names no row either and is out of range.
    if (index >= kStringCount)
        return 0;
    if (index < 0)
        return LdSetError(LD_ERR_INDEX_OUT_OF_RANGE);
    std::string name = kPanelKey;
    std::string text = std::to_string(static_cast<std::int16_t>(Config().U16(kPicSerialPanelOffset)));
    if (index > 0) {
        // Odd rows are node ids and even ones checksums: row 1 is "0_N", row 2 is "0_C" and row 30
        // is "14_C", since (30 - 1) / 2 = 14.
        const int entry = (index - 1) / 2;
        const PicNodeEntry values = PicLoadEntries(Config(), kPicSerialEntries)[entry];
        const bool node = (index - 1) % 2 == 0;
        name = entryKey(entry, node ? 'N' : 'C');
        text = node ? std::to_string(values.node) : std::to_string(values.checksum);
    }
    // The key is copied first; if that fails, the value buffer is not touched.
    if (!LdCopyString(key, keyLen, name))
        return 0;
    return LdCopyString(value, valueLen, text);
}

short CPicSerialDriver::StartConfigurationStrings()
{
    // Drops pairs left over from a sequence that was started but not ended.
    m_pairs.clear();
    return 1;
}

short CPicSerialDriver::SetConfigurationString(const char* key, const char* value)
{
    m_pairs.emplace_back(key, value);
    return 1;
}

void CPicSerialDriver::TakePanel(const std::string& value)
{
    // The cast keeps negative ids: -1 is stored as 0xFFFF, and the readers cast it back to a
    // signed 16-bit value before printing it.
    Config().SetU16(kPicSerialPanelOffset, static_cast<std::uint16_t>(LdAtoi(value)));
}

short CPicSerialDriver::EndConfigurationStrings()
{
    // The queue is emptied before the pairs are applied, so a second call without new pairs
    // applies none of them again.
    const auto pairs = std::move(m_pairs);
    m_pairs.clear();
    std::vector<PicNodeEntry> entries = PicLoadEntries(Config(), kPicSerialEntries);
    // Pairs take effect in the order they arrived, so the last of several panel values wins. Entry
    // pairs change the local copy, which is written back once after the loop.
    for (const auto& [key, value] : pairs) {
        if (key == kPanelKey)
            TakePanel(value);
        else
            PicApplyNodePair(entries, kPicSerialEntries, PicNodeKeyOf(key, true), value);
    }
    PicStoreEntries(Config(), kPicSerialEntries, entries);
    return 1;
}

std::string CPicSerialDriver::TransactionText() const
{
    std::string text = std::string(kPanelKey) + "=" +
                       std::to_string(static_cast<std::int16_t>(Config().U16(kPicSerialPanelOffset))) + "\n";
    const std::vector<PicNodeEntry> entries = PicLoadEntries(Config(), kPicSerialEntries);
    // The ascending order matters to valueAfter, which takes the first match: "1_N=" is also
    // contained in "11_N=", so entry 1 has to be written before entry 11.
    for (int e = 0; e < kPicSerialEntryCount; ++e) {
        text += entryKey(e, 'N') + "=" + std::to_string(entries[e].node) + "\n";
        text += entryKey(e, 'C') + "=" + std::to_string(entries[e].checksum) + "\n";
    }
    return text;
}

short CPicSerialDriver::GetConfigurationTransactionStringLen()
{
    // The count leaves out a terminating zero. With 31 short lines the text stays far below the
    // limit of a short.
    return static_cast<short>(TransactionText().size());
}

short CPicSerialDriver::GetConfigurationTransactionString(char* buf, short len)
{
    return LdCopyString(buf, len, TransactionText());
}

short CPicSerialDriver::SetConfigurationTransactionString(const char* text)
{
    const std::string transaction = text;
    // Nothing is reset first: entries the text does not name keep their node ids.
    std::vector<PicNodeEntry> entries = PicLoadEntries(Config(), kPicSerialEntries);
    // Here e only numbers the pairs in the text. An entry needs both its lines, and a pair with
    // one of them absent is skipped.
    for (int e = 0; e < kPicSerialEntryCount; ++e) {
        const auto nodeText = valueAfter(transaction, entryKey(e, 'N') + "=");
        const auto checksumText = valueAfter(transaction, entryKey(e, 'C') + "=");
        if (!nodeText || !checksumText)
            continue;
        // A node id beyond its 16 bits would be cut into another node's id: that pair is dropped.
        const auto node = PicNodeValue(kPicSerialEntries, *nodeText);
        if (!node)
            continue;
        // The row comes from PicEntryForNode and not from e, so the pair "3_N" and "3_C" may land
        // in another row. Later lookups see the rows already changed in this loop, and a pair for
        // which no row is returned is dropped.
        if (const auto entry = PicEntryForNode(entries, *node))
            entries[*entry] = {*node, PicChecksumValue(*checksumText)};
    }
    PicStoreEntries(Config(), kPicSerialEntries, entries);
    // A text without the key sets the panel node id to 0.
    TakePanel(valueAfter(transaction, std::string(kPanelKey) + "=").value_or(""));
    return 1;
}

short CPicSerialDriver::Configure(short portCount, short* portIds, const char** portNames)
{
    return PicSerialConfigure(Config(), LdPortsOf(portCount, portIds, portNames));
}

} // namespace td
