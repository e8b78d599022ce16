#include "platform/StringTable.h"

#include "platform/LanguageFile.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

namespace td {

namespace {

struct StringEntry {
    uint32_t id;
    const char* text;
};

constexpr StringEntry kStrings[] = {
#include "platform/strings/core.inc"
#include "platform/strings/model.inc"
#include "platform/strings/terminal.inc"
#include "platform/strings/transfer.inc"
#include "platform/strings/driverhost.inc"
#include "platform/strings/objects.inc"
#include "platform/strings/scaleobjects.inc"
#include "platform/strings/trends.inc"
#include "platform/strings/metersclocks.inc"
#include "platform/strings/dynamics.inc"
#include "platform/strings/lists.inc"
#include "platform/strings/setup.inc"
#include "platform/strings/setuprecords.inc"
#include "platform/strings/shell.inc"
#include "platform/strings/network.inc"
#include "platform/strings/textobjects.inc"
#include "platform/strings/controls.inc"
#include "platform/strings/sheets.inc"
#include "platform/strings/print.inc"
#include "platform/strings/front.inc"
#include "platform/strings/projectdialogs.inc"
#include "platform/strings/settingsdialogs.inc"
#include "platform/strings/grapheditor.inc"
#include "platform/strings/diagram.inc"
#include "platform/strings/symbols.inc"
};

std::shared_ptr<const LanguageFile> g_resourceModule;
// Starts at 1 so that 0 can stand for texts never loaded.
uint64_t g_resourceModuleChanges = 1;

const std::vector<StringEntry>& sortedTable()
{
    static const std::vector<StringEntry> table = [] {
        std::vector<StringEntry> entries(std::begin(kStrings), std::end(kStrings));
        std::stable_sort(entries.begin(), entries.end(),
                         [](const StringEntry& a, const StringEntry& b) { return a.id < b.id; });
        return entries;
    }();
    return table;
}

const StringEntry* findEntry(uint32_t id)
{
    const auto& table = sortedTable();
    const auto it = std::lower_bound(table.begin(), table.end(), id,
                                     [](const StringEntry& e, uint32_t value) { return e.id < value; });
    return it != table.end() && it->id == id ? &*it : nullptr;
}

// The widest field width or precision a translated text may give: no message shows more,
// and every showing of a larger one pads for seconds or asks for gigabytes.
constexpr uint32_t kLargestFieldWidth = 256;

// The arguments a printf format takes, in order: each conversion as its length modifiers
// and its kind ("*" for a width or precision taken from the arguments, "%" for "%%").
// Flags, widths and precisions that take no argument do not matter, unless one is above
// kLargestFieldWidth: then "!" stands in the conversion, which no program text has.
std::string conversions(std::string_view text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%')
            continue;
        uint32_t number = 0;
        for (++i; i < text.size() && std::strchr("-+ #0123456789.*", text[i]); ++i) {
            if (text[i] == '*')
                out += "*,";
            if (text[i] < '0' || text[i] > '9') {
                number = 0;
                continue;
            }
            number = std::min<uint32_t>(number * 10 + uint32_t(text[i] - '0'), kLargestFieldWidth + 1);
            if (number > kLargestFieldWidth && (out.empty() || out.back() != '!'))
                out += '!';
        }
        for (; i < text.size() && std::strchr("hlLqjzt", text[i]); ++i)
            out += text[i];
        if (i == text.size()) {
            out += "?";
            break;
        }
        switch (const char kind = text[i]) {
        case 'i':
            out += 'd';
            break;
        case 'X':
            out += 'x';
            break;
        case 'e':
        case 'E':
        case 'g':
        case 'G':
        case 'F':
            out += 'f';
            break;
        default:
            out += kind;
        }
        out += ',';
    }
    return out;
}

// The language file's text of a number, when it has one that takes the same arguments as
// the program's own text: the texts are printf formats at many call sites, and a text
// that asks for other arguments would read what the caller never passed.
std::optional<std::string> moduleText(uint32_t id, const StringEntry* entry)
{
    if (!g_resourceModule)
        return std::nullopt;
    auto text = g_resourceModule->Text(id);
    if (text && conversions(*text) != conversions(entry ? entry->text : ""))
        return std::nullopt;
    return text;
}

} // namespace

std::shared_ptr<const LanguageFile> SetResourceModule(std::shared_ptr<const LanguageFile> module)
{
    std::swap(g_resourceModule, module);
    ++g_resourceModuleChanges;
    return module;
}

uint64_t GetResourceModuleGeneration()
{
    return g_resourceModuleChanges;
}

std::shared_ptr<const LanguageFile> GetResourceModule()
{
    return g_resourceModule;
}

std::string LoadProgramResString(uint32_t id)
{
    const StringEntry* entry = findEntry(id);
    return entry ? std::string(entry->text) : std::string();
}

std::string LoadResString(uint32_t id)
{
    const StringEntry* entry = findEntry(id);
    if (auto text = moduleText(id, entry))
        return std::move(*text);
    return entry ? std::string(entry->text) : std::string();
}

std::string FillInResString(uint32_t id, std::initializer_list<std::string> values)
{
    std::string text = LoadResString(id);
    size_t at = 0;
    for (const std::string& value : values) {
        at = text.find("%s", at);
        if (at == std::string::npos)
            break;
        text.replace(at, 2, value);
        at += value.size();
    }
    return text;
}

size_t LoadResText(uint32_t id, char* buffer, size_t size)
{
    if (!buffer || size == 0)
        return 0;
    // The program's own texts are copied from the table without a string in between:
    // enumerated fields look their texts up on every export and import.
    const StringEntry* entry = findEntry(id);
    const std::optional<std::string> translated = moduleText(id, entry);
    std::string_view text;
    if (translated)
        text = *translated;
    else if (entry)
        text = entry->text;
    const size_t count = std::min(text.size(), size - 1);
    if (count > 0)
        std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return count;
}

} // namespace td
