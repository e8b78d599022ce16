#pragma once
// What the settings root holds for a member whose class is not registered (a program or
// test built without it): a settings record that answers the member's type id and
// keyword, counts as supported by every terminal, and keeps the lines of its project-file
// section that are not base fields (nested subsections included) exactly as read, to
// write them back unchanged. So a project saved there loses none of the member's
// settings.

#include "setup/DSetupObject.h"

#include <string>
#include <vector>

namespace td {

class UnregisteredSetupMember : public DSetupObject {
public:
    explicit UnregisteredSetupMember(int32_t typeId) : m_typeId(typeId) {}

    int32_t GetTypeId() const override { return m_typeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<UnregisteredSetupMember>(m_typeId); }
    bool IsSupportedByTerminal() const override { return true; }
    void CopyFrom(const DBase& other) override;
    bool IsEqualTo(const DBase& other) const override;
    void Serialize(BinaryArchive& archive) override;
    bool ExportFields(TextArchive& archive) const override;
    // Base fields are read as such until the first nested section; every other line up to
    // the next section that is not nested is kept, blank lines at its end excepted.
    bool ImportText(TextArchive& archive) override;

    const std::vector<std::string>& GetLines() const { return m_lines; }

private:
    int32_t m_typeId;
    std::vector<std::string> m_lines;
};

} // namespace td
