/*
 * Holds one network account and lets the model's converter decide on text limits, defaults,
 * offered rights and validity. The user name, the password and the four rights form one numbered
 * list, which copying, comparing, archiving and import share. A right is known by its index, which
 * selects its keyword, its printed caption and the question put to the converter. The constructor
 * must therefore number the rights before anything else uses them.
 */
#include "setup/DSetupNetAccount.h"

#include "core/ChildSections.h"
#include "core/PrintContext.h"
#include "core/ReportCheckResult.h"
#include "core/Validation.h"
#include "platform/CodePage.h"
#include "platform/StringTable.h"
#include "setup/NetPasswordMask.h"

namespace td {

namespace {

constexpr const char* kRightKeywords[DSetupNetAccount::kAccessRights] = {"SerialConnect", "TerminalController",
                                                                        "FTPWrite", "FTPRead"};
// Entry n belongs to the same right as entry n of the keywords. The caption numbers do not ascend,
// so they cannot be worked out from the index.
constexpr uint32_t kRightCaptions[DSetupNetAccount::kAccessRights] = {17645, 17646, 17642, 17643};
constexpr uint32_t kUserNameCaption = 17640;
constexpr uint32_t kPasswordCaption = 17641;
constexpr uint32_t kEnabled = 17648;
constexpr uint32_t kDisabled = 17649;

// The limit belongs to the current model and is asked for on each call. Without a converter it is
// 0.
size_t textLimit()
{
    TOSetupNetAccount* rules = DSetupNetAccount::Converter();
    return rules ? size_t(rules->GetMaxTextLength()) : 0;
}

} // namespace

size_t DSetupNetAccount::Username::GetMaxLength() const { return textLimit(); }
size_t DSetupNetAccount::Password::GetMaxLength() const { return textLimit(); }

bool DSetupNetAccount::Accessright::IsSupported() const
{
    TOSetupNetAccount* rules = Converter();
    return rules && rules->IsAccessRightSupported(m_index);
}

// The index must be 0 to 3, since it goes into the keyword table without a test. The keyword
// points to constant text, so nothing has to be freed.
void DSetupNetAccount::Accessright::SetIndex(int32_t index)
{
    m_index = index;
    m_keyword = kRightKeywords[index];
}

DSetupNetAccount::DSetupNetAccount()
{
    // A fresh right has index 0 and an empty keyword. The numbering comes before SetDefaults, so
    // that the converter already sees four distinct rights.
    for (int32_t n = 0; n < kAccessRights; ++n)
        accessRights[size_t(n)].SetIndex(n);
    if (TOSetupNetAccount* rules = Converter())
        rules->SetDefaults(*this);
}

TOSetupNetAccount* DSetupNetAccount::Converter()
{
    return GetFamilyConverter<TOSetupNetAccount>(kTypeId);
}

bool DSetupNetAccount::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DSetupNetAccount&>(object);
    *ref = FieldRef();
    // Numbers 0 and 1 are the texts and 2-5 the rights, so n = 4 is right 2, "FTPWrite". For any
    // other number the reference stays empty, which makes the result false.
    if (n == 0)
        ref->field = &self.username;
    else if (n == 1)
        ref->field = &self.password;
    else if (n >= 2 && n < 2 + kAccessRights)
        ref->field = &self.accessRights[size_t(n - 2)];
    return ref->field != nullptr;
}

// When the result is false, `value` is not written, so a caller must test the result or set the
// variable beforehand.
bool DSetupNetAccount::GetAccessRight(int32_t index, bool* value) const
{
    if (index < 0 || index >= kAccessRights || !accessRights[size_t(index)].IsSupported())
        return false;
    if (value)
        *value = accessRights[size_t(index)].GetValue();
    return true;
}

void DSetupNetAccount::SetAccessRight(int32_t index, bool value)
{
    if (index >= 0 && index < kAccessRights)
        accessRights[size_t(index)].SetValue(value);
}

void DSetupNetAccount::CopyFrom(const DBase& other)
{
    CopyBaseFrom(other);
    CopyFieldList(*this, other, &EnumerateFields);
}

bool DSetupNetAccount::IsEqualTo(const DBase& other) const
{
    const bool equal = IsSameType(other) && CompareFieldList(*this, other, &EnumerateFields);
    // The outcome passes through AddVerifyPointIfFailed, and what that returns is the answer.
    return AddVerifyPointIfFailed(*this, equal, std::string());
}

void DSetupNetAccount::Serialize(BinaryArchive& archive)
{
    DBase::Serialize(archive);
    SerializeFieldList(archive, *this, &EnumerateFields);
}

bool DSetupNetAccount::ExportFields(TextArchive& archive) const
{
    return DBase::ExportFields(archive) && ExportFieldList(archive, *this, &EnumerateFields);
}

bool DSetupNetAccount::ImportField(TextArchive& archive)
{
    return ImportFieldList(archive, *this, &EnumerateFields) || DBase::ImportField(archive);
}

FieldEnumerator DSetupNetAccount::GetFieldEnumerator(int32_t level) const
{
    return IsOwnFieldLevel(level) ? &EnumerateFields : nullptr;
}

bool DSetupNetAccount::Check(DBase*)
{
    TOSetupNetAccount* rules = Converter();
    DDataField* field = nullptr;
    // Without a converter the check reports a failure, whereas the multi-language settings pass in
    // that case.
    return ReportCheckResult(*this, rules && CheckValidationCode(rules->CheckAll(*this, &field)));
}

// Stops at the first line the page does not take and returns false. The password is masked before
// it is handed to the page.
bool DSetupNetAccount::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    std::string name;
    GetTypeDisplayName(name);
    if (!page.PrintLabelValueMode(OemToAnsi(name), std::string(), PrintContext::kLabelMode) ||
        !page.PrintLabelValue(LoadResString(kUserNameCaption), username.Get()) ||
        !page.PrintLabelValue(LoadResString(kPasswordCaption), MaskedPassword(password.Get())))
        return false;
    for (int32_t n = 0; n < kAccessRights; ++n) {
        bool value = false;
        // GetAccessRight is false for a right the model does not offer, so that right is left out
        // without ending the printout.
        if (GetAccessRight(n, &value) &&
            !page.PrintLabelValue(LoadResString(kRightCaptions[n]), LoadResString(value ? kEnabled : kDisabled)))
            return false;
    }
    return true;
}

} // namespace td
