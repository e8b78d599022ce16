#pragma once
// One network user account of the terminal: a user name, a password and four access
// rights (serial connect, terminal controller, FTP write, FTP read). The model's net
// account converter decides which rights it offers; a right it does not offer keeps its
// value but is neither written, sent nor printed.

#include "compiler/settings/TOSetupNetAccount.h"
#include "core/DBase.h"
#include "core/DDataField.h"

#include <array>
#include <memory>

namespace td {

class DSetupNetAccount : public DBase {
public:
    static constexpr int32_t kTypeId = 133;
    static constexpr int32_t kAccessRights = 4;

    class Username : public DString {
    public:
        const char* GetKeyword() const override { return "Username"; }
        size_t GetMaxLength() const override;
    };
    class Password : public DString {
    public:
        const char* GetKeyword() const override { return "Password"; }
        size_t GetMaxLength() const override;
    };
    // Right 0 "SerialConnect", 1 "TerminalController", 2 "FTPWrite", 3 "FTPRead".
    class Accessright : public DBoolean {
    public:
        const char* GetKeyword() const override { return m_keyword; }
        bool IsSupported() const override;
        void SetIndex(int32_t index);
        int32_t GetIndex() const { return m_index; }

    private:
        const char* m_keyword = "";
        int32_t m_index = 0;
    };

    // Applies the converter's defaults of the rights when the model has one.
    DSetupNetAccount();

    static TOSetupNetAccount* Converter();
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    int32_t GetAccessRightCount() const { return kAccessRights; }
    // Whether the model offers right index; when it does, its value goes to `value`.
    bool GetAccessRight(int32_t index, bool* value = nullptr) const;
    // Sets right index, offered or not.
    void SetAccessRight(int32_t index, bool value);

    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DSetupNetAccount>(); }
    void CopyFrom(const DBase& other) override;
    bool IsEqualTo(const DBase& other) const override;
    void Serialize(BinaryArchive& archive) override;
    bool ExportFields(TextArchive& archive) const override;
    bool ImportField(TextArchive& archive) override;
    FieldEnumerator GetFieldEnumerator(int32_t level) const override;
    bool Check(DBase* context) override;
    // The account block; the password is shown masked.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    Username username;
    Password password;
    std::array<Accessright, kAccessRights> accessRights;
};

} // namespace td
