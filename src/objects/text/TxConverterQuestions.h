#pragma once
// The questions the fields of a dynamic text object put to the converter of their object
// type on the current model: whether the model has the field, and whether the converter's
// test of a candidate field holding a value passes (its code through the validation
// message). Without a converter a field is unsupported and takes no value.

#include "compiler/TObject.h"
#include "core/fields/DIOValue.h"
#include "objects/lists/OwnTextsScope.h"

#include <string_view>

namespace td {

template <class Family, int32_t TypeId>
struct TxConverterQuestions {
    static Family* Converter() { return GetFamilyConverter<Family>(TypeId); }

    template <class Field>
    static bool Supports(bool (Family::*predicate)(DDataField&), const Field& field)
    {
        return IsFieldSupportedBy<Family>(TypeId, predicate, const_cast<Field&>(field));
    }
    // A number or a real.
    template <class Field, class Value>
    static bool AcceptsValue(int32_t (Family::*check)(DDataField&), Value value)
    {
        Field candidate;
        candidate.SetValue(value);
        return IsValueAcceptedBy<Family>(TypeId, check, candidate);
    }
    // A boolean or a text, given as text.
    template <class Field>
    static bool AcceptsText(int32_t (Family::*check)(DDataField&), std::string_view text)
    {
        // A multi-language candidate holds the text as its own: testing a text makes no
        // library text.
        const OwnTextsScope own;
        Field candidate;
        candidate.SetText(text);
        return IsValueAcceptedBy<Family>(TypeId, check, candidate);
    }
    // A signal: the converter's IO test, or the family's own test of the field.
    template <class Field>
    static bool AcceptsIO(const DIOValue& value, int32_t (Family::*check)(DIOValue&) = &Family::CheckIO)
    {
        Field candidate;
        candidate.CopyFrom(value);
        Family* converter = Converter();
        return converter && CheckValidationCode((converter->*check)(candidate));
    }
};

} // namespace td
