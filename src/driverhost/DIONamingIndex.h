#pragma once
// The two hashed indexes of a project IO name list: entries by exact address and by
// exact name (letter case matters). The indexes only point at entries the list owns.

#include <cstdint>
#include <string>
#include <unordered_map>

namespace td {

class DIONaming;

class DIONamingIndexBase {
public:
    explicit DIONamingIndexBase(int32_t controller) : m_controller(controller) {}
    virtual ~DIONamingIndexBase() = default;
    DIONamingIndexBase(const DIONamingIndexBase&) = delete;
    DIONamingIndexBase& operator=(const DIONamingIndexBase&) = delete;

    // Files the entry under its key, in place of an entry already under that key.
    virtual void Add(DIONaming* entry);
    // Takes the entry out. A key that now points at another entry stays with that one.
    virtual void Remove(const DIONaming* entry);
    // The entry under the probe's key; null when none.
    virtual DIONaming* Find(const DIONaming& probe) const;

    void RemoveAll() { m_map.clear(); }
    bool IsEmpty() const { return m_map.empty(); }
    int32_t GetController() const { return m_controller; }
    void SetController(int32_t controller) { m_controller = controller; }

protected:
    virtual const std::string& KeyOf(const DIONaming& entry) const = 0;

private:
    std::unordered_map<std::string, DIONaming*> m_map;
    int32_t m_controller;
};

class DIONamingIndexIO : public DIONamingIndexBase {
public:
    using DIONamingIndexBase::DIONamingIndexBase;

protected:
    const std::string& KeyOf(const DIONaming& entry) const override;
};

class DIONamingIndexName : public DIONamingIndexBase {
public:
    using DIONamingIndexBase::DIONamingIndexBase;

protected:
    const std::string& KeyOf(const DIONaming& entry) const override;
};

} // namespace td
