#pragma once
// One entry of a controller's alarm import list: another project whose alarms are
// exchanged through the tag server, the JDTP station and server under which it is
// reached, and whether its alarms are imported automatically. No converter is involved.

#include "core/DBase.h"

namespace td {

class DAlarmImportProject : public DBase {
public:
    static constexpr int32_t kTypeId = 134;

    class ProjectNameField : public DString {
    public:
        const char* GetKeyword() const override { return "ProjectName"; }
    };
    class AutoImportField : public DBoolean {
    public:
        const char* GetKeyword() const override { return "AutoImport"; }
    };
    class StationNoField : public DInteger {
    public:
        const char* GetKeyword() const override { return "StationNo"; }
    };
    class JDTPServerField : public DInteger {
    public:
        const char* GetKeyword() const override { return "JDTPServer"; }
    };

    DAlarmImportProject();
    DAlarmImportProject(const DAlarmImportProject& other);
    DAlarmImportProject& operator=(const DAlarmImportProject&) = delete;

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);
    void SetDefaults();
    // Base part and the four fields of other, then the compiled size.
    void Assign(const DAlarmImportProject& other);

    // Object protocol.
    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DAlarmImportProject>(); }
    void Init() override;
    bool IsSupportedByTerminal() const override { return true; }
    void CopyFrom(const DBase& other) override;
    bool IsEqualTo(const DBase& other) const override;
    void Serialize(BinaryArchive& archive) override;
    bool ExportFields(TextArchive& archive) const override;
    bool ImportField(TextArchive& archive) override;
    FieldEnumerator GetFieldEnumerator(int32_t level) const override;
    bool OnTerminalChange(bool apply) override;
    // The type's display name directly followed by the project name.
    void GetTypeDisplayName(std::string& name) const override;

    ProjectNameField projectName;
    AutoImportField autoImport;
    StationNoField stationNo;
    JDTPServerField jdtpServer;
};

} // namespace td
