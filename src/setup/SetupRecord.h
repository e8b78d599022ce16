#pragma once
// The mechanical part every settings record with a converter family shares: its type id
// and creation, copy, comparison, archive and project-file form over the record's field
// enumerator (Self::EnumerateFields) after those of its base, support by the terminal (the
// model has a converter of the family), the model's defaults at construction and Init, the
// check of all fields through the converter, and the terminal change that resets the own
// fields the new model lacks. Self names its type id (kTypeId) and its fields; the family
// gives SetDefaults and CheckAll for Self. Base (DSetupObject unless the record shares
// fields with others) copies, archives and compares its own fields first: its
// IsEqualWithOwnFields compares them and then Self's.
// A record whose type the terminal's type table leaves out names the terminal's getter of
// its converter as Self::kConverterGetter.

#include "compiler/settings/TOSetupObject.h"
#include "core/ChildSections.h"
#include "core/ProjectAccessors.h"
#include "core/ReportCheckResult.h"
#include "core/TerminalChangeFields.h"
#include "core/TypeRegistry.h"
#include "core/Validation.h"
#include "setup/DSetupObject.h"
#include "terminal/Terminal.h"

#include <memory>
#include <string>

namespace td {

template <class Self, class Family, class Base = DSetupObject>
class SetupRecord : public Base {
public:
    // The converter of the current model; null when the model has none.
    static Family* Converter()
    {
        if constexpr (requires { Self::kConverterGetter; }) {
            Terminal* terminal = GetCurrentTerminal();
            return terminal ? dynamic_cast<Family*>((terminal->*Self::kConverterGetter)()) : nullptr;
        } else {
            return GetFamilyConverter<Family>(Self::kTypeId);
        }
    }
    static void Register()
    {
        TypeRegistry::SetFactory(Self::kTypeId, [] { return static_cast<DBase*>(new Self); });
    }

    int32_t GetTypeId() const override { return Self::kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<Self>(); }
    // Self may hide ApplyDefaults with defaults of its own that end in the family's.
    void Init() override
    {
        Base::Init();
        self().ApplyDefaults();
    }
    void CopyFrom(const DBase& other) override
    {
        Base::CopyFrom(other);
        if (dynamic_cast<const Self*>(&other))
            DBase::CopyFieldList(*this, other, &Self::EnumerateFields);
    }
    bool IsEqualTo(const DBase& other) const override
    {
        return Base::IsEqualWithOwnFields(other, &Self::EnumerateFields);
    }
    void Serialize(BinaryArchive& archive) override
    {
        Base::Serialize(archive);
        DBase::SerializeFieldList(archive, *this, &Self::EnumerateFields);
    }
    bool ExportFields(TextArchive& archive) const override
    {
        return Base::ExportFields(archive) && DBase::ExportFieldList(archive, *this, &Self::EnumerateFields);
    }
    bool ImportField(TextArchive& archive) override
    {
        return DBase::ImportFieldList(archive, *this, &Self::EnumerateFields) || Base::ImportField(archive);
    }
    FieldEnumerator GetFieldEnumerator(int32_t level) const override
    {
        if (DBase::IsOwnFieldLevel(level))
            return &Self::EnumerateFields;
        if (DBase::IsBelowFieldLevels(level))
            return nullptr;
        return Base::GetFieldEnumerator(level - 1);
    }
    bool IsSupportedByTerminal() const override { return Converter() != nullptr; }
    // False without a converter; the result goes to the project check list.
    bool Check(DBase*) override
    {
        Family* rules = Converter();
        DDataField* field = nullptr;
        return ReportCheckResult(*this, rules && CheckValidationCode(rules->CheckAll(self(), &field)));
    }
    bool OnTerminalChange(bool apply) override { return TerminalChangeFields(apply, *this, &Self::EnumerateFields); }

protected:
    // The model's defaults, when it has a converter; the end of every constructor.
    void ApplyDefaults()
    {
        if (Family* rules = Converter())
            rules->SetDefaults(self());
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

} // namespace td
