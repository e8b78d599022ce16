#include "platform/StringTable.h"

#include "platform/LanguageFile.h"

#include <algorithm>
#include <cstring>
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
    if (g_resourceModule) {
        if (auto text = g_resourceModule->Text(id))
            return *text;
    }
    return LoadProgramResString(id);
}

size_t LoadResText(uint32_t id, char* buffer, size_t size)
{
    if (!buffer || size == 0)
        return 0;
    // The program's own texts are copied from the table without a string in between:
    // enumerated fields look their texts up on every export and import.
    std::string moduleText;
    std::string_view text;
    if (g_resourceModule) {
        if (auto found = g_resourceModule->Text(id)) {
            moduleText = std::move(*found);
            text = moduleText;
        }
    }
    if (text.data() == nullptr) {
        const StringEntry* entry = findEntry(id);
        text = entry ? std::string_view(entry->text) : std::string_view();
    }
    const size_t count = std::min(text.size(), size - 1);
    if (count > 0)
        std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return count;
}

} // namespace td
