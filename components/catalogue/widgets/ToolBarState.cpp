/*
 * Turns a tool bar's buttons into a flat byte record and back, and bytes into hexadecimal text and
 * back. Both readers check their input before using it and answer nullopt instead of a partial
 * result. The byte order is spelled out with shifts, so the record does not depend on the
 * machine's own.
 */
#include "ToolBarState.h"

#include "platform/Numbers.h"

namespace td::catalogue {

namespace {

// The sum of the fields written per button: 4 + 4 + 1 + 1 + 2 + 4 + 4. Writer and reader must
// change together with it.
constexpr size_t kButtonBytes = 20;

void put32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(uint8_t(value >> shift));
}

uint32_t get32(std::span<const uint8_t> in, size_t at)
{
    return uint32_t(in[at]) | uint32_t(in[at + 1]) << 8 | uint32_t(in[at + 2]) << 16 | uint32_t(in[at + 3]) << 24;
}

} // namespace

std::vector<uint8_t> BuildStateBinary(const std::vector<TBBUTTON>& buttons)
{
    std::vector<uint8_t> record;
    record.reserve(4 + kButtonBytes * buttons.size());
    put32(record, uint32_t(buttons.size()));
    for (const TBBUTTON& button : buttons) {
        put32(record, uint32_t(button.iBitmap));
        put32(record, uint32_t(button.idCommand));
        record.push_back(button.fsState);
        record.push_back(button.fsStyle);
        record.push_back(button.bReserved[0]);
        record.push_back(button.bReserved[1]);
        // Only the low 32 bits are stored; the reader widens them with their sign, so a value
        // within the int32_t range comes back equal.
        put32(record, uint32_t(button.dwData));
        put32(record, uint32_t(button.iString));
    }
    return record;
}

std::optional<std::vector<TBBUTTON>> ParseStateBinary(std::span<const uint8_t> record)
{
    if (record.size() < 4)
        return std::nullopt;
    const int32_t count = int32_t(get32(record, 0));
    // Dividing the bytes present avoids overflow from a huge count, and runs before anything is
    // allocated. With a count of 2, 44 bytes pass (40 / 20 = 2) and 43 are refused; extra bytes at
    // the end are ignored.
    if (count < 0 || (record.size() - 4) / kButtonBytes < size_t(count))
        return std::nullopt;
    std::vector<TBBUTTON> buttons(static_cast<size_t>(count));
    for (size_t i = 0; i < buttons.size(); ++i) {
        const size_t at = 4 + i * kButtonBytes;
        TBBUTTON& button = buttons[i];
        button.iBitmap = int32_t(get32(record, at));
        button.idCommand = int32_t(get32(record, at + 4));
        button.fsState = record[at + 8];
        button.fsStyle = record[at + 9];
        button.bReserved[0] = record[at + 10];
        button.bReserved[1] = record[at + 11];
        button.dwData = int32_t(get32(record, at + 12));
        button.iString = int32_t(get32(record, at + 16));
    }
    return buttons;
}

std::string EncodeHex(std::span<const uint8_t> bytes)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (uint8_t byte : bytes) {
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0xF]);
    }
    return text;
}

std::optional<std::vector<uint8_t>> DecodeHex(const std::string& text)
{
    if (text.size() % 2 != 0)
        return std::nullopt;
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 2);
    for (size_t i = 0; i < text.size(); i += 2) {
        const int high = HexDigitValue(text[i]);
        const int low = HexDigitValue(text[i + 1]);
        // One bad digit drops the whole result, including the bytes already decoded.
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes.push_back(uint8_t(high << 4 | low));
    }
    return bytes;
}

} // namespace td::catalogue
