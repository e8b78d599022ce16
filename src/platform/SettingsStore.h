#pragma once
// The program's settings, kept in place of the registry as an INI file: the same
// sections and value names ("General", "Settings", "Transfer communication", ...).
// Names of sections and values compare without regard to case, as registry names do.
// Every write is saved at once through a temporary file.

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace td {

class SettingsStore {
public:
    explicit SettingsStore(std::filesystem::path file);

    // The process-wide store of the user's settings (UserConfigDirectory()/settings.ini).
    static SettingsStore& Instance();
    // Points the process-wide store at another file and reloads it (tests, portable use).
    static void UseFile(const std::filesystem::path& file);

    const std::filesystem::path& File() const { return m_file; }

    std::string GetProfileString(const std::string& section, const std::string& name,
                                 const std::string& defaultValue = {}) const;
    // A stored value that is not a number reads as defaultValue.
    int32_t GetProfileInt(const std::string& section, const std::string& name,
                          int32_t defaultValue) const;
    bool HasValue(const std::string& section, const std::string& name) const;
    // The names of a section's values in file order (empty for a missing section).
    std::vector<std::string> GetValueNames(const std::string& section) const;
    // The names of the sections in file order.
    std::vector<std::string> GetSectionNames() const;

    // False when the file could not be saved; the value is kept in memory either way.
    bool WriteProfileString(const std::string& section, const std::string& name,
                            const std::string& value);
    bool WriteProfileInt(const std::string& section, const std::string& name, int32_t value);
    // Sets every name of the list to its value and saves the file once: a reader, or a
    // save killed half-way, meets either none of them or all.
    bool WriteProfileStrings(const std::string& section,
                             const std::vector<std::pair<std::string, std::string>>& values);
    bool DeleteValue(const std::string& section, const std::string& name);
    // Removes the section with all its values.
    bool DeleteSection(const std::string& section);

    // Reloads from the file; a missing file gives an empty store.
    void Reload();
    // Why a file that is there could not be read, in the system's words; empty when it read
    // or is missing. While it is set the file is left as it is: writes stay in memory and
    // answer false.
    const std::string& ReadError() const { return m_readError; }

private:
    struct Value {
        std::string name;
        std::string text;
    };
    // Names without case, hashed: a file of many values or sections reads in linear time.
    using NameIndex = std::unordered_map<std::string, size_t>;
    struct Section {
        std::string name;
        std::vector<Value> values;
        NameIndex index;  // folded value name -> position in values
    };

    Section* findSection(const std::string& section);
    const Section* findSection(const std::string& section) const;
    Section& addSection(const std::string& section);
    static void set(Section& section, const std::string& name, const std::string& value);
    const Value* find(const std::string& section, const std::string& name) const;
    bool save() const;
    void parse(const std::string& content);

    std::filesystem::path m_file;
    std::string m_readError;
    std::vector<Section> m_sections;
    NameIndex m_sectionIndex;  // folded section name -> position in m_sections
    mutable std::mutex m_mutex;
};

} // namespace td
