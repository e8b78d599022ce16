#pragma once
// VARIANT as a value type: a type code and the one value it names. Copying a VARIANT
// copies its text and takes a reference on its object, as VariantCopy does. Arrays and
// records are only ever refused: no VARIANT holds one.

#include "ComBase.h"

#include <cstdint>
#include <string>

namespace td {

using VARTYPE = uint16_t;

inline constexpr VARTYPE VT_EMPTY = 0;
inline constexpr VARTYPE VT_NULL = 1;
inline constexpr VARTYPE VT_I2 = 2;
inline constexpr VARTYPE VT_I4 = 3;
inline constexpr VARTYPE VT_R4 = 4;
inline constexpr VARTYPE VT_R8 = 5;
inline constexpr VARTYPE VT_CY = 6;
inline constexpr VARTYPE VT_DATE = 7;
inline constexpr VARTYPE VT_BSTR = 8;
inline constexpr VARTYPE VT_DISPATCH = 9;
inline constexpr VARTYPE VT_ERROR = 10;
inline constexpr VARTYPE VT_BOOL = 11;
inline constexpr VARTYPE VT_VARIANT = 12;
inline constexpr VARTYPE VT_UNKNOWN = 13;
inline constexpr VARTYPE VT_DECIMAL = 14;
inline constexpr VARTYPE VT_I1 = 16;
inline constexpr VARTYPE VT_UI1 = 17;
inline constexpr VARTYPE VT_UI2 = 18;
inline constexpr VARTYPE VT_UI4 = 19;
inline constexpr VARTYPE VT_I8 = 20;
inline constexpr VARTYPE VT_UI8 = 21;
inline constexpr VARTYPE VT_INT = 22;
inline constexpr VARTYPE VT_UINT = 23;
inline constexpr VARTYPE VT_RECORD = 36;
inline constexpr VARTYPE VT_ARRAY = 0x2000;
inline constexpr VARTYPE VT_BYREF = 0x4000;

inline constexpr int16_t VARIANT_TRUE = -1;
inline constexpr int16_t VARIANT_FALSE = 0;

struct VARIANT {
    VARTYPE vt = VT_EMPTY;
    // The whole-number types, VT_BOOL (-1 or 0), VT_ERROR (the code) and VT_CY (the
    // amount times 10000).
    int64_t integer = 0;
    // VT_R4, VT_R8, VT_DATE.
    double real = 0;
    // VT_BSTR.
    std::u16string text;
    // VT_UNKNOWN, VT_DISPATCH (may be null).
    ComPtr<IUnknown> object;

    static VARIANT Integer(VARTYPE type, int64_t value)
    {
        VARIANT v;
        v.vt = type;
        v.integer = value;
        return v;
    }
    static VARIANT I4(int32_t value) { return Integer(VT_I4, value); }
    static VARIANT Bool(bool value) { return Integer(VT_BOOL, value ? VARIANT_TRUE : VARIANT_FALSE); }
    static VARIANT Real(VARTYPE type, double value)
    {
        VARIANT v;
        v.vt = type;
        v.real = value;
        return v;
    }
    static VARIANT R8(double value) { return Real(VT_R8, value); }
    static VARIANT Bstr(std::u16string value)
    {
        VARIANT v;
        v.vt = VT_BSTR;
        v.text = std::move(value);
        return v;
    }
    static VARIANT Unknown(IUnknown* value)
    {
        VARIANT v;
        v.vt = VT_UNKNOWN;
        v.object = value;
        return v;
    }
    bool IsObject() const { return vt == VT_UNKNOWN || vt == VT_DISPATCH; }
};

// The Automation conversion of source into type, without flags and without the process
// locale: numbers as text in their shortest form that reads back with a '.' decimal point,
// booleans as -1 and 0 (from text also "True" and "False"), whole numbers rounded half to
// even and checked against the target's range (DISP_E_OVERFLOW). VT_EMPTY becomes 0 or an
// empty text; VT_NULL, objects and text that is not a number give DISP_E_TYPEMISMATCH;
// arrays, records and unknown codes DISP_E_BADVARTYPE. On failure result is unchanged.
HRESULT VariantChangeType(VARIANT& result, const VARIANT& source, VARTYPE type);

} // namespace td
