#include "LdProtocolTable.h"

#include "LdErrors.h"
#include "LdInterface.h"
#include "platform/TextCompare.h"

#include <cstdint>
#include <cstring>

namespace {

bool telegramPageHidden = false;
bool q50LastAsked = false;

std::span<const LdProtocolEntry> protocols()
{
    return LdGetDriverTables().protocols;
}

bool validProtocol(int protocol)
{
    return protocol >= 0 && static_cast<std::size_t>(protocol) < protocols().size();
}

// Display name first, name second; the first keeps its text when only the second fails.
short copyNames(const char* uiName, const char* name, char* uiBuf, int uiLen, char* nameBuf, int nameLen)
{
    if (!LdCopyString(uiBuf, uiLen, uiName))
        return 0;
    return LdCopyString(nameBuf, nameLen, name);
}

template <typename Entry, typename Field>
short findEntry(std::span<const Entry> entries, Field field, const char* text, short* index)
{
    if (text == nullptr || index == nullptr)
        return LdSetError(LD_ERR_INVALID_PARAMETER);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (std::strcmp(entries[i].*field, text) == 0) {
            *index = static_cast<short>(i);
            return 1;
        }
    }
    return LdSetError(LD_ERR_NAME_NOT_FOUND);
}

} // namespace

short LdGetVendorName(char* buf, int len)
{
    return LdCopyString(buf, len, LdGetDriverTables().vendor);
}

short LdGetBrandName(char* buf, int len)
{
    const LdDriverTables& tables = LdGetDriverTables();
    return LdCopyString(buf, len, tables.brand ? tables.brand : tables.vendor);
}

int LdGetNoOfProtocolEntries()
{
    return static_cast<int>(protocols().size());
}

short LdGetProtocolNames(int protocol, char* uiBuf, int uiLen, char* nameBuf, int nameLen)
{
    if (!validProtocol(protocol))
        return LdSetError(LD_ERR_INDEX_OUT_OF_RANGE);
    const LdProtocolEntry& entry = protocols()[protocol];
    return copyNames(entry.uiName, entry.name, uiBuf, uiLen, nameBuf, nameLen);
}

short LdFindProtocolByName(const char* name, short* index)
{
    return findEntry(protocols(), &LdProtocolEntry::name, name, index);
}

short LdFindProtocolByUIName(const char* uiName, short* index)
{
    return findEntry(protocols(), &LdProtocolEntry::uiName, uiName, index);
}

short LdGetNoOfModelEntries(int protocol)
{
    if (!validProtocol(protocol))
        return LdSetError(LD_ERR_INDEX_OUT_OF_RANGE);
    return static_cast<short>(protocols()[protocol].models.size());
}

short LdGetModelNames(int protocol, int model, char* uiBuf, int uiLen, char* nameBuf, int nameLen)
{
    if (!validProtocol(protocol))
        return LdSetError(LD_ERR_INDEX_OUT_OF_RANGE);
    const auto models = protocols()[protocol].models;
    if (model < 0 || static_cast<std::size_t>(model) >= models.size())
        return LdSetError(LD_ERR_INDEX_OUT_OF_RANGE);
    return copyNames(models[model].uiName, models[model].name, uiBuf, uiLen, nameBuf, nameLen);
}

short LdFindModelByName(int protocol, const char* name, short* index)
{
    if (!validProtocol(protocol))
        return LdSetError(LD_ERR_INDEX_OUT_OF_RANGE);
    return findEntry(protocols()[protocol].models, &LdPLCModelEntry::name, name, index);
}

short LdFindModelByUIName(int protocol, const char* uiName, short* index)
{
    if (!validProtocol(protocol))
        return LdSetError(LD_ERR_INDEX_OUT_OF_RANGE);
    return findEntry(protocols()[protocol].models, &LdPLCModelEntry::uiName, uiName, index);
}

short LdGetProtocolInterfaceVersions(int protocol, int model, short* v1, short* v2, short* v3, short* v4)
{
    if (!validProtocol(protocol) || model < 0 ||
        static_cast<std::size_t>(model) >= protocols()[protocol].models.size())
        return LdSetError(LD_ERR_INDEX_OUT_OF_RANGE);
    const auto& versions = protocols()[protocol].interfaceVersions;
    *v1 = versions[0];
    *v2 = versions[1];
    *v3 = versions[2];
    *v4 = versions[3];
    return 1;
}

short LdGetDriverInfoOf(int protocol, char* name, int len, int* version, int* driverId)
{
    if (!validProtocol(protocol))
        return LdSetError(LD_ERR_INDEX_OUT_OF_RANGE);
    unsigned char head[3] = {};
    // A missing image counts as an index error here: there is no version to read.
    if (!LdGetImage(protocol, head, 0, 3))
        return LdSetError(LD_ERR_INDEX_OUT_OF_RANGE);
    *version = head[0] << 16 | head[1] << 8 | head[2];
    *driverId = protocols()[protocol].driverId;
    return LdCopyString(name, len, protocols()[protocol].driverName);
}

short LdSupportsTerminal(const char* terminal)
{
    telegramPageHidden = false;
    q50LastAsked = false;
    if (terminal == nullptr)
        return 0;
    for (const char* served : {"Q-series", "DRIVER 1", "DRIVER 2"}) {
        if (std::strcmp(terminal, served) == 0)
            return 1;
    }
    return 0;
}

short LdSupportsQ50FamilyTerminal(const char* terminal)
{
    const short served = LdSupportsTerminal(terminal);
    q50LastAsked = LdIsQ50Terminal(terminal);
    return served || q50LastAsked;
}

bool LdIsQ50Terminal(const char* terminal)
{
    return terminal != nullptr && std::strcmp(terminal, kLdQ50Terminal) == 0;
}

bool LdQ50LastAsked()
{
    return q50LastAsked;
}

bool LdTelegramPageHidden()
{
    return telegramPageHidden;
}

void LdSetTelegramPageHidden(bool hidden)
{
    telegramPageHidden = hidden;
}

const LdResource* LdFindImage(int protocol, int type)
{
    if (!validProtocol(protocol)) {
        LdSetError(LD_ERR_INDEX_OUT_OF_RANGE);
        return nullptr;
    }
    const char* imageName = protocols()[protocol].imageName;
    for (const LdResource& resource : LdGetResources()) {
        // Resource names match without regard to case, as the resource compiler stores them.
        if (resource.type == type && td::EqualsNoCase(resource.name, imageName))
            return &resource;
    }
    LdSetError(LD_ERR_IMAGE_MISSING);
    return nullptr;
}

short LdCopyImage(std::span<const unsigned char> image, void* dst, int offset, int len)
{
    // Computed in 64 bits: offset + len must not wrap around to a small value.
    const std::int64_t end = std::int64_t{offset} + len;
    if (offset < 0 || len < 0 || end > static_cast<std::int64_t>(image.size()))
        return LdSetError(LD_ERR_INDEX_OUT_OF_RANGE);
    if (len > 0) {
        if (dst == nullptr)
            return LdSetError(LD_ERR_INVALID_PARAMETER);
        std::memcpy(dst, image.data() + offset, static_cast<std::size_t>(len));
    }
    return 1;
}

int LdGetImageSize(int protocol)
{
    const LdResource* image = LdFindImage(protocol, kLdImageSingle);
    return image ? static_cast<int>(image->bytes.size()) : 0;
}

short LdGetImage(int protocol, void* dst, int offset, int len)
{
    const LdResource* image = LdFindImage(protocol, kLdImageSingle);
    return image ? LdCopyImage(image->bytes, dst, offset, len) : 0;
}

namespace {

// The image type a terminal name asks for, or 0 (-12) for a name without one.
int imageTypeFor(const char* terminal, short pair)
{
    if (std::strcmp(terminal, "DRIVER 1") == 0)
        return kLdImageSlot1 + 2 * pair;
    if (std::strcmp(terminal, "DRIVER 2") == 0)
        return kLdImageSlot2 + 2 * pair;
    return LdSetError(LD_ERR_IMAGE_MISSING);
}

const LdResource* imageForTerminal(const char* terminal, int protocol, short pair)
{
    if (!validProtocol(protocol)) {
        LdSetError(LD_ERR_INDEX_OUT_OF_RANGE);
        return nullptr;
    }
    const int type = imageTypeFor(terminal, pair);
    return type ? LdFindImage(protocol, type) : nullptr;
}

} // namespace

int LdGetImageSizeForTerminal(const char* terminal, int protocol, short pair)
{
    if (terminal == nullptr)
        return LdGetImageSize(protocol);
    const LdResource* image = imageForTerminal(terminal, protocol, pair);
    return image ? static_cast<int>(image->bytes.size()) : 0;
}

short LdGetImageForTerminal(const char* terminal, int protocol, void* dst, int offset, int len, short pair)
{
    if (terminal == nullptr)
        return LdGetImage(protocol, dst, offset, len);
    const LdResource* image = imageForTerminal(terminal, protocol, pair);
    return image ? LdCopyImage(image->bytes, dst, offset, len) : 0;
}
