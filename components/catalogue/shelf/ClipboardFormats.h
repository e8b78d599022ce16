#pragma once
// Clipboard formats by number, as the catalogue's items store them: the standard text (1)
// and device-independent bitmap (8) formats, and registered formats numbered from 0xC000 in
// the order their names are first registered in the process. On the Qt clipboard a
// registered format is the MIME format of its name; text is "text/plain" (the entry's bytes
// in code page 1252) and a bitmap the clipboard image (the entry's bytes a packed DIB).

#include <cstdint>
#include <string>
#include <vector>

class QMimeData;

namespace td::catalogue {

inline constexpr uint32_t CF_TEXT = 1;
inline constexpr uint32_t CF_DIB = 8;
inline constexpr uint32_t kFirstRegisteredFormat = 0xC000;

// The number of the named format; the same name gives the same number for the life of the
// process.
uint32_t RegisterClipboardFormat(const std::string& name);
// The name of a registered format; "" for the standard formats and unknown numbers.
std::string GetClipboardFormatName(uint32_t format);

// Offers the bytes under the format (registered or standard): false, and nothing offered,
// for a format the Qt clipboard has no form of or bytes that are no bitmap.
bool OfferClipboardData(QMimeData& data, uint32_t format, const std::vector<uint8_t>& bytes);

} // namespace td::catalogue
