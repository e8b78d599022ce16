#pragma once
// The object protocol of a graphic class with a field list of its own, written once: copy,
// compare, archive, text export and import and the field enumerator each run the base's
// part and then the list of Self::EnumerateFields, so that files and the clipboard carry
// the base's fields before the class's own.

#include "core/ChildSections.h"
#include "core/DBase.h"
#include "core/VerifySeam.h"

namespace td {

template <class Self, class Base>
class OwnFieldList : public Base {
public:
    using Base::Base;

    void CopyFrom(const DBase& other) override
    {
        Base::CopyFrom(other);
        if (dynamic_cast<const Self*>(&other))
            DBase::CopyFieldList(*this, other, &Self::EnumerateFields);
    }
    // With the verification list recording every difference, the own fields are compared
    // also when the base part already differs. A difference is entered in the list under
    // this object.
    bool IsEqualTo(const DBase& other) const override
    {
        const bool baseEqual = Base::IsEqualTo(other);
        if (!this->IsSameType(other) || (!baseEqual && !IsValidateAll()))
            return AddVerifyPointIfFailed(*this, false, {});
        const bool equal = DBase::CompareFieldList(*this, other, &Self::EnumerateFields) && baseEqual;
        return AddVerifyPointIfFailed(*this, equal, {});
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
        if (level == 0)
            return &Self::EnumerateFields;
        if (level < 0)
            return nullptr;
        return Base::GetFieldEnumerator(level - 1);
    }
};

} // namespace td
