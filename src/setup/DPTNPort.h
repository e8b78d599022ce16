#pragma once
// The printer/transparent/no-protocol port of older terminal models: the common port and
// line and a station number. Its defaults take the other serial port than the controller
// port's, with the controller port's line settings.

#include "setup/DCommPort.h"

namespace td {

class DPTNPort : public DCommPort {
public:
    static constexpr int32_t kTypeId = 101;

    class StationField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "Station"; }
        bool IsSupported() const override;
        bool IsInRange(uint32_t value) const override;
    };

    DPTNPort();
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DPTNPort>(); }
    bool IsSupportedByTerminal() const override;
    void Init() override;
    void CopyFrom(const DBase& other) override;
    bool IsEqualTo(const DBase& other) const override;
    void Serialize(BinaryArchive& archive) override;
    bool ExportFields(TextArchive& archive) const override;
    bool ImportField(TextArchive& archive) override;
    FieldEnumerator GetFieldEnumerator(int32_t level) const override;
    bool Check(DBase* context) override;
    bool OnTerminalChange(bool apply) override;
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    StationField station;

private:
    void applyDefaults();
};

void RegisterPTNPortType();

} // namespace td
