/*
 * Holds the password settings and ties them to the password converter of the terminal model. The
 * fields keep only values; whether a field is supported and whether a text is acceptable is asked
 * of the converter at the moment of the question. EnumerateFields gives every field a number, and
 * copying, serializing, text export and import, terminal changes and comparison all walk that one
 * numbering. Without a converter the fields count as unsupported, there are no levels and Check
 * passes.
 */
#include "objects/lists/DPassword.h"

#include "compiler/blocks/TOPassword.h"
#include "core/ChildSections.h"
#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "core/ReportCheckResult.h"
#include "core/TabStopsScope.h"
#include "core/TerminalChangeFields.h"
#include "core/TypeRegistry.h"
#include "core/VerifySeam.h"
#include "platform/Numbers.h"

#include <algorithm>

namespace td {

namespace {

// Looked up at each use and not stored in the object. Null means that there is no password
// converter, and each caller here tests for it.
TOPassword* converter()
{
    return GetFamilyConverter<TOPassword>(DPassword::kTypeId);
}

// Whether the model has a password converter that answers pred.
template <class Predicate>
bool supports(Predicate predicate)
{
    // The predicate is a pointer to a TOPassword member function, so one helper serves all the
    // optional features.
    TOPassword* c = converter();
    return c && (c->*predicate)();
}

// The converter's verdict on a candidate holding text; no converter accepts nothing.
template <class Field, class Check>
bool accepts(Check check, std::string_view text)
{
    // The text is tried on a temporary field of the same class, so asking about a text leaves the
    // object's own field as it is.
    Field candidate;
    candidate.SetText(text);
    return IsValueAcceptedBy<TOPassword>(DPassword::kTypeId, check, candidate);
}

// Shared by the level passwords and the run password, so both have the same limit; 0 without a
// converter.
size_t maxPasswordLength()
{
    TOPassword* c = converter();
    return c ? static_cast<size_t>(c->GetMaxPasswordLength()) : 0;
}

} // namespace

// ---- fields --------------------------------------------------------------------------------

bool DPassword::IOLoginField::IsSupported() const { return converter() != nullptr; }
bool DPassword::IOLoginField::IsValidText(std::string_view text) const
{
    return accepts<IOLoginField>(&TOPassword::CheckIOLogin, text);
}
bool DPassword::IOLogoutField::IsSupported() const { return converter() != nullptr; }
bool DPassword::IOLogoutField::IsValidText(std::string_view text) const
{
    return accepts<IOLogoutField>(&TOPassword::CheckIOLogout, text);
}
bool DPassword::PasswordField::IsSupported() const { return converter() != nullptr; }
bool DPassword::PasswordField::IsValidText(std::string_view text) const
{
    return accepts<PasswordField>(&TOPassword::CheckPassword, text);
}
size_t DPassword::PasswordField::GetMaxLength() const { return maxPasswordLength(); }
bool DPassword::NameField::IsSupported() const { return converter() != nullptr; }
bool DPassword::TimeoutLimitField::IsSupported() const { return converter() != nullptr; }
bool DPassword::TimeoutLimitField::IsInRange(uint32_t value) const
{
    // No comparison with the 99 of GetMax() is made here; the converter's answer is the result.
    TimeoutLimitField candidate;
    candidate.SetValue(value);
    return IsValueAcceptedBy<TOPassword>(kTypeId, &TOPassword::CheckTimeoutLimit, candidate);
}
bool DPassword::ConfirmTextField::IsSupported() const { return supports(&TOPassword::IsConfirmTextSupported); }
bool DPassword::ConfirmTextField::IsValidText(std::string_view text) const
{
    return accepts<ConfirmTextField>(&TOPassword::CheckConfirmText, text);
}
size_t DPassword::ConfirmTextField::GetMaxLength() const
{
    TOPassword* c = converter();
    return c ? static_cast<size_t>(c->GetMaxConfirmTextLength()) : 0;
}
bool DPassword::IOCurrentLevelField::IsSupported() const
{
    return supports(&TOPassword::IsIOCurrentLevelSupported);
}
bool DPassword::IOCurrentLevelField::IsValidText(std::string_view text) const
{
    return accepts<IOCurrentLevelField>(&TOPassword::CheckIOCurrentLevel, text);
}
bool DPassword::PasswordRunProgField::IsSupported() const
{
    return supports(&TOPassword::IsPasswordRunProgSupported);
}
bool DPassword::PasswordRunProgField::IsValidText(std::string_view text) const
{
    return accepts<PasswordRunProgField>(&TOPassword::CheckPasswordRunProg, text);
}
size_t DPassword::PasswordRunProgField::GetMaxLength() const { return maxPasswordLength(); }
bool DPassword::IOLoginLevelField::IsSupported() const { return supports(&TOPassword::IsIOLoginLevelSupported); }
bool DPassword::IOLoginLevelField::IsValidText(std::string_view text) const
{
    return accepts<IOLoginLevelField>(&TOPassword::CheckIO, text);
}
bool DPassword::AutoLoginField::IsSupported() const { return supports(&TOPassword::IsAutoLoginSupported); }

// ---- the object ----------------------------------------------------------------------------

DPassword::DPassword()
{
    applyConverterDefaults();
}

// Runs from the constructor and from Init. Without a converter the fields keep the values they
// already have.
void DPassword::applyConverterDefaults()
{
    if (TOPassword* c = converter())
        c->SetDefaults(*this);
}

// Maps a running number to a field. With eight levels, 0 and 1 are the login and logout signals, 2
// to 9 the passwords, 10 to 17 the names, 18 the timeout, 19 to 26 the confirm texts, and 27 to 30
// the four remaining single fields; from 31 on the answer is false and the reference stays empty.
// A field inserted in the middle shifts the number of each one after it, for every user of the
// numbering.
bool DPassword::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    *ref = FieldRef();
    auto& password = static_cast<DPassword&>(object);
    // The three arrays together take 3 * 8 = 24 numbers, so the first single field behind them has
    // number 3 + 24 = 27.
    constexpr int kArrays = 3 * kLevels;
    if (n == 0) {
        ref->field = &password.ioLogin;
    } else if (n == 1) {
        ref->field = &password.ioLogout;
    } else if (n < 2 + kLevels) {
        ref->field = &password.passwords[n - 2];
        // The index is the position in the array, counted from 0: number 4 is passwords[2], the
        // password of level 3.
        ref->index = n - 2;
    } else if (n < 2 + 2 * kLevels) {
        ref->field = &password.names[n - 2 - kLevels];
        ref->index = n - 2 - kLevels;
    } else if (n == 2 + 2 * kLevels) {
        ref->field = &password.timeoutLimit;
    } else if (n < 3 + kArrays) {
        ref->field = &password.confirmTexts[n - 3 - 2 * kLevels];
        // Number 19 gives 19 - 3 - 16 = 0, the first confirm text.
        ref->index = n - 3 - 2 * kLevels;
    } else if (n == 3 + kArrays) {
        ref->field = &password.ioCurrentLevel;
    } else if (n == 4 + kArrays) {
        ref->field = &password.passwordRunProg;
    } else if (n == 5 + kArrays) {
        ref->field = &password.ioLoginLevel;
    } else if (n == 6 + kArrays) {
        ref->field = &password.autoLogin;
    } else {
        return false;
    }
    return true;
}

int32_t DPassword::GetLevelCount() const
{
    TOPassword* c = converter();
    return c ? c->GetLevelCount() : 0;
}

void DPassword::Assign(const DPassword& other)
{
    // The size is computed last because it has to see the copied fields, not the old ones.
    CopyBaseFrom(other);
    CopyFieldList(*this, other, &DPassword::EnumerateFields);
    ComputeSize();
}

void DPassword::Init()
{
    DBase::Init();
    // Comes after the base class's Init so that the converter's defaults have the last word.
    applyConverterDefaults();
}

void DPassword::CopyFrom(const DBase& other)
{
    // An object of another type is ignored without any sign to the caller.
    if (const auto* password = dynamic_cast<const DPassword*>(&other))
        Assign(*password);
}

void DPassword::Serialize(BinaryArchive& archive)
{
    DBase::Serialize(archive);
    SerializeFieldList(archive, *this, &DPassword::EnumerateFields);
}

bool DPassword::ExportFields(TextArchive& archive) const
{
    return DBase::ExportFields(archive) && ExportFieldList(archive, *this, &DPassword::EnumerateFields);
}

bool DPassword::ImportField(TextArchive& archive)
{
    // The object's own fields get the first try; the base class is asked only when none of them
    // took the entry.
    return ImportFieldList(archive, *this, &DPassword::EnumerateFields) || DBase::ImportField(archive);
}

FieldEnumerator DPassword::GetFieldEnumerator(int32_t level) const
{
    if (IsOwnFieldLevel(level))
        return &DPassword::EnumerateFields;
    if (IsBelowFieldLevels(level))
        return nullptr;
    // A level that is neither this class's own nor below it belongs to the base class, which
    // counts one level fewer.
    return DBase::GetFieldEnumerator(level - 1);
}

bool DPassword::OnTerminalChange(bool apply)
{
    return TerminalChangeFields(apply, *this, &DPassword::EnumerateFields);
}

bool DPassword::Check(DBase*)
{
    TOPassword* c = converter();
    if (!c)
        return true;
    return ReportCheckResult(*this, CheckValidationCode(c->CheckAll(*this, nullptr)));
}

bool DPassword::IsEqualTo(const DBase& other) const
{
    // The level comments are the designer's notes: they never make two settings differ.
    const auto* password = dynamic_cast<const DPassword*>(&other);
    // A successful cast alone is not enough: an object of a derived class passes it too, so the
    // types are compared as well.
    bool result = IsSameType(other);
    if (password) {
        // A type mismatch ends the comparison at once, except in validate-all mode, where the
        // fields are still compared.
        if (!result && !IsValidateAll())
            return AddVerifyPointIfFailed(*this, false, std::string());
        // Works on a copy because this object must not change. The copy takes over the other
        // side's names, so "Service" against "Operator" makes no difference, while a differing
        // password still does.
        DPassword copy;
        copy.Assign(*this);
        for (int32_t n = 0; n < kLevels; ++n)
            copy.names[n].CopyFrom(password->names[n]);
        // The field comparison stands left of && so that it runs even when result is already
        // false.
        result = CompareFieldList(copy, *password, &DPassword::EnumerateFields) && result;
    }
    return AddVerifyPointIfFailed(*this, result, std::string());
}

void RegisterPasswordType()
{
    TypeRegistry::SetFactory(DPassword::kTypeId, [] { return static_cast<DBase*>(new DPassword); });
}


// ---- print-out -----------------------------------------------------------------------------

bool DPassword::PrintStartsNewPage(PrintContext& page, const PrintRange&)
{
    // Both page rules apply only outside table mode.
    return !page.IsTableMode();
}

bool DPassword::PrintKeepsTogether(PrintContext& page, const PrintRange&)
{
    return !page.IsTableMode();
}

bool DPassword::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    TabStopsScope tabs(page, {9, 40, 20, 20});
    // Whether a password is set shows; the password itself stays in the file and the
    // terminal.
    auto masked = [](const DString& text) { return text.Get().empty() ? std::string() : std::string("********"); };
    if (!page.PrintDoubleSeparator() || !page.PrintHeading("Passwords") || !page.PrintSeparator())
        return false;
    // Levels count from 1 on paper and from 0 in the array. The minimum keeps the index inside the
    // array should a converter report more than eight levels, and a count of 0 prints no line. A
    // set password prints as eight asterisks whatever its length, so the length does not show
    // either.
    for (int32_t level = 1; level <= std::min(GetLevelCount(), kLevels); ++level)
        if (!page.PrintLabelValue(FormatC("Password sec. level%4d", level), masked(passwords[level - 1])))
            return false;
    if (!PrintIOField(page, "Login signal", ioLogin, std::string()) ||
        !PrintIOField(page, "Logout signal", ioLogout, std::string()) ||
        !PrintIOField(page, "Current level reg", ioCurrentLevel, std::string()))
        return false;
    // An unsupported timeout is left out and does not make the print-out fail.
    if (timeoutLimit.IsSupported() &&
        !page.PrintLabelValue("Timout limit", FormatC("%u", timeoutLimit.GetValue()) + " minutes"))
        return false;
    return page.PrintLabelValue("Password RUN->PROG", masked(passwordRunProg));
}

} // namespace td
