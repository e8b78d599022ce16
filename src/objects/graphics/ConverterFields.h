#pragma once
// Fields of the text objects of graphic blocks whose support and value test are the
// current model's converter of the owner's type: the converter's predicate answers
// whether the model has the field (none given: wherever the converter exists), and the
// converter's check of a candidate holding the value decides whether it is taken. Without
// the converter a field is unsupported, takes no value and a text has no length limit.

#include "compiler/TObject.h"
#include "core/fields/DIOValue.h"
#include "objects/lists/OwnTextsScope.h"

#include <algorithm>
#include <string_view>

namespace td {

template <class Family, int32_t Type>
struct FieldQuestions {
    using Predicate = bool (Family::*)(DDataField&);
    using Check = int32_t (Family::*)(DDataField&);

    static Family* Converter() { return GetFamilyConverter<Family>(Type); }
    static bool Supports(Predicate predicate, const DDataField& field)
    {
        if (!predicate)
            return Converter() != nullptr;
        return IsFieldSupportedBy<Family>(Type, predicate, const_cast<DDataField&>(field));
    }
    static bool Accepts(Check check, DDataField& candidate)
    {
        return IsValueAcceptedBy<Family>(Type, check, candidate);
    }
};

// The support question; the field's own value test, where the model has the converter.
template <class Base, class Family, int32_t Type, bool (Family::*Supported)(DDataField&) = nullptr>
class AskedField : public Base {
public:
    using Base::Base;
    bool IsSupported() const override { return FieldQuestions<Family, Type>::Supports(Supported, *this); }
    bool IsValidText(std::string_view text) const override
    {
        return FieldQuestions<Family, Type>::Converter() && Base::IsValidText(text);
    }
};

// A text: the converter's check and its most characters.
template <class Base, class Family, int32_t Type, int32_t (Family::*Check)(DDataField&),
          bool (Family::*Supported)(DDataField&) = nullptr>
class AskedText : public AskedField<Base, Family, Type, Supported> {
public:
    using Base::operator=;
    bool IsValidText(std::string_view text) const override
    {
        // A multi-language candidate holds the text as its own: testing a text makes no
        // library text.
        const OwnTextsScope own;
        AskedText candidate;
        candidate.SetText(text);
        return FieldQuestions<Family, Type>::Accepts(Check, candidate);
    }
    size_t GetMaxLength() const override
    {
        Family* family = FieldQuestions<Family, Type>::Converter();
        return family ? static_cast<size_t>(std::max(family->GetMaxTextLength(), 0)) : 0;
    }
};

// A number (colours, positions, library numbers, indices): the field's range, then the
// converter's check.
template <class Base, class Family, int32_t Type, int32_t (Family::*Check)(DDataField&),
          bool (Family::*Supported)(DDataField&) = nullptr>
class AskedNumber : public AskedField<Base, Family, Type, Supported> {
public:
    using AskedField<Base, Family, Type, Supported>::AskedField;
    bool IsInRange(uint32_t value) const override
    {
        if (!Base::IsInRange(value))
            return false;
        AskedNumber candidate;
        candidate.SetValue(value);
        return FieldQuestions<Family, Type>::Accepts(Check, candidate);
    }
};

// A real (limits, offset, gain): the converter's check.
template <class Base, class Family, int32_t Type, int32_t (Family::*Check)(DDataField&),
          bool (Family::*Supported)(DDataField&) = nullptr>
class AskedReal : public AskedField<Base, Family, Type, Supported> {
public:
    bool IsInRange(double value) const override
    {
        AskedReal candidate;
        candidate.SetValue(value);
        return FieldQuestions<Family, Type>::Accepts(Check, candidate);
    }
};

// A choice (alignment, frame): the values the converter's check accepts.
template <class Base, class Family, int32_t Type, int32_t (Family::*Check)(DDataField&),
          bool (Family::*Supported)(DDataField&) = nullptr>
class AskedChoice : public AskedField<Base, Family, Type, Supported> {
public:
    bool IsValueAllowed(int32_t value) const override
    {
        AskedChoice candidate;
        candidate.SetValue(value);
        return FieldQuestions<Family, Type>::Accepts(Check, candidate);
    }
};

// A signal: the converter's check of the address.
template <class Base, class Family, int32_t Type, int32_t (Family::*Check)(DDataField&),
          bool (Family::*Supported)(DDataField&) = nullptr>
class AskedIO : public AskedField<Base, Family, Type, Supported> {
public:
    bool IsValidIO(const DIOValue& value) const override
    {
        AskedIO candidate;
        candidate.CopyFrom(value);
        return FieldQuestions<Family, Type>::Accepts(Check, candidate);
    }
};

} // namespace td
