#pragma once
// One controller data exchange channel: on a trigger signal or at an interval the terminal
// copies an area of one controller into an area of the other. What a model allows is its
// data exchange converter's matter (compiler/blocks/TODDX.h).

#include "core/DBase.h"
#include "core/DDataField.h"
#include "core/fields/DIOValue.h"

namespace td {

class TODDX;

class DDriverDataExchange : public DBase {
public:
    static constexpr int32_t kTypeId = 11;

    // The converter's check of one of the four IO fields.
    using IOCheck = int32_t (TODDX::*)(DIOValue& io);

    class NumberField : public DUnsigned {
    public:
        explicit NumberField(const char* keyword) : m_keyword(keyword) {}
        const char* GetKeyword() const override { return m_keyword; }
        bool IsSupported() const override;

    private:
        const char* m_keyword;
    };
    class SizeField : public NumberField {
    public:
        SizeField() : NumberField("Size") {}
        uint32_t GetMin() const override { return 1; }
        uint32_t GetMax() const override { return 255; }
    };
    class DigitalField : public DBoolean {
    public:
        const char* GetKeyword() const override { return "DigitalChannel"; }
        bool IsSupported() const override;
    };
    // An IO field whose validity the converter's check of that field decides; without a
    // converter no value is valid.
    class IOField : public DIOValue {
    public:
        IOField(const char* keyword, IOCheck check) : m_keyword(keyword), m_check(check) {}
        const char* GetKeyword() const override { return m_keyword; }
        bool IsSupported() const override;
        bool IsValidText(std::string_view text) const override;

    private:
        const char* m_keyword;
        IOCheck m_check;
    };

    // The fields, then the converter's defaults when the model has a converter.
    DDriverDataExchange();
    // The same, then every field of other.
    DDriverDataExchange(const DDriverDataExchange& other);
    DDriverDataExchange& operator=(const DDriverDataExchange&) = delete;

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // Base part and every field of other, then the compiled size.
    void Assign(const DDriverDataExchange& other);

    // Object protocol.
    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DDriverDataExchange>(); }
    void Init() override;
    void CopyFrom(const DBase& other) override;
    void Serialize(BinaryArchive& archive) override;
    bool ExportFields(TextArchive& archive) const override;
    bool ImportField(TextArchive& archive) override;
    FieldEnumerator GetFieldEnumerator(int32_t level) const override;
    bool OnTerminalChange(bool apply) override;
    bool EditProperties(bool = false) override { return true; }
    // True without a converter; else the converter's check of the whole channel.
    bool Check(DBase* context) override;
    bool IsEqualTo(const DBase& other) const override;
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    NumberField channelNumber{"ChannelNumber"};
    DigitalField digitalChannel;
    IOField trigg1_2;
    IOField trigg2_1;
    NumberField interval1_2{"Interval1_2"};
    NumberField interval2_1{"Interval2_1"};
    IOField area1;
    IOField area2;
    SizeField size;

private:
    void applyConverterDefaults();
};

// The data exchange converter of the current terminal; null when the model has none.
TODDX* GetTODDXForCurrentTerminal();

} // namespace td
