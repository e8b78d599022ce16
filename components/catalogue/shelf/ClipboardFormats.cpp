/*
 * Keeps a process-wide list of format names, where a name's place gives its number, and turns
 * stored entries into clipboard content. Names are only appended, so numbers already given out
 * stay valid, and one mutex guards the list. OfferClipboardData converts text and bitmaps itself
 * and needs a registered name for any other number.
 */
#include "ClipboardFormats.h"

#include "platform/CodePage.h"
#include "platform/DibLayout.h"
#include "widgets/DibPainting.h"

#include <QMimeData>
#include <QString>

#include <algorithm>
#include <mutex>

namespace td::catalogue {

namespace {

std::mutex g_formatsLock;
// Index i holds the name of format kFirstRegisteredFormat + i.
std::vector<std::string> g_formatNames;

} // namespace

uint32_t RegisterClipboardFormat(const std::string& name)
{
    // Search and append share one lock, so two threads cannot give the same name two numbers. The
    // first name gets 0xC000, the third 0xC002.
    const std::lock_guard lock(g_formatsLock);
    const auto found = std::find(g_formatNames.begin(), g_formatNames.end(), name);
    if (found != g_formatNames.end())
        return kFirstRegisteredFormat + uint32_t(found - g_formatNames.begin());
    g_formatNames.push_back(name);
    return kFirstRegisteredFormat + uint32_t(g_formatNames.size() - 1);
}

std::string GetClipboardFormatName(uint32_t format)
{
    const std::lock_guard lock(g_formatsLock);
    // The first test must precede the unsigned subtraction, which would wrap for smaller numbers.
    if (format < kFirstRegisteredFormat || format - kFirstRegisteredFormat >= g_formatNames.size())
        return {};
    return g_formatNames[format - kFirstRegisteredFormat];
}

bool OfferClipboardData(QMimeData& data, uint32_t format, const std::vector<uint8_t>& bytes)
{
    if (format == CF_TEXT) {
        // Clipboard text ends at its terminating zero.
        const auto end = std::find(bytes.begin(), bytes.end(), uint8_t(0));
        const std::string ansi(bytes.begin(), end);
        data.setText(QString::fromStdString(AnsiToUtf8(ansi)));
        return true;
    }
    if (format == CF_DIB) {
        // The layout is checked before DibToImage reads the bytes.
        if (!DibIsWellFormed(bytes))
            return false;
        const QImage image = DibToImage(bytes);
        if (image.isNull())
            return false;
        data.setImageData(image);
        return true;
    }
    const std::string name = GetClipboardFormatName(format);
    if (name.empty())
        return false;
    data.setData(QString::fromStdString(name), QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
    return true;
}

} // namespace td::catalogue
