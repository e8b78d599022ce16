#include "platform/SettingsStore.h"

#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/TextCompare.h"

#include <algorithm>
#include <memory>

namespace td {

namespace {

// Values may hold line ends and backslashes; the file keeps one value per line.
std::string escapeValue(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

std::string unescapeValue(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char next = text[++i];
            out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::unique_ptr<SettingsStore>& instanceSlot()
{
    static std::unique_ptr<SettingsStore> store;
    return store;
}

} // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : m_file(std::move(file))
{
    Reload();
}

SettingsStore& SettingsStore::Instance()
{
    auto& slot = instanceSlot();
    if (!slot)
        slot = std::make_unique<SettingsStore>(UserConfigDirectory() / "settings.ini");
    return *slot;
}

void SettingsStore::UseFile(const std::filesystem::path& file)
{
    instanceSlot() = std::make_unique<SettingsStore>(file);
}

void SettingsStore::Reload()
{
    std::lock_guard lock(m_mutex);
    m_sections.clear();
    if (auto content = ReadWholeFile(m_file))
        parse(*content);
}

// A section named twice (in any case) is merged into its first copy, and a name given twice
// keeps its first value: reads and writes then always meet the same value.
void SettingsStore::parse(const std::string& content)
{
    Section* current = nullptr;
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string::npos)
            end = content.size();
        std::string_view line(content.data() + start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            const size_t close = line.rfind(']');
            if (close == std::string_view::npos || close == 0)
                continue;
            const std::string name(line.substr(1, close - 1));
            current = findSection(name);
            if (!current) {
                m_sections.push_back({name, {}});
                current = &m_sections.back();
            }
            continue;
        }
        const size_t equals = line.find('=');
        if (!current || equals == std::string_view::npos)
            continue;
        const std::string name(line.substr(0, equals));
        if (std::none_of(current->values.begin(), current->values.end(),
                         [&](const Value& v) { return EqualsNoCase(v.name, name); }))
            current->values.push_back({name, unescapeValue(line.substr(equals + 1))});
    }
}

SettingsStore::Section* SettingsStore::findSection(const std::string& section)
{
    for (Section& s : m_sections)
        if (EqualsNoCase(s.name, section))
            return &s;
    return nullptr;
}

const SettingsStore::Value* SettingsStore::find(const std::string& section,
                                                const std::string& name) const
{
    for (const Section& s : m_sections) {
        if (!EqualsNoCase(s.name, section))
            continue;
        for (const Value& v : s.values)
            if (EqualsNoCase(v.name, name))
                return &v;
        return nullptr;
    }
    return nullptr;
}

std::string SettingsStore::GetProfileString(const std::string& section, const std::string& name,
                                            const std::string& defaultValue) const
{
    std::lock_guard lock(m_mutex);
    const Value* value = find(section, name);
    return value ? value->text : defaultValue;
}

int32_t SettingsStore::GetProfileInt(const std::string& section, const std::string& name,
                                     int32_t defaultValue) const
{
    std::lock_guard lock(m_mutex);
    const Value* value = find(section, name);
    if (!value)
        return defaultValue;
    if (auto number = ParseInt32Strict(value->text))
        return *number;
    return defaultValue;
}

bool SettingsStore::HasValue(const std::string& section, const std::string& name) const
{
    std::lock_guard lock(m_mutex);
    return find(section, name) != nullptr;
}

std::vector<std::string> SettingsStore::GetValueNames(const std::string& section) const
{
    std::lock_guard lock(m_mutex);
    std::vector<std::string> names;
    for (const Section& s : m_sections)
        if (EqualsNoCase(s.name, section))
            for (const Value& v : s.values)
                names.push_back(v.name);
    return names;
}

std::vector<std::string> SettingsStore::GetSectionNames() const
{
    std::lock_guard lock(m_mutex);
    std::vector<std::string> names;
    for (const Section& s : m_sections)
        names.push_back(s.name);
    return names;
}

bool SettingsStore::WriteProfileString(const std::string& section, const std::string& name,
                                       const std::string& value)
{
    std::lock_guard lock(m_mutex);
    Section* target = findSection(section);
    if (!target) {
        m_sections.push_back({section, {}});
        target = &m_sections.back();
    }
    bool found = false;
    for (Value& v : target->values)
        if (EqualsNoCase(v.name, name)) {
            v.text = value;
            found = true;
        }
    if (!found)
        target->values.push_back({name, value});
    return save();
}

bool SettingsStore::WriteProfileInt(const std::string& section, const std::string& name,
                                    int32_t value)
{
    return WriteProfileString(section, name, std::to_string(value));
}

bool SettingsStore::DeleteValue(const std::string& section, const std::string& name)
{
    std::lock_guard lock(m_mutex);
    for (Section& s : m_sections) {
        if (!EqualsNoCase(s.name, section))
            continue;
        std::erase_if(s.values, [&](const Value& v) { return EqualsNoCase(v.name, name); });
    }
    return save();
}

bool SettingsStore::DeleteSection(const std::string& section)
{
    std::lock_guard lock(m_mutex);
    std::erase_if(m_sections, [&](const Section& s) { return EqualsNoCase(s.name, section); });
    return save();
}

bool SettingsStore::save() const
{
    std::string content;
    for (const Section& s : m_sections) {
        content += '[' + s.name + "]\n";
        for (const Value& v : s.values)
            content += v.name + '=' + escapeValue(v.text) + '\n';
        content += '\n';
    }
    std::error_code ignored;
    std::filesystem::create_directories(m_file.parent_path(), ignored);
    return WriteFileAtomically(m_file, content);
}

} // namespace td
