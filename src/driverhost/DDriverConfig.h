#pragma once
// The project's copy of one controller's driver configuration strings (controllers 1, 2
// and 8). The driver keeps its configuration only while it is loaded; this copy is saved
// with the project, written back into the driver when the project is opened, and compared
// when projects are verified.

#include "core/DBase.h"
#include "core/DDataField.h"

#include <cstdint>
#include <string>
#include <vector>

namespace td {

class CPLCDriver;

// One configuration string: a name and its value, both as the driver gives them.
struct CConfigString {
    std::string name;
    std::string value;

    // Name and value equal, letter case included.
    bool operator==(const CConfigString& other) const = default;
    // Strings whose name starts with "NoTrans_" (any case) never reach the terminal.
    bool IsNotTransferred() const;
};

class DDriverConfig : public DBase {
public:
    static constexpr int32_t kTypeId = 112;

    class DriverIndexField : public DInteger {
    public:
        const char* GetKeyword() const override { return "DriverIndex"; }
        int32_t GetMin() const override { return 1; }
        int32_t GetMax() const override { return 2; }
    };

    explicit DDriverConfig(int32_t controller = 1);
    DDriverConfig(const DDriverConfig& other, int32_t controller);

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // Sets the controller number and deletes every string.
    void SetController(int32_t controller);
    int32_t GetController() const { return m_driverIndex.GetValue(); }
    // Back to a fresh object of the controller.
    void Reset(int32_t controller);
    void Clear() { m_strings.clear(); }
    uint16_t GetCount() const { return static_cast<uint16_t>(m_strings.size()); }
    const std::vector<CConfigString>& GetStrings() const { return m_strings; }
    void AddString(std::string name, std::string value);

    // The hint with which the views of the active document hear that a controller's
    // configuration was read: an open name list checks its controllers again.
    static constexpr int32_t kReadFromDriverHint = 40;

    // Replaces the strings by the driver's present ones; false without a driver (the
    // list is empty then). Strings the driver does not deliver are skipped. The views of
    // the active document are told with kReadFromDriverHint when the strings changed.
    bool ReadFromDriver(CPLCDriver* driver);
    // Hands every string to the driver in list order; false without a driver.
    bool WriteToDriver(CPLCDriver* driver) const;

    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override;
    void Serialize(BinaryArchive& archive) override;
    void CopyFrom(const DBase& other) override;
    bool IsSupportedByTerminal() const override { return true; }
    bool IsEqualTo(const DBase& other) const override;
    bool ExportText(TextArchive& archive) const override;
    bool ExportFields(TextArchive& archive) const override;
    bool ImportText(TextArchive& archive) override;
    bool ImportField(TextArchive& archive) override;
    void GetTypeDisplayName(std::string& name) const override;
    bool OnTerminalChange(bool) override { return false; }
    FieldEnumerator GetFieldEnumerator(int32_t level) const override;
    // The strings the controller's driver holds now (not the stored list): a heading
    // "Driver configuration <controller>", then a line per string with a value; nothing
    // without a driver.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

private:
    bool compareAll(const DDriverConfig& other) const;
    bool isBaseFieldLine(TextArchive& archive);

    DriverIndexField m_driverIndex;
    std::vector<CConfigString> m_strings;
};

} // namespace td
