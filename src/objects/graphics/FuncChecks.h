#pragma once
// The checks the size and move functions share, made in order until the first one fails:
// the code and the failing field of that one are kept.

#include "core/DBase.h"
#include "core/fields/DIOValue.h"

#include <cstdint>
#include <string>

namespace td {

class FuncCheck {
public:
    explicit FuncCheck(DDataField** failing) : m_failing(failing)
    {
        if (m_failing)
            *m_failing = nullptr;
    }

    // A set signal must be a word signal (1012).
    bool WordSignal(const DIOValue& io) { return pass(io.IsEmpty() || io.IsAnalog(), 1012, io); }
    // At least one of the two signals must be set (1013, naming the second).
    bool SomeSignal(const DIOValue& first, const DIOValue& second)
    {
        return pass(!first.IsEmpty() || !second.IsEmpty(), 1013, second);
    }
    // The low value must lie strictly below the high one (1007, naming the low one).
    bool Increasing(const DUnsigned& low, const DUnsigned& high)
    {
        return pass(low.GetValue() < high.GetValue(), 1007, low);
    }
    int32_t Code() const { return m_code; }

private:
    bool pass(bool ok, int32_t code, const DDataField& field)
    {
        if (ok)
            return true;
        m_code = code;
        if (m_failing)
            *m_failing = const_cast<DDataField*>(&field);
        return false;
    }

    DDataField** m_failing;
    int32_t m_code = 0;
};

// The texts of the fields of one enumerator joined by " ," (a signal's address, a number
// in decimal, an enumerated value's keyword).
std::string JoinFieldTexts(DBase& object, FieldEnumerator enumerator);

} // namespace td
