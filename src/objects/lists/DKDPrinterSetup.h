#pragma once
// The project's page settings of the documentation print: the size and place of the page
// header, whether label prompts are bold and whether pictures are printed.

#include "core/DBase.h"
#include "core/DDataField.h"

namespace td {

class DKDPrinterSetup : public DBase {
public:
    static constexpr int32_t kTypeId = 98;
    // Header sizes and places.
    static constexpr int32_t kSmall = 1;
    static constexpr int32_t kLarge = 2;
    static constexpr int32_t kTop = 1;
    static constexpr int32_t kBottom = 2;
    static constexpr int32_t kNone = 3;

    class HeaderSizeField : public DEnumerated {
    public:
        const char* GetKeyword() const override { return "HeaderSize"; }
        int32_t& GetValueStorage() override { return m_value; }
        EnumArray& GetEnumArray() const override;
        int GetEnumCount() const override;

    private:
        int32_t m_value = kLarge;
    };
    class HeaderLocationField : public DEnumerated {
    public:
        const char* GetKeyword() const override { return "HeaderLocation"; }
        int32_t& GetValueStorage() override { return m_value; }
        EnumArray& GetEnumArray() const override;
        int GetEnumCount() const override;

    private:
        int32_t m_value = kBottom;
    };
    class BoldPromptField : public DBoolean {
    public:
        const char* GetKeyword() const override { return "BoldPrompt"; }
    };
    // The graphics choice carries the bold prompt's keyword: files hold the two lines in
    // this order, and reading in order gives the second line to this field.
    class PrintGraphicsField : public DBoolean {
    public:
        const char* GetKeyword() const override { return "BoldPrompt"; }
    };

    DKDPrinterSetup();
    DKDPrinterSetup(const DKDPrinterSetup&) = delete;
    DKDPrinterSetup& operator=(const DKDPrinterSetup&) = delete;

    // The four fields in file order.
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // Object protocol.
    void Serialize(BinaryArchive& archive) override;
    void Init() override;
    void CopyFrom(const DBase& other) override;
    bool Check(DBase*) override { return true; }
    bool IsSupportedByTerminal() const override { return true; }
    int32_t GetTypeId() const override { return kTypeId; }
    bool IsEqualTo(const DBase& other) const override;
    bool ExportFields(TextArchive& archive) const override;
    bool ImportField(TextArchive& archive) override;
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DKDPrinterSetup>(); }
    FieldEnumerator GetFieldEnumerator(int32_t level) const override;

    HeaderSizeField headerSize;
    HeaderLocationField headerLocation;
    BoldPromptField boldPrompt;
    PrintGraphicsField printGraphics;

private:
    void setDefaults();
};

// Fills the type registry's factory of the print settings.
void RegisterPrinterSetupType();

} // namespace td
