/*
 * Keeps an INI file in memory as a vector of sections, each with a vector of values, and finds
 * both through hash indexes from folded name to position. Reload fills the vectors through parse,
 * lookups answer from memory, and a write changes memory and then calls save, which rewrites the
 * whole file. The public methods that look up or change values take m_mutex, which is not
 * recursive; the private helpers rely on the caller holding it. The vectors keep the file's order,
 * so a removal must bring the stored positions back in step.
 */
#include "platform/SettingsStore.h"

#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/TextCompare.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace td {

namespace {

// Values may hold line ends and backslashes; the file keeps one value per line.
std::string escapeValue(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        // The backslash is doubled so that reading can tell it from an escape: C:\new is stored as
        // C:\\new, where a single one would come back as a line end and "ew".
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
        // A backslash before any other character yields that character, which turns a doubled one
        // into one; a lone backslash at the end of the text is kept.
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char next = text[++i];
            out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Both indexes are keyed by this form, so each lookup and insertion must pass its name through it.
std::string folded(std::string_view name)
{
    std::string out(name);
    std::transform(out.begin(), out.end(), out.begin(), FoldAsciiCase);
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

// The old store is destroyed here, so a reference taken from Instance() before must not be used
// after.
void SettingsStore::UseFile(const std::filesystem::path& file)
{
    instanceSlot() = std::make_unique<SettingsStore>(file);
}

void SettingsStore::Reload()
{
    std::lock_guard lock(m_mutex);
    m_sections.clear();
    m_sectionIndex.clear();
    m_readError.clear();
    std::string error;
    // Set when the check for the file itself fails; such a file counts as there and keeps the read
    // error.
    std::error_code missing;
    if (auto content = ReadWholeFile(m_file, &error))
        parse(*content);
    else if (std::filesystem::exists(m_file, missing) || missing)
        m_readError = error;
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
            // current points into m_sections, which may move when a section is added, so it is
            // taken anew at each header.
            current = &addSection(std::string(line.substr(1, close - 1)));
            continue;
        }
        // The first '=' splits the line: "a=b=c" gives the name "a" and the value "b=c". Lines
        // before the first section header are dropped.
        const size_t equals = line.find('=');
        if (!current || equals == std::string_view::npos)
            continue;
        const std::string_view name = line.substr(0, equals);
        if (current->index.emplace(folded(name), current->values.size()).second)
            current->values.push_back({std::string(name), unescapeValue(line.substr(equals + 1))});
    }
}

SettingsStore::Section* SettingsStore::findSection(const std::string& section)
{
    // as_const picks the const overload, without which this would call itself; the cast back is
    // allowed because this object is not const.
    return const_cast<Section*>(std::as_const(*this).findSection(section));
}

const SettingsStore::Section* SettingsStore::findSection(const std::string& section) const
{
    const auto it = m_sectionIndex.find(folded(section));
    return it == m_sectionIndex.end() ? nullptr : &m_sections[it->second];
}

// The section of that name, added at the end when there is none.
SettingsStore::Section& SettingsStore::addSection(const std::string& section)
{
    // The size before the push is the position the new section will get. The reference returned
    // holds only until the next section is added.
    const auto [it, added] = m_sectionIndex.emplace(folded(section), m_sections.size());
    if (added)
        m_sections.push_back({section, {}, {}});
    return m_sections[it->second];
}

const SettingsStore::Value* SettingsStore::find(const std::string& section,
                                                const std::string& name) const
{
    const Section* s = findSection(section);
    if (!s)
        return nullptr;
    const auto it = s->index.find(folded(name));
    return it == s->index.end() ? nullptr : &s->values[it->second];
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
    if (const Section* s = findSection(section))
        for (const Value& v : s->values)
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
    set(addSection(section), name, value);
    return save();
}

bool SettingsStore::WriteProfileStrings(const std::string& section,
                                        const std::vector<std::pair<std::string, std::string>>& values)
{
    std::lock_guard lock(m_mutex);
    // set() touches only the inside of this section, so the reference stays valid through the
    // loop.
    Section& target = addSection(section);
    for (const auto& [name, value] : values)
        set(target, name, value);
    return save();
}

void SettingsStore::set(Section& section, const std::string& name, const std::string& value)
{
    // An existing name keeps its place and the spelling it was first stored with; only its text
    // changes.
    const auto [it, added] = section.index.emplace(folded(name), section.values.size());
    if (added)
        section.values.push_back({name, value});
    else
        section.values[it->second].text = value;
}

bool SettingsStore::WriteProfileInt(const std::string& section, const std::string& name,
                                    int32_t value)
{
    // No lock here: WriteProfileString takes the mutex, and locking it twice in one thread would
    // be undefined.
    return WriteProfileString(section, name, std::to_string(value));
}

bool SettingsStore::DeleteValue(const std::string& section, const std::string& name)
{
    std::lock_guard lock(m_mutex);
    if (Section* s = findSection(section)) {
        const auto it = s->index.find(folded(name));
        if (it != s->index.end()) {
            const size_t removed = it->second;
            s->values.erase(s->values.begin() + std::ptrdiff_t(removed));
            s->index.erase(it);
            // Values behind the removed one moved up: with positions 0, 1 and 2, removing 1 turns
            // 2 into 1 and leaves 0.
            for (auto& [key, position] : s->index)
                position -= position > removed ? 1 : 0;
        }
    }
    // The file is saved even when the name was not found, so the answer tells of the save, not of
    // a removal.
    return save();
}

bool SettingsStore::DeleteSection(const std::string& section)
{
    std::lock_guard lock(m_mutex);
    std::erase_if(m_sections, [&](const Section& s) { return EqualsNoCase(s.name, section); });
    // The sections behind it moved up: their positions are taken anew.
    m_sectionIndex.clear();
    for (size_t position = 0; position < m_sections.size(); ++position)
        m_sectionIndex.emplace(folded(m_sections[position].name), position);
    return save();
}

bool SettingsStore::save() const
{
    // A file that is there but did not read is never saved over: the values it holds
    // would be lost. What is set stays in memory.
    if (!m_readError.empty())
        return false;
    std::string content;
    for (const Section& s : m_sections) {
        content += '[' + s.name + "]\n";
        for (const Value& v : s.values)
            content += v.name + '=' + escapeValue(v.text) + '\n';
        content += '\n';
    }
    // A failure to make the directory is not reported on its own; the result is that of the write.
    std::error_code ignored;
    std::filesystem::create_directories(m_file.parent_path(), ignored);
    return WriteFileAtomically(m_file, content);
}

} // namespace td
