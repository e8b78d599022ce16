#pragma once
// The project's passwords object: the password, comment and confirm question of each of
// the eight security levels, the login and logout signals, the login timeout, the
// registers of the current and the login level, the password that switches the terminal
// from run to programming mode, and automatic login. What a model supports and accepts of
// it is its password converter's matter (compiler/blocks/TOPassword.h).

#include "core/DBase.h"
#include "core/fields/DFName.h"
#include "core/fields/DFPassword.h"
#include "core/fields/DIOValue.h"

#include <array>

namespace td {

class DPassword : public DBase {
public:
    static constexpr int32_t kTypeId = 10;
    static constexpr int32_t kLevels = 8;

    class IOLoginField : public DIOValue {
    public:
        const char* GetKeyword() const override { return "IOLogin"; }
        bool IsSupported() const override;
        bool IsValidText(std::string_view text) const override;
    };
    class IOLogoutField : public DIOValue {
    public:
        const char* GetKeyword() const override { return "IOLogout"; }
        bool IsSupported() const override;
        bool IsValidText(std::string_view text) const override;
    };
    class PasswordField : public DFPassword {
    public:
        bool IsSupported() const override;
        bool IsValidText(std::string_view text) const override;
        size_t GetMaxLength() const override;
    };
    class NameField : public DFName {
    public:
        bool IsSupported() const override;
        size_t GetMaxLength() const override { return 40; }
    };
    class TimeoutLimitField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "TimeoutLimit"; }
        bool IsSupported() const override;
        uint32_t GetMax() const override { return 99; }
        // The converter alone decides; the maximum only bounds what dialogs offer.
        bool IsInRange(uint32_t value) const override;
    };
    class ConfirmTextField : public DString {
    public:
        const char* GetKeyword() const override { return "ConfirmText"; }
        bool IsSupported() const override;
        bool IsValidText(std::string_view text) const override;
        size_t GetMaxLength() const override;
    };
    class IOCurrentLevelField : public DIOValue {
    public:
        const char* GetKeyword() const override { return "IOCurrentLevel"; }
        bool IsSupported() const override;
        bool IsValidText(std::string_view text) const override;
    };
    class PasswordRunProgField : public DString {
    public:
        const char* GetKeyword() const override { return "PasswordRunProg"; }
        bool IsSupported() const override;
        bool IsValidText(std::string_view text) const override;
        size_t GetMaxLength() const override;
    };
    class IOLoginLevelField : public DIOValue {
    public:
        const char* GetKeyword() const override { return "IOLoginLevel"; }
        bool IsSupported() const override;
        bool IsValidText(std::string_view text) const override;
    };
    class AutoLoginField : public DBoolean {
    public:
        const char* GetKeyword() const override { return "AutoLogin"; }
        bool IsSupported() const override;
    };

    // The fields with their defaults, then the converter's defaults when there is one.
    DPassword();
    DPassword(const DPassword&) = delete;
    DPassword& operator=(const DPassword&) = delete;

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // The number of security levels; 0 without a password converter.
    int32_t GetLevelCount() const;
    // Base part and every field of other, then the compiled size.
    void Assign(const DPassword& other);

    // Object protocol.
    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DPassword>(); }
    void Init() override;
    void CopyFrom(const DBase& other) override;
    void Serialize(BinaryArchive& archive) override;
    bool ExportFields(TextArchive& archive) const override;
    bool ImportField(TextArchive& archive) override;
    FieldEnumerator GetFieldEnumerator(int32_t level) const override;
    bool OnTerminalChange(bool apply) override;
    // Passes without a converter; otherwise the converter's check of every field.
    bool Check(DBase* context) override;
    // Equal regardless of the level comments.
    bool IsEqualTo(const DBase& other) const override;
    bool PrintStartsNewPage(PrintContext& page, const PrintRange& range) override;
    bool PrintKeepsTogether(PrintContext& page, const PrintRange& range) override;
    // The levels' passwords (masked: a print-out lies about on desks), the signals, the
    // timeout and the run password.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    IOLoginField ioLogin;
    IOLogoutField ioLogout;
    std::array<PasswordField, kLevels> passwords;
    std::array<NameField, kLevels> names;
    TimeoutLimitField timeoutLimit;
    std::array<ConfirmTextField, kLevels> confirmTexts;
    IOCurrentLevelField ioCurrentLevel;
    PasswordRunProgField passwordRunProg;
    IOLoginLevelField ioLoginLevel;
    AutoLoginField autoLogin;

private:
    void applyConverterDefaults();
};

// Fills the type registry's factory of the passwords object.
void RegisterPasswordType();

} // namespace td
