#include "driverhost/DIONamingIndex.h"

#include "driverhost/DIONaming.h"

#include <iterator>

namespace td {

void DIONamingIndexBase::Add(DIONaming* entry)
{
    if (entry)
        m_map[KeyOf(*entry)] = entry;
}

void DIONamingIndexBase::Remove(const DIONaming* entry)
{
    if (!entry)
        return;
    const auto it = m_map.find(KeyOf(*entry));
    if (it != m_map.end()) {
        // The key may belong to a later entry with the same key, which stays findable.
        if (it->second == entry)
            m_map.erase(it);
        return;
    }
    // The entry's key changed since it was filed: find it by what it points at.
    for (auto at = m_map.begin(); at != m_map.end(); ++at) {
        if (at->second == entry) {
            m_map.erase(at);
            return;
        }
    }
}

DIONaming* DIONamingIndexBase::Find(const DIONaming& probe) const
{
    const auto it = m_map.find(KeyOf(probe));
    return it == m_map.end() ? nullptr : it->second;
}

const std::string& DIONamingIndexIO::KeyOf(const DIONaming& entry) const
{
    return entry.GetIOAddress();
}

const std::string& DIONamingIndexName::KeyOf(const DIONaming& entry) const
{
    return entry.GetIOName();
}

} // namespace td
