#pragma once
// What the settings root holds for a member whose class is not built yet: a settings
// record that answers the member's type id and keyword, counts as supported by every
// terminal, and keeps the lines of its project-file section that are not base fields
// (nested subsections included) exactly as read, to write them back unchanged. So a
// project saved here loses none of the member's settings. Each member's class replaces
// its stand-in as soon as it registers its factory.

#include "setup/DSetupObject.h"

#include <string>
#include <vector>

namespace td {

class SetupMemberStandIn : public DSetupObject {
public:
    explicit SetupMemberStandIn(int32_t typeId) : m_typeId(typeId) {}

    int32_t GetTypeId() const override { return m_typeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<SetupMemberStandIn>(m_typeId); }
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
