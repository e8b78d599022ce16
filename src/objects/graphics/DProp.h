#pragma once
// DProp: the base of the property functions, which set one property of their object
// (named by a keyword of the property-name table) from a signal. DDigProp sets one of two
// values from a bit signal, DAnaProp takes the value from a word, array or string signal.

#include "core/fields/DIOValue.h"
#include "objects/graphics/DFunc.h"

#include <string>

namespace td {

class DProp : public DFunc {
public:
    TD_FUNC_FIELD(PropertyNameField, DString, "PropertyName")
    // Takes array and string signals as well, which a plain signal field refuses.
    TD_FUNC_FIELD(IOField, DIOValueAnaProp, "IO")
    TD_FUNC_FIELD(LengthField, DUnsigned, "Length")
    TD_FUNC_FIELD(OffValueField, DString, "OffValue")
    TD_FUNC_FIELD(OnValueField, DString, "OnValue")

    // The string id of the table entry at the index (0 from the table's end on); the text is
    // its display name when the entry belongs to the object type and the terminal offers
    // it, else empty. Past the end the text is left as it is.
    virtual uint32_t GetPropertyDisplayName(std::string& text, int32_t objectTypeId, int32_t index);
    // The display name of an offered property of the type (the name itself and false when
    // there is none); names are compared exactly.
    virtual bool GetDisplayNameOfProperty(std::string& text, const std::string& name, int32_t objectTypeId);
    // The property name of an offered entry of the type whose display name equals the text
    // up to its first line feed; false, and name unchanged, when there is none.
    virtual bool FindPropertyName(const std::string& displayText, std::string& name, int32_t objectTypeId);

    PropertyNameField propertyName;
    IOField io;
    LengthField length;
    OffValueField offValue;
    OnValueField onValue;

protected:
    // The failing code of the signal test (0 when it passes): a set signal the test accepts.
    int32_t checkSignal(bool (DIOValue::*kind)() const, int32_t code, DDataField** failing) const;
    // The property name, a blank, the object id, " - " and the signal text.
    std::string rowStart() const;
};

} // namespace td
