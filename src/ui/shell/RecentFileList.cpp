/*
 * Keeps a bounded list of paths in memory and moves it to and from numbered settings keys. Changes
 * reach the settings only when WriteList is called.
 */
#include "ui/shell/RecentFileList.h"

#include "platform/SettingsStore.h"

#include <algorithm>

namespace td {

namespace {

constexpr char kSection[] = "Recent File List";

std::string keyOf(size_t index)
{
    return "File" + std::to_string(index + 1);
}

} // namespace

void RecentFileList::ReadList(const SettingsStore& settings)
{
    m_paths.clear();
    for (size_t i = 0; i < m_size; ++i) {
        const std::string path = settings.GetProfileString(kSection, keyOf(i));
        // Empty keys are skipped, so gaps close: with only File1 and File3 set, they become
        // entries 0 and 1.
        if (!path.empty())
            m_paths.push_back(path);
    }
}

bool RecentFileList::WriteList(SettingsStore& settings) const
{
    // Each call below stands before "&& saved", so one failure does not stop the later keys.
    bool saved = true;
    for (size_t i = 0; i < m_size; ++i) {
        if (i < m_paths.size())
            saved = settings.WriteProfileString(kSection, keyOf(i), m_paths[i]) && saved;
        else if (settings.HasValue(kSection, keyOf(i)))
            saved = settings.DeleteValue(kSection, keyOf(i)) && saved;
    }
    return saved;
}

void RecentFileList::Add(const std::string& path)
{
    // Erasing first keeps a path from appearing twice; the comparison is exact, so case counts.
    std::erase(m_paths, path);
    m_paths.insert(m_paths.begin(), path);
    if (m_paths.size() > m_size)
        m_paths.resize(m_size);
}

void RecentFileList::Remove(size_t index)
{
    if (index < m_paths.size())
        m_paths.erase(m_paths.begin() + static_cast<std::ptrdiff_t>(index));
}

std::string RecentFileList::Entry(size_t index) const
{
    return index < m_paths.size() ? m_paths[index] : std::string();
}

} // namespace td
