#pragma once
// A data logger (type 145): the terminal samples up to sixteen word signals at an
// interval and keeps a number of samples; signals take a sample at once, erase the log,
// enable logging and report it full. Which fields a model has, their checks and defaults
// are the model's logger converter's (compiler/blocks/TOLogger.h).

#include "core/DBase.h"
#include "core/DDataField.h"
#include "core/fields/DFName.h"
#include "core/fields/DFTimeHMS.h"
#include "core/fields/DIOValue.h"

#include <array>

namespace td {

class DLogger : public DBase {
public:
    static constexpr int32_t kTypeId = 145;
    static constexpr int32_t kLoggedSignals = 16;

    class SignalField : public DIOValue {
    public:
        explicit SignalField(const char* keyword = "IO") : m_keyword(keyword) {}
        const char* GetKeyword() const override { return m_keyword; }
        bool IsSupported() const override;
        bool IsValidText(std::string_view text) const override;

    private:
        const char* m_keyword;
    };
    class NameField : public DFName {
    public:
        bool IsValidText(std::string_view text) const override;
        size_t GetMaxLength() const override { return 8; }
    };
    class SampleCountField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "SampleCount"; }
        bool IsValidText(std::string_view text) const override;
    };
    class SampleIntField : public DFTimeHMS {
    public:
        const char* GetKeyword() const override { return "SampleInt"; }
        bool IsValidText(std::string_view text) const override;
    };
    class StoreAllField : public DBoolean {
    public:
        const char* GetKeyword() const override { return "StoreAll"; }
    };
    // 0 to 65534.
    class SampleFullLimitField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "SampleFullLimit"; }
        uint32_t GetMax() const override { return 65534; }
    };

    // The fields, then the converter's defaults where the model has one.
    DLogger();
    DLogger(const DLogger& other);
    DLogger& operator=(const DLogger&) = delete;

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DLogger>(); }
    // The type's name, a blank and the logger's name.
    void GetTypeDisplayName(std::string& name) const override;
    void CopyFrom(const DBase& other) override;
    void Serialize(BinaryArchive& archive) override;
    bool ExportFields(TextArchive& archive) const override;
    bool ImportField(TextArchive& archive) override;
    FieldEnumerator GetFieldEnumerator(int32_t level) const override;
    bool IsEqualTo(const DBase& other) const override;
    bool IsSupportedByTerminal() const override;
    bool OnTerminalChange(bool apply) override;
    // The converter's check of the whole logger; true without a converter.
    bool Check(DBase* context) override;
    // The record of the model's converter; true on a model without one.
    bool Compile(TransferMessage& message) override;
    bool CheckCompile(TransferMessage& message) override;
    // The project opens the logger dialog itself.
    bool EditProperties(bool = false) override { return true; }
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    std::array<SignalField, kLoggedSignals> io;
    NameField name;
    SampleCountField sampleCount;
    SampleIntField sampleInt;
    SignalField sampleNowIO{"SampleNowIO"};
    SignalField eraseIO{"EraseIO"};
    SignalField enableIO{"EnableIO"};
    StoreAllField storeAll;
    SampleFullLimitField sampleFullLimit;
    SignalField sampleFullIO{"SampleFullIO"};
};

} // namespace td
