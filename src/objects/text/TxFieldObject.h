#pragma once
// The object protocol of a dynamic text object with a field list of its own, written once:
// the converter family of the object's type on the current model gives a new object the
// model's defaults and checks it (TxFieldObjectImpl.h defines those questions for the
// source file of each class, which instantiates the template),
// copy, compare, archive, text export and import and the field enumerator run the text
// object's part and then the class's list, and each of them refreshes what the object
// derives from its fields (its width).

#include "platform/BinaryArchive.h"
#include "core/ChildSections.h"
#include "core/ReportCheckResult.h"
#include "core/TerminalChangeFields.h"
#include "core/Validation.h"
#include "core/VerifySeam.h"
#include "objects/text/DTxDynamic.h"

#include <memory>

namespace td {

template <class Self, class Family>
class TxFieldObject : public DTxDynamic {
public:
    using DTxDynamic::DTxDynamic;

    int32_t GetTypeId() const override { return Self::kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<Self>(); }
    bool IsSupportedByTerminal() const override { return HasConverter(); }

    void Init() override
    {
        DBase::Init();
        ApplyDefaults();
        Refresh();
    }
    void CopyFrom(const DBase& other) override
    {
        CopyTxObjectFrom(other);
        if (dynamic_cast<const Self*>(&other))
            CopyFieldList(*this, other, &Self::EnumerateFields);
        Refresh();
        ComputeSize();
    }
    // Same type, row and column and equal own fields; with the verification list recording
    // every difference, the own fields are compared also when the place differs.
    bool IsEqualTo(const DBase& other) const override
    {
        bool result = IsEqualTxObject(other);
        if (other.GetTypeId() == Self::kTypeId && (result || IsValidateAll()))
            result = CompareFieldList(*this, other, &Self::EnumerateFields) && result;
        return AddVerifyPointIfFailed(*this, result, {});
    }
    void Serialize(BinaryArchive& archive) override
    {
        DTxObject::Serialize(archive);
        SerializeFieldList(archive, *this, &Self::EnumerateFields);
        if (archive.IsLoading()) {
            AfterFieldsChanged();
            Refresh();
        }
    }
    bool ExportFields(TextArchive& archive) const override
    {
        return DTxObject::ExportFields(archive) && ExportFieldList(archive, *this, &Self::EnumerateFields);
    }
    bool ImportField(TextArchive& archive) override
    {
        if (!ImportFieldList(archive, *this, &Self::EnumerateFields))
            return DTxObject::ImportField(archive);
        AfterFieldsChanged();
        Refresh();
        return true;
    }
    bool OnTerminalChange(bool apply) override
    {
        const bool changed = TerminalChangeFields(apply, *this, &Self::EnumerateFields);
        if (apply)
            AfterFieldsChanged();
        return changed;
    }
    FieldEnumerator GetFieldEnumerator(int32_t level) const override
    {
        if (level == 0)
            return &Self::EnumerateFields;
        if (level < 0)
            return nullptr;
        return DTxObject::GetFieldEnumerator(level - 1);
    }
    // The converter's test of the whole object, reported; then the signal test of the class.
    bool Check(DBase*) override
    {
        const bool passed = HasConverter() && CheckValidationCode(CheckObject());
        ReportCheckResult(*this, passed);
        return CheckSignal() && passed;
    }
    // The converter's test of the whole object: a validation code, 0 without a converter;
    // failing (when given) names the field the converter refuses.
    int32_t CheckObject(DDataField** failing = nullptr);

protected:
    // The converter of the class on the current model; null where the model has none.
    static Family* Converter();
    bool HasConverter() const { return Converter() != nullptr; }
    // The converter's defaults of the model; nothing without a converter.
    void ApplyDefaults();
    // The test of the object's signal while the project test runs; true where it has none.
    virtual bool CheckSignal() { return true; }
    // Runs after the fields were loaded, imported or changed for a new model.
    virtual void AfterFieldsChanged() {}
};

} // namespace td
