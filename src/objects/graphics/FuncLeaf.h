#pragma once
// The object protocol of a function class (a leaf of DFunc or of a function base), written
// once over the class's own field list: the type id and factory of Self::kTypeId, copy
// with the compiled size recomputed, support by the current terminal's converter of the
// type, the check through Self::GetCheckCode and the terminal-change reset of the own
// fields.

#include "core/TerminalChangeFields.h"
#include "core/Validation.h"
#include "objects/graphics/OwnFieldList.h"

#include <initializer_list>
#include <memory>

namespace td {

// The field enumerator's step over a list of fields: stores field n, or answers false past
// the list.
inline bool PickField(FieldRef* ref, int n, std::initializer_list<DDataField*> fields)
{
    *ref = FieldRef();
    if (n < 0 || n >= static_cast<int>(fields.size()))
        return false;
    ref->field = fields.begin()[n];
    return true;
}

template <class Self, class Base>
class FuncLeaf : public OwnFieldList<Self, Base> {
public:
    int32_t GetTypeId() const override { return Self::kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<Self>(); }
    void CopyFrom(const DBase& other) override
    {
        OwnFieldList<Self, Base>::CopyFrom(other);
        this->ComputeSize();
    }
    // The current terminal has the converter of the type.
    bool IsSupportedByTerminal() const override { return DBase::IsSupportedByTerminal(); }
    // The code goes through CheckValidationCode: a pass clears the last message.
    bool Check(DBase*) override { return CheckValidationCode(static_cast<const Self*>(this)->GetCheckCode(nullptr)); }
    bool CheckSelf() override { return Check(this); }
    bool OnTerminalChange(bool apply) override
    {
        return TerminalChangeFields(apply, *this, &Self::EnumerateFields);
    }
};

} // namespace td
