#pragma once
// The list of the projects opened last, newest first, kept in the settings section
// "Recent File List" as "File1", "File2", ...

#include <string>
#include <vector>

namespace td {

class SettingsStore;

class RecentFileList {
public:
    explicit RecentFileList(size_t size) : m_size(size) {}

    void ReadList(const SettingsStore& settings);
    // False when the settings could not be saved.
    bool WriteList(SettingsStore& settings) const;
    // Puts path first; an entry of the same path moves up.
    void Add(const std::string& path);
    void Remove(size_t index);

    // Entry index (from 0); empty past the entries.
    std::string Entry(size_t index) const;
    size_t Count() const { return m_paths.size(); }

private:
    size_t m_size;
    std::vector<std::string> m_paths;
};

} // namespace td
